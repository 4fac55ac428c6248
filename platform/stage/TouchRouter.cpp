// Touch routing: registration, the dispatch order, claims, swallowing and the filter.
#include "TouchRouter.h"

#include <algorithm>

#include "Node.h"
#include "system/Console.h"

namespace stage {
namespace {

// Keeps a list of handler entries and a map of the fingers that are down, and carries each touch
// phase from Dispatch to the nodes through Deliver. Dispatch maintains the map; Deliver offers the
// phase to the targeted handlers and then, unless it was swallowed, to the standard ones. Handlers
// may change registrations while they are being called: removal then only marks an entry, and
// Compact erases the marked ones once the delivery is over.
const char* PhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Cancelled: return "cancelled";
    }
    return "?";
}

}  // namespace

TouchRouter::~TouchRouter() = default;

// --- Registration -----------------------------------------------------------------------------

TouchRouter::Entry* TouchRouter::Find(const Node& node) const {
    for (const auto& entry : m_entries) {
        // Removed entries are skipped, so a node removed and added again during a delivery gets a
        // new entry with a new age.
        if (!entry->removed && entry->node == &node) return entry.get();
    }
    return nullptr;
}

void TouchRouter::Add(Node& node, bool targeted, int priority, bool swallow) {
    if (Entry* entry = Find(node)) {
        entry->targeted = targeted;
        entry->priority = priority;
        // Standard handlers cannot swallow, so the flag is forced off for them.
        entry->swallow = targeted && swallow;
        return;
    }
    auto entry = std::make_shared<Entry>();
    entry->node = &node;
    entry->targeted = targeted;
    entry->priority = priority;
    entry->swallow = targeted && swallow;
    entry->age = m_nextAge++;
    m_entries.push_back(std::move(entry));
}

void TouchRouter::AddTargeted(Node& node, int priority, bool swallow) { Add(node, true, priority, swallow); }

void TouchRouter::AddStandard(Node& node, int priority) { Add(node, false, priority, false); }

void TouchRouter::Remove(const Node& node) {
    bool removed = false;
    for (const auto& entry : m_entries) {
        if (entry->removed || entry->node != &node) continue;
        entry->removed = removed = true;
        // Claims on every finger go at once, even during a delivery, so later phases do not find
        // the handler among the claimants.
        for (auto& [id, down] : m_touches) {
            auto& claims = down.claims;
            claims.erase(std::remove(claims.begin(), claims.end(), entry), claims.end());
        }
    }
    if (removed && m_dispatching == 0) Compact();
}

void TouchRouter::SetPriority(const Node& node, int priority) {
    if (Entry* entry = Find(node)) entry->priority = priority;
}

void TouchRouter::SetSwallow(const Node& node, bool swallow) {
    if (Entry* entry = Find(node)) entry->swallow = entry->targeted && swallow;
}

bool TouchRouter::IsRegistered(const Node& node) const { return Find(node) != nullptr; }

bool TouchRouter::IsTargeted(const Node& node) const {
    const Entry* entry = Find(node);
    return entry && entry->targeted;
}

int TouchRouter::PriorityOf(const Node& node) const {
    const Entry* entry = Find(node);
    return entry ? entry->priority : 0;
}

bool TouchRouter::SwallowsFor(const Node& node) const {
    const Entry* entry = Find(node);
    return entry && entry->swallow;
}

std::vector<std::shared_ptr<TouchRouter::Entry>> TouchRouter::Ordered(bool targeted) const {
    std::vector<std::shared_ptr<Entry>> list;
    for (const auto& entry : m_entries) {
        if (!entry->removed && entry->targeted == targeted) list.push_back(entry);
    }
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        // Ages are unique, so the order is fully determined: ages 1, 2, 3 with priorities 0, 0, -1
        // come out as 3, 2, 1.
        return a->priority != b->priority ? a->priority < b->priority : a->age > b->age;
    });
    return list;
}

std::vector<const Node*> TouchRouter::Handlers() const {
    std::vector<const Node*> nodes;
    for (bool targeted : {true, false}) {
        for (const auto& entry : Ordered(targeted)) nodes.push_back(entry->node);
    }
    return nodes;
}

std::size_t TouchRouter::HandlerCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const auto& e) { return !e->removed; }));
}

void TouchRouter::Compact() {
    m_entries.erase(
        std::remove_if(m_entries.begin(), m_entries.end(), [](const auto& e) { return e->removed; }),
        m_entries.end());
}

// --- Filtering --------------------------------------------------------------------------------

TouchRouter::Filter TouchRouter::FrontNodeFilter(int passTag) {
    return [passTag](const Node& handler, const Node* front) {
        // The tag is tested first, so a handler carrying it passes even when hidden or outside the
        // front node.
        if (handler.Tag() == passTag) return true;
        if (!handler.isVisibleTransfer(false)) return false;
        return front == nullptr || handler.isChildTransfer(front);
    };
}

void TouchRouter::SetFrontNode(Node* node) { m_front = node; }

void TouchRouter::NodeLeaving(const Node& node) {
    if (m_front == &node) m_front = nullptr;
}

bool TouchRouter::Passes(const Entry& entry) const {
    // Comes before the filter, which therefore sees only handlers that are on stage.
    if (!entry.node->IsRunning()) return false;
    return !m_filter || m_filter(*entry.node, m_front);
}

// --- Dispatch ---------------------------------------------------------------------------------

void TouchRouter::Dispatch(TouchPhase phase, int id, Point location) {
    // A nested dispatch could erase the map entry that Deliver still uses by reference, so it is
    // refused. Cancel and CancelAll come through here too, and are refused in the same way when a
    // handler calls them.
    if (m_dispatching > 0) {
        sys::ConsoleLog("stage: a touch %s was refused during the dispatch of another", PhaseName(phase));
        return;
    }
    auto it = m_touches.find(id);
    if (phase == TouchPhase::Began) {
        if (it != m_touches.end()) {
            sys::ConsoleLog("stage: touch %d began again; the earlier touch is cancelled", id);
            Deliver(TouchPhase::Cancelled, id, it->second, it->second.last);
            m_touches.erase(id);
        }
        // Start and last both take the location, so a Began reports it as the previous point as
        // well.
        it = m_touches.emplace(id, Down{location, location, {}}).first;
    } else if (it == m_touches.end()) {
        sys::ConsoleLog("stage: touch %d %s without a touch down is ignored", id, PhaseName(phase));
        return;
    }
    Deliver(phase, id, it->second, location);
    // Clear ran during the delivery. Its emptying of the map waits until here, where Deliver no
    // longer refers to the touch; the iterator is invalid afterwards.
    if (m_dropTouches) {
        m_dropTouches = false;
        m_touches.clear();
    } else if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        m_touches.erase(id);
    } else {
        // Updated only after delivery, because Deliver reads it as the event's previous point:
        // down at (10, 10), then moved to (15, 10), reports (10, 10) as previous.
        it->second.last = location;
    }
}

void TouchRouter::Deliver(TouchPhase phase, int id, Down& down, Point location) {
    // While this is nonzero, Dispatch refuses, Remove leaves marked entries in place and Clear
    // postpones emptying the map.
    ++m_dispatching;
    const TouchEvent event{phase, id, location, down.last, down.start};
    // Both lists are taken before any handler runs, so later additions and priority changes leave
    // this phase's order alone. The entries themselves are shared, so a swallow setting changed by
    // a handler takes effect at once.
    const auto targeted = Ordered(true);
    const auto standard = Ordered(false);
    // Every handler of the phase stays alive until the phase is over.
    std::vector<Ptr<Node>> keep;
    keep.reserve(targeted.size() + standard.size());
    for (const auto& entry : targeted) keep.emplace_back(entry->node);
    for (const auto& entry : standard) keep.emplace_back(entry->node);

    bool swallowed = false;
    if (phase == TouchPhase::Began) {
        for (const auto& entry : targeted) {
            if (!Passes(*entry)) continue;
            if (!entry->node->OnTouch(event)) continue;
            // The handler may have removed itself inside OnTouch; a claim stored now would outlast
            // its registration. Its answer still counts for swallowing below.
            if (!entry->removed) down.claims.push_back(entry);
            if (entry->swallow) {
                swallowed = true;
                break;
            }
        }
    } else {
        // A copy, because handlers calling Remove or Clear, and the erase below, change the live
        // list during the loop.
        const auto claims = down.claims;
        auto claimed = [&claims](const std::shared_ptr<Entry>& entry) {
            return std::find(claims.begin(), claims.end(), entry) != claims.end();
        };
        // Walks the sorted handlers and not the claims, so a priority change since the Began also
        // changes the order of later phases.
        for (const auto& entry : targeted) {
            if (!claimed(entry)) continue;
            if (Passes(*entry)) {
                entry->node->OnTouch(event);
                // Worked out anew in each phase: once no passing claimant swallows, the standard
                // handlers receive the touch.
                if (entry->swallow) swallowed = true;
                continue;
            }
            // Filtered out since it claimed: it hears the touch end here and never again.
            auto& live = down.claims;
            live.erase(std::remove(live.begin(), live.end(), entry), live.end());
            // A node that is off the stage loses its claim without a call; only one turned away by
            // the filter hears the cancel.
            if (entry->node->IsRunning()) {
                TouchEvent cancel = event;
                cancel.phase = TouchPhase::Cancelled;
                entry->node->OnTouch(cancel);
            }
        }
    }
    if (!swallowed) {
        for (const auto& entry : standard) {
            // The filter does not apply to standard handlers; being on stage is enough.
            if (entry->node->IsRunning()) entry->node->OnTouch(event);
        }
    }
    --m_dispatching;
    if (m_dispatching == 0) Compact();
}

void TouchRouter::Cancel(int id) {
    auto it = m_touches.find(id);
    if (it != m_touches.end()) Dispatch(TouchPhase::Cancelled, id, it->second.last);
}

void TouchRouter::CancelAll() {
    std::vector<int> ids;
    // The ids are collected first, because cancelling erases from the map this loop walks.
    for (const auto& [id, down] : m_touches) ids.push_back(id);
    for (int id : ids) Cancel(id);
}

std::vector<const Node*> TouchRouter::Claimants(int id) const {
    std::vector<const Node*> nodes;
    auto it = m_touches.find(id);
    if (it == m_touches.end()) return nodes;
    for (const auto& entry : it->second.claims) nodes.push_back(entry->node);
    return nodes;
}

void TouchRouter::Clear() {
    // Marking matters during a delivery: entries in its lists can then no longer gain claims, and
    // the closing Compact erases them.
    for (const auto& entry : m_entries) entry->removed = true;
    m_front = nullptr;
    if (m_dispatching > 0) {
        // The phase being delivered still holds its touch; it goes when the phase is over.
        for (auto& [id, down] : m_touches) down.claims.clear();
        m_dropTouches = true;
        return;
    }
    m_touches.clear();
    m_entries.clear();
}

}  // namespace stage
