// The base of every screen controller: its events, its shown state and its lazily built view.
#pragma once

#include <string>
#include <vector>

#include "GameEventDefine.h"

class BaseView;
struct tGameEventData;

// A controller lives for the whole run and is reached only through game events. Its screen is
// either not built (no view, shown 0) or shown (its view in the scene, in the registry's show
// list, shown 1); hiding destroys the view and showing builds a new one.
class UI {
public:
    UI();
    virtual ~UI();
    UI(const UI&) = delete;
    UI& operator=(const UI&) = delete;

    // Appends the controller's event ids to its cared events (registered by Init).
    virtual void CareEvent() = 0;
    virtual void OnGameEvent(const tGameEventData* event) = 0;
    // Builds the view and stores it in m_view (null when it cannot be built).
    virtual void OnCreate() = 0;
    // Ties the view to this controller, then refreshes it when the data pool is ready.
    virtual void OnShow();
    virtual void UpData() {}

    void Init();
    // `remember` 1 also appends the id to the cared events.
    void RegisterGameEvent(GAME_EVENT_ID id, int remember);
    void RegisterGameEvent();
    void UnRegisterGameEvent(GAME_EVENT_ID id);
    void UnRegisterGameEvent();

    // 1 shows (a shown screen is rebuilt from scratch), 0 hides.
    void Show(int show);
    // Forgets the view (the scene owns it) and clears the shown flag.
    void ReleaseUI();
    void Release();

    const std::string& getLayoutName() const { return m_layoutName; }
    int isShow() const { return m_isShow; }
    int getMutexGroup() const { return m_mutexGroup; }
    bool isFront() const { return m_isFront; }
    const std::vector<GAME_EVENT_ID>& getCareEvents() const { return m_careEvents; }
    BaseView* getView() const { return m_view; }
    int getGuideStep() const { return m_guideStep; }
    // The tutorial overlay clears it when its step ends.
    void setGuideStep(int step) { m_guideStep = step; }

protected:
    // The show, refresh and hide events of one screen; kNoEvent where a screen has none.
    static constexpr int kNoEvent = -1;
    struct ScreenEvents {
        int show = kNoEvent;
        int update = kNoEvent;
        int close = kNoEvent;
    };
    // Show(1), UpData() or Show(0) for the screen's own three events; false for any other event,
    // which the controller handles itself.
    bool TakeScreenEvent(const tGameEventData* event, const ScreenEvents& ids);
    // A show event that also closes: "close" as its first argument hides, anything else shows;
    // false for any other event.
    bool TakeShowOrClose(const tGameEventData* event, int showId);
    // Whether the event's first argument is "close".
    static bool AsksClose(const tGameEventData* event);
    // A tutorial event names its screen by layout name: when it names this one, the controller
    // takes the tutorial's current step and true is returned.
    bool TakeGuideStep(const tGameEventData* event);
    // The tutorial's way in: a refresh when this screen is shown and handles input, else a show.
    void ShowOrRefresh();
    // OnCreate's usual form: with no view yet, `make` builds one, which learns this controller as
    // its user data; a view already built is kept.
    template <class Make>
    void BuildView(Make make) {
        if (!m_view) AdoptView(make());
    }
    void AdoptView(BaseView* view);
    // Whether UpData may refresh the view now: shown, built and allowed by the registry.
    bool CanRefresh() const;

    std::string m_layoutName;  // how the tutorial and isMain name the screen; empty for many
    std::string m_text1;
    std::string m_text2;
    int m_isShow = 0;
    int m_mutexGroup = 0;   // 0..9 take part in the mutual-exclusion table
    bool m_isFront = true;  // may become the input handler; its view becomes the front node
    std::vector<GAME_EVENT_ID> m_careEvents;
    BaseView* m_view = nullptr;  // not owned: the scene owns it; forgotten when it leaves
    int m_guideStep = -1;

private:
    friend class UISystem;
};
