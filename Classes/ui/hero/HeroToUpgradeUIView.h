// The hero level-up screen: every unit of the bag's experience items on a paged strip of ten, ticks
// one by one or a page at once, the preview of level and experience (never past the cap), and one
// use request for all ticked units with its animation until the answer rebuilds the screen.
#pragma once

#include <string>
#include <vector>

#include "BaseView.h"
#include "ModalDialogDelegate.h"
#include "ProgressView.h"
#include "ScrollViewPageDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

class EffectAnimation;
class Item;
class MainNavgView;
class MainStatusView;
class ObjectHero;
class ScrollViewPage;
class guidelinesLayer;

class HeroToUpgradeUIView final : public BaseView, public ScrollViewPageDelegate, public ModalDialogDelegate {
public:
    static constexpr int kUnitsPerPage = 10;
    static constexpr int kUnitsPerRow = 5;
    // Units of one rebuild at most: far above any real bag, so a broken count cannot build pages
    // without end.
    static constexpr int kUnitLimit = 2000;
    static constexpr int kExpItemType = 1;
    static constexpr int kCommonItemTable = 4;
    static constexpr int kExpCell = 11, kQualityCell = 21;
    static constexpr int kShopDialogTag = 100;
    static constexpr int kDialogZ = 100;
    static constexpr int kFrameZ = 99, kTickZ = 100, kBodyZ = 20;
    static constexpr int kMenuPriority = 9;
    static constexpr int kGuideSteps[] = {50, 51, 52, 53};
    static constexpr const char* kBarImage = "HR_BarOne_BGUp.png";
    static constexpr const char* kTickImage = "ZV_DuiHao.png";
    static constexpr const char* kEffectSheet = "levelup";
    enum Text : int {
        kTitleText = 24114,
        kBatchText = 24115,
        kConfirmText = 14013,
        kLevelText = 10700,
        kCapText = 10003,
        kFightText = 13510,
        kNothingTicked = 10407,
        kEmptyBag = 10408,
        kDialogTitle = 13727,
        kAtCap = 10615,
    };
    // Click sounds of this screen.
    enum Sound : int { kClickCommon = 0, kClickLevelUp = 6, kClickSelect = 9 };

    static HeroToUpgradeUIView* create() { return BaseView::Make<HeroToUpgradeUIView>(); }
    HeroToUpgradeUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}
    void scrollViewInitPage(stage::Node* page, int index) override;
    void scrollViewClick(stage::Point offset, stage::Point point, stage::Node* page, int index) override;
    void scrollViewScrollEnd(stage::Node* page, int index) override;

    void onDataUpdate(bool flag);
    void UpdateStates(bool flag);
    // The level and experience within it that `total` more experience gives the selected hero.
    void getTotalExp(int total, int& level, int& exp) const;
    // Shows the preview: mode 0 after a tick (the bar runs up), 1 after an untick (down).
    void expDeal(int mode);
    void itemInfoCallBack(stage::Node* sender);
    void guidFUNC();

    void onButtonClose(stage::Node* sender);
    void onButtonBatch(stage::Node* sender);
    void onButtonConfirm(stage::Node* sender);
    void onButtonUseGem1(stage::Node* sender);
    void onButtonUseGem10(stage::Node* sender);
    void onButtonUseGem100(stage::Node* sender);
    void onButtonDoGuidFunc(stage::Node* sender);
    void onButtonJumpToLeveSceneUI(stage::Node* sender);

    ObjectHero* hero() const { return m_hero; }
    const std::vector<Item*>& units() const { return m_units; }
    const std::vector<Item*>& selected() const { return m_selected; }
    const std::vector<stage::Ptr<stage::Sprite>>& markers() const { return m_markers; }
    int pageCount() const { return m_pageCount; }
    int currentPage() const { return m_currentPage; }
    int selectedExp() const { return m_selectedExp; }
    int shownLevel() const { return m_shownLevel; }
    int previewLevel() const { return m_previewLevel; }
    int previewExp() const { return m_previewExp; }
    bool tapFlag() const { return m_tapFlag != 0; }
    ScrollViewPage* strip() const { return m_strip.Get(); }
    ProgressView* bar() const { return m_bar.Get(); }
    EffectAnimation* levelUpAnimation() const { return m_levelUp.Get(); }
    stage::Node* root() const { return m_root.Get(); }

    // Layout members.
    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<stage::Node> heroUpgradeNode, heroBady, mProgressPos, useGemUpNode;
    stage::Ptr<stage::TextLabel> mHeroUITitle, heroName, heroLvl, heroLvlLimit, heroFightNum, mHeroProDes;
    stage::Ptr<stage::TextLabel> HeroExpNum, jinYanPage, sureBtnTxt, selectAll;
    stage::Ptr<stage::TextLabel> gainExp1, gainExp10, gainExp100;
    stage::Ptr<stage::TextLabel> btnName[3];

private:
    ~HeroToUpgradeUIView() override;
    static int UnitExp(const Item* unit);
    int Cap() const;
    // The preview after a change of the selected experience.
    void Repreview();
    void ShowPage(int shown, int count);
    // The gem buttons' shared rule.
    void UseGem();

    stage::Ptr<stage::Node> m_root;
    int m_pageCount = 0;
    stage::Ptr<ScrollViewPage> m_strip;
    ObjectHero* m_hero = nullptr;  // the ObjectManager's
    std::vector<Item*> m_units;     // the bag's
    std::vector<Item*> m_selected;  // the bag's
    std::vector<stage::Ptr<stage::Sprite>> m_markers;
    int m_unitCount = 0;
    stage::Ptr<ProgressView> m_bar;
    int m_currentPage = 0;
    int m_selectedExp = 0;
    int m_shownLevel = 1;
    int m_previewLevel = 1;
    int m_previewExp = 0;
    stage::Ptr<EffectAnimation> m_levelUp;
    int m_tapFlag = 0;
    stage::Ptr<guidelinesLayer> m_guide;
};

class HeroToUpgradeUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class HeroToUpgradeUI final : public UI {
public:
    static constexpr const char* kGuideName = "heroUpgrade";
    static constexpr const char* kLayoutFile = "HeroUpgrade";
    static constexpr const char* kViewClass = "HeroUpgradeUIView";
    static constexpr int kGroup = 2;

    HeroToUpgradeUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
    void doGuidFUNC();
};
