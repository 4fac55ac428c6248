// The client's side of the channel SDK. (Placeholder until the channel SDK bridge lands: console lines only.)
#pragma once

#include "system/Console.h"

class SdkHandler {
public:
    // The host's report of its SDK login: non-zero is success.
    static void SetSdkLoginStatus(int success) {
        sys::ConsoleLog("SdkHandler::SetSdkLoginStatus %d (placeholder)", success);
    }
    // The enter button, or the host once its SDK login has finished.
    static void loginPressDown() { sys::ConsoleLog("SdkHandler::loginPressDown (placeholder)"); }
};
