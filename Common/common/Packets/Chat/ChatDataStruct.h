// CHAT_DATA_STRUCT: one chat message as the server sends it, 319 bytes on the wire.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "XGuid.h"

struct CHAT_DATA_STRUCT {
    static constexpr int kWireSize = 319;

    // The VIP level sits after the sender in memory but ends the message on the wire.
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_channel);
        io.Int(m_flag);
        io.Text(m_text);
        io.Int(m_unused16);
        io.Int(m_headHeroId);
        io.Guid(m_sender);
        io.Int(m_labelValue);
        io.Int(m_sendTime);
        io.Text(m_senderName);
        io.Int(m_vipLevel);
    }

    std::int32_t m_channel = -1;  // ENUM_CHAT_TYPE
    std::uint8_t m_flag = 0;      // not used by the client
    FixedText<256> m_text;
    std::int16_t m_unused16 = 0;
    std::int32_t m_headHeroId = 0;  // hero table id of the sender's portrait
    X_GUID m_sender;
    std::int32_t m_vipLevel = 0;
    std::int32_t m_labelValue = 0;
    std::int32_t m_sendTime = 0;
    FixedText<32> m_senderName;
};
