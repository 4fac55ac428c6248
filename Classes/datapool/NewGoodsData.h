// The store of the items newly gained since the bag was last opened; filled by its packet handlers, read by
// the screens.
#pragma once

class NewGoodsData {
public:
    NewGoodsData() = default;
    void Release() {}
};
