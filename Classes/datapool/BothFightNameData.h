// The store of the names of both sides of the current fight; filled by its packet handlers, read by the
// screens.
#pragma once

class BothFightNameData {
public:
    BothFightNameData() = default;
    void Release() {}
};
