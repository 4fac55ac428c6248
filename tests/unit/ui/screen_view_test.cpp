// Screen views: the exit counter and its texture drop, the first-entry preload, building from a
// layout file with member binding, and views that outlive their scene or their controller.
#include <gtest/gtest.h>

#include <string>

#include "BaseView.h"
#include "DynamicLoadingUI.h"
#include "GlobalNode.h"
#include "LoadPvrCczImage.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "ScreenKit.h"
#include "TableViewExDelegate.h"
#include "TipUi.h"
#include "UI.h"
#include "main/MainPageUIView.h"
#include "stage/Menu.h"
#include "stage/Scene.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"
#include "system/Console.h"
#include "system/FileUtils.h"

namespace {

// A view built from a layout file: a label, a button and a close callback.
class LayoutTestView final : public BaseView {
public:
    static LayoutTestView* create() { return BaseView::Make<LayoutTestView>(); }

    // A selector that is not known gives an empty handler. The lambda holds a bare pointer to the
    // view, which is enough as long as the button is part of the view's own tree.
    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override {
        if (selector == "onButtonClose") return [this](stage::Node*) { ++closes; };
        return {};
    }
    // The result says whether the name is a member, not whether the binding worked: a known name
    // gives true even when the node is null or of the wrong kind. Only an unknown name gives
    // false.
    bool BindMember(const std::string& name, stage::Node* node) override {
        if (name == "title") return assignMember(m_title, node, "title");
        if (name == "okButton") return assignMember(m_ok, node, "okButton");
        return false;
    }
    void LayoutLoaded() override { loaded = true; }

    stage::Ptr<stage::TextLabel> m_title;
    stage::Ptr<stage::MenuButton> m_ok;
    int closes = 0;
    bool loaded = false;
};

// The binder's assertion lines naming this file: "<source> function:<function> line:<n>".
int AssertLines(const sys::ConsoleCapture& console) {
    // The text contains the names of this source file and of the function BindMember, so renaming
    // either of them means changing it here too.
    static const std::string kForm = "screen_view_test.cpp function:BindMember line:";
    int count = 0;
    for (const std::string& line : console.Lines()) {
        const std::size_t at = line.find(kForm);
        if (at == std::string::npos) continue;
        const std::string number = line.substr(at + kForm.size());
        // The rest of the line must be a plain number: "line:42" counts, while "line:" or "line:42
        // more" does not.
        const bool digits = !number.empty() && number.find_first_not_of("0123456789") == std::string::npos;
        count += digits ? 1 : 0;
    }
    return count;
}

class ViewTest : public testenv::ScreenTest {
protected:
    void SetUp() override {
        testenv::ScreenTest::SetUp();
        // Images are registered by name and size only. The button in the sample layout takes its
        // 100 by 40 area from here.
        stage::Stage::Shared().Assets().AddImage("btn.png", stage::Size{100, 40});
        stage::Stage::Shared().Assets().AddImage("loose.png", stage::Size{8, 8});
        // Puts the test's own folder on the search path, so layouts written there with m_dir.Write
        // can be found by name.
        sys::FileUtils::Shared().AddSearchPath(m_dir.Path(), true);
        LoadPvrCczImage::GetSingleton();
    }
    // Adds a plain view to the running scene and takes it away again.
    void ExitOnce(SceneManger::SCENE_STATUS requested = SceneManger::SCENE_STATUS_NONE) {
        BaseView* view = BaseView::Make<BaseView>();
        SceneManger::GetSingleton()->AddChildToScene(view, false, false);
        // The request is made after the view has entered and before it is removed, so it is the
        // exit that sees it. NONE stands for an ordinary exit.
        if (requested != SceneManger::SCENE_STATUS_NONE) view->setSceneStatus(requested, false);
        SceneManger::GetSingleton()->RemoveChildFormScene(view, true);
    }
    // A running total since the stage was created, so tests compare it with a value taken at their
    // start.
    std::size_t Drops() const { return stage::Stage::Shared().Textures().RemoveUnusedCalls(); }
};

TEST_F(ViewTest, EverySeventhExitDropsUnusedTexturesAndASceneChangeExitStartsAgain) {
    Enter(SceneManger::SCENE_STATUS_MAIN);
    const std::size_t start = Drops();
    for (int exit = 1; exit <= 14; ++exit) {
        ExitOnce();
        // Integer division gives the expected drops: 0 for exits 1 to 6, 1 from exit 7, and 2 at
        // exit 14.
        EXPECT_EQ(Drops() - start, static_cast<std::size_t>(exit / 7)) << exit;
    }
    // The drop at exit 14 has set the counter back to zero.
    EXPECT_EQ(BaseView::exitCount(), 0);

    for (int exit = 1; exit <= 3; ++exit) ExitOnce();
    ExitOnce(SceneManger::SCENE_STATUS_BATTLE);  // leaving for another scene: counts as the first
    // The three earlier exits are forgotten. Without the restart the counter would stand at 4
    // here.
    EXPECT_EQ(BaseView::exitCount(), 1);
    // These five exits bring the counter to 6, one short of a drop. Had it gone on from 4, it
    // would have reached 7 during this loop and the total would already be 3.
    for (int exit = 2; exit <= 6; ++exit) ExitOnce();
    EXPECT_EQ(Drops() - start, 2u);
    ExitOnce();
    EXPECT_EQ(Drops() - start, 3u);

    // Asking for the same scene is no scene change.
    for (int exit = 1; exit <= 3; ++exit) ExitOnce(SceneManger::SCENE_STATUS_MAIN);
    // The three exits add up to 3. If each of them had been taken for a scene change, the counter
    // would have ended at 1.
    EXPECT_EQ(BaseView::exitCount(), 3);
}

TEST_F(ViewTest, TheFirstViewToEnterTheMainScenePreloadsTheCommonSheetsOnce) {
    stage::Stage::Shared().Assets().SetPermissive(true);
    stage::FrameCache& frames = stage::Stage::Shared().SpriteFrames();
    LoadPvrCczImage* loader = LoadPvrCczImage::GetSingleton();

    Enter(SceneManger::SCENE_STATUS_LOGIN);
    SceneManger::GetSingleton()->AddChildToScene(BaseView::Make<BaseView>(), false, false);
    // The two flags are independent: the first view to enter clears m_sceneSwitch in any scene,
    // while m_firstLoad waits for the main scene.
    EXPECT_FALSE(loader->m_sceneSwitch);
    EXPECT_TRUE(loader->m_firstLoad);  // not the main scene
    EXPECT_FALSE(frames.HasSheet("mainPage.plist"));

    SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_STATUS_MAIN);
    SceneManger::GetSingleton()->AddChildToScene(BaseView::Make<BaseView>(), false, false);
    // A second view enters the same scene to show that one preload serves them both.
    SceneManger::GetSingleton()->AddChildToScene(BaseView::Make<BaseView>(), false, false);
    // The scene was entered without a step, so the frame has to run before the flag and the sheets
    // are checked.
    m_driver.Step();
    EXPECT_FALSE(loader->m_firstLoad);
    for (const char* sheet : LoadPvrCczImage::kCommonSheets)
        EXPECT_TRUE(frames.HasSheet(std::string(sheet) + ".plist")) << sheet;

    // Removed on purpose: if a later entry into the main scene preloaded again, the sheet would be
    // back and the check below would fail.
    frames.RemoveSheet("mainPage.plist");
    Enter(SceneManger::SCENE_STATUS_MAIN);
    SceneManger::GetSingleton()->AddChildToScene(BaseView::Make<BaseView>(), false, false);
    EXPECT_FALSE(frames.HasSheet("mainPage.plist"));
    EXPECT_FALSE(loader->m_sceneSwitch);
}

TEST_F(ViewTest, ALayoutBindsItsMembersAndCallbacks) {
    // The root names its class, which the loader needs to build a LayoutTestView. The okButton
    // line is deliberately a sprite, so exactly one member fails to bind.
    m_dir.Write("Sample.lay",
                "root class=LayoutTestView\n"
                "  label name=title text=Hello\n"
                "  sprite name=okButton file=btn.png\n"  // a sprite where a button is expected
                "  node class=MainStatusView name=status\n"
                "  node class=MainNavgView name=navg\n"
                "  menu\n"
                "    button name=close file=btn.png selector=onButtonClose pos=320,480\n");
    Enter(SceneManger::SCENE_STATUS_MAIN);
    // The capture starts just before loading, so only lines from this load are counted.
    sys::ConsoleCapture console;
    LayoutTestView* view = BaseView::CreateFromLayout<LayoutTestView>("Sample", "LayoutTestView");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->loaded);
    ASSERT_TRUE(view->m_title);
    EXPECT_EQ(view->m_title->Text(), "Hello");
    // The sprite is not forced into the button member. It stays empty, one line is logged, and
    // loading goes on to the nodes that follow.
    EXPECT_FALSE(view->m_ok);
    EXPECT_EQ(AssertLines(console), 1) << ::testing::PrintToString(console.Lines());
    EXPECT_NE(dynamic_cast<MainStatusView*>(view->FindByName("status")), nullptr);
    EXPECT_NE(dynamic_cast<MainNavgView*>(view->FindByName("navg")), nullptr);

    // The view has to be in the running scene before a tap can reach its button.
    SceneManger::GetSingleton()->AddChildToScene(view, true, false);
    ASSERT_TRUE(m_driver.TapNode("close"));
    EXPECT_EQ(view->closes, 1);
}

TEST_F(ViewTest, AMemberWithoutANodeOrOfAnotherKindLogsTheAssertLine) {
    // Neither node is ever added to a scene, so these pointers are what keeps them alive across
    // both cases.
    stage::Ptr<LayoutTestView> view(LayoutTestView::create());
    stage::Ptr<stage::Sprite> sprite(stage::Sprite::Create());
    struct Case {
        const char* name;
        stage::Node* node;
    };
    for (const Case& c : {Case{"without a node", nullptr}, Case{"of another kind", sprite.Get()}}) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so each one must log exactly one line of its own.
        sys::ConsoleCapture console;
        EXPECT_TRUE(view->BindMember("okButton", c.node));
        EXPECT_FALSE(view->m_ok);
        EXPECT_EQ(AssertLines(console), 1) << ::testing::PrintToString(console.Lines());
    }
}

TEST_F(ViewTest, AMissingOrForeignLayoutGivesNoView) {
    m_dir.Write("Plain.lay", "root\n  label name=title text=Hello\n");
    sys::ConsoleCapture console;
    EXPECT_EQ(BaseView::CreateFromLayout<LayoutTestView>("Nowhere", "LayoutTestView"), nullptr);
    EXPECT_TRUE(console.Contains("no layout \"Nowhere.ccbi\""));
    // This layout exists and loads, but its root names no class. The result is therefore null for
    // a different reason than above, and the console message tells the two apart.
    EXPECT_EQ(BaseView::CreateFromLayout<LayoutTestView>("Plain", "LayoutTestView"), nullptr);
    EXPECT_TRUE(console.Contains("is not a LayoutTestView"));
}

TEST_F(ViewTest, OldSceneExitsLeaveTheNewMainPageAlone) {
    StartRegistry();
    Enter(SceneManger::SCENE_STATUS_MAIN);
    Push(GAME_EVENT_MAINPAGE_SHOW);
    UI* page = Controller<MainPageUI>();
    BaseView* old = page->getView();
    ASSERT_NE(old, nullptr);

    // The run states enter a new scene and show the page again before the stage swaps.
    old->setSceneStatus(SceneManger::SCENE_STATUS_MAIN, false);
    // Two scenes now overlap: the new one is entered while the old one, with its page, is still
    // waiting to leave. The page shown next gets a second view under the same controller.
    SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_STATUS_MAIN);
    Push(GAME_EVENT_MAINPAGE_SHOW);
    BaseView* fresh = page->getView();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    m_driver.Step();  // the old scene and its page exit now

    // The old view exits after the controller has moved on to the new one, so that exit must not
    // clear the view pointer, the flag or the list entry.
    EXPECT_EQ(page->getView(), fresh);
    EXPECT_EQ(page->isShow(), 1);
    EXPECT_EQ(ShowList(), std::vector<std::string>{"MainPageUI"});
    EXPECT_TRUE(fresh->IsRunning());
    // One live view proves that the old page was destroyed and not merely detached.
    EXPECT_EQ(stage::Object::LiveCount("MainPageUIView"), 1);
    EXPECT_TRUE(UISystem::GetSingleton()->isMain());
}

TEST_F(ViewTest, ViewsLeftAfterTheRegistryIsReleasedTearDownClean) {
    StartRegistry();
    Enter(SceneManger::SCENE_STATUS_MAIN);
    Push(GAME_EVENT_MAINPAGE_SHOW);
    // A tip in the scene and the loading overlay on the banner node, each naming its controller,
    // as their controllers leave them.
    PlaceholderView* tip = PlaceholderView::create("TipUi");
    // A bare pointer to a controller that the registry owns. It outlives its target once the
    // registry is released, so the teardown of the view must not follow it.
    tip->SetUserData(Controller<TipUi>());
    SceneManger::GetSingleton()->AddChildToScene(tip, false, false);
    PlaceholderView* overlay = PlaceholderView::create("DynamicLoadingUI");
    overlay->SetUserData(Controller<DynamicLoadingUI>());
    overlay->SetTag(SceneManger::kTouchPassTag);
    GlobalNode::getInstance()->AddChild(overlay);

    // The registry goes first on purpose, which leaves the page, the tip and the overlay without
    // their controllers while they are still in the tree.
    UISystem::GetSingleton()->Release();
    UISystem::ReleaseSingleton();
    SceneManger::ReleaseSingleton();  // the banner node leaves with the overlay
    stage::Stage::ResetShared();      // the scene leaves with the page and the tip
    EXPECT_EQ(stage::Object::LiveCount("PlaceholderView"), 0);
}

// A list view answering its table through the game's delegate.
class ListTestView final : public BaseView, public TableViewExDelegate {
public:
    static ListTestView* create() { return BaseView::Make<ListTestView>(); }

    stage::Size tableCellSizeForIndex(stage::TablePane*, std::size_t) override {
        return stage::Size{200, 40};
    }
    // Takes a recycled cell if the table has one and creates a new one otherwise. Each request is
    // recorded, so made shows which rows the table asked for and in what order.
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override {
        made.push_back(index);
        stage::TableCell* cell = table->DequeueCell();
        return cell ? cell : stage::TableCell::Create();
    }
    std::size_t numberOfCellsInTableView(stage::TablePane*) override { return 10; }
    void tableCellTouched(stage::TablePane*, stage::TableCell* cell) override {
        touched.push_back(cell->Index());
    }
    void tableCellWillRecycle(stage::TablePane*, stage::TableCell*) override { ++recycled; }
    void scrollViewDidScroll(stage::ScrollPane*) override { ++scrolled; }

    std::vector<std::size_t> made, touched;
    int recycled = 0;
    int scrolled = 0;
};

TEST_F(ViewTest, TheTableDelegateAnswersTheStageTable) {
    Enter(SceneManger::SCENE_STATUS_MAIN);
    ListTestView* view = ListTestView::create();
    // The pane is 100 high and a row is 40, so two and a half rows fit and the table has to ask
    // for three.
    stage::TablePane* table = stage::TablePane::Create(view, stage::Size{200, 100});
    table->SetTableListener(view);
    view->AddChild(table);
    SceneManger::GetSingleton()->AddChildToScene(view, true, false);
    table->Reload();
    EXPECT_EQ(view->made, (std::vector<std::size_t>{0, 1, 2}));
    // Heights are measured from the bottom, so row 0 covers 60 to 100 and a tap at 90 falls inside
    // it.
    m_driver.Tap(stage::Point{100, 90});  // row 0 at the top
    EXPECT_EQ(view->touched, std::vector<std::size_t>{0});
    // Ten rows are 400 high, so the far end lies 300 away and shows rows 7 to 9. All the rows made
    // at first leave the pane, which is why some must be recycled.
    table->SetOffset(table->MaxOffset());  // the far end of a top-down table
    EXPECT_GT(view->scrolled, 0);
    EXPECT_GT(view->recycled, 0);
}

TEST_F(ViewTest, AScreenShotIsSavedInTheWritableFolder) {
    Enter(SceneManger::SCENE_STATUS_MAIN);
    EXPECT_TRUE(SceneManger::GetSingleton()->ScreenShoot());
    EXPECT_EQ(SceneManger::GetSingleton()->getScreenShoot(),
              sys::FileUtils::Shared().WritablePath() + "shoot.png");
    // The path reported by the manager must also be the last file the stage rendered, so a path
    // that was only set and never written would fail.
    EXPECT_EQ(stage::Stage::Shared().RenderedFiles().back(), SceneManger::GetSingleton()->getScreenShoot());
}

}  // namespace
