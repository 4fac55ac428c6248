// GCLandInfoPacket (475): a delta of one land under a 16-bit mask, its parts out of bit order.
#pragma once

#include <cstdint>

#include "Packet.h"
#include "XGuid.h"

class GCLandInfoPacket final : public PacketOf<GCLandInfoPacket, 475> {
public:
    static constexpr std::uint16_t kProduceType = 0x1;
    static constexpr std::uint16_t kProduceIndex = 0x2;
    static constexpr std::uint16_t kProduceTimes = 0x4;
    static constexpr std::uint16_t kBonusRate = 0x8;
    static constexpr std::uint16_t kYield = 0x10;
    static constexpr std::uint16_t kLandState = 0x20;
    static constexpr std::uint16_t kEndTime = 0x40;

    int Execute(Player* player) override;

    bool Has(std::uint16_t part) const { return (m_mask & part) != 0; }

    // 14 bytes, then the parts in the order 0x1, 0x2, 0x4, 0x20, 0x8, 0x10, 0x40.
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_mask);
        io.Guid(m_owner);
        io.Int(m_landIndex);
        if (Has(kProduceType)) io.Int(m_produceType);
        if (Has(kProduceIndex)) io.Int(m_produceIndex);
        if (Has(kProduceTimes)) {
            io.Int(m_produceTime);
            io.Int(m_produceTotal);
        }
        if (Has(kLandState)) io.Int(m_landState);
        if (Has(kBonusRate)) io.Int(m_bonusRate);
        if (Has(kYield)) io.Int(m_yieldNum);
        if (Has(kEndTime)) io.Int(m_endTime);
    }

    std::uint16_t m_mask = 0;
    X_GUID m_owner;  // the factory's owner
    std::int32_t m_landIndex = -1;
    std::uint8_t m_produceType = 255;  // production menu
    std::int32_t m_produceIndex = -1;  // option chosen in the menu
    std::int32_t m_produceTime = 0;    // seconds still to run
    std::int32_t m_produceTotal = 0;   // seconds of one whole production
    std::uint8_t m_landState = 255;    // 1 clears the land's production values
    std::int32_t m_bonusRate = 0;
    std::int32_t m_yieldNum = 0;
    std::int32_t m_endTime = 0;  // time of day at which production ends
};
