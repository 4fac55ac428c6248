// The store of the slots of the item shop; filled by its packet handlers, read by the screens.
#pragma once

class ShopData {
public:
    ShopData() = default;
    void Initial() {}
    void Release() {}
};
