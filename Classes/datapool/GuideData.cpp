// The tutorial's steps, groups and section starts.
#include "GuideData.h"

#include <string>

#include "DataBase.h"
#include "DataBaseSystem.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameEventDefine.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "OwnPlayer.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "TableRow.h"

namespace {

constexpr int kGuideTable = 29;
constexpr int kCellStep = 0;
constexpr int kCellGroup = 1;
constexpr int kCellReport = 2;  // -1: finishing the step is not reported
constexpr int kCellLayout = 6;  // layout name of the screen that shows the step
constexpr int kHeroUpgradeStep = 51;

const DataBase* GuideTable() {
    return TableByIndex(kGuideTable);
}

// The first step of each level band's section; below level 5 any step before the first section.
bool FitsLevel(int step, int level) {
    if (level <= 4) return step <= 89;
    if (level <= 9) return step == 90;
    if (level <= 14) return step == 94;
    if (level <= 19) return step == 98;
    if (level <= 24) return step == 102;
    if (level <= 29) return step == 106;
    return step == 111;
}

// A step that opens a section waits for the next tip group.
bool IsSectionStart(int step) {
    return step == 90 || step == 94 || step == 98 || step == 102 || step == 106;
}

// The step that a skip from `next` lands on.
int SkipTarget(int next) {
    if (next <= 89) return 90;
    if (next <= 93) return 94;
    if (next <= 97) return 98;
    if (next <= 101) return 102;
    if (next <= 105) return 106;
    return next;
}

void Push(int id, std::vector<std::string> args) {
    if (EventSystem* events = EventSystem::GetSingletonPtr()) events->PushEvent(id, args);
}

}  // namespace

void GuideData::Initial() {
    Release();
    const DataBase* table = GuideTable();
    if (!table) return;
    const int lines = table->GetRecordsNum();
    for (int line = 0; line < lines; ++line) {
        const DBRecord row = table->GetRecordByLineNum(line);
        if (!row) continue;
        groupSteps[row.GetInt(kCellGroup, -1)].push_back(row.GetInt(kCellStep, -1));
    }
}

void GuideData::Release() {
    tipGroup = -1;
    curStep = -1;
    lastStep = -1;
    groupSteps.clear();
}

DBRecord GuideData::getTableData(int step) const {
    const DataBase* table = GuideTable();
    return table ? table->GetRecordByIndexKey(step) : DBRecord();
}

void GuideData::ShowStep(const DBRecord& row) const {
    Push(GAME_EVNET_GUIDE_SHOW, {row.GetText(kCellLayout, "")});
}

void GuideData::SetTipGroup(int group) {
    const PlayerData* player = OwnPlayer();
    if (!player) return;
    const int level = player->GetLevel();

    lastStep = -1;
    tipGroup = group + 1;
    const auto found = groupSteps.find(tipGroup);
    if (found == groupSteps.end() || found->second.empty()) return;
    curStep = found->second.front();
    if (!FitsLevel(curStep, level)) return;
    if (const DBRecord row = getTableData(curStep)) ShowStep(row);
}

void GuideData::HandleTip(int step) {
    if (step == -1) step = curStep;
    const DBRecord row = getTableData(step);
    lastStep = step;
    curStep = step + 1;
    if (row && row.GetInt(kCellReport, -1) != -1) SendLogicPacket::ClickGuideTip(row.GetInt(kCellGroup, -1));
    if (IsSectionStart(curStep)) return;
    const DBRecord next = getTableData(curStep);
    if (!next) {
        curStep = -1;  // the tutorial is over
        return;
    }
    if (curStep == kHeroUpgradeStep) {
        Push(GAME_EVENT_HEROUPGRADE_GUID, {});
        return;
    }
    ShowStep(next);
}

void GuideData::breakGuideLayer() {
    lastStep = curStep;
    curStep = SkipTarget(curStep + 1);
    if (const DBRecord row = getTableData(curStep - 1))
        SendLogicPacket::ClickGuideTip(row.GetInt(kCellGroup, -1));
}
