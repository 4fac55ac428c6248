// LineupAnswers: the development server's line-up requests: the whole six-position list of the battle
// line-up or of the companions, and the replacement of one battle hero, each answered with the player
// record carrying the line-up as the account now holds it.
#pragma once

#include "DevAccount.h"
#include "LoginChain.h"

class CGReplaceFightHeroPacket;
class CGSetMatrixObjectPacket;

namespace devserver {

class LineupAnswers {
public:
    // The account is the server's and outlives this.
    explicit LineupAnswers(DevAccount& account) : m_account(account) {}

    // Answers a line-up request and returns true; false leaves the request to others.
    bool Handle(const Request& request, Connection& connection);

private:
    void SetLineup(const CGSetMatrixObjectPacket& ask, Connection& connection);
    void Replace(const CGReplaceFightHeroPacket& ask, Connection& connection);

    DevAccount& m_account;
};

}  // namespace devserver
