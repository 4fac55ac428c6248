// Runs the actions of every node, in the order they were started, once per frame.
#pragma once

#include <cstddef>
#include <unordered_map>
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
    void RemoveAllFromTarget(const Node* target);
    Action* FindByTag(const Node* target, int tag) const;
    std::size_t CountFor(const Node* target) const;
    std::size_t Count() const { return m_entries.size(); }

    // Advances every action whose node is running; actions of other nodes wait. Actions started
    // during the frame begin with the next one; actions stopped during it stop at once. Each node
    // is retained while its actions run, so an action may remove its own node.
    void Update(float dt);
    void Clear();

private:
    struct Entry {
        Node* target;  // not owned: a node drops its entries when it goes
        Ptr<Action> action;
    };
    void Erase(std::vector<Entry>::iterator it);

    std::vector<Entry> m_entries;
    // Entries per node, so the cleanup of the many nodes without actions costs nothing.
    std::unordered_map<const Node*, std::size_t> m_perTarget;
};

}  // namespace stage
