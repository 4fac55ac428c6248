// The campaign chapter map: paging and its arrows, the marker, the hidden and grey chapters, the
// type toggle's level gate, the chapter tap and the tutorial steps it hosts, with the stage-list
// request read at the test server.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CampaignKit.h"
#include "Copy/CGAskCopySceneListPacket.h"
#include "Copy/GCRetCopySceneListPacket.h"
#include "CopySceneManager.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "Game.h"
#include "GuideData.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "PushedEvents.h"
#include "RequestKit.h"
#include "SceneManger.h"
#include "ScreenDriver.h"
#include "ScreenKit.h"
#include "UISystem.h"
#include "campaign/LevelListUIView.h"
#include "campaign/leveSceneUIView.h"
#include "guidelinesLayer.h"
#include "stage/Stage.h"
#include "system/Audio.h"
#include "system/FileUtils.h"

namespace {

constexpr int kLangUITable = 22;
// The map's guide steps, and 18 that follows 17 on the level list.
constexpr int kMapSteps[] = {17, 34, 54, 68, 84};
// Used as the step the map must not host: its guide row names the layout "copyscene", not
// "leveSceneUI".
constexpr int kOtherStep = 18;

// Builds a small campaign whose chapters, levels and open flags are known, then drives the real
// map through its events and buttons. Tests change the campaign first and call Open afterwards,
// since the view picks its page and buttons from that state.
class ChapterMapTest : public nettest::RequestTest {
protected:
    void SetUp() override {
        using testenv::kCopySceneGroupTable;
        using testenv::kCopyScenePosTable;
        using testenv::kCopySceneTable;
        // Tables are defined before the base SetUp runs, and the campaign rows are written after
        // it, once the rows it brought have been cleared.
        m_tables.Define(kLangUITable, {"LangUI.tab", 3, {}, {1}, {}});
        campaigntest::DefineMapTables(m_tables);
        m_tables.Row(kLangUITable, {{0, "10018"}, {1, "Opens at level %d"}, {2, "1"}});
        // Steps 17 and 18 share group 1, so ending 17 leads on to 18. The other map steps stand
        // alone in their groups.
        const std::pair<int, int> steps[] = {{17, 1}, {kOtherStep, 1}, {34, 2}, {54, 3}, {68, 4}, {84, 5}};
        for (const auto& [step, group] : steps)
            m_tables.GuideStep(step, group, step == kOtherStep ? "copyscene" : "leveSceneUI");
        nettest::RequestTest::SetUp();
        m_tables.Clear(kCopySceneGroupTable).Clear(kCopySceneTable).Clear(kCopyScenePosTable);
        // Seven normal chapters 1..7, a hard chapter 11 (entry level 20), third-type 200 and 1000.
        for (int id = 1; id <= 7; ++id) campaigntest::AddMapChapter(m_tables, id, 0);
        // The entry level 20 is the number that the refused toggle puts into its tip.
        campaigntest::AddMapChapter(m_tables, 11, 1, 20);
        campaigntest::AddMapChapter(m_tables, 200, 2);
        campaigntest::AddMapChapter(m_tables, 1000, 2);
        // Five x positions repeat, one for each place on a page: rows 0 to 4 run from 0.1 to 0.7,
        // and rows 5 and 6 start again at 0.1 and 0.25.
        for (int b = 0; b < m_positionRows; ++b)
            campaigntest::AddMapPosition(m_tables, b, 0.1 + 0.15 * (b % 5));
        // The fixtures' own chapters leave; the map's tables are read again.
        campaigntest::ReloadCampaign(m_tables);
        SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_STATUS_MAIN);
        m_driver.Step();
        // Level 30 lies between the two gates under test: enough for the hard type's 20, too low
        // for the 40 asked of the third type.
        Self().GetPlayerData()->SetLevel(30);
        Pool().setsceneType(0);
        // Chapter 7 is left closed on purpose. It serves as the grey chapter on the second page.
        for (int id = 1; id <= 7; ++id) Chapter(id).enabled = id <= 6;
        Chapter(11).enabled = true;
        Campaign().SetCopyScene(&Chapter(11), 1101, 1, 0, 0);  // open: the hard type's entry stage
        Campaign().current[0].group = &Chapter(1);
        // The marker stands on this chapter, so it shows on the page holding chapter 6 and is
        // hidden on the first one.
        Campaign().playerMaxGroup[0] = &Chapter(6);
        // The page is a static member and outlives the view, so a page left by an earlier test has
        // to be cleared here.
        leveSceneUIView::seletPage = 0;
    }

    DataPool& Pool() { return *DataPool::GetSingleton(); }
    CopySceneManager& Campaign() { return *Pool().getCopySceneManager(); }
    // Dereferences the lookup, so the id must be one that SetUp added.
    CopySceneGroup& Chapter(int id) { return *Campaign().getCopySceneGroupById(id); }
    // Returns a reference and so has no way to report a missing screen; it throws, which fails the
    // test with a message.
    leveSceneUI& Ui() {
        for (const auto& ui : UISystem::GetSingleton()->getAllUI())
            if (auto* map = dynamic_cast<leveSceneUI*>(ui.get())) return *map;
        throw std::logic_error("no chapter map");
    }
    leveSceneUIView* View() { return static_cast<leveSceneUIView*>(Ui().getView()); }
    // The assertion ends this helper alone, not the test that called it. A test goes on after a
    // failed Open.
    void Open() {
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_LEVESCENE_SHOW);
        m_driver.Step();
        ASSERT_NE(View(), nullptr);
    }
    // Collects the chapter buttons from the page on show, in child order. Call it again after a
    // page turn, since the page then shows other chapters.
    std::vector<SceneItem*> Items() {
        std::vector<SceneItem*> items;
        if (!View()) return items;
        for (const auto& child : View()->m_node1->Children())
            if (auto* item = dynamic_cast<SceneItem*>(child.Get())) items.push_back(item);
        return items;
    }
    std::vector<int> ShownIds() {
        std::vector<int> ids;
        for (SceneItem* item : Items()) ids.push_back(item->chapter()->getId());
        return ids;
    }

    // Events go first, then one frame: an event may open or close a screen, and the frame lets the
    // stage take that in.
    void Settle() {
        EventSystem::GetSingleton()->Tick(0);
        m_driver.Step();
    }
    // Looks the level list up by layout name, so a list that was not yet created counts as not
    // shown.
    bool ListShown() {
        for (const auto& ui : UISystem::GetSingleton()->getAllUI())
            if (ui->getLayoutName() == "copyscene") return ui->isShow() != 0;
        return false;
    }

    // Needs an open view. The result is null when no child carries the host tag.
    guidelinesLayer* Overlay() {
        return dynamic_cast<guidelinesLayer*>(View()->ChildByTag(guidelinesLayer::kHostTag));
    }
    // Counts by tag, because Overlay returns a single child and would not reveal a second overlay
    // left behind.
    int Overlays() {
        int n = 0;
        for (const auto& child : View()->Children()) n += child->Tag() == guidelinesLayer::kHostTag;
        return n;
    }
    // Click effects played since the last call.
    static int Clicks() {
        int n = 0;
        // rfind with position 0 is a prefix test, and both spellings of the call count as a click.
        for (const std::string& call : sys::AudioEngine::Shared().Calls())
            if (call.rfind("playEffect", 0) == 0 || call.rfind("PlayEffect", 0) == 0) ++n;
        // Emptying the record makes each call count from the one before. Tests also call Clicks
        // just to drop earlier sounds.
        sys::AudioEngine::Shared().ClearCalls();
        return n;
    }
    LevelListUIView* ListView() {
        for (const auto& ui : UISystem::GetSingleton()->getAllUI())
            if (ui->getLayoutName() == "copyscene") return static_cast<LevelListUIView*>(ui->getView());
        return nullptr;
    }

    // One row for each normal chapter. A chapter without a position row gets no button.
    int m_positionRows = 7;
    stage::testing::ScreenDriver m_driver;
};

// Five chapters fill a page, so seven give page 0 with 1 to 5 and page 1 with 6 and 7. An arrow is
// visible only when there is a page on its side.
TEST_F(ChapterMapTest, PagesArrowsAndMarker) {
    struct Case {
        int current;
        int taps;  // forward arrow taps after opening
        int page;
        bool last, next, marker;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {1, 0, 0, false, true, false, {1, 2, 3, 4, 5}},
        {1, 1, 1, true, false, true, {6, 7}},  // the partial last page is reached
        {1, 3, 1, true, false, true, {6, 7}},  // and never passed
        {7, 0, 1, true, false, true, {6, 7}},  // opens on the current chapter's page
    };
    for (const Case& c : cases) {
        // Packs the case into one number for the failure text: 13 means current chapter 1 and
        // three taps.
        SCOPED_TRACE(c.current * 10 + c.taps);
        Campaign().current[0].group = &Chapter(c.current);
        Open();
        for (int i = 0; i < c.taps; ++i) View()->nextScene(nullptr);
        EXPECT_EQ(leveSceneUIView::seletPage, c.page);
        EXPECT_EQ(View()->m_lastBtn->IsVisible(), c.last);
        EXPECT_EQ(View()->m_nextBtn->IsVisible(), c.next);
        EXPECT_EQ(View()->m_node->IsVisible(), c.marker) << "the marker sits on chapter 6's page";
        EXPECT_EQ(ShownIds(), c.ids);
    }
    // The last case leaves page 1 on show. The first tap goes back to page 0 and the second must
    // not go below it.
    View()->lastScene(nullptr);
    View()->lastScene(nullptr);
    EXPECT_EQ(leveSceneUIView::seletPage, 0);
    const std::vector<SceneItem*> items = Items();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_TRUE(items[0]->opened());
    EXPECT_TRUE(items[0]->button()->IsEnabled());
}

TEST_F(ChapterMapTest, FewChaptersStayOnTheFirstPage) {
    // Blank rows leave these chapters in the campaign without data of their own, and the map has
    // to cope with them while it sorts chapters by type.
    for (int id = 5; id <= 7; ++id) Chapter(id).setRow(DBRecord());  // still listed
    Pool().setsceneType(2);
    Campaign().current[2].group = &Chapter(200);
    // Real stars are stored for chapter 200, at its id less one. The 0 expected below therefore
    // comes from the rule for ids from 200, not from missing data.
    Campaign().chapterStars[199] = 3;
    Open();
    View()->nextScene(nullptr);
    EXPECT_EQ(leveSceneUIView::seletPage, 0);
    EXPECT_FALSE(View()->m_lastBtn->IsVisible());
    EXPECT_FALSE(View()->m_nextBtn->IsVisible());
    EXPECT_EQ(ShownIds(), std::vector<int>{200}) << "chapter 1000 gets no button";
    EXPECT_EQ(Items()[0]->stars(), 0) << "ids from 200 show grey stars";
}

TEST_F(ChapterMapTest, ChaptersWithoutAPositionRowAreLeftOut) {
    // Opens the map on page 1, where chapters 6 and 7 are the whole content. With both left out,
    // the page is empty and the marker on chapter 6 has no place either.
    Campaign().current[0].group = &Chapter(7);
    // Only five position rows: chapters 6 and 7 have none.
    const_cast<std::vector<DBRecord>&>(Campaign().getScenePositions()).resize(5);
    Open();
    EXPECT_TRUE(ShownIds().empty());
    EXPECT_FALSE(View()->m_node->IsVisible());
}

TEST_F(ChapterMapTest, TheToggleWaitsForTheEntryLevel) {
    Open();
    // One level short of chapter 11's entry level 20.
    Self().GetPlayerData()->SetLevel(19);
    // The second tap shows that a refusal changes neither the view nor the pool and that the tip
    // comes again.
    for (int tap = 0; tap < 2; ++tap) {
        View()->onButtonSceneType(nullptr);
        EXPECT_EQ(testenv::PushedEvents().ArgsOf(GAME_EVENT_TIP_UPDATA),
                  std::vector<std::string>{"Opens at level 20"});
        EXPECT_EQ(View()->shownType(), 0);
        EXPECT_EQ(Pool().getsceneType(), 0);
        // Works off the queued tip, so the second pass finds exactly one of its own.
        Settle();
    }
    Self().GetPlayerData()->SetLevel(20);
    // The hard type needs a current chapter from which its page is chosen.
    Campaign().current[1].group = &Chapter(11);
    View()->onButtonSceneType(nullptr);
    EXPECT_EQ(View()->shownType(), 1);
    EXPECT_EQ(Pool().getsceneType(), 1);
    EXPECT_EQ(ShownIds(), std::vector<int>{11});
}

TEST_F(ChapterMapTest, ChapterTapOpensTheLevelList) {
    // Held: the list opens at once and nothing goes out.
    Chapter(1).loaded = true;
    Open();
    // Item 0 is chapter 1. With its stages held there is nothing to ask the server for.
    EXPECT_TRUE(FramesOf([&] { Items().at(0)->button()->Activate(); }).empty());
    Settle();
    EXPECT_TRUE(ListShown());

    // Not held: the request goes out, the map closes 0.1 s later and the list shows.
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_LEVELLIST_CLOSE);
    Open();
    EXPECT_FALSE(ListShown());
    // Item 1 is chapter 2, which was not marked as loaded, so exactly one request is expected.
    EXPECT_EQ(FramesOf([&] { Items().at(1)->button()->Activate(); }).size(), 1u);
    Settle();
    // No stage time beyond a frame has passed yet, so the map is still up. The 0.15 s below takes
    // it past the 0.1 s delay.
    EXPECT_EQ(Ui().isShow(), 1);
    m_driver.RunFor(0.15f);
    Settle();
    EXPECT_EQ(Ui().isShow(), 0);
    EXPECT_TRUE(ListShown());
}

TEST_F(ChapterMapTest, ALockedChapterIgnoresTheTap) {
    // Chapter 7 as the current one brings up page 1, where the closed chapter is item 1.
    Campaign().current[0].group = &Chapter(7);
    Open();
    std::vector<SceneItem*> items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[1]->opened());
    // Drops the sounds made while the screen opened, so the count below covers the tap alone.
    Clicks();
    // Calls the handler directly instead of through the button, so the lock check in the handler
    // itself is what gets tested.
    EXPECT_TRUE(FramesOf([&] { View()->titleCallBack(items[1]); }).empty());
    EXPECT_EQ(Clicks(), 0) << "no sound";
    // Longer than the 0.1 s after which an accepted tap would close the map and show the list.
    m_driver.RunFor(0.2f);
    Settle();
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(Ui().isShow(), 1);
}

TEST_F(ChapterMapTest, ItsTutorialStepsHostOneOverlayAtTheViewsPosition) {
    Open();
    // An odd position makes sure that the overlay takes its place from the view and not from the
    // origin.
    View()->SetPosition(12, 34);
    struct Case {
        int step;
        int shownStep;  // of the overlay up afterwards; 0 for none
    };
    std::vector<Case> cases;
    for (int step : kMapSteps) cases.push_back({step, step});
    cases.push_back({84, 84});         // the same step again: a fresh overlay replaces the old one
    cases.push_back({kOtherStep, 0});  // not the map's: the old overlay goes, none comes
    cases.push_back({17, 17});
    cases.push_back({-1, 17});  // no step touches nothing
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // The counted pointer keeps the old overlay alive after the view drops it. Its parent can
        // then still be read, and its address cannot be reused by the new overlay, which the
        // comparison at the end relies on.
        const stage::Ptr<guidelinesLayer> before(Overlay());
        // The step is stored on the screen object first; the update then makes the view read it
        // and swap the overlay.
        Ui().setGuideStep(c.step);
        View()->onDataUpdate(true);
        guidelinesLayer* overlay = Overlay();
        EXPECT_EQ(Overlays(), c.shownStep ? 1 : 0);
        EXPECT_EQ(View()->overlay(), overlay);
        if (before && c.step != -1) {
            EXPECT_EQ(before->Parent(), nullptr) << "the old overlay left";
        }
        if (!c.shownStep) continue;
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->getStepId(), c.shownStep);
        EXPECT_EQ(overlay->LocalZ(), guidelinesLayer::kHostZ);
        EXPECT_FLOAT_EQ(overlay->Position().x, 12);
        EXPECT_FLOAT_EQ(overlay->Position().y, 34);
        // Only the case with step -1 may keep the same object. Step 84 given twice must yield a
        // new one although the step is equal.
        EXPECT_EQ(overlay == before.Get(), c.step == -1);
    }
}

TEST_F(ChapterMapTest, TheTutorialHoleAsksForChapterOne) {
    Self().GetPlayerData()->SetLevel(1);
    Open();
    GuideData& guide = *Pool().getGuideData();
    // Initial comes first to clear the progress; SetTipGroup then starts the group, and Settle
    // carries the step to the map that is already open.
    guide.Initial();
    guide.SetTipGroup(0);  // starts step 17 and names the map
    Settle();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->getStepId(), 17);
    EXPECT_EQ(Ui().getGuideStep(), 17);

    // The tap goes to the hole in the overlay, not to a chapter button, and must still send the
    // request for chapter 1.
    const nettest::Frames frames = FramesOf([&] { EXPECT_TRUE(m_driver.TapNode("guideHole")); });
    const auto sent = nettest::OnlyPacket<CGAskCopySceneListPacket>(frames);
    ASSERT_NE(sent, nullptr) << frames.size() << " frame(s)";
    EXPECT_EQ(sent->m_groupId, 1);
    EXPECT_TRUE(Campaign().selectOnList);
    EXPECT_EQ(Overlay(), nullptr) << "the step ended";
    EXPECT_EQ(View()->overlay(), nullptr) << "the view no longer points at the overlay that went";
    EXPECT_EQ(Ui().getGuideStep(), -1);
    // Ending 17 records it as the last step and moves on to 18, the next in group 1, which belongs
    // to the level list.
    EXPECT_EQ(guide.getLastStep(), 17);
    EXPECT_EQ(guide.getCurStep(), kOtherStep);
}

TEST_F(ChapterMapTest, JumpingToTheLevelListOpensAHeldChapterOneAtOnce) {
    struct Case {
        bool held;
        std::size_t frames;
        bool listShown;
    };
    // Without the stages one request goes out and the list stays closed for now. With them nothing
    // is sent and the list shows after one Settle.
    for (const Case& c : {Case{false, 1, false}, Case{true, 0, true}}) {
        SCOPED_TRACE(c.held);
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_LEVELLIST_CLOSE);
        // Starts from chapter 3 so that a change to chapter 1 can be told apart from having been
        // there all along.
        Campaign().current[0].group = &Chapter(3);
        Chapter(1).loaded = c.held;
        Open();
        EXPECT_EQ(FramesOf([&] { View()->onButtonJumpToLevelListUI(nullptr); }).size(), c.frames);
        Settle();
        EXPECT_EQ(ListShown(), c.listShown);
        EXPECT_EQ(Campaign().current[0].group == &Chapter(1), c.held) << "a held chapter becomes current";
    }
}

TEST_F(ChapterMapTest, PagingFollowsTheChapterCount) {
    struct Case {
        int chapters;  // normal chapters 1..chapters; the others move to the hard type
        int current, taps;
        int page;
        bool last, next, marker;
        std::vector<int> ids;
    };
    // Five chapters still make one page and six make two, so forward taps have an effect from the
    // sixth on. Chapter 7 opens on page 1 without any tap, since (7 - 1) / 5 = 1.
    const Case cases[] = {
        {4, 1, 2, 0, false, false, false, {1, 2, 3, 4}},  // four stay on page 0 whatever is tapped
        {5, 5, 1, 0, false, false, false, {1, 2, 3, 4, 5}},
        {6, 1, 1, 1, true, false, true, {6}},
        {7, 1, 1, 1, true, false, true, {6, 7}},
        {7, 7, 0, 1, true, false, true, {6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapters * 10 + c.current);
        // Keeps the rows of all seven chapters, because the loop below overwrites some and the
        // next case needs them back.
        std::vector<DBRecord> rows;
        for (int id = 1; id <= 7; ++id) {
            rows.push_back(Chapter(id).getRow());
            // A chapter past the count borrows chapter 11's row and with it the hard type, so the
            // normal map no longer counts it.
            if (id > c.chapters) Chapter(id).setRow(Chapter(11).getRow());
        }
        Campaign().current[0].group = &Chapter(c.current);
        Open();
        EXPECT_EQ(View()->chapterCount(), c.chapters);
        for (int i = 0; i < c.taps; ++i) View()->nextScene(nullptr);
        EXPECT_EQ(leveSceneUIView::seletPage, c.page);
        EXPECT_EQ(View()->m_lastBtn->IsVisible(), c.last);
        EXPECT_EQ(View()->m_nextBtn->IsVisible(), c.next);
        EXPECT_EQ(View()->m_node->IsVisible(), c.marker) << "the marker only on chapter 6's page";
        EXPECT_EQ(ShownIds(), c.ids);
        // Slot id - 1 holds the row of chapter id, as the rows were saved from id 1 upwards.
        for (int id = 1; id <= 7; ++id) Chapter(id).setRow(rows[static_cast<std::size_t>(id - 1)]);
    }
}

TEST_F(ChapterMapTest, TheToggleAsksLevel40WithoutAPlayableStage) {
    // From the hard type the next is the third: chapter 200's stage was never opened.
    struct Case {
        int level;
        std::vector<std::string> tips;
        int type;
    };
    // Level 39 is refused and the view stays on the hard type; level 40 is let through without a
    // tip. SetUp opened a stage for chapter 11 but none for 200, so the fixed level applies here.
    const Case cases[] = {{39, {"Opens at level 40"}, 1}, {40, {}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The pool's type is set before Open, so the map comes up on the hard type and one tap
        // asks for the third.
        Pool().setsceneType(1);
        Campaign().current[1].group = &Chapter(11);
        Campaign().current[2].group = &Chapter(200);
        Self().GetPlayerData()->SetLevel(c.level);
        Open();
        View()->onButtonSceneType(nullptr);
        EXPECT_EQ(testenv::PushedEvents().ArgsOf(GAME_EVENT_TIP_UPDATA), c.tips);
        EXPECT_EQ(View()->shownType(), c.type);
        EXPECT_EQ(Pool().getsceneType(), c.type);
        EXPECT_EQ(ShownIds(), c.type == 2 ? std::vector<int>{200} : std::vector<int>{11});
        Settle();
    }
}

TEST_F(ChapterMapTest, ArrowsAndToggleAreSilentAChapterTapClicks) {
    Open();
    Clicks();
    View()->nextScene(nullptr);
    View()->lastScene(nullptr);
    EXPECT_EQ(Clicks(), 0) << "the arrows";
    // Level 1 covers the refused toggle. Level 30 with a current hard chapter covers the allowed
    // one.
    Self().GetPlayerData()->SetLevel(1);
    View()->onButtonSceneType(nullptr);
    Self().GetPlayerData()->SetLevel(30);
    Campaign().current[1].group = &Chapter(11);
    View()->onButtonSceneType(nullptr);
    ASSERT_EQ(View()->shownType(), 1);
    EXPECT_EQ(Clicks(), 0) << "the toggle, refused and allowed";
    // After the toggle the first button is chapter 11, which SetUp opened.
    Items().at(0)->button()->Activate();
    EXPECT_EQ(Clicks(), 1) << "an opened chapter";
}

TEST_F(ChapterMapTest, TheListOpenedByATapFillsWhenTheStageListArrives) {
    Open();
    // Chapter 2 has no stages loaded, so the tap asks for them and the list is due to show before
    // they arrive.
    const auto ask =
        nettest::OnlyPacket<CGAskCopySceneListPacket>(FramesOf([&] { Items().at(1)->button()->Activate(); }));
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->m_groupId, 2);
    m_driver.RunFor(0.15f);
    Settle();
    ASSERT_TRUE(ListShown());
    ASSERT_NE(ListView(), nullptr);
    EXPECT_NE(ListView()->chapter(), &Chapter(2)) << "not before the answer";

    // An answer with a single stage, 201 of chapter 2, so the filled table must have exactly one
    // cell.
    auto answer = std::make_unique<GCRetCopySceneListPacket>();
    answer->m_groupId = 2;
    answer->m_levelCount = 1;
    answer->m_levels[0].m_levelId = 201;
    answer->m_levels[0].m_state.m_status = 1;
    // The order matters: Deliver puts the frame on the connection, Tick lets the client read and
    // handle it, and Settle runs the events that refresh the list.
    ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(*answer)));
    Tick();
    Settle();
    ASSERT_NE(ListView(), nullptr);
    EXPECT_EQ(ListView()->chapter(), &Chapter(2));
    ASSERT_NE(ListView()->table(), nullptr);
    EXPECT_EQ(ListView()->table()->CellCount(), 1u);
    // The answer, not the tap alone, is expected to leave chapter 2 as the current one.
    EXPECT_EQ(Campaign().current[0].group, &Chapter(2));
}

}  // namespace
