/*
 * Keeps the builders of scenes and prefabs by key, one catalogue to a run, and looks them up.
 */
#include "engine/scene/catalogue.h"

#include "engine/scene/world.h"

namespace nursery {

Catalogue& Catalogue::current() {
    return perRun<Catalogue>();
}

void Catalogue::addScene(const std::string& name, Builder build) {
    // A name that is added again replaces its builder.
    scenes_[name] = std::move(build);
}

void Catalogue::addPrefab(const std::string& path, Builder build) {
    // "props/ball" gives "ball". Without a slash, `rfind` returns `npos`, which wraps to 0 when 1
    // is added, so the whole path becomes the name.
    prefabs_[path] = Prefab(path.substr(path.rfind('/') + 1), std::move(build));
}

const Builder* Catalogue::findScene(std::string_view name) const {
    const auto found = scenes_.find(name);
    return found == scenes_.end() ? nullptr : &found->second;
}

Prefab Catalogue::findPrefab(std::string_view path) const {
    const auto found = prefabs_.find(path);
    return found == prefabs_.end() ? Prefab() : found->second;
}

std::vector<std::string> Catalogue::sceneNames() const {
    std::vector<std::string> names;
    names.reserve(scenes_.size());
    // The map is sorted, so the names come in order of their characters, not of adding.
    for (const auto& [name, build] : scenes_) names.push_back(name);
    return names;
}

} // namespace nursery
