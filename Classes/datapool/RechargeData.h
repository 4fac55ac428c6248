// The player's recharge state (which offers were bought, the first-recharge flags); owned by the player
// record.
#pragma once

#include <vector>

class GCRetHumanDetailAttrPacket;

class RechargeData {
public:
    static constexpr int kFlagCount = 15;

    RechargeData() = default;
    virtual ~RechargeData() = default;

    // One flag per recharge tier (line k of the recharge table): bought before. Empty until loaded.
    virtual std::vector<bool> getRechargedVec() const { return m_recharged; }
    virtual bool getFirstCharge() const { return m_firstCharge; }
    virtual bool getFirstChargeReward() const { return m_firstChargeReward; }

    // Takes what the player detail carries: bit 20 the first-recharge flags, bit 34 the bought flags.
    // Parts the packet does not carry keep their state; null changes nothing.
    void load(const GCRetHumanDetailAttrPacket* packet);

private:
    std::vector<bool> m_recharged;
    bool m_firstCharge = false;
    bool m_firstChargeReward = false;
};
