// PlayDriver: plays the entry road by itself for the desktop's play mode, doing what the entry screens
// and the player's taps do, from the logo state to the main state, then closes the game.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "system/HttpClient.h"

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
    // One poll: what the state entered since the last one asks for, the two-second decision, the
    // deadline. The frame hook calls it; tests may too.
    void Poll();

    bool Ended() const { return m_ended; }
    int LastState() const { return m_lastState; }

    // The server-choice rule of the logo screen: the stored server when listed, else a random one of
    // state 1, else the lowest id; -1 when the list is empty.
    static int ChooseServer();

private:
    void EnterLogo();
    void RequestStatus();
    void OnStatus(const sys::HttpResponse& response);
    void OnServerList(const sys::HttpResponse& response);
    void TriggerLogin();
    void CreateRole();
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
    bool m_listLoaded = false;  // the decision runs every 2 s once the list is in
    double m_nextTriggerMs = 0;
    double m_mainAtMs = -1;    // when the main state came, -1 before
    bool m_closeSent = false;  // the run ends at the next poll, once the request is on its way
    bool m_ended = false;
    int m_requestRound = 0;         // answers of an earlier round (before a log-off) are dropped
    double m_retryStatusAtMs = -1;  // a failed server request is asked again then, as a confirm would
    std::shared_ptr<int> m_alive;   // answers that come after the driver is gone see it expired
    class Hook;
    Hook* m_hook = nullptr;  // the frame-update target, one reference held
};
