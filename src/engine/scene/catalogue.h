#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/prefab.h"

namespace nursery {

/// The run's scenes by name and prefabs by resource path.
class Catalogue {
public:
    static Catalogue& current();

    /// The builder is given the scene's root.
    void addScene(const std::string& name, Builder build);
    /// Copies are named after the last step of the path.
    void addPrefab(const std::string& path, Builder build);

    /// Null for an unknown name.
    const Builder* findScene(std::string_view name) const;
    /// Empty for an unknown path.
    Prefab findPrefab(std::string_view path) const;

    std::vector<std::string> sceneNames() const;

private:
    std::map<std::string, Builder, std::less<>> scenes_;
    std::map<std::string, Prefab, std::less<>> prefabs_;
};

} // namespace nursery
