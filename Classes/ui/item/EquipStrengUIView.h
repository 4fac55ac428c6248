// The equipment strengthening screen: one press or an automatic run for gold, checked against the
// player's gold and level cap first, then the server's steps played back one by one with the level,
// the attribute gain, a floating "+n" and an effect; arrows step through the wearer's other pieces.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "BaseView.h"
#include "UI.h"
#include "guidelinesLayer.h"
#include "item/EquipLookups.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

class EquipBtn;
class ItemEquip;
class MainNavgView;
class MainStatusView;
namespace stage {
class Skeleton;
}  // namespace stage

class EquipStrengUIView final : public BaseView {
public:
    static constexpr const char* kArmatureFile = "qianghuatexiao/qianghuatexiao.ExportJson";
    static constexpr const char* kArmature = "qianghuatexiao";
    static constexpr const char* kPlaybackTimer = "showEquipNature";
    static constexpr float kFirstStepDelay = 0.1f;
    static constexpr float kStepInterval = 0.8f;
    static constexpr int kGainTipTag = 10124;
    static constexpr int kEffectSound = 5;

    static EquipStrengUIView* create() { return BaseView::Make<EquipStrengUIView>(); }
    // Registers the effect's armature.
    EquipStrengUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    void onDataUpdate(bool rebuild);
    // One display step; also the playback's timer.
    void showEquipNature(float dt);
    // What the piece carries: 21 attack and HP, 1 attack, 2 HP, -1 neither.
    static int judgeHaveNature(const ItemEquip& piece);
    // Lines one and two of the attributes at `level` and at `next`.
    std::array<equipui::NatureLine, 2> getStrengthenQuality(int level, int next) const;
    // 1 gives text 10701 (attack), 2 text 10702 (HP), any other -1.
    static int getDesID(int type);
    // The attribute of that text at a strengthen level; 0 for another text or no piece.
    std::int64_t getValue(int textId, int level) const;

    void equipStrengBtnOnce(stage::Node* sender);
    void equipStrengAutoBtnOnce(stage::Node* sender);
    void equipStrengBackBtn(stage::Node* sender);
    void onButtonDirectionLeft(stage::Node* sender);
    void onButtonDirectionRight(stage::Node* sender);
    // Tutorial step 67's hole: the campaign map.
    void onButtonJumpToLeveSceneUI(stage::Node* sender);
    void guidFUNC();

    // The piece shown; null when the bag holds none.
    ItemEquip* piece() const { return m_piece; }
    int stepIndex() const { return m_stepIndex; }
    bool playing() const { return m_playing; }
    EquipBtn* icon() const { return m_icon.Get(); }
    stage::Skeleton* effect() const { return m_effect.Get(); }
    guidelinesLayer* guideLayer() const { return guidelinesLayer::hostedBy(this, m_guideLayer.Get()); }

    // Layout members.
    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<stage::TextLabel> m_goldTxtNum, m_equipName, m_equipLvNum, m_equipOne, m_equipTwo;
    stage::Ptr<stage::TextLabel> m_titleTxt, m_goldTxt, m_needTxt, m_autoEvolve, m_oneEvolve;
    stage::Ptr<stage::Sprite> m_herobady, m_herostar, m_goldSp, m_strengSp;
    stage::Ptr<stage::Node> m_heroEvolveNode;
    stage::Ptr<stage::Menu> m_directionMenu;

private:
    ~EquipStrengUIView() override = default;

    // The piece a press works on: the one selected, else the bag's first.
    static ItemEquip* pressedPiece();
    // Checks gold and the level cap, then asks the server.
    void strengthen(int kind);
    // Moves the selection to the wearer's next worn piece in the direction (+1 or -1).
    void stepWorn(int direction);

    ItemEquip* m_piece = nullptr;  // owned by the ObjectManager
    int m_stepIndex = 0;
    bool m_playing = false;  // the steps of a fresh answer are on show
    stage::Ptr<EquipBtn> m_icon;
    stage::Ptr<stage::Sprite> m_goldIcon;
    stage::Ptr<stage::Skeleton> m_effect;
    stage::Ptr<guidelinesLayer> m_guideLayer;  // kept: an ended step takes it off this view
};

class EquipStrengUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class EquipStrengUi final : public UI {
public:
    static constexpr const char* kLayoutName = "EquipStrengUi";
    static constexpr const char* kLayoutFile = "equipmentStrengView";
    static constexpr const char* kViewClass = "EquipStrengUIView";
    static constexpr int kGroup = 3;

    EquipStrengUi();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
