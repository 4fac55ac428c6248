// One gained-goods list: items with gold, gems and experience, handed from a handler to the reward screens.
#pragma once

class GetGoods {
public:
    GetGoods() = default;
    void Release() {}
};
