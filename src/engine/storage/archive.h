#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/base/stop_token.h"

/// Zip archives. Any thread may use them.
namespace nursery::archive {

/// The most that one archive may unpack to.
inline constexpr std::uint64_t largestContent = 100 << 20;

/// Unpacks an archive in the place of a folder, which then holds that archive's files alone, all of them or the
/// earlier ones as they were. It refuses an archive that is damaged, holds an
/// absolute path, a ".." step or a link, or unpacks to too much. Throws std::runtime_error with the file and the
/// reason.
void unpack(const std::filesystem::path& file, const std::filesystem::path& folder, const StopToken& stop = {});

} // namespace nursery::archive
