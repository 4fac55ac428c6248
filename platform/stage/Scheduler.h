// Timers and per-frame updates, driven once per frame by the stage with a scaled delta.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace stage {

class Object;

using TimerCallback = std::function<void(float elapsed)>;

class Scheduler {
public:
    static constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

    // Which time a timer counts: the scaled game time (what the field's speed-up shortens) or the
    // frame's own elapsed time (for logic that must keep the wall clock, like the game tick).
    enum class Clock { Scaled, Unscaled };

    // Runs `callback` every `interval` seconds after an initial `delay` (delay 0: first call after
    // one interval) for `repeat` calls in all (kRepeatForever: until unscheduled). A timer fires at
    // most once per frame and receives the time elapsed since it last fired (or was scheduled).
    // `target` groups timers for pausing and unscheduling; `key` names the timer within its target,
    // and scheduling an existing (target, key) only changes its interval.
    void Schedule(Object* target, const std::string& key, TimerCallback callback, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0.0f, bool paused = false,
                  Clock clock = Clock::Scaled);
    void Unschedule(Object* target, const std::string& key);
    bool IsScheduled(Object* target, const std::string& key) const;

    // Calls `callback(dt)` every frame; lower priority runs first, equal priorities in arrival order.
    void ScheduleUpdate(Object* target, int priority, TimerCallback callback, bool paused = false);
    void UnscheduleUpdate(Object* target);

    // Removes every timer and update of the target.
    void UnscheduleAll(Object* target);
    void UnscheduleEverything();

    void PauseTarget(Object* target);
    void ResumeTarget(Object* target);
    bool IsTargetPaused(Object* target) const { return m_paused.count(target) != 0; }

    // Multiplies the delta given to per-frame updates and to scaled timers.
    void SetTimeScale(float scale) { m_timeScale = scale; }
    float TimeScale() const { return m_timeScale; }

    // One frame: per-frame updates by priority, then timers in scheduling order. Callbacks may
    // schedule and unschedule freely: new entries start next frame, removed ones stop at once.
    void Update(float frameDt);

    std::size_t TimerCount() const;
    std::size_t UpdateCount() const;

private:
    struct Timer {
        Object* target;
        std::string key;
        TimerCallback callback;
        float interval;
        unsigned repeat;
        float delay;
        Clock clock = Clock::Scaled;
        float elapsed = 0.0f;
        unsigned calls = 0;
        bool dead = false;
    };
    struct FrameUpdate {
        Object* target;
        int priority;
        std::uint64_t order;
        TimerCallback callback;
        bool dead = false;
    };

    void Invoke(Object* target, const TimerCallback& callback, float elapsed);
    void Compact();

    std::vector<std::shared_ptr<Timer>> m_timers;
    std::vector<std::shared_ptr<FrameUpdate>> m_updates;
    std::set<Object*> m_paused;
    std::uint64_t m_nextOrder = 0;
    float m_timeScale = 1.0f;
    bool m_updating = false;
};

}  // namespace stage
