// The shop screen's view. (Placeholder until the shops land: only the tab it opens with.)
#pragma once

class SecretStoreUIView {
public:
    // The tab the shop opens with when it is next built: 3 recharge, 2 VIP, 1 items, any other
    // value the mystery shop. The shop sets -1 again after opening.
    static inline int s_beginType = -1;
};
