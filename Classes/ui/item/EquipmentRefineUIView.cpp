// The refine screen: binding, the material rule, the refresh with its before/after panel, icons and
// perfect panel, the material and refine buttons with the question dialog; the controller.
#include "item/EquipmentRefineUIView.h"

#include <algorithm>

#include "DataPool.h"
#include "EquipBtn.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "ItemData.h"
#include "ItemEquip.h"
#include "LoadPvrCczImage.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "ModalDialogView.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "SoundSystem.h"
#include "TextFormat.h"
#include "item/EquipLookups.h"
#include "stage/Skeleton.h"

namespace {

using equipui::Click;
using equipui::kFont;
using equipui::OwnPlayer;
using equipui::Pool;
using equipui::Push;
using equipui::Tip;
using equipui::UiText;
using equipui::Window;

// Passed by BindMember to assignMember with the name of the member being bound.
constexpr const char* kSourceFile = "jni/../../Classes/ui/Q_EquipmentRefineUIView";

// Base of the part names: getPartNameId adds an equip point from 1 to 6, so the ids in use are
// 10501 to 10506.
constexpr int kPartText = 10500;
constexpr int kAttackText = 10701;
constexpr int kHpText = 10702;
constexpr int kInfoTexts[] = {10900, 10901};
constexpr int kNoBonusText = 10902;
constexpr int kHpBonusText = 10903;
constexpr int kAttackBonusText = 10904;
// Caption of the refine button while the piece is below kMaxLevel; onDataUpdate replaces it with
// kPerfectCaption once that level is reached.
constexpr int kRefineCaption = 10906;
constexpr int kClickText = 10907;
constexpr int kNeedText = 10908;
constexpr int kTipTexts[] = {10909, 10910};
constexpr int kLevelText = 10911;
constexpr int kTitleText = 10913;
// Stands in the third info line when the piece has refine bonuses but the layout bound no
// levelOpenAttr node to show them in.
constexpr int kBonusMissingText = 10915;
constexpr int kPerfectCaption = 10916;
constexpr int kNoMaterialText = 10918;
constexpr int kAskText = 13421;
constexpr int kAskTitle = 13727;

// Names of the numbered labels, as the layout writes them.
std::string Numbered(const char* pattern, int n) {
    // The pattern holds one %d: "heroInfoDec%d" with 2 gives "heroInfoDec2", which must match an
    // entry of kLabelNames to be found.
    return TextFormat::Format(pattern, n);
}

// The refine bonus of a type at a level as its text shows it: a percentage.
std::string BonusText(int textId, const ItemEquip& piece, int type, int level) {
    // getRefineValue gives a fraction, so it is scaled by 100 for the text: 0.25 is handed to the
    // format as 25.0. The text behind textId must therefore take one floating point argument.
    return TextFormat::Format(UiText(textId).c_str(),
                              100.0 * static_cast<double>(piece.getRefineValue(type, level)));
}

// Builds a piece's icon with its refine level and GetStart() value on it. It may return null, so
// callers test it; they also place it and add it to a parent, as the icon has neither here.
EquipBtn* PieceIcon(const ItemEquip& piece) {
    EquipBtn* icon =
        EquipBtn::createInst(piece.GetTableData().GetInt(37, 0), piece.GetIcon(), piece.GetCompletionLvl());
    if (icon) icon->addStrengLevel(piece.GetStart());
    return icon;
}

}  // namespace

// The labels BindMember accepts, ended by nullptr because its loop runs until a null entry. A
// label left out of this list never gets into m_labels, and setText and show then pass over it
// silently.
const char* const EquipmentRefineUIView::kLabelNames[] = {"heroNameOld",
                                                          "heroNameNew",
                                                          "heroLvOld",
                                                          "heroLvNew",
                                                          "heroHpOld",
                                                          "heroHpNew",
                                                          "heroAttOld",
                                                          "heroAttNew",
                                                          "heroInfoDec0",
                                                          "heroInfoDec1",
                                                          "heroInfoDec2",
                                                          "equipAppendOld1",
                                                          "equipAppendNew1",
                                                          "equipAppendOld2",
                                                          "equipAppendNew2",
                                                          "titleTxt",
                                                          "goldTxt",
                                                          "NeedTxt",
                                                          "clickTxt",
                                                          "ensureNameBtn",
                                                          "equipRefineTip1",
                                                          "equipRefineTip2",
                                                          "wanmeiHeroName",
                                                          "wanmeiHeroLv",
                                                          "wanmeiHeroHp",
                                                          "wanmeiHeroAtt",
                                                          "wanmeiDec0",
                                                          "wanmeiDec1",
                                                          "wanmeiDec2",
                                                          "wanmeieEquipAppend1",
                                                          "wanmeieEquipAppend2",
                                                          nullptr};

// --- EquipmentRefineUIView ------------------------------------------------------------------------

EquipmentRefineUIView::EquipmentRefineUIView() {
    TrackAs("EquipmentRefineUIView");
    // Requested when the view is made, ahead of refineNow, which creates the kArmature skeleton at
    // the moment of the refine.
    if (LoadPvrCczImage* sheets = LoadPvrCczImage::GetSingletonPtr()) sheets->LoadArmature(kArmatureFile);
}

// Maps the layout's selector names to the tap methods. The handlers capture this, so they must not
// be called after the view is gone. An unknown selector yields an empty handler.
stage::MenuButton::Handler EquipmentRefineUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onButtonClose") return [this](stage::Node* sender) { onButtonClose(sender); };
    if (selector == "onButtonRefine") return [this](stage::Node* sender) { onButtonRefine(sender); };
    if (selector == "onButtonGoods") return [this](stage::Node* sender) { onButtonGoods(sender); };
    return {};
}

// Tries the labels first, then the plain nodes, the sprites and the four members with types of
// their own. Labels are kept in a map by name, the rest in typed fields. A name found nowhere
// returns false.
bool EquipmentRefineUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    for (const char* const* label = kLabelNames; *label; ++label)
        if (name == *label) return assignMember(m_labels[name], node, *label, f);
    // Pairs of layout name and pointer to member, so that another plain node needs one more row
    // here and a field in the class.
    static const struct {
        const char* name;
        stage::Ptr<stage::Node> EquipmentRefineUIView::*member;
    } kNodes[] = {
        {"infoNode", &EquipmentRefineUIView::m_infoNode},
        {"levelOpenAttr", &EquipmentRefineUIView::m_levelOpenAttr},
        {"topNode", &EquipmentRefineUIView::m_topNode},
        {"equipRefineNode", &EquipmentRefineUIView::m_equipRefineNode},
        {"wanmeiNode", &EquipmentRefineUIView::m_wanmeiNode},
    };
    for (const auto& entry : kNodes)
        if (name == entry.name) return assignMember(this->*entry.member, node, entry.name, f);
    static const struct {
        const char* name;
        stage::Ptr<stage::Sprite> EquipmentRefineUIView::*member;
    } kSprites[] = {
        {"mainArrow2", &EquipmentRefineUIView::m_mainArrow2},
        {"appendArrow2", &EquipmentRefineUIView::m_appendArrow2},
        {"equipBady", &EquipmentRefineUIView::m_equipBady},
        {"equipStar", &EquipmentRefineUIView::m_equipStar},
        {"comsumeGoldIcon", &EquipmentRefineUIView::m_comsumeGoldIcon},
    };
    for (const auto& entry : kSprites)
        if (name == entry.name) return assignMember(this->*entry.member, node, entry.name, f);
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    if (name == "equipIcon") return assignMember(m_equipIcon, node, "equipIcon", f);
    if (name == "ensureBtn") return assignMember(m_ensureBtn, node, "ensureBtn", f);
    return false;
}

// Plays the entering sound and fills nothing: texts, icons and numbers wait for
// onDataUpdate(true).
void EquipmentRefineUIView::LayoutLoaded() {
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playEnterViewEffect(kEnterSound, false);
}

// Looks up with find instead of operator[], so asking for a label that was never bound gives null
// and adds no entry to the map.
stage::TextLabel* EquipmentRefineUIView::Label(const std::string& name) const {
    auto it = m_labels.find(name);
    return it == m_labels.end() ? nullptr : it->second.Get();
}

// A label missing from the layout is skipped, which lets the refresh code write its texts without
// testing for each one.
void EquipmentRefineUIView::setText(const char* label, const std::string& text) {
    if (stage::TextLabel* found = Label(label)) {
        found->SetFontName(kFont);
        found->SetText(text);
    }
}

void EquipmentRefineUIView::show(const char* label, bool visible) {
    if (stage::TextLabel* found = Label(label)) found->SetVisible(visible);
}

ItemEquip* EquipmentRefineUIView::selectedPiece() {
    const DataPool* pool = Pool();
    return pool ? pool->selectEquip : nullptr;
}

// selectItem can hold an item of another class, so the class is tested before the cast. Anything
// that is not equipment counts as no material.
ItemEquip* EquipmentRefineUIView::selectedMaterial() {
    const DataPool* pool = Pool();
    Item* item = pool ? pool->selectItem : nullptr;
    return item && item->GetClass() == ITEM_CLASS_EQUIP ? static_cast<ItemEquip*>(item) : nullptr;
}

// A material is another piece, not worn, with the same grade and the same equip point. For a grade
// 4 piece at point 2, an unworn grade 4 piece at point 2 fits, whatever its refine level; one at
// point 3 does not.
bool EquipmentRefineUIView::isMaterialFor(const ItemEquip& piece, const ItemEquip& candidate) {
    return candidate.GetGUID() != piece.GetGUID() && !candidate.isEquiped() &&
           candidate.GetstrengPinNum() == piece.GetstrengPinNum() &&
           candidate.getEquipPoint() == piece.getEquipPoint();
}

// Returns the chosen material, or chooses one. Equipment already in selectItem is returned as it
// is; otherwise the first fitting bag piece is written to selectItem, or null if none fits. The
// call therefore changes the shared DataPool, and later selectedMaterial calls see the result.
ItemEquip* EquipmentRefineUIView::judgeHaveMatriel() {
    if (ItemEquip* selected = selectedMaterial()) return selected;
    DataPool* pool = Pool();
    const ItemEquip* piece = selectedPiece();
    if (!pool || !piece) return nullptr;
    for (ItemEquip* candidate : equipui::BagPieces())
        if (isMaterialFor(*piece, *candidate)) {
            pool->selectItem = candidate;
            return candidate;
        }
    pool->selectItem = nullptr;
    return nullptr;
}

// Turns an equip point into the id of its name: 1 gives 10501 and 6 gives 10506. Points outside 1
// to 6 give -1.
int EquipmentRefineUIView::getPartNameId(int point) {
    return point >= 1 && point <= 6 ? kPartText + point : -1;
}

// Refreshes the navigation and status bars in any case, and the refine panel only for a rebuild
// with a piece selected. The panel is then filled in a fixed order: material, target level, before
// and after columns, icons, and last the perfect panel, which reuses texts set before it.
void EquipmentRefineUIView::onDataUpdate(bool rebuild) {
    if (mMainNavg) {
        mMainNavg->m_enabled = true;
        mMainNavg->onDataUpdate(rebuild);
    }
    if (mMainStatus) mMainStatus->onDataUpdate(rebuild);
    ItemEquip* piece = selectedPiece();
    if (!rebuild || !piece) return;

    // Icons are added anew on each rebuild, so the old holder goes with all its children;
    // otherwise the new icons would pile up on the previous ones.
    if (m_iconNode) m_iconNode->RemoveFromParent(true);
    m_iconNode = stage::Node::Create();
    if (m_equipRefineNode) m_equipRefineNode->AddChild(m_iconNode.Get());
    setText("titleTxt", UiText(kTitleText));
    for (int i = 0; i < 2; ++i) setText(Numbered("heroInfoDec%d", i).c_str(), UiText(kInfoTexts[i]));
    setText("ensureNameBtn", UiText(kRefineCaption));
    setText("clickTxt", UiText(kClickText));
    // The labels count from 1 and the text array from 0: equipRefineTip1 takes text 10909 and
    // equipRefineTip2 takes 10910.
    for (int i = 0; i < 2; ++i) setText(Numbered("equipRefineTip%d", i + 1).c_str(), UiText(kTipTexts[i]));

    // Must run before updateEquipIcon, which reads the material back from the DataPool and would
    // otherwise miss one chosen automatically here.
    const ItemEquip* material = judgeHaveMatriel();
    if (stage::TextLabel* need = Label("NeedTxt")) {
        if (material) {
            setText("NeedTxt", material->GetEName(-1));
            GameHelper::setFontColor(need, material->GetTableData().GetInt(37, 0));
        } else {
            // With no material the label says what is needed: for a grade 4 piece at point 2 the
            // text is filled with 4 and text 10502.
            setText("NeedTxt", TextFormat::Format(UiText(kNeedText).c_str(), piece->GetstrengPinNum(),
                                                  UiText(getPartNameId(piece->getEquipPoint()))));
        }
    }

    const int level = piece->GetCompletionLvl();
    // A refine adds one level plus the material's own refine level. A piece at 2 with a material
    // at 1 aims at 2 + 1 + 1 = 4; without a material the preview assumes a plain one and aims at
    // 3. The sum can pass kMaxLevel, and updateBaseRefine caps it for its columns.
    const int target = level + 1 + (material ? material->GetCompletionLvl() : 0);
    const std::string infoTwo = Numbered("heroInfoDec%d", 2);
    // The bonus node and the third info line exclude each other: the node takes the line's place
    // for a piece with bonuses, and the line says there are none for a piece without.
    if (piece->HaveIsRefineAdd()) {
        if (m_levelOpenAttr) {
            show(infoTwo.c_str(), false);
            m_levelOpenAttr->SetVisible(true);
            setText("equipAppendOld1", BonusText(kHpBonusText, *piece, ItemEquip::HP, -1));
            setText("equipAppendNew1", BonusText(kHpBonusText, *piece, ItemEquip::HP, target));
            setText("equipAppendOld2", BonusText(kAttackBonusText, *piece, ItemEquip::ATTACK, -1));
            setText("equipAppendNew2", BonusText(kAttackBonusText, *piece, ItemEquip::ATTACK, target));
        } else {
            setText(infoTwo.c_str(), UiText(kBonusMissingText));
        }
    } else {
        if (m_levelOpenAttr) m_levelOpenAttr->SetVisible(false);
        setText(infoTwo.c_str(), UiText(kNoBonusText));
        show(infoTwo.c_str(), true);
    }

    // Fills the old column before the perfect panel below copies its labels.
    updateBaseRefine(target);
    updateEquipIcon();

    // The perfect panel is taken down on each rebuild and put up again only at the top level, so
    // that it does not stay when a piece of a lower level is shown next.
    if (m_perfectNode) m_perfectNode->RemoveFromParent(true);
    m_perfectNode = nullptr;
    if (m_wanmeiNode) m_wanmeiNode->SetVisible(false);
    // Below the top level the refresh ends here. What follows turns the screen into the perfect
    // panel, with no material, cost or button.
    if (level < kMaxLevel) return;
    if (m_wanmeiNode) m_wanmeiNode->SetVisible(true);
    if (m_infoNode) m_infoNode->SetVisible(false);
    if (m_ensureBtn) m_ensureBtn->SetVisible(false);
    setText("ensureNameBtn", UiText(kPerfectCaption));
    // updateEquipIcon has just filled this node with the gold picture, the icons and the stars.
    // They are cleared because the perfect panel draws the piece and its stars in a node of its
    // own.
    if (m_iconNode) m_iconNode->RemoveAllChildren(true);
    if (m_equipIcon) m_equipIcon->SetVisible(false);
    if (m_comsumeGoldIcon) m_comsumeGoldIcon->SetVisible(false);
    for (const char* label : {"goldTxt", "NeedTxt", "clickTxt"}) show(label, false);
    m_perfectNode = stage::Node::Create();
    if (m_wanmeiNode) m_wanmeiNode->AddChild(m_perfectNode.Get());
    if (EquipBtn* icon = PieceIcon(*piece)) {
        icon->SetScale(1.0f);
        if (m_equipBady) icon->SetPosition(m_equipBady->Position());
        m_perfectNode->AddChild(icon);
    }
    if (m_equipStar)
        GameHelper::addStarToHeroOrItem(m_perfectNode.Get(), m_equipStar->Position(),
                                        piece->GetstrengPinNum(), 1);
    // Takes text and colour from the old name label, so both show the grade's colour. If the
    // layout has no such label, the name comes from the piece itself.
    if (stage::TextLabel* name = Label("wanmeiHeroName")) {
        const stage::TextLabel* old = Label("heroNameOld");
        setText("wanmeiHeroName", old ? old->Text() : piece->GetEName(-1));
        if (old) name->SetColor(old->Color());
    }
    // Target and source labels. Copying finished texts keeps the perfect panel equal to the old
    // column without computing the values again.
    const std::pair<const char*, std::string> copies[] = {{"wanmeiHeroLv", "heroLvOld"},
                                                          {"wanmeiHeroHp", "heroHpOld"},
                                                          {"wanmeiHeroAtt", "heroAttOld"},
                                                          {"wanmeiDec0", Numbered("heroInfoDec%d", 0)},
                                                          {"wanmeiDec1", Numbered("heroInfoDec%d", 1)},
                                                          {"wanmeieEquipAppend1", "equipAppendOld1"},
                                                          {"wanmeieEquipAppend2", "equipAppendOld2"}};
    // A source the layout did not bind is passed over, and its target keeps the text it had.
    for (const auto& [to, from] : copies)
        if (const stage::TextLabel* source = Label(from)) setText(to, source->Text());
    show("wanmeiDec2", false);
}

// Fills the before and after columns: name, level, HP and attack, now and after the refine. The
// target may lie above kMaxLevel.
void EquipmentRefineUIView::updateBaseRefine(int target) {
    const ItemEquip* piece = selectedPiece();
    if (!piece) return;
    const int level = piece->GetCompletionLvl();
    // The after column stops at the top level: a piece one below it with a material at level 2
    // aims two levels too high and is shown at kMaxLevel.
    const int shown = std::min(target, kMaxLevel);
    const int grade = piece->GetstrengPinNum();
    setText("heroNameOld", piece->GetEName(-1));
    setText("heroNameNew", piece->GetEName(shown));
    for (const char* name : {"heroNameOld", "heroNameNew"}) GameHelper::setFontColor(Label(name), grade);
    setText("heroLvOld", TextFormat::Format(UiText(kLevelText).c_str(), level));
    setText("heroLvNew", TextFormat::Format(UiText(kLevelText).c_str(), shown));

    // Gives NatureLines the piece's attack or HP at a refine level, picked by text id. Other ids
    // count as 0.
    auto value = [piece](int textId, int at) -> std::int64_t {
        if (textId == kAttackText) return piece->getSAttackP(at);
        if (textId == kHpText) return piece->getSHpP(at);
        return 0;
    };
    const std::array<equipui::NatureLine, 2> lines = equipui::NatureLines(*piece, level, shown, value, true);
    const char* const names[2][2] = {{"heroHpOld", "heroHpNew"}, {"heroAttOld", "heroAttNew"}};
    for (int i = 0; i < 2; ++i) {
        // An absent line hides both of its labels, and a present one shows them again after an
        // earlier piece had hidden them.
        const bool present = !lines[i].before.empty();
        setText(names[i][0], lines[i].before);
        setText(names[i][1], lines[i].after);
        show(names[i][0], present);
        show(names[i][1], present);
    }
    // The second arrow belongs to the second line and disappears with it.
    if (m_mainArrow2) m_mainArrow2->SetVisible(!lines[1].before.empty());
    // At the top level there is no after state, so the new column is hidden. This has to follow
    // the loop above, which makes present lines visible.
    if (level >= kMaxLevel)
        for (const char* name : {"heroNameNew", "heroLvNew", "heroHpNew", "heroAttNew"}) show(name, false);
}

// Puts the gold picture, the piece, its stars and the material into m_iconNode, using the layout's
// sprites as position marks. onDataUpdate must have created that node empty just before.
void EquipmentRefineUIView::updateEquipIcon() {
    const ItemEquip* piece = selectedPiece();
    if (!piece || !m_iconNode) return;
    if (stage::Sprite* gold = equipui::GoldPicture()) {
        if (m_comsumeGoldIcon) gold->SetPosition(m_comsumeGoldIcon->Position());
        m_iconNode->AddChild(gold);
    }
    if (EquipBtn* icon = PieceIcon(*piece)) {
        // The layout's sprite only marks the place; it is hidden once the real icon stands there.
        if (m_equipBady) {
            icon->SetPosition(m_equipBady->Position());
            m_equipBady->SetVisible(false);
        }
        m_iconNode->AddChild(icon);
    }
    if (m_equipStar)
        GameHelper::addStarToHeroOrItem(m_iconNode.Get(), m_equipStar->Position(), piece->GetstrengPinNum(),
                                        1);
    // Shown first, since an earlier refresh may have hidden the slot under a material. It is
    // hidden again below if a material's icon takes its place, and otherwise stays as the empty
    // slot to tap.
    if (m_equipIcon) m_equipIcon->SetVisible(true);
    const ItemEquip* material = selectedMaterial();
    if (material)
        if (EquipBtn* icon = PieceIcon(*material)) {
            // The material's icon takes the slot's place, and its tap: another material may be chosen.
            if (m_equipIcon) {
                icon->SetPosition(m_equipIcon->Position());
                m_equipIcon->SetVisible(false);
            }
            icon->setSelector(this, &EquipmentRefineUIView::onButtonGoods);
            m_iconNode->AddChild(icon);
        }
    std::string cost;
    // The price depends on the material's refine level, with -1 passed when there is none. A
    // negative price is raised to 0 before the cast, because -1 as a 32-bit unsigned number would
    // read 4294967295.
    GameHelper::getNumber(
        cost, static_cast<unsigned>(
                  std::max(piece->GetRefinePayNum(material ? material->GetCompletionLvl() : -1), 0)));
    setText("goldTxt", cost);
}

void EquipmentRefineUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_EQUIP_FEFINE_CLOSE);
    Click();
}

// Opens the equipment list to choose another material. With none selected and no fitting piece in
// the bag, the tap does nothing and makes no sound.
void EquipmentRefineUIView::onButtonGoods(stage::Node*) {
    if (!judgeHaveMatriel()) return;
    // 2 is the list's kMaterial mode. It is set before the event because the list view reads the
    // mode when it is constructed.
    if (DataPool* pool = Pool()) pool->equipListType = 2;
    Push(GAME_EVENT_EQUIP_LIST_SHOW);
    Click();
}

// Three outcomes: a tip without a material, a question for a material already strengthened or
// refined, or the refine at once. A material with GetStart() 0 and refine level 0 goes straight
// through; 1 in either asks first.
void EquipmentRefineUIView::onButtonRefine(stage::Node*) {
    ItemEquip* piece = selectedPiece();
    if (!piece || !OwnPlayer()) return;
    ItemEquip* material = selectedMaterial();
    if (!material) {
        Tip(UiText(kNoMaterialText));
    } else if (material->GetStart() > 0 || material->GetCompletionLvl() > 0) {
        // A worked material is consumed with its work: ask first.
        if (ModalDialogView* dialog = ModalDialogView::createDialog(UiText(kAskText), UiText(kAskTitle), this,
                                                                    DIALOG_MODEL_CONFIRM_CANCEL, false)) {
            // The dialog has this view as its listener, so the answer comes back in
            // dialogDidClick, and nothing is sent until then.
            dialog->SetTag(kAskDialogTag);
            AddChild(dialog, kAskDialogZ);
        }
    } else {
        refineNow(*piece, *material);
    }
    Click();
}

// Sends the request, plays the effect and lets go of the material. Both the direct tap and the
// confirmed dialog end here, and both have checked piece, material and player before.
void EquipmentRefineUIView::refineNow(ItemEquip& piece, ItemEquip& material) {
    const int cost = piece.GetRefinePayNum(material.GetCompletionLvl());
    SendLogicPacket::ASKEquipRefineData(piece.GetGUID(), material.GetGUID());
    // An effect left from an earlier refine is removed first, so quick repeats do not stack
    // several on the view.
    if (m_effect) m_effect->RemoveFromParent(true);
    m_effect = stage::Skeleton::Create(kArmature);
    if (m_effect) {
        m_effect->PlayIndex(0);
        const stage::Size window = Window();
        // The middle of the window: 960 by 640 gives 480, 320.
        m_effect->SetPosition(0.5f * window.width, 0.5f * window.height);
        AddChild(m_effect.Get());
    }
    // The server refuses a refine it cannot pay: the material then stays chosen.
    if (static_cast<long long>(equipui::Gold()) >= cost)
        if (DataPool* pool = Pool()) pool->selectItem = nullptr;
}

// Closes the dialog whichever button was tapped; only button 0 goes on to refine.
void EquipmentRefineUIView::dialogDidClick(int button, ModalDialogView* dialog) {
    if (!dialog) return;
    dialog->closeDialogView();
    // Piece and material are read again from the DataPool, since the selection may have changed or
    // been emptied while the question was open.
    ItemEquip* piece = selectedPiece();
    ItemEquip* material = selectedMaterial();
    if (button != 0 || !piece || !material || !OwnPlayer()) return;
    refineNow(*piece, *material);
}

// The cast to the base class gives the lambda the node pointer that the layout reader's factory
// hands on.
stage::LayoutReader::Factory EquipmentRefineUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(EquipmentRefineUIView::create()); };
}

// --- EquipmentRefineUI ----------------------------------------------------------------------------

EquipmentRefineUI::EquipmentRefineUI() {
    // The group this screen is registered under for mutual exclusion with other screens.
    m_mutexGroup = kGroup;
}

// The same three events are listed in OnGameEvent; an event added to one list has to be added to
// the other to have any effect.
void EquipmentRefineUI::CareEvent() {
    for (GAME_EVENT_ID id :
         {GAME_EVENT_EQUIP_FEFINE_SHOW, GAME_EVENT_EQUIP_FEFINE_UPDATA, GAME_EVENT_EQUIP_FEFINE_CLOSE})
        m_careEvents.push_back(id);
}

void EquipmentRefineUI::OnGameEvent(const tGameEventData* event) {
    // Order matters in this list: show, update, close.
    TakeScreenEvent(
        event, {GAME_EVENT_EQUIP_FEFINE_SHOW, GAME_EVENT_EQUIP_FEFINE_UPDATA, GAME_EVENT_EQUIP_FEFINE_CLOSE});
}

void EquipmentRefineUI::OnCreate() {
    // The view comes from the layout file by its class name, which ties kViewClass to the class
    // UpData casts to.
    BuildView([] { return BaseView::CreateFromLayout<EquipmentRefineUIView>(kLayoutFile, kViewClass); });
}

void EquipmentRefineUI::UpData() {
    // Tested before the cast, so that m_view is not used when the screen cannot be refreshed.
    if (!CanRefresh()) return;
    // Passes true, so an update through the controller rebuilds the whole panel and not just the
    // two bars.
    static_cast<EquipmentRefineUIView*>(m_view)->onDataUpdate(true);
}
