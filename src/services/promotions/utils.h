#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/ui/control.h"

/// The wall's file and button operations.
namespace nursery::com::zandle::utils::crosspromotion::Utils {

/// Each gives nothing when the file is absent or unreadable.
TexturePtr LoadTexture2DFromFile(const std::filesystem::path& filePath);
std::optional<std::string> LoadTextAssetFromFile(const std::filesystem::path& filePath);

void DisableButtons(const std::vector<Ref<Button>>& buttons);
void EnableButtons(const std::vector<Ref<Button>>& buttons);

bool CheckIfInternet();

} // namespace nursery::com::zandle::utils::crosspromotion::Utils
