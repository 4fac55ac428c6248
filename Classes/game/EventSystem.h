// The event queue: handlers per event id, a queue run by the frame tick. (Foundation placeholder.)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GameEventDefine.h"
#include "Singleton.h"

struct tGameEventData;
using GameEventHandler = void (*)(const tGameEventData* event, std::uint64_t userValue);

struct tGameEventDefine {
    GAME_EVENT_ID id;
    std::string name;
    std::vector<std::pair<GameEventHandler, std::uint64_t>> handlers;
};

struct tGameEventData {
    tGameEventDefine* define = nullptr;
    std::vector<std::string> args;
};

class EventSystem : public Singleton<EventSystem> {
public:
    void Initial();
    void Release();
    bool RegisterEventFunctionHandle(int id, GameEventHandler handler, std::uint64_t userValue);
    bool UnRegisterEventFunctionHandle(int id, GameEventHandler handler, std::uint64_t userValue);
    void PushEvent(int id, const std::vector<std::string>& args = {});
    void PushEventAndProcessNow(int id, const std::vector<std::string>& args = {});
    void Tick(unsigned elapsedMs);

private:
    std::vector<tGameEventDefine> m_defines;
    std::vector<tGameEventData> m_queue;
};
