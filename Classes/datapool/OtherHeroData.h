// The store of another player's hero being shown; filled by its packet handlers, read by the screens.
#pragma once

class OtherHeroData {
public:
    OtherHeroData() = default;
    void Release() {}
};
