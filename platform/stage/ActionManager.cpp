// Action manager: start, stop, per-frame advance.
#include "ActionManager.h"

#include <algorithm>

#include "Action.h"
#include "Node.h"

namespace stage {

namespace {

// Dead entries tolerated outside a frame before a compaction is worth its walk.
constexpr std::size_t kDeadSlack = 32;

}  // namespace

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() = default;

void ActionManager::Add(Node* target, Action* action) {
    // An action runs once: started again, its old entry goes (Start rebinds it, nothing to stop).
    auto running = m_byAction.find(action);
    if (running != m_byAction.end()) Forget(*running->second);
    m_entries.push_back(std::make_unique<Entry>(Entry{target, Ptr<Action>(action)}));
    Entry* entry = m_entries.back().get();
    m_byAction.emplace(action, entry);
    m_byTarget[target].push_back(entry);
    action->Start(target);
}

void ActionManager::Forget(Entry& entry) {
    entry.dead = true;
    ++m_dead;
    m_byAction.erase(entry.action.Get());
    auto found = m_byTarget.find(entry.target);
    if (found == m_byTarget.end()) return;
    std::vector<Entry*>& entries = found->second;
    entries.erase(std::find(entries.begin(), entries.end(), &entry));
    if (entries.empty()) m_byTarget.erase(found);
}

void ActionManager::Remove(Action* action) {
    auto found = m_byAction.find(action);
    if (found == m_byAction.end()) return;
    Ptr<Action> keep = found->second->action;
    Forget(*found->second);
    CompactIfMostlyDead();
    keep->Stop();
}

void ActionManager::RemoveAllFromTarget(const Node* target) {
    auto found = m_byTarget.find(target);
    if (found == m_byTarget.end()) return;
    // Taken out of the index first: stopping may start or stop other actions.
    const std::vector<Entry*> entries = std::move(found->second);
    m_byTarget.erase(found);
    std::vector<Ptr<Action>> removed;
    removed.reserve(entries.size());
    for (Entry* entry : entries) {
        entry->dead = true;
        ++m_dead;
        m_byAction.erase(entry->action.Get());
        removed.push_back(entry->action);
    }
    CompactIfMostlyDead();
    for (const Ptr<Action>& action : removed) action->Stop();
}

Action* ActionManager::FindByTag(const Node* target, int tag) const {
    auto found = m_byTarget.find(target);
    if (found == m_byTarget.end()) return nullptr;
    for (const Entry* entry : found->second) {
        if (entry->action->Tag() == tag) return entry->action.Get();
    }
    return nullptr;
}

std::size_t ActionManager::CountFor(const Node* target) const {
    auto found = m_byTarget.find(target);
    return found == m_byTarget.end() ? 0 : found->second.size();
}

void ActionManager::Update(float dt) {
    struct Step {
        Ptr<Node> target;
        Ptr<Action> action;
    };
    // The frame's list keeps its buffer from frame to frame: a fresh one of several kilobytes each
    // frame costs more in the allocator than the steps themselves. An update started from inside
    // an action (a nested frame) takes a list of its own.
    static thread_local std::vector<Step> reused;
    static thread_local bool inUse = false;
    std::vector<Step> own;
    const bool nested = inUse;
    std::vector<Step>& steps = nested ? own : reused;
    inUse = true;
    steps.reserve(m_entries.size() - m_dead);
    for (const auto& e : m_entries) {
        if (!e->dead && e->target->IsRunning()) steps.push_back(Step{Ptr<Node>(e->target), e->action});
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
    if (!nested) inUse = false;
}

void ActionManager::Clear() {
    std::vector<std::unique_ptr<Entry>> entries;
    entries.swap(m_entries);
    m_dead = 0;
    m_byAction.clear();
    m_byTarget.clear();
    for (const auto& e : entries) {
        if (!e->dead) e->action->Stop();
    }
}

void ActionManager::DropDead() {
    if (m_dead == 0) return;
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), [](const auto& e) { return e->dead; }),
                    m_entries.end());
    m_dead = 0;
}

void ActionManager::CompactIfMostlyDead() {
    if (m_dead > kDeadSlack && m_dead * 2 > m_entries.size()) DropDead();
}

}  // namespace stage
