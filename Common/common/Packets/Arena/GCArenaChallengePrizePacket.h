// GCArenaChallengePrizePacket (158): the result of a challenge with its fight record as a blob.
#pragma once

#include <cstdint>

#include "FightInfo.h"
#include "Packet.h"

class GCArenaChallengePrizePacket final : public PacketOf<GCArenaChallengePrizePacket, 158> {
public:
    int Execute(Player* player) override;

    // A length above the buffer fails before any record byte moves; 0 or below moves none.
    template <class IO>
    void Transfer(IO& io) {
        io.Blob(m_length, m_buffer);
        io.Int(m_gain);
        io.Int(m_newRank);
        io.Int(m_third);
    }

    // Record bytes held: the length within 0..the buffer size.
    int BlobLength() const { return FightBlobHeld(m_length); }
    // The carried record read into `record`, cleared first; false when the blob is refused or short.
    bool ReadFightInfo(cFightInfo& record) { return ReadFightBlob(record, m_buffer, m_length); }

    std::int32_t m_length = -1;
    char m_buffer[FIGHT_BLOB_BUFFER_SIZE] = {};  // the fight record in blob form
    std::int32_t m_gain = -1;                    // shown by the fight result screen
    std::int32_t m_newRank = -1;                 // the store keeps the rank before beside it
    std::int32_t m_third = 0;                    // kept by the store
};
