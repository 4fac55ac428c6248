// Holds a paid press (one that spends gems or gold with no question first) until its answer, so a
// double tap, or a second tap while the answer is on its way, never pays twice.
#pragma once

#include <string>

namespace stage {
class Node;
}  // namespace stage

// A value member of the view that owns the button, one per paid button (buttons sharing one answer
// may share one gate). The press handler sends only when Pass() is true. What opens a held gate:
// the controller's Open() when the answer's event arrives (also while the screen is not in front), a
// generic result from the server after the press (the server answers in order, so a refusal comes
// before anything the next press could cause), kTimeout seconds of the view's stage time, or the
// view going away with the gate.
class PaidPressGate {
public:
    // The loading overlay gives up after as long.
    static constexpr float kTimeout = 15.0f;

    // `owner` is the view holding this gate as a member (it carries the time-out timer); `name` says
    // in the console which press was held.
    PaidPressGate(stage::Node* owner, std::string name);
    ~PaidPressGate();
    PaidPressGate(const PaidPressGate&) = delete;
    PaidPressGate& operator=(const PaidPressGate&) = delete;

    // True when nothing waits: the caller sends, and the gate holds from now on. False while a press
    // waits: the caller sends nothing, and one console line names the gate.
    bool Pass();
    // The answer arrived: the next press passes.
    void Open();
    bool IsHeld() const { return m_held; }
    const std::string& getName() const { return m_name; }

    // The generic result handler calls this for every result packet before it acts on it.
    static void ResultArrived() { ++sm_results; }

private:
    stage::Node* m_owner;  // not owned: the view this gate is a member of
    std::string m_name;
    std::string m_timerKey;
    bool m_held = false;
    unsigned m_resultsAtPass = 0;  // results counted when the held press passed

    static inline unsigned sm_results = 0;
};
