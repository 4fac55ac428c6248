// Scheduler: timers with interval, repeat and delay; per-frame updates by priority.
#include "Scheduler.h"

#include <algorithm>

#include "Object.h"

namespace stage {

namespace {

// Dead entries tolerated before a compaction is worth its walk.
constexpr std::size_t kDeadSlack = 32;

}  // namespace

// --- Index of updates by target ---------------------------------------------------------------

inline std::size_t Scheduler::UpdateIndex::Home(const Object* target) const {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(target) * 0x9E3779B97F4A7C15ull) >> m_shift);
}

std::uint32_t* Scheduler::UpdateIndex::Find(const Object* target) {
    if (!target) return m_hasNull ? &m_nullSlot : nullptr;
    if (m_cells.empty()) return nullptr;
    const std::size_t mask = m_cells.size() - 1;
    for (std::size_t i = Home(target);; i = (i + 1) & mask) {
        if (m_cells[i].target == target) return &m_cells[i].slot;
        if (!m_cells[i].target) return nullptr;
    }
}

std::uint32_t Scheduler::UpdateIndex::Put(const Object* target, std::uint32_t slot) {
    if (!target) {
        const std::uint32_t before = m_hasNull ? m_nullSlot : kNone;
        m_hasNull = true;
        m_nullSlot = slot;
        return before;
    }
    if ((m_used + 1) * 4 > m_cells.size()) Grow();
    const std::size_t mask = m_cells.size() - 1;
    std::size_t i = Home(target);
    for (; m_cells[i].target; i = (i + 1) & mask) {
        if (m_cells[i].target == target) return std::exchange(m_cells[i].slot, slot);
    }
    m_cells[i] = {target, slot};
    ++m_used;
    return kNone;
}

std::uint32_t Scheduler::UpdateIndex::Take(const Object* target) {
    if (!target) {
        if (!m_hasNull) return kNone;
        m_hasNull = false;
        return m_nullSlot;
    }
    if (m_cells.empty()) return kNone;
    const std::size_t mask = m_cells.size() - 1;
    std::size_t hole = Home(target);
    for (; m_cells[hole].target != target; hole = (hole + 1) & mask) {
        if (!m_cells[hole].target) return kNone;
    }
    const std::uint32_t slot = m_cells[hole].slot;
    // Followers whose home lies at or before the hole move into it, so every probe still ends at
    // the first empty cell.
    for (std::size_t next = (hole + 1) & mask; m_cells[next].target; next = (next + 1) & mask) {
        const std::size_t home = Home(m_cells[next].target);
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            m_cells[hole] = m_cells[next];
            hole = next;
        }
    }
    m_cells[hole].target = nullptr;
    --m_used;
    return slot;
}

void Scheduler::UpdateIndex::Clear() {
    std::fill(m_cells.begin(), m_cells.end(), Cell{});
    m_used = 0;
    m_hasNull = false;
}

void Scheduler::UpdateIndex::Grow() {
    std::vector<Cell> old = std::move(m_cells);
    const std::size_t size = old.empty() ? 64 : old.size() * 2;
    m_cells.assign(size, Cell{});
    m_shift = 64;
    for (std::size_t s = size; s > 1; s >>= 1) --m_shift;
    m_used = 0;
    for (const Cell& cell : old) {
        if (cell.target) Put(cell.target, cell.slot);
    }
}

// --- Timers -----------------------------------------------------------------------------------

bool Scheduler::RunsBefore(const FrameUpdate& a, const FrameUpdate& b) {
    return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
}

Scheduler::Timer* Scheduler::FindTimer(Object* target, const std::string& key) const {
    if (m_timerTargets.empty()) return nullptr;
    auto found = m_timerTargets.find(target);
    if (found == m_timerTargets.end()) return nullptr;
    for (Timer* timer : found->second) {
        if (timer->key == key) return timer;
    }
    return nullptr;
}

void Scheduler::Schedule(Object* target, const std::string& key, TimerCallback callback, float interval,
                         unsigned repeat, float delay, bool paused, Clock clock) {
    if (Timer* existing = FindTimer(target, key)) {
        existing->interval = interval;
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = interval < 0.0f ? 0.0f : interval;
    timer->repeat = repeat;
    timer->delay = delay < 0.0f ? 0.0f : delay;
    timer->clock = clock;
    m_timerTargets[target].push_back(timer.get());
    m_timers.push_back(std::move(timer));
    if (paused) m_paused.Insert(target);
}

void Scheduler::Unschedule(Object* target, const std::string& key) {
    if (Timer* timer = FindTimer(target, key)) {
        Drop(*timer);
        CompactIfMostlyDead();
    }
}

bool Scheduler::IsScheduled(Object* target, const std::string& key) const {
    return FindTimer(target, key) != nullptr;
}

void Scheduler::Drop(Timer& timer) {
    timer.dead = true;
    ++m_deadTimers;
    auto found = m_timerTargets.find(timer.target);
    if (found == m_timerTargets.end()) return;
    std::vector<Timer*>& timers = found->second;
    timers.erase(std::find(timers.begin(), timers.end(), &timer));
    if (timers.empty()) m_timerTargets.erase(found);
}

// --- Per-frame updates ------------------------------------------------------------------------

void Scheduler::ScheduleUpdate(Object* target, int priority, TimerCallback callback, bool paused) {
    // Always an arrival: inside a frame it waits for the next one, outside it joins at the next
    // settling, and in neither case does the list being walked move.
    const std::uint32_t before =
        m_updateIndex.Put(target, kArrival | static_cast<std::uint32_t>(m_arrivals.size()));
    m_arrivals.push_back(FrameUpdate{std::move(callback), target, m_nextOrder++, priority});
    if (paused) m_paused.Insert(target);
    if (before != UpdateIndex::kNone) {
        TimerCallback replaced = Retire(before);
    }
}

void Scheduler::UnscheduleUpdate(Object* target) {
    const std::uint32_t slot = m_updateIndex.Take(target);
    if (slot == UpdateIndex::kNone) return;
    TimerCallback gone = Retire(slot);
}

TimerCallback Scheduler::Retire(std::uint32_t slot) {
    TimerCallback callback;
    if (slot & kArrival) {
        // Arrivals are never called in place (a nested frame calls a copy), so theirs may go now.
        FrameUpdate& update = m_arrivals[slot & ~kArrival];
        update.dead = true;
        ++m_deadArrivals;
        callback.swap(update.callback);
        return callback;
    }
    FrameUpdate& update = m_updates[slot];
    update.dead = true;
    ++m_deadUpdates;
    if (m_frameDepth > 0)
        m_droppedInFrame.push_back(slot);  // it may be the one running
    else
        callback.swap(update.callback);
    return callback;
}

void Scheduler::UnscheduleAll(Object* target) {
    m_paused.Erase(target);
    TimerCallback gone;
    const std::uint32_t slot = m_updateIndex.Take(target);
    if (slot != UpdateIndex::kNone) gone = Retire(slot);
    if (m_timerTargets.empty()) return;
    auto found = m_timerTargets.find(target);
    if (found == m_timerTargets.end()) return;
    // Taken out of the index first: nothing is left to erase for these timers.
    std::vector<Timer*> timers = std::move(found->second);
    m_timerTargets.erase(found);
    for (Timer* timer : timers) {
        timer->dead = true;
        ++m_deadTimers;
    }
    CompactIfMostlyDead();
}

void Scheduler::UnscheduleEverything() {
    for (auto& timer : m_timers) timer->dead = true;
    m_deadTimers = m_timers.size();
    m_timerTargets.clear();
    m_updateIndex.Clear();
    m_paused.Clear();
    // Bounds taken first: what a dying callback schedules on its way out stays. Each callback goes
    // at the end of its own turn, after Retire's bookkeeping.
    const std::size_t updates = m_updates.size();
    for (std::size_t i = 0; i < updates && i < m_updates.size(); ++i) {
        if (m_updates[i].dead) continue;
        TimerCallback gone = Retire(static_cast<std::uint32_t>(i));
    }
    const std::size_t arrivals = m_arrivals.size();
    for (std::size_t i = 0; i < arrivals && i < m_arrivals.size(); ++i) {
        if (m_arrivals[i].dead) continue;
        TimerCallback gone = Retire(kArrival | static_cast<std::uint32_t>(i));
    }
    if (m_frameDepth == 0) {
        DropDeadTimers();
        Settle();
    }
}

void Scheduler::PauseTarget(Object* target) {
    m_paused.Insert(target);
}
void Scheduler::ResumeTarget(Object* target) {
    m_paused.Erase(target);
}

void Scheduler::Invoke(Object* target, const TimerCallback& callback, float elapsed) {
    // The target stays alive for the whole call, so a callback may release its own node. The
    // callback stays too: a dropped entry keeps it until the frame ends.
    if (target) target->Retain();
    callback(elapsed);
    if (target) target->Release();
}

void Scheduler::Update(float frameDt) {
    const float dt = frameDt * m_timeScale;
    if (m_frameDepth == 0 && !m_arrivals.empty()) Settle();
    ++m_frameDepth;

    // Read through a pointer taken once: the list neither grows nor moves until the frame ends.
    FrameUpdate* const updates = m_updates.data();
    const std::size_t updateCount = m_updates.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        const FrameUpdate& update = updates[i];
        if (update.dead || (!m_paused.Empty() && m_paused.Contains(update.target))) continue;
        Invoke(update.target, update.callback, dt);
    }
    // A frame run from inside a callback also runs what arrived during the frame around it, in
    // arrival order, as the list once held them at its end.
    const std::size_t arrivalCount = m_frameDepth > 1 ? m_arrivals.size() : 0;
    for (std::size_t i = 0; i < arrivalCount && i < m_arrivals.size(); ++i) {
        if (m_arrivals[i].dead || (!m_paused.Empty() && m_paused.Contains(m_arrivals[i].target))) continue;
        const TimerCallback callback = m_arrivals[i].callback;  // the list may grow during the call
        Invoke(m_arrivals[i].target, callback, dt);
    }

    const std::size_t timerCount = m_timers.size();
    for (std::size_t i = 0; i < timerCount && i < m_timers.size(); ++i) {
        Timer* timer = m_timers[i].get();
        if (timer->dead || (!m_paused.Empty() && m_paused.Contains(timer->target))) continue;
        timer->elapsed += timer->clock == Clock::Unscaled ? frameDt : dt;
        const bool first = timer->calls == 0;
        const float due = (first && timer->delay > 0.0f) ? timer->delay : timer->interval;
        if (timer->elapsed < due) continue;
        const float elapsed = timer->elapsed;
        timer->elapsed = 0.0f;
        ++timer->calls;
        const bool last = timer->repeat != kRepeatForever && timer->calls >= timer->repeat;
        if (last) Drop(*timer);
        Invoke(timer->target, timer->callback, elapsed);
    }

    if (--m_frameDepth == 0) EndFrame();
}

void Scheduler::EndFrame() {
    // No callback runs now: those of the updates dropped during the frame may go. Gathered first
    // and let go outside the lists, since what they captured may schedule and unschedule as it goes.
    if (!m_droppedInFrame.empty()) {
        std::vector<TimerCallback> going = std::move(m_letGo);
        for (const std::uint32_t slot : m_droppedInFrame) {
            going.emplace_back();
            going.back().swap(m_updates[slot].callback);
        }
        m_droppedInFrame.clear();
        going.clear();
        m_letGo = std::move(going);  // kept for its room
    }
    if (m_deadTimers > 0) DropDeadTimers();
    if (m_deadUpdates > 0 || !m_arrivals.empty()) Settle();
}

void Scheduler::Settle() {
    if (m_deadUpdates > 0 && (m_deadUpdates == m_updates.size() ||
                              (m_deadUpdates > kDeadSlack && m_deadUpdates * 4 > m_updates.size()))) {
        // Dead entries hold no callback by now; live ones move up in order.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_updates.size(); ++i) {
            if (m_updates[i].dead) continue;
            if (kept != i) {
                m_updates[kept] = std::move(m_updates[i]);
                *m_updateIndex.Find(m_updates[kept].target) = static_cast<std::uint32_t>(kept);
            }
            ++kept;
        }
        m_updates.resize(kept);
        m_deadUpdates = 0;
    }
    if (m_arrivals.empty()) return;

    // Arrivals are in arrival order; mostly they share one priority and so belong at the end.
    bool atTheEnd = true;
    const FrameUpdate* last = nullptr;
    for (std::size_t i = m_updates.size(); i-- > 0;) {
        if (!m_updates[i].dead) {
            last = &m_updates[i];
            break;
        }
    }
    for (const FrameUpdate& arrival : m_arrivals) {
        if (arrival.dead) continue;
        if (last && RunsBefore(arrival, *last)) {
            atTheEnd = false;
            break;
        }
        last = &arrival;
    }
    if (atTheEnd) {
        for (FrameUpdate& arrival : m_arrivals) {
            if (arrival.dead) continue;
            *m_updateIndex.Find(arrival.target) = static_cast<std::uint32_t>(m_updates.size());
            m_updates.push_back(std::move(arrival));
        }
    } else {
        std::vector<FrameUpdate> arrivals;
        arrivals.reserve(m_arrivals.size() - m_deadArrivals);
        for (FrameUpdate& arrival : m_arrivals) {
            if (!arrival.dead) arrivals.push_back(std::move(arrival));
        }
        std::stable_sort(arrivals.begin(), arrivals.end(), RunsBefore);
        std::vector<FrameUpdate> merged;
        merged.reserve(m_updates.size() - m_deadUpdates + arrivals.size());
        std::size_t a = 0;
        for (FrameUpdate& update : m_updates) {
            if (update.dead) continue;
            while (a < arrivals.size() && RunsBefore(arrivals[a], update)) merged.push_back(std::move(arrivals[a++]));
            merged.push_back(std::move(update));
        }
        while (a < arrivals.size()) merged.push_back(std::move(arrivals[a++]));
        m_updates = std::move(merged);
        m_deadUpdates = 0;
        for (std::size_t i = 0; i < m_updates.size(); ++i)
            *m_updateIndex.Find(m_updates[i].target) = static_cast<std::uint32_t>(i);
    }
    m_arrivals.clear();
    m_deadArrivals = 0;
}

void Scheduler::DropDeadTimers() {
    if (m_deadTimers == 0) return;
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [](const auto& t) { return t->dead; }),
                   m_timers.end());
    m_deadTimers = 0;
}

void Scheduler::CompactIfMostlyDead() {
    if (m_frameDepth > 0) return;
    if (m_deadTimers > kDeadSlack && m_deadTimers * 2 > m_timers.size()) DropDeadTimers();
}

}  // namespace stage
