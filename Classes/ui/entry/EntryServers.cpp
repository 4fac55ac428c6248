// Server data shared by the entry screens.
#include "EntryServers.h"

#include <sys/time.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Game.h"
#include "ServerListData.h"
#include "SettingData.h"

namespace entry {

namespace {

// Builds the server list and status URLs, remembers the chosen server, and picks a default one.
// SetServerId writes the id both to the running game and to the settings, and HaveHistoryServerId
// later reads the settings text back and accepts it only if the list still has that server.
// DefaultServerId just returns an id, so its caller has to store it. Its draw goes through
// NextRandom, which shares one generator and one replaceable source across the process.
constexpr std::size_t kUrlBytes = 1024;

Rand48& Generator() {
    static Rand48 generator;
    return generator;
}

std::function<long()>& Source() {
    static std::function<long()> source;
    return source;
}

// The stored id as an integer; -1 when the text does not start with one.
int StoredId(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    // strtol stops at the first non-digit, so "12abc" gives 12, while "abc" or a number too large
    // for int gives -1.
    if (end == text.c_str() || errno == ERANGE || value < INT_MIN || value > INT_MAX) return -1;
    return static_cast<int>(value);
}

}  // namespace

std::string ServerListUrl(int mode) {
    char url[kUrlBytes] = {0};
    const std::string& host = Game::getServerListHost();
    if (mode == 0) {
        std::snprintf(url, sizeof url, "http://%s/farnock/Server/android/%d/Selectserver.tab", host.c_str(),
                      GAME_CHANNEL_NUMBER);
    } else if (mode == 1) {
        std::snprintf(url, sizeof url, "http://%s/farnock/Server/android/Test/SelectServer%s.tab",
                      host.c_str(), GAME_CLIENT_VERSION);
    }
    return url;
}

std::string ServerStatusUrl() {
    char url[kUrlBytes] = {0};
    std::snprintf(url, sizeof url, "http://%s/farnock/Server/android/Status/v%s.txt",
                  Game::getServerListHost().c_str(), GAME_CLIENT_VERSION);
    return url;
}

void Rand48::seed(long value) {
    // Only the low 32 bits of the seed are kept, above the fixed low word, so seeds that differ
    // only in higher bits give the same sequence.
    m_state = ((static_cast<unsigned long long>(value) & 0xFFFFFFFFULL) << 16) | 0x330EULL;
}

long Rand48::next() {
    m_state = (m_state * 0x5DEECE66DULL + 0xBULL) & ((1ULL << 48) - 1);
    // Dropping 17 of the 48 bits leaves 0 to 2147483647, which fits even a 32-bit long.
    return static_cast<long>(m_state >> 17);
}

long NextRandom() {
    if (Source()) return Source()();
    return Generator().next();
}

void SeedRandom(long value) {
    Generator().seed(value);
}

void SetRandomSource(std::function<long()> source) {
    Source() = std::move(source);
}

long MillisecondsNow() {
    timeval now{};
    ::gettimeofday(&now, nullptr);
    return static_cast<long>(now.tv_sec * 1000 + now.tv_usec / 1000);
}

bool HaveHistoryServerId(const ServerListData& list) {
    const std::string stored = SettingData::GetStr(SettingData::SELECTSERVER);
    if (stored.empty()) return false;
    const int id = StoredId(stored);
    if (!list.getServerData(id)) return false;
    SetServerId(id);
    return true;
}

int DefaultServerId(const ServerListData& list) {
    int lowest = -1;
    bool any = false;
    for (const ServerData* server : list.getAllServerVec()) {
        if (!any || server->getId() < lowest) lowest = server->getId();
        any = true;
    }
    if (!any) return -1;
    // Ascending ids: the file order does not decide which server a draw picks.
    std::vector<int> ids;
    for (const ServerData* server : list.getAllServerVec())
        if (server->getState() == 1) ids.push_back(server->getId());
    std::sort(ids.begin(), ids.end());
    if (ids.empty()) return lowest;
    // Scales the draw to a share of the list: with 3 ids, a draw of 1073741824 gives 0.5 and index
    // 1.
    const float share = static_cast<float>(NextRandom()) * (1.0f / 2147483648.0f);
    std::size_t index = static_cast<std::size_t>(share * static_cast<float>(ids.size()));
    // A draw just below 2147483648 rounds up to it as a float, so the share becomes 1.0 and the
    // index equals the size; it wraps to the first id.
    if (index >= ids.size()) index = 0;
    return ids[index];
}

void SetServerId(int id) {
    Game::sm_SelectServer = id;
    SettingData::SetStr(SettingData::SELECTSERVER, std::to_string(id));
}

}  // namespace entry
