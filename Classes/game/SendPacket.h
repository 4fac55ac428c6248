// The request functions, one per client request. (Placeholder until the request functions land.)
#pragma once

#include "system/Console.h"

class SendLogicPacket {
public:
    // The leave-game request (id 47, empty body).
    static void ASKCloseGame() {
        sys::ConsoleLog("SendLogicPacket::ASKCloseGame (placeholder: nothing sent)");
    }
};
