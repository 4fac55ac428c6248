// CampaignAnswers: what the development server answers to the campaign's requests: a chapter's stage
// list, a fight on a stage with its record and stage updates, a sweep and the chapter chest.
#pragma once

#include <functional>

#include "CampaignTables.h"
#include "DevAccount.h"
#include "LoginChain.h"

class CGAskCopySceneListPacket;
class CGAskFightPacket;
class CGAskWipeOutPacket;
class CGGetAchievementAwardPacket;

namespace devserver {

class CampaignAnswers {
public:
    // The fight kind of a campaign stage.
    static constexpr int kStageFight = 3;
    // Stars every won fight gives here.
    static constexpr int kWinStars = 3;

    // Opens the main campaign's first stage when the account has reached none, and takes the tables'
    // action-point maximum. `today` gives the day number the challenges are counted on (the UTC day
    // when not set).
    CampaignAnswers(DevAccount& account, const CampaignTables& tables, std::function<long()> today = nullptr);

    // Answers the request when it is one of the campaign's and returns true; false leaves it to others.
    bool Handle(const Request& request, Connection& connection);

private:
    void AnswerStageList(const CGAskCopySceneListPacket& ask, Connection& connection);
    void AnswerFight(const CGAskFightPacket& ask, Connection& connection);
    void AnswerSweep(const CGAskWipeOutPacket& ask, Connection& connection);
    void AnswerChest(const CGGetAchievementAwardPacket& ask, Connection& connection);

    // The stage update of a stage as the account holds it, with a fight's gains.
    void SendStageUpdate(const StageRow& stage, int kind, bool withGains, Connection& connection);
    // The role's purse, experience, action points and furthest chapter; its level `withLevel` (when it
    // changed).
    void SendPlayerProgress(bool withLevel, Connection& connection);
    // Adds a won fight's gold and experience; true when that raised the level.
    bool Reward(int gold, int exp);
    // Opens the stage after `stage`: the next in its chapter, or the next chapter's first.
    const StageRow* OpenNextStage(const StageRow& stage);
    // The chest state the client draws for a chapter: 3 all stages at 3 stars, 2 its last passed,
    // 1 any star won, 0 none.
    int ChapterProgress(const ChapterRow& chapter) const;
    bool ChapterComplete(const ChapterRow& chapter) const;

    DevAccount& m_account;           // the process's account; owned by the server
    const CampaignTables& m_tables;  // owned by the server
    std::function<long()> m_today;
};

}  // namespace devserver
