// Look-ups the shop area's screens share.
#include "ShopLookups.h"

#include "LoadPvrCczImage.h"
#include "stage/FrameCache.h"
#include "stage/Menu.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"

namespace shopui {

stage::Sprite* SpriteNamed(const char* name) {
    if (LoadPvrCczImage* images = LoadPvrCczImage::GetSingletonPtr()) return images->CreateSprite(name);
    return stage::Sprite::CreateFromFile(name);
}

stage::NineSlice* NineNamed(const char* name) {
    if (LoadPvrCczImage* images = LoadPvrCczImage::GetSingletonPtr()) return images->CreatScale9Sprite(name);
    return stage::NineSlice::CreateFromFile(name);
}

stage::MenuButton* ButtonNamed(const char* normal, const char* selected) {
    stage::FrameCache& frames = stage::Stage::Shared().SpriteFrames();
    if (frames.Find(normal) && frames.Find(selected))
        return stage::MenuButton::CreateFromFrames(normal, selected);
    return stage::MenuButton::CreateFromFiles(normal, selected);
}

}  // namespace shopui
