// CampaignTables: each table text parsed by the client's own table reader, then kept as plain rows.
#include "CampaignTables.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "CopyScene.h"
#include "DataBase.h"

namespace devserver {
namespace {

// The client's table indices, so that the reader's lines name the same tables.
constexpr int kMonsterTable = 9;
constexpr int kFightMonsterTable = 15;
constexpr int kDropBoxTable = 16;
constexpr int kCopySceneTable = 17;
constexpr int kCopySceneGroupTable = 19;
constexpr int kHeroAttrTable = 1;
constexpr int kMagicHeroTable = 79;
constexpr int kHumanLevelTable = 12;
constexpr int kVipTable = 40;
constexpr int kHeroExpTable = 11;
constexpr int kCommonItemTable = 4;
constexpr int kHeroAwakeTable = 80;
// The hero qualities the experience table has a column for (cells 1 to 9).
constexpr int kQualities = 9;
// The VIP row a player without privileges reads (the client's VIP level 0 reads row 1 too), and its
// action-point maximum's column.
constexpr int kBaseVipRow = 1;
constexpr int kActionPointMaxColumn = 11;

// The row of that id, or null.
template <class Rows>
auto ById(Rows& rows, int id) -> decltype(&rows.front()) {
    // The scan is linear and stops at the first match, so among duplicate ids the earliest row
    // wins. The pointer goes into the vector itself and holds only until that vector grows or is
    // cleared.
    for (auto& row : rows)
        if (row.id == id) return &row;
    return nullptr;
}

// Reads `folder`/`name`.txt and hands every row to `take`; false (with a problem line) when the text
// cannot be read or holds no table.
bool ReadTable(const std::string& folder, const std::string& name, int index,
               const std::function<void(const DBRecord&)>& take, std::vector<std::string>& problems) {
    const std::string path = folder + "/" + name + ".txt";
    // Binary mode hands the bytes over unchanged; text mode could translate line ends on some
    // platforms and change what the reader parses.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.push_back("no table text " + path);
        return false;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    // The reader lives only for this call, so each `take` has to copy the cells it wants into rows
    // of its own.
    DataBase table(index);
    if (!table.CreateDBFromMemory(text.data(), text.size())) {
        problems.push_back("the table text " + path + " could not be read");
        return false;
    }
    for (int line = 0; line < table.GetRecordsNum(); ++line) {
        // A line that yields no valid record is passed over without a problem line, and the rest
        // of the table is still read.
        if (const DBRecord row = table.GetRecordByLineNum(line)) take(row);
    }
    return true;
}

}  // namespace

// Starts from nothing on each call, so a reload never mixes old and new rows, but pointers handed
// out earlier by the Find methods become invalid. ReadTable's result is ignored on purpose: a
// failed table leaves its rows empty and the others still load. The order matters in two places:
// stages are read before the chapters that claim them, and book slots are built only after both
// MagicHero and HeroAttr.
void CampaignTables::Load(const std::string& folder, std::vector<std::string>& problems) {
    m_chapters.clear();
    m_stages.clear();
    m_groups.clear();
    m_monsters.clear();
    m_drops.clear();
    m_bookSlots.clear();
    m_levelNeeds.clear();
    m_heroes.clear();
    m_heroLevelNeeds.clear();
    m_unitExp.clear();
    m_awakeStages.clear();
    // Reset here because the VIP step writes it only when the base row is found; otherwise the
    // default of 16 stands.
    m_actionPointMax = kDefaultActionPointMax;

    // A holding list: a stage row does not name its chapter, so stages wait here until the chapter
    // table has claimed them.
    std::vector<StageRow> stages;
    ReadTable(
        folder, "CopyScene", kCopySceneTable,
        [&](const DBRecord& row) {
            StageRow stage;
            stage.id = row.GetInt(0, -1);
            stage.actionCost = row.GetInt(7, 0);
            stage.dailyLimit = row.GetInt(8, 0);
            stage.exp = row.GetInt(10, 0);
            stage.money = row.GetInt(12, 0);
            stage.monsterGroup = row.GetInt(13, -1);
            stages.push_back(stage);
        },
        problems);
    ReadTable(
        folder, "CopySceneGroup", kCopySceneGroupTable,
        [&](const DBRecord& row) {
            ChapterRow chapter;
            chapter.id = row.GetInt(0, -1);
            chapter.type = row.GetInt(7, 0);
            // As the client builds its chapters: ids without a stage row are left out.
            for (int id : CopyScene::SplitInts(row.GetText(4, ""))) {
                // The pointer into `stages` stays good because that vector no longer grows while
                // chapters are read.
                StageRow* stage = ById(stages, id);
                if (!stage) continue;
                // The first chapter in table order that lists a stage owns it. If chapters 1 and 2
                // both list stage 105, its `chapter` is 1, yet both chapters keep 105 in their own
                // lists.
                if (stage->chapter < 0) stage->chapter = chapter.id;
                chapter.stages.push_back(id);
            }
            const std::vector<int> ids = CopyScene::SplitInts(row.GetText(5, ""));
            const std::vector<int> counts = CopyScene::SplitInts(row.GetText(6, ""));
            // Ids and counts pair up by position and the shorter list ends the pairing: ids 7, 8,
            // 9 with counts 10, 20 give (7, 10) and (8, 20), and 9 is dropped.
            for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i)
                chapter.rewards.emplace_back(ids[i], counts[i]);
            m_chapters.push_back(std::move(chapter));
        },
        problems);
    // A stage no chapter lists cannot be reached.
    for (const StageRow& stage : stages)
        if (stage.chapter >= 0) m_stages.push_back(stage);

    ReadTable(
        folder, "Monster", kMonsterTable,
        [&](const DBRecord& row) {
            GroupRow group;
            group.id = row.GetInt(0, -1);
            // Cells 2 to 7 are places 0 to 5; a place without a monster stays negative and
            // MonsterGroup skips it.
            for (int place = 0; place < 6; ++place) group.monsters[place] = row.GetInt(2 + place, -1);
            group.level = row.GetInt(8, 1);
            group.dropBox = row.GetInt(10, -1);
            m_groups.push_back(group);
        },
        problems);
    ReadTable(
        folder, "FightMonster", kFightMonsterTable,
        [&](const DBRecord& row) {
            MonsterRow monster;
            monster.id = row.GetInt(0, -1);
            monster.quality = row.GetInt(3, 1);
            monster.hp = row.GetInt(4, 0);
            m_monsters.push_back(monster);
        },
        problems);
    ReadTable(
        folder, "DropBox", kDropBoxTable,
        [&](const DBRecord& row) {
            m_drops.push_back({row.GetInt(0, -1), CopyScene::SplitInts(row.GetText(4, ""))});
        },
        problems);

    // A slot is its base row (level cell 8 = 0) and the rows of levels 1 and 2 at the next keys.
    std::vector<std::pair<int, int>> bases;  // (key, book) in table order
    // Filled from every row, base or not, so a slot's level rows may stand anywhere in the table
    // relative to its base row.
    std::map<int, int> levelHeroes;          // key: hero
    ReadTable(
        folder, "MagicHero", kMagicHeroTable,
        [&](const DBRecord& row) {
            const int key = row.GetInt(0, -1);
            // The fallback is -1 rather than 0, so a row without the level cell is not mistaken
            // for a base row.
            if (row.GetInt(8, -1) == 0) bases.emplace_back(key, row.GetInt(1, -1));
            levelHeroes[key] = row.GetInt(3, -1);
        },
        problems);
    std::map<int, int> kinds;
    ReadTable(
        folder, "HeroAttr", kHeroAttrTable,
        [&](const DBRecord& row) {
            HeroRow hero;
            hero.id = row.GetInt(0, -1);
            hero.kind = row.GetInt(1, -1);
            hero.quality = row.GetInt(5, 0);
            hero.levelsAbovePlayer = row.GetInt(8, 0);
            hero.growMax = row.GetInt(10, 9);
            kinds[hero.id] = hero.kind;
            m_heroes.push_back(hero);
        },
        problems);
    // Joins the two tables now that both are in memory. Going through `bases` keeps the slots in
    // table order, which BookSlots promises.
    for (const auto& [key, book] : bases) {
        BookSlotRow slot;
        slot.book = book;
        slot.key = key;
        // A base key of 40 looks up keys 40, 41 and 42 for levels 0, 1 and 2; a key with no row
        // leaves that level's hero at -1.
        for (int level = 0; level < 3; ++level) {
            const auto hero = levelHeroes.find(key + level);
            if (hero != levelHeroes.end()) slot.heroes[level] = hero->second;
        }
        const auto kind = kinds.find(slot.heroes[0]);
        if (kind != kinds.end()) slot.kind = kind->second;
        m_bookSlots.push_back(slot);
    }
    ReadTable(
        folder, "HumanLevel", kHumanLevelTable,
        [&](const DBRecord& row) { m_levelNeeds.emplace_back(row.GetInt(0, -1), row.GetInt(1, 0)); },
        problems);
    ReadTable(
        folder, "HeroExp", kHeroExpTable,
        [&](const DBRecord& row) {
            std::vector<int> needs;
            // Each row gets exactly nine entries whatever the text holds, with quality 1 at index
            // 0. HeroLevelNeed relies on this when it indexes without a bounds check.
            for (int quality = 1; quality <= kQualities; ++quality) needs.push_back(row.GetInt(quality, 0));
            m_heroLevelNeeds.emplace_back(row.GetInt(0, -1), std::move(needs));
        },
        problems);
    ReadTable(
        folder, "CommonItem", kCommonItemTable,
        [&](const DBRecord& row) { m_unitExp.emplace_back(row.GetInt(0, -1), row.GetInt(11, 0)); }, problems);
    ReadTable(
        folder, "HeroAwake", kHeroAwakeTable,
        [&](const DBRecord& row) {
            AwakeStageRow stage;
            stage.kind = row.GetInt(1, -1);
            stage.stage = row.GetInt(2, -1);
            stage.gold = row.GetInt(3, 0);
            stage.badges = row.GetInt(4, 0);
            stage.item = row.GetInt(5, -1);
            stage.itemCount = row.GetInt(6, 0);
            stage.spareHero = row.GetInt(7, -1);
            m_awakeStages.push_back(stage);
        },
        problems);
    ReadTable(
        folder, "VIP", kVipTable,
        [&](const DBRecord& row) {
            if (row.GetInt(0, -1) == kBaseVipRow)
                m_actionPointMax = row.GetInt(kActionPointMaxColumn, kDefaultActionPointMax);
        },
        problems);
}

std::vector<BookSlotRow> CampaignTables::BookSlots(int book) const {
    std::vector<BookSlotRow> slots;
    for (const BookSlotRow& slot : m_bookSlots)
        if (slot.book == book) slots.push_back(slot);
    return slots;
}

int CampaignTables::LevelNeed(int level) const {
    // A negative need is returned as 0, the value DevAccount::Gain takes as the end of levelling.
    for (const auto& [at, need] : m_levelNeeds)
        if (at == level) return need > 0 ? need : 0;
    return 0;
}

const HeroRow* CampaignTables::FindHero(int id) const {
    return ById(m_heroes, id);
}

int CampaignTables::HeroLevelNeed(int level, int quality) const {
    // Clamping keeps the index within the nine stored needs: quality 0 and 1 both give column 0, 9
    // gives 8, and 12 also gives 8.
    const int column = std::clamp(quality, 1, kQualities) - 1;
    for (const auto& [at, needs] : m_heroLevelNeeds)
        if (at == level) return std::max(needs[static_cast<std::size_t>(column)], 0);
    return 0;
}

int CampaignTables::UnitExp(int itemId) const {
    for (const auto& [id, exp] : m_unitExp)
        if (id == itemId) return std::max(exp, 0);
    return 0;
}

const AwakeStageRow* CampaignTables::AwakeStage(int kind, int stage) const {
    // Keeps going after a match so that a later duplicate replaces an earlier one, the opposite of
    // ById.
    const AwakeStageRow* found = nullptr;
    for (const AwakeStageRow& row : m_awakeStages)
        if (row.kind == kind && row.stage == stage) found = &row;
    return found;
}

const ChapterRow* CampaignTables::FindChapter(int id) const {
    return ById(m_chapters, id);
}

const StageRow* CampaignTables::FindStage(int id) const {
    return ById(m_stages, id);
}

const ChapterRow* CampaignTables::NextChapter(const ChapterRow& chapter) const {
    bool past = false;
    for (const ChapterRow& c : m_chapters) {
        // Compares addresses, not ids, so `chapter` must be a reference into this object's own
        // list, as FindChapter or Chapters give it. A copy would never match and the result would
        // be null.
        if (&c == &chapter) {
            past = true;
        } else if (past && c.type == chapter.type && !c.stages.empty()) {
            return &c;
        }
    }
    return nullptr;
}

const ChapterRow* CampaignTables::FirstChapter(int type) const {
    for (const ChapterRow& chapter : m_chapters)
        if (chapter.type == type && !chapter.stages.empty()) return &chapter;
    return nullptr;
}

std::vector<MonsterSpot> CampaignTables::MonsterGroup(int groupId) const {
    std::vector<MonsterSpot> spots;
    const GroupRow* group = ById(m_groups, groupId);
    if (!group) return spots;
    for (int place = 0; place < 6; ++place) {
        // Gaps are left out but places are kept: monsters at places 0 and 3 give two spots with
        // positions 0 and 3, not 0 and 1.
        if (group->monsters[place] < 0) continue;
        MonsterSpot spot;
        spot.position = place;
        spot.monsterId = group->monsters[place];
        spot.level = group->level;
        // The default stays when the monster has no row or its row gives no positive hit points;
        // without a row the quality also stays at 1.
        spot.hp = kDefaultMonsterHp;
        if (const MonsterRow* monster = ById(m_monsters, spot.monsterId)) {
            spot.quality = monster->quality;
            if (monster->hp > 0) spot.hp = monster->hp;
        }
        spots.push_back(spot);
    }
    return spots;
}

std::vector<int> CampaignTables::Drops(int stageId) const {
    // As the client finds them: the monster group row keyed by the stage id, then its drop box.
    const GroupRow* group = ById(m_groups, stageId);
    const DropRow* drop = group ? ById(m_drops, group->dropBox) : nullptr;
    return drop ? drop->items : std::vector<int>{};
}

}  // namespace devserver
