// Action manager: start, stop, per-frame advance.
#include "ActionManager.h"

#include <algorithm>
#include <utility>

#include "Action.h"
#include "Node.h"

namespace stage {

namespace {

// Dead entries tolerated outside a frame before a compaction is worth its walk.
constexpr std::size_t kDeadSlack = 32;

}  // namespace

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    // Actions someone else still holds, and nodes that outlive the stage, must not point here. A
    // node that went first took its entries out, so every live entry's node is still there.
    UnlinkAll();
}

void ActionManager::UnlinkAll() {
    for (Entry& entry : m_entries) {
        if (entry.dead) continue;
        Node* target = entry.target;
        target->m_firstAction = target->m_lastAction = nullptr;
        target->m_actionCount = 0;
        Action* action = entry.action.Get();
        action->m_manager = nullptr;
        action->m_prevOnTarget = action->m_nextOnTarget = nullptr;
    }
}

Action* ActionManager::FirstOf(const Node* target) const {
    Action* first = target ? target->m_firstAction : nullptr;
    return first && first->m_manager == this ? first : nullptr;
}

ActionManager::Entry* ActionManager::Find(const Action* action) {
    if (!action || action->m_manager != this || action->m_slot >= m_entries.size()) return nullptr;
    Entry& entry = m_entries[action->m_slot];
    return !entry.dead && entry.action.Get() == action ? &entry : nullptr;
}

void ActionManager::Add(Node* target, Action* action) {
    // An action runs once: started again, its old entry goes (Start rebinds it, nothing to stop).
    if (Entry* running = Find(action)) Forget(*running);
    action->m_manager = this;
    action->m_slot = m_entries.size();
    m_entries.push_back(Entry{target, Ptr<Action>(action)});
    Link(target, action);
    action->Start(target);
}

void ActionManager::Link(Node* target, Action* action) {
    action->m_prevOnTarget = target->m_lastAction;
    action->m_nextOnTarget = nullptr;
    if (target->m_lastAction) {
        target->m_lastAction->m_nextOnTarget = action;
    } else {
        target->m_firstAction = action;
    }
    target->m_lastAction = action;
    ++target->m_actionCount;
}

void ActionManager::Unlink(Node* target, Action* action) {
    if (action->m_prevOnTarget) {
        action->m_prevOnTarget->m_nextOnTarget = action->m_nextOnTarget;
    } else {
        target->m_firstAction = action->m_nextOnTarget;
    }
    if (action->m_nextOnTarget) {
        action->m_nextOnTarget->m_prevOnTarget = action->m_prevOnTarget;
    } else {
        target->m_lastAction = action->m_prevOnTarget;
    }
    action->m_prevOnTarget = action->m_nextOnTarget = nullptr;
    --target->m_actionCount;
}

void ActionManager::Forget(Entry& entry) {
    entry.dead = true;
    ++m_dead;
    Action* action = entry.action.Get();
    action->m_manager = nullptr;
    Unlink(entry.target, action);
}

void ActionManager::Remove(Action* action) {
    Entry* entry = Find(action);
    if (!entry) return;
    Ptr<Action> keep = entry->action;
    Forget(*entry);
    CompactIfMostlyDead();
    keep->Stop();
}

void ActionManager::RemoveAllFromTarget(Node* target) {
    Action* first = FirstOf(target);
    if (!first) return;
    // Taken out of the node first: stopping may start or stop other actions.
    std::vector<Ptr<Action>> removed;
    removed.reserve(target->m_actionCount);
    target->m_firstAction = target->m_lastAction = nullptr;
    target->m_actionCount = 0;
    for (Action* action = first; action;) {
        Action* next = action->m_nextOnTarget;
        Entry& entry = m_entries[action->m_slot];
        entry.dead = true;
        ++m_dead;
        action->m_manager = nullptr;
        action->m_prevOnTarget = action->m_nextOnTarget = nullptr;
        removed.push_back(entry.action);
        action = next;
    }
    CompactIfMostlyDead();
    for (const Ptr<Action>& action : removed) action->Stop();
}

void ActionManager::RemoveAllOf(Node* target) {
    if (Action* first = target->m_firstAction) first->m_manager->RemoveAllFromTarget(target);
}

Action* ActionManager::FindByTag(const Node* target, int tag) const {
    for (Action* action = FirstOf(target); action; action = action->m_nextOnTarget) {
        if (action->Tag() == tag) return action;
    }
    return nullptr;
}

std::size_t ActionManager::CountFor(const Node* target) const {
    return FirstOf(target) ? target->m_actionCount : 0;
}

void ActionManager::Update(float dt) {
    std::vector<Step> own;
    const bool nested = m_updating;
    std::vector<Step>& steps = nested ? own : m_steps;
    m_updating = true;
    steps.reserve(m_entries.size() - m_dead);
    for (const Entry& e : m_entries) {
        if (!e.dead && e.target->IsRunning()) steps.push_back(Step{Ptr<Node>(e.target), e.action});
    }
    for (const Step& step : steps) {
        Action* action = step.action.Get();
        // Stopped, or stopped and started elsewhere, by an earlier action of this frame.
        if (action->Target() != step.target.Get() || !step.target->IsRunning()) continue;
        action->Advance(dt);
        if (action->IsDone() && action->Target() == step.target.Get()) Remove(action);
    }
    DropDead();
    // Released after the drop, in order, as the frame's own list was; a release may stop actions.
    steps.clear();
    if (!nested) m_updating = false;
}

void ActionManager::Clear() {
    UnlinkAll();
    std::vector<Entry> entries;
    entries.swap(m_entries);
    m_dead = 0;
    for (const Entry& e : entries) {
        if (!e.dead) e.action->Stop();
    }
}

void ActionManager::DropDead() {
    if (m_dead == 0) return;
    // Live entries move up in order, the dead ones go to the end; none is released before every
    // live slot is renumbered (a release may stop or start actions).
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].dead) continue;
        if (kept != i) std::swap(m_entries[kept], m_entries[i]);
        m_entries[kept].action->m_slot = kept;
        ++kept;
    }
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(kept), m_entries.end());
    m_dead = 0;
}

void ActionManager::CompactIfMostlyDead() {
    if (m_dead > kDeadSlack && m_dead * 2 > m_entries.size()) DropDead();
}

}  // namespace stage
