// Server list: ownership by id, file order, combined servers and the recent-server history.
#include "ServerListData.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "DataBase.h"
#include "SettingData.h"
#include "system/Console.h"

namespace {

// A whole decimal id ("12"); anything else is no id.
bool ParseId(const std::string& text, int& id) {
    // Needed because strtol reads an empty text as 0 and stops at its terminator, which would pass
    // below as id 0.
    if (text.empty()) return false;
    // strtol sets errno on overflow but does not reset it on success, so an old value would look
    // like a failure.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Stopping before the terminator refuses "12a". The range test matters where long is wider
    // than int.
    if (errno != 0 || *end != '\0' || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        return false;
    id = static_cast<int>(value);
    return true;
}

}  // namespace

int ServerListData::load(DataBase* table) {
    if (!table) return 0;
    clearAllServer();
    std::printf("stDBC_FILE_SELECT_SERVER size:%d\n", static_cast<int>(sizeof(stDBC_FILE_SELECT_SERVER)));
    const int count = table->GetRecordsNum();
    for (int line = 0; line < count; ++line) {
        auto server = std::make_unique<ServerData>();
        server->load(table->GetRecordByLineNum(line));
        addServer(std::move(server));
    }
    // Counts rows, so it exceeds the number of servers when an id repeats.
    return count;
}

int ServerListData::loadFromDownload(const char* text, unsigned long long length) {
    auto table = std::make_unique<DataBase>(0);
    if (table->CreateDBFromMemory(text, length) != 1) {
        sys::ConsoleWrite("server list refused: not a table, or a server id twice");
        return 0;
    }
    // Each server copies its texts, so the temporary table can be dropped on return.
    load(table.get());
    return 1;
}

void ServerListData::clearAllServer() {
    m_history.clear();
    m_allServers.clear();
    m_byId.clear();
}

void ServerListData::addServer(std::unique_ptr<ServerData> server) {
    ServerData* view = server.get();
    // Indexing creates an empty slot for a new id, so a null slot here means the id was not in the
    // list.
    std::unique_ptr<ServerData>& slot = m_byId[server->getId()];
    if (slot) {
        for (ServerData*& entry : m_allServers) {
            // Must happen before the move below deletes the earlier server, while its address can
            // still be compared.
            if (entry == slot.get()) entry = view;
        }
    } else {
        m_allServers.push_back(view);
    }
    slot = std::move(server);  // deletes the earlier server of this id, if any
}

ServerData* ServerListData::getServerData(int id) const {
    auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second.get();
}

ServerData* ServerListData::getCombineServerData(int id) const {
    ServerData* server = getServerData(id);
    if (!server) return nullptr;
    ServerData* host = getServerData(server->getCombineId());
    // Follows one step only: if 5 points to 7 and 7 to 9, asking for 5 gives 7.
    return host ? host : server;
}

const std::vector<ServerData*>& ServerListData::getHistoryServerVec() {
    // The returned reference is to this same vector, so the next call rewrites what an earlier
    // caller holds.
    m_history.clear();
    const std::string recent = SettingData::GetRecentServer();
    std::size_t start = 0;
    while (start <= recent.size()) {
        std::size_t bar = recent.find('|', start);
        if (bar == std::string::npos) bar = recent.size();
        int id = 0;
        if (ParseId(recent.substr(start, bar - start), id)) {
            if (ServerData* server = getServerData(id)) m_history.push_back(server);
        }
        // "12||7" is cut into "12", "" and "7", and ParseId refuses the empty piece. After the
        // last piece, start becomes size + 1 and the loop ends.
        start = bar + 1;
    }
    return m_history;
}
