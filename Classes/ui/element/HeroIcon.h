// A hero portrait in its quality frame, with the level box and the form glow, tappable in lists.
#pragma once

#include <string>

#include "CellHandler.h"
#include "DBRecord.h"
#include "stage/Sprite.h"
#include "stage/TouchRouter.h"

class ObjectHero;
namespace stage {
class Skeleton;
}

class HeroIcon : public stage::Sprite {
public:
    enum CREATE_TYPE : int {
        CREATE_TYPE_IMAGE = 0,       // from an image name
        CREATE_TYPE_TABLE = 1,       // from a "HeroAttr.tab" id
        CREATE_TYPE_HERO = 2,        // from a live hero
        CREATE_TYPE_HERO_FRAME = 3,  // from a live hero with a given frame number
    };
    static constexpr int kTouchPriority = 10;
    static constexpr float kMaxTapTravel = 5.0f;
    static constexpr int kGlowTag = 100;
    static const char* const kGlowFiles[2];

    // Each gives null when the picture cannot be made or the input is missing.
    static HeroIcon* CreateHeroIcon(std::string imageName, stage::Object* target, int touchable);
    static HeroIcon* CreateHeroIcon(int tableId, stage::Object* target, int touchable, int level);
    static HeroIcon* CreateHeroIcon(stage::Object* target, const ObjectHero* hero, int touchable);
    static HeroIcon* CreateHeroIcon(stage::Object* target, const ObjectHero* hero, int touchable, int frame);

    explicit HeroIcon(CREATE_TYPE type);

    template <class T>
    void setTouchAnswer(void (T::*handler)(stage::Node*)) {
        m_handler.SetHandler(handler);
    }
    // Status 0 tints the icon with the colour; any other status shows it white.
    void setShowStatus(int status, stage::Color3 colour);
    void setViewRect(stage::Rect rect) { m_viewRect = rect; }

    CREATE_TYPE getCreateType() const { return m_createType; }
    const std::string& getImageName() const { return m_imageName; }
    const std::string& getFrameImageName() const { return m_frameImageName; }
    int getFrameNumber() const { return m_frameNumber; }
    int getShowStatus() const { return m_showStatus; }
    stage::Rect getViewRect() const { return m_viewRect; }
    stage::Skeleton* getGlow() const { return m_glow.Get(); }

    bool OnTouch(const stage::TouchEvent& touch) override;

protected:
    void EnteringStage() override;
    void LeavingStage() override;

private:
    bool createIcon();
    void iniitTableId();
    void iniitObject();
    void iniitObjectQuality();
    // The frame picture at the icon's centre; null (logged) when it cannot be made.
    stage::Sprite* addFrame();
    // The green level box with the number, at a point of the icon.
    void addLevelBox(int level, stage::Point at);
    bool inside(stage::Point world) const;

    CREATE_TYPE m_createType;
    CellHandler m_handler;
    const ObjectHero* m_hero = nullptr;  // owned by the ObjectManager
    int m_touchPriority = kTouchPriority;
    std::string m_imageName;
    std::string m_frameImageName;
    int m_touchable = 0;
    int m_showStatus = 1;
    stage::Color3 m_statusColour{95, 95, 95};
    int m_frameNumber = 0;
    int m_tableId = -1;
    int m_levelNumber = 0;
    DBRecord m_heroRow;
    stage::Ptr<stage::Skeleton> m_glow;
    bool m_tracking = false;
    stage::Point m_touchStart;
    stage::Rect m_viewRect;
};
