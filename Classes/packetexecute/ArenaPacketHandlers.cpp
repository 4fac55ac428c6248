// Handlers of the arena packets: the ladder state, its prize, the fight reports and the replays of
// challenges and stored reports.
#include <memory>

#include "FightInfo.h"
#include "FightReprotData.h"
#include "HandlerSupport.h"
#include "ModelValues.h"
#include "PacketHandlers.h"
#include "ReplayStart.h"
#include "SportsData.h"
#include "TextFormat.h"

using namespace handlers;

// Moves arena answers into the ladder record and the pool's two report stores, and starts replays
// from the fight record inside a packet. The ladder record may be missing; its update is then
// skipped while tips, events and replays still go ahead. A null packet gives 0.
int GCArenaPrizePacketHandler::Execute(GCArenaPrizePacket* packet, Player*) {
    if (!packet) return 0;
    if (SportsData* sports = Pool().getSportsData()) {
        sports->m_pendingPrize = 0;
        sports->m_prizeCountdownMs = SecondsToCountdownMs(packet->m_nextPrizeSeconds);
    }
    // Our own pattern: the table text is an argument, never a pattern.
    Tip(TextFormat::Format("%s%d", UiText(16019).c_str(), static_cast<int>(packet->m_prize)));
    Push(GAME_EVENT_RANKLIST_UPDATA);
    return 1;
}

int GCArenaAskEnterRetPacketHandler::Execute(GCArenaAskEnterRetPacket* packet, Player*) {
    if (!packet) return 0;
    DataPool* pool = &Pool();
    // Both report stores are called with no report before the ladder data and the screen events,
    // so the reports that follow are collected afresh.
    pool->setFightReprotData(nullptr, true);
    pool->setDuiJueData(nullptr, true);
    if (SportsData* sports = pool->getSportsData()) sports->OnServerData(packet);
    Push(GAME_EVENT_HEROINFO_UPDATA);
    Push(GAME_EVENT_RANKLIST_SHOW);
    return 1;
}

int GCFightReportPacketHandler::Execute(GCFightReportPacket* packet, Player*) {
    if (!packet) return 0;
    auto report = std::make_unique<FightReprotData>();
    report->SetType(packet->m_reportType);
    report->SetGUID(packet->m_other);
    report->SetSaveID(static_cast<unsigned>(packet->m_saveId));
    report->SetIsRobot(packet->m_robot);
    report->SetChangeTime(packet->m_time);
    report->SetRankBeFore(packet->m_rankBefore);
    report->SetRankAfter(packet->m_rankAfter);
    report->SetBadge(packet->m_badge);
    report->SetIsChanger(packet->m_challenger);
    report->SetChangerName(packet->m_challengerName.c_str());
    report->SetName(packet->m_otherName.c_str());
    report->SetIsWin(packet->m_won);
    // A report without the other player's guid belongs to the duels, any other to the ladder.
    if (packet->IsDuelReport()) {
        // The report is complete before ownership moves to the pool; the local pointer is empty
        // after the move and must not be used again.
        Pool().setDuiJueData(std::move(report), false);
    } else {
        Pool().setFightReprotData(std::move(report), false);
    }
    return 1;
}

int GCArenaChallengePrizePacketHandler::Execute(GCArenaChallengePrizePacket* packet, Player*) {
    if (!packet) return 0;
    if (SportsData* sports = Pool().getSportsData()) {
        sports->m_lastGain = packet->m_gain;
        // Must stand before the new rank is written. Going from 120 to 95 leaves 120 here and 95
        // in m_rank; in the other order both would read 95.
        sports->m_rankBefore = sports->m_rank;
        sports->m_lastChallengeValue = packet->m_third;
        sports->m_rank = packet->m_newRank;
    }
    // The gain and ranks are stored first, so they are already in place when the replay starts.
    StartReplay(ReadBlobRecord(*packet), true);
    return 1;
}

int GCChangeReportDataPacketHandler::Execute(GCChangeReportDataPacket* packet, Player*) {
    if (!packet) return 0;
    // A stored report is replayed without touching the ladder record.
    StartReplay(ReadBlobRecord(*packet), true);
    return 1;
}
