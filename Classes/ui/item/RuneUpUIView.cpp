// The rune level-up screen: the feeder slots and their preview, the two pickers, auto-select, the
// level-up request with its confirmation and effect; the controller.
#include "item/RuneUpUIView.h"

#include <algorithm>
#include <cstdlib>

#include "DataPool.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "Item.h"
#include "ItemBtn.h"
#include "ItemStone.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "MenuEx.h"
#include "ModalDialogView.h"
#include "ObjectHero.h"
#include "SelfBagData.h"
#include "SendPacket.h"
#include "TextFormat.h"
#include "battle/SkillAnimation.h"
#include "campaign/CampaignLookups.h"
#include "item/ItemRow.h"
#include "item/RuneRules.h"

namespace {

using campaignui::Click;
using campaignui::Pool;
using campaignui::Push;
using campaignui::Tip;
using campaignui::UiText;
using campaignui::Window;

constexpr const char* kSourceFile = "jni/../../Classes/ui/Q_RuneUpUIView";
// Ids for UiText. The kLevelFormat text is formatted with an integer level and the kWearerText one
// with a hero's name, so their placeholders must match those arguments.
constexpr int kAutoCaption = 11605, kLevelUpCaption = 11604, kTitleText = 11608, kLevelFormat = 10700;
constexpr int kPickCaption = 11008, kRemoveCaption = 11606, kMaxReached = 11607, kNoFeeder = 10407;
constexpr int kValuableFeeder = 11624, kValuableTitle = 13727, kWearerText = 11009;
constexpr int kDialogZ = 100;
// Row size as fractions of the window, used both for table rows and for the pinned current row.
constexpr float kRowW = 0.96f, kRowH = 0.135f;
constexpr stage::Color3 kValueColour{0, 255, 0};  // the target's value

void pushTipText(const std::string& text) { Tip(text); }

SelfBagData* Bag() {
    DataPool* pool = Pool();
    return pool ? pool->getSelfBagData() : nullptr;
}

// Icons are added to m_infoNode rather than beside their marker, so they take the position of the
// marker's parent. A missing marker or parent gives the origin.
stage::Point ParentPosition(const stage::Node* marker) {
    const stage::Node* parent = marker ? marker->Parent() : nullptr;
    return parent ? parent->Position() : stage::Point{};
}

// The cast is unchecked: a node handled here must carry an ItemStone, or null, as its user data.
ItemStone* RuneOf(stage::Node* sender) {
    return sender ? static_cast<ItemStone*>(sender->UserData()) : nullptr;
}

ItemBtn* RuneIcon(const ItemStone& rune) {
    return ItemBtn::createInst(runerules::Quality(rune), rune.GetIcon(), rune.GetCount(), rune.GetTableId(),
                               rune.GetLevel(), -1, false, false);
}

}  // namespace

RuneUpUIView::RuneUpUIView() {
    TrackAs("RuneUpUIView");
}

// Turns a selector name from the layout into a call on this view. The five add buttons share one
// method, which tells them apart by tag, while "onButtonHero" means level up and "onButtonEquip"
// means auto-select. An unknown name gives an empty handler. The handlers capture this, so they
// must not outlive the view.
stage::MenuButton::Handler RuneUpUIView::ResolveSelector(const std::string& selector) {
    using Method = void (RuneUpUIView::*)(stage::Node*);
    static const std::pair<const char*, Method> kSelectors[] = {
        {"onButtonAdd0", &RuneUpUIView::onButtonAdd},         {"onButtonAdd1", &RuneUpUIView::onButtonAdd},
        {"onButtonAdd2", &RuneUpUIView::onButtonAdd},         {"onButtonAdd3", &RuneUpUIView::onButtonAdd},
        {"onButtonAdd4", &RuneUpUIView::onButtonAdd},         {"onbuttonClose", &RuneUpUIView::onButtonClose},
        {"onButtonHero", &RuneUpUIView::onButtonUpLV},        {"onButtonEquip", &RuneUpUIView::onButtonPushItem},
    };
    // The capture copies the member pointer under its own name because C++17 does not let a lambda
    // capture a structured binding directly.
    for (const auto& [name, method] : kSelectors)
        if (selector == name) return [this, method = method](stage::Node* sender) { (this->*method)(sender); };
    return {};
}

// Stores a named layout node in its member. Slot nodes carry the slot number as a suffix, so
// "name3" lands in m_name[3]. False means that the name is not one of this view's members.
bool RuneUpUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    for (int i = 0; i < kSlots; ++i) {
        const std::string n = std::to_string(i);
        if (name == "itembg" + n) return assignMember(m_itembg[i], node, name.c_str(), f);
        if (name == "labelbg" + n) return assignMember(m_labelbg[i], node, name.c_str(), f);
        if (name == "name" + n) return assignMember(m_name[i], node, name.c_str(), f);
        if (name == "addHeroBtn" + n) return assignMember(m_addHeroBtn[i], node, name.c_str(), f);
    }
    if (name == "newitem") return assignMember(m_newitem, node, "newitem", f);
    if (name == "newbg") return assignMember(m_newbg, node, "newbg", f);
    const std::pair<const char*, stage::Ptr<stage::TextLabel>*> labels[] = {
        {"newlabel", &m_newlabel}, {"titleTxt", &m_titleTxt}, {"heroBtnlabel", &m_heroBtnlabel},
        {"equipBtnlabel", &m_equipBtnlabel}, {"mLv", &m_mLv}, {"mDec", &m_mDec}, {"HeroExpNum", &m_HeroExpNum}};
    for (const auto& [bound, member] : labels)
        if (name == bound) return assignMember(*member, node, bound, f);
    if (name == "mProgressPos") return assignMember(m_mProgressPos, node, "mProgressPos", f);
    if (name == "heroUpgradeNode") return assignMember(m_heroUpgradeNode, node, "heroUpgradeNode", f);
    if (name == "seceltNode") return assignMember(m_seceltNode, node, "seceltNode", f);
    if (name == "expNode") return assignMember(m_expNode, node, "expNode", f);
    return false;
}

// Runs once the layout's nodes are bound, which initUI relies on. It still tests each one, since a
// node absent from the layout leaves its pointer null.
void RuneUpUIView::LayoutLoaded() { initUI(); }

void RuneUpUIView::initUI() {
    for (stage::TextLabel* label : {m_newlabel.Get(), m_mLv.Get(), m_mDec.Get()})
        if (label) label->SetFontName(itemui::kFont);
    for (auto& label : m_name)
        if (label) label->SetFontName(itemui::kFont);
    // The marker only lends its position and size to the bar that updataInfo builds, so it is
    // never shown itself.
    if (m_mProgressPos) m_mProgressPos->SetVisible(false);
    if (m_seceltNode) m_seceltNode->SetVisible(false);
    const std::pair<stage::TextLabel*, int> captions[] = {{m_equipBtnlabel.Get(), kAutoCaption},
                                                          {m_heroBtnlabel.Get(), kLevelUpCaption},
                                                          {m_titleTxt.Get(), kTitleText},
                                                          {m_newlabel.Get(), kAutoCaption}};
    for (const auto& [label, text] : captions) {
        if (!label) continue;
        label->SetFontName(itemui::kFont);
        label->SetFontSize(24);
        label->SetText(UiText(text));
    }
    // The tag is the slot number that onButtonAdd reads back; without it the shared handler could
    // not tell which slot was pressed.
    for (int i = 0; i < kSlots; ++i)
        if (m_addHeroBtn[i]) m_addHeroBtn[i]->SetTag(i);
    if (m_HeroExpNum) m_HeroExpNum->SetText("0/2");
    // Fills the list only. The icons, the bar and the preview wait for the first onDataUpdate.
    loadGoodList(m_mode);
}

// The selection lives in the shared DataPool, so it counts only if it is a rune and the bag's rune
// container still holds that same pointer. Otherwise the result is null, which callers treat as
// having no target.
ItemStone* RuneUpUIView::target() const {
    DataPool* pool = Pool();
    const SelfBagData* bag = Bag();
    auto* rune = pool ? dynamic_cast<ItemStone*>(pool->selectItem) : nullptr;
    if (!rune || !bag) return nullptr;
    for (unsigned i = 0; i < bag->GetBagSize(EM_ITEM_CONTAINER_RUNE); ++i)
        if (bag->getItem(i, EM_ITEM_CONTAINER_RUNE) == rune) return rune;
    return nullptr;
}

bool RuneUpUIView::pickerShown() const { return m_seceltNode && m_seceltNode->IsVisible(); }

// The two nodes are switched in opposite directions, so the picker replaces the feeding panel. The
// visibility of m_seceltNode is also the only record of which is open, read back by pickerShown.
void RuneUpUIView::showPicker(bool shown) {
    if (m_seceltNode) m_seceltNode->SetVisible(shown);
    if (m_expNode) m_expNode->SetVisible(!shown);
}

// The slot being filled is kept in the DataPool by onButtonAdd. A value outside 0 to kSlots - 1
// becomes -1, so callers need test only for a negative.
int RuneUpUIView::slotIndex() {
    DataPool* pool = Pool();
    const int slot = pool ? pool->selectSlot : -1;
    return slot >= 0 && slot < kSlots ? slot : -1;
}

bool RuneUpUIView::sortRune(const ItemStone* a, const ItemStone* b) { return runerules::FeederBefore(a, b); }

bool RuneUpUIView::sortRuneUp(const ItemStone* a, const ItemStone* b) { return runerules::OwnedBefore(a, b); }

// Rebuilds m_list from the bag for the given mode. The list feeds the table as well as autoSelect,
// so what is filtered out here can be neither picked by hand nor chosen automatically. Without a
// bag it stays empty.
void RuneUpUIView::loadGoodList(int mode) {
    m_list.clear();
    const SelfBagData* bag = Bag();
    if (!bag) return;
    const ItemStone* goal = target();
    for (unsigned i = 0; i < bag->GetBagSize(EM_ITEM_CONTAINER_RUNE); ++i) {
        auto* rune = dynamic_cast<ItemStone*>(bag->getItem(i, EM_ITEM_CONTAINER_RUNE));
        if (!rune) continue;
        if (goal && rune->GetGUID() == goal->GetGUID()) continue;
        // A rune already in a slot is left out, so it cannot fill two slots, nor become the target
        // while it is a feeder.
        if (std::find(m_feeders.begin(), m_feeders.end(), rune) != m_feeders.end()) continue;
        // Worn runes may be levelled but not consumed, so only the feeder list drops them.
        if (mode == kFeederPicker && rune->isUsed()) continue;
        // The experience type serves as food only and is not offered as a target.
        if (mode == kTargetPicker && runerules::Type(*rune) == runerules::kExpRuneType) continue;
        m_list.push_back(rune);
    }
    std::sort(m_list.begin(), m_list.end(), mode == kTargetPicker ? sortRuneUp : sortRune);
}

// Refreshes whichever half is open. The list is refilled in both cases because autoSelect needs it
// even while the picker is hidden. With the picker open, the table and the pinned row are built
// anew from m_mode and m_current, so callers set those first.
void RuneUpUIView::onDataUpdate(bool refresh) {
    if (mMainNavg) {
        mMainNavg->m_enabled = true;
        mMainNavg->onDataUpdate(refresh);
    }
    if (mMainStatus) mMainStatus->onDataUpdate(refresh);
    loadGoodList(m_mode);
    if (!pickerShown()) {
        updataInfo();
        return;
    }
    if (m_table) m_table->RemoveFromParent(true);
    m_table = nullptr;
    // The pointer needs no test here: pickerShown returned true, which requires m_seceltNode to
    // exist.
    if (stage::Node* old = m_seceltNode->ChildByTag(kCurrentRowTag)) old->RemoveFromParent(true);
    const stage::Size window = Window();
    // The rune now in the slot, or the current target, is pinned above the table because
    // loadGoodList leaves it out of the list.
    if (m_current) {
        stage::Node* row = stage::Node::Create();
        row->SetTag(kCurrentRowTag);
        row->SetPosition(0.02f * window.width, 0.635f * window.height);
        m_seceltNode->AddChild(row);
        loadTableCellItem(*row, {kRowW * window.width, kRowH * window.height}, m_current);
    }
    if (m_list.empty()) return;
    DataPool* pool = Pool();
    // The table starts at 0.12 of the window height. At 0.5 it ends at 0.62, just under the pinned
    // row at 0.635; at 0.65 it ends at 0.77, where that row's top (0.635 + 0.135) would be.
    const bool tall = !m_current || (pool && pool->replaceType == 2);
    m_table = itemui::AddTable(*this, *m_seceltNode, {{0.02f, 0.12f}, {kRowW, tall ? 0.65f : 0.5f}});
}

stage::Size RuneUpUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    // Slightly larger than the row drawn inside, which leaves a gap: in a window 1000 high, a cell
    // takes 136 and its row 135.
    return {0.98f * window.width, 0.136f * window.height};
}

stage::TableCell* RuneUpUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    // A recycled cell still holds its former row, and loadTableCellItem only adds children, so it
    // is emptied first or two runes would overlap.
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    if (cell)
        cell->RemoveAllChildren(true);
    else
        cell = stage::TableCell::Create();
    // An index beyond the list gives an empty cell instead of reading past the end.
    if (index < m_list.size()) {
        const stage::Size window = Window();
        loadTableCellItem(*cell, {kRowW * window.width, kRowH * window.height}, m_list[index]);
    }
    return cell;
}

// Builds one row and picks its button from the mode. In the feeder picker the slot's own rune gets
// a remove button and others a select button. In the target picker another rune gets the change
// button, and the present target a disabled one.
void RuneUpUIView::loadTableCellItem(stage::Node& node, stage::Size size, ItemStone* rune) {
    if (!rune) return;
    const float w = size.width, h = size.height;
    using Method = void (RuneUpUIView::*)(stage::Node*);
    Method action = &RuneUpUIView::onButtonSelectSingleItem;
    std::string selector = "onButtonSelectSingleItem";
    int caption = kPickCaption;
    bool enabled = true;
    if (m_mode == kFeederPicker && m_current && rune == m_current) {
        action = &RuneUpUIView::onButtonGoOut;
        selector = "onButtonGoOut";
        caption = kRemoveCaption;
    } else if (m_mode == kTargetPicker && m_current) {
        if (rune == target()) {
            action = nullptr;
            selector.clear();
            enabled = false;
        } else {
            action = &RuneUpUIView::onButtonSureChange;
            selector = "onButtonSureChange";
        }
    }
    stage::MenuButton::Handler handler;
    // With no action the handler stays empty, so the disabled row has nothing to call.
    if (action) handler = [this, action](stage::Node* sender) { (this->*action)(sender); };
    const std::vector<itemui::RowButton> buttons = {
        {"ZV_Public_Btn_Common.png", "ZV_Public_Btn_Common_Sel.png", {0.8f * w, 0.3f * h}, false, 0.8f, selector,
         handler, UiText(caption), true, 0},
    };
    const itemui::BuiltRow row = itemui::BuildRuneRow(node, *rune, size, buttons);
    if (!row.buttons.empty()) {
        stage::MenuButton* button = row.buttons.front();
        // RowButton takes only a normal and a selected image; the gray one for the disabled state
        // has to be added afterwards.
        button->SetImages(campaignui::SpriteFrom("ZV_Public_Btn_Common.png"),
                          campaignui::SpriteFrom("ZV_Public_Btn_Common_Sel.png"),
                          campaignui::SpriteFrom("ZV_Public_Btn_Common_Gray.png"));
        button->SetEnabled(enabled);
    }
    const ObjectHero* wearer = rune->getOwnerHero();
    // The label is added for unworn runes too, with empty text, so each row has a child named
    // "wearer".
    stage::TextLabel* worn = itemui::Label(
        wearer ? TextFormat::Format(UiText(kWearerText).c_str(), wearer->GetName(-1)) : std::string(), 20,
        {0.8f * w, 0.58f * h});
    worn->SetColor({255, 127, 0});
    worn->SetName("wearer");
    node.AddChild(worn);
}

void RuneUpUIView::getNature(std::string& out, const ItemStone* rune, int value) {
    out = rune ? runerules::ValueText(*rune, value) : std::string();
}

// --- experience -----------------------------------------------------------------------------------

int RuneUpUIView::getSingleItemExp(const ItemStone* feeder) { return feeder ? runerules::FeedExp(*feeder) : 0; }

// Empty slots are null and count as 0 through getSingleItemExp, so they need no test here.
int RuneUpUIView::getAllExp() const {
    int sum = 0;
    for (const ItemStone* feeder : m_feeders) sum += getSingleItemExp(feeder);
    return sum;
}

// Experience needed at the given level, looked up by the rune's quality. It is 0 at the cap or
// without a rune, so callers must check before dividing by it.
int RuneUpUIView::GetItemExpByLevel(int level, const ItemStone* rune) {
    if (!rune || level >= runerules::kMaxLevel) return 0;
    return runerules::ExpTableValue(level, runerules::kExpColNeeded, runerules::Quality(*rune));
}

// Works out the level and experience the target would reach with add more points, without changing
// the target. Say it is level 3 with 40 points, levels 3 and 4 need 100 and 150, and add is 200:
// 60 are missing at first, level 4 raises that to 210, which exceeds 200, so the result is level 4
// with 150 + 200 - 210 = 140.
void RuneUpUIView::getTotalExp(int add, int& level, int& exp) const {
    const ItemStone* goal = target();
    const int from = goal ? goal->GetLevel() : 1;
    const int had = goal ? goal->GetExp() : 0;
    if (add == 0) {
        level = from;
        exp = had;
        return;
    }
    // A target already at the cap previews the cap; the climb below would never meet it.
    if (from >= runerules::kMaxLevel) {
        level = runerules::kMaxLevel;
        exp = GetItemExpByLevel(from, goal);
        return;
    }
    int missing = GetItemExpByLevel(from, goal) - had;
    // An exact fit stays on the present level with a full count: at 40 of 100, adding 60 gives 100
    // of 100 and not the next level.
    if (add <= missing) {
        level = from;
        exp = had + add;
        return;
    }
    for (int i = from + 1;; ++i) {
        // Every level below was passed (the sums never exceeded `add`): the cap, also when they meet it
        // exactly.
        if (i >= runerules::kMaxLevel) {
            level = runerules::kMaxLevel;
            // This is the starting level's need, not progress at the cap. It does not stay on
            // screen, since updataExpInfo ends in showMax at this level.
            exp = GetItemExpByLevel(from, goal);
            return;
        }
        const int need = GetItemExpByLevel(i, goal);
        // From here on missing is the total needed from the present state to the end of level i,
        // so the first total above add marks the level where the points run out.
        missing += need;
        if (missing > add) {
            level = i;
            exp = std::abs(need + add - missing);
            return;
        }
    }
}

bool RuneUpUIView::isHaveItem() const {
    return std::any_of(m_feeders.begin(), m_feeders.end(), [](const ItemStone* f) { return f != nullptr; });
}

// --- panel ----------------------------------------------------------------------------------------

void RuneUpUIView::showMax() {
    // Overrides the bar and the count, so it must come after the code that writes the ordinary
    // figures.
    if (m_bar) m_bar->setProgressValue(100.0f, 0, m_direction, false);
    if (m_HeroExpNum) m_HeroExpNum->SetText("Max");
}

// The name is written before the test for an empty slot, so a cleared slot loses its old name.
// Icons go under m_infoNode and vanish with it at the next rebuild.
void RuneUpUIView::addItemToPos() {
    for (int i = 0; i < kSlots; ++i) {
        ItemStone* feeder = m_feeders[static_cast<std::size_t>(i)];
        if (m_name[i]) m_name[i]->SetText(feeder ? feeder->getname() : std::string());
        if (!feeder || !m_infoNode) continue;
        ItemBtn* icon = RuneIcon(*feeder);
        if (!icon) continue;
        icon->SetPosition(ParentPosition(m_itembg[i].Get()));
        icon->SetUserData(feeder);
        icon->SetScale(0.8f);
        icon->SetName("feeder" + std::to_string(i));
        m_infoNode->AddChild(icon);
    }
}

// Redraws the feeding panel. Everything created here hangs under a fresh m_infoNode, so dropping
// the old node clears the previous icons and bar in one step.
void RuneUpUIView::updataInfo() {
    if (m_infoNode) m_infoNode->RemoveFromParent(true);
    m_infoNode = stage::Node::Create();
    m_infoNode->SetPosition(0, 0);
    if (m_heroUpgradeNode) m_heroUpgradeNode->AddChild(m_infoNode.Get());
    // Cleared before the early return below; without a target, m_bar would otherwise still refer
    // to the bar of the removed panel.
    m_bar = nullptr;
    addItemToPos();
    ItemStone* goal = target();
    if (!goal) return;  // no rune to feed: the slots' names only
    getTotalExp(getAllExp(), m_newLevel, m_newExp);

    const int needed = GetItemExpByLevel(m_newLevel, goal);
    m_bar = ProgressView::createProgress(kBarImage);
    if (m_bar) {
        if (m_mProgressPos && m_bar->getBar()) {
            const float barWidth = m_bar->getBar()->ContentSize().width;
            const stage::Size marker = m_mProgressPos->ContentSize();
            // Stretches the bar to the marker's width: a marker of 300 and an image of 200 give a
            // scale of 1.5. The test avoids dividing by zero.
            if (barWidth > 0) m_bar->SetScaleX(marker.width / barWidth);
            // The bar inside the layer stands at its origin with anchor (0, 0.5); the layer keeps its
            // own anchor so that its window-sized box does not shift it.
            m_bar->SetPosition(m_mProgressPos->Position().x, m_mProgressPos->Position().y + marker.height / 2);
        }
        m_bar->setProgressValue(needed > 0 ? static_cast<float>(goal->GetExp()) * 100.0f / needed : 100.0f, 0,
                                m_direction, false);
        m_infoNode->AddChild(m_bar.Get());
    }
    // Starts from the real level, so updataExpInfo can tell how many levels the preview climbs.
    m_shownLevel = goal->GetLevel();

    if (ItemBtn* icon = RuneIcon(*goal)) {
        icon->SetPosition(ParentPosition(m_newitem.Get()));
        icon->SetUserData(goal);
        icon->setOpenDetail(false);
        // Pressing the target's icon opens the target picker.
        icon->setSelector(this, &RuneUpUIView::onButtonChangeItem);
        icon->SetScale(0.85f);
        icon->SetName("target");
        m_infoNode->AddChild(icon);
    }
    if (m_newlabel) {
        m_newlabel->SetText(goal->getname());
        GameHelper::setFontColor(m_newlabel.Get(), runerules::Quality(*goal));
    }
    if (m_HeroExpNum) {
        m_HeroExpNum->SetText(std::to_string(m_newExp) + "/" + std::to_string(needed));
        if (stage::Node* parent = m_HeroExpNum->Parent()) parent->ReorderChild(m_HeroExpNum.Get(), 1);
    }
    if (m_mLv) m_mLv->SetText(TextFormat::Format(UiText(kLevelFormat).c_str(), m_newLevel));
    if (m_mDec) {
        std::string value;
        // Computed from the rune as it is now; feeders change the level and experience shown, but
        // not this value.
        getNature(value, goal, runerules::ShownValue(*goal));
        m_mDec->SetText(value);
        m_mDec->SetColor(kValueColour);
    }
    // A need of 0 (the cap, a missing row) has no fraction to show.
    if (m_shownLevel >= runerules::kMaxLevel || needed <= 0) showMax();
    // Comes last because it replaces the figures above with the preview and needs the bar and
    // m_shownLevel already set.
    if (isHaveItem()) updataExpInfo(m_direction);
}

// Moves the bar to the previewed state. It uses m_newLevel and m_newExp as they stand, so
// getTotalExp must have filled them for the present feeders.
void RuneUpUIView::updataExpInfo(ProgressIdenType direction) {
    const int needed = GetItemExpByLevel(m_newLevel, target());
    if (m_HeroExpNum) m_HeroExpNum->SetText(std::to_string(m_newExp) + "/" + std::to_string(needed));
    // For example, 140 of 150 gives about 93.3. A need of 0 gives 0 here and is then shown as full
    // by showMax.
    const float percent = m_newExp == 0 || needed <= 0 ? 0.0f : static_cast<float>(m_newExp) * 100.0f / needed;
    // The second argument is the number of levels between the shown and the new state: from 3 to 5
    // it is 2. Storing the new level next makes a repeated call pass 0.
    if (m_bar) m_bar->setProgressValue(percent, std::abs(m_shownLevel - m_newLevel), direction, false);
    m_shownLevel = m_newLevel;
    if (m_newLevel >= runerules::kMaxLevel || needed <= 0) showMax();
}

// --- buttons --------------------------------------------------------------------------------------

void RuneUpUIView::onButtonAdd(stage::Node* sender) {
    DataPool* pool = Pool();
    const int slot = sender ? sender->Tag() : -1;
    if (!pool || slot < 0 || slot >= kSlots) return;
    // Must precede onDataUpdate, which looks at the picker's visibility to decide what to rebuild.
    // The slot, m_current and the mode are likewise set before that call.
    showPicker(true);
    pool->selectSlot = slot;
    // Null for an empty slot, in which case no row is pinned and the table takes the taller size.
    m_current = m_feeders[static_cast<std::size_t>(slot)];
    m_mode = kFeederPicker;
    onDataUpdate(true);
    Click();
}

void RuneUpUIView::onButtonSelectSingleItem(stage::Node* sender) {
    if (ItemStone* rune = RuneOf(sender)) {
        // Measured with the feeders already placed: once they reach the cap no further rune is
        // accepted, and the picker stays open.
        getTotalExp(getAllExp(), m_newLevel, m_newExp);
        if (m_newLevel >= runerules::kMaxLevel) {
            pushTipText(UiText(kMaxReached));
            return;
        }
        const int slot = slotIndex();
        // Overwrites whatever the slot held; the displaced rune returns to m_list when
        // onDataUpdate refills it.
        if (slot >= 0) m_feeders[static_cast<std::size_t>(slot)] = rune;
    }
    showPicker(false);
    m_direction = PROGRESS_FILL;
    m_mode = kFeederPicker;
    onDataUpdate(true);
    Click();
}

void RuneUpUIView::onButtonGoOut(stage::Node* sender) {
    const int slot = slotIndex();
    // Clears the slot only if the pressed row is the rune that was in it when the picker opened.
    if (RuneOf(sender) == m_current && slot >= 0) m_feeders[static_cast<std::size_t>(slot)] = nullptr;
    showPicker(false);
    m_direction = PROGRESS_DRAIN;
    // Redraws the panel without refilling m_list, so the removed rune is not listed until the next
    // loadGoodList.
    updataInfo();
    Click();
}

void RuneUpUIView::onButtonChangeItem(stage::Node*) {
    showPicker(true);
    m_mode = kTargetPicker;
    // Making the target current pins it above the list, where its button is disabled.
    m_current = target();
    onDataUpdate(true);
    Click();
}

void RuneUpUIView::onButtonSureChange(stage::Node* sender) {
    DataPool* pool = Pool();
    ItemStone* rune = RuneOf(sender);
    // This is the whole change of target, since target() reads the selection from here. The
    // feeders stay: loadGoodList keeps them out of the target picker, so the new target cannot be
    // one of them.
    if (pool && rune) pool->selectItem = rune;
    showPicker(false);
    m_mode = kFeederPicker;
    onDataUpdate(true);
    Click();
}

void RuneUpUIView::onButtonPushItem(stage::Node*) {
    autoSelect();
    Click();
}

// Fills the slots from the front of m_list, in the feeder order, until the slots, the list or the
// levels run out. The list is not refilled here, so a second press starts from the same runes.
void RuneUpUIView::autoSelect() {
    getTotalExp(getAllExp(), m_newLevel, m_newExp);
    if (m_newLevel >= runerules::kMaxLevel) {
        pushTipText(UiText(kMaxReached));
        return;
    }
    // Works on a copy, so giving up below changes nothing. Slots the loop doesn't reach keep their
    // feeder, and as m_list holds no rune already in a slot when it is filled, these don't clash
    // with the new picks.
    std::array<ItemStone*, kSlots> picked = m_feeders;
    int total = 0, level = m_newLevel, exp = m_newExp;
    for (std::size_t i = 0; i < m_list.size() && i < picked.size() && level < runerules::kMaxLevel; ++i) {
        total += getSingleItemExp(m_list[i]);
        picked[i] = m_list[i];
        getTotalExp(total, level, exp);
    }
    // Nothing was picked, or the picks are worth no experience, so the slots are left as they
    // were.
    if (total < 1) return;
    m_feeders = picked;
    m_direction = PROGRESS_FILL;
    updataInfo();
}

void RuneUpUIView::onButtonUpLV(stage::Node*) {
    askLevelUp();
    Click();
}

// Checks the feeders before anything is sent. With none it shows a tip; with a valuable one it
// asks first, and the request then waits for dialogDidClick.
void RuneUpUIView::askLevelUp() {
    std::vector<int> positions;
    bool valuable = false;
    for (const ItemStone* feeder : m_feeders) {
        if (!feeder) continue;
        positions.push_back(feeder->GetItemVectorPos());
        // One such feeder is enough: level 2, or quality 3, brings up the question, while level 1
        // with quality 2 does not.
        valuable = valuable || feeder->GetLevel() > 1 || runerules::Quality(*feeder) > 2;
    }
    if (positions.empty()) {
        pushTipText(UiText(kNoFeeder));
        return;
    }
    if (valuable) {
        if (ModalDialogView* dialog = ModalDialogView::createDialog(
                UiText(kValuableFeeder), UiText(kValuableTitle), this, DIALOG_MODEL_CONFIRM_CANCEL, false)) {
            dialog->SetTag(kConfirmDialogTag);
            AddChild(dialog, kDialogZ);
        }
        return;
    }
    sendLevelUp();
}

void RuneUpUIView::dialogDidClick(int button, ModalDialogView* dialog) {
    if (!dialog) return;
    // Only button 0 of the confirmation dialog sends the request; whatever was pressed, the dialog
    // is then closed.
    if (button == 0 && dialog->Tag() == kConfirmDialogTag) sendLevelUp();
    dialog->closeDialogView();
}

// Gathers the positions again rather than taking them from askLevelUp, because the dialog's answer
// arrives in a later call.
void RuneUpUIView::sendLevelUp() {
    ItemStone* goal = target();
    if (!goal) return;  // nothing to feed into
    std::vector<int> positions;
    for (const ItemStone* feeder : m_feeders)
        if (feeder) positions.push_back(feeder->GetItemVectorPos());
    if (positions.empty()) return;
    // The two lists differ in length when slots are empty: the feeders keep a null for each empty
    // slot, while positions holds filled slots only. The slots are not cleared here; onTip does
    // that.
    SendLogicPacket::ASKRuneStoneUpLv(goal->GetGUID(), goal->GetItemVectorPos(),
                                      std::vector<ItemStone*>(m_feeders.begin(), m_feeders.end()), positions);
    // An effect still playing from an earlier request is stopped and removed, so only one node
    // carries kEffectTag.
    if (stage::Node* old = ChildByTag(kEffectTag)) {
        if (auto* effect = dynamic_cast<EffectAnimation*>(old)) effect->stopAnimation();
        old->RemoveFromParent(true);
    }
    EffectAnimation* effect = EffectAnimation::createWith(kEffectSheet, 30, 2.2f, 0.03f, false, false, 0);
    // The request has already gone out, so a failed effect costs only the animation.
    if (!effect) return;
    const stage::Size window = Window();
    effect->SetPosition(0.5f * window.width, 0.4f * window.height);
    effect->SetTag(kEffectTag);
    AddChild(effect);
}

// Works in two stages: with a picker open it returns to the feeding panel, and otherwise it asks
// the controller, by event, to close the screen.
void RuneUpUIView::onButtonClose(stage::Node*) {
    if (pickerShown()) {
        showPicker(false);
        // Back to the feeder list: auto-select must not walk the target picker's worn runes.
        m_mode = kFeederPicker;
        onDataUpdate(true);
    } else {
        Push(GAME_EVENT_RUNEUP_COLSE);
    }
    Click();
}

void RuneUpUIView::onTip() {
    // Emptied before the list is rebuilt, since loadGoodList skips whatever is still in a slot,
    // and before the redraw, which would show the old feeders again.
    m_feeders.fill(nullptr);
    loadGoodList(m_mode);
    updataInfo();
}

stage::LayoutReader::Factory RuneUpLoader::loader() {
    // The cast gives the lambda the base pointer as its return type, which would otherwise be
    // deduced as RuneUpUIView*.
    return [] { return static_cast<stage::Node*>(RuneUpUIView::create()); };
}

// --- RuneUpUI -------------------------------------------------------------------------------------

RuneUpUI::RuneUpUI() {
    m_mutexGroup = kGroup;
}

// Registers the events that OnGameEvent handles, so an event added there has to be listed here as
// well.
void RuneUpUI::CareEvent() {
    for (GAME_EVENT_ID id :
         {GAME_EVENT_RUNEUP_SHOW, GAME_EVENT_RUNEUP_UPDATA, GAME_EVENT_RUNEUP_COLSE, GAME_EVENT_RUNE_TIP})
        m_careEvents.push_back(id);
}

void RuneUpUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // The show, update and close events are left to the shared screen handling; only when that
    // declines is the tip event considered.
    if (TakeScreenEvent(event, {GAME_EVENT_RUNEUP_SHOW, GAME_EVENT_RUNEUP_UPDATA, GAME_EVENT_RUNEUP_COLSE})) return;
    if (event->define->id == GAME_EVENT_RUNE_TIP) onTip();
}

void RuneUpUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<RuneUpUIView>(kLayoutFile, kViewClass); });
}

void RuneUpUI::UpData() {
    // CanRefresh is asked before m_view is touched. The cast is unchecked and relies on OnCreate
    // building a RuneUpUIView.
    if (CanRefresh()) static_cast<RuneUpUIView*>(m_view)->onDataUpdate(true);
}

void RuneUpUI::onTip() {
    if (CanRefresh()) static_cast<RuneUpUIView*>(m_view)->onTip();
}
