// The game's run states: what entering each one shows, the steps from connecting to the role list,
// the way back from a battle and the connection-error dialog's delegate.
#pragma once

#include <memory>

#include "ModalDialogDelegate.h"
#include "Singleton.h"

// The connection-error dialog's delegate: any button logs off, which starts again from the logo.
class NetErrorModalDialogDelegate final : public ModalDialogDelegate {
public:
    virtual ~NetErrorModalDialogDelegate() = default;
    void dialogDidClick(int button, ModalDialogView* dialog) override;
};

class MainGame : public Singleton<MainGame> {
public:
    enum GAME_RUN_STATE { LOGO = 0, CONNECTING = 1, LOGIN = 2, CREATE_ROLE = 3, MAIN = 4, BATTLE = 5 };

    // The client version and channel number the role-list request carries.
    static constexpr const char* kClientVersion = GAME_CLIENT_VERSION;
    static constexpr int kChannel = GAME_CHANNEL_NUMBER;
    // Language texts: the connect failure's message and the missing channel user id.
    static constexpr int kConnectFailedText = 615;
    static constexpr int kNoUserIdText = -13;
    // The name the stand-in connection-error dialog carries in the scene.
    static constexpr const char* kErrorDialogName = "NetErrorDialog";

    void Initial();
    void Release();
    void Tick(unsigned) {}

    // Enters a run state: the last-shown view learns its next scene (states 0, 4, 5), then the
    // state's scene, music and show event.
    void SetGameMainProState(int state);
    int GetGameMainProState() const { return m_state; }

    // Enters the connecting state and starts the network's connect attempt.
    void ConnectServer(const char* address, int port);
    // The end of a connect attempt: the role-list request on success; on failure the network is
    // dropped, the state value becomes 0 (nothing entered) and the error dialog is shown.
    void ConnectServerDone(int connected);
    // The role-list request (40) with the channel user id; a tip instead when there is none.
    void AskRolelist();
    // Back from a battle to the main scene and the screen that started the fight.
    void EndBattle(bool unused = false);

    // The connection-error dialog's delegate, created on first use and owned here.
    ModalDialogDelegate* getDelegate();

private:
    int m_state = -1;
    std::unique_ptr<NetErrorModalDialogDelegate> m_delegate;
};
