// The resource update screen.
#include "UpdataUi.h"

#include "EventSystem.h"
#include "Game.h"
#include "GameLog.h"
#include "LoadPvrCczImage.h"
#include "MainGame.h"
#include "ModalDialogView.h"
#include "ResourceCheck.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "stage/FillBar.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"
#include "system/Console.h"

namespace {

// Shows the progress of the resource update and drives it by polling the updater once a second.
// init reads the updater's state, builds the pictures, bar and labels, starts the poll and then
// starts the step that fits the state. Each poll refreshes the display and hands the state to
// handleError, which retries, opens a dialog or enters the login state. Whoever starts a new
// attempt also restarts the poll, because nothing else notices the outcome. The retry counters and
// m_dialog are shared by handleError and dialogDidClick.
constexpr const char* kLoadTip = "n_login_load_tip.png";
constexpr const char* kUpgradeTip = "n_login_upg_tip.png";

ResourceCheck* Updater() {
    return ResourceCheck::GetSingletonPtr();
}

int UpdaterStatus() {
    const ResourceCheck* check = Updater();
    // Without an updater the state counts as initial.
    return check ? check->getState() : ResourceCheck::kStateInitial;
}

// A picture through the sprite-sheet loader; a missing one is logged and stands as a bare sprite,
// so the screen keeps its places.
stage::Sprite* Picture(const char* name) {
    stage::Sprite* sprite = LoadPvrCczImage::GetSingleton()->CreateSprite(name);
    if (sprite) return sprite;
    sys::ConsoleLog("UpdataView: %s is missing", name);
    return stage::Sprite::Create();
}

std::string GeneralText(int id) {
    return UtilTools::GET_TEXT_FROM_LANG(id, 0);
}

}  // namespace

// --- UpdataView ---------------------------------------------------------------------------------

UpdataView* UpdataView::create() {
    return BaseView::Make<UpdataView>();
}

UpdataView::UpdataView() {
    TrackAs("UpdataView");
    SetName("UpdataView");
}

bool UpdataView::init() {
    if (!BaseView::init()) return false;
    const stage::Size window = stage::Stage::Shared().WindowSize();
    const float w = window.width, h = window.height;
    // Read once, so that the labels, the tip and the first step below all follow the same state
    // even if the updater moves on meanwhile.
    const int status = UpdaterStatus();

    m_networkRetries = 0;
    m_unpackRetries = 0;
    m_dialog = nullptr;

    stage::Sprite* background = Picture("login_bg.png");
    background->SetName("update background");
    background->SetPosition(w / 2.0f, h / 2.0f);
    AddChild(background);

    // Recorded now, so the first poll replaces the tip only if the state has changed since.
    m_lastStatus = status;
    m_hasLastStatus = true;
    ResourceCheck* check = Updater();
    // This branch leaves m_hasOfferedVersion false, so the first poll that finds the checked state
    // replaces these texts with the resource versions.
    if (check && status == -4) {
        setVersionTexts(GeneralText(kVersionText) + GAME_CLIENT_VERSION,
                        TextFormat::Format(GeneralText(kNewVersionText).c_str(), check->getNewBinVersion()));
    } else if (check && status == ResourceCheck::kStateChecked) {
        showResourceVersions();
    }

    setTip(status);

    stage::Sprite* barBackground = Picture("n_login_upg_bg.png");
    barBackground->SetName("update bar background");
    barBackground->SetPosition(0.5f * w, 0.13f * h);
    AddChild(barBackground);

    stage::Sprite* fill = Picture("n_login_upg_prog.png");
    m_bar = stage::FillBar::Create(fill);
    m_bar->SetName("update bar");
    m_bar->SetType(stage::FillType::Bar);
    // The midpoint on the left edge and a rate in x only make the bar grow from left to right at a
    // fixed height.
    m_bar->SetMidpoint(stage::Point{0.0f, 0.5f});
    m_bar->SetRate(stage::Point{1.0f, 0.0f});
    m_bar->SetAnchor(stage::Point{0.0f, 0.5f});
    const stage::Size fillSize = fill->ContentSize();
    if (fillSize.width > 0.0f && fillSize.height > 0.0f)
        m_bar->SetScale((w - 40.0f) / fillSize.width, 20.0f / fillSize.height);
    // The bar is anchored on its left, so it starts at the left edge of its centred background.
    m_bar->SetPosition(0.5f * w - barBackground->ContentSize().width / 2.0f, 0.13f * h);
    m_bar->SetPercent(0.0f);
    AddChild(m_bar.Get(), 1);

    m_percent = stage::TextLabel::Create("", "Arial-BoldMT", 24.0f);
    m_percent->SetName("update percent");
    m_percent->SetPosition(0.5f * w, 0.13f * h);
    AddChild(m_percent.Get(), 2);

    // Has to come before the switch: handleError may stop the poll there when it enters the login
    // state, and a later start would bring it back.
    startPoll();
    Game* game = Game::GetSingletonPtr();
    if (!game) return true;
    switch (status) {
        case ResourceCheck::kStateFirstRun:
            game->firstInit();
            break;
        case ResourceCheck::kStateChecked:
            game->CheckUpData();
            break;
        case -4:
            game->CheckBinUpData();
            break;
        default:
            // An error state found at this point already counts as the first failed attempt.
            handleError(status);
            break;
    }
    return true;
}

void UpdataView::setTip(int status) {
    const stage::Size window = stage::Stage::Shared().WindowSize();
    // The previous tip has to leave the view first, or the new one would lie on top of it.
    if (m_tip) m_tip->RemoveFromParent(true);
    stage::Sprite* tip = Picture(status == ResourceCheck::kStateFirstRun ? kLoadTip : kUpgradeTip);
    tip->SetName("update tip");
    tip->SetPosition(0.5f * window.width, 0.19f * window.height);
    AddChild(tip);
    m_tip = tip;
}

void UpdataView::showResourceVersions() {
    const ResourceCheck* check = Updater();
    if (!check) return;
    // Remembered so that updateRES rewrites the labels only when another version is offered.
    m_offeredVersion = check->getDownVersion();
    m_hasOfferedVersion = true;
    setVersionTexts(
        GeneralText(kVersionText) +
            ResourceCheck::combinationVersion(GAME_CLIENT_VERSION, check->getVersion()),
        TextFormat::Format(GeneralText(kNewVersionText).c_str(),
                           ResourceCheck::combinationVersion(GAME_CLIENT_VERSION, m_offeredVersion)));
}

void UpdataView::setVersionTexts(const std::string& version, const std::string& newVersion) {
    const stage::Size window = stage::Stage::Shared().WindowSize();
    // An empty text leaves the label as it is and does not clear it. Each label is created on
    // first use and only gets new text after that.
    if (!version.empty()) {
        if (!m_version) {
            m_version = stage::TextLabel::Create("", "Arial-BoldMT", 24.0f);
            m_version->SetName("version label");
            m_version->SetHAlign(stage::HAlign::Left);
            m_version->SetVAlign(stage::VAlign::Top);
            m_version->SetColor(stage::Color3{255, 255, 0});
            m_version->SetAnchor(stage::Point{0.0f, 0.5f});
            m_version->SetPosition(0.05f * window.width, 0.96f * window.height);
            AddChild(m_version.Get(), 1);
        }
        m_version->SetText(version);
    }
    if (!newVersion.empty()) {
        if (!m_newVersion) {
            m_newVersion = stage::TextLabel::Create("", "Microsoft YaHei", 24.0f);
            m_newVersion->SetName("new version label");
            m_newVersion->SetColor(stage::Color3{50, 220, 50});
            m_newVersion->SetPosition(0.5f * window.width, 0.095f * window.height);
            AddChild(m_newVersion.Get(), 1);
        }
        m_newVersion->SetText(newVersion);
    }
}

void UpdataView::startPoll() {
    // Clears the earlier schedule first, so repeated calls leave one poll running and not several.
    stopSchedules();
    Schedule(
        kPollKey, [this](float elapsed) { updateRES(elapsed); }, 1.0f);
}

void UpdataView::stopSchedules() {
    UnscheduleAll();
}

void UpdataView::updateRES(float) {
    const ResourceCheck* check = Updater();
    if (!check) return;
    const int progress = check->getProgress();
    const int status = check->getState();
    if (!m_hasLastStatus || status != m_lastStatus) {
        m_lastStatus = status;
        m_hasLastStatus = true;
        setTip(status);
    }
    if (status == ResourceCheck::kStateChecked &&
        (!m_hasOfferedVersion || check->getDownVersion() != m_offeredVersion))
        showResourceVersions();
    if (m_bar) m_bar->SetPercent(static_cast<float>(progress));
    if (m_percent) m_percent->SetText(TextFormat::Format("%d%%", progress));
    // Called on every poll, not just on a change, so an error state that lasts is counted again
    // each second.
    handleError(status);
    // Tests the progress read before handleError, even if that call has just started a new
    // attempt.
    if (progress >= 100) {
        GAME_LOG(1, "UpdataView::updateRES progress %d", progress);
        // handleError may have entered the login state already; the flag decides only while polling.
        const ResourceCheck* after = Updater();
        if (after && after->isUpToDate()) {
            GAME_LOG(1, "UpdataView::updateRES finished");
            stopSchedules();
            enterLogin();
        }
    }
}

void UpdataView::enterLogin() {
    if (MainGame* main = MainGame::GetSingletonPtr()) main->SetGameMainProState(MainGame::LOGIN);
}

void UpdataView::checkAgain(Game* game, bool binaryDue) {
    // Callers stop the poll before coming here. The branches that start or continue a check start
    // it again, while the login branch leaves it stopped.
    if (binaryDue) {
        game->CheckBinUpData();
        startPoll();
    } else if (!game->CheckVersion()) {
        enterLogin();
    } else {
        // CheckVersion may leave the updater checking already; a second start on top of that is
        // avoided.
        if (UpdaterStatus() != ResourceCheck::kStateChecking) game->CheckUpData();
        startPoll();
    }
}

void UpdataView::handleError(int status) {
    Game* game = Game::GetSingletonPtr();
    if (!game) return;
    switch (status) {
        case 1:
            ++m_networkRetries;
            // The first kRetries - 1 failures retry silently and the next one opens the dialog;
            // with kRetries at 3, that is the third failure.
            if (m_networkRetries < kRetries) {
                stopSchedules();
                // The && matters: CheckBinVersion is called only when an APK update is set.
                checkAgain(game, game->IsAPKUpdate() && game->CheckBinVersion());
            } else if (!m_dialog) {
                stopSchedules();
                openDialog(kNetworkErrorText, m_networkRetries, kNetworkDialogTag);
            }
            break;
        case 3:
            // Counted apart from network failures, so one kind of error does not use up the
            // attempts of the other.
            ++m_unpackRetries;
            if (m_unpackRetries < kRetries) {
                stopSchedules();
                // Starts the update again directly, without asking for the versions first as state
                // 1 does.
                if (game->IsAPKUpdate()) {
                    game->CheckBinUpData();
                } else {
                    game->CheckUpData();
                }
                startPoll();
            } else if (!m_dialog) {
                stopSchedules();
                openDialog(kUnpackErrorText, m_unpackRetries, kUnpackDialogTag);
            }
            break;
        case -5:
            stopSchedules();
            // Unlike state 1, the binary version is checked here whether or not an APK update is
            // set.
            checkAgain(game, game->CheckBinVersion());
            break;
        // Reached only from the poll, since init handles this state itself.
        case -4:
            stopSchedules();
            game->CheckUpData();
            startPoll();
            break;
        case ResourceCheck::kStateInitial:
            stopSchedules();
            if (game->IsAPKUpdate()) {
                if (ResourceCheck* check = Updater()) check->setApkUpdate(0);
            }
            if (!game->CheckVersion()) {
                // No newer version means nothing to download, so the poll stays stopped and the
                // login state follows.
                enterLogin();
            } else {
                game->CheckUpData();
                startPoll();
            }
            break;
        default:
            break;
    }
}

void UpdataView::openDialog(int text, int count, int tag) {
    ModalDialogView* dialog = ModalDialogView::createDialog(GeneralText(text) + " " + std::to_string(count),
                                                            "", this, DIALOG_MODEL_CONFIRM, false);
    if (!dialog) return;
    dialog->SetName("update error dialog");
    // The tag is how dialogDidClick knows which of the two errors the player has answered.
    AddChild(dialog, kDialogZ, tag);
    m_dialog = dialog;
}

void UpdataView::dialogDidClick(int, ModalDialogView* dialog) {
    Game* game = Game::GetSingletonPtr();
    const int tag = dialog ? dialog->Tag() : 0;
    if (game && tag == kNetworkDialogTag) {
        // Resetting the counter gives the player a full round of silent retries before the dialog
        // can appear again.
        m_networkRetries = 0;
        if (game->IsAPKUpdate() && game->CheckBinVersion()) {
            game->CheckBinUpData();
        } else if (game->CheckVersion() && UpdaterStatus() != ResourceCheck::kStateChecking) {
            game->CheckUpData();
        }
        startPoll();
    } else if (game && tag == kUnpackDialogTag) {
        m_unpackRetries = 0;
        if (game->IsAPKUpdate()) {
            game->CheckBinUpData();
        } else {
            game->CheckUpData();
        }
        // Polled in both cases: without the poll nothing would see the download's outcome.
        startPoll();
    }
    if (dialog) dialog->closeDialogView();
    // Has to be cleared, because handleError opens no further dialog while this is set.
    m_dialog = nullptr;
}

// --- UpdataUi -----------------------------------------------------------------------------------

UpdataUi::UpdataUi() {
    m_layoutName = "";
    m_mutexGroup = 0;
    m_isFront = true;
}

void UpdataUi::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_UPDATAUI_SHOW);
    m_careEvents.push_back(GAME_EVENT_LOGIN_SHOW);
}

void UpdataUi::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // Only the ids registered in CareEvent have a case here; an event added there needs one as
    // well, or it falls through to the default and does nothing.
    switch (event->define->id) {
        case GAME_EVENT_UPDATAUI_SHOW:
            Show(1);
            break;
        case GAME_EVENT_LOGIN_SHOW:
            Show(0);
            break;
        default:
            break;
    }
}

void UpdataUi::OnCreate() {
    BuildView([] { return UpdataView::create(); });
}
