// The handlers of the login, the player record, heroes and items over the model: the result codes, the
// masks of the player, VIP and hero records, hero and item lists, and a null, empty or ownerless packet.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AdventureData.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameEventDefine.h"
#include "GetGoods.h"
#include "GuideData.h"
#include "HandlerSupport.h"
#include "Item.h"
#include "ItemEquip.h"
#include "LoginData.h"
#include "ModelFixtures.h"
#include "NewGoodsData.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "OtherHeroData.h"
#include "PacketHandlers.h"
#include "PlayerData.h"
#include "PushedEvents.h"
#include "RecordingHost.h"
#include "SelfBagData.h"
#include "SystemTimer.h"
#include "TestGameServer.h"
#include "VIPData.h"
#include "system/Clock.h"

namespace {

// Each table number is passed to both Define and Row in AddRows, so a definition and its rows must
// use the same constant. A row filed under another number would leave the handler without its
// text.
constexpr int kLangUiTable = 22;
constexpr int kChargeTable = 26;
constexpr int kNewSystemTable = 44;
constexpr std::uint64_t kSelfGuid = 0x5E1F;  // the fixture's own player
constexpr int kGoodsOther = 14010001;        // a class-14 item without an item row

// Gives the "cleaned" packet of these tests: fields that a test does not set keep what P's own
// construction gives them. A test therefore names only the fields its case depends on.
template <class P>
std::unique_ptr<P> Make() {
    return std::make_unique<P>();
}

// The shared base of the handler tests. AddRows supplies the texts and level rows the handlers
// look up, Events reads what was pushed, and Drain empties the queue between cases. The model
// comes from ModelTest, and the own player is absent until Self() is called, which is why many
// tests open with a bare Self().
class HandlerTest : public testenv::ModelTest {
protected:
    // In each definition the number after the file name is one more than the highest column its
    // rows fill: columns 0 to 2 need 3, column 5 needs 6, and columns 0 and 1 need 2. Raise it
    // when a row gets a further column.
    void AddRows(testenv::ModelTables& tables) override {
        tables.Define(kLangUiTable, {"LangUI.tab", 3, {}, {1}, {}});
        tables.Define(kChargeTable, {"ChargeNew.tab", 6, {}, {5}, {}});
        tables.Define(kNewSystemTable, {"NewSystem.tab", 2, {}, {}, {}});
        // Codes 79 and 2010 have texts here although their cases expect no tip, so their silence
        // has to come from the handler and not from a missing row. Code 7777 is left out on
        // purpose of its case, which needs a code without a text.
        const struct {
            int table;
            int id;
            const char* text;
        } texts[] = {
            {testenv::kLangTable, 79, "system opened"},
            {testenv::kLangTable, 2010, "quiet"},
            {testenv::kLangTable, 1560, "no hero"},
            {testenv::kLangTable, 12, "old version"},
            {testenv::kLangTable, 715, "update"},
            {testenv::kLangTable, 700, "plain"},
            {testenv::kLangTable, 1244, "bag full of %s"},
            {kLangUiTable, 10619, "no more"},
            {kLangUiTable, 13923, "got %d"},
            {kLangUiTable, 13927, "seven %d"},
            {kLangUiTable, 13928, "eight %d"},
        };
        // The id goes into column 0 as text, the wording into column 1, and every row carries "1"
        // in column 2.
        for (const auto& t : texts) tables.Row(t.table, {{0, std::to_string(t.id)}, {1, t.text}, {2, "1"}});
        // Only charge id 650 gets a row. The charge test relies on 651 having none.
        tables.Row(kChargeTable, {{0, "650"}, {5, "Gem pack"}});
        // Column 1 holds the level at which a row's system opens. The arena test depends on 10 for
        // row 1 and 30 for row 8, and row 5 with level 20 lies between them.
        tables.Row(kNewSystemTable, {{0, "1"}, {1, "10"}});
        tables.Row(kNewSystemTable, {{0, "5"}, {1, "20"}});
        tables.Row(kNewSystemTable, {{0, "8"}, {1, "30"}});
    }
    // The base setup runs first and the event system is initialised on top of it. A test that
    // calls ResetProcessState loses this state and has to repeat the Initial call itself.
    void SetUp() override {
        ModelTest::SetUp();
        EventSystem::GetSingleton()->Initial();
    }
    std::vector<int> Events() const { return testenv::PushedEvents().Ids(); }
    // One tick empties the queue. Cases in a loop need this before they execute, because Events
    // would otherwise still list the previous case's ids, and an equal event pushed again in the
    // same tick is dropped.
    void Drain() { EventSystem::GetSingleton()->Tick(0); }
    // Goes through Self() and dereferences the result, so it is meant for tests that work with an
    // own player, not for those that check its absence.
    PlayerData& Player() { return *Self().GetPlayerData(); }
};

// --- robustness over every id ---------------------------------------------------------------

struct RobustCase {
    // Used only as the trace label, so a failure names the packet id.
    int id;
    // Called with true it hands the handler a null packet, with false a freshly made one.
    std::function<int(bool null)> run;
    int withoutSelf;  // the result of a cleaned packet on an initialised pool without the own player
};

// Binds a packet type to its handler. The lambda captures nothing and builds a new packet on each
// call, so one run cannot leave values behind for the next.
template <class P, class H>
RobustCase Case(int id, int withoutSelf) {
    return {id,
            [](bool null) {
                auto packet = Make<P>();
                return H::Execute(null ? nullptr : packet.get(), nullptr);
            },
            withoutSelf};
}

// The second argument is the result expected for a cleaned packet while there is no own player.
// The player detail, VIP, hero and item info handlers give 0 there, the others 1. A new handler
// needs a line here to be covered by both passes of the test below.
std::vector<RobustCase> RobustCases() {
    return {
        Case<GCTimePacket, GCTimePacketHandler>(2, 1),
        Case<GCRetRolelistPacket, GCRetRolelistPacketHandler>(41, 1),
        Case<GCRetUserDataReadyPacket, GCRetUserDataReadyPacketHandler>(44, 1),
        Case<GCRetEnterScenePacket, GCRetEnterScenePacketHandler>(46, 1),
        Case<GCGameResultPacket, GCGameResultPacketHandler>(5, 1),
        Case<GCRetHumanDetailAttrPacket, GCRetHumanDetailAttrPacketHandler>(61, 0),
        Case<GCSendVIPDataPacket, GCSendVIPDataPacketHandler>(446, 0),
        Case<GCRetChargePacket, GCRetChargePacketHandler>(341, 1),
        Case<GCNewHeroListPacket, GCNewHeroListPacketHandler>(81, 0),
        Case<GCHeroDetailAttrPacket, GCHeroDetailAttrPacketHandler>(82, 0),
        Case<GCHeroDeletePacket, GCHeroDeletePacketHandler>(83, 0),
        Case<GCHeroPosChangePacket, GCHeroPosChangePacketHandler>(84, 0),
        Case<GCDecomposeHeroPacket, GCDecomposeHeroPacketHandler>(92, 0),
        Case<GCNewItemListPacket, GCNewItemListPacketHandler>(21, 1),
        Case<GCItemPosChangePacket, GCItemPosChangePacketHandler>(23, 1),
        Case<GCSwapItemPacket, GCSwapItemPacketHandler>(24, 1),
        Case<GCItemInfoPacket, GCItemInfoPacketHandler>(25, 0),
        Case<GCItemDeletePacket, GCItemDeletePacketHandler>(27, 1),
        Case<GCItemListNotifyPacket, GCItemListNotifyPacketHandler>(29, 1),
        Case<GCBoxItemOpenPacket, GCBoxItemOpenPacketHandler>(31, 1),
        Case<GCEquipManufactureListPacket, GCEquipManufactureListPacketHandler>(71, 1),
        Case<GCEquipStrenPacket, GCEquipStrenPacketHandler>(441, 1),
        Case<GCCompoundPacket, GCCompoundPacketHandler>(443, 1),
        Case<GCHandbookPacket, GCHandbookPacketHandler>(484, 1),
    };
}

// Runs the whole list twice. The first pass, on the initialised pool, checks results: 0 for null,
// and the listed value for a cleaned packet. The second pass, on a bare pool, only requires that
// each handler returns.
TEST_F(HandlerTest, NullCleanedAndBackgroundPackets) {
    for (const RobustCase& c : RobustCases()) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.run(true), 0) << "a null packet";
        EXPECT_EQ(c.run(false), c.withoutSelf) << "a cleaned packet without the own player";
        // Checked after each handler, because one that created the own player would change the
        // conditions, and so the expected results, of all handlers after it.
        EXPECT_EQ(Objects().getSelf(), nullptr) << "nothing makes the own player";
    }
    // The background case: a pool made by its constructor only, no stores, no objects.
    testenv::ResetProcessState();
    // Called for its side effect: the first access after the reset constructs the pool. The
    // returned pointer is not needed.
    DataPool::GetSingleton();
    EventSystem::GetSingleton()->Initial();
    for (const RobustCase& c : RobustCases()) {
        SCOPED_TRACE(c.id);
        // The result is dropped on purpose. What counts on the bare pool is that the handler gets
        // through without stores or objects to work on.
        c.run(false);
    }
}

// --- game result (5) ------------------------------------------------------------------------

struct ResultCase {
    // Becomes the trace label of the case.
    const char* name;
    int code;
    // Goes into m_value. Its meaning depends on the code: a switch for 12, a number to pass on for
    // 204, a hero table id for 85.
    int value;
    // 0 means that the packet's GUID is not set at all, which gives the invalid GUID of the 1561
    // case.
    std::uint64_t guid;
    // Written to the pool before the handler runs. Code 1560 sets evolveHeroFlag in mode 0 and
    // leaves it alone in mode 1.
    int evolveMode;
    std::vector<int> events;  // in push order
    // Extra checks that run after the event comparison. May be nullptr when the events say enough.
    std::function<void(HandlerTest&, DataPool&)> check;
};

// Sends one result packet per code through the same handler, on one pool that is put back before
// each case. Every code must return 1, the unknown one included, so a difference shows only in the
// events and the pool's fields.
TEST_F(HandlerTest, GameResultCodes) {
    // The cases for 1560 and 91 look this hero up by GUID 0x901, so it has to exist before the
    // loop starts.
    MakeHero(0x901, testenv::kFixtureHero);
    const std::string none;
    const std::vector<ResultCase> cases = {
        {"79 sets the new-system flag, no tip",
         79,
         3,
         0,
         1,
         {},
         [](HandlerTest&, DataPool& p) { EXPECT_EQ(p.isNewSystem, 1); }},
        {"2010 shows no tip", 2010, 0, 0, 1, {}, nullptr},
        {"a plain code shows its text", 700, 0, 0, 1, {GAME_EVENT_TIP_UPDATA}, nullptr},
        {"an unknown code without a text changes nothing", 7777, 0, 0, 1, {}, nullptr},
        {"123 pushes only 69", 123, 0, 0, 1, {GAME_EVENT_USER_INFO_BUY_ACTION}, nullptr},
        {"12 with 1: only the version tip",
         12,
         1,
         0,
         1,
         {GAME_EVENT_TIP_UPDATA},
         [](HandlerTest& t, DataPool&) {
             // Value 1 selects the text of row 715, "update", and not row 12's own "old version".
             // The whole argument list is compared.
             EXPECT_EQ(testenv::PushedEvents().ArgsOf(GAME_EVENT_TIP_UPDATA),
                       (std::vector<std::string>{"update"}));
             (void)t;
         }},
        {"12 with 0: its own text, no version tip",
         12,
         0,
         0,
         1,
         {GAME_EVENT_TIP_UPDATA},
         [](HandlerTest&, DataPool&) {
             EXPECT_EQ(testenv::PushedEvents().ArgsOf(GAME_EVENT_TIP_UPDATA),
                       (std::vector<std::string>{"old version"}));
         }},
        {"204 carries the value",
         204,
         42,
         0,
         1,
         {GAME_EVENT_USER_INFO_TIPS},
         [](HandlerTest&, DataPool&) {
             // The number arrives as text: m_value 42 becomes the event argument "42".
             EXPECT_EQ(testenv::PushedEvents().ArgsOf(GAME_EVENT_USER_INFO_TIPS),
                       (std::vector<std::string>{"42"}));
         }},
        {"206 carries -1",
         206,
         42,
         0,
         1,
         {GAME_EVENT_USER_INFO_TIPS},
         [](HandlerTest&, DataPool&) {
             // The packet carries 42 here as well, so "-1" shows that code 206 does not pass the
             // packet's value on.
             EXPECT_EQ(testenv::PushedEvents().ArgsOf(GAME_EVENT_USER_INFO_TIPS),
                       (std::vector<std::string>{"-1"}));
         }},
        {"2227 closes the guild screens in order",
         2227,
         0,
         0,
         1,
         {GAME_EVENT_FACTION_OPTION_CLOSE, GAME_EVENT_FACTION_MEMBER_CLOSE, GAME_EVENT_FACTION_MAINUI_CLOSE,
          GAME_EVENT_FACTION_OPTION_MEMBER_CLOSE, GAME_EVENT_FACTION_STORE_CLOSE, GAME_EVENT_TASKINFO_UPDATA,
          GAME_EVENT_FACTION_AUGUR_CLOSE},
         nullptr},
        {"1560 selects the hero, no generic tip",
         1560,
         0,
         0x901,
         0,
         {GAME_EVENT_HERO_EVOLVE_UPDATA},
         [](HandlerTest&, DataPool& p) {
             // A failed ASSERT leaves only this lambda, which is enough to keep the next line from
             // reading through a null pointer.
             ASSERT_NE(p.selectHero, nullptr);
             EXPECT_EQ(p.selectHero->GetGUID(), X_GUID(0x901));
             // Set because this case runs in mode 0. The case after it sends the same packet in
             // mode 1 and expects 0.
             EXPECT_EQ(p.evolveHeroFlag, 1);
         }},
        {"1560 in revert mode leaves the hero flag",
         1560,
         0,
         0x901,
         1,
         {GAME_EVENT_HERO_EVOLVE_UPDATA},
         [](HandlerTest&, DataPool& p) { EXPECT_EQ(p.evolveHeroFlag, 0); }},
        {"1561 with an invalid GUID only sets the back flag",
         1561,
         0,
         0,
         1,
         {},
         [](HandlerTest&, DataPool& p) {
             EXPECT_EQ(p.evolveBackFlag, 1);
             // The loop cleared the selection beforehand, so null means that the handler selected
             // nothing for the invalid GUID.
             EXPECT_EQ(p.selectHero, nullptr);
         }},
        {"91 selects the hero",
         91,
         0,
         0x901,
         1,
         {GAME_EVENT_HERO_EVOLVE_UPDATA},
         [](HandlerTest&, DataPool& p) { ASSERT_NE(p.selectHero, nullptr); }},
        {"85 takes the preview hero",
         85,
         testenv::kFixtureHero,
         0,
         1,
         {},
         [](HandlerTest& t, DataPool& p) {
             // Compared by address: the selection has to be the very object the manager returns
             // for this table id, not a copy with equal data.
             EXPECT_EQ(p.selectHero, p.getObjectManager()->FindFakeHero(testenv::kFixtureHero));
             (void)t;
             // The loop sets this flag to 1 before each case, so 0 can only come from the handler.
             EXPECT_EQ(p.heroInfoBackFlag, 0);
         }},
        {"51 ends the role creation",
         51,
         0,
         0,
         1,
         {GAME_EVENT_SELECTROLE_UPDATE},
         [](HandlerTest&, DataPool& p) { EXPECT_FALSE(p.creatingRole); }},
    };
    // Each turn sets the pool's fields, empties the queue, sends one packet and then compares. A
    // new field that a check reads must be reset here too, or a case could pass on what an earlier
    // one left.
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        DataPool& pool = Pool();
        pool.selectHero = nullptr;
        pool.evolveHeroFlag = 0;
        pool.evolveBackFlag = 0;
        pool.isNewSystem = 0;
        // Starts at 1, and creatingRole at true, because codes 85 and 51 clear them. Starting from
        // the cleared state would prove nothing.
        pool.heroInfoBackFlag = 1;
        pool.creatingRole = true;
        pool.evolveMode = c.evolveMode;
        Drain();
        auto packet = Make<GCGameResultPacket>();
        packet->m_code = c.code;
        packet->m_value = c.value;
        // Set for every code. The tips of code 12 are still expected to hold table texts, so the
        // packet's own text must not replace them.
        packet->m_text.Set("server text");
        if (c.guid) packet->m_guid = X_GUID(c.guid);
        EXPECT_EQ(GCGameResultPacketHandler::Execute(packet.get(), nullptr), 1);
        // Compares the whole list, so an extra event, a missing one or a changed order fails, and
        // an empty list demands that nothing was pushed.
        EXPECT_EQ(Events(), c.events);
        if (c.check) c.check(*this, pool);
    }
    (void)none;
}

// The counterpart of the 85 case above. That one takes the preview hero for its table id; this
// table id belongs to a hero held by the own player, and that instance becomes the selection.
TEST_F(HandlerTest, GameResult85FallsBackToTheOwnHero) {
    ObjectHero* own = MakeHero(0x902, testenv::kFixtureNotAHero);
    // The container gets its size before a hero is put into slot 0.
    Self().SetHeroVectorSize(4, EM_HERO_CONTAINER_NORMAL);
    Self().Add_Hero(0, EM_HERO_CONTAINER_NORMAL, own, 0);
    auto packet = Make<GCGameResultPacket>();
    packet->m_code = 85;
    packet->m_value = testenv::kFixtureNotAHero;
    GCGameResultPacketHandler::Execute(packet.get(), nullptr);
    EXPECT_EQ(Pool().selectHero, own);
}

TEST_F(HandlerTest, GameResult1560WithoutObjectsTipsItsText) {
    testenv::ResetProcessState();
    DataPool::GetSingleton();  // constructed only: no object manager
    EventSystem::GetSingleton()->Initial();
    // The reset came after the fixture's setup, so the tables are registered again. The expected
    // tip is the text of row 1560 and cannot be found without them.
    m_tables.RegisterAll();
    auto packet = Make<GCGameResultPacket>();
    packet->m_code = 1560;
    packet->m_guid = X_GUID(0x901);
    EXPECT_EQ(GCGameResultPacketHandler::Execute(packet.get(), nullptr), 1);
    EXPECT_EQ(testenv::PushedEvents().ArgsOf(GAME_EVENT_TIP_UPDATA), (std::vector<std::string>{"no hero"}));
}

// The none GUID must not be treated as the id of a hero. Nothing is created under it, the earlier
// selection stays, and the code falls back to its plain text tip, unlike the case with GUID 0x901,
// which pushes the evolve event instead.
TEST_F(HandlerTest, GameResult1560WithANoneGuidMakesNoHero) {
    ObjectHero* earlier = MakeHero(0x903, testenv::kFixtureHero);
    Pool().selectHero = earlier;
    // Mode 0 is the one in which a found hero sets evolveHeroFlag, so the 0 expected below is
    // meaningful.
    Pool().evolveMode = 0;
    Pool().evolveHeroFlag = 0;
    Drain();
    auto packet = Make<GCGameResultPacket>();
    packet->m_code = 1560;
    packet->m_guid = X_GUID(X_GUID::kNone);
    EXPECT_EQ(GCGameResultPacketHandler::Execute(packet.get(), nullptr), 1);
    EXPECT_EQ(Objects().FindInstance(OBJECT_TYPE_HERO, X_GUID(X_GUID::kNone)), nullptr);
    EXPECT_EQ(Pool().selectHero, earlier);
    EXPECT_EQ(Pool().evolveHeroFlag, 0);
    EXPECT_EQ(Events(), std::vector<int>{GAME_EVENT_TIP_UPDATA});
    EXPECT_EQ(testenv::PushedEvents().ArgsOf(GAME_EVENT_TIP_UPDATA), (std::vector<std::string>{"no hero"}));
}

TEST_F(HandlerTest, GameResult50SavesTheNameAndCreatesThePlayer) {
    // Installed before the packet is handled, since the recorder can only report calls made after
    // it is in place.
    testenv::RecordingHost& host = testenv::RecordingHost::Install();
    Pool().getLoginData()->setLoginName("Hero");
    Pool().getLoginData()->setServerId(3);
    auto packet = Make<GCGameResultPacket>();
    packet->m_code = 50;
    GCGameResultPacketHandler::Execute(packet.get(), nullptr);
    // Stops the test when the call is missing, as the next line reads entry 0 of the list. The
    // server id is expected as argument 0 and the login name as argument 2.
    ASSERT_EQ(host.Count("CreatePlyaer"), 1);
    const auto call = host.CallsOf("CreatePlyaer")[0];
    EXPECT_EQ(call.args[0].number, 3);
    EXPECT_EQ(call.args[2].text, "Hero");
}

// --- VIP data (446) -------------------------------------------------------------------------

TEST_F(HandlerTest, VipMaskChangesOnlyItsBits) {
    VIPData& vip = *Player().getVIPData();
    // Known starting values for the two fields that must survive: the experience against a
    // negative value, the arena count against masks without its bit.
    vip.setVipExp(7);
    vip.setArenaTimes(7);
    // Each row sends one mask bit, fills the field that belongs to it and reads the member back.
    // Two rows do not read back what they sent: experience -5 is refused and leaves 7, and gift
    // data 77 reads as 1.
    const struct {
        std::uint32_t bit;
        std::function<void(GCSendVIPDataPacket&)> set;
        std::function<int(const VIPData&)> get;
        int expected;
        std::vector<int> events;
    } cases[] = {
        {0x1,
         [](GCSendVIPDataPacket& p) { p.m_vipLevel = 3; },
         [](const VIPData& v) { return v.getVipLvl(); },
         3,
         {}},
        {0x2,
         [](GCSendVIPDataPacket& p) { p.m_vipExp = -5; },
         [](const VIPData& v) { return v.getVipExp(); },
         7,
         {}},
        {0x4,
         [](GCSendVIPDataPacket& p) { p.m_adventureTimes = 4; },
         [](const VIPData& v) { return v.getAdventureTimes(); },
         4,
         {}},
        {0x8,
         [](GCSendVIPDataPacket& p) { p.m_physicalTimes = 5; },
         [](const VIPData& v) { return v.getPhysicalTimes(); },
         5,
         {}},
        {0x200,
         [](GCSendVIPDataPacket& p) { p.m_buyRuneTimes = 6; },
         [](const VIPData& v) { return static_cast<int>(v.getVipBuyRuneTime()); },
         6,
         {}},
        {0x10,
         [](GCSendVIPDataPacket& p) { p.m_arenaTimes = 8; },
         [](const VIPData& v) { return v.getArenaTimes(); },
         8,
         {}},
        {0x20,
         [](GCSendVIPDataPacket& p) { p.m_makeFortuneTimes = 9; },
         [](const VIPData& v) { return v.getMakeFortuneTimes(); },
         9,
         {}},
        {0x40,
         [](GCSendVIPDataPacket& p) { p.m_giftData = 77; },
         [](const VIPData& v) { return v.getGiftData(); },
         1,
         {}},
        {0x80,
         [](GCSendVIPDataPacket& p) { p.m_gainPowerTimes = 10; },
         [](const VIPData& v) { return v.getGainPowerTimes(); },
         10,
         {GAME_EVENT_GOODFRIEND_UPDATA}},
        {0x100,
         [](GCSendVIPDataPacket& p) { p.m_lockeyTimes = 11; },
         [](const VIPData& v) { return v.getLockeyTimes(); },
         11,
         {GAME_EVENT_NEWACTIVITY_UPDATA}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bit);
        Drain();
        // Taken anew in each turn, because the row for bit 0x10 changes the count from 7 to 8 and
        // later rows must keep that 8.
        const int arenaBefore = vip.getArenaTimes();
        auto packet = Make<GCSendVIPDataPacket>();
        packet->m_mask = c.bit;
        c.set(*packet);
        packet->m_arenaTimes = 99;  // travels only under its own bit
        // The line above has overwritten the arena row's own value with 99, so it is set again: 8,
        // then 99, then 8. For all other rows 99 stays in the packet and must not reach the model.
        if (c.bit == 0x10) c.set(*packet);
        EXPECT_EQ(GCSendVIPDataPacketHandler::Execute(packet.get(), nullptr), 1);
        EXPECT_EQ(c.get(vip), c.expected);
        if (c.bit != 0x10) {
            EXPECT_EQ(vip.getArenaTimes(), arenaBefore);
        }
        EXPECT_EQ(Events(), c.events);
    }
    Drain();
    auto all = Make<GCSendVIPDataPacket>();
    // 0x3FF is the ten bits of the table together. Only 0x80 and 0x100 push events, and each event
    // is expected once, in this order.
    all->m_mask = 0x3FF;
    GCSendVIPDataPacketHandler::Execute(all.get(), nullptr);
    EXPECT_EQ(Events(), (std::vector<int>{GAME_EVENT_GOODFRIEND_UPDATA, GAME_EVENT_NEWACTIVITY_UPDATA}));
}

// --- player detail (61) ---------------------------------------------------------------------

// yyMMddHHmm of a device time, as the clock packs it (32-bit pattern).
std::uint32_t Packed(std::time_t t) {
    // Splits the time in local time, so the result depends on the device's time zone just as a
    // device clock does.
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections. 23 December 2026,
    // 04:26 gives 26, 12, 23, 04, 26 and so 2612230426. That is above 2^31 but below 2^32, so the
    // sum is built in 64 bits and read as unsigned. Seconds are not kept.
    const std::uint64_t v = static_cast<std::uint64_t>((tm.tm_year + 1900) % 100) * 100000000ULL +
                            static_cast<std::uint64_t>(tm.tm_mon + 1) * 1000000ULL + tm.tm_mday * 10000ULL +
                            tm.tm_hour * 100ULL + tm.tm_min;
    // Keeps the low 32 bits. Two-digit years up to 42 fit unchanged; from 43 on the number passes
    // 4294967295 and wraps.
    return static_cast<std::uint32_t>(v);
}

// Writes the lowest byte first: 3 becomes 03 00 00 00. The caller must leave room for four bytes
// from offset on, as nothing is checked here.
void PutBlockInt(GCRetHumanDetailAttrPacket& p, int offset, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p.m_block[offset + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Adds a builder for player records to the fixture. The tests set mask bits through it and then
// fill the matching fields by hand.
class PlayerDetailTest : public HandlerTest {
protected:
    // Addresses the record to the own player, since the handler turns away any other. A bit set
    // here without its field filled sends the cleaned value, so a caller has to keep the two in
    // step.
    std::unique_ptr<GCRetHumanDetailAttrPacket> Detail(std::initializer_list<int> bits) {
        auto p = Make<GCRetHumanDetailAttrPacket>();
        p->m_player = X_GUID(kSelfGuid);
        for (int bit : bits) p->m_mask.SetBit(bit);
        return p;
    }
};

TEST_F(PlayerDetailTest, BitsReachTheirMembers) {
    Self();
    // One row per mask bit: how to fill the field, how to read the member, and the value expected.
    // The player is kept between rows, and each row reads a different member. The 1 << 40 under
    // bit 41 would be lost if the value passed through 32 bits on its way.
    const struct {
        int bit;
        std::function<void(GCRetHumanDetailAttrPacket&)> set;
        std::function<long long(PlayerData&)> get;
        long long expected;
    } cases[] = {
        {0, [](GCRetHumanDetailAttrPacket& p) { p.m_name.Set("Ann"); },
         [](PlayerData& d) { return d.getName() == "Ann" ? 1 : 0; }, 1},
        {1, [](GCRetHumanDetailAttrPacket& p) { p.m_level = 4; }, [](PlayerData& d) { return d.GetLevel(); },
         4},
        {3, [](GCRetHumanDetailAttrPacket& p) { p.m_exp = 33; }, [](PlayerData& d) { return d.GetExp(); },
         33},
        {6, [](GCRetHumanDetailAttrPacket& p) { p.m_gold = 500; }, [](PlayerData& d) { return d.GetGold(); },
         500},
        {7, [](GCRetHumanDetailAttrPacket& p) { p.m_gems = 12; }, [](PlayerData& d) { return d.GetGem(); },
         12},
        {31, [](GCRetHumanDetailAttrPacket& p) { p.m_bagSize = 60; },
         [](PlayerData& d) { return d.getBagSize(); }, 60},
        {44, [](GCRetHumanDetailAttrPacket& p) { p.m_headIconId = 9; },
         [](PlayerData& d) { return d.getHeadIconId(); }, 9},
        {41, [](GCRetHumanDetailAttrPacket& p) { p.m_value41 = 1ULL << 40; },
         [](PlayerData& d) { return d.GetCombatPower(); }, 1LL << 40},
        {30, [](GCRetHumanDetailAttrPacket& p) { p.m_figureHeroId = 31; },
         [](PlayerData& d) { return d.GetDetailInt(30); }, 31},
        {26, [](GCRetHumanDetailAttrPacket& p) { p.m_value26 = 27; },
         [](PlayerData& d) { return d.GetDetailInt(26); }, 27},
        {43, [](GCRetHumanDetailAttrPacket& p) { p.m_tipGroup = 5; },
         [](PlayerData&) { return DataPool::GetSingleton()->getGuideData()->getTipGroup(); },
         6},  // the group after the finished one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bit);
        // Only the row's own bit is set, so a handler that stored the value under a neighbouring
        // bit would leave the member unchanged.
        auto p = Detail({c.bit});
        c.set(*p);
        EXPECT_EQ(GCRetHumanDetailAttrPacketHandler::Execute(p.get(), nullptr), 1);
        EXPECT_EQ(c.get(Player()), c.expected);
    }
}

TEST_F(PlayerDetailTest, FromWireBytes) {
    Self();
    // Builds the body byte by byte and decodes it, so the read order and widths are tested along
    // with the handler. The fields follow the mask in rising bit order except for bit 60, and a
    // wrong width would shift everything behind it.
    nettest::ClientFrame frame;
    frame.id = 61;
    // Appends the lowest byte first; width is the field's size in bytes on the wire. The body
    // comes to 46 bytes.
    auto put = [&frame](std::uint64_t v, int width) {
        for (int i = 0; i < width; ++i) frame.body.push_back(static_cast<char>(v >> (8 * i)));
    };
    put(kSelfGuid, 8);
    // The high word comes first and counts its bits from 32: 41, 44 and 60 become 9, 12 and 28,
    // which gives 0x10001200.
    put((1u << (41 - 32)) | (1u << (44 - 32)) | (1u << (60 - 32)), 4);  // mask word 1
    // Bits 1, 6 and 9 give 0x242.
    put((1u << 1) | (1u << 6) | (1u << 9), 4);                          // mask word 0
    put(5, 2);                                                          // bit 1: level
    put(700, 4);                                                        // bit 6: gold
    put(33, 4);                                                         // bit 9: action points
    // Larger than 32 bits can hold, so a decoder or member that keeps only the low half would
    // yield 0.
    put(1ULL << 33, 8);                                                 // bit 41: combat power
    put(99, 8);                                                         // bit 60, travelling before bit 43
    put(12, 4);                                                         // bit 44: head icon
    auto packet = Make<GCRetHumanDetailAttrPacket>();
    // Nothing after this is worth checking if decoding fails, so the test ends here in that case.
    ASSERT_TRUE(nettest::TestGameServer::Decode(frame, *packet));
    EXPECT_EQ(GCRetHumanDetailAttrPacketHandler::Execute(packet.get(), nullptr), 1);
    EXPECT_EQ(Player().GetLevel(), 5);
    EXPECT_EQ(Player().GetGold(), 700);
    EXPECT_EQ(Player().GetActionPoint(), 33);
    EXPECT_EQ(Player().GetCombatPower(), 1LL << 33);
    EXPECT_EQ(Player().GetDetailInt64(), 99);
    EXPECT_EQ(Player().getHeadIconId(), 12);
}

// A record for GUID 0x999 returns 0 instead of 1 and leaves gold and the event queue alone,
// although its mask and value are well formed.
TEST_F(PlayerDetailTest, AnotherPlayersRecordIsIgnored) {
    Self();
    auto p = Detail({6});
    p->m_player = X_GUID(0x999);
    p->m_gold = 500;
    EXPECT_EQ(GCRetHumanDetailAttrPacketHandler::Execute(p.get(), nullptr), 0);
    EXPECT_NE(Player().GetGold(), 500);
    EXPECT_TRUE(Events().empty());
}

TEST_F(PlayerDetailTest, AllBitsGiveTheEventOrder) {
    Self();
    auto p = Detail({0, 1, 6, 7, 27, 28, 29});
    // Level 1 is below the opening levels 10 and 30 of the new-system rows.
    p->m_level = 1;
    GCRetHumanDetailAttrPacketHandler::Execute(p.get(), nullptr);
    // Equal events pushed again in one tick are dropped by the queue, so later repeats vanish.
    const std::vector<int> expected = {
        GAME_EVENT_USER_INFO_UPDATA,     GAME_EVENT_COLLECTION_ACTIVITY_UPDATA,
        GAME_EVENT_MESSAGE_UPDATA,       GAME_EVENT_COMPOSE_UPDATA,
        GAME_EVENT_TEAMLIST_UPDATA,      GAME_EVENT_HEROTEAMLIST_UPDATA,
        GAME_EVENT_SMALLFRIEND_UPDATA,   GAME_EVENT_MAINPAGE_UPDATA,
        GAME_EVENT_LEVELLIST_UPDATA,     GAME_EVENT_ACTIVITY_QIYU_DAOZEI_UPDATA,
        GAME_EVENT_ACTIVITY_QIYU_UPDATA, GAME_EVENT_RANKLIST_UPDATA,
        GAME_EVENT_TASKINFO_UPDATA,      GAME_EVENT_BAGOWN_UPDATA,
        GAME_EVENT_RUNE_UPDATA,          GAME_EVENT_GOLDFACTORY_UPDATA,
        GAME_EVENT_NIUDAN_UPDATA,        GAME_EVENT_SECRETSTORE_UPDATA,
        GAME_EVENT_USEITEM_UPDATA,       GAME_EVENT_FACTION_STORE_UPDATE,
        GAME_EVENT_POWER_STORE_UPDATE};
    // The order is part of what is tested. An event moved within the handler changes where its
    // first push falls, and only that first push is visible here.
    EXPECT_EQ(Events(), expected);
    EXPECT_EQ(Pool().navgPage, 2);
}

// Checks the two countdowns, in milliseconds, against a fixed time. The rune stamp is an end time:
// 1800 s ahead gives 1800000. The hour stamp is a start time with one hour to run: 600 s ago
// leaves 3000 s, so 3000000. Two hours old gives 0 for both and must not wrap to a huge unsigned
// number.
TEST_F(PlayerDetailTest, CountdownsOnAnInjectedClock) {
    Self();
    const std::time_t now = 1798000000;  // a 2026 date: its yyMMddHHmm is above 2^31
    // Captures the time by value, so every later reading returns the same moment. This moment lies
    // 40 s past a full minute while the packed stamps hold whole minutes, so the exact results
    // hold only if the seconds are dropped on both sides.
    sys::SetWallSource([now] { return now; });
    const struct {
        const char* name;
        std::time_t runeStamp;
        std::time_t hourStamp;
        unsigned runeMs;
        unsigned hourMs;
    } cases[] = {
        {"half an hour ahead, ten minutes ago", now + 1800, now - 600, 1800000u, 3000000u},
        {"two hours old", now - 7200, now - 7200, 0u, 0u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = Detail({48, 34});
        p->m_runeTimes = Packed(c.runeStamp);
        // The counter and the hour stamp have no fields of their own; they are placed in the
        // packet's raw block at the offsets the packet type names.
        PutBlockInt(*p, GCRetHumanDetailAttrPacket::kTimesNumberOffset, 3);
        PutBlockInt(*p, GCRetHumanDetailAttrPacket::kTimeNumberOffset, Packed(c.hourStamp));
        GCRetHumanDetailAttrPacketHandler::Execute(p.get(), nullptr);
        EXPECT_EQ(Player().getRunetimes(), c.runeMs);
        EXPECT_EQ(Player().gettimeNum(), c.hourMs);
        EXPECT_EQ(Player().gettimesNum(), 3);
    }
    // Same bits, but no stamp filled in: both countdowns must read 0 and not a time reckoned from
    // an empty date.
    auto zero = Detail({48, 34});
    GCRetHumanDetailAttrPacketHandler::Execute(zero.get(), nullptr);
    EXPECT_EQ(Player().getRunetimes(), 0u);
    EXPECT_EQ(Player().gettimeNum(), 0u);
}

TEST_F(PlayerDetailTest, ArenaUnlockFlagsFollowTheNewSystemLevels) {
    Self();
    // The levels sit on both sides of the two thresholds. At 9 both flags are pending, 10 clears
    // the arena flag (row 1), 29 still leaves the second pending, and 30 clears it (row 8).
    const struct {
        int level;
        int arena;
        int second;
    } steps[] = {{9, 1, 1}, {10, 0, 1}, {29, 0, 1}, {30, 0, 0}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.level);
        auto p = Detail({1});
        p->m_level = static_cast<std::int16_t>(s.level);
        GCRetHumanDetailAttrPacketHandler::Execute(p.get(), nullptr);
        EXPECT_EQ(handlers::ArenaUnlock::pendingArena, s.arena);
        EXPECT_EQ(handlers::ArenaUnlock::pendingSecond, s.second);
    }
    // The flags are static and the arena flag is already 0 from the steps above, so without this
    // the last check could not fail.
    handlers::ArenaUnlock::Reset();
    auto p = Detail({1});
    p->m_level = 20;  // past row 5 at once
    GCRetHumanDetailAttrPacketHandler::Execute(p.get(), nullptr);
    EXPECT_EQ(handlers::ArenaUnlock::pendingArena, 0);
}

// The same packet is handled twice. The first run finds justEntered at 1, submits the role and
// sets it to 0, so the second run submits nothing. GetPlayerLevel is not bound to that flag and is
// called both times.
TEST_F(PlayerDetailTest, SubmitsTheRoleOnceAfterEntering) {
    testenv::RecordingHost& host = testenv::RecordingHost::Install();
    Self();
    LoginData& login = *Pool().getLoginData();
    // Differs from the name in the packet, so the checks show that "New" is both submitted and
    // stored.
    login.setLoginName("Old");
    login.setJustEntered(1);
    auto p = Detail({0, 1});
    p->m_name.Set("New");
    p->m_level = 7;
    GCRetHumanDetailAttrPacketHandler::Execute(p.get(), nullptr);
    GCRetHumanDetailAttrPacketHandler::Execute(p.get(), nullptr);
    ASSERT_EQ(host.Count("SubmitExtendData"), 1);
    EXPECT_EQ(host.CallsOf("SubmitExtendData")[0].args[1].text, "New");
    EXPECT_EQ(host.CallsOf("SubmitExtendData")[0].args[2].number, 7);
    EXPECT_EQ(login.getLoginName(), "New");
    EXPECT_EQ(login.getJustEntered(), 0);
    EXPECT_EQ(host.Count("GetPlayerLevel"), 2);
}

// --- heroes ---------------------------------------------------------------------------------

std::unique_ptr<GCNewHeroListPacket> HeroList(std::uint64_t owner, int kind,
                                              std::vector<std::uint64_t> heroes) {
    // Builds a hero list in which hero i has the GUID heroes[i] and stands at position i, all with
    // the same table id. The container size is 10, so a test that changes a position has to stay
    // below that.
    auto p = Make<GCNewHeroListPacket>();
    p->m_owner = X_GUID(owner);
    p->m_purpose = static_cast<std::uint8_t>(kind);
    p->m_containerType = 0;
    p->m_containerSize = 10;
    p->m_heroCount = static_cast<int>(heroes.size());
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        p->m_heroes[i].m_attr.m_guid = X_GUID(heroes[i]);
        p->m_heroes[i].m_attr.m_tableId = testenv::kFixtureHero;
        p->m_heroes[i].m_position = static_cast<std::int16_t>(i);
    }
    return p;
}

// Goes through the purposes of a hero list in three parts: purpose 0 fills the own container, 1
// and 4 to 7 show another player's team, and 2 and 3 change neither the own heroes nor the event
// queue.
TEST_F(HandlerTest, HeroListKinds) {
    Self();
    auto first = HeroList(kSelfGuid, 0, {0x11, 0x12});
    EXPECT_EQ(GCNewHeroListPacketHandler::Execute(first.get(), nullptr), 1);
    EXPECT_EQ(Self().getHeroNum(EM_HERO_CONTAINER_NORMAL), 2);

    // The first list is sent again before each row, so 0x11 and 0x12 are held at positions 0 and
    // 1. A plain list with 0x13 at position 5 then makes 3. With either the stale flag or the
    // packet's clear field set, the old heroes go first and 1 remains.
    const struct {
        const char* name;
        bool stale;
        int clear;
        int expected;
    } replace[] = {{"a list adds", false, 0, 3},
                   {"stale flag replaces", true, 0, 1},
                   {"reset flag replaces", false, 1, 1}};
    for (const auto& r : replace) {
        SCOPED_TRACE(r.name);
        GCNewHeroListPacketHandler::Execute(first.get(), nullptr);
        // Set after the first list has been handled, because handling a list clears this flag, as
        // the check at the end of the loop shows.
        Self().SetResetHeroList(r.stale);
        auto next = HeroList(kSelfGuid, 0, {0x13});
        next->m_heroes[0].m_position = 5;
        next->m_clear = r.clear;
        GCNewHeroListPacketHandler::Execute(next.get(), nullptr);
        EXPECT_EQ(Self().getHeroNum(EM_HERO_CONTAINER_NORMAL), r.expected);
        EXPECT_FALSE(Self().GetResetHeroList());
    }

    // The second number is the compareFrom expected afterwards. Purposes 1, 6 and 7 store 1, 5 and
    // 6; purposes 4 and 5 leave the 9 that was written before the call.
    const struct {
        int kind;
        int compareFrom;
    } kinds[] = {{1, 1}, {6, 5}, {7, 6}, {4, 9}, {5, 9}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        Pool().compareFrom = 9;
        Drain();
        auto other = HeroList(0x777, k.kind, {0x21, 0x22, 0x23});
        other->m_ownerName.Set("Rival");
        other->m_teamPower = 1234;
        GCNewHeroListPacketHandler::Execute(other.get(), nullptr);
        EXPECT_EQ(Pool().compareFrom, k.compareFrom);
        EXPECT_EQ(Pool().getOtherHeroData()->heroes.size(), 3u);
        EXPECT_EQ(Pool().getOtherHeroData()->fightValue, 1234);
        EXPECT_EQ(Events(), (std::vector<int>{GAME_EVENT_TEAMCOMPARE_SHOW}));
    }
    // The count is compared with the one before the call, since the loops above have left heroes
    // in the container.
    for (int kind : {2, 3}) {
        SCOPED_TRACE(kind);
        Drain();
        const int before = Self().getHeroNum(EM_HERO_CONTAINER_NORMAL);
        auto p = HeroList(0x888, kind, {0x31});
        EXPECT_EQ(GCNewHeroListPacketHandler::Execute(p.get(), nullptr), 1);
        EXPECT_EQ(Self().getHeroNum(EM_HERO_CONTAINER_NORMAL), before);
        EXPECT_TRUE(Events().empty());
    }
}

TEST_F(HandlerTest, HeroDetailOwnAndOthers) {
    Self();
    // One packet is sent twice with only the owner changed. For the own player an unknown hero is
    // refused with 0 and no object appears. For another player the same hero is created and
    // filled.
    auto detail = Make<GCHeroDetailAttrPacket>();
    detail->m_owner = X_GUID(kSelfGuid);
    detail->m_hero = X_GUID(0x41);
    detail->m_mask.SetBit(26);
    detail->m_mask.SetBit(35);
    detail->m_armour = 17;
    detail->m_awakeLevel = 3;
    EXPECT_EQ(GCHeroDetailAttrPacketHandler::Execute(detail.get(), nullptr), 0) << "an own hero not held";
    // Also needed for the second half: it proves that the object found there was made by the
    // second call.
    EXPECT_EQ(Objects().FindInstance(OBJECT_TYPE_HERO, X_GUID(0x41)), nullptr);

    detail->m_owner = X_GUID(0x777);
    EXPECT_EQ(GCHeroDetailAttrPacketHandler::Execute(detail.get(), nullptr), 1);
    auto* other = static_cast<ObjectHero*>(Objects().FindInstance(OBJECT_TYPE_HERO, X_GUID(0x41)));
    // The pointer is read right after this, so a missing hero has to end the test.
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetArmor(), 17);
    EXPECT_EQ(other->GetAwakeLevel(), 3);
    EXPECT_TRUE(Events().empty()) << "events only for own heroes";
}

// Lowest byte first, width bytes in all. A value wider than that loses its upper bytes.
void PutLe(std::string& bytes, std::uint64_t v, int width) {
    for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>(v >> (8 * i)));
}

// The body written from the wire layout, so a value taken from the wrong member fails.
TEST_F(HandlerTest, HeroDetailFromWireBytes) {
    // In this packet the mask stands before the owner and the hero, while in packet 61 the
    // player's GUID comes first. Bit 35 is bit 3 of the high word, so the two words are 8 and
    // 0x4000000.
    nettest::ClientFrame frame;
    frame.id = 82;
    PutLe(frame.body, 1u << (35 - 32), 4);  // mask word 1
    PutLe(frame.body, 1u << 26, 4);         // mask word 0
    PutLe(frame.body, 0x777, 8);            // another player
    PutLe(frame.body, 0x42, 8);             // the hero
    PutLe(frame.body, 23, 4);               // bit 26: armour
    PutLe(frame.body, 4, 4);                // bit 35: awakening level
    auto packet = Make<GCHeroDetailAttrPacket>();
    ASSERT_TRUE(nettest::TestGameServer::Decode(frame, *packet));
    EXPECT_EQ(GCHeroDetailAttrPacketHandler::Execute(packet.get(), nullptr), 1);
    auto* hero = static_cast<ObjectHero*>(Objects().FindInstance(OBJECT_TYPE_HERO, X_GUID(0x42)));
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetArmor(), 23);
    EXPECT_EQ(hero->GetAwakeLevel(), 4);
}

TEST_F(HandlerTest, HeroPositionMovesOnlyOwnHeroes) {
    // Ten slots, so that every position used below, 8 included, is valid and an empty slot cannot
    // be explained by a container that is too small.
    Self().SetHeroVectorSize(10, EM_HERO_CONTAINER_NORMAL);
    ObjectHero* hero = MakeHero(0x51, testenv::kFixtureHero);
    Self().Add_Hero(2, EM_HERO_CONTAINER_NORMAL, hero, 0);
    ObjectHero* loose = MakeHero(0x52, testenv::kFixtureHero);  // never placed: position -1
    // The rows build on each other and must keep their order. 0x51 starts in slot 2, stays there,
    // moves to 4 and is still there when 0x52 enters slot 6. The last row names 0x51 with another
    // owner, so it must stay in 4 and slot 8 must remain empty.
    const struct {
        const char* name;
        std::uint64_t owner;
        std::uint64_t hero;
        int position;
        std::vector<std::pair<int, std::uint64_t>> slots;  // expected (slot, hero) pairs, 0 for empty
    } cases[] = {
        {"unchanged keeps the hero", kSelfGuid, 0x51, 2, {{2, 0x51}}},
        {"a move empties the old slot", kSelfGuid, 0x51, 4, {{2, 0}, {4, 0x51}}},
        {"a never-placed hero just enters", kSelfGuid, 0x52, 6, {{4, 0x51}, {6, 0x52}}},
        {"another player's hero stays out", 0x777, 0x51, 8, {{4, 0x51}, {8, 0}}},
    };
    (void)loose;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = Make<GCHeroDetailAttrPacket>();
        p->m_owner = X_GUID(c.owner);
        p->m_hero = X_GUID(c.hero);
        // Bit 1 announces the container type and bit 2 the position. Both are sent, as a position
        // has a meaning only within its container.
        p->m_mask.SetBit(1);
        p->m_containerType = 0;
        p->m_mask.SetBit(2);
        p->m_position = c.position;
        GCHeroDetailAttrPacketHandler::Execute(p.get(), nullptr);
        for (const auto& [slot, guid] : c.slots) {
            ObjectHero* at = Self().getHero(static_cast<unsigned>(slot), EM_HERO_CONTAINER_NORMAL);
            if (guid == 0) {
                EXPECT_EQ(at, nullptr) << slot;
            } else {
                ASSERT_NE(at, nullptr) << slot;
                EXPECT_EQ(at->GetGUID(), X_GUID(guid)) << slot;
            }
        }
    }
}

TEST_F(HandlerTest, HeroDeleteAndDecompose) {
    // Slots 0 to 3 are filled with heroes 0x60 to 0x63. The delete packet names the first three by
    // slot and GUID, which leaves one. Its two events are expected once for the packet, not once
    // per hero.
    Self().SetHeroVectorSize(10, EM_HERO_CONTAINER_NORMAL);
    for (int i = 0; i < 4; ++i)
        Self().Add_Hero(i, EM_HERO_CONTAINER_NORMAL, MakeHero(0x60 + i, testenv::kFixtureHero), 0);
    auto del = Make<GCHeroDeletePacket>();
    del->m_containerType = 0;
    del->m_count = 3;
    for (int i = 0; i < 3; ++i) {
        del->m_heroes[i].m_position = static_cast<std::uint8_t>(i);
        del->m_heroes[i].m_hero = X_GUID(0x60 + i);
    }
    EXPECT_EQ(GCHeroDeletePacketHandler::Execute(del.get(), nullptr), 1);
    EXPECT_EQ(Self().getHeroNum(EM_HERO_CONTAINER_NORMAL), 1);
    EXPECT_EQ(Events(), (std::vector<int>{GAME_EVENT_HERO_EVOLVE_UPDATA, GAME_EVENT_COMPOSE_UPDATA}));

    auto dec = Make<GCDecomposeHeroPacket>();
    dec->m_gold = 300;
    dec->m_count = 3;
    // Two entries with the same table id are merged: 2 and 5 are expected as one pair with 7.
    dec->m_items[0] = {testenv::kFixturePotion, 2};
    dec->m_items[1] = {testenv::kFixturePotion, 5};
    dec->m_items[2] = {12999999, 1};  // no preview: skipped
    EXPECT_EQ(GCDecomposeHeroPacketHandler::Execute(dec.get(), nullptr), 1);
    EXPECT_EQ(Pool().decomposeGoods, (std::vector<std::pair<int, int>>{{testenv::kFixturePotion, 7}}));
    ASSERT_NE(Pool().getGetGoods(), nullptr);
    EXPECT_EQ(Pool().getGetGoods()->gold, 300);
    // Decomposing marks the own hero list as stale. The list sent next then replaces the hero left
    // in slot 3, so the count stays 1; without the mark 0x63 and 0x70 would make 2.
    EXPECT_TRUE(Self().GetResetHeroList());
    auto list = HeroList(kSelfGuid, 0, {0x70});
    GCNewHeroListPacketHandler::Execute(list.get(), nullptr);
    EXPECT_EQ(Self().getHeroNum(EM_HERO_CONTAINER_NORMAL), 1) << "the next list replaces the whole list";
}

// --- items ----------------------------------------------------------------------------------

std::unique_ptr<GCNewItemListPacket> ItemList(int container, std::vector<std::pair<std::uint64_t, int>> items,
                                              int tableId) {
    // Each pair is an item's GUID and its place, and all items share one table id. Container 1 is
    // read back below as the equipment container and 0 as the goods container.
    auto p = Make<GCNewItemListPacket>();
    p->m_containerType = static_cast<std::uint8_t>(container);
    p->m_containerSize = 20;
    p->m_count = static_cast<int>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        p->m_items[i].m_place = static_cast<std::int16_t>(items[i].second);
        p->m_items[i].m_item.m_guid = X_GUID(items[i].first);
        p->m_items[i].m_item.m_tableId = tableId;
    }
    return p;
}

// Follows one GUID through several lists. With the same table id the object is kept and only
// moves; with another table id a new object takes over the GUID.
TEST_F(HandlerTest, ItemListTwiceKeepsOneItemPerGuid) {
    SelfBagData& bag = *Pool().getSelfBagData();
    auto first = ItemList(1, {{0xA1, 0}, {0xA2, 1}}, testenv::kFixtureSword);
    EXPECT_EQ(GCNewItemListPacketHandler::Execute(first.get(), nullptr), 1);
    Item* sword = Objects().FindItem(X_GUID(0xA1));
    ASSERT_NE(sword, nullptr);
    // 0xA1 moves from place 0 to 3 while 0xA2 stays at 1. Slot 0 must then be empty, or one item
    // would show up twice in the bag.
    auto second = ItemList(1, {{0xA1, 3}, {0xA2, 1}}, testenv::kFixtureSword);
    GCNewItemListPacketHandler::Execute(second.get(), nullptr);
    EXPECT_EQ(Objects().FindItem(X_GUID(0xA1)), sword) << "updated in place";
    EXPECT_EQ(bag.getItem(0, EM_ITEM_CONTAINER_EQUIP), nullptr) << "its old slot emptied";
    EXPECT_EQ(bag.getItem(3, EM_ITEM_CONTAINER_EQUIP), sword);

    // From here on the test compares only the address of sword and no longer reads through it, as
    // its GUID now belongs to another object.
    auto changed = ItemList(1, {{0xA1, 3}}, testenv::kFixtureShield);
    GCNewItemListPacketHandler::Execute(changed.get(), nullptr);
    Item* shield = Objects().FindItem(X_GUID(0xA1));
    ASSERT_NE(shield, nullptr);
    EXPECT_NE(shield, sword) << "another table id makes a new item";
    EXPECT_EQ(shield->GetTableId(), testenv::kFixtureShield);

    // A hero list after it binds the live item.
    auto heroes = HeroList(kSelfGuid, 0, {0xB1});
    // The hero refers to its equipment by GUID. The item must exist before the hero list arrives,
    // and the GUID must lead to the shield, not to the replaced sword.
    heroes->m_heroes[0].m_attr.m_equipGuid[1] = X_GUID(0xA1);
    // A hero list without an own player returns 0 and stores nothing, so the player is made before
    // the packet is handled.
    Self();
    GCNewHeroListPacketHandler::Execute(heroes.get(), nullptr);
    auto* hero = static_cast<ObjectHero*>(Objects().FindInstance(OBJECT_TYPE_HERO, X_GUID(0xB1)));
    ASSERT_NE(hero, nullptr);
    bool bound = false;
    // Accepts any of the six slots, because the test is about which object is bound and not about
    // where it sits.
    for (int slot = 0; slot < 6; ++slot) bound = bound || hero->GetEquip(slot, false) == shield;
    EXPECT_TRUE(bound);
}

TEST_F(HandlerTest, ItemListHandsOnTheModelCounts) {
    struct Case {
        const char* name;
        int container;
        int tableId;
        std::vector<std::uint64_t> values;  // one record each, 64-bit value as on the wire
        int gained;                         // the one gained entry's count
    };
    // How a record turns into a count depends on the item: a sword counts 1 although its value is
    // 0, the potion's 5 is taken as it is, and for the rune only the low part counts, so
    // 0x700000000002 gives 2. Two rune records of 3 and 2 end up as one entry with 5.
    const Case cases[] = {
        {"equipment", 1, testenv::kFixtureSword, {0}, 1},
        {"counted goods", 0, testenv::kFixturePotion, {5}, 5},
        {"a stone carries its count in the value", 2, testenv::kFixtureRune, {0x7000'0000'0002}, 2},
        {"stones of one table id merge", 2, testenv::kFixtureRune, {3, 2}, 5},
    };
    // Raised for every record across all cases, so each item is new. A repeated GUID would update
    // an item that is already held.
    std::uint64_t guid = 0xE00;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto packet = Make<GCNewItemListPacket>();
        packet->m_containerType = static_cast<std::uint8_t>(c.container);
        packet->m_containerSize = 20;
        packet->m_count = static_cast<int>(c.values.size());
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            packet->m_items[i].m_place = static_cast<std::int16_t>(i);
            packet->m_items[i].m_item.m_guid = X_GUID(++guid);
            packet->m_items[i].m_item.m_tableId = c.tableId;
            packet->m_items[i].m_item.m_value64 = c.values[i];
        }
        ASSERT_EQ(GCNewItemListPacketHandler::Execute(packet.get(), nullptr), 1);
        const GetGoods* goods = Pool().getGetGoods();
        ASSERT_NE(goods, nullptr);
        // Exactly one entry in every case, which also shows that the gains of the previous packet
        // are not carried over.
        ASSERT_EQ(goods->getResolveCount(), 1);
        EXPECT_EQ(goods->getResolveItem(0).count, c.gained);
        EXPECT_EQ(goods->getResolveItem(0).tableId, c.tableId);
    }
}

// The pool's selectEquip is a plain pointer to an item. Once the item is deleted that pointer must
// be null, or later users of the selection would reach for an object that is gone.
TEST_F(HandlerTest, ItemDeleteClearsTheSelectionFirst) {
    auto list = ItemList(1, {{0xC1, 2}}, testenv::kFixtureSword);
    GCNewItemListPacketHandler::Execute(list.get(), nullptr);
    Pool().selectEquip = static_cast<ItemEquip*>(Objects().FindItem(X_GUID(0xC1)));
    // Makes sure that something is selected, since the null expected at the end would otherwise
    // prove nothing.
    ASSERT_NE(Pool().selectEquip, nullptr);
    Drain();
    auto del = Make<GCItemDeletePacket>();
    del->m_container = 1;
    del->m_count = 1;
    // The place and the GUID both name the sword put in by the list above.
    del->m_items[0].m_place = 2;
    del->m_items[0].m_item = X_GUID(0xC1);
    EXPECT_EQ(GCItemDeletePacketHandler::Execute(del.get(), nullptr), 1);
    EXPECT_EQ(Pool().selectEquip, nullptr);
    EXPECT_EQ(Pool().getSelfBagData()->getItem(2, EM_ITEM_CONTAINER_EQUIP), nullptr);
    EXPECT_EQ(Objects().FindItem(X_GUID(0xC1)), nullptr);
}

TEST_F(HandlerTest, ItemInfoCountAbove254Tips) {
    auto list = ItemList(0, {{0xD1, 0}}, kGoodsOther);
    GCNewItemListPacketHandler::Execute(list.get(), nullptr);
    Drain();
    auto info = Make<GCItemInfoPacket>();
    info->m_container = 0;
    info->m_place = 0;
    info->m_tableId = kGoodsOther;
    info->m_mask = GCItemInfoPacket::kOwner;
    // One more than the 254 in the test's name, so it is the first count that brings the tip. The
    // count is taken over although the mask names only kOwner.
    info->m_count = 255;
    EXPECT_EQ(GCItemInfoPacketHandler::Execute(info.get(), nullptr), 1);
    EXPECT_EQ(Pool().getSelfBagData()->getItem(0, EM_ITEM_CONTAINER_GOODS)->GetCount(), 255);
    EXPECT_EQ(testenv::PushedEvents().ArgsOf(GAME_EVENT_TIP_UPDATA),
              (std::vector<std::string>{"bag full of "}))
        << "a missing item row gives an empty name";
    ASSERT_FALSE(Events().empty());
    // The tip has to come before the other events of this packet.
    EXPECT_EQ(Events().front(), GAME_EVENT_TIP_UPDATA);
}

TEST_F(HandlerTest, ItemNotices) {
    // The kind of the last award decides. {1, 2} then {7, 4} ends in kind 7, so the tip reads
    // "seven 4" and nothing is kept. {7, 1} then {1, 2} ends in kind 1, so the pop-up event is
    // pushed and both records are kept.
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> awards;  // (kind, count)
        std::vector<int> events;
        std::string tip;
        int kept;
    } cases[] = {
        {"last kind 7 tips and empties",
         {{1, 2}, {7, 4}},
         {GAME_EVENT_TIP_UPDATA, GAME_EVENT_USEITEM_UPDATA},
         "seven 4",
         0},
        {"last kind 3", {{3, 9}}, {GAME_EVENT_TIP_UPDATA, GAME_EVENT_USEITEM_UPDATA}, "got 9", 0},
        {"another kind opens the pop-up",
         {{7, 1}, {1, 2}},
         {GAME_EVENT_ITEM_BOX_TIP, GAME_EVENT_USEITEM_UPDATA},
         "",
         2},
        {"an empty list", {}, {GAME_EVENT_USEITEM_UPDATA}, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Drain();
        auto p = Make<GCItemListNotifyPacket>();
        p->m_count = static_cast<int>(c.awards.size());
        for (std::size_t i = 0; i < c.awards.size(); ++i) {
            p->m_awards[i].m_kind = static_cast<std::uint8_t>(c.awards[i].first);
            p->m_awards[i].m_count = c.awards[i].second;
            p->m_awards[i].m_tableId = testenv::kFixturePotion;
        }
        EXPECT_EQ(GCItemListNotifyPacketHandler::Execute(p.get(), nullptr), 1);
        EXPECT_EQ(Events(), c.events);
        // An empty tip in the table means that the row makes no claim about the text. The event
        // list has already shown whether a tip was pushed.
        if (!c.tip.empty()) {
            EXPECT_EQ(testenv::PushedEvents().ArgsOf(GAME_EVENT_TIP_UPDATA),
                      (std::vector<std::string>{c.tip}));
        }
        EXPECT_EQ(Pool().getNewGoodsData()->getCount(), c.kept);
    }
}

// Negative entries are filtered out: 4, -1, 6 leaves 4 and 6. When nothing remains after
// filtering, the stored list is kept and no event is pushed.
TEST_F(HandlerTest, ManufactureListKeepsTheOldOnAllNegative) {
    auto p = Make<GCEquipManufactureListPacket>();
    p->m_count = 3;
    p->m_entries[0] = 4;
    p->m_entries[1] = -1;
    p->m_entries[2] = 6;
    GCEquipManufactureListPacketHandler::Execute(p.get(), nullptr);
    EXPECT_EQ(Pool().manufactureList, (std::vector<int>{4, 6}));
    Drain();
    // Entry 1 still holds -1 from the first packet, so all three entries are now negative.
    p->m_entries[0] = -2;
    p->m_entries[2] = -3;
    GCEquipManufactureListPacketHandler::Execute(p.get(), nullptr);
    EXPECT_EQ(Pool().manufactureList, (std::vector<int>{4, 6}));
    EXPECT_TRUE(Events().empty());
    p->m_count = -5;  // a negative count reads as none
    EXPECT_EQ(GCEquipManufactureListPacketHandler::Execute(p.get(), nullptr), 1);
}

TEST_F(HandlerTest, EquipStrengtheningOnTheFirstMatch) {
    auto list = ItemList(1, {{0xE1, 0}, {0xE2, 1}}, testenv::kFixtureSword);
    GCNewItemListPacketHandler::Execute(list.get(), nullptr);
    // The packet names the second of two equal swords by GUID. Only that one may be selected and
    // marked, so a match by table id would pick 0xE1 and fail.
    auto p = Make<GCEquipStrenPacket>();
    p->m_equip = X_GUID(0xE2);
    EXPECT_EQ(GCEquipStrenPacketHandler::Execute(p.get(), nullptr), 1);
    auto* second = static_cast<ItemEquip*>(Objects().FindItem(X_GUID(0xE2)));
    EXPECT_EQ(Pool().selectEquip, second);
    EXPECT_EQ(second->getStrenShow(), 1);
    EXPECT_EQ(static_cast<ItemEquip*>(Objects().FindItem(X_GUID(0xE1)))->getStrenShow(), 0);
}

TEST_F(HandlerTest, CompositionCountIsBounded) {
    auto p = Make<GCCompoundPacket>();
    // Both parts are announced, but only the list is filled in; the first pair keeps its cleaned
    // values.
    p->m_flags = GCCompoundPacket::kFirstPair | GCCompoundPacket::kList;
    p->m_count = 2;
    p->m_entries[0] = {testenv::kFixturePotion, 2};
    // The largest positive 32-bit number. Adding the 2 before it would overflow an int, and one
    // record per unit would use up memory, so the handler has to limit the count. The 2000 below
    // is a generous ceiling for the test, not the handler's own limit.
    p->m_entries[1] = {testenv::kFixturePotion, 0x7fffffff};
    EXPECT_EQ(GCCompoundPacketHandler::Execute(p.get(), nullptr), 1);
    EXPECT_LT(Pool().getNewGoodsData()->getCount(), 2000) << "no record per unit of 2^31";
    EXPECT_EQ(Events(), (std::vector<int>{GAME_EVENT_ITEM_BOX_TIP}));
}

// Charge id 650 has a row, so the purchase starts with the name from its column 5. Id 651 has
// none, and the number of buyGold calls must stay at 1.
TEST_F(HandlerTest, ChargeStartsThePurchaseOnlyWithItsRow) {
    testenv::RecordingHost& host = testenv::RecordingHost::Install();
    auto p = Make<GCRetChargePacket>();
    p->m_chargeId = 650;
    p->m_billNumber = 77;
    p->m_roleId.Set("r1");
    EXPECT_EQ(GCRetChargePacketHandler::Execute(p.get(), nullptr), 1);
    ASSERT_EQ(host.Count("buyGold"), 1);
    EXPECT_EQ(host.CallsOf("buyGold")[0].args[0].number, 6);
    EXPECT_EQ(host.CallsOf("buyGold")[0].args[1].text, "Gem pack");
    p->m_chargeId = 651;
    GCRetChargePacketHandler::Execute(p.get(), nullptr);
    EXPECT_EQ(host.Count("buyGold"), 1);
}

}  // namespace
