// The line-up comparison: the signed player's battle line-up beside another player's (one the server
// just sent, or the selected friend's), each side with its owner's name, level and fight value and
// one row per hero; a hero's row opens the other player's hero detail on that side, and the close
// returns to the screen the comparison came from.
#pragma once

#include <functional>
#include <string>

#include "BaseView.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

class HeroIcon;
class ObjectHero;
class OtherHeroData;
class GoodFriendData;
struct FriendInfo;

// One hero row: its icon, name, level and details button over a word background.
class TeamItem final : public stage::Sprite {
public:
    static constexpr int kFontSize = 20;

    // Null for a null hero. The flag and the number are not used.
    static TeamItem* creatItem(ObjectHero* hero, bool flag, stage::Size size, int number);
    TeamItem() { TrackAs("TeamItem"); }
    bool initt();

    // Called with this row as the sender when the icon or the details button is tapped.
    template <class T>
    void setSelector(T* target, void (T::*handler)(stage::Node*)) {
        m_target = target;
        m_call = [target, handler](stage::Node* sender) { (target->*handler)(sender); };
    }
    void itemback(stage::Node* sender);

    ObjectHero* hero() const { return m_hero; }
    HeroIcon* icon() const { return m_icon; }
    stage::MenuButton* detailsButton() const { return m_button; }

private:
    ~TeamItem() override = default;

    ObjectHero* m_hero = nullptr;  // owned by the ObjectManager
    stage::Size m_size;
    HeroIcon* m_icon = nullptr;           // children of this row
    stage::MenuButton* m_button = nullptr;
    stage::Object* m_target = nullptr;  // not owned: the view that holds this row
    std::function<void(stage::Node*)> m_call;
};

class TeamCompareUIView final : public BaseView {
public:
    static constexpr int kOwnTagBase = 500;    // + 2 j
    static constexpr int kOtherTagBase = 501;  // + 2 j
    static constexpr int kLastRowTag = 511;
    static constexpr float kRowSpacing = 1.05f;

    // UI texts.
    static constexpr int kTitleText = 13518;
    static constexpr int kFightText = 13519;
    static constexpr int kDetailsText = 13520;

    static TeamCompareUIView* create() { return BaseView::Make<TeamCompareUIView>(); }
    TeamCompareUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    void onDataUpdate(bool refresh);
    void onTip() {}

    void initUI();
    void addTeamItem();
    void onButtonHeroTeamInfo(stage::Node* sender);
    void onButtonClose(stage::Node* sender);

    // The origin copied as the layout loaded: 1..6 the other side is OtherHeroData, else the friend.
    int origin() const { return m_origin; }
    bool otherIsServerList() const { return m_origin >= 1 && m_origin <= 6; }

    // Layout members.
    stage::Ptr<stage::Node> teamNode, actionNode, teamItembg, teamItembg1;
    stage::Ptr<stage::TextLabel> otherNameTxt, otherFighTxt, otherLvTxt, NameTxt, FighTxt, LvTxt, infotitTxt;

private:
    ~TeamCompareUIView() override = default;

    GoodFriendData* m_friends = nullptr;  // the data pool's stores, re-read on every refresh
    FriendInfo* m_friend = nullptr;
    OtherHeroData* m_other = nullptr;
    int m_origin = -1;
};

class TeamCompareUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class TeamCompareUI final : public UI {
public:
    // The tutorial names this screen as it names the chapter map.
    static constexpr const char* kLayoutName = "leveSceneUI";
    static constexpr const char* kLayoutFile = "TeamCompare";
    static constexpr const char* kViewClass = "TeamCompareUIView";
    static constexpr int kGroup = 0;

    TeamCompareUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
    void onTip();
};
