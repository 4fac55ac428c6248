// GCHandbookPacket (484): the hand books.
#pragma once

#include <cstdint>

#include "HandbookNum.h"
#include "Packet.h"

// Full size: a 4-byte count and three books of 8 + 256 * 8 = 2056 bytes, 6172 in all.
class GCHandbookPacket final : public PacketOf<GCHandbookPacket, 484> {
public:
    static constexpr int kCapacity = 3;

    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.List(m_count, m_books);
    }

    std::int32_t m_count = 0;
    HandbookNum m_books[kCapacity];
};
