// CGChatPacket (64): a chat message the player writes; its text is the protocol's one text with a
// length in front.
#pragma once

#include <cstdint>
#include <string_view>

#include "Packet.h"
#include "XStdio.h"

class CGChatPacket final : public RequestPacketOf<CGChatPacket, 64> {
public:
    static constexpr int kTextCapacity = 256;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_channel);
        io.Blob(m_length, m_text);
        io.Guid(m_addressee);
    }

    // Keeps at most 255 bytes, what the length byte can say, cut at a character boundary.
    void SetText(const char* text) {
        m_length = static_cast<std::uint8_t>(XStdio::CopyTextField(m_text, text, kTextCapacity));
    }
    // The text as it travels: exactly its length in bytes.
    std::string_view Text() const { return std::string_view(m_text, m_length); }

    std::int32_t m_channel = -1;  // ENUM_CHAT_TYPE
    std::uint8_t m_length = 0;
    char m_text[kTextCapacity] = {};
    X_GUID m_addressee;
};
