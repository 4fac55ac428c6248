// The loading overlay and its controller.
#include "DynamicLoadingUI.h"

#include "DataPool.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "GlobalNode.h"
#include "LoadPvrCczImage.h"
#include "SceneManger.h"
#include "UISystem.h"
#include "battle/AnimationeEffects.h"
#include "stage/Actions.h"
#include "stage/Animation.h"
#include "stage/Layer.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"

namespace {

// Schedule() and Unschedule() must use the same key, or linkServer() could not stop the timer that
// init() started.
constexpr const char* kTimeoutKey = "DynamicLoading::linkServer";
constexpr const char* kSheet = "LoadIng";
constexpr const char* kFirstFrame = "LoadIng_0.png";
constexpr std::uint8_t kDarkness = 128;

}  // namespace

// --- DynamicLoading -----------------------------------------------------------------------------

DynamicLoading* DynamicLoading::create() {
    return BaseView::Make<DynamicLoading>();
}

DynamicLoading::DynamicLoading() {
    TrackAs("DynamicLoading");
}

// Each false return makes create() give null, so the controller ends up without a view. The timer
// is started last, once the overlay is complete.
bool DynamicLoading::init() {
    if (!BaseView::init()) return false;
    LoadPvrCczImage* loader = LoadPvrCczImage::GetSingleton();
    // The sheet is loaded only when its first frame is not in the frame cache yet, which spares a
    // reload each time the overlay opens.
    if (!stage::Stage::Shared().SpriteFrames().Find(kFirstFrame)) loader->loadPvrCcz(kSheet, false);
    const SceneManger* scenes = SceneManger::GetSingletonPtr();
    if (scenes && scenes->GetCurrentStatus() == SceneManger::SCENE_STATUS_BATTLE) return false;

    SetTouchMode(stage::TouchMode::Targeted);
    SetTouchPriority(kTouchPriority);
    SetSwallowTouches(true);

    const stage::Size window = stage::Stage::Shared().WindowSize();
    m_darkLayer = stage::ColorLayer::Create(stage::Color4{0, 0, 0, kDarkness}, window.width, window.height);
    m_darkLayer->SetName("dark");
    m_darkLayer->SetPosition(0.0f, 0.0f);
    AddChild(m_darkLayer.Get());

    // The spinner is optional: without its picture the dark layer, the touch block and the
    // time-out still work. Without the animation it stands still on the first frame.
    if (stage::Sprite* spinner = loader->CreateSprite(kFirstFrame)) {
        m_spinner = spinner;
        spinner->SetName("spinner");
        spinner->SetAnchor(stage::Point{0.5f, 0.5f});
        spinner->SetPosition(window.width / 2.0f, window.height / 2.0f);
        spinner->SetScale(kSpinnerScale);
        if (stage::Animation* frames = AnimationeEffects::GainAnimationPvrCcz(kSheet, 0.1f, 0, -1, -1)) {
            frames->SetRestoreOriginalFrame(true);
            spinner->RunAction(stage::act::Forever(stage::act::Animate(frames)));
        }
        AddChild(spinner);
    } else {
        GAME_LOG(0, "%s is missing: the loading overlay has no spinner", kFirstFrame);
    }

    Schedule(
        kTimeoutKey, [this](float elapsed) { linkServer(elapsed); }, kTimeout);
    return true;
}

// Does not remove the overlay itself: the close event reaches DynamicLoadingUI::OnGameEvent(),
// which calls Show(0). Moving enterState from 0 to 2 goes with the login event, so a later
// time-out that still finds 2 pushes only the close event.
void DynamicLoading::linkServer(float) {
    // Once per overlay, even when nobody takes the close event.
    Unschedule(kTimeoutKey);
    EventSystem* events = EventSystem::GetSingletonPtr();
    if (events) events->PushEvent(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
    DataPool* pool = DataPool::GetSingletonPtr();
    if (pool && pool->enterState == 0) {
        pool->enterState = 2;
        if (events) events->PushEvent(GAME_EVENT_LOGIN_SHOW);
    }
}

bool DynamicLoading::OnTouch(const stage::TouchEvent&) {
    return true;
}

// --- DynamicLoadingUI ---------------------------------------------------------------------------

DynamicLoadingUI::DynamicLoadingUI() {
    m_layoutName = "";
    m_mutexGroup = 6;
    m_isFront = true;
}

void DynamicLoadingUI::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_DYNAMIC_LOAD_SHOW);
    m_careEvents.push_back(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
}

void DynamicLoadingUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    switch (event->define->id) {
        case GAME_EVENT_DYNAMIC_LOAD_SHOW:
            Show(1);
            break;
        case GAME_EVENT_DYNAMIC_LOAD_CLOSE:
            // The check is needed because Show(0) runs ReleaseUI() even when nothing is shown.
            if (isShow()) Show(0);
            break;
        default:
            break;
    }
}

// May leave m_view null, for instance in the battle scene, so users of m_view have to test it.
void DynamicLoadingUI::OnCreate() {
    DynamicLoading* overlay = DynamicLoading::create();
    if (overlay) {
        overlay->SetUserData(this);
        overlay->SetTag(DynamicLoading::kTag);
    }
    m_view = overlay;
}

void DynamicLoadingUI::UpData() {
    const UISystem* registry = UISystem::GetSingletonPtr();
    if (!registry || !registry->isCanUpdate(this)) return;
}

// Values other than 0 and 1 are ignored. A second 1 while shown returns early, so repeated show
// events do not stack overlays.
void DynamicLoadingUI::Show(int show) {
    if (show == 1) {
        if (m_isShow) return;
        OnCreate();
        // An overlay that could not be attached is forgotten at once, so that no pointer to a view
        // outside the scene tree remains. m_isShow is still set below, and the next close event
        // therefore passes its isShow() test and resets the controller.
        if (m_view && !GlobalNode::getInstance()->AddChild(m_view)) m_view = nullptr;
        m_isShow = 1;
        return;
    }
    if (show != 0) return;
    if (m_isShow && m_view) m_view->RemoveFromParent(true);
    ReleaseUI();
}
