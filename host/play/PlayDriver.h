// PlayDriver: plays the entry road by itself for the desktop's play mode, doing the player's taps
// (the login screen's enter item, the role creation screen's next, the notice board's close) from the
// logo state to the main state, then closes the game.
#pragma once

#include <functional>
#include <string>

namespace stage {
class MenuButton;
}

class PlayDriver {
public:
    // How the run ended: exit code 0 with the main state reached, non-zero otherwise, and a line why.
    using EndFunction = std::function<void(int code, const std::string& why)>;
    // Milliseconds of a steady clock; tests give their own.
    using ClockFunction = std::function<double()>;

    // `deadlineSeconds`: the main state must come within this time of Start; `playSeconds`: how long
    // the main state stays before the game is closed.
    PlayDriver(double deadlineSeconds, double playSeconds, EndFunction onEnd, ClockFunction clock = {});
    ~PlayDriver();
    PlayDriver(const PlayDriver&) = delete;
    PlayDriver& operator=(const PlayDriver&) = delete;

    // Polls the run state once per stage frame from now on.
    void Start();
    // One poll: the tap the current state's screen waits for once it shows, the deadline. The frame hook
    // calls it; tests may too.
    void Poll();

    bool Ended() const { return m_ended; }
    int LastState() const { return m_lastState; }
    // Taps on the enter item that reached it since the login state was last entered.
    int EnterTaps() const { return m_enterTaps; }
    // Taps on the role creation screen's next button since the role creation state was last entered.
    int NextTaps() const { return m_nextTaps; }
    // Taps on the notice board's close button in the main state.
    int BoardCloses() const { return m_boardCloses; }

    // The name the login view gives its enter item.
    static constexpr const char* kEnterItemName = "enter item";
    // The selectors the role creation screen's next button and the notice board's close button call.
    static constexpr const char* kNextSelector = "onNextPressed";
    static constexpr const char* kBoardCloseSelector = "onButtonClose";

private:
    // Taps `item` at its place, as a finger would, when it is shown and can be touched; true when the
    // tap reached it. `shot` names the picture taken just before, with shots on.
    bool TapWhenShown(stage::MenuButton* item, const char* what, const char* shot, double now);
    // One line on what the main state shows: the running scene and whether the main page is in it.
    void ReportMainScene();
    void End(int code, const std::string& why);
    double Now() const;

    double m_deadlineMs;
    double m_playMs;
    EndFunction m_onEnd;
    ClockFunction m_clock;
    double m_startMs = 0;
    int m_lastState = -1;
    int m_enterTaps = 0;
    int m_nextTaps = 0;
    int m_boardCloses = 0;
    double m_nextTapMs = 0;    // a tap that did not reach its button is tried again then
    double m_mainAtMs = -1;    // when the main state came, -1 before
    bool m_closeSent = false;  // the run ends at the next poll, once the request is on its way
    bool m_ended = false;
    class Hook;
    Hook* m_hook = nullptr;  // the frame-update target, one reference held
};
