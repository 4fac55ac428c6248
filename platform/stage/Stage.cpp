// Director and application object.
#include "Stage.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <typeinfo>

#include "Node.h"
#include "Object.h"
#include "Scene.h"
#include "system/Console.h"

namespace stage {
namespace {

std::unique_ptr<Stage>& Slot() {
    // Empty until Shared fills it, which lets Existing look without creating a stage.
    static std::unique_ptr<Stage> slot;
    return slot;
}

std::size_t CountDrawn(const Node& node) {
    // A hidden node takes its whole subtree out of the count: a visible root with one visible
    // child and one hidden child that has three children of its own counts 2.
    if (!node.IsVisible()) return 0;
    std::size_t count = 1;
    for (const Ptr<Node>& child : node.Children()) count += CountDrawn(*child);
    return count;
}

// A shot's name: the node's name, else its class without the namespace; kept to letters, digits,
// '-', '_' and '.', at most 64 of them, so it is a safe file name.
std::string ShotName(const Node& node) {
    std::string name = node.Name();
    if (name.empty()) {
        int status = 0;
        char* demangled = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status);
        // The text is copied into the string before the buffer is freed. If demangling fails,
        // ClassName stands in.
        name = status == 0 && demangled ? demangled : node.ClassName();
        std::free(demangled);
        const std::size_t colon = name.rfind("::");
        // "stage::Scene" becomes "Scene".
        if (colon != std::string::npos) name.erase(0, colon + 2);
    }
    std::string safe;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.';
        // Other characters are replaced, not dropped, so "Main Menu" becomes "Main_Menu".
        safe += plain ? c : '_';
        if (safe.size() == 64) break;
    }
    // A name made only of dots, such as "..", would mean a folder rather than a file.
    if (safe.empty() || safe.find_first_not_of('.') == std::string::npos) safe = "node";
    return safe;
}

std::string ShotNameFor(const Node* front, const Node* running) {
    return front ? ShotName(*front) : running ? ShotName(*running) : "stage";
}

}  // namespace

// The frame cache is built from the asset catalogue and the texture registry, so the header must
// declare both before it; members are built in declaration order.
Stage::Stage() : m_textures(m_assets), m_frames(m_assets, m_textures) {}

// Defined here because the header only forward-declares Node and Scene, while this file includes
// their full definitions.
Stage::~Stage() = default;

Stage& Stage::Shared() {
    auto& slot = Slot();
    if (!slot) slot.reset(new Stage());
    return *slot;
}

Stage* Stage::Existing() { return Slot().get(); }

void Stage::ResetShared() {
    // Shutdown runs while the slot still holds the stage, so exit code that calls Shared gets this
    // stage and not a new one.
    if (Slot()) Slot()->Shutdown();
    Slot().reset();
    // Drained last, so objects the shutdown handed to the pool are let go as well.
    ReleasePool::Shared().Drain();
}

void Stage::Shutdown() {
    // The pending scene has never entered, so it is dropped without any exit calls.
    m_pending.Reset();
    m_swapRequested = m_swapDue = m_ending = false;
    if (Ptr<Scene> running = std::move(m_running)) {
        running->RunExitStart();
        running->RunExit();
        running->Cleanup();
    }
    SetNotificationNode(nullptr);
    // Touches, actions and notifications are cleared after the nodes have exited, so exit code
    // still finds its registrations there.
    m_touches.Clear();
    m_actions.Clear();
    m_notifier.Clear();
    m_frames.Clear();
    m_textures.Clear();
}

// --- Surface --------------------------------------------------------------------------------

void Stage::SetFrameSize(float width, float height) {
    m_frameSize = Size{width, height};
    m_hasView = true;
}

void Stage::SetDesignResolution(float width, float height, ResolutionPolicy policy) {
    // ScaleFor divides by the design size, so zero must never be stored.
    if (!(std::isfinite(width) && std::isfinite(height) && width > 0.0f && height > 0.0f)) {
        sys::ConsoleLog("stage: design resolution %g x %g refused", static_cast<double>(width),
                        static_cast<double>(height));
        return;
    }
    m_design = Size{width, height};
    m_policy = policy;
    m_hasDesign = true;
}

Size Stage::WindowSize() const {
    if (m_hasDesign) return m_design;
    // A content scale that is not positive counts as 1. A 1920 x 1080 frame at scale 2 gives a
    // window of 960 x 540.
    const float scale = m_contentScale > 0.0f ? m_contentScale : 1.0f;
    return Size{m_frameSize.width / scale, m_frameSize.height / scale};
}

// Gives frame pixels per world unit. For a 1920 x 1080 frame and a 960 x 640 design the raw scales
// are 2 and 1.6875: ShowAll takes 1.6875 for both, NoBorder takes 2 for both, ExactFit keeps them
// apart. Without a design or a frame size the content scale applies.
void Stage::ScaleFor(float& scaleX, float& scaleY) const {
    scaleX = scaleY = m_contentScale > 0.0f ? m_contentScale : 1.0f;
    if (!m_hasDesign || m_frameSize.width <= 0.0f || m_frameSize.height <= 0.0f) return;
    scaleX = m_frameSize.width / m_design.width;
    scaleY = m_frameSize.height / m_design.height;
    switch (m_policy) {
        case ResolutionPolicy::ShowAll: scaleX = scaleY = std::min(scaleX, scaleY); break;
        case ResolutionPolicy::NoBorder: scaleX = scaleY = std::max(scaleX, scaleY); break;
        case ResolutionPolicy::ExactFit: break;
    }
}

Size Stage::VisibleSize() const {
    // Only NoBorder cuts off part of the design area; otherwise the whole window shows and
    // VisibleOrigin is (0, 0).
    if (!m_hasDesign || m_policy != ResolutionPolicy::NoBorder) return WindowSize();
    float scaleX, scaleY;
    ScaleFor(scaleX, scaleY);
    if (m_frameSize.width <= 0.0f || m_frameSize.height <= 0.0f) return m_design;
    // With a 1920 x 1080 frame, a 960 x 640 design and a scale of 2, 960 x 540 shows.
    // VisibleOrigin is then (0, 50), half of the 100 units cut off in height.
    return Size{m_frameSize.width / scaleX, m_frameSize.height / scaleY};
}

Point Stage::VisibleOrigin() const {
    const Size window = WindowSize();
    const Size visible = VisibleSize();
    return Point{(window.width - visible.width) / 2.0f, (window.height - visible.height) / 2.0f};
}

Point Stage::FrameToWorld(Point framePixel) const {
    float scaleX, scaleY;
    ScaleFor(scaleX, scaleY);
    const Size window = WindowSize();
    // The offsets centre the design area: positive for ShowAll's bars, negative where NoBorder
    // cuts. With the 960 x 640 design under ShowAll on a 1920 x 1080 frame, offsetX is (1920 -
    // 1620) / 2 = 150, so pixel (150, 1080) is world (0, 0).
    const float offsetX = (m_frameSize.width - window.width * scaleX) / 2.0f;
    const float offsetY = (m_frameSize.height - window.height * scaleY) / 2.0f;
    return Point{(framePixel.x - offsetX) / scaleX, (m_frameSize.height - framePixel.y - offsetY) / scaleY};
}

// --- Scenes ---------------------------------------------------------------------------------

void Stage::ReplaceScene(Scene* scene) {
    if (!scene || scene->Parent()) {
        sys::ConsoleLog("stage: ReplaceScene refused %s", scene ? "a scene that has a parent" : "a null scene");
        return;
    }
    // Asking for the scene that already runs also takes back an End that has not happened yet.
    if (scene == m_running.Get()) {
        m_pending.Reset();
        m_swapRequested = m_swapDue = m_ending = false;
        return;
    }
    if (scene == m_pending.Get()) return;  // asked again: the first request's step holds
    m_pending = scene;
    // The last request wins: a new scene overrides an earlier End, just as End drops a pending
    // scene.
    m_ending = false;
    m_swapRequested = true;
    // A request made during a step waits for the next one.
    if (m_inStep) m_swapDue = false;
}

void Stage::End() {
    m_pending.Reset();
    m_ending = true;
    m_swapRequested = true;
    // As in ReplaceScene, a call from inside a step waits for the next one, even if an earlier
    // request was due in this step.
    if (m_inStep) m_swapDue = false;
}

void Stage::SwapScene() {
    Ptr<Scene> next = std::move(m_pending);
    // ReplaceScene checked the parent too, but the scene may have been added to a tree since then.
    if (next && next->Parent()) {
        sys::ConsoleLog("stage: the pending scene was put into a tree; the swap is dropped");
        m_swapRequested = m_swapDue = false;
        return;
    }
    const bool ending = m_ending;
    // Cleared before any enter or exit code runs, so a ReplaceScene or End called from there is
    // kept as a new request. The old value of m_ending lives on in the local.
    m_swapRequested = m_swapDue = m_ending = false;
    if (Ptr<Scene> old = m_running) {
        // The old scene stays the running one while it exits.
        old->RunExitStart();
        old->RunExit();
        old->Cleanup();
        // Hands one reference to the release pool, so the old scene lives until Step drains the
        // pool, after the new scene has entered.
        old->Retain();
        old->Autorelease();
    }
    m_running = next;
    ++m_sceneSerial;
    if (next) {
        next->RunEnter();
        next->RunEnterFinished();
    }
    // From here on Step returns at once until StartAnimation is called.
    if (ending) m_animating = false;
}

void Stage::SetNotificationNode(Node* node) {
    // Setting the same node again must not make it exit and enter once more.
    if (node == m_notification.Get()) return;
    if (node && node->Parent()) {
        sys::ConsoleLog("stage: a node with a parent cannot be the notification node");
        return;
    }
    if (Ptr<Node> old = std::move(m_notification)) {
        old->RunExitStart();
        old->RunExit();
        old->Cleanup();
        old->Retain();
        old->Autorelease();
    }
    // Stored before it enters, so its enter code already finds itself through NotificationNode.
    m_notification = node;
    if (node) {
        node->RunEnter();
        node->RunEnterFinished();
    }
}

// --- Frame ----------------------------------------------------------------------------------

void Stage::Step(float dt) {
    if (!m_animating) return;
    // A bad frame time still runs a full step with no time passing, so a due scene swap is not
    // held up.
    if (!std::isfinite(dt) || dt < 0.0f) {
        sys::ConsoleLog("stage: a frame of %g s runs as 0 s", static_cast<double>(dt));
        dt = 0.0f;
    }
    m_inStep = true;
    // Only requests made before this point become due. One made by the actions or timers below
    // clears the flag again and waits for the next step.
    if (m_swapRequested) m_swapDue = true;
    if (!m_paused) {
        // The scheduler gets plain dt while the actions get it already scaled: at dt 0.1 and a
        // time scale of 2 they advance by 0.2.
        m_actions.Update(dt * m_scheduler.TimeScale());
        m_scheduler.Update(dt);
    }
    // Outside the pause check, so a paused stage still changes scenes. It comes after the updates,
    // so no scene is swapped out while they run.
    if (m_swapDue) SwapScene();
    m_inStep = false;
    ReleasePool::Shared().Drain();
    Visit();
    ++m_frameCount;
    if (!m_shotFolder.empty()) Shoot();
}

void Stage::Visit() {
    m_lastDrawn = 0;
    if (m_running) m_lastDrawn += CountDrawn(*m_running);
    if (m_notification) m_lastDrawn += CountDrawn(*m_notification);
    ++m_visits;
}

// --- Pictures -------------------------------------------------------------------------------

Affine Stage::WorldToFrame() const {
    float scaleX, scaleY;
    ScaleFor(scaleX, scaleY);
    const Size window = WindowSize();
    const float offsetX = (m_frameSize.width - window.width * scaleX) / 2.0f;
    const float offsetY = (m_frameSize.height - window.height * scaleY) / 2.0f;
    // The inverse of FrameToWorld: y up in the world, y down in the frame.
    Affine m;
    m.a = scaleX;
    // Negative because y turns over. With the 960 x 640 design under ShowAll on a 1920 x 1080
    // frame, world (0, 0) lands on pixel (150, 1080).
    m.d = -scaleY;
    m.tx = offsetX;
    m.ty = m_frameSize.height - offsetY;
    return m;
}

Picture Stage::RenderFrame() {
    const float width = m_frameSize.width, height = m_frameSize.height;
    // Written as a negated range so that NaN is refused too. A size below one pixel would be cut
    // to 0 by the casts below.
    if (!(width >= 1.0f && height >= 1.0f && width <= Renderer::kMaxSide && height <= Renderer::kMaxSide)) {
        sys::ConsoleLog("stage: no picture without a frame size (now %g x %g)", static_cast<double>(width),
                        static_cast<double>(height));
        return Picture();
    }
    if (!m_renderer) m_renderer = std::make_unique<Renderer>();
    // The scene comes first and the notification node second, matching the order in Visit.
    return m_renderer->Render(static_cast<int>(width), static_cast<int>(height), WorldToFrame(),
                              {m_running.Get(), m_notification.Get()});
}

bool Stage::RenderToFile(const std::string& file) {
    if (file.empty()) return false;
    if (!m_running) {
        sys::ConsoleLog("stage: no scene runs; \"%s\" is not written", file.c_str());
        return false;
    }
    const Picture picture = RenderFrame();
    if (picture.Empty() || !picture.WritePng(file)) return false;
    m_rendered.push_back(file);
    return true;
}

bool Stage::SetShotFolder(const std::string& folder) {
    // The old state goes first, so an empty or unusable folder leaves shots off. The list of files
    // stays, so numbering carries on in a new folder.
    m_shotFolder.clear();
    m_shotTaken = false;
    m_lastFrame = Picture();
    if (folder.empty()) return true;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        sys::ConsoleLog("stage: shots off: no folder \"%s\" (%s)", folder.c_str(),
                        error ? error.message().c_str() : "not a folder");
        return false;
    }
    // WriteShot joins folder and file name directly and relies on the closing slash.
    m_shotFolder = folder.back() == '/' ? folder : folder + "/";
    sys::ConsoleLog("stage: shots into %s", m_shotFolder.c_str());
    return true;
}

void Stage::Shoot() {
    // Until a scene runs there is no screen to show, only the layer above all scenes.
    if (!m_running) return;
    Picture frame = RenderFrame();
    if (frame.Empty()) return;
    const Node* front = m_touches.FrontNode();
    bool frontShown = false;
    // Walks up from the front node to see whether it belongs to the running scene.
    for (const Node* node = front; node && !frontShown; node = node->Parent()) frontShown = node == m_running.Get();
    std::string name;
    if (front && !frontShown && m_shotTaken) {
        // A front screen on the scene that is about to replace the running one is not on screen yet:
        // the screen shown is still the last one shot.
        front = m_shotFront;
        name = m_shotName;
    } else {
        name = ShotNameFor(frontShown ? front : nullptr, m_running.Get());
    }
    // A shot is written when the scene serial, the front node or the name differs from the last
    // one. Otherwise the frame is only kept for FinishShots.
    if (!m_shotTaken || m_shotScene != m_sceneSerial || m_shotFront != front || m_shotName != name) {
        m_shotTaken = true;
        m_shotScene = m_sceneSerial;
        m_shotFront = front;
        m_shotName = name;
        WriteShot(frame, name);
    }
    m_lastFrame = std::move(frame);
    m_lastFrameName = name;
}

bool Stage::WriteShot(const Picture& picture, const std::string& name) {
    char number[16];
    // The number comes from the files written so far, so a failed write uses none up. It is padded
    // to three digits: 1 gives "001", 1000 stays "1000".
    std::snprintf(number, sizeof number, "%03zu", m_shotFiles.size() + 1);
    const std::string file = m_shotFolder + number + "-" + name + ".png";
    if (!picture.WritePng(file)) return false;
    m_shotFiles.push_back(file);
    sys::ConsoleLog("stage: shot %s", file.c_str());
    return true;
}

void Stage::FinishShots() {
    if (m_shotFolder.empty()) return;
    // No step has drawn since the folder was set, so the closing picture is drawn now if a scene
    // runs.
    if (m_lastFrame.Empty() && m_running) {
        m_lastFrame = RenderFrame();
        m_lastFrameName = ShotNameFor(m_touches.FrontNode(), m_running.Get());
    }
    if (!m_lastFrame.Empty()) {
        WriteShot(m_lastFrame, m_lastFrameName);
    } else if (m_shotFiles.empty()) {
        sys::ConsoleLog("stage: shots: nothing was drawn, no pictures in %s", m_shotFolder.c_str());
    }
    // Turns shots off, so a second call returns at its first line.
    SetShotFolder(std::string());
}

Application* Application::sm_current = nullptr;

Application::Application() {
    sm_current = this;
    const char* shots = std::getenv("GAME_PLAY_SHOTS");
    // An unset or empty variable leaves shots off and does not touch the stage here.
    if (shots && *shots) Stage::Shared().SetShotFolder(shots);
}

Application::~Application() {
    // A newer application may have taken the place since; its entry must stay.
    if (sm_current == this) sm_current = nullptr;
    // Asks Existing, so ending the application does not create a stage just to finish its shots.
    if (Stage* stage = Stage::Existing()) stage->FinishShots();
}

}  // namespace stage
