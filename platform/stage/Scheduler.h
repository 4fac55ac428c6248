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
    std::size_t UpdateCount() const {
        return m_updates.size() - m_deadUpdates + m_arrivals.size() - m_deadArrivals;
    }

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
    // Held by value: the frame's walk reads each entry where it lies, and a callback is called in
    // place (the list never grows or moves while a frame runs).
    struct FrameUpdate {
        TimerCallback callback;
        Object* target;
        std::uint64_t order;
        int priority;
        bool dead = false;
    };
    // Where each target's live update is, without a heap block per target: open addressing over
    // the target's address with linear probing; taking one out shifts its followers back, so no
    // tombstones pile up. Slots with kArrival set are in the arrivals list.
    class UpdateIndex {
    public:
        static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
        std::uint32_t* Find(const Object* target);
        // Records the target's slot; returns the one it had, or kNone.
        std::uint32_t Put(const Object* target, std::uint32_t slot);
        // Takes the target out; returns its slot, or kNone.
        std::uint32_t Take(const Object* target);
        void Clear();

    private:
        struct Cell {
            const Object* target = nullptr;
            std::uint32_t slot = 0;
        };
        std::size_t Home(const Object* target) const;
        void Grow();
        std::vector<Cell> m_cells;  // a power of two long, at most a quarter used: probes stay short
        std::size_t m_used = 0;
        unsigned m_shift = 64;
        // A null target (allowed) has no cell.
        bool m_hasNull = false;
        std::uint32_t m_nullSlot = 0;
    };
    static constexpr std::uint32_t kArrival = 0x80000000u;
    using TimerTargets = std::unordered_map<Object*, std::vector<Timer*>>;

    static bool RunsBefore(const FrameUpdate& a, const FrameUpdate& b);
    Timer* FindTimer(Object* target, const std::string& key) const;
    // Marks the timer dead and takes it out of the index; the list drops it at the next compaction.
    void Drop(Timer& timer);
    // Marks the update in `slot` dead (already out of the index) and hands back its callback for
    // the caller to let go once its own bookkeeping is done (a callback's captures may schedule
    // and unschedule as they go). One that may be running stays until the frame ends.
    TimerCallback Retire(std::uint32_t slot);
    void Invoke(Object* target, const TimerCallback& callback, float elapsed);
    void EndFrame();
    // Outside a frame: merges the arrivals into their places and, once a quarter of the list is
    // dead, compacts it; the index follows every entry that moves.
    void Settle();
    void DropDeadTimers();
    // Outside a frame: compacts the timers once the dead outnumber the live.
    void CompactIfMostlyDead();

    // Timers stay where they are while a frame runs (a callback may hold its own); dead ones are
    // dropped between frames, keeping the order.
    std::vector<std::unique_ptr<Timer>> m_timers;  // scheduling order
    std::vector<FrameUpdate> m_updates;            // by (priority, arrival)
    std::vector<FrameUpdate> m_arrivals;           // scheduled since the list last settled, in arrival order
    std::vector<std::uint32_t> m_droppedInFrame;   // slots in m_updates whose callbacks go at the frame's end
    std::vector<TimerCallback> m_letGo;            // room for those callbacks while they go
    UpdateIndex m_updateIndex;
    TimerTargets m_timerTargets;
    TargetSet m_paused;
    std::size_t m_deadTimers = 0;
    std::size_t m_deadUpdates = 0;
    std::size_t m_deadArrivals = 0;
    std::uint64_t m_nextOrder = 0;
    float m_timeScale = 1.0f;
    int m_frameDepth = 0;  // Update calls running
};

}  // namespace stage
