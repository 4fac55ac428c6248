// Any bytes as the settings store file (it lies in a folder other apps or a damaged card may touch):
// loading and unescaping, a flush that loads back to the same file, and the values the game parses
// from it: the start-up flags, the chosen server ("ServerId") and the server history ("recent_server").
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "DataPool.h"
#include "Game.h"
#include "ServerListData.h"
#include "SettingData.h"
#include "system/Console.h"
#include "system/FileUtils.h"
#include "system/KeyValueStore.h"

namespace {

// Servers 3, 7 and 12, so that a history names some servers the list has and some it has not.
const char kServers[] =
    "id\tname\tip\tport\tspare\tupdate\tstate\tcombine\n"
    "INT\tSTRING\tSTRING\tINT\tSTRING\tSTRING\tINT\tINT\n"
    "3\tThree\t10.0.0.3\t7003\tx\thttp://u3\t1\t-1\n"
    "7\tSeven\t10.0.0.7\t7007\tx\thttp://u7\t1\t-1\n"
    "12\tTwelve\t10.0.0.12\t7012\tx\thttp://u12\t1\t3\n";

std::string g_folder;
std::string g_file;

void RemoveFolder() {
    for (const std::string& path : {g_file, g_file + ".tmp"}) std::remove(path.c_str());
    ::rmdir(g_folder.c_str());
}

// A private folder in memory when there is one: every change of a setting is written and synced.
bool SetUp() {
    sys::SetConsoleEcho(false);
    // Loading the server list prints its record size on the standard output.
    if (!std::freopen("/dev/null", "w", stdout)) return false;
    std::string pattern =
        (::access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : "/tmp") + "/fuzz-settings-XXXXXX";
    if (!::mkdtemp(pattern.data())) return false;
    g_folder = pattern;
    g_file = g_folder + "/settings.kv";
    std::atexit(RemoveFolder);
    sys::FileUtils::Shared().SetWritablePath(g_folder);
    DataPool* pool = DataPool::GetSingleton();
    pool->Initial();
    pool->getServerListData()->loadFromDownload(kServers, sizeof kServers - 1);
    return true;
}

bool WriteWhole(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

std::string ReadWhole(const std::string& path) {
    std::string bytes;
    if (!sys::FileUtils::ReadFile(path, bytes)) std::abort();
    return bytes;
}

// What the game takes as a number from a setting: the leading decimal number, held to the int range.
int LeadingNumber(const std::string& text) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// The server history as written back: at most four plain numbers, the newest first and only there.
void CheckHistory(const std::string& recent, int newest) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t bar; (bar = recent.find('|', start)) != std::string::npos; start = bar + 1)
        pieces.push_back(recent.substr(start, bar - start));
    pieces.push_back(recent.substr(start));
    if (pieces.empty() || pieces.size() > 4) std::abort();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (std::to_string(LeadingNumber(pieces[i])) != pieces[i]) std::abort();
        if ((pieces[i] == std::to_string(newest)) != (i == 0)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = SetUp();
    if (!ready) std::abort();
    sys::KeyValueStore& store = sys::KeyValueStore::Shared();
    if (!WriteWhole(g_file, data, size)) std::abort();
    store.Open(g_file);

    // What a flush writes loads back to the very same contents.
    if (!store.Flush()) std::abort();
    const std::string written = ReadWhole(g_file);
    store.Open(g_file);
    if (!store.Flush() || ReadWhole(g_file) != written) std::abort();

    // Start-up: the first-start values, the version check and the password rule, then the chosen
    // server as the game reads it.
    const bool configured = SettingData::Get(SettingData::EXIT_CONFIG);
    const bool sameApplication = SettingData::GetStr(SettingData::BIN_VERSION) == GAME_CLIENT_VERSION;
    Game::GetSingleton()->ReInitialWithNewRes();
    if (!SettingData::Get(SettingData::EXIT_CONFIG)) std::abort();
    if (SettingData::GetStr(SettingData::BIN_VERSION) != GAME_CLIENT_VERSION) std::abort();
    if (!SettingData::GetLoaclUserPassword().empty()) std::abort();
    if (!SettingData::GetStr(SettingData::DOWNLOADED_VERSION, "missing").empty()) std::abort();
    if ((!configured || !sameApplication) &&
        Game::GetSingleton()->curResVersion() != SettingData::kBaseResourceVersion) {
        std::abort();
    }
    if (Game::sm_SelectServer != LeadingNumber(SettingData::GetSelectServer())) std::abort();

    // The history names only listed servers, and entering a server files it first.
    ServerListData& list = *DataPool::GetSingleton()->getServerListData();
    for (const ServerData* server : list.getHistoryServerVec()) {
        if (list.getServerData(server->getId()) != server) std::abort();
    }
    SettingData::onEnterServer(7);
    CheckHistory(SettingData::GetRecentServer(), 7);
    return 0;
}
