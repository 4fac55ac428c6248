/*
 * Plays an armature ahead of a compose request: PlayComposeEffect starts it, and the caller's
 * handler hands its events to EndComposeEffect, which removes it by tag on completion.
 */
#include "item/ComposeEffect.h"

namespace itemui {

bool PlayComposeEffect(stage::Node* holder, const char* name, int tag, stage::Size window,
                       stage::Skeleton::EventHandler handler) {
    if (!holder) return false;
    stage::Skeleton* armature = stage::Skeleton::Create(name);
    if (!armature) return false;
    armature->SetPosition(0.49f * window.width, 0.5f * window.height);
    armature->SetTag(tag);
    // Set before PlayIndex, so that no event of the movement is missed.
    armature->SetEventHandler(std::move(handler));
    holder->AddChild(armature);
    armature->PlayIndex(0);
    return true;
}

bool EndComposeEffect(stage::Node* holder, int tag, stage::MovementEvent event) {
    if (event != stage::MovementEvent::Complete) return false;
    if (holder)
        if (stage::Node* armature = holder->ChildByTag(tag)) armature->RemoveFromParent(true);
    return true;
}

}  // namespace itemui
