// The persistent, leveled, rotating game log. (Foundation placeholder: keeps the interface; writes nothing.)
#pragma once

#include <string>

class GameLog {
public:
    static GameLog* shareGameLog();
    static void deleteGameLog();
    static int Initial(const char* baseName, const char* folder, int level, int fileCount);

    int InitLog(const char* baseName, const char* folder, int fileCount, int level);
    // The pattern is our own text; outside text goes in as an argument ("%s").
    int WriteLog(int level, const char* sourceFile, const char* function, int line, const char* format, ...)
        __attribute__((format(printf, 6, 7)));
    static int SplitFileName(const char* path, std::string& baseName);

    const std::string& BaseName() const { return m_baseName; }
    const std::string& Folder() const { return m_folder; }
    int Level() const { return m_level; }
    int FileCount() const { return m_fileCount; }

private:
    std::string m_baseName = "Orvellan.log";
    std::string m_folder = ".";
    int m_fileCount = 8;
    int m_currentIndex = 0;
    int m_level = 0;
};

// Writes one game-log line with the caller's file, function and line.
#define GAME_LOG(level, ...) GameLog::shareGameLog()->WriteLog((level), __FILE__, __func__, __LINE__, __VA_ARGS__)
