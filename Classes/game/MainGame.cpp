// Run states (placeholder until the run states land).
#include "MainGame.h"

#include "EventSystem.h"
#include "NetworkSystem.h"

void MainGame::SetGameMainProState(int state) {
    m_state = state;
    if (state == LOGO && EventSystem::HasSingleton()) {
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_LOGO_SHOW);
    }
}

void MainGame::ConnectServerDone(int connected) {
    NetworkSystem* network = NetworkSystem::GetSingletonPtr();
    if (!network) return;
    if (connected) {
        network->SetNetworkState(NetworkSystem::NET_DATA_WORKING);
        return;
    }
    network->SetNetworkState(NetworkSystem::NET_NOT_CONNECTED);
    network->DisconnectServer();
    m_state = LOGO;  // the value only: nothing is entered
}
