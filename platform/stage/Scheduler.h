// Timers and per-frame updates, driven once per frame by the stage with a scaled delta.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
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
    bool IsTargetPaused(Object* target) const { return m_paused.Contains(target); }

    // Multiplies the delta given to per-frame updates and to scaled timers.
    void SetTimeScale(float scale) { m_timeScale = scale; }
    float TimeScale() const { return m_timeScale; }

    // One frame: per-frame updates by priority, then timers in scheduling order. Callbacks may
    // schedule and unschedule freely: new entries start next frame, removed ones stop at once.
    void Update(float frameDt);

    std::size_t TimerCount() const { return m_timers.size() - m_deadTimers; }
    std::size_t UpdateCount() const { return m_updates.size() - m_deadUpdates; }

private:
    // Targets kept sorted in a plain list: every node pauses when it leaves the stage and resumes
    // when it enters, and once grown the list asks the allocator for nothing.
    class TargetSet {
    public:
        bool Contains(const Object* target) const {
            return std::binary_search(m_targets.begin(), m_targets.end(), target, std::less<const Object*>());
        }
        void Insert(Object* target) {
            auto at = std::lower_bound(m_targets.begin(), m_targets.end(), target, std::less<const Object*>());
            if (at == m_targets.end() || *at != target) m_targets.insert(at, target);
        }
        void Erase(const Object* target) {
            auto at = std::lower_bound(m_targets.begin(), m_targets.end(), target, std::less<const Object*>());
            if (at != m_targets.end() && *at == target) m_targets.erase(at);
        }
        bool Empty() const { return m_targets.empty(); }
        void Clear() { m_targets.clear(); }

    private:
        std::vector<Object*> m_targets;
    };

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
    // The live entries of one target, so taking them out never walks the others'.
    struct TargetEntries {
        FrameUpdate* update = nullptr;
        std::vector<Timer*> timers;
    };
    using Targets = std::unordered_map<Object*, TargetEntries>;

    static bool RunsBefore(const std::unique_ptr<FrameUpdate>& a, const std::unique_ptr<FrameUpdate>& b);
    Timer* FindTimer(Object* target, const std::string& key) const;
    // Marks the entry dead and takes it out of the index; the lists drop it at the next compaction.
    void Drop(Timer& timer);
    void Drop(FrameUpdate& update);
    void ForgetIfEmpty(Targets::iterator found);
    void Invoke(Object* target, const TimerCallback& callback, float elapsed);
    // Merges the updates that arrived during the frame into their places; drops dead entries.
    void EndFrame(std::size_t sortedUpdates);
    void DropDead();
    // Outside a frame: compacts once the dead outnumber the live, so removals stay cheap on average.
    void CompactIfMostlyDead();

    // Entries stay where they are while a frame runs (a callback may hold its own); dead ones are
    // dropped between frames, keeping the order.
    std::vector<std::unique_ptr<Timer>> m_timers;         // scheduling order
    std::vector<std::unique_ptr<FrameUpdate>> m_updates;  // by (priority, arrival)
    Targets m_targets;
    TargetSet m_paused;
    std::size_t m_deadTimers = 0;
    std::size_t m_deadUpdates = 0;
    std::uint64_t m_nextOrder = 0;
    float m_timeScale = 1.0f;
    int m_frameDepth = 0;  // Update calls running; above 0 the lists are only appended to
};

}  // namespace stage
