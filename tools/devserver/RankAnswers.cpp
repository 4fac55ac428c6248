// RankAnswers: a ranking of the asked type, and the rival's two heroes as another player's line-up.
#include "RankAnswers.h"

#include <memory>
#include <string>

#include "Arena/CGArenaAskDetailPacket.h"
#include "Hero/GCNewHeroListPacket.h"
#include "MagicBook/CGRanksByTypePacket.h"
#include "MagicBook/GCRanksByTypePacket.h"

namespace devserver {

// Serves two related requests from fixed data: a ranking by type, and the line-up of the rival
// listed in the player rankings. Handle picks the answer by packet id and returns true for both
// ids, even when TakeRequest yields nothing or the answer method only leaves a note. The rival's
// GUID ties the two together: AnswerRanking hands it out, and AnswerLineup accepts no other.
bool RankAnswers::Handle(const Request& request, Connection& connection) {
    if (request.id == CGRanksByTypePacket::kPacketID) {
        if (auto ask = TakeRequest<CGRanksByTypePacket>(request, connection)) AnswerRanking(*ask, connection);
        return true;
    }
    if (request.id == CGArenaAskDetailPacket::kPacketID) {
        if (auto ask = TakeRequest<CGArenaAskDetailPacket>(request, connection)) AnswerLineup(*ask, connection);
        return true;
    }
    return false;
}

// Echoes the asked type in the answer and fills only the list that belongs to it, players or
// factions. Power and level share one case, so both carry the same two rows with combat power as
// the rank value.
void RankAnswers::AnswerRanking(const CGRanksByTypePacket& ask, Connection& connection) {
    auto answer = std::make_unique<GCRanksByTypePacket>();
    answer->m_type = static_cast<std::uint32_t>(ask.m_type);
    switch (answer->m_type) {
        case GCRanksByTypePacket::kTypePower:
        case GCRanksByTypePacket::kTypeLevel: {
            // The role first, the rival after it.
            RankOfPlayerLevel& role = answer->m_playerRanks.m_ranks[0];
            role.m_player = m_account.Role();
            role.m_name.Set(m_account.Name().c_str());
            role.m_portrait = m_account.StartingHero();
            role.m_level = m_account.Level();
            role.m_rankValue = static_cast<std::int64_t>(DevAccount::kCombatPower);
            RankOfPlayerLevel& rival = answer->m_playerRanks.m_ranks[1];
            rival.m_player = kRivalGuid;
            rival.m_name.Set(kRivalName);
            rival.m_portrait = kRivalPortrait;
            rival.m_level = kRivalLevel;
            rival.m_vipLevel = 1;
            rival.m_rankValue = kRivalPower;
            answer->m_playerRanks.m_count = 2;
            // Places count from one here: the role fills index 0 and so stands at place 1.
            answer->m_ownPlace = 1;
            break;
        }
        case GCRanksByTypePacket::kTypeFaction: {
            RankOfFaction& guild = answer->m_factionRanks.m_ranks[0];
            guild.m_faction = X_GUID{0x0000000700000001ull};
            guild.m_name.Set(kGuildName);
            guild.m_level = 3;
            guild.m_rankValue = 9800;
            answer->m_factionRanks.m_count = 1;
            answer->m_ownPlace = 0;
            break;
        }
        default:
            // Returns before Send, so an unknown type gets a note and no packet.
            connection.Note("no ranking of type " + std::to_string(ask.m_type));
            return;
    }
    connection.Send(*answer);
}

void RankAnswers::AnswerLineup(const CGArenaAskDetailPacket& ask, Connection& connection) {
    // Both the info type and the GUID must match; a line-up asked for the role itself, for
    // instance, ends in the note.
    if (ask.m_infoType != kLineupInfo || ask.m_guid != kRivalGuid) {
        connection.Note("no line-up of kind " + std::to_string(ask.m_infoType) + " for " +
                        std::to_string(ask.m_guid.Value()));
        return;
    }
    auto heroes = std::make_unique<GCNewHeroListPacket>();
    heroes->m_owner = kRivalGuid;
    heroes->m_containerType = 0;
    heroes->m_purpose = kRankingLineup;
    for (int i = 0; i < 2; ++i) {
        HeroListEntry& entry = heroes->m_heroes[i];
        // Each hero gets its own GUID, the base plus the index, while the owner GUID stays the
        // rival's. Index 1 gives 0x0000000600000002, table id 50070 and position 1.
        entry.m_attr.m_guid = RivalHeroGuid(i);
        entry.m_attr.m_ownerGuid = kRivalGuid;
        entry.m_attr.m_tableId = kRivalHeroes[i];
        entry.m_attr.m_level = kRivalLevel;
        entry.m_position = static_cast<std::int16_t>(i);
    }
    // Keep this equal to the loop bound and to the length of kRivalHeroes.
    heroes->m_heroCount = 2;
    heroes->m_ownerName.Set(kRivalName);
    heroes->m_teamPower = kRivalPower;
    heroes->m_ownerValue = kRivalLevel;
    connection.Send(*heroes);
}

}  // namespace devserver
