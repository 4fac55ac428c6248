// Run states (placeholder until the run states land).
#include "MainGame.h"

#include "EventSystem.h"

void MainGame::SetGameMainProState(int state) {
    m_state = state;
    if (state == LOGO && EventSystem::HasSingleton()) {
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_LOGO_SHOW);
    }
}
