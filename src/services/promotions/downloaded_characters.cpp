/*
 * Loads the skeleton, atlas and picture of a downloaded character and keeps the result under the
 * character's name. The name is entered before any file is read, so a failure is remembered as
 * null and not tried again. All pictures draw on one budget of pixels, which is never given back.
 */
#include "services/promotions/downloaded_characters.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/skeleton/atlas.h"
#include "services/promotions/utils.h"

namespace nursery::com::zandle::utils::crosspromotion {
namespace {

// The title shares its memory and its loading time with these pictures.
constexpr long mostPixels = 6L << 20;

} // namespace

RigPtr DownloadedCharacters::load(const std::filesystem::path& folder, const std::string& anim) {
    const auto [entry, isNew] = rigs_.try_emplace(anim);
    // The budget is 6,291,456 pixels: six pictures of 1024 by 1024 use it up exactly, and a
    // seventh character gets null before its files are read.
    if (!isNew || pixelsRead_ >= mostPixels) return entry->second;

    // The folder keeps the case of the name while the files are in lower case: "Cat" leads to
    // Cat/cat.json.
    const std::string stem = (folder / anim / lowerCase(anim)).string();
    const std::string atlasFile = stem + ".atlas.txt", rigFile = stem + ".json";
    const auto atlasText = Utils::LoadTextAssetFromFile(atlasFile);
    const auto rigText = Utils::LoadTextAssetFromFile(rigFile);
    // The picture is decoded only when both texts were read, so an incomplete character costs no
    // pixels.
    const TexturePtr texture = atlasText && rigText ? Utils::LoadTexture2DFromFile(stem + ".png") : nullptr;
    if (!texture) {
        logger::error("{}: a file of the character is missing or unreadable", stem);
        return nullptr;
    }
    // The picture that goes over the budget is counted as well, so every new name after it is
    // refused.
    pixelsRead_ += long(texture->width()) * texture->height();
    if (pixelsRead_ > mostPixels) return nullptr;

    texture->name = lowerCase(anim);
    if (const AtlasPtr atlas = Atlas::parse(atlasFile, *atlasText, texture))
        entry->second = parseRig(rigFile, *rigText, atlas);
    return entry->second;
}

} // namespace nursery::com::zandle::utils::crosspromotion
