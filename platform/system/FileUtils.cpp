// File utilities over the local file system.
#include "FileUtils.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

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
    const char* tmp = std::getenv("TMPDIR");
    m_writablePath = WithSlash(env && *env ? env : (tmp && *tmp ? tmp : "/tmp"));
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
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    bytes.clear();
    char chunk[64 * 1024];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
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
