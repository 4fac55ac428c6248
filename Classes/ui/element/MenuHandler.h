// A menu handler as a screen hands one to a widget: a member function of the target taking the sender.
#pragma once

#include <functional>

#include "stage/Node.h"

// Bound without its target, so the widget can keep the target beside it and test both for "set".
using MenuHandler = std::function<void(stage::Object* target, stage::Node* sender)>;

// The handler of a member function of T; T must derive from stage::Object.
template <class T>
MenuHandler MenuHandlerOf(void (T::*handler)(stage::Node*)) {
    if (!handler) return MenuHandler();
    return [handler](stage::Object* target, stage::Node* sender) {
        (static_cast<T*>(target)->*handler)(sender);
    };
}
