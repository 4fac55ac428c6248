// Sprites and sprite batches.
#include "Sprite.h"

#include "Stage.h"
#include "system/Console.h"

namespace stage {

Sprite* Sprite::Create() { return stage::Create<Sprite>(); }

Sprite* Sprite::CreateFromFile(const std::string& file) {
    Sprite* sprite = Create();
    // The setter decides the result, so the caller gets either a sprite with a picture or null.
    // The two factories below work the same way.
    return sprite->SetFile(file) ? sprite : nullptr;
}

Sprite* Sprite::CreateFromFrameName(const std::string& name) {
    Sprite* sprite = Create();
    return sprite->SetFrameByName(name) ? sprite : nullptr;
}

Sprite* Sprite::CreateFromFrame(SpriteFrame* frame) {
    Sprite* sprite = Create();
    return sprite->SetFrame(frame) ? sprite : nullptr;
}

Sprite::Sprite() {
    TrackAs("Sprite");
    SetAnchor(Point{0.5f, 0.5f});
}

bool Sprite::SetFile(const std::string& file) {
    Texture* texture = Stage::Shared().Textures().Load(file);
    if (!texture) return false;
    // The frame is named after the file, which is why FrameName returns the path for such a
    // sprite.
    return SetFrame(SpriteFrame::Create(texture, file));
}

bool Sprite::SetFrameByName(const std::string& name) {
    SpriteFrame* frame = Stage::Shared().SpriteFrames().Find(name);
    if (!frame) {
        sys::ConsoleLog("stage: no sprite frame \"%s\"", name.c_str());
        return false;
    }
    return SetFrame(frame);
}

// SetFile and SetFrameByName both end here. All checks come before the first assignment, so a
// refusal keeps the old frame and size.
bool Sprite::SetFrame(SpriteFrame* frame) {
    if (!frame) return false;
    // Together with SpriteBatch::Accepts this keeps every sprite of a batch on its texture:
    // Accepts checks on joining, this checks later picture changes. Without a parent the cast
    // gives null and any frame passes.
    if (const auto* batch = dynamic_cast<const SpriteBatch*>(Parent())) {
        if (batch->GetTexture() != frame->GetTexture()) {
            sys::ConsoleLog("stage: frame \"%s\" is not on the texture of the sprite's batch", frame->Name().c_str());
            return false;
        }
    }
    m_frame = frame;
    SetContentSize(frame->OriginalSize());
    return true;
}

std::string Sprite::FrameName() const { return m_frame ? m_frame->Name() : std::string(); }

Texture* Sprite::GetTexture() const { return m_frame ? m_frame->GetTexture() : nullptr; }

// Only flags that are set are written, as in: frame="hero" grey flipX.
std::string Sprite::Describe() const {
    std::string out = "frame=\"" + FrameName() + "\"";
    if (m_grey) out += " grey";
    if (m_flipX) out += " flipX";
    if (m_flipY) out += " flipY";
    return out;
}

SpriteBatch* SpriteBatch::CreateFromFile(const std::string& file) {
    // A failed load arrives as a null texture, which CreateWithTexture turns into a null batch.
    return CreateWithTexture(Stage::Shared().Textures().Load(file));
}

SpriteBatch* SpriteBatch::CreateWithTexture(Texture* texture) {
    return texture ? stage::Create<SpriteBatch>(texture) : nullptr;
}

SpriteBatch::SpriteBatch(Texture* texture) : m_texture(texture) { TrackAs("SpriteBatch"); }

bool SpriteBatch::Accepts(const Node& child) const {
    const auto* sprite = dynamic_cast<const Sprite*>(&child);
    // Textures are compared by address, not by file name. A sprite without a frame has a null
    // texture, so it needs its picture before it can join a batch that has one.
    return sprite && sprite->GetTexture() == m_texture.Get();
}

}  // namespace stage
