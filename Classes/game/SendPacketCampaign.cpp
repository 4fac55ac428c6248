// The request functions of fights, the arena ladder, the tower, world bosses, the tournament, the
// championship, adventure and rune looting.
#include "Activity/CGAskExplorePacket.h"
#include "Arena/CGArenaAskBuyPacket.h"
#include "Arena/CGArenaAskChangeReportDataPacket.h"
#include "Arena/CGArenaAskDetailPacket.h"
#include "Arena/CGArenaAskEnterPacket.h"
#include "Arena/CGArenaAskPrizePacket.h"
#include "Arena/CGArenaChallengePacket.h"
#include "Copy/CGAskCopySceneListPacket.h"
#include "Copy/CGAskWipeOutPacket.h"
#include "CopySceneManager.h"
#include "DataPool.h"
#include "Fight/CGAskFightPacket.h"
#include "GameLog.h"
#include "Master/CGActivityDesirePacket.h"
#include "Rune/CGAskBuyRuneLootTimesPacket.h"
#include "Rune/CGAskRuneLootListPacket.h"
#include "SendPacket.h"
#include "Tournament/CGMagnificentMatchPacket.h"
#include "Tower/CGStairAskPacket.h"

namespace {

// The stage the battle screen finds its picture and music by; -1 for an arena fight.
void SetFightStage(int stage) {
    // Does nothing when the pool or its campaign manager is missing. The caller gets no sign of
    // that, so a fight request already sent stays sent even though no stage was noted.
    DataPool* pool = DataPool::GetSingletonPtr();
    if (CopySceneManager* campaign = pool ? pool->getCopySceneManager() : nullptr)
        campaign->battleSceneId = stage;
}

}  // namespace

// Only the group id travels; the second argument is accepted and ignored, so callers may pass
// anything there.
void SendLogicPacket::askSceneDifficult(int groupId, int unused) {
    (void)unused;
    CGAskCopySceneListPacket packet;
    packet.m_groupId = groupId;
    Send(packet);
}

void SendLogicPacket::ASKWipeOut(int levelId, int sweeps) {
    CGAskWipeOutPacket packet;
    packet.m_levelId = levelId;
    packet.m_sweeps = sweeps;
    Send(packet);
}

// The stage serves twice here: it goes out as the packet's target, and after a successful send it
// is noted locally so that the battle screen can find it.
void SendLogicPacket::Battle(unsigned long long opponent, EM_LOGIC_FIGHT_TYPE type, int stage) {
    GAME_LOG(1, "click send data");
    CGAskFightPacket packet;
    packet.m_target = stage;
    // The type travels as one byte, so each enumerator used here must lie in 0 to 255; a value of
    // 256 would arrive as 0.
    packet.m_fightType = static_cast<std::uint8_t>(type);
    packet.m_opponent = X_GUID(opponent);
    // The stage is noted only once Send reports success. A request that did not go out therefore
    // leaves the stage of the previous fight in place.
    if (Send(packet)) SetFightStage(stage);
}

void SendLogicPacket::ASKEnterArena() {
    CGArenaAskEnterPacket packet;
    Send(packet);
}

void SendLogicPacket::EnterArena() {}

void SendLogicPacket::AskArenaDetail(X_GUID target, int value, ASK_INFO_TYPE type) {
    CGArenaAskDetailPacket packet;
    packet.m_guid = target;
    packet.m_value = value;
    // Narrowed to a byte as in Battle, so the same limit of 255 holds for ASK_INFO_TYPE.
    packet.m_infoType = static_cast<std::uint8_t>(type);
    Send(packet);
}

void SendLogicPacket::ASKChangeReport(X_GUID guid, int saveId) {
    CGArenaAskChangeReportDataPacket packet;
    packet.m_guid = guid;
    packet.m_saveId = saveId;
    Send(packet);
}

void SendLogicPacket::ASKArenaPrize() {
    CGArenaAskPrizePacket packet;
    Send(packet);
}

void SendLogicPacket::ChallengeArena(X_GUID opponent, int robotFlag) {
    CGArenaChallengePacket packet;
    packet.m_opponent = opponent;
    packet.m_rank = robotFlag;
    // Writing -1 replaces the stage a previous Battle call may have left, which the battle screen
    // would otherwise use for this arena fight. As in Battle, this happens only after a successful
    // send.
    if (Send(packet)) SetFightStage(-1);
}

void SendLogicPacket::ASKBuyRankNum() {
    CGArenaAskBuyPacket packet;
    Send(packet);
}

// Normalises the pair before sending, so that the value counts only for the kinds that use it. For
// example (2, 9) goes out as 2 and -1, (4, 9) as 4 and 9, and (7, 9) as 0 and -1.
void SendLogicPacket::ASKStairEnter(int kind, int value) {
    CGStairAskPacket packet;
    if (kind == 1 || kind == 2) {
        packet.m_kind = kind;
        packet.m_value = -1;
    } else if (kind >= 3 && kind <= 6) {
        packet.m_kind = kind;
        packet.m_value = value;
    } else {
        // An unknown kind is not dropped: it still produces a request, with kind 0. ASKAdventure
        // below differs, as it returns without sending.
        packet.m_kind = 0;
        packet.m_value = -1;
    }
    Send(packet);
}

void SendLogicPacket::ASKBossData(CGWorldBossAskPacket::AskType type, int first, int second) {
    CGWorldBossAskPacket packet;
    packet.m_askType = type;
    packet.m_first = first;
    packet.m_second = second;
    Send(packet);
}

// The three numbers are copied by position with no range check, so the caller must pass them in
// the order that the chosen type expects.
void SendLogicPacket::askMagniMatchData(MagnificentMatchType type, int a, int b, int c) {
    CGMagnificentMatchPacket packet;
    packet.m_type = type;
    packet.m_arg1 = a;
    packet.m_arg2 = b;
    packet.m_arg3 = c;
    Send(packet);
}

namespace {

// A championship request that carries its kind only.
CGActivityDesirePacket& Kind(CGActivityDesirePacket& packet, std::int32_t kind) {
    // Changes the kind alone and hands back the same object, so the call can sit inside Send(...)
    // and fields filled in earlier survive. The packet has to be a named variable, because a
    // temporary cannot bind to this reference.
    packet.m_kind = kind;
    return packet;
}

}  // namespace

void SendLogicPacket::ASKMasterClientSign() {
    CGActivityDesirePacket packet;
    Send(Kind(packet, CGActivityDesirePacket::kKindSign));
}

void SendLogicPacket::ASKMasterClientGlobalInfo() {
    CGActivityDesirePacket packet;
    Send(Kind(packet, CGActivityDesirePacket::kKindGlobalInfo));
}

void SendLogicPacket::ASKMasterClientGroupBattle(int group) {
    CGActivityDesirePacket packet;
    // Extra fields are filled before Send runs. Their order relative to Kind does not matter,
    // since Kind touches nothing but m_kind.
    packet.m_group = group;
    Send(Kind(packet, CGActivityDesirePacket::kKindGroupBattle));
}

void SendLogicPacket::ASKMasterClientSelfBattle() {
    CGActivityDesirePacket packet;
    Send(Kind(packet, CGActivityDesirePacket::kKindSelfBattle));
}

void SendLogicPacket::ASKMasterClientShowBattle(int battle) {
    CGActivityDesirePacket packet;
    packet.m_battle = battle;
    Send(Kind(packet, CGActivityDesirePacket::kKindShowBattle));
}

// Carries two extra fields, the player and the bet. Neither is checked here, so limits on the bet
// have to be enforced elsewhere.
void SendLogicPacket::ASKMasterClientGuessChampion(X_GUID player, int bet) {
    CGActivityDesirePacket packet;
    packet.m_player = player;
    packet.m_bet = bet;
    Send(Kind(packet, CGActivityDesirePacket::kKindGuessChampion));
}

void SendLogicPacket::ASKMasterClientSyncData() {
    CGActivityDesirePacket packet;
    Send(Kind(packet, CGActivityDesirePacket::kKindSyncData));
}

void SendLogicPacket::ASKMasterClientViewPlayerInfo(X_GUID player) {
    CGActivityDesirePacket packet;
    // The same field carries the player in ASKMasterClientGuessChampion; the kind is what tells
    // the two requests apart.
    packet.m_player = player;
    Send(Kind(packet, CGActivityDesirePacket::kKindViewPlayerInfo));
}

void SendLogicPacket::ASKMasterClientViewDepartGroup(int group) {
    CGActivityDesirePacket packet;
    // Shares m_group with ASKMasterClientGroupBattle, so a wrong kind constant here would turn
    // this into the other request without any compile error.
    packet.m_group = group;
    Send(Kind(packet, CGActivityDesirePacket::kKindViewDepartGroup));
}

void SendLogicPacket::ASKAdventure(int kind) {
    // Kinds 0, 1 and 2 pass. Anything else returns before a packet exists, and the caller is not
    // told that nothing was sent.
    if (kind < 0 || kind > 2) return;
    CGAskExplorePacket packet;
    packet.m_kind = kind;
    Send(packet);
}

void SendLogicPacket::ASKRunePlayerList(int list) {
    CGAskRuneLootListPacket packet;
    packet.m_list = list;
    Send(packet);
}

void SendLogicPacket::ASKBuyRuneTime() {
    CGAskBuyRuneLootTimesPacket packet;
    Send(packet);
}
