// RankAnswers: the development server's rankings: the ranking of each type (the role beside one rival,
// or one guild) and the rival's line-up when a ranking's portrait asks for it.
#pragma once

#include <cstdint>

#include "DevAccount.h"
#include "LoginChain.h"
#include "XGuid.h"

class CGArenaAskDetailPacket;
class CGRanksByTypePacket;

namespace devserver {

class RankAnswers {
public:
    // The rival every player ranking lists after the role, with its own GUID and two heroes.
    static constexpr X_GUID kRivalGuid{0x0000000500000001ull};
    static constexpr const char* kRivalName = "Tarsel";
    static constexpr std::int32_t kRivalPortrait = 50090;
    static constexpr std::int32_t kRivalLevel = 12;
    static constexpr std::int64_t kRivalPower = 3400;
    static constexpr std::int32_t kRivalHeroes[2] = {50090, 50070};
    static constexpr X_GUID RivalHeroGuid(int i) {
        return X_GUID{0x0000000600000001ull + static_cast<std::uint64_t>(i)};
    }
    static constexpr const char* kGuildName = "Lantern Hall";
    // The info type of a line-up asked from a ranking, and the hero-list purpose that answers it.
    static constexpr int kLineupInfo = 4;
    static constexpr std::uint8_t kRankingLineup = 6;

    // The account outlives this.
    explicit RankAnswers(const DevAccount& account) : m_account(account) {}

    // Answers a ranking or a line-up request and returns true; false leaves the request to others.
    bool Handle(const Request& request, Connection& connection);

private:
    void AnswerRanking(const CGRanksByTypePacket& ask, Connection& connection);
    void AnswerLineup(const CGArenaAskDetailPacket& ask, Connection& connection);

    const DevAccount& m_account;
};

}  // namespace devserver
