// The store of the hero, equipment and goods handbooks; filled by its packet handlers, read by the screens.
#pragma once

class HandBookData {
public:
    HandBookData() = default;
    void Release() {}
};
