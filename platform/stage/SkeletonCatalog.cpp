// The skeleton catalogue and our movement description files.
#include "SkeletonCatalog.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "Stage.h"
#include "system/Console.h"
#include "system/FileUtils.h"

namespace stage {
namespace {

// Our description file next to the armature file: "dir/Name.ExportJson" -> "dir/Name.skel".
std::string DescriptionFor(const std::string& file) {
    // Only a dot after the last slash starts an extension, so "a.b/Name" keeps its folder intact
    // and gives "a.b/Name.skel". A file without an extension just gets the suffix added.
    const std::size_t slash = file.find_last_of('/');
    const std::size_t dot = file.find_last_of('.');
    const std::string stem = (dot != std::string::npos && (slash == std::string::npos || dot > slash))
                                 ? file.substr(0, dot)
                                 : file;
    return stem + ".skel";
}

// Takes a whole number from 1 to INT_MAX and writes `frames` only on success. Signs are refused up
// front because strtol would accept them.
bool ParseFrames(const std::string& word, int& frames) {
    if (word.empty() || word[0] == '-' || word[0] == '+') return false;
    // strtol sets errno on overflow but does not clear it on success, so an old error would refuse
    // a good number.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(word.c_str(), &end, 10);
    // `end` must stand on the terminator: "12x" stops at the x and is refused, and so is "0" for
    // being below 1.
    if (errno != 0 || *end != '\0' || value < 1 || value > INT_MAX) return false;
    frames = static_cast<int>(value);
    return true;
}

}  // namespace

std::string SkeletonCatalog::ArmatureName(const std::string& file) {
    const std::size_t slash = file.find_last_of('/');
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    // A dot in first place is part of the name, so ".hero" stays whole. A path that ends in a
    // slash gives an empty name, which AddFile refuses.
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

bool SkeletonCatalog::Parse(const std::string& text, std::vector<Movement>& movements, std::string& error) {
    // Movements gather in a local list and reach the caller only after the last line passed, so a
    // bad line leaves the caller's list as it was.
    std::vector<Movement> parsed;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so the number in the error matches the line in a text
        // editor.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string keyword, name, frames, loop, extra;
        words >> keyword;
        if (keyword.empty() || keyword[0] == '#') continue;
        // A line with too few words leaves the remaining strings empty, and the checks below
        // refuse those.
        words >> name >> frames >> loop;
        Movement movement;
        movement.name = name;
        if (keyword != "movement" || name.empty() || !ParseFrames(frames, movement.frames) ||
            (loop != "loop" && loop != "once") || (words >> extra)) {
            error = "line " + std::to_string(number) + " is not \"movement <name> <frames> loop|once\"";
            return false;
        }
        movement.loop = loop == "loop";
        parsed.push_back(std::move(movement));
    }
    movements = std::move(parsed);
    return true;
}

// Only the first registration reads the description. Armatures are keyed by bare name, so
// "a/Hero.x" and "b/Hero.x" define the same "Hero" and the one read last wins.
bool SkeletonCatalog::AddFile(const std::string& file) {
    const std::string armature = ArmatureName(file);
    if (file.empty() || armature.empty()) {
        sys::ConsoleLog("stage: an armature file without a name was refused");
        return false;
    }
    // Counted before the early return below, so a repeated AddFile also needs its own RemoveFile.
    ++m_fileUses[file];
    // The results here and after a failed read ask Find, since the armature may be known from
    // another file or a direct Define.
    if (!m_files.insert(file).second) return Find(armature) != nullptr;
    const std::string description = DescriptionFor(file);
    std::string text;
    if (!sys::FileUtils::Shared().ReadWhole(description, text)) {
        sys::ConsoleLog("stage: armature \"%s\" has no description \"%s\"", armature.c_str(),
                        description.c_str());
        return Find(armature) != nullptr;
    }
    std::vector<Movement> movements;
    std::string error;
    if (!Parse(text, movements, error)) {
        sys::ConsoleLog("stage: armature description \"%s\": %s", description.c_str(), error.c_str());
        return Find(armature) != nullptr;
    }
    return Define(armature, std::move(movements));
}

bool SkeletonCatalog::RemoveFile(const std::string& file) {
    auto it = m_fileUses.find(file);
    if (it == m_fileUses.end()) return false;
    // After two AddFile calls the first RemoveFile brings the count from 2 to 1 and the file stays
    // registered. The second drops it, and a later AddFile reads the description again.
    if (--it->second > 0) return true;
    m_fileUses.erase(it);
    m_files.erase(file);
    return true;
}

void SkeletonCatalog::AddFileAsync(const std::string& file, std::function<void(const std::string&)> done) {
    // The file is read right here, before the call returns; only the callback is put off.
    AddFile(file);
    if (!done) return;
    // An interval of 0: the first update of the scheduler calls it, once.
    const std::string key = "armature-load#" + std::to_string(++m_asyncCount);
    Stage::Shared().GetScheduler().Schedule(
        nullptr, key, [file, done](float) { done(file); }, 0.0f, 1);
}

bool SkeletonCatalog::Define(const std::string& armature, std::vector<Movement> movements) {
    // Every movement is checked before the map is touched, so one bad entry keeps the old
    // definition. An empty list passes and makes a known armature without movements.
    for (const Movement& movement : movements) {
        if (movement.name.empty() || movement.frames < 1) {
            sys::ConsoleLog("stage: armature \"%s\": a movement needs a name and at least one frame",
                            armature.c_str());
            return false;
        }
    }
    m_armatures[armature] = std::move(movements);
    return true;
}

// The pointer leads into the map: a later Define of the same armature changes the list behind it,
// and Clear ends its life.
const std::vector<Movement>* SkeletonCatalog::Find(const std::string& armature) const {
    auto it = m_armatures.find(armature);
    return it == m_armatures.end() ? nullptr : &it->second;
}

// The counter for callback keys is left running, so later keys stay different from those handed
// out before.
void SkeletonCatalog::Clear() {
    m_files.clear();
    m_fileUses.clear();
    m_armatures.clear();
}

}  // namespace stage
