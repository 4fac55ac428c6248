// Stand-in controllers for the screens that are not built yet: each opens an empty view naming its
// screen, closes and refreshes on its own events, and records every event it receives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "BaseView.h"
#include "GameEventDefine.h"
#include "UI.h"

namespace stage {
class TextLabel;
}

// What a placeholder does with one of its cared events.
enum class PlaceholderRole {
    Show,         // Show(1)
    Refresh,      // UpData()
    Close,        // Show(0)
    ShowOrClose,  // Show(0) when the first argument is "close", else Show(1)
    Record,       // nothing beyond the record
};

struct PlaceholderEvent {
    GAME_EVENT_ID id;
    PlaceholderRole role;
};

// One screen as its controller is registered: number in the creation order, class, layout name,
// mutual-exclusion group, front flag, and its cared events in registration order.
struct PlaceholderScreen {
    int number;
    const char* className;
    const char* layoutName;
    int group;
    bool front;
    std::vector<PlaceholderEvent> events;
};

// The hand-written table of the screens still placeholders, ordered by number (1 to 87).
const std::vector<PlaceholderScreen>& PlaceholderScreens();
// Null for a number that is not in the table.
const PlaceholderScreen* FindPlaceholderScreen(int number);

// The empty view: a label with the screen's class name.
class PlaceholderView final : public BaseView {
public:
    static PlaceholderView* create(const std::string& screen);
    PlaceholderView();

    bool init(const std::string& screen);
    void onDataUpdate(bool refresh);

    const std::string& screenName() const { return m_screen; }
    int refreshCount() const { return m_refreshes; }

private:
    ~PlaceholderView() override;

    std::string m_screen;
    stage::Ptr<stage::TextLabel> m_title;
    int m_refreshes = 0;
};

class PlaceholderUI : public UI {
public:
    struct Received {
        GAME_EVENT_ID id;
        std::vector<std::string> args;
        std::uint64_t order;  // process-wide arrival number, across every placeholder
    };

    explicit PlaceholderUI(int number);

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;

    const PlaceholderScreen& screen() const { return *m_screen; }
    const char* className() const { return m_screen->className; }
    const std::vector<Received>& received() const { return m_received; }
    int createCount() const { return m_creates; }
    int refreshCount() const { return m_refreshes; }

private:
    const PlaceholderScreen* m_screen;  // a row of the static table
    std::vector<Received> m_received;
    int m_creates = 0;
    int m_refreshes = 0;

    static inline std::uint64_t sm_arrivals = 0;
};
