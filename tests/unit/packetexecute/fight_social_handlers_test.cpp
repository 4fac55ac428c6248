// Packet handlers of fights, the campaign, the timed modes, the guild, friends, the gold factory,
// mail, chat and shops: what each handler puts into the model and the events it pushes.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleData.h"
#include "BothFightNameData.h"
#include "ChatData.h"
#include "ConnectedClient.h"
#include "CopyScene.h"
#include "CopySceneGroup.h"
#include "CopySceneManager.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "FactionPoolData.h"
#include "FightInfo.h"
#include "Game.h"
#include "GameEventDefine.h"
#include "GameLog.h"
#include "GoldFactoryData.h"
#include "GoodFriendData.h"
#include "GoodsReturnData.h"
#include "LuckyData.h"
#include "MagnificentMatchData.h"
#include "MailData.h"
#include "MainGame.h"
#include "MessageTipData.h"
#include "ModelFixtures.h"
#include "NetTestKit.h"
#include "NetworkSystem.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PacketHandlers.h"
#include "PlayerData.h"
#include "PushedEvents.h"
#include "QuestData.h"
#include "RecruitData.h"
#include "SportsData.h"
#include "StairRetEnterData.h"
#include "TestGameServer.h"
#include "WorldBossData.h"
#include "arena/MasterClientListUIView.h"

namespace {

// Ids of two tables that this suite defines for itself in AddRows. The handlers look up their
// texts and augury tasks there, so a test that expects a tip needs its row added under the
// matching id.
constexpr int kLangUiTable = 22;
constexpr int kFactionTaskTable = 74;
// The stage of each of these chapters gets the id chapter * 10 + 1, so chapter 7 owns stage 71.
// AddRows, its stage list and the StageResult calls all rely on that rule.
constexpr int kChapterTypeThree = 7;  // a chapter of a type outside 0..2
constexpr int kChapter201 = 201;      // past the 200 chest slots
constexpr int kChapter1000 = 1000;    // the group the frontier ignores

// Reads the queue without consuming it, so several checks can look at the same events. The events
// stay until EventSystem::Tick runs; a test that checks twice has to drain in between or it sees
// the old events again.
std::vector<int> Ids() {
    return testenv::PushedEvents().Ids();
}
// Takes the first argument of each tip event, in push order. A tip without arguments still yields
// an empty string, so the number of entries always equals the number of tips pushed.
std::vector<std::string> Tips() {
    std::vector<std::string> tips;
    for (const auto& e : testenv::PushedEvents().All())
        if (e.id == GAME_EVENT_TIP_UPDATA) tips.push_back(e.args.empty() ? "" : e.args[0]);
    return tips;
}

// ---------------------------------------------------------------------------------------------
// Robustness over the whole registry: every received id, from the received-packet list itself.

struct RegistryRow {
    int id;
    const char* name;
    // Both calls are kept as type-erased functions, since the packet classes differ from row to
    // row. runNull passes a null packet, runFresh a newly made one that nothing has filled; each
    // returns the result of Execute.
    std::function<int()> runNull;
    std::function<int()> runFresh;
};

// Expands one entry of the received-packet list into one row. The handler's name is formed by
// adding "Handler" to the class name, so a packet whose handler is named otherwise does not
// compile here. The comma at the end lets the entries follow each other inside the braces of
// Registry.
#define GAME_HANDLER_ROW(id, Class, Factory, maxBody)                                 \
    RegistryRow{id, #Class, [] { return Class##Handler::Execute(nullptr, nullptr); }, \
                [] {                                                                  \
                    auto packet = std::make_unique<Class>();                          \
                    return Class##Handler::Execute(packet.get(), nullptr);            \
                }},
std::vector<RegistryRow> Registry() {
    return {GAME_RECEIVED_PACKETS(GAME_HANDLER_ROW)};
}
#undef GAME_HANDLER_ROW

// The handlers in this closed range, 521 and 531 included, answer a null packet with -1 where the
// others answer 0. A new id inside the range is therefore expected to return -1 as well.
bool IsWorldBoss(int id) {
    return id >= 521 && id <= 531;
}

class HandlerRegistryTest : public testenv::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        EventSystem::GetSingleton()->Initial();  // the event list, so a pushed event would show
    }
};

TEST_F(HandlerRegistryTest, ANullPacketChangesNothingAndPushesNothing) {
    // A fixed number on purpose: adding a packet to the list or dropping one fails here until the
    // count is changed by hand, so the list cannot shrink unnoticed while the loop below still
    // passes.
    EXPECT_EQ(Registry().size(), 106u);  // every id the server sends us has its handler here
    for (const RegistryRow& row : Registry()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.runNull(), IsWorldBoss(row.id) ? -1 : 0);
        // Nothing is drained inside the loop, so an event pushed by one handler stays queued and
        // the rows after it fail too. The first failing trace names the handler that pushed it.
        EXPECT_TRUE(Ids().empty());
    }
}

// The return values are ignored: reaching the end is the result. The rows share one model, so a
// handler also meets whatever the handlers before it left there. The Tick after each row delivers
// the pushed events, which runs their listeners too, and empties the queue for the next row.
TEST_F(HandlerRegistryTest, AFreshPacketWithoutTheOwnPlayerCrashesNothing) {
    for (const RegistryRow& row : Registry()) {
        SCOPED_TRACE(row.name);
        row.runFresh();
        EventSystem::GetSingleton()->Tick(0);
    }
}

class UninitialisedPoolTest : public testenv::CleanTest {};

// Goes one step further than the test above: there the stores exist and just the own player is
// absent, here a handler that uses a store without checking its pointer ends the run.
TEST_F(UninitialisedPoolTest, AFreshPacketOnAPoolWithoutStoresCrashesNothing) {
    DataPool::GetSingleton();  // constructed, never initialised: every store is null
    for (const RegistryRow& row : Registry()) {
        SCOPED_TRACE(row.name);
        row.runFresh();
    }
}

// ---------------------------------------------------------------------------------------------
// The model fixture: the pool over the fixture tables, with the texts the handlers show.

class FightSocialHandlerTest : public testenv::ModelTest {
protected:
    void AddRows(testenv::ModelTables& t) override {
        t.Define(kLangUiTable, {"LangUI.tab", 3, {}, {1}, {}});
        t.Define(kFactionTaskTable, {"FactionTasks.tab", 9, {}, {}, {}});
        // Some of these texts are formats and some are prefixes, and the expected tips depend on
        // which. "won %s x%d" becomes "won Potion x5", "r2 %d" with 6 becomes "r2 6", while "prize
        // " has no placeholder and gets its number appended, giving "prize 40".
        const std::pair<int, const char*> ui[] = {
            {24108, "created"}, {24044, "applied"}, {24072, "done"},       {24073, "kicked"},
            {24051, "renamed"}, {24085, "no luck"}, {24086, "won %s x%d"}, {18003, "no buy"},
            {16019, "prize "},  {13733, "r1 %d"},   {13734, "r2 %d"}};
        for (const auto& [id, text] : ui) t.Row(kLangUiTable, {{0, std::to_string(id)}, {1, text}, {2, "1"}});
        // The first six rows are the words of the reward line: text 946, then the amount, then the
        // name of what was gained, as in "Got 2 more". The ids 5001 and 7000 are also result codes
        // of the championship packet, which shows the text stored under its code.
        const std::pair<int, const char*> lang[] = {
            {946, "Got"},     {520, "gold"}, {591, "more"},    {517, "gems"},  {987, "last"},
            {3016, "badges"}, {100, "sold"}, {1201, "System"}, {7000, "busy"}, {5001, "signed"}};
        for (const auto& [id, text] : lang)
            t.Row(testenv::kLangTable, {{0, std::to_string(id)}, {1, text}, {2, "1"}});
        // Augury tasks: a line with id 0 first, then task 3 rewarding potions.
        t.Row(kFactionTaskTable, {{0, "1"}, {1, "0"}, {7, "0"}, {8, "9"}});
        // Column 1 is the task id a handler searches for, column 7 the rewarded item and column 8
        // its count. The id differs from the row key in column 0 on purpose: key 3 belongs to task
        // 4, so a lookup by key would find the wrong reward.
        t.Row(kFactionTaskTable,
              {{0, "2"}, {1, "3"}, {7, std::to_string(testenv::kFixturePotion)}, {8, "5"}});
        // Item 12345 has no row in the item tables, which lets a test see the tip for a reward
        // whose name cannot be found.
        t.Row(kFactionTaskTable, {{0, "3"}, {1, "4"}, {7, "12345"}, {8, "2"}});
        // Chapters of a type outside 0..2 and beyond the chest slots.
        const std::pair<int, const char*> chapters[] = {
            {kChapterTypeThree, "3"}, {kChapter201, "0"}, {kChapter1000, "0"}};
        // Column 4 gets the computed stage id: 71 for chapter 7, 2011 for chapter 201 and 10001
        // for chapter 1000. The loop below must add a stage row for each of them, or the chapter
        // refers to a stage that does not exist.
        for (const auto& [id, type] : chapters)
            t.Row(testenv::kCopySceneGroupTable,
                  {{0, std::to_string(id)}, {4, std::to_string(id * 10 + 1)}, {7, type}});
        for (int stage : {71, 2011, 10001}) t.Row(testenv::kCopySceneTable, {{0, std::to_string(stage)}});
    }
    // The order matters: the model is built first, then the event list is set up, and the Drain at
    // the end removes what the setup itself pushed. Without it the first exact comparison of Ids()
    // in a test could include events of the setup.
    void SetUp() override {
        ModelTest::SetUp();
        EventSystem::GetSingleton()->Initial();
        Drain();
    }
    // Delivers the queued events and leaves the queue empty. Arguments of an event can be read
    // through PushedEvents only before this call.
    void Drain() { EventSystem::GetSingleton()->Tick(0); }
    CopySceneManager& Copies() { return *Pool().getCopySceneManager(); }
};

// ---------------------------------------------------------------------------------------------
// Plain handlers: field copies and store calls with fixed event lists; one row per branch.

struct PlainRow {
    const char* what;
    // Optional step on the fixture before the packet is sent; a null function skips it.
    std::function<void(FightSocialHandlerTest&)> arrange;
    std::function<int()> run;
    // The complete list in push order, not a subset: an extra event or a swapped pair fails the
    // row. An empty list states that the handler pushes nothing.
    std::vector<int> events;
    std::vector<std::string> tips;
    // Optional check of the model, skipped when null. It runs before the queue is drained, so it
    // may also read the arguments of the events the row has pushed.
    std::function<bool(DataPool&)> probe;
};

}  // namespace

// One overload per received packet class, so a table row names only its packet type.
#define GAME_CALL_HANDLER(id, Class, Factory, maxBody)  \
    [[maybe_unused]] static int CallHandler(Class* p) { \
        return Class##Handler::Execute(p, nullptr);     \
    }
// These overloads have to stand before Send, which picks one by the type of its packet pointer. A
// class that appears twice in the list would define the same overload twice and stop the build.
// Many overloads have no row in the table, hence the maybe_unused mark.
GAME_RECEIVED_PACKETS(GAME_CALL_HANDLER)
#undef GAME_CALL_HANDLER

namespace {

// Returns a function that makes a new packet on each run, lets fill set its fields and hands it to
// the handler. The row names P explicitly because it cannot be deduced from a lambda; that also
// turns the auto& of the lambda into P&. The fill function is captured by copy, so it outlives the
// temporary it came from.
template <class P>
std::function<int()> Send(std::function<void(P&)> fill) {
    return [fill] {
        auto packet = std::make_unique<P>();
        fill(*packet);
        return CallHandler(packet.get());
    };
}

// Keeps the table rows short. Guid(0) is the value the handlers treat as no guid: the row "465
// zero guid" expects no event for it, even though the second guid is valid.
X_GUID Guid(std::uint64_t v) {
    return X_GUID(v);
}

// The rows share one model and their order is part of the test, since several check that a packet
// leaves earlier values alone. The refused purchase of 367 expects the attack bonus 14 set by the
// 361 row, the guild shop row expects the currency 3 of the mystery shop row, and the later 87
// rows expect the counts of the first one. Moving or removing a row can break those after it.
TEST_F(FightSocialHandlerTest, PlainHandlersCopyTheirFieldsAndPushTheirEvents) {
    const PlainRow rows[] = {
        {"687 guild created",
         nullptr,
         Send<GCFactionCreatePacket>([](auto&) {}),
         {GAME_EVENT_TIP_UPDATA, GAME_EVENT_FACTION_CREATE_CLOSE, GAME_EVENT_FACTION_MAINUI_SHOW},
         {"created"},
         nullptr},
        {"709 kicked out of the guild",
         nullptr,
         Send<GCBeKickedFactionMemberPacket>([](auto&) {}),
         {GAME_EVENT_TIP_UPDATA, 205, 210, 203, 212},
         {"kicked"},
         nullptr},
        {"722 kind 1: application count",
         nullptr,
         Send<GCEventApplyCountPacket>([](auto& p) { p.m_kind = 1, p.m_value = 4; }),
         {GAME_EVENT_MAINPAGE_UPDATA, 202, 207},
         {},
         [](DataPool& d) { return d.getFactionPoolData()->getApplyCount() == 4; }},
        {"722 other kind",
         nullptr,
         Send<GCEventApplyCountPacket>([](auto& p) { p.m_kind = 2, p.m_value = 4; }),
         {202},
         {},
         nullptr},
        {"361 tower entered",
         nullptr,
         Send<GCStairRetEnterPacket>([](auto& p) {
             // Each slot gets its own value, 10 plus its index, so a field filled from the wrong
             // slot shows. Slot 0 gives floor 10, slot 3 courage 13, slot 5 life bonus 15, and
             // slot 8 the last group id, 18. Slot 4 leaves the attack bonus 14 that the next row
             // looks for.
             for (int i = 0; i < 9; ++i) p.m_values[i] = 10 + i;
         }),
         {GAME_EVENT_LOSTTOWER_SHOW},
         {},
         [](DataPool& d) {
             const StairRetEnterData& e = *d.getStairRetEnterData();
             return e.m_floor == 10 && e.m_courage == 13 && e.m_lifeBonus == 15 && e.m_groupIds[2] == 18;
         }},
        {"367 result 0",
         nullptr,
         Send<GCStairBuyResultPacket>([](auto& p) { p.m_result = 0, p.m_value4 = 7; }),
         {GAME_EVENT_TIP_UPDATA, GAME_EVENT_LOSTTOWER_UPDATA},
         {"no buy"},
         [](DataPool& d) { return d.getStairRetEnterData()->m_attackBonus == 14; }},
        {"367 bought",
         nullptr,
         Send<GCStairBuyResultPacket>(
             [](auto& p) { p.m_result = 1, p.m_value4 = 7, p.m_value5 = 8, p.m_value3 = 9; }),
         {GAME_EVENT_LOSTTOWER_UPDATA},
         {},
         [](DataPool& d) {
             // The packet's numbering does not follow the order of the fields: value 4 is the
             // attack bonus 7, value 5 the life bonus 8 and value 3 the courage 9.
             const StairRetEnterData& e = *d.getStairRetEnterData();
             return e.m_attackBonus == 7 && e.m_lifeBonus == 8 && e.m_courage == 9;
         }},
        {"527 boss rank",
         nullptr,
         Send<GCWorldBossRankBoradcast>([](auto& p) { p.m_rank = 3; }),
         {GAME_EVENT_CONVOY_UPDATE},
         {},
         [](DataPool& d) {
             // The rank alone is not enough: one update event serves several kinds of boss data,
             // and the data type tells which kind arrived last. The boss report test expects the
             // same event with a different type.
             return d.getWorldBossData()->getRank() == 3 &&
                    d.getWorldBossData()->getWorldBossDataType() == WorldBossData::DATA_RANK;
         }},
        {"490 all values 0",
         nullptr,
         Send<GCUserMeiridengluPacket>([](auto& p) {
             for (auto& v : p.m_values) v = 0;
         }),
         {},
         {},
         nullptr},
        {"490 one value above 0",
         nullptr,
         Send<GCUserMeiridengluPacket>([](auto& p) {
             for (auto& v : p.m_values) v = 0;
             // A single value above 0 in any one slot has to be enough, so the row sets just one
             // in the middle and leaves the others at the zeros of the line above.
             p.m_values[4] = 1;
         }),
         {GAME_EVENT_ITEM_BOX_TIP},
         {},
         nullptr},
        {"592 operation 8",
         nullptr,
         Send<GCPowerMallDataPacket>([](auto& p) { p.m_kind = 8; }),
         {GAME_EVENT_TIP_UPDATA, GAME_EVENT_POWER_STORE_UPDATE},
         {"sold"},
         nullptr},
        {"592 operation 9",
         nullptr,
         Send<GCPowerMallDataPacket>([](auto& p) { p.m_kind = 9; }),
         {GAME_EVENT_TIP_UPDATA, GAME_EVENT_POWER_STORE_UPDATE},
         {"sold"},
         nullptr},
        {"592 other operation",
         nullptr,
         Send<GCPowerMallDataPacket>([](auto& p) { p.m_kind = 20; }),
         {GAME_EVENT_POWER_STORE_UPDATE},
         {},
         nullptr},
        {"465 valid pair",
         nullptr,
         Send<GCDeleteFriendPacket>([](auto& p) { p.m_first = Guid(7), p.m_second = Guid(8); }),
         {GAME_EVENT_GOODFRIEND_UPDATA},
         {},
         nullptr},
        {"465 zero guid",
         nullptr,
         Send<GCDeleteFriendPacket>([](auto& p) { p.m_first = Guid(0), p.m_second = Guid(8); }),
         {},
         {},
         nullptr},
        {"120 mail notice",
         nullptr,
         Send<GCMailNotifyPacket>([](auto&) {}),
         {GAME_EVENT_MAINPAGE_UPDATA, GAME_EVENT_MESSAGE_UPDATA},
         {},
         nullptr},
        {"153 arena prize",
         nullptr,
         Send<GCArenaPrizePacket>([](auto& p) { p.m_prize = 40, p.m_nextPrizeSeconds = 3; }),
         {GAME_EVENT_TIP_UPDATA, GAME_EVENT_RANKLIST_UPDATA},
         {"prize 40"},
         [](DataPool& d) { return d.getSportsData()->m_prizeCountdownMs == 3000; }},
        {"482 kind 2",
         nullptr,
         Send<GCRechargePowerPacket>([](auto& p) { p.m_kind = 2, p.m_value = 6; }),
         {GAME_EVENT_TIP_UPDATA},
         {"r2 6"},
         nullptr},
        {"728 ranks",
         nullptr,
         Send<GCRanksByTypePacket>([](auto&) {}),
         {GAME_EVENT_MULTI_RANK_LIST_UPDATE},
         {},
         nullptr},
        {"68 kind 1: mystery shop",
         nullptr,
         Send<GCSendShopItemDataPacket>(
             [](auto& p) { p.m_shopKind = 1, p.m_secondsLeft = 5, p.m_currency = 3; }),
         {GAME_EVENT_SECRETSTORE_UPDATA},
         {},
         [](DataPool& d) {
             // Seconds become milliseconds, so 5 is kept as 5000. The last comparison makes sure
             // that a mystery shop packet does not write its currency into the guild shop as well.
             const GoodsReturnData& shop = *d.getGoodsReturnData();
             return shop.GetLastUpdateTime() == 5000 && shop.GetCurrency() == 3 &&
                    shop.GetCurrencyFaction() != 3;
         }},
        {"68 other kind: guild shop",
         nullptr,
         Send<GCSendShopItemDataPacket>(
             [](auto& p) { p.m_shopKind = 2, p.m_secondsLeft = 6, p.m_currency = 4; }),
         {GAME_EVENT_FACTION_STORE_UPDATE},
         {},
         [](DataPool& d) {
             const GoodsReturnData& shop = *d.getGoodsReturnData();
             // Both shops live in the same store with separate fields. The guild values are the
             // new ones, 6000 and 4, while the mystery shop still holds the 3 of the row before.
             return shop.GetLastUpdateTimeFaction() == 6000 && shop.GetCurrencyFaction() == 4 &&
                    shop.GetCurrency() == 3;
         }},
        {"87 other kind: heroes with their counts",
         nullptr,
         Send<GCRecruitReturnPacket>([](auto& p) {
             p.m_resultKind = 1, p.m_result.m_count = 2;
             p.m_result.m_tableIds[0] = 5, p.m_result.m_tableIds[1] = 6;
             // These counts {1, 2} and the result kind 1 are read again by the next two rows,
             // which must not change them.
             p.m_result.m_counts[0] = 1, p.m_result.m_counts[1] = 2;
         }),
         {GAME_EVENT_ITEM_BABY_TIPS},
         {},
         [](DataPool& d) {
             const RecruitData& r = *d.getRecruitData();
             return r.getCount() == 2 && r.getTableID() == std::vector<int>{5, 6} &&
                    r.getNum() == std::vector<int>{1, 2} && r.getReturnType() == 1;
         }},
        {"87 kind 2: ids only, the counts and the type kept",
         nullptr,
         Send<GCRecruitReturnPacket>([](auto& p) {
             // The count 9 is there to be ignored: this kind replaces the ids and their number,
             // but the stored counts stay {1, 2} and the return type stays 1 although the packet
             // says 2.
             p.m_resultKind = 2, p.m_result.m_count = 1;
             p.m_result.m_tableIds[0] = 7, p.m_result.m_counts[0] = 9;
         }),
         {GAME_EVENT_ITEM_BABY_TIPS},
         {},
         [](DataPool& d) {
             const RecruitData& r = *d.getRecruitData();
             return r.getCount() == 1 && r.getTableID() == std::vector<int>{7} &&
                    r.getNum() == std::vector<int>{1, 2} && r.getReturnType() == 1;
         }},
        {"87 kind 3 with a count past the array",
         nullptr,
         Send<GCRecruitReturnPacket>([](auto& p) { p.m_resultKind = 3, p.m_result.m_count = 4000; }),
         {GAME_EVENT_ITEM_BABY_TIPS},
         {},
         [](DataPool& d) {
             // The claimed 4000 entries are held to the capacity of the array, both in the stored
             // count and in the number of ids copied, so nothing past the packet's array is read.
             const RecruitData& r = *d.getRecruitData();
             return r.getCount() == RecruitReturnData::kCapacity &&
                    r.getTableID().size() == static_cast<std::size_t>(RecruitReturnData::kCapacity) &&
                    r.getNum() == std::vector<int>{1, 2} && r.getReturnType() == 1;
         }},
        {"454 lucky draw: gold, then its multiplier",
         nullptr,
         Send<GCRetLuckyLotteryPacket>([](auto& p) { p.m_first = 300, p.m_second = 2; }),
         {GAME_EVENT_TIPITEM_SHOW},
         {},
         [](DataPool& d) { return d.getLuckyData()->getGold() == 300 && d.getLuckyData()->getBaoji() == 2; }},
        {"182 badge counts",
         nullptr,
         Send<GCSendUINoticeDataPacket>([](auto& p) { p.m_counts[0] = 3, p.m_counts[9] = -4; }),
         {GAME_EVENT_MAINPAGE_UPDATA, GAME_EVENT_BAGOWN_UPDATA, GAME_EVENT_ACTIVITY_QIYU_UPDATA},
         {},
         [](DataPool& d) {
             // All ten counts are stored, and a negative one is held at 0: slot 9 arrives as -4
             // and reads 0.
             const std::vector<int> tips = d.getMessageTipData()->getBagTipNumVec();
             return tips.size() == 10u && tips[0] == 3 && tips[9] == 0;
         }},
        {"485 an achievement done",
         nullptr,
         Send<GCSendAchieveIDPacket>([](auto& p) { p.m_achievementId = 12; }),
         {GAME_EVENT_ACHIEVEMENTEFFECT_UPDATA, GAME_EVENT_MAINPAGE_UPDATA},
         {},
         [](DataPool&) {
             return testenv::PushedEvents().ArgsOf(GAME_EVENT_ACHIEVEMENTEFFECT_UPDATA) ==
                    std::vector<std::string>{"12"};
         }},
        {"234 achievements",
         nullptr,
         Send<GCRetAchievementPacket>([](auto& p) { p.m_count = -1; }),
         {GAME_EVENT_ACHIEVEMENTVIEW_UPDATA, GAME_EVENT_COLLECTION_ACTIVITY_UPDATA,
          GAME_EVENT_TASKINFO_UPDATA, GAME_EVENT_SECRETSTORE_UPDATA, GAME_EVENT_MAINPAGE_UPDATA},
         {},
         nullptr},
        {"251 task list",
         nullptr,
         Send<GCMissionListPacket>([](auto& p) { p.m_count = 1; }),
         {GAME_EVENT_TASKINFO_UPDATA},
         {},
         [](DataPool& d) {
             // The second flag has to be false after the list and true after the next row, so the
             // pair shows that accepting a task is what sets it.
             return d.getQuestData()->getListReceived() && !d.getQuestData()->getSecondFlag();
         }},
        {"252 task accepted",
         nullptr,
         Send<GCAcceptMissionPacket>([](auto&) {}),
         {GAME_EVENT_TASKINFO_UPDATA},
         {},
         [](DataPool& d) { return d.getQuestData()->getSecondFlag(); }},
        {"253 task updated",
         nullptr,
         Send<GCUpdateMissionPacket>([](auto&) {}),
         {GAME_EVENT_TASKINFO_UPDATA},
         {},
         nullptr},
    };
    for (const PlainRow& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.arrange) row.arrange(*this);
        row.run();
        // Compared before the probe and the Drain, while the queue holds just what this row
        // pushed. EXPECT and not ASSERT keeps the remaining rows running after a mismatch; the
        // rows that build on this one may then fail too.
        EXPECT_EQ(Ids(), row.events);
        EXPECT_EQ(Tips(), row.tips);
        if (row.probe) {
            EXPECT_TRUE(row.probe(Pool()));
        }
        Drain();
    }
}

// ---------------------------------------------------------------------------------------------
// Replays.

std::string BlobOf(cFightInfo& record, char* buffer, std::int32_t& length) {
    // Serialize writes from this position and moves it forward, so starting at 0 it ends as the
    // number of bytes written, which becomes the blob length of the packet.
    int pos = 0;
    // EXPECT is needed here because the ASSERT macros can only be used in functions that return
    // void.
    EXPECT_TRUE(record.Serialize(buffer, FIGHT_BLOB_BUFFER_SIZE, pos, 1));
    length = pos;
    return {};
}

// The handler has to copy the record out of the packet, because the packet object is used again
// for later messages. The test changes the result from 1 to 0 after the call and still expects a
// win.
TEST_F(FightSocialHandlerTest, AFightRecordStartsAReplayOfItsOwnCopy) {
    auto packet = std::make_unique<GCFightInfoPacket>();
    packet->m_fightInfo.result = 1;
    packet->m_fightInfo.roundCount = 0;
    EXPECT_EQ(GCFightInfoPacketHandler::Execute(packet.get(), nullptr), 1);
    EXPECT_EQ(MainGame::GetSingleton()->GetGameMainProState(), 5);
    EXPECT_EQ(Ids(), (std::vector<int>{GAME_EVENT_BATTLEFIELD_SHOW}));
    // The pool rewrites the packet for the next one: the replay keeps what it was given.
    packet->m_fightInfo.result = 0;
    ASSERT_NE(Pool().getBattleData()->GetData(), nullptr);
    EXPECT_TRUE(Pool().getBattleData()->isWin());
    // A championship state packet during the replay leaves it alone.
    auto state = std::make_unique<MCMasterTestPacket>();
    // Sub-code 6 brings no battle, unlike sub-code 4, which starts a replay. If the handler stored
    // the packet's fight record for every sub-code, the running replay would lose its result here.
    state->m_result = 0, state->m_subCode = 6;
    MCMasterTestPacketHandler::Execute(state.get(), nullptr);
    EXPECT_TRUE(Pool().getBattleData()->isWin());
}

TEST_F(FightSocialHandlerTest, ABlobReplayOwnsItsRecordAndTheNextOneReplacesIt) {
    // Both passes use the same pool: the first record is a win, the second a loss, so the second
    // check only holds if the new record has really replaced the old one.
    for (int result : {1, 0}) {
        auto packet = std::make_unique<GCChangeReportDataPacket>();
        cFightInfo record;
        // Clearing comes before the result is set, otherwise it would wipe the value under test.
        record.CleanUp();
        record.result = result;
        BlobOf(record, packet->m_buffer, packet->m_length);
        EXPECT_EQ(GCChangeReportDataPacketHandler::Execute(packet.get(), nullptr), 1);
        packet.reset();  // the record must not point into the packet
        ASSERT_NE(Pool().getBattleData()->GetData(), nullptr);
        EXPECT_EQ(Pool().getBattleData()->isWin(), result == 1);
    }
}

TEST_F(FightSocialHandlerTest, ABrokenBlobStartsNoReplay) {
    auto packet = std::make_unique<GCChangeReportDataPacket>();
    packet->m_length = 3;  // far too short for a record
    // The return value is 1 even for an unreadable blob, so it says nothing about a started
    // replay. That is told by the events and by the main state, which is 5 once a replay has
    // begun.
    EXPECT_EQ(GCChangeReportDataPacketHandler::Execute(packet.get(), nullptr), 1);
    EXPECT_TRUE(Ids().empty());
    EXPECT_NE(MainGame::GetSingleton()->GetGameMainProState(), 5);
}

TEST_F(FightSocialHandlerTest, AChallengePrizeWritesTheArenaValuesInOrderBeforeTheReplay) {
    SportsData& sports = *Pool().getSportsData();
    // The old rank is needed for the order of writes: the handler must save 50 as the rank before
    // the fight and only then store the new rank 20. With the two steps swapped, m_rankBefore
    // would read 20.
    sports.m_rank = 50;
    auto packet = std::make_unique<GCArenaChallengePrizePacket>();
    cFightInfo record;
    record.CleanUp();
    BlobOf(record, packet->m_buffer, packet->m_length);
    packet->m_gain = 12, packet->m_newRank = 20, packet->m_third = 4;
    GCArenaChallengePrizePacketHandler::Execute(packet.get(), nullptr);
    EXPECT_EQ(sports.m_lastGain, 12);
    EXPECT_EQ(sports.m_rankBefore, 50);
    EXPECT_EQ(sports.m_lastChallengeValue, 4);
    EXPECT_EQ(sports.m_rank, 20);
    EXPECT_EQ(Ids(), (std::vector<int>{GAME_EVENT_BATTLEFIELD_SHOW}));
}

// ---------------------------------------------------------------------------------------------
// Campaign.

TEST_F(FightSocialHandlerTest, AChapterListForAnUnknownGroupChangesNothing) {
    auto packet = std::make_unique<GCRetCopySceneListPacket>();
    packet->m_groupId = 555;
    packet->m_chapterStars[0] = 9;
    EXPECT_EQ(GCRetCopySceneListPacketHandler::Execute(packet.get(), nullptr), 0);
    EXPECT_EQ(Copies().chapterStars[0], 0);
    EXPECT_TRUE(Ids().empty());
}

TEST_F(FightSocialHandlerTest, AChapterListOnTheListScreenAdvancesTheCurrentAndNewestChapter) {
    Copies().selectOnList = true;
    auto packet = std::make_unique<GCRetCopySceneListPacket>();
    packet->m_groupId = testenv::kChapterMainTwo;
    packet->m_levelCount = 1;
    packet->m_levels[0].m_levelId = 201;
    // Status, stars and challenges, in that order, so the stage ends with 3 stars.
    packet->m_levels[0].m_state = {2, 3, 1};
    packet->m_chapterStars[1] = 7;
    packet->m_awardTaken[1] = 1;
    EXPECT_EQ(GCRetCopySceneListPacketHandler::Execute(packet.get(), nullptr), 1);
    CopySceneGroup* group = Copies().getCopySceneGroupById(testenv::kChapterMainTwo);
    EXPECT_TRUE(group->loaded);
    EXPECT_EQ(Copies().current[0].group, group);
    EXPECT_EQ(Copies().newestGroup[0], group);
    EXPECT_EQ(Copies().chapterStars[1], 7);
    EXPECT_EQ(Copies().chapterAwardTaken[1], 1);
    EXPECT_EQ(group->getCopySceneById(201)->getStar(), 3);
    // An older chapter afterwards is current but not the newest.
    packet->m_groupId = testenv::kChapterMain;
    // The group is still set as the current one although no level is listed: the count limits the
    // loop over the levels and does not reject the packet.
    packet->m_levelCount = -4;  // a negative count lists nothing
    GCRetCopySceneListPacketHandler::Execute(packet.get(), nullptr);
    EXPECT_EQ(Copies().current[0].group, Copies().getCopySceneGroupById(testenv::kChapterMain));
    EXPECT_EQ(Copies().newestGroup[0], group);
    // Two packets were handled without a Drain between them, yet the queue holds a single list
    // event.
    EXPECT_EQ(Ids(), (std::vector<int>{GAME_EVENT_LEVELLIST_UPDATA}));
}

// Builds a stage result with no rewards and no challenges. Status and stars are narrowed to bytes,
// so they must lie within 0 to 255. The item count is not set here; a test that wants items sets
// it together with the entries. Kind 4 asks for a reward line, 0 and 1 are used for a played
// stage.
std::unique_ptr<GCUpdateCopyScenePacket> StageResult(int group, int level, int status, int stars, int kind) {
    auto p = std::make_unique<GCUpdateCopyScenePacket>();
    p->m_groupId = group, p->m_levelId = level, p->m_kind = kind;
    p->m_state = {static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(stars), 0};
    p->m_gold = p->m_gems = p->m_exp = p->m_further = p->m_badges = p->m_last = 0;
    return p;
}

TEST_F(FightSocialHandlerTest, ARewardLineNamesTheFirstAmountOfAtLeastOne) {
    auto p = StageResult(1, 101, 0, 0, 4);
    EXPECT_EQ(GCUpdateCopyScenePacketHandler::Execute(p.get(), nullptr), 1);
    EXPECT_TRUE(Ids().empty());
    // Three amounts are set at once to show their order: the line names the further amount 2,
    // ahead of the 5 gems and the last amount 9. With all amounts at 0, as in the call before, no
    // line is pushed at all.
    p->m_gems = 5, p->m_last = 9, p->m_further = 2;
    GCUpdateCopyScenePacketHandler::Execute(p.get(), nullptr);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Got 2 more"}));
    EXPECT_EQ(Ids(), (std::vector<int>{GAME_EVENT_TIP_UPDATA}));
}

TEST_F(FightSocialHandlerTest, AStageResultSetsTheChapterChestState) {
    // Three stages of chapter 1 at 10 stars each: 30 stars is state 3 whatever the last status.
    for (int level : {101, 102, 103}) {
        auto p = StageResult(1, level, 1, 10, 0);
        GCUpdateCopyScenePacketHandler::Execute(p.get(), nullptr);
    }
    // Chapters count from 1 and the slots from 0, so chapter 1 uses slot 0. The sum is 3 * 10 = 30
    // stars; the status of 1 instead of 2 shows that the stars alone decide.
    EXPECT_EQ(Copies().chapterStars[0], 3);
    // Chapter 2: its last stage passed without stars is state 2; a first star elsewhere is 1.
    auto last = StageResult(2, 101, 2, 0, 0);
    GCUpdateCopyScenePacketHandler::Execute(last.get(), nullptr);
    EXPECT_EQ(Copies().chapterStars[1], 2);
    auto first = StageResult(2, 201, 1, 1, 0);
    GCUpdateCopyScenePacketHandler::Execute(first.get(), nullptr);
    // The state is worked out anew with each result and may go down: the slot held 2 a moment ago
    // and now reads 1.
    EXPECT_EQ(Copies().chapterStars[1], 1);
}

TEST_F(FightSocialHandlerTest, ChaptersPastTheChestSlotsAndOfOddTypesWriteNothingOutside) {
    // A copy of the whole array, compared byte by byte below. By the rule slot = chapter - 1,
    // chapter 201 would land on index 200, one past the last of 200 slots, so the handler has to
    // check the range before it writes. It still returns 1 for such a chapter.
    std::int32_t before[CopySceneManager::kChapterSlots];
    std::memcpy(before, Copies().chapterStars, sizeof before);
    for (int group : {kChapter201, kChapter1000}) {
        auto p = StageResult(group, group * 10 + 1, 2, 3, 1);
        EXPECT_EQ(GCUpdateCopyScenePacketHandler::Execute(p.get(), nullptr), 1);
    }
    EXPECT_EQ(std::memcmp(before, Copies().chapterStars, sizeof before), 0);
    // A type-3 chapter uses the entry of type 2.
    auto odd = StageResult(kChapterTypeThree, 71, 2, 3, 1);
    EXPECT_EQ(GCUpdateCopyScenePacketHandler::Execute(odd.get(), nullptr), 1);
    // The array of current stages has no entry of its own for type 3; it is mapped to index 2 and
    // must not be used as an index directly.
    EXPECT_EQ(Copies().current[2].scene,
              Copies().getCopySceneGroupById(kChapterTypeThree)->getCopySceneById(71));
}

// A negative reward amount is stored as 0: gold -5 reads 0 while the experience 40 is kept. The
// status 2 also makes this stage the last one passed.
TEST_F(FightSocialHandlerTest, AStageResultKeepsItsRewardsAndClearsNegativeEntries) {
    auto p = StageResult(1, 101, 2, 3, 1);
    p->m_gold = -5, p->m_exp = 40;
    p->m_itemCount = 3;
    p->m_items[0] = {testenv::kFixturePotion, 2};
    p->m_items[1] = {-1, 9};
    p->m_items[2] = {testenv::kFixtureSword, 1};
    GCUpdateCopyScenePacketHandler::Execute(p.get(), nullptr);
    const CopyScene* scene = Copies().getCopySceneGroupById(1)->getCopySceneById(101);
    EXPECT_EQ(scene->lastGold, 0);
    EXPECT_EQ(scene->lastExp, 40);
    EXPECT_EQ(scene->awardCount, 3);
    EXPECT_EQ(scene->awardIds[1], -1);
    // An entry with id -1 keeps its place and still counts towards awardCount, but its count 9 is
    // cleared to 0. Removing the entry instead would move the sword from index 2 to 1.
    EXPECT_EQ(scene->awardCounts[1], 0);
    EXPECT_EQ(scene->awardIds[2], testenv::kFixtureSword);
    EXPECT_EQ(Copies().lastPassedScene, scene);
    EXPECT_EQ(Ids(), (std::vector<int>{GAME_EVENT_LEVELLIST_UPDATA, GAME_EVENT_LEVESCENE_UPDATA}));
}

// ---------------------------------------------------------------------------------------------
// Timed modes.

TEST_F(FightSocialHandlerTest, TheTournamentTypeAndStateSelectTheDataType) {
    const struct {
        // The field first is the integer at the start of the packet's data. For type 3 the state
        // chooses the data type, 5 for states 4 and 5 but 4 for state 6; for type 1 it is 0 or 1
        // with states 1 and 2. Type 1 also pushes the show event in place of the update.
        int type, state, first, dataType, event;
    } rows[] = {
        {3, 4, 3, 5, GAME_EVENT_TOURNAMENT_UPDATE}, {3, 5, 4, 5, GAME_EVENT_TOURNAMENT_UPDATE},
        {3, 6, 3, 4, GAME_EVENT_TOURNAMENT_UPDATE}, {2, 0, 0, 2, GAME_EVENT_TOURNAMENT_UPDATE},
        {5, 0, 0, 7, GAME_EVENT_TOURNAMENT_UPDATE}, {6, 0, 0, 3, GAME_EVENT_TOURNAMENT_UPDATE},
        {1, 1, 0, 0, GAME_EVENT_TOURNAMENT_SHOW},   {1, 2, 0, 1, GAME_EVENT_TOURNAMENT_SHOW},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type * 100 + r.state);
        auto p = std::make_unique<GCMagnificentMatchPacket>();
        p->m_kind = r.type, p->m_state = r.state;
        // The data field is raw bytes, so the integer is copied in memory order and the length set
        // to match its four bytes.
        std::memcpy(p->m_data, &r.first, 4);
        p->m_dataLength = 4;
        GCMagnificentMatchPacketHandler::Execute(p.get(), nullptr);
        EXPECT_EQ(Pool().getMagnificentMatchData()->getDataType(), r.dataType);
        EXPECT_EQ(Ids(), (std::vector<int>{r.event}));
        Drain();
    }
}

TEST_F(FightSocialHandlerTest, TheChampionshipSubCodesPushTheirEvents) {
    const struct {
        int result, sub, stage;
        std::vector<int> events;
        std::vector<std::string> tips;
        // The layer is a static member of the view that sub-codes 2 and 3 set to 1 and 2. The
        // value -1 stands for a row that must leave it alone.
        int layer;  // -1: not changed
    } rows[] = {
        {0, 0, 0, {223}, {}, -1},
        {5001, 0, 0, {223, GAME_EVENT_TIP_UPDATA}, {"signed"}, -1},
        {0, 1, 3, {226}, {}, -1},
        {0, 1, 0, {222}, {}, -1},
        {0, 2, 0, {230}, {}, 1},
        {0, 3, 0, {230}, {}, 2},
        {0, 5, 0, {}, {}, -1},
        {0, 6, 0, {227, 223, 228, 224}, {}, -1},
        {0, 7, 0, {}, {}, -1},
        {0, 8, 0, {}, {}, -1},
        {0, 9, 0, {236}, {}, -1},
        {6998, 9, 0, {236}, {}, -1},
        {7000, 9, 0, {GAME_EVENT_TIP_UPDATA}, {"busy"}, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.result * 100 + r.sub);
        // Reset for each row, because a static keeps the value of the row before: after the
        // sub-code 3 row it holds 2, and the rows after it would not find their -1.
        MasterClientListUIView::CREATE_LAYER_TYPE = -1;
        auto p = std::make_unique<MCMasterTestPacket>();
        // The signed-up flag says nothing about the screen: the stage does.
        p->m_result = r.result, p->m_subCode = r.sub, p->m_value1 = r.stage == 0;
        // The two sub-code 1 rows differ here: stage 3 gives event 226, stage 0 gives 222. The
        // flag set in the line above is 0 for the first and 1 for the second, so a handler that
        // chose by a set flag would swap them.
        p->m_globalState.m_state1 = r.stage;
        EXPECT_EQ(MCMasterTestPacketHandler::Execute(p.get(), nullptr), 1);
        EXPECT_EQ(Ids(), r.events);
        // The result code decides whether a text is shown. For sub-code 9, result 6998 still
        // pushes 236 and shows nothing, while 7000 shows "busy" and holds the event back.
        EXPECT_EQ(Tips(), r.tips);
        EXPECT_EQ(MasterClientListUIView::CREATE_LAYER_TYPE, r.layer);
        Drain();
    }
}

TEST_F(FightSocialHandlerTest, AChampionshipBattleStartsAReplayWithTheNames) {
    auto p = std::make_unique<MCMasterTestPacket>();
    p->m_result = 0, p->m_subCode = 4;
    p->m_name1.Set("Left");
    p->m_name2.Set("Right");
    p->m_fightInfo.result = 1;
    MCMasterTestPacketHandler::Execute(p.get(), nullptr);
    EXPECT_EQ(Pool().getBothFightNameData()->m_firstName.View(), "Left");
    EXPECT_EQ(Pool().getBothFightNameData()->m_secondName.View(), "Right");
    EXPECT_EQ(MainGame::GetSingleton()->GetGameMainProState(), 5);
    EXPECT_EQ(Ids(), (std::vector<int>{GAME_EVENT_BATTLEFIELD_SHOW}));
    // Freeing the packet before the last check makes sure that the battle data holds its own
    // record and not a pointer into the packet.
    p.reset();
    EXPECT_TRUE(Pool().getBattleData()->isWin());
}

TEST_F(FightSocialHandlerTest, TheBossReportListsTheKillerFirst) {
    auto p = std::make_unique<GCWorldBossReport>();
    p->m_bossId = 4;
    p->m_own.m_value = 9;
    p->m_own.m_name.Set("Killer");
    p->m_rankCount = 3;
    p->m_ranks[0].m_value = 1;
    p->m_ranks[0].m_name.Set("First");
    p->m_ranks[1].m_value = -1;
    p->m_ranks[2].m_value = 3;
    p->m_ranks[2].m_name.Set("Third");
    // This handler returns 0 for a handled packet, where most handlers in this suite return 1. Its
    // null packet gives -1, so 0 does not mean a rejected packet here.
    EXPECT_EQ(GCWorldBossReportHandler::Execute(p.get(), nullptr), 0);
    const WorldRankList& report = *Pool().getWorldBossData()->getWorldRankList();
    // The own record comes first, followed by the ranks that hold a value: entry 1 with -1 is
    // skipped, so 1 + 2 records remain and "Third" moves up to index 2.
    ASSERT_EQ(report.getRankVec().size(), 3u);
    EXPECT_EQ(report.getKillReward(), 1);
    EXPECT_EQ(report.getRankVec()[0].m_name.View(), "Killer");
    EXPECT_EQ(report.getRankVec()[2].m_name.View(), "Third");
    EXPECT_EQ(Pool().getWorldBossData()->getWorldBossDataType(), WorldBossData::DATA_REPORT);
    EXPECT_EQ(Ids(), (std::vector<int>{GAME_EVENT_CONVOY_UPDATE}));
}

// ---------------------------------------------------------------------------------------------
// Guild, friends, gold factory and chat.

TEST_F(FightSocialHandlerTest, TakingTheAugurRewardTipsTheTaskItem) {
    FactionPoolData& guild = *Pool().getFactionPoolData();
    auto info = std::make_unique<GCAskFactionAugurInfoPacket>();
    info->m_values[3] = 3;  // augury 3: the id of the task being rewarded
    info->m_values[2] = 4;  // augury 2: the tasks done, another task's id in the table
    GCAskFactionAugurInfoPacketHandler::Execute(info.get(), nullptr);
    ASSERT_EQ(guild.getAugury(GCTakeFactionAugurPacket::kTaskAugury), 3);
    Drain();
    const struct {
        // The tip depends on both values: result 1 with show 0 is silent, result 1 with show 1
        // names the reward, and result 2 with show 1 gives the text for no luck.
        int result, show;
        std::vector<std::string> tips;
    } rows[] = {{1, 0, {}}, {1, 1, {"won Potion x5"}}, {2, 1, {"no luck"}}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.result * 10 + r.show);
        // The rewarded task is the one held before the packet (its values are kept as they were).
        auto info2 = std::make_unique<GCAskFactionAugurInfoPacket>();
        info2->m_values[3] = 3;
        info2->m_values[2] = 4;
        GCAskFactionAugurInfoPacketHandler::Execute(info2.get(), nullptr);
        Drain();
        auto p = std::make_unique<GCTakeFactionAugurPacket>();
        // The two values of 4 name another task of the table. A tip built from them instead of the
        // held task 3 would read "won  x2", so the handler has to look up the reward before it
        // stores the new values.
        p->m_values[0] = r.result, p->m_values[6] = r.show, p->m_values[1] = 4, p->m_values[4] = 4;
        GCTakeFactionAugurPacketHandler::Execute(p.get(), nullptr);
        // The update event has to be the first one; a tip, if there is one, follows it.
        EXPECT_EQ(Ids().front(), GAME_EVENT_FACTION_AUGUR_UPDATE);
        EXPECT_EQ(Tips(), r.tips);
        Drain();
    }
    // A task whose item has no row gives an empty name.
    auto info3 = std::make_unique<GCAskFactionAugurInfoPacket>();
    info3->m_values[3] = 4;
    GCAskFactionAugurInfoPacketHandler::Execute(info3.get(), nullptr);
    Drain();
    auto p = std::make_unique<GCTakeFactionAugurPacket>();
    p->m_values[0] = 1, p->m_values[6] = 1;
    GCTakeFactionAugurPacketHandler::Execute(p.get(), nullptr);
    // The two spaces are intended: the item name between them is empty, and the count 2 of task 4
    // is still shown.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"won  x2"}));
}

TEST_F(FightSocialHandlerTest, TheFriendListAppendsOrStartsAgain) {
    GoodFriendData& friends = *Pool().getGoodFriendData();
    auto p = std::make_unique<GCFriendListPacket>();
    p->m_kind = GCFriendListPacket::kFriendList;
    p->m_count = 1;
    p->m_entries[0].m_guid = Guid(11);
    GCFriendListPacketHandler::Execute(p.get(), nullptr);
    p->m_entries[0].m_guid = Guid(12);
    GCFriendListPacketHandler::Execute(p.get(), nullptr);
    // Without the reset flag the second packet adds to the list, giving 11 and 12. With the flag
    // the list is emptied first, so just 13 remains.
    EXPECT_EQ(friends.getFriendList().size(), 2u);
    p->m_reset = 1;
    p->m_entries[0].m_guid = Guid(13);
    GCFriendListPacketHandler::Execute(p.get(), nullptr);
    ASSERT_EQ(friends.getFriendList().size(), 1u);
    EXPECT_EQ(friends.getFriendList()[0]->guid, Guid(13));
    EXPECT_EQ(friends.getIsinit(), 1);
    // The reset flag is still set from the packet above. The list is therefore cleared as usual
    // and then nothing is added, which leaves it empty instead of keeping the old friend.
    p->m_count = -3;  // a negative count lists nothing
    GCFriendListPacketHandler::Execute(p.get(), nullptr);
    EXPECT_TRUE(friends.getFriendList().empty());
}

TEST_F(FightSocialHandlerTest, AnotherPlayersFactoryIsVisitedAndTheOwnTakesTheRememberedName) {
    auto other = std::make_unique<GCPlantInfoPacket>();
    other->m_otherPlayer = 1;
    other->m_owner = Guid(0x77);
    // The mask tells which parts of the packet count. The lands were never filled in, yet with
    // their bit set the factory gets all six, each with its own index from 0 to 5.
    other->m_mask = GCPlantInfoPacket::kName | GCPlantInfoPacket::kLands;
    other->m_name.Set("Farm");
    GCPlantInfoPacketHandler::Execute(other.get(), nullptr);
    ASSERT_NE(Pool().visitFactory, nullptr);
    EXPECT_EQ(Pool().visitFactory->GetGUID(), Guid(0x77));
    GoldFactoryData& theirs = *Pool().visitFactory->GetPlayerData()->getGoldFactoryData();
    EXPECT_EQ(theirs.getName(), "Farm");
    EXPECT_EQ(theirs.getLandinfoList().size(), 6u);
    EXPECT_EQ(theirs.getLandInfo(5)->landIndex, 5);
    // The pool remembers the name of the visited factory. The own packet below carries no name,
    // since its mask has just the merge time, and the own factory then takes this one.
    EXPECT_EQ(Pool().getReciveName(), "Farm");

    // The own player has to exist before the second packet: with m_otherPlayer left unset, the
    // handler fills the factory of the own player.
    ObjectSelf& self = Self();
    auto own = std::make_unique<GCPlantInfoPacket>();
    own->m_mask = GCPlantInfoPacket::kMergeTime;
    own->m_mergeSeconds = 2;
    GCPlantInfoPacketHandler::Execute(own.get(), nullptr);
    GoldFactoryData& mine = *self.GetPlayerData()->getGoldFactoryData();
    EXPECT_EQ(mine.getName(), "Farm");
    EXPECT_EQ(mine.isInit(), 1);
    // The packet counts in seconds and the store in milliseconds: 2 becomes 2000.
    EXPECT_EQ(mine.getRongheTime(), 2000);
    EXPECT_EQ(Ids(), (std::vector<int>{GAME_EVENT_GOLDFACTORY_UPDATA}));
}

class LandTest : public FightSocialHandlerTest {
protected:
    // Sends a lands packet for the own player first, because a land packet can only change lands
    // that exist. The event this pushes is drained, so the tests see just the events of their own
    // packet.
    GoldFactoryData& Factory() {
        ObjectSelf& self = Self();
        auto lands = std::make_unique<GCPlantInfoPacket>();
        lands->m_mask = GCPlantInfoPacket::kLands;
        GCPlantInfoPacketHandler::Execute(lands.get(), nullptr);
        Drain();
        return *self.GetPlayerData()->getGoldFactoryData();
    }
    // Fills every field whatever the mask says, so a test can tell a field that was skipped
    // because of its mask from one that arrived as 0. The owner is the own player, so the packet
    // goes to the factory that Factory() has prepared.
    std::unique_ptr<GCLandInfoPacket> Land(int index, std::uint16_t mask) {
        auto p = std::make_unique<GCLandInfoPacket>();
        p->m_owner = Self().GetGUID();
        p->m_landIndex = index;
        p->m_mask = mask;
        p->m_produceType = 2, p->m_produceIndex = 3, p->m_produceTime = 40, p->m_produceTotal = 50;
        p->m_bonusRate = 6, p->m_yieldNum = 8, p->m_endTime = 120000, p->m_landState = 1;
        return p;
    }
};

TEST_F(LandTest, AFreedLandClearsWhatTheSamePacketSetButKeepsTheTimes) {
    GoldFactoryData& factory = Factory();
    // The mask selects all the fields at once. The state 1 marks the land as free, and it has to
    // be applied after the others: handled first, the clearing would be undone by the type 2,
    // index 3, bonus 6 and yield 8 of the same packet.
    auto p = Land(2, 0x7F);
    EXPECT_EQ(GCLandInfoPacketHandler::Execute(p.get(), nullptr), 1);
    const FactoryInfo& land = *factory.getLandInfo(2);
    EXPECT_EQ(land.landState, 1);
    EXPECT_EQ(land.produceType, 0);
    EXPECT_EQ(land.produceIndex, 0);
    EXPECT_EQ(land.bonusRate, 0);
    EXPECT_EQ(land.yieldNum, 0);
    EXPECT_EQ(land.coolDownMs, 0);
    EXPECT_EQ(land.produceTime, 40);
    EXPECT_EQ(land.produceTotal, 50);
    // This is the total of 50 seconds in milliseconds, not the 40 of the produce time. It survives
    // the clearing, whereas the cooldown is 0 although the packet carried an end time.
    EXPECT_EQ(land.remainMs, 50000);
    EXPECT_EQ(Ids(), (std::vector<int>{GAME_EVENT_GOLDFACTORY_UPDATA}));
}

TEST_F(LandTest, ALandIndexOutsideTheFactoryChangesNothing) {
    GoldFactoryData& factory = Factory();
    // The six lands have the indices 0 to 5, so 6 is the first one past the end and -1 the last
    // one before the start. The handler still returns 1 for them and pushes nothing.
    for (int index : {7, -1, 6}) {
        SCOPED_TRACE(index);
        auto p = Land(index, GCLandInfoPacket::kProduceType | GCLandInfoPacket::kYield);
        EXPECT_EQ(GCLandInfoPacketHandler::Execute(p.get(), nullptr), 1);
        // The packet carries a yield of 8 and its mask bit is set, so a land written by mistake,
        // for instance after holding the index to the last land, would show here.
        for (FactoryInfo* land : factory.getLandinfoList()) EXPECT_EQ(land->yieldNum, 0);
        EXPECT_TRUE(Ids().empty());
    }
}

TEST_F(FightSocialHandlerTest, ChatMessagesReachTheChannelsWithOneNotification) {
    auto p = std::make_unique<GCChatPacket>();
    p->m_count = 2;
    p->m_messages[0].m_channel = 1;
    p->m_messages[0].m_text.Set("hi");
    p->m_messages[1].m_channel = 3;  // an announcement without text
    EXPECT_EQ(GCChatPacketHandler::Execute(p.get(), nullptr), 1);
    // Two messages give one event, pushed for the whole packet. The announcement has no text, so
    // it adds no notice event, but it is still stored: it is the newest message of channel 0,
    // under the sender name from text 1201.
    EXPECT_EQ(Ids(), (std::vector<int>{GAME_EVENT_CHATMESSAGE_UPDATA}));
    Record newest;
    Pool().getChatData()->GetChatMsg(0, newest, -1);
    EXPECT_EQ(newest.senderName, "System");
    Drain();
    p->m_count = 1;
    p->m_messages[0].m_channel = 3;
    // The same channel with a text also pushes the notice event, ahead of the chat event, and
    // hands it the text as its argument.
    p->m_messages[0].m_text.Set("maintenance");
    GCChatPacketHandler::Execute(p.get(), nullptr);
    EXPECT_EQ(Ids(), (std::vector<int>{GAME_EVENT_NOTICE_UPDATA, GAME_EVENT_CHATMESSAGE_UPDATA}));
    EXPECT_EQ(testenv::PushedEvents().ArgsOf(GAME_EVENT_NOTICE_UPDATA),
              (std::vector<std::string>{"maintenance"}));
}

}  // namespace

namespace {

// Information lines written to the game log of this test's folder that hold the text.
int InfoLines(const std::string& text) {
    // Reads all the log files from the start on each call, so the result is the total since the
    // log was opened. A line counts once however often it holds the text, and a file that cannot
    // be opened adds nothing.
    int count = 0;
    GameLog* log = GameLog::shareGameLog();
    for (int i = 0; i < log->FileCount(); ++i) {
        std::ifstream file(log->FilePath(i));
        for (std::string line; std::getline(file, line);)
            count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

class ReplayLogTest : public FightSocialHandlerTest {
protected:
    void SetUp() override {
        // The base setup runs first, so the log is opened with the test's folder and model already
        // prepared. The path string in the next line is a temporary: its pointer is valid only
        // until Initial returns.
        FightSocialHandlerTest::SetUp();
        GameLog::Initial("replay.log", (m_dir.Path() + "/").c_str(), 1, 2);
    }
};

TEST_F(ReplayLogTest, AReplayWritesItsLogLineButAChampionshipBattleDoesNot) {
    auto fight = std::make_unique<GCFightInfoPacket>();
    GCFightInfoPacketHandler::Execute(fight.get(), nullptr);
    EXPECT_EQ(InfoLines("push battle show"), 1);
    auto master = std::make_unique<MCMasterTestPacket>();
    master->m_result = 0, master->m_subCode = 4;
    MCMasterTestPacketHandler::Execute(master.get(), nullptr);
    // Still 1: the championship battle also ends in main state 5, but adds no line of its own. The
    // count covers both replays, so a second line would make it 2.
    EXPECT_EQ(InfoLines("push battle show"), 1);
    EXPECT_EQ(MainGame::GetSingleton()->GetGameMainProState(), 5);
}

// ---------------------------------------------------------------------------------------------
// Wire to handler: the bytes the server writes, read by the real classes and dispatched.

class StageResultWireTest : public nettest::ConnectedClientTest {
protected:
    void SetUp() override {
        ConnectedClientTest::SetUp();
        testenv::AddModelFixtures(m_tables);
        m_tables.WriteAll();
        // The fixture rows are added after the client has connected, so they have to be written to
        // disk first and then loaded by this call. The check that follows makes sure the
        // connection is still up; if it fails, the test body does not run.
        Game::GetSingleton()->ReInitialWithNewRes();
        ASSERT_EQ(Network().GetNetworkState(), 4);
        // Clears what connecting and reloading pushed before the test starts.
        EventSystem::GetSingleton()->Tick(0);
    }
    testenv::ModelTables m_tables;
};

TEST_F(StageResultWireTest, EveryFieldOfAStageResultReachesTheCampaign) {
    using namespace nettest;
    // level, group, status/stars/challenges bytes, gold, gems, experience, item count, further
    // amount, the items, kind, badges, last amount.
    const std::string body = Le32(102) + Le32(1) + Byte(2) + Byte(3) + Byte(1) + Le32(70) + Le32(5) +
                             Le32(33) + Le32(2) + Le32(9) + Le32(testenv::kFixturePotion) + Le32(4) +
                             Le32(-1) + Le32(8) + Le32(0) + Le32(6) + Le32(11);
    ASSERT_TRUE(Deliver(TestGameServer::RawFrame(104, body)));
    // Deliver only brings the frame to the client. This call reads it, builds the packet and runs
    // the handler, so the model can be checked after it and not before.
    Tick();
    CopySceneManager& copies = *DataPool::GetSingleton()->getCopySceneManager();
    const CopyScene* scene = copies.getCopySceneGroupById(1)->getCopySceneById(102);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getStatus(), 2);
    EXPECT_EQ(scene->getStar(), 3);
    EXPECT_EQ(scene->getChallengeNum(), 1);
    // The amounts on the wire all differ (70, 5, 33, 9, 6 and 11), so a reader that skips or swaps
    // a field puts a visibly wrong number here.
    EXPECT_EQ(scene->lastGold, 70);
    EXPECT_EQ(scene->lastExp, 33);
    EXPECT_EQ(scene->awardCount, 2);
    EXPECT_EQ(scene->awardIds[0], testenv::kFixturePotion);
    EXPECT_EQ(scene->awardCounts[0], 4);
    // The pair with id -1 has to be read in full, or the kind, badges and last amount behind it
    // would shift. It stays in its place and is part of the count of 2.
    EXPECT_EQ(scene->awardIds[1], -1);
    EXPECT_EQ(copies.lastPassedScene, scene);
    // Three stars in one stage of chapter 1 are far from the 30 that give state 3, so its slot 0
    // reads 1.
    EXPECT_EQ(copies.chapterStars[0], 1);
}

}  // namespace
