// The menu extensions' touch handling.
#include "MenuEx.h"

#include <algorithm>
#include <cmath>

#include "stage/Stage.h"
#include "stage/TouchRouter.h"
#include "system/Console.h"

namespace {

// Starting, testing and stopping the repeat all go through this key, so the three must keep using
// the same one.
constexpr const char* kRepeatKey = "MenuHoldEx::updateTime";

}  // namespace

// --- MenuEx -------------------------------------------------------------------------------------

MenuEx* MenuEx::create(int priority) {
    MenuEx* menu = stage::Create<MenuEx>();
    menu->setTouchPriority(priority);
    return menu;
}

MenuEx::MenuEx() {
    TrackAs("MenuEx");
}

// The value is kept here for getTouchPriority and passed to the base menu, which acts on it.
// Changing the priority through the base alone would leave the getter out of date.
void MenuEx::setTouchPriority(int priority) {
    m_touchPriority = priority;
    SetTouchPriority(priority);
}

// --- MenuPEx ------------------------------------------------------------------------------------

MenuPEx* MenuPEx::create() {
    return stage::Create<MenuPEx>();
}

MenuPEx* MenuPEx::create(stage::Rect clip) {
    MenuPEx* menu = create();
    menu->setClipRect(clip);
    return menu;
}

MenuPEx::MenuPEx() {
    TrackAs("MenuPEx");
    SetTouchPriority(kPriority);
}

// Keeps the furthest distance, not the current one: a finger that goes 8 points up and comes back
// still counts as 8, so returning to the button does not turn a drag into a press.
void MenuPEx::grow(stage::Point location) {
    m_maxDistance.x = std::max(m_maxDistance.x, std::fabs(location.x - m_touchStart.x));
    m_maxDistance.y = std::max(m_maxDistance.y, std::fabs(location.y - m_touchStart.y));
}

bool MenuPEx::OnTouch(const stage::TouchEvent& touch) {
    using stage::TouchPhase;
    if (touch.phase == TouchPhase::Began) {
        // The start and the distance are reset before the clip test, so even a refused touch
        // clears what the last one left.
        m_touchStart = touch.location;
        m_maxDistance = stage::Point{};
        if (hasClip() && !m_clipRect.Contains(touch.location)) return false;
        return Menu::OnTouch(touch);
    }
    if (!IsTracking()) return false;
    switch (touch.phase) {
        case TouchPhase::Moved:
            grow(touch.location);
            return Menu::OnTouch(touch);
        case TouchPhase::Ended: {
            // The lift point counts too, as it may lie further out than the last move reported.
            grow(touch.location);
            // Read before the reset below. A travel of exactly 5 still fires the button; 6 does
            // not.
            const float travel = m_vertical ? m_maxDistance.y : m_maxDistance.x;
            m_maxDistance = stage::Point{};
            // A drag of the list: the button is only unselected, as on a cancel.
            if (travel > kMaxTravel) {
                // The event is const, so a copy carries the changed phase to the base menu.
                stage::TouchEvent cancel = touch;
                cancel.phase = TouchPhase::Cancelled;
                return Menu::OnTouch(cancel);
            }
            return Menu::OnTouch(touch);
        }
        case TouchPhase::Cancelled:
            m_maxDistance = stage::Point{};
            return Menu::OnTouch(touch);
        case TouchPhase::Began:
            break;
    }
    return false;
}

// --- MenuHoldEx ---------------------------------------------------------------------------------

MenuHoldEx* MenuHoldEx::create() {
    return stage::Create<MenuHoldEx>();
}

MenuHoldEx::MenuHoldEx() {
    TrackAs("MenuHoldEx");
    SetTouchPriority(kPriority);
}

// With no button selected a tick does nothing, but the timer keeps running, so firing resumes if a
// button is selected again during the same touch.
void MenuHoldEx::updateTime(float) {
    if (stage::MenuButton* button = SelectedButton()) button->Activate();
}

bool MenuHoldEx::isRepeating() const {
    return IsScheduled(kRepeatKey);
}

void MenuHoldEx::stopRepeat() {
    Unschedule(kRepeatKey);
}

bool MenuHoldEx::OnTouch(const stage::TouchEvent& touch) {
    using stage::TouchPhase;
    switch (touch.phase) {
        case TouchPhase::Began: {
            // Only a touch the menu takes repeats: an unclaimed one would run on until some later
            // touch ends.
            const bool claimed = Menu::OnTouch(touch);
            // The interval is read when the press begins. At the default 0.1 a held button fires
            // about ten times a second.
            if (claimed)
                Schedule(
                    kRepeatKey, [this](float elapsed) { updateTime(elapsed); }, mTime);
            return claimed;
        }
        case TouchPhase::Moved:
            return Menu::OnTouch(touch);
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            // Stopped before the base menu sees the lift, so a button handler run from there finds
            // isRepeating() false. The tracking test leaves the repeat alone when the ending touch
            // is not the menu's.
            if (IsTracking()) stopRepeat();
            return Menu::OnTouch(touch);
    }
    return false;
}

// --- TouchButtonEx ------------------------------------------------------------------------------

TouchButtonEx* TouchButtonEx::create(const std::string& frameName, stage::Object* target, Selector selector) {
    stage::SpriteFrame* frame = stage::Stage::Shared().SpriteFrames().Find(frameName);
    if (!frame) {
        sys::ConsoleLog("TouchButtonEx: no sprite frame \"%s\"", frameName.c_str());
        return nullptr;
    }
    TouchButtonEx* button = stage::Create<TouchButtonEx>();
    // A null result also covers a frame the sprite refuses, so callers must test the pointer
    // before adding the button.
    if (!button->SetFrame(frame)) return nullptr;
    button->m_target = target;
    button->m_selector = std::move(selector);
    return button;
}

TouchButtonEx::TouchButtonEx() {
    TrackAs("TouchButtonEx");
    SetAnchor(stage::Point{0.5f, 0.5f});
}

// A content size of 100 by 40 gives a rectangle from -50, -20 to 50, 20. This fits the centre
// anchor set in the constructor.
stage::Rect TouchButtonEx::getRect() const {
    const stage::Size size = ContentSize();
    return stage::Rect{stage::Point{-size.width / 2.0f, -size.height / 2.0f}, size};
}

void TouchButtonEx::checkLongPress(float) {
    if (m_pressed && !m_moved) sys::ConsoleLog("LONGLONG");
}

bool TouchButtonEx::OnTouch(const stage::TouchEvent& touch) {
    using stage::TouchPhase;
    switch (touch.phase) {
        case TouchPhase::Began: {
            if (!IsVisible()) return false;
            sys::ConsoleLog("test cctouch began  start");
            // The point must be in anchor space because getRect is centred on the anchor.
            const stage::Point point = ToNodeSpaceAR(touch.location);
            const stage::Rect rect = getRect();
            sys::ConsoleLog("%f-%f-%f-%f=%f-%f", rect.origin.x, rect.origin.y, rect.size.width,
                            rect.size.height, point.x, point.y);
            m_moved = false;
            // The only hit test of a touch: a claimed touch calls the selector on lifting,
            // wherever the finger is by then.
            m_pressed = rect.Contains(point);
            sys::ConsoleLog(m_pressed ? "test cctouch began  mid" : "test cctouch began  end");
            return m_pressed;
        }
        case TouchPhase::Moved:
            // Measures the step since the previous event, not the distance from the start. The
            // flag does not stop the selector; it only silences checkLongPress.
            if (std::fabs(touch.location.x - touch.previous.x) > 1.0f ||
                std::fabs(touch.location.y - touch.previous.y) > 1.0f)
                m_moved = true;
            return true;
        case TouchPhase::Ended: {
            // Both flags are cleared before the call, so the selector sees the button as released.
            m_pressed = false;
            m_moved = false;
            stage::Ptr<TouchButtonEx> keep(this);  // the selector may take the button away
            if (m_selector) m_selector(m_target, this);
            return true;
        }
        case TouchPhase::Cancelled:
            m_pressed = false;
            m_moved = false;
            return true;
    }
    return false;
}

void TouchButtonEx::EnteringStage() {
    stage::Sprite::EnteringStage();
    stage::Stage::Shared().Touches().AddTargeted(*this, kPriority, true);
}

// Undoes EnteringStage in reverse order. Clearing the flags keeps a press cut short by leaving
// from still showing when the button comes back.
void TouchButtonEx::LeavingStage() {
    stage::Stage::Shared().Touches().Remove(*this);
    m_pressed = false;
    m_moved = false;
    stage::Sprite::LeavingStage();
}
