// The friend packets the client receives, as rows of the received-packet list.
#pragma once

#include "Friend/GCDeleteFriendPacket.h"
#include "Friend/GCFriendDetailPacket.h"
#include "Friend/GCFriendInteractPacket.h"
#include "Friend/GCFriendListPacket.h"

// clang-format off
#define GAME_RECEIVED_FRIEND_PACKETS(X) \
    X(463, GCFriendListPacket, GCFriendListPacketFactory, 11276) \
    X(465, GCDeleteFriendPacket, GCDeleteFriendPacketFactory, 24) \
    X(467, GCFriendInteractPacket, GCFriendInteractPacketFactory, 28) \
    X(472, GCFriendDetailPacket, GCFriendDetailPacketFactory, 60)
// clang-format on
