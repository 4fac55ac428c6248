// GrowthAnswers: the development server's hero growth: experience units used on a hero (level-up), a
// hero advanced with a copy of itself as material, and a hero awakened by one stage with a spare copy.
#pragma once

#include <functional>

#include "CampaignTables.h"
#include "DevAccount.h"
#include "LoginChain.h"

class CGHeroAwakePacket;
class GCHeroDetailAttrPacket;
class CGUpGrowRateHeroPacket;
class CGUseItemPacket;

namespace devserver {

class GrowthAnswers {
public:
    // The result code of an accepted advance.
    static constexpr int kAdvanced = 1560;

    // The account and tables are the server's and outlive this.
    GrowthAnswers(DevAccount& account, const CampaignTables& tables) : m_account(account), m_tables(tables) {}

    // Answers a growth request and returns true; false leaves the request to others.
    bool Handle(const Request& request, Connection& connection);

private:
    void UseItems(const CGUseItemPacket& ask, Connection& connection);
    void Advance(const CGUpGrowRateHeroPacket& ask, Connection& connection);
    void Awaken(const CGHeroAwakePacket& ask, Connection& connection);
    // The growth of the hero and its row; null, with a note, for a hero of the role's that does not grow.
    const HeroRow* Growing(X_GUID hero, DevAccount::HeroGrowth*& growth, Connection& connection);
    // Sends the hero's detail record with what `fill` sets.
    void SendDetail(X_GUID hero, Connection& connection, const std::function<void(GCHeroDetailAttrPacket&)>& fill);
    // Sends the hero's removal from the main container.
    void SendGone(X_GUID hero, Connection& connection);

    DevAccount& m_account;
    const CampaignTables& m_tables;
};

}  // namespace devserver
