// CGAskAchievementPacket (233): asks for the achievements; an empty body.
#pragma once

#include "Packet.h"

class CGAskAchievementPacket final : public RequestPacketOf<CGAskAchievementPacket, 233> {
public:
    template <class IO>
    void Transfer(IO&) {}
};
