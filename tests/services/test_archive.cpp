/*
 * Builds a zip archive with libzip in a temporary folder and returns its bytes.
 */
#include "services/test_archive.h"

#include <zip.h>

#include <stdexcept>

#include "engine/storage/files.h"
#include "support/temporary_folder.h"

namespace nursery {

std::string zipOf(const std::vector<ZipEntry>& entries) {
    const TemporaryFolder folder;
    const auto file = folder.path / "made.zip";
    zip_t* const zip = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const ZipEntry& entry : entries) {
        // The final 0 leaves the bytes with the caller; libzip reads them only in zip_close(), so
        // entries must live until then.
        zip_source_t* const source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
        const auto index = zip_file_add(zip, entry.name.c_str(), source, 0);
        zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, 1);
        // Unix attributes keep the file mode in their upper 16 bits.
        zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, entry.mode << 16);
    }
    if (zip_close(zip) != 0) throw std::runtime_error(zip_strerror(zip));
    return files::read(file).value();
}

} // namespace nursery
