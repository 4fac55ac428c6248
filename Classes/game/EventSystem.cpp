// Event queue (placeholder until the event table lands: every id 0..265 is defined, unnamed).
#include "EventSystem.h"

void EventSystem::Initial() {
    m_defines.clear();
    m_queue.clear();
    m_defines.resize(GAME_EVENT_MAX);
    for (int i = 0; i < GAME_EVENT_MAX; ++i) m_defines[i].id = static_cast<GAME_EVENT_ID>(i);
}

void EventSystem::Release() {
    m_defines.clear();
    m_queue.clear();
}

bool EventSystem::RegisterEventFunctionHandle(int id, GameEventHandler handler, std::uint64_t userValue) {
    if (id < 0 || id >= static_cast<int>(m_defines.size())) return false;
    m_defines[id].handlers.emplace_back(handler, userValue);
    return true;
}

bool EventSystem::UnRegisterEventFunctionHandle(int id, GameEventHandler handler, std::uint64_t userValue) {
    if (id < 0 || id >= static_cast<int>(m_defines.size())) return false;
    auto& list = m_defines[id].handlers;
    for (size_t i = 0; i < list.size();) {
        if (list[i].first == handler && list[i].second == userValue) {
            list.erase(list.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    return true;
}

void EventSystem::PushEvent(int id, const std::vector<std::string>& args) {
    if (id < 0 || id >= static_cast<int>(m_defines.size())) return;
    m_queue.push_back(tGameEventData{&m_defines[id], args});
}

void EventSystem::PushEventAndProcessNow(int id, const std::vector<std::string>& args) {
    if (id < 0 || id >= static_cast<int>(m_defines.size())) return;
    tGameEventData event{&m_defines[id], args};
    auto handlers = m_defines[id].handlers;
    for (auto& [fn, user] : handlers) {
        if (fn) fn(&event, user);
    }
}

void EventSystem::Tick(unsigned) {
    for (size_t i = 0; i < m_queue.size(); ++i) {
        tGameEventData event = m_queue[i];
        auto handlers = event.define->handlers;
        for (auto& [fn, user] : handlers) {
            if (fn) fn(&event, user);
        }
    }
    m_queue.clear();
}
