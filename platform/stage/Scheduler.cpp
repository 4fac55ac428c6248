// Scheduler: timers with interval, repeat and delay; per-frame updates by priority.
#include "Scheduler.h"

#include <algorithm>

#include "Object.h"

namespace stage {

void Scheduler::Schedule(Object* target, const std::string& key, TimerCallback callback, float interval,
                         unsigned repeat, float delay, bool paused, Clock clock) {
    for (auto& timer : m_timers) {
        if (!timer->dead && timer->target == target && timer->key == key) {
            timer->interval = interval;
            return;
        }
    }
    auto timer = std::make_shared<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = interval < 0.0f ? 0.0f : interval;
    timer->repeat = repeat;
    timer->delay = delay < 0.0f ? 0.0f : delay;
    timer->clock = clock;
    m_timers.push_back(std::move(timer));
    if (paused) m_paused.insert(target);
}

void Scheduler::Unschedule(Object* target, const std::string& key) {
    bool changed = false;
    for (auto& timer : m_timers) {
        if (!timer->dead && timer->target == target && timer->key == key) timer->dead = changed = true;
    }
    if (changed && !m_updating) Compact();
}

bool Scheduler::IsScheduled(Object* target, const std::string& key) const {
    return std::any_of(m_timers.begin(), m_timers.end(),
                       [&](const auto& t) { return !t->dead && t->target == target && t->key == key; });
}

void Scheduler::ScheduleUpdate(Object* target, int priority, TimerCallback callback, bool paused) {
    UnscheduleUpdate(target);
    auto update = std::make_shared<FrameUpdate>();
    update->target = target;
    update->priority = priority;
    update->order = m_nextOrder++;
    update->callback = std::move(callback);
    // Keep the list sorted by (priority, arrival) so Update walks it in order.
    auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), update, [](const auto& a, const auto& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
    });
    if (m_updating) {
        // Inserting would shift the entries being walked; append and re-sort after the frame.
        m_updates.push_back(std::move(update));
    } else {
        m_updates.insert(pos, std::move(update));
    }
    if (paused) m_paused.insert(target);
}

void Scheduler::UnscheduleUpdate(Object* target) {
    bool changed = false;
    for (auto& update : m_updates) {
        if (!update->dead && update->target == target) update->dead = changed = true;
    }
    if (changed && !m_updating) Compact();
}

void Scheduler::UnscheduleAll(Object* target) {
    bool changed = false;
    for (auto& timer : m_timers) {
        if (!timer->dead && timer->target == target) timer->dead = changed = true;
    }
    // Nodes call this on every cleanup: skip the compaction when there was nothing to drop.
    if (changed && !m_updating) Compact();
    UnscheduleUpdate(target);
    m_paused.erase(target);
}

void Scheduler::UnscheduleEverything() {
    for (auto& timer : m_timers) timer->dead = true;
    for (auto& update : m_updates) update->dead = true;
    m_paused.clear();
    if (!m_updating) Compact();
}

void Scheduler::PauseTarget(Object* target) {
    m_paused.insert(target);
}
void Scheduler::ResumeTarget(Object* target) {
    m_paused.erase(target);
}

void Scheduler::Invoke(Object* target, const TimerCallback& callback, float elapsed) {
    // The target stays alive for the whole call, so a callback may release its own node.
    if (target) target->Retain();
    TimerCallback call = callback;  // the entry may be replaced while it runs
    call(elapsed);
    if (target) target->Release();
}

void Scheduler::Update(float frameDt) {
    const float dt = frameDt * m_timeScale;
    m_updating = true;

    const std::size_t updateCount = m_updates.size();
    for (std::size_t i = 0; i < updateCount && i < m_updates.size(); ++i) {
        std::shared_ptr<FrameUpdate> update = m_updates[i];
        if (update->dead || m_paused.count(update->target)) continue;
        Invoke(update->target, update->callback, dt);
    }

    const std::size_t timerCount = m_timers.size();
    for (std::size_t i = 0; i < timerCount && i < m_timers.size(); ++i) {
        std::shared_ptr<Timer> timer = m_timers[i];
        if (timer->dead || m_paused.count(timer->target)) continue;
        timer->elapsed += timer->clock == Clock::Unscaled ? frameDt : dt;
        const bool first = timer->calls == 0;
        const float due = (first && timer->delay > 0.0f) ? timer->delay : timer->interval;
        if (timer->elapsed < due) continue;
        const float elapsed = timer->elapsed;
        timer->elapsed = 0.0f;
        ++timer->calls;
        if (timer->repeat != kRepeatForever && timer->calls >= timer->repeat) timer->dead = true;
        Invoke(timer->target, timer->callback, elapsed);
    }

    m_updating = false;
    Compact();
}

void Scheduler::Compact() {
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [](const auto& t) { return t->dead; }),
                   m_timers.end());
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(), [](const auto& u) { return u->dead; }),
                    m_updates.end());
    std::stable_sort(m_updates.begin(), m_updates.end(), [](const auto& a, const auto& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
    });
}

std::size_t Scheduler::TimerCount() const {
    return std::count_if(m_timers.begin(), m_timers.end(), [](const auto& t) { return !t->dead; });
}

std::size_t Scheduler::UpdateCount() const {
    return std::count_if(m_updates.begin(), m_updates.end(), [](const auto& u) { return !u->dead; });
}

}  // namespace stage
