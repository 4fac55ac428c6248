// The placeholder screens' table and their behaviour.
#include "EventSystem.h"
#include "PlaceholderUI.h"
#include "UISystem.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

using R = PlaceholderRole;
// Keeps one table row per screen and drives a generic controller and view from it. PlaceholderUI
// looks its row up by number, registers the row's events, and answers each arriving event by the
// role its row gives it. Opening builds a view labelled with the class name, and refreshing bumps
// a counter in both controller and view. The short role names above the table only keep its rows
// readable.
constexpr R Show = R::Show;
constexpr R Refresh = R::Refresh;
constexpr R Close = R::Close;
constexpr R Record = R::Record;

}  // namespace

// The table is built on the first call and is const afterwards, so pointers to its rows stay valid
// while controllers hold them.
const std::vector<PlaceholderScreen>& PlaceholderScreens() {
    // number, class, layout name, group, front flag, cared events with what each does
    // clang-format off
    static const std::vector<PlaceholderScreen> screens = {
        {32, "userLoginUI", "", 2, true, {{GAME_EVNET_USER_LOGIN_SHOW, Show},
            {GAME_EVNET_USER_LOGIN_UPDATA, Refresh}, {GAME_EVNET_USER_LOGIN_CLOSE, Close},
            {GAME_EVNET_USER_REG_SUCCESS, Record}}},
    };
    // clang-format on
    return screens;
}

const PlaceholderScreen* FindPlaceholderScreen(int number) {
    const std::vector<PlaceholderScreen>& screens = PlaceholderScreens();
    for (const PlaceholderScreen& screen : screens) {
        if (screen.number == number) return &screen;
    }
    return nullptr;
}

// --- The empty view ---------------------------------------------------------------------------

PlaceholderView* PlaceholderView::create(const std::string& screen) {
    PlaceholderView* view = stage::Create<PlaceholderView>();
    // A view whose init fails is reported as null, so the controller's m_view can become null
    // here.
    return view->init(screen) ? view : nullptr;
}

PlaceholderView::PlaceholderView() {
    TrackAs("PlaceholderView");
}

PlaceholderView::~PlaceholderView() = default;

bool PlaceholderView::init(const std::string& screen) {
    if (!BaseView::init()) return false;
    m_screen = screen;
    SetName(screen + "View");
    const stage::Size window = stage::Stage::Shared().WindowSize();
    m_title = stage::TextLabel::Create(screen, "Arial-BoldMT", 24.0f);
    m_title->SetName("title");
    m_title->SetAnchor(stage::Point{0.5f, 0.5f});
    m_title->SetPosition(window.width / 2.0f, window.height / 2.0f);
    AddChild(m_title.Get());
    // The first fill passes false and is not counted; the refresh count starts at 0 and grows only
    // through UpData.
    onDataUpdate(false);
    return true;
}

void PlaceholderView::onDataUpdate(bool refresh) {
    if (refresh) ++m_refreshes;
}

// --- The controller ---------------------------------------------------------------------------

PlaceholderUI::PlaceholderUI(int number) : m_screen(FindPlaceholderScreen(number)) {
    // The table and the class list are written together; a number without a row is our mistake.
    if (!m_screen) {
        sys::ConsoleLog("PlaceholderUI: no screen number %d", number);
        // The other methods dereference m_screen without a check, so an unknown number falls back
        // to the first row. This relies on the table having at least one row.
        m_screen = &PlaceholderScreens().front();
    }
    m_layoutName = m_screen->layoutName;
    m_mutexGroup = m_screen->group;
    m_isFront = m_screen->front;
}

void PlaceholderUI::CareEvent() {
    for (const PlaceholderEvent& event : m_screen->events) m_careEvents.push_back(event.id);
}

void PlaceholderUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    const GAME_EVENT_ID id = event->define->id;
    // Recorded before the roles are looked at, so an event without a matching row is kept too. The
    // shared counter is raised first, which makes the first arrival of the process number 1.
    m_received.push_back(Received{id, event->args, ++sm_arrivals});
    for (const PlaceholderEvent& cared : m_screen->events) {
        if (cared.id != id) continue;
        switch (cared.role) {
            case PlaceholderRole::Show:
                Show(1);
                break;
            case PlaceholderRole::Refresh:
                UpData();
                break;
            case PlaceholderRole::Close:
                Show(0);
                break;
            case PlaceholderRole::ShowOrClose:
                Show(AsksClose(event) ? 0 : 1);
                break;
            case PlaceholderRole::Record:
                break;
        }
        // Only the first row with this id acts; a second one for the same event would be ignored.
        return;
    }
}

void PlaceholderUI::OnCreate() {
    // Counts attempts, including one that ends with a null view.
    ++m_creates;
    m_view = PlaceholderView::create(m_screen->className);
}

void PlaceholderUI::UpData() {
    if (!CanRefresh()) return;
    ++m_refreshes;
    // The cast holds because OnCreate stores nothing but a PlaceholderView in m_view.
    static_cast<PlaceholderView*>(m_view)->onDataUpdate(true);
}
