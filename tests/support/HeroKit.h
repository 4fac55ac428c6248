// Test helper: the line-up detail and the hero detail over small hero tables, with the client
// connected to the test game server: heroes in line-up 0, worn and bagged pieces, runes, bond and
// talent rows, shown through the screen driver.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "CampaignKit.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "ItemEquip.h"
#include "ItemStone.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "RequestKit.h"
#include "SceneManger.h"
#include "ScreenDriver.h"
#include "SelfBagData.h"
#include "UISystem.h"
#include "hero/HeroInfoUIView.h"
#include "hero/HeroteamListUIView.h"
#include "stage/AssetCatalog.h"
#include "stage/Stage.h"
#include "system/FileUtils.h"

namespace herotest {

// Table ids of the kit.
enum KitId : int {
    kHeroA = 21,  // family and kind 2 (table id / 10): forms 20, 21, 22
    kHeroB = 31,  // family 3
    kHeroC = 41,
    kHeroD = 61,
    kHeroKindOne = 11,  // HeroAttr cell 1 = 1: shows only slot backgrounds
    kSetHelm = 10050001,  // point 1, set 7
    kSetArmour = 10050002,  // point 2, set 7
    kLoneBoots = 10050003,  // point 3, set 8 (alone)
    kSpareRing = 10050004,  // point 4, no set
    kRuneAttack = 13020001,  // kind 1 (UI text 10811), 5 per level
    kBondWithB = 601,  // partner family 3
    kBondOneNumber = 602,  // cell 5 holds one number
    kBondWithUnowned = 603,  // partner family 9, nobody owns it
    kPreviewFamily = 9,  // HeroAttr row 90 exists
};

// Test bodies build their state first (OwnHero, then Lineup, Piece and Rune on the returned
// heroes) and then open a screen with OpenTeam or OpenInfo. Settle comes after anything that
// queues events. The create helpers return pointers or throw, so a test can use their results
// without a null check.
class HeroScreenTest : public nettest::RequestTest {
protected:
    static constexpr int kLangUITable = 22;
    static constexpr int kHeroBattleTable = 2;
    static constexpr int kDowerTable = 42;
    static constexpr int kTalentTable = 43;
    static constexpr int kAwakeTable = 80;
    // Below 35, so with the position rows written in SetUp, positions 0 to 2 count as open and 3
    // to 5 as still locked. One of the two HumanLevel rows is keyed by this value and follows it
    // when it changes.
    static constexpr int kPlayerLevel = 30;

    // SetUp copies this map into the UI text table, so a derived fixture that wants other texts
    // has to change it before calling this SetUp. A change made in a test body no longer reaches
    // the table.
    std::map<int, std::string> m_uiTexts = {
        {10500, "Power %lld"}, {10501, "Helm"},      {10502, "Armour"},  {10503, "Boots"},
        {10504, "Ring"},       {10505, "Belt"},      {10506, "Amulet"},  {10507, "Locked"},
        {10600, "ATK "},       {10601, "HP "},       {11500, "Opens at %d"}, {11612, "Runes"},
        {11613, "Empty"},      {10811, "DEF +%d"},   {28218, "30"},      {28219, "Awakening opens later"},
        {10903, "ATK +%.1f%%"}, {10904, "HP +%.1f%%"}, {10701, "ATK %lld"}, {10702, "HP %s"},  // 10702 takes a number: shown as it stands
        {10808, "Vampire %s"}, {10822, "First"},     {10823, "Second"},  {10824, "Third"},
    };

    // Hook for a derived fixture's own rows, HeroRow included. It runs after the kit's tables are
    // defined and just before the reload, so rows added here are part of what is loaded.
    virtual void AddTables() {}

    void SetUp() override {
        campaigntest::DefineScreenTables(m_tables);
        nettest::RequestTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function. Without this check the
        // code below would go on with an environment that was not fully built.
        if (HasFatalFailure()) return;
        m_tables.Define(testenv::kHeroAttrTable, {"HeroAttr.tab", 52, {12, 15}, {2, 3, 48, 49, 50}, {}});
        m_tables.Define(testenv::kEquipTable, {"Equip.tab", 44, {6, 9}, {1, 2, 3}, {}});
        m_tables.Define(testenv::kHumanLevelTable, {"HumanLevel.tab", 5, {}, {}, {}});
        m_tables.Define(testenv::kRuneTable, {"Rune.tab", 11, {}, {1, 2, 3}, {}});
        m_tables.Define(kHeroBattleTable, {"HeroBattle.tab", 2, {}, {}, {}});
        m_tables.Define(kDowerTable, {"HeroDower.tab", 10, {}, {1, 2, 5, 9}, {}});
        m_tables.Define(kTalentTable, {"HeroTalent.tab", 6, {}, {1, 4, 5}, {}});
        m_tables.Define(kAwakeTable, {"HeroAwake.tab", 14, {}, {}, {}});
        for (const auto& [id, text] : m_uiTexts)
            m_tables.Row(kLangUITable, {{0, std::to_string(id)}, {1, text}, {2, "1"}});
        // The kind is the table id divided by 10 as integers: 20, 21 and 22 share kind 2, 31 gives
        // 3, 11 gives 1 and 90 gives 9. Row 90 only supplies the preview family; the kit makes no
        // hero from it.
        for (int id : std::initializer_list<int>{kHeroA, kHeroB, kHeroC, kHeroD, kHeroKindOne, 20, 22, 90}) HeroRow(id, id / 10);
        // Positions 0..2 open from level 1, 3..5 at 35, 40, 45.
        for (int level : {1, 1, 1, 35, 40, 45})
            m_tables.Row(kHeroBattleTable, {{0, std::to_string(m_lines)}, {1, std::to_string(level)}}), ++m_lines;
        // Only levels 30 and 69 get a row from the kit. A test that moves the player to another
        // level needs to add that level's row in AddTables.
        m_tables.Row(testenv::kHumanLevelTable, {{0, std::to_string(kPlayerLevel)}, {4, "3"}});
        m_tables.Row(testenv::kHumanLevelTable, {{0, "69"}, {4, "6"}});
        // Each entry is a table id with its point and its set. Set 7 has two pieces, so it can be
        // worn as a group; set 8 has one piece, and 0 stands for no set.
        const std::pair<int, std::pair<int, int>> pieces[] = {
            {kSetHelm, {1, 7}}, {kSetArmour, {2, 7}}, {kLoneBoots, {3, 8}}, {kSpareRing, {4, 0}}};
        for (const auto& [id, pointSet] : pieces)
            m_tables.Row(testenv::kEquipTable, {{0, std::to_string(id)}, {1, "Piece " + std::to_string(id)},
                                                {2, "piece.png"}, {3, "piece.png"}, {5, std::to_string(pointSet.first)},
                                                {37, "3"}, {43, std::to_string(pointSet.second)}});
        m_tables.Row(testenv::kRuneTable,
                     {{0, std::to_string(kRuneAttack)}, {1, "Rune of iron"}, {2, "rune.png"}, {3, "rune.png"}, {4, "3"}, {5, "13"}, {6, "1"},
                      {10, "5"}});
        // The second number of cell 5 is the partner's family. Here it is 3, the family of kHeroB
        // (31 / 10), so owning that hero supplies the partner.
        m_tables.Row(kDowerTable, {{0, std::to_string(kBondWithB)}, {1, "Brothers"}, {2, "+10% attack"},
                                   {5, "1|3"}, {9, "Bond"}});
        // A single number without a separator: the case of a bond that names no partner family.
        m_tables.Row(kDowerTable, {{0, std::to_string(kBondOneNumber)}, {1, "Alone"}, {5, "2"}});
        m_tables.Row(kDowerTable, {{0, std::to_string(kBondWithUnowned)}, {1, "Stranger"}, {5, "1|9"}});
        AddTables();
        // The rows above were added after the base SetUp had run, so the reload must come after
        // the last of them, those from AddTables included.
        campaigntest::ReloadCampaign(m_tables);
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/hero/");
        stage::Stage::Shared().Assets().AddFont(HeroteamListUIView::kBigAwakeFont, {20, 28});
        stage::Stage::Shared().Assets().AddFont(HeroteamListUIView::kSmallAwakeFont, {12, 16});
        // The scene is entered only once tables, layout path and fonts are in place, since the
        // screens opened later draw on all three. The step lets one frame run before the test
        // starts.
        SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_STATUS_MAIN);
        m_driver.Step();
        Self().GetPlayerData()->SetLevel(kPlayerLevel);
    }

    // A HeroAttr row: kind (cell 1), quality 2, a name, picture "hero<id>" (cell 50), the given
    // talents (cell 48) and bonds (cell 49).
    void HeroRow(int id, int kind, const std::string& talents = "", const std::string& bonds = "") {
        m_tables.Row(testenv::kHeroAttrTable, {{0, std::to_string(id)}, {1, std::to_string(kind)},
                                               {2, "Hero " + std::to_string(id)}, {5, "2"}, {12, "1000"},
                                               {15, "200"}, {48, talents}, {49, bonds},
                                               {50, "hero" + std::to_string(id)}});
    }

    DataPool& Pool() { return *DataPool::GetSingleton(); }
    ObjectManager& Objects() { return *Pool().getObjectManager(); }

    // A hero of the table id in the own container at `slot`.
    ObjectHero* OwnHero(std::uint64_t guid, int tableId, int slot, bool ready = true) {
        auto* hero = static_cast<ObjectHero*>(Objects().CreateObject(OBJECT_TYPE_HERO, X_GUID(guid)));
        // The function returns a value, so gtest's ASSERT macros cannot be used in it. The
        // exception ends the test at once instead of passing on a hero without a row.
        if (!hero->SetTableID(tableId)) throw std::logic_error("no kit hero row " + std::to_string(tableId));
        hero->SetDataReady(ready);
        hero->SetSkillCount(0);
        // The container grows straight to 20 places, not to the slot asked for, so `slot` has to
        // stay in 0 to 19. Slot 0 in an empty container already gives all 20.
        if (Self().GetHeroVectorSize(EM_HERO_CONTAINER_NORMAL) <= slot) Self().SetHeroVectorSize(20, EM_HERO_CONTAINER_NORMAL);
        Self().Add_Hero(slot, EM_HERO_CONTAINER_NORMAL, hero, 0);
        return hero;
    }
    // Line-up 0 holds these heroes at positions 0.. (null leaves a position empty).
    void Lineup(const std::vector<ObjectHero*>& heroes) {
        // Entries that are not filled below keep the default GUID, which is how a position stays
        // empty. {a, nullptr, b} fills positions 0 and 2; a list longer than six is cut after the
        // sixth.
        X_GUID guids[6];
        for (std::size_t i = 0; i < heroes.size() && i < 6; ++i)
            if (heroes[i]) guids[i] = heroes[i]->GetGUID();
        Self().GetPlayerData()->SetFightHero(guids, 0);
    }
    // A piece in the equipment bag, worn by `wearer` at its point when given.
    ItemEquip* Piece(std::uint64_t guid, int tableId, ObjectHero* wearer, int grade = 3, int completion = 0) {
        auto* piece = dynamic_cast<ItemEquip*>(Objects().CreateItem(tableId, X_GUID(guid)));
        // The cast gives null both when no item was made and when the id belongs to another kind
        // of item, such as the rune, so either mistake stops here.
        if (!piece) throw std::logic_error("no kit piece " + std::to_string(tableId));
        piece->SetQuality(grade);
        piece->SetCompletionLvl(completion);
        SelfBagData& bag = *Pool().getSelfBagData();
        if (bag.GetBagSize(EM_ITEM_CONTAINER_EQUIP) < 20) bag.SetBagSize(EM_ITEM_CONTAINER_EQUIP, 20);
        // Each piece takes the next place, worn or not, and the counter never goes back. With the
        // bag at 20 places, a test can make 20 pieces.
        bag.AddItemToBag(m_bagPlace++, EM_ITEM_CONTAINER_EQUIP, piece, false);
        if (wearer) {
            piece->SetEquiped(1);
            // Points count from 1 and the hero's slots from 0: the helm at point 1 goes to slot 0,
            // the ring at point 4 to slot 3. Two pieces of the same point therefore aim at the
            // same slot.
            wearer->SetEquip(piece->getEquipPoint() - 1, X_GUID(guid), true);
            wearer->setShowUpdata();
        }
        return piece;
    }
    ItemStone* Rune(std::uint64_t guid, ObjectHero& wearer, int slot, int level) {
        auto* rune = dynamic_cast<ItemStone*>(Objects().CreateItem(kRuneAttack, X_GUID(guid)));
        if (!rune) throw std::logic_error("no kit rune");
        rune->SetLevel(level);
        wearer.SetRuneStone(slot, X_GUID(guid), 0, 0, true);
        // The hero is handed only the GUID, so reading the slot back proves that it leads to this
        // very rune. A GUID already used for something else would show up here and not as a
        // puzzling screen text later.
        if (wearer.GetRuneStone(slot, false) != rune) throw std::logic_error("the kit rune did not attach");
        return rune;
    }

    HeroteamListUI& TeamUi() { return Controller<HeroteamListUI>(); }
    HeroInfoUI& InfoUi() { return Controller<HeroInfoUI>(); }
    template <class T>
    T& Controller() {
        // Takes the first registered controller that is a T or derives from it. The result is a
        // reference, so finding none has to throw.
        for (const auto& ui : UISystem::GetSingleton()->getAllUI())
            if (auto* found = dynamic_cast<T*>(ui.get())) return *found;
        throw std::logic_error("no controller");
    }
    // Null while the controller has no view, so call it after OpenTeam or check the result.
    HeroteamListUIView* Team() { return static_cast<HeroteamListUIView*>(TeamUi().getView()); }
    HeroInfoUIView* Info() { return static_cast<HeroInfoUIView*>(InfoUi().getView()); }

    // Pushes the event, handles it and steps one frame.
    void Show(int eventId) {
        EventSystem::GetSingleton()->PushEventAndProcessNow(eventId);
        m_driver.Step();
    }
    void OpenTeam() {
        Show(GAME_EVENT_HEROTEAMLIST_SHOW);
        // A failure here returns from OpenTeam only. A caller that goes on to use Team() should
        // check HasFatalFailure or wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(Team(), nullptr);
    }
    void OpenInfo() {
        Show(GAME_EVENT_HEROINFO_SHOW);
        ASSERT_NE(Info(), nullptr);
    }
    // Runs the queued events and one frame.
    void Settle() {
        // Events go first so that the frame stepped afterwards already shows what their handlers
        // changed.
        EventSystem::GetSingleton()->Tick(0);
        m_driver.Step();
    }

    stage::testing::ScreenDriver m_driver;
    // Doubles as the row id of the battle positions: SetUp counts it from 0 to 5 and leaves it at
    // 6.
    int m_lines = 0;
    unsigned m_bagPlace = 0;
};

}  // namespace herotest
