// The guild packets the client receives, as rows of the received-packet list.
#pragma once

#include "Guild/GCApplyInfoChangedPacket.h"
#include "Guild/GCAppointFactionSecPacket.h"
#include "Guild/GCAskFactionAugurInfoPacket.h"
#include "Guild/GCBeKickedFactionMemberPacket.h"
#include "Guild/GCEventApplyCountPacket.h"
#include "Guild/GCEventFactionPacket.h"
#include "Guild/GCFactionAcceptApplyPacket.h"
#include "Guild/GCFactionApplyPacket.h"
#include "Guild/GCFactionApplyRefusePacket.h"
#include "Guild/GCFactionAugurPacket.h"
#include "Guild/GCFactionCreatePacket.h"
#include "Guild/GCFactionViewMemsPacket.h"
#include "Guild/GCKickFactionMemberPacket.h"
#include "Guild/GCListFactionAppliesPacket.h"
#include "Guild/GCListFactionPacket.h"
#include "Guild/GCModifyFactionKouHaoPacket.h"
#include "Guild/GCModifyFactionMsgPacket.h"
#include "Guild/GCModifyFactionNamePacket.h"
#include "Guild/GCTakeFactionAugurPacket.h"
#include "Guild/GCTransferFactionHeadPacket.h"

// clang-format off
#define GAME_RECEIVED_GUILD_PACKETS(X) \
    X(687, GCFactionCreatePacket, GCFactionCreatePacketFactory, 296) \
    X(693, GCFactionViewMemsPacket, GCFactionViewMemsPacketFactory, 20804) \
    X(694, GCFactionApplyPacket, GCFactionApplyPacketFactory, 0) \
    X(695, GCFactionApplyRefusePacket, GCFactionApplyRefusePacketFactory, 0) \
    X(696, GCFactionAcceptApplyPacket, GCFactionAcceptApplyPacketFactory, 296) \
    X(700, GCModifyFactionNamePacket, GCModifyFactionNamePacketFactory, 32) \
    X(701, GCModifyFactionMsgPacket, GCModifyFactionMsgPacketFactory, 152) \
    X(702, GCModifyFactionKouHaoPacket, GCModifyFactionKouHaoPacketFactory, 32) \
    X(706, GCAppointFactionSecPacket, GCAppointFactionSecPacketFactory, 4) \
    X(707, GCTransferFactionHeadPacket, GCTransferFactionHeadPacketFactory, 44) \
    X(708, GCKickFactionMemberPacket, GCKickFactionMemberPacketFactory, 8) \
    X(709, GCBeKickedFactionMemberPacket, GCBeKickedFactionMemberPacketFactory, 32) \
    X(711, GCListFactionPacket, GCListFactionPacketFactory, 885004) \
    X(713, GCAskFactionAugurInfoPacket, GCAskFactionAugurInfoPacketFactory, 60) \
    X(715, GCFactionAugurPacket, GCFactionAugurPacketFactory, 16) \
    X(717, GCTakeFactionAugurPacket, GCTakeFactionAugurPacketFactory, 28) \
    X(718, GCEventFactionPacket, GCEventFactionPacketFactory, 300) \
    X(721, GCListFactionAppliesPacket, GCListFactionAppliesPacketFactory, 16004) \
    X(722, GCEventApplyCountPacket, GCEventApplyCountPacketFactory, 8) \
    X(724, GCApplyInfoChangedPacket, GCApplyInfoChangedPacketFactory, 44)
// clang-format on
