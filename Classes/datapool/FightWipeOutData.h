// The store of the results of the last sweep; filled by its packet handlers, read by the screens.
#pragma once

class FightWipeOutData {
public:
    FightWipeOutData() = default;
    void Release() {}
};
