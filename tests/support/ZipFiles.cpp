// Zip files for tests, written by minizip.
#include "ZipFiles.h"

#include <zip.h>

#include <cstdio>
#include <stdexcept>

#include "TempDir.h"

namespace testenv {

// Opens, fills and closes one entry at a time on a single handle, as minizip needs. When an entry
// fails, the handle is closed before the throw, and whatever was written stays at the path.
void WriteZip(const std::string& path, const ZipEntries& entries) {
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) throw std::runtime_error("zipOpen failed for " + path);
    for (const auto& [name, content] : entries) {
        zip_fileinfo info{};
        if (zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_DEFAULT_COMPRESSION) != ZIP_OK ||
            zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())) != ZIP_OK ||
            zipCloseFileInZip(zip) != ZIP_OK) {
            zipClose(zip, nullptr);
            throw std::runtime_error("zip entry failed: " + name);
        }
    }
    // The close writes the zip's central directory, so an archive whose close failed can't be
    // read.
    if (zipClose(zip, nullptr) != ZIP_OK) throw std::runtime_error("zipClose failed for " + path);
}

std::string ZipBytes(const ZipEntries& entries) {
    // Lives until the bytes have been read back.
    TempDir dir;
    WriteZip(dir.File("package.zip"), entries);
    return dir.Read("package.zip");
}

}  // namespace testenv
