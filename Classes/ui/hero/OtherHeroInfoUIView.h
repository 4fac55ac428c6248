// The hero detail of a compared line-up: pages through the heroes of one side (the signed player's
// battle line-up, or the other player's or the selected friend's) with their head icons, and shows
// the hero in view: stars, pedestal, values, bonuses, bonds, awakening badge and equipment.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "BaseView.h"
#include "ScrollViewPageDelegate.h"
#include "UI.h"
#include "hero/HeroLookups.h"
#include "hero/LineupPager.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/TextLabel.h"

class ObjectHero;
class ObjectSelf;
class OtherHeroData;
struct FriendInfo;

class OherHeroInfoUIView final : public BaseView, public ScrollViewPageDelegate {
public:
    static constexpr const char* kPanelSound = "ZV_team_panel.wav";
    static constexpr float kPanelSoundDelay = 1.0f;
    static constexpr const char* kSetArmature = heroui::kSetArmature;

    // Node tags.
    static constexpr int kStarTag = 56413;
    static constexpr int kPedestalTag = 4867;
    static constexpr int kAwakeBigTag = heroui::kAwakeBigTag;
    static constexpr int kAwakeSmallTag = heroui::kAwakeSmallTag;
    static constexpr int kSetRingTag = heroui::kSetRingTag;
    static constexpr int kSlotBackgroundTag = 4900;  // + slot

    static constexpr int kSlots = heroui::LineupPager::kSlots;
    static constexpr int kBondLabels = 4;
    static constexpr int kPictureMenuPriority = 9;

    // UI texts.
    static constexpr int kSlotNameText = 10501;  // + slot
    static constexpr int kBondTitleText = 24122;

    static OherHeroInfoUIView* create() { return BaseView::Make<OherHeroInfoUIView>(); }
    OherHeroInfoUIView();
    bool init();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}
    void scrollViewInitPage(stage::Node* page, int index) override;
    void scrollViewClick(stage::Point, stage::Point, stage::Node*, int) override {}
    void scrollViewScrollEnd(stage::Node* page, int index) override;
    void onDataUpdate(bool refresh);

    void onLoadHeroIcon();
    void updateHeroNature();
    void updateEquip();
    void showHeroCallBack(stage::Node* sender);
    void heroEquipInfoCallBack(stage::Node* sender);
    void onButtonClose(stage::Node* sender);

    heroui::LineupPager& pager() { return m_pager; }
    int currentIndex() const { return m_pager.Current(); }
    // 1 while the own side shows, 0 for the other side.
    int side() const { return m_ownSide; }
    int origin() const { return m_origin; }
    // The hero in view: the current index 0..5 inside the shown list.
    ObjectHero* heroInView() const;
    stage::Node* iconLayer() const { return m_iconLayer.Get(); }
    stage::Node* equipLayer() const { return m_equipLayer.Get(); }

    // Layout members.
    stage::Ptr<stage::Node> topNode, centerNode, heroStar, HeroBady, heroBadyBg;
    stage::Ptr<stage::MenuButton> mAwakeBTN;
    stage::Ptr<stage::TextLabel> heroNameTxt, LvNum, HeroName, FightNum, skillTit, Att_Hp_Num, AddNum, AddNum1;
    std::array<stage::Ptr<stage::Node>, kSlots> item;
    std::array<stage::Ptr<stage::MenuButton>, kSlots> equip;
    std::array<stage::Ptr<stage::TextLabel>, kSlots> name;
    std::array<stage::Ptr<stage::TextLabel>, kBondLabels> skill;

private:
    ~OherHeroInfoUIView() override = default;

    // The other player's heroes: the server's list for origins 1..6, else the selected friend's.
    const std::vector<ObjectHero*>* otherHeroes() const;
    void showBonds(ObjectHero& hero);

    heroui::LineupPager m_pager;
    float m_pictureScale = 1.0f;
    stage::Ptr<stage::Node> m_iconLayer;   // on this view, rebuilt on every refresh
    stage::Ptr<stage::Node> m_equipLayer;  // on this view, rebuilt with the equipment
    FriendInfo* m_friend = nullptr;        // re-read on every refresh
    ObjectSelf* m_self = nullptr;
    OtherHeroData* m_other = nullptr;
    int m_ownSide = 1;
    int m_origin = 0;
};

class OtherHeroInfoUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class OtherHeroInfoUI final : public UI {
public:
    static constexpr const char* kLayoutName = "OtherHeroInfo";
    static constexpr const char* kLayoutFile = "OtherHeroInfo";
    static constexpr const char* kViewClass = "OtherHeroInfoUIView";
    static constexpr int kGroup = 2;

    OtherHeroInfoUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
