// A draggable touch sprite with began, moved and ended handlers, and the two head icons built on it:
// line-up heads and three-versus-three slots.
#pragma once

#include "CellHandler.h"
#include "XGuid.h"
#include "stage/Sprite.h"
#include "stage/TouchRouter.h"

class ObjectHero;

// Keeps a handler argument out of template deduction, so a null handler may be passed.
template <class T>
struct CellHandlerOf {
    using type = void (T::*)(stage::Node*);
};

class LogicTouchItem : public stage::Sprite {
public:
    // Null (logged) when no frame of that name is in the sprite-frame cache.
    template <class T>
    static LogicTouchItem* createWithFile(const char* frameName, T* target,
                                          typename CellHandlerOf<T>::type began,
                                          typename CellHandlerOf<T>::type moved,
                                          typename CellHandlerOf<T>::type ended, bool movable, int priority) {
        LogicTouchItem* item = stage::Create<LogicTouchItem>();
        return item->initWithFile(frameName, target, began, moved, ended, movable, priority) ? item : nullptr;
    }
    LogicTouchItem();

    bool isTouchable() const { return m_touchable; }
    void setTouchable(bool touchable) { m_touchable = touchable; }
    bool isMovable() const { return m_movable; }
    void setMovable(bool movable) { m_movable = movable; }
    int getTouchPriority() const { return m_touchPriority; }

    bool OnTouch(const stage::TouchEvent& touch) override;

protected:
    template <class T>
    bool initWithFile(const char* frameName, T* target, typename CellHandlerOf<T>::type began,
                      typename CellHandlerOf<T>::type moved, typename CellHandlerOf<T>::type ended,
                      bool movable, int priority) {
        m_began.Set(target, began);
        m_moved.Set(target, moved);
        m_ended.Set(target, ended);
        return initWithFrame(frameName, movable, priority);
    }
    bool initWithFrame(const char* frameName, bool movable, int priority);
    void EnteringStage() override;
    void LeavingStage() override;

private:
    bool inside(stage::Point world) const;

    CellHandler m_began;
    CellHandler m_moved;
    CellHandler m_ended;
    bool m_touchable = true;
    bool m_movable = false;
    int m_touchPriority = 0;
};

class HeroHeadIcon : public LogicTouchItem {
public:
    // Quality 1..6: a head on "ZV_Team_HeadBg.png" with the hero's portrait and pedestal; any other quality:
    // a plain touch sprite of the portrait frame. The unnamed arguments are accepted and not used.
    template <class T>
    static LogicTouchItem* createWithFile(const char* portrait, T* target,
                                          typename CellHandlerOf<T>::type began,
                                          typename CellHandlerOf<T>::type moved,
                                          typename CellHandlerOf<T>::type ended, int quality, bool movable,
                                          int priority, int, const char*, const ObjectHero* hero, bool, int,
                                          bool) {
        if (quality < 1 || quality > 6)
            return LogicTouchItem::createWithFile(portrait, target, began, moved, ended, movable, priority);
        HeroHeadIcon* head = stage::Create<HeroHeadIcon>();
        if (!head->initWithFile("ZV_Team_HeadBg.png", target, began, moved, ended, movable, priority))
            return nullptr;
        head->dress(portrait, hero);
        return head;
    }
    HeroHeadIcon();

private:
    void dress(const char* portrait, const ObjectHero* hero);
};

class TVTHeadIcon : public LogicTouchItem {
public:
    // A three-versus-three slot on "ZV_TVT_KONG.png"; the identifier is accepted and not used.
    template <class T>
    static TVTHeadIcon* createWithFile(T* target, typename CellHandlerOf<T>::type began,
                                       typename CellHandlerOf<T>::type moved,
                                       typename CellHandlerOf<T>::type ended, int heroId, int level,
                                       int power, char* name, int slotNumber, X_GUID guid, bool blueSide,
                                       bool movable, int priority) {
        (void)guid;
        TVTHeadIcon* slot = stage::Create<TVTHeadIcon>();
        if (!slot->initWithFile("ZV_TVT_KONG.png", target, began, moved, ended, movable, priority))
            return nullptr;
        slot->dress(heroId, level, power, name, slotNumber, blueSide);
        return slot;
    }
    TVTHeadIcon();

    // Writes a console line only.
    void onButtonLook(stage::Node* sender);

private:
    void dress(int heroId, int level, int power, const char* name, int slotNumber, bool blueSide);
};
