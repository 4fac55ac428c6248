// Mail: one mail of the box, 416 bytes on the wire whatever its texts hold; and MailBoxData, the box.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "XGuid.h"

struct Mail {
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_index);
        io.Int(m_type);
        io.Int(m_status);
        io.Guid(m_sender);
        io.Text(m_senderName);
        io.Int(m_date);
        io.Int(m_time);
        io.Text(m_title);
        io.Text(m_text);
        io.Int(m_systemSubType);
        io.Bytes(m_carried);
    }

    std::int32_t m_index = 0;   // in the server's box; read and delete requests name it
    std::int32_t m_type = 0;    // 1 and 2 are system mails
    std::int32_t m_status = 0;  // 1: opened
    X_GUID m_sender;
    FixedText<32> m_senderName;
    std::int32_t m_date = 0;  // yyyyMMdd
    std::int32_t m_time = 0;  // HHmmss
    FixedText<64> m_title;
    FixedText<256> m_text;
    std::int32_t m_systemSubType = 0;  // for type 1
    std::uint8_t m_carried[32] = {};   // the four attachments as (item id, count) pairs
};

struct MailBoxData {
    static constexpr int kCapacity = 100;

    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_owner);
        io.List(m_count, m_mails);
    }

    X_GUID m_owner;
    std::int32_t m_count = 0;
    Mail m_mails[kCapacity];
};
