// The login screen: the start animation, the server list kept fresh, the preloading of the city and
// battle animations, the chosen server with its state, the server chooser, the notice download and
// the enter button.
#pragma once

#include <string>
#include <vector>

#include "BaseView.h"
#include "EntryServers.h"
#include "ModalDialogDelegate.h"
#include "UI.h"

namespace sys {
struct HttpResponse;
}
namespace stage {
class FillBar;
class Menu;
class MenuButton;
class Skeleton;
class Sprite;
class TextLabel;
}  // namespace stage
class ModalDialogView;
class ServerListData;

// The server states as this screen shows them.
enum SERVER_STATE : int {
    SERVER_STATE_STOP = -1,
    SERVER_STATE_HOT = 0,
    SERVER_STATE_NEW = 1,
    SERVER_STATE_NORMAL = 2,
};

class loginView : public BaseView, public ModalDialogDelegate {
public:
    static constexpr const char* kStartArmatureFile = "GameStart/GameStart.ExportJson";
    static constexpr const char* kStartArmature = "GameStart";
    static constexpr int kPreloadCount = 34;
    static const char* const kPreloadFiles[kPreloadCount];
    static constexpr int kListDialogTag = 100;
    static constexpr int kTimeoutDialogTag = 1000;
    static constexpr int kChooserTag = 14;
    static constexpr int kChooserZ = 10;
    static constexpr float kRefreshSeconds = 20.0f;
    static constexpr float kEnterLockSeconds = 8.0f;
    static constexpr int kEnterBlinkTag = 7301;
    static constexpr const char* kListTag = "serverList";
    static constexpr const char* kPlacardTag = "GetData";
    // General texts.
    static constexpr int kVersionText = 1022;
    static constexpr int kServerText = 599;
    static constexpr int kServerTailText = 711;
    static constexpr int kClosedText = 710;
    static constexpr int kConnectingText = 589;
    static constexpr int kTimeoutText = 615;

    static loginView* create();
    loginView();

    bool init();
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    void requestServerList(float elapsed);
    void onHttpRequestServerList(const sys::HttpResponse& response);
    void setServerId(int id);
    void setServerLabel(int id);
    static std::string getServerState(SERVER_STATE state);
    static stage::Color3 getServerStateColor(SERVER_STATE state);
    bool haveHistoryServerId();
    void showServerList();
    void loadPlacard();
    void onServerPressed(stage::Node* sender);

    void loadingArmature();
    void loadedCallBack(const std::string& file);

    int loadedCount() const { return m_loaded; }
    bool isPreloading() const { return m_preloading; }

protected:
    // A view that never reached the stage still turns its callbacks off.
    ~loginView() override;
    void OnExit() override;

private:
    void onEnterPressed(stage::Node* sender);
    void onServerItemPressed(stage::Node* sender);
    void showTipDialog();
    void addSceneDialog(ModalDialogView* dialog);
    void startBlinking();
    void unlockEnter();

    stage::Ptr<stage::Skeleton> m_armature;
    stage::Ptr<stage::MenuButton> m_enterItem;
    stage::Ptr<stage::MenuButton> m_serverItem;
    stage::Ptr<stage::Menu> m_menu;
    stage::Ptr<stage::TextLabel> m_versionLabel;
    stage::Ptr<stage::TextLabel> m_serverLabel;
    stage::Ptr<stage::Sprite> m_loadBackground;
    stage::Ptr<stage::FillBar> m_loadBar;
    stage::Ptr<stage::TextLabel> m_loadPercent;
    stage::Ptr<stage::Sprite> m_loadTip;
    int m_total = kPreloadCount;
    int m_loaded = 0;
    bool m_preloading = false;
    ServerListData* m_serverList = nullptr;  // the data pool's; it outlives the login screen
    entry::AliveToken m_alive = entry::MakeAliveToken();
    std::vector<stage::Ptr<ModalDialogView>> m_dialogs;  // put on the scene by this view
};

class loginUi final : public UI {
public:
    loginUi();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    // The controller's half of the enter button: the channel login, unless a connect is running.
    void onEnterClick();
};
