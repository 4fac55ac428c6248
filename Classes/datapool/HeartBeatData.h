// The keep-alive: sends the heartbeat request every 40 seconds of the frame clock while the pool runs.
#pragma once

#include <cstdint>

class HeartBeatData {
public:
    static constexpr std::int64_t kInterval = 40000;

    HeartBeatData() = default;

    // The interval back to 40 s and no heartbeat sent yet.
    void CleanUp();
    void Initial() { CleanUp(); }
    void Release() { CleanUp(); }

    void SendHeartBeatData();
    // Sends once the frame clock has passed the last heartbeat by more than the interval; nothing
    // without the clock. The elapsed time is not used: the clock is the reference.
    void Tick(unsigned elapsedMs);

    std::int64_t GetLastSend() const { return lastSend; }

private:
    std::int64_t interval = kInterval;
    std::int64_t lastSend = 0;
};
