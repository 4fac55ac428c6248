// The blob form of the fight record: Serialize on every record.
#include "FightInfo.h"

#include "system/Console.h"

namespace {

// Runs a record's Transfer over a byte buffer with the coder that `write` selects; the seven
// Serialize methods all forward here. The coders hold `pos` by reference, so it stays advanced
// past the fields already moved even when the call fails.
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
            // Size plays no part without a buffer, but counts are still checked. A cSkillAttack
            // with no impacts takes `pos` from 100 to 120: 4 bytes for skillId, 8 for the guid, 4
            // for param, 4 for the count.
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
// Nested records move through their own Transfer, not their Serialize, so a refusal deep inside is
// logged once, for the whole fight.
bool cFightInfo::Serialize(char* buffer, int size, int& pos, int write) {
    return SerializeRecord(*this, buffer, size, pos, write);
}
