#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

namespace nursery {

/// One entry of an archive made for a test.
struct ZipEntry {
    std::string name, bytes;
    unsigned mode = S_IFREG | 0644;
};

/// The bytes of a zip archive; the names are taken as they are, however hostile.
std::string zipOf(const std::vector<ZipEntry>& entries);

} // namespace nursery
