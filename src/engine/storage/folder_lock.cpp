#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace nursery::dataFolder {

// The system lets go of the lock with the last descriptor, so not even a crash leaves the folder held.
bool claim(const std::filesystem::path& folder) {
    static std::filesystem::path held;
    if (folder.empty() || folder == held) return true;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const int descriptor = ::open((folder / "nursery.lock").c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) return true;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        held = folder;
        return true;
    }
    const bool heldElsewhere = errno == EWOULDBLOCK;
    ::close(descriptor);
    return !heldElsewhere;
}

} // namespace nursery::dataFolder
