// Routes touches to the nodes registered as handlers: targeted handlers by priority with claims
// and swallowing, then standard handlers, with a filter the screen framework installs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Geometry.h"
#include "Object.h"

namespace stage {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger at one moment, in world space (the running scene's space).
struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    int id = 0;
    Point location;
    Point previous;  // where the finger was at the touch's previous event (the start for Began)
    Point start;     // where the finger went down
};

// Handlers are nodes: a registered node receives touches through Node::OnTouch.
//
// Targeted handlers are asked in order of priority, lower first; equal priorities newest
// registration first (a priority change keeps the handler's age). A handler claims a touch by
// answering true to its Began; a swallowing handler that claims ends the asking, so no handler
// after it sees the touch. Each claimant then receives the touch's Moved, Ended and Cancelled, in
// the same order. Standard handlers receive every phase of the touches that no swallowing
// claimant holds, in order of priority, and cannot claim.
//
// Each phase goes to the handlers as they stood when the phase began: handlers added, removed or
// given a new priority during the phase see the change from the next phase on. Nodes that are not
// on stage receive nothing. When a filter is installed, a targeted handler takes part in a phase
// only while the filter passes it; a claimant that no longer passes gets the touch as cancelled
// and loses its claim, so no handler is left waiting for an end that never comes.
class TouchRouter {
public:
    // Whether `handler` may take part in targeted dispatch; `front` is the current front node.
    using Filter = std::function<bool(const Node& handler, const Node* front)>;

    TouchRouter() = default;
    ~TouchRouter();
    TouchRouter(const TouchRouter&) = delete;
    TouchRouter& operator=(const TouchRouter&) = delete;

    // --- Registration (one per node; registering again changes the settings, keeps the age) ---
    void AddTargeted(Node& node, int priority, bool swallow);
    void AddStandard(Node& node, int priority);
    void Remove(const Node& node);
    // Ignored for nodes that are not registered.
    void SetPriority(const Node& node, int priority);
    void SetSwallow(const Node& node, bool swallow);
    bool IsRegistered(const Node& node) const;
    bool IsTargeted(const Node& node) const;
    // 0 for nodes that are not registered.
    int PriorityOf(const Node& node) const;
    bool SwallowsFor(const Node& node) const;
    // Registered handlers in dispatch order (targeted first, then standard).
    std::vector<const Node*> Handlers() const;
    std::size_t HandlerCount() const;

    // --- Filtering ---------------------------------------------------------------------------
    void SetFilter(Filter filter) { m_filter = std::move(filter); }
    bool HasFilter() const { return static_cast<bool>(m_filter); }
    // The screen framework's rule: a handler passes when it carries `passTag`; otherwise when it
    // and all its ancestors are visible and, while there is a front node, the front node is one of
    // its ancestors (the front node itself does not pass).
    static Filter FrontNodeFilter(int passTag);

    // Weak: cleared when the node leaves the stage or is destroyed. A node not on stage yet may be
    // the front node (a view added to the scene that is about to replace the running one).
    void SetFrontNode(Node* node);
    Node* FrontNode() const { return m_front; }
    // Called by every node as it leaves the stage and as it is destroyed.
    void NodeLeaving(const Node& node);

    // --- Dispatch ----------------------------------------------------------------------------
    // One touch event in world space. A Began for a finger that is already down cancels the
    // earlier touch first; other phases for a finger that is not down are ignored (console line).
    void Dispatch(TouchPhase phase, int id, Point location);
    // Cancels the finger's touch where the finger last was; nothing when it is not down.
    void Cancel(int id);
    // Cancels every finger that is down (the app went to the background, say).
    void CancelAll();
    bool IsTouchDown(int id) const { return m_touches.count(id) != 0; }
    // Handlers that claimed the finger's current touch, in claim order.
    std::vector<const Node*> Claimants(int id) const;

    // Drops every registration, claim and touch (the stage is going away).
    void Clear();

private:
    struct Entry {
        Node* node;  // not owned: a node removes itself when it goes
        bool targeted;
        int priority;
        bool swallow;
        std::uint64_t age;
        bool removed = false;
    };
    struct Down {
        Point start;
        Point last;
        std::vector<std::shared_ptr<Entry>> claims;
    };

    Entry* Find(const Node& node) const;
    void Add(Node& node, bool targeted, int priority, bool swallow);
    std::vector<std::shared_ptr<Entry>> Ordered(bool targeted) const;
    void Deliver(TouchPhase phase, int id, Down& down, Point location);
    bool Passes(const Entry& entry) const;
    void Compact();

    std::vector<std::shared_ptr<Entry>> m_entries;
    std::map<int, Down> m_touches;
    Filter m_filter;
    Node* m_front = nullptr;  // not owned; cleared by NodeLeaving
    std::uint64_t m_nextAge = 1;
    int m_dispatching = 0;
    bool m_dropTouches = false;
};

}  // namespace stage
