// Skeletons: movement timing and events through the scheduler (and its time scale), loops, the
// catalogue with its description files and background registration.
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenDriver.h"
#include "TestEnv.h"
#include "stage/Scene.h"
#include "stage/Skeleton.h"
#include "stage/Stage.h"
#include "system/Console.h"
#include "system/FileUtils.h"

namespace {

using Lines = std::vector<std::string>;
using stage::MovementEvent;
using stage::Skeleton;

// Gives the log short words for the events. The question mark is reached by a value outside the
// enumeration, which then shows up as a failed comparison.
const char* EventWord(MovementEvent event) {
    switch (event) {
        case MovementEvent::Start: return "start";
        case MovementEvent::Complete: return "complete";
        case MovementEvent::LoopComplete: return "loop";
    }
    return "?";
}

// Movement lengths are written in frames at 60 per second, while the driver steps 45 times per
// second. A movement of n frames therefore lasts n * 45 / 60 steps: 60 frames take 45 steps, 30
// take 22.5. PlayIndex follows the order of the definition here: attack is 0, walk 1, die 2.
class SkeletonTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        testenv::CleanTest::SetUp();
        m_scene = m_driver.EnsureScene();
        Catalog().Define("hero", {{"attack", 60, false}, {"walk", 30, true}, {"die", 45, false}});
    }

    static stage::SkeletonCatalog& Catalog() { return stage::Stage::Shared().Skeletons(); }

    // A skeleton on stage whose events go into the log with the frame they came in.
    Skeleton* Make(const std::string& armature = "hero") {
        Skeleton* skeleton = Skeleton::Create(armature);
        if (!skeleton) return nullptr;
        // The handler writes into the fixture through this, so the skeleton must not report after
        // the fixture is gone. A test that sets its own handler replaces this one and has to log
        // for itself.
        skeleton->SetEventHandler([this](Skeleton&, MovementEvent event, const std::string& movement) {
            m_log.push_back(std::to_string(m_frame) + " " + movement + " " + EventWord(event));
        });
        m_scene->AddChild(skeleton);
        return skeleton;
    }
    // The counter goes up before the step, so events from the first step are logged as frame 1.
    // Tests set m_frame to 0 just before they play, which makes the logged numbers count from that
    // moment.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++m_frame;
            m_driver.Step();
        }
    }
    // Hands over the lines and leaves the log empty, so each check sees just the events since the
    // last one.
    Lines Take() {
        Lines taken;
        taken.swap(m_log);
        return taken;
    }

    stage::testing::ScreenDriver m_driver;
    stage::Scene* m_scene = nullptr;
    Lines m_log;
    int m_frame = 0;
};

TEST_F(SkeletonTest, AMovementCompletesAfterItsDurationFasterUnderTheTimeScale) {
    struct Case {
        const char* movement;
        float timeScale;
        // The first whole step at or after the exact end: frames / 60 / (timeScale * speed) * 45,
        // rounded up. For die with both scales at 2 that is 45 / 60 / 4 * 45 = 8.44, so step 9.
        int completeFrame;  // at 45 frames per second
        float speed = 1.0f;  // the skeleton's own speed scale
    };
    const std::vector<Case> cases = {
        {"attack", 1.0f, 45},  // 60 frames at 60 per second: 1 s
        {"attack", 2.0f, 23},  // 0.5 s: 22.5 frames
        {"die", 1.0f, 34},     // 0.75 s: 33.75 frames
        {"die", 2.0f, 17},     // 0.375 s: 16.9 frames
        {"attack", 1.0f, 23, 2.0f},  // the skeleton's speed works as the time scale does
        {"die", 2.0f, 9, 2.0f},      // both: 0.1875 s, 8.4 frames
    };
    for (const Case& c : cases) {
        stage::Stage::Shared().GetScheduler().SetTimeScale(c.timeScale);
        Skeleton* skeleton = Make();
        skeleton->SetSpeedScale(c.speed);
        m_frame = 0;
        ASSERT_TRUE(skeleton->Play(c.movement));
        EXPECT_TRUE(Take().empty()) << "events come from the scheduler, not from Play";
        // Stopping one step short and then taking a single step pins the exact frame. A movement
        // that ended early would put its complete line into the first check.
        Frames(c.completeFrame - 1);
        EXPECT_EQ(Take(), Lines{"1 " + std::string(c.movement) + " start"})
            << c.movement << " x" << c.timeScale;
        EXPECT_TRUE(skeleton->IsPlaying());
        Frames(1);
        EXPECT_EQ(Take(), Lines{std::to_string(c.completeFrame) + " " + c.movement + " complete"})
            << c.movement << " x" << c.timeScale;
        EXPECT_FALSE(skeleton->IsPlaying());
        Frames(60);
        EXPECT_TRUE(Take().empty()) << "a finished movement stays quiet";
        skeleton->RemoveFromParent();
    }
    // A speed that is not positive or not finite is refused.
    Skeleton* skeleton = Make();
    skeleton->SetSpeedScale(2.0f);
    // Infinity would finish a movement at once and a NaN would spoil the elapsed time for good, so
    // both are refused like zero and negative speeds. The 2.0 set before has to survive each
    // attempt.
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        skeleton->SetSpeedScale(bad);
        EXPECT_FLOAT_EQ(skeleton->SpeedScale(), 2.0f) << bad;
    }
}

TEST_F(SkeletonTest, LoopingMovementsReportEachLoopAndTheLoopSettingCanBeOverridden) {
    Skeleton* skeleton = Make();
    m_frame = 0;
    ASSERT_TRUE(skeleton->PlayIndex(1));  // walk: 30 frames, 0.5 s, loops as authored
    EXPECT_TRUE(skeleton->IsLooping());
    // Loops end at 22.5, 45 and 67.5 steps, seen at 23, 45 and 68. Restarting from zero at each
    // loop would drop the half step and give 23, 46 and 69 instead.
    Frames(70);
    EXPECT_EQ(Take(), (Lines{"1 walk start", "23 walk loop", "45 walk loop", "68 walk loop"}))
        << "every 22.5 frames, keeping the place in the cycle";
    EXPECT_TRUE(skeleton->IsPlaying());

    m_frame = 0;
    // The walk is still looping here. Playing it again starts it from the beginning, with a new
    // start event, and the Once argument overrides the authored loop.
    ASSERT_TRUE(skeleton->PlayIndex(1, Skeleton::Loop::Once));
    Frames(30);
    EXPECT_EQ(Take(), (Lines{"1 walk start", "23 walk complete"}));

    m_frame = 0;
    // The opposite override: attack is authored to run once. 46 steps take in the first loop at 45
    // and stop well before the second at 90.
    ASSERT_TRUE(skeleton->Play("attack", Skeleton::Loop::Repeat));
    Frames(46);
    EXPECT_EQ(Take(), (Lines{"1 attack start", "45 attack loop"}));
    skeleton->Stop();
    Frames(60);
    EXPECT_TRUE(Take().empty()) << "a stop reports nothing";
}

TEST_F(SkeletonTest, TheHandlerMayPlayTheNextMovementOrRemoveTheSkeleton) {
    // The handler takes the skeleton out of its parent during its own callback. This reference
    // keeps it alive through that call and for the Parent check at the end.
    const stage::Ptr<Skeleton> skeleton(Make());
    skeleton->SetEventHandler([this](Skeleton& self, MovementEvent event, const std::string& movement) {
        m_log.push_back(std::to_string(m_frame) + " " + movement + " " + EventWord(event));
        if (event != MovementEvent::Complete) return;
        if (movement == "attack")
            self.Play("die");
        else
            self.RemoveFromParent();  // the evolve screen drops its animation when it completes
    });
    m_frame = 0;
    skeleton->Play("attack");
    Frames(90);
    // Attack completes at step 45 and the handler plays die at once, but its start is reported by
    // the next step. Die needs 33.75 steps counted from 45, which gives 78.75 and so step 79.
    EXPECT_EQ(Take(), (Lines{"1 attack start", "45 attack complete", "46 die start", "79 die complete"}));
    EXPECT_EQ(skeleton->Parent(), nullptr);
}

TEST_F(SkeletonTest, OffStageASkeletonWaitsAndUnknownNamesAreRefused) {
    sys::ConsoleCapture console;
    stage::Ptr<Skeleton> skeleton(Skeleton::Create("hero"));
    skeleton->SetEventHandler([this](Skeleton&, MovementEvent event, const std::string& movement) {
        m_log.push_back(movement + " " + EventWord(event));
    });
    // Play is accepted off stage and the request is kept. No time passes for it until the skeleton
    // enters, so the two seconds below must not use up the attack.
    skeleton->Play("attack");
    m_driver.RunFor(2.0f);
    EXPECT_TRUE(Take().empty()) << "nothing plays before the skeleton enters";
    m_scene->AddChild(skeleton.Get());
    // One second is 45 steps, just the length of attack. Both events arriving within it shows that
    // the movement began from its first frame on entering.
    m_driver.RunFor(1.0f);
    EXPECT_EQ(Take(), (Lines{"attack start", "attack complete"}));

    EXPECT_FALSE(skeleton->Play("jump"));
    // Three movements are defined, so 2 is the last index and 3 is the first one out of range.
    EXPECT_FALSE(skeleton->PlayIndex(3));
    EXPECT_EQ(console.Count("has no movement"), 2);
    // A refused request leaves the previous movement in place, name and length alike, rather than
    // clearing it.
    EXPECT_EQ(skeleton->CurrentMovement(), "attack");
    EXPECT_EQ(skeleton->CurrentFrames(), 60);

    EXPECT_EQ(Skeleton::Create("nobody"), nullptr);
    EXPECT_EQ(console.Count("no armature \"nobody\""), 1);
    // By default an unknown armature gives null. In permissive mode Create returns a skeleton
    // without movements instead, so callers need not handle a missing one.
    stage::Stage::Shared().Assets().SetPermissive(true);
    Skeleton* empty = Skeleton::Create("nobody");
    ASSERT_NE(empty, nullptr) << "smoke runs without art still get a node";
    EXPECT_TRUE(empty->Movements().empty());
}

TEST_F(SkeletonTest, TheCatalogueReadsOurDescriptionFiles) {
    sys::ConsoleCapture console;
    sys::FileUtils::Shared().SetSearchPaths({std::string(GAME_FIXTURE_DIR) + "/skeletons/"});
    // The path names an ExportJson file, but the movements come from a .skel description, as the
    // error message for the broken file below shows. The armature name is the file name without
    // folder and extension.
    EXPECT_TRUE(Catalog().AddFile("titleNew/titleNew.ExportJson"));
    const std::vector<stage::Movement>* movements = Catalog().Find("titleNew");
    ASSERT_NE(movements, nullptr);
    ASSERT_EQ(movements->size(), 3u);
    EXPECT_EQ((*movements)[0].name, "shine");
    EXPECT_EQ((*movements)[0].frames, 60);
    EXPECT_TRUE((*movements)[0].loop);
    EXPECT_FALSE((*movements)[1].loop);
    Skeleton* title = Make("titleNew");
    ASSERT_NE(title, nullptr);
    m_frame = 0;
    title->PlayIndex(2);
    // Idle is the third movement, 90 frames long, so 68 steps reach the first loop and no further.
    Frames(68);
    EXPECT_EQ(Take(), (Lines{"1 idle start", "68 idle loop"})) << "90 frames: 1.5 s, 67.5 frames";

    EXPECT_FALSE(Catalog().AddFile("broken/broken.ExportJson"));
    EXPECT_EQ(console.Count("broken.skel\": line 2"), 1);
    EXPECT_FALSE(Catalog().AddFile("absent/absent.ExportJson"));
    EXPECT_EQ(console.Count("has no description"), 1);
    EXPECT_TRUE(Catalog().IsRegistered("absent/absent.ExportJson")) << "registered, only without movements";
    // The broken file counts as well as the absent one: a failed description does not undo the
    // registration. The hero armature from SetUp is not counted, since Define does not register a
    // file.
    EXPECT_EQ(Catalog().RegisteredCount(), 3u);
    EXPECT_EQ(stage::SkeletonCatalog::ArmatureName("shiti55/NewAnimation1.ExportJson"), "NewAnimation1");
}

TEST_F(SkeletonTest, AFileStaysRegisteredUntilEveryUserRemovedIt) {
    const std::string file = "fx/fx.ExportJson";
    EXPECT_FALSE(Catalog().RemoveFile(file)) << "never registered";
    // Defined by hand because there is no file to read it from. Registration and definition are
    // separate, which is why the armature is still found after the last removal.
    ASSERT_TRUE(Catalog().Define("fx", {{"burst", 30, false}}));
    Catalog().AddFile(file);
    Catalog().AddFile(file);  // two screens share it
    // Registrations are counted per file. Two additions need two removals, so one screen closing
    // does not take the file from another that still uses it.
    EXPECT_TRUE(Catalog().RemoveFile(file));
    EXPECT_TRUE(Catalog().IsRegistered(file)) << "the second user still holds it";
    EXPECT_TRUE(Catalog().RemoveFile(file));
    EXPECT_FALSE(Catalog().IsRegistered(file));
    EXPECT_FALSE(Catalog().RemoveFile(file)) << "one removal too many changes nothing";
    EXPECT_NE(Catalog().Find("fx"), nullptr) << "the armature stays defined";
}

TEST_F(SkeletonTest, DescriptionLinesAreCheckedWhole) {
    struct Case {
        const char* text;
        bool ok;
    };
    // The good text mixes a comment, a blank line and a carriage return before the line feed. The
    // bad ones each break one thing: zero frames, a number too large for a 32-bit int, digits
    // followed by a letter, an unknown loop word, an extra word, missing words, a wrong keyword.
    const std::vector<Case> cases = {
        {"movement a 1 once\n# note\n\nmovement b 2 loop\r\n", true},
        {"movement a 0 once\n", false},
        {"movement a 99999999999 once\n", false},
        {"movement a 12x once\n", false},
        {"movement a 12 sometimes\n", false},
        {"movement a 12 once extra\n", false},
        {"movement a\n", false},
        {"move a 12 once\n", false},
    };
    for (const Case& c : cases) {
        // The list starts with an entry so both outcomes show. Success replaces it with a and b,
        // which gives size 2 rather than 3, and failure leaves it as it was.
        std::vector<stage::Movement> movements{{"kept", 1, false}};
        std::string error;
        EXPECT_EQ(stage::SkeletonCatalog::Parse(c.text, movements, error), c.ok) << c.text;
        if (c.ok) {
            ASSERT_EQ(movements.size(), 2u);
            EXPECT_EQ(movements[1].name, "b");
            EXPECT_TRUE(movements[1].loop);
        } else {
            EXPECT_EQ(movements.size(), 1u) << "a bad description changes nothing";
            EXPECT_FALSE(error.empty());
        }
    }
    sys::ConsoleCapture console;
    // Movements defined in code meet the same limits as those read from text: a name that is not
    // empty and at least one frame. A refused definition leaves no armature behind.
    EXPECT_FALSE(Catalog().Define("bad", {{"", 10, false}}));
    EXPECT_FALSE(Catalog().Define("bad", {{"x", 0, false}}));
    EXPECT_EQ(Catalog().Find("bad"), nullptr);
}

TEST_F(SkeletonTest, BackgroundRegistrationReportsOnTheNextStep) {
    Lines done;
    for (const char* file : {"a/a.ExportJson", "b/b.ExportJson"}) {
        // The file counts as registered as soon as this returns, but the callback waits for the
        // next step. Callers can therefore finish their own setup before it arrives. Callbacks
        // come in the order of the requests.
        Catalog().AddFileAsync(file, [&done](const std::string& loaded) { done.push_back(loaded); });
    }
    EXPECT_TRUE(done.empty());
    EXPECT_TRUE(Catalog().IsRegistered("a/a.ExportJson"));
    m_driver.Step();
    EXPECT_EQ(done, (Lines{"a/a.ExportJson", "b/b.ExportJson"}));
    m_driver.Step(5);
    EXPECT_EQ(done.size(), 2u) << "each reports once";
}

}  // namespace
