// GCRetRuneLootListPacket (581): the players that can be looted, 61 bytes each.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "Packet.h"

// One player on the loot list.
struct RuneLootData {
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_player);
        io.Text(m_name);
        io.Int(m_portrait);
        io.Int(m_level);
        io.Int(m_value);
        io.Int(m_state);
        io.Int(m_entryValue);
    }

    X_GUID m_player;
    FixedText<32> m_name;
    std::int32_t m_portrait = -1;  // hero table id of the icon
    std::int32_t m_level = 0;
    std::int64_t m_value = 0;
    std::uint8_t m_state = 0;  // with the player's own state, selects the status text
    std::int32_t m_entryValue = 0;
};

class GCRetRuneLootListPacket final : public PacketOf<GCRetRuneLootListPacket, 581> {
public:
    static constexpr int kCapacity = 5;

    int Execute(Player* player) override;

    // The players carried and usable: the received count within 0..5.
    int Count() const { return ReceivedCount(m_count, kCapacity); }

    template <class IO>
    void Transfer(IO& io) {
        io.List(m_count, m_players);
    }

    std::int32_t m_count = 0;
    RuneLootData m_players[kCapacity];
};
