// The mail and mission packets the client receives, as rows of the received-packet list.
#pragma once

#include "Mail/GCAcceptMissionPacket.h"
#include "Mail/GCMailNotifyPacket.h"
#include "Mail/GCMailOpenPacket.h"
#include "Mail/GCMissionListPacket.h"
#include "Mail/GCUpdateMissionPacket.h"

// clang-format off
#define GAME_RECEIVED_MAIL_PACKETS(X) \
    X(120, GCMailNotifyPacket, GCMailNotifyPacketFactory, 12) \
    X(122, GCMailOpenPacket, GCMailOpenPacketFactory, 41624) \
    X(251, GCMissionListPacket, GCMissionListPacketFactory, 7172) \
    X(252, GCAcceptMissionPacket, GCAcceptMissionPacketFactory, 28) \
    X(253, GCUpdateMissionPacket, GCUpdateMissionPacketFactory, 28)
// clang-format on
