// The companions: the battle line-up hero by hero (pages and head icons), the hero in view on its
// pedestal with its HP and attack, the companion bonus and up to four bonds, and below them the six
// companion slots, locked, open or filled; an open slot opens the hero picker for it.
#pragma once

#include <array>
#include <string>

#include "BaseView.h"
#include "MainNavgView.h"
#include "ScrollViewPageDelegate.h"
#include "UI.h"
#include "hero/LineupPager.h"
#include "stage/LayoutReader.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

class SmallFriendUIView final : public BaseView, public ScrollViewPageDelegate {
public:
    static constexpr int kSlots = heroui::LineupPager::kSlots;
    static constexpr int kPedestalTag = 79647;
    static constexpr int kBondsTag = 74654;
    static constexpr int kBonds = 4;
    static constexpr int kPlusZ = 2;
    static constexpr int kCaptionSize = 20;
    // Icon user data: 10 x position + kind.
    static constexpr int kHeroIcon = 1, kEmptyFrame = 2;  // line-up, position j = 0..5
    static constexpr int kOpenSlot = 1, kFilledSlot = 2;  // companions, position i + 1 = 1..6

    // UI texts.
    static constexpr int kAttackText = 10701, kHpText = 10702;
    static constexpr int kLockedText = 11500, kNoSlotText = 11501, kEmptySlotText = 11502;

    static SmallFriendUIView* create() { return BaseView::Make<SmallFriendUIView>(); }
    SmallFriendUIView();
    bool init();

    stage::MenuButton::Handler ResolveSelector(const std::string&) override { return {}; }
    bool BindMember(const std::string& name, stage::Node* node) override;

    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}
    void scrollViewInitPage(stage::Node* page, int index) override;
    void scrollViewClick(stage::Point, stage::Point, stage::Node*, int) override {}
    void scrollViewScrollEnd(stage::Node* page, int index) override;
    void onDataUpdate(bool full);

    void onLoadHeroIcon();
    void updateHeroNature();
    void updateFriend();
    void showHeroCallBack(stage::Node* sender);
    void heroFriendCallBack(stage::Node* sender);

    heroui::LineupPager& pager() { return m_pager; }
    stage::Node* contentLayer() const { return m_content.Get(); }
    stage::Node* friendLayer() const { return m_friends.Get(); }

    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<stage::Node> topNode, centerNode;
    stage::Ptr<stage::Sprite> HeroBady;
    stage::Ptr<stage::TextLabel> heroHp, heroHppre, heroAtt, heroAttpre;
    std::array<stage::Ptr<stage::Sprite>, kSlots> item, equip;
    std::array<stage::Ptr<stage::TextLabel>, kSlots> name;

private:
    ~SmallFriendUIView() override = default;

    heroui::LineupPager m_pager;
    float m_pictureScale = 1.0f;
    stage::Ptr<stage::Node> m_content;  // on the view, rebuilt on every full refresh
    stage::Ptr<stage::Node> m_friends;  // in the content layer: all the companion slots draw
};

class SmallFriendUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class SmallFriendUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "smallFriend";
    static constexpr const char* kViewClass = "SmallFriendUIView";
    static constexpr int kGroup = 1;

    SmallFriendUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
