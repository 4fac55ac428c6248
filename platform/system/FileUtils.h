// The engine's file utilities: search paths, packaged-file reads and the writable folder.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace sys {

class FileUtils {
public:
    static FileUtils& Shared();
    // Restores the defaults: no search paths, writable folder from GAME_WRITABLE_PATH, else a private
    // folder of this process under the temp folder (made once, removed at exit).
    static void ResetShared();

    // Folders searched in order for a bare file name; each ends with '/'.
    const std::vector<std::string>& SearchPaths() const { return m_searchPaths; }
    void SetSearchPaths(const std::vector<std::string>& paths);
    // Adds a folder at the end, or first when `front` (the download folder goes first).
    void AddSearchPath(const std::string& path, bool front = false);

    // Full path of a file: absolute paths are kept; bare names are looked up in the search paths.
    // "" when no search path holds it. Results are cached until PurgeCache.
    std::string FullPathFor(const std::string& name);
    bool Exists(const std::string& name) { return !FullPathFor(name).empty(); }

    // Whole-file read through FullPathFor; false when the file is missing or unreadable.
    bool ReadWhole(const std::string& name, std::string& bytes);
    // Whole-file read of an exact path.
    static bool ReadFile(const std::string& path, std::string& bytes);

    // Folder the application may write to, ending with '/'. Without GAME_WRITABLE_PATH it is private
    // to the process, so nothing written there outlives the run.
    const std::string& WritablePath() const { return m_writablePath; }
    void SetWritablePath(const std::string& path);

    // Forgets cached look-ups (after new files were installed).
    void PurgeCache() {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        m_cache.clear();
    }

private:
    FileUtils();
    static std::string WithSlash(const std::string& path);

    std::vector<std::string> m_searchPaths;
    // Files are looked up from the table loader's workers too; the search paths change only
    // between loads.
    std::mutex m_cacheMutex;
    std::map<std::string, std::string> m_cache;
    std::string m_writablePath;
};

}  // namespace sys
