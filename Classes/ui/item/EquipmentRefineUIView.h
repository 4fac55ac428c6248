// The equipment refine screen: raises a piece's refine level by consuming a second piece of the same
// grade and point and gold; previews the attributes before and after, picks a material by itself or
// through the equipment list, asks before consuming a worked material, and from level 10 shows the
// finished (perfect) panel instead.
#pragma once

#include <map>
#include <string>

#include "BaseView.h"
#include "ModalDialogDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

class ItemEquip;
class MainNavgView;
class MainStatusView;
class ModalDialogView;
namespace stage {
class Skeleton;
}  // namespace stage

class EquipmentRefineUIView final : public BaseView, public ModalDialogDelegate {
public:
    static constexpr const char* kArmatureFile = "zhuangbeijinglian/zhuangbeijinglian.ExportJson";
    static constexpr const char* kArmature = "zhuangbeijinglian";
    static constexpr int kMaxLevel = 10;
    static constexpr int kAskDialogTag = 100;
    static constexpr int kAskDialogZ = 100;
    static constexpr int kEnterSound = 10;

    // The bound labels, null-terminated: the layout names each one so.
    static const char* const kLabelNames[];

    static EquipmentRefineUIView* create() { return BaseView::Make<EquipmentRefineUIView>(); }
    // Registers the effect's armature.
    EquipmentRefineUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // Plays the screen's opening sound.
    void LayoutLoaded() override;

    void dialogDidClick(int button, ModalDialogView* dialog) override;

    void onDataUpdate(bool rebuild);
    // The before/after panel for the target level (capped at 10).
    void updateBaseRefine(int target);
    void updateEquipIcon();

    // The material: the one selected when it is equipment, else the first piece of the bag that may
    // serve (kept as the selection); null, with the selection cleared, when none may.
    ItemEquip* judgeHaveMatriel();
    // Whether `candidate` may be consumed to refine `piece`: another piece of the bag, not worn, of
    // the same grade and point.
    static bool isMaterialFor(const ItemEquip& piece, const ItemEquip& candidate);
    // Text 10500 + point for points 1..6, else -1.
    static int getPartNameId(int point);

    void onButtonClose(stage::Node* sender);
    void onButtonRefine(stage::Node* sender);
    void onButtonGoods(stage::Node* sender);

    // A bound label by its layout name; null when the layout has none.
    stage::TextLabel* Label(const std::string& name) const;
    stage::Skeleton* effect() const { return m_effect.Get(); }
    stage::Node* iconNode() const { return m_iconNode.Get(); }
    stage::Node* perfectNode() const { return m_perfectNode.Get(); }

    // Layout members besides the labels.
    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<stage::Node> m_infoNode, m_levelOpenAttr, m_topNode, m_equipRefineNode, m_wanmeiNode;
    stage::Ptr<stage::Sprite> m_mainArrow2, m_appendArrow2, m_equipBady, m_equipStar, m_comsumeGoldIcon;
    stage::Ptr<stage::MenuButton> m_equipIcon, m_ensureBtn;

private:
    ~EquipmentRefineUIView() override = default;

    static ItemEquip* selectedPiece();
    // The selection read as equipment: anything else is no material.
    static ItemEquip* selectedMaterial();
    // Sends the refine, plays the effect and, when gold covers the cost, lets the material go.
    void refineNow(ItemEquip& piece, ItemEquip& material);
    void setText(const char* label, const std::string& text);
    void show(const char* label, bool visible);

    std::map<std::string, stage::Ptr<stage::TextLabel>> m_labels;
    stage::Ptr<stage::Node> m_iconNode;     // under "equipRefineNode"; rebuilt on every refresh
    stage::Ptr<stage::Node> m_perfectNode;  // under "wanmeiNode"
    stage::Ptr<stage::Skeleton> m_effect;
};

class EquipmentRefineUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class EquipmentRefineUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "EquipmentJinlian";
    static constexpr const char* kViewClass = "EquipmentRefineUIView";
    static constexpr int kGroup = 3;

    EquipmentRefineUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
