// Test helper: the events pushed so far and not yet run, read from the event queue in push order.
#pragma once

#include <string>
#include <vector>

namespace testenv {

struct PushedEvent {
    int id = -1;
    std::vector<std::string> args;
};

// How to use: after the code under test pushed its events and before EventSystem::Tick runs them,
//
//   testenv::PushedEvents events;
//   EXPECT_EQ(events.Ids(), (std::vector<int>{37}));
//   EXPECT_EQ(events.ArgsOf(37), (std::vector<std::string>{"4"}));
//
// Every read looks at the queue again; without an EventSystem the list is empty.
class PushedEvents {
public:
    std::vector<PushedEvent> All() const;
    std::vector<int> Ids() const;
    bool Has(int id) const;
    // The arguments of the first queued event of that id; empty when there is none.
    std::vector<std::string> ArgsOf(int id) const;
};

}  // namespace testenv
