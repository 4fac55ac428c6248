// Handlers of the fight record and the fighters' names.
#include "BattleData.h"
#include "BothFightNameData.h"
#include "FightInfo.h"
#include "HandlerSupport.h"
#include "PacketHandlers.h"
#include "ReplayStart.h"

using namespace handlers;

int GCFightInfoPacketHandler::Execute(GCFightInfoPacket* packet, Player*) {
    if (!packet) return 0;
    // The packet goes back to its pool after this call: the replay keeps a copy.
    StartReplay(CopyFightRecord(packet->m_fightInfo), true);
    return 1;
}

int GCBothFightNameHandler::Execute(GCBothFightName* packet, Player*) {
    if (!packet) return 0;
    if (BothFightNameData* names = Pool().getBothFightNameData()) {
        names->m_firstName = packet->m_firstName;  // both fields hold 32 bytes
        names->m_secondName = packet->m_secondName;
    }
    return 1;
}
