// The paid-press gate: held from a passing press until its answer, a later generic result, or the
// time-out on its view.
#include "PaidPressGate.h"

#include <cstdint>
#include <utility>

#include "DynamicLoadingUI.h"
#include "stage/Node.h"
#include "system/Console.h"

static_assert(PaidPressGate::kTimeout == DynamicLoading::kTimeout,
              "a held press opens when the loading overlay gives up");

PaidPressGate::PaidPressGate(stage::Node* owner, std::string name)
    : m_owner(owner), m_name(std::move(name)) {
    // The address too: two gates of one view never share a timer, whatever their names.
    m_timerKey = "PaidPressGate:" + m_name + ":" +
                 std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

PaidPressGate::~PaidPressGate() {
    // A member of its owner goes before the owner's node part, which is still whole here.
    if (m_owner) m_owner->Unschedule(m_timerKey);
}

bool PaidPressGate::Pass() {
    // A result counted after the held press passed is that press's refusal.
    if (m_held && sm_results != m_resultsAtPass) Open();
    if (m_held) {
        sys::ConsoleLog("paid press held: %s waits for its answer", m_name.c_str());
        return false;
    }
    m_held = true;
    m_resultsAtPass = sm_results;
    if (m_owner) m_owner->ScheduleOnce(m_timerKey, [this](float) { Open(); }, kTimeout);
    return true;
}

void PaidPressGate::Open() {
    m_held = false;
    if (m_owner) m_owner->Unschedule(m_timerKey);
}
