// The event queue: the event table, the handlers registered per event id, and the queue the frame tick runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "GameEventDefine.h"
#include "Singleton.h"

struct tGameEventData;
using GameEventHandler = void (*)(const tGameEventData* event, std::uint64_t userValue);

// One registered handler with the value it is called with.
struct tGameEventHandle {
    GameEventHandler function = nullptr;
    std::uint64_t userValue = 0;
    bool removed = false;  // unregistered while its event was being dispatched; dropped afterwards
};

// One event of the table: its id, its registered name and its handlers in registration order.
struct tGameEventDefine {
    GAME_EVENT_ID id = GAME_EVENT_UPDATAUI_SHOW;
    std::int32_t flags = 0;  // carried for every event, always 0
    std::string name;
    std::vector<tGameEventHandle> handlers;
    int dispatching = 0;  // nesting depth of dispatches of this event in progress
};

// One queued or dispatched event: its definition and a copy of the caller's arguments.
struct tGameEventData {
    const tGameEventDefine* define = nullptr;
    std::vector<std::string> args;
};

// Same event id, and the same arguments with the same repeats in any order.
bool operator==(const tGameEventData& a, const tGameEventData& b);
inline bool operator!=(const tGameEventData& a, const tGameEventData& b) {
    return !(a == b);
}

class EventSystem : public Singleton<EventSystem> {
public:
    // Clears everything and builds the 266 definitions of the event table.
    void Initial();
    // Drops the definitions with their handlers, and the queue.
    void Release();

    // False for an id without definition. A pair registered twice is called twice.
    bool RegisterEventFunctionHandle(int id, GameEventHandler handler, std::uint64_t userValue);
    // Removes every entry equal to the pair; false for an id without definition.
    bool UnRegisterEventFunctionHandle(int id, GameEventHandler handler, std::uint64_t userValue);

    // Queues the event unless an equal one is queued (or already ran in this tick); unknown ids are ignored.
    void PushEvent(int id, const std::vector<std::string>& args = {});
    // Runs the handlers at once; the queue is left alone and no duplicate check is made.
    void PushEventAndProcessNow(int id, const std::vector<std::string>& args = {});
    // Runs the queue front to back, events pushed meanwhile included, then clears it.
    void Tick(unsigned elapsedMs);

    // The definition of an id, or null.
    const tGameEventDefine* GetEventDefine(int id) const;
    std::size_t QueuedCount() const { return m_queue.size(); }
    // The events waiting for the next Tick, in push order (read-only: tests and diagnostics).
    const std::deque<tGameEventData>& Queued() const { return m_queue; }

private:
    tGameEventDefine* Find(int id);
    void Dispatch(const tGameEventData& event);

    // Indexed by id; built once by Initial, so queued events may point into it.
    std::vector<tGameEventDefine> m_defines;
    // A deque keeps the event being dispatched in place while its handlers push more.
    std::deque<tGameEventData> m_queue;
    bool m_ticking = false;
};
