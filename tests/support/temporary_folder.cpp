/*
 * Makes a uniquely named folder among the system's temporary ones and removes it on destruction.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/storage/files.h"

namespace nursery {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nursery-test-XXXXXX").string();
    // mkdtemp() replaces the X's in the text itself, so path is taken afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    files::removeTree(path);
}

} // namespace nursery
