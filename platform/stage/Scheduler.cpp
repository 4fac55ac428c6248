// Scheduler: timers with interval, repeat and delay; per-frame updates by priority.
#include "Scheduler.h"

#include <algorithm>

#include "Object.h"

namespace stage {

namespace {

// Dead entries tolerated outside a frame before a compaction is worth its walk.
constexpr std::size_t kDeadSlack = 32;

}  // namespace

bool Scheduler::RunsBefore(const std::unique_ptr<FrameUpdate>& a, const std::unique_ptr<FrameUpdate>& b) {
    return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
}

Scheduler::Timer* Scheduler::FindTimer(Object* target, const std::string& key) const {
    auto found = m_targets.find(target);
    if (found == m_targets.end()) return nullptr;
    for (Timer* timer : found->second.timers) {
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
    m_targets[target].timers.push_back(timer.get());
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

void Scheduler::ScheduleUpdate(Object* target, int priority, TimerCallback callback, bool paused) {
    // Dropped first: dropping a target's last entry erases its index slot.
    UnscheduleUpdate(target);
    auto update = std::make_unique<FrameUpdate>();
    update->target = target;
    update->priority = priority;
    update->order = m_nextOrder++;
    update->callback = std::move(callback);
    m_targets[target].update = update.get();
    if (m_frameDepth > 0) {
        // Inserting would shift the entries being walked; the frame's end merges it into place.
        m_updates.push_back(std::move(update));
    } else {
        m_updates.insert(std::upper_bound(m_updates.begin(), m_updates.end(), update, RunsBefore),
                         std::move(update));
    }
    if (paused) m_paused.Insert(target);
}

void Scheduler::UnscheduleUpdate(Object* target) {
    auto found = m_targets.find(target);
    if (found == m_targets.end() || !found->second.update) return;
    Drop(*found->second.update);
    CompactIfMostlyDead();
}

void Scheduler::UnscheduleAll(Object* target) {
    m_paused.Erase(target);
    auto found = m_targets.find(target);
    if (found == m_targets.end()) return;
    // Taken out of the index first: the drops below then find nothing left to erase.
    TargetEntries entries = std::move(found->second);
    m_targets.erase(found);
    for (Timer* timer : entries.timers) {
        timer->dead = true;
        ++m_deadTimers;
    }
    if (entries.update) {
        entries.update->dead = true;
        ++m_deadUpdates;
    }
    CompactIfMostlyDead();
}

void Scheduler::UnscheduleEverything() {
    for (auto& timer : m_timers) timer->dead = true;
    for (auto& update : m_updates) update->dead = true;
    m_deadTimers = m_timers.size();
    m_deadUpdates = m_updates.size();
    m_targets.clear();
    m_paused.Clear();
    if (m_frameDepth == 0) DropDead();
}

void Scheduler::PauseTarget(Object* target) {
    m_paused.Insert(target);
}
void Scheduler::ResumeTarget(Object* target) {
    m_paused.Erase(target);
}

void Scheduler::Drop(Timer& timer) {
    timer.dead = true;
    ++m_deadTimers;
    auto found = m_targets.find(timer.target);
    if (found == m_targets.end()) return;
    std::vector<Timer*>& timers = found->second.timers;
    timers.erase(std::find(timers.begin(), timers.end(), &timer));
    ForgetIfEmpty(found);
}

void Scheduler::Drop(FrameUpdate& update) {
    update.dead = true;
    ++m_deadUpdates;
    auto found = m_targets.find(update.target);
    if (found == m_targets.end()) return;
    if (found->second.update == &update) found->second.update = nullptr;
    ForgetIfEmpty(found);
}

void Scheduler::ForgetIfEmpty(Targets::iterator found) {
    if (!found->second.update && found->second.timers.empty()) m_targets.erase(found);
}

void Scheduler::Invoke(Object* target, const TimerCallback& callback, float elapsed) {
    // The target stays alive for the whole call, so a callback may release its own node. The entry
    // holding the callback stays too: nothing is freed before the frame ends.
    if (target) target->Retain();
    callback(elapsed);
    if (target) target->Release();
}

void Scheduler::Update(float frameDt) {
    const float dt = frameDt * m_timeScale;
    ++m_frameDepth;

    const std::size_t updateCount = m_updates.size();
    for (std::size_t i = 0; i < updateCount && i < m_updates.size(); ++i) {
        FrameUpdate* update = m_updates[i].get();
        if (update->dead || (!m_paused.Empty() && m_paused.Contains(update->target))) continue;
        Invoke(update->target, update->callback, dt);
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

    if (--m_frameDepth == 0) EndFrame(updateCount);
}

void Scheduler::EndFrame(std::size_t sortedUpdates) {
    if (sortedUpdates < m_updates.size()) {
        // Arrivals of the frame are in arrival order; sort them by priority, then merge. Mostly
        // they share one priority and so already belong at the end: then neither step moves anything.
        const auto middle = m_updates.begin() + static_cast<std::ptrdiff_t>(sortedUpdates);
        if (!std::is_sorted(middle, m_updates.end(), RunsBefore)) std::stable_sort(middle, m_updates.end(), RunsBefore);
        if (middle != m_updates.begin() && RunsBefore(*middle, *(middle - 1)))
            std::inplace_merge(m_updates.begin(), middle, m_updates.end(), RunsBefore);
    }
    DropDead();
}

void Scheduler::DropDead() {
    if (m_deadTimers > 0) {
        m_timers.erase(
            std::remove_if(m_timers.begin(), m_timers.end(), [](const auto& t) { return t->dead; }),
            m_timers.end());
        m_deadTimers = 0;
    }
    if (m_deadUpdates > 0) {
        m_updates.erase(
            std::remove_if(m_updates.begin(), m_updates.end(), [](const auto& u) { return u->dead; }),
            m_updates.end());
        m_deadUpdates = 0;
    }
}

void Scheduler::CompactIfMostlyDead() {
    if (m_frameDepth > 0) return;
    const std::size_t dead = m_deadTimers + m_deadUpdates;
    if (dead > kDeadSlack && dead * 2 > m_timers.size() + m_updates.size()) DropDead();
}

}  // namespace stage
