// Nine-slice pictures.
#include "NineSlice.h"

#include "Stage.h"
#include "system/Console.h"

namespace stage {

NineSlice* NineSlice::CreateFromFile(const std::string& file) {
    Texture* texture = Stage::Shared().Textures().Load(file);
    return texture ? CreateFromFrame(SpriteFrame::Create(texture, file)) : nullptr;
}

NineSlice* NineSlice::CreateFromFrameName(const std::string& name) {
    SpriteFrame* frame = Stage::Shared().SpriteFrames().Find(name);
    if (!frame) sys::ConsoleLog("stage: no sprite frame \"%s\"", name.c_str());
    // A name that was not found goes on as null, and CreateFromFrame answers null for it.
    return CreateFromFrame(frame);
}

NineSlice* NineSlice::CreateFromFrame(SpriteFrame* frame) {
    return frame ? stage::Create<NineSlice>(frame) : nullptr;
}

// Reads the frame's size at once, so the frame must not be null; CreateFromFrame checks that
// first.
NineSlice::NineSlice(SpriteFrame* frame) : m_frame(frame) {
    TrackAs("NineSlice");
    SetAnchor(Point{0.5f, 0.5f});
    const Size art = frame->OriginalSize();
    // In the order left, right, top, bottom: a 90 by 60 picture gets 30, 30, 20, 20.
    m_insets = Insets{art.width / 3.0f, art.width / 3.0f, art.height / 3.0f, art.height / 3.0f};
    SetContentSize(art);
}

bool NineSlice::SetFrame(SpriteFrame* frame) {
    // Refusing null keeps m_frame set, which OriginalSize and Describe count on when they read
    // through it.
    if (!frame) return false;
    m_frame = frame;
    return true;
}

std::string NineSlice::Describe() const { return "frame=\"" + m_frame->Name() + "\""; }

}  // namespace stage
