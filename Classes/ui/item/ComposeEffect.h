// The compose effect the rune and compose screens play before their request: one movement over the
// window's centre, removed when it completes.
#pragma once

#include "stage/Geometry.h"
#include "stage/Skeleton.h"

namespace itemui {

// Adds the armature `name` with `tag` to `holder` at the window's centre and plays movement 0, its
// events to `handler`. False when the armature cannot be made or there is no holder: the caller
// then goes on at once, as at the completion.
bool PlayComposeEffect(stage::Node* holder, const char* name, int tag, stage::Size window,
                       stage::Skeleton::EventHandler handler);

// True for the completion, when it also removes the effect tagged `tag` from `holder`.
bool EndComposeEffect(stage::Node* holder, int tag, stage::MovementEvent event);

}  // namespace itemui
