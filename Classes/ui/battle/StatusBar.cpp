// The gauge: its stretchable picture, its length and its picture swap.
#include "battle/StatusBar.h"

#include <cmath>
#include <string>

#include "GameLog.h"
#include "LoadPvrCczImage.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"

namespace {

// One pixel of every edge stays unstretched.
constexpr stage::NineSlice::Insets kCaps{1.0f, 1.0f, 1.0f, 1.0f};

// The picture's size from a sprite of it; false when there is no such picture.
bool PictureSize(const char* image, stage::Size& size) {
    stage::Sprite* sprite = LoadPvrCczImage::GetSingleton()->CreateSprite(image);
    if (!sprite) {
        GAME_LOG(0, "bloodBarTexture: no picture %s", image ? image : "");
        return false;
    }
    size = sprite->ContentSize();
    return true;
}

// The cached frame of that name, else one cut from the image file over the whole picture.
stage::SpriteFrame* FrameOf(const char* image, stage::Size size) {
    if (stage::SpriteFrame* frame = stage::Stage::Shared().SpriteFrames().Find(image)) return frame;
    stage::Texture* texture = LoadPvrCczImage::GetSingleton()->getTexture2D(image);
    if (!texture) return nullptr;
    return stage::SpriteFrame::Create(texture, stage::Rect{{0.0f, 0.0f}, size}, image);
}

}  // namespace

StatusBar* StatusBar::createWith(const char* image) {
    stage::Size full;
    if (!PictureSize(image, full)) return nullptr;
    stage::SpriteFrame* frame = FrameOf(image, full);
    if (!frame) {
        GAME_LOG(0, "bloodBarTexture: no frame for %s", image);
        return nullptr;
    }
    stage::NineSlice* bar = stage::NineSlice::CreateFromFrame(frame);
    if (!bar) {
        GAME_LOG(0, "bar: %s", image);
        return nullptr;
    }
    StatusBar* gauge = stage::Create<StatusBar>();
    bar->SetInsets(kCaps);
    bar->SetAnchor(stage::Point{0.0f, 0.5f});
    bar->SetPreferredSize(full);
    gauge->AddChild(bar);
    gauge->m_bar = bar;
    gauge->m_fullSize = full;
    gauge->m_ratio = 1.0f;
    return gauge;
}

StatusBar::StatusBar() {
    TrackAs("StatusBar");
}

void StatusBar::setLen(float ratio) {
    if (std::isnan(ratio)) ratio = 0.0f;
    m_ratio = ratio < 0.0f ? 0.0f : (ratio > 1.0f ? 1.0f : ratio);
    m_bar->SetPreferredSize(stage::Size{m_ratio * m_fullSize.width, m_fullSize.height});
}

void StatusBar::setFrame(const char* image) {
    // Told the picture it shows already (a rage bar hears its picture at every hit): the frame it
    // has is the one the picture would give again, cached or cut from the same file, so no sprite
    // and no frame need making.
    if (image && m_bar->Frame() && m_bar->Frame()->Name() == image) {
        const stage::SpriteFrame* cached = stage::Stage::Shared().SpriteFrames().Find(image);
        if (!cached || cached == m_bar->Frame()) {
            m_bar->SetInsets(kCaps);
            return;
        }
    }
    stage::Size size;
    if (!PictureSize(image, size)) return;
    stage::SpriteFrame* frame = FrameOf(image, size);
    if (!frame) return;
    m_bar->SetFrame(frame);
    m_bar->SetInsets(kCaps);
}

void StatusBar::OnExit() {
    UnscheduleUpdate();
    stage::Node::OnExit();
}
