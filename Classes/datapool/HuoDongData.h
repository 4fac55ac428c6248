// The store of the activity list; filled by its packet handlers, read by the screens.
#pragma once

class HuoDongData {
public:
    HuoDongData() = default;
    void Initial() {}
    void Release() {}
};
