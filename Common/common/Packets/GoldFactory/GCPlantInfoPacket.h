// GCPlantInfoPacket (474): a gold factory under a 16-bit mask; each part travels only with its bit.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "LandInfo.h"
#include "Packet.h"
#include "XGuid.h"

class GCPlantInfoPacket final : public PacketOf<GCPlantInfoPacket, 474> {
public:
    static constexpr std::uint16_t kProducer = 0x1;
    static constexpr std::uint16_t kListPos = 0x2;
    static constexpr std::uint16_t kLandCount = 0x4;
    static constexpr std::uint16_t kLands = 0x8;
    static constexpr std::uint16_t kRaids = 0x10;
    static constexpr std::uint16_t kRecharge = 0x20;
    static constexpr std::uint16_t kName = 0x40;
    static constexpr std::uint16_t kMergeTime = 0x80;
    static constexpr std::uint16_t kMergeCount = 0x100;
    static constexpr std::uint16_t kGainBonus = 0x200;
    static constexpr int kLandCapacity = 6;
    static constexpr int kRaidCapacity = 50;

    int Execute(Player* player) override;

    bool Has(std::uint16_t part) const { return (m_mask & part) != 0; }
    // The guards carried and usable: the received count within 0..50.
    int RaidCount() const { return ReceivedCount(m_raidCount, kRaidCapacity); }

    // 11 bytes and the parts of the mask. The land count travels under its own bit, the lands it
    // counts under the next one.
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_mask);
        io.Guid(m_owner);
        io.Int(m_otherPlayer);
        if (Has(kProducer)) io.Guid(m_producer);
        if (Has(kListPos)) io.Int(m_listPos);
        if (Has(kLandCount)) {
            io.Int(m_landCount);
            io.Counted(m_landCount, kLandCapacity);  // refused here, with or without the lands
        }
        if (Has(kLands)) {
            io.Elements(m_lands, m_landCount);
            io.Int(m_factoryValue);
        }
        if (Has(kRaids)) io.List(m_raidCount, m_raids);
        if (Has(kRecharge)) io.Int(m_rechargeCount);
        if (Has(kName)) io.Text(m_name);
        if (Has(kMergeTime)) io.Int(m_mergeSeconds);
        if (Has(kMergeCount)) io.Int(m_mergeCount);
        if (Has(kGainBonus)) io.Int(m_gainBonus);
    }

    std::uint16_t m_mask = 0;
    X_GUID m_owner;                  // the factory's owner
    std::uint8_t m_otherPlayer = 0;  // 0 the player's own factory
    X_GUID m_producer;               // the hero placed as producer
    std::int32_t m_listPos = -1;     // sent back with a change of producer
    std::int32_t m_landCount = 0;    // opened lands
    LandInfo m_lands[kLandCapacity];
    std::int32_t m_factoryValue = 0;
    std::int32_t m_raidCount = 0;
    LandPIPInfo m_raids[kRaidCapacity];
    std::int32_t m_rechargeCount = 0;
    FixedText<32> m_name;             // the factory's name; may fill all 32 bytes
    std::int32_t m_mergeSeconds = 0;  // the store keeps milliseconds
    std::int32_t m_mergeCount = 0;
    std::int32_t m_gainBonus = 0;
};
