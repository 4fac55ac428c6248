// Scheduler and stage step: interval, delay, repeat, once per step, time scale, pause.
#include <vector>

#include <gtest/gtest.h>

#include "TestEnv.h"
#include "stage/Object.h"
#include "stage/Scheduler.h"
#include "stage/Stage.h"

namespace {

class Target final : public stage::Object {};

struct TimerCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    std::vector<float> steps;
    std::vector<float> expectedCalls;  // elapsed handed to each call
};

class SchedulerTest : public testenv::CleanTest {};

TEST_F(SchedulerTest, TimerSemanticsTable) {
    const std::vector<TimerCase> cases = {
        {"interval fires once the interval has passed", 0.1f, stage::Scheduler::kRepeatForever, 0.0f,
         {0.05f, 0.05f, 0.05f, 0.05f}, {0.1f, 0.1f}},
        {"a long step fires once with the whole elapsed time", 0.1f, stage::Scheduler::kRepeatForever, 0.0f,
         {0.35f, 0.05f}, {0.35f}},
        {"delay 0 means the first call comes after one interval", 0.2f, stage::Scheduler::kRepeatForever, 0.0f,
         {0.1f, 0.1f}, {0.2f}},
        {"a delay replaces the first interval", 0.1f, stage::Scheduler::kRepeatForever, 0.3f,
         {0.1f, 0.1f, 0.1f, 0.1f}, {0.3f, 0.1f}},
        {"repeat counts calls", 0.1f, 3, 0.0f, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, {0.1f, 0.1f, 0.1f}},
        {"interval 0 fires every step", 0.0f, stage::Scheduler::kRepeatForever, 0.0f, {0.02f, 0.03f},
         {0.02f, 0.03f}},
    };
    for (const TimerCase& c : cases) {
        stage::Scheduler scheduler;
        Target* target = new Target();
        std::vector<float> calls;
        scheduler.Schedule(target, "t", [&](float e) { calls.push_back(e); }, c.interval, c.repeat, c.delay);
        for (float dt : c.steps) scheduler.Update(dt);
        ASSERT_EQ(calls.size(), c.expectedCalls.size()) << c.name;
        for (size_t i = 0; i < calls.size(); ++i) EXPECT_NEAR(calls[i], c.expectedCalls[i], 1e-5) << c.name;
        scheduler.UnscheduleAll(target);
        target->Release();
    }
}

TEST_F(SchedulerTest, TimeScaleAndPause) {
    stage::Scheduler scheduler;
    Target* target = new Target();
    std::vector<float> calls;
    scheduler.Schedule(target, "t", [&](float e) { calls.push_back(e); }, 0.2f);
    scheduler.SetTimeScale(2.0f);
    scheduler.Update(0.1f);
    ASSERT_EQ(calls.size(), 1u) << "at scale 2 a 0.1 s frame is 0.2 s of game time";
    EXPECT_NEAR(calls[0], 0.2f, 1e-6);

    scheduler.PauseTarget(target);
    scheduler.Update(1.0f);
    EXPECT_EQ(calls.size(), 1u) << "a paused target neither fires nor accumulates";
    scheduler.ResumeTarget(target);
    scheduler.Update(0.05f);
    EXPECT_EQ(calls.size(), 1u);
    scheduler.Update(0.05f);
    EXPECT_EQ(calls.size(), 2u);
    scheduler.UnscheduleAll(target);
    target->Release();
}

TEST_F(SchedulerTest, UnscaledTimersCountTheFrameTimeWhateverTheScale) {
    stage::Scheduler scheduler;
    Target* target = new Target();
    std::vector<float> scaledCalls, unscaledCalls, frameDts;
    scheduler.Schedule(target, "scaled", [&](float e) { scaledCalls.push_back(e); }, 1.0f);
    scheduler.Schedule(target, "unscaled", [&](float e) { unscaledCalls.push_back(e); }, 1.0f,
                       stage::Scheduler::kRepeatForever, 0.0f, false, stage::Scheduler::Clock::Unscaled);
    scheduler.ScheduleUpdate(target, 0, [&](float dt) { frameDts.push_back(dt); });
    scheduler.SetTimeScale(3.0f);

    // A third of a second of 1/60 s frames (20 frames, a little over to stay clear of rounding).
    int frames = 0;
    for (; frames < 21; ++frames) scheduler.Update(1.0f / 60.0f);
    ASSERT_EQ(scaledCalls.size(), 1u) << "a scaled 1 s timer fires after a third of a second at scale 3";
    EXPECT_NEAR(scaledCalls[0], 1.0f, 0.06f);
    EXPECT_TRUE(unscaledCalls.empty()) << "the unscaled timer has seen only a third of a second";
    EXPECT_NEAR(frameDts.front(), 3.0f / 60.0f, 1e-6) << "per-frame updates stay scaled";

    for (; frames < 61; ++frames) scheduler.Update(1.0f / 60.0f);
    ASSERT_EQ(unscaledCalls.size(), 1u) << "the unscaled timer fires after one second of frames";
    EXPECT_NEAR(unscaledCalls[0], 1.0f, 0.02f);
    EXPECT_EQ(scaledCalls.size(), 3u);

    // Rescheduling an existing key keeps the timer's clock.
    scheduler.Schedule(target, "unscaled", [&](float e) { unscaledCalls.push_back(e); }, 1.0f);
    for (int i = 0; i < 30; ++i) scheduler.Update(1.0f / 60.0f);
    EXPECT_EQ(unscaledCalls.size(), 1u);
    scheduler.UnscheduleAll(target);
    target->Release();
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleAndScheduleDuringTheFrame) {
    stage::Scheduler scheduler;
    Target* a = new Target();
    Target* b = new Target();
    int aCalls = 0, bCalls = 0, lateCalls = 0;
    scheduler.Schedule(a, "a", [&](float) {
        ++aCalls;
        scheduler.Unschedule(b, "b");  // b comes later in this frame: it must not run
        scheduler.Schedule(a, "late", [&](float) { ++lateCalls; }, 0.0f);
    }, 0.0f);
    scheduler.Schedule(b, "b", [&](float) { ++bCalls; }, 0.0f);
    scheduler.Update(0.1f);
    EXPECT_EQ(aCalls, 1);
    EXPECT_EQ(bCalls, 0);
    EXPECT_EQ(lateCalls, 0) << "a timer added during the frame starts next frame";
    scheduler.Update(0.1f);
    EXPECT_EQ(lateCalls, 1);
    scheduler.UnscheduleAll(a);
    a->Release();
    b->Release();
}

TEST_F(SchedulerTest, UpdatesRunByPriorityBeforeTimers) {
    stage::Scheduler scheduler;
    Target *t1 = new Target(), *t2 = new Target(), *t3 = new Target();
    std::vector<int> order;
    scheduler.Schedule(t1, "timer", [&](float) { order.push_back(0); }, 0.0f);
    scheduler.ScheduleUpdate(t2, 5, [&](float) { order.push_back(5); });
    scheduler.ScheduleUpdate(t3, -10, [&](float) { order.push_back(-10); });
    scheduler.Update(0.016f);
    EXPECT_EQ(order, (std::vector<int>{-10, 5, 0}));
    scheduler.UnscheduleEverything();
    for (Target* t : {t1, t2, t3}) t->Release();
}

TEST_F(SchedulerTest, StageStepsOnlyWhileAnimatingAndNotPaused) {
    stage::Stage& stage = stage::Stage::Shared();
    Target* target = new Target();
    int calls = 0;
    stage.GetScheduler().Schedule(target, "t", [&](float) { ++calls; }, 0.0f);
    stage.Step(0.02f);
    EXPECT_EQ(calls, 1);
    stage.Pause();
    stage.Step(0.02f);
    EXPECT_EQ(calls, 1);
    stage.Resume();
    stage.StopAnimation();
    stage.Step(0.02f);
    EXPECT_EQ(calls, 1);
    stage.StartAnimation();
    stage.Step(0.02f);
    EXPECT_EQ(calls, 2);
    stage.GetScheduler().UnscheduleAll(target);
    target->Release();
}

TEST_F(SchedulerTest, ReleasePoolDrainsAtTheEndOfTheStep) {
    const int before = stage::Object::LiveTotal();
    stage::Create<Target>();
    stage::Ptr<Target> kept = stage::Create<Target>();
    EXPECT_EQ(stage::Object::LiveTotal(), before + 2);
    stage::Stage::Shared().Step(0.016f);
    EXPECT_EQ(stage::Object::LiveTotal(), before + 1) << "only the retained object survives the frame";
    kept.Reset();
    EXPECT_EQ(stage::Object::LiveTotal(), before);
}

}  // namespace
