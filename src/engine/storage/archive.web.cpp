#include "engine/storage/archive.h"

#include <stdexcept>

namespace nursery::archive {

// Archives come only from downloads, which the browser build does not make.
void unpack(const std::filesystem::path& file, const std::filesystem::path&, const StopToken&) {
    throw std::runtime_error(file.string() + ": the browser build unpacks no archives");
}

} // namespace nursery::archive
