// The tower over the test game server: the opponents' group tables, the start caption, the request
// table of its buttons, the return from a fight, the reward draw in either order and the rankings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemKit.h"
#include "MainGame.h"
#include "ItemScreenReaders.h"
#include "ModalDialogView.h"
#include "ObjectManager.h"
#include "campaign/CampaignLookups.h"
#include "PushedEvents.h"
#include "SoundSystem.h"
#include "StairAskRandPrizeData.h"
#include "StairChartsNewData.h"
#include "StairPrizeData.h"
#include "StairRandItemData.h"
#include "StairRetEnterData.h"
#include "Tower/CGStairAskPacket.h"
#include "arena/LostTowerUIView.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"

namespace {

constexpr int kGroupTable = 66, kBossGroupTable = 67, kMonsterTable = 15;
constexpr int kPrizeA = 12000101, kPrizeB = 12000102, kPrizeC = 12000103;

class TowerScreenTest : public itemtest::ItemScreenTest {
protected:
    void AddRows() override {
        m_tables.Define(kGroupTable, {"TowerMonsterGroup.tab", 12, {}, {}, {}});
        m_tables.Define(kBossGroupTable, {"TowerMonsterBossGroup.tab", 12, {}, {}, {}});
        m_tables.Define(kMonsterTable, {"FightMonster.tab", 30, {}, {29}, {}});
        m_tables.Row(kGroupTable, {{0, "7"}, {11, "501"}});
        m_tables.Row(kGroupTable, {{0, "9"}, {11, "502"}});
        m_tables.Row(kBossGroupTable, {{0, "7"}, {11, "601"}});
        for (const auto& [id, name] : std::vector<std::pair<int, std::string>>{{501, "wolf"}, {502, "bear"}, {601, "king"}})
            m_tables.Row(kMonsterTable, {{0, std::to_string(id)}, {3, "2"}, {29, name}});
        m_tables.Define(testenv::kCommonItemTable, {"CommonItem.tab", 27, {}, {1, 2, 3, 4, 5}, {}});
        for (int id : {kPrizeA, kPrizeB, kPrizeC})
            m_tables.Row(testenv::kCommonItemTable,
                         {{0, std::to_string(id)}, {1, "Prize" + std::to_string(id % 10)}, {3, "icon.png"}, {21, "2"}});
        for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{
                 {18001, "F"}, {18002, "Go on"}, {18015, "Begin"}, {25113, "Floor %s"}, {18017, "?"},
                 {18004, "Floor:"}, {18005, "Count:"}, {18007, "Lost"}, {18008, "Left:"}, {18009, "Defeat"},
                 {18012, "Next:"}, {18013, "Reached "}, {18014, "Score "}})
            UiText(id, text);
    }

    void SetUp() override {
        itemtest::ItemScreenTest::SetUp();
        if (HasFatalFailure()) return;
        for (int id : {kPrizeA, kPrizeB, kPrizeC})
            campaignui::Objects()->CreateFakeItem(id, ObjectManager::common);
    }

    StairRetEnterData& Enter() { return *Pool().getStairRetEnterData(); }

    LostTowerUIView* Open(int floor, int attempts, int difficulty = 2) {
        StairRetEnterData& e = Enter();
        e.m_floor = floor;
        e.m_attemptsLeft = attempts;
        e.m_difficulty = difficulty;
        e.m_courage = 30;
        e.m_groupIds[0] = 7;
        e.m_groupIds[1] = 9;
        e.m_groupIds[2] = 42;  // in no table row
        Push(GAME_EVENT_LOSTTOWER_SHOW);
        Push(GAME_EVENT_LOSTTOWER_UPDATA);
        return ViewOf<LostTowerUIView, LostTowerUI>();
    }
    static std::string Portrait(const LostTowerUIView& view, int i) {
        auto* sprite = dynamic_cast<stage::Sprite*>(view.m_secondNode->ChildByTag(LostTowerUIView::kPortraitTag + i));
        return sprite ? sprite->FrameName() : std::string();
    }
    static bool Shown(const stage::Ptr<stage::Node>& page) { return page && page->IsVisible(); }
    void Press(stage::MenuButton* button) { ASSERT_NE(button, nullptr); button->Activate(); }
};

TEST_F(TowerScreenTest, OpponentsComeFromTheFloorsGroupTable) {
    const struct {
        int floor;
        std::string first, second, third;  // group 7, group 9, an unknown group (the table's last line)
    } cases[] = {
        {5, "zhfx_king", "zhfx_king", "zhfx_king"}, {10, "zhfx_king", "zhfx_king", "zhfx_king"},
        {15, "zhfx_king", "zhfx_king", "zhfx_king"}, {0, "zhfx_wolf", "zhfx_bear", "zhfx_bear"},
        {4, "zhfx_wolf", "zhfx_bear", "zhfx_bear"},  {11, "zhfx_wolf", "zhfx_bear", "zhfx_bear"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floor);
        LostTowerUIView* view = Open(c.floor, 3);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Portrait(*view, 0), c.first);
        EXPECT_EQ(Portrait(*view, 1), c.second);
        EXPECT_EQ(Portrait(*view, 2), c.third);
        EXPECT_EQ(view->m_passNum->Text(), "Floor " + std::to_string(c.floor));
        EXPECT_EQ(itemtest::NodesUnder<stage::Sprite>(view->m_secondNode.Get()).size() >= 3u, true);
    }
    EXPECT_EQ(LostTowerUIView::LeadingMonster(70, 7), 0) << "a missing table gives no monster";
}

TEST_F(TowerScreenTest, StartCaptionAndStartButton) {
    const struct {
        int floor, attempts;
        const char* caption;
        bool startEnabled;
    } cases[] = {{1, 3, "Begin", true}, {1, 2, "Go on", true}, {2, 3, "Go on", true}, {0, 5, "Begin", true},
                 {1, 0, "Go on", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.floor << "/" << c.attempts);
        LostTowerUIView* view = Open(c.floor, c.attempts);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->m_startText->Text(), c.caption);
        EXPECT_EQ(view->m_startGame->IsEnabled(), c.startEnabled);
        EXPECT_EQ(view->m_checkPoint->Text(), std::to_string(c.floor - 1) + "F");
    }
}

TEST_F(TowerScreenTest, ButtonsSendTheirRequests) {
    LostTowerUIView* view = Open(3, 3);
    ASSERT_NE(view, nullptr);
    struct Case {
        stage::MenuButton* button;
        int kind, value;
        bool fight;
    };
    std::vector<Case> cases;
    for (int i = 0; i < 3; ++i) {
        cases.push_back({view->m_challenge[i].Get(), 3, i, true});
        cases.push_back({view->m_attackButton[i].Get(), 6, 10 * (i + 1), false});
        cases.push_back({view->m_lifeButton[i].Get(), 5, 10 * (i + 1), false});
        cases.push_back({view->m_rewardButton[i].Get(), 4, i, false});
    }
    cases.push_back({view->m_onbuttonRank.Get(), 1, -1, false});
    cases.push_back({view->m_onbuttonYesterday.Get(), 2, -1, false});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.value);
        ASSERT_NE(c.button, nullptr);
        c.button->SetEnabled(true);
        Pool().battleSource = 0;
        SoundSystem::GetSingleton()->setEnterMusic(true);
        auto sent = nettest::OnlyPacket<CGStairAskPacket>(FramesOf([&] { c.button->Activate(); }));
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(sent->m_kind, c.kind);
        EXPECT_EQ(sent->m_value, c.value);
        EXPECT_EQ(Pool().battleSource, c.fight ? 9 : 0);
        EXPECT_EQ(SoundSystem::GetSingleton()->getEnterMusic(), !c.fight);
    }
}

TEST_F(TowerScreenTest, BuffPageClosesWhenCourageRunsLow) {
    LostTowerUIView* view = Open(3, 3);
    ASSERT_NE(view, nullptr);
    view->onButtonInspire(nullptr);
    ASSERT_TRUE(view->buffOpen());
    EXPECT_FALSE(view->m_challenge[0]->IsEnabled());
    Enter().m_courage = 9;
    Push(GAME_EVENT_LOSTTOWER_UPDATA);
    EXPECT_FALSE(view->buffOpen());
    EXPECT_TRUE(view->m_challenge[0]->IsEnabled());
    EXPECT_FALSE(Shown(view->m_fourthNode));
}

TEST_F(TowerScreenTest, ReturnFromAFight) {
    const struct {
        int drawDue, winFlag, attempts;
        bool reward, dialog, mainPage;
    } cases[] = {
        {1, 1, 2, true, false, false},
        {0, 0, 2, false, true, false},
        {0, 0, 0, false, true, true},
        {0, 1, 2, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drawDue << c.winFlag << c.attempts);
        LostTowerUIView* view = Open(6, 3);
        ASSERT_NE(view, nullptr);
        Pool().getStairAskRandPrizeData()->m_drawDue = c.drawDue;
        StairPrizeData& prize = *Pool().getStairPrizeData();
        prize.m_winFlag = c.winFlag;
        prize.m_floor = 6;
        prize.m_lossCount = 0;
        prize.m_attemptsLeft = c.attempts;
        Push(GAME_EVENT_LOSTTOWER_GOTO);
        EXPECT_EQ(Shown(view->m_sixthNode), c.reward);
        EXPECT_EQ(Pool().getStairAskRandPrizeData()->m_drawDue, 0);
        EXPECT_EQ(Shown(view->m_firstNode), c.mainPage);
        EXPECT_EQ(Shown(view->m_secondNode), !c.reward && !c.mainPage);
        auto* dialog = itemtest::NodesUnder<ModalDialogView>(view).empty()
                           ? nullptr
                           : itemtest::NodesUnder<ModalDialogView>(view).front();
        EXPECT_EQ(dialog != nullptr, c.dialog);
        if (dialog) {
            EXPECT_EQ(itemtest::ShownTextsUnder(dialog, "Floor:"),
                      std::vector<std::string>{"Floor:5\nCount:0\nLost\nLeft:" + std::to_string(c.attempts)});
        }
        Push(GAME_EVENT_LOSTTOWER_CLOSE);
        Settle();
    }
}

TEST_F(TowerScreenTest, DrawResultShownOnceInEitherOrder) {
    for (bool resultFirst : {true, false}) {
        SCOPED_TRACE(resultFirst);
        LostTowerUIView* view = Open(10, 3);
        ASSERT_NE(view, nullptr);
        Push(GAME_EVENT_LOSTTOWER_REWARD);
        ASSERT_TRUE(Shown(view->m_sixthNode));
        EXPECT_EQ(view->m_rewardLabelNext->Text(), "Next:19");
        StairRandItemData& rand = *Pool().getStairRandItemData();
        rand.m_itemWon = kPrizeB;
        rand.m_itemsNotWon[0] = kPrizeA;
        rand.m_itemsNotWon[1] = kPrizeC;
        rand.m_chosenSlot = 1;
        view->onButtonReward2(nullptr);
        if (resultFirst) {
            Push(GAME_EVENT_LOSTTOWER_GETREWARD);
            EXPECT_EQ(view->m_rewardLabels[1]->Text(), "?") << "not before the animation ends";
        }
        m_driver.StepBy(2.0f);
        if (!resultFirst) {
            EXPECT_EQ(view->m_rewardLabels[1]->Text(), "?") << "not before the result arrives";
            Push(GAME_EVENT_LOSTTOWER_GETREWARD);
        }
        EXPECT_EQ(view->m_rewardLabels[0]->Text(), "Prize1:1");
        EXPECT_EQ(view->m_rewardLabels[1]->Text(), "Prize2:1");
        EXPECT_EQ(view->m_rewardLabels[2]->Text(), "Prize3:1");
        EXPECT_NE(view->m_spriteNode[1]->ChildByTag(LostTowerUIView::kRewardMarkTag), nullptr);
        EXPECT_EQ(view->m_spriteNode[0]->ChildByTag(LostTowerUIView::kRewardMarkTag), nullptr);
        EXPECT_TRUE(view->m_onbuttonRewardOK->IsVisible());
        EXPECT_FALSE(view->m_rewardButton[0]->IsEnabled());
        // A second answer shows nothing again.
        view->m_rewardLabels[0]->SetText("kept");
        Push(GAME_EVENT_LOSTTOWER_GETREWARD);
        EXPECT_EQ(view->m_rewardLabels[0]->Text(), "kept");
        Push(GAME_EVENT_LOSTTOWER_CLOSE);
        Settle();
    }
}

TEST_F(TowerScreenTest, RankingDrawsTheHeldRowsOfItsDifficulty) {
    StairChartsNewData& charts = *Pool().getStairChartsNewData();
    for (int d = 0; d < 4; ++d) {
        charts.m_chartCounts[d] = d == 1 ? 50 : 3;  // 50 is past the ten entries
        for (int i = 0; i < StairChartsNewData::kEntries; ++i) {
            charts.m_charts[d][i].m_rank = i + 1;
            charts.m_charts[d][i].m_name.Set(("P" + std::to_string(d)).c_str());
            charts.m_charts[d][i].m_floorReached = 10 + i;
            charts.m_charts[d][i].m_score = 100 * i;
        }
    }
    const struct {
        int difficulty;
        std::size_t rows;
    } cases[] = {{1, 3}, {2, 10}, {4, 3}, {0, 0}, {5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        LostTowerUIView* view = Open(3, 3, c.difficulty);
        ASSERT_NE(view, nullptr);
        Push(GAME_EVENT_LOSTTOWER_RANK);
        EXPECT_TRUE(Shown(view->m_thirdNode));
        std::size_t rows = 0;
        for (const auto& row : view->m_rankRow) rows += row->ChildByTag(LostTowerUIView::kRankLabelTag) != nullptr;
        EXPECT_EQ(rows, c.rows);
        if (c.rows) {
            auto* name = dynamic_cast<stage::TextLabel*>(view->m_rankRow[0]->ChildByTag(LostTowerUIView::kRankLabelTag));
            EXPECT_EQ(name->Text(), "1  P" + std::to_string(c.difficulty - 1));
            EXPECT_TRUE(view->m_difButton[c.difficulty - 1]->IsSelected());
        }
    }
}

TEST_F(TowerScreenTest, CloseReturnsToTheHub) {
    LostTowerUIView* view = Open(3, 3);
    ASSERT_NE(view, nullptr);
    testenv::PushedEvents pushed;
    Press(itemtest::ButtonUnder(view->m_firstNode.Get(), "onButtonClose"));
    EXPECT_EQ(pushed.Ids(), (std::vector<int>{GAME_EVENT_LOSTTOWER_CLOSE, GAME_EVENT_ACTIVITY_QIYU_SHOW}));
    Settle();
    EXPECT_EQ(Controller<LostTowerUI>()->isShow(), 0);
}

TEST_F(TowerScreenTest, TheBattleEndReturnsToTheFloorPage) {
    LostTowerUIView* view = Open(4, 3);
    ASSERT_NE(view, nullptr);
    Press(view->m_challenge[1].Get());
    ASSERT_EQ(Pool().battleSource, 9);
    Pool().getStairPrizeData()->m_winFlag = 1;
    MainGame* game = MainGame::GetSingletonPtr();
    ASSERT_NE(game, nullptr);
    game->EndBattle();
    for (int i = 0; i < 3; ++i) Settle();
    view = ViewOf<LostTowerUIView, LostTowerUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shown(view->m_secondNode)) << "back on the floor page, not the main page";
    EXPECT_FALSE(Shown(view->m_firstNode));
}

}  // namespace
