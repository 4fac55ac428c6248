// The store of the tower as entered; filled by its packet handlers, read by the screens.
#pragma once

class StairRetEnterData {
public:
    StairRetEnterData() = default;
    void Release() {}
};
