/*
 * Holds a name and a builder in one shared recipe, and makes copies through the parent's
 * `buildChild`.
 */
#include "engine/scene/prefab.h"

#include "engine/scene/catalogue.h"

namespace nursery {

Prefab::Prefab(std::string name, Builder build)
    : recipe_(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

Prefab Prefab::load(std::string_view path) {
    Prefab prefab = Catalogue::current().findPrefab(path);
    if (!prefab) faults::missing("prefab", path);
    return prefab;
}

Node& Prefab::instantiate(Node& parent, const Builder& adjust) const {
    // A share of its own keeps the recipe alive even if the builder replaces this prefab.
    const auto recipe = recipe_;
    if (!recipe) faults::record("a copy of an empty prefab under " + parent.name);
    // An empty prefab still gives a nameless child, as the caller is owed a reference. `adjust`
    // comes second, so its values win.
    return parent.buildChild(recipe ? recipe->name : "", [&](Node& copy) {
        if (recipe) recipe->build(copy);
        if (adjust) adjust(copy);
    });
}

} // namespace nursery
