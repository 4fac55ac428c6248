// The store of the friend list and friend search; filled by its packet handlers, read by the screens.
#pragma once

class GoodFriendData {
public:
    GoodFriendData() = default;
    void Release() {}
};
