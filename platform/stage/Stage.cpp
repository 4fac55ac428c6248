// Director and application object.
#include "Stage.h"

#include "Object.h"

namespace stage {
namespace {

std::unique_ptr<Stage>& Slot() {
    static std::unique_ptr<Stage> slot;
    return slot;
}

}  // namespace


Stage& Stage::Shared() {
    auto& slot = Slot();
    if (!slot) slot.reset(new Stage());
    return *slot;
}

void Stage::ResetShared() {
    Slot().reset();
    ReleasePool::Shared().Drain();
}

void Stage::SetFrameSize(float width, float height) {
    m_frameSize = Size{width, height};
    m_hasView = true;
}

void Stage::Step(float dt) {
    if (!m_animating) return;
    if (!m_paused) m_scheduler.Update(dt);
    ReleasePool::Shared().Drain();
    ++m_frames;
}

Application* Application::sm_current = nullptr;

Application::Application() { sm_current = this; }

Application::~Application() {
    if (sm_current == this) sm_current = nullptr;
}

}  // namespace stage
