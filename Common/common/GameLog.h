// The persistent game log: leveled, time-stamped lines appended to a small ring of files.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

class GameLog {
public:
    // The one writer, created with the defaults on first use.
    static GameLog* shareGameLog();
    // Deletes the writer; the next shareGameLog() starts from the defaults again.
    static void deleteGameLog();
    // Configures the shared writer (note the order of the two integers differs from InitLog). Returns 1.
    static int Initial(const char* baseName, const char* folder, int level, int fileCount);

    // A non-null text replaces the base name or folder; count and level change only when above 0. Returns 1.
    int InitLog(const char* baseName, const char* folder, int fileCount, int level);

    // Writes one line when `level` is at most the configured level. Returns 1 when written, 0 when
    // filtered out or when the line could not be written. The pattern is always our own text: write
    // outside text as an argument, WriteLog(level, file, func, line, "%s", text).
    int WriteLog(int level, const char* sourceFile, const char* function, int line, const char* format, ...)
        __attribute__((format(printf, 6, 7)));

    // The part after the last backslash if there is one, else after the last slash, else all. Returns 1.
    static int SplitFileName(const char* path, std::string& baseName);

    // The file of an index: folder, base name, index (the folder keeps any slash it ends with).
    std::string FilePath(int index) const;

    std::string BaseName() const;
    std::string Folder() const;
    int Level() const;
    int FileCount() const;
    int CurrentIndex() const;

    // A line holds at most this many bytes before its line feed.
    static constexpr int kMaxLine = 524286;
    // A file that has reached this size is full; the next line goes to the next file of the ring.
    static constexpr long kFileLimit = 524288;

private:
    std::string PathLocked(int index) const;
    // The current file's path, built again only when the index or the configuration changed.
    const std::string& CurrentPathLocked();

    // One lock for configuration, the line buffer, writing and rotating: lines from two threads never mix.
    mutable std::mutex m_mutex;
    std::string m_baseName = "Orvellan.log";
    std::string m_folder = ".";
    int m_fileCount = 8;
    int m_currentIndex = 0;
    // Read without the lock, so a line filtered out by its level costs no lock; written under it.
    std::atomic<int> m_level{0};
    std::string m_currentPath;
    int m_currentPathIndex = -1;       // the index m_currentPath was built for; -1 when it must be rebuilt
    std::unique_ptr<char[]> m_buffer;  // kMaxLine + line feed + zero byte; made on the first written line
};

// Writes one game-log line with the caller's file, function and line.
#define GAME_LOG(level, ...) \
    GameLog::shareGameLog()->WriteLog((level), __FILE__, __func__, __LINE__, __VA_ARGS__)
