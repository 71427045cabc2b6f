/*
 * Reads, writes and hashes files, and ties a temporary folder and a folder lock to the lifetime of
 * an object.
 */
#include "files.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace nursery::bake {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    // The draft lies beside the target, so the rename stays within one file system.
    const fs::path draft = file.string() + ".draft";
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes the last bytes, so the check has to come after it.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
    fs::rename(draft, file);
}

std::string digest(std::string_view bytes) {
    gchar* hex =
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    // Keeps the first 20 of MD5's 32 hexadecimal digits.
    std::string result(hex, 20);
    g_free(hex);
    return result;
}

ScratchFolder::ScratchFolder(const fs::path& parent) {
    std::string name = fs::absolute(parent / "baking-XXXXXX");
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a folder in " + parent.string());
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

FolderLock::FolderLock(const fs::path& folder) : descriptor_(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (descriptor_ < 0) throw std::runtime_error("cannot open " + folder.string());
    // Waits while another descriptor holds the lock; closing this one gives it up.
    flock(descriptor_, LOCK_EX);
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

} // namespace nursery::bake
