// Fuzz target: any bytes as a downloaded server list, through the download step and the direct table load.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>

#include "DataBase.h"
#include "DataPool.h"
#include "ServerListData.h"
#include "SettingData.h"
#include "system/Console.h"

namespace {

bool SetUp() {
    sys::SetConsoleEcho(false);
    // Every load prints its record size on the standard output; libFuzzer reports on stderr.
    if (!std::freopen("/dev/null", "w", stdout)) return false;
    SettingData::SetStr(SettingData::RECENT_SERVER, "1|2|3|12|-1|99");
    DataPool::GetSingleton()->Initial();
    return true;
}

// Every view of the list must name a server the list owns.
void Check(ServerListData& list) {
    std::set<int> ids;
    for (const ServerData* server : list.getAllServerVec()) {
        if (list.getServerData(server->getId()) != server) __builtin_trap();
        if (!ids.insert(server->getId()).second) __builtin_trap();  // one entry per id
        const ServerData* host = list.getCombineServerData(server->getId());
        if (!host || list.getServerData(host->getId()) != host) __builtin_trap();
    }
    for (const ServerData* server : list.getHistoryServerVec()) {
        if (list.getServerData(server->getId()) != server) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = SetUp();
    (void)ready;
    ServerListData& list = *DataPool::GetSingleton()->getServerListData();
    const char* text = reinterpret_cast<const char*>(data);

    list.loadFromDownload(text, size);
    Check(list);

    // The direct load also meets tables that the download step refuses (duplicate ids).
    auto table = std::make_unique<DataBase>(0);
    table->CreateDBFromMemory(text, size);
    list.load(table.get());
    table.reset();
    Check(list);
    return 0;
}
