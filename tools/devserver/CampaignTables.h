// CampaignTables: what the development server knows of the campaign, read from the plain table texts
// the client's tables are packed from: chapters, stages, monster groups, fighting monsters and drops,
// the experience each player level needs and the action-point maximum; the slots of the magic books; and
// what hero growth reads: the heroes' rows, the experience each hero level needs, the experience items'
// units and the awakening stages.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace devserver {

struct ChapterRow {
    int id = -1;
    int type = 0;
    std::vector<int> stages;                   // in chapter order, only ids with a stage row
    std::vector<std::pair<int, int>> rewards;  // the chest: (reward id, count)
};

struct StageRow {
    int id = -1;
    int chapter = -1;  // the chapter whose list holds it
    int actionCost = 0;
    int dailyLimit = 0;  // 0: no limit
    int exp = 0;
    int money = 0;
    int monsterGroup = -1;
};

// One monster of a group, at its place on the field.
struct MonsterSpot {
    int position = 0;  // 0..5
    int monsterId = -1;
    int quality = 1;
    int level = 1;
    long long hp = 0;
};

// One slot of a magic book: its base key, the hero that fills each of its three levels, and the kind
// of its level-0 hero, by which the book record names the slot.
struct BookSlotRow {
    int book = -1;
    int key = -1;
    int heroes[3] = {-1, -1, -1};
    int kind = -1;
};

// A hero's row as growth reads it.
struct HeroRow {
    int id = -1;
    int kind = -1;
    int quality = 0;
    int levelsAbovePlayer = 0;  // a hero's level cap stands this far above the player's level
    int growMax = 9;            // the client's reading of a row without the cell
};

// One awakening stage of a hero kind: what reaching it costs.
struct AwakeStageRow {
    int kind = -1;
    int stage = -1;
    int gold = 0;
    int badges = 0;
    int item = -1;
    int itemCount = 0;
    int spareHero = -1;  // the table id of the hero it consumes
};

class CampaignTables {
public:
    // The fighting monsters' hit points when their row gives none.
    static constexpr long long kDefaultMonsterHp = 300;
    // The action-point maximum without a VIP row, as the client reads it then.
    static constexpr int kDefaultActionPointMax = 16;

    // Reads the tables from `folder` (NAME.txt each). A missing or unreadable table leaves its part of
    // the campaign empty; each such problem is one line in `problems`.
    void Load(const std::string& folder, std::vector<std::string>& problems);

    const std::vector<ChapterRow>& Chapters() const { return m_chapters; }
    const ChapterRow* FindChapter(int id) const;
    const StageRow* FindStage(int id) const;
    // The chapter of the same type that follows in table order; null after the last.
    const ChapterRow* NextChapter(const ChapterRow& chapter) const;
    // The first chapter of the type in table order that has a stage; null when none has.
    const ChapterRow* FirstChapter(int type) const;
    // The group's monsters by place; empty for a group without a row.
    std::vector<MonsterSpot> MonsterGroup(int groupId) const;
    // The item ids a fight on the stage drops (its monster group's drop box); empty when a row is missing.
    std::vector<int> Drops(int stageId) const;
    // The book's slots in table order (base rows with their two level rows); empty for a book without.
    std::vector<BookSlotRow> BookSlots(int book) const;
    // The experience that takes a player from `level` to the next; 0 where no row gives one (the
    // level is the last).
    int LevelNeed(int level) const;
    // The action points a player without VIP privileges holds at most: the first VIP row's.
    int ActionPointMax() const { return m_actionPointMax; }

    const HeroRow* FindHero(int id) const;
    // The experience that takes a hero of `quality` from `level` to the next; 0 where no row gives one
    // (the level is the last). Quality 0 reads the first quality's cell, as the client does.
    int HeroLevelNeed(int level, int quality) const;
    // The experience one unit of the goods item gives; 0 for an item without it.
    int UnitExp(int itemId) const;
    // The kind's row of that stage; the last of duplicates, as the client reads them. Null when none.
    const AwakeStageRow* AwakeStage(int kind, int stage) const;

private:
    struct GroupRow {
        int id = -1;
        int monsters[6] = {-1, -1, -1, -1, -1, -1};
        int level = 1;
        int dropBox = -1;
    };
    struct MonsterRow {
        int id = -1;
        int quality = 1;
        long long hp = 0;
    };
    struct DropRow {
        int id = -1;
        std::vector<int> items;
    };

    std::vector<ChapterRow> m_chapters;
    std::vector<StageRow> m_stages;
    std::vector<GroupRow> m_groups;
    std::vector<MonsterRow> m_monsters;
    std::vector<DropRow> m_drops;
    std::vector<BookSlotRow> m_bookSlots;
    std::vector<std::pair<int, int>> m_levelNeeds;  // (level, experience to the next)
    std::vector<HeroRow> m_heroes;
    std::vector<std::pair<int, std::vector<int>>> m_heroLevelNeeds;  // (level, need by quality from 1)
    std::vector<std::pair<int, int>> m_unitExp;                      // (goods item, experience a unit)
    std::vector<AwakeStageRow> m_awakeStages;
    int m_actionPointMax = kDefaultActionPointMax;
};

}  // namespace devserver
