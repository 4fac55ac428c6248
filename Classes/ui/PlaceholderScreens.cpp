// The placeholder screens' table and their behaviour.
#include "EventSystem.h"
#include "PlaceholderUI.h"
#include "UISystem.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

using R = PlaceholderRole;
constexpr R Show = R::Show;
constexpr R Refresh = R::Refresh;
constexpr R Close = R::Close;
constexpr R Record = R::Record;

}  // namespace

const std::vector<PlaceholderScreen>& PlaceholderScreens() {
    // number, class, layout name, group, front flag, cared events with what each does
    // clang-format off
    static const std::vector<PlaceholderScreen> screens = {
        {10, "HeroToUpgradeUI", "heroUpgrade", 2, true, {{GAME_EVENT_HEROUPGRADE_SHOW, Show},
            {GAME_EVENT_HEROUPGRADE_UPDATA, Refresh}, {GAME_EVENT_HEROUPGRADE_CLOSE, Close},
            {GAME_EVENT_HEROUPGRADE_GUID, Record}, {GAME_EVNET_GUIDE_SHOW, Record}}},
        {22, "AchievementEffUI", "", 8, false, {{GAME_EVENT_ACHIEVEMENTEFFECT_UPDATA, Refresh}}},
        {24, "NewActivityUi", "", 0, true, {{GAME_EVENT_NEWACTIVITY_SHOW, Show},
            {GAME_EVENT_NEWACTIVITY_UPDATA, Refresh}, {GAME_EVENT_NEWACTIVITY_CLOSE, Close},
            {GAME_EVENT_ITEM_BOX_TIP, Record}, {GAME_EVENT_HUODONG_TIP, Record},
            {GAME_EVENT_TIPITEM_SHOW, Record}}},
        {32, "userLoginUI", "", 2, true, {{GAME_EVNET_USER_LOGIN_SHOW, Show},
            {GAME_EVNET_USER_LOGIN_UPDATA, Refresh}, {GAME_EVNET_USER_LOGIN_CLOSE, Close},
            {GAME_EVNET_USER_REG_SUCCESS, Record}}},
        {41, "HeroToEvolveUI", "heroToEvolve", 2, true, {{GAME_EVENT_HERO_EVOLVE_SHOW, Show},
            {GAME_EVENT_HERO_EVOLVE_UPDATA, Refresh}, {GAME_EVENT_HERO_EVOLVE_CLOSE, Close}}},
        {43, "CollectionToActivitiesUI", "CollectionActivity", 0, true, {
            {GAME_EVENT_COLLECTION_ACTIVITY_SHOW, Show}, {GAME_EVENT_COLLECTION_ACTIVITY_UPDATA, Refresh},
            {GAME_EVENT_ITEM_BOX_TIP, Record}, {GAME_EVENT_COLLECTION_ACTIVITY_TIPS, Record},
            {GAME_EVNET_GUIDE_SHOW, Record}}},
        {46, "AchievementNewUI", "Achievement", 2, true, {{GAME_EVENT_ACHIEVEMENTVIEW_SHOW, Show},
            {GAME_EVENT_ACHIEVEMENTVIEW_CLOSE, Close}, {GAME_EVENT_ACHIEVEMENTVIEW_UPDATA, Refresh},
            {GAME_EVENT_ACHIEVEMENTVIEW_TIPS, Record}, {GAME_EVENT_ITEM_BOX_TIP, Record}}},
        {56, "AdventureUI", "AdventureUI", 0, true, {{GAME_EVENT_ADVENTURE_SHOW, Show},
            {GAME_EVENT_ADVENTURE_UPDATA, Refresh}, {GAME_EVENT_ADVENTURE_CLOSE, Close},
            {GAME_EVENT_ITEM_BOX_TIP, Record}, {GAME_EVENT_EXPLORE_TIP, Record},
            {GAME_EVNET_GUIDE_SHOW, Record}}},
        {58, "GoodFriendsUI", "", 0, true, {{GAME_EVENT_GOODFRIEND_SHOW, Show},
            {GAME_EVENT_GOODFRIEND_UPDATA, Refresh}, {GAME_EVENT_GOODFRIEND_CLOSE, Close},
            {GAME_EVENT_ITEM_BOX_TIP, Record}}},
        {60, "GoldFactoryUI", "GoldFactoryUI", 0, true, {{GAME_EVENT_GOLDFACTORY_SHOW, Show},
            {GAME_EVENT_GOLDFACTORY_UPDATA, Refresh}, {GAME_EVENT_GOLDFACTORY_CLOSE, Close},
            {GAME_EVENT_ITEM_BABY_TIPS, Record}, {GAME_EVNET_GUIDE_SHOW, Record}}},
        {74, "MasterClientSignUI", "MasterClientSignUI", 2, true, {{GAME_EVENT_MASTER_CLIENT_SIGN_SHOW, Show},
            {GAME_EVENT_MASTER_CLIENT_SIGN_UPDATE, Refresh},
            {GAME_EVENT_MASTER_CLIENT_SIGN_UPDATE_ASK, Record},
            {GAME_EVENT_MASTER_CLIENT_SIGN_CLOSE, Close}}},
        {75, "MasterClientMainUI", "MasterClientMainUI", 2, true, {{GAME_EVENT_MASTER_CLIENT_MAIN_SHOW, Show},
            {GAME_EVENT_MASTER_CLIENT_MAIN_UPDATE, Refresh},
            {GAME_EVENT_MASTER_CLIENT_MAIN_UPDATE_ASK, Record},
            {GAME_EVENT_MASTER_CLIENT_MAIN_CLOSE, Close}}},
        {76, "MasterClientListUI", "MasterClientListUI", 3, true, {{GAME_EVENT_MASTER_CLIENT_LIST_SHOW, Show},
            {GAME_EVENT_MASTER_CLIENT_LIST_UPDATE, Refresh}, {GAME_EVENT_MASTER_CLIENT_LIST_CLOSE, Close}}},
        {77, "MasterClientGuessUI", "MasterClientGuessUI", 3, true, {
            {GAME_EVENT_MASTER_CLIENT_GUESS_SHOW, Show}, {GAME_EVENT_MASTER_CLIENT_GUESS_UPDATE, Refresh},
            {GAME_EVENT_MASTER_CLIENT_GUESS_CLOSE, Close}}},
        {78, "MasterClientGroupUI", "MasterClientGroupUI", 3, true, {
            {GAME_EVENT_MASTER_CLIENT_GROUP_SHOW, Show}, {GAME_EVENT_MASTER_CLIENT_GROUP_UPDATE, Refresh},
            {GAME_EVENT_MASTER_CLIENT_GROUP_CLOSE, Close}}},
        {79, "MasterClientRuleUI", "MasterClientRuleUI", 10, true, {
            {GAME_EVENT_MASTER_CLIENT_RULE_SHOW, Show}, {GAME_EVENT_MASTER_CLIENT_RULE_UPDATE, Refresh},
            {GAME_EVENT_MASTER_CLIENT_RULE_CLOSE, Close}}},
        {80, "MasterClientFinalUI", "MasterClientFinalUI", 3, true, {
            {GAME_EVENT_MASTER_CLIENT_FINAL_SHOW, Show}, {GAME_EVENT_MASTER_CLIENT_FINAL_UPDATE, Refresh},
            {GAME_EVENT_MASTER_CLIENT_FINAL_CLOSE, Close}}},
        {85, "EquipmentConsiceUI", "EquipmentConsice", 3, true, {{GAME_EVENT_CONSICE_MAIN_SHOW, Show},
            {GAME_EVENT_CONSICE_MAIN_UPDATE, Refresh}, {GAME_EVENT_CONSICE_MAIN_CLOSE, Close}}},
        {86, "PowerStoreUI", "PowerStoreUI", 2, true, {{GAME_EVENT_POWER_STORE_SHOW, Show},
            {GAME_EVENT_POWER_STORE_UPDATE, Refresh}, {GAME_EVENT_POWER_STORE_CLOSE, Close}}},
        {87, "PowerStoreBonusesUI", "PowerStoreBonusesUI", 3, true, {
            {GAME_EVENT_POWER_STORE_BONUSES_SHOW, Show}, {GAME_EVENT_POWER_STORE_BONUSES_UPDATE, Refresh},
            {GAME_EVENT_POWER_STORE_BONUSES_CLOSE, Close}}},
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
        return;
    }
}

void PlaceholderUI::OnCreate() {
    ++m_creates;
    m_view = PlaceholderView::create(m_screen->className);
}

void PlaceholderUI::UpData() {
    if (!CanRefresh()) return;
    ++m_refreshes;
    static_cast<PlaceholderView*>(m_view)->onDataUpdate(true);
}
