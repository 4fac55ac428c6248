// The activities screen over the test game server: the icon strip from the list answer, the gold
// lottery's figures, draw, recharge dialog and held paid draw, the stamina gifts, the activity panel
// (target and exchange rows, rewards, the countdown and progress figures) and the reward answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Activity/CGHuoDongRewardPacket.h"
#include "Activity/GCHuoDongListPacket.h"
#include "Activity/GCHuoDongRewardPacket.h"
#include "CommonItemIcon.h"
#include "CommonPopView.h"
#include "DataPool.h"
#include "MessageTipView.h"
#include "ModalDialogView.h"
#include "NewActivityData.h"
#include "NewGoodsData.h"
#include "ObjectManager.h"
#include "PlayerScreenFixture.h"
#include "Result/GCGameResultPacket.h"
#include "SelfBagData.h"
#include "Service/CGAskLuckyLotteryPacket.h"
#include "Service/GCRetLuckyLotteryPacket.h"
#include "SystemTimer.h"
#include "TestGameServer.h"
#include "VIPData.h"
#include "Vip/GCSendVIPDataPacket.h"
#include "campaign/CampaignLookups.h"
#include "shop/NewActivityUIView.h"
#include "shop/SecretStoreUIView.h"
#include "stage/TablePane.h"
#include "system/FileUtils.h"

namespace {

using View = NewActivityUIView;
using nettest::Frames;

// These ids key the rows that SetUp writes, and the list answers built by the tests refer to the
// same ids. Changing one here changes both sides together.
constexpr int kScroll = 12011002;  // quality 3
constexpr int kTarget = 30;        // a target activity of three steps
constexpr int kExchange = 31;      // an exchange of two steps
constexpr int kUnlimited = 32;     // an exchange step marked "c"
constexpr int kFiveRewards = 33;   // a target step listing five rewards
constexpr int kOddType = 34;       // kind 6
constexpr int kFarFuture = 2112312359;

// One step of an activity as the list answer carries it: the table row it belongs to and how far
// the player is with it.
struct Line {
    int tableId;
    int stepState;
};
// One activity for List to send. Gift and Steps fill the usual shapes. vipLevel stays 0 unless a
// test sets it, and is the level the player needs for the activity.
struct Part {
    int kind;
    int partId;
    int state;
    std::vector<Line> lines;
    int vipLevel = 0;
};

// Fixture for the activities screen: it writes its own activity, item and VIP rows, feeds the
// client list and reward packets as the server would, and reads the outcome back from the built
// nodes. The usual order in a test is List, Open, Select, then checks on rows, labels or sent
// frames. The helpers that walk nodes look at what is displayed rather than at the view's fields.
class NewActivityScreenTest : public playertest::PlayerScreenTest {
protected:
    void SetUp() override {
        m_tables.Define(View::kActivityTable,
                        {"HuoDong.tab", 26, {}, {3, 4, 6, 8, 9, 10, 12, 13, 15, 16, 17, 18, 21, 22, 23, 24, 25}, {}});
        // Takes the cells by value and fills in what the rows share: the id, a name such as
        // "Activity 30", and a picture. Column 24 becomes "-1" unless the caller gave a progress
        // format, which only the target activity does.
        const auto activity = [this](int id, std::map<int, std::string> cells) {
            cells[0] = std::to_string(id);
            cells[3] = "Activity " + std::to_string(id);
            cells[23] = "act.png";
            if (!cells.count(24)) cells[24] = "-1";
            m_tables.Row(View::kActivityTable, cells);
        };
        // The cells hold one entry per step, split by "|": column 6 is the goal, 12 the gold, 13
        // the gems, and 17 with 18 the item and its count. Column 12 has two entries for three
        // steps on purpose, so the third step gives no gold. Column 25 is different: it lists the
        // reward kinds in display order, here gold (1), gems (2) and item (5).
        activity(kTarget, {{4, "Spend gems"}, {6, "10|20|30"}, {12, "100|200"}, {13, "5|5|5"}, {17, "12011002|12011002|12011002"},
                           {18, "1|2|3"}, {21, "Reach %d"}, {24, "Spent %d"}, {25, "1|2|5"}});
        // For exchanges, columns 8 and 9 are the cost's id and amount, and column 10 is the limit.
        // Step 0 costs 100 of id 1, the gold, at most twice. Step 1 costs two scrolls, at most
        // three times, and gives 20 gems.
        activity(kExchange, {{8, "1|12011002"}, {9, "100|2"}, {10, "2|3"}, {13, "10|20"}, {21, "Trade"}, {25, "2"}});
        activity(kUnlimited, {{8, "1"}, {9, "1"}, {10, "c"}, {13, "10"}, {21, "Trade"}, {25, "2"}});
        // Kind 9 takes its item from columns 15 and 16, so it shows as "Scroll*7" next to kind 5's
        // "Scroll*1". The fifth kind repeats the gems and is there to be dropped.
        activity(kFiveRewards, {{6, "1"}, {12, "100"}, {13, "5"}, {15, "12011002"}, {16, "7"}, {17, "12011002"}, {18, "1"},
                                {21, "Reach %d"}, {25, "1|2|5|9|2"}});
        activity(kOddType, {{21, "Odd"}});
        m_tables.Row(testenv::kCommonItemTable,
                     {{0, std::to_string(kScroll)}, {1, "Scroll"}, {3, "icon.png"}, {5, "about"}, {21, "3"}});
        // Column 6 is the number of lottery draws for a VIP level. Level 0 gives the 10 that the
        // lottery tests count against.
        for (const auto& [level, draws] : std::vector<std::pair<int, int>>{{0, 10}, {1, 20}})
            m_tables.Row(testenv::kVipTable, {{0, std::to_string(level)}, {6, std::to_string(draws)}});
        PlayerScreenTest::SetUp();
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/phone/");
        // This is a static that outlives a screen and a test. It is reset on both sides so that
        // the recharge test neither sees an older value nor leaves its own behind.
        SecretStoreUIView::s_beginType = -1;
    }
    void TearDown() override {
        SecretStoreUIView::s_beginType = -1;
        PlayerScreenTest::TearDown();
    }
    playertest::Texts UiTexts() const override {
        return {{View::kClaimText, "Claim"},     {View::kClaimedText, "Claimed"},    {View::kOverText, "Over"},
                {View::kNotOpenText, "Not yet"}, {View::kWonText, "Won %d"},         {View::kVipTipText, "VIP %d needed"},
                {View::kPointsText, "Stamina %d"}, {View::kDayWordText, "d"},       {View::kGetAwardText, "Get"},
                {View::kUnlimitedText, "Any"},   {View::kReachText, "Done:"},        {View::kExchangeLeftText, "Left:"},
                {View::kExchangeText, "Trade"},  {View::kGoldText, "Gold"},          {View::kGemText, "Gems"},
                {View::kBadgeText, "Badges"},    {View::kHeaderText, "Time left"},   {View::kNoDrawsText, "No draws"}};
    }

    View* Shown() { return ViewOf<View, NewActivityUi>(); }
    // Goes through the show event, as the rest of the client does, so the controller builds the
    // view. Shown() alone only looks up a view that is already there.
    View* Open() {
        Push(GAME_EVENT_NEWACTIVITY_SHOW);
        return Shown();
    }
    void Answer(GCHuoDongListPacket& packet) {
        // A failed ASSERT leaves only this helper, not the calling test, so the checks after a
        // lost packet still run and fail on their own.
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(packet)));
        Tick();
        Run();
    }
    // The list answer: one activity record per part, the stamina gifts first when asked.
    void List(const std::vector<Part>& parts) {
        auto held = std::make_unique<GCHuoDongListPacket>();  // large: off the stack
        GCHuoDongListPacket& packet = *held;
        // The mask tells the client which sections of the packet count. Only the activities are
        // marked here, so the recruit and gem records are not touched by this answer.
        packet.m_mask = GCHuoDongListPacket::kMaskActivities;
        packet.m_activityCount = static_cast<int>(parts.size());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            MyHuoDongData& record = packet.m_activities[i];
            record.m_kind = parts[i].kind;
            // Every record gets exactly one part, so positions in the list answer match positions
            // in the given vector.
            record.m_partCount = 1;
            HuoDongType& part = record.m_parts[0];
            part.m_partId = parts[i].partId;
            part.m_state = static_cast<std::uint8_t>(parts[i].state);
            part.m_endTime = kFarFuture;
            part.m_valueC = parts[i].vipLevel;
            part.m_lineCount = static_cast<int>(parts[i].lines.size());
            for (std::size_t l = 0; l < parts[i].lines.size(); ++l)
                part.m_lines[l] = {parts[i].lines[l].tableId, 0, parts[i].lines[l].stepState};
        }
        Answer(packet);
    }
    // A gift is kind 0 with a single step. Tests put the two gifts first because the screen folds
    // them into one icon.
    static Part Gift(int tableId, int state, int stepState) { return {0, 0, state, {{tableId, stepState}}}; }
    // One line per given state, all pointing to the same table row, so the number of states is the
    // number of rows in the panel.
    static Part Steps(int tableId, int kind, const std::vector<int>& stepStates, int state = 1) {
        Part part{kind, 1, state, {}};
        for (int s : stepStates) part.lines.push_back({tableId, s});
        return part;
    }
    std::vector<HuoDongSingle*> Lines(int tableId) { return Pool().getNewActivityData()->getHuoDongWithTableId(tableId); }
    // Every line of the activity counts down from an hour.
    void Running(int tableId) {
        for (HuoDongSingle* line : Lines(tableId)) line->leftTimeMs = 3600 * 1000;
    }
    // Taps the strip icon standing for the table id (0 the stamina gifts, -1 the lottery).
    void Select(int tableId) {
        View* view = Shown();
        ASSERT_NE(view, nullptr);
        // The ids and the icons are parallel lists, so the position found in one picks from the
        // other. The handler is called directly, without a tap.
        const auto& ids = view->iconTableIds();
        const auto at = std::find(ids.begin(), ids.end(), tableId);
        ASSERT_NE(at, ids.end()) << "no icon of " << tableId;
        view->onButtonChangeActivity(view->icons()[static_cast<std::size_t>(at - ids.begin())].Get());
    }
    stage::TableCell* Row(std::size_t step) {
        // Asks the view to produce the row for the step, so it reflects the state at the time of
        // the call. Use CellAtIndex on the table instead when the row already on display is meant.
        return Shown()->tableCellAtIndex(Shown()->stepTable(), step);
    }
    // Walks depth first, a node before its children, so the texts come out in tree order. A null
    // node adds nothing, which lets callers pass a failed lookup straight in.
    static void Collect(stage::Node* under, std::vector<std::string>& texts) {
        if (!under) return;
        if (auto* label = dynamic_cast<stage::TextLabel*>(under)) texts.push_back(label->Text());
        for (const auto& child : under->Children()) Collect(child.Get(), texts);
    }
    static std::vector<std::string> Texts(stage::Node* under) {
        std::vector<std::string> texts;
        Collect(under, texts);
        return texts;
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Reward and cost captions are recognised by the "*" between name and amount, as in
    // "Gold*100". Their order is kept, so tests can compare the whole list. A new caption
    // containing "*" would be picked up here as well.
    static std::vector<std::string> Rewards(stage::Node* row) {
        std::vector<std::string> captions;
        for (const std::string& text : Texts(row))
            if (text.find('*') != std::string::npos) captions.push_back(text);
        return captions;
    }
    // Does not stop at a button: its children are searched too, so a nested button would count
    // separately in the size checks.
    static std::vector<stage::MenuButton*> Buttons(stage::Node* under) {
        std::vector<stage::MenuButton*> found;
        if (!under) return found;
        if (auto* button = dynamic_cast<stage::MenuButton*>(under)) found.push_back(button);
        for (const auto& child : under->Children())
            for (stage::MenuButton* b : Buttons(child.Get())) found.push_back(b);
        return found;
    }
    // Compares only the red channel of sprites with the unlit shade, which is enough as a mark for
    // an icon whose cost the player cannot pay.
    static bool AnyGrey(stage::Node* under) {
        if (!under) return false;
        if (dynamic_cast<stage::Sprite*>(under) && under->Color().r == CommonItemIcon::kUnlit) return true;
        for (const auto& child : under->Children())
            if (AnyGrey(child.Get())) return true;
        return false;
    }
    // Sets how many draws are used up, not how many remain: Draws(10) at VIP level 0 means none
    // are left.
    void Draws(int used) { Player().getVIPData()->setLockeyTimes(used); }
    stage::MenuButton* DrawButton() { return m_driver.ButtonsFor("onButtonZhaocai").at(0); }
    void LuckyAnswer(int gold, int crit) {
        GCRetLuckyLotteryPacket packet;
        // The first figure is the gold and the second the factor it is multiplied by in the tip.
        packet.m_first = gold;
        packet.m_second = crit;
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(packet)));
        Tick();
        Run();
    }
    // Counts by packet id and ignores other frames, so the result can be 0, 1 or more without
    // failing on unrelated traffic.
    static int LotteryAsks(const Frames& frames) {
        return static_cast<int>(std::count_if(frames.begin(), frames.end(), [](const nettest::ClientFrame& f) {
            return f.id == CGAskLuckyLotteryPacket::kPacketID;
        }));
    }
};

TEST_F(NewActivityScreenTest, TheStripHasAnIconPerListedActivity) {
    // Slot 0 is always the lottery. Without any answer the stamina icon is still there, but a list
    // of only one record leaves the lottery alone. Table id 99 has no row, so its slot exists but
    // holds no icon.
    const struct {
        const char* name;
        std::vector<Part> list;  // empty: no answer
        std::vector<int> iconIds;  // table ids of the built icons, -1 an empty slot
    } cases[] = {
        {"no list", {}, {-1, 0}},
        {"one id", {Gift(1, 1, 0)}, {-1}},
        {"gifts and two more, one without a row",
         {Gift(1, 1, 0), Gift(2, 0, 0), Steps(kTarget, 1, {0}), Steps(99, 1, {0})},
         {-1, 0, kTarget, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the store so that a case does not build its strip from the previous case's list.
        Pool().getNewActivityData()->Release();
        if (!c.list.empty()) List(c.list);
        View* view = Open();
        ASSERT_NE(view, nullptr);
        std::vector<int> built;
        // A null icon is written as -2, because -1 already stands for the lottery's table id.
        for (std::size_t i = 0; i < view->icons().size(); ++i)
            built.push_back(view->icons()[i] ? view->iconTableIds()[i] : -2);
        std::vector<int> expected;
        // Translates the case's notation to match: the last case's {-1, 0, 30, -1} becomes {-1, 0,
        // 30, -2}. The leading -1 is kept as the lottery, and a later -1 means an empty slot.
        for (std::size_t i = 0; i < c.iconIds.size(); ++i)
            expected.push_back(i == 0 ? -1 : c.iconIds[i] == -1 ? -2 : c.iconIds[i]);
        EXPECT_EQ(built, expected);
        EXPECT_EQ(view->icons()[0]->Tag(), -1);
        EXPECT_EQ(view->getCurrentType(), -1) << "the first refresh shows the gold lottery";
        EXPECT_TRUE(view->zhaocaiNode->IsVisible());
        Push(GAME_EVENT_NEWACTIVITY_CLOSE);
    }
}

TEST_F(NewActivityScreenTest, ASecondListWhileAPanelCountsDownLeavesDroppedActivitiesEmpty) {
    // Two gifts and two activities make four icons: lottery, stamina, target and exchange. The
    // second list leaves out the target and shortens the exchange to one step, while the exchange
    // panel is open and holds the older rows.
    List({Gift(1, 1, 0), Gift(2, 1, 0), Steps(kTarget, 1, {0, 0}), Steps(kExchange, 2, {0, 0})});
    ASSERT_NE(Open(), nullptr);
    Select(kExchange);
    ASSERT_EQ(Shown()->stepTable()->CellCount(), 2u);
    m_driver.RunFor(1.1f);
    const std::string before = Shown()->countdownLabel()->Text();
    // The main page asks for the list as it opens the screen: the answer lands while this counts.
    List({Gift(1, 1, 0), Gift(2, 1, 0), Steps(kExchange, 2, {0})});
    // Keeps the countdown running well past the replacement, so that it has to cope with records
    // that were exchanged beneath it.
    m_driver.RunFor(2.1f);
    EXPECT_EQ(Shown()->icons().size(), 4u) << "the strip stays as built";
    // The icon of the dropped activity can still be chosen. The panel must then come up with no
    // rows and no countdown instead of reaching for records that are gone.
    Select(kTarget);
    EXPECT_EQ(Shown()->getCurrentTableId(), kTarget);
    EXPECT_EQ(Shown()->stepTable()->CellCount(), 0u) << "the store no longer holds it";
    EXPECT_EQ(Shown()->countdownLabel(), nullptr);
    m_driver.RunFor(1.1f);
    // Going back rebuilds the panel from the newer list, hence one row where there were two.
    Select(kExchange);
    EXPECT_EQ(Shown()->stepTable()->CellCount(), 1u);
    EXPECT_FALSE(before.empty());
}

TEST_F(NewActivityScreenTest, TheLotteryFiguresFollowDrawsAndLevel) {
    // The limit is 10 at VIP level 0, so 7 used leaves "3/10". The remainder is not held at zero:
    // 16 used shows "-6/10". The price in gems steps up between 7 and 8 used draws, and the badge
    // shows only while draws remain.
    const struct {
        int used, level;
        const char* gems;
        const char* gold;
        bool noDraws, badge;
        const char* left;
    } cases[] = {
        {7, 10, "1", "10950", false, true, "3/10"},
        {8, 1, "2", "10000", false, true, "2/10"},
        {16, 20, "3", "12300", true, false, "-6/10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.used);
        Draws(c.used);
        Player().SetLevel(c.level);
        View* view = Open();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->gemLabel(), nullptr);
        EXPECT_EQ(view->gemLabel()->Text(), c.gems);
        EXPECT_EQ(view->goldLabel()->Text(), c.gold);
        // The no-draws text and its sprite switch together, and the badge is their opposite in
        // each of these cases.
        EXPECT_EQ(view->buytimeTxt->IsVisible(), c.noDraws);
        EXPECT_EQ(view->ccsprite9->IsVisible(), c.noDraws);
        EXPECT_EQ(view->badge()->getBadge(0)->IsVisible(), c.badge);
        EXPECT_EQ(view->shengyuNum->Text(), c.left);
        Push(GAME_EVENT_NEWACTIVITY_CLOSE);
    }
}

TEST_F(NewActivityScreenTest, ADrawSendsAndItsResultTipsTheGoldTimesTheCrit) {
    Draws(2);
    ASSERT_NE(Open(), nullptr);
    ClearAudio();
    // Activating the button inside FramesOf collects what was sent meanwhile. OnlyPacket then
    // expects the lottery request to be the only frame.
    auto sent = nettest::OnlyPacket<CGAskLuckyLotteryPacket>(FramesOf([this] { DrawButton()->Activate(); }));
    EXPECT_NE(sent, nullptr);
    EXPECT_EQ(Clicks(), 1);
    LuckyAnswer(40, 3);
    // The answer's tip is shown within the tick: the result event once more shows what it pushes.
    FramesOf([this] { Push(GAME_EVENT_TIPITEM_SHOW); });
    // 40 gold times a crit of 3 gives 120.
    EXPECT_EQ(Tips(), std::vector<std::string>{"Won 120"});
    EXPECT_NE(Shown()->stillCoin(), nullptr);
    EXPECT_FALSE(Shown()->stillCoin()->IsPlaying()) << "the result leaves the second coin still";
}

TEST_F(NewActivityScreenTest, NoDrawsLeftOpensTheRechargeDialog) {
    // Ten used of ten allowed: the button still reacts, but opens the dialog and sends nothing.
    Draws(10);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(FramesOf([this] { DrawButton()->Activate(); }).empty());
    auto* dialog = dynamic_cast<ModalDialogView*>(Shown()->zhaocaiNode->ChildByTag(View::kRechargeDialogTag));
    ASSERT_NE(dialog, nullptr);
    Run();
    // Answers the dialog's button 0 through the view's callback. That leaves 3 in s_beginType for
    // the store screen, pushes the store's show event and takes the dialog off the node.
    Shown()->dialogDidClick(0, dialog);
    EXPECT_EQ(SecretStoreUIView::s_beginType, 3);
    EXPECT_EQ(Pushed(), playertest::Ids{GAME_EVENT_SECRETSTORE_SHOW});
    EXPECT_EQ(Shown()->zhaocaiNode->ChildByTag(View::kRechargeDialogTag), nullptr);
}

// The fixture makes the own player on first use: this test never asks for it.
TEST_F(NewActivityScreenTest, WithoutAnOwnPlayerNoDrawIsOffered) {
    // Guards the premise of the test: a call to Player() anywhere before this would create the
    // player and make the checks below meaningless.
    ASSERT_EQ(campaignui::OwnPlayer(), nullptr);
    View* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->buytimeTxt->IsVisible());
    // With no player to read, the screen goes by 30 used draws. That gives the price of 4 gems and
    // is past the limit, so the button leads to the recharge dialog.
    EXPECT_EQ(view->gemLabel()->Text(), "4") << "30 draws used";
    EXPECT_FALSE(view->badge()->getBadge(0)->IsVisible());
    EXPECT_TRUE(FramesOf([this] { DrawButton()->Activate(); }).empty());
    EXPECT_NE(view->zhaocaiNode->ChildByTag(View::kRechargeDialogTag), nullptr);
}

TEST_F(NewActivityScreenTest, APaidDrawWaitsForWhatFreesIt) {
    // Each entry is a different way for the held button to become usable again. All of them are
    // run on the same open screen, one after the other.
    const struct {
        const char* name;
        std::function<void()> free;
    } cases[] = {
        {"the draw's result", [this] { LuckyAnswer(10, 1); }},
        {"the draw's result while another screen handles input",
         [this] {
             // Puts another screen in front as the input handler. The result must still free the
             // draw button, although this screen is not the current handler at that moment.
             Push(GAME_EVENT_VIP_PRIVILEGE_SHOW);
             ASSERT_NE(UISystem::GetSingleton()->getCurrentHanlerUi(), Controller<NewActivityUi>());
             LuckyAnswer(10, 1);
             Push(GAME_EVENT_VIP_PRIVILEGE_CLOSE);
         }},
        {"a generic result",
         [this] {
             GCGameResultPacket result;
             result.m_code = 0;
             ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(result)));
             Tick();
             Run();
         }},
        {"15 s of stage time", [this] { m_driver.RunFor(PaidPressGate::kTimeout + 0.05f); }},
    };
    Draws(0);
    ASSERT_NE(Open(), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The waiting overlay is ended between the two presses, so it cannot be what stops the
        // second one. Only the gate can, and one request out of two presses proves that it does.
        const Frames twice = FramesOf([this] {
            DrawButton()->Activate();
            EndWaiting();
            DrawButton()->Activate();
        });
        EXPECT_EQ(LotteryAsks(twice), 1);
        c.free();
        EndWaiting();
        // A press that sends again shows that the gate was opened by the case's own event.
        EXPECT_EQ(LotteryAsks(FramesOf([this] { DrawButton()->Activate(); })), 1);
        EndWaiting();
        // The press just above has closed the gate once more. Opening it by hand lets the next
        // case start from the same state.
        Shown()->m_drawGate.Open();
    }
}

TEST_F(NewActivityScreenTest, StaminaGiftsFollowTheirStates) {
    // For Gift(id, state, step state), state 0 is not yet open, 1 open and 2 over, while step
    // state 1 is claimed and -2 is over. Claimed wins over an ended state, so Gift(1, 2, 1) reads
    // "Claimed" and Gift(1, 2, 0) reads "Over". Picture and glow are on only while some gift is
    // open and unclaimed.
    const struct {
        const char* name;
        Part first, second;
        const char *caption, *caption1;
        bool enabled, enabled1;
        int claims;  // the table id the claim sends, 0 none
        bool picture, glow;
    } cases[] = {
        {"first open", Gift(1, 1, 0), Gift(2, 0, 0), "Claim", "Not yet", true, false, 1, true, true},
        {"first claimed", Gift(1, 1, 1), Gift(2, 0, 0), "Claimed", "Not yet", false, false, 1, false, false},
        {"first not yet", Gift(1, 0, 0), Gift(2, 0, 0), "Not yet", "Not yet", false, false, 0, false, false},
        {"first claimed and over, second open", Gift(1, 2, 1), Gift(2, 1, 0), "Claimed", "Claim", false, true, 2, true,
         true},
        {"both over, the first marked -2", Gift(1, 1, -2), Gift(2, 2, 1), "Over", "Claimed", false, false, 0, false,
         false},
        {"first over unclaimed, second not yet", Gift(1, 2, 0), Gift(2, 0, 0), "Over", "Not yet", false, false, 0, false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        List({c.first, c.second});
        View* view = Open();
        ASSERT_NE(view, nullptr);
        // Checked before the stamina icon is chosen, since the glow has to be there already while
        // the lottery is showing.
        EXPECT_EQ(view->glow() != nullptr, c.glow);
        Select(0);
        EXPECT_TRUE(view->getPointNode->IsVisible());
        EXPECT_FALSE(view->zhaocaiNode->IsVisible());
        EXPECT_EQ(view->btnTimeTxt->Text(), c.caption);
        EXPECT_EQ(view->btnTimeTxt1->Text(), c.caption1);
        EXPECT_EQ(view->btnPointTime->IsEnabled(), c.enabled);
        EXPECT_EQ(view->btnPointTime1->IsEnabled(), c.enabled1);
        stage::Node* holder = view->pointEffNode->ChildByTag(View::kHolderTag);
        ASSERT_NE(holder, nullptr);
        ASSERT_FALSE(holder->Children().empty());
        EXPECT_EQ(holder->Children()[0]->IsVisible(), c.picture);
        // Calling the handler directly bypasses the disabled button. That is why the "first
        // claimed" case still expects a request for gift 1: its state is open, and the handler
        // sends for it even though its caption says "Claimed".
        const Frames claim = FramesOf([view] { view->onButtonGetPointTime(nullptr); });
        if (c.claims == 0) {
            EXPECT_TRUE(claim.empty());
        } else {
            auto sent = nettest::OnlyPacket<CGHuoDongRewardPacket>(claim);
            ASSERT_NE(sent, nullptr);
            // The table id alone tells the gifts apart. The step is 0 for either, as a gift has
            // just one.
            EXPECT_EQ(sent->m_tableId, c.claims);
            EXPECT_EQ(sent->m_step, 0);
        }
        EndWaiting();
        Push(GAME_EVENT_NEWACTIVITY_CLOSE);
    }
}

TEST_F(NewActivityScreenTest, TargetRowsShowTheirStepStates) {
    List({Gift(1, 1, 0), Gift(2, 1, 0), Steps(kTarget, 1, {0, 1, 2})});
    ASSERT_NE(Open(), nullptr);
    Select(kTarget);
    ASSERT_EQ(Shown()->stepTable()->CellCount(), 3u);
    // Step state 0 can be collected, 1 is collected and 2 cannot be collected yet. State 2 keeps
    // the "Get" caption and "1/1" of state 0, so only the disabled button tells those two rows
    // apart.
    const struct {
        const char* line;
        const char* caption;
        const char* progress;
        bool enabled;
        std::vector<std::string> rewards;
    } rows[] = {
        {"Reach 10", "Get", "1/1", true, {"Gold*100", "Gems*5", "Scroll*1"}},
        {"Reach 20", "Claimed", "0/1", false, {"Gold*200", "Gems*5", "Scroll*2"}},
        {"Reach 30", "Get", "1/1", false, {"Gems*5", "Scroll*3"}},  // no third gold amount
    };
    for (std::size_t step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        stage::TableCell* row = Row(step);
        const auto texts = Texts(row);
        EXPECT_TRUE(Has(texts, rows[step].line));
        EXPECT_TRUE(Has(texts, rows[step].caption));
        EXPECT_TRUE(Has(texts, rows[step].progress));
        EXPECT_EQ(Rewards(row), rows[step].rewards);
        const auto buttons = Buttons(row);
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(buttons[0]->SelectorName(), "onButtonGetAward");
        // The tag carries the step number to the handler, which needs it to fill the request. A
        // wrong tag would claim another step's reward.
        EXPECT_EQ(buttons[0]->Tag(), static_cast<int>(step));
        EXPECT_EQ(buttons[0]->IsEnabled(), rows[step].enabled);
    }
    // Pressing row 0 must name the target's table id and step 0, and leave the view waiting for
    // the reward answer.
    auto sent = nettest::OnlyPacket<CGHuoDongRewardPacket>(FramesOf([this] { Buttons(Row(0))[0]->Activate(); }));
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ((std::vector<int>{sent->m_tableId, sent->m_step}), (std::vector<int>{kTarget, 0}));
    EXPECT_EQ(Shown()->isAwaitingReward(), 1);
}

TEST_F(NewActivityScreenTest, RowsStopAtTheirPlacesAndOddTypesDrawTheirBackingOnly) {
    List({Gift(1, 1, 0), Gift(2, 1, 0), Steps(kFiveRewards, 1, {0}), Steps(kOddType, 6, {0})});
    ASSERT_NE(Open(), nullptr);
    Select(kFiveRewards);
    // There is room for four rewards in a row, so the fifth kind in the table is left out and the
    // order of the first four is kept.
    EXPECT_EQ(Rewards(Row(0)), (std::vector<std::string>{"Gold*100", "Gems*5", "Scroll*1", "Scroll*7"}));
    Select(kOddType);
    ASSERT_EQ(Shown()->stepTable()->CellCount(), 1u);
    // An unknown kind still gets its row, with neither texts nor a button on it.
    EXPECT_EQ(Row(0)->ChildCount(), 1u) << "the backing alone";
}

TEST_F(NewActivityScreenTest, ExchangeRowsCountTheirLimitsAndCosts) {
    SelfBagData* bag = Pool().getSelfBagData();
    // The bag needs its size before the item is put into slot 0.
    bag->SetBagSize(EM_ITEM_CONTAINER_TYPE(0), 4);
    Item* scrolls = ItemAt(kScroll, 0x7701, EM_ITEM_CONTAINER_TYPE(0), 0);
    bag->AddItemToBag(0, EM_ITEM_CONTAINER_TYPE(0), scrolls, false);
    // Covers the 100 gold that step 0 costs, so that its button is disabled by the limit alone and
    // its cost icon is not grey.
    Player().SetGold(500);
    // The step state of an exchange is the number of times it was made. Step 0 has 5 of 2, and the
    // remainder is held at zero, giving "0/2". Step 1 has 1 of 3, giving "2/3".
    List({Gift(1, 1, 0), Gift(2, 1, 0), Steps(kExchange, 2, {5, 1}), Steps(kUnlimited, 2, {0})});
    Running(kExchange);
    Running(kUnlimited);
    ASSERT_NE(Open(), nullptr);
    Select(kExchange);
    const struct {
        std::size_t step;
        int held;
        const char* count;
        bool enabled, grey;
    } cases[] = {
        {0, 1, "0/2", false, false},  // exchanged past its limit
        {1, 1, "2/3", false, true},   // one scroll of two
        {1, 2, "2/3", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << " holding " << c.held);
        // The same item object stays in the bag and only its count changes, so the row must be
        // asked for again after this to show the new holding.
        scrolls->SetCount(c.held);
        stage::TableCell* row = Row(c.step);
        const auto texts = Texts(row);
        EXPECT_TRUE(Has(texts, "Trade"));
        EXPECT_TRUE(Has(texts, c.count));
        // Grey marks a cost that cannot be paid, not a spent limit: step 0 is disabled without
        // grey, and step 1 is grey with one scroll of the two it needs.
        EXPECT_EQ(AnyGrey(row), c.grey);
        const auto buttons = Buttons(row);
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(buttons[0]->IsEnabled(), c.enabled);
    }
    EXPECT_EQ(Rewards(Row(1)), (std::vector<std::string>{"Scroll*2", "Gems*20"})) << "the cost, then the reward";
    Select(kUnlimited);
    const auto texts = Texts(Row(0));
    EXPECT_TRUE(Has(texts, "Any"));
    // With the limit marked "c" the row shows the word "Any" instead of a remainder, so no text
    // may contain a "/".
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.find('/') != std::string::npos; }),
              0);
}

TEST(NewActivityTimeText, HoursUpTo24ThenDays) {
    // The switch to days happens after the 24th hour is complete, not at its start: 24:59:59 is
    // still written in hours and one second more gives "1d 01:00:00". 49 hours and 61 seconds make
    // two days, one hour, one minute and one second. The extra 999 ms are cut off, not rounded up.
    const struct {
        long long ms;
        const char* text;
    } cases[] = {
        {(24LL * 3600 + 59 * 60 + 59) * 1000, "24:59:59"},
        {25LL * 3600 * 1000, "1d 01:00:00"},
        {(49LL * 3600 + 61) * 1000 + 999, "2d 01:01:01"},
        {0, "00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(ConvertMillisecondToTime3String(c.ms, "d"), c.text) << c.ms;
}

TEST_F(NewActivityScreenTest, ProgressFiguresReadTheRecords) {
    List({Gift(1, 1, 0), Gift(2, 1, 0), Steps(kTarget, 1, {0})});
    ASSERT_NE(Open(), nullptr);
    Select(kTarget);
    // Before any record has arrived the figure must be 0 for a plain lookup and for a sum over
    // days alike.
    EXPECT_EQ(Shown()->getCostNum(1, 0, 0), 0) << "no records yet";
    EXPECT_EQ(Shown()->getCostNum(3, 4, 7), 0);

    auto held = std::make_unique<GCHuoDongListPacket>();
    GCHuoDongListPacket& records = *held;
    // Only the record section is marked, so the activities stored by the earlier list have to
    // survive this answer.
    records.m_mask = GCHuoDongListPacket::kMaskRecruit;
    // The first gem record counts up from 1 and the second is 9 throughout, so a result shows
    // which record it came from. The recruit figures start at 10 and 20 for the same reason.
    for (int i = 0; i < GemRecord::kValueCount; ++i) {
        records.m_gemRecords[0].m_values[i] = i + 1;
        records.m_gemRecords[1].m_values[i] = 9;
    }
    for (int i = 0; i < _RECRUIT_TIMES::kValueCount; ++i) {
        records.m_recruitTimes[0].m_values[i] = 10 + i;
        records.m_recruitTimes[1].m_values[i] = 20 + i;
    }
    Answer(records);
    ASSERT_EQ(Shown()->stepTable()->CellCount(), 1u) << "a list without activities keeps them";

    HuoDongSingle* first = Lines(kTarget).at(0);
    const int today = SystemTimer::GetSingleton()->GetCurrentHourMinute();
    // Type 1 reads the second gem record. Type 3 with id 4 sums the first record over the given
    // days, so 3 days give 1+2+3 = 6 and 7 days give 28, while a negative count gives 0. Type 5
    // picks single recruit values: ids 0, 1, 4 and 5 from the first record, and 2, 3, 6 and 7 from
    // the second. Other types and ids give 0.
    const struct {
        int type, id, days, value;
    } costs[] = {
        {1, 7, 0, 9},  {3, 3, 0, 1},  {3, 4, 3, 6},  {3, 4, 7, 28}, {3, 4, -1, 0}, {3, 5, 7, 0},
        {5, 0, 0, 11}, {5, 1, 0, 12}, {5, 2, 0, 21}, {5, 3, 0, 22}, {5, 4, 0, 14}, {5, 5, 0, 15},
        {5, 6, 0, 24}, {5, 7, 0, 25}, {5, 8, 0, 0},  {2, 0, 0, 0},
    };
    for (const auto& c : costs)
        EXPECT_EQ(Shown()->getCostNum(c.type, c.id, c.days), c.value) << c.type << "/" << c.id << "/" << c.days;
    // For an activity that begins today, type 3 with id 4 already counts the current day and gives
    // 1, where the others give 0. The early begin gives 7 days.
    const struct {
        int type, id, begin, days;
    } spans[] = {{1, 1, today, 0}, {3, 4, today, 1}, {3, 3, today, 0}, {1, 1, 2001010000, 7}};
    for (const auto& s : spans) {
        // Writes straight into the stored line that the open panel reads, so no new list is needed
        // for each span.
        first->actType = s.type;
        first->actId = s.id;
        first->beginTime = s.begin;
        EXPECT_EQ(Shown()->getDayAct(), s.days) << s.type << "/" << s.id << " from " << s.begin;
    }
    // The header's progress line reads type 1 from the second record.
    first->actType = 1;
    // The update event redraws the header. The row's format "Spent %d" then takes the 9 from the
    // second gem record.
    Push(GAME_EVENT_NEWACTIVITY_UPDATA);
    EXPECT_TRUE(Has(Texts(Shown()->otherNode->ChildByTag(View::kHeaderTag)), "Spent 9"));
}

TEST_F(NewActivityScreenTest, RewardAnswersShowThePopUpOrTheStaminaPanel) {
    List({Gift(1, 1, 0), Gift(2, 1, 0), Steps(kTarget, 1, {0, 0})});
    ASSERT_NE(Open(), nullptr);
    Select(kTarget);
    // Presses the button in the row on display. This sets the clicked step to 1, and the reward
    // answer relies on that to know which row to renew.
    FramesOf([this] { Buttons(Shown()->stepTable()->CellAtIndex(1))[0]->Activate(); });
    EndWaiting();
    ASSERT_EQ(Shown()->getClickedStep(), 1);
    // Marks both rows with an extra child. A rebuilt row loses its mark, which makes the rebuild
    // visible although the row's content may look the same.
    for (std::size_t i : {0u, 1u}) Shown()->stepTable()->CellAtIndex(i)->AddChild(stage::Node::Create(), 0, 777);

    GCHuoDongRewardPacket reward;
    reward.m_mask = GCHuoDongRewardPacket::kMaskGold | GCHuoDongRewardPacket::kMaskItems;
    reward.m_gold = 100;
    reward.m_items[0] = {kScroll, 2};
    // Unused item slots are sent as id -1, so that only the first slot counts as a reward.
    for (int i = 1; i < GCHuoDongRewardPacket::kItemSlots; ++i) reward.m_items[i] = {-1, 0};
    ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(reward)));
    Tick();
    Run();
    CommonPopView* pop = nullptr;
    for (const auto& child : Shown()->Children())
        if (auto* p = dynamic_cast<CommonPopView*>(child.Get())) pop = p;
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->LocalZ(), View::kRewardZ);
    // The three lists run in parallel: 100 of id 1 with kind 1 for the gold, then 2 scrolls with
    // kind 5. The gold comes first although both arrive in one packet.
    EXPECT_EQ(pop->getRewardIds(), (std::vector<int>{1, kScroll}));
    EXPECT_EQ(pop->getRewardAmounts(), (std::vector<int>{100, 2}));
    EXPECT_EQ(pop->getRewardKinds(), (std::vector<int>{1, 5}));
    EXPECT_EQ(Pool().getNewGoodsData()->getCount(), 0) << "released";
    EXPECT_EQ(Shown()->isAwaitingReward(), 0);
    EXPECT_NE(Shown()->stepTable()->CellAtIndex(0)->ChildByTag(777), nullptr);
    EXPECT_EQ(Shown()->stepTable()->CellAtIndex(1)->ChildByTag(777), nullptr) << "the clicked row is rebuilt";
    // Taken away by hand so that the search below cannot find this pop-up again.
    pop->RemoveFromParent();

    // No records: nothing shows and the gains stay.
    Pool().getNewGoodsData()->setGoldNum(7);
    Push(GAME_EVENT_HUODONG_TIP);
    for (const auto& child : Shown()->Children()) EXPECT_EQ(dynamic_cast<CommonPopView*>(child.Get()), nullptr);
    EXPECT_EQ(Pool().getNewGoodsData()->getGoldNu(), 7);

    // A stamina gift's reward: the points tip and the stamina panel, from any panel.
    Select(-1);
    Pool().getNewGoodsData()->setPoint(8);
    // This time a record goes with the points. The event therefore acts: it tips "Stamina 8",
    // switches the panel and resets the points to 0.
    Pool().getNewGoodsData()->addUseItem(3, 8, 3, 0);
    FramesOf([this] { Push(GAME_EVENT_HUODONG_TIP); });
    EXPECT_EQ(Tips(), std::vector<std::string>{"Stamina 8"});
    EXPECT_TRUE(Shown()->getPointNode->IsVisible());
    EXPECT_EQ(Pool().getNewGoodsData()->getPoint(), 0);
}

TEST_F(NewActivityScreenTest, ALowVipLevelOnlyTips) {
    Part target = Steps(kTarget, 1, {0});
    // Asks for one level more than the player is given below.
    target.vipLevel = 3;
    List({Gift(1, 1, 0), Gift(2, 1, 0), target});
    Player().getVIPData()->setVipLvl(2);
    ASSERT_NE(Open(), nullptr);
    FramesOf([this] { Select(kTarget); });
    EXPECT_EQ(Tips(), std::vector<std::string>{"VIP 3 needed"});
    // The missing level does not block the panel: after the tip it opens with its title and its
    // row as usual.
    EXPECT_TRUE(Shown()->otherNode->IsVisible());
    EXPECT_EQ(Shown()->otherActTit->Text(), "Activity 30");
    EXPECT_EQ(Shown()->stepTable()->CellCount(), 1u);
}

}  // namespace
