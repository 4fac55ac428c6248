// The notice marquee and its controller.
#include "NoticeUi.h"

#include "EventSystem.h"
#include "SceneManger.h"
#include "UISystem.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

// Scrolls queued texts one at a time across the window while the main page is on top. An event
// reaches NoticeUi::OnGameEvent, which stores its texts and calls UpData; that builds and attaches
// the view if needed and passes the texts to onDataUpdate. From there a repeating timer drives
// autoRoll until the queue is empty or the main page is covered. While the view rolls, the front
// of the queue is the text on the label, and it is removed only when it has left the window or the
// roll is stopped.
constexpr const char* kRollKey = "NoticeView::autoRoll";

// Without a registry the answer is no, so nothing rolls.
bool MainOnTop() {
    const UISystem* registry = UISystem::GetSingletonPtr();
    return registry && registry->isMain();
}

}  // namespace

// --- NoticeView ---------------------------------------------------------------------------------

NoticeView::NoticeView() {
    TrackAs("NoticeView");
}

bool NoticeView::init() {
    if (!BaseView::init()) return false;
    SetName("NoticeView");
    const stage::Size window = stage::Stage::Shared().WindowSize();
    m_label = stage::TextLabel::Create("", kFont, kFontSize);
    m_label->SetName("notice");
    m_label->SetColor(stage::Color3{255, 255, 255});
    m_label->SetAnchor(stage::Point{0.0f, 0.5f});
    m_label->SetPosition(window.width, kHeight * window.height);
    AddChild(m_label.Get());
    SetKeypadEnabled(false);
    SetTouchMode(stage::TouchMode::None);
    SetLocalZ(kZOrder);
    m_queue.clear();
    m_rolling = false;
    return true;
}

void NoticeView::onDataUpdate(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) m_queue.push_back(text);
    // The texts are queued before this check, so those that arrive during a roll or under another
    // page wait. An empty list has its use too: it restarts a queue left over from an earlier
    // stop.
    if (m_queue.empty() || !MainOnTop() || m_rolling) return;
    SetVisible(true);
    m_current = m_queue.front();
    startCurrent();
    Schedule(
        kRollKey, [this](float elapsed) { autoRoll(elapsed); }, kRollInterval);
    m_rolling = true;
}

void NoticeView::startCurrent() {
    m_label->SetText(m_current);
    m_label->SetAnchor(stage::Point{0.0f, 0.5f});
    m_label->SetPosition(stage::Stage::Shared().WindowSize().width, m_label->Position().y);
}

void NoticeView::autoRoll(float) {
    if (!MainOnTop()) {
        stopRollNotice();
        return;
    }
    const stage::Point at = m_label->Position();
    // The cast drops the fraction, so the text moves on whole points: 1136.5 goes to 1131, then to
    // 1126. Five points every 0.1 s make 50 points a second.
    m_label->SetPosition(static_cast<float>(static_cast<int>(at.x - kStep)), at.y);
    const float right = m_label->Position().x + m_label->ContentSize().width * m_label->ScaleX();
    // An unscaled text 300 points wide is done once its left edge is below -300.
    if (right >= 0.0f) return;
    if (!m_queue.empty()) m_queue.pop_front();
    if (!m_queue.empty()) {
        m_current = m_queue.front();
        startCurrent();
        return;
    }
    m_rolling = false;
    SetVisible(false);
    Unschedule(kRollKey);
}

void NoticeView::stopRollNotice() {
    // Without a roll the front text has not been started, so it must stay in the queue.
    if (m_rolling && !m_queue.empty()) m_queue.pop_front();
    m_rolling = false;
    SetVisible(false);
    Unschedule(kRollKey);
}

// --- NoticeUi -----------------------------------------------------------------------------------

NoticeUi::NoticeUi() {
    m_layoutName = "";
    m_mutexGroup = 8;
    m_isFront = false;
}

void NoticeUi::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_MAINPAGE_SHOW);
    m_careEvents.push_back(GAME_EVENT_NOTICE_UPDATA);
}

void NoticeUi::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    const GAME_EVENT_ID id = event->define->id;
    if (id != GAME_EVENT_MAINPAGE_SHOW && id != GAME_EVENT_NOTICE_UPDATA) return;
    m_args = event->args;
    UpData();
}

void NoticeUi::OnCreate() {
    NoticeView* view = NoticeView::create();
    if (!view) {
        m_view = nullptr;
        return;
    }
    view->SetTouchMode(stage::TouchMode::None);
    view->SetUserData(this);
    m_view = view;
}

void NoticeUi::UpData() {
    if (!m_isShow || !m_view) {
        SceneManger* scenes = SceneManger::GetSingletonPtr();
        if (!scenes || !scenes->GetCurrentScene()) return;
        OnCreate();
        if (!m_view) return;
        scenes->AddChildToScene(m_view, false, false);
        if (!m_view->Parent()) {
            m_view = nullptr;  // refused by the scene: the pool frees it
            return;
        }
        // The scene places views at z 0; the marquee stays above the screens.
        m_view->SetLocalZ(NoticeView::kZOrder);
        m_isShow = 1;
    }
    // OnCreate stores either a NoticeView or null in m_view, and null has returned above.
    static_cast<NoticeView*>(m_view)->onDataUpdate(m_args);
}
