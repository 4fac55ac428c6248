// The store of the world boss state; filled by its packet handlers, read by the screens.
#pragma once

class WorldBossData {
public:
    WorldBossData() = default;
    void init() {}
    void Release() {}
};
