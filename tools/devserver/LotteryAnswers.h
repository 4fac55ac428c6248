// LotteryAnswers: what the development server answers to a draw of the recruiting lottery.
#pragma once

#include "LoginChain.h"

class CGRecruitHeroNewPacket;

namespace devserver {

class LotteryAnswers {
public:
    // Every draw gives this hero of the development tables, once, as a hero result.
    static constexpr int kDrawnHero = 50090;
    static constexpr int kHeroResult = 0;

    // Answers the request when it is a draw and returns true; false leaves it to others.
    bool Handle(const Request& request, Connection& connection);

private:
    void AnswerDraw(const CGRecruitHeroNewPacket& ask, Connection& connection);
};

}  // namespace devserver
