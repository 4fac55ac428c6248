// The chat and mail builders of the social screens' tests.
#include "SocialKit.h"

#include <algorithm>
#include <string>

namespace socialkit {

namespace {

// Writes the lowest byte first whatever the machine's byte order: 258 becomes 2, 1, 0, 0. Going
// through the unsigned type gives negative values defined bits, so -1 becomes four bytes of 255.
void PutInt32(std::uint8_t* at, int value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

}  // namespace

std::unique_ptr<GCChatPacket> ChatPacket(const std::vector<ChatLine>& lines) {
    auto packet = std::make_unique<GCChatPacket>();
    // Lines beyond the packet's fixed array are dropped without a failure, and m_count is the
    // clipped number, so it always matches the messages filled in.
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
        // For j = 1 the id takes bytes 8 to 11 and the count bytes 12 to 15. At most four goods
        // are written, 32 bytes in all; further ones are ignored.
        PutInt32(mail.m_carried + 8 * j, line.goods[j].first);
        PutInt32(mail.m_carried + 8 * j + 4, line.goods[j].second);
    }
    return mail;
}

std::unique_ptr<GCMailOpenPacket> MailBox(const std::vector<MailLine>& lines) {
    auto packet = std::make_unique<GCMailOpenPacket>();
    // Clipped as in ChatPacket, but the count and the mails sit in the packet's inner m_box.
    const std::size_t count = std::min<std::size_t>(lines.size(), MailBoxData::kCapacity);
    packet->m_box.m_count = static_cast<std::int32_t>(count);
    for (std::size_t i = 0; i < count; ++i) packet->m_box.m_mails[i] = MailOf(lines[i]);
    return packet;
}

FriendData FriendOf(const FriendLine& line) {
    FriendData d;
    d.m_guid = X_GUID(line.guid);
    d.m_value8 = line.position;
    d.m_portrait = line.portrait;
    d.m_name.Set(line.name.c_str());
    d.m_level = line.level;
    d.m_lastSeen = line.lastSeen;
    // FriendLine's `first` and `second` go to m_value64 and m_value76, while `sent` and `toTake`
    // go to m_actionValue and m_value72. They are not the m_first and m_second of the packet
    // FriendChange builds, which carry `sent` and `toTake`.
    d.m_value64 = line.first;
    d.m_actionValue = line.sent;
    d.m_value72 = line.toTake;
    d.m_value76 = line.second;
    d.m_online = line.online ? 1 : 0;
    // Both flags share one field, so they are joined with OR; with neither set the field is 0.
    d.m_stateBits = (line.factory ? FriendData::kStateFlagB : 0) | (line.taken ? FriendData::kStateFlagC : 0);
    return d;
}

std::unique_ptr<GCFriendListPacket> FriendList(const std::vector<FriendLine>& lines, std::int32_t kind) {
    auto packet = std::make_unique<GCFriendListPacket>();
    const std::size_t count = std::min<std::size_t>(lines.size(), GCFriendListPacket::kCapacity);
    packet->m_count = static_cast<std::int32_t>(count);
    packet->m_kind = kind;
    // Set on every list built here; a test that wants it otherwise must change the packet
    // afterwards.
    packet->m_reset = 1;
    for (std::size_t i = 0; i < count; ++i) packet->m_entries[i] = FriendOf(lines[i]);
    return packet;
}

std::unique_ptr<GCFriendInteractPacket> FriendChange(std::uint64_t guid, int sent, int toTake, bool taken) {
    auto packet = std::make_unique<GCFriendInteractPacket>();
    // The mask names the three values filled in below. Keep the two in step when adding or
    // removing a field.
    packet->m_mask = GCFriendInteractPacket::kFirstValue | GCFriendInteractPacket::kSecondValue |
                     GCFriendInteractPacket::kStateBits;
    packet->m_friend = X_GUID(guid);
    packet->m_first = sent;
    packet->m_second = toTake;
    // This is the whole field, not a change to one bit: kStateFlagB is always clear here, even for
    // a friend whose list entry had `factory` set.
    packet->m_stateBits = taken ? FriendData::kStateFlagC : 0;
    return packet;
}

void FactoryTables(testenv::ModelTables& tables, int factoryLevel, int landKey, int landLevel, int landGems) {
    tables.Define(kNewSystemTable, {"NewSystem.tab", 2, {}, {}, {}});
    for (int line = 0; line < 6; ++line)
        tables.Row(kNewSystemTable, {{0, std::to_string(line + 1)}, {1, std::to_string(line == 4 ? factoryLevel : 1)}});
    tables.Define(kLandOpenTable, {"landOpenTable.tab", 3, {}, {}, {}});
    // The only row of this table, so a look-up with any key other than landKey has nothing to
    // find.
    tables.Row(kLandOpenTable, {{0, std::to_string(landKey)}, {1, std::to_string(landLevel)},
                                {2, std::to_string(landGems)}});
}

}  // namespace socialkit
