// MCMasterTestPacket (4002): a championship answer from the championship server; its sub-code and
// result code together select the part that follows the 16-byte fixed part.
#pragma once

#include <cstdint>

#include "FightInfo.h"
#include "FixedText.h"
#include "Hero/GCNewHeroListPacket.h"
#include "Master/MasterRecords.h"
#include "Packet.h"

class MCMasterTestPacket final : public PacketOf<MCMasterTestPacket, 4002> {
public:
    // Sub-codes, and the result code each needs for its part to travel.
    static constexpr std::int32_t kSubSign = 0;
    static constexpr std::int32_t kSubGlobalInfo = 1;
    static constexpr std::int32_t kSubGroupBattles = 2;
    static constexpr std::int32_t kSubOwnBattles = 3;
    static constexpr std::int32_t kSubShowBattle = 4;
    static constexpr std::int32_t kSubGlobalState = 6;  // whatever the result code
    static constexpr std::int32_t kSubPlayerTeam = 8;
    static constexpr std::int32_t kSubGroupPlayers = 9;
    static constexpr std::int32_t kResultSign = 5001;
    static constexpr std::int32_t kResultGlobalInfo = 5002;
    static constexpr std::int32_t kResultGroupBattles = 5003;
    static constexpr std::int32_t kResultOwnBattles = 5004;
    static constexpr std::int32_t kResultShowBattle = 5005;
    static constexpr std::int32_t kResultPlayerTeam = 5008;
    static constexpr std::int32_t kResultGroupPlayers = 5009;

    static constexpr int kGroupBattleCapacity = 12288;
    static constexpr int kOwnBattleCapacity = 128;
    static constexpr int kGroupPlayerCapacity = 12288;

    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_player);
        io.Int(m_result);
        io.Int(m_subCode);
        switch (m_subCode) {
            case kSubSign:
                if (m_result == kResultSign) io.Int(m_value1);
                break;
            case kSubGlobalInfo:
                if (m_result == kResultGlobalInfo) {
                    io.Int(m_value2);  // the second value travels first
                    io.Int(m_value1);
                    io.Int(m_value3);
                    io.Field(m_globalState);
                    io.Int(m_value4);
                }
                break;
            case kSubGroupBattles:
                if (m_result == kResultGroupBattles) io.List(m_groupBattleCount, m_groupBattles);
                break;
            case kSubOwnBattles:
                if (m_result == kResultOwnBattles) io.List(m_ownBattleCount, m_ownBattles);
                break;
            case kSubShowBattle:
                if (m_result == kResultShowBattle) {
                    io.Text(m_name1);
                    io.Text(m_name2);
                    io.Field(m_fightInfo);
                }
                break;
            case kSubGlobalState:
                io.Field(m_globalState);
                io.Int(m_value4);
                break;
            case kSubPlayerTeam:
                if (m_result == kResultPlayerTeam) m_team.Transfer(io);
                break;
            case kSubGroupPlayers:
                if (m_result == kResultGroupPlayers) io.List(m_groupPlayerCount, m_groupPlayers);
                break;
            default:  // sub-codes 5 and 7 and any other carry the fixed part only
                break;
        }
    }

    X_GUID m_player;
    std::int32_t m_result = -1;   // a language-text id
    std::int32_t m_subCode = -1;  // 0..9, the kind of the answer
    // The answer's four values: the sign-up value is the first; the global info carries all four,
    // the global state the fourth.
    std::int32_t m_value1 = 0;
    std::int32_t m_value2 = 0;
    std::int32_t m_value3 = 0;
    std::int32_t m_value4 = 0;
    ActivityGlogalState m_globalState;
    std::int32_t m_groupBattleCount = 0;
    MasterDesireBaseBattle m_groupBattles[kGroupBattleCapacity];
    std::int32_t m_ownBattleCount = 0;
    MasterDesireBaseBattle m_ownBattles[kOwnBattleCapacity];
    FixedText<32> m_name1;  // the two sides of the battle shown
    FixedText<32> m_name2;
    // Valid until the pool hands this packet out again; a replay reads it in place.
    cFightInfo m_fightInfo;
    // A player's team, in the very body of the hero list (its own Execute is never called here).
    GCNewHeroListPacket m_team;
    std::int32_t m_groupPlayerCount = 0;
    MasterBaseGroupPlayer m_groupPlayers[kGroupPlayerCapacity];
};
