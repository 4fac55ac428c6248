// The hero advance screen with its two other modes: advance (a hero of the same quality consumed for a
// higher grow rate), revert (one step back, or back to the previous form with the base card returned)
// and rebirth (the next form for the items of its cost row).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "BaseView.h"
#include "ModalDialogDelegate.h"
#include "PaidPressGate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/Skeleton.h"
#include "stage/TextLabel.h"

class Item;
class MainNavgView;
class MainStatusView;
class ObjectHero;

class HeroToEvolveUIView final : public BaseView, public ModalDialogDelegate {
public:
    static constexpr const char* kArmatureFile = "yingxiongjinhua/yingxiongjinhua.ExportJson";
    static constexpr const char* kArmature = "yingxiongjinhua";
    static constexpr int kHeroAttrTable = 1, kCommonItemTable = 4, kHeroRebornTable = 38;
    // HeroAttr cells.
    static constexpr int kNameCell = 2, kHpCell = 12, kAttackCell = 15, kNextFormCell = 46, kPreviousFormCell = 47,
                         kArtCell = 50;
    // CommonItem cells of the rebirth's cost icons.
    static constexpr int kItemNameCell = 1, kItemIconCell = 3, kItemQualityCell = 21;
    static constexpr int kCostPlaces = 4;
    static constexpr int kMaterialTag = 66, kArmatureTag = 110, kConfirmTag = 100, kCardTag = 5;
    static constexpr int kBodyZ = 20, kArmatureZ = 99, kDialogZ = 100, kPopZ = 99;
    enum Text : int {
        kLevelText = 10700,
        kAttackText = 10701,
        kHpText = 10702,
        kGoldText = 10703,
        kClickText = 10704,
        kAdvanceTitle = 10705,
        kRevertTitle = 10706,
        kEvolveDecText = 10707,
        kEvolveDec1Text = 10708,
        kAwardText = 10709,
        kNoMaterialText = 10710,
        kRebirthLabel = 10711,
        kRebirthLabel2 = 10712,
        kMaxOtherText = 10713,
        kNoMaterialTip = 10715,
        kMaxForm0Text = 10718,
        kMaxForm1Text = 10719,
        kRebirthLevels = 10720,
        kRebirthAttack = 10721,
        kRebirthHp = 10722,
        kRebirthTitle = 10723,
        kGemText = 10725,
        kCardText = 10726,
        kRebirthShort = 10729,
        kConfirmMaterial = 13420,
        kDialogTitle = 13727,
        kRevertButtonText = 24116,
        // General texts.
        kNoGold = 550,
        kWrongMaterial = 2007,
    };

    // V(B, L, g): B x (L + 9) as a 64-bit product, as float times 0.1f, as double times powf(1.071f, g),
    // truncated.
    static std::int64_t ShownValue(std::int64_t base, int level, int growRate);

    static HeroToEvolveUIView* create() { return BaseView::Make<HeroToEvolveUIView>(); }
    // Registers the advance armature.
    HeroToEvolveUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    void onDataUpdate(bool flag);
    void setFontType();
    void updataHeroinfo();
    void updataInfoEvolve();
    bool CheckIsHaveHero();
    std::string getNewName(int n) const;
    void itemInfoCallBack(stage::Node* sender);
    void onEvolveButton(stage::Node* sender);
    void onBackButton(stage::Node* sender);
    void onTuihuaButton(stage::Node* sender);
    void StopArmature(stage::Skeleton& armature, stage::MovementEvent type, const std::string& name);

    // Revert and rebirth.
    void updataInfoback();
    void onSureTuihuaButton(stage::Node* sender);
    void updataInfoZhuan();
    void addBornGoodsItem();
    bool IsCanButtonZhuan() const;
    static bool CheckBagItemIsEnough(int id, int count);
    void onZhuanButton(stage::Node* sender);
    // The rebirth cost row of the hero, read in (id, count) pairs; a row whose lists differ in length
    // is read up to the shorter one. Empty without a row.
    std::vector<std::pair<int, int>> RebirthCost() const;

    ObjectHero* hero() const { return m_hero; }
    ObjectHero* material() const { return m_material; }
    const std::vector<const ObjectHero*>& materials() const { return m_materials; }
    bool goldEnough() const { return m_goldEnough != 0; }
    stage::Node* root() const { return m_root.Get(); }
    stage::Skeleton* armature() const { return m_armature.Get(); }
    PaidPressGate& paidGate() { return m_paidGate; }

    // Layout members.
    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<stage::TextLabel> titleTxt, btntxt;
    stage::Ptr<stage::MenuButton> tuihuaBtn, mEvolveBtn;
    stage::Ptr<stage::Node> infoNode;
    stage::Ptr<stage::TextLabel> heroNameOld, heroLvOld, heroHpOld, heroAttOld, heroNameNew, heroLvNew, heroHpNew,
        HeroAttNew;
    stage::Ptr<stage::Node> heroEvolveNode, _maxNode, herostar, needIconbg, heroBadyBg;
    stage::Ptr<stage::TextLabel> GoldTxt, ClickTxt, NeedTxt, evolveDec, evolveDec1, evolveBtntxt, MaxDec;
    stage::Ptr<stage::Node> heroTuihuaNode, tui_Downnode, herostar_tui, heroHeadIcon, heroBadyBg1;
    stage::Ptr<stage::TextLabel> btntxt1, GemNum, AwardTxt, _tuiDec;
    stage::Ptr<stage::Node> zhuanNode, sp_before, sp_later;
    stage::Ptr<stage::TextLabel> nameOld, nameNew, lv_zhuan, att_zhuan, hp_zhuan, btntxt_zhuan;
    stage::Ptr<stage::Node> item[kCostPlaces];
    stage::Ptr<stage::Node> goldIconbg, herobady, herobady_tui, gemIcon;

private:
    ~HeroToEvolveUIView() override;
    // Whether the first material is of the hero's quality and not the hero itself.
    bool MaterialFits() const;
    void SendAdvance();
    void ShowMode(bool evolve, bool revert, bool rebirth, bool info);
    // The body and pedestal in the root node at (0.5 w, 0.48 h); whether a picture was made.
    bool AddBody(const ObjectHero& hero);
    void ShowValues(stage::TextLabel* hp, stage::TextLabel* attack, std::int64_t hpBase, std::int64_t attackBase,
                    int level, int growRate);

    stage::Ptr<stage::Node> m_root;
    ObjectHero* m_hero = nullptr;      // the ObjectManager's
    ObjectHero* m_material = nullptr;  // the ObjectManager's
    std::vector<const ObjectHero*> m_materials;
    std::vector<const Item*> m_items;  // sent with the advance; this screen never fills it
    int m_goldEnough = 1;
    stage::Ptr<stage::Skeleton> m_armature;
    PaidPressGate m_paidGate{this, "hero revert and rebirth"};
};

class HeroToEvolveUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class HeroToEvolveUI final : public UI {
public:
    static constexpr const char* kGuideName = "heroToEvolve";
    static constexpr const char* kLayoutFile = "HeroToEvolve";
    static constexpr const char* kViewClass = "HeroToEvolveUIView";
    static constexpr int kGroup = 2;

    HeroToEvolveUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
