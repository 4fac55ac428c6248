// The store of the player's bag of goods, equipment and runes; filled by its packet handlers, read by the
// screens.
#pragma once

class SelfBagData {
public:
    SelfBagData() = default;
    void Initial() {}
    void Release() {}
};
