// Full-window containers: the layer with its touch and keypad settings, and the coloured layer.
#pragma once

#include "Node.h"

namespace stage {

enum class TouchMode {
    None,      // takes no touches
    Standard,  // sees every touch that no targeted handler swallowed
    Targeted,  // asked one touch at a time, by priority (lower first); may claim and swallow
};

// Covers the window (content size = window size at creation, anchor at the lower left corner).
// A layer with a touch mode registers with the stage's touch router when it enters and leaves it
// when it exits; settings changed while registered take effect at once (a new priority keeps the
// layer's age among handlers of equal priority). Subclasses take touches by overriding OnTouch.
class Layer : public Node {
public:
    static Layer* Create();
    Layer();

    TouchMode GetTouchMode() const { return m_touchMode; }
    void SetTouchMode(TouchMode mode);
    int TouchPriority() const { return m_touchPriority; }
    void SetTouchPriority(int priority);
    bool SwallowsTouches() const { return m_swallow; }
    void SetSwallowTouches(bool swallow);
    // Whether the layer is registered for touches right now.
    bool IsTouchRegistered() const { return m_registered; }

    bool IsKeypadEnabled() const { return m_keypad; }
    void SetKeypadEnabled(bool enabled) { m_keypad = enabled; }

protected:
    ~Layer() override;
    void EnteringStage() override;
    void LeavingStage() override;
    std::string Describe() const override;

private:
    void Register();
    void Unregister();

    TouchMode m_touchMode = TouchMode::None;
    int m_touchPriority = 0;
    bool m_swallow = false;
    bool m_registered = false;
    bool m_keypad = false;
};

// A layer filled with one colour (opacity from the colour's alpha).
class ColorLayer : public Layer {
public:
    static ColorLayer* Create(Color4 color);
    static ColorLayer* Create(Color4 color, float width, float height);
    explicit ColorLayer(Color4 color);
};

}  // namespace stage
