// PacketExecute: runs the handler of a received packet.
#pragma once

#include "Packet.h"

class Player;

class PacketExecute {
public:
    static void Initial() {}
    static void Release() {}
    // The packet's Execute with a null player; 0 for a null packet. The id is not used.
    static int ExecutePacket(short id, Packet* packet);

    // Calls a handler; an exception escaping it becomes PACKET_EXECUTE_FAILED.
    template <class P>
    static int RunHandler(int (*handler)(P*, Player*), P* packet, Player* player) {
        try {
            return handler(packet, player);
        } catch (...) {
            return PACKET_EXECUTE_FAILED;
        }
    }
};
