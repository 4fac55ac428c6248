// GCChatPacket (65): chat messages for the channels.
#pragma once

#include <cstdint>

#include "Chat/ChatDataStruct.h"
#include "Packet.h"

class GCChatPacket final : public PacketOf<GCChatPacket, 65> {
public:
    static constexpr int kMessageCapacity = 50;

    int Execute(Player* player) override;

    // The messages carried and usable: the received count within 0..50.
    int Count() const { return ReceivedCount(m_count, kMessageCapacity); }

    template <class IO>
    void Transfer(IO& io) {
        io.List(m_count, m_messages);
    }

    std::int32_t m_count = 0;
    CHAT_DATA_STRUCT m_messages[kMessageCapacity];
};
