// Hero portraits: the four ways to make one, their frame, level box and glow, and the tap rule.
#include "HeroIcon.h"

#include <cmath>

#include "DataBaseSystem.h"
#include "GameLog.h"
#include "LoadPvrCczImage.h"
#include "ObjectHero.h"
#include "stage/NineSlice.h"
#include "stage/Skeleton.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

constexpr int kHeroAttrTable = 1;
constexpr const char* kLevelBox = "ZV_Public_Common_Green.png";

// The number goes in unchanged; a quality has already had its 1 subtracted by the time it gets
// here.
std::string HeroFrameName(int frame) {
    return "ZV_Public_HeroIcon_" + std::to_string(frame) + ".png";
}

}  // namespace

// The first file serves form 1 and the second form 2; iniitObject asks for the skeletons by these
// base names.
const char* const HeroIcon::kGlowFiles[2] = {"guangquantexiao1/guangquantexiao1.ExportJson",
                                             "guangquantexiao2/guangquantexiao2.ExportJson"};

// Both glow files are loaded whatever the type, so they have been requested before iniitObject
// creates a skeleton by name.
HeroIcon::HeroIcon(CREATE_TYPE type) : m_createType(type) {
    TrackAs("HeroIcon");
    for (const char* file : kGlowFiles) LoadPvrCczImage::GetSingleton()->LoadArmature(file);
}

// This kind has no iniit step: createIcon itself adds the frame, which is number 0.
HeroIcon* HeroIcon::CreateHeroIcon(std::string imageName, stage::Object* target, int touchable) {
    if (imageName.empty()) return nullptr;
    HeroIcon* icon = stage::Create<HeroIcon>(CREATE_TYPE_IMAGE);
    icon->m_handler.SetTarget(target);
    icon->m_touchable = touchable;
    icon->m_imageName = std::move(imageName);
    return icon->createIcon() ? icon : nullptr;
}

// The order matters: createIcon reads the id set here, and iniitTableId needs the row and the
// picture size that createIcon leaves behind.
HeroIcon* HeroIcon::CreateHeroIcon(int tableId, stage::Object* target, int touchable, int level) {
    if (tableId < 0) return nullptr;
    HeroIcon* icon = stage::Create<HeroIcon>(CREATE_TYPE_TABLE);
    icon->m_handler.SetTarget(target);
    icon->m_touchable = touchable;
    icon->m_tableId = tableId;
    icon->m_levelNumber = level;
    if (!icon->createIcon()) return nullptr;
    icon->iniitTableId();
    return icon;
}

HeroIcon* HeroIcon::CreateHeroIcon(stage::Object* target, const ObjectHero* hero, int touchable) {
    if (!hero) return nullptr;
    HeroIcon* icon = stage::Create<HeroIcon>(CREATE_TYPE_HERO);
    icon->m_handler.SetTarget(target);
    icon->m_touchable = touchable;
    icon->m_hero = hero;
    if (!icon->createIcon()) return nullptr;
    icon->iniitObject();
    return icon;
}

HeroIcon* HeroIcon::CreateHeroIcon(stage::Object* target, const ObjectHero* hero, int touchable, int frame) {
    if (!hero) return nullptr;
    HeroIcon* icon = stage::Create<HeroIcon>(CREATE_TYPE_HERO_FRAME);
    icon->m_handler.SetTarget(target);
    icon->m_touchable = touchable;
    icon->m_hero = hero;
    // The caller counts frames from 1: a frame of 3 is kept as 2 and draws
    // "ZV_Public_HeroIcon_2.png", whatever the hero's own quality.
    icon->m_frameNumber = frame - 1;
    if (!icon->createIcon()) return nullptr;
    icon->iniitObjectQuality();
    return icon;
}

// Finds the picture and frame names for the type, then loads the picture into this sprite. False
// when there is no row or no picture, and the creators then return null.
bool HeroIcon::createIcon() {
    if (m_createType == CREATE_TYPE_IMAGE) {
        m_frameImageName = HeroFrameName(0);
    } else {
        if (m_createType == CREATE_TYPE_TABLE) {
            const DataBaseSystem* tables = DataBaseSystem::GetSingletonPtr();
            const DataBase* heroes = tables ? tables->GetDataBase(kHeroAttrTable) : nullptr;
            m_heroRow = heroes && m_tableId >= 0 ? heroes->GetRecordByIndexKey(m_tableId) : DBRecord();
        } else {
            m_heroRow = m_hero ? m_hero->GetTableData() : DBRecord();
        }
        if (!m_heroRow) return false;
        // A frame chosen by the caller must survive, so only the other two kinds take it from the
        // row: quality 4 gives frame 3.
        if (m_createType != CREATE_TYPE_HERO_FRAME) m_frameNumber = m_heroRow.GetInt(5, 0) - 1;
        m_imageName = std::string("zhfx_") + m_heroRow.GetText(50, "");
        m_frameImageName = HeroFrameName(m_frameNumber);
    }
    // A cached sheet frame is tried first; the separate file is the fallback, also when setting
    // the cached frame fails.
    const bool made = (CellFrameCached(m_imageName) && SetFrameByName(m_imageName)) || SetFile(m_imageName);
    if (!made) return false;
    // The other kinds add their frame in their iniit step, so adding it here for them too would
    // give two.
    if (m_createType == CREATE_TYPE_IMAGE) addFrame();
    return true;
}

// Centred by the picture's size, so the picture must be loaded first. A missing frame is logged
// and gives null, and the icon goes on without it.
stage::Sprite* HeroIcon::addFrame() {
    stage::Sprite* frame = CellSprite(m_frameImageName);
    if (!frame) {
        GAME_LOG(0, "hero icon frame [%s] missing", m_frameImageName.c_str());
        return nullptr;
    }
    frame->SetPosition(ContentSize().width / 2, ContentSize().height / 2);
    AddChild(frame);
    return frame;
}

void HeroIcon::addLevelBox(int level, stage::Point at) {
    stage::NineSlice* box = LoadPvrCczImage::GetSingleton()->CreatScale9Sprite(kLevelBox);
    if (!box) {
        GAME_LOG(0, "hero icon level box [%s] missing", kLevelBox);
        return;
    }
    const stage::Size own = box->OriginalSize();
    box->SetPreferredSize(stage::Size{own.width * 0.9f, own.height});
    box->SetPosition(at);
    // The orders 51 and 52 put the number over its box and both over the glow at 50.
    AddChild(box, 51);
    stage::TextLabel* number = stage::TextLabel::Create(std::to_string(level), "Microsoft YaHei", 24);
    number->SetPosition(at);
    AddChild(number, 52);
}

void HeroIcon::iniitTableId() {
    if (!m_heroRow) return;
    stage::Sprite* frame = addFrame();
    // A level of 0 or less shows no box.
    if (m_levelNumber > 0) {
        // The box is placed by the frame's size, or the picture's when there is no frame: a 100 by
        // 100 frame puts it at (15, 10).
        const stage::Size frameSize = frame ? frame->ContentSize() : ContentSize();
        addLevelBox(m_levelNumber, stage::Point{0.15f * frameSize.width, 0.1f * frameSize.height});
    }
    SetScale(0.7f);
}

void HeroIcon::iniitObject() {
    stage::Sprite* frame = addFrame();
    // An earlier glow is taken off by its tag and forgotten before the form is checked, so a
    // repeated call cannot stack glows and a form without one ends with none.
    RemoveChildByTag(kGlowTag);
    m_glow = nullptr;
    const int form = m_hero ? m_hero->GetFormStatus() : 0;
    if (form != 1 && form != 2) return;
    stage::Skeleton* glow = stage::Skeleton::Create(form == 1 ? "guangquantexiao1" : "guangquantexiao2");
    if (!glow) return;
    glow->PlayIndex(0);
    glow->SetPosition(frame ? frame->Position()
                            : stage::Point{ContentSize().width / 2, ContentSize().height / 2});
    AddChild(glow, 50, kGlowTag);
    m_glow = glow;
}

// Builds on iniitObject for the frame and glow. Unlike the table kind, it adds the level box at
// any level, placed by the picture's size.
void HeroIcon::iniitObjectQuality() {
    iniitObject();
    addLevelBox(m_hero ? m_hero->GetLevel() : 0,
                stage::Point{0.15f * ContentSize().width, 0.1f * ContentSize().height});
    SetScale(0.7f);
}

void HeroIcon::setShowStatus(int status, stage::Color3 colour) {
    m_showStatus = status;
    m_statusColour = colour;
    // The colour tints the icon only at status 0; any other status goes back to white, though the
    // colour is still stored.
    SetColor(status == 0 ? colour : stage::Color3{255, 255, 255});
}

void HeroIcon::EnteringStage() {
    stage::Sprite::EnteringStage();
    stage::Stage::Shared().Touches().AddTargeted(*this, m_touchPriority, true);
}

void HeroIcon::LeavingStage() {
    stage::Stage::Shared().Touches().Remove(*this);
    // Began is refused while a touch is tracked, so a touch cut short by leaving the stage must be
    // forgotten here or the icon would ignore later taps.
    m_tracking = false;
    stage::Sprite::LeavingStage();
}

// The point is converted to the icon's own space, so the unscaled size is the right one to test
// against even at scale 0.7.
bool HeroIcon::inside(stage::Point world) const {
    const stage::Point local = ToNodeSpace(world);
    return stage::Rect{{0, 0}, ContentSize()}.Contains(local);
}

bool HeroIcon::OnTouch(const stage::TouchEvent& touch) {
    switch (touch.phase) {
        case stage::TouchPhase::Began:
            if (!m_touchable || m_tracking || !inside(touch.location)) return false;
            m_tracking = true;
            m_touchStart = touch.location;
            return true;
        case stage::TouchPhase::Moved:
            return true;
        case stage::TouchPhase::Ended:
            if (m_tracking) {
                // Cleared before the handler runs, so the icon is already ready for a new touch
                // during the call.
                m_tracking = false;
                const float travel =
                    std::hypot(touch.location.x - m_touchStart.x, touch.location.y - m_touchStart.y);
                // Only the straight distance between start and end counts, not the path: ending 3
                // across and 4 up is a travel of 5. The finger must also lift inside the icon.
                if (inside(touch.location) && travel < kMaxTapTravel) m_handler.Run(this);
            }
            return true;
        case stage::TouchPhase::Cancelled:
            // A cancelled touch ends the tracking without running the handler.
            m_tracking = false;
            return true;
    }
    return false;
}
