// The client's side of the channel SDK: the SDK login state, the enter button, the channel user id and
// the purchase hand-over to the host.
#pragma once

#include <string>

class SdkHandler {
public:
    // The channel number of this build; it goes with every user-id log line and every purchase.
    static constexpr int kChannel = 97;
    // Bytes of the user id kept.
    static constexpr int kUserIdLimit = 127;

    ~SdkHandler() { isSDKLoginSuccess = 0; }

    // The host's report of its SDK login: non-zero is success.
    static void SetSdkLoginStatus(int status) { isSDKLoginSuccess = status; }
    // The enter button, or the host once its SDK login has finished: the SDK login while it has not
    // succeeded, else the connect to the game server.
    static void loginPressDown();
    // The channel user id from the host; "" when it has none.
    static std::string getUserId();
    // A purchase the game server confirmed, handed to the host with the channel number.
    static void rechageFunc(int price, const std::string& name, const std::string& roleId,
                            const std::string& roleName, int zone, unsigned billNo, int id);
    // The server refused this client version: a tip says so.
    static void onGameVersionError(bool wrongVersion);

    // This channel has no shop list, tool bar or sharing.
    static void requestShopInfo() {}
    static void inGameShowToolBar() {}
    static void shareWeiBo() {}

    // Test seam: no SDK login and no purchase zone, as at process start.
    static void Reset() {
        isSDKLoginSuccess = 0;
        chargerZone = 0;
    }

    static inline int isSDKLoginSuccess = 0;
    static inline int chargerZone = 0;  // zone of the last purchase started
};
