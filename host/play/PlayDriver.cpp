// The desktop play mode's driver: the entry road played without a player, and the native that starts it.
#include "PlayDriver.h"

#include <jni.h>

#include <chrono>
#include <functional>

#include "BaseView.h"
#include "MainGame.h"
#include "SceneManger.h"
#include "SendPacket.h"
#include "UI.h"
#include "UISystem.h"
#include "host/JniBackend.h"
#include "stage/AssetCatalog.h"
#include "stage/Menu.h"
#include "stage/Object.h"
#include "stage/Scene.h"
#include "stage/Stage.h"
#include "stage/TouchRouter.h"
#include "system/Console.h"

namespace {

constexpr const char* kMainPageLayout = "MainPage";
constexpr double kTapRetryMs = 1000;  // a tap that did not reach its button, tried again

// The first node in the running scene's tree, depth first in draw order, that `match` accepts.
stage::Node* FindInScene(stage::Node* node, const std::function<bool(stage::Node&)>& match) {
    if (!node) return nullptr;
    if (match(*node)) return node;
    for (const stage::Ptr<stage::Node>& child : node->Children()) {
        if (stage::Node* found = FindInScene(child.Get(), match)) return found;
    }
    return nullptr;
}

stage::MenuButton* ButtonNamed(const std::string& name) {
    return dynamic_cast<stage::MenuButton*>(FindInScene(
        stage::Stage::Shared().RunningScene(), [&name](stage::Node& node) { return node.Name() == name; }));
}

// Buttons a layout wires by selector carry no name of their own.
stage::MenuButton* ButtonCalling(const std::string& selector) {
    return dynamic_cast<stage::MenuButton*>(
        FindInScene(stage::Stage::Shared().RunningScene(), [&selector](stage::Node& node) {
            auto* button = dynamic_cast<stage::MenuButton*>(&node);
            return button && button->SelectorName() == selector;
        }));
}

}  // namespace

class PlayDriver::Hook : public stage::Object {
public:
    Hook() { TrackAs("PlayDriver::Hook"); }
};

PlayDriver::PlayDriver(double deadlineSeconds, double playSeconds, EndFunction onEnd, ClockFunction clock)
    : m_deadlineMs(deadlineSeconds * 1000.0),
      m_playMs(playSeconds * 1000.0),
      m_onEnd(std::move(onEnd)),
      m_clock(std::move(clock)) {
    if (!m_clock) {
        m_clock = [] {
            using namespace std::chrono;
            return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
        };
    }
}

PlayDriver::~PlayDriver() {
    if (m_hook) {
        stage::Stage::Shared().GetScheduler().UnscheduleAll(m_hook);
        m_hook->Release();
    }
}

double PlayDriver::Now() const {
    return m_clock();
}

void PlayDriver::Start() {
    m_startMs = Now();
    sys::ConsoleLog("play: driving the entry road (main state within %.0f s, then %.1f s there)",
                    m_deadlineMs / 1000.0, m_playMs / 1000.0);
    if (!m_hook) m_hook = new Hook();
    stage::Stage::Shared().GetScheduler().ScheduleUpdate(m_hook, 0, [this](float) { Poll(); });
}

void PlayDriver::Poll() {
    if (m_ended) return;
    MainGame* mainGame = MainGame::GetSingletonPtr();
    const int state = mainGame ? mainGame->GetGameMainProState() : -1;
    if (state != m_lastState) {
        m_lastState = state;
        sys::ConsoleLog("play: run state %d after %.2f s", state, (Now() - m_startMs) / 1000.0);
        switch (state) {
            case MainGame::LOGIN:
                // The login screen builds itself; its enter item is tapped once it shows.
                m_enterTaps = 0;
                m_nextTapMs = 0;
                break;
            case MainGame::CREATE_ROLE:
                // The role creation screen builds itself with a proposed name; its next button is
                // tapped once it shows.
                m_nextTaps = 0;
                m_nextTapMs = 0;
                break;
            case MainGame::MAIN:
                if (m_mainAtMs < 0) {
                    m_mainAtMs = Now();
                    sys::ConsoleLog("play: main state reached in %.2f s", (m_mainAtMs - m_startMs) / 1000.0);
                }
                break;
            default:
                break;
        }
    }

    const double now = Now();
    if (state == MainGame::LOGIN && m_enterTaps == 0)
        m_enterTaps += TapWhenShown(ButtonNamed(kEnterItemName), "the enter item", "tap-enter-item.png", now);
    if (state == MainGame::CREATE_ROLE && m_nextTaps == 0)
        m_nextTaps += TapWhenShown(ButtonCalling(kNextSelector), "next", "tap-next.png", now);
    if (state == MainGame::MAIN && m_boardCloses == 0 && !m_closeSent)
        m_boardCloses += TapWhenShown(ButtonCalling(kBoardCloseSelector), "the notice board's close",
                                      "tap-board-close.png", now);
    if (m_mainAtMs >= 0) {
        if (m_closeSent) {
            // The network tick of this frame has written the close request; nothing else is done.
            End(0, "closed the game after " + std::to_string(static_cast<int>(m_playMs)) +
                       " ms in the main state");
        } else if (now - m_mainAtMs >= m_playMs) {
            ReportMainScene();
            SendLogicPacket::ASKCloseGame();
            m_closeSent = true;
        }
        return;
    }
    if (now - m_startMs >= m_deadlineMs) {
        End(1, "no main state within " + std::to_string(static_cast<int>(m_deadlineMs / 1000.0)) +
                   " s; the last run state was " + std::to_string(m_lastState));
    }
}

bool PlayDriver::TapWhenShown(stage::MenuButton* item, const char* what, const char* shot, double now) {
    if (now < m_nextTapMs) return false;
    // Shown: on stage with every ancestor visible, and its menu taking touches.
    if (!item || !item->IsRunning() || !item->isVisibleTransfer(false) || !item->IsEnabled()) return false;
    auto* menu = dynamic_cast<stage::Menu*>(item->Parent());
    if (menu && !menu->IsEnabled()) return false;

    stage::Stage& stage = stage::Stage::Shared();
    const stage::Ptr<stage::MenuButton> keep(item);  // its handler may take it off stage
    const unsigned before = item->Activations();
    const stage::Size size = item->ContentSize();
    const stage::Point at = item->ToWorldSpace(stage::Point{size.width / 2.0f, size.height / 2.0f});
    sys::ConsoleLog("play: tapping %s at (%.0f, %.0f) after %.2f s", what, at.x, at.y,
                    (now - m_startMs) / 1000.0);
    // The screen as the finger finds it: the shots show only screen changes, and a screen may be
    // complete only now.
    if (!stage.ShotFolder().empty()) stage.RenderToFile(stage.ShotFolder() + shot);
    stage.Touches().Dispatch(stage::TouchPhase::Began, 0, at);
    stage.Touches().Dispatch(stage::TouchPhase::Ended, 0, at);
    if (item->Activations() != before) {
        m_nextTapMs = 0;
        return true;
    }
    sys::ConsoleLog("play: the tap did not reach %s; tapping again in %.0f s", what, kTapRetryMs / 1000.0);
    m_nextTapMs = now + kTapRetryMs;
    return false;
}

void PlayDriver::ReportMainScene() {
    SceneManger* scenes = SceneManger::GetSingletonPtr();
    UISystem* ui = UISystem::GetSingletonPtr();
    stage::Scene* running = scenes ? scenes->GetCurrentScene() : nullptr;
    UI* mainPage = ui ? ui->getWndControl(kMainPageLayout) : nullptr;
    bool inScene = false;
    for (const stage::Node* node = mainPage && mainPage->getView() ? mainPage->getView() : nullptr; node;
         node = node->Parent()) {
        inScene = inScene || node == running;
    }
    const stage::Node* view = mainPage ? mainPage->getView() : nullptr;
    sys::ConsoleLog("play: scene %d running, the main page %s%s%s",
                    scenes ? static_cast<int>(scenes->GetCurrentStatus()) : -1, view ? view->ClassName() : "",
                    view ? " " : "",
                    inScene    ? "shown in it"
                    : mainPage ? "shown outside it"
                               : "not shown");
}

void PlayDriver::End(int code, const std::string& why) {
    if (m_ended) return;
    m_ended = true;
    if (m_hook) stage::Stage::Shared().GetScheduler().UnscheduleAll(m_hook);
    sys::ConsoleLog("play: %s", why.c_str());
    if (m_onEnd) m_onEnd(code, why);
}

// ---- The play copy's native ----

namespace {

// Lives for the process and is never destroyed at exit: the stage it is scheduled on may be gone by
// then. It has unscheduled itself once the run ended.
PlayDriver* g_driver = nullptr;
jclass g_renderer = nullptr;  // global reference, taken at the first call

// Tells the host's renderer how the run ended; it stops its frames then.
void ReportEnd(int code, const std::string& why) {
    JNIEnv* env = host::CurrentEnv();
    if (!env || !g_renderer) return;
    jmethodID ended = env->GetStaticMethodID(g_renderer, "playEnded", "(ILjava/lang/String;)V");
    if (host::ClearPendingException(env, false) || !ended) {
        sys::ConsoleLog("play: the host has no playEnded; the run ends by its own deadline");
        return;
    }
    jstring text = env->NewStringUTF(why.c_str());
    env->CallStaticVoidMethod(g_renderer, ended, static_cast<jint>(code), text);
    host::ClearPendingException(env, true);
    if (text) env->DeleteLocalRef(text);
}

}  // namespace

// Before start-up: the package carries no art yet, so every picture the screens ask for stands as a
// box of the catalogue's default size; the enter item then has a place a tap can reach.
extern "C" JNIEXPORT void JNICALL Java_com_sarvane_game_DesktopRenderer_preparePlay(JNIEnv*, jclass) {
    stage::Stage::Shared().Assets().SetPermissive(true);
    sys::ConsoleLog("play: no art in the package; pictures stand as boxes");
}

extern "C" JNIEXPORT void JNICALL Java_com_sarvane_game_DesktopRenderer_play(JNIEnv* env, jclass renderer,
                                                                             jdouble deadlineSeconds,
                                                                             jdouble playSeconds) {
    if (!g_renderer) g_renderer = static_cast<jclass>(env->NewGlobalRef(renderer));
    delete g_driver;
    g_driver = new PlayDriver(deadlineSeconds, playSeconds, ReportEnd);
    g_driver->Start();
}
