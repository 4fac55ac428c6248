// The game servers learnt from the downloaded server list: by id, in file order, and the recent ones.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "ServerData.h"

class DataBase;

// The record of a server-list row: eight 4-byte cells (a text cell refers into the table's text pool).
struct stDBC_FILE_SELECT_SERVER {
    std::int32_t id;
    std::uint32_t name;
    std::uint32_t ip;
    std::int32_t port;
    std::uint32_t unused;
    std::uint32_t updateIp;
    std::int32_t state;
    std::int32_t combineId;

    // Cell numbers of the columns the client reads.
    enum Cell { ID = 0, NAME = 1, IP = 2, PORT = 3, UPDATE_IP = 5, STATE = 6, COMBINE_ID = 7 };
};
static_assert(sizeof(stDBC_FILE_SELECT_SERVER) == 32, "eight 4-byte cells");

class ServerListData {
public:
    ServerListData() = default;
    ServerListData(const ServerListData&) = delete;
    ServerListData& operator=(const ServerListData&) = delete;

    // Replaces the list with the table's rows in line order and returns the row count; a null table
    // changes nothing (0). A later row with an id already read replaces the earlier server.
    int load(DataBase* table);

    // The entry flow's step for a downloaded list: parses the text into a temporary table, loads it
    // only when the parse succeeded (a duplicate server id fails it), then drops the table. 1 when
    // the list was replaced, 0 when the text was refused and the list kept as it was.
    int loadFromDownload(const char* text, unsigned long long length);

    // Deletes every server; the file-order list and the history go with them, so no view is left
    // pointing at a deleted server.
    void clearAllServer();

    // The server of an id; null when the list has no such id.
    ServerData* getServerData(int id) const;
    // The server that now hosts `id`: its combine target when that is in the list, else the server
    // itself; null when `id` is not in the list. Every address derived from a chosen server goes here.
    ServerData* getCombineServerData(int id) const;

    // The recently used servers, newest first, rebuilt from the "recent_server" setting; ids that
    // are not in the list are skipped.
    const std::vector<ServerData*>& getHistoryServerVec();
    // Every server in file order (views; the list owns them).
    const std::vector<ServerData*>& getAllServerVec() const { return m_allServers; }

private:
    // Adds a server; one with an id already present replaces the earlier one where it stood.
    void addServer(std::unique_ptr<ServerData> server);

    std::vector<ServerData*> m_history;     // views into m_byId
    std::vector<ServerData*> m_allServers;  // views into m_byId, file order
    std::map<int, std::unique_ptr<ServerData>> m_byId;
};
