// The event queue: builds the event table, keeps handlers per id, dedupes pushes and runs the queue.
#include "EventSystem.h"

#include <algorithm>
#include <iterator>

namespace {

struct EventName {
    int id;
    const char* name;
};

#define GAME_EVENT_NAME(id, identifier) {identifier, #identifier},
#define GAME_EVENT_NAME_AS(id, identifier, name) {identifier, name},
constexpr EventName kEventNames[] = {GAME_EVENT_LIST(GAME_EVENT_NAME, GAME_EVENT_NAME_AS)};
#undef GAME_EVENT_NAME
#undef GAME_EVENT_NAME_AS

constexpr bool NamesFollowTheIds() {
    for (int i = 0; i < static_cast<int>(std::size(kEventNames)); ++i) {
        if (kEventNames[i].id != i) return false;
    }
    return true;
}
static_assert(std::size(kEventNames) == GAME_EVENT_MAX, "one name per event id");
static_assert(NamesFollowTheIds(), "the name table runs through the ids in order, without gaps");

// Up to this many arguments, equality counts repeats in place; longer lists are compared sorted.
constexpr std::size_t kCountedCompareLimit = 16;

}  // namespace

bool operator==(const tGameEventData& a, const tGameEventData& b) {
    const bool sameId = (a.define && b.define) ? a.define->id == b.define->id : a.define == b.define;
    if (!sameId || a.args.size() != b.args.size()) return false;
    if (a.args == b.args) return true;
    // Events carry a few arguments: count each one on both sides rather than sort copies.
    if (a.args.size() <= kCountedCompareLimit) {
        for (const std::string& arg : a.args) {
            if (std::count(a.args.begin(), a.args.end(), arg) !=
                std::count(b.args.begin(), b.args.end(), arg)) {
                return false;
            }
        }
        return true;
    }
    std::vector<std::string> left = a.args;
    std::vector<std::string> right = b.args;
    std::sort(left.begin(), left.end());
    std::sort(right.begin(), right.end());
    return left == right;
}

void EventSystem::Initial() {
    m_queue.clear();
    m_defines.clear();
    m_defines.resize(GAME_EVENT_MAX);
    for (const EventName& entry : kEventNames) {
        tGameEventDefine& define = m_defines[static_cast<std::size_t>(entry.id)];
        define.id = static_cast<GAME_EVENT_ID>(entry.id);
        define.name = entry.name;
    }
}

void EventSystem::Release() {
    m_queue.clear();
    m_defines.clear();
}

tGameEventDefine* EventSystem::Find(int id) {
    if (id < 0 || id >= static_cast<int>(m_defines.size())) return nullptr;
    return &m_defines[static_cast<std::size_t>(id)];
}

const tGameEventDefine* EventSystem::GetEventDefine(int id) const {
    if (id < 0 || id >= static_cast<int>(m_defines.size())) return nullptr;
    return &m_defines[static_cast<std::size_t>(id)];
}

bool EventSystem::RegisterEventFunctionHandle(int id, GameEventHandler handler, std::uint64_t userValue) {
    tGameEventDefine* define = Find(id);
    if (!define) return false;
    define->handlers.push_back(tGameEventHandle{handler, userValue});
    return true;
}

bool EventSystem::UnRegisterEventFunctionHandle(int id, GameEventHandler handler, std::uint64_t userValue) {
    tGameEventDefine* define = Find(id);
    if (!define) return false;
    auto matches = [&](const tGameEventHandle& h) {
        return h.function == handler && h.userValue == userValue;
    };
    if (define->dispatching > 0) {
        // The dispatch in progress walks this list by index: mark now, drop when it is done.
        for (tGameEventHandle& h : define->handlers) {
            if (matches(h)) h.removed = true;
        }
    } else {
        auto& list = define->handlers;
        list.erase(std::remove_if(list.begin(), list.end(), matches), list.end());
    }
    return true;
}

void EventSystem::PushEvent(int id, const std::vector<std::string>& args) {
    tGameEventDefine* define = Find(id);
    if (!define) return;
    tGameEventData event{define, args};
    // Events that already ran this tick are still queued, so a repeat of one of them is dropped too.
    for (const tGameEventData& queued : m_queue) {
        if (queued == event) return;
    }
    m_queue.push_back(std::move(event));
}

void EventSystem::PushEventAndProcessNow(int id, const std::vector<std::string>& args) {
    tGameEventDefine* define = Find(id);
    if (!define) return;
    const tGameEventData event{define, args};
    Dispatch(event);
}

void EventSystem::Dispatch(const tGameEventData& event) {
    tGameEventDefine* define = Find(event.define->id);
    if (!define) return;
    ++define->dispatching;
    // Handlers registered during this dispatch wait for the next event; removed ones are not called again.
    const std::size_t count = define->handlers.size();
    for (std::size_t i = 0; i < count; ++i) {
        const tGameEventHandle handle = define->handlers[i];  // a copy: a handler may grow the list
        if (handle.removed || !handle.function) continue;
        handle.function(&event, handle.userValue);
    }
    if (--define->dispatching == 0) {
        auto& list = define->handlers;
        list.erase(
            std::remove_if(list.begin(), list.end(), [](const tGameEventHandle& h) { return h.removed; }),
            list.end());
    }
}

void EventSystem::Tick(unsigned) {
    // A Tick from inside a handler would clear the queue under the walk; the running walk covers it.
    if (m_ticking) return;
    m_ticking = true;
    // By index: handlers append while we walk, and what they append runs in this same walk.
    for (std::size_t i = 0; i < m_queue.size(); ++i) Dispatch(m_queue[i]);
    m_queue.clear();
    m_ticking = false;
}
