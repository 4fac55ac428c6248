// Fuzz target: any bytes as a downloaded notice-board document, read for a server of a fixed list.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "DataPool.h"
#include "Game.h"
#include "PlacardData.h"
#include "ServerListData.h"
#include "system/Console.h"

namespace {

// Servers 3 and 12 (merged into 3), so that both own and "all" groups are taken.
const char kServers[] =
    "id\tname\tip\tport\tspare\tupdate\tstate\tcombine\n"
    "INT\tSTRING\tSTRING\tINT\tSTRING\tSTRING\tINT\tINT\n"
    "3\tThree\t10.0.0.3\t7003\tx\thttp://u3\t1\t-1\n"
    "12\tTwelve\t10.0.0.12\t7012\tx\thttp://u12\t1\t3\n";

bool SetUp() {
    sys::SetConsoleEcho(false);
    // Loading the list prints its record size on the standard output; libFuzzer reports on stderr.
    if (!std::freopen("/dev/null", "w", stdout)) return false;
    DataPool* pool = DataPool::GetSingleton();
    pool->Initial();
    pool->getServerListData()->loadFromDownload(kServers, sizeof kServers - 1);
    Game::sm_SelectServer = 12;
    Game::sm_sdardPath = "/nonexistent-fuzz-folder/";  // an empty input reads no real file
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = SetUp();
    (void)ready;
    DataPool* pool = DataPool::GetSingleton();
    const std::vector<char> bytes(data, data + size);
    pool->readPlacardData(&bytes);
    pool->readPlacardData(&bytes);  // a second read only meets notices already stored

    PlacardData* board = pool->GetPlacardData();
    board->setCurrentPlacardID(Game::sm_SelectServer);
    const int count = board->getRecordNums();
    std::size_t total = 0;
    for (int i = 0; i < count; ++i) {
        const PlacardRecord* record = board->getPlacardRecord(static_cast<unsigned>(i));
        if (!record) __builtin_trap();
        for (const char* text :
             {record->getContent(), record->getColor(), record->getFont(), record->getSize()}) {
            if (text) total += std::string(text).size();
        }
        if (board->isExistRecord(record->getId()) != 1) __builtin_trap();
    }
    (void)total;
    board->hasOnlyOtherServersPlacards(3);
    board->Initial();
    return 0;
}
