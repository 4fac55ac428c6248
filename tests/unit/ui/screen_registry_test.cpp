// The screen registry: showing and hiding, the input handler, the mutual-exclusion rules, the
// rebuild of the screen that comes back on top, and the placeholder screens' table.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "BaseView.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "LoginDayData.h"
#include "NoticeUi.h"
#include "PlaceholderScreens.h"
#include "ScreenKit.h"
#include "UI.h"
#include "hero/TeamCompareUIView.h"
#include "main/MainPageUIView.h"
#include "stage/Scene.h"
#include "stage/Stage.h"

namespace {

using Names = std::vector<std::string>;

// A screen of the test's own, outside the registry's list: its group, an empty view, and how often
// it was built and refreshed. It hears no event; the tests show and hide it directly.
class OwnScreen final : public UI {
public:
    // The group goes into the base class's own field, the one the exclusion rules read. The front
    // flag is left at the base default, and the tests rely on that default letting these screens
    // become the handler.
    OwnScreen(std::string name, int group) : m_name(std::move(name)) { m_mutexGroup = group; }
    void CareEvent() override {}
    void OnGameEvent(const tGameEventData*) override {}
    // The count goes up before the view is made, so it counts calls to build and not views that
    // survive. The view takes the screen's name, and OnStage() then finds it in the scene as that
    // name plus "View".
    void OnCreate() override {
        ++m_creates;
        m_view = PlaceholderView::create(m_name);
    }
    // Counts only the calls that CanRefresh() allows, so a call made while another screen is the
    // handler leaves no trace here.
    void UpData() override {
        if (CanRefresh()) ++m_refreshes;
    }
    const std::string& name() const { return m_name; }
    int createCount() const { return m_creates; }
    int refreshCount() const { return m_refreshes; }

private:
    std::string m_name;
    int m_creates = 0;
    int m_refreshes = 0;
};

// Fixture with a started registry and a running main scene. The own screens are plain members, so
// the registry only borrows them and the fixture must take them out of its lists in time.
class RegistryTest : public testenv::ScreenTest {
protected:
    // The order matters: the base fixture prepares the environment, then the registry starts, and
    // the scene is entered last so that views have somewhere to stand when a test shows its first
    // screen.
    void SetUp() override {
        testenv::ScreenTest::SetUp();
        StartRegistry();
        Enter(SceneManger::SCENE_STATUS_MAIN);
    }
    // Hiding has to happen here, while the registry is still alive. The members are destroyed only
    // after TearDown has finished, when it is too late to leave the show list in an orderly way.
    void TearDown() override {
        // The own screens leave the registry's lists before they go.
        for (OwnScreen* own : {&m_group0, &m_group3, &m_group4})
            if (own->isShow()) own->Show(0);
        testenv::ScreenTest::TearDown();
    }
    UISystem& registry() { return *UISystem::GetSingleton(); }
    // Whether the screen's view stands in the running scene.
    bool OnStage(const std::string& screen) { return m_driver.Find(screen + "View") != nullptr; }
    // A registry screen by class name, or one of the test's own by its name.
    UI* Named(const std::string& name) {
        // The own screens are compared first because getAllUI() does not hold them; any other name
        // is looked up among the registry's controllers.
        for (OwnScreen* own : {&m_group0, &m_group3, &m_group4})
            if (own->name() == name) return own;
        return AnyScreen(name);
    }
    // The three own screens share one C++ class, so the class name could not tell them apart. They
    // answer with their instance name, and every other screen with its class name.
    static std::string NameOf(const UI* ui) {
        if (const auto* own = dynamic_cast<const OwnScreen*>(ui)) return own->name();
        return ClassOf(ui);
    }
    // Keeps the order of the show list, bottom to top, so tests can compare stacking as well as
    // membership. Own screens appear under their instance names.
    Names Shown() const {
        Names names;
        for (const UI* ui : UISystem::GetSingleton()->getShowList()) names.push_back(NameOf(ui));
        return names;
    }
    std::string Front() const { return NameOf(UISystem::GetSingleton()->getCurrentHanlerUi()); }

    // Exclusive group 0 in front, group 3 that hides group 1, group 4 without a row.
    OwnScreen m_group0{"OwnGroup0", 0};
    OwnScreen m_group3{"OwnGroup3", 3};
    OwnScreen m_group4{"OwnGroup4", 4};
};

TEST_F(RegistryTest, MutualExclusionFollowsTheTable) {
    // One row is one sequence of shows on an empty list. In the "cell 2" row SmallFriendUI and
    // ActivityQiYuZeiUI first stand together, then OwnGroup3 pushes both out, which leaves a list
    // of one.
    struct Case {
        const char* name;
        Names first;        // shown in this order
        Names expectShown;  // the show list afterwards, bottom to top
    };
    const Case cases[] = {
        // Group 2's row has 1 for group 9: refused, and nothing is hidden.
        {"cell 1 refuses", {"BattleFieldUI", "RankListUI"}, {"BattleFieldUI"}},
        // Group 3's row has 2 for group 1: both of them go, the handler too.
        {"cell 2 hides the group", {"SmallFriendUI", "ActivityQiYuZeiUI", "OwnGroup3"}, {"OwnGroup3"}},
        // Group 1 stands side by side; group 2 (own cell 0) is exclusive.
        // Group 10 takes part in no rule: never refused, hides nothing.
        {"group 10", {"BattleFieldUI", "MasterClientRuleUI"}, {"BattleFieldUI", "MasterClientRuleUI"}},
        // Group 4 has no row: never opens.
        {"no row", {"userLoginUI", "OwnGroup4"}, {"userLoginUI"}},
    };
    // Each round goes through the whole registry, not just the screens it showed, so a screen that
    // was hidden or opened by mistake is caught too.
    for (const Case& c : cases) {
        Enter(SceneManger::SCENE_STATUS_MAIN);  // starts with nothing shown
        // The screens are shown directly instead of through events, so only the exclusion rules
        // decide the outcome.
        for (const std::string& name : c.first) Named(name)->Show(1);
        EXPECT_EQ(Shown(), c.expectShown) << c.name;
        for (const std::unique_ptr<UI>& ui : registry().getAllUI()) {
            const std::string name = ClassOf(ui.get());
            // The show list is the reference. The flag, the view pointer and the node in the scene
            // must all agree with it: after the "cell 1" row RankListUI must have no set flag, no
            // view and no "RankListUIView" node.
            const bool listed =
                std::find(c.expectShown.begin(), c.expectShown.end(), name) != c.expectShown.end();
            EXPECT_EQ(ui->isShow() == 1, listed) << c.name << ": " << name;
            EXPECT_EQ(ui->getView() != nullptr, listed) << c.name << ": " << name;
            EXPECT_EQ(OnStage(name), listed) << c.name << ": " << name;
        }
        // Each row ends with a front screen on top, so the last expected name is also the handler.
        EXPECT_EQ(Front(), c.expectShown.back()) << c.name;
        // The own screens need a pass of their own, since the loop above covers only the
        // registry's controllers.
        for (OwnScreen* own : {&m_group0, &m_group3, &m_group4}) {
            const bool listed =
                std::find(c.expectShown.begin(), c.expectShown.end(), own->name()) != c.expectShown.end();
            EXPECT_EQ(own->isShow() == 1, listed) << c.name << ": " << own->name();
            EXPECT_EQ(OnStage(own->name()), listed) << c.name << ": " << own->name();
        }
    }
}

TEST_F(RegistryTest, ARefusedScreenLeavesNothingBehind) {
    // BattleFieldUI is the screen that must stay untouched: it has to keep its place in the list,
    // the handler role and its right to refresh.
    AnyScreen("BattleFieldUI")->Show(1);
    Screen("userLoginUI")->Show(1);  // refused
    EXPECT_EQ(ShowList(), (Names{"BattleFieldUI"}));
    EXPECT_EQ(Handler(), "BattleFieldUI");
    EXPECT_FALSE(OnStage("userLoginUI"));
    EXPECT_TRUE(registry().isCanUpdate(AnyScreen("BattleFieldUI")));

    // Closing the handler now closes everything; nothing of the refused screen comes back.
    Push(GAME_EVENT_BATTLEFIELD_CLOSE);
    EXPECT_EQ(ShowList(), Names{});
    // The single build belongs to the refused show itself: OnCreate runs before the rules turn the
    // screen away. A count of 2 would mean that closing the battlefield had built it again.
    EXPECT_EQ(Screen("userLoginUI")->createCount(), 1);
    // The discarded view is released with the frame, so one step is needed before the live count
    // can reach zero.
    m_driver.Step();
    EXPECT_EQ(stage::Object::LiveCount("PlaceholderView"), 0);
}

TEST_F(RegistryTest, ShowingAShownScreenRebuildsOnlyIt) {
    // OwnGroup0 lies underneath as a witness. If the exit of the old login view were taken for a
    // close, this screen would become the handler and be built a second time.
    m_group0.Show(1);
    Push(GAME_EVNET_USER_LOGIN_SHOW);
    // Kept only to compare addresses. The view leaves the scene at the next event, so it must not
    // be dereferenced afterwards.
    BaseView* old = Screen("userLoginUI")->getView();
    Push(GAME_EVNET_USER_LOGIN_SHOW);
    // One build for each of the two show events.
    EXPECT_EQ(Screen("userLoginUI")->createCount(), 2);
    EXPECT_NE(Screen("userLoginUI")->getView(), old);
    EXPECT_EQ(m_group0.createCount(), 1);  // the old view's exit rebuilt nothing
    EXPECT_EQ(Shown(), (Names{"OwnGroup0", "userLoginUI"}));
    // The old view has to leave the scene at once and not stay hidden beneath its replacement.
    EXPECT_EQ(m_driver.FindAll("userLoginUIView").size(), 1u);
}

TEST_F(RegistryTest, ClosingTheTopRebuildsTheNewHandlerOnlyWhenItChanged) {
    // The first build. The second comes when the login screen above it closes and this one is the
    // handler again, which makes the count 2.
    m_group0.Show(1);
    Push(GAME_EVNET_USER_LOGIN_SHOW);
    Push(GAME_EVNET_USER_LOGIN_CLOSE);
    EXPECT_EQ(m_group0.createCount(), 2);
    EXPECT_EQ(Front(), "OwnGroup0");
    // The front node must be the view from the rebuild. A pointer left over from before it would
    // name a node that has already been replaced.
    EXPECT_EQ(SceneManger::GetSingleton()->GetFrontNode(), m_group0.getView());

    // A screen without the front flag never becomes the handler over a front one.
    Controller<NoticeUi>()->Show(1);
    EXPECT_EQ(Front(), "OwnGroup0");
    Controller<NoticeUi>()->Show(0);
    // Still 2: the notice opened and closed without the handler changing, so nothing had to be
    // rebuilt.
    EXPECT_EQ(m_group0.createCount(), 2);
}

// A screen of group 8 without the front flag that counts the refreshes the registry allows.
class BackdropView final : public BaseView {
public:
    static BackdropView* create() { return BaseView::Make<BackdropView>(); }
};
class BackdropUI final : public UI {
public:
    // Without the front flag this screen can be the handler only while no front screen is shown.
    // It shares group 8 with NoticeUi, and the two stand side by side.
    BackdropUI() {
        m_mutexGroup = 8;
        m_isFront = false;
    }
    void CareEvent() override {}
    void OnGameEvent(const tGameEventData*) override {}
    // The view comes from a factory handed to BuildView, where OwnScreen assigns m_view itself.
    void OnCreate() override { BuildView([] { return BackdropView::create(); }); }
    // Adds 1 only while the registry lets this screen refresh, so the total tells when it was the
    // handler.
    void UpData() override { m_refreshes += CanRefresh() ? 1 : 0; }
    int refreshCount() const { return m_refreshes; }

private:
    int m_refreshes = 0;
};

TEST_F(RegistryTest, TheHandlerIsTheTopFrontScreenElseTheBottomOne) {
    // With an empty list there is no handler, and then even a screen that is not shown may update.
    // The limit to one refreshing screen begins once something is shown.
    EXPECT_EQ(Handler(), "");
    EXPECT_TRUE(registry().isCanUpdate(Screen("userLoginUI")));
    BackdropUI backdrop;
    backdrop.Show(1);                 // group 8, no front flag
    Controller<NoticeUi>()->Show(1);  // group 8, no front flag
    // Neither of the two screens is a front one, so the bottom one is the handler, which is the
    // one shown first. Being on top does not help NoticeUi.
    EXPECT_EQ(registry().getCurrentHanlerUi(), &backdrop);
    AnyScreen("ActivityQiYuZeiUI")->Show(1);
    // The front screen takes over the handler role without pushing the other two out of the list.
    EXPECT_EQ(ShowList(), (Names{ClassOf(&backdrop), "NoticeUi", "ActivityQiYuZeiUI"}));
    EXPECT_EQ(Handler(), "ActivityQiYuZeiUI");

    // Only the handler refreshes: the sign-in page shows the signed day the refresh brings.
    DataPool::GetSingleton()->getLoginDayData()->setQianDay(1);
    Push(GAME_EVENT_ACTIVITY_QIYU_DAOZEI_UPDATA);
    // Called by hand to show that the registry holds it back: ActivityQiYuZeiUI is the handler
    // now, so CanRefresh() is false and the count stays at 1.
    backdrop.UpData();
    stage::Node* stamp = m_driver.Find("Point0");
    // Stops the test here if the node is missing, because the next check dereferences it.
    ASSERT_NE(stamp, nullptr);
    EXPECT_TRUE(stamp->IsVisible());
    EXPECT_EQ(backdrop.refreshCount(), 1);  // only its first fill, when it was the handler
    // The backdrop is a local object, so it has to leave the show list before the end of the scope
    // destroys it.
    backdrop.Show(0);
}

// Serves only as the type for the layout loader below; the test expects that no instance of it
// ever reaches the scene.
class NeverBuiltView final : public BaseView {
public:
    static NeverBuiltView* create() { return BaseView::Make<NeverBuiltView>(); }
};

TEST_F(RegistryTest, AViewThatCannotBeBuiltIsARefusal) {
    // A controller whose layout file is missing.
    class Broken final : public UI {
    public:
        void CareEvent() override {}
        void OnGameEvent(const tGameEventData*) override {}
        void OnCreate() override {
            // A missing layout gives a null view, so m_view stays null after OnCreate. The show
            // has to notice this and undo itself.
            m_view = BaseView::CreateFromLayout<NeverBuiltView>("NoSuchLayout", "NeverBuiltView");
        }
    };
    Broken broken;
    AnyScreen("ActivityQiYuZeiUI")->Show(1);
    // Taken just before the failing show, so a stray node added to the scene would appear as a
    // difference.
    const std::size_t children = SceneManger::GetSingleton()->GetCurrentScene()->ChildCount();
    broken.Show(1);
    EXPECT_EQ(SceneManger::GetSingleton()->GetCurrentScene()->ChildCount(), children);
    EXPECT_EQ(broken.isShow(), 0);
    EXPECT_EQ(Handler(), "ActivityQiYuZeiUI");
    EXPECT_EQ(ShowList(), (Names{"ActivityQiYuZeiUI"}));
    // The failed show must not have taken the handler role even for a moment that lasts: the
    // earlier screen may still refresh.
    EXPECT_TRUE(registry().isCanUpdate(AnyScreen("ActivityQiYuZeiUI")));
}

TEST_F(RegistryTest, AShowWithoutASceneIsRefused) {
    SceneManger::ReleaseSingleton();  // no scene to place views in
    // Asking again brings a new manager that has not entered any scene, so the show below has no
    // place for its view.
    SceneManger::GetSingleton();
    Push(GAME_EVNET_USER_LOGIN_SHOW);
    EXPECT_EQ(Screen("userLoginUI")->isShow(), 0);
    // The controller must drop its view pointer on refusal, because the view itself lives only
    // until the end of the frame.
    EXPECT_EQ(Screen("userLoginUI")->getView(), nullptr);
    EXPECT_EQ(ShowList(), Names{});
    m_driver.Step();  // the unplaced view goes with the frame
    EXPECT_EQ(stage::Object::LiveCount("PlaceholderView"), 0);
}

TEST_F(RegistryTest, OneEventReachesTheScreensThatCareOnceWithItsArguments) {
    Push(GAME_EVNET_USER_REG_SUCCESS, {"a"});
    // The one placeholder left records the event; it heard it once, with its arguments.
    std::vector<const PlaceholderUI::Received*> heard;
    // Goes through all controllers and not just the login screen, so a second screen recording the
    // event would raise the count above one.
    for (const std::unique_ptr<UI>& ui : registry().getAllUI()) {
        // Built screens keep no record of events, and the cast returns null for them.
        const auto* placeholder = dynamic_cast<const PlaceholderUI*>(ui.get());
        if (!placeholder) continue;
        for (const PlaceholderUI::Received& received : placeholder->received())
            if (received.id == GAME_EVNET_USER_REG_SUCCESS) heard.push_back(&received);
    }
    // The stored pointers lead into the placeholder's own record, so they are read before the next
    // event is pushed, which could move the entries.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]->args, Names{"a"});

    // The marquee, created after the page, heard the page's event once the page was on top.
    Push(GAME_EVENT_MAINPAGE_SHOW, {"a"});
    EXPECT_EQ(Controller<NoticeUi>()->getArgs(), Names{"a"});
    EXPECT_EQ(Controller<NoticeUi>()->isShow(), 1);
}

TEST_F(RegistryTest, AReleasedPoolLogsInsteadOfRefreshing) {
    // The pool object is still reachable after this but counts as released. Showing a screen must
    // keep working, and only the refresh is skipped.
    DataPool::GetSingleton()->Release();
    Push(GAME_EVNET_USER_LOGIN_SHOW);
    EXPECT_EQ(Screen("userLoginUI")->isShow(), 1);
    EXPECT_EQ(Screen("userLoginUI")->refreshCount(), 0);
    std::ifstream file(GameLog::shareGameLog()->FilePath(0));
    std::stringstream text;
    text << file.rdbuf();
    const std::string dashes(72, '-');
    // The whole log is read into one string so that a search can match across the line end.
    const std::string log = text.str();
    std::size_t lines = 0;
    // The text before and after the dashes makes the match exact: a message counts only if it
    // consists of 72 dashes and nothing else. The search goes on one character past each hit, so
    // the same line is not counted twice.
    for (std::size_t at = log.find("]: " + dashes + "\n"); at != std::string::npos;
         at = log.find("]: " + dashes + "\n", at + 1))
        ++lines;
    // Two dash lines are expected for the whole show. A repeated report that drew its own dashes
    // would break the count.
    EXPECT_EQ(lines, 2u) << log;
    EXPECT_NE(log.find("DataPool did released, Not allowed to update!"), std::string::npos) << log;
}

TEST_F(RegistryTest, FrontUiLayerZAndLookUps) {
    // The order of the three shows matters: it puts the page at the bottom, so bringing it to the
    // front below has a visible effect.
    Push(GAME_EVENT_MAINPAGE_SHOW);     // group 0
    Push(GAME_EVENT_ACTIVITY_QIYU_DAOZEI_SHOW);  // group 1
    Push(GAME_EVENT_RANKLIST_SHOW);     // group 2
    EXPECT_FALSE(registry().isMain());
    // The page is looked up as "MainPage" although its class is MainPageUI, while RankListUI goes
    // by its class name. An unknown name gives null.
    EXPECT_EQ(registry().getWndControl("MainPage"), Controller<MainPageUI>());
    EXPECT_EQ(registry().getWndControl("RankListUI"), AnyScreen("RankListUI"));
    EXPECT_EQ(registry().getWndControl("nothing"), nullptr);

    UI* page = Controller<MainPageUI>();
    // Moves the page from the bottom of the list to the top. The other two stay shown and keep
    // their order, and the page becomes the handler and the front node.
    registry().onFrontUI(page);
    EXPECT_EQ(ShowList(), (Names{"ActivityQiYuZeiUI", "RankListUI", "MainPageUI"}));
    EXPECT_EQ(Handler(), "MainPageUI");
    EXPECT_TRUE(registry().isMain());
    EXPECT_EQ(page->getView()->LocalZ(), 1);
    EXPECT_EQ(SceneManger::GetSingleton()->GetFrontNode(), page->getView());

    BaseView* hero = AnyScreen("RankListUI")->getView();
    BaseView* info = AnyScreen("ActivityQiYuZeiUI")->getView();
    // The depths are forced to known values first, so the results below do not depend on what the
    // earlier shows left behind.
    hero->Parent()->ReorderChild(hero, 256);
    info->Parent()->ReorderChild(info, 10);
    // The other views sink while the given one keeps its depth of 1. The drop is not uniform: 256
    // ends at 254, two lower, while 10 ends at 9, one lower.
    registry().adjustLayerZ(page->getView());
    EXPECT_EQ(hero->LocalZ(), 254);
    EXPECT_EQ(info->LocalZ(), 9);
    EXPECT_EQ(page->getView()->LocalZ(), 1);
}

TEST_F(RegistryTest, ASceneChangeEmptiesTheShowList) {
    Push(GAME_EVNET_USER_LOGIN_SHOW);
    Push(GAME_EVENT_ACTIVITY_QIYU_DAOZEI_SHOW);
    // Asserted first, so that the empty list below is the work of the scene change and not of a
    // show that failed.
    ASSERT_EQ(ShowList(), (Names{"userLoginUI", "ActivityQiYuZeiUI"}));
    // The list, the flag and the view pointer must be cleared by this call alone. The nodes
    // themselves may live until the next step.
    SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_STATUS_BATTLE);
    EXPECT_EQ(ShowList(), Names{});
    EXPECT_EQ(Screen("userLoginUI")->getView(), nullptr);
    EXPECT_EQ(Screen("userLoginUI")->isShow(), 0);
    m_driver.Step();
    EXPECT_EQ(stage::Object::LiveCount("PlaceholderView"), 0);
}

// Adds nothing to the fixture; it gives the tests of the table a suite name of their own.
class PlaceholderTest : public RegistryTest {};

TEST_F(PlaceholderTest, TheTableMatchesTheCreationOrder) {
    const std::vector<PlaceholderScreen>& screens = PlaceholderScreens();
    const auto& all = registry().getAllUI();
    // Has to be an assertion, because the checks below index the list with number - 1 and would
    // run past the end of a shorter one.
    ASSERT_EQ(all.size(), static_cast<std::size_t>(UISystem::kControllerCount));
    // The built screens stand at their numbers; every other number is a placeholder row.
    const std::map<int, std::string> built = {{1, "DynamicLoadingUI"},
                                              {2, "ModalDialogViewUI"},
                                              {3, "logoUi"},
                                              {4, "selectRoleUi"},
                                              {5, "loginUi"},
                                              {6, "MainPageUI"},
                                              {7, "BattleFieldUI"},
                                              {8, "SecretStoreUI"},
                                              {9, "BagOwnUI"},
                                              {10, "HeroToUpgradeUI"},
                                              {11, "RuneUI"},
                                              {12, "RuneSelectUI"},
                                              {13, "RunePlayerUI"},
                                              {14, "RuneUpUI"},
                                              {15, "SettingUI"},
                                              {16, "PlayerPhotoSetUI"},
                                              {17, "LevelListUI"},
                                              {18, "MessageUI"},
                                              {19, "RankListUI"},
                                              {20, "FightResultUI"},
                                              {21, "TipUi"},
                                              {22, "AchievementEffUI"},
                                              {23, "PlayerInformationUI"},
                                              {24, "NewActivityUi"},
                                              {25, "NoticeUi"},
                                              {26, "UserUpgradeUI"},
                                              {27, "ConvoyUI"},
                                              {28, "BattleReportUI"},
                                              {29, "ChatMessageUI"},
                                              {30, "UpdataUi"},
                                              {31, "taskInfoUI"},
                                              {33, "placardUI"},
                                              {34, "VIPPrivilegeUI"},
                                              {35, "giftDetailUI"},
                                              {36, "EquipStrengUi"},
                                              {37, "EquipmentRefineUI"},
                                              {38, "EquipmentListUI"},
                                              {39, "OtherHeroInfoUI"},
                                              {40, "HeroInfoUI"},
                                              {41, "HeroToEvolveUI"},
                                              {42, "TeamListUI"},
                                              {43, "CollectionToActivitiesUI"},
                                              {44, "ActivityQiYuUI"},
                                              {45, "ActivityQiYuZeiUI"},
                                              {46, "AchievementNewUI"},
                                              {47, "LostTowerUI"},
                                              {48, "leveSceneUI"},
                                              {49, "HeroteamListUI"},
                                              {50, "HeroReplaceUI"},
                                              {51, "BagUI"},
                                              {52, "EquipmentCellUI"},
                                              {53, "EquipmentTujianUI"},
                                              {54, "niuDanUI"},
                                              {55, "SmallFriendUI"},
                                              {56, "AdventureUI"},
                                              {57, "ComposeUI"},
                                              {58, "GoodFriendsUI"},
                                              {59, "TeamCompareUI"},
                                              {60, "GoldFactoryUI"},
                                              {61, "MailUI"},
                                              {62, "NewSystemUI"},
                                              {63, "MagnificentMatchUI"},
                                              {64, "ThreeVSThreeUI"},
                                              {65, "FactionJoinUI"},
                                              {66, "FactionCreateUI"},
                                              {67, "FactionMainUI"},
                                              {68, "FactionOptionUI"},
                                              {69, "FactionMemberUI"},
                                              {70, "FactionOptionMemberUI"},
                                              {71, "FactionModifyMsgUI"},
                                              {72, "FactionStoreUI"},
                                              {73, "FactionAugurUI"},
                                              {74, "MasterClientSignUI"},
                                              {75, "MasterClientMainUI"},
                                              {76, "MasterClientListUI"},
                                              {77, "MasterClientGuessUI"},
                                              {78, "MasterClientGroupUI"},
                                              {79, "MasterClientRuleUI"},
                                              {80, "MasterClientFinalUI"},
                                              {81, "MagicBookGateUI"},
                                              {82, "MagicBookMainUI"},
                                              {83, "MagicBookSelListUI"},
                                              {84, "MultiRankListUI"},
                                              {85, "EquipmentConsiceUI"},
                                              {86, "PowerStoreUI"},
                                              {87, "PowerStoreBonusesUI"}};
    // Every number belongs to exactly one side. The map holds 1 to 87 without 32, which is 86
    // entries, so a total of 87 leaves one placeholder row. A placeholder that becomes a built
    // screen moves from the table to the map, and the sum stays the same.
    ASSERT_EQ(screens.size() + built.size(), static_cast<std::size_t>(UISystem::kControllerCount));
    // Numbers start at 1 and the list at 0: number 1 is all[0], the DynamicLoadingUI.
    for (const auto& [number, name] : built) EXPECT_EQ(ClassOf(all[number - 1].get()), name);
    std::set<std::string> classes;
    int previous = 0;
    for (const PlaceholderScreen& screen : screens) {
        // Rows must be in strictly rising order, which also rules out a number used twice.
        EXPECT_GT(screen.number, previous);
        EXPECT_EQ(built.count(screen.number), 0u) << screen.number;
        previous = screen.number;
        // insert() reports false in second when the class name is already in the set, so a
        // duplicate name fails here.
        EXPECT_TRUE(classes.insert(screen.className).second) << screen.className;
        // The cast gives null if a built screen stands at this number, and the assertion then
        // stops before ui is used.
        const auto* ui = dynamic_cast<const PlaceholderUI*>(all[screen.number - 1].get());
        ASSERT_NE(ui, nullptr) << screen.number;
        EXPECT_STREQ(ui->className(), screen.className);
        std::vector<GAME_EVENT_ID> cared;
        for (const PlaceholderEvent& event : screen.events) cared.push_back(event.id);
        // The vectors are compared element by element, so the screen must register its events in
        // the order of the table row.
        EXPECT_EQ(ui->getCareEvents(), cared) << screen.className;
    }
}

TEST_F(PlaceholderTest, ScreensKeepTheirGroupFrontFlagAndClosers) {
    EXPECT_EQ(AnyScreen("MasterClientRuleUI")->getMutexGroup(), 10);
    EXPECT_FALSE(AnyScreen("AchievementEffUI")->isFront());
    EXPECT_TRUE(AnyScreen("ConvoyUI")->isFront());
    EXPECT_EQ(AnyScreen("SecretStoreUI")->getLayoutName(), "secretStore");
    // TeamCompareUI takes its layout from "leveSceneUI", so a layout name cannot be derived from
    // the class name.
    EXPECT_EQ(Controller<TeamCompareUI>()->getLayoutName(), "leveSceneUI");

    struct Case {
        const char* screen;
        GAME_EVENT_ID open;
        GAME_EVENT_ID close;
        Names closeArgs;
    };
    // The first row opens and closes ConvoyUI with the same event. Only the arguments differ:
    // {"x"} opens it and {"close"} closes it, so a handler that ignored them would fail here.
    const Case cases[] = {
        {"ConvoyUI", GAME_EVENT_CONVOY_SHOW, GAME_EVENT_CONVOY_SHOW, {"close"}},
        {"ConvoyUI", GAME_EVENT_CONVOY_SHOW, GAME_EVENT_CONVOY_CLOSE, {}},
        {"MagnificentMatchUI", GAME_EVENT_TOURNAMENT_SHOW, GAME_EVENT_TOURNAMENT_CLOSE, {}},
        {"userLoginUI", GAME_EVNET_USER_LOGIN_SHOW, GAME_EVNET_USER_LOGIN_CLOSE, {}},
    };
    for (const Case& c : cases) {
        // A fresh scene for each row, so a screen left open by one row cannot influence the next.
        Enter(SceneManger::SCENE_STATUS_LOGIN);
        Push(c.open, {"x"});
        EXPECT_EQ(AnyScreen(c.screen)->isShow(), 1) << c.screen;
        const BaseView* view = AnyScreen(c.screen)->getView();
        // The null check comes first so that a screen without a view fails the expectation instead
        // of crashing the test.
        EXPECT_TRUE(view && view->IsRunning()) << c.screen;
        Push(c.close, c.closeArgs);
        EXPECT_EQ(AnyScreen(c.screen)->isShow(), 0) << c.screen << " closed by " << c.close;
        EXPECT_EQ(AnyScreen(c.screen)->getView(), nullptr) << c.screen;
    }
    // Events that only record leave the screen as it is.
    Push(GAME_EVNET_USER_LOGIN_SHOW);
    Push(GAME_EVNET_USER_REG_SUCCESS);
    EXPECT_EQ(Screen("userLoginUI")->isShow(), 1);
    EXPECT_EQ(Screen("userLoginUI")->received().back().id, GAME_EVNET_USER_REG_SUCCESS);
}

}  // namespace
