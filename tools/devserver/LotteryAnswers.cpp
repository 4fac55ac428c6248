// LotteryAnswers: one hero for every draw, whatever its kind and method.
#include "LotteryAnswers.h"

#include <string>

#include "Hero/CGRecruitHeroNewPacket.h"
#include "Hero/GCRecruitReturnPacket.h"

namespace devserver {

// Answers a recruiting draw with one fixed hero, noting the asked kind and method without letting
// them change the result. Once the packet id matches, Handle returns true even if TakeRequest
// yields nothing; no answer is sent then.
bool LotteryAnswers::Handle(const Request& request, Connection& connection) {
    if (request.id != CGRecruitHeroNewPacket::kPacketID) return false;
    if (auto ask = TakeRequest<CGRecruitHeroNewPacket>(request, connection)) AnswerDraw(*ask, connection);
    return true;
}

void LotteryAnswers::AnswerDraw(const CGRecruitHeroNewPacket& ask, Connection& connection) {
    connection.Note("draw kind=" + std::to_string(ask.m_kind) + " method=" + std::to_string(ask.m_method) +
                    ": hero " + std::to_string(kDrawnHero));
    GCRecruitReturnPacket answer;
    // The count must match the slots filled below: one entry, at index 0 of both arrays.
    answer.m_result.m_count = 1;
    answer.m_result.m_tableIds[0] = kDrawnHero;
    answer.m_result.m_counts[0] = 1;
    answer.m_resultKind = kHeroResult;
    connection.Send(answer);
}

}  // namespace devserver
