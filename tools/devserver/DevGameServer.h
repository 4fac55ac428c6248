// DevGameServer: the development server's TCP side on 127.0.0.1: accepts any number of clients, splits
// their frames, lets the campaign answers and the login chain answer them and prints every packet read
// and written.
#pragma once

#include <cstdio>
#include <memory>
#include <vector>

#include "BookAnswers.h"
#include "CampaignAnswers.h"
#include "CampaignTables.h"
#include "DevAccount.h"
#include "GrowthAnswers.h"
#include "LineupAnswers.h"
#include "LotteryAnswers.h"
#include "RankAnswers.h"
#include "LoginChain.h"
#include "SocketServer.h"

namespace devserver {

class DevGameServer {
public:
    // A request body above this is no request of the client's: the connection is dropped.
    static constexpr int kLargestRequestBody = 64 * 1024;
    // Connections served at once; one more is closed at once.
    static constexpr int kMaxConnections = 32;

    // Listens on 127.0.0.1 at a free port; Port() is not above 0 when that failed. Lines go to `out`;
    // the campaign is the one of `tables`, which must outlive the server.
    DevGameServer(std::FILE* out, const CampaignTables& tables);
    ~DevGameServer();
    DevGameServer(const DevGameServer&) = delete;
    DevGameServer& operator=(const DevGameServer&) = delete;

    int Port() const { return m_port; }

    // Waits up to `timeoutMs` for a new client, bytes from a client, room to write, or `wakeFd`
    // becoming readable (-1: none), then does what became ready. Returns at once when `wakeFd` is.
    void Step(int timeoutMs, int wakeFd);

private:
    class Session;

    void AcceptWaiting();
    void Serve(Session& session);
    void HandleFrames(Session& session);
    void Flush(Session& session);
    void Drop(Session& session, const std::string& why);
    void Print(const char* format, ...) __attribute__((format(printf, 2, 3)));

    std::FILE* m_out;  // not owned
    SocketServer m_listener;
    int m_port = -1;
    int m_nextConnection = 1;
    DevAccount m_account;
    LoginChain m_chain{m_account};
    CampaignAnswers m_campaign;
    BookAnswers m_books;
    LotteryAnswers m_lottery;
    LineupAnswers m_lineups{m_account};
    RankAnswers m_ranks{m_account};
    GrowthAnswers m_growth;
    std::vector<std::unique_ptr<Session>> m_sessions;
};

}  // namespace devserver
