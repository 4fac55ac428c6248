// The campaign model: every chapter and stage from the tables, and what the server reports of them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "CopySceneGroup.h"
#include "DBRecord.h"

class CopySceneManager {
public:
    static constexpr int kTypes = 3;
    static constexpr int kChapterSlots = 200;

    // The chapter and stage a campaign type's screens show.
    struct Current {
        CopySceneGroup* group = nullptr;
        CopyScene* scene = nullptr;
    };

    CopySceneManager() = default;

    // Resets the state and builds every chapter of table 19 and the positions of table 18.
    void Initial();
    void Release();

    CopySceneGroup* getCopySceneGroupById(int id) const;
    // The first chapter in table order with the stage; `group` is that chapter, or null.
    CopyScene* findCopySceneByID(int id, CopySceneGroup*& group) const;
    std::vector<CopySceneGroup*> getSceneGroupBytype(int type) const;
    void SetCopyScene(CopySceneGroup* group, int id, int status, int star, int challengeNum);
    // Enables the chapters of the type up to the id and files the furthest chapter (types above 1
    // share entry 2).
    void setPlayerEnableMaxGroup(int id, int type);
    void setCurSceneGroup(CopySceneGroup* group);

    const std::vector<std::unique_ptr<CopySceneGroup>>& getGroups() const { return m_groups; }
    const std::vector<DBRecord>& getScenePositions() const { return m_scenePositions; }
    // The entry of a campaign type: 0 and 1 their own, any other value 2.
    static int TypeSlot(int type) { return type == 0 || type == 1 ? type : 2; }

    // Views of chapters and stages this manager owns.
    Current current[kTypes];
    CopyScene* lastPassedScene = nullptr;
    CopySceneGroup* playerMaxGroup[kTypes] = {};
    std::int32_t battleSceneId = -1;
    bool selectOnList = true;
    std::int32_t chapterStars[kChapterSlots] = {};
    std::int32_t chapterAwardTaken[kChapterSlots] = {};
    CopySceneGroup* newestGroup[kTypes] = {};
    bool newGroupReached = false;
    bool trackFrontier = true;

private:
    void ResetState();

    std::vector<std::unique_ptr<CopySceneGroup>> m_groups;
    std::vector<DBRecord> m_scenePositions;
};
