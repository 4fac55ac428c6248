// The chat and mail builders of the social screens' tests.
#include "SocialKit.h"

#include <algorithm>

namespace socialkit {

namespace {

void PutInt32(std::uint8_t* at, int value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

}  // namespace

std::unique_ptr<GCChatPacket> ChatPacket(const std::vector<ChatLine>& lines) {
    auto packet = std::make_unique<GCChatPacket>();
    const std::size_t count = std::min<std::size_t>(lines.size(), GCChatPacket::kMessageCapacity);
    packet->m_count = static_cast<std::int32_t>(count);
    for (std::size_t i = 0; i < count; ++i) {
        const ChatLine& line = lines[i];
        CHAT_DATA_STRUCT& message = packet->m_messages[i];
        message.m_channel = line.type;
        message.m_sender = X_GUID(line.sender);
        message.m_senderName.Set(line.name.c_str());
        message.m_text.Set(line.text.c_str());
        message.m_sendTime = line.sendTime;
        message.m_headHeroId = line.headHero;
        message.m_vipLevel = line.vipLevel;
        message.m_labelValue = line.number;
    }
    return packet;
}

Mail MailOf(const MailLine& line) {
    Mail mail;
    mail.m_index = line.index;
    mail.m_type = line.type;
    mail.m_status = line.status;
    mail.m_systemSubType = line.kind;
    mail.m_sender = X_GUID(line.sender);
    mail.m_senderName.Set(line.name.c_str());
    mail.m_title.Set(line.title.c_str());
    mail.m_text.Set(line.text.c_str());
    mail.m_date = line.date;
    mail.m_time = line.time;
    // Attachment j: the item id at byte 8j, its count at 8j + 4, little-endian.
    for (std::size_t j = 0; j < line.goods.size() && j < 4; ++j) {
        PutInt32(mail.m_carried + 8 * j, line.goods[j].first);
        PutInt32(mail.m_carried + 8 * j + 4, line.goods[j].second);
    }
    return mail;
}

std::unique_ptr<GCMailOpenPacket> MailBox(const std::vector<MailLine>& lines) {
    auto packet = std::make_unique<GCMailOpenPacket>();
    const std::size_t count = std::min<std::size_t>(lines.size(), MailBoxData::kCapacity);
    packet->m_box.m_count = static_cast<std::int32_t>(count);
    for (std::size_t i = 0; i < count; ++i) packet->m_box.m_mails[i] = MailOf(lines[i]);
    return packet;
}

}  // namespace socialkit
