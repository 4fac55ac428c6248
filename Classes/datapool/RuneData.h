// The store of the rune loot list; filled by its packet handlers, read by the screens.
#pragma once

class RuneData {
public:
    RuneData() = default;
    void Release() {}
};
