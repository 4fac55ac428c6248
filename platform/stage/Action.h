// Timed changes of a node's properties: the action base, timed and instant actions, and the
// composites that chain, repeat and ease them.
#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "Object.h"

namespace stage {

class ActionManager;
class Node;

// One action runs on one node at a time. Time reaches it through Advance, which hands back the
// part of the step it did not need, so a chain moves on within the same step.
class Action : public Object {
public:
    static constexpr float kEndless = std::numeric_limits<float>::infinity();

    Action();

    // Binds to `target` and takes the start values. Called by Node::RunAction and by composites.
    void Start(Node* target);
    // Advances by dt seconds; returns the unused time (non-zero only when the action finished).
    float Advance(float dt);
    // Unbinds; restores what the action promised to restore. Safe to call when not running.
    void Stop();

    bool IsRunning() const { return m_target != nullptr; }
    bool IsDone() const { return m_done; }
    // Not owned: the node owns its place in the tree; the action manager drops its actions when
    // the node goes.
    Node* Target() const { return m_target; }
    virtual float Duration() const = 0;

    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

protected:
    virtual void OnStart() {}
    virtual float OnAdvance(float dt) = 0;
    virtual void OnStop() {}
    void Finish() { m_done = true; }

private:
    friend class ActionManager;

    Node* m_target = nullptr;
    bool m_done = false;
    int m_tag = -1;
    // The manager running this action and the action's place in its list, so stopping one action
    // looks nothing up. Only a hint: the manager checks that the place still holds this action.
    ActionManager* m_manager = nullptr;
    std::size_t m_slot = 0;
    // The node's other running actions, in start order (kept by the manager while this one runs).
    Action* m_prevOnTarget = nullptr;
    Action* m_nextOnTarget = nullptr;
};

// Runs over a fixed duration; subclasses map progress 0..1 to property values in Apply.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration);
    float Duration() const override { return m_duration; }
    // Sets the properties for progress t in 0..1 (eases call it with a reshaped t).
    virtual void Apply(float t) = 0;

protected:
    void OnStart() override;
    float OnAdvance(float dt) override;
    virtual void Begin() {}

private:
    float m_duration;
    float m_elapsed = 0.0f;
};

// Acts once, on its first step, and takes no time.
class InstantAction : public Action {
public:
    float Duration() const override { return 0.0f; }

protected:
    float OnAdvance(float dt) override;
    virtual void Perform() = 0;
};

// The fixed list of a composite's actions, each held. The first few sit in place, so a short
// composite and its list are one block and reaching a child is one load.
class ActionList {
public:
    // Retains each of the `count` actions (none may be null).
    ActionList(Action* const* actions, std::size_t count);
    explicit ActionList(const std::vector<Ptr<Action>>& actions);
    ~ActionList();
    ActionList(const ActionList&) = delete;
    ActionList& operator=(const ActionList&) = delete;

    std::size_t Size() const { return m_count; }
    Action* operator[](std::size_t i) const { return m_items[i]; }
    Action* const* begin() const { return m_items; }
    Action* const* end() const { return m_items + m_count; }

private:
    static constexpr std::size_t kInPlace = 5;
    // Room for `count` actions, not yet filled.
    explicit ActionList(std::size_t count);

    Action* m_inPlace[kInPlace];
    std::unique_ptr<Action*[]> m_spill;  // only for longer lists
    Action** m_items;
    std::size_t m_count;
};

// Runs its actions one after the other; leftover time flows into the next one.
class SequenceAction final : public Action {
public:
    explicit SequenceAction(std::vector<Ptr<Action>> actions);
    // The `count` actions in order (none may be null).
    SequenceAction(Action* const* actions, std::size_t count);
    float Duration() const override;

protected:
    void OnStart() override;
    float OnAdvance(float dt) override;
    void OnStop() override;

private:
    ActionList m_actions;
    std::size_t m_index = 0;
};

// Runs its action `times` times (kForever: until stopped). An endless repeat of an action that
// takes no time runs it once per step instead of spinning.
class RepeatAction final : public Action {
public:
    static constexpr unsigned kForever = std::numeric_limits<unsigned>::max();

    RepeatAction(Ptr<Action> action, unsigned times);
    float Duration() const override;

protected:
    void OnStart() override;
    float OnAdvance(float dt) override;
    void OnStop() override;

private:
    Ptr<Action> m_action;
    unsigned m_times;
    unsigned m_count = 0;
};

// Reshapes the progress of a timed action: fast at first, slowing to the end (sine out).
class EaseSineOutAction final : public IntervalAction {
public:
    explicit EaseSineOutAction(Ptr<IntervalAction> action);
    void Apply(float t) override;

protected:
    void Begin() override;
    void OnStop() override;

private:
    Ptr<IntervalAction> m_action;
};

}  // namespace stage
