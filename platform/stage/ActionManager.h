// Runs the actions of every node, in the order they were started, once per frame.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Object.h"

namespace stage {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Retains `action` and starts it on `target`.
    void Add(Node* target, Action* action);
    // Stops and drops the action (its restore promises are kept).
    void Remove(Action* action);
    void RemoveAllFromTarget(Node* target);
    // The same through whichever manager runs the node's actions (none: nothing to do).
    static void RemoveAllOf(Node* target);
    Action* FindByTag(const Node* target, int tag) const;
    std::size_t CountFor(const Node* target) const;
    std::size_t Count() const { return m_entries.size() - m_dead; }

    // Advances every action whose node is running; actions of other nodes wait. Actions started
    // during the frame begin with the next one; actions stopped during it stop at once. Each node
    // is retained while its actions run, so an action may remove its own node.
    void Update(float dt);
    void Clear();

private:
    struct Entry {
        Node* target;  // not owned: a node drops its entries when it goes
        Ptr<Action> action;
        bool dead = false;
    };
    // One (node, action) step of a frame; both are held while the frame runs.
    struct Step {
        Ptr<Node> target;
        Ptr<Action> action;
    };
    // The live entry of `action` in m_entries, or null.
    Entry* Find(const Action* action);
    // Takes a live entry out of the index by node; its slot in m_entries stays until DropDead.
    void Forget(Entry& entry);
    void DropDead();
    void CompactIfMostlyDead();

    // Every entry in start order, including dead ones not yet dropped. Each live action keeps its
    // slot here; a compaction renumbers them.
    std::vector<Entry> m_entries;
    std::size_t m_dead = 0;
    // Links `action` at the end of its node's list / takes it out of it. The list's head lives in
    // the node (Node::m_firstAction and the rest), so nothing here is looked up by node.
    static void Link(Node* target, Action* action);
    static void Unlink(Node* target, Action* action);
    // The first of the node's actions when this manager runs them, or null.
    Action* FirstOf(const Node* target) const;
    // Empties the node lists of every live entry (the nodes outlive the entries).
    void UnlinkAll();

    // The frame's steps, kept from frame to frame so its buffer is not asked for again each frame;
    // an update started from inside an action (a nested frame) takes a list of its own.
    std::vector<Step> m_steps;
    bool m_updating = false;
};

}  // namespace stage
