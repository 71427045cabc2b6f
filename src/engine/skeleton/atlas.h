#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"

namespace nursery {

class Atlas;
using AtlasPtr = std::shared_ptr<const Atlas>;

/// Named pictures that attachments can be re-mapped onto: a view of a sprite folder, or the regions of one texture.
class Atlas {
public:
    /// The atlas "folder/X_Atlas", which exists when the sprite "folder/X" does; otherwise null.
    static AtlasPtr find(std::string_view path);
    /// The same, but a missing one is recorded as a fault.
    static AtlasPtr load(std::string_view path);
    /// The regions that a JSON text cuts from a texture. A bad text gives null and a fault that names `file`.
    static AtlasPtr parse(std::string_view file, std::string_view text, const TexturePtr& texture);

    /// The name of its main region: the X of "folder/X_Atlas".
    const std::string& name() const { return name_; }
    /// Empty for an unknown region.
    Sprite findRegion(std::string_view region) const;
    /// What everything that is mapped onto this atlas is drawn with.
    const MaterialPtr& material() const { return material_; }

private:
    std::string name_;
    std::optional<std::string> folder_;
    std::map<std::string, Sprite, std::less<>> regions_;
    MaterialPtr material_ = std::make_shared<Material>();
};

} // namespace nursery
