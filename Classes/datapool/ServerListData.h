// The game servers learnt from the downloaded server list: by id, in file order, and the recent ones.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "ServerData.h"

class ServerListData {
public:
    ServerListData() = default;
    ServerListData(const ServerListData&) = delete;
    ServerListData& operator=(const ServerListData&) = delete;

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
