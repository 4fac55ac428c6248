// The handler class of every received packet: `<Packet>Handler::Execute(packet, player)`.
#pragma once

#include "ReceivedPacketList.h"

class Player;

// Each handler returns 1 when it handled the packet and 0 for a missing packet or object.
#define GAME_DECLARE_HANDLER(id, Class, Factory, maxBody)  \
    class Class##Handler {                                 \
    public:                                                \
        static int Execute(Class* packet, Player* player); \
    };
GAME_RECEIVED_PACKETS(GAME_DECLARE_HANDLER)
#undef GAME_DECLARE_HANDLER
