// Settings over the key/value store: first start, version reset, server history.
#include "SettingData.h"

#include <vector>

#include "Game.h"
#include "SoundSystem.h"
#include "UtilTools.h"
#include "system/Console.h"
#include "system/KeyValueStore.h"

namespace {

// Reads and writes settings as texts in one shared key/value store, with no copy held in memory.
// Writes pass through Put, which keeps password text out, and a Flush follows each single write or
// group of writes. Init prepares the store at start-up, Set also passes sound choices on to the
// SoundSystem, and onEnterServer maintains the bar-separated history that the server list later
// splits.
constexpr const char* kTrue = "true";
constexpr const char* kFalse = "false";
// The limit includes the server just entered, so at most three earlier ones survive.
constexpr std::size_t kServerHistory = 4;

sys::KeyValueStore& Store() { return sys::KeyValueStore::Shared(); }

void Flush() {
    // A failed write is only logged; callers get no result and carry on.
    if (!Store().Flush()) sys::ConsoleLog("settings: the store could not be written");
}

// The one writer: a password never reaches the store.
void Put(const std::string& key, const std::string& value) {
    // An empty password takes the normal path below, so clearing the key logs nothing.
    if (key == SettingData::PASSWORD && !value.empty()) {
        sys::ConsoleLog("settings: a password is never stored; \"%s\" stays empty", key.c_str());
        Store().SetString(key, "");
        return;
    }
    Store().SetString(key, value);
}

}  // namespace

void SettingData::Init() {
    // Read before anything is written, because the first-start block below sets this very marker.
    const bool configured = Get(EXIT_CONFIG);

    // Cleared on every start, not just the first.
    Put(DOWNLOADED_VERSION, "");
    Flush();

    if (!configured) {
        Set(EXIT_CONFIG, true);
        Set(SOUND, true);
        Set(AUDIO, true);
        Set(BLANKSCREEN, true);
        Set(NIGHT, true);
        Set(SAVE_PASSWORD, true);
        Set(AUTO_LOGIN, true);
        Set(BACKGROUND, true);
        Set(AUTO_FIGHT, false);
        // Put does not flush, so this run of texts shares the one Flush at the end of the block,
        // unlike the Set calls above, which flush one by one.
        Put(ACCOUNT, "");
        Put(PASSWORD, "");
        Put(IP, Game::sm_IP);
        Put(Name, "");
        Put(CURRENT_VERSION, kBaseResourceVersion);
        Put(DOWNLOADED_VERSION, "");
        Put(BIN_VERSION, GAME_CLIENT_VERSION);
        Set(AUTO_SERVER, true);
        Put(RECENT_SERVER, "");
        Put(HEAD_ID, "2");
        Put(WINDOW_FRAME_RADIO, "1.0");
        Put(SELECTSERVER, "");
        Flush();
    }

    // On a first start the block above has just stored this version, so the test fails and nothing
    // is written twice.
    if (Store().GetString(BIN_VERSION) != GAME_CLIENT_VERSION) {
        // Another application version was installed: the resource check starts from the base version.
        Put(CURRENT_VERSION, kBaseResourceVersion);
        Put(BIN_VERSION, GAME_CLIENT_VERSION);
        Flush();
    }

    // A store written by an older client may still hold one.
    if (!Store().GetString(PASSWORD).empty()) {
        sys::ConsoleLog("settings: a stored password was removed");
        Put(PASSWORD, "");
        Flush();
    }
}

// The comparison is exact: "TRUE", "1" and an empty text all read as false.
bool SettingData::Get(const std::string& key) { return Store().GetString(key) == kTrue; }

void SettingData::Set(const std::string& key, bool value) {
    Put(key, value ? kTrue : kFalse);
    Flush();
    SoundSystem* sound = SoundSystem::GetSingletonPtr();
    if (!sound) return;  // nothing plays before the sound system exists
    if (key == SOUND) {
        // The setting says "on" while the call asks "pause?", hence the negation.
        sound->pauseBackgroundMusic(!value);
    } else if (key == AUDIO) {
        sound->pauseAllEffects(!value);
    }
}

void SettingData::SetStr(const std::string& key, const std::string& value) {
    Put(key, value);
    // Uses Put rather than Set so that both keys go out with the single Flush below.
    if (key == SELECTSERVER) Put(AUTO_SERVER, kFalse);
    Flush();
}

std::string SettingData::GetString(const std::string& key) {
    if (key.empty()) return std::string();
    return Store().GetString(key, "2");
}

std::string SettingData::GetStr(const std::string& key, const std::string& fallback) {
    return Store().GetString(key, fallback);
}

std::string SettingData::GetSelectServer() { return Store().GetString(SELECTSERVER); }
std::string SettingData::GetRecentServer() { return Store().GetString(RECENT_SERVER); }
std::string SettingData::GetLoaclUserName() { return Store().GetString(Name); }
std::string SettingData::GetLoaclUserAccount() { return Store().GetString(ACCOUNT); }
std::string SettingData::GetLoaclUserPassword() { return Store().GetString(PASSWORD); }
std::string SettingData::GetIp() { return Store().GetString(IP); }

void SettingData::onEnterServer(int serverId) {
    const std::string recent = Store().GetString(RECENT_SERVER);
    if (recent.empty()) {
        Put(RECENT_SERVER, UtilTools::IntToString(serverId));
        Flush();
        return;
    }
    std::vector<int> ids;
    UtilTools::ConvertStringToIntVector(recent.c_str(), ids, "|");
    std::vector<int> history{serverId};
    for (int id : ids) {
        // Entering 8 with "3|5|8|9" stored gives "8|3|5|9", since the old 8 is skipped. Entering 1
        // gives "1|3|5|8", and 9 falls off the end.
        if (id != serverId && history.size() < kServerHistory) history.push_back(id);
    }
    std::string joined;
    for (std::size_t i = 0; i < history.size(); ++i) {
        // The bar goes before every id but the first, so the text has no leading or trailing bar.
        if (i) joined += '|';
        joined += UtilTools::IntToString(history[i]);
    }
    Put(RECENT_SERVER, joined);
    Flush();
}
