// Menus that screens build their buttons from: a menu at a chosen touch priority, one for buttons
// inside scrolling lists, one whose pressed button repeats while held, and a sprite that is its own
// button.
#pragma once

#include <functional>
#include <string>

#include "stage/Menu.h"
#include "stage/Sprite.h"

// A menu whose touch priority is chosen at creation (dialogs put their buttons above the screen's).
class MenuEx : public stage::Menu {
public:
    static MenuEx* create(int priority);
    MenuEx();

    int getTouchPriority() const { return m_touchPriority; }
    void setTouchPriority(int priority);

private:
    int m_touchPriority = kDefaultPriority;
};

// A menu for buttons inside a scrolling list: it takes only touches that begin inside its clip
// rectangle, and a button fires only when the finger has not moved more than 5 points vertically,
// so dragging the list does not press the button under the finger.
class MenuPEx : public stage::Menu {
public:
    static constexpr int kPriority = 10;
    static constexpr float kMaxTravel = 5.0f;

    // No clipping.
    static MenuPEx* create();
    // Touches must begin inside `clip` (world points); the zero rectangle means no clipping.
    static MenuPEx* create(stage::Rect clip);
    MenuPEx();

    void setClipRect(stage::Rect clip) { m_clipRect = clip; }
    stage::Rect getClipRect() const { return m_clipRect; }
    // The largest distance the current touch has moved from its start, per axis.
    stage::Point getMaxDistance() const { return m_maxDistance; }

    bool OnTouch(const stage::TouchEvent& touch) override;

private:
    bool hasClip() const { return m_clipRect.size.width != 0.0f || m_clipRect.size.height != 0.0f; }
    void grow(stage::Point location);

    stage::Rect m_clipRect;
    stage::Point m_touchStart;
    stage::Point m_maxDistance;
    bool m_vertical = true;  // the vertical distance decides; nothing sets it false
};

// A menu whose pressed button fires again every mTime seconds while the finger stays on it, and
// once more when the finger lifts.
class MenuHoldEx : public stage::Menu {
public:
    static constexpr int kPriority = 10;
    // The repeat interval in seconds for every hold menu (the purchase dialog sets 0.3).
    static inline float mTime = 0.1f;

    static MenuHoldEx* create();
    MenuHoldEx();

    // Fires the selected button, when there is one.
    void updateTime(float elapsed);
    bool isRepeating() const;

    bool OnTouch(const stage::TouchEvent& touch) override;

private:
    void stopRepeat();
};

// A sprite that is its own button: a touch that begins on it presses it, and lifting the finger
// calls the selector on the target with the button as sender. Registered at priority 0, swallowing,
// while it is on stage.
class TouchButtonEx : public stage::Sprite {
public:
    static constexpr int kPriority = 0;
    using Selector = std::function<void(stage::Object* target, TouchButtonEx* sender)>;

    // Null when no frame of that name is cached.
    static TouchButtonEx* create(const std::string& frameName, stage::Object* target, Selector selector);
    // The same with a member function of the target taking the sender.
    template <class T>
    static TouchButtonEx* create(const std::string& frameName, T* target, void (T::*selector)(stage::Node*)) {
        return create(frameName, target, [selector](stage::Object* object, TouchButtonEx* sender) {
            (static_cast<T*>(object)->*selector)(sender);
        });
    }
    TouchButtonEx();

    // The content rectangle centred on the anchor, in anchor space.
    stage::Rect getRect() const;
    // A diagnostic line while the button is held still; nothing schedules it.
    void checkLongPress(float elapsed);
    bool isPressed() const { return m_pressed; }
    bool isMoved() const { return m_moved; }

    bool OnTouch(const stage::TouchEvent& touch) override;

protected:
    void EnteringStage() override;
    void LeavingStage() override;

private:
    stage::Object* m_target = nullptr;  // not owned: the screen that made the button outlives it
    Selector m_selector;
    bool m_pressed = false;
    bool m_moved = false;
};
