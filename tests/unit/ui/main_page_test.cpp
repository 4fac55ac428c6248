// The main page over the test game server: what every feature button writes, asks and opens, the
// badges with the drop-down, the gold-factory gate, the tutorial hook and what a rebuild leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AchievementData.h"
#include "Activity/CGAskHuoDongListPacket.h"
#include "AudioCalls.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "FactionPoolData.h"
#include "GoldFactory/CGAskPlantInfoPacket.h"
#include "Guild/GCFactionCreatePacket.h"
#include "MagicBook/CGMagicBookPacket.h"
#include "MagicBook/GCPowerMallDataPacket.h"
#include "MagicBookData.h"
#include "Mail/Mail.h"
#include "MailData.h"
#include "MessageTipData.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "PushedEvents.h"
#include "RequestKit.h"
#include "SceneManger.h"
#include "ScreenDriver.h"
#include "ScreenKit.h"
#include "Service/AchieveData.h"
#include "Service/CGAskAchievementPacket.h"
#include "Service/CGAskClearUINoticeDataPacket.h"
#include "Service/CGAskSendUINoticeDataPacket.h"
#include "Service/GCSendUINoticeDataPacket.h"
#include "UISystem.h"
#include "VIPData.h"
#include "guidelinesLayer.h"
#include "main/MainPageUIView.h"
#include "shop/SecretStoreUIView.h"
#include "shop/taskInfoUIView.h"
#include "stage/Stage.h"
#include "system/Audio.h"

namespace {

constexpr int kLangUITable = 22;
constexpr int kMutexTable = 13;
constexpr int kNewSystemTable = 44;
constexpr int kPowerMallTable = 82;
constexpr int kAchieveTable = 28;

using Ids = std::vector<int>;

// A test shows the page with Open, puts data into the pool or the player and calls a handler or
// onDataUpdate. It then reads the result back through Badges, the pushed event ids, the sent
// frames or the sound counters.
class MainPageTest : public nettest::RequestTest {
protected:
    void SetUp() override {
        m_tables.Define(kLangUITable, {"LangUI.tab", 3, {}, {1}, {}});
        m_tables.Define(kNewSystemTable, {"NewSystem.tab", 2, {}, {}, {}});
        m_tables.Define(kMutexTable, {"UIMutexTable.tab", 11, {}, {}, {}});
        m_tables.Define(kPowerMallTable, {"SpecialPowerMall.tab", 2, {}, {}, {}});
        // Every group side by side: the screens the buttons open leave the page up.
        for (int group = 0; group <= 9; ++group) {
            // Cell 0 is the group's number and cells 1 to 10 are its entries towards the groups,
            // all -1 here.
            std::map<int, std::string> row{{0, std::to_string(group)}};
            for (int cell = 1; cell <= 10; ++cell) row[cell] = "-1";
            m_tables.Row(kMutexTable, row);
        }
        // The tip of the gold-factory gate: with the level filled in for %d it reads "Opens at
        // level 25".
        m_tables.Row(kLangUITable, {{0, "10018"}, {1, "Opens at level %d"}, {2, "1"}});
        // Ids 1 to 4 open at level 5 and id 5 opens at level 25. The last one is the line the
        // gold-factory gate is tested against.
        for (int line = 0; line < 5; ++line)
            m_tables.Row(kNewSystemTable, {{0, std::to_string(line + 1)}, {1, line == 4 ? "25" : "5"}});
        // Thresholds in ascending order, up to above 2^31 for a power above it.
        for (const auto& [id, power] : std::vector<std::pair<int, const char*>>{
                 {501, "1000"}, {502, "2000000000"}, {503, "2100000000"}, {504, "2147483647"}, {505, "7"}})
            m_tables.Row(kPowerMallTable, {{0, std::to_string(id)}, {1, power}});
        m_tables.Define(kAchieveTable, {"Achieve.tab", 18, {}, {}, {}});
        // VIP gifts: the id range is (100000, 100099]; column 17 is the VIP level a gift needs.
        for (const auto& [id, vip] : std::vector<std::pair<int, int>>{
                 {100000, 0}, {100001, 1}, {100002, 2}, {100003, 3}, {100099, 0}, {100100, 0}})
            m_tables.Row(kAchieveTable, {{0, std::to_string(id)}, {17, std::to_string(vip)}});
        // Steps 1, 3 and 107 belong to this page, each in a group of its own. The guide test needs
        // all three: 1 and 107 get an overlay, 3 gets none.
        for (const auto& [step, group] : std::vector<std::pair<int, int>>{{1, 1}, {3, 2}, {107, 3}})
            m_tables.GuideStep(step, group, "MainPage");
        nettest::RequestTest::SetUp();

        stage::Stage::Shared().Assets().SetPermissive(true);
        testenv::AddLayoutPaths();
        SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_STATUS_MAIN);
        m_driver.Step();
        // Level 30 lies above the gold factory's 25, so its button opens the factory unless a test
        // lowers the level.
        Player().SetLevel(30);
        // These two are static and outlive a test, so they are reset here. Otherwise a tab chosen
        // by one test would still be set in the next.
        SecretStoreUIView::s_beginType = -1;
        taskInfoUIView::CURRENT_LAYER_TYPE = 0;
    }

    // Finds the page by its type among all registered screens. It throws when there is none, since
    // a reference cannot report that.
    MainPageUI& Ui() {
        for (const auto& ui : UISystem::GetSingleton()->getAllUI())
            if (auto* page = dynamic_cast<MainPageUI*>(ui.get())) return *page;
        throw std::logic_error("no main page");
    }
    // The view is fetched anew on every call, because showing the page again may replace it. A
    // pointer kept across Open may be stale.
    MainPageUIView* View() { return static_cast<MainPageUIView*>(Ui().getView()); }
    PlayerData& Player() { return *Self().GetPlayerData(); }
    DataPool& Pool() { return *DataPool::GetSingleton(); }
    // Shows the page; the frames it sent on the way.
    nettest::Frames Open() {
        return FramesOf(
            [] { EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_MAINPAGE_SHOW); });
    }
    // Loads the counts straight into the pool, with no frame from the server and no refresh of the
    // page. The badges follow through onDataUpdate, the drop-down button or the page's timer. The
    // list must not be longer than the packet's m_counts.
    void Counts(const std::vector<int>& counts) {
        GCSendUINoticeDataPacket packet;
        for (std::size_t i = 0; i < counts.size(); ++i)
            packet.m_counts[i] = static_cast<std::int16_t>(counts[i]);
        Pool().getMessageTipData()->load(&packet);
    }
    // Badge numbers of the slots, 0 for a hidden badge.
    std::vector<int> Badges(const std::vector<int>& slots) {
        // The numbers come back in the order of the slots asked for, whatever their order on the
        // page. A visible badge must show a number, as std::stoi throws on other text.
        std::vector<int> shown;
        for (int slot : slots) {
            const stage::Sprite* badge = View()->badges()->getBadge(slot);
            const stage::GlyphLabel* number = View()->badges()->getNumber(slot);
            shown.push_back(badge && badge->IsVisible() && number ? std::stoi(number->Text()) : 0);
        }
        return shown;
    }
    // A running total since the counting began, so a test has to compare the values before and
    // after a press.
    static int Sounds(const char* name) { return testenv::AudioCalls(name); }
    // Keeps order and repeats, so comparing with an expected list also catches a request sent
    // twice or too early.
    static Ids FrameIds(const nettest::Frames& frames) {
        Ids ids;
        for (const auto& frame : frames) ids.push_back(frame.id);
        return ids;
    }

    stage::testing::ScreenDriver m_driver;
};

// Each handler is fetched by its selector name and called without a sender. One row of the table
// then names all that it may do: the events pushed, the requests sent, the sound played and the
// values written to shared state.
TEST_F(MainPageTest, EverySelectorWritesAsksAndOpens) {
    Open();
    ASSERT_NE(View(), nullptr);
    Counts({3, 1, 2, 0, 0, 4, 0, 0, 0, 0});  // so the clear requests go out
    const int hd = CGAskHuoDongListPacket::kPacketID;
    const int ach = CGAskAchievementPacket::kPacketID;
    const int clear = CGAskClearUINoticeDataPacket::kPacketID;
    const int book = CGMagicBookPacket::kPacketID;
    const int factory = CGAskPlantInfoPacket::kPacketID;
    struct Case {
        const char* selector;
        Ids events;
        Ids requests;
        const char* sound;  // null: none
        std::function<void()> check;
    };
    auto nothing = [] {};
    // Several buttons lead to the same place and differ in what they write first. VIP, CZ and
    // Market all open the secret store, but with the begin type 2, 3 and unchanged. RW and CJ send
    // the same request and open different screens.
    const Case cases[] = {
        {"onButtonRW",
         {GAME_EVENT_TASKINFO_SHOW},
         {ach},
         "ge_btn_common",
         [] { EXPECT_EQ(taskInfoUIView::CURRENT_LAYER_TYPE, 1); }},
        {"onButtonCJ", {GAME_EVENT_ACHIEVEMENTVIEW_SHOW}, {ach}, "ge_btn_common", nothing},
        {"onButtonDL", {GAME_EVENT_COLLECTION_ACTIVITY_SHOW}, {}, "ge_btn_common", nothing},
        {"onButtonHD", {GAME_EVENT_NEWACTIVITY_SHOW}, {hd}, "ge_btn_common", nothing},
        {"onButtonVIP",
         {GAME_EVENT_SECRETSTORE_SHOW},
         {},
         nullptr,
         [] { EXPECT_EQ(SecretStoreUIView::s_beginType, 2); }},
        {"onButtonCZ",
         {GAME_EVENT_SECRETSTORE_SHOW},
         {},
         nullptr,
         [] { EXPECT_EQ(SecretStoreUIView::s_beginType, 3); }},
        {"onButtonZLSC", {GAME_EVENT_POWER_STORE_SHOW}, {}, "ge_btn_common", nothing},
        {"onButtonBB", {}, {}, "ge_btn_sel", nothing},
        // The bag opens when its event runs and clears its own notice then, not in this row.
        {"onButtonCK", {GAME_EVENT_BAGOWN_SHOW}, {}, "ge_btn_common", [this] { FramesOf([] {}); }},
        {"onButtonJL",
         {GAME_EVENT_HEROREPLACE_SHOW},
         {clear},
         "ge_btn_common",
         [this] {
             // Opening the list this way is tied to the type 4 and to no hero picked beforehand.
             EXPECT_EQ(Pool().replaceType, 4);
             EXPECT_EQ(Pool().pickHero, nullptr);
         }},
        {"onButtonZB",
         {GAME_EVENT_EQUIP_LIST_SHOW},
         {clear},
         "ge_btn_common",
         [this] {
             EXPECT_EQ(Pool().navgPage, 10);
             EXPECT_EQ(Pool().equipListType, 0);
         }},
        {"onButtonPHB", {GAME_EVENT_MULTI_RANK_LIST_SHOW}, {}, "ge_btn_common", nothing},
        {"onButtonMB", {GAME_EVENT_MAGIC_BOOK_GATE_SHOW}, {book}, "ge_btn_common", nothing},
        {"onButtonUSER", {}, {}, "ge_btn_common", nothing},
        {"onButtonSERVICE", {}, {}, "ge_btn_common", nothing},
        {"onButtonMarket",
         {GAME_EVENT_SECRETSTORE_SHOW},
         {},
         "ge_btn_common",
         [] { EXPECT_EQ(SecretStoreUIView::s_beginType, -1) << "the tab is left alone"; }},
        {"onButtonNiuDan",
         {GAME_EVENT_NIUDAN_SHOW},
         {},
         "ge_btn_common",
         [this] { EXPECT_EQ(Pool().navgPage, -1); }},
        {"onButtonYouXiang", {GAME_EVENT_MESSAGE_SHOW}, {}, "ge_btn_common", nothing},
        {"onButtonGongHui", {GAME_EVENT_FACTION_JOIN_SHOW}, {}, nullptr, nothing},
        {"onButtonLianJin",
         {GAME_EVENT_GOLDFACTORY_SHOW},
         {factory},
         "ge_btn_common",
         [this] { EXPECT_EQ(Pool().visitFactory, nullptr); }},
        {"onButtonHeCheng",
         {GAME_EVENT_COMPOSE_SHOW},
         {},
         "ge_btn_common",
         [this] { EXPECT_EQ(Pool().composeType, 0); }},
        {"onButtonJingLingWang", {GAME_EVENT_ACTIVITY_QIYU_DAOZEI_SHOW}, {}, "ge_btn_common", nothing},
    };
    for (const Case& c : cases) {
        // The starting values differ from those the checks expect, so a check passes only if the
        // handler wrote: 7 against the pages 10 and -1, and -1 against the compose type 0. The
        // store's -1 is there for Market, which must leave it alone.
        SecretStoreUIView::s_beginType = -1;
        Pool().navgPage = 7;
        Pool().composeType = -1;
        stage::MenuButton::Handler handler = View()->ResolveSelector(c.selector);
        // Without this stop an unknown selector would give an empty handler, and calling it would
        // throw.
        ASSERT_TRUE(handler) << c.selector;
        const int common = Sounds("ge_btn_common"), selection = Sounds("ge_btn_sel");
        Ids events;
        // The event ids are read inside the lambda, right after the handler, while its events are
        // still listed. The two loading events are left out, so the expected lists name only the
        // screens.
        const nettest::Frames frames = FramesOf([&] {
            handler(nullptr);
            for (int id : testenv::PushedEvents().Ids())
                if (id != GAME_EVENT_DYNAMIC_LOAD_SHOW && id != GAME_EVENT_DYNAMIC_LOAD_CLOSE)
                    events.push_back(id);
        });
        EXPECT_EQ(events, c.events) << c.selector;
        EXPECT_EQ(FrameIds(frames), c.requests) << c.selector;
        const std::string sound = c.sound ? c.sound : "";
        // The difference must be exactly 1 or 0, so a wrong sound, a second one or an unexpected
        // one all fail. For a null sound both differences must be 0.
        EXPECT_EQ(Sounds("ge_btn_common") - common, sound == "ge_btn_common" ? 1 : 0) << c.selector;
        EXPECT_EQ(Sounds("ge_btn_sel") - selection, sound == "ge_btn_sel" ? 1 : 0) << c.selector;
        c.check();
        // Should the screen just opened have taken the page down, it is shown again, so the next
        // row finds a view.
        if (!Ui().isShow()) Open();
    }
    EXPECT_FALSE(View()->ResolveSelector("onButtonNothing"));

    // The guild button follows the own guild; the two guide-only handlers.
    auto created = std::make_unique<GCFactionCreatePacket>();
    // With a guild in the pool the same button that opened the join screen in the table above must
    // open the guild's main screen.
    Pool().getFactionPoolData()->OnFactionCreateData(created.get());
    struct Direct {
        void (MainPageUIView::*handler)(stage::Node*);
        int event;
    };
    for (const Direct& d :
         {Direct{&MainPageUIView::onButtonGongHuiCallback, GAME_EVENT_FACTION_MAINUI_SHOW},
          Direct{&MainPageUIView::onButtonJumpToAdventureUI, GAME_EVENT_ADVENTURE_SHOW},
          Direct{&MainPageUIView::onButtonJumpToActivityQiYuUI, GAME_EVENT_ACTIVITY_QIYU_SHOW}}) {
        // Runs what the handler before left in the queue. The comparison below allows exactly one
        // event and does not filter, so an older one would break it.
        EventSystem::GetSingleton()->Tick(0);
        if (!Ui().isShow()) Open();
        (View()->*d.handler)(nullptr);
        EXPECT_EQ(testenv::PushedEvents().Ids(), Ids{d.event});
    }
}

TEST_F(MainPageTest, TheDropDownShowsItsCountsAndTheClosedSum) {
    Open();
    ASSERT_NE(View(), nullptr);
    const std::vector<int> slots = {0, 1, 2, 7};
    // Before any counts: opening leaves the three badges as they were.
    View()->onButtonBBCallback(nullptr);
    EXPECT_TRUE(View()->m_menuNode->IsVisible());
    EXPECT_EQ(Badges(slots), (std::vector<int>{0, 0, 0, 0}));
    // The button toggles: this second press closes the drop-down again, so the counted part below
    // starts from a closed one.
    View()->onButtonBBCallback(nullptr);

    Counts({3, 1, 2, 0, 0, 4, 0, 0, 0, 0});
    // Refreshes the badges at once, where the page's own timer would take fifteen seconds of stage
    // time. Closed, the three inner badges stay hidden and slot 7 carries the sum 3 + 1 + 2 + 4 =
    // 10.
    View()->onDataUpdate(true);
    EXPECT_EQ(Badges(slots), (std::vector<int>{0, 0, 0, 10}));
    // Open, the same counts are split over the inner badges as 3 + 2 = 5, 1 and 4. Slot 7 keeps
    // its sum of 10 meanwhile.
    View()->onButtonBBCallback(nullptr);
    EXPECT_EQ(Badges(slots), (std::vector<int>{5, 1, 4, 10}));
    View()->onButtonBBCallback(nullptr);
    EXPECT_FALSE(View()->m_menuNode->IsVisible());
    EXPECT_EQ(Badges(slots), (std::vector<int>{0, 0, 0, 10}));

    // A tap outside the menus closes it and keeps the badges.
    View()->onButtonBBCallback(nullptr);
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
    m_driver.Tap(stage::Point{320, 300});
    EXPECT_FALSE(View()->m_menuNode->IsVisible());
    EXPECT_EQ(Badges(slots), (std::vector<int>{5, 1, 4, 10}));
}

TEST_F(MainPageTest, ThePowerMallCountStopsAtTheFirstHigherThresholdAndSkipsOwned) {
    // Three thousand million does not fit in 32 signed bits, where it would turn into -1294967296
    // and reach no threshold. The power has to stay 64 bits wide up to the comparison.
    Player().SetCombatPower(3000000000LL);
    Open();
    EXPECT_EQ(MainPageUIView::PowerMallCount(), 0) << "no record, no count";

    auto packet = std::make_unique<GCPowerMallDataPacket>();
    packet->m_kind = GCPowerMallDataPacket::kKindMall;
    // One purchase is recorded, of id 502. The count says how many entries of m_purchases are
    // filled, so it has to be set along with the entry.
    packet->m_mall.m_purchaseCount = 1;
    packet->m_mall.m_purchases[0].m_value = 502;
    Pool().getMagicBookData()->OnPowerMallData(packet.get());
    ASSERT_NE(Pool().getMagicBookData()->getMallData(), nullptr);
    EXPECT_EQ(MainPageUIView::PowerMallCount(), 4) << "501, 503, 504 and 505, all at or below the power";

    // Traced: 501 needs 1000 and counts; 502 needs 2000000000, is reached but owned; 503 needs
    // 2100000000 and ends the walk. 505 needs only 7 but stands behind it and is not looked at, so
    // the thresholds must be kept in ascending order.
    Player().SetCombatPower(2050000000LL);
    EXPECT_EQ(MainPageUIView::PowerMallCount(), 1) << "stops at 503; 502 is owned";
    View()->onDataUpdate(true);
    EXPECT_EQ(Badges({8}), std::vector<int>{1});
}

TEST_F(MainPageTest, TheVipGiftAndMailBadges) {
    Open();
    // At VIP 2 the gifts 100001 and 100002 remain, one in state 0 and one in state 1, so both
    // states count. 100099 lies inside the range and needs no VIP level; its state 2 alone rules
    // it out.
    Player().getVIPData()->setVipLvl(2);
    // Id, state: 100000 and 100100 lie outside the range, 100003 needs VIP 3, 100099 is taken (2).
    for (const auto& [id, state] : std::vector<std::pair<int, int>>{
             {100000, 0}, {100001, 0}, {100002, 1}, {100003, 0}, {100099, 2}, {100100, 0}}) {
        AchieveData data;
        data.m_id = id;
        data.m_state = state;
        Pool().getAchievementData()->AddData(&data, nullptr);
    }
    auto box = std::make_unique<MailBoxData>();
    // The count covers the three entries filled below. Status 0 is unread, so mails 0 and 2 give
    // the badge its 2.
    box->m_count = 3;
    box->m_mails[0].m_status = 0;
    box->m_mails[1].m_status = 1;
    box->m_mails[2].m_status = 0;
    Pool().getMailData()->setServerData(box.get());
    View()->onDataUpdate(true);
    EXPECT_EQ(Badges({MainPageUIView::kSlotVip, MainPageUIView::kSlotMail}), (std::vector<int>{2, 2}));
}

TEST_F(MainPageTest, AChangedCountShowsAfterFifteenSecondsOfStageTime) {
    Open();
    Pool().getMessageTipData();
    Counts({1, 0, 1, 0, 0, 0, 0, 0, 0, 0});
    // Nothing here calls onDataUpdate, so the new counts can reach the badge only through the
    // page's timer. After 14 seconds it has not fired; after 14 + 1.5 = 15.5 seconds it has, and
    // slot 7 shows 1 + 1 = 2.
    m_driver.RunFor(14.0f);
    EXPECT_EQ(Badges({7}), std::vector<int>{0});
    m_driver.RunFor(1.5f);
    EXPECT_EQ(Badges({7}), std::vector<int>{2});
}

TEST_F(MainPageTest, TheGoldFactoryGateAndItsGuideHole) {
    Open();
    struct Case {
        const char* name;
        int level;
        bool dropLine;
        Ids requests;
        Ids events;
        std::string tip;
    };
    // One level below the gate gives a tip and no request, while the exact level passes, so the
    // bound is inclusive.
    const Case cases[] = {
        {"below", 24, false, {}, {GAME_EVENT_TIP_UPDATA}, "Opens at level 25"},
        {"at", 25, false, {CGAskPlantInfoPacket::kPacketID}, {GAME_EVENT_GOLDFACTORY_SHOW}, ""},
        {"no line means 25", 24, true, {}, {GAME_EVENT_TIP_UPDATA}, "Opens at level 25"},
    };
    for (const Case& c : cases) {
        // The table keeps only id 1 with level 60 and loses the factory's id 5. The tip must still
        // name 25, which shows a fixed fallback and not a value from another line. This case stays
        // last, because the table is not restored.
        if (c.dropLine) {
            m_tables.Clear(kNewSystemTable);
            m_tables.Row(kNewSystemTable, {{0, "1"}, {1, "60"}});
            m_tables.Register(kNewSystemTable);
        }
        Player().SetLevel(static_cast<std::int16_t>(c.level));
        Ids events;
        const nettest::Frames frames = FramesOf([&] {
            View()->onButtonLianJinCallback(nullptr);
            for (int id : testenv::PushedEvents().Ids())
                if (id != GAME_EVENT_DYNAMIC_LOAD_SHOW && id != GAME_EVENT_DYNAMIC_LOAD_CLOSE)
                    events.push_back(id);
        });
        EXPECT_EQ(FrameIds(frames), c.requests) << c.name;
        EXPECT_EQ(events, c.events) << c.name;
        // The tips are compared as a whole list, so a case without a tip also fails on any
        // unexpected one.
        EXPECT_EQ(Tips(), c.tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip})
            << c.name;
        if (!Ui().isShow()) Open();
    }
}

TEST_F(MainPageTest, TheGuideHookHostsItsOverlays) {
    Open();
    // One level below the gate, so a press through the hole must end in the tip and not in the
    // factory.
    Player().SetLevel(24);
    // Step 107: the hole goes through the factory gate.
    Ui().setGuideStep(107);
    // Setting the step alone shows nothing; the overlay is built or removed when the page updates
    // its data.
    View()->onDataUpdate(true);
    guidelinesLayer* overlay = View()->overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(View()->ChildByTag(guidelinesLayer::kHostTag), overlay);
    EXPECT_EQ(overlay->LocalZ(), guidelinesLayer::kHostZ);
    EventSystem::GetSingleton()->Tick(0);
    // Stands in for a press on the hole. The step ends inside this call and the view drops its
    // overlay, so the local pointer must not be used afterwards.
    overlay->guideMenuItemCallback(nullptr);
    EXPECT_EQ(testenv::PushedEvents().ArgsOf(GAME_EVENT_TIP_UPDATA),
              std::vector<std::string>{"Opens at level 25"});
    EXPECT_EQ(View()->overlay(), nullptr) << "the ended step took its overlay away";
    EXPECT_FALSE(testenv::PushedEvents().Has(GAME_EVENT_GOLDFACTORY_SHOW));

    // Step 3 has no hook: the old overlay goes and none comes.
    Ui().setGuideStep(1);
    // First an overlay is put up for step 1, so that its absence after step 3 proves a removal and
    // not just that none was made.
    View()->onDataUpdate(true);
    ASSERT_NE(View()->ChildByTag(guidelinesLayer::kHostTag), nullptr);
    Ui().setGuideStep(3);
    View()->onDataUpdate(true);
    EXPECT_EQ(View()->ChildByTag(guidelinesLayer::kHostTag), nullptr);
    EXPECT_EQ(View()->overlay(), nullptr);

    // A guide event naming another screen changes nothing.
    Ui().setGuideStep(1);
    // The step is set but no data update follows, so an overlay could come only from this event.
    // The other screen's name must keep it from building one and from changing the step.
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVNET_GUIDE_SHOW, {"OtherScreen"});
    EXPECT_EQ(Ui().getGuideStep(), 1);
    EXPECT_EQ(View()->ChildByTag(guidelinesLayer::kHostTag), nullptr);
}

// Shows the page three times in a row without closing it in between. Whatever a rebuild failed to
// take down would add up from round to round and break the exact counts of 1.
TEST_F(MainPageTest, EachBuildHasOneBadgeNodeOneTimerAndOneCountRequest) {
    for (int build = 0; build < 3; ++build) {
        const nettest::Frames frames = Open();
        EXPECT_EQ(std::count_if(frames.begin(), frames.end(),
                                [](const auto& f) { return f.id == CGAskSendUINoticeDataPacket::kPacketID; }),
                  1)
            << build;
        // The live count is read after a step, which gives a replaced view the chance to be let go
        // first.
        m_driver.Step();
        EXPECT_EQ(stage::Object::LiveCount("MainPageUIView"), 1) << build;
        int badgeNodes = 0;
        // Only direct children are counted; each cast that succeeds adds 1. A badge node left over
        // from an earlier build would make it 2.
        for (const auto& child : View()->Children())
            badgeNodes += dynamic_cast<MessageTipView*>(child.Get()) != nullptr;
        EXPECT_EQ(badgeNodes, 1) << build;
        EXPECT_TRUE(View()->IsScheduled(MainPageUIView::kBadgeTimer));
        EXPECT_EQ(Pool().navgPage, -1);
        EXPECT_FALSE(View()->m_menuNode->IsVisible());
    }
}

}  // namespace
