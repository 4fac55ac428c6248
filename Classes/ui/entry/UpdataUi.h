// The resource update screen: starts the updater's job, shows the versions and the progress, polls
// the updater every second, retries failed downloads and asks the player after ten failures.
#pragma once

#include <string>

#include "BaseView.h"
#include "ModalDialogDelegate.h"
#include "UI.h"

namespace stage {
class FillBar;
class Sprite;
class TextLabel;
}  // namespace stage
class Game;
class ModalDialogView;

class UpdataView : public BaseView, public ModalDialogDelegate {
public:
    static constexpr int kRetries = 10;  // the tenth failure asks the player
    static constexpr int kNetworkDialogTag = 1;
    static constexpr int kUnpackDialogTag = 2;
    static constexpr int kDialogZ = 1000;
    static constexpr int kVersionText = 1022;
    static constexpr int kNewVersionText = 1021;
    static constexpr int kNetworkErrorText = 590;
    static constexpr int kUnpackErrorText = 706;
    static constexpr const char* kPollKey = "UpdataView::updateRES";

    static UpdataView* create();
    UpdataView();

    bool init();
    // The one-second poll.
    void updateRES(float elapsed);
    void handleError(int status);
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    int networkRetries() const { return m_networkRetries; }
    int unpackRetries() const { return m_unpackRetries; }
    ModalDialogView* errorDialog() const { return m_dialog; }

protected:
    ~UpdataView() override = default;

private:
    // Stops every schedule, then polls every second without end.
    void startPoll();
    void stopSchedules();
    void setTip(int status);
    // The two version texts while a resource update runs (status -1).
    void showResourceVersions();
    void setVersionTexts(const std::string& version, const std::string& newVersion);
    void openDialog(int text, int count, int tag);
    void enterLogin();
    // After a retry: the binary update when it is due, else login when the resources are current,
    // else a fresh resource check (unless one runs) and polling.
    void checkAgain(Game* game, bool binaryDue);

    stage::Ptr<stage::FillBar> m_bar;
    stage::Ptr<stage::TextLabel> m_percent;
    stage::Ptr<stage::TextLabel> m_version;
    stage::Ptr<stage::TextLabel> m_newVersion;
    stage::Ptr<stage::Node> m_tip;
    int m_lastStatus = 0;
    bool m_hasLastStatus = false;
    std::string m_offeredVersion;
    bool m_hasOfferedVersion = false;
    int m_networkRetries = 0;
    int m_unpackRetries = 0;
    ModalDialogView* m_dialog = nullptr;  // a child of this view while set
};

class UpdataUi final : public UI {
public:
    UpdataUi();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
};
