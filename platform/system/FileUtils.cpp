// File utilities over the local file system.
#include "FileUtils.h"

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Console.h"

namespace sys {
namespace {

std::unique_ptr<FileUtils>& Slot() {
    static std::unique_ptr<FileUtils> slot;
    return slot;
}

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The private writable folder of this process, made on first use when no folder is configured, so
// runs that share a machine (play, fuzz targets, tests) never share a settings file. It is removed
// when the process ends; a forked child makes its own.
struct FallbackFolder {
    std::string path;
    pid_t owner = 0;
};

FallbackFolder& Fallback() {
    static FallbackFolder folder;
    return folder;
}

void RemoveFallbackFolder() {
    FallbackFolder& folder = Fallback();
    if (folder.path.empty() || folder.owner != ::getpid()) return;
    ::nftw(
        folder.path.c_str(),
        [](const char* path, const struct stat*, int, struct FTW*) {
            std::remove(path);  // what cannot be removed stays; the walk goes on
            return 0;
        },
        16, FTW_DEPTH | FTW_PHYS);
    folder.path.clear();
}

std::string ProcessFallbackFolder() {
    FallbackFolder& folder = Fallback();
    if (!folder.path.empty() && folder.owner == ::getpid()) return folder.path;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp");
    if (pattern.back() != '/') pattern += '/';
    pattern += "game-writable-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        ConsoleLog("file utilities: cannot make a private writable folder under %s", pattern.c_str());
        return tmp && *tmp ? tmp : "/tmp";
    }
    const bool first = folder.owner == 0;
    folder.path = pattern;
    folder.owner = ::getpid();
    if (first) std::atexit(RemoveFallbackFolder);
    return folder.path;
}

}  // namespace

FileUtils& FileUtils::Shared() {
    auto& slot = Slot();
    if (!slot) slot.reset(new FileUtils());
    return *slot;
}

void FileUtils::ResetShared() {
    Slot().reset();
}

FileUtils::FileUtils() {
    const char* env = std::getenv("GAME_WRITABLE_PATH");
    m_writablePath = WithSlash(env && *env ? std::string(env) : ProcessFallbackFolder());
}

std::string FileUtils::WithSlash(const std::string& path) {
    if (path.empty() || path.back() == '/') return path;
    return path + '/';
}

void FileUtils::SetSearchPaths(const std::vector<std::string>& paths) {
    m_searchPaths.clear();
    for (const auto& p : paths) m_searchPaths.push_back(WithSlash(p));
    PurgeCache();
}

void FileUtils::AddSearchPath(const std::string& path, bool front) {
    const std::string p = WithSlash(path);
    if (front) {
        m_searchPaths.insert(m_searchPaths.begin(), p);
    } else {
        m_searchPaths.push_back(p);
    }
    PurgeCache();
}

std::string FileUtils::FullPathFor(const std::string& name) {
    if (name.empty()) return "";
    if (name[0] == '/') return IsRegularFile(name) ? name : "";
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        auto cached = m_cache.find(name);
        if (cached != m_cache.end()) return cached->second;
    }
    for (const auto& folder : m_searchPaths) {
        std::string candidate = folder + name;
        if (IsRegularFile(candidate)) {
            std::lock_guard<std::mutex> lock(m_cacheMutex);
            m_cache[name] = candidate;
            return candidate;
        }
    }
    return "";
}

bool FileUtils::ReadFile(const std::string& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // Read until the end of the file, whatever its size said: files of the proc kind report 0, and
    // a file may grow while it is read.
    auto readInto = [fd](char* at, std::size_t room) -> ssize_t {
        for (;;) {
            const ssize_t n = ::read(fd, at, room);
            if (n >= 0 || errno != EINTR) return n;
        }
    };
    // A reused buffer keeps its old bytes until they are read over, so it is not cleared again for
    // each file; only the part it grows by is.
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    // The size first, so a file takes one allocation and one read, and one more read finds the end.
    std::size_t expected =
        ok && S_ISREG(st.st_mode) && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
    // Storage too small for the file is replaced whole: the old bytes need not move with it.
    if (bytes.capacity() < expected + 1) bytes.clear();
    std::size_t filled = 0;
    while (ok) {
        // One byte of room beyond the expected size: a file that grew shows at once.
        if (bytes.size() < expected + 1) bytes.resize(expected + 1);
        const ssize_t n = readInto(&bytes[filled], bytes.size() - filled);
        if (n < 0) {
            ok = false;
        } else if (n == 0) {
            break;
        } else {
            filled += static_cast<std::size_t>(n);
            if (filled == bytes.size()) expected = filled + filled / 2 + 64 * 1024;  // it grew
        }
    }
    ::close(fd);
    bytes.resize(filled);
    return ok;
}

bool FileUtils::ReadWhole(const std::string& name, std::string& bytes) {
    const std::string path = FullPathFor(name);
    return !path.empty() && ReadFile(path, bytes);
}

void FileUtils::SetWritablePath(const std::string& path) {
    m_writablePath = WithSlash(path);
}

}  // namespace sys
