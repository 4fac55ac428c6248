// Draggable touch sprites and the line-up and three-versus-three head icons.
#include "LogicTouchItem.h"

#include "DataBaseSystem.h"
#include "EquipBtn.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "LoadPvrCczImage.h"
#include "ObjectHero.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"
#include "system/Console.h"

namespace {

constexpr int kHeroAttrTable = 1;
constexpr int kFallbackHero = 70100;  // the slot's portrait when the id has no row

}  // namespace

LogicTouchItem::LogicTouchItem() {
    TrackAs("LogicTouchItem");
}

// By the time this runs, initWithFile has stored the handlers. A missing frame leaves the movable
// flag and priority at their defaults and makes the create function return null.
bool LogicTouchItem::initWithFrame(const char* frameName, bool movable, int priority) {
    stage::SpriteFrame* frame = frameName ? stage::Stage::Shared().SpriteFrames().Find(frameName) : nullptr;
    if (!frame) {
        GAME_LOG(0, "spriteFrame");
        return false;
    }
    m_movable = movable;
    m_touchPriority = priority;
    return SetFrame(frame);
}

// Touches reach the item only while it is on the stage. The priority is read at this moment, so it
// must have been set by initWithFrame before the item is added.
void LogicTouchItem::EnteringStage() {
    stage::Sprite::EnteringStage();
    stage::Stage::Shared().Touches().AddTargeted(*this, m_touchPriority, true);
}

// Undoes EnteringStage in reverse order. The router was given this object by reference, so the
// entry must go when the item leaves.
void LogicTouchItem::LeavingStage() {
    stage::Stage::Shared().Touches().Remove(*this);
    stage::Sprite::LeavingStage();
}

bool LogicTouchItem::inside(stage::Point world) const {
    const stage::Size size = ContentSize();
    // The area is centred on the origin of the converted point. A sprite of 80 x 60 accepts x from
    // -40 to 40 and y from -30 to 30.
    const stage::Rect area{{-size.width / 2, -size.height / 2}, size};
    return area.Contains(ToNodeSpaceAR(world));
}

// Began decides whether the item takes the touch, by returning true. Later phases check
// m_touchable again, so an item switched off during a drag stops moving and runs no more handlers,
// yet still answers true.
bool LogicTouchItem::OnTouch(const stage::TouchEvent& touch) {
    switch (touch.phase) {
        case stage::TouchPhase::Began:
            if (!m_touchable || !inside(touch.location)) return false;
            m_began.Run(this);
            return true;
        case stage::TouchPhase::Moved:
            if (!m_touchable) return true;
            if (m_movable) {
                // Moving by the finger's step, and not to its position, keeps the grabbed spot
                // under the finger. An item at (100, 50) with a touch going from (10, 10) to (13,
                // 8) lands on (103, 48).
                const stage::Point at = Position();
                SetPosition(at.x + touch.location.x - touch.previous.x,
                            at.y + touch.location.y - touch.previous.y);
            }
            m_moved.Run(this);
            return true;
        case stage::TouchPhase::Ended:
            // The ended handler needs the finger to lift inside the item. Cancelled runs no
            // handler and leaves a dragged item where it is.
            if (m_touchable && inside(touch.location)) m_ended.Run(this);
            return true;
        case stage::TouchPhase::Cancelled:
            return true;
    }
    return false;
}

HeroHeadIcon::HeroHeadIcon() {
    TrackAs("HeroHeadIcon");
}

// Adds the portrait at order 1 over the pedestal at order 0. A null hero leaves just the plain
// background, and a missing portrait is logged while the pedestal is still added.
void HeroHeadIcon::dress(const char* portrait, const ObjectHero* hero) {
    if (!hero) return;
    const stage::Size size = ContentSize();
    if (stage::Sprite* face = LoadPvrCczImage::GetSingleton()->CreateSprite(portrait)) {
        face->SetScale(0.45f);
        face->SetAnchor(stage::Point{0.5f, 0.0f});
        face->SetPosition(0.5f * size.width, 0.1f * size.height);
        AddChild(face, 1);
    } else {
        GAME_LOG(0, "mBackground");
    }
    // The background picture is made fully transparent, but its content size still serves the
    // layout and the touch test.
    SetOpacity(0);
    // The pedestal has a node of its own so that its 0.65 scale does not touch the portrait. The
    // offset below is scaled too: with a head 100 high, 0.15 gives 15, which ends up as 9.75.
    stage::Node* pedestal = stage::Node::Create();
    pedestal->SetPosition(0, 0);
    AddChild(pedestal, 0);
    GameHelper::addHeroSubbase(pedestal, stage::Point{-6, 0.15f * size.height}, hero->GetQuality(),
                               hero->GetFormStatus(), -1, stage::Point{0, 0}, 1);
    pedestal->SetScale(0.65f);
}

TVTHeadIcon::TVTHeadIcon() {
    TrackAs("TVTHeadIcon");
}

void TVTHeadIcon::onButtonLook(stage::Node* sender) {
    (void)sender;
    sys::ConsoleLog("TVTHeadIcon::onButtonLook");
}

// Lays out one slot, mirrored by side: the blue side keeps portrait and level box at the right
// edge, the other side at the left. Each picture is optional, and a missing one does not stop the
// rest.
void TVTHeadIcon::dress(int heroId, int level, int power, const char* name, int slotNumber, bool blueSide) {
    const stage::Size size = ContentSize();
    const DataBaseSystem* tables = DataBaseSystem::GetSingletonPtr();
    const DataBase* heroes = tables ? tables->GetDataBase(kHeroAttrTable) : nullptr;
    DBRecord row = heroes ? heroes->GetRecordByIndexKey(heroId) : DBRecord();
    if (!row && heroes) row = heroes->GetRecordByIndexKey(kFallbackHero);

    EquipBtn* portrait =
        EquipBtn::createInst(blueSide ? 6 : 7, std::string("zhfx_") + row.GetText(50, ""), 0);
    float portraitHalf = 0;
    if (portrait) {
        portrait->SetScale(0.88f);
        // The half width includes the 0.88 scale, because the name is placed from it later. In a
        // blue slot 400 wide, a portrait 100 wide gives 44 and sits at x 356.
        portraitHalf = portrait->ContentSize().width * 0.88f / 2;
        portrait->SetPosition(blueSide ? size.width - portraitHalf : portraitHalf, 0.5f * size.height);
        AddChild(portrait);
    }
    LoadPvrCczImage* pictures = LoadPvrCczImage::GetSingleton();
    stage::Sprite* box = pictures->CreateSprite("ZV_Public_Common_Green.png");
    if (box) {
        box->SetScaleX(0.5f);
        // Only the width is halved by the scale above, so the height is used as it is.
        const float halfWidth = box->ContentSize().width * 0.5f / 2;
        const float halfHeight = box->ContentSize().height / 2;
        box->SetPosition(blueSide ? size.width - halfWidth : halfWidth, halfHeight);
        AddChild(box);
    }
    stage::TextLabel* levelLabel = stage::TextLabel::Create(std::to_string(level), "Microsoft YaHei", 24);
    if (box) levelLabel->SetPosition(box->Position());
    AddChild(levelLabel, 1);

    stage::Sprite* powerIcon =
        pictures->CreateSprite(blueSide ? "ZV_TVT_king_powerB.png" : "ZV_TVT_king_powerR.png");
    std::string powerText;
    // A negative power is shown as 0, since the cast to unsigned would turn -1 into 4294967295.
    GameHelper::getNumber(powerText, static_cast<unsigned>(power < 0 ? 0 : power));
    stage::TextLabel* powerLabel = stage::TextLabel::Create(powerText, "Microsoft YaHei", 24);
    // Used for both power and name: on the blue side the text ends at its point and grows left, on
    // the other side it starts there and grows right.
    const stage::Point side{blueSide ? 1.0f : 0.0f, 0.5f};
    powerLabel->SetAnchor(side);
    if (powerIcon) {
        // In a slot 400 wide the icon stands at x 160 on the blue side and at 240 on the other.
        powerIcon->SetPosition((blueSide ? 2.0f : 3.0f) / 5.0f * size.width,
                               powerIcon->ContentSize().height / 2);
        AddChild(powerIcon);
        powerLabel->SetPosition(powerIcon->Position());
    }
    AddChild(powerLabel, 1);

    stage::TextLabel* nameLabel = stage::TextLabel::Create(name ? name : "", "Microsoft YaHei", 24);
    nameLabel->SetAnchor(side);
    // Without a portrait the half width is still 0, so the name starts 20 from the slot's middle.
    // With the blue portrait at 356 and a half width of 44, the name ends at 292.
    const float portraitX = portrait ? portrait->Position().x : 0.5f * size.width;
    nameLabel->SetPosition(blueSide ? portraitX - portraitHalf - 20 : portraitX + portraitHalf + 20,
                           0.5f * size.height);
    AddChild(nameLabel, 1);

    // Slot number 2 asks for "ZV_TVT_NO_2.png". A number with no such picture simply shows none.
    const std::string slotName = "ZV_TVT_NO_" + std::to_string(slotNumber) + ".png";
    if (stage::Sprite* number = pictures->CreateSprite(slotName.c_str())) {
        number->SetPosition(0.5f * size.width, size.height - number->ContentSize().height / 2);
        AddChild(number, 1);
    }
}
