// The store of the ranking lists; filled by its packet handlers, read by the screens.
#pragma once

class Ranklistdata {
public:
    Ranklistdata() = default;
    void Initial() {}
    void Release() {}
};
