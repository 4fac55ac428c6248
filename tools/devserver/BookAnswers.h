// BookAnswers: the development server's magic book: the record read back, a hero given up for the next
// level of its slot, and a slot's small chest taken.
#pragma once

#include <memory>

#include "CampaignTables.h"
#include "DevAccount.h"
#include "LoginChain.h"

class CGMagicBookPacket;
class GCMagicBookPacket;

namespace devserver {

class BookAnswers {
public:
    // The one book this server fills.
    static constexpr int kBook = 1;

    // The account and tables are the server's and outlive this.
    BookAnswers(DevAccount& account, const CampaignTables& tables) : m_account(account), m_tables(tables) {}

    // Answers a magic-book request and returns true; false leaves the request to others.
    bool Handle(const Request& request, Connection& connection);

    // The whole record as the account holds it: book 1's slots in table order.
    std::unique_ptr<GCMagicBookPacket> Record() const;

private:
    void GiveUp(const CGMagicBookPacket& ask, Connection& connection);
    void Take(const CGMagicBookPacket& ask, Connection& connection);

    DevAccount& m_account;
    const CampaignTables& m_tables;
};

}  // namespace devserver
