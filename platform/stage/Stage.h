// The director: surface and design resolution, the running scene and its replacement, the
// notification node, the registries of art and notifications, and the frame step.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ActionManager.h"
#include "AssetCatalog.h"
#include "FrameCache.h"
#include "Geometry.h"
#include "Notifier.h"
#include "Object.h"
#include "Renderer.h"
#include "Scheduler.h"
#include "SkeletonCatalog.h"
#include "Texture.h"
#include "TouchRouter.h"

namespace stage {

class Application;
class Node;
class Scene;

// How the design area is fitted into the frame.
enum class ResolutionPolicy {
    ShowAll,   // all of the design area is visible, scaled evenly, letterboxed
    ExactFit,  // the design area fills the frame, scaled unevenly
    NoBorder,  // the frame is filled, scaled evenly; parts of the design area may be cut off
};

class Stage {
public:
    static Stage& Shared();
    // The shared stage if it exists (for code that must not create one, such as destructors).
    static Stage* Existing();
    // Takes down the running, pending and notification nodes (exit, cleanup), then drops the
    // shared stage with everything it holds and drains the release pool (tests start clean).
    static void ResetShared();

    Scheduler& GetScheduler() { return m_scheduler; }
    ActionManager& Actions() { return m_actions; }
    AssetCatalog& Assets() { return m_assets; }
    TextureRegistry& Textures() { return m_textures; }
    FrameCache& SpriteFrames() { return m_frames; }
    Notifier& Notifications() { return m_notifier; }
    TouchRouter& Touches() { return m_touches; }
    SkeletonCatalog& Skeletons() { return m_skeletons; }

    // --- Surface ----------------------------------------------------------------------------
    // The surface in pixels: set once by the renderer start-up; HasView tells whether that happened.
    bool HasView() const { return m_hasView; }
    void SetFrameSize(float width, float height);
    Size FrameSize() const { return m_frameSize; }

    void SetContentScaleFactor(float factor) { m_contentScale = factor; }
    float ContentScaleFactor() const { return m_contentScale; }

    // Refused (console line) for sizes that are not positive.
    void SetDesignResolution(float width, float height, ResolutionPolicy policy);
    bool HasDesignResolution() const { return m_hasDesign; }
    Size DesignResolution() const { return m_design; }
    ResolutionPolicy Policy() const { return m_policy; }
    // The size scenes and layers are laid out in: the design size once set, else the frame in
    // points (frame size / content scale).
    Size WindowSize() const;
    // The part of the window that shows on the frame, and its lower left corner.
    Size VisibleSize() const;
    Point VisibleOrigin() const;
    // A frame pixel (origin top left, y down, as the host reports touches) in world space.
    Point FrameToWorld(Point framePixel) const;

    // --- Scenes -----------------------------------------------------------------------------
    // Makes `scene` the next running scene. The swap happens in the first step that begins after
    // this call: the old scene exits and is cleaned up, then the new one enters. Asking again for
    // the pending scene changes nothing; another scene wins (and waits for a step that begins
    // after its request); the running scene cancels a pending swap.
    void ReplaceScene(Scene* scene);
    Scene* RunningScene() const { return m_running.Get(); }
    Scene* PendingScene() const { return m_pending.Get(); }
    // At the next step the running scene exits and none runs afterwards; animation stops.
    void End();

    // A node drawn above every scene that survives scene changes; it enters when set and exits
    // (with cleanup) when replaced. Nodes that have a parent are refused.
    void SetNotificationNode(Node* node);
    Node* NotificationNode() const { return m_notification.Get(); }

    // --- Frame ------------------------------------------------------------------------------
    // A paused stage runs no actions, updates or timers; a stopped animation steps nothing at all.
    void Pause() { m_paused = true; }
    void Resume() { m_paused = false; }
    bool IsPaused() const { return m_paused; }
    void StopAnimation() { m_animating = false; }
    void StartAnimation() { m_animating = true; }
    bool IsAnimating() const { return m_animating; }

    // One frame of dt seconds: actions (dt times the time scale), per-frame updates and timers;
    // then the scene swap requested before this step; then the release pool; then the visit.
    void Step(float dt);
    std::uint64_t Frames() const { return m_frameCount; }

    // Drawing is recorded: how many frames were visited, and how many nodes the last visit drew
    // (visible nodes whose ancestors are all visible, of the running scene and the notification
    // node).
    std::uint64_t Visits() const { return m_visits; }
    std::size_t LastDrawnNodes() const { return m_lastDrawn; }

    // --- Pictures: drawn only when asked ----------------------------------------------------
    // The running scene and the notification node drawn as the visit walks them, at the frame
    // size, black where nothing is drawn (see Renderer). Empty (console line) before the frame has
    // a size.
    Picture RenderFrame();
    // Writes the frame as a PNG file: true, and the file noted, when a scene runs and the file
    // could be written; otherwise false with a console line.
    bool RenderToFile(const std::string& file);
    const std::vector<std::string>& RenderedFiles() const { return m_rendered; }

    // Shots for people who watch a run: while a folder is set, every step draws the frame, and
    // a step that shows another running scene or front screen than the last shot writes it as
    // "NNN-<name>.png" (NNN counts from 001; the name is the front screen's, else the scene's: the
    // node name, else its class). FinishShots writes the last frame drawn once more and stops.
    // The folder is made when missing; false (console line, shots off) when it cannot be.
    bool SetShotFolder(const std::string& folder);
    const std::string& ShotFolder() const { return m_shotFolder; }
    const std::vector<std::string>& ShotFiles() const { return m_shotFiles; }
    void FinishShots();

private:
    Stage();
    ~Stage();
    friend struct std::default_delete<Stage>;

    void Shutdown();
    void SwapScene();
    void Visit();
    void ScaleFor(float& scaleX, float& scaleY) const;
    Affine WorldToFrame() const;
    void Shoot();
    bool WriteShot(const Picture& picture, const std::string& name);

    Scheduler m_scheduler;
    AssetCatalog m_assets;
    TextureRegistry m_textures;
    FrameCache m_frames;
    Notifier m_notifier;
    SkeletonCatalog m_skeletons;
    ActionManager m_actions;
    TouchRouter m_touches;

    Size m_frameSize;
    float m_contentScale = 1.0f;
    bool m_hasView = false;
    bool m_hasDesign = false;
    Size m_design;
    ResolutionPolicy m_policy = ResolutionPolicy::ShowAll;

    Ptr<Scene> m_running;
    Ptr<Scene> m_pending;
    bool m_swapRequested = false;
    bool m_swapDue = false;  // the request came before the current step began
    bool m_ending = false;
    bool m_inStep = false;
    Ptr<Node> m_notification;

    bool m_paused = false;
    bool m_animating = true;
    std::uint64_t m_frameCount = 0;
    std::uint64_t m_visits = 0;
    std::size_t m_lastDrawn = 0;
    std::vector<std::string> m_rendered;
    std::unique_ptr<Renderer> m_renderer;  // made at the first picture

    std::uint64_t m_sceneSerial = 0;  // counts running scenes, so a new scene at an old address is new
    std::string m_shotFolder;         // ends with '/'; empty: no shots
    std::vector<std::string> m_shotFiles;
    bool m_shotTaken = false;  // the key below holds the last shot's
    std::uint64_t m_shotScene = 0;
    const Node* m_shotFront = nullptr;  // compared, never used
    std::string m_shotName;
    Picture m_lastFrame;
    std::string m_lastFrameName;
};

// The engine's application object: the game derives from it and the host drives the three hooks.
// On the desktop, GAME_PLAY_SHOTS=DIR in the environment turns the stage's shots on into DIR for
// the application's life; its end writes the last frame (scripts/play sets it).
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
