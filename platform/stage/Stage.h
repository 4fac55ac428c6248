// The director: frame size, pause and animation state, and the frame step that drives everything.
#pragma once

#include <cstdint>
#include <memory>

#include "Scheduler.h"

namespace stage {

class Application;

struct Size {
    float width = 0.0f;
    float height = 0.0f;
};

class Stage {
public:
    static Stage& Shared();
    // Drops the shared stage with everything it holds (tests start clean).
    static void ResetShared();

    Scheduler& GetScheduler() { return m_scheduler; }

    // The surface: set once by the renderer start-up; HasView tells whether that happened.
    bool HasView() const { return m_hasView; }
    void SetFrameSize(float width, float height);
    Size FrameSize() const { return m_frameSize; }

    void SetContentScaleFactor(float factor) { m_contentScale = factor; }
    float ContentScaleFactor() const { return m_contentScale; }

    // A paused stage steps no scheduler; a stopped animation steps nothing at all.
    void Pause() { m_paused = true; }
    void Resume() { m_paused = false; }
    bool IsPaused() const { return m_paused; }
    void StopAnimation() { m_animating = false; }
    void StartAnimation() { m_animating = true; }
    bool IsAnimating() const { return m_animating; }

    // One frame of dt seconds: the scheduler (scaled by its time scale), then the release pool.
    void Step(float dt);
    std::uint64_t Frames() const { return m_frames; }

private:
    Stage() = default;

    Scheduler m_scheduler;
    Size m_frameSize;
    float m_contentScale = 1.0f;
    bool m_hasView = false;
    bool m_paused = false;
    bool m_animating = true;
    std::uint64_t m_frames = 0;
};

// The engine's application object: the game derives from it and the host drives the three hooks.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current() { return sm_current; }

    virtual bool ApplicationDidFinishLaunching() = 0;
    virtual void ApplicationDidEnterBackground() = 0;
    virtual void ApplicationWillEnterForeground() = 0;

    // Starts the application loop: on our stand-in this finishes launching at once.
    int Run() { return ApplicationDidFinishLaunching() ? 0 : 1; }

private:
    static Application* sm_current;
};

}  // namespace stage
