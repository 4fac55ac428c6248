// GCChangeReportDataPacket (159): the replay of a fight report, its record as a blob.
#pragma once

#include <cstdint>

#include "FightInfo.h"
#include "Packet.h"
#include "XGuid.h"

class GCChangeReportDataPacket final : public PacketOf<GCChangeReportDataPacket, 159> {
public:
    int Execute(Player* player) override;

    // A length above the buffer fails before any record byte moves; 0 or below moves none.
    template <class IO>
    void Transfer(IO& io) {
        io.Blob(m_length, m_buffer);
        io.Guid(m_firstGuid);
        io.Guid(m_secondGuid);
        io.Int(m_unused);
    }

    // Record bytes held: the length within 0..the buffer size.
    int BlobLength() const { return FightBlobHeld(m_length); }
    // The carried record read into `record`, cleared first; false when the blob is refused or short.
    bool ReadFightInfo(cFightInfo& record) { return ReadFightBlob(record, m_buffer, m_length); }

    std::int32_t m_length = -1;
    char m_buffer[FIGHT_BLOB_BUFFER_SIZE] = {};  // the fight record in blob form
    X_GUID m_firstGuid;
    X_GUID m_secondGuid;
    std::int32_t m_unused = -1;
};
