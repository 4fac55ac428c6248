// GCFightReportPacket (157): one fight report of the ladder or of a duel; 120 bytes.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "Packet.h"
#include "XGuid.h"

class GCFightReportPacket final : public PacketOf<GCFightReportPacket, 157> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_reportType);
        io.Guid(m_other);
        io.Int(m_saveId);
        io.Int(m_robot);
        io.Int(m_time);
        io.Int(m_rankBefore);
        io.Int(m_rankAfter);
        io.Int(m_badge);
        io.Int(m_challenger);
        io.Text(m_challengerName);
        io.Text(m_otherName);
        io.Int(m_won);
        io.Int(m_unused1);
        io.Int(m_unused2);
    }

    // A report without the other player's guid is a duel report, any other a ladder report.
    bool IsDuelReport() const { return m_other.IsNone(); }

    std::int32_t m_reportType = -1;
    X_GUID m_other;              // the other player
    std::int32_t m_saveId = -1;  // the key of the replay
    std::int32_t m_robot = 0;    // 1 when the other side is a robot
    std::int64_t m_time = 0;     // seconds
    std::int32_t m_rankBefore = -1;
    std::int32_t m_rankAfter = -1;
    std::int32_t m_badge = 0;
    std::int32_t m_challenger = 0;   // 1 when the player was the challenger
    FixedText<32> m_challengerName;  // may fill all 32 bytes
    FixedText<32> m_otherName;
    std::int32_t m_won = 0;  // 1 when the player won
    std::int32_t m_unused1 = 0;
    std::int32_t m_unused2 = 0;
};
