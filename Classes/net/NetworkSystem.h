// The connection to the game server. (Foundation placeholder: never connected.)
#pragma once

#include "Singleton.h"

class NetworkSystem : public Singleton<NetworkSystem> {
public:
    void Initial() {}
    void Release() {}
    void Tick(unsigned) {}
    bool IsConnected() const { return false; }
};
