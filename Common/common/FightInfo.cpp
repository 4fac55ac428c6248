// The blob form of the fight record: byte moves over a buffer and Serialize on every record.
#include "FightInfo.h"

#include <cstring>

#include "system/Console.h"

bool FightBlobReader::MoveBytes(char* data, int length) {
    if (!m_buffer || m_pos < 0 || length > m_size - m_pos) return false;
    std::memcpy(data, m_buffer + m_pos, static_cast<size_t>(length));
    m_pos += length;
    return true;
}

bool FightBlobWriter::MoveBytes(char* data, int length) {
    if (m_pos < 0) return false;
    if (m_buffer) {
        if (length > m_size - m_pos) return false;
        std::memcpy(m_buffer + m_pos, data, static_cast<size_t>(length));
    }
    m_pos += length;
    return true;
}

namespace {

template <class Record>
bool SerializeRecord(Record& record, char* buffer, int size, int& pos, int write) {
    const int start = pos;
    bool ok = false;
    if (write == 0) {
        FightBlobReader io(buffer, size, pos);
        if (buffer) {
            record.Transfer(io);
            ok = io.Ok();
        } else {
            // Nothing to read from: measure the record as it stands.
            FightBlobWriter measure(nullptr, 0, pos);
            record.Transfer(measure);
            ok = measure.Ok();
        }
    } else if (write == 1) {
        FightBlobWriter io(buffer, size, pos);
        record.Transfer(io);
        ok = io.Ok();
    }
    if (!ok) {
        sys::ConsoleLog("fight record blob refused: %s at byte %d of %d (started at %d)",
                        write == 0 ? "read" : "write", pos, size, start);
    }
    return ok;
}

}  // namespace

bool cFObjectData::Serialize(char* buffer, int size, int& pos, int write) {
    return SerializeRecord(*this, buffer, size, pos, write);
}
bool cFObjectInfo::Serialize(char* buffer, int size, int& pos, int write) {
    return SerializeRecord(*this, buffer, size, pos, write);
}
bool cImpactInfo::Serialize(char* buffer, int size, int& pos, int write) {
    return SerializeRecord(*this, buffer, size, pos, write);
}
bool cSkillAttack::Serialize(char* buffer, int size, int& pos, int write) {
    return SerializeRecord(*this, buffer, size, pos, write);
}
bool cAttackInfo::Serialize(char* buffer, int size, int& pos, int write) {
    return SerializeRecord(*this, buffer, size, pos, write);
}
bool cFightRoundInfo::Serialize(char* buffer, int size, int& pos, int write) {
    return SerializeRecord(*this, buffer, size, pos, write);
}
bool cFightInfo::Serialize(char* buffer, int size, int& pos, int write) {
    return SerializeRecord(*this, buffer, size, pos, write);
}
