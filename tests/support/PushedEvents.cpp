// Test helper: reads the event queue through its read-only view.
#include "PushedEvents.h"

#include "EventSystem.h"

namespace testenv {

// Copies the waiting events out of the EventSystem queue without removing them; the other queries
// each take a fresh copy through All, so their answers change once the queue is run.
std::vector<PushedEvent> PushedEvents::All() const {
    std::vector<PushedEvent> events;
    const EventSystem* system = EventSystem::GetSingletonPtr();
    if (!system) return events;
    for (const tGameEventData& queued : system->Queued()) {
        // An event without a definition is kept under id -1, so counts still match the queue.
        events.push_back({queued.define ? static_cast<int>(queued.define->id) : -1, queued.args});
    }
    return events;
}

std::vector<int> PushedEvents::Ids() const {
    std::vector<int> ids;
    for (const PushedEvent& event : All()) ids.push_back(event.id);
    return ids;
}

bool PushedEvents::Has(int id) const {
    for (const PushedEvent& event : All()) {
        if (event.id == id) return true;
    }
    return false;
}

// Use Has to tell an event without arguments from a missing one.
std::vector<std::string> PushedEvents::ArgsOf(int id) const {
    for (const PushedEvent& event : All()) {
        if (event.id == id) return event.args;
    }
    return {};
}

}  // namespace testenv
