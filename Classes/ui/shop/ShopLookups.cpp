// Look-ups the shop area's screens share.
#include "ShopLookups.h"

#include "LoadPvrCczImage.h"
#include "campaign/CampaignLookups.h"
#include "item/ItemRow.h"
#include "stage/FrameCache.h"
#include "stage/Menu.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"

namespace shopui {

// Finds shop pictures by name, preferring frames already loaded, and builds small nodes from them.
// While the image loader singleton exists, the sprite and nine-slice look-ups return whatever it
// gives; they open a file themselves only without it. The remaining helpers build a button, a
// placed child sprite and a list row.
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
    // Both states come from one source: if either frame is missing, both names are opened as
    // files.
    if (frames.Find(normal) && frames.Find(selected))
        return stage::MenuButton::CreateFromFrames(normal, selected);
    return stage::MenuButton::CreateFromFiles(normal, selected);
}

stage::Sprite* PlaceSprite(stage::Node& parent, const std::string& name, stage::Point at, float scale,
                           int z) {
    stage::Sprite* sprite = campaignui::SpriteFrom(name);
    if (!sprite) return nullptr;
    sprite->SetPosition(at);
    sprite->SetScale(scale);
    parent.AddChild(sprite, z);
    return sprite;
}

stage::Node* BackedRow(stage::Size size) {
    stage::Node* row = stage::Node::Create();
    row->SetContentSize(size);
    if (stage::Node* back = itemui::RowBackground(size)) {
        // A 600 by 80 row gets its backing at 300, 40; without a backing the bare row still has
        // that size.
        back->SetPosition(0.5f * size.width, 0.5f * size.height);
        row->AddChild(back);
    }
    return row;
}

}  // namespace shopui
