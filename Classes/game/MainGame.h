// The game's run states. (Foundation placeholder: stores the state and raises the logo event.)
#pragma once

#include "Singleton.h"

class MainGame : public Singleton<MainGame> {
public:
    enum GAME_RUN_STATE { LOGO = 0, CONNECTING = 1, LOGIN = 2, CREATE_ROLE = 3, MAIN = 4, BATTLE = 5 };

    void Initial() { m_state = -1; }
    void Release() {}
    void Tick(unsigned) {}
    void SetGameMainProState(int state);
    int GetGameMainProState() const { return m_state; }
    void ConnectServerDone(int) {}

private:
    int m_state = -1;
};
