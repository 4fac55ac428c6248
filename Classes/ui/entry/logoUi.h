// The first screen: the health notice, the start picture, the server status and list requests, the
// default server and the two-second decision between the update screen and the login state.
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
class ModalDialogView;

class logoView : public BaseView, public ModalDialogDelegate {
public:
    static constexpr int kBackgroundTag = 6759;
    static constexpr int kNoticeTag = 6758;
    static constexpr float kFadeSeconds = 2.0f;
    static constexpr float kDecisionSeconds = 2.0f;
    static constexpr const char* kHttpTag = "serverList";
    // Texts of the failure dialog: content and title (UI texts).
    static constexpr int kFailureText = 24027;
    static constexpr int kFailureTitle = 13727;

    static logoView* create();
    logoView();

    bool init();
    // After the notice: the start picture, the seed, the status request.
    virtual void start();
    virtual void triggerLogin(float elapsed);
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    void startschedule();
    void requestServerStatus();
    void requestServerList();
    void onHttpRequestServerStatus(const sys::HttpResponse& response);
    void onHttpRequestServerList(const sys::HttpResponse& response);
    bool haveHistoryServerId();
    void showServerList();
    void setServerId(int id);

protected:
    // A view that never reached the stage still turns its callbacks off.
    ~logoView() override;
    void OnExit() override;

private:
    void showFailureDialog();

    entry::AliveToken m_alive = entry::MakeAliveToken();
    // Dialogs this view put on the scene; they go with the view, as their delegate does.
    std::vector<stage::Ptr<ModalDialogView>> m_dialogs;
};

class logoUi final : public UI {
public:
    logoUi();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    // Showing never refreshes data.
    void OnShow() override {}
};
