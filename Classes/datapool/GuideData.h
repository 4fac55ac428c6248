// The tutorial: the steps of the guide table grouped by group, the step to show now, and the moves
// from one step to the next that the overlay and the player-detail answer drive.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "DBRecord.h"

class GuideData {
public:
    GuideData() = default;

    // The three steps to -1 and the groups rebuilt from every row of the guide table (none without it).
    void Initial();
    void Release();

    // The guide row of a step; a null view when the table or the row is missing.
    DBRecord getTableData(int step) const;

    // Starts the group after the last finished one when the player's level fits its first step.
    void SetTipGroup(int group);
    // The shown step (-1: the current one) is done: reports its group, moves on, announces the next.
    void HandleTip(int step);
    // Skips to the start of the next section.
    void breakGuideLayer();

    int getTipGroup() const { return tipGroup; }
    int getCurStep() const { return curStep; }
    int getLastStep() const { return lastStep; }
    const std::map<int, std::vector<int>>& getGroupSteps() const { return groupSteps; }

private:
    void ShowStep(const DBRecord& row) const;

    std::int32_t tipGroup = -1;
    std::int32_t curStep = -1;  // -1: nothing to show
    std::int32_t lastStep = -1;
    std::map<int, std::vector<int>> groupSteps;  // group id -> its step ids in table line order
};
