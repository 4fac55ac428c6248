// The store of the guilds, the own guild and its members; filled by its packet handlers, read by the screens.
#pragma once

class FactionPoolData {
public:
    FactionPoolData() = default;
    void Initial() {}
    void Release() {}
};
