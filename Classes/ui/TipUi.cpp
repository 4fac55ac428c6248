// Tips.
#include "TipUi.h"

#include "EventSystem.h"
#include "GameLog.h"
#include "LoadPvrCczImage.h"
#include "SceneManger.h"
#include "stage/Actions.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

// Shows short tips that float up and remove themselves. TipUi reacts only to the update event: it
// stores the arguments, makes a new TipView, adds it to the current scene and then passes it the
// arguments. The view picks the text plate or the effect, starts an action chain and schedules its
// own removal for when the chain ends. The show event is registered but has no action.
constexpr const char* kAutoDelKey = "TipView::autoDel";
constexpr float kGrow = 0.3f, kShrink = 0.2f, kFloat = 0.5f, kLinger = 0.2f;
constexpr float kEffectSeconds = 1.0f;

}  // namespace

// --- TipView ------------------------------------------------------------------------------------

TipView* TipView::create() {
    return BaseView::Make<TipView>();
}

TipView::TipView() {
    TrackAs("TipView");
}

bool TipView::init() {
    if (!BaseView::init()) return false;
    const stage::Size window = stage::Stage::Shared().WindowSize();
    stage::Sprite* plate = LoadPvrCczImage::GetSingleton()->CreateSprite("tipdlg.png");
    if (!plate) {
        // The text still shows and floats, on a plate without picture.
        GAME_LOG(0, "tipdlg.png is missing");
        // Later code uses m_plate without a check, so there must be a plate even when the picture
        // is absent.
        plate = stage::Sprite::Create();
    }
    m_plate = plate;
    plate->SetName("plate");
    plate->SetAnchor(stage::Point{0.5f, 0.5f});
    plate->SetPosition(window.width / 2.0f, window.height / 2.0f);
    AddChild(plate);

    m_label = stage::TextLabel::Create("", kFont, kFontSize);
    m_label->SetName("tip");
    m_label->SetColor(stage::Color3{0, 255, 0});
    m_label->SetHAlign(stage::HAlign::Center);
    m_label->SetAnchor(stage::Point{0.5f, 0.5f});
    const stage::Size plateSize = plate->ContentSize();
    m_label->SetPosition(plateSize.width / 2.0f, plateSize.height / 2.0f);
    // As a child of the plate, the label grows, floats and hides together with it.
    plate->AddChild(m_label.Get());

    SetKeypadEnabled(false);
    SetTouchMode(stage::TouchMode::None);
    m_pending.clear();
    m_plain.clear();
    return true;
}

void TipView::onDataUpdate(const std::vector<std::string>& args) {
    if (args.empty()) return;
    sys::ConsoleLog("tip ---------------------- ");
    m_pending = {args[0]};
    // Only a second argument of exactly "1" selects the effect. {"Saved"} shows the plate with
    // that text, while {"Saved", "1"} hides the plate and its label.
    m_plain = {args.size() > 1 && args[1] == "1"};
    m_current = 0;
    // Has to follow the adding to the scene, which places the view at z 0.
    SetLocalZ(kZOrder);
    showTip();
}

void TipView::showTip() {
    // Also stops a repeated call: the entry is erased below, so the list is empty until
    // onDataUpdate fills it again.
    if (m_current >= m_plain.size()) return;
    const bool plain = m_plain[m_current];
    if (plain) {
        if (m_effect) m_effect->SetVisible(true);
        m_plate->SetVisible(false);
    } else {
        if (m_effect) m_effect->SetVisible(false);
        m_plate->SetVisible(true);
        if (!m_pending.empty()) {
            m_label->SetText(m_pending.front());
            m_pending.erase(m_pending.begin());
        }
    }

    float seconds = kEffectSeconds;
    if (plain) {
        if (m_effect)
            m_effect->RunAction(
                stage::act::Sequence({stage::act::Delay(kEffectSeconds), stage::act::RemoveSelf()}));
    } else {
        const stage::Size window = stage::Stage::Shared().WindowSize();
        // The plate swells to 1.2, settles at 1.0, then rises from the middle to 65% of the
        // height: from 480 to 624 in a window 960 high.
        m_plate->RunAction(stage::act::Sequence({
            stage::act::ScaleTo(kGrow, 1.2f),
            stage::act::ScaleTo(kShrink, 1.0f),
            stage::act::MoveTo(kFloat, stage::Point{0.5f * window.width, 0.65f * window.height}),
            stage::act::Delay(kLinger),
            stage::act::RemoveSelf(),
        }));
        // Summed from the constants the chain uses, 1.2 seconds in total, so a changed duration
        // keeps the view's removal in step. A shorter time would cut the float off.
        seconds = kGrow + kShrink + kFloat + kLinger;
    }
    m_plain.erase(m_plain.begin() + static_cast<std::ptrdiff_t>(m_current));
    // The emptied view goes when its chain has run, rather than staying until the scene changes.
    ScheduleOnce(
        kAutoDelKey, [this](float elapsed) { autoDel(elapsed); }, seconds);
}

void TipView::autoDel(float) {
    // Without a scene manager the view takes itself out, so it goes in either case.
    if (SceneManger* scenes = SceneManger::GetSingletonPtr()) {
        scenes->RemoveChildFormScene(this, true);
    } else {
        RemoveFromParent(true);
    }
}

// --- TipUi --------------------------------------------------------------------------------------

TipUi::TipUi() {
    m_layoutName = "";
    m_mutexGroup = 8;
    m_isFront = false;
}

void TipUi::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_TIP_SHOW);
    m_careEvents.push_back(GAME_EVENT_TIP_UPDATA);
}

void TipUi::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    if (event->define->id != GAME_EVENT_TIP_UPDATA) return;
    m_args = event->args;
    UpData();
}

void TipUi::OnCreate() {
    TipView* view = TipView::create();
    if (!view) {
        m_view = nullptr;
        return;
    }
    view->SetTouchMode(stage::TouchMode::None);
    view->SetUserData(this);
    m_view = view;
}

void TipUi::UpData() {
    // A tip without text shows nothing, so no empty view is left behind for it.
    if (m_args.empty()) return;
    SceneManger* scenes = SceneManger::GetSingletonPtr();
    // Checked before OnCreate, so no view is made when there is no scene to hold it.
    if (!scenes || !scenes->GetCurrentScene()) return;
    // Each tip gets its own view and m_view follows the latest. An earlier tip stays in the scene
    // until its own timer removes it, so tips in quick succession overlap.
    OnCreate();
    auto* view = static_cast<TipView*>(m_view);
    if (!view) return;
    // Not made the front node, so a tip leaves the area where touches are allowed as it was.
    scenes->AddChildToScene(view, false, false);
    if (!view->Parent()) {
        m_view = nullptr;  // refused by the scene: the pool frees it, so it must not be remembered
        return;
    }
    view->onDataUpdate(m_args);
}
