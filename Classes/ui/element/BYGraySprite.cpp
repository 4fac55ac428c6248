// Grey sprites.
#include "BYGraySprite.h"

// Makes sprites from an image file or a cached frame; the constructor marks them grey, and a
// picture that cannot be set yields null.
BYGraySprite* BYGraySprite::create(const std::string& file) {
    BYGraySprite* sprite = stage::Create<BYGraySprite>();
    return sprite->SetFile(file) ? sprite : nullptr;
}

BYGraySprite* BYGraySprite::createWithSpriteFrameName(const std::string& frameName) {
    BYGraySprite* sprite = stage::Create<BYGraySprite>();
    return sprite->SetFrameByName(frameName) ? sprite : nullptr;
}

BYGraySprite::BYGraySprite() {
    TrackAs("BYGraySprite");
    SetGrey(true);
}
