// The campaign model: chapters and stages from the tables, look-ups and the furthest chapters.
#include "CopySceneManager.h"

#include <algorithm>
#include <iterator>

#include "DataBaseSystem.h"

namespace {

constexpr int kCopyScenePosTable = 18;
constexpr int kCopySceneGroupTable = 19;

// Null when the table system does not exist, which lets Initial skip that table and carry on.
const DataBase* Table(int index) {
    DataBaseSystem* tables = DataBaseSystem::GetSingletonPtr();
    return tables ? tables->GetDataBase(index) : nullptr;
}

}  // namespace

// Drops every pointer into the chapters but not the chapters themselves. Both callers run it
// before clearing m_groups, so no view outlives the stage or chapter it points to.
void CopySceneManager::ResetState() {
    for (Current& entry : current) entry = Current();
    lastPassedScene = nullptr;
    std::fill(std::begin(playerMaxGroup), std::end(playerMaxGroup), nullptr);
    battleSceneId = -1;
    selectOnList = true;
    std::fill(std::begin(chapterStars), std::end(chapterStars), 0);
    std::fill(std::begin(chapterAwardTaken), std::end(chapterAwardTaken), 0);
    std::fill(std::begin(newestGroup), std::end(newestGroup), nullptr);
    newGroupReached = false;
    trackFrontier = true;
}

void CopySceneManager::Initial() {
    ResetState();
    m_groups.clear();
    m_scenePositions.clear();
    if (const DataBase* chapters = Table(kCopySceneGroupTable)) {
        const int lines = chapters->GetRecordsNum();
        for (int line = 0; line < lines; ++line) {
            const DBRecord row = chapters->GetRecordByLineNum(line);
            if (!row) continue;
            auto group = std::make_unique<CopySceneGroup>(row.GetInt(0, -1));
            // The row must be set before the chapter's Initial, which reads the stage ids from it.
            group->setRow(row);
            group->Initial();
            m_groups.push_back(std::move(group));
        }
    }
    if (const DataBase* positions = Table(kCopyScenePosTable)) {
        const int lines = positions->GetRecordsNum();
        for (int line = 0; line < lines; ++line) {
            // Only the row handles are kept here, unlike the chapters, which get objects of their
            // own.
            if (const DBRecord row = positions->GetRecordByLineNum(line)) m_scenePositions.push_back(row);
        }
    }
}

void CopySceneManager::Release() {
    // The views go with the chapters they point into.
    ResetState();
    m_groups.clear();
    m_scenePositions.clear();
}

CopySceneGroup* CopySceneManager::getCopySceneGroupById(int id) const {
    for (const auto& group : m_groups) {
        if (group->getId() == id) return group.get();
    }
    return nullptr;
}

CopyScene* CopySceneManager::findCopySceneByID(int id, CopySceneGroup*& group) const {
    // Cleared first, so a failed search cannot leave the caller with the chapter of an earlier
    // one.
    group = nullptr;
    for (const auto& chapter : m_groups) {
        if (CopyScene* scene = chapter->getCopySceneById(id)) {
            group = chapter.get();
            return scene;
        }
    }
    return nullptr;
}

// Compares the exact type, not the TypeSlot entry: asking for 2 does not return chapters of type
// 3, though both share entry 2 elsewhere.
std::vector<CopySceneGroup*> CopySceneManager::getSceneGroupBytype(int type) const {
    std::vector<CopySceneGroup*> groups;
    for (const auto& group : m_groups) {
        if (group->getType() == type) groups.push_back(group.get());
    }
    return groups;
}

// An unknown stage or a null chapter is ignored. The three values are cut to one byte, so they
// have to lie in 0 .. 255; 256 would be stored as 0.
void CopySceneManager::SetCopyScene(CopySceneGroup* group, int id, int status, int star, int challengeNum) {
    CopyScene* scene = group ? group->getCopySceneById(id) : nullptr;
    if (!scene) return;
    scene->status = static_cast<std::uint8_t>(status);
    scene->star = static_cast<std::uint8_t>(star);
    scene->challengeNum = static_cast<std::uint8_t>(challengeNum);
}

// Only switches chapters on: with ids 1, 2 and 3 of one type, id 2 enables 1 and 2, and a later
// call with 1 leaves 2 enabled until Initial rebuilds them.
void CopySceneManager::setPlayerEnableMaxGroup(int id, int type) {
    for (CopySceneGroup* group : getSceneGroupBytype(type)) {
        if (group->getId() <= id) group->enabled = true;
    }
    // Looked up by id alone, so an id without a chapter files null for the type.
    playerMaxGroup[TypeSlot(type)] = getCopySceneGroupById(id);
}

void CopySceneManager::setCurSceneGroup(CopySceneGroup* group) {
    current[0].group = group;
    // Only the furthest chapter of entry 0 also selects a stage; for another chapter the current
    // stage stays as it was. The null test matters because playerMaxGroup[0] is itself null until
    // a furthest chapter is filed.
    if (group && group == playerMaxGroup[0]) current[0].scene = group->getMaxEnable();
}
