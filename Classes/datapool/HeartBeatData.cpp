// The keep-alive timer.
#include "HeartBeatData.h"

#include "SendPacket.h"
#include "SystemTimer.h"

void HeartBeatData::CleanUp() {
    interval = kInterval;
    lastSend = 0;
}

void HeartBeatData::SendHeartBeatData() {
    SendLogicPacket::HeartBeat();
}

void HeartBeatData::Tick(unsigned elapsedMs) {
    (void)elapsedMs;
    const SystemTimer* timer = SystemTimer::GetSingletonPtr();
    if (!timer) return;
    const std::int64_t now = static_cast<std::int64_t>(timer->GetNowTime());
    // With lastSend 0, a clock of 40000 sends nothing and 40001 sends. lastSend then takes the
    // current clock, not the old time plus the interval, so a long stall gives one heartbeat.
    if (lastSend + interval < now) {
        SendHeartBeatData();
        lastSend = now;
    }
}
