// The achievement list and the achievement toast over the test game server: the page the list
// opens on and its red dot, the pages' order, the rows' marks, the claim of a claimable row, an
// answer that replaces the records under a covered list, the reward tip; the banner, one at a
// time, its reward by type, how long it stays, and a scene change during it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AchievementData.h"
#include "MessageTipView.h"
#include "NewGoodsData.h"
#include "PlayerScreenFixture.h"
#include "Service/CGGetAchievementAwardPacket.h"
#include "Service/GCRetAchievementPacket.h"
#include "Service/GCSendAchieveIDPacket.h"
#include "TestGameServer.h"
#include "shop/AchievementEffUIView.h"
#include "shop/AchievementNewUIView.h"
#include "shop/PowerStoreBonusesUIView.h"
#include "stage/Scene.h"
#include "stage/Skeleton.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

// Drives the achievement list and the achievement toast through packets the fixture frames itself,
// then checks what they show, push and send. The fixture fills two tables; Answer replaces the
// player's records and Reached announces ids, and both end by ticking and running the queued
// events, so a test can look at the views straight afterwards. List tests open the view by its
// show event and press its two page buttons or its rows. Toast tests depend on the static flag
// _isfinsh, which is 1 while a banner is up and outlives a single test, so the fixture clears it
// on both sides of each one.
constexpr int kAchieveTable = 28;
constexpr int kAchieveGroupTable = 34;
constexpr int kListTag = 1;   // the group 0 rows' tag
constexpr int kOtherTag = 2;  // a tag of another group

// One achievement as the server reports it. In these tests state 0 is still open, 1 is reached and
// claimable, and 2 is claimed. Progress is the first number of the row's "1/8" text; the second
// comes from the table.
struct Record {
    int id, state, progress;
};

// What a node tree holds: its sprites' frame names and its labels' texts.
void Collect(const stage::Node* node, std::vector<std::string>& frames, std::vector<std::string>& texts) {
    // Appends to both lists without clearing them, so callers pass fresh ones. A null node adds
    // nothing, which lets a missing banner end up as failed counts.
    if (!node) return;
    if (const auto* sprite = dynamic_cast<const stage::Sprite*>(node)) frames.push_back(sprite->FrameName());
    if (const auto* label = dynamic_cast<const stage::TextLabel*>(node)) texts.push_back(label->Text());
    for (const auto& child : node->Children()) Collect(child.Get(), frames, texts);
}
// The texts of the tips queued and not yet run.
std::vector<std::string> QueuedTips() {
    std::vector<std::string> tips;
    // Reads the pending queue, so it has to be called before Run, which would consume the tips.
    for (const testenv::PushedEvent& event : testenv::PushedEvents().All())
        if (event.id == GAME_EVENT_TIP_UPDATA && !event.args.empty()) tips.push_back(event.args[0]);
    return tips;
}
int CountOf(const std::vector<std::string>& all, const std::string& wanted) {
    int n = 0;
    // Whole strings are compared: "10 gems" is not counted inside "110 gems".
    for (const std::string& s : all) n += s == wanted;
    return n;
}

class AchievementScreensTest : public playertest::PlayerScreenTest {
protected:
    void SetUp() override {
        // The tables and their rows come before the base SetUp, which writes the tables out. An
        // achievement belongs to the group whose column 4 holds the same tag as its own column 3,
        // so 11 to 16 fall to group 0 and 21 to group 1.
        m_tables.Define(kAchieveTable, {"Achieve.tab", 27, {}, {1, 2, 13}, {}});
        m_tables.Define(kAchieveGroupTable, {"AchieveGroup.tab", 5, {}, {4}, {}});
        m_tables.Row(kAchieveGroupTable, {{0, "0"}, {4, std::to_string(kListTag)}});
        m_tables.Row(kAchieveGroupTable, {{0, "1"}, {4, std::to_string(kOtherTag)}});
        // Ids 11 .. 16 in group 0 (target 5 + id % 10, 10 gems per id), 21 in group 1. Reward types
        // for the banner: 11 gems, 12 gold, 13 type 3.
        for (int id : {11, 12, 13, 14, 15, 16, 21})
            m_tables.Row(kAchieveTable, {{0, std::to_string(id)},
                                         {1, "Ach" + std::to_string(id)},
                                         {2, "ach.png"},
                                         {3, std::to_string(id < 20 ? kListTag : kOtherTag)},
                                         {7, std::to_string(5 + id % 10)},
                                         {9, std::to_string(100 * id)},
                                         {13, "desc"},
                                         {16, std::to_string(10 * id)},
                                         {25, id == 12   ? "1"
                                              : id == 13 ? "3"
                                                         : "0"}});
        PlayerScreenTest::SetUp();
        // The flag is static, so a banner left up by an earlier test would keep the first toast
        // here from showing.
        AchievementEffUIView::_isfinsh = 0;
        // 120 frames keep a banner up for about 1.6 seconds, which is why the toast tests run 1.7
        // seconds to see it go.
        Burst(120);
    }
    void TearDown() override {
        AchievementEffUIView::_isfinsh = 0;
        PlayerScreenTest::TearDown();
    }
    playertest::Texts UiTexts() const override {
        return {{17001, "Reached"}, {17002, "Open"},    {17003, "Achievements"},
                {17004, "%d gems"}, {17007, "%d gold"}, {13924, "Got %d"}};
    }
    // The banner's burst with movements of `frames` frames each.
    static void Burst(int frames) {
        // Registered first, so that the views' own registration reads no file over this.
        stage::Stage::Shared().Skeletons().AddFile(AchievementEffUIView::kArmatureFile);
        stage::Stage::Shared().Skeletons().Define(AchievementEffUIView::kArmature,
                                                  {{"gems", frames, false}, {"gold", frames, false}});
    }

    // The achievement answer from the server.
    void Answer(const std::vector<Record>& records) {
        auto packet = std::make_unique<GCRetAchievementPacket>();
        packet->m_count = static_cast<int>(records.size());
        // The braces fill AchieveData by position, so the order id, state, progress must match its
        // fields.
        for (std::size_t i = 0; i < records.size(); ++i)
            packet->m_states[i] = AchieveData{records[i].id, records[i].state, records[i].progress};
        // A failed assertion leaves only this helper, not the test that called it. Deliver hands
        // over the bytes, Tick lets the client handle them, and Run carries out the events that
        // handling queued.
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(*packet)));
        Tick();
        Run();
    }
    // All frames are joined into one delivery, so several ids are handled within the same tick and
    // compete for the one banner.
    void Reached(const std::vector<int>& ids) {
        std::string bytes;
        for (int id : ids) {
            GCSendAchieveIDPacket packet;
            packet.m_achievementId = id;
            bytes += nettest::TestGameServer::FrameOf(packet);
        }
        ASSERT_TRUE(Deliver(bytes));
        Tick();
        Run();
    }
    // Looked up afresh on each call: null once the list is closed, and never a pointer kept from
    // an earlier opening.
    AchievementNewUIView* List() { return ViewOf<AchievementNewUIView, AchievementNewUI>(); }
    AchievementNewUIView* Open() {
        Push(GAME_EVENT_ACHIEVEMENTVIEW_SHOW);
        return List();
    }
    // The row of a shown page at its index, built if needed.
    stage::TableCell* Row(std::size_t index) {
        // The index counts rows of the page now shown, so switch pages first. The table holds
        // cells only for rows it has built; for the others the view is asked to build one
        // directly.
        stage::TablePane* table = List() ? List()->table() : nullptr;
        if (!table) return nullptr;
        stage::TableCell* cell = table->CellAtIndex(index);
        return cell ? cell : List()->tableCellAtIndex(table, index);
    }
    // The views of the toast in the running scene and, of those, the ones whose banner is up.
    std::vector<AchievementEffUIView*> Toasts() {
        std::vector<AchievementEffUIView*> found;
        stage::Scene* scene = SceneManger::GetSingleton()->GetCurrentScene();
        // With no running scene the loop walks an empty list. Only direct children of the scene
        // are examined, and a view counts even after its banner has gone.
        for (const auto& child : scene ? scene->Children() : decltype(scene->Children()){})
            if (auto* view = dynamic_cast<AchievementEffUIView*>(child.Get())) found.push_back(view);
        return found;
    }
    int Banners() {
        int n = 0;
        for (AchievementEffUIView* view : Toasts()) n += view->backing() != nullptr;
        return n;
    }
    AchievementEffUIView* Newest() {
        // This is the view the controller holds now. Controller reports a failure and returns null
        // when the toast's controller is missing, and that null is not caught here.
        return dynamic_cast<AchievementEffUIView*>(Controller<AchievementEffUI>()->getView());
    }
};

// --- The list ------------------------------------------------------------------------------------

TEST_F(AchievementScreensTest, TheListOpensOnThePageWithSomethingToClaim) {
    const struct {
        const char* name;
        std::vector<Record> records;
        bool reachedPage;
        int badge;
    } cases[] = {
        {"one claimable", {{11, 0, 1}, {12, 1, 7}, {13, 2, 8}}, true, 1},
        {"none claimable", {{11, 0, 1}, {13, 2, 8}}, false, 0},
        // Group 1's claimable one counts for neither.
        {"claimable elsewhere", {{11, 0, 1}, {21, 1, 2}}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer(c.records);
        AchievementNewUIView* view = Open();
        ASSERT_NE(view, nullptr);
        // Both page buttons are checked, since exactly one of them must be selected. The badge
        // column is compared only as zero or more than zero.
        EXPECT_EQ(view->reachedPage(), c.reachedPage);
        EXPECT_EQ(view->m_onButtonYes->IsSelected(), c.reachedPage);
        EXPECT_EQ(view->m_onButtonNo->IsSelected(), !c.reachedPage);
        ASSERT_NE(view->badge(), nullptr);
        EXPECT_EQ(view->badge()->getBadge(0)->IsVisible(), c.badge > 0);
        EXPECT_EQ(m_driver.LabelText("titTxt"), "Achievements");
        // Closing makes the next case open a new view, so its starting page is chosen from that
        // case's records and not carried over.
        Push(GAME_EVENT_ACHIEVEMENTVIEW_CLOSE);
        EXPECT_EQ(List(), nullptr);
    }
}

TEST_F(AchievementScreensTest, PagesKeepClaimedBeforeClaimableAndIdsAscending) {
    // The records arrive out of order on purpose. States 1 and 2 share the reached page: claimed
    // 12 and 14 come first, then claimable 11 and 15. State 0 leaves 13 and 16 on the open page.
    Answer({{15, 1, 6}, {13, 0, 1}, {14, 2, 9}, {11, 1, 6}, {16, 0, 0}, {12, 2, 7}});
    AchievementNewUIView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->reachedIds(), (std::vector<int>{12, 14, 11, 15}));
    EXPECT_EQ(view->openIds(), (std::vector<int>{13, 16}));
    EXPECT_EQ(view->table()->CellCount(), 4u);
    ASSERT_TRUE(m_driver.Activate("onButtonNo"));
    EXPECT_FALSE(view->reachedPage());
    EXPECT_EQ(view->table()->CellCount(), 2u);
    EXPECT_TRUE(view->m_onButtonNo->IsSelected());
    EXPECT_FALSE(view->m_onButtonYes->IsSelected());
}

TEST_F(AchievementScreensTest, RowsShowTheirMarksProgressAndGems) {
    // The claimed record sorts first, so row 0 is 12 and row 1 is 11. The targets follow from the
    // ids: 7 for 12, 6 for 11 and 8 for 13.
    Answer({{12, 2, 7}, {11, 1, 6}, {13, 0, 1}});
    ASSERT_NE(Open(), nullptr);
    const struct {
        bool reachedPage;
        std::size_t row;
        int reachedMarks;  // each of the two stamps and the armature
        int claimedMark;
        const char* progress;
        const char* gems;
    } cases[] = {
        {true, 0, 1, 1, "7/7", "120 gems"},   // 12: claimed
        {true, 1, 1, 0, "6/6", "110 gems"},   // 11: claimable
        {false, 0, 0, 0, "1/8", "130 gems"},  // 13: open; gems although its reward is of type 3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        ASSERT_TRUE(m_driver.Activate(c.reachedPage ? "onButtonYes" : "onButtonNo"));
        stage::TableCell* cell = Row(c.row);
        ASSERT_NE(cell, nullptr);
        std::vector<std::string> frames, texts;
        Collect(cell, frames, texts);
        EXPECT_EQ(CountOf(frames, "ZV_Public_OK1.png"), c.reachedMarks);
        EXPECT_EQ(CountOf(frames, "ZV_Public_OK2.png"), c.reachedMarks);
        EXPECT_EQ(CountOf(frames, "ZV_Public_OK3.png"), c.claimedMark);
        // The armature is found by name in the cell and has to appear together with the two
        // reached stamps, for claimed and claimable rows alike.
        EXPECT_EQ(cell->FindByName(AchievementNewUIView::kArmature) != nullptr, c.reachedMarks == 1);
        EXPECT_EQ(CountOf(texts, c.progress), 1);
        EXPECT_EQ(CountOf(texts, c.gems), 1);
        EXPECT_EQ(CountOf(frames, "ach.png"), 1);
    }
}

TEST_F(AchievementScreensTest, OnlyAClaimableRowSendsTheClaim) {
    Answer({{12, 2, 7}, {11, 1, 6}, {13, 0, 1}});
    AchievementNewUIView* view = Open();
    ASSERT_NE(view, nullptr);
    const struct {
        bool reachedPage;
        std::size_t row;
        int claimed;  // the id sent, 0 for nothing
    } cases[] = {{true, 1, 11}, {true, 0, 0}, {false, 0, 0}};
    // The claimable row goes first, while the two silent cases follow. Silence there proves
    // something only if the screen can still receive the tap, hence the EndWaiting after a claim.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(m_driver.Activate(c.reachedPage ? "onButtonYes" : "onButtonNo"));
        stage::TableCell* cell = Row(c.row);
        ASSERT_NE(cell, nullptr);
        // The assertion inside the lambda ends only the lambda; a tap that misses still marks the
        // test as failed.
        const auto frames = FramesOf([&] { ASSERT_TRUE(m_driver.TapNode(cell)); });
        if (c.claimed == 0) {
            EXPECT_TRUE(frames.empty());
            continue;
        }
        const auto sent = nettest::OnlyPacket<CGGetAchievementAwardPacket>(frames);
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(sent->m_first, c.claimed);
        EXPECT_EQ(sent->m_second, 2);
        EndWaiting();
    }
}

TEST_F(AchievementScreensTest, AnAnswerUnderACoveringScreenLeavesTheListSafeToUse) {
    Answer({{11, 1, 6}, {12, 1, 6}, {13, 1, 6}, {14, 1, 6}, {15, 1, 6}, {16, 1, 6}});
    AchievementNewUIView* view = Open();
    ASSERT_NE(view, nullptr);
    Push(GAME_EVENT_POWER_STORE_BONUSES_SHOW);  // group 3: covers the list and takes input
    ASSERT_EQ(UISystem::GetSingleton()->getCurrentHanlerUi(), Controller<PowerStoreBonusesUI>());

    // Every record is replaced; 11 is claimed now and 16 is gone. The list is not redrawn.
    Answer({{11, 2, 6}, {12, 1, 6}, {13, 1, 6}});
    // The same view with its six old ids must still be there, three of which no longer have a
    // record. Building or touching a row must therefore look its record up again by id and cope
    // with finding none.
    ASSERT_EQ(List(), view);
    EXPECT_EQ(view->reachedIds().size(), 6u);
    stage::TablePane* table = view->table();
    ASSERT_NE(table, nullptr);
    table->SetOffset(table->MaxOffset());  // scrolled to the end: rows are built anew
    m_driver.Step();
    for (std::size_t i = 0; i < table->CellCount(); ++i) {
        stage::TableCell* cell = view->tableCellAtIndex(table, i);
        ASSERT_NE(cell, nullptr);
        // The touch handler is called directly because the covering screen takes the input, so a
        // tap would not reach the row. Indices 0 to 5 stand for 11 to 16: index 0 is already
        // claimed, 1 and 2 can be claimed, and 3 to 5 have no record.
        const auto frames = FramesOf([&] { view->tableCellTouched(table, cell); });
        // Only rows still claimable claim: 12 and 13.
        EXPECT_EQ(frames.size(), i == 1 || i == 2 ? 1u : 0u) << i;
        EndWaiting();
    }
}

TEST_F(AchievementScreensTest, TheRewardTipShowsOnlyWhileTheListHandlesInput) {
    Answer({{11, 1, 6}});
    ASSERT_NE(Open(), nullptr);
    NewGoodsData& goods = *Pool().getNewGoodsData();
    goods.addUseItem(100, 3, 1, 0);
    goods.addUseItem(100, 40, 1, 0);

    Push(GAME_EVENT_POWER_STORE_BONUSES_SHOW);
    Push(GAME_EVENT_ITEM_BOX_TIP);
    // While covered, the list must leave the event alone: no tip is queued and both entries stay
    // in the store for later.
    EXPECT_TRUE(QueuedTips().empty());
    EXPECT_EQ(goods.getCount(), 2);

    Push(GAME_EVENT_POWER_STORE_BONUSES_CLOSE);
    Run();
    ASSERT_EQ(UISystem::GetSingleton()->getCurrentHanlerUi(), Controller<AchievementNewUI>());
    Push(GAME_EVENT_ITEM_BOX_TIP);
    // Two entries give a single tip, which names 40 and not 3, and showing it empties the store.
    EXPECT_EQ(QueuedTips(), (std::vector<std::string>{"Got 40"}));
    EXPECT_EQ(goods.getCount(), 0);
}

// --- The toast -----------------------------------------------------------------------------------

TEST_F(AchievementScreensTest, OneBannerAtATime) {
    // Id 12 comes while the banner of 11 is up and is dropped, not queued: once the banner ends,
    // none follows until 14 is announced.
    Reached({11, 12});  // one tick
    EXPECT_EQ(Banners(), 1);
    ASSERT_NE(Newest(), nullptr);
    EXPECT_EQ(Newest()->row().GetInt(0, 0), 11);
    EXPECT_EQ(AchievementEffUIView::_isfinsh, 1);
    EXPECT_EQ(Newest()->LocalZ(), AchievementEffUIView::kBannerZ);
    EXPECT_NE(UISystem::GetSingleton()->getCurrentHanlerUi(), Controller<AchievementEffUI>())
        << "the toast never handles input";

    m_driver.RunFor(1.7f);
    EXPECT_EQ(Banners(), 0);
    EXPECT_EQ(AchievementEffUIView::_isfinsh, 0);
    EXPECT_EQ(Toasts().size(), 1u) << "the view stays, only its banner goes";

    Reached({14});
    EXPECT_EQ(Banners(), 1);
    EXPECT_EQ(Newest()->row().GetInt(0, 0), 14);
}

TEST_F(AchievementScreensTest, TheBannerShowsTheRewardOfItsType) {
    const struct {
        int id;
        const char* movement;
        const char* reward;
        int gems, gold;  // reward pictures
    } cases[] = {
        {11, "gems", "110 gems", 1, 0},
        {12, "gold", "1200 gold", 0, 1},
        {13, "gold", "0 gems", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Reached({c.id});
        AchievementEffUIView* view = Newest();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->armature(), nullptr);
        EXPECT_EQ(view->armature()->CurrentMovement(), c.movement);
        std::vector<std::string> frames, texts;
        Collect(view->backing(), frames, texts);
        EXPECT_EQ(CountOf(texts, c.reward), 1);
        EXPECT_EQ(CountOf(frames, "ZV_MStatusSp_Gem.png"), c.gems);
        EXPECT_EQ(CountOf(frames, "ZV_MStatusSp_Gold.png"), c.gold);
        // The banner shows the target on both sides, 6/6 for id 11, without any progress record
        // having been delivered.
        const std::string progress = std::to_string(5 + c.id % 10) + "/" + std::to_string(5 + c.id % 10);
        EXPECT_EQ(CountOf(texts, progress), 1);
        m_driver.RunFor(1.7f);
        // The flag has to be down before the next case, or its banner would not be shown.
        ASSERT_EQ(AchievementEffUIView::_isfinsh, 0);
    }
}

TEST_F(AchievementScreensTest, TheBurstLengthSetsHowLongTheBannerStays) {
    const struct {
        int frames;
        float stillUp, gone;  // seconds after the start
    } cases[] = {{120, 1.55f, 1.65f}, {30, 0.35f, 0.45f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        Burst(c.frames);
        Reached({11});
        // Steps of 0.01 seconds are fine enough to tell the two ends of a 0.1 second window apart.
        m_driver.SetFrameLength(0.01f);
        m_driver.RunFor(c.stillUp);
        EXPECT_EQ(Banners(), 1);
        // RunFor continues from where the last call stopped, so only the difference is run, 0.1
        // seconds in both cases.
        m_driver.RunFor(c.gone - c.stillUp);
        EXPECT_EQ(Banners(), 0);
        EXPECT_EQ(AchievementEffUIView::_isfinsh, 0);
    }
}

TEST_F(AchievementScreensTest, AnIdWithoutARowShowsNothingAndBlocksNothing) {
    // No table row has id 99. The flag must not be raised for it, because without a banner nothing
    // would end and lower it, and 12 would be kept out.
    Reached({99});
    EXPECT_EQ(Banners(), 0);
    EXPECT_EQ(AchievementEffUIView::_isfinsh, 0);
    Reached({12});
    EXPECT_EQ(Banners(), 1);
}

TEST_F(AchievementScreensTest, ASceneChangeDuringABannerLetsTheNextOneShow) {
    Reached({11});
    ASSERT_EQ(AchievementEffUIView::_isfinsh, 1);
    SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_STATUS_BATTLE);  // a fight starts
    // Two steps are far less than the banner's usual stay, so the flag must fall because of the
    // scene change and not because the burst ran out.
    m_driver.Step(2);
    EXPECT_EQ(AchievementEffUIView::_isfinsh, 0);
    Reached({12});
    // Banners looks in the running scene, so this also shows that the new banner was added to the
    // battle scene.
    EXPECT_EQ(Banners(), 1);
    EXPECT_EQ(Newest()->row().GetInt(0, 0), 12);
}

}  // namespace
