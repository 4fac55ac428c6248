// The store of the tournament; filled by its packet handlers, read by the screens.
#pragma once

class MagnificentMatchData {
public:
    MagnificentMatchData() = default;
    void init() {}
    void Release() {}
};
