// The hero awakening screen: the stages of the hero's kind with the bonuses reached so far, the next
// stage's four costs against what the player holds, the awaken request, and the animation when the
// answer raises the hero's awakening level. (Its equipment variant, mode 1, is opened by nothing.)
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "BaseView.h"
#include "DBRecord.h"
#include "PaidPressGate.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/Skeleton.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

class ObjectHero;

class EquipmentConsiceUIView final : public BaseView, public TableViewExDelegate {
public:
    // Which page the screen shows when it opens: 2 awakening (the line-up detail sets it), 1 the
    // equipment variant. Nothing sets it back.
    static inline int CREATE_LAYER_TYPE = 1;

    static constexpr int kAwakeMode = 2, kEquipMode = 1;
    static constexpr int kHeroAwakeTable = 80, kHeroAttrTable = 1, kCommonItemTable = 4;
    // HeroAwake cells.
    enum AwakeCell : int {
        kKindCell = 1,
        kStageCell = 2,
        kGoldCell = 3,
        kBadgeCell = 4,
        kItemCell = 5,
        kItemCountCell = 6,
        kSpareCell = 7,
        kType1Cell = 8,
        kValue1Cell = 9,
        kType2Cell = 10,
        kValue2Cell = 11,
        kTitleCell = 14,
        kDescCell = 15,
    };
    static constexpr int kAttrTypes = 14;
    static constexpr int kCostSlots = 4;
    static constexpr int kArmatureTag = 10086, kArmatureZ = 99;
    static constexpr const char* kArmatureFile = "yingxiongjinhua/yingxiongjinhua.ExportJson";
    static constexpr const char* kArmature = "yingxiongjinhua";
    static constexpr const char* kAwakeSound = "achieveFinsh.wav";
    enum Text : int {
        kEquipTitle = 28001,
        kReachedLine = 28003,
        kAheadLine = 28004,
        kFullText = 28006,
        kAwakeTitle = 28007,
        kNoStageText = 28009,
        kDescText = 20021,
        kAttrDescText = 28211,
        kAwakenedTip = 28212,
        kGoldName = 13604,
        kBadgeName = 13609,
        kAttrFirst = 28100,
        // General texts of the refusals.
        kItemShort = 1043,
        kGoldShort = 2122,
        kBadgeShort = 2123,
        kNoSpare = 2128,
    };
    // Rule rows the rules screen shows for this screen's description button.
    static constexpr int kAwakeRule = 3, kEquipRule = 2;

    static EquipmentConsiceUIView* create() { return BaseView::Make<EquipmentConsiceUIView>(); }
    // Registers the awakening armature.
    EquipmentConsiceUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane*) override { return m_stages.size(); }
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}

    void onDataUpdate(bool full);
    // The attribute text of a type 0..13 with its value; empty for any other type.
    static void setAttrStr(std::string& buffer, int type, int value);
    // Spare copies of the next stage's hero (the awakened hero itself counts too).
    int SpareHeroes() const;
    // Summed counts of the goods container's items of that table id.
    static int HeldItems(int tableId);

    void onButtonClose(stage::Node* sender);
    void onButtonDesc(stage::Node* sender);
    void onButtonConsice(stage::Node* sender);
    void onButtonAttr(stage::Node* sender);
    void onButtonExit(stage::Node* sender);
    void stopArmature(stage::Skeleton& armature, stage::MovementEvent type, const std::string& name);

    const std::vector<DBRecord>& stages() const { return m_stages; }
    const DBRecord& currentStage() const { return m_current; }
    const DBRecord& nextStage() const { return m_next; }
    int lastLevel() const { return m_lastLevel; }
    stage::Skeleton* armature() const { return m_armature.Get(); }
    stage::TablePane* table() const { return m_table.Get(); }
    PaidPressGate& awakeGate() { return m_awakeGate; }

    // Layout members.
    stage::Ptr<stage::TextLabel> mTitleLB, mDescLB, mEquipFullLB, mEquipNameLB, mEquipLVPICLB, mAttrDescLB;
    stage::Ptr<stage::Node> mMainND, mAttrND;
    stage::Ptr<stage::Sprite> mEquipementSP, mStarSP, mEquipNameBgSP, mHeroSP, mCostPicSP, mEquipLVPICSP;
    stage::Ptr<stage::MenuButton> mConsiceBTN, mAttrBTN;
    stage::Ptr<stage::Sprite> mCostSP[kCostSlots], mIconSP[kCostSlots];
    stage::Ptr<stage::TextLabel> mCostLB1[kCostSlots], mCostLB2[kCostSlots];
    stage::Ptr<stage::TextLabel> mAttrLB[kAttrTypes];

private:
    ~EquipmentConsiceUIView() override;
    static ObjectHero* Hero();
    void ShowFull();
    void FillCosts(const ObjectHero& hero);
    // A new sprite of the picture at the old one's place and scale, in "mMainND"; the old one goes.
    void Replace(stage::Ptr<stage::Sprite>& slot, const std::string& picture);

    stage::Ptr<stage::Skeleton> m_armature;
    int m_lastLevel = -1;
    std::vector<DBRecord> m_stages;
    DBRecord m_current, m_next;
    stage::Ptr<stage::TablePane> m_table;
    PaidPressGate m_awakeGate{this, "hero awakening"};
};

class EquipmentConsiceUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class EquipmentConsiceUI final : public UI {
public:
    static constexpr const char* kGuideName = "EquipmentConsice";
    static constexpr const char* kLayoutFile = "EquipmentConsice";
    static constexpr const char* kViewClass = "EquipmentConsiceUIView";
    static constexpr int kGroup = 3;

    EquipmentConsiceUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpdateData();
};
