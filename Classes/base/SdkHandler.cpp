// The channel SDK bridge: login state, enter button, user id and purchases.
#include "SdkHandler.h"

#include "EventSystem.h"
#include "Game.h"
#include "GameEventDefine.h"
#include "GameLog.h"
#include "UtilTools.h"
#include "XStdio.h"
#include "main.h"
#include "system/Console.h"

void SdkHandler::loginPressDown() {
    // One call does one step: without a login it starts the SDK login and returns, and connecting
    // takes another call after SetSdkLoginStatus has stored a non-zero value.
    if (!isSDKLoginSuccess) {
        SDKLogin();
        return;
    }
    if (Game* game = Game::GetSingletonPtr()) {
        game->Connect();
    } else {
        sys::ConsoleLog("SdkHandler::loginPressDown: no game to connect");
    }
}

std::string SdkHandler::getUserId() {
    const std::string uid = getUID();
    // 128 bytes: up to 127 of the id plus the closing zero byte.
    char kept[kUserIdLimit + 1];
    XStdio::CopyTextField(kept, uid.c_str(), sizeof kept);
    sys::ConsoleLog(".............USER ID = %s,SDK=%d", kept, kChannel);
    GAME_LOG(1, "login user id = %s,SDK=%d", kept, kChannel);
    // The test is on the bounded copy, the same text that is logged and returned, so the caller
    // and the log agree on the id.
    if (kept[0] == '\0') {
        GAME_LOG(0, "login user id = empty");
        return "";
    }
    GAME_LOG(1, "login user id = %s", kept);
    return kept;
}

void SdkHandler::rechageFunc(int price, const std::string& name, const std::string& roleId,
                             const std::string& roleName, int zone, unsigned billNo, int id) {
    sys::ConsoleLog(
        "SdkHandler::buyGold->price=%d,name=%s,roleid=%s,roleName=%s,zone=%d,biilNo=%u,id=%d,SDK=%d", price,
        name.c_str(), roleId.c_str(), roleName.c_str(), zone, billNo, id, kChannel);
    GAME_LOG(1, "SdkHandler::buyGold->price=%d,name=%s,roleid=%s,roleName=%s,zone=%d,biilNo=%u,id=%d,SDK=%d",
             price, name.c_str(), roleId.c_str(), roleName.c_str(), zone, billNo, id, kChannel);
    // Stored before the hand-over, so it is already set while buyGold runs; it stays until the
    // next purchase or Reset.
    chargerZone = zone;
    // The bill number is unsigned, so 3000000000 goes out as those ten digits and not as a
    // negative number.
    buyGold(price, name, roleId, roleName, zone, std::to_string(billNo), id, kChannel);
}

void SdkHandler::onGameVersionError(bool wrongVersion) {
    if (!wrongVersion) return;
    // With no event system the tip is dropped and its text is not looked up.
    if (EventSystem* events = EventSystem::GetSingletonPtr())
        events->PushEvent(GAME_EVENT_TIP_UPDATA, {UtilTools::GET_TEXT_FROM_LANG(715, 0)});
}
