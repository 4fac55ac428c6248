// Scenes: the design resolution, the search paths, entering scenes, and which touch handlers a
// front screen leaves able to receive touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Announcement.h"
#include "Game.h"
#include "GlobalData.h"
#include "GlobalNode.h"
#include "LoadPvrCczImage.h"
#include "ResourceCheck.h"
#include "SceneManger.h"
#include "ScreenKit.h"
#include "SettingData.h"
#include "SoundSystem.h"
#include "TestEnv.h"
#include "main/MainPageUIView.h"
#include "stage/Layer.h"
#include "stage/Menu.h"
#include "stage/Scene.h"
#include "stage/Stage.h"
#include "system/Audio.h"
#include "system/FileUtils.h"

namespace {

// These tests call Initial themselves, because the frame size and root folder it works from have
// to be set beforehand.
class SceneSetUpTest : public testenv::CleanTest {};

TEST_F(SceneSetUpTest, WindowRatioPicksTheDesignSizeAndTheGameScale) {
    struct Case {
        float frameWidth, frameHeight;
        float designWidth, designHeight;
        int mode;
        float scale;
    };
    // Width over height selects the mode. Only the exact 640 x 1136 ratio gives mode 1; 0.56 is
    // close to it yet falls to 640 x 960. Otherwise the nearer of 2/3 and 3/4 wins, and 680 / 960
    // lies exactly halfway between them. The scale equals the design width over 768, so 640 / 768
    // = 0.8333.
    const Case cases[] = {
        {640, 1136, 640, 1136, 1, 0.8333333f},  // exactly 0.5633803
        {560, 1000, 640, 960, 2, 0.8333333f},   // 0.56
        {700, 1000, 640, 960, 2, 0.8333333f},   // 0.70: nearer 2/3
        {680, 960, 640, 960, 2, 0.8333333f},    // 0.7083333: a tie keeps 640 x 960
        {720, 1000, 768, 1024, 3, 1.0f},        // 0.72: nearer 3/4
        {900, 1000, 768, 1024, 3, 1.0f},        // above 3/4
        {1000, 1000, 768, 1024, 3, 1.0f},       // 1
        {2048, 1536, 768, 1024, 3, 1.0f},       // landscape
    };
    for (const Case& c : cases) {
        // Every case starts from fresh state, so the singletons of the previous one cannot carry
        // its mode over. The reset has to come before the frame size is set.
        testenv::ResetProcessState();
        stage::Stage::Shared().SetFrameSize(c.frameWidth, c.frameHeight);
        // The arguments are the same in each case, so a 768 x 1024 result can only come from the
        // frame size.
        SceneManger::GetSingleton()->Initial(640, 960);
        const stage::Size design = stage::Stage::Shared().DesignResolution();
        EXPECT_EQ(design.width, c.designWidth) << c.frameWidth << "x" << c.frameHeight;
        EXPECT_EQ(design.height, c.designHeight) << c.frameWidth << "x" << c.frameHeight;
        EXPECT_EQ(SceneManger::GetSingleton()->GetDesignMode(), c.mode)
            << c.frameWidth << "x" << c.frameHeight;
        EXPECT_EQ(stage::Stage::Shared().Policy(), stage::ResolutionPolicy::ShowAll);
        EXPECT_FLOAT_EQ(GlobalData::GetSingleton()->m_scale, c.scale) << c.frameWidth << "x" << c.frameHeight;
    }
}

TEST_F(SceneSetUpTest, SearchPathsPutTheDownloadFolderFirst) {
    // The expected paths are built by plain joining, so this root has to end in a slash, whereas
    // the download path comes without one.
    Game::sm_sdardPath = m_dir.Path();
    ResourceCheck::GetSingleton()->Initial();  // makes the download folder, as Game::Initial does first
    stage::Stage::Shared().SetFrameSize(640, 960);
    SceneManger::GetSingleton()->Initial(640, 960);
    const std::string root = m_dir.Path();
    // The whole vector is compared, so an extra, missing or reordered folder fails the test.
    const std::vector<std::string> expected = {
        ResourceCheck::GetSingleton()->getDownloadPath() + "/",
        root + "phone/",
        root + "phone/config/",
        root + "phone/music/",
        root + "phone/Published-iOS/",
        root + "phone/Published-iOS/ccbResources/",
        root + "phone/Published-iOS/resources-iphonehd/",
        root + "layouts/entry/",
        root + "layouts/main/",
        root + "layouts/battle/",
        root + "layouts/campaign/",
        root + "layouts/hero/",
        root + "layouts/item/",
        root + "layouts/arena/",
        root + "layouts/guild/",
        root + "layouts/shop/",
    };
    EXPECT_EQ(sys::FileUtils::Shared().SearchPaths(), expected);
    // The list above takes this entry from the getter itself; here the folder name is pinned down
    // independently.
    EXPECT_EQ(expected.front(), root + "download0/");
}

TEST_F(SceneSetUpTest, SetUpInstallsTheBannerNodeAndArmsThePreload) {
    stage::Stage::Shared().SetFrameSize(640, 960);
    SceneManger::GetSingleton()->Initial(640, 960);
    EXPECT_EQ(stage::Stage::Shared().NotificationNode(), GlobalNode::getInstance());
    ASSERT_NE(GlobalNode::getInstance()->getBanner(), nullptr);
    EXPECT_TRUE(GlobalNode::getInstance()->IsRunning());
    EXPECT_TRUE(LoadPvrCczImage::GetSingleton()->m_firstLoad);
    EXPECT_TRUE(stage::Stage::Shared().Touches().HasFilter());

    // Shut-down takes it off the stage; the next use makes a new one.
    SceneManger::ReleaseSingleton();
    // Asked through hasInstance because getInstance would create the node again and hide the
    // release.
    EXPECT_FALSE(GlobalNode::hasInstance());
    EXPECT_EQ(stage::Stage::Shared().NotificationNode(), nullptr);
    // A step runs before the count is read, so that a release put off until the end of the frame
    // has happened.
    stage::Stage::Shared().Step(0.02f);
    EXPECT_EQ(stage::Object::LiveCount("GlobalNode"), 0);
    // This has to stay last: it makes a new node, which would spoil the live count of zero.
    EXPECT_NE(GlobalNode::getInstance(), nullptr);
}

class EnterSceneTest : public testenv::ScreenTest {
protected:
    void SetUp() override {
        testenv::ScreenTest::SetUp();
        SettingData::Init();
        SoundSystem::GetSingleton()->Initial();
        // Each sheet has a plist and a texture with the same base name, since loadPvrCcz is given
        // only that name. The loose image belongs to no sheet, which lets the tests tell texture
        // clean-up from sheet release.
        stage::AssetCatalog& art = stage::Stage::Shared().Assets();
        art.AddSheet("fight.plist", {{"fight_0.png", stage::Rect{{0, 0}, {10, 10}}}});
        art.AddSheet("city.plist", {{"city_0.png", stage::Rect{{0, 0}, {10, 10}}}});
        art.AddImage("fight.pvr.ccz", stage::Size{64, 64});
        art.AddImage("city.pvr.ccz", stage::Size{64, 64});
        art.AddImage("loose.png", stage::Size{8, 8});
    }
    SceneManger& scenes() { return *SceneManger::GetSingleton(); }
};

TEST_F(EnterSceneTest, EveryEntryBuildsANewSceneThatRunsFromTheNextStep) {
    Enter(SceneManger::SCENE_STATUS_LOGIN);
    stage::Scene* login = scenes().GetScene(SceneManger::SCENE_STATUS_LOGIN);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(stage::Stage::Shared().RunningScene(), login);

    // Enter leaves its scene already running. Calling the manager directly opens the gap before
    // the next step, in which the current scene and the running scene differ.
    scenes().EnterScene(SceneManger::SCENE_STATUS_LOGIN);
    stage::Scene* again = scenes().GetScene(SceneManger::SCENE_STATUS_LOGIN);
    // The old scene is still running at this point, so its address cannot have been reused and the
    // comparison means something.
    EXPECT_NE(again, login);
    EXPECT_EQ(stage::Stage::Shared().RunningScene(), login);  // until the next step
    EXPECT_EQ(scenes().GetCurrentScene(), again);
    m_driver.Step();
    EXPECT_EQ(stage::Stage::Shared().RunningScene(), again);

    Enter(SceneManger::SCENE_STATUS_MAIN);
    EXPECT_EQ(scenes().GetScene(SceneManger::SCENE_STATUS_LOGIN), nullptr);  // another status clears the slot
    EXPECT_EQ(stage::Stage::Shared().RunningScene(), scenes().GetScene(SceneManger::SCENE_STATUS_MAIN));
    EXPECT_EQ(scenes().GetCurrentStatus(), SceneManger::SCENE_STATUS_MAIN);
}

TEST_F(EnterSceneTest, AnInvalidStatusDoesNothing) {
    Enter(SceneManger::SCENE_STATUS_MAIN);
    stage::Scene* main = scenes().GetCurrentScene();
    // Values from inside and below the enum's range are tried. The step after each one would bring
    // a wrongly queued scene to the front, where the checks can see it.
    for (int status : {3, 7, -1, -5}) {
        scenes().EnterScene(static_cast<SceneManger::SCENE_STATUS>(status));
        m_driver.Step();
        EXPECT_EQ(scenes().GetCurrentStatus(), SceneManger::SCENE_STATUS_MAIN) << status;
        EXPECT_EQ(stage::Stage::Shared().RunningScene(), main) << status;
        // The look-up has to accept the same invalid values and answer null.
        EXPECT_EQ(scenes().GetScene(static_cast<SceneManger::SCENE_STATUS>(status)), nullptr) << status;
    }
}

TEST_F(EnterSceneTest, LaterEntriesDropTheMarkedSheetsAndUnusedTextures) {
    LoadPvrCczImage* loader = LoadPvrCczImage::GetSingleton();
    stage::Stage& stage = stage::Stage::Shared();
    // The second argument marks a sheet for release on a later scene change: fight is marked, city
    // is not.
    loader->loadPvrCcz("fight", true);
    loader->loadPvrCcz("city", false);
    loader->addImage("loose.png");
    // Set-up may already have dropped textures, so the calls are counted from here.
    const std::size_t dropsBefore = stage.Textures().RemoveUnusedCalls();

    // Sheets and textures are treated differently: the marked fight sheet survives this entry,
    // while unused textures are dropped at once and loose.png goes with them.
    Enter(SceneManger::SCENE_STATUS_BATTLE);  // the first entry keeps every sheet
    EXPECT_NE(stage.SpriteFrames().Find("fight_0.png"), nullptr);
    EXPECT_EQ(stage.Textures().RemoveUnusedCalls(), dropsBefore + 1);
    EXPECT_EQ(stage.Textures().Find("loose.png"), nullptr);
    EXPECT_TRUE(loader->m_sceneSwitch);

    // The second entry releases fight and leaves city. The release list must end up empty, so that
    // fight is not handled again on the next entry.
    Enter(SceneManger::SCENE_STATUS_MAIN);
    EXPECT_EQ(stage.SpriteFrames().Find("fight_0.png"), nullptr);
    EXPECT_NE(stage.SpriteFrames().Find("city_0.png"), nullptr);
    EXPECT_TRUE(loader->sheetsToRelease().empty());
    EXPECT_EQ(stage.Textures().RemoveUnusedCalls(), dropsBefore + 2);
}

TEST_F(EnterSceneTest, MusicAndBannerFollowTheStatus) {
    struct Case {
        SceneManger::SCENE_STATUS status;
        std::string music;  // what plays afterwards
        bool bannerRuns;
    };
    sys::AudioEngine& audio = sys::AudioEngine::Shared();
    // The order matters. Login comes after battle to show that it neither stops nor changes the
    // music, and main comes back at the end to show that the banner recovers after being held
    // twice.
    const Case cases[] = {
        {SceneManger::SCENE_STATUS_MAIN, "back.mp3", true},
        {SceneManger::SCENE_STATUS_BATTLE, "battle.mp3", false},
        {SceneManger::SCENE_STATUS_LOGIN, "battle.mp3", false},  // the login scene starts none
        {SceneManger::SCENE_STATUS_MAIN, "back.mp3", true},
    };
    for (const Case& c : cases) {
        Enter(c.status);
        EXPECT_EQ(audio.CurrentMusic(), c.music) << c.status;
        EXPECT_TRUE(audio.IsMusicPlaying()) << c.status;
        // The banner counts as running when it is not busy.
        EXPECT_EQ(!GlobalNode::getInstance()->getBanner()->isBusy(), c.bannerRuns) << c.status;
    }
}

// A targeted layer that notes the touches it gets.
class TouchNote final : public stage::Layer {
public:
    // The counter belongs to the test and is held by reference, so the layer must be taken off the
    // stage before that variable goes out of scope.
    explicit TouchNote(int& began) : m_began(began) {
        SetTouchMode(stage::TouchMode::Targeted);
        SetTouchPriority(-200);
        SetSwallowTouches(true);
    }
    // Only the Began phase is counted, so one tap adds one however many phases follow. Returning
    // true claims the touch.
    bool OnTouch(const stage::TouchEvent& touch) override {
        if (touch.phase != stage::TouchPhase::Began) return false;
        ++m_began;
        return true;
    }

private:
    int& m_began;
};

class TouchFilterTest : public testenv::ScreenTest {
protected:
    void SetUp() override {
        testenv::ScreenTest::SetUp();
        stage::Stage::Shared().Assets().AddImage("btn.png", stage::Size{100, 40});
        StartRegistry();
        // The menu is added to the current scene below, so a scene has to be entered first.
        Enter(SceneManger::SCENE_STATUS_MAIN);
        stage::MenuButton* button = stage::MenuButton::CreateFromFiles("btn.png");
        button->SetName("beneath");
        button->SetHandler([this](stage::Node*) { ++m_pressed; });
        stage::Menu* menu = stage::Menu::Create({button});
        // With the menu at the origin, the button's position is also its place in the scene, and a
        // tap at 320, 480 hits it.
        menu->SetPosition(0, 0);
        button->SetPosition(320, 480);
        // The order of -1 keeps the button beneath the screens that are shown later.
        SceneManger::GetSingleton()->GetCurrentScene()->AddChild(menu, -1);
    }
    int m_pressed = 0;
};

TEST_F(TouchFilterTest, AFrontScreenBlocksWhatLiesBeneathButNotTheOverlay) {
    // This proves that the button works while no screen is in front. Without it, the unchanged
    // count after the next tap would show nothing.
    ASSERT_TRUE(m_driver.TapNode("beneath"));
    EXPECT_EQ(m_pressed, 1);

    Push(GAME_EVENT_MAINPAGE_SHOW);
    stage::Node* page = Controller<MainPageUI>()->getView();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(SceneManger::GetSingleton()->GetFrontNode(), page);
    // Tapped by position, at the button's own centre, so the front screen is the only thing that
    // has changed since the first tap.
    m_driver.Tap(stage::Point{320, 480});
    EXPECT_EQ(m_pressed, 1);

    // The loading overlay's tag passes although it lies outside every screen.
    int overlayBegan = 0;
    TouchNote* overlay = stage::Create<TouchNote>(overlayBegan);
    overlay->SetTag(SceneManger::kTouchPassTag);
    GlobalNode::getInstance()->AddChild(overlay);
    m_driver.Tap(stage::Point{320, 480});
    EXPECT_EQ(overlayBegan, 1);
    // Same layer, same place, different tag: the touch no longer arrives, so the tag alone let it
    // through.
    overlay->SetTag(1);
    m_driver.Tap(stage::Point{320, 480});
    EXPECT_EQ(overlayBegan, 1);
    overlay->RemoveFromParent();

    // A new scene clears the front node.
    SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_STATUS_MAIN);
    // No step is run in between: the front node must be gone as soon as EnterScene returns, before
    // the new scene runs.
    EXPECT_EQ(SceneManger::GetSingleton()->GetFrontNode(), nullptr);
}

TEST_F(TouchFilterTest, ARefusedScreenGivesTouchesBackToTheHandler) {
    Push(GAME_EVENT_BATTLEFIELD_SHOW);  // group 9
    // The view is kept before the refused push, so that the front node can be compared with it
    // afterwards.
    stage::Node* battle = AnyScreen("BattleFieldUI")->getView();
    Push(GAME_EVENT_RANKLIST_SHOW);  // group 2, refused while group 9 shows
    // A refusal must leave nothing behind: no view in the controller, no node on the stage, and
    // the battlefield still in front to receive touches.
    EXPECT_EQ(AnyScreen("RankListUI")->getView(), nullptr);
    EXPECT_EQ(SceneManger::GetSingleton()->GetFrontNode(), battle);
    EXPECT_EQ(m_driver.Find("RankListUIView"), nullptr);
}

}  // namespace
