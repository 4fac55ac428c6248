// The catalogue of skeletal animations: registered armature files and each armature's movements
// (name, length in frames, loop flag).
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace stage {

struct Movement {
    std::string name;
    int frames = 0;  // authored at kFramesPerSecond
    bool loop = false;
};

// Armatures come from registered armature files. We do not read the art's own format: for a file
// "dir/Name.ExportJson" the armature "Name" takes its movements from our description file
// "dir/Name.skel", found through the search paths. One movement per line, in index order:
//
//     # comment
//     movement <name> <frames> loop|once
//
// Names are single words; frames are whole numbers from 1. Tests may define armatures directly.
class SkeletonCatalog {
public:
    static constexpr float kFramesPerSecond = 60.0f;

    SkeletonCatalog() = default;
    SkeletonCatalog(const SkeletonCatalog&) = delete;
    SkeletonCatalog& operator=(const SkeletonCatalog&) = delete;

    // Registers the file and defines its armature from the description file. A missing or bad
    // description is a console line; the file still counts as registered. True when the armature
    // is known afterwards. A file registered before is not read again.
    bool AddFile(const std::string& file);
    // The same, then `done(file)` on the next step of the stage (loading in the background).
    void AddFileAsync(const std::string& file, std::function<void(const std::string& file)> done);
    // Gives up one registration of AddFile: the file counts as registered until each AddFile of it
    // was matched. Its armature stays defined. False (nothing changes) for a file not registered.
    bool RemoveFile(const std::string& file);
    bool IsRegistered(const std::string& file) const { return m_files.count(file) != 0; }
    std::size_t RegisteredCount() const { return m_files.size(); }

    // Replaces the armature's movements. Movements without a name or with fewer than 1 frame are
    // refused (console line, nothing changes).
    bool Define(const std::string& armature, std::vector<Movement> movements);
    // Null when the armature is unknown.
    const std::vector<Movement>* Find(const std::string& armature) const;
    void Clear();

    // Reads a description; false (with the reason) on the first bad line.
    static bool Parse(const std::string& text, std::vector<Movement>& movements, std::string& error);
    // "dir/Name.ExportJson" -> "Name".
    static std::string ArmatureName(const std::string& file);

private:
    std::set<std::string> m_files;
    std::map<std::string, int> m_fileUses;  // AddFile calls not yet matched by RemoveFile
    std::map<std::string, std::vector<Movement>> m_armatures;
    unsigned m_asyncCount = 0;
};

}  // namespace stage
