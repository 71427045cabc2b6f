/*
 * Reads pictures and texts from files, switches groups of buttons on or off and passes on whether
 * the device is online. None of it keeps any state.
 */
#include "services/promotions/utils.h"

#include "engine/base/log.h"
#include "engine/online/device.h"
#include "engine/storage/files.h"

namespace nursery::com::zandle::utils::crosspromotion::Utils {

TexturePtr LoadTexture2DFromFile(const std::filesystem::path& filePath) {
    const auto bytes = files::read(filePath);
    if (!bytes) return nullptr;
    std::string error;
    TexturePtr texture = Texture::fromPng(*bytes, &error);
    // Only a picture that cannot be decoded is reported here; for a file that cannot be read, the
    // caller gets null without a message from this function.
    if (!texture) logger::error("{}: {}", filePath.string(), error);
    return texture;
}

std::optional<std::string> LoadTextAssetFromFile(const std::filesystem::path& filePath) {
    return files::read(filePath);
}

// The list must hold no empty reference, as each is used unchecked.
void DisableButtons(const std::vector<Ref<Button>>& buttons) {
    for (const auto& button : buttons) button->interactable = false;
}

void EnableButtons(const std::vector<Ref<Button>>& buttons) {
    for (const auto& button : buttons) button->interactable = true;
}

bool CheckIfInternet() {
    return device::isOnline();
}

} // namespace nursery::com::zandle::utils::crosspromotion::Utils
