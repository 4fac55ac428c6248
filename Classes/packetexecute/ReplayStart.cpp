// Starting a fight replay from a handler: the replay takes its own record, the game turns to battle.
#include "ReplayStart.h"

#include "BattleData.h"
#include "FightInfo.h"
#include "GameLog.h"
#include "HandlerSupport.h"
#include "MainGame.h"
#include "PacketHandlers.h"

namespace handlers {

namespace {

// Reads a fight record out of a packet and starts its replay. Ownership passes by unique_ptr from
// the reader through StartReplay to the battle model, which is prepared before the game state
// changes and the battle screen is called.
constexpr int kBattleState = 5;

// A template, so both packet classes share one reader; each needs only ReadFightInfo and m_length.
template <class P>
std::unique_ptr<cFightInfo> ReadBlob(P& packet, int id) {
    auto record = std::make_unique<cFightInfo>();
    if (packet.ReadFightInfo(*record)) return record;
    GAME_LOG(0, "packet %d: fight record blob of %d bytes refused, no replay", id,
             static_cast<int>(packet.m_length));
    return nullptr;
}

}  // namespace

void StartReplay(std::unique_ptr<cFightInfo> record, bool logLine) {
    if (!record) return;
    // Without a battle model the record is freed on return, while the state change and event still
    // happen.
    if (BattleData* battle = Pool().getBattleData()) battle->PrepareData(std::move(record));
    Singleton<MainGame>::GetSingleton()->SetGameMainProState(kBattleState);
    Push(GAME_EVENT_BATTLEFIELD_SHOW);
    if (logLine) GAME_LOG(1, "push battle show");
}

std::unique_ptr<cFightInfo> ReadBlobRecord(GCArenaChallengePrizePacket& packet) {
    return ReadBlob(packet, 158);
}
std::unique_ptr<cFightInfo> ReadBlobRecord(GCChangeReportDataPacket& packet) {
    return ReadBlob(packet, 159);
}

}  // namespace handlers
