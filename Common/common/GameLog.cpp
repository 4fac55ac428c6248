// Game log (placeholder until the log writer lands).
#include "GameLog.h"

namespace {
GameLog* g_log = nullptr;
}

GameLog* GameLog::shareGameLog() {
    if (!g_log) g_log = new GameLog();
    return g_log;
}

void GameLog::deleteGameLog() {
    delete g_log;
    g_log = nullptr;
}

int GameLog::Initial(const char* baseName, const char* folder, int level, int fileCount) {
    return shareGameLog()->InitLog(baseName, folder, fileCount, level);
}

int GameLog::InitLog(const char* baseName, const char* folder, int fileCount, int level) {
    if (baseName) m_baseName = baseName;
    if (folder) m_folder = folder;
    if (fileCount > 0) m_fileCount = fileCount;
    if (level > 0) m_level = level;
    return 1;
}

int GameLog::WriteLog(int, const char*, const char*, int, const char*, ...) { return 0; }

int GameLog::SplitFileName(const char* path, std::string& baseName) {
    baseName = path ? path : "";
    return 1;
}
