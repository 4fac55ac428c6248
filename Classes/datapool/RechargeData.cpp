// The recharge state from the player-detail packet.
#include "RechargeData.h"

#include "Player/GCRetHumanDetailAttrPacket.h"

namespace {

// Picks the recharge state out of a player-detail packet, where mask bits tell which parts are
// present; a part whose bit is clear leaves the earlier state untouched.
constexpr int kRechargeStateBit = 20;
constexpr int kValueBlockBit = 34;
constexpr int kFirstChargeFlag = 1 << 1;
constexpr int kFirstChargeRewardFlag = 1 << 2;

}  // namespace

static_assert(RechargeData::kFlagCount == GCRetHumanDetailAttrPacket::kRechargedFlagCount,
              "one flag per value the block carries");

void RechargeData::load(const GCRetHumanDetailAttrPacket* packet) {
    if (!packet) return;
    if (packet->m_mask.isSetBit(kRechargeStateBit)) {
        // Both flags are rewritten together: a state of 6 sets both, 4 sets only the reward flag.
        m_firstCharge = (packet->m_rechargeState & kFirstChargeFlag) != 0;
        m_firstChargeReward = (packet->m_rechargeState & kFirstChargeRewardFlag) != 0;
    }
    if (packet->m_mask.isSetBit(kValueBlockBit)) {
        // Sizes the vector, empty until the first load, before the loop writes by index.
        m_recharged.assign(kFlagCount, false);
        for (int i = 0; i < kFlagCount; ++i)
            m_recharged[static_cast<std::size_t>(i)] = packet->RechargedFlag(i) != 0;
    }
}
