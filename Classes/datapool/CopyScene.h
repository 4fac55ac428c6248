// One campaign stage: its CopyScene.tab row, what the server reports of it and the last fight's result.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DBRecord.h"

struct CopySceneItem;

class CopyScene {
public:
    static constexpr int kAwardCapacity = 512;
    // The numbers of a "|"-separated table cell (stage, drop and reward lists); a piece that is no
    // number reads 0.
    static std::vector<int> SplitInts(const std::string& text);

    explicit CopyScene(int id);

    int getId() const { return m_id; }
    DBRecord getRow() const { return m_row; }
    void setRow(DBRecord row) { m_row = row; }

    std::string getName() const;
    std::string getInfo() const;
    int getActionCost() const;
    int getMaxChallengeNum() const;
    int getRecommendLevel() const;
    int getEXP() const;
    int getHeroExp() const;
    int getRewardMoney() const;
    int getMonster() const;
    std::string getIcon() const;
    std::string getDropInfo() const;
    std::string getImg() const;
    // A negative cell reads as 0.
    int getRefreshCost() const;
    // 40 without a row.
    int getEnterLv() const;
    std::string getBackgroundMusic() const;
    std::string getItemBg() const;

    // 0 locked, 1 open, 2 passed.
    int getStatus() const { return status; }
    int getStar() const { return star; }
    int getChallengeNum() const { return challengeNum; }

    // Stores a fight's result: gold and experience (not below 0) and the first `count` rewards (up
    // to 512; `pairs` holds at least that many, as the packet's array does); an entry with a negative table
    // id is kept as (-1, 0), so no earlier fight's reward shows through.
    void SetFightResult(int gold, int exp, const CopySceneItem* pairs, int count);
    // The texts and count of reward `index` (0 .. awardCount - 1); false outside, or for an entry
    // without an item.
    bool GetAwardItem(int index, std::string& name, std::string& desc, std::string& icon, int& count,
                      int& extra) const;
    // The item ids the stage can drop (Monster.tab, then DropBox.tab); empty when a row is missing.
    std::vector<int> GetDropItems() const;

    std::uint8_t star = 0;
    std::int32_t awardIds[kAwardCapacity];
    std::int32_t awardCounts[kAwardCapacity];
    std::uint8_t status = 0;
    std::uint8_t challengeNum = 0;
    std::int32_t lastGold = 0;
    std::int32_t lastExp = 0;
    std::int32_t awardCount = 0;

private:
    DBRecord m_row;  // inside the stage table
    std::int32_t m_id;
};
