// Node tree, lifecycle passes, and the node's actions and timers.
#include "Node.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>

#include "Action.h"
#include "ActionManager.h"
#include "Notifier.h"
#include "Stage.h"
#include "TouchRouter.h"
#include "system/Console.h"

namespace stage {
namespace {

std::uint64_t g_nextArrival = 1;
int g_liveNodes = 0;

// The children as a pass found them, each held for the pass. Most nodes have a few children: those
// are held in place, so a pass over a small subtree asks the allocator for nothing.
class ChildSnapshot {
public:
    explicit ChildSnapshot(const std::vector<Ptr<Node>>& children) {
        if (children.size() <= kInPlace) {
            std::copy(children.begin(), children.end(), m_inPlace);
            m_begin = m_inPlace;
            m_end = m_inPlace + children.size();
        } else {
            m_more = children;
            m_begin = m_more.data();
            m_end = m_begin + m_more.size();
        }
    }
    // Released first to last, as a copied list is.
    ~ChildSnapshot() {
        for (Ptr<Node>& child : m_inPlace) child.Reset();
    }
    ChildSnapshot(const ChildSnapshot&) = delete;
    ChildSnapshot& operator=(const ChildSnapshot&) = delete;
    const Ptr<Node>* begin() const { return m_begin; }
    const Ptr<Node>* end() const { return m_end; }

private:
    static constexpr std::size_t kInPlace = 4;
    Ptr<Node> m_inPlace[kInPlace];
    std::vector<Ptr<Node>> m_more;
    const Ptr<Node>* m_begin = nullptr;
    const Ptr<Node>* m_end = nullptr;
};

bool DrawsBefore(const Ptr<Node>& a, const Ptr<Node>& b, std::uint64_t arrivalA, std::uint64_t arrivalB) {
    return a->LocalZ() != b->LocalZ() ? a->LocalZ() < b->LocalZ() : arrivalA < arrivalB;
}

}  // namespace

Node* Node::Create() { return stage::Create<Node>(); }

Node::Node() {
    TrackAs("Node");
    ++g_liveNodes;
}

Node::~Node() {
    for (const Ptr<Node>& child : m_children) child->m_parent = nullptr;
    // Normally cleanup already did this; a node released without cleanup must not leave entries
    // that point at freed memory.
    Stage* stage = Stage::Existing();
    if (stage) stage->GetScheduler().UnscheduleAll(this);
    // Through the node's own list, which knows its manager, stage or not.
    ActionManager::RemoveAllOf(this);
    if (stage) {
        stage->Notifications().RemoveAll(this);
        stage->Touches().Remove(*this);
        stage->Touches().NodeLeaving(*this);
    }
    --g_liveNodes;
}

int Node::LiveNodes() { return g_liveNodes; }

// --- Tree -------------------------------------------------------------------------------------

bool Node::AddChild(Node* child) { return child ? AddChild(child, child->m_localZ, child->m_tag) : AddChild(child, 0); }

bool Node::AddChild(Node* child, int z) { return AddChild(child, z, child ? child->m_tag : kNoTag); }

bool Node::AddChild(Node* child, int z, int tag) {
    if (!child) {
        sys::ConsoleLog("stage: AddChild refused a null child");
        return false;
    }
    if (child->m_parent) {
        sys::ConsoleLog("stage: AddChild refused a %s that already has a parent", child->ClassName());
        return false;
    }
    for (const Node* n = this; n; n = n->m_parent) {
        if (n == child) {
            sys::ConsoleLog("stage: AddChild refused to make a %s its own descendant", child->ClassName());
            return false;
        }
    }
    if (!Accepts(*child)) {
        sys::ConsoleLog("stage: a %s does not take a %s as child", ClassName(), child->ClassName());
        return false;
    }
    child->m_localZ = z;
    child->m_tag = tag;
    child->m_parent = this;
    Insert(Ptr<Node>(child));
    if (m_phase == Phase::Entered || m_phase == Phase::Active) {
        child->RunEnter();
        child->RunEnterFinished();
    }
    return true;
}

bool Node::Accepts(const Node&) const { return true; }

void Node::Insert(Ptr<Node> child) {
    child->m_arrival = g_nextArrival++;
    const std::uint64_t arrival = child->m_arrival;
    auto pos = std::upper_bound(m_children.begin(), m_children.end(), child,
                                [arrival](const Ptr<Node>& a, const Ptr<Node>& b) {
                                    return DrawsBefore(a, b, arrival, b->m_arrival);
                                });
    m_children.insert(pos, std::move(child));
}

void Node::Detach(Node* child) {
    auto it = std::find_if(m_children.begin(), m_children.end(), [child](const Ptr<Node>& c) { return c.Get() == child; });
    if (it == m_children.end()) return;
    child->m_parent = nullptr;
    // The parent's reference is handed to the pool: the node lives until the end of the frame.
    child->Retain();
    child->Autorelease();
    // A list can hold hundreds of nodes (a field's floating numbers, which leave oldest first), and
    // an erase moves every later reference one at a time. A Ptr is a lone pointer that nothing
    // points into, so the later ones shift down as raw bytes; the vacated last slot is nulled
    // without a release and dropped.
    static_assert(sizeof(Ptr<Node>) == sizeof(Node*) && std::is_standard_layout_v<Ptr<Node>>);
    const Ptr<Node> leaving = std::move(*it);  // drops the parent's reference on return
    Ptr<Node>* slot = &*it;
    const std::size_t later = static_cast<std::size_t>(m_children.end() - it) - 1;
    std::memmove(static_cast<void*>(slot), static_cast<const void*>(slot + 1), later * sizeof(Ptr<Node>));
    new (static_cast<void*>(&m_children.back())) Ptr<Node>();
    m_children.pop_back();
}

void Node::RemoveChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) return;
    Ptr<Node> keep(child);
    if (child->IsRunning()) {
        child->RunExitStart();
        child->RunExit();
    }
    if (cleanup) child->Cleanup();
    // An exit callback may already have taken the child out.
    if (child->m_parent == this) Detach(child);
}

void Node::RemoveFromParent(bool cleanup) {
    if (m_parent) m_parent->RemoveChild(this, cleanup);
}

void Node::RemoveChildByTag(int tag, bool cleanup) {
    if (Node* child = ChildByTag(tag)) RemoveChild(child, cleanup);
}

void Node::RemoveAllChildren(bool cleanup) {
    const ChildSnapshot children(m_children);
    for (const Ptr<Node>& child : children) RemoveChild(child.Get(), cleanup);
}

Node* Node::ChildByTag(int tag) const {
    for (const Ptr<Node>& child : m_children) {
        if (child->m_tag == tag) return child.Get();
    }
    return nullptr;
}

Node* Node::ChildByName(const std::string& name) const {
    for (const Ptr<Node>& child : m_children) {
        if (child->m_name == name) return child.Get();
    }
    return nullptr;
}

void Node::SetLocalZ(int z) {
    if (m_parent) {
        m_parent->ReorderChild(this, z);
    } else {
        m_localZ = z;
    }
}

void Node::ReorderChild(Node* child, int z) {
    if (!child || child->m_parent != this) return;
    Ptr<Node> keep(child);
    m_children.erase(std::find(m_children.begin(), m_children.end(), keep));
    child->m_localZ = z;
    Insert(keep);
}

// --- Lifecycle --------------------------------------------------------------------------------

void Node::RunEnter() {
    if (m_phase != Phase::Off) return;
    Ptr<Node> self(this);  // a hook may remove this node from its parent
    m_phase = Phase::Entered;
    if (Stage* stage = Stage::Existing()) stage->GetScheduler().ResumeTarget(this);
    EnteringStage();
    OnEnter();
    const ChildSnapshot children(m_children);
    for (const Ptr<Node>& child : children) {
        if (m_phase != Phase::Entered) break;
        if (child->m_parent == this) child->RunEnter();
    }
}

void Node::RunEnterFinished() {
    if (m_phase != Phase::Entered) return;
    Ptr<Node> self(this);
    m_phase = Phase::Active;
    OnEnterFinished();
    const ChildSnapshot children(m_children);
    for (const Ptr<Node>& child : children) {
        if (m_phase != Phase::Active) break;
        if (child->m_parent == this) child->RunEnterFinished();
    }
}

void Node::RunExitStart() {
    if (m_phase != Phase::Entered && m_phase != Phase::Active) return;
    Ptr<Node> self(this);
    m_phase = Phase::Leaving;
    OnExitStart();
    const ChildSnapshot children(m_children);
    for (const Ptr<Node>& child : children) {
        if (m_phase != Phase::Leaving) break;
        if (child->m_parent == this) child->RunExitStart();
    }
}

void Node::RunExit() {
    if (m_phase == Phase::Off) return;
    Ptr<Node> self(this);
    m_phase = Phase::Off;
    if (Stage* stage = Stage::Existing()) {
        stage->GetScheduler().PauseTarget(this);
        stage->Touches().NodeLeaving(*this);
    }
    OnExit();
    LeavingStage();
    const ChildSnapshot children(m_children);
    for (const Ptr<Node>& child : children) {
        if (m_phase != Phase::Off) break;
        if (child->m_parent == this) child->RunExit();
    }
}

void Node::Cleanup() {
    Ptr<Node> self(this);
    // Without a stage nothing can be scheduled; do not bring one back during a teardown.
    if (Stage* stage = Stage::Existing()) {
        stage->Actions().RemoveAllFromTarget(this);
        stage->GetScheduler().UnscheduleAll(this);
    }
    const ChildSnapshot children(m_children);
    for (const Ptr<Node>& child : children) child->Cleanup();
}

bool Node::OnTouch(const TouchEvent&) { return false; }

// --- Actions ----------------------------------------------------------------------------------

Action* Node::RunAction(Action* action) {
    if (!action) {
        sys::ConsoleLog("stage: RunAction refused a null action on a %s", ClassName());
        return nullptr;
    }
    if (action->IsRunning()) {
        sys::ConsoleLog("stage: RunAction refused a %s that already runs", action->ClassName());
        return nullptr;
    }
    Stage::Shared().Actions().Add(this, action);
    return action;
}

void Node::StopAction(Action* action) {
    Stage* stage = Stage::Existing();
    if (stage && action && action->Target() == this) stage->Actions().Remove(action);
}

void Node::StopActionByTag(int tag) {
    if (Action* action = ActionByTag(tag)) StopAction(action);
}

void Node::StopAllActions() {
    if (Stage* stage = Stage::Existing()) stage->Actions().RemoveAllFromTarget(this);
}

Action* Node::ActionByTag(int tag) const { return Stage::Shared().Actions().FindByTag(this, tag); }

std::size_t Node::RunningActionCount() const { return Stage::Shared().Actions().CountFor(this); }

// --- Timers -----------------------------------------------------------------------------------

void Node::Schedule(const std::string& key, TimerCallback callback, float interval, unsigned repeat, float delay) {
    Stage::Shared().GetScheduler().Schedule(this, key, std::move(callback), interval, repeat, delay, !IsRunning());
}

void Node::ScheduleOnce(const std::string& key, TimerCallback callback, float delay) {
    // One call after `delay`: the delay replaces the first interval.
    Schedule(key, std::move(callback), delay, 1, delay);
}

void Node::Unschedule(const std::string& key) { Stage::Shared().GetScheduler().Unschedule(this, key); }

bool Node::IsScheduled(const std::string& key) const {
    return Stage::Shared().GetScheduler().IsScheduled(const_cast<Node*>(this), key);
}

void Node::ScheduleUpdate(TimerCallback callback, int priority) {
    Stage::Shared().GetScheduler().ScheduleUpdate(this, priority, std::move(callback), !IsRunning());
}

void Node::UnscheduleUpdate() { Stage::Shared().GetScheduler().UnscheduleUpdate(this); }

void Node::UnscheduleAll() { Stage::Shared().GetScheduler().UnscheduleAll(this); }

}  // namespace stage
