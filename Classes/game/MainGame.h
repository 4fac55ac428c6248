// The game's run states. (Foundation placeholder: stores the state, raises the logo event and hands a
// connect outcome to the network state.)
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
    // The end of a connect attempt: a working connection, or network state 0 with the socket closed
    // and the run state value 0 (the role-list request and the error dialog come with the run states).
    void ConnectServerDone(int connected);

private:
    int m_state = -1;
};
