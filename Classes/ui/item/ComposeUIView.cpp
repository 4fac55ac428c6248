// The compose screen: slots, picker, auto-fill, the compose animation and request, the result; the
// controller.
#include "item/ComposeUIView.h"

#include <algorithm>

#include "DataPool.h"
#include "EquipBtn.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "HeroIcon.h"
#include "ItemEquip.h"
#include "LoadPvrCczImage.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "MenuEx.h"
#include "ModalDialogView.h"
#include "NewGoodsData.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "SoundSystem.h"
#include "SelfBagData.h"
#include "SendPacket.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "campaign/CampaignLookups.h"
#include "element/CommonPopView.h"
#include "item/ComposeEffect.h"
#include "item/EquipmentListUIView.h"
#include "item/ItemRow.h"
#include "stage/Actions.h"

namespace {

using campaignui::Click;
using campaignui::Objects;
using campaignui::OwnPlayer;
using campaignui::Pool;
using campaignui::Push;
using campaignui::SpriteFrom;
using campaignui::Tip;
using campaignui::UiText;
using campaignui::Window;

constexpr const char* kSourceFile = "jni/../../Classes/ui/Q_ComposeUIView";
constexpr int kTitle = 13400, kRuleCaption = 13401, kCostCaption = 13406, kEquipAuto = 13407, kHeroAuto = 13408;
constexpr int kRuleTitle = 13411, kPickCaption = 13412, kHeroTab = 13413, kEquipTab = 13414, kInSlot = 13415;
constexpr int kEquipPreview = 13416, kHeroPreview = 13417, kEmptySlot = 13418, kHeroValuable = 13420;
constexpr int kEquipValuable = 13421, kValuableTitle = 13727, kRules = 25144, kAttackText = 10600;
// kNoGold is not a UiText id like the others: onButtonCompose passes it to GET_TEXT_FROM_LANG.
constexpr int kHpText = 10601, kWearerText = 11009, kNoGold = 3;
constexpr int kCaptionTexts[4] = {13402, 13403, 13404, 13405};
constexpr int kTopQuality = 8;  // never offered nor composed
constexpr int kEquipFrameColumn = 37;
constexpr int kNatureWidth = 5;
constexpr int kEnterSound = 6;

// The bucket the next hero or equipment auto-fill starts at; they outlive the view.
int s_heroAutoIndex = 0;
int s_equipAutoIndex = 0;

void pushTipText(const std::string& text) { Tip(text); }

ObjectSelf* Self() {
    ObjectManager* objects = Objects();
    return objects ? objects->getSelf() : nullptr;
}

SelfBagData* Bag() {
    DataPool* pool = Pool();
    return pool ? pool->getSelfBagData() : nullptr;
}

// Slot icons are placed in m_slotsNode, not under their marker, so they take the position of the
// marker's parent. Without a marker or a parent the point is the default one.
stage::Point ParentPosition(const stage::Node* marker) {
    const stage::Node* parent = marker ? marker->Parent() : nullptr;
    return parent ? parent->Position() : stage::Point{};
}

// Heroes a compose may take: data ready, out of line-up 0, not in use, not of the top quality.
std::vector<ObjectHero*> FreeHeroes() {
    std::vector<ObjectHero*> out;
    const ObjectSelf* self = Self();
    if (!self) return out;
    const int count = self->GetHeroVectorSize(EM_HERO_CONTAINER_NORMAL);
    for (int i = 0; i < count; ++i) {
        ObjectHero* hero = self->getHero(static_cast<unsigned>(i), EM_HERO_CONTAINER_NORMAL);
        // The picker and the auto-fill both draw from this list, so a rule added here holds for
        // both. Quality is read after IsDataReady has answered true.
        if (!hero || !hero->IsDataReady() || self->HeroIsBattle(hero, EN_HUMAN_MATRIX_BATTLE) ||
            hero->IsUseHero(0) || hero->GetQuality() == kTopQuality)
            continue;
        out.push_back(hero);
    }
    return out;
}

// Unworn pieces of the equipment container, not of the top grade.
std::vector<ItemEquip*> FreeEquips() {
    std::vector<ItemEquip*> out;
    const SelfBagData* bag = Bag();
    if (!bag) return out;
    for (unsigned i = 0; i < bag->GetBagSize(EM_ITEM_CONTAINER_EQUIP); ++i) {
        // dynamic_cast turns an empty place, or an item that is no ItemEquip, into null, which the
        // test below drops.
        auto* piece = dynamic_cast<ItemEquip*>(bag->getItem(i, EM_ITEM_CONTAINER_EQUIP));
        if (piece && !piece->isEquiped() && piece->GetstrengPinNum() != kTopQuality) out.push_back(piece);
    }
    return out;
}

// The cost row of table 57 for a quality (kind 1) or grade (kind 2); -1 without the row.
int CostOf(int level, int kind) {
    // The key joins level and kind: a quality 5 hero asks for row 51, a grade 5 piece for row 52.
    // The kind must stay a single digit, or keys could collide.
    const DBRecord row = TableRowByKey(ComposeUIView::kCompoundTable, level * 10 + kind);
    return row ? row.GetInt(1, 0) : -1;
}

EquipBtn* EquipIcon(const ItemEquip& piece) {
    EquipBtn* icon = EquipBtn::createInst(piece.GetTableData().GetInt(kEquipFrameColumn, 0), piece.GetIcon(),
                                          piece.GetCompletionLvl());
    if (icon) icon->addStrengLevel(piece.GetStart());
    return icon;
}

}  // namespace

ComposeUIView::ComposeUIView() {
    TrackAs("ComposeUIView");
    // Loaded here and removed in the destructor, so the file is held as long as the view lives;
    // startCompose plays the effect within that time.
    LoadPvrCczImage::GetSingleton()->LoadArmature(kArmatureFile);
}

ComposeUIView::~ComposeUIView() { LoadPvrCczImage::GetSingleton()->RemoveArmature(kArmatureFile); }

int ComposeUIView::heroAutoIndex() { return s_heroAutoIndex; }
int ComposeUIView::equipAutoIndex() { return s_equipAutoIndex; }
void ComposeUIView::resetAutoIndexes() { s_heroAutoIndex = s_equipAutoIndex = 0; }

// The five add buttons share onButtonAdd, which tells them apart by the tag initUI gives them. An
// unknown name returns an empty handler.
stage::MenuButton::Handler ComposeUIView::ResolveSelector(const std::string& selector) {
    using Method = void (ComposeUIView::*)(stage::Node*);
    static const std::pair<const char*, Method> kSelectors[] = {
        {"onbuttonClose", &ComposeUIView::onButtonClose},     {"onbuttonClose1", &ComposeUIView::onButtonClose1},
        {"onButtonClose2", &ComposeUIView::onButtonClose2},   {"onButtonCompose", &ComposeUIView::onButtonCompose},
        {"onButtonHero", &ComposeUIView::onButtonHero},       {"onButtonEquip", &ComposeUIView::onButtonEquip},
        {"onButtonHeroSel", &ComposeUIView::onButtonHeroSel}, {"onButtonEquipSel", &ComposeUIView::onButtonEquipSel},
        {"onButtonAdd0", &ComposeUIView::onButtonAdd},        {"onButtonAdd1", &ComposeUIView::onButtonAdd},
        {"onButtonAdd2", &ComposeUIView::onButtonAdd},        {"onButtonAdd3", &ComposeUIView::onButtonAdd},
        {"onButtonAdd4", &ComposeUIView::onButtonAdd},        {"onButtonRule", &ComposeUIView::onButtonRule},
    };
    // The init-capture `method = method` is needed because C++17 does not let a lambda capture a
    // structured binding directly. The bare `this` ties the handler to the life of the view.
    for (const auto& [name, method] : kSelectors)
        if (selector == name) return [this, method = method](stage::Node* sender) { (this->*method)(sender); };
    return {};
}

// Matches the layout's names; the per-slot ones are built with the index, such as itembg0 and
// name0. The `label` names stop at 3, in step with the four caption texts. A name found nowhere
// returns false.
bool ComposeUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    for (int i = 0; i < kSlots; ++i) {
        const std::string n = std::to_string(i);
        if (name == "itembg" + n) return assignMember(m_itembg[i], node, name.c_str(), f);
        if (name == "labelbg" + n) return assignMember(m_labelbg[i], node, name.c_str(), f);
        if (name == "name" + n) return assignMember(m_name[i], node, name.c_str(), f);
        if (name == "addHeroBtn" + n) return assignMember(m_addHeroBtn[i], node, name.c_str(), f);
        if (i < 4 && name == "label" + n) return assignMember(m_label[i], node, name.c_str(), f);
    }
    const std::pair<const char*, stage::Ptr<stage::TextLabel>*> labels[] = {
        {"titleTxt", &m_titleTxt},         {"ruleBtnlabel", &m_ruleBtnlabel},   {"costlabel", &m_costlabel},
        {"goldNum", &m_goldNum},           {"newlabel", &m_newlabel},           {"heroBtnlabel", &m_heroBtnlabel},
        {"equipBtnlabel", &m_equipBtnlabel}, {"ruletit", &m_ruletit},           {"ruleDec", &m_ruleDec},
        {"heroBtntxt", &m_heroBtntxt},     {"equipBtntxt", &m_equipBtntxt}};
    for (const auto& [bound, member] : labels)
        if (name == bound) return assignMember(*member, node, bound, f);
    const std::pair<const char*, stage::Ptr<stage::Sprite>*> sprites[] = {
        {"newitem", &m_newitem}, {"newbg", &m_newbg}, {"roundbg", &m_roundbg}};
    for (const auto& [bound, member] : sprites)
        if (name == bound) return assignMember(*member, node, bound, f);
    const std::pair<const char*, stage::Ptr<stage::MenuButton>*> buttons[] = {
        {"composeBtn", &m_composeBtn}, {"heroBtn", &m_heroBtn}, {"equipBtn", &m_equipBtn}};
    for (const auto& [bound, member] : buttons)
        if (name == bound) return assignMember(*member, node, bound, f);
    const std::pair<const char*, stage::Ptr<stage::Node>*> nodes[] = {
        {"ruleNode", &m_ruleNode},     {"contNode", &m_contNode}, {"composNode", &m_composNode},
        {"selectNode", &m_selectNode}, {"effNode", &m_effNode}};
    for (const auto& [bound, member] : nodes)
        if (name == bound) return assignMember(*member, node, bound, f);
    return false;
}

void ComposeUIView::LayoutLoaded() {
    initUI();
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playEnterViewEffect(kEnterSound, false);
}

void ComposeUIView::initUI() {
    const std::pair<stage::TextLabel*, int> captions[] = {
        {m_titleTxt.Get(), kTitle},         {m_ruleBtnlabel.Get(), kRuleCaption}, {m_costlabel.Get(), kCostCaption},
        {m_heroBtnlabel.Get(), kHeroAuto},  {m_equipBtnlabel.Get(), kEquipAuto},  {m_ruletit.Get(), kRuleTitle},
        {m_heroBtntxt.Get(), kHeroTab},     {m_equipBtntxt.Get(), kEquipTab},     {m_label[0].Get(), kCaptionTexts[0]},
        {m_label[1].Get(), kCaptionTexts[1]}, {m_label[2].Get(), kCaptionTexts[2]}, {m_label[3].Get(), kCaptionTexts[3]}};
    for (const auto& [label, text] : captions)
        if (label) label->SetText(UiText(text));
    if (m_ruleDec) {
        // The text marks its line breaks with '|', so "a|b" shows as two lines.
        std::string rules = UiText(kRules);
        std::replace(rules.begin(), rules.end(), '|', '\n');
        m_ruleDec->SetText(rules);
    }
    if (m_goldNum) m_goldNum->SetText("0");
    if (m_newlabel) m_newlabel->SetText("");
    for (int i = 0; i < kSlots; ++i) {
        if (m_itembg[i]) m_itembg[i]->SetScale(0.9f);
        // The plate goes to z 5 and the name to z 6, so a name is drawn over its plate when they
        // share a parent.
        if (m_labelbg[i]) {
            if (stage::Node* parent = m_labelbg[i]->Parent()) parent->ReorderChild(m_labelbg[i].Get(), 5);
            m_labelbg[i]->SetVisible(false);
        }
        if (m_name[i]) {
            if (stage::Node* parent = m_name[i]->Parent()) parent->ReorderChild(m_name[i].Get(), 6);
            m_name[i]->SetText("");
        }
        // onButtonAdd reads this tag as the slot to fill.
        if (m_addHeroBtn[i]) m_addHeroBtn[i]->SetTag(i);
    }
    if (m_roundbg)
        if (stage::Node* parent = m_roundbg->Parent()) parent->ReorderChild(m_roundbg.Get(), 999);
    if (m_ruleNode) m_ruleNode->SetVisible(false);
    // Starts at scale zero, so that the first opening of the rules has something to grow from in
    // onButtonRule.
    if (m_contNode) m_contNode->SetScale(0.0f);
    if (m_selectNode) m_selectNode->SetVisible(false);
    if (m_composNode) m_composNode->SetVisible(true);
}

void ComposeUIView::UpdateStates(bool refresh) {
    if (mMainNavg) {
        mMainNavg->m_enabled = true;
        mMainNavg->onDataUpdate(refresh);
    }
    if (mMainStatus) mMainStatus->onDataUpdate(refresh);
}

// At most one of the three panels stays visible, and a null argument hides them all. onDataUpdate
// chooses its work by visibility, so a change of panel has to come before it.
void ComposeUIView::showPanel(stage::Node* shown) {
    for (stage::Node* panel : {m_composNode.Get(), m_selectNode.Get(), m_ruleNode.Get()})
        if (panel) panel->SetVisible(panel == shown);
}

// Redraws what the visible panel shows: the slots for the compose panel, the list for the picker,
// neither for the rules. The slots node is replaced by an empty one in each case, which is why
// onButtonClose2 has to refresh when it leaves the picker.
void ComposeUIView::onDataUpdate(bool refresh) {
    UpdateStates(refresh);
    if (m_slotsNode) m_slotsNode->RemoveFromParent(true);
    m_slotsNode = stage::Node::Create();
    m_slotsNode->SetPosition(0, 0);
    if (m_composNode) {
        // initUI puts the plate at z 5, so the icons come to lie at 3, below the plate and the
        // name.
        const int z = m_labelbg[0] ? m_labelbg[0]->LocalZ() - 2 : 0;
        m_composNode->AddChild(m_slotsNode.Get(), z);
    }
    if (!m_selectNode || !m_selectNode->IsVisible()) {
        if (m_composNode && m_composNode->IsVisible()) addHeroOrEquip();
        return;
    }
    // Fills m_heroList or m_equipList, so it has to precede AddTable, whose table takes its row
    // count from them.
    updateBtn();
    if (m_table) m_table->RemoveFromParent(true);
    m_table = itemui::AddTable(*this, *m_selectNode, {{0.01f, 0.12f}, {0.98f, 0.645f}});
}

std::size_t ComposeUIView::numberOfCellsInTableView(stage::TablePane*) {
    DataPool* pool = Pool();
    // composeType 0 stands for heroes and 1 for equipment throughout this class. Without a pool
    // the -1 matches neither and the table is empty.
    const int type = pool ? pool->composeType : -1;
    return type == 0 ? m_heroList.size() : type == 1 ? m_equipList.size() : 0;
}

// --- picker lists ---------------------------------------------------------------------------------

bool ComposeUIView::sortHeroStar(const ObjectHero* a, const ObjectHero* b) {
    // Higher quality first, then higher growth. The comparisons are strict, since std::sort needs
    // two equal heroes to come before each other in neither direction.
    if (a->GetQuality() != b->GetQuality()) return a->GetQuality() > b->GetQuality();
    return a->GetGrowRate() > b->GetGrowRate();
}

bool ComposeUIView::sortEquipStar(const ItemEquip* a, const ItemEquip* b) {
    // Grade decides first, then completion, then GetStart. Two grade 6 pieces with completion 2
    // and 1 are ordered by completion, whatever their GetStart.
    if (a->GetstrengPinNum() != b->GetstrengPinNum()) return a->GetstrengPinNum() > b->GetstrengPinNum();
    if (a->GetCompletionLvl() != b->GetCompletionLvl()) return a->GetCompletionLvl() > b->GetCompletionLvl();
    return a->GetStart() > b->GetStart();
}

void ComposeUIView::loadAllHero() {
    m_heroList.clear();
    // FreeHeroes leaves out quality 8 alone; the test here also drops whatever lies above it.
    for (ObjectHero* hero : FreeHeroes())
        if (hero->GetQuality() <= 7) m_heroList.push_back(hero);
    std::sort(m_heroList.begin(), m_heroList.end(), sortHeroStar);
}

// Does not sort, unlike loadAllHero, so the heroes keep the container's order even where their
// growth differs.
void ComposeUIView::loadHeroSameStar(int quality) {
    m_heroList.clear();
    for (ObjectHero* hero : FreeHeroes())
        if (hero->GetQuality() == quality) m_heroList.push_back(hero);
}

void ComposeUIView::loadAllEquip() {
    m_equipList.clear();
    for (ItemEquip* piece : FreeEquips())
        if (piece->GetstrengPinNum() < kTopQuality) m_equipList.push_back(piece);
    std::sort(m_equipList.begin(), m_equipList.end(), sortEquipStar);
}

void ComposeUIView::loadEquipSameStar(int grade) {
    m_equipList.clear();
    for (ItemEquip* piece : FreeEquips())
        if (piece->GetstrengPinNum() == grade) m_equipList.push_back(piece);
}

// Disables the tab of the open kind and loads that kind's list. Once a material is chosen the list
// narrows to its level: after a quality 4 hero is picked, just quality 4 heroes are offered. The
// flag must be set as well, so a pick left in the pool from before does not narrow the list.
void ComposeUIView::updateBtn() {
    DataPool* pool = Pool();
    const int type = pool ? pool->composeType : -1;
    if (m_heroBtn) m_heroBtn->SetEnabled(type != 0);
    if (m_equipBtn) m_equipBtn->SetEnabled(type != 1);
    // pool is not null inside either branch, because without it type is -1.
    if (type == 0) {
        const ObjectHero* last = pool->composeHero ? pool->composeHero : m_heroes[0];
        if (m_heroFlag && last)
            loadHeroSameStar(last->GetQuality());
        else
            loadAllHero();
    } else if (type == 1) {
        const ItemEquip* last = pool->composeEquip ? pool->composeEquip : m_equips[0];
        if (m_equipFlag && last)
            loadEquipSameStar(last->GetstrengPinNum());
        else
            loadAllEquip();
    }
}

// --- picker rows ----------------------------------------------------------------------------------

stage::Size ComposeUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    return {0.98f * window.width, 0.136f * window.height};
}

// Compares addresses, not contents, so two pieces with the same values stay distinct.
// tableCellAtIndex uses the answer to block a second pick of one material.
bool ComposeUIView::inSlot(const void* material) const {
    for (const ObjectHero* hero : m_heroes)
        if (hero && hero == material) return true;
    for (const ItemEquip* piece : m_equips)
        if (piece && piece == material) return true;
    return false;
}

stage::TableCell* ComposeUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    // A reused cell is emptied first, or the icon and button of its previous row would remain
    // beside the new ones.
    if (cell)
        cell->RemoveAllChildren(true);
    else
        cell = stage::TableCell::Create();
    DataPool* pool = Pool();
    const int type = pool ? pool->composeType : -1;
    const stage::Size window = Window();
    const stage::Point c{0.49f * window.width, 0.068f * window.height};
    void* material = nullptr;
    // An index beyond the list, or a type that is neither 0 nor 1, gives back the cell empty and
    // without a button.
    if (type == 0 && index < m_heroList.size()) {
        material = m_heroList[index];
    } else if (type == 1 && index < m_equipList.size()) {
        material = m_equipList[index];
    } else {
        return cell;
    }
    stage::Node* bg = itemui::RowBackground({0.98f * window.width, 0.135f * window.height});
    bg->SetPosition(c);
    cell->AddChild(bg);
    if (type == 0)
        heroRow(*cell, *m_heroList[index], c);
    else
        equipRow(*cell, *m_equipList[index], c);

    MenuEx* menu = MenuEx::create(9);
    menu->SetPosition(0, 0);
    cell->AddChild(menu, 5);
    const bool taken = inSlot(material);
    stage::MenuButton* button = stage::MenuButton::Create(
        SpriteFrom("ZV_Public_Btn_Common.png"), SpriteFrom("ZV_Public_Btn_Common_Sel.png"),
        SpriteFrom("ZV_Public_Btn_Common_Gray.png"));
    button->SetHandler([this](stage::Node* sender) { pushHeroOrEquip(sender); });
    const stage::Point at{c.x + 0.24f * window.width, c.y - 0.02f * window.height};
    button->SetPosition(at);
    button->SetAnchor({0.5f, 0.5f});
    // pushHeroOrEquip casts this pointer back by composeType, so the type at the press must be the
    // one the row was built with. The two tab handlers therefore rebuild the table right after
    // they change it.
    button->SetUserData(material);
    button->SetScale(0.8f);
    button->SetEnabled(!taken);
    button->SetName("pick");
    menu->AddChild(button, 2);
    // Placed at the button's point but at z 10, over the menu's 5, so it is drawn on the button.
    // It belongs to the cell, not the button, so the 0.8 scale does not shrink it.
    stage::TextLabel* caption = itemui::Label(UiText(taken ? kInSlot : kPickCaption), 24, at);
    cell->AddChild(caption, 10);
    return cell;
}

// `c` is the row's centre and the offsets are shares of the window: on a window 1000 wide the icon
// stands 380 left of the centre and the texts start 280 left of it.
void ComposeUIView::heroRow(stage::Node& row, ObjectHero& hero, stage::Point c) {
    const stage::Size window = Window();
    const float w = window.width, h = window.height;
    if (HeroIcon* icon = HeroIcon::CreateHeroIcon(this, &hero, 1, hero.GetQuality())) {
        icon->SetPosition(c.x - 0.38f * w, c.y);
        row.AddChild(icon);
    }
    stage::TextLabel* name = itemui::Label(hero.GetName(-1), 24, {c.x - 0.28f * w, c.y + 0.045f * h}, {0, 0.5f});
    GameHelper::setFontColor(name, hero.GetQuality());
    row.AddChild(name);
    row.AddChild(itemui::Label(UiText(kAttackText) + std::to_string(hero.GetPhysicAttack()), 20,
                               {c.x - 0.28f * w, c.y}, {0, 0.5f}));
    row.AddChild(itemui::Label(UiText(kHpText) + std::to_string(hero.GetHP()), 20,
                               {c.x - 0.28f * w, c.y - 0.035f * h}, {0, 0.5f}));
    GameHelper::addStarToHeroOrItem(&row, {c.x + 0.2f * w, c.y + 0.045f * h}, hero.GetQuality(), 0);
}

// Uses the same columns as heroRow. The wearer's line is added just for a piece with an owner, and
// the second nature label just when its text is not empty.
void ComposeUIView::equipRow(stage::Node& row, ItemEquip& piece, stage::Point c) {
    const stage::Size window = Window();
    const float w = window.width, h = window.height;
    if (EquipBtn* icon = EquipIcon(piece)) {
        icon->SetPosition(c.x - 0.38f * w, c.y);
        row.AddChild(icon);
    }
    const int grade = piece.GetstrengPinNum();
    stage::TextLabel* name = itemui::Label(piece.GetName(), 22, {c.x - 0.28f * w, c.y + 0.045f * h}, {0, 0.5f});
    GameHelper::setFontColor(name, grade);
    row.AddChild(name);
    GameHelper::addStarToHeroOrItem(&row, {c.x + 0.2f * w, c.y + 0.045f * h}, grade, 0);
    if (const ObjectHero* wearer = piece.getOwnerHero()) {
        stage::TextLabel* worn = itemui::Label(getEquipedName(&piece), 18, {c.x - 0.28f * w, c.y + 0.045f * h}, {0, 1});
        GameHelper::setFontColor(worn, wearer->GetQuality());
        row.AddChild(worn);
    }
    const stage::Point mainAt{c.x - 0.28f * w, c.y};
    stage::TextLabel* main = itemui::Label(getNature(&piece, 1), 22, mainAt, {0, 0.5f});
    main->SetColor({50, 220, 50});
    row.AddChild(main);
    const std::string extra = getNature(&piece, 0);
    if (!extra.empty()) {
        stage::TextLabel* more =
            itemui::Label(extra, 22, {mainAt.x, mainAt.y + main->ContentSize().height / 2}, {0, 1});
        more->SetColor({255, 215, 0});
        row.AddChild(more);
    }
}

std::string ComposeUIView::getNature(const ItemEquip* piece, int kind) {
    return EquipmentListUIView::getNature(piece, kind, kNatureWidth);
}

std::string ComposeUIView::getEquipedName(const ItemEquip* piece) {
    const ObjectHero* wearer = piece ? piece->getOwnerHero() : nullptr;
    return wearer ? TextFormat::Format(UiText(kWearerText).c_str(), wearer->GetName(-1)) : std::string();
}

// --- slots ----------------------------------------------------------------------------------------

void ComposeUIView::pushHeroOrEquip(stage::Node* button) {
    // Puts the picked material into the slot that onButtonAdd stored in the pool. composeType says
    // what type the user data has, since a void* cannot tell.
    DataPool* pool = Pool();
    if (!pool) return;
    const int slot = pool->selectSlot;
    void* material = button ? button->UserData() : nullptr;
    const bool slotOk = slot >= 0 && slot < kSlots;
    if (pool->composeType == 1) {
        if (material && slotOk) {
            pool->composeEquip = static_cast<ItemEquip*>(material);
            m_equips[static_cast<std::size_t>(slot)] = pool->composeEquip;
            m_heroFlag = false;
            m_equipFlag = true;
        }
        // One compose does not mix heroes and equipment, so choosing one kind empties the slots of
        // the other. This happens even when the button carried no material or the slot was out of
        // range.
        m_heroes.fill(nullptr);
    } else if (pool->composeType == 0) {
        if (material && slotOk) {
            pool->composeHero = static_cast<ObjectHero*>(material);
            m_heroes[static_cast<std::size_t>(slot)] = pool->composeHero;
            m_equipFlag = false;
            m_heroFlag = true;
        }
        m_equips.fill(nullptr);
    }
    // The panel is switched first: onDataUpdate then sees the compose panel visible and redraws
    // the slots with the new material.
    showPanel(m_composNode.Get());
    onDataUpdate(true);
}

// Redraws slots, price, preview and button from m_heroes or m_equips. m_heroFlag picks the array
// that is read, so it has to be right before the call. The totals are reset first, so with no slot
// filled the price stays 0 and the preview hidden.
void ComposeUIView::addHeroOrEquip() {
    if (m_slotsNode) m_slotsNode->RemoveAllChildren(true);
    if (m_newbg) m_newbg->SetVisible(false);
    if (m_newlabel) m_newlabel->SetText("");
    if (m_goldNum) m_goldNum->SetText("0");
    m_cost = 0;
    bool luck = false;
    int grow = 0;
    for (int i = 0; i < kSlots; ++i) {
        const std::size_t s = static_cast<std::size_t>(i);
        const ObjectHero* hero = m_heroFlag ? m_heroes[s] : nullptr;
        const ItemEquip* piece = m_heroFlag ? nullptr : m_equips[s];
        if (!hero && !piece) {
            if (m_labelbg[i]) m_labelbg[i]->SetVisible(false);
            if (m_name[i]) m_name[i]->SetText("");
            continue;
        }
        const int level = hero ? hero->GetQuality() : piece->GetstrengPinNum();
        // One material of level 5 or 6 is enough to switch the button to the luck images.
        luck = luck || level == 5 || level == 6;
        const int cost = CostOf(level, hero ? 1 : 2);
        // The price is not summed: the last filled slot with a cost row sets it, so slots of equal
        // level cost one row's amount together. A missing row, -1, leaves the price found so far.
        if (cost >= 0) {
            m_cost = cost;
            if (m_goldNum) m_goldNum->SetText(std::to_string(cost));
        }
        if (m_labelbg[i]) m_labelbg[i]->SetVisible(true);
        if (m_name[i]) {
            m_name[i]->SetText(hero ? hero->GetName(-1) : piece->GetName());
            GameHelper::setFontColor(m_name[i].Get(), level);
        }
        // The running total is divided by kSlots below, even while some slots are empty, and the
        // integer division drops the fraction: a total of 1 shows 0 with more than one slot. The
        // last filled slot writes the final text, with level + 1 as its first number.
        grow += hero ? hero->GetGrowRate() : piece->GetCompletionLvl();
        if (m_newlabel)
            m_newlabel->SetText(
                TextFormat::Format(UiText(hero ? kHeroPreview : kEquipPreview).c_str(), level + 1, grow / kSlots));
        if (m_newbg) m_newbg->SetVisible(true);
        // The casts give both branches of the conditional one type, which two different icon
        // classes would not have by themselves. The result is tested for null before use.
        stage::Node* icon = hero ? static_cast<stage::Node*>(HeroIcon::CreateHeroIcon(this, hero, 0))
                                 : static_cast<stage::Node*>(EquipIcon(*piece));
        if (icon && m_slotsNode) {
            icon->SetScale(0.8f);
            icon->SetPosition(ParentPosition(m_itembg[i].Get()));
            icon->SetName("slot" + std::to_string(i));
            m_slotsNode->AddChild(icon);
        }
    }
    luckCompose(luck);
}

// Called at the end of each redraw, so the plain images return once no slot holds level 5 or 6.
void ComposeUIView::luckCompose(bool luck) {
    if (!m_composeBtn) return;
    const char* normal = luck ? "ZV_Compose_Luck_Btn_Nor.png" : "ZV_Compose_Btn_Nor.png";
    const char* selected = luck ? "ZV_Compose_Luck_Btn_Sel.png" : "ZV_Compose_Btn_Sel.png";
    m_composeBtn->SetImages(SpriteFrom(normal), SpriteFrom(selected), nullptr);
}

// --- auto-fill ------------------------------------------------------------------------------------

void ComposeUIView::onButtonHero(stage::Node*) {
    autoFill(true);
    Click();
}

void ComposeUIView::onButtonEquip(stage::Node*) {
    autoFill(false);
    Click();
}

// Fills the slots with materials of one level. The free ones go into buckets by level, and the
// first bucket with at least kSlots of them wins. The search goes up from a cursor that is kept
// between presses, so repeated presses walk through the levels.
void ComposeUIView::autoFill(bool heroes) {
    DataPool* pool = Pool();
    if (!pool) return;
    pool->composeType = heroes ? 0 : 1;
    std::array<std::vector<void*>, kBuckets> buckets;
    // Only qualities and grades 1..7 have a bucket; anything else is never auto-filled.
    auto place = [&buckets](int level, void* material) {
        if (level >= 1 && level <= kBuckets) buckets[static_cast<std::size_t>(level - 1)].push_back(material);
    };
    if (heroes) {
        // The other kind is emptied right away, even if no bucket turns out to hold enough.
        m_equips.fill(nullptr);
        m_equipFlag = false;
        for (ObjectHero* hero : FreeHeroes()) place(hero->GetQuality(), hero);
    } else {
        m_heroes.fill(nullptr);
        m_heroFlag = false;
        for (ItemEquip* piece : FreeEquips()) place(piece->GetstrengPinNum(), piece);
    }
    // A reference, so that the assignments below change the static variable and the next press
    // goes on from there.
    int& cursor = heroes ? s_heroAutoIndex : s_equipAutoIndex;
    int c = std::clamp(cursor, 0, kBuckets - 1);
    // The cursor stands one past the last winner, so after a compose it steps back to try the same
    // level again: winner 2 left the cursor at 3, and c becomes 2. From 0 it stays at 0. The flag
    // is used up by this one fill.
    if (m_afterCompose) {
        c = std::max(c - 1, 0);
        m_afterCompose = false;
    }
    int winner = -1;
    // The first pass runs from c to the top and the second from 0, so the search wraps. With c = 4
    // and enough materials in bucket 1 alone, the first pass finds nothing and the second stops at
    // 1.
    for (int pass = 0; pass < 2 && winner < 0; ++pass, c = 0)
        for (int b = c; b < kBuckets && winner < 0; ++b)
            if (buckets[static_cast<std::size_t>(b)].size() >= kSlots) winner = b;
    if (winner < 0) {
        // No level has enough materials, so the next search begins at the lowest one.
        cursor = 0;
        (heroes ? m_heroFlag : m_equipFlag) = false;
        pushTipText(UiText(kEmptySlot));
        return;
    }
    const auto& bucket = buckets[static_cast<std::size_t>(winner)];
    // Takes the first kSlots entries in container order; the size test in the search guarantees
    // that they exist.
    for (std::size_t i = 0; i < kSlots; ++i) {
        if (heroes)
            m_heroes[i] = static_cast<ObjectHero*>(bucket[i]);
        else
            m_equips[i] = static_cast<ItemEquip*>(bucket[i]);
    }
    // With seven buckets, winner 2 moves the cursor to 3, and winner 6, the top one, wraps it to
    // 0.
    cursor = winner + 1 > kBuckets - 1 ? 0 : winner + 1;
    (heroes ? m_heroFlag : m_equipFlag) = true;
    addHeroOrEquip();
    // updateBtn takes this material as its reference, so a picker opened on this kind now lists
    // just the same level.
    if (heroes)
        pool->composeHero = m_heroes[0];
    else
        pool->composeEquip = m_equips[0];
}

// --- compose --------------------------------------------------------------------------------------

void ComposeUIView::onButtonCompose(stage::Node*) {
    // Checks in a fixed order: full slots, enough gold, then the question about valuable
    // materials. With m_heroFlag off the slots are read as equipment, also before anything was
    // picked, and the first empty one stops with the tip.
    bool valuable = false;
    if (m_heroFlag) {
        for (const ObjectHero* hero : m_heroes) {
            if (!hero) {
                pushTipText(UiText(kEmptySlot));
                return;
            }
            // A hero at level 1 with growth 0 passes without a question; level 2, or growth 1, in
            // a single slot is enough to ask.
            valuable = valuable || hero->GetLevel() > 1 || hero->GetGrowRate() >= 1;
        }
    } else {
        for (const ItemEquip* piece : m_equips) {
            if (!piece) {
                pushTipText(UiText(kEmptySlot));
                return;
            }
            valuable = valuable || piece->GetStart() >= 1 || piece->GetCompletionLvl() >= 1;
        }
    }
    const PlayerData* player = OwnPlayer();
    // Without a player the gold is 0, so a price above 0 is refused. m_cost is held at 0 or more
    // before its cast, because a negative value would turn into a huge unsigned one.
    const unsigned gold = player ? static_cast<unsigned>(player->GetGold()) : 0u;
    if (gold < static_cast<unsigned>(std::max(m_cost, 0))) {
        pushTipText(UtilTools::GET_TEXT_FROM_LANG(kNoGold, 0));
        return;
    }
    // Nothing starts yet: dialogDidClick goes on with startCompose once button 0 is pressed. The
    // slots and the gold are not checked again there.
    if (valuable) {
        if (ModalDialogView* dialog =
                ModalDialogView::createDialog(UiText(m_heroFlag ? kHeroValuable : kEquipValuable),
                                              UiText(kValuableTitle), this, DIALOG_MODEL_CONFIRM_CANCEL, false))
            AddChild(dialog, kDialogZ);
        return;
    }
    startCompose();
    Click();
}

// Button 0 confirms, and another button just closes the dialog. No tag is tested, so a second kind
// of dialog in this class would need one.
void ComposeUIView::dialogDidClick(int button, ModalDialogView* dialog) {
    if (button == 0) {
        startCompose();
        Click();
    }
    if (dialog) dialog->closeDialogView();
}

void ComposeUIView::startCompose() {
    // Stays disabled until onTip enables it, so a second press during the animation or the wait
    // for the reply cannot send the request twice.
    if (m_composeBtn) m_composeBtn->SetEnabled(false);
    const bool playing = itemui::PlayComposeEffect(
        m_effNode.Get(), kArmature, kArmatureTag, Window(),
        [this](stage::Skeleton& skeleton, stage::MovementEvent event, const std::string& movement) {
            StopArmature(skeleton, event, movement);
        });
    // Without the animation the request goes at once, as at its completion.
    if (!playing) sendCompose();
}

// Events other than the completion answer false, so the request goes out at the end of the
// movement, after the armature has been taken off m_effNode.
void ComposeUIView::StopArmature(stage::Skeleton&, stage::MovementEvent event, const std::string&) {
    if (itemui::EndComposeEffect(m_effNode.Get(), kArmatureTag, event)) sendCompose();
}

// Sends 0 for heroes or 1 for equipment, with the level of slot 0 standing for the rest. Both
// lists go along at full length; the other kind's was emptied when this one was chosen. With slot
// 0 empty nothing is sent.
void ComposeUIView::sendCompose() {
    const std::vector<const ObjectHero*> heroes(m_heroes.begin(), m_heroes.end());
    const std::vector<const ItemEquip*> equips(m_equips.begin(), m_equips.end());
    if (m_heroFlag && m_heroes[0])
        SendLogicPacket::ASKCompose(0, m_heroes[0]->GetQuality(), heroes, equips);
    else if (!m_heroFlag && m_equips[0])
        SendLogicPacket::ASKCompose(1, m_equips[0]->GetstrengPinNum(), heroes, equips);
}

// Handles the reply to a compose: frees the button, empties the slots and shows the gains.
// m_afterCompose makes the next auto-fill return to the level it used last.
void ComposeUIView::onTip() {
    m_afterCompose = true;
    if (m_composeBtn) m_composeBtn->SetEnabled(true);
    const bool heroCompose = m_heroFlag;
    m_heroes.fill(nullptr);
    m_equips.fill(nullptr);
    // Run on the emptied arrays, this sets the price to 0, hides the plates and the preview and
    // gives the button its plain images.
    addHeroOrEquip();
    DataPool* pool = Pool();
    NewGoodsData* gains = pool ? pool->getNewGoodsData() : nullptr;
    if (gains) {
        // The records are copied into a list for the pop-up. Release has to stay behind both the
        // loop and createDialog, which reads getCount once more.
        std::vector<GoodsItem> items;
        for (int i = 0; i < gains->getCount(); ++i) {
            const NewGoodsItem record = gains->getGoosItem(i);
            items.push_back({record.first, record.second, record.tableId});
        }
        if (CommonPopView* pop = CommonPopView::createDialog(items, heroCompose ? 1 : 0, gains->getCount(), 0))
            AddChild(pop);
        gains->Release();
    }
    // With both flags off updateBtn lists the materials of all levels again, even if the pool
    // still points to an earlier pick.
    m_heroFlag = m_equipFlag = false;
}

// --- panels ---------------------------------------------------------------------------------------

void ComposeUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_COMPOSE_CLOSE);
    Click();
    Push(GAME_EVENT_MAINPAGE_SHOW);
}

// Needs no refresh, unlike onButtonClose2: opening the rules leaves the slot icons in place, while
// opening the picker removes them.
void ComposeUIView::onButtonClose1(stage::Node*) {
    showPanel(m_composNode.Get());
    Click();
}

void ComposeUIView::onButtonClose2(stage::Node*) {
    showPanel(m_composNode.Get());
    onDataUpdate(true);
    Click();
}

void ComposeUIView::onButtonHeroSel(stage::Node*) {
    // The type changes before the refresh, which reads it in updateBtn and in the table's calls.
    // The picker stays open and its list is replaced.
    if (DataPool* pool = Pool()) pool->composeType = 0;
    onDataUpdate(true);
    Click();
}

void ComposeUIView::onButtonEquipSel(stage::Node*) {
    if (DataPool* pool = Pool()) pool->composeType = 1;
    onDataUpdate(true);
    Click();
}

void ComposeUIView::onButtonAdd(stage::Node* sender) {
    DataPool* pool = Pool();
    const int slot = sender ? sender->Tag() : -1;
    if (!pool || slot < 0 || slot >= kSlots) return;
    // pushHeroOrEquip reads this slot once a row is picked. The picker opens on whichever kind
    // composeType last held.
    pool->selectSlot = slot;
    showPanel(m_selectNode.Get());
    onDataUpdate(true);
    Click();
}

void ComposeUIView::onButtonRule(stage::Node*) {
    showPanel(m_ruleNode.Get());
    // Grows to 1.1 in 0.2 seconds, then settles at 1.0 in 0.1. From the second opening on it
    // starts at 1.0, as closing the panel does not set the scale back.
    if (m_contNode)
        m_contNode->RunAction(
            stage::act::Sequence({stage::act::ScaleTo(0.2f, 1.1f), stage::act::ScaleTo(0.1f, 1.0f)}));
    Click();
}

stage::LayoutReader::Factory ComposeUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(ComposeUIView::create()); };
}

// --- ComposeUI ------------------------------------------------------------------------------------

ComposeUI::ComposeUI() { m_mutexGroup = kGroup; }

void ComposeUI::CareEvent() {
    // OnGameEvent acts on these four ids, so the two lists have to be kept in step.
    for (GAME_EVENT_ID id : {GAME_EVENT_COMPOSE_SHOW, GAME_EVENT_COMPOSE_UPDATA, GAME_EVENT_COMPOSE_CLOSE,
                             GAME_EVENT_ITEM_BOX_TIP})
        m_careEvents.push_back(id);
}

void ComposeUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // The show, update and close events are taken here first, and a true answer ends the handling.
    if (TakeScreenEvent(event, {GAME_EVENT_COMPOSE_SHOW, GAME_EVENT_COMPOSE_UPDATA, GAME_EVENT_COMPOSE_CLOSE}))
        return;
    if (event->define->id == GAME_EVENT_ITEM_BOX_TIP) onTip();
}

void ComposeUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<ComposeUIView>(kLayoutFile, kViewClass); });
}

void ComposeUI::UpData() {
    if (CanRefresh()) static_cast<ComposeUIView*>(m_view)->onDataUpdate(true);
}

void ComposeUI::onTip() {
    // The bag screen cares for the same tip event, so this one acts on it just while it is shown
    // and has a view.
    if (m_isShow && m_view) static_cast<ComposeUIView*>(m_view)->onTip();
}
