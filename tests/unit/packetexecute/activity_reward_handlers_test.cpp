// Handlers of activities, rewards, sweeps, arena reports and the adventure: the model they fill, the
// events they push, and the bytes of the server read by the real classes.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "AdventureData.h"
#include "ChatData.h"
#include "ConnectedClient.h"
#include "CopyScene.h"
#include "CopySceneGroup.h"
#include "CopySceneManager.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "FightReprotData.h"
#include "FightWipeOutData.h"
#include "Game.h"
#include "GameEventDefine.h"
#include "GetGoods.h"
#include "ModelFixtures.h"
#include "NetTestKit.h"
#include "NetworkSystem.h"
#include "NewActivityData.h"
#include "NewGoodsData.h"
#include "NoticeData.h"
#include "PacketHandlers.h"
#include "PushedEvents.h"
#include "TestGameServer.h"
#include "system/Console.h"

namespace {

constexpr char kStateChangeLog[] = "GCHuoDongStateChangePacketHandler::Execute";
constexpr int kTwoLines = 50;  // an activity id held by three lines
constexpr int kOneLine = 51;   // an activity id held by one line
constexpr int kUnknownActivity = 99;

std::vector<int> Ids() {
    return testenv::PushedEvents().Ids();
}

// Activity 50: three lines over two parts; activity 51: one line. Every line starts in state 0 with
// step state 0 and times 10 and 20.
std::unique_ptr<MyHuoDongData> ActivityRecord() {
    auto record = std::make_unique<MyHuoDongData>();
    record->m_kind = 0;
    record->m_partCount = 2;
    const int lines[2][2] = {{kTwoLines, kOneLine}, {kTwoLines, kTwoLines}};
    for (int p = 0; p < 2; ++p) {
        HuoDongType& part = record->m_parts[p];
        part.m_partId = p + 1;
        part.m_lineCount = 2;
        part.m_valueA = 10;
        part.m_endTime = 20;
        part.m_state = 0;
        for (int l = 0; l < 2; ++l) part.m_lines[l] = {lines[p][l], l, 0};
    }
    return record;
}

HuoDongStateChange Change(int tableId, int state, int index, int first, int second = -1, int third = -1) {
    HuoDongStateChange c;
    c.m_tableId = tableId;
    c.m_state = static_cast<std::uint8_t>(state);
    c.m_value1 = index;
    c.m_value2 = first;
    c.m_value3 = second;
    c.m_value4 = third;
    return c;
}

class RewardHandlerTest : public testenv::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        EventSystem::GetSingleton()->Initial();  // the model fixture leaves the event list empty
        Drain();
    }
    void Drain() { EventSystem::GetSingleton()->Tick(0); }
    NewActivityData& Activities() { return *Pool().getNewActivityData(); }
    void HoldActivities() { Activities().setHuoDong(ActivityRecord().get()); }
    // State, step state, begin and end time of each line of the id, in line order.
    std::vector<std::vector<int>> Lines(int tableId) {
        std::vector<std::vector<int>> out;
        for (const HuoDongSingle* line : Activities().getHuoDongWithTableId(tableId))
            out.push_back({line->state, line->stepState, line->beginTime, line->endTime});
        return out;
    }
    int RunStateChanges(const std::vector<HuoDongStateChange>& changes) {
        auto p = std::make_unique<GCHuoDongStateChangePacket>();
        p->m_count = static_cast<int>(changes.size());
        for (std::size_t i = 0; i < changes.size(); ++i) p->m_changes[i] = changes[i];
        return GCHuoDongStateChangePacketHandler::Execute(p.get(), nullptr);
    }
};

using Rows = std::vector<std::vector<int>>;

TEST_F(RewardHandlerTest, StateChangesReachTheirActivityLines) {
    HoldActivities();
    sys::ConsoleCapture console;
    // Index -1 reaches every line of the id; state 1 brings the two times; an index reaches one line.
    EXPECT_EQ(RunStateChanges({Change(kTwoLines, 1, -1, 7, 100, 200), Change(kOneLine, 2, 0, 9, 300, 400)}),
              1);
    EXPECT_EQ(Lines(kTwoLines), (Rows{{1, 7, 100, 200}, {1, 7, 100, 200}, {1, 7, 100, 200}}));
    EXPECT_EQ(Lines(kOneLine), (Rows{{2, 9, 10, 20}}));
    EXPECT_EQ(console.Count(kStateChangeLog), 1);
    // One line by index; an index past the lines changes nothing and the packet goes on.
    EXPECT_EQ(RunStateChanges({Change(kTwoLines, 2, 1, 5), Change(kOneLine, 1, 3, 8, 1, 2)}), 1);
    EXPECT_EQ(Lines(kTwoLines), (Rows{{1, 7, 100, 200}, {2, 5, 100, 200}, {1, 7, 100, 200}}));
    EXPECT_EQ(Lines(kOneLine), (Rows{{2, 9, 10, 20}}));
    EXPECT_EQ(console.Count(kStateChangeLog), 2);
    EXPECT_TRUE(Ids().empty());
}

TEST_F(RewardHandlerTest, AnUnknownActivityStopsThePacketWithoutItsLogLine) {
    HoldActivities();
    sys::ConsoleCapture console;
    EXPECT_EQ(RunStateChanges({Change(kOneLine, 2, 0, 4), Change(kUnknownActivity, 2, -1, 1),
                               Change(kTwoLines, 2, -1, 6)}),
              1);
    EXPECT_EQ(Lines(kOneLine), (Rows{{2, 4, 10, 20}}));
    EXPECT_EQ(Lines(kTwoLines), (Rows{{0, 0, 10, 20}, {0, 0, 10, 20}, {0, 0, 10, 20}}));
    EXPECT_EQ(console.Count(kStateChangeLog), 0);
    // A count beyond the array reads only the array.
    auto p = std::make_unique<GCHuoDongStateChangePacket>();
    for (HuoDongStateChange& c : p->m_changes) c = Change(kOneLine, 2, 0, 3);
    p->m_count = 100000;
    EXPECT_EQ(GCHuoDongStateChangePacketHandler::Execute(p.get(), nullptr), 1);
    EXPECT_EQ(Lines(kOneLine), (Rows{{2, 3, 10, 20}}));
}

std::vector<std::vector<int>> Awards(const NewGoodsData& goods) {
    std::vector<std::vector<int>> out;
    for (int i = 0; i < goods.getCount(); ++i) {
        const Use_Item_Award a = goods.getUseItem(i);
        out.push_back({a.m_kind, a.m_count, a.m_tableId, a.m_value});
    }
    return out;
}

TEST_F(RewardHandlerTest, AnActivityRewardListsPointsGoldGemsBadgesThenItems) {
    NewGoodsData& goods = *Pool().getNewGoodsData();
    goods.addUseItem(9, 9, 9, 9);  // left from an earlier gain
    auto p = std::make_unique<GCHuoDongRewardPacket>();
    p->m_mask = 0x1F;
    p->m_points = 10, p->m_gold = 20, p->m_gems = 30, p->m_badges = 40;
    p->m_items[0] = {-1, 5};
    p->m_items[1] = {777, 2};
    p->m_items[2] = {888, 3};
    EXPECT_EQ(GCHuoDongRewardPacketHandler::Execute(p.get(), nullptr), 1);
    // A currency is listed under its kind as its id.
    EXPECT_EQ(
        Awards(goods),
        (Rows{{3, 10, 3, 0}, {1, 20, 1, 0}, {2, 30, 2, 0}, {0, 40, 0, 0}, {5, 2, 777, 0}, {5, 3, 888, 0}}));
    EXPECT_EQ(goods.getPoint(), 10);
    EXPECT_EQ(goods.getGoldNu(), 20);
    EXPECT_EQ(goods.getGemNum(), 30);
    EXPECT_EQ(goods.getHzNum(), 40);
    EXPECT_EQ(Ids(), (std::vector<int>{GAME_EVENT_HUODONG_TIP}));
    // Only the parts under the mask: the rest of the last reward is gone.
    p->m_mask = GCHuoDongRewardPacket::kMaskGems;
    GCHuoDongRewardPacketHandler::Execute(p.get(), nullptr);
    EXPECT_EQ(Awards(goods), (Rows{{2, 30, 2, 0}}));
    EXPECT_EQ(goods.getPoint(), 0);
}

TEST_F(RewardHandlerTest, RuneLootKeepsTheWonRunesWithTheirFlag) {
    NewGoodsData& goods = *Pool().getNewGoodsData();
    auto p = std::make_unique<GCRetRuneLootResult>();
    p->m_count = 3;
    p->m_entries[0] = {1, testenv::kFixtureRune, 2};
    p->m_entries[1] = {1, -1, 4};
    p->m_entries[2] = {0, 5, 1};
    EXPECT_EQ(GCRetRuneLootResultHandler::Execute(p.get(), nullptr), 1);
    EXPECT_EQ(Awards(goods), (Rows{{5, 2, testenv::kFixtureRune, 1}, {5, 1, 5, 0}}));
    EXPECT_TRUE(Ids().empty());
    // A negative count empties the list; a count past the array reads ten entries.
    p->m_count = -1;
    GCRetRuneLootResultHandler::Execute(p.get(), nullptr);
    EXPECT_EQ(goods.getCount(), 0);
    for (RuneLootResultEntry& e : p->m_entries) e = {0, 7, 1};
    p->m_count = 5000;
    GCRetRuneLootResultHandler::Execute(p.get(), nullptr);
    EXPECT_EQ(goods.getCount(), GCRetRuneLootResult::kCapacity);
}

// ---------------------------------------------------------------------------------------------
// Sweeps.

std::vector<int> Result(const FightAward& a) {
    return {a.first, a.second, a.itemCount, a.itemIds[0], a.itemCounts[0]};
}

TEST_F(RewardHandlerTest, ARoundSweepPlacesEachResultAtItsRound) {
    FightWipeOutData& sweep = *Pool().getFightWipeOutData();
    auto p = std::make_unique<GCWipeOutResultPacket>();
    p->m_kind = GCWipeOutResultPacket::kKindRounds;
    p->m_countValue = 3;
    p->m_resultCount = 2;
    p->m_results[0].m_round = 3, p->m_results[0].m_second = 30, p->m_results[0].m_itemCount = 1;
    p->m_results[0].m_itemIds[0] = 333, p->m_results[0].m_itemCounts[0] = 3;
    p->m_results[1].m_round = 1, p->m_results[1].m_second = 10, p->m_results[1].m_itemCount = 1;
    p->m_results[1].m_itemIds[0] = 111, p->m_results[1].m_itemCounts[0] = 1;
    EXPECT_EQ(GCWipeOutResultPacketHandler::Execute(p.get(), nullptr), 1);
    EXPECT_EQ(sweep.getCount(), 3);
    ASSERT_EQ(sweep.getResultSize(), 3);
    EXPECT_EQ(Result(sweep.getGoosItem(0)), (std::vector<int>{0, 10, 1, 111, 1}));
    EXPECT_EQ(Result(sweep.getGoosItem(1)), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Result(sweep.getGoosItem(2)), (std::vector<int>{0, 30, 1, 333, 3}));
    EXPECT_EQ(Ids(), (std::vector<int>{GAME_EVENT_RUNE_TIP}));
}

TEST_F(RewardHandlerTest, ARoundTotalAboveTheCapIsHeldWithItsLogLine) {
    FightWipeOutData& sweep = *Pool().getFightWipeOutData();
    auto p = std::make_unique<GCWipeOutResultPacket>();
    p->m_kind = GCWipeOutResultPacket::kKindRounds;
    const struct {
        int total, held;
        bool logged;
    } rows[] = {{INT_MAX, 100, true}, {101, 100, true}, {100, 100, false}, {-5, 0, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.total);
        sys::ConsoleCapture console;
        p->m_countValue = r.total;
        EXPECT_EQ(GCWipeOutResultPacketHandler::Execute(p.get(), nullptr), 1);
        EXPECT_EQ(sweep.getResultSize(), r.held);
        EXPECT_EQ(sweep.getCount(), r.held);
        EXPECT_EQ(console.Contains("rounds held to 100"), r.logged);
    }
}

TEST_F(RewardHandlerTest, ALevelSweepPassesTheLevelWithThreeStars) {
    FightWipeOutData& sweep = *Pool().getFightWipeOutData();
    sweep.addGoosItem(nullptr);  // left from the last sweep
    auto p = std::make_unique<GCWipeOutResultPacket>();
    p->m_kind = GCWipeOutResultPacket::kKindLevel;
    p->m_groupId = testenv::kChapterMain, p->m_levelId = 102, p->m_countValue = 4;
    p->m_resultCount = 2;
    p->m_results[0].m_round = 5;  // kept as it came for this kind
    p->m_results[1].m_second = 6;
    sys::ConsoleCapture console;
    EXPECT_EQ(GCWipeOutResultPacketHandler::Execute(p.get(), nullptr), 1);
    const CopyScene* scene =
        Pool().getCopySceneManager()->getCopySceneGroupById(testenv::kChapterMain)->getCopySceneById(102);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getStatus(), 2);
    EXPECT_EQ(scene->getStar(), 3);
    EXPECT_EQ(scene->getChallengeNum(), 4);
    EXPECT_EQ(sweep.getCount(), 2);
    ASSERT_EQ(sweep.getResultSize(), 2);
    EXPECT_EQ(sweep.getGoosItem(0).first, 5);
    EXPECT_EQ(sweep.getGoosItem(1).second, 6);
    EXPECT_TRUE(console.Contains("GCWipeOutResultPacketHandler::Execute"));
    EXPECT_EQ(Ids(), (std::vector<int>{GAME_EVENT_SAODANG_TIP}));
    Drain();
    // Another kind changes nothing.
    p->m_kind = 2;
    GCWipeOutResultPacketHandler::Execute(p.get(), nullptr);
    EXPECT_EQ(sweep.getResultSize(), 2);
    EXPECT_TRUE(Ids().empty());
}

// ---------------------------------------------------------------------------------------------
// Arena reports, the adventure and announcements.

TEST_F(RewardHandlerTest, AFightReportGoesToTheLadderOrTheDuels) {
    auto p = std::make_unique<GCFightReportPacket>();
    p->m_reportType = 2, p->m_other = X_GUID(0x55), p->m_saveId = 9, p->m_robot = 1, p->m_time = 1LL << 40;
    p->m_rankBefore = 30, p->m_rankAfter = 20, p->m_badge = 7, p->m_challenger = 1, p->m_won = 1;
    p->m_challengerName.Set("Me");
    p->m_otherName.SetBytes("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 32);  // a name that fills its field
    EXPECT_EQ(GCFightReportPacketHandler::Execute(p.get(), nullptr), 1);
    ASSERT_EQ(Pool().getFightReprotData().size(), 1u);
    const FightReprotData& report = *Pool().getFightReprotData()[0];
    EXPECT_EQ(report.GetType(), 2);
    EXPECT_EQ(report.GetGUID(), X_GUID(0x55));
    EXPECT_EQ(report.GetSaveID(), 9u);
    EXPECT_EQ(report.GetIsRobot(), 1);
    EXPECT_EQ(report.GetRankBefore(), 30);
    EXPECT_EQ(report.GetRankAfter(), 20);
    EXPECT_EQ(report.GetBadge(), 7);
    EXPECT_EQ(report.GetIsChanger(), 1);
    EXPECT_EQ(report.GetIsWin(), 1);
    EXPECT_STREQ(report.GetChangerName(), "Me");
    EXPECT_STREQ(report.GetName(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234");  // the store keeps its terminator
    EXPECT_TRUE(Pool().getDuiJueData().empty());
    p->m_other = X_GUID();  // none: a duel
    GCFightReportPacketHandler::Execute(p.get(), nullptr);
    EXPECT_EQ(Pool().getFightReprotData().size(), 1u);
    EXPECT_EQ(Pool().getDuiJueData().size(), 1u);
    EXPECT_TRUE(Ids().empty());
}

TEST_F(RewardHandlerTest, AnAdventureKeepsItsValuesAndPreviewsItsItems) {
    AdventureData& adventure = *Pool().getAdventureData();
    auto p = std::make_unique<GCExplorePacket>();
    p->m_mask = 0x7F;
    p->m_restSeconds = 3, p->m_timesLeft = 4, p->m_purchases = 5, p->m_gold = 6, p->m_exp = 7,
    p->m_criticals = 8;
    p->m_itemCount = 4;
    p->m_items[0] = {testenv::kFixturePotion, 2};
    p->m_items[1] = {12345, 1};  // no preview: skipped
    p->m_items[2] = {testenv::kFixtureSword, 1};
    p->m_items[3] = {-1, 1};
    EXPECT_EQ(GCExplorePacketHandler::Execute(p.get(), nullptr), 1);
    EXPECT_EQ(adventure.getRestTime(), 3000);
    EXPECT_EQ(adventure.getResidueTimes(), 4);
    EXPECT_EQ(adventure.getBuyNum(), 5);
    EXPECT_EQ(adventure.getGold(), 6);
    EXPECT_EQ(adventure.getExp(), 7);
    EXPECT_EQ(adventure.getBaojiNum(), 8);
    EXPECT_EQ(adventure.getCount(), 4);
    const GetGoods* goods = Pool().getGetGoods();
    ASSERT_NE(goods, nullptr);
    ASSERT_EQ(goods->getResolveCount(), 2);
    EXPECT_EQ(goods->getResolveItem(0).tableId, testenv::kFixturePotion);
    EXPECT_EQ(goods->getResolveItem(0).container, 0);
    EXPECT_EQ(goods->getResolveItem(1).tableId, testenv::kFixtureSword);
    EXPECT_EQ(goods->getResolveItem(1).container, 1);
    EXPECT_EQ(Ids(), (std::vector<int>{GAME_EVENT_ITEM_BOX_TIP, GAME_EVENT_EXPLORE_TIP}));
    Drain();
    const struct {
        std::uint16_t mask;
        std::vector<int> events;
    } rows[] = {{0x8, {GAME_EVENT_ITEM_BOX_TIP, GAME_EVENT_EXPLORE_TIP}},
                {0x10, {GAME_EVENT_ITEM_BOX_TIP, GAME_EVENT_EXPLORE_TIP}},
                {0x2, {GAME_EVENT_EXPLORE_TIP}}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.mask);
        p->m_mask = r.mask;
        GCExplorePacketHandler::Execute(p.get(), nullptr);
        EXPECT_EQ(Ids(), r.events);
        Drain();
    }
    // A huge rest time is held, a negative one is none.
    p->m_mask = GCExplorePacket::kMaskRestTime;
    p->m_restSeconds = INT_MAX;
    GCExplorePacketHandler::Execute(p.get(), nullptr);
    EXPECT_EQ(adventure.getRestTime(), INT_MAX);
    p->m_restSeconds = -2;
    GCExplorePacketHandler::Execute(p.get(), nullptr);
    EXPECT_EQ(adventure.getRestTime(), 0);
}

TEST_F(RewardHandlerTest, AnAnnouncementIsQueuedAndHandedToTheBanner) {
    auto p = std::make_unique<GCGameAnnouncementPacket>();
    p->m_templateId = 1, p->m_type = 12;
    ChatData& chat = *Pool().getChatData();
    const int before = chat.GetMsgNumber(0);
    EXPECT_EQ(GCGameAnnouncementPacketHandler::Execute(p.get(), nullptr), 1);
    // The banner took it from the queue at once: it has no text to show, so it is only filed
    // in the chat as a system message.
    EXPECT_EQ(Pool().getNoticeData()->getCount(), 0);
    ASSERT_EQ(chat.GetMsgNumber(0), before + 1);
    Record last;
    chat.GetChatMsg(0, last, -1);
    EXPECT_EQ(last.type, CHAT_TYPE_ANNOUNCEMENT);
    EXPECT_EQ(Ids(), std::vector<int>{GAME_EVENT_CHATMESSAGE_UPDATA});
}

// ---------------------------------------------------------------------------------------------
// Wire to handler: the bytes the server writes, read by the real classes and dispatched.

class ActivityWireTest : public nettest::ConnectedClientTest {
protected:
    void SetUp() override {
        ConnectedClientTest::SetUp();
        testenv::AddModelFixtures(m_tables);
        const std::pair<int, const char*> lang[] = {{946, "Got"},  {520, "gold"}, {591, "more"},
                                                    {517, "gems"}, {987, "last"}, {3016, "badges"}};
        for (const auto& [id, text] : lang)
            m_tables.Row(testenv::kLangTable, {{0, std::to_string(id)}, {1, text}, {2, "1"}});
        m_tables.WriteAll();
        Game::GetSingleton()->ReInitialWithNewRes();
        ASSERT_EQ(Network().GetNetworkState(), 4);
        EventSystem::GetSingleton()->Tick(0);
    }
    // Reads and dispatches what arrived, leaving the pushed events queued.
    void Receive() { Network().Tick(0); }
    // The events the handler pushed: without the one any arriving packet pushes to close the loading
    // overlay.
    std::vector<int> HandlerIds() const {
        std::vector<int> ids;
        for (int id : testenv::PushedEvents().Ids())
            if (id != GAME_EVENT_DYNAMIC_LOAD_CLOSE) ids.push_back(id);
        return ids;
    }
    NewActivityData& Activities() { return *DataPool::GetSingleton()->getNewActivityData(); }
    testenv::ModelTables m_tables;
};

TEST_F(ActivityWireTest, AnActivityListReachesTheStoreWithBothRecruitRecords) {
    using namespace nettest;
    // One activity of kind 3 with one part: id, line count, value A, end time, state byte, values C
    // and D, then its lines (table id, value, state value).
    std::string body = Le16(0x3) + Le32(1) + Le32(3) + Le32(1) + Le32(11) + Le32(2) + Le32(12) + Le32(13) +
                       Byte(1) + Le32(14) + Le32(15) + Le32(60) + Le32(16) + Le32(17) + Le32(61) + Le32(18) +
                       Le32(-2);
    for (int r = 0; r < 2; ++r)
        for (int v = 0; v < 7; ++v) body += Le32(100 * (r + 1) + v);  // two gem records of 7 values
    for (int r = 0; r < 2; ++r)
        for (int v = 0; v < 6; ++v) body += Le32(1000 * (r + 1) + v);  // two recruit times of 6 values
    ASSERT_TRUE(Deliver(TestGameServer::RawFrame(211, body)));
    Receive();
    const std::vector<HuoDongSingle*> first = Activities().getHuoDongWithTableId(60);
    ASSERT_EQ(first.size(), 1u);
    const HuoDongSingle& line = *first[0];
    EXPECT_EQ(line.actType, 3);
    EXPECT_EQ(line.actId, 11);
    EXPECT_EQ(line.stepValue, 16);
    EXPECT_EQ(line.stepState, 17);
    EXPECT_EQ(line.beginTime, 12);
    EXPECT_EQ(line.endTime, 13);
    EXPECT_EQ(line.state, 1);
    EXPECT_EQ(line.vipLevel, 14);
    EXPECT_EQ(line.partValueD, 15);
    const std::vector<HuoDongSingle*> second = Activities().getHuoDongWithTableId(61);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]->state, 2);  // a line state of -2 is over
    ASSERT_NE(Activities().getRecord(0), nullptr);
    ASSERT_NE(Activities().getRecord(1), nullptr);
    EXPECT_EQ(Activities().getRecord(0)->m_values[0], 100);
    EXPECT_EQ(Activities().getRecord(1)->m_values[6], 206);
    ASSERT_NE(Activities().getRecordTime(1), nullptr);
    EXPECT_EQ(Activities().getRecordTime(0)->m_values[5], 1005);
    EXPECT_EQ(Activities().getRecordTime(1)->m_values[0], 2000);
    EXPECT_TRUE(HandlerIds().empty());
}

TEST_F(ActivityWireTest, StateChangesFromTheWire) {
    using namespace nettest;
    Activities().setHuoDong(ActivityRecord().get());
    // Each change is an activity id, a state byte and two values, plus two more only in state 1.
    // Our reading: the two that always travel are the line index, then the first value (the step
    // state); the two of state 1 are the second and third values (begin and end time).
    const std::string body = Le32(2) + Le32(kTwoLines) + Byte(1) + Le32(-1) + Le32(7) + Le32(100) +
                             Le32(200) + Le32(kOneLine) + Byte(2) + Le32(0) + Le32(9);
    ASSERT_TRUE(Deliver(TestGameServer::RawFrame(212, body)));
    Receive();
    for (const HuoDongSingle* line : Activities().getHuoDongWithTableId(kTwoLines)) {
        EXPECT_EQ(line->state, 1);
        EXPECT_EQ(line->stepState, 7);
        EXPECT_EQ(line->beginTime, 100);
        EXPECT_EQ(line->endTime, 200);
    }
    const std::vector<HuoDongSingle*> one = Activities().getHuoDongWithTableId(kOneLine);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]->state, 2);
    EXPECT_EQ(one[0]->stepState, 9);
    EXPECT_EQ(one[0]->beginTime, 10);
    EXPECT_EQ(one[0]->endTime, 20);
}

// level, group, status/stars/challenges bytes, gold, gems, experience, item count, further amount,
// the items, kind, badges, last amount.
std::string StageBody(int kind, int gold, int gems, int exp, int further, const std::vector<int>& items,
                      int badges, int last) {
    using namespace nettest;
    std::string body = Le32(102) + Le32(1) + Byte(2) + Byte(3) + Byte(1) + Le32(gold) + Le32(gems) +
                       Le32(exp) + Le32(static_cast<int>(items.size() / 2)) + Le32(further);
    for (int v : items) body += Le32(v);
    return body + Le32(kind) + Le32(badges) + Le32(last);
}

TEST_F(ActivityWireTest, AStageRewardLineFromTheWireNamesTheRightAmount) {
    // Experience is no part of the line; the last amount comes before the badges.
    ASSERT_TRUE(Deliver(nettest::TestGameServer::RawFrame(104, StageBody(4, 0, 0, 33, 0, {}, 4, 9))));
    Receive();
    EXPECT_EQ(HandlerIds(), (std::vector<int>{GAME_EVENT_TIP_UPDATA}));
    EXPECT_EQ(testenv::PushedEvents().ArgsOf(GAME_EVENT_TIP_UPDATA),
              (std::vector<std::string>{"Got 9 last"}));
}

TEST_F(ActivityWireTest, AChestRewardFromTheWireFillsTheGainedGoods) {
    NewGoodsData& goods = *DataPool::GetSingleton()->getNewGoodsData();
    const std::vector<int> items = {testenv::kFixturePotion, 4, testenv::kFixtureSword, -1, 777, 2};
    ASSERT_TRUE(Deliver(nettest::TestGameServer::RawFrame(104, StageBody(2, 70, 5, 33, 8, items, 6, 11))));
    Receive();
    EXPECT_EQ(goods.getGoldNu(), 70);
    EXPECT_EQ(goods.getGemNum(), 5);
    EXPECT_EQ(goods.getHzNum(), 6);
    // The count starts at the list length; the pair with a negative count is not kept.
    EXPECT_EQ(goods.getCount(), 3 + 2);
    EXPECT_EQ(goods.getGoosItem(0).tableId, testenv::kFixturePotion);
    EXPECT_EQ(goods.getGoosItem(0).count, 4);
    EXPECT_EQ(goods.getGoosItem(1).tableId, 777);
    EXPECT_EQ(HandlerIds(),
              (std::vector<int>{GAME_EVENT_ACHIEVEMENTVIEW_TIPS, GAME_EVENT_COLLECTION_ACTIVITY_TIPS}));
    // The stage itself is not touched by a chest.
    const CopyScene* scene =
        DataPool::GetSingleton()->getCopySceneManager()->getCopySceneGroupById(1)->getCopySceneById(102);
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(scene->getStatus(), 2);
}

}  // namespace
