// The line-up detail: the heroes of the battle line-up one per page under a strip of six head
// slots, the hero in view with its stars, values, bonuses, talents, awakening badge and six
// equipment slots, the folding rune panel, and the buttons into every hero screen.
#pragma once

#include <array>
#include <string>

#include "BaseView.h"
#include "MainNavgView.h"
#include "ScrollViewPageDelegate.h"
#include "UI.h"
#include "guidelinesLayer.h"
#include "hero/HeroLookups.h"
#include "hero/LineupPager.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

class ItemStone;
class ObjectHero;

class HeroteamListUIView final : public BaseView, public ScrollViewPageDelegate {
public:
    static constexpr const char* kNewPieceArmatureFile = "xinzengzhuangbei/xinzengzhuangbei.ExportJson";
    static constexpr const char* kNewPieceArmature = "xinzengzhuangbei";
    static constexpr const char* kSetArmature = heroui::kSetArmature;
    static constexpr const char* kBigAwakeFont = heroui::kBigAwakeFont;
    static constexpr const char* kSmallAwakeFont = heroui::kSmallAwakeFont;

    // Node tags.
    static constexpr int kStarTag = 56413;
    static constexpr int kPedestalTag = 4867;
    static constexpr int kAwakeBigTag = heroui::kAwakeBigTag;
    static constexpr int kAwakeSmallTag = heroui::kAwakeSmallTag;
    static constexpr int kSetRingTag = heroui::kSetRingTag;
    static constexpr int kSummaryTag = 10;

    // Z-orders.
    static constexpr int kEquipSpriteZ = 2;
    static constexpr int kPlusZ = 2;
    static constexpr int kCellZ = 49;
    static constexpr int kArmatureZ = 50;

    static constexpr int kSlots = heroui::LineupPager::kSlots;
    static constexpr int kRuneSlots = 3;
    static constexpr int kRuneLevels[kRuneSlots] = {50, 70, 90};
    static constexpr int kTalentLabels = 4;
    static constexpr int kEnterSound = 15;  // "ZV_team_panel.wav"

    // UI texts.
    static constexpr int kFightText = 10500;
    static constexpr int kSlotNameText = 10501;  // + slot
    static constexpr int kLockedText = 10507;
    static constexpr int kAttackText = 10600;
    static constexpr int kHpText = 10601;
    static constexpr int kRuneLockText = 11500;
    static constexpr int kRuneSummaryText = 11612;
    static constexpr int kRuneEmptyText = 11613;
    static constexpr int kAwakeLevelText = 28218;  // holds the level that opens awakening
    static constexpr int kAwakeLockedText = 28219;

    static HeroteamListUIView* create() { return BaseView::Make<HeroteamListUIView>(); }
    HeroteamListUIView();
    bool init();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}
    void scrollViewInitPage(stage::Node* page, int index) override;
    void scrollViewClick(stage::Point offset, stage::Point point, stage::Node* page, int index) override;
    void scrollViewScrollEnd(stage::Node* page, int index) override;
    void onDataUpdate(bool full);

    void onLoadScroll();
    void onLoadHeroIcon();
    void updateHeroNature();
    void updateEquip();
    void updataLayerInfo();
    void guidFUNC();

    // Taps.
    void showHeroCallBack(stage::Node* sender);
    void heroInfoCallBack(stage::Node* sender);
    void heroEquipInfoCallBack(stage::Node* sender);
    void onButtonChangeHero(stage::Node* sender);
    void onButtonWearEquip(stage::Node* sender);
    void onButtonShowHero(stage::Node* sender);
    void onButtonJumpToLeveScene(stage::Node* sender);
    // Buttons of the layout.
    void heroUpLvl(stage::Node* sender);
    void heroEvolve(stage::Node* sender);
    void heroReplace(stage::Node* sender);
    void heroFriend(stage::Node* sender);
    void equipReplaceAll(stage::Node* sender);
    void setGoBattleTeam(stage::Node* sender);
    void onButtonOpenRune(stage::Node* sender);
    void onButtonRuneSelect(stage::Node* sender);
    void onButtonAwake(stage::Node* sender);

    heroui::LineupPager& pager() { return m_pager; }
    int currentIndex() const { return m_pager.Current(); }
    // The hero in view: the current index 0..5, inside the head slots, a shown hero there.
    ObjectHero* heroInView() const;
    bool runePanelOpen() const { return m_layerC && m_layerC->IsVisible(); }
    stage::Node* iconLayer() const { return m_iconLayer.Get(); }
    stage::Node* equipLayer() const { return m_equipLayer.Get(); }
    stage::Node* runeContent() const { return m_runeContent.Get(); }
    ItemStone* runeSlot(int k) const { return k >= 0 && k < kRuneSlots ? m_runes[k] : nullptr; }
    guidelinesLayer* overlay() const { return guidelinesLayer::hostedBy(this, m_overlay.Get()); }

    // Layout members.
    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<stage::Node> topNode, centerNode, downNode, m_layerC, heroStar, HeroBady, heroBadyBg;
    stage::Ptr<stage::MenuButton> mAwakeBTN;
    stage::Ptr<stage::TextLabel> RuneTxt, LvNum, HeroName, FightNum, skillTit, Att_Hp_Num, AddNum, AddNum1;
    stage::Ptr<stage::TextLabel> myFriendTxt, changeEquipTxt, updateTxt, jnhuaTxt, replaceTxt;
    std::array<stage::Ptr<stage::Node>, kSlots> item;
    std::array<stage::Ptr<stage::Sprite>, kSlots> equip;
    std::array<stage::Ptr<stage::TextLabel>, kSlots> name;
    std::array<stage::Ptr<stage::Sprite>, kRuneSlots> itembg, labelbg;
    std::array<stage::Ptr<stage::TextLabel>, kRuneSlots> _name;
    std::array<stage::Ptr<stage::MenuButton>, kRuneSlots> addHeroBtn;
    std::array<stage::Ptr<stage::TextLabel>, kTalentLabels> skill;

private:
    ~HeroteamListUIView() override = default;

    // Opens or folds the rune panel.
    void toggleRunePanel();
    // The hero worn piece or the unworn bag piece of an equip point: the slot can be tapped.
    bool slotOffersPiece(ObjectHero& hero, int point) const;
    // The equipment list in wear mode for the point; `muteNext` keeps its opening sound off.
    void openEquipList(ObjectHero& hero, int point, bool muteNext);

    heroui::LineupPager m_pager;
    float m_pictureScale = 1.0f;
    stage::Ptr<stage::Node> m_iconLayer;    // on topNode, rebuilt on every full refresh
    stage::Ptr<stage::Node> m_equipLayer;   // on centerNode, rebuilt with the equipment
    stage::Ptr<stage::Node> m_runeContent;  // on m_layerC, rebuilt with the rune panel
    std::array<ItemStone*, kRuneSlots> m_runes{};  // owned by the ObjectManager; null empty or locked
    stage::Ptr<guidelinesLayer> m_overlay;         // kept: an ended step takes it off this view
};

class HeroteamListUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class HeroteamListUI final : public UI {
public:
    static constexpr const char* kLayoutName = "teamList";
    static constexpr const char* kLayoutFile = "HeroteamList";
    static constexpr const char* kViewClass = "HeroteamListUIView";
    static constexpr int kGroup = 0;

    HeroteamListUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
    void UpDataHeroInfo();
    void updataLayerInfo();
};
