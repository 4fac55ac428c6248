// Screen controllers: event registration, showing and hiding.
#include "UI.h"

#include "BaseView.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "GuideData.h"
#include "UISystem.h"
#include "system/Console.h"

// Moves a screen controller between its unbuilt and shown states and turns game events into those
// moves. An event ends in Show, which builds the view through OnCreate and passes it to the
// registry's onUIShowHide; that calls OnShow, which fills the view, and puts it in the scene. Only
// then does Show ask whether a scene took the view and whether the exclusion rules allow it, and
// has the registry undo the show if not.
UI::UI() = default;

UI::~UI() {
    Release();
}

void UI::Init() {
    CareEvent();
    RegisterGameEvent();
}

void UI::RegisterGameEvent(GAME_EVENT_ID id, int remember) {
    if (remember == 1) m_careEvents.push_back(id);
    EventSystem* events = EventSystem::GetSingletonPtr();
    if (!events) {
        sys::ConsoleLog("UI: no event system to register event %d with", static_cast<int>(id));
        return;
    }
    events->RegisterEventFunctionHandle(id, &UISystem::OnGameEvent, reinterpret_cast<std::uint64_t>(this));
}

void UI::RegisterGameEvent() {
    // Passes 0 because remembering the id again would append to m_careEvents while this loop walks
    // it.
    for (GAME_EVENT_ID id : m_careEvents) RegisterGameEvent(id, 0);
}

void UI::UnRegisterGameEvent(GAME_EVENT_ID id) {
    if (EventSystem* events = EventSystem::GetSingletonPtr())
        events->UnRegisterEventFunctionHandle(id, &UISystem::OnGameEvent,
                                              reinterpret_cast<std::uint64_t>(this));
}

void UI::UnRegisterGameEvent() {
    for (GAME_EVENT_ID id : m_careEvents) UnRegisterGameEvent(id);
}

void UI::Show(int show) {
    UISystem* registry = UISystem::GetSingletonPtr();
    if (!registry) {
        sys::ConsoleLog("UI: no screen registry to show a screen with");
        return;
    }
    if (m_isShow && show) {
        // Rebuilt from scratch: the old view's exit must not refresh the screen beneath.
        registry->m_switching = true;
        registry->onUIShowHide(this, 0);
        // onUIShowHide returns early when there is no view, so the shown flag is cleared here for
        // that case too.
        ReleaseUI();
    }
    registry->m_switching = false;
    if (!m_view) {
        // Hiding a screen that has no view ends here, so a repeated Show(0) changes nothing.
        if (show != 1) return;
        OnCreate();
        if (!m_view) {
            // A screen that cannot be built is refused; it must not become a view-less handler.
            sys::ConsoleLog("UI: screen \"%s\" could not build its view", m_layoutName.c_str());
            m_isShow = 0;
            return;
        }
    }
    // Set before the registry call, because OnShow leads to UpData, and CanRefresh turns down a
    // controller whose flag is still 0.
    m_isShow = show;
    registry->onUIShowHide(this, show);
    if (!show) return;
    if (!registry->isPlaced(this)) {
        sys::ConsoleLog("UI: screen \"%s\" has no scene to show in", m_layoutName.c_str());
        registry->refuse(this);
    } else if (!registry->CheckMutex(this)) {
        registry->refuse(this);
    }
}

void UI::OnShow() {
    if (!m_view) return;
    m_view->SetUserData(this);
    const DataPool* pool = DataPool::GetSingletonPtr();
    if (pool && pool->isInit) {
        UpData();
        return;
    }
    const std::string dashes(72, '-');
    GAME_LOG(0, "%s", dashes.c_str());
    GAME_LOG(0, "DataPool did released, Not allowed to update!");
    GAME_LOG(0, "%s", dashes.c_str());
}

void UI::ReleaseUI() {
    m_view = nullptr;
    m_isShow = 0;
}

void UI::Release() {
    // Must come before the clear, since it reads the ids to unregister from m_careEvents. A second
    // Release, from the destructor, finds the list empty.
    UnRegisterGameEvent();
    m_careEvents.clear();
    ReleaseUI();
    m_guideStep = -1;
}

bool UI::TakeScreenEvent(const tGameEventData* event, const ScreenEvents& ids) {
    if (!event || !event->define) return false;
    const int id = event->define->id;
    // Unset fields of ids hold -1 as well, so an event with that id would otherwise match one of
    // them.
    if (id == kNoEvent) return false;
    if (id == ids.show) {
        Show(1);
    } else if (id == ids.update) {
        UpData();
    } else if (id == ids.close) {
        Show(0);
    } else {
        return false;
    }
    return true;
}

bool UI::TakeShowOrClose(const tGameEventData* event, int showId) {
    if (!event || !event->define || showId == kNoEvent || event->define->id != showId) return false;
    Show(AsksClose(event) ? 0 : 1);
    return true;
}

bool UI::AsksClose(const tGameEventData* event) {
    return event && !event->args.empty() && event->args.front() == "close";
}

bool UI::TakeGuideStep(const tGameEventData* event) {
    if (!event || event->args.empty() || event->args[0] != m_layoutName) return false;
    const DataPool* pool = DataPool::GetSingletonPtr();
    const GuideData* guide = pool ? pool->getGuideData() : nullptr;
    // Without guide data the old step stays, yet the event still counts as taken.
    if (guide) m_guideStep = guide->getCurStep();
    return true;
}

void UI::AdoptView(BaseView* view) {
    if (view) view->SetUserData(this);
    m_view = view;
}

bool UI::CanRefresh() const {
    const UISystem* registry = UISystem::GetSingletonPtr();
    return m_isShow && m_view && registry && registry->isCanUpdate(this);
}

void UI::ShowOrRefresh() {
    const UISystem* registry = UISystem::GetSingletonPtr();
    // A screen that is shown beneath another handler takes the Show(1) path, which rebuilds it and
    // moves it to the top.
    if (m_isShow && registry && registry->getCurrentHanlerUi() == this) {
        UpData();
    } else {
        Show(1);
    }
}
