// The store of the fight being replayed; filled by its packet handlers, read by the screens.
#pragma once

class BattleData {
public:
    BattleData() = default;
    void Initial() {}
    void Release() {}
};
