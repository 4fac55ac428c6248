// Action manager: start, stop, per-frame advance.
#include "ActionManager.h"

#include <algorithm>

#include "Action.h"
#include "Node.h"

namespace stage {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() = default;

void ActionManager::Add(Node* target, Action* action) {
    m_entries.push_back(Entry{target, Ptr<Action>(action)});
    ++m_perTarget[target];
    action->Start(target);
}

void ActionManager::Erase(std::vector<Entry>::iterator it) {
    auto count = m_perTarget.find(it->target);
    if (count != m_perTarget.end() && --count->second == 0) m_perTarget.erase(count);
    m_entries.erase(it);
}

void ActionManager::Remove(Action* action) {
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [action](const Entry& e) { return e.action.Get() == action; });
    if (it == m_entries.end()) return;
    Ptr<Action> keep = it->action;
    Erase(it);
    keep->Stop();
}

void ActionManager::RemoveAllFromTarget(const Node* target) {
    if (m_perTarget.erase(target) == 0) return;
    std::vector<Ptr<Action>> removed;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->target == target) {
            removed.push_back(it->action);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    for (const Ptr<Action>& action : removed) action->Stop();
}

Action* ActionManager::FindByTag(const Node* target, int tag) const {
    for (const Entry& e : m_entries) {
        if (e.target == target && e.action->Tag() == tag) return e.action.Get();
    }
    return nullptr;
}

std::size_t ActionManager::CountFor(const Node* target) const {
    auto it = m_perTarget.find(target);
    return it == m_perTarget.end() ? 0 : it->second;
}

void ActionManager::Update(float dt) {
    struct Step {
        Ptr<Node> target;
        Ptr<Action> action;
    };
    std::vector<Step> steps;
    steps.reserve(m_entries.size());
    for (const Entry& e : m_entries) {
        if (e.target->IsRunning()) steps.push_back(Step{Ptr<Node>(e.target), e.action});
    }
    for (const Step& step : steps) {
        Action* action = step.action.Get();
        // Stopped, or stopped and started elsewhere, by an earlier action of this frame.
        if (action->Target() != step.target.Get() || !step.target->IsRunning()) continue;
        action->Advance(dt);
        if (action->IsDone() && action->Target() == step.target.Get()) Remove(action);
    }
}

void ActionManager::Clear() {
    std::vector<Entry> entries;
    entries.swap(m_entries);
    m_perTarget.clear();
    for (const Entry& e : entries) e.action->Stop();
}

}  // namespace stage
