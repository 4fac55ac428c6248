// Zip unpacking with minizip: a pass that checks every name, then a pass that writes.
#include "PackageUnpacker.h"

#include <errno.h>
#include <sys/stat.h>
#include <unzip.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "system/Console.h"

namespace packageunpack {
namespace {

constexpr std::size_t kNameBufferSize = kMaxNameLength + 1;
constexpr std::size_t kChunkSize = 8192;

struct ZipCloser {
    void operator()(void* zip) const { unzClose(static_cast<unzFile>(zip)); }
};
using ZipHandle = std::unique_ptr<void, ZipCloser>;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool Cancelled(const std::atomic<bool>* cancel) {
    return cancel && cancel->load();
}

// The current entry's name; false when it does not fit the buffer or the entry cannot be read.
bool CurrentName(unzFile zip, char (&name)[kNameBufferSize], std::size_t& length) {
    unz_file_info info{};
    if (unzGetCurrentFileInfo(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    if (info.size_filename > kMaxNameLength) return false;
    name[info.size_filename] = '\0';
    length = info.size_filename;
    return true;
}

// Every name is checked before the first byte is written: one bad entry fails the whole package.
bool AllNamesSafe(unzFile zip) {
    int status = unzGoToFirstFile(zip);
    while (status == UNZ_OK) {
        char name[kNameBufferSize];
        std::size_t length = 0;
        if (!CurrentName(zip, name, length)) {
            sys::ConsoleLog("can not read file info or name too long in the downloaded zip file");
            return false;
        }
        if (!IsSafeEntryName(name, length)) {
            sys::ConsoleLog("refused zip entry outside the target folder: %s", name);
            return false;
        }
        status = unzGoToNextFile(zip);
    }
    if (status != UNZ_END_OF_LIST_OF_FILE) {
        sys::ConsoleLog("can not read next file");
        return false;
    }
    return true;
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Makes one folder; an existing folder is fine.
bool MakeFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) == 0) return true;
    return errno == EEXIST && IsFolder(path);
}

// The folders below the target that exist already, so that many small files cost no repeated mkdir.
class FolderMaker {
public:
    explicit FolderMaker(std::string root) : m_root(std::move(root)) {}

    // Makes the target folder and every folder on the way to `relative` (not its last part).
    bool MakeParents(const std::string& relative) {
        if (!Make(m_root.substr(0, m_root.size() - 1))) return false;
        for (std::size_t slash = relative.find('/'); slash != std::string::npos;
             slash = relative.find('/', slash + 1)) {
            if (!Make(m_root + relative.substr(0, slash))) return false;
        }
        return true;
    }

private:
    bool Make(const std::string& path) {
        if (m_made.count(path)) return true;
        if (!MakeFolder(path)) return false;
        m_made.insert(path);
        return true;
    }

    std::string m_root;
    std::set<std::string> m_made;
};

bool WriteCurrentFile(unzFile zip, const std::string& name, const std::string& destination,
                      const std::atomic<bool>* cancel) {
    if (unzOpenCurrentFile(zip) != UNZ_OK) {
        sys::ConsoleLog("can not open file %s", name.c_str());
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(destination.c_str(), "wb"));
    if (!out) {
        sys::ConsoleLog("can not open destination file %s", destination.c_str());
        unzCloseCurrentFile(zip);
        return false;
    }
    char buffer[kChunkSize];
    for (;;) {
        if (Cancelled(cancel)) {
            unzCloseCurrentFile(zip);
            return false;
        }
        const int read = unzReadCurrentFile(zip, buffer, sizeof buffer);
        if (read < 0) {
            sys::ConsoleLog("can not read zip file %s, error code is %d", name.c_str(), read);
            unzCloseCurrentFile(zip);
            return false;
        }
        if (read == 0) break;
        if (std::fwrite(buffer, 1, static_cast<std::size_t>(read), out.get()) !=
            static_cast<std::size_t>(read)) {
            sys::ConsoleLog("can not write destination file %s", destination.c_str());
            unzCloseCurrentFile(zip);
            return false;
        }
    }
    // Closing the entry checks its CRC: a damaged entry fails instead of leaving a wrong file.
    const int closed = unzCloseCurrentFile(zip);
    if (closed != UNZ_OK) {
        sys::ConsoleLog("can not read zip file %s, error code is %d", name.c_str(), closed);
        return false;
    }
    if (std::fclose(out.release()) != 0) {
        sys::ConsoleLog("can not write destination file %s", destination.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool IsSafeEntryName(const char* name, std::size_t length) {
    if (length == 0 || std::strlen(name) != length) return false;  // empty, or a zero byte inside
    if (name[0] == '/') return false;
    if (std::memchr(name, '\\', length)) return false;
    const std::string text(name, length);
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        if (text.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

bool Unpack(const std::string& zipPath, const std::string& targetFolder, const std::atomic<bool>* cancel) {
    ZipHandle zip(unzOpen(zipPath.c_str()));
    if (!zip) {
        std::remove(zipPath.c_str());
        sys::ConsoleLog("can not open downloaded zip file %s", zipPath.c_str());
        return false;
    }
    unzFile file = static_cast<unzFile>(zip.get());
    unz_global_info global{};
    if (unzGetGlobalInfo(file, &global) != UNZ_OK) {
        zip.reset();
        std::remove(zipPath.c_str());
        sys::ConsoleLog("can not read file global info of %s", zipPath.c_str());
        return false;
    }
    sys::ConsoleLog("start uncompressing");
    if (!AllNamesSafe(file)) return false;

    FolderMaker folders(targetFolder);
    int status = unzGoToFirstFile(file);
    while (status == UNZ_OK) {
        char raw[kNameBufferSize];
        std::size_t length = 0;
        if (!CurrentName(file, raw, length)) {
            sys::ConsoleLog("can not read file info");
            return false;
        }
        const std::string name(raw, length);
        const std::string destination = targetFolder + name;
        // A folder entry ("a/b/") makes its own folder; a file entry makes the folders above it.
        if (!folders.MakeParents(name)) {
            sys::ConsoleLog("can not create directory %s", destination.c_str());
            return false;
        }
        if (name.back() != '/' && !WriteCurrentFile(file, name, destination, cancel)) return false;
        if (Cancelled(cancel)) return false;
        status = unzGoToNextFile(file);
    }
    if (status != UNZ_END_OF_LIST_OF_FILE) {
        sys::ConsoleLog("can not read next file");
        return false;
    }
    sys::ConsoleLog("end uncompressing");
    return true;
}

}  // namespace packageunpack
