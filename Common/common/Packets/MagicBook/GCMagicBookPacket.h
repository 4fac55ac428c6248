// GCMagicBookPacket (726): the player's magic books.
#pragma once

#include "MagicBook/MagicBookRecords.h"
#include "Packet.h"

// Leaves its whole body to the record's own Transfer, so a layout change belongs in
// _MAGICBOOKDB_LOAD, not here.
class GCMagicBookPacket final : public PacketOf<GCMagicBookPacket, 726> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Field(m_books);
    }

    _MAGICBOOKDB_LOAD m_books;
};
