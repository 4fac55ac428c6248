// The packets the client receives, one row each: id, class, factory, largest body in bytes. The
// factories, the registry, the handler declarations and every received packet's Execute come from
// this list. Adding a received packet: its class header, its include here and its row below.
#pragma once

#include "Activity/ActivityReceived.h"
#include "Announcement/GCGameAnnouncementPacket.h"
#include "Charge/GCRetChargePacket.h"
#include "Fight/FightReceived.h"
#include "Friend/FriendReceived.h"
#include "Guild/GuildReceived.h"
#include "HeroItem/HeroItemReceived.h"
#include "Login/GCRetEnterScenePacket.h"
#include "Login/GCRetRolelistPacket.h"
#include "Login/GCRetUserDataReadyPacket.h"
#include "Login/GCTimePacket.h"
#include "Mail/MailReceived.h"
#include "PacketDefine.h"
#include "Result/GCGameResultPacket.h"
#include "Service/ServiceReceived.h"
#include "SocketStream.h"

// X(id, class, factory, largest body). Rows in id order; every row ends with its backslash, so a
// new one is one line.
// clang-format off
#define GAME_RECEIVED_PACKETS(X) \
    X(2, GCTimePacket, GCTimePacketFactory, 12) \
    X(5, GCGameResultPacket, GCGameResultPacketFactory, 60) \
    X(41, GCRetRolelistPacket, GCRetRolelistPacketFactory, 8) \
    X(44, GCRetUserDataReadyPacket, GCRetUserDataReadyPacketFactory, 0) \
    X(46, GCRetEnterScenePacket, GCRetEnterScenePacketFactory, 24) \
    X(341, GCRetChargePacket, GCRetChargePacketFactory, 64) \
    X(448, GCGameAnnouncementPacket, GCGameAnnouncementPacketFactory, 124) \
    GAME_RECEIVED_FRIEND_PACKETS(X) \
    GAME_RECEIVED_GUILD_PACKETS(X) \
    GAME_RECEIVED_MAIL_PACKETS(X) \
    GAME_RECEIVED_SERVICE_PACKETS(X) \
    GAME_RECEIVED_HEROITEM_PACKETS(X) \
    GAME_RECEIVED_FIGHT_PACKETS(X) \
    GAME_RECEIVED_ACTIVITY_PACKETS(X) \
    /* end of the received packets */
// clang-format on

struct ReceivedPacketRow {
    int id;
    const char* name;
    unsigned maxBody;
};

#define GAME_RECEIVED_PACKET_ROW(id, Class, Factory, maxBody) ReceivedPacketRow{id, #Class, maxBody},
inline constexpr ReceivedPacketRow kReceivedPackets[] = {GAME_RECEIVED_PACKETS(GAME_RECEIVED_PACKET_ROW)};
#undef GAME_RECEIVED_PACKET_ROW

constexpr unsigned LargestReceivedBody() {
    unsigned largest = 0;
    for (const ReceivedPacketRow& row : kReceivedPackets)
        largest = row.maxBody > largest ? row.maxBody : largest;
    return largest;
}

constexpr bool ReceivedIdsAreDistinct() {
    for (const ReceivedPacketRow& a : kReceivedPackets) {
        int seen = 0;
        for (const ReceivedPacketRow& b : kReceivedPackets) seen += a.id == b.id ? 1 : 0;
        if (seen != 1) return false;
    }
    return true;
}
static_assert(ReceivedIdsAreDistinct(), "each received id has one row");

// The input ring's maximum: the largest registered frame must be able to arrive whole.
inline constexpr int SOCKET_INPUT_MAX = InputMaxFor(LargestReceivedBody());
