// Shots of a run: a picture each time the running scene or the front screen changes, one at the
// end, named after the screen; turned on by the application from GAME_PLAY_SHOTS.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "TestEnv.h"
#include "stage/Layer.h"
#include "stage/Renderer.h"
#include "stage/Scene.h"
#include "stage/Stage.h"
#include "system/Console.h"

namespace {

using Files = std::vector<std::string>;

// No test gives this layer a name, so its shot has to fall back on the class name and come out as
// 003-ServerListView.png, without the anonymous namespace in it.
class ServerListView : public stage::Layer {};

class QuietApplication : public stage::Application {
public:
    bool ApplicationDidFinishLaunching() override { return true; }
    void ApplicationDidEnterBackground() override {}
    void ApplicationWillEnterForeground() override {}
};

// Each test starts with a 64 by 96 frame, small enough to read back quickly, and a folder two
// levels deep that the fixture does not make. Making it is left to SetShotFolder.
class ShotsTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        testenv::CleanTest::SetUp();
        Director().SetFrameSize(64, 96);
        m_folder = m_dir.File("shots/run");
    }

    static stage::Stage& Director() { return stage::Stage::Shared(); }

    // Builds a scene with a 32 by 32 colour layer in its corner and steps once, because
    // ReplaceScene swaps during a step. That same step also draws, so the new scene's shot exists
    // on return. The caller gets a plain pointer that holds no reference: use it while the scene
    // still runs.
    stage::Scene* ShowScene(const std::string& name, stage::Color4 color) {
        stage::Scene* scene = stage::Scene::Create();
        scene->SetName(name);
        stage::ColorLayer* layer = stage::ColorLayer::Create(color, 32, 32);
        layer->SetName("fill");
        scene->AddChild(layer);
        Director().ReplaceScene(scene);
        Director().Step(0.016f);
        return scene;
    }

    std::string Shot(const std::string& file) const { return m_folder + "/" + file; }

    std::string m_folder;
};

TEST_F(ShotsTest, ANewSceneOrFrontScreenIsShotAndTheEndShowsTheLastFrame) {
    ASSERT_TRUE(Director().SetShotFolder(m_folder)) << "the folder is made";
    Director().Step(0.016f);
    EXPECT_TRUE(Director().ShotFiles().empty()) << "nothing runs, nothing to shoot";

    stage::Scene* logo = ShowScene("Logo", stage::Color4{255, 255, 255, 255});
    for (int i = 0; i < 3; ++i) Director().Step(0.016f);
    EXPECT_EQ(Director().ShotFiles(), Files{Shot("001-Logo.png")}) << "one shot while the scene stays";

    stage::Layer* bag = stage::Layer::Create();
    bag->SetName("Bag");
    logo->AddChild(bag);
    // The logo scene goes on running. The change of front node alone asks for the next shot, and
    // that shot takes the node's name instead of the scene's.
    Director().Touches().SetFrontNode(bag);
    Director().Step(0.016f);
    ServerListView* list = stage::Create<ServerListView>();
    logo->AddChild(list);
    Director().Touches().SetFrontNode(list);
    Director().Step(0.016f);
    list->RemoveFromParent();  // the front node goes with it
    Director().Step(0.016f);
    stage::Scene* next = ShowScene("", stage::Color4{0, 0, 255, 255});
    // A rename counts as a change of screen although the scene object is the same. Slashes and the
    // space become underscores while dots stay, so "../a b/c" turns into ".._a_b_c" and the
    // picture stays inside the folder.
    next->SetName("../a b/c");
    Director().Step(0.016f);
    // A new colour is not a change of screen, so the step below adds no shot. Without the end shot
    // the red frame would be in no picture.
    static_cast<stage::ColorLayer*>(next->FindByName("fill"))->SetColor(stage::Color3{255, 0, 0});
    Director().Step(0.016f);
    Director().FinishShots();

    const Files expected = {Shot("001-Logo.png"),    Shot("002-Bag.png"),   Shot("003-ServerListView.png"),
                            Shot("004-Logo.png"),    Shot("005-Scene.png"), Shot("006-.._a_b_c.png"),
                            Shot("007-.._a_b_c.png")};
    EXPECT_EQ(Director().ShotFiles(), expected)
        << "front screens by name or class, then the scene again, a new scene, a renamed one, the end";
    for (const std::string& file : expected) {
        const stage::Picture picture = stage::Picture::ReadPng(file);
        ASSERT_FALSE(picture.Empty()) << file;
        EXPECT_EQ(picture.width, 64);
        EXPECT_FALSE(picture.IsBlank()) << file;
    }
    // Picture rows count from the top. In a picture 96 high, row 90 is near the bottom and column
    // 10 is near the left, which is inside the 32 by 32 layer.
    const stage::Color4 last = stage::Picture::ReadPng(expected.back()).At(10, 90);
    EXPECT_EQ(last.r, 255) << "the end shot is the last frame drawn";
    EXPECT_EQ(last.b, 0);
    // Shot 005 was written before the recolouring and must still be blue, so earlier pictures are
    // not overwritten by later frames.
    EXPECT_EQ(stage::Picture::ReadPng(Shot("005-Scene.png")).At(10, 90).b, 255);

    EXPECT_TRUE(Director().ShotFolder().empty()) << "finishing stops the shots";
    // The list of files outlives the end of the shots, so the check is that a further scene leaves
    // its length alone.
    ShowScene("Later", stage::Color4{255, 255, 255, 255});
    EXPECT_EQ(Director().ShotFiles().size(), expected.size());
}

TEST_F(ShotsTest, AFrontScreenOnTheNextSceneIsShotOnceThatSceneRuns) {
    ASSERT_TRUE(Director().SetShotFolder(m_folder));
    ShowScene("Role", stage::Color4{255, 255, 255, 255});
    // The main page's board is made the front screen while its scene still waits for the swap.
    const stage::Ptr<stage::Scene> main(stage::Scene::Create());  // held until the swap
    main->SetName("Main");
    stage::ColorLayer* board = stage::ColorLayer::Create(stage::Color4{0, 0, 255, 255}, 32, 32);
    board->SetName("Board");
    main->AddChild(board);
    // The board belongs to a scene that is not running yet. Shooting now would put the name Board
    // on a picture of the role screen.
    Director().Touches().SetFrontNode(board);
    Director().Step(0.016f);
    EXPECT_EQ(Director().ShotFiles(), Files{Shot("001-Role.png")}) << "the role screen is still what shows";
    Director().ReplaceScene(main.Get());
    for (int i = 0; i < 3; ++i) Director().Step(0.016f);
    // The end shot is taken even though nothing changed since 002, so the board appears twice
    // under different numbers.
    Director().FinishShots();
    const Files expected = {Shot("001-Role.png"), Shot("002-Board.png"), Shot("003-Board.png")};
    EXPECT_EQ(Director().ShotFiles(), expected) << "one board shot, of the scene it is on, then the end";
    EXPECT_EQ(stage::Picture::ReadPng(Shot("002-Board.png")).At(10, 90).b, 255);
}

TEST_F(ShotsTest, AFolderThatCannotBeMadeTurnsShotsOffAndAnEmptyRunSaysSo) {
    sys::ConsoleCapture console;
    // A plain file blocks the folder in two ways: it has the folder's own name, or it stands where
    // a parent folder would have to be.
    m_dir.Write("plain-file", "x");
    EXPECT_FALSE(Director().SetShotFolder(m_dir.File("plain-file")));
    EXPECT_FALSE(Director().SetShotFolder(m_dir.File("plain-file/below")));
    EXPECT_EQ(console.Count("shots off"), 2);
    ShowScene("Logo", stage::Color4{255, 255, 255, 255});
    EXPECT_TRUE(Director().ShotFiles().empty());

    // A fresh stage has no scene, so the step below draws nothing. Finishing then prints a message
    // instead of leaving an empty folder unexplained.
    stage::Stage::ResetShared();
    ASSERT_TRUE(Director().SetShotFolder(m_folder));
    Director().Step(0.016f);
    Director().FinishShots();
    EXPECT_TRUE(console.Contains("shots: nothing was drawn, no pictures in " + m_folder + "/"));
}

TEST_F(ShotsTest, TheApplicationTakesTheFolderFromTheEnvironmentAndEndsTheShots) {
    ASSERT_EQ(setenv("GAME_PLAY_SHOTS", m_folder.c_str(), 1), 0);
    {
        // The inner block matters: the application's destructor finishes the shots, which adds
        // 002-Logo.png and clears the folder before the checks after the block.
        QuietApplication application;
        // Unset straight after construction, which shows that the setting is read in the
        // constructor, and keeps it from reaching the second application below.
        unsetenv("GAME_PLAY_SHOTS");
        EXPECT_EQ(Director().ShotFolder(), m_folder + "/");
        ShowScene("Logo", stage::Color4{255, 255, 255, 255});
    }
    EXPECT_EQ(Director().ShotFiles(), (Files{Shot("001-Logo.png"), Shot("002-Logo.png")}));
    EXPECT_TRUE(Director().ShotFolder().empty());

    QuietApplication without;
    EXPECT_TRUE(Director().ShotFolder().empty()) << "no setting, no shots";
}

}  // namespace
