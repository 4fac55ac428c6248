// Handlers of the arena packets: the ladder state, its prize, the fight reports and the replays of
// challenges and stored reports.
#include "FightInfo.h"
#include "FightReprotData.h"
#include "HandlerSupport.h"
#include "PacketHandlers.h"
#include "ReplayStart.h"
#include "SportsData.h"
#include "TextFormat.h"

using namespace handlers;

int GCArenaPrizePacketHandler::Execute(GCArenaPrizePacket* packet, Player*) {
    if (!packet) return 0;
    if (SportsData* sports = Pool().getSportsData()) {
        sports->m_pendingPrize = 0;
        sports->m_prizeCountdownMs = packet->m_nextPrizeSeconds * 1000;
    }
    // Our own pattern: the table text is an argument, never a pattern.
    Tip(TextFormat::Format("%s%d", UiText(16019).c_str(), static_cast<int>(packet->m_prize)));
    Push(GAME_EVENT_RANKLIST_UPDATA);
    return 1;
}

int GCArenaAskEnterRetPacketHandler::Execute(GCArenaAskEnterRetPacket* packet, Player*) {
    if (!packet) return 0;
    DataPool* pool = &Pool();
    pool->setFightReprotData(nullptr, true);
    pool->setDuiJueData(nullptr, true);
    if (SportsData* sports = pool->getSportsData()) sports->OnServerData(packet);
    Push(GAME_EVENT_HEROINFO_UPDATA);
    Push(GAME_EVENT_RANKLIST_SHOW);
    return 1;
}

int GCFightReportPacketHandler::Execute(GCFightReportPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCArenaChallengePrizePacketHandler::Execute(GCArenaChallengePrizePacket* packet, Player*) {
    if (!packet) return 0;
    if (SportsData* sports = Pool().getSportsData()) {
        sports->m_lastGain = packet->m_gain;
        sports->m_rankBefore = sports->m_rank;
        sports->m_lastChallengeValue = packet->m_third;
        sports->m_rank = packet->m_newRank;
    }
    StartReplay(ReadBlobRecord(*packet), true);
    return 1;
}

int GCChangeReportDataPacketHandler::Execute(GCChangeReportDataPacket* packet, Player*) {
    if (!packet) return 0;
    StartReplay(ReadBlobRecord(*packet), true);
    return 1;
}
