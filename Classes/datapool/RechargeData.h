// The player's recharge state (which offers were bought, the first-recharge flags); owned by the player
// record.
#pragma once

class RechargeData {
public:
    RechargeData() = default;
    virtual ~RechargeData() = default;
};
