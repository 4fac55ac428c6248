// The tap handler a cell calls (a member function of the screen that made it, taking the sender), and
// the pictures cells are made of.
#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "stage/Node.h"

class MenuPEx;
namespace stage {
class MenuButton;
class Sprite;
}  // namespace stage

class CellHandler {
public:
    void SetTarget(stage::Object* target) { m_target = target; }
    stage::Object* Target() const { return m_target; }
    // The handler, a member function of the target's class.
    template <class T>
    void SetHandler(void (T::*handler)(stage::Node*)) {
        static_assert(std::is_base_of_v<stage::Object, T>, "a handler's target is a stage object");
        if (!handler) {
            m_call = nullptr;
            return;
        }
        m_call = [handler](stage::Object* target, stage::Node* sender) {
            (static_cast<T*>(target)->*handler)(sender);
        };
    }
    template <class T>
    void Set(T* target, void (T::*handler)(stage::Node*)) {
        SetTarget(target);
        SetHandler(handler);
    }
    bool IsSet() const { return m_target && m_call; }
    // Runs the handler when both target and handler are set.
    void Run(stage::Node* sender) const {
        if (IsSet()) m_call(m_target, sender);
    }

private:
    stage::Object* m_target = nullptr;  // not owned: the screen that made the cell outlives it
    std::function<void(stage::Object*, stage::Node*)> m_call;
};

// The cached sprite frame of that name, else the image file; null when neither exists.
stage::Sprite* CellSprite(const std::string& name);
// A button showing that picture in both states (cached frame, else file); null when neither exists.
stage::MenuButton* CellButton(const std::string& name);
// Puts `face` at the centre of its own (unscaled) size in a new menu at the cell's origin, drawn at
// `z`, and gives the cell the face's size. Returns the menu, which the cell owns.
MenuPEx* MountCellFace(stage::Node* cell, stage::MenuButton* face, int z);
// Whether a frame of that name is in the sprite-frame cache.
bool CellFrameCached(const std::string& name);
