// The game log writer: line assembly, the level rule, the cut, and rotation through the ring of files.
#include "GameLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "system/Clock.h"

namespace {

// Guards the shared writer's creation and deletion (the host's entry points log from other threads).
std::mutex g_instanceMutex;
// Read without the lock once made: every log call goes through it.
std::atomic<GameLog*> g_log{nullptr};

// The longest line, its line feed and the zero byte that vsnprintf always writes.
constexpr std::size_t kBufferSize = GameLog::kMaxLine + 2;
static_assert(kBufferSize == 524288, "the line buffer is 512 KiB");

// Writes all of it, retrying short writes; false on an error.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

GameLog* GameLog::shareGameLog() {
    if (GameLog* log = g_log.load(std::memory_order_acquire)) return log;
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    GameLog* log = g_log.load(std::memory_order_relaxed);
    if (!log) {
        log = new GameLog();
        g_log.store(log, std::memory_order_release);
    }
    return log;
}

void GameLog::deleteGameLog() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    delete g_log.exchange(nullptr, std::memory_order_acq_rel);
}

int GameLog::Initial(const char* baseName, const char* folder, int level, int fileCount) {
    return shareGameLog()->InitLog(baseName, folder, fileCount, level);
}

int GameLog::InitLog(const char* baseName, const char* folder, int fileCount, int level) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (baseName) m_baseName = baseName;
    if (folder) m_folder = folder;
    if (fileCount > 0) m_fileCount = fileCount;
    if (level > 0) m_level.store(level, std::memory_order_relaxed);
    m_currentPathIndex = -1;
    return 1;
}

std::string GameLog::PathLocked(int index) const {
    // Folder, "/", base name, an empty infix, "_", index, ".log".
    return m_folder + "/" + m_baseName + "_" + std::to_string(index) + ".log";
}

const std::string& GameLog::CurrentPathLocked() {
    if (m_currentPathIndex != m_currentIndex) {
        m_currentPath = PathLocked(m_currentIndex);
        m_currentPathIndex = m_currentIndex;
    }
    return m_currentPath;
}

std::string GameLog::FilePath(int index) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return PathLocked(index);
}

std::string GameLog::BaseName() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_baseName;
}

std::string GameLog::Folder() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_folder;
}

int GameLog::Level() const {
    return m_level.load(std::memory_order_relaxed);
}

int GameLog::FileCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fileCount;
}

int GameLog::CurrentIndex() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_currentIndex;
}

int GameLog::SplitFileName(const char* path, std::string& baseName) {
    if (!path) {
        baseName.clear();
        return 1;
    }
    const char* cut = std::strrchr(path, '\\');
    if (!cut) cut = std::strrchr(path, '/');
    baseName = cut ? cut + 1 : path;
    return 1;
}

int GameLog::WriteLog(int level, const char* sourceFile, const char* function, int line, const char* format,
                      ...) {
    if (level > m_level.load(std::memory_order_relaxed)) return 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (level > m_level.load(std::memory_order_relaxed)) return 0;

    const std::time_t now = sys::WallTime();
    std::tm local{};
    if (!localtime_r(&now, &local)) local = std::tm{};
    // As SplitFileName, without building a string: a written line allocates nothing.
    const char* sourceName = "";
    if (sourceFile) {
        const char* cut = std::strrchr(sourceFile, '\\');
        if (!cut) cut = std::strrchr(sourceFile, '/');
        sourceName = cut ? cut + 1 : sourceFile;
    }

    // One buffer for the writer's lifetime, not 512 KiB on the caller's stack.
    if (!m_buffer) m_buffer = std::make_unique<char[]>(kBufferSize);
    char* buffer = m_buffer.get();

    int length =
        std::snprintf(buffer, kMaxLine + 1, "<%d>[%04d/%02d/%02d-%02d:%02d:%02d]: %s(%d)[%s]: ", level,
                      local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                      local.tm_sec, sourceName, line, function ? function : "");
    length = std::clamp(length, 0, kMaxLine);
    if (format && length < kMaxLine) {
        va_list args;
        va_start(args, format);
        const int room = kMaxLine - length;
        const int message = std::vsnprintf(buffer + length, static_cast<std::size_t>(room) + 1, format, args);
        va_end(args);
        // A formatting error counts as an empty message.
        if (message > 0) length += std::min(message, room);
    }
    if (length == 0 || buffer[length - 1] != '\n') buffer[length++] = '\n';

    // Rotate at most once per file of the ring; if every file stays full, the line is dropped.
    int fd = -1;
    for (int rotations = 0;; ++rotations) {
        fd = ::open(CurrentPathLocked().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) return 0;  // missing folder or no storage: the line is lost
        struct stat info {};
        if (::fstat(fd, &info) != 0) {
            ::close(fd);
            return 0;
        }
        if (info.st_size < kFileLimit) break;
        ::close(fd);
        if (rotations == m_fileCount) return 0;
        m_currentIndex = (m_currentIndex + 1) % m_fileCount;
        std::remove(PathLocked(m_currentIndex).c_str());
    }

    const bool written = WriteAll(fd, buffer, static_cast<std::size_t>(length));
    const bool closed = ::close(fd) == 0;
    return written && closed ? 1 : 0;
}
