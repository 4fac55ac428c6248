// The timed-modes hub over the test game server: the opened modes by level, the badges of the first
// four cells, the request of every mode button, back, the tutorial steps; and the three-versus-three
// shell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioCalls.h"
#include "GuideData.h"
#include "ItemKit.h"
#include "ItemScreenReaders.h"
#include "MessageTipView.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "PushedEvents.h"
#include "Service/CGAskSendUINoticeDataPacket.h"
#include "Arena/CGArenaAskEnterPacket.h"
#include "LogicTouchItem.h"
#include "Master/CGActivityDesirePacket.h"
#include "Tournament/CGMagnificentMatchPacket.h"
#include "Tower/CGStairAskPacket.h"
#include "WorldBoss/CGWorldBossAskPacket.h"
#include "arena/ActivityQiYuUIView.h"
#include "arena/ThreeVSThreeUIView.h"
#include "campaign/CampaignLookups.h"
#include "stage/Skeleton.h"
#include "stage/Stage.h"
#include "system/Audio.h"
#include "system/FileUtils.h"

namespace {

constexpr int kModeTable = ActivityQiYuUIView::kModeTable;

// Table 61 in level order: tag, level.
constexpr struct {
    // The tag names the mode and is not its place in the list: row 2 holds tag 1. Levels 15 and 20
    // open two modes each, and tag 8 does not occur.
    int tag, level;
} kModes[] = {{2, 5}, {3, 10}, {1, 15}, {4, 15}, {5, 20}, {6, 20}, {7, 25}, {9, 25}};

// The tests press real cells of the hub and compare the packets and events that result. The
// fixture's level of 30 lies above the highest entry, 25, so the full list of eight is there
// unless a test lowers the level.
class TimedModesHubTest : public itemtest::ItemScreenTest {
protected:
    // The four columns are tag, name, level and picture, with 1 and 3 holding text. The rows keep
    // the order of kModes, and that order is what the list is later compared with.
    void AddRows() override {
        m_tables.Define(kModeTable, {"CopyGroup.tab", 4, {}, {1, 3}, {}});
        for (const auto& mode : kModes)
            m_tables.Row(kModeTable, {{0, std::to_string(mode.tag)},
                                      {1, "mode"},
                                      {2, std::to_string(mode.level)},
                                      {3, "ZV_FB_mode" + std::to_string(mode.tag) + ".png"}});
        UiText(ActivityQiYuUIView::kTitleText, "Timed modes");
        // Each tutorial section starts at a level-gated step and walks on to the hub's step.
        for (int step : {94, 95, 96}) m_tables.GuideStep(step, 1, "ActivityQiYuUI");
        // The second number is the section the steps belong to. A new step needs a row here and a
        // place in the ranges of GuideTo().
        for (int step : {98, 99, 100}) m_tables.GuideStep(step, 2, "ActivityQiYuUI");
        for (int step : {102, 103, 104}) m_tables.GuideStep(step, 3, "ActivityQiYuUI");
        for (int step : {111, 112}) m_tables.GuideStep(step, 4, "ActivityQiYuUI");
    }

    void SetUp() override {
        itemtest::ItemScreenTest::SetUp();
        // A fatal assertion in the base set-up returns from that function alone. Without this
        // check the lines below would go on with objects that may not exist.
        if (HasFatalFailure()) return;
        stage::Stage& shared = stage::Stage::Shared();
        // The size given here decides the cell size that the first test computes, so the two must
        // change together.
        shared.Assets().AddImage(ActivityQiYuUIView::kCellPicture, {600, 160});
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/phone/");
        Pool().getGuideData()->Initial();
        Player().SetLevel(30);
    }

    // The reference is taken from the player object at each call, so this must not be used once a
    // test has destroyed that object.
    PlayerData& Player() { return *Self().GetPlayerData(); }
    ActivityQiYuUI& Ui() { return *Controller<ActivityQiYuUI>(); }
    ActivityQiYuUIView* View() const { return ViewOf<ActivityQiYuUIView, ActivityQiYuUI>(); }

    // Showing the hub sends a request of its own. Catching its frames here keeps them out of what
    // a test later collects around a button press. The view may be null, so callers assert on it
    // first.
    ActivityQiYuUIView* Open() {
        FramesOf([] { Push(GAME_EVENT_ACTIVITY_QIYU_SHOW); });  // the badge request is out of the way
        return View();
    }
    // The cell of row i, scrolled into view first when it is not.
    stage::TableCell* Row(int i) const {
        return itemtest::CellInView(View() ? View()->table() : nullptr, static_cast<std::size_t>(i));
    }
    // The mode buttons, in row order.
    std::vector<stage::MenuButton*> Buttons() const {
        // The rows are visited one by one through Row(), which scrolls, so buttons outside the
        // window are found too. Without a view the result is empty.
        std::vector<stage::MenuButton*> found;
        for (int i = 0; View() && i < View()->shownRows(); ++i)
            if (stage::TableCell* cell = Row(i))
                for (stage::MenuButton* button : itemtest::NodesUnder<stage::MenuButton>(cell)) found.push_back(button);
        return found;
    }
    // The search goes by tag because a button's place in the list depends on the level, while its
    // tag does not.
    stage::MenuButton* ButtonOfTag(int tag) const {
        for (stage::MenuButton* button : Buttons())
            if (button->Tag() == tag) return button;
        return nullptr;
    }
    // Null means that the cell has no badge node at all. A badge that exists but is hidden is
    // still returned, and its visibility has to be asked separately.
    MessageTipView* BadgeOfRow(int row) const {
        stage::TableCell* cell = Row(row);
        const auto badges = itemtest::NodesUnder<MessageTipView>(cell);
        return badges.empty() ? nullptr : badges.front();
    }
    // The tutorial brought to `step` from the start of its section, as the server's tip group does.
    void GuideTo(int step) {
        // A step belongs to the section that starts at most two steps before it. Step 100 picks
        // the section from 98, so level 17 and group 1 are set, and two tips then walk 98, 99,
        // 100.
        const struct {
            int first, level, group;
        } sections[] = {{94, 12, 0}, {98, 17, 1}, {102, 22, 2}, {111, 30, 3}};
        GuideData& guide = *Pool().getGuideData();
        // The guide data starts afresh, so a step reached by an earlier case cannot lead the walk
        // past the wanted one.
        guide.Initial();
        for (const auto& s : sections)
            if (step >= s.first && step <= s.first + 2) {
                // The level is set before the group, because the first step of a section is gated
                // by level.
                Player().SetLevel(static_cast<short>(s.level));
                guide.SetTipGroup(s.group);
            }
        while (guide.getCurStep() != -1 && guide.getCurStep() < step) guide.HandleTip(-1);
        // The walk also stops at -1, when the guide has no current step, or beyond the wanted
        // step. This check tells such an early or late stop from an arrival.
        ASSERT_EQ(guide.getCurStep(), step);
        Settle();
    }
};

TEST_F(TimedModesHubTest, TheListHoldsTheModesTheLevelOpened) {
    // A mode opens at its level and not one above: 4 gives an empty list, 5 gives the first mode.
    // At 15 tags 1 and 4 join together, in table order and not by tag.
    const struct {
        int level;
        std::vector<int> tags;
    } cases[] = {{4, {}}, {5, {2}}, {15, {2, 3, 1, 4}}, {30, {2, 3, 1, 4, 5, 6, 7, 9}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Player().SetLevel(static_cast<short>(c.level));
        // The hub is shown again without being closed, so each show has to rebuild the list for
        // the new level.
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(View()->shownRows(), static_cast<int>(c.tags.size()));
        std::vector<int> tags;
        for (stage::MenuButton* button : Buttons()) tags.push_back(button->Tag());
        EXPECT_EQ(tags, c.tags);
    }
    EXPECT_EQ(View()->m_titleLB->Text(), "Timed modes");
    // Each cell is the reference picture's width and its height scaled to the window, with the glow.
    const stage::Size cell = View()->tableCellSizeForIndex(nullptr, 0);
    EXPECT_FLOAT_EQ(cell.width, 600);
    // The picture's 160 is taken as a share of the 960 reference height, multiplied by the
    // window's 960 and raised by a tenth, which makes 176.
    EXPECT_FLOAT_EQ(cell.height, 160.0f / 960 * 960 * 1.1f);
    // The one skeleton under the cell is the glow.
    EXPECT_EQ(itemtest::NodesUnder<stage::Skeleton>(Row(0)).size(), 1u);
}

TEST_F(TimedModesHubTest, ALevelUpAddsModesAndWithoutThePlayerTheOldListStays) {
    Player().SetLevel(10);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(View()->shownRows(), 2);
    // Level 20 adds tags 1, 4, 5 and 6 to the two already listed; tags 7 and 9 wait for 25.
    Player().SetLevel(20);
    Push(GAME_EVENT_ACTIVITY_QIYU_UPDATA);
    EXPECT_EQ(View()->shownRows(), 6);
    // The pointer is taken after the last rebuild, so that finding the same one later proves that
    // the list was left alone.
    stage::TablePane* table = View()->table();

    // From here on Player() has no object to refer to, and the test reads the view only.
    campaignui::Objects()->DestroyObject(&Self());
    Push(GAME_EVENT_ACTIVITY_QIYU_UPDATA);
    EXPECT_EQ(View()->shownRows(), 6);
    EXPECT_EQ(View()->table(), table) << "the list was not rebuilt";
}

TEST_F(TimedModesHubTest, LoadingAsksForTheBadges) {
    // The show event is pushed directly because Open() would swallow the very request this test
    // looks for. The request must be the first frame.
    const nettest::Frames frames = FramesOf([&] { Push(GAME_EVENT_ACTIVITY_QIYU_SHOW); });
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames[0].id, CGAskSendUINoticeDataPacket::kPacketID);
}

TEST_F(TimedModesHubTest, EveryModeButtonSendsItsRequest) {
    ASSERT_NE(Open(), nullptr);
    using nettest::Sends;
    // Tags 1 and 4 send the same packet and differ in m_first, 1 or 2, which matches the boss kind
    // they store. Tag 6 opens its screen by an event without asking the server, and tag 9 has no
    // request.
    const struct {
        int tag;
        nettest::Expect expect;
        int bossKind;  // -1: left alone
        int pushed;    // -1: none
    } cases[] = {
        {1, Sends<CGWorldBossAskPacket>([](const auto& p) {
             EXPECT_EQ(p.m_askType, 0);
             EXPECT_EQ(p.m_first, 1);
             EXPECT_EQ(p.m_second, -1);
         }),
         1, -1},
        {4, Sends<CGWorldBossAskPacket>([](const auto& p) {
             EXPECT_EQ(p.m_askType, 0);
             EXPECT_EQ(p.m_first, 2);
             EXPECT_EQ(p.m_second, -1);
         }),
         2, -1},
        {2, Sends<CGArenaAskEnterPacket>([](const auto&) {}), -1, -1},
        {3, Sends<CGStairAskPacket>([](const auto& p) {
             EXPECT_EQ(p.m_kind, 0);
             EXPECT_EQ(p.m_value, -1);
         }),
         -1, -1},
        {5, Sends<CGMagnificentMatchPacket>([](const auto& p) {
             EXPECT_EQ(p.m_type, 1);
             EXPECT_EQ(p.m_arg1, 0);
             EXPECT_EQ(p.m_arg2, 0);
             EXPECT_EQ(p.m_arg3, 0);
         }),
         -1, -1},
        {6, nettest::Nothing, -1, GAME_EVENT_RUNE_SHOW},
        {7, Sends<CGActivityDesirePacket>([](const auto& p) { EXPECT_EQ(p.m_kind, 1); }), -1, -1},
        {9, nettest::Nothing, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        stage::MenuButton* button = ButtonOfTag(c.tag);
        ASSERT_NE(button, nullptr);
        // 7 is a kind no button sets, so a write shows up, and the modes that must leave it alone
        // still have 7 afterwards.
        Pool().bossKind = 7;
        sys::AudioEngine::Shared().ClearCalls();
        std::vector<int> ids;
        c.expect(FramesOf([&] {
            button->Activate();
            // The ids are read inside the press, while the pushed events are still waiting to be
            // run.
            ids = testenv::PushedEvents().Ids();
        }));
        if (c.pushed != -1) {
            EXPECT_NE(std::find(ids.begin(), ids.end(), c.pushed), ids.end());
        }
        // A -1 in the table stands for the untouched 7, so one comparison serves both sorts of
        // mode.
        EXPECT_EQ(Pool().bossKind, c.bossKind == -1 ? 7 : c.bossKind);
        EXPECT_EQ(testenv::ButtonClicks(), 1);
        EXPECT_NE(View(), nullptr) << "the hub stays until the mode's screen opens";
    }
}

TEST_F(TimedModesHubTest, BadgesOnTheFirstFourCells) {
    ASSERT_NE(Open(), nullptr);
    for (int row = 0; row < 8; ++row) EXPECT_EQ(BadgeOfRow(row), nullptr) << "no counts yet: row " << row;

    // Flags 6, 3, 4, 7 on cells 0 to 3; flag 3 is 0 and stays hidden; cell 4 never has one.
    itemtest::SetNoticeCounters({1, 1, 1, 0, 5, 1, 2, 9, 1, 1});
    // Changing the counters does nothing to the open list by itself; the refresh applies them to
    // the cells.
    Push(GAME_EVENT_ACTIVITY_QIYU_UPDATA);
    // The row picks a flag and the flag an entry of the counters: row 0 reads entry 6, which is 2,
    // and row 3 reads entry 7, which is 9. Most other entries are 1, so a wrong index would show
    // the wrong number.
    const struct {
        int row;
        bool shown;
        int count;
    } cases[] = {{0, true, 2}, {1, false, 0}, {2, true, 5}, {3, true, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        MessageTipView* badge = BadgeOfRow(c.row);
        // Row 1 has a count of 0 and still needs its badge node here, merely hidden, unlike the
        // state before the counts arrived.
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->LocalZ(), ActivityQiYuUIView::kBadgeZ);
        ASSERT_NE(badge->getBadge(0), nullptr);
        EXPECT_EQ(badge->getBadge(0)->IsVisible(), c.shown);
        // The number is compared where the badge shows and has a label for it.
        if (c.shown && badge->getNumber(0)) {
            EXPECT_EQ(badge->getNumber(0)->Text(), std::to_string(c.count));
        }
    }
    for (int row = 4; row < 8; ++row) EXPECT_EQ(BadgeOfRow(row), nullptr) << row;
}

TEST_F(TimedModesHubTest, BackShowsTheMainPage) {
    ASSERT_NE(Open(), nullptr);
    sys::AudioEngine::Shared().ClearCalls();
    // The recorder is set up before the press so that the ids can be compared in order: the hub's
    // close comes first, then the main page.
    testenv::PushedEvents pushed;
    View()->onButtonBack(nullptr);
    EXPECT_EQ(pushed.Ids(), (std::vector<int>{GAME_EVENT_ACTIVITY_QIYU_CLOSE, GAME_EVENT_MAINPAGE_SHOW}));
    EXPECT_EQ(testenv::ButtonClicks(), 1);
    Settle();
    // The press just queues the close. The controller counts as hidden once Settle() has run the
    // events.
    EXPECT_EQ(Ui().isShow(), 0);
}

// The overlay must send the same request as the mode's own button would: step 96 that of tag 1,
// step 100 that of tag 2, step 104 that of tag 3.
TEST_F(TimedModesHubTest, TutorialStepsEnterTheirModes) {
    using nettest::Sends;
    const struct {
        int step;
        nettest::Expect hole;
    } cases[] = {
        {96, Sends<CGWorldBossAskPacket>([](const auto& p) {
             EXPECT_EQ(p.m_askType, 0);
             EXPECT_EQ(p.m_first, 1);
         })},
        {100, Sends<CGArenaAskEnterPacket>([](const auto&) {})},
        {104, Sends<CGStairAskPacket>([](const auto& p) { EXPECT_EQ(p.m_kind, 0); })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // The hub is open before the guide reaches the step, so the overlay has to be added to a
        // screen that already stands.
        ASSERT_NE(Open(), nullptr);
        GuideTo(c.step);
        ASSERT_NE(View(), nullptr);
        EXPECT_EQ(Ui().getGuideStep(), c.step);
        guidelinesLayer* overlay = View()->guideLayer();
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->LocalZ(), guidelinesLayer::kHostZ);
        EXPECT_EQ(overlay->Tag(), guidelinesLayer::kHostTag);
        // The start value 2 differs from the 1 that step 96 must store, so the write cannot be
        // mistaken for a leftover.
        Pool().bossKind = 2;
        // The callback is called directly in place of a touch on the overlay. It ends the step and
        // with it the overlay, so the pointer is not used afterwards.
        c.hole(FramesOf([&] { overlay->guideMenuItemCallback(nullptr); }));
        if (c.step == 96) {
            EXPECT_EQ(Pool().bossKind, 1);
        }
        EXPECT_EQ(View()->guideLayer(), nullptr) << "the step ended";
        // Closing and settling let the next step begin with a newly opened hub.
        Push(GAME_EVENT_ACTIVITY_QIYU_CLOSE);
        Settle();
    }
}

TEST_F(TimedModesHubTest, StepOneHundredTwelveOpensAtTheEndAndOtherScreensStepsChangeNothing) {
    ASSERT_NE(Open(), nullptr);
    // The pane's offset is 0 at the lower end of the list, so a long list that opens at its top
    // has another value.
    EXPECT_NE(View()->table()->Offset().y, 0.0f) << "a long list opens at its top";
    // The section of step 112 sets level 30, which keeps the list at its full eight rows and so
    // long enough to scroll.
    GuideTo(112);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->table()->Offset().y, 0.0f);
    EXPECT_EQ(View()->guideLayer(), nullptr) << "step 112 has no overlay here";

    stage::TablePane* table = View()->table();
    Ui().setGuideStep(-1);
    // The event names another screen. The step was set to -1 just before, so a hub that took the
    // event for itself would show a new step or a rebuilt table. It is processed within the call,
    // so the checks can follow at once.
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVNET_GUIDE_SHOW, {"RankListUI"});
    EXPECT_EQ(Ui().getGuideStep(), -1);
    EXPECT_EQ(View()->table(), table);
}

// --- The three-versus-three shell ------------------------------------------------------------------

class ThreeVersusThreeTest : public itemtest::ItemScreenTest {
protected:
    // The picture and the sheet are added to the assets first, and the sprite frames then load the
    // sheet from there by name.
    void SetUp() override {
        itemtest::ItemScreenTest::SetUp();
        if (HasFatalFailure()) return;
        stage::Stage& shared = stage::Stage::Shared();
        shared.Assets().AddImage("tvt.png", {128, 128});
        shared.Assets().AddSheet("tvt.plist", {{"ZV_TVT_KONG.png", {{0, 0}, {100, 100}}}});
        shared.SpriteFrames().AddSheet("tvt.plist", "tvt.png");
    }
    ThreeVSThreeUIView* View() const { return ViewOf<ThreeVSThreeUIView, ThreeVSThreeUI>(); }
    // The heads come in the order they were found, and the test relies on the newest being at the
    // end.
    std::vector<TVTHeadIcon*> Heads() const { return itemtest::NodesUnder<TVTHeadIcon>(View()); }
};

TEST_F(ThreeVersusThreeTest, EachRefreshAddsTwoHeadsAndOnlyCloseActs) {
    Push(GAME_EVENT_THREE_VS_THREE_SHOW);
    ASSERT_NE(View(), nullptr);
    // Showing the screen may already have placed heads, so the test counts from there. Two updates
    // with two heads each must add four, since a refresh keeps the earlier ones.
    const std::size_t before = Heads().size();
    Push(GAME_EVENT_THREE_VS_THREE_UPDATE);
    Push(GAME_EVENT_THREE_VS_THREE_UPDATE);
    const std::vector<TVTHeadIcon*> heads = Heads();
    ASSERT_EQ(heads.size(), before + 4);
    EXPECT_EQ(heads.back()->LocalZ(), ThreeVSThreeUIView::kHeadIconZ);
    // The last two heads belong to the latest refresh. The first of them stands at a third of the
    // width, about 213.3, and the second at two thirds of the height, 640.
    EXPECT_FLOAT_EQ(heads[heads.size() - 2]->Position().x, 640.0f / 3);
    EXPECT_FLOAT_EQ(heads.back()->Position().y, 2 * 960.0f / 3);
    EXPECT_EQ(View()->numberOfCellsInTableView(nullptr), 0u);

    // These buttons exist and can be pressed, but must neither send a packet nor push an event.
    // The events are checked inside the press, before the queue is run.
    for (const char* selector : {"onButtonSports", "onButtonRanking", "onButtonOwnReport", "onButtonThreeReport",
                                 "onButtonRule", "onButtonUpdateTeam", "onButtonGameStart", "onButtonUpdateMatch",
                                 "onButtonCloseRule"}) {
        SCOPED_TRACE(selector);
        stage::MenuButton* button = itemtest::ButtonUnder(View(), selector);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(FramesOf([&] {
                        button->Activate();
                        EXPECT_TRUE(testenv::PushedEvents().Ids().empty());
                    }).empty());
    }

    sys::AudioEngine::Shared().ClearCalls();
    // The recorder and the cleared sounds cover the close button alone, so the nine presses before
    // it do not count.
    testenv::PushedEvents pushed;
    itemtest::ButtonUnder(View(), "onButtonClose")->Activate();
    EXPECT_EQ(pushed.Ids(), (std::vector<int>{GAME_EVENT_THREE_VS_THREE_CLSOE, GAME_EVENT_MAINPAGE_SHOW}));
    EXPECT_EQ(testenv::ButtonClicks(), 1);
    Settle();
    // As with the hub, the controller reports itself hidden after the queued close has been run.
    EXPECT_EQ(Controller<ThreeVSThreeUI>()->isShow(), 0);
}

}  // namespace
