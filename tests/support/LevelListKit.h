// Test helper: the level list over fixture chapters of a given number of stages, their status and
// stars set in the campaign model, shown through the screen driver with the client connected to
// the test game server (so requests can be read there).
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "CampaignKit.h"
#include "CopySceneManager.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "Game.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "RequestKit.h"
#include "SceneManger.h"
#include "ScreenDriver.h"
#include "ScreenKit.h"
#include "SystemTimer.h"
#include "UISystem.h"
#include "VIPData.h"
#include "campaign/LevelListUIView.h"
#include "stage/Menu.h"
#include "stage/Stage.h"
#include "system/Clock.h"
#include "system/FileUtils.h"

namespace levellist {

// One stage as the server reported it.
struct StageState {
    int status = 1;      // 0 not open, 1 newest, 2 passed
    int stars = 0;       // 0..3
    int challenges = 0;  // today's, of the daily limit kDailyLimit
};

// A chapter of the fixture tables: stages id * 100 + 1 .. id * 100 + stages, in that order.
struct ChapterRows {
    int id;
    int type;
    int stages;
    std::string rewardIds;     // CopySceneGroup.tab cell 5
    std::string rewardCounts;  // cell 6
};

// How to use:
//
//   class MyListTest : public levellist::LevelListTest {};
//   TEST_F(MyListTest, ...) {
//       SetStages(1, {{2, 3}, {1, 0}});      // chapter 1 current and furthest of type 0
//       Open();                              // GAME_EVENT_LEVELLIST_SHOW, one step
//       auto frames = FramesOf([&] { FightButton(1)->Activate(); });
//   }
//
// A derived fixture may change m_chapters, m_uiTexts or m_texts in its constructor, and add rows
// in AddTables (called before the tables are written).
class LevelListTest : public nettest::RequestTest {
protected:
    static constexpr int kLangUITable = 22;
    static constexpr int kMutexTable = 13;
    static constexpr int kGuideTable = 29;
    static constexpr int kDialogTable = 30;
    static constexpr int kDailyLimit = 5;
    static constexpr int kActionCost = 6;
    static constexpr int kPlayerPoints = 50;
    static constexpr int kVipLevel = 3;
    // The fight's target: the stage's monster group.
    static int MonsterOf(int stageId) { return 9000 + stageId; }

    std::vector<ChapterRows> m_chapters = {
        {1, 0, 10, "0|1|2", "100|200|300"},
        {2, 0, 3, "0|1|2", "10|20|30"},
        {3, 0, 4, "0|1|2", "1|2|3"},
        {11, 1, 2, "0|1|2", "5|6|7"},
    };
    std::map<int, std::string> m_uiTexts = {
        {13000, "Fight"},      {13001, "Clear every stage with three stars"},
        {13002, "Claim"},      {13003, "Claimed"},
        {13004, "Unfinished"}, {13005, "Rewards"},
        {13006, "Sweep"},      {13016, "Sweeping needs VIP 3"},
        {13017, "Sweep"},      {13018, "Out of action points"},
        {13102, "Done"},       {13032, "Sweep this stage ten times?"},
        {13727, "Campaign"},   {13007, "Tap to go on"},
    };
    std::map<int, std::string> m_texts = {{1512, "No challenges left today"}};

    virtual void AddTables() {}

    void SetUp() override {
        campaigntest::DefineScreenTables(m_tables);
        nettest::RequestTest::SetUp();
        if (HasFatalFailure()) return;
        using testenv::kCopySceneGroupTable;
        using testenv::kCopyScenePosTable;
        using testenv::kCopySceneTable;
        m_tables.Define(kCopySceneGroupTable, {"CopySceneGroup.tab", 8, {}, {1, 2, 4, 5, 6}, {}});
        m_tables.Clear(kCopySceneGroupTable).Clear(kCopySceneTable).Clear(kCopyScenePosTable);
        for (const ChapterRows& c : m_chapters) {
            std::string ids;
            for (int s = 1; s <= c.stages; ++s) {
                const int stage = c.id * 100 + s;
                ids += (ids.empty() ? "" : "|") + std::to_string(stage);
                m_tables.Row(kCopySceneTable, {{0, std::to_string(stage)},
                                               {1, "Stage " + std::to_string(stage)},
                                               {7, std::to_string(kActionCost)},
                                               {8, std::to_string(kDailyLimit)},
                                               {10, "40"},
                                               {12, "300"},
                                               {13, std::to_string(MonsterOf(stage))},
                                               {14, "stage.png"}});
            }
            m_tables.Row(kCopySceneGroupTable, {{0, std::to_string(c.id)},
                                                {1, "Chapter " + std::to_string(c.id)},
                                                {4, ids},
                                                {5, c.rewardIds},
                                                {6, c.rewardCounts},
                                                {7, std::to_string(c.type)}});
        }
        for (const auto& [id, text] : m_uiTexts)
            m_tables.Row(kLangUITable, {{0, std::to_string(id)}, {1, text}, {2, "1"}});
        for (const auto& [id, text] : m_texts)
            m_tables.Row(testenv::kLangTable, {{0, std::to_string(id)}, {1, text}, {2, "1"}});
        AddTables();
        campaigntest::ReloadCampaign(m_tables);
        SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_STATUS_MAIN);
        m_driver.Step();
        PlayerData& player = *Self().GetPlayerData();
        player.SetLevel(30);
        player.SetActionPoint(kPlayerPoints);
        player.getVIPData()->setVipLvl(kVipLevel);
        Pool().setsceneType(0);
        sys::SetWallSource([this] { return m_wall; });
        SystemTimer::GetSingleton()->SetServerTime(m_wall);
    }
    void TearDown() override {
        nettest::RequestTest::TearDown();
        sys::SetWallSource({});
    }

    DataPool& Pool() { return *DataPool::GetSingleton(); }
    CopySceneManager& Campaign() { return *Pool().getCopySceneManager(); }
    CopySceneGroup& Chapter(int id) {
        CopySceneGroup* chapter = Campaign().getCopySceneGroupById(id);
        if (!chapter) throw std::logic_error("no fixture chapter " + std::to_string(id));
        return *chapter;
    }
    CopyScene& Stage(int id) {
        CopySceneGroup* group = nullptr;
        CopyScene* stage = Campaign().findCopySceneByID(id, group);
        if (!stage) throw std::logic_error("no fixture stage " + std::to_string(id));
        return *stage;
    }

    // Gives the chapter's first stages these states (the rest stay closed), loads and enables it and
    // makes it the current chapter of its type, the furthest one too when `furthest`. The current
    // stage is the newest one given, else the last one given.
    void SetStages(int chapterId, const std::vector<StageState>& stages, bool furthest = true) {
        CopySceneGroup& chapter = Chapter(chapterId);
        const auto& all = chapter.getScenes();
        CopyScene* current = nullptr;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const StageState given = i < stages.size() ? stages[i] : StageState{0, 0, 0};
            Campaign().SetCopyScene(&chapter, all[i]->getId(), given.status, given.stars, given.challenges);
            if (i >= stages.size()) continue;
            if (given.status == 1 && (!current || current->getStatus() != 1)) current = all[i].get();
            if (!current || current->getStatus() != 1) current = all[i].get();
        }
        chapter.loaded = true;
        chapter.enabled = true;
        const int slot = CopySceneManager::TypeSlot(chapter.getType());
        Campaign().current[slot].group = &chapter;
        Campaign().current[slot].scene = current;
        if (furthest) Campaign().playerMaxGroup[slot] = &chapter;
    }

    LevelListUI& Ui() {
        for (const auto& ui : UISystem::GetSingleton()->getAllUI())
            if (auto* list = dynamic_cast<LevelListUI*>(ui.get())) return *list;
        throw std::logic_error("no level list");
    }
    LevelListUIView* View() { return static_cast<LevelListUIView*>(Ui().getView()); }
    void Open() {
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_LEVELLIST_SHOW);
        m_driver.Step();
        ASSERT_NE(View(), nullptr);
    }
    // Runs the queued events and one frame.
    void Settle() {
        EventSystem::GetSingleton()->Tick(0);
        m_driver.Step();
    }

    // The packet from the test game server, handled by the client, then a frame.
    template <class Packet>
    void Answer(Packet& packet) {
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(packet)));
        Tick();
        Settle();
    }

    // A request of an id already sent goes out again only in a later server second.
    void PassASecond() {
        ++m_wall;
        Settle();
    }

    // The cell of stage row i, scrolled into view first when it is not.
    stage::TableCell* Row(std::size_t i) {
        stage::TablePane* table = View() ? View()->table() : nullptr;
        if (!table || i >= table->CellCount()) return nullptr;
        if (!table->CellAtIndex(i)) table->SetOffset({0.0f, -table->CellRect(i).origin.y});
        return table->CellAtIndex(i);
    }
    // The button of row i bound to that handler name ("rushCallBack", "onButtonWipeOut").
    stage::MenuButton* RowButton(std::size_t i, const std::string& selector) {
        stage::TableCell* cell = Row(i);
        return cell ? FindButton(*cell, selector) : nullptr;
    }
    stage::MenuButton* FightButton(std::size_t i) { return RowButton(i, "rushCallBack"); }
    stage::MenuButton* SweepButton(std::size_t i) { return RowButton(i, "onButtonWipeOut"); }

    static stage::MenuButton* FindButton(const stage::Node& node, const std::string& selector) {
        for (const auto& child : node.Children()) {
            auto* button = dynamic_cast<stage::MenuButton*>(child.Get());
            if (button && button->SelectorName() == selector) return button;
            if (stage::MenuButton* found = FindButton(*child, selector)) return found;
        }
        return nullptr;
    }

    stage::testing::ScreenDriver m_driver;
    std::time_t m_wall = 1700000000;  // the wall clock the server time runs on
};

}  // namespace levellist
