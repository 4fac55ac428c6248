// Handlers of the world-boss packets: each marks what the server told and copies it into the store.
// They return 0 when handled and -1 for a missing packet.
#include "HandlerSupport.h"
#include "PacketHandlers.h"
#include "WorldBossData.h"

using namespace handlers;

namespace {

// Routes world-boss packets into one pooled store, marking the kind of the latest message so that
// whoever receives the shared update event can tell what changed. Detailed packets load a
// sub-record of the store, while simple ones set a single value or nothing but the mark. Without a
// store the data is dropped, but a handler that pushes an event still does so.
WorldBossData* Boss() {
    return Pool().getWorldBossData();
}

// Marks the kind of message and pushes the update event; the store may be absent before Initial.
int Mark(WorldBossData::WorldBossDataType type) {
    if (WorldBossData* boss = Boss()) boss->setWorldBossDataType(type);
    Push(GAME_EVENT_CONVOY_UPDATE);
    return 0;
}

}  // namespace

int GCWorldBossAskEnterRetEnterHandler::Execute(GCWorldBossAskEnterRetEnter* packet, Player*) {
    if (!packet) return -1;
    if (WorldBossData* boss = Boss()) {
        boss->setWorldBossDataType(WorldBossData::DATA_ENTER);
        // The sub-record is loaded first, then its totals are copied to the store itself. The
        // later rank and encouragement broadcasts overwrite those copies, not the sub-record.
        if (WorldBossEnter* enter = boss->getWorldBossEnter()) {
            enter->load(*packet);
            boss->setBossBlood(enter->getTotalBossBlood());
            boss->setTotalEncourage(enter->getTotalEncourage());
            boss->setRank(enter->getRank());
            boss->setBossLevel(enter->getBossLevel());
        }
    }
    Push(GAME_EVENT_CONVOY_SHOW);
    return 0;
}

int GCWorldBossFightBroadcastHandler::Execute(GCWorldBossFightBroadcast* packet, Player*) {
    if (!packet) return -1;
    if (WorldBossData* boss = Boss()) {
        boss->setWorldBossDataType(WorldBossData::DATA_FIGHT);
        // Each hit is pushed as an entry of its own with attacker, damage and remaining health, so
        // several hits can wait in the store. The name is copied into a string and does not depend
        // on the packet.
        boss->pushFightData(
            WorldBossFight(std::string(packet->m_attackerName.View()), packet->m_damage, packet->m_hpAfter));
    }
    Push(GAME_EVENT_CONVOY_UPDATE);
    return 0;
}

int GCWorldBossGuwuResultHandler::Execute(GCWorldBossGuwuResult* packet, Player*) {
    if (!packet) return -1;
    if (WorldBossData* boss = Boss()) {
        boss->setWorldBossDataType(WorldBossData::DATA_ENCOURAGE_RESULT);
        if (WorldBossEncourage* encourage = boss->getWorldBossEncourage()) {
            encourage->load(*packet);
            // Read back from the loaded record, so the store's total follows the result of the
            // player's own request as well as the broadcasts.
            boss->setTotalEncourage(encourage->getTotalEncourage());
        }
    }
    Push(GAME_EVENT_CONVOY_UPDATE);
    return 0;
}

int GCWorldBossAttactPrizeHandler::Execute(GCWorldBossAttactPrize* packet, Player*) {
    if (!packet) return -1;
    if (WorldBossData* boss = Boss()) {
        boss->setWorldBossDataType(WorldBossData::DATA_HIT_PRIZE);
        // Only stored and marked; unlike the other handlers here, this one pushes no event.
        if (WorldHitPrize* prize = boss->getWorldHitPrize()) prize->load(*packet);
    }
    return 0;
}

int GCWorldBossRankBoradcastHandler::Execute(GCWorldBossRankBoradcast* packet, Player*) {
    if (!packet) return -1;
    // Set before Mark, because Mark pushes the event and the new rank must be in place by then.
    if (WorldBossData* boss = Boss()) boss->setRank(packet->m_rank);
    return Mark(WorldBossData::DATA_RANK);
}

int GCWorldBossGuwuBoradcastHandler::Execute(GCWorldBossGuwuBoradcast* packet, Player*) {
    if (!packet) return -1;
    // The same order as for the rank: value first, then mark and event.
    if (WorldBossData* boss = Boss()) boss->setTotalEncourage(packet->m_totalEncourage);
    return Mark(WorldBossData::DATA_ENCOURAGE_TOTAL);
}

int GCWorldBossBeginHandler::Execute(GCWorldBossBegin* packet, Player*) {
    if (!packet) return -1;
    // The start carries no data to store; the mark alone tells it apart from the end, which uses
    // the same event.
    return Mark(WorldBossData::DATA_BEGIN);
}

int GCWorldBossEndHandler::Execute(GCWorldBossEnd* packet, Player*) {
    if (!packet) return -1;
    return Mark(WorldBossData::DATA_END);
}

int GCWorldBossReportHandler::Execute(GCWorldBossReport* packet, Player*) {
    if (!packet) return -1;
    if (WorldBossData* boss = Boss()) {
        boss->setWorldBossDataType(WorldBossData::DATA_REPORT);
        // Loaded before the event below, so the ranking is complete when the screen is told.
        if (WorldRankList* report = boss->getWorldRankList()) report->load(*packet);
    }
    Push(GAME_EVENT_CONVOY_UPDATE);
    return 0;
}
