// Fight report names: bounded copies of the server's fixed name fields.
#include "FightReprotData.h"

#include <cstring>

#include "XStdio.h"

namespace {

// The scan stops after 32 bytes, so an unterminated field is never read past its end. The local
// buffer is one byte larger and zero-filled: even 32 copied characters are followed by a zero
// before CopyTextField sees them.
void CopyName(char (&destination)[FightReprotData::kNameSize], const char* text) {
    char field[FightReprotData::kNameSize + 1] = {};
    if (text) {
        const void* end = std::memchr(text, 0, FightReprotData::kNameSize);
        const std::size_t length =
            end ? static_cast<std::size_t>(static_cast<const char*>(end) - text) : FightReprotData::kNameSize;
        std::memcpy(field, text, length);
    }
    XStdio::CopyTextField(destination, field, FightReprotData::kNameSize);
}

}  // namespace

void FightReprotData::SetChangerName(const char* text) {
    CopyName(m_changerName, text);
}

void FightReprotData::SetName(const char* text) {
    CopyName(m_name, text);
}
