// The fight result screen over the test game server: content by kind of fight, the reward cells,
// the world-boss panel and its self-close, the buttons and the single return from the battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleData.h"
#include "CopyScene.h"
#include "CopySceneManager.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "FightRecordBuilder.h"
#include "GameHelper.h"
#include "ModelFixtures.h"
#include "NewGoodsData.h"
#include "ObjectManager.h"
#include "PushedEvents.h"
#include "RequestKit.h"
#include "SceneManger.h"
#include "ScreenDriver.h"
#include "SportsData.h"
#include "StairPrizeData.h"
#include "UISystem.h"
#include "WorldBoss/CGWorldBossAskPacket.h"
#include "WorldBoss/GCWorldBossAttactPrize.h"
#include "WorldBossData.h"
#include "battle/FightResultUI.h"
#include "element/ItemBtn.h"
#include "element/guidelinesLayer.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"
#include "system/Console.h"
#include "system/FileUtils.h"

namespace {

constexpr int kLangUITable = 22;
constexpr int kMutexTable = 13;

// Shows the result screen as the game does, through its event and over real layouts, with tables,
// a scene and a fight record set up around it. A test sets the pool's data first, then calls Open,
// since the screen builds its content from the pool while it opens.
class FightResultScreenTest : public nettest::RequestTest {
protected:
    void SetUp() override {
        m_tables.Define(kLangUITable, {"LangUI.tab", 3, {}, {1}, {}});
        m_tables.Define(kMutexTable, {"UIMutexTable.tab", 11, {}, {}, {}});
        // Groups 0 (the level list), 7 (this screen) and 9 (the field) exclusive; 1 beside the rest.
        for (const char* group : {"0", "1", "7", "9"}) m_tables.Row(kMutexTable, {{0, group}});
        for (const auto& [id, text] : std::vector<std::pair<int, const char*>>{{13105, "Exp %d"},
                                                                               {13106, "Gold %d"},
                                                                               {13103, "Try again"},
                                                                               {16020, "Gain "},
                                                                               {16021, "Rank "},
                                                                               {18016, "Floor "},
                                                                               {11617, "Got it"},
                                                                               {11618, "Nothing"}})
            m_tables.Row(kLangUITable, {{0, std::to_string(id)}, {1, text}, {2, "1"}});
        // Both steps are registered for this screen, yet the screen places its overlay for step 19
        // alone; step 20 is there to show the difference.
        for (int step : {19, 20}) m_tables.GuideStep(step, 1, "battleresult");
        // A class-14 item and a stone, each with a quality where the other rule would look.
        m_tables.Row(testenv::kCommonItemTable,
                     {{0, std::to_string(kScroll)}, {1, "Scroll"}, {4, "2"}, {21, "6"}});
        m_tables.Row(testenv::kRuneTable,
                     {{0, std::to_string(kGemStone)}, {1, "Garnet"}, {4, "4"}, {5, "13"}});
        // Runs after the rows are written, so the tables are complete when the base fixture starts
        // up.
        nettest::RequestTest::SetUp();
        stage::Stage::Shared().Assets().SetPermissive(true);
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/battle/",
                                               true);
        // A return from the battle is seen as a change of scene status, so each test has to begin
        // inside the battle.
        SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_STATUS_BATTLE);
        m_driver.Step();
    }

    DataPool& Pool() { return *DataPool::GetSingleton(); }

    // A record of that result, the source, then the screen shown (its content built).
    FightResultUIView* Open(int source, bool win) {
        fightkit::RecordBuilder b;
        b.AddFighter(true, 0);
        b.AddFighter(false, 0);
        b.AddRound();
        b.SetWin(win);
        Pool().battleSource = source;
        Pool().getBattleData()->PrepareData(b.Build());
        sys::ConsoleCapture console;
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_FIGHTRESULT_SHOW);
        m_driver.Step();
        if (!View())
            for (const std::string& line : console.Lines()) ADD_FAILURE() << line;
        return View();
    }
    // Looks the screen up anew in the UI system's list. The pointer is good until the screen is
    // closed, so tests that reopen it fetch another.
    FightResultUIView* View() const {
        for (const auto& ui : UISystem::GetSingleton()->getAllUI())
            if (auto* result = dynamic_cast<FightResultUI*>(ui.get()))
                return dynamic_cast<FightResultUIView*>(result->getView());
        return nullptr;
    }
    static std::string Text(const FightResultUIView& view, const char* name) {
        const stage::TextLabel* label = view.label(name);
        // A missing label gives "(none)", which can't be mistaken for a label with an empty text.
        return label ? label->Text() : "(none)";
    }
    static bool Shown(const FightResultUIView& view, const char* name) {
        const stage::Node* node = view.member(name);
        // A member the layout does not have counts as not shown.
        return node && node->IsVisible();
    }
    // A campaign stage of the fixture tables with a fight's stars and rewards, as the stage
    // result leaves it.
    CopyScene& CampaignResult(int stars, std::vector<std::pair<int, int>> rewards) {
        m_scene.star = static_cast<std::uint8_t>(stars);
        m_scene.awardCount = static_cast<int>(rewards.size());
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            m_scene.awardIds[i] = rewards[i].first;
            m_scene.awardCounts[i] = rewards[i].second;
        }
        m_scene.lastExp = 40;
        m_scene.lastGold = 300;
        Pool().getCopySceneManager()->lastPassedScene = &m_scene;
        return m_scene;
    }

    static constexpr int kScroll = 14020001;
    static constexpr int kGemStone = 13020001;

    stage::testing::ScreenDriver m_driver;
    CopyScene m_scene{1};
};

TEST_F(FightResultScreenTest, ContentFollowsTheKindOfFightAndItsResult) {
    struct Case {
        const char* name;
        int source;
        bool win;
        std::vector<std::pair<const char*, std::string>> texts;
        std::vector<const char*> hidden;
        int stars;  // -1: not checked
    };
    SportsData& arena = *Pool().getSportsData();
    // An arena win reads these: the gain of 7 gives "Gain 7" and the two ranks give "Rank
    // 120->95". The loss has its own figure, 16, whatever was gained before.
    arena.m_rankBefore = 120;
    arena.m_rank = 95;
    arena.m_lastGain = 7;
    // A win and a loss use separate parts of the layout, _winNode and _lostNode. Arena report and
    // duel hide both reward lines, and a rune raid without records falls back to the same
    // "Nothing" as a lost one.
    const Case cases[] = {
        {"arena win", 1, true, {{"ExpTxt", "Gain 7"}, {"GoldTxt", "Rank 120->95"}}, {"_lostNode"}, 3},
        {"arena loss", 1, false, {{"dec", "Gain 16"}}, {"_winNode"}, -1},
        {"tower loss", 9, false, {{"dec", "Floor 60"}}, {"_winNode"}, -1},
        {"arena report", 11, true, {}, {"ExpTxt", "GoldTxt"}, 3},
        {"duel", 12, true, {}, {"ExpTxt", "GoldTxt"}, 3},
        {"rune raid loss", 2, false, {{"dec", "Nothing"}}, {}, -1},
        {"rune raid without records", 2, true, {{"GoldTxt", "Nothing"}}, {"ExpTxt", "AwardTxt"}, 3},
        {"other loss", 5, false, {{"dec", "Try again"}}, {}, -1},
        {"campaign win", 0, true, {{"ExpTxt", "Exp 40"}, {"GoldTxt", "Gold 300"}}, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves two campaign stars in place for every case, so a three-star result has to come
        // from the kind of fight and not from this scene.
        CampaignResult(2, {});
        FightResultUIView* view = Open(c.source, c.win);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Shown(*view, c.win ? "_winNode" : "_lostNode"), true);
        for (const auto& [label, text] : c.texts) EXPECT_EQ(Text(*view, label), text) << label;
        for (const char* name : c.hidden) EXPECT_FALSE(Shown(*view, name)) << name;
        if (c.stars >= 0) {
            const char* stars[] = {"starleft", "starcenter", "starright"};
            // Stars fill from the left: with 2, left and centre are shown and right is hidden.
            for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(*view, stars[i]), i < c.stars) << stars[i];
        }
        // Closes the screen and gives the stage a frame to drop it, so that the next Open does not
        // find this one.
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_FIGHTRESULT_CLOSE);
        m_driver.Step();
    }
}

TEST_F(FightResultScreenTest, CampaignRewardCellsTakeTheirQualityFrameAndName) {
    // Seven entries, of which one has no item. The five cells are Potion, Sword and three more
    // Potions: the empty entry uses up no cell, and the last potion is cut off.
    CampaignResult(3, {{testenv::kFixturePotion, 4},
                       {testenv::kFixtureSword, 1},
                       {-1, 0},
                       {testenv::kFixturePotion, 1},
                       {testenv::kFixturePotion, 2},
                       {testenv::kFixturePotion, 3},
                       {testenv::kFixturePotion, 5}});
    FightResultUIView* view = Open(0, true);
    ASSERT_NE(view, nullptr);
    const stage::Node* award = view->member("_nodeAward");
    ASSERT_NE(award, nullptr);
    std::vector<std::string> names;
    int itemCells = 0;
    for (const stage::Ptr<stage::Node>& child : award->Children()) {
        if (dynamic_cast<const ItemBtn*>(child.Get())) ++itemCells;
        // The layout's own labels are members; the cells' name labels are not.
        auto* label = dynamic_cast<const stage::TextLabel*>(child.Get());
        // A cell's name label has no node name of its own, which sets it apart from the labels of
        // the layout in the same parent.
        if (label && label->Name().empty()) names.push_back(label->Text());
    }
    // At most five cells, an entry without an item skipped.
    EXPECT_EQ(names, (std::vector<std::string>{"Potion", "Sword", "Potion", "Potion", "Potion"}));
    // The four potions are item buttons. The sword has a name too but gets the equipment kind of
    // cell, so it is missing from this count.
    EXPECT_EQ(itemCells, 4);
    EXPECT_EQ(Pool().equipCellMode, 5) << "an equipment cell sets the equipment cell mode";
    ASSERT_NE(Pool().selectItem, nullptr) << "the preview becomes the item of the item pop-up";
    EXPECT_EQ(Pool().selectItem->GetTableId(), testenv::kFixturePotion);
}

// One reward from each kind of table, each with a different quality, so that a mix-up between the
// tables' quality columns shows in both the frame and the name's colour.
TEST_F(FightResultScreenTest, ARewardCellTakesTheOneItemQualityRule) {
    struct Case {
        int id;
        const char* name;
        int quality;
    };
    const Case cases[] = {
        {testenv::kFixturePotion, "Potion", 0},
        {kScroll, "Scroll", 6},
        {testenv::kFixtureSword, "Sword", 1},  // Equip column 37
        {kGemStone, "Garnet", 4},
    };
    std::vector<std::pair<int, int>> rewards;
    for (const Case& c : cases) rewards.emplace_back(c.id, 1);
    CampaignResult(3, rewards);
    FightResultUIView* view = Open(0, true);
    ASSERT_NE(view, nullptr);
    const stage::Node* award = view->member("_nodeAward");
    ASSERT_NE(award, nullptr);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        std::string frame;
        GameHelper::getItemFrameColor(c.quality, frame);
        // The frame sprites are the layout's item0 to item3, in the order of the rewards.
        const auto* slot = dynamic_cast<const stage::Sprite*>(view->member("item" + std::to_string(i)));
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->FrameName(), frame);
        const stage::TextLabel* label = nullptr;
        // Labels are found by their text, which works because the four names differ.
        for (const stage::Ptr<stage::Node>& child : award->Children())
            if (auto* text = dynamic_cast<const stage::TextLabel*>(child.Get());
                text && text->Text() == c.name)
                label = text;
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Color(), GameHelper::qualityColor(c.quality));
    }
}

TEST_F(FightResultScreenTest, AnArenaWinAfterACampaignFightShowsThreeStars) {
    // One star is left over from the campaign; a screen that read it for the arena would hide the
    // centre and right stars.
    CampaignResult(1, {});
    FightResultUIView* view = Open(1, true);
    ASSERT_NE(view, nullptr);
    for (const char* star : {"starleft", "starcenter", "starright"}) EXPECT_TRUE(Shown(*view, star)) << star;
}

TEST_F(FightResultScreenTest, ARuneRaidFindsTheWantedItemInAnyCell) {
    NewGoodsData& goods = *Pool().getNewGoodsData();
    // Starts from an empty list, as the number of cells depends on the records.
    goods.Release();
    // Records read in the wire order (kind, count, item id, value); only value 1 counts.
    goods.addUseItem(testenv::kFixtureSword, 1, 0, 1);
    goods.addUseItem(testenv::kFixturePotion, 2, 0, 1);
    // Has the value 0 and is passed over, in spite of its count of 9 and its wanted item.
    goods.addUseItem(testenv::kFixtureSword, 9, 0, 0);
    // The wanted item is looked for among the common items first and then among the equipment, so
    // the test does not depend on where the fixture keeps its sword.
    Pool().selectItem =
        Pool().getObjectManager()->FindFakeItem(testenv::kFixtureSword, ObjectManager::common);
    if (!Pool().selectItem)
        Pool().selectItem =
            Pool().getObjectManager()->FindFakeItem(testenv::kFixtureSword, ObjectManager::equipment);
    ASSERT_NE(Pool().selectItem, nullptr);
    // Cleared first, so the true below is the work of this screen. It also decides where the
    // confirm button leads: to GAME_EVENT_RUNE_SHOW instead of the other rune screen.
    Pool().backToRuneHub = false;
    FightResultUIView* view = Open(2, true);
    ASSERT_NE(view, nullptr);
    // The sword is in the first cell and a potion in the second. If each cell wrote the text for
    // itself, the potion would replace "Got it" with "Nothing"; one match has to settle it for
    // all.
    EXPECT_EQ(Text(*view, "GoldTxt"), "Got it") << "the first of two cells is the wanted item";
    EXPECT_TRUE(Pool().backToRuneHub);

    testenv::PushedEvents pushed;
    EventSystem::GetSingleton()->Tick(0);
    view->onButtonSure(nullptr);
    EXPECT_TRUE(pushed.Has(GAME_EVENT_RUNE_SHOW));
    EXPECT_FALSE(pushed.Has(GAME_EVENT_RUNE_PLAER_SHOW));
}

TEST_F(FightResultScreenTest, AWorldBossResultShowsItsPrizeAndLeavesOnceAfterFiveSeconds) {
    GCWorldBossAttactPrize prize;
    // Cut to 32 bits this would read 705032704, so the text shows that the damage stays 64 bits
    // wide all the way to the label.
    prize.m_damage = 5000000000LL;  // above 2^31
    prize.m_gold = 320;
    prize.m_badge = 12;
    Pool().getWorldBossData()->getWorldHitPrize()->load(prize);
    Pool().bossKind = 2;

    // The first pass lets the timer leave alone. The second taps close just before the timer is
    // due, so both ways out fall into the same short stretch and must still give one return.
    for (const bool tapInTheLastFrame : {false, true}) {
        SCOPED_TRACE(tapInTheLastFrame ? "a tap in the frame the timer fires" : "the timer alone");
        SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_STATUS_BATTLE);
        m_driver.Step();
        FightResultUIView* view = Open(13, true);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Text(*view, "hurtValue"), "5000000000");
        EXPECT_EQ(Text(*view, "goldValue"), "+320");
        EXPECT_EQ(Text(*view, "badgeValue"), "12");
        EXPECT_FALSE(Shown(*view, "_nodeAward"));
        EXPECT_TRUE(Shown(*view, "worldBossInfoNode"));

        // 4.9 s is just short of the limit, and the 0.2 s that follow carry the clock past five
        // seconds.
        m_driver.StepBy(4.9f);
        EXPECT_FALSE(view->hasLeft()) << "not before five seconds";
        const auto frames = FramesOf([&] {
            if (tapInTheLastFrame) view->onButtonClose(nullptr);
            m_driver.StepBy(0.2f);
        });
        // A second return would send a second request, so the number of frames is checked before
        // the packet is read.
        ASSERT_EQ(frames.size(), 1u) << "one return, one request";
        const auto ask = nettest::OnlyPacket<CGWorldBossAskPacket>(frames);
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(ask->m_askType, CGWorldBossAskPacket::ASK_ENTER);
        // The pool's bossKind, set above, goes back to the server.
        EXPECT_EQ(ask->m_first, 2);
        EXPECT_EQ(ask->m_second, -1);
    }
}

// The overlay for the tutorial needs the prize record, whether the fight was won or lost. The case
// without it opens the screen normally and takes the data away afterwards, so the update has to
// cope with a record that is gone.
TEST_F(FightResultScreenTest, AWorldBossResultReachesTheTutorialOnlyWithItsPrizeRecord) {
    struct Case {
        const char* name;
        bool win;
        bool record;
    };
    // The prize record goes only with the model's release (which takes the fight record, so the
    // screen reads a loss).
    const Case cases[] = {{"a win with the record", true, true},
                          {"a loss with the record", false, true},
                          {"without the record", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_STATUS_BATTLE);
        m_driver.Step();
        Pool().getCopySceneManager()->lastPassedScene = nullptr;
        FightResultUIView* view = Open(13, c.win);
        ASSERT_NE(view, nullptr);
        FightResultUI* controller = nullptr;
        for (const auto& ui : UISystem::GetSingleton()->getAllUI())
            if (auto* result = dynamic_cast<FightResultUI*>(ui.get())) controller = result;
        ASSERT_NE(controller, nullptr);
        // Comes after Open, which itself writes the fight record into the pool.
        if (!c.record) Pool().Release();
        controller->setGuideStep(19);
        // The step set on the controller takes effect through this event, on which the screen
        // decides about its overlay.
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_FIGHTRESULT_UPDATA);
        EXPECT_EQ(view->ChildByTag(FightResultUIView::kGuideTag) != nullptr, c.record);
        controller->setGuideStep(-1);
        // Builds the pool's models again for whatever runs next, the tear-down included.
        if (!c.record) Pool().Initial();
    }
}

// Each button is tapped twice and must act once. Leaving buttons push the level list first, and
// equip and hero then add the secret store with its tab, 2 or 0. On page 4 the store is not pushed
// again and the tab stays as it was. The buttons up and get stay in the battle, yet their second
// tap adds no event either.
TEST_F(FightResultScreenTest, ButtonsLeaveTheBattleOrOpenTheirScreen) {
    struct Case {
        const char* name;
        void (FightResultUIView::*button)(stage::Node*);
        int navgPage;
        std::vector<int> events;  // pushed by the tap, in order
        bool leaves;
        int openTab;  // -1: not changed
    };
    const Case cases[] = {
        {"sure", &FightResultUIView::onButtonSure, 0, {GAME_EVENT_LEVELLIST_SHOW}, true, -1},
        {"sure on a win", &FightResultUIView::onButtonSurewin, 0, {GAME_EVENT_LEVELLIST_SHOW}, true, -1},
        {"close", &FightResultUIView::onButtonClose, 0, {GAME_EVENT_LEVELLIST_SHOW}, true, -1},
        {"know", &FightResultUIView::onBtnKnow, 0, {GAME_EVENT_LEVELLIST_SHOW}, true, -1},
        {"equip",
         &FightResultUIView::onBtnEquip,
         0,
         {GAME_EVENT_LEVELLIST_SHOW, GAME_EVENT_SECRETSTORE_SHOW},
         true,
         2},
        {"hero",
         &FightResultUIView::onBtnHero,
         1,
         {GAME_EVENT_LEVELLIST_SHOW, GAME_EVENT_SECRETSTORE_SHOW},
         true,
         0},
        {"equip with the shop page open",
         &FightResultUIView::onBtnEquip,
         4,
         {GAME_EVENT_LEVELLIST_SHOW},
         true,
         -1},
        {"up", &FightResultUIView::onButtonUp, 0, {GAME_EVENT_HEROTEAMLIST_SHOW}, false, -1},
        {"get", &FightResultUIView::onButtonGet, 0, {GAME_EVENT_NIUDAN_SHOW}, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_STATUS_BATTLE);
        m_driver.Step();
        Pool().getCopySceneManager()->lastPassedScene = nullptr;
        FightResultUIView* view = Open(5, false);
        ASSERT_NE(view, nullptr);
        Pool().navgPage = c.navgPage;
        // -1 is no tab a button sets, so it tells "not changed" from hero's tab 0.
        Pool().openTab = -1;
        // Handles what opening the screen had queued, so that the recorder made next holds the
        // events of the taps alone.
        EventSystem::GetSingleton()->Tick(0);
        testenv::PushedEvents pushed;
        (view->*c.button)(nullptr);
        (view->*c.button)(nullptr);  // a second finger: never a second return
        EXPECT_EQ(pushed.Ids(), c.events);
        EXPECT_EQ(view->hasLeft(), c.leaves);
        EXPECT_EQ(Pool().openTab, c.openTab);
        // The taps only queue their events; the scene changes when these are handled and a frame
        // has passed.
        EventSystem::GetSingleton()->Tick(0);
        m_driver.Step();
        EXPECT_EQ(SceneManger::GetSingleton()->GetCurrentStatus() == SceneManger::SCENE_STATUS_MAIN,
                  c.leaves);
    }
}

TEST_F(FightResultScreenTest, TheListedTutorialStepsPlaceTheOverlayWhoseHoleLeavesOnce) {
    struct Case {
        int step;
        bool overlay;
    };
    for (const Case& c : {Case{19, true}, Case{20, false}}) {
        SCOPED_TRACE(c.step);
        SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_STATUS_BATTLE);
        m_driver.Step();
        Pool().getCopySceneManager()->lastPassedScene = nullptr;
        FightResultUIView* view = Open(5, true);
        ASSERT_NE(view, nullptr);
        FightResultUI* controller = nullptr;
        for (const auto& ui : UISystem::GetSingleton()->getAllUI())
            if (auto* result = dynamic_cast<FightResultUI*>(ui.get())) controller = result;
        ASSERT_NE(controller, nullptr);
        controller->setGuideStep(c.step);
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_FIGHTRESULT_UPDATA);
        auto* overlay = dynamic_cast<guidelinesLayer*>(view->getGuide());
        EXPECT_EQ(overlay != nullptr, c.overlay);
        EXPECT_EQ(view->ChildByTag(FightResultUIView::kGuideTag) != nullptr, c.overlay);
        if (!overlay) continue;
        // The first callback takes the overlay off the screen, which could destroy it. This
        // reference keeps it alive for the second call.
        const stage::Ptr<guidelinesLayer> keep(overlay);
        overlay->guideMenuItemCallback(nullptr);
        overlay->guideMenuItemCallback(nullptr);
        EXPECT_TRUE(view->hasLeft());
        // The view must drop its pointer as it leaves, or it would go on naming a removed overlay.
        EXPECT_EQ(view->getGuide(), nullptr);
        EventSystem::GetSingleton()->Tick(0);
        m_driver.Step();
        EXPECT_EQ(SceneManger::GetSingleton()->GetCurrentStatus(), SceneManger::SCENE_STATUS_MAIN);
        controller->setGuideStep(-1);
    }
}

}  // namespace

// A tower win shows the mode's courage gain and one cell per prize item, five at most.
class FightResultTowerWinTest : public FightResultScreenTest {};

// The courage gain grows by 5 per mode, from 10 for mode 0 to 20 for mode 2. Mode 3 has no gain
// and leaves the label alone but still gets its prize cell, so text and cells are independent. Six
// potions give five cells.
TEST_F(FightResultTowerWinTest, ModeAndPrizeItemsOfTheTowerStore) {
    const struct {
        int mode;
        std::vector<int> items;
        std::string gold;  // "(kept)": the layout's text stays
        std::size_t cells;
    } cases[] = {
        {1, {testenv::kFixturePotion, testenv::kFixtureSword}, "Floor 15", 2},
        {0, {testenv::kFixturePotion}, "Floor 10", 1},
        {2, {}, "Floor 20", 0},
        {3, {testenv::kFixturePotion}, "(kept)", 1},
        {1, std::vector<int>(6, testenv::kFixturePotion), "Floor 15", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << "/" << c.items.size());
        StairPrizeData& prize = *Pool().getStairPrizeData();
        prize.m_prizeValue2 = c.mode;
        prize.m_itemCount = static_cast<int>(c.items.size());
        // Writes the used entries alone; those of earlier cases stay behind the count. In the case
        // without items the first entry still holds a potion, so a cell there would mean that the
        // count was ignored.
        for (std::size_t i = 0; i < c.items.size(); ++i) prize.m_items[i] = c.items[i];
        FightResultUIView* view = Open(9, true);
        ASSERT_NE(view, nullptr);
        // rfind with position 0 tests the beginning of the text: it returns 0 if the text starts
        // with "Floor " and npos otherwise.
        if (c.gold == "(kept)")
            EXPECT_NE(Text(*view, "GoldTxt").rfind("Floor ", 0), 0u) << "another mode writes nothing";
        else
            EXPECT_EQ(Text(*view, "GoldTxt"), c.gold);
        EXPECT_FALSE(Shown(*view, "ExpTxt"));
        std::size_t names = 0;
        for (const stage::Ptr<stage::Node>& child : view->member("_nodeAward")->Children()) {
            auto* label = dynamic_cast<const stage::TextLabel*>(child.Get());
            // Each cell adds one label without a node name, so counting these counts the cells,
            // whichever kind they are.
            if (label && label->Name().empty()) ++names;
        }
        EXPECT_EQ(names, c.cells);
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_FIGHTRESULT_CLOSE);
        m_driver.Step();
    }
}
