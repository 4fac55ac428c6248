// Layers and their touch registration.
#include "Layer.h"

#include "Stage.h"
#include "TouchRouter.h"

namespace stage {

// Ties a layer's touch registration to its time on the stage: entering registers it, leaving or
// destruction takes it off. The m_registered flag makes both steps harmless to repeat and tells
// the setters whether the router must hear of a change. A layer that is not registered just stores
// its settings, and Register passes them on later.
Layer* Layer::Create() { return stage::Create<Layer>(); }

Layer::Layer() {
    TrackAs("Layer");
    SetContentSize(Stage::Shared().WindowSize());
}

Layer::~Layer() { Unregister(); }

void Layer::SetTouchMode(TouchMode mode) {
    if (mode == m_touchMode) return;
    m_touchMode = mode;
    if (!m_registered) {
        if (IsRunning()) Register();
        return;
    }
    // The router has a separate call for each mode, so a change means leaving and joining again.
    // With the new mode None, Register returns at once and the layer stays off.
    Unregister();
    Register();
}

void Layer::SetTouchPriority(int priority) {
    if (priority == m_touchPriority) return;
    m_touchPriority = priority;
    if (m_registered) Stage::Shared().Touches().SetPriority(*this, priority);
}

void Layer::SetSwallowTouches(bool swallow) {
    if (swallow == m_swallow) return;
    m_swallow = swallow;
    if (m_registered) Stage::Shared().Touches().SetSwallow(*this, swallow);
}

void Layer::EnteringStage() { Register(); }

void Layer::LeavingStage() { Unregister(); }

void Layer::Register() {
    if (m_registered || m_touchMode == TouchMode::None) return;
    m_registered = true;
    TouchRouter& router = Stage::Shared().Touches();
    if (m_touchMode == TouchMode::Targeted) {
        router.AddTargeted(*this, m_touchPriority, m_swallow);
    } else {
        router.AddStandard(*this, m_touchPriority);
    }
}

void Layer::Unregister() {
    if (!m_registered) return;
    m_registered = false;
    // The destructor comes through here too, possibly when no stage exists any more; then there is
    // no router to leave.
    if (Stage* stage = Stage::Existing()) stage->Touches().Remove(*this);
}

std::string Layer::Describe() const {
    switch (m_touchMode) {
        case TouchMode::None: return std::string();
        case TouchMode::Standard: return "touch=standard";
        case TouchMode::Targeted:
            return "touch=targeted priority=" + std::to_string(m_touchPriority) + (m_swallow ? " swallow" : "");
    }
    return std::string();
}

ColorLayer* ColorLayer::Create(Color4 color) { return stage::Create<ColorLayer>(color); }

ColorLayer* ColorLayer::Create(Color4 color, float width, float height) {
    ColorLayer* layer = Create(color);
    // Replaces the window size that the Layer constructor has set.
    layer->SetContentSize(Size{width, height});
    return layer;
}

ColorLayer::ColorLayer(Color4 color) {
    TrackAs("ColorLayer");
    SetColor(Color3{color.r, color.g, color.b});
    SetOpacity(color.a);
}

}  // namespace stage
