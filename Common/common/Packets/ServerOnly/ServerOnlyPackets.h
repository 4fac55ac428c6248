// The packet classes that travel only between the game server and other server programs or tools.
// The client never builds, sends, receives or registers them; they are here so that their ids stay
// taken. Their bodies are not part of the client protocol, so each moves nothing.
#pragma once

#include <iterator>

#include "Packet.h"

// X(id, class), by area.
// clang-format off
#define GAME_SERVER_ONLY_PACKETS(X) \
    X(3, SSConnectPacket) \
    X(4, SSNotifyUserPacket) \
    X(6, SSAuditPacket) \
    X(12, SSAuditPacketForFaction) \
    X(7, SSItemLogPacket) \
    X(8, SSHeroLogPacket) \
    X(9, SSGMLogPacket) \
    X(11, SSLogQueryPacket) \
    X(78, SSRecruitRecordDataSave) \
    X(79, SSRecruitRecordQuery) \
    X(105, SSAskFightDataPacket) \
    X(106, SSRetFightDataPacket) \
    X(107, SSAskFightCellCalcPacket) \
    X(108, SSRetFightCellCalcPacket) \
    X(160, SSArenaAskDetailPacket) \
    X(161, SSArenaReadChangeReportPacket) \
    X(162, SSArenaReadRankInfoPacket) \
    X(163, SSArenaRetDetailPacket) \
    X(164, SSArenaRetReadChangeReportPacket) \
    X(165, SSArenaRetReadRankInfoPacket) \
    X(166, SSArenaSaveChangeReportPacket) \
    X(168, SSArenaSaveRankPacket) \
    X(300, MGAskDataPacket) \
    X(301, GMServerProfilePacket) \
    X(302, GMServerDayInfoPacket) \
    X(303, GMPlayerBaseInfoPacket) \
    X(304, GMLoginInfoPacket) \
    X(305, GMOnlineDayInfoPacket) \
    X(306, GMOnlineTimeInfoPacket) \
    X(307, GMSendMailFailedPacket) \
    X(308, GMRegStayInfoPacket) \
    X(309, GMPayDayInfoPacket) \
    X(310, GMAuditInfoPacket) \
    X(311, GMPlayerHeroInfoPacket) \
    X(312, GMPlayerEquipInfoPacket) \
    X(313, GMPlayerItemInfoPacket) \
    X(314, GMUserLoginPacket) \
    X(315, GMGMOptPacket) \
    X(316, GMGMLogInfoPacket) \
    X(317, GMBanInfoPacket) \
    X(318, GMRetUserIDPacket) \
    X(319, GMArenaRankInfoPacket) \
    X(320, GMRetAddPayPacket) \
    X(321, GMHuodongConfigRetPacket) \
    X(322, MGCheckServerStatus) \
    X(323, GMRetCheckServerStatus) \
    X(324, GMPlayerRuneInfoPacket) \
    X(460, GMUserActionPacket) \
    X(343, SSFreshChargePacket) \
    X(450, JGNoticeRechargePacket) \
    X(368, SSStairSaveAndDeleteDataPacket) \
    X(461, SSFriendDealPacket) \
    X(471, SSSearchFriendPacket) \
    X(480, SSDealPlantLandPacket) \
    X(522, SSWorldBossSaveGuwuPacket) \
    X(523, SSWorldBossSaveDataPacket) \
    X(532, SSWorldBossClearGuwuPacket) \
    X(552, SSMagnificentMatchPacket) \
    X(585, SSRuneLootLoadFightData) \
    X(593, SSPowerMallDataPacket)
// clang-format on

// What every server-only Execute returns: the client never runs one.
constexpr int SERVER_ONLY_EXECUTE_RESULT = 0;

// Turns one row of the list into a complete packet class. Execute ignores the player and returns
// the shared constant, and Transfer has an empty body, so a reader or a writer passed to it moves
// no bytes. The macro ends with the semicolon that closes the class.
#define GAME_DEFINE_SERVER_ONLY_PACKET(id, Class)                            \
    class Class final : public PacketOf<Class, id> {                         \
    public:                                                                  \
        int Execute(Player*) override { return SERVER_ONLY_EXECUTE_RESULT; } \
        template <class IO>                                                  \
        void Transfer(IO&) {}                                                \
    };
// Defines one class per row. No semicolon follows because each expansion brings its own. The id
// array below expands the same list, so a new row adds the class and its id together and the two
// cannot drift apart.
GAME_SERVER_ONLY_PACKETS(GAME_DEFINE_SERVER_ONLY_PACKET)
#undef GAME_DEFINE_SERVER_ONLY_PACKET

#define GAME_SERVER_ONLY_ID(id, Class) id,
inline constexpr int kServerOnlyPacketIds[] = {GAME_SERVER_ONLY_PACKETS(GAME_SERVER_ONLY_ID)};
#undef GAME_SERVER_ONLY_ID

// Compares each id with the whole array, itself included. The cost grows with the square of the
// list, but the static_assert below evaluates it while compiling.
constexpr bool ServerOnlyIdsAreDistinct() {
    for (int a : kServerOnlyPacketIds) {
        int seen = 0;
        for (int b : kServerOnlyPacketIds) seen += a == b ? 1 : 0;
        // The inner loop also meets the id itself, so a unique id gives exactly 1. A second row
        // with id 7 would give 2 for both rows and end the check with false.
        if (seen != 1) return false;
    }
    return true;
}
// A repeated id stops the build here. Only the ids of this list are compared, so a clash with a
// packet defined elsewhere does not show up in this check.
static_assert(ServerOnlyIdsAreDistinct(), "each server-only id names one class");
