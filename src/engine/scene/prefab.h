#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace nursery {

/// A template of objects: a name and the builder of one copy. Copies of a prefab are the same template.
class Prefab {
public:
    Prefab() = default;
    Prefab(std::string name, Builder build);

    /// The prefab of a resource path in the catalogue; a missing one is recorded as a fault and is empty.
    static Prefab load(std::string_view path);

    /// Builds a copy under `parent`; `adjust` may change it before its handlers run.
    Node& instantiate(Node& parent, const Builder& adjust = {}) const;

    /// The same, giving the copy's component of this type.
    template <class T>
    T& instantiate(Node& parent, const Builder& adjust = {}) const {
        return instantiate(parent, adjust).require<T>();
    }

    explicit operator bool() const { return recipe_ != nullptr; }
    /// Prefabs are the same when they share their recipe, and ordered by it.
    bool operator==(const Prefab& other) const { return recipe_ == other.recipe_; }
    bool operator<(const Prefab& other) const { return recipe_.get() < other.recipe_.get(); }

private:
    struct Recipe {
        std::string name;
        Builder build;
    };
    std::shared_ptr<const Recipe> recipe_;
};

} // namespace nursery
