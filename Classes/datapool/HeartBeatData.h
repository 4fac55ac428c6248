// The store of the heartbeat the client sends while logged in; filled by its packet handlers, read by the
// screens.
#pragma once

class HeartBeatData {
public:
    HeartBeatData() = default;
    void Initial() {}
    void Release() {}
    void Tick(unsigned elapsedMs) { (void)elapsedMs; }
};
