// Scheduler and stage step: interval, delay, repeat, once per step, time scale, pause, removal and
// re-adding while frames run.
#include "stage/Scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TestEnv.h"
#include "stage/Object.h"
#include "stage/Stage.h"

namespace {

// Feeds hand-picked frame lengths to schedulers and checks which callbacks ran, in what order,
// with what elapsed time and what stays scheduled afterwards. Most cases build a private
// scheduler, register callbacks that append to a local log, run frames and compare the log with an
// expected list; table-driven scripts and a randomized comparison against a sorted model cover
// changes made from inside running callbacks. The last tests go through the shared stage and the
// shared release pool, so they must leave both as they found them. Targets made with new carry one
// reference owned by the test, given back with Release once their callbacks are taken out.
class Target final : public stage::Object {};

// One row of the timer table: a fresh scheduler gets the timer, is fed steps one by one as frame
// lengths, and must have called it exactly expectedCalls.size() times.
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
    // The long-step row also shows that a remainder is dropped: 0.35 s covers three intervals of
    // 0.1 s and leaves 0.05 s, yet the next 0.05 s step does not complete a fourth. In the delay
    // row three steps of 0.1 s reach the 0.3 s delay, so the first call gets 0.3, and the fourth
    // step then completes a normal interval of 0.1.
    const std::vector<TimerCase> cases = {
        {"interval fires once the interval has passed",
         0.1f,
         stage::Scheduler::kRepeatForever,
         0.0f,
         {0.05f, 0.05f, 0.05f, 0.05f},
         {0.1f, 0.1f}},
        {"a long step fires once with the whole elapsed time",
         0.1f,
         stage::Scheduler::kRepeatForever,
         0.0f,
         {0.35f, 0.05f},
         {0.35f}},
        {"delay 0 means the first call comes after one interval",
         0.2f,
         stage::Scheduler::kRepeatForever,
         0.0f,
         {0.1f, 0.1f},
         {0.2f}},
        {"a delay replaces the first interval",
         0.1f,
         stage::Scheduler::kRepeatForever,
         0.3f,
         {0.1f, 0.1f, 0.1f, 0.1f},
         {0.3f, 0.1f}},
        {"repeat counts calls", 0.1f, 3, 0.0f, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, {0.1f, 0.1f, 0.1f}},
        {"interval 0 fires every step",
         0.0f,
         stage::Scheduler::kRepeatForever,
         0.0f,
         {0.02f, 0.03f},
         {0.02f, 0.03f}},
    };
    for (const TimerCase& c : cases) {
        stage::Scheduler scheduler;
        Target* target = new Target();
        std::vector<float> calls;
        scheduler.Schedule(
            target, "t", [&](float e) { calls.push_back(e); }, c.interval, c.repeat, c.delay);
        for (float dt : c.steps) scheduler.Update(dt);
        // A fatal check, because the loop below indexes expectedCalls by the number of calls that
        // were recorded.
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
    scheduler.Schedule(
        target, "t", [&](float e) { calls.push_back(e); }, 0.2f);
    scheduler.SetTimeScale(2.0f);
    scheduler.Update(0.1f);
    ASSERT_EQ(calls.size(), 1u) << "at scale 2 a 0.1 s frame is 0.2 s of game time";
    EXPECT_NEAR(calls[0], 0.2f, 1e-6);

    scheduler.PauseTarget(target);
    scheduler.Update(1.0f);
    EXPECT_EQ(calls.size(), 1u) << "a paused target neither fires nor accumulates";
    scheduler.ResumeTarget(target);
    // At scale 2 this frame counts 0.1 s, half the interval, so the timer must stay silent; had
    // the paused second been accumulated, it would fire here. The second half frame completes the
    // 0.2 s.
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
    scheduler.Schedule(
        target, "scaled", [&](float e) { scaledCalls.push_back(e); }, 1.0f);
    scheduler.Schedule(
        target, "unscaled", [&](float e) { unscaledCalls.push_back(e); }, 1.0f,
        stage::Scheduler::kRepeatForever, 0.0f, false, stage::Scheduler::Clock::Unscaled);
    scheduler.ScheduleUpdate(target, 0, [&](float dt) { frameDts.push_back(dt); });
    scheduler.SetTimeScale(3.0f);

    // A third of a second of 1/60 s frames (20 frames, a little over to stay clear of rounding).
    int frames = 0;
    for (; frames < 21; ++frames) scheduler.Update(1.0f / 60.0f);
    ASSERT_EQ(scaledCalls.size(), 1u) << "a scaled 1 s timer fires after a third of a second at scale 3";
    // Each frame is 0.05 s of scaled time, so the timer fires on frame 20 with 1.0 or, if rounding
    // leaves the sum just short, on frame 21 with 1.05; the tolerance admits both.
    EXPECT_NEAR(scaledCalls[0], 1.0f, 0.06f);
    EXPECT_TRUE(unscaledCalls.empty()) << "the unscaled timer has seen only a third of a second";
    EXPECT_NEAR(frameDts.front(), 3.0f / 60.0f, 1e-6) << "per-frame updates stay scaled";

    // The counter carries on from 21, so 61 frames have run in all: about 1.017 s on the unscaled
    // clock, enough for one call, and 3.05 s on the scaled one, enough for three.
    for (; frames < 61; ++frames) scheduler.Update(1.0f / 60.0f);
    ASSERT_EQ(unscaledCalls.size(), 1u) << "the unscaled timer fires after one second of frames";
    EXPECT_NEAR(unscaledCalls[0], 1.0f, 0.02f);
    EXPECT_EQ(scaledCalls.size(), 3u);

    // Rescheduling an existing key keeps the timer's clock.
    scheduler.Schedule(
        target, "unscaled", [&](float e) { unscaledCalls.push_back(e); }, 1.0f);
    // Thirty frames are 0.5 s unscaled but 1.5 s at scale 3. A timer that had fallen back to the
    // scaled clock would fire in this stretch, so an unchanged count shows the clock was kept.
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
    scheduler.Schedule(
        a, "a",
        [&](float) {
            ++aCalls;
            scheduler.Unschedule(b, "b");  // b comes later in this frame: it must not run
            scheduler.Schedule(
                a, "late", [&](float) { ++lateCalls; }, 0.0f);
        },
        0.0f);
    scheduler.Schedule(
        b, "b", [&](float) { ++bCalls; }, 0.0f);
    scheduler.Update(0.1f);
    EXPECT_EQ(aCalls, 1);
    EXPECT_EQ(bCalls, 0);
    EXPECT_EQ(lateCalls, 0) << "a timer added during the frame starts next frame";
    // a's timer runs again here and schedules "late" a second time. The key is already live, so
    // the timer still runs just once in this frame.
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
    // Everything is scheduled in the reverse of the expected order, so neither arrival order nor a
    // mix of timers and updates could give the right result by chance.
    scheduler.Schedule(
        t1, "timer", [&](float) { order.push_back(0); }, 0.0f);
    scheduler.ScheduleUpdate(t2, 5, [&](float) { order.push_back(5); });
    scheduler.ScheduleUpdate(t3, -10, [&](float) { order.push_back(-10); });
    scheduler.Update(0.016f);
    EXPECT_EQ(order, (std::vector<int>{-10, 5, 0}));
    scheduler.UnscheduleEverything();
    for (Target* t : {t1, t2, t3}) t->Release();
}

// Three targets and a log of the calls; each callback logs its target and name.
struct Scripted {
    stage::Scheduler scheduler;
    Target* a = new Target();
    Target* b = new Target();
    Target* c = new Target();
    std::vector<std::string> log;

    // Callbacks are dropped before the targets are released and while the log they write to still
    // exists.
    ~Scripted() {
        scheduler.UnscheduleEverything();
        for (Target* t : {a, b, c}) t->Release();
    }
    // The name is logged before the extra action runs, so an action that reads log.size() counts
    // its own call as well. The callback captures this, so a world must stay where it was built
    // while anything is scheduled.
    stage::TimerCallback Log(const std::string& name, std::function<void()> then = {}) {
        return [this, name, then](float) {
            log.push_back(name);
            if (then) then();
        };
    }
    // Schedules a per-frame update that logs its name; it does not run a frame, which is done by
    // scheduler.Update. A target holds one update, so a second call for the same target replaces
    // the first.
    void Update(const std::string& name, Target* target, int priority, std::function<void()> then = {}) {
        scheduler.ScheduleUpdate(target, priority, Log(name, std::move(then)));
    }
    // The interval is 0, so the timer fires in each frame it is live. A repeat of 0 here stands
    // for forever; any other value is the number of calls.
    void Timer(const std::string& name, Target* target, std::function<void()> then = {},
               unsigned repeat = 0) {
        scheduler.Schedule(target, name, Log(name, std::move(then)), 0.0f,
                           repeat ? repeat : stage::Scheduler::kRepeatForever);
    }
};

// One scripted scenario. The length of frames also decides how many frames are run, and the two
// counts are read after the last of them.
struct ScriptCase {
    const char* name;
    std::function<void(Scripted&)> setUp;
    std::vector<std::vector<std::string>> frames;  // the calls of each frame, in order
    // Paused entries count too: the case with a paused target expects one timer and two updates
    // although only a.u ever runs.
    std::size_t timersLeft;
    std::size_t updatesLeft;
};

// Sets each case up in a world of its own and checks the calls of every frame and what is left.
void RunScripts(const std::vector<ScriptCase>& cases) {
    for (const ScriptCase& c : cases) {
        Scripted world;
        c.setUp(world);
        for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
            // Clearing before each frame makes log.size() inside a callback the position of the
            // call within the current frame, which several scripts use to tell one frame from
            // another.
            world.log.clear();
            world.scheduler.Update(0.02f);
            EXPECT_EQ(world.log, c.frames[frame]) << c.name << ", frame " << frame;
        }
        EXPECT_EQ(world.scheduler.TimerCount(), c.timersLeft) << c.name;
        EXPECT_EQ(world.scheduler.UpdateCount(), c.updatesLeft) << c.name;
    }
}

TEST_F(SchedulerTest, RemovalAndReAddingKeepTheOrderOfCalls) {
    const std::vector<ScriptCase> cases = {
        {"an update removes a later update and a timer during the frame",
         [](Scripted& w) {
             // This action runs again in the second frame, when both entries are already gone, so
             // removing something absent must change nothing.
             w.Update("a.u", w.a, 0, [&w] {
                 w.scheduler.UnscheduleUpdate(w.b);
                 w.scheduler.Unschedule(w.c, "c.t");
             });
             w.Update("b.u", w.b, 1);
             w.Update("c.u", w.c, 2);
             w.Timer("b.t", w.b);
             w.Timer("c.t", w.c);
         },
         {{"a.u", "c.u", "b.t"}, {"a.u", "c.u", "b.t"}},
         1,
         2},
        {"a target with an update and several timers goes at once, the others keep their order",
         [](Scripted& w) {
             w.Timer("a.t1", w.a);
             w.Timer("b.t1", w.b);
             w.Timer("a.t2", w.a);
             w.Timer("b.t2", w.b);
             w.Timer("b.t3", w.b);
             w.Timer("a.t3", w.a);
             w.Update("b.u", w.b, -1);
             // b.u has the lower priority number and has already run when a.u removes b, so it
             // shows up in the first frame, while b's three timers, which come after the updates,
             // do not.
             w.Update("a.u", w.a, 0, [&w] { w.scheduler.UnscheduleAll(w.b); });
         },
         {{"b.u", "a.u", "a.t1", "a.t2", "a.t3"}, {"a.u", "a.t1", "a.t2", "a.t3"}},
         3,
         1},
        {"re-added in the same frame: the update waits for the next frame, the timer joins this frame's "
         "timers",
         [](Scripted& w) {
             w.Update("a.u", w.a, 0, [&w] {
                 // Limits the changes to the first frame. There a.u is the first call and the log
                 // holds one name; in the second frame b.u2 at priority -5 has run before it, the
                 // log holds two and the action returns.
                 if (w.log.size() > 1) return;
                 w.scheduler.UnscheduleUpdate(w.b);
                 w.Update("b.u2", w.b, -5);
                 w.scheduler.Unschedule(w.a, "a.t");
                 // Timers have not started yet when an update runs, so this one still fires in the
                 // same frame, but at the end of the list: after c.t, not in the old place of a.t.
                 w.Timer("a.t2", w.a);
                 w.Timer("c.t", w.c);  // already there: keeps its place and callback
             });
             w.Update("b.u", w.b, 1);
             w.Timer("a.t", w.a);
             w.Timer("c.t", w.c);
         },
         {{"a.u", "c.t", "a.t2"}, {"b.u2", "a.u", "c.t", "a.t2"}},
         2,
         2},
        {"equal priorities run in arrival order; scheduling again arrives anew",
         [](Scripted& w) {
             w.Update("a.u", w.a, 3);
             w.Update("b.u", w.b, 3);
             w.Update("c.u", w.c, 3);
             // Replaces a's update and gives up its place: a.u never runs, a.u2 comes after b.u
             // and c.u, and three updates remain, not four.
             w.Update("a.u2", w.a, 3);
         },
         {{"b.u", "c.u", "a.u2"}},
         0,
         3},
        {"a target paused and then taken out is no longer paused",
         [](Scripted& w) {
             w.Update("b.u", w.b, 0);
             w.Timer("b.t", w.b);
             w.scheduler.PauseTarget(w.b);
             w.scheduler.UnscheduleAll(w.b);
             w.Update("b.u2", w.b, 0);
         },
         {{"b.u2"}},
         0,
         1},
        {"a paused target whose update alone is taken out stays paused",
         [](Scripted& w) {
             w.Update("b.u", w.b, 0);
             w.Timer("b.t", w.b);
             w.scheduler.PauseTarget(w.b);
             // b.t is still scheduled, so b keeps its paused state and the update added next is
             // silent as well.
             w.scheduler.UnscheduleUpdate(w.b);
             w.Update("b.u2", w.b, 0);
             w.Update("a.u", w.a, 0);
         },
         {{"a.u"}, {"a.u"}},
         1,
         2},
        {"a timer's last call may schedule its own key again",
         [](Scripted& w) {
             // With a repeat of 1 this call is the timer's last, and its key is already free: the
             // inner Timer call makes a new entry instead of being ignored as a duplicate. The new
             // entry joins behind b.t, fires once in the second frame and is gone in the third.
             w.Timer(
                 "a.t", w.a, [&w] { w.Timer("a.t", w.a, {}, 1); }, 1);
             w.Timer("b.t", w.b);
         },
         {{"a.t", "b.t"}, {"b.t", "a.t"}, {"b.t"}},
         1,
         0},
        {"removing everything during the frame stops the rest at once; what is added after runs",
         [](Scripted& w) {
             w.Update("a.u", w.a, 0, [&w] {
                 // Drops a.u itself along with b.u and b.t, none of which run again; c.t is added
                 // afterwards, in time for this frame's timers.
                 w.scheduler.UnscheduleEverything();
                 w.Timer("c.t", w.c);
             });
             w.Update("b.u", w.b, 1);
             w.Timer("b.t", w.b);
         },
         {{"a.u", "c.t"}, {"c.t"}},
         1,
         0},
    };
    RunScripts(cases);
}

// Runs a hook when the last copy goes: stands for what a callback captured.
struct OnGoing {
    // Fires once per object, not per callback copy, because the callback holds it through a
    // shared_ptr. It is empty right after make_shared, hence the check in the destructor.
    std::function<void()> hook;
    ~OnGoing() {
        if (hook) hook();
    }
};

// b's update, whose callback holds the only copy of a capture that, going, schedules c and drops a.
void ScheduleHookedUpdate(Scripted& w) {
    auto going = std::make_shared<OnGoing>();
    // The hook captures only the world. Capturing going as well would make the object own itself,
    // and its destructor would never run.
    going->hook = [&w] {
        w.Update("c.u", w.c, -1);
        w.scheduler.UnscheduleUpdate(w.a);
    };
    w.scheduler.ScheduleUpdate(w.b, 1, [&w, going](float) { w.log.push_back("b.u"); });
}

// Callbacks that drop, replace or free what is running, frames run from inside a callback, and
// captures whose going schedules: each call still ends whole and the order rules hold.
TEST_F(SchedulerTest, UpdatesChangedFromInsideTheirOwnCallsKeepTheOrderOfCalls) {
    const std::vector<ScriptCase> cases = {
        {"an update drops itself and schedules another target: its call ends with what it captured, the "
         "other starts next frame",
         [](Scripted& w) {
             // Captured by value and read after the callback has dropped itself, so the log line
             // comes out right only if the running callback's captures outlive the removal until
             // the call returns.
             const std::string said = "a.u ends its call after dropping itself";
             w.scheduler.ScheduleUpdate(w.a, 0, [&w, said](float) {
                 w.scheduler.UnscheduleUpdate(w.a);
                 w.Update("c.u", w.c, -1);
                 w.log.push_back(said);
             });
             w.Update("b.u", w.b, 1);
         },
         {{"a.u ends its call after dropping itself", "b.u"}, {"c.u", "b.u"}},
         0,
         2},
        {"an update replaced by its own target from inside its call: the new one runs first from the next "
         "frame",
         [](Scripted& w) {
             const std::string said = "a.u ends its call after being replaced";
             w.scheduler.ScheduleUpdate(w.a, 0, [&w, said](float) {
                 w.Update("a.u2", w.a, -1);
                 w.log.push_back(said);
             });
             w.Update("b.u", w.b, 1);
         },
         {{"a.u ends its call after being replaced", "b.u"}, {"a.u2", "b.u"}},
         0,
         2},
        {"a target freed inside its own call lives to the call's end; the frame goes on",
         [](Scripted& w) {
             Target* d = new Target();
             w.scheduler.ScheduleUpdate(d, 0, [&w, d](float) {
                 w.scheduler.UnscheduleAll(d);
                 d->Release();
                 // Release has given back the reference from new, so the one still counted is held
                 // by the running call. It goes when the call ends, and d must not be touched
                 // after that.
                 w.log.push_back(d->RefCount() == 1 ? "d.u, held by the call" : "d.u, not held");
             });
             w.Update("b.u", w.b, 1);
         },
         {{"d.u, held by the call", "b.u"}, {"b.u"}},
         0,
         1},
        {"a frame run from inside a call runs the arrivals of the frame around it; what it schedules waits",
         [](Scripted& w) {
             // Trace of the first frame: the outer a.u logs, schedules c.u and runs an inner
             // frame. That frame calls a.u, which returns early at two names, then b.u, then the
             // arrival c.u. As the fourth call, c.u replaces b.u with b.u2, so when the outer
             // frame goes on it has no b.u left to run, and b.u2 waits for the next frame.
             w.Update("a.u", w.a, 0, [&w] {
                 if (w.log.size() > 1) return;
                 w.Update("c.u", w.c, -1, [&w] {
                     if (w.log.size() == 4) w.Update("b.u2", w.b, -2);
                 });
                 w.scheduler.Update(0.02f);
             });
             w.Update("b.u", w.b, 1);
         },
         {{"a.u", "a.u", "b.u", "c.u"}, {"b.u2", "c.u", "a.u"}},
         0,
         3},
        {"a callback dropped during the frame goes at its end, and what that schedules starts next frame",
         [](Scripted& w) {
             ScheduleHookedUpdate(w);
             // b is dropped before its turn, so b.u never logs. Its capture goes at the end of the
             // frame, and only then does the hook schedule c.u and remove a, which is why a.u is
             // missing from the second frame.
             w.Update("a.u", w.a, 0, [&w] { w.scheduler.UnscheduleUpdate(w.b); });
         },
         {{"a.u"}, {"c.u"}, {"c.u"}},
         0,
         1},
        {"a callback dropped between frames goes at once, and what that schedules runs in the next frame",
         [](Scripted& w) {
             ScheduleHookedUpdate(w);
             w.Update("a.u", w.a, 0);
             w.scheduler.UnscheduleUpdate(w.b);
         },
         {{"c.u"}},
         0,
         1},
    };
    RunScripts(cases);
}

// Many targets scheduled, replaced and dropped between frames and from inside a frame, against a
// plain list sorted by (priority, arrival): every frame calls exactly the updates that were live
// when it began and still are, in that order. Spells of one priority let arrivals join at the end
// and dead entries pile up; the targets are a scattered pick of many, so their addresses collide.
TEST_F(SchedulerTest, ManyTargetsChurnedInAndBetweenFramesRunAsASortedListWould) {
    constexpr int kTargets = 150;
    stage::Scheduler scheduler;
    unsigned seed = 20261230u;
    auto pick = [&seed](unsigned n) {
        // The fixed seed makes each run repeat the same sequence, and unsigned overflow wraps by
        // definition. The upper bits are used because the low bits of such a generator repeat
        // quickly. n must not be 0; the result lies in 0 to n - 1.
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % n);
    };
    std::vector<stage::Ptr<Target>> pool;
    for (int i = 0; i < 20 * kTargets; ++i) pool.push_back(stage::Create<Target>());
    std::vector<stage::Ptr<Target>> targets;
    // Takes one target more than kTargets. The extra one, at index kTargets, carries the update
    // that makes changes during frames; churn picks ids below kTargets and so can never drop or
    // replace it.
    for (int i = 0; i <= kTargets; ++i) {
        const auto at = pool.begin() + pick(static_cast<unsigned>(pool.size()));
        // Copied before the erase, which destroys the pool's element and invalidates the iterator.
        targets.push_back(*at);
        pool.erase(at);
    }
    pool.clear();
    bool oneLevel = false;
    struct Entry {
        int priority;
        std::uint64_t order;
    };
    std::map<int, Entry> live;  // by target
    std::uint64_t arrivals = 0;
    std::vector<int> calls;
    // Applies each random change to the scheduler and to the model in live together; a change made
    // to only one of them would make the later comparisons meaningless.
    auto churn = [&](int steps) {
        for (int step = 0; step < steps; ++step) {
            const int id = pick(kTargets);
            Target* target = targets[static_cast<std::size_t>(id)].Get();
            // Of five outcomes two remove the target's update and three schedule it, so the
            // population stays large while removals of absent targets also occur.
            switch (pick(5)) {
                case 0:
                    scheduler.UnscheduleUpdate(target);
                    live.erase(id);
                    break;
                case 1:
                    scheduler.UnscheduleAll(target);
                    live.erase(id);
                    break;
                default: {
                    // Spreads entries over -1, 0 and 1. In a one-level spell they get 1, the
                    // highest number used, so each arrival sorts behind all that are already
                    // there.
                    const int priority = oneLevel ? 1 : pick(3) - 1;
                    scheduler.ScheduleUpdate(target, priority, [&calls, id](float) { calls.push_back(id); });
                    // Overwrites the old entry with a fresh arrival number, which is how a
                    // replaced update is told from the one it replaced.
                    live[id] = Entry{priority, arrivals++};
                }
            }
        }
    };
    int inFrame = 0;  // changes made by the first update of the next frame
    // Priority -100 puts this update ahead of all the others, so its changes land before any of
    // them has run. It logs nothing, and it reads inFrame when called, so the value set in the
    // loop applies to the coming frame.
    scheduler.ScheduleUpdate(targets.back().Get(), -100, [&](float) { churn(inFrame); });

    for (int frame = 0; frame < 80; ++frame) {
        // Alternates every ten frames: mixed priorities in frames 0 to 9, one level in 10 to 19,
        // and so on.
        oneLevel = frame / 10 % 2 == 1;
        churn(frame % 3 == 0 ? 40 : 5);
        inFrame = frame % 2 == 0 ? 30 : 0;
        // Taken after the changes between frames and before Update, so it holds exactly what is
        // live when the frame begins.
        std::vector<std::pair<int, Entry>> before(live.begin(), live.end());
        std::sort(before.begin(), before.end(), [](const auto& x, const auto& y) {
            return x.second.priority != y.second.priority ? x.second.priority < y.second.priority
                                                          : x.second.order < y.second.order;
        });
        calls.clear();
        scheduler.Update(0.02f);
        std::vector<int> expected;
        for (const auto& [id, entry] : before) {
            auto now = live.find(id);
            // An entry removed by the first update is no longer found, and one scheduled again has
            // a new arrival number; neither may be called in this frame.
            if (now != live.end() && now->second.order == entry.order) expected.push_back(id);
        }
        ASSERT_EQ(calls, expected) << "frame " << frame;
        // The extra one is the update that makes the changes, which the model does not hold.
        ASSERT_EQ(scheduler.UpdateCount(), live.size() + 1) << "frame " << frame;
    }
    scheduler.UnscheduleEverything();
    EXPECT_EQ(scheduler.UpdateCount(), 0u);
}

// Many removals between frames: the dropped entries go without disturbing the order of the rest.
TEST_F(SchedulerTest, ManyRemovalsBetweenFramesKeepTheOrder) {
    stage::Scheduler scheduler;
    std::vector<stage::Ptr<Target>> targets;
    std::vector<int> calls;
    for (int i = 0; i < 200; ++i) {
        targets.push_back(stage::Create<Target>());
        scheduler.ScheduleUpdate(targets.back().Get(), i % 3, [&calls, i](float) { calls.push_back(i); });
        scheduler.Schedule(
            targets.back().Get(), "t", [&calls, i](float) { calls.push_back(1000 + i); }, 0.0f);
    }
    std::vector<int> expected;
    // Builds the expected updates: priority i % 3 gives the groups 0, 3, 6... then 1, 4, 7... then
    // 2, 5, 8..., each in arrival order and without the multiples of 4, which are removed below.
    for (int priority = 0; priority < 3; ++priority) {
        for (int i = priority; i < 200; i += 3) {
            if (i % 4 != 0) expected.push_back(i);
        }
    }
    for (int i = 0; i < 200; ++i) {
        if (i % 4 == 0)
            scheduler.UnscheduleAll(targets[static_cast<std::size_t>(i)].Get());
        else if (i % 4 == 1)
            scheduler.Unschedule(targets[static_cast<std::size_t>(i)].Get(), "t");
    }
    // Timers follow in plain scheduling order, since priority applies to updates only. Those with
    // i % 4 of 0 or 1 are gone, leaving 100 of 200, while the updates lose only the 50 multiples
    // of 4.
    for (int i = 0; i < 200; ++i) {
        if (i % 4 > 1) expected.push_back(1000 + i);
    }
    EXPECT_EQ(scheduler.UpdateCount(), 150u);
    EXPECT_EQ(scheduler.TimerCount(), 100u);
    scheduler.Update(0.02f);
    EXPECT_EQ(calls, expected);
    scheduler.UnscheduleEverything();
}

TEST_F(SchedulerTest, StageStepsOnlyWhileAnimatingAndNotPaused) {
    // The stage is shared with other tests, so the timer must be taken out at the end and the
    // stage left resumed and animating.
    stage::Stage& stage = stage::Stage::Shared();
    Target* target = new Target();
    int calls = 0;
    stage.GetScheduler().Schedule(
        target, "t", [&](float) { ++calls; }, 0.0f);
    stage.Step(0.02f);
    EXPECT_EQ(calls, 1);
    stage.Pause();
    stage.Step(0.02f);
    EXPECT_EQ(calls, 1);
    // Resumed before the animation is stopped, so that the next silent step can only be due to the
    // stopped animation.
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
    // Nothing keeps the returned object, so only the release pool holds it; it stays alive until
    // the pool drains at the end of the step.
    stage::Create<Target>();
    stage::Ptr<Target> kept = stage::Create<Target>();
    EXPECT_EQ(stage::Object::LiveTotal(), before + 2);
    stage::Stage::Shared().Step(0.016f);
    EXPECT_EQ(stage::Object::LiveTotal(), before + 1) << "only the retained object survives the frame";
    kept.Reset();
    EXPECT_EQ(stage::Object::LiveTotal(), before);
}

// Runs a hook when it goes: autoreleases more objects, or drains the pool from inside a drain.
class Dying final : public stage::Object {
public:
    explicit Dying(std::function<void()> hook) : m_hook(std::move(hook)) {}

protected:
    // Protected, so the object can go only through its reference count, which places the hook
    // inside whichever release drops the last reference.
    ~Dying() override {
        if (m_hook) m_hook();
    }

private:
    std::function<void()> m_hook;
};

TEST_F(SchedulerTest, ObjectsHandedToThePoolDuringADrainWaitForTheNextUnlessThatReleaseDrains) {
    struct DrainCase {
        const char* name;
        bool drainsInside;
        std::size_t leftForTheNext;
    };
    const std::vector<DrainCase> cases = {
        {"autoreleased by a release: left for the next drain", false, 3},
        {"a release that drains itself: its own drain takes them, the outer one goes on", true, 0},
    };
    stage::ReleasePool& pool = stage::ReleasePool::Shared();
    for (const DrainCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the shared pool first, so the sizes and live counts below concern only this
        // case's objects.
        pool.Drain();
        const int before = stage::Object::LiveTotal();
        for (int i = 0; i < 3; ++i) {
            // The results are not kept, so the pool's reference is the last one and draining it
            // runs the hook in the middle of that drain. Each of the three hooks hands one new
            // Target to the pool, which gives the 3 left over when no hook drains.
            stage::Create<Dying>([&pool, &c] {
                stage::Create<Target>();
                if (c.drainsInside) pool.Drain();
            });
        }
        stage::Create<Target>();
        EXPECT_EQ(pool.Size(), 4u);
        pool.Drain();
        EXPECT_EQ(pool.Size(), c.leftForTheNext);
        EXPECT_EQ(stage::Object::LiveTotal(), before + static_cast<int>(c.leftForTheNext));
        pool.Drain();
        EXPECT_EQ(pool.Size(), 0u);
        EXPECT_EQ(stage::Object::LiveTotal(), before) << "every object went, once";
        // Refills and drains the pool repeatedly after the nested drains: an entry surviving from
        // an earlier round would be released twice, and an object missed by a drain would raise
        // the live count.
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < 100; ++i) stage::Create<Target>();
            pool.Drain();
            EXPECT_EQ(stage::Object::LiveTotal(), before) << "a list kept from an earlier drain holds nothing old";
        }
    }
}

}  // namespace
