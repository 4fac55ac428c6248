// The adventure screen over the test game server: a single try and its result (scene, banners,
// stamp, item pop-up), one-key runs, level-ups during a try, the movements, the offer of more tries,
// the found item's quality, the load and the countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Activity/CGAskExplorePacket.h"
#include "Activity/GCExplorePacket.h"
#include "AdventureData.h"
#include "AdventureLayer.h"
#include "AudioCalls.h"
#include "GameHelper.h"
#include "ItemKit.h"
#include "ItemScreenReaders.h"
#include "MainNavgView.h"
#include "ModalDialogView.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "PushedEvents.h"
#include "SettingData.h"
#include "SoundSystem.h"
#include "UtilTools.h"
#include "VIPData.h"
#include "arena/AdventureUIView.h"
#include "arena/RefillOffer.h"
#include "campaign/CampaignLookups.h"
#include "guidelinesLayer.h"
#include "shop/SecretStoreUIView.h"
#include "stage/Skeleton.h"
#include "stage/Sprite.h"
#include "system/Audio.h"
#include "system/FileUtils.h"

namespace {

using View = AdventureUIView;

// Plays the adventure screen against a test server that runs in the same loop as the client. A
// press on the screen sends a CGAskExplorePacket; the handler installed in SetUp logs it and
// answers from m_script, or stays silent so that a test can answer later through Answer. Frame
// moves client, server and stage on together, and RunFor repeats it while Look collects what
// appeared. The tries, purchases and countdown live in the shared AdventureData and the one-key
// flag is a static of the view, so both outlast a closed screen and have to be set before Open.
constexpr int kTryItem = 12003001;     // class 3, three uses a day
constexpr int kGem = 14000001;         // class 14: column 21 is 3, column 4 is 5
constexpr int kDullGem = 14000002;     // a negative quality
constexpr int kSword = 10010001;       // equipment of quality 4
constexpr int kOneKeyLevel = 3;        // text 28221
constexpr int kTriesLimit = 10;        // VIP column 10
constexpr int kPurchaseLimit = 3;      // VIP column 5

// One answer of the server to a try.
struct Result {
    // These defaults are what the tests read back: "Tries 4/10" from the tries left, and the
    // banners "Gold +50" and "Exp +20".
    int timesLeft = 4;
    int gold = 50;
    int exp = 20;
    // The tests expect a stamp for 2, 4 and 8, and none for 3.
    int multiplier = 0;
    std::vector<std::pair<int, int>> items;  // table id, count
    bool levelUp = false;                    // the player's level rises before the answer
    bool bare = false;                       // the tries left alone: no gains at all
};

// The handler is registered as a plain function with no fixture pointer, so its count lives
// outside the fixture and has to be reset by hand.
int g_levelUps = 0;
void CountLevelUp(const tGameEventData*, std::uint64_t) { ++g_levelUps; }

class AdventureScreenTest : public itemtest::ItemScreenTest {
protected:
    // Fills the tables the screen reads. Item class is in column 8 and the uses a day in column
    // 26, which is why the item table is defined again with 27 columns, 0 to 26.
    void AddRows() override {
        m_tables.Define(testenv::kCommonItemTable, {"CommonItem.tab", 27, {}, {1, 2, 3, 4, 5}, {}});
        m_tables.Row(testenv::kCommonItemTable, {{0, std::to_string(kTryItem)}, {1, "Map"}, {8, "3"}, {26, "3"}});
        // Columns 4 and 21 hold different numbers, so the frame shown later tells which of them
        // was read as the quality.
        m_tables.Row(testenv::kCommonItemTable,
                     {{0, std::to_string(kGem)}, {1, "Gem"}, {4, "5"}, {8, "14"}, {21, "3"}, {26, "-1"}});
        m_tables.Row(testenv::kCommonItemTable,
                     {{0, std::to_string(kDullGem)}, {1, "Dull"}, {8, "14"}, {21, "-2"}, {26, "-1"}});
        m_tables.Row(testenv::kEquipTable, {{0, std::to_string(kSword)}, {1, "Sword"}, {37, "4"}});
        // The three VIP levels share the same limits, so the toggle test can drop to level 2
        // without changing the number of tries or purchases.
        for (int level = 1; level <= 3; ++level)
            m_tables.Row(testenv::kVipTable, {{0, std::to_string(level)},
                                              {View::kVipBuyColumn, std::to_string(kPurchaseLimit)},
                                              {View::kVipTriesColumn, std::to_string(kTriesLimit)}});
        // The texts with placeholders are formats that the screen fills in, and the tests compare
        // the finished strings. The kOneKeyVipText row is different: its text is itself a number,
        // the VIP level that opens the one-key toggle.
        for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{
                 {View::kRestText, "Rest %s"}, {View::kTriesText, "Tries %d/%d"}, {View::kOneKeyText, "One key"},
                 {View::kVipOpenText, "VIP %d opens"}, {View::kExpText, "Exp +%d"}, {View::kGoldText, "Gold +%d"},
                 {View::kVipLowText, "VIP %d needed"}, {View::kOneKeyVipText, std::to_string(kOneKeyLevel)},
                 {View::kBuyText, "Buy %d more?"}, {13311, "Adventure"}, {13315, "Recharge for more?"},
                 {13316, "Recharge"}, {21001, "Later"}})
            UiText(id, text);
        m_tables.GuideStep(View::kGuideWithHole, 1, "AdventureUI");
        m_tables.GuideStep(View::kGuideWithoutHole, 1, "AdventureUI");
    }

    void SetUp() override {
        itemtest::ItemScreenTest::SetUp();
        // A fatal failure in the base set-up only returns from that function, so without this
        // check the lines below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/phone/");
        SettingData::Set(SettingData::AUDIO, true);
        SoundSystem::GetSingleton()->Initial();
        for (int id : {kGem, kDullGem, kTryItem}) campaignui::Objects()->CreateFakeItem(id, ObjectManager::common);
        campaignui::Objects()->CreateFakeItem(kSword, ObjectManager::equipment);
        Player().SetLevel(30);
        // Cleared after SetLevel, so that the set-up's own change of level cannot be left pending
        // as a level-up.
        Player().SetLevelUp(false);
        Player().getVIPData()->setVipLvl(kOneKeyLevel);
        SecretStoreUIView::s_beginType = -1;
        // Both this flag and s_beginType are statics, so a value left by an earlier test would
        // carry over.
        View::_isSel = false;
        Data().setResidueTimes(5);
        Data().setBuyNum(0);
        Data().setRestTime(65000);
        // Logs each request before looking at the script, so an unanswered one is still counted.
        // With an empty script the try stays open until the test calls Answer.
        Server().OnRequest(CGAskExplorePacket::kPacketID, [this](const nettest::ClientFrame& frame,
                                                                 nettest::TestGameServer& server) {
            CGAskExplorePacket asked;
            if (nettest::TestGameServer::Decode(frame, asked)) m_ops.push_back(asked.m_kind);
            // Tests that clear m_ops leave these times alone, so they run from the start of the
            // test.
            m_askedAt.push_back(m_driver.Elapsed());
            if (m_script.empty()) return;
            const Result next = m_script.front();
            m_script.pop_front();
            Send(server, next);
        });
        g_levelUps = 0;
        // The event system is a singleton that outlives the fixture, so TearDown must take off
        // this same function with the same last argument.
        EventSystem::GetSingleton()->RegisterEventFunctionHandle(GAME_EVNET_LVL_UPGRADE_SHOW, &CountLevelUp, 0);
    }
    void TearDown() override {
        EventSystem::GetSingleton()->UnRegisterEventFunctionHandle(GAME_EVNET_LVL_UPGRADE_SHOW, &CountLevelUp, 0);
        View::_isSel = false;
        itemtest::ItemScreenTest::TearDown();
    }

    PlayerData& Player() { return *Self().GetPlayerData(); }
    AdventureData& Data() { return *Pool().getAdventureData(); }
    View* Screen() const { return ViewOf<View, AdventureUI>(); }
    // Returns null when the screen did not come up, hence the assertion around most calls.
    View* Open() {
        Push(GAME_EVENT_ADVENTURE_SHOW);
        Settle();
        return Screen();
    }
    void Leave() {
        Push(GAME_EVENT_ADVENTURE_CLOSE);
        Settle();
    }

    // Raises the level before the packet leaves, so the client already has the new level when it
    // handles the answer. The item list must fit the packet's m_items array; the cases here use
    // two records at most.
    void Send(nettest::TestGameServer& server, const Result& r) {
        if (r.levelUp) Player().SetLevel(static_cast<std::int16_t>(Player().GetLevel() + 1));
        auto answer = std::make_unique<GCExplorePacket>();
        answer->m_mask = GCExplorePacket::kMaskTimesLeft | GCExplorePacket::kMaskGold | GCExplorePacket::kMaskExp |
                         GCExplorePacket::kMaskCriticals;
        answer->m_timesLeft = r.timesLeft;
        answer->m_gold = r.gold;
        answer->m_exp = r.exp;
        answer->m_criticals = r.multiplier;
        // Replaces the whole mask, so gold, experience and multiplier are filled in but not
        // announced. Items, if there were any, would still be added to the mask below.
        if (r.bare) answer->m_mask = GCExplorePacket::kMaskTimesLeft;
        if (!r.items.empty()) {
            answer->m_mask |= GCExplorePacket::kMaskItems;
            answer->m_itemCount = static_cast<int>(r.items.size());
            for (std::size_t i = 0; i < r.items.size(); ++i)
                answer->m_items[i] = {r.items[i].first, r.items[i].second};
        }
        server.Send(*answer);
    }
    // The server's answer to the try already asked for; back once the client has handled it.
    void Answer(const Result& r) {
        // Counted before sending, so an answer from an earlier case cannot end the wait. The loop
        // stops at the frame in which the client handled the packet, which lets a caller read the
        // movement the result has just started. The assertion at the end leaves this helper only,
        // not the test that called it.
        const std::size_t before = Answers();
        Send(Server(), r);
        for (int i = 0; i < 200 && Answers() == before; ++i) Frame();
        ASSERT_GT(Answers(), before) << "the answer never arrived";
    }
    // The log holds other packets too, so the explore answers are picked out by their id.
    std::size_t Answers() const {
        std::size_t n = 0;
        for (const auto& handled : Handled()) n += handled.id == GCExplorePacket::kPacketID ? 1 : 0;
        return n;
    }
    // One frame of everything: the client's tick, the server, the events and the stage.
    void Frame() {
        // The driver measures frames in seconds and Tick takes whole milliseconds. Rounding keeps
        // the two clocks close: a frame of 1/60 second becomes 17 ms, where cutting off would give
        // 16.
        Tick(static_cast<unsigned>(std::lround(m_driver.FrameLength() * 1000.0f)));
        Server().Pump();
        Settle();
    }
    // Frames for that long; `each` after every one.
    void RunFor(double seconds, const std::function<void()>& each = {}) {
        // Time is read from the driver, not summed up here, so a run ends on the first frame at or
        // past the deadline and can overshoot by part of a frame.
        const double until = m_driver.Elapsed() + seconds;
        while (m_driver.Elapsed() < until) {
            Frame();
            if (each) each();
        }
    }

    // What a result showed while it played.
    struct Seen {
        std::vector<std::string> banners;  // label texts of the content node
        std::vector<std::string> stamps;   // pictures of visible stamps
        bool popUp = false;
    };
    // Adds to what earlier frames collected. A text or picture is stored once, at its first sight,
    // so the lists are in order of appearance and a banner that stays up for many frames counts
    // once.
    void Look(Seen& seen) const {
        const View* v = Screen();
        if (!v || !v->contentNode()) return;
        // The plus sign picks out the gain banners, since both of their formats contain one.
        for (const std::string& text : itemtest::ShownTextsUnder(v->contentNode(), "+"))
            if (std::find(seen.banners.begin(), seen.banners.end(), text) == seen.banners.end())
                seen.banners.push_back(text);
        // A stamp has a picture name that begins with the prefix, hangs directly on the content
        // node and is visible. A hidden sprite or one nested deeper is passed over.
        for (stage::Sprite* sprite : itemtest::NodesUnder<stage::Sprite>(v->contentNode()))
            if (sprite->FrameName().rfind("ZV_Adu_", 0) == 0 && sprite->Parent() == v->contentNode() &&
                sprite->IsVisible() && std::find(seen.stamps.begin(), seen.stamps.end(), sprite->FrameName()) ==
                                           seen.stamps.end())
                seen.stamps.push_back(sprite->FrameName());
        // Stays true once set, even if the pop-up has gone by the next frame.
        seen.popUp = seen.popUp || !itemtest::NodesUnder<AdventureLayer>(v->contentNode()).empty();
    }

    // Turns the name of the current movement into its index in the skeleton's list, the form in
    // which the tests state their expectations. No screen, no scene or an unknown name gives -1.
    int Movement() const {
        const stage::Skeleton* scene = Screen() ? Screen()->scene() : nullptr;
        if (!scene) return -1;
        for (std::size_t i = 0; i < scene->Movements().size(); ++i)
            if (scene->Movements()[i].name == scene->CurrentMovement()) return static_cast<int>(i);
        return -1;
    }
    // Looks at the view's pointer and at the tagged child, so a false result means that both are
    // gone.
    bool BlockerUp() const {
        return Screen()->blocker() != nullptr || Screen()->blockerHolder()->ChildByTag(View::kBlockerTag) != nullptr;
    }
    bool AdvEnabled() const { return Screen()->m_btnAdv->IsEnabled(); }
    ModalDialogView* Dialog() const {
        const auto dialogs = itemtest::NodesUnder<ModalDialogView>(Screen());
        return dialogs.empty() ? nullptr : dialogs.front();
    }
    // m_btnAdventure shows the state of the toggle, while m_btnAdv is the button that starts a
    // try.
    bool OneKeyShown() const { return Screen()->m_btnAdventure->IsSelected(); }

    // The kinds asked for, in order: 0 for a single try and for the later requests of a one-key
    // run, 1 for the request that starts such a run. A purchase of tries is kind 2.
    std::vector<int> m_ops;
    std::vector<double> m_askedAt;
    // One entry is used up per request, from the front.
    std::deque<Result> m_script;
};

// Follows one try from the press, through the wait for the server, to the released buttons. Every
// case opens the screen anew, and the label ends at "Tries 4/10" each time because the count comes
// from the answer and is not worked out from the last case.
TEST_F(AdventureScreenTest, ASingleTryFromThePressToItsEnd) {
    const struct {
        int multiplier;
        std::vector<std::pair<int, int>> items;
        std::vector<std::string> stamps;
    } cases[] = {
        {4, {{kGem, 2}}, {"ZV_Adu_Four.png"}},
        {3, {}, {}},
        {2, {}, {"ZV_Adu_Two.png"}},
        {8, {}, {"ZV_Adu_Eight.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multiplier);
        ASSERT_NE(Open(), nullptr);
        m_ops.clear();
        // Cleared after Open, so that the count below holds the press alone.
        sys::AudioEngine::Shared().ClearCalls();
        ASSERT_TRUE(m_driver.Activate("onButtonAdv"));
        EXPECT_EQ(testenv::ButtonClicks(), 1);
        EXPECT_TRUE(BlockerUp());
        // The blocker takes every touch: the navigation bar's campaign page stays shut.
        stage::MenuButton* campaign = itemtest::ButtonUnder(Screen()->mMainNavg.Get(), "onNavg3");
        ASSERT_NE(campaign, nullptr);
        // Comparing the activation count before and after shows that the tap never reached the
        // button, whatever the button would have opened.
        const unsigned pressed = campaign->Activations();
        m_driver.Tap(stage::testing::ScreenDriver::CentreOf(*campaign));
        EXPECT_EQ(campaign->Activations(), pressed);
        // The script is empty, so this gives the request time to arrive and leaves the try waiting
        // for Answer.
        RunFor(0.1);
        EXPECT_EQ(m_ops, std::vector<int>{0});

        Result r;
        r.multiplier = c.multiplier;
        r.items = c.items;
        Answer(r);
        // The first result after opening plays movement 0, so the movement counter has started
        // again with the new screen.
        EXPECT_EQ(Movement(), 0);
        Seen seen;
        // Long enough for the banners, the pop-up and the end of the try, which releases the
        // blocker.
        RunFor(2.5, [&] { Look(seen); });
        EXPECT_EQ(seen.banners, (std::vector<std::string>{"Exp +20", "Gold +50"}));
        EXPECT_EQ(seen.stamps, c.stamps);
        EXPECT_EQ(seen.popUp, !c.items.empty());
        EXPECT_FALSE(BlockerUp());
        EXPECT_TRUE(AdvEnabled());
        EXPECT_EQ(m_ops, std::vector<int>{0}) << "a single try asks once";
        EXPECT_EQ(Screen()->m_advNum->Text(), "Tries 4/10");
        Leave();
    }
}

// A press below the required level leaves the flag and the toggle off, gives a tip and makes no
// click sound. At the level itself the toggle opens, and a second press closes it again. Neither
// press sends a packet.
TEST_F(AdventureScreenTest, TheOneKeyToggleOpensFromItsVipLevel) {
    const struct {
        int vip;
        bool opens;
    } cases[] = {{kOneKeyLevel - 1, false}, {kOneKeyLevel, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vip);
        Player().getVIPData()->setVipLvl(static_cast<short>(c.vip));
        ASSERT_NE(Open(), nullptr);
        sys::AudioEngine::Shared().ClearCalls();
        EXPECT_TRUE(FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonOne")); }).empty());
        // The 3 in the tip is the number stored as text in the kOneKeyVipText row.
        EXPECT_EQ(Tips(), c.opens ? std::vector<std::string>{} : std::vector<std::string>{"VIP 3 needed"});
        EXPECT_EQ(View::_isSel, c.opens);
        EXPECT_EQ(OneKeyShown(), c.opens);
        EXPECT_EQ(testenv::ButtonClicks(), c.opens ? 1 : 0);
        if (c.opens) {
            ASSERT_TRUE(m_driver.Activate("onButtonOne"));
            EXPECT_FALSE(View::_isSel);
            EXPECT_FALSE(OneKeyShown());
        }
        Leave();
    }
}

// Starts with three tries and scripts answers that leave 2, 1 and 0. The first two make the screen
// ask again without a press, and the 0 ends the run, clears the toggle and shows the purchase
// button.
TEST_F(AdventureScreenTest, AOneKeyRunAsksAgainAfterEachResultUntilTheTriesRunOut) {
    Data().setResidueTimes(3);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(m_driver.Activate("onButtonOne"));
    Result found;
    found.timesLeft = 2;
    found.items = {{kGem, 1}};
    Result plain;
    plain.timesLeft = 1;
    Result last;
    last.timesLeft = 0;
    m_script = {found, plain, last};
    ASSERT_TRUE(m_driver.Activate("onButtonAdv"));
    EXPECT_FALSE(BlockerUp()) << "one-key runs keep the bars";
    EXPECT_FALSE(AdvEnabled());
    Seen seen;
    RunFor(8.0, [&] { Look(seen); });
    // Only the opening request of the run has kind 1; the two that follow are ordinary tries of
    // kind 0.
    EXPECT_EQ(m_ops, (std::vector<int>{1, 0, 0}));
    ASSERT_EQ(m_askedAt.size(), 3u);
    // Both results played a movement of one length and the same banners: the found item alone
    // holds the next request back by a second.
    const double withItem = m_askedAt[1] - m_askedAt[0];
    const double without = m_askedAt[2] - m_askedAt[1];
    // The gap after the found item should be one second longer than the gap after the plain
    // result. The 0.1 allows for requests that fall on frame boundaries.
    EXPECT_NEAR(withItem - without, 1.0, 0.1);
    EXPECT_TRUE(seen.popUp);
    // The tries ran out.
    EXPECT_FALSE(View::_isSel);
    EXPECT_FALSE(OneKeyShown());
    EXPECT_TRUE(Screen()->m_buyTime->IsVisible());
    EXPECT_TRUE(AdvEnabled());

    // Leaving ends one-key mode: the first press after coming back is a single try.
    Data().setResidueTimes(2);
    // No Leave came before this, so the show event meets a screen that is still up.
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(m_driver.Activate("onButtonOne"));
    ASSERT_TRUE(View::_isSel);
    Leave();
    EXPECT_FALSE(View::_isSel);
    ASSERT_NE(Open(), nullptr);
    // The script has been used up by now, so this try gets no answer and the blocker is still
    // there at the end.
    m_ops.clear();
    ASSERT_TRUE(m_driver.Activate("onButtonAdv"));
    RunFor(0.1);
    EXPECT_EQ(m_ops, std::vector<int>{0});
    EXPECT_TRUE(BlockerUp());
}

// A level-up that arrives with the result finishes the try and turns one-key mode off, so a run
// stops after its first request although tries are left. The show event must come exactly once and
// the player's flag must be used up, or the next try would announce the level again.
TEST_F(AdventureScreenTest, ALevelUpDuringATryEndsItBeforeThePopUp) {
    for (bool oneKey : {false, true}) {
        SCOPED_TRACE(oneKey ? "one-key run" : "single try");
        g_levelUps = 0;
        ASSERT_NE(Open(), nullptr);
        if (oneKey) {
            ASSERT_TRUE(m_driver.Activate("onButtonOne"));
        }
        Result r;
        r.levelUp = true;
        // One answer is enough: if the run wrongly went on, its second request would stay
        // unanswered but still appear in m_ops.
        m_script = {r};
        m_ops.clear();
        ASSERT_TRUE(m_driver.Activate("onButtonAdv"));
        RunFor(2.5);
        EXPECT_EQ(m_ops, std::vector<int>{oneKey ? 1 : 0});
        EXPECT_EQ(g_levelUps, 1);
        EXPECT_FALSE(Player().GetLevelUp());
        EXPECT_FALSE(View::_isSel);
        ASSERT_NE(Screen(), nullptr);
        EXPECT_FALSE(BlockerUp());
        EXPECT_TRUE(AdvEnabled());
        // Once the level-up pop-up is closed the screen takes the next press.
        Push(GAME_EVNET_LVL_UPGRADE_CLOSE);
        Settle();
        m_ops.clear();
        ASSERT_TRUE(m_driver.Activate("onButtonAdv"));
        RunFor(0.1);
        EXPECT_EQ(m_ops, std::vector<int>{0});
        RunFor(0.1);
        // Ends the second try before the screen is left, so the next pass does not begin with a
        // request still open.
        Answer(Result{});
        RunFor(2.5);
        Leave();
    }
}

// The bare answer announces the tries left and no gains. The screen must still release its buttons
// and end a one-key run, since no result will play whose end could do it, and the label must take
// the new count.
TEST_F(AdventureScreenTest, AnAnswerWithoutAResultEndsTheTry) {
    for (bool oneKey : {false, true}) {
        SCOPED_TRACE(oneKey ? "one-key run" : "single try");
        ASSERT_NE(Open(), nullptr);
        if (oneKey) {
            ASSERT_TRUE(m_driver.Activate("onButtonOne"));
        }
        Result r;
        r.bare = true;
        m_script = {r};
        m_ops.clear();
        ASSERT_TRUE(m_driver.Activate("onButtonAdv"));
        RunFor(1.0);
        EXPECT_EQ(m_ops, std::vector<int>{oneKey ? 1 : 0}) << "the run does not go on";
        EXPECT_FALSE(BlockerUp());
        EXPECT_TRUE(AdvEnabled());
        EXPECT_FALSE(View::_isSel);
        EXPECT_EQ(Screen()->m_advNum->Text(), "Tries 4/10");
        Leave();
    }
}

// The press and the result each play a movement that depends on how many tries this screen has
// made. The five tries give the pairs 0 and 0, 1 and 2, 2 and 5, 3 and 0, then 1 and 2 again:
// after the fourth try the cycle returns to the second pair, not to the first.
TEST_F(AdventureScreenTest, PressesAndResultsPlayTheCountersMovements) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Movement(), View::kIdleMovement);
    EXPECT_FLOAT_EQ(Screen()->scene()->SpeedScale(), View::kSceneSpeed);
    std::vector<int> presses, results;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(m_driver.Activate("onButtonAdv"));
        // Read before any frame runs, so this is the movement started by the press itself.
        presses.push_back(Movement());
        RunFor(0.1);  // the request reaches the server before its answer leaves
        if (i == 1) {
            // The press's own movement ends long before this answer: no new banners, the try goes on.
            const std::size_t before = Screen()->contentNode()->Children().size();
            RunFor(1.5);
            // Banners would be added as children of the content node, so an unchanged count shows
            // that none came before the answer.
            EXPECT_EQ(Screen()->contentNode()->Children().size(), before);
            EXPECT_TRUE(BlockerUp());
        }
        Answer(Result{});
        results.push_back(Movement());
        RunFor(2.0);
        // A try still running would block the next press and shift the whole sequence, so the test
        // stops here.
        ASSERT_FALSE(BlockerUp());
    }
    EXPECT_EQ(presses, (std::vector<int>{0, 1, 2, 3, 1}));
    EXPECT_EQ(results, (std::vector<int>{0, 2, 5, 0, 2}));
}

// With no tries left, a press turns first to a class-3 item in the bag, then to buying tries, then
// to the recharge offer. The handbook entry shows one of the item's three daily uses as spent, so
// it can still be used. With an empty handbook the press does nothing but click.
TEST_F(AdventureScreenTest, WithNoTryLeftThePressOffersMore) {
    struct Case {
        const char* name;
        bool item;                              // a class-3 item in the bag
        std::vector<std::pair<int, int>> book;  // goods handbook: table id, uses today
        int bought;
        int useItemType;  // -1: no popup asked for
        int dialog;       // tag, 0 none
        std::string content;
    };
    const Case cases[] = {
        {"an item with uses left", true, {{kTryItem, 1}}, 0, View::kTryItemMode, 0, ""},
        {"empty handbook: only the click", true, {}, 0, -1, 0, ""},
        {"1 of 3 bought", false, {}, 1, -1, refill::kBuyDialogTag, "Buy 2 more?"},
        {"3 of 3 bought", false, {}, 3, -1, refill::kRechargeDialogTag, "Recharge for more?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bag and handbook are shared state, so an item from an earlier case would otherwise
        // decide this one.
        itemtest::ResetBag(EM_ITEM_CONTAINER_GOODS, 0);
        if (c.item) itemtest::PutInBag(kTryItem, 0x8200, EM_ITEM_CONTAINER_GOODS, 0);
        itemtest::SetBook(GOODS_ILLUS_HANDBOOK_GOODS, c.book);
        Data().setResidueTimes(0);
        Data().setBuyNum(c.bought);
        // A marker that no case expects from a popup, so an unchanged value means that none was
        // asked for.
        Pool().useItemType = -1;
        ASSERT_NE(Open(), nullptr);
        EXPECT_TRUE(Screen()->m_buyTime->IsVisible());
        sys::AudioEngine::Shared().ClearCalls();
        bool popup = false;
        EXPECT_TRUE(FramesOf([&] {
                        // The owned-items popup of an earlier case may still lie over the screen.
                        ASSERT_TRUE(Screen()->m_btnAdv->Activate());
                        popup = testenv::PushedEvents().Has(GAME_EVENT_USEITEM_SHOW);
                    }).empty());
        EXPECT_EQ(popup, c.useItemType != -1);
        EXPECT_EQ(Pool().useItemType, c.useItemType);
        EXPECT_EQ(testenv::ButtonClicks(), 1);
        // Holds the dialogue alive after the click has removed it, so that its parent can still be
        // read below.
        stage::Ptr<ModalDialogView> dialog(Dialog());
        ASSERT_EQ(dialog != nullptr, c.dialog != 0);
        if (!dialog) {
            Leave();
            continue;
        }
        EXPECT_EQ(dialog->Tag(), c.dialog);
        // The number offered is the limit less the tries bought: 3 - 1 gives "Buy 2 more?". At 3
        // of 3 nothing is left to buy and the recharge text takes its place.
        EXPECT_EQ(dialog->getContent(), c.content);
        EXPECT_EQ(dialog->getTitle(), "Adventure");

        // Confirmed: a purchase of tries, which ends one-key mode, or the shop's recharge page.
        View::_isSel = true;
        bool shop = false;
        const auto frames = FramesOf([&] {
            // Button 0 is the confirming one.
            Screen()->dialogDidClick(0, dialog.Get());
            shop = testenv::PushedEvents().Has(GAME_EVENT_SECRETSTORE_SHOW);
        });
        EXPECT_EQ(dialog->Parent(), nullptr);
        if (c.dialog == refill::kBuyDialogTag) {
            auto sent = nettest::OnlyPacket<CGAskExplorePacket>(frames);
            ASSERT_NE(sent, nullptr);
            EXPECT_EQ(sent->m_kind, 2);
            EXPECT_FALSE(View::_isSel);
        } else {
            EXPECT_TRUE(frames.empty());
            EXPECT_TRUE(shop);
            // SetUp left this at -1, so the tab number must come from the confirmed dialogue.
            EXPECT_EQ(SecretStoreUIView::s_beginType, refill::kRechargeTab);
        }
        Leave();
    }
}

// Checks which column gives the quality for each kind of item, and that -2 is raised to 0. In the
// last case the gem has a count of 0 and is passed over, so the pop-up shows the sword's quality 4
// and not the gem's 3.
TEST_F(AdventureScreenTest, TheFoundItemShowsItsOwnQuality) {
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> items;
        int quality;
    } cases[] = {
        {"class 14 reads column 21", {{kGem, 1}}, 3},
        {"equipment reads column 37", {{kSword, 1}}, 4},
        {"a negative quality is 0", {{kDullGem, 1}}, 0},
        {"the last record with a count", {{kSword, 2}, {kGem, 0}}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Open(), nullptr);
        ASSERT_TRUE(m_driver.Activate("onButtonAdv"));
        RunFor(0.1);
        Result r;
        r.items = c.items;
        Answer(r);
        RunFor(2.5);
        // Nobody confirms the pop-up, so it is still on the content node after the wait.
        const auto layers = itemtest::NodesUnder<AdventureLayer>(Screen()->contentNode());
        ASSERT_EQ(layers.size(), 1u);
        std::string frame;
        // The expected picture comes from the same lookup by quality, so the test fixes the
        // quality and not the picture names.
        GameHelper::getItemFrameColor(c.quality, frame);
        auto* shown = dynamic_cast<stage::Sprite*>(m_driver.Find("adventureFrame"));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->FrameName(), frame);
        EXPECT_EQ(layers[0]->LocalZ(), View::kItemZ);
        Leave();
    }
}

// Checks the screen as it first loads, then the countdown, then labels renewed by an event. The
// panel sound must be absent at first and play once after a second.
TEST_F(AdventureScreenTest, TheLoadLabelsAndCountdown) {
    sys::AudioEngine::Shared().ClearCalls();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(testenv::AudioCalls("pauseAllEffects"), 1);
    EXPECT_EQ(testenv::AudioCalls(View::kPanelSound), 0) << "the panel sound waits a second";
    EXPECT_FALSE(Screen()->m_buyTime->IsVisible());
    EXPECT_EQ(Screen()->m_advNum->Text(), "Tries 5/10");
    EXPECT_EQ(Screen()->m_vipOpen->Text(), "VIP 3 opens");
    EXPECT_EQ(Screen()->m_advOne->Text(), "One key");
    EXPECT_EQ(Screen()->m_time->Text(), "Rest " + UtilTools::ConvertMillisecondToTimeString(65000));
    RunFor(1.2);
    EXPECT_EQ(testenv::AudioCalls(View::kPanelSound), 1);
    // The store counts down; the label follows within a second.
    Tick(20000);
    RunFor(1.1);
    const auto rest = [](int ms) { return "Rest " + UtilTools::ConvertMillisecondToTimeString(static_cast<unsigned>(ms)); };
    const int now = Data().getRestTime();
    // The store began at 65000 ms and lost 20000 in one tick, which leaves at most 45000; the
    // frames run around it take off more.
    EXPECT_LT(now, 45000);
    const std::string shown = Screen()->m_time->Text();
    bool withinASecond = false;
    // The label may be up to a second behind the store, so every time from now to 1100 ms above it
    // is tried in steps of 10 ms, and one has to match the text.
    for (int ms = now; ms <= now + 1100; ms += 10) withinASecond = withinASecond || shown == rest(ms);
    EXPECT_TRUE(withinASecond) << shown << " at " << now << " ms";

    // The server's labels arrive with its answers.
    Data().setResidueTimes(0);
    // No packet is sent here: the event alone makes the screen read the tries again from the
    // store.
    Push(GAME_EVENT_EXPLORE_TIP);
    EXPECT_EQ(Screen()->m_advNum->Text(), "Tries 0/10");
    EXPECT_TRUE(Screen()->m_buyTime->IsVisible());
}

// The step has to be set on the controller before the update event, which is what puts the overlay
// on the screen.
TEST_F(AdventureScreenTest, TutorialStepsOverTheScreen) {
    for (int step : {View::kGuideWithHole, View::kGuideWithoutHole}) {
        SCOPED_TRACE(step);
        ASSERT_NE(Open(), nullptr);
        Controller<AdventureUI>()->setGuideStep(step);
        Push(GAME_EVENT_ADVENTURE_UPDATA);
        auto* overlay = dynamic_cast<guidelinesLayer*>(Screen()->ChildByTag(guidelinesLayer::kHostTag));
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->getStepId(), step);
        EXPECT_EQ(overlay->LocalZ(), guidelinesLayer::kHostZ);
        // Cleared before leaving, so that the next pass does not open with this step still set.
        Controller<AdventureUI>()->setGuideStep(-1);
        Leave();
    }
}


}  // namespace
