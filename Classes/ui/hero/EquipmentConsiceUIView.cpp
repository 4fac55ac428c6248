// The hero awakening screen: the refresh with the stage list, totals, costs and the rise animation, the
// stage cells, the awaken checks and request; the controller.
#include "hero/EquipmentConsiceUIView.h"

#include <algorithm>

#include "DataPool.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "Item.h"
#include "LoadPvrCczImage.h"
#include "ObjectHero.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "SelfBagData.h"
#include "SendPacket.h"
#include "SoundSystem.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "arena/MasterClientRuleUIView.h"
#include "hero/HeroLookups.h"

namespace {

using heroui::Pool;
using heroui::Push;
using heroui::SpriteFrom;
using heroui::Tip;
using heroui::UiText;
using heroui::Window;

constexpr const char* kSourceFile = "jni/../../Classes/ui/EquipmentConsiceUIView";
// Colour numbers for GameHelper::setFontColor, used by Amount; the kWhite, kReached and kAhead
// values on the next line are direct tints for SetColor.
constexpr int kEnoughColour = 2, kShortColour = 7;
constexpr stage::Color3 kWhite{255, 255, 255}, kReached{50, 220, 50}, kAhead{128, 128, 128};
// HeroAttr cells the screen reads.
constexpr int kAttrKindCell = 1, kAttrNameCell = 2, kAttrQualityCell = 5, kAttrArtCell = 50;
// Columns of a kCommonItemTable row, read by FillCosts for the third cost slot.
constexpr int kItemNameCell = 1, kItemIconCell = 3, kItemQualityCell = 21;

std::string LangText(int id) { return UtilTools::GET_TEXT_FROM_LANG(id, 0); }

// Any value but kEquipMode counts as awakening. The view keeps no copy: LayoutLoaded picks the
// title and the visible nodes from it once, while refreshes, cells and buttons read it anew, so it
// has to be set before the layout loads and stay the same while the view lives.
bool AwakeMode() { return EquipmentConsiceUIView::CREATE_LAYER_TYPE != EquipmentConsiceUIView::kEquipMode; }

// Table texts mark a line break with '|': "a|b" comes out as two lines. The argument is a copy, so
// the caller's text keeps its bars.
std::string Lines(std::string text) {
    std::replace(text.begin(), text.end(), '|', '\n');
    return text;
}

// The name is tried as a sprite frame first and as a file only when no such frame is found, so
// callers may pass either. The sprite keeps its place in the node tree, unlike with Replace.
void SetPicture(stage::Sprite* sprite, const std::string& name) {
    if (sprite && !sprite->SetFrameByName(name)) sprite->SetFile(name);
}

// Writes one cost and colours it by whether the player can pay it; the caller decides what is
// enough.
void Amount(stage::TextLabel* label, const std::string& text, bool enough) {
    if (!label) return;
    label->SetText(text);
    GameHelper::setFontColor(label, enough ? kEnoughColour : kShortColour);
}

// Takes an unsigned value, so callers raise negative costs to 0 before the cast; -1 would
// otherwise turn into 4294967295.
std::string Number(unsigned value) {
    std::string out;
    GameHelper::getNumber(out, value);
    return out;
}

}  // namespace

// The armature file is loaded up front because onDataUpdate later creates the kArmature skeleton
// by name alone.
EquipmentConsiceUIView::EquipmentConsiceUIView() {
    TrackAs("EquipmentConsiceUIView");
    if (LoadPvrCczImage* sheets = LoadPvrCczImage::GetSingletonPtr()) sheets->LoadArmature(kArmatureFile);
}

// The table calls back into this view as its listener, so the link is cut before the view goes
// away.
EquipmentConsiceUIView::~EquipmentConsiceUIView() {
    if (m_table) m_table->SetTableListener(nullptr);
}

// Turns a selector name from the layout into a handler bound to this view; an unknown name gives
// an empty handler. The handler captures the raw this pointer, so it must not be called once the
// view is destroyed.
stage::MenuButton::Handler EquipmentConsiceUIView::ResolveSelector(const std::string& selector) {
    using Method = void (EquipmentConsiceUIView::*)(stage::Node*);
    static const std::pair<const char*, Method> kSelectors[] = {
        {"onButtonClose", &EquipmentConsiceUIView::onButtonClose},
        {"onButtonDesc", &EquipmentConsiceUIView::onButtonDesc},
        {"onButtonConsice", &EquipmentConsiceUIView::onButtonConsice},
        {"onButtonAttr", &EquipmentConsiceUIView::onButtonAttr},
        {"onButtonExit", &EquipmentConsiceUIView::onButtonExit},
    };
    for (const auto& [name, method] : kSelectors)
        if (selector == name)
            return [this, method = method](stage::Node* sender) {
                // A call without a sender is dropped, so the button methods are reached through
                // here only with a node.
                if (sender) (this->*method)(sender);
            };
    return {};
}

// Stores a layout node in the member of the same name and passes on the result of assignMember; a
// name that matches nothing returns false. A new layout member needs an entry here, or its pointer
// stays unset and the null checks elsewhere skip it silently.
bool EquipmentConsiceUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    const std::pair<const char*, stage::Ptr<stage::TextLabel>*> labels[] = {
        {"mTitleLB", &mTitleLB},         {"mDescLB", &mDescLB},           {"mEquipFullLB", &mEquipFullLB},
        {"mEquipNameLB", &mEquipNameLB}, {"mEquipLVPICLB", &mEquipLVPICLB}, {"mAttrDescLB", &mAttrDescLB}};
    for (const auto& [bound, member] : labels)
        if (name == bound) return assignMember(*member, node, bound, f);
    const std::pair<const char*, stage::Ptr<stage::Sprite>*> sprites[] = {
        {"mEquipementSP", &mEquipementSP}, {"mStarSP", &mStarSP},     {"mEquipNameBgSP", &mEquipNameBgSP},
        {"mHeroSP", &mHeroSP},             {"mCostPicSP", &mCostPicSP}, {"mEquipLVPICSP", &mEquipLVPICSP}};
    for (const auto& [bound, member] : sprites)
        if (name == bound) return assignMember(*member, node, bound, f);
    if (name == "mMainND") return assignMember(mMainND, node, "mMainND", f);
    if (name == "mAttrND") return assignMember(mAttrND, node, "mAttrND", f);
    if (name == "mConsiceBTN") return assignMember(mConsiceBTN, node, "mConsiceBTN", f);
    if (name == "mAttrBTN") return assignMember(mAttrBTN, node, "mAttrBTN", f);
    // Layout names count from 1 and the arrays from 0: "mCost3LB2" is stored in mCostLB2[2]. The
    // attribute labels below follow the same rule.
    for (int k = 1; k <= kCostSlots; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        if (name == TextFormat::Format("mCostSP%d", k)) return assignMember(mCostSP[i], node, name.c_str(), f);
        if (name == TextFormat::Format("mIconSP%d", k)) return assignMember(mIconSP[i], node, name.c_str(), f);
        if (name == TextFormat::Format("mCost%dLB1", k)) return assignMember(mCostLB1[i], node, name.c_str(), f);
        if (name == TextFormat::Format("mCost%dLB2", k)) return assignMember(mCostLB2[i], node, name.c_str(), f);
    }
    for (int k = 1; k <= kAttrTypes; ++k)
        if (name == TextFormat::Format("mAttrLB%d", k))
            return assignMember(mAttrLB[k - 1], node, name.c_str(), f);
    return false;
}

// Works on the members BindMember has filled, so it has to run after the binding. It sets what
// stays fixed for the view's life, the fonts, titles and nodes of the chosen mode, and leaves all
// that depends on the hero to onDataUpdate.
void EquipmentConsiceUIView::LayoutLoaded() {
    for (stage::TextLabel* label : {mTitleLB.Get(), mDescLB.Get(), mEquipFullLB.Get(), mEquipNameLB.Get(),
                                    mEquipLVPICLB.Get(), mAttrDescLB.Get()})
        heroui::SetFont(label);
    for (auto& label : mAttrLB) heroui::SetFont(label.Get());
    for (int i = 0; i < kCostSlots; ++i) {
        heroui::SetFont(mCostLB1[i].Get());
        heroui::SetFont(mCostLB2[i].Get());
    }
    if (mDescLB) mDescLB->SetText(UiText(kDescText));
    if (mAttrDescLB) mAttrDescLB->SetText(UiText(kAttrDescText));
    for (stage::Node* node : {static_cast<stage::Node*>(mEquipementSP.Get()), static_cast<stage::Node*>(mStarSP.Get())})
        if (node) node->SetVisible(false);
    if (AwakeMode()) {
        if (mTitleLB) mTitleLB->SetText(UiText(kAwakeTitle));
        if (mEquipNameBgSP) mEquipNameBgSP->SetVisible(false);
        if (mEquipNameLB) mEquipNameLB->SetVisible(false);
        if (mConsiceBTN)
            mConsiceBTN->SetImages(SpriteFrom("ZV_Awake_up.png"), SpriteFrom("ZV_Awake_down.png"),
                                   SpriteFrom("ZV_Awake_up.png"));
    } else {
        if (mTitleLB) mTitleLB->SetText(UiText(kEquipTitle));
        for (stage::Node* node : {static_cast<stage::Node*>(mHeroSP.Get()), static_cast<stage::Node*>(mEquipLVPICLB.Get()),
                                  static_cast<stage::Node*>(mEquipLVPICSP.Get()), static_cast<stage::Node*>(mAttrBTN.Get()),
                                  mAttrND.Get()})
            if (node) node->SetVisible(false);
    }
    // In equip mode this call returns at once; in awakening mode it fills the screen for the first
    // time.
    onDataUpdate(true);
}

// Looked up afresh on each call instead of being stored, so the view follows the current
// selection. Null without a pool or a selected hero, which callers must check.
ObjectHero* EquipmentConsiceUIView::Hero() {
    const DataPool* pool = Pool();
    return pool ? pool->selectHero : nullptr;
}

// Types 0 to kAttrTypes - 1 map to consecutive texts from kAttrFirst on, each a format that takes
// the value: type 2 uses text kAttrFirst + 2. Any other type, such as the -1 of an absent cell,
// clears the buffer.
void EquipmentConsiceUIView::setAttrStr(std::string& buffer, int type, int value) {
    buffer = type >= 0 && type < kAttrTypes ? TextFormat::Format(UiText(kAttrFirst + type).c_str(), value) : std::string();
}

// Adds up the stacks of one item over the whole goods container: stacks of 5, 5 and 2 give 12.
// Without a pool or bag the answer is 0.
int EquipmentConsiceUIView::HeldItems(int tableId) {
    const DataPool* pool = Pool();
    const SelfBagData* bag = pool ? pool->getSelfBagData() : nullptr;
    if (!bag) return 0;
    int held = 0;
    for (unsigned i = 0; i < bag->GetBagSize(EM_ITEM_CONTAINER_GOODS); ++i)
        if (const Item* goods = bag->getItem(i, EM_ITEM_CONTAINER_GOODS); goods && goods->GetTableId() == tableId)
            held += goods->GetCount();
    return held;
}

// Counts the heroes that can serve as the cost of the next stage, whose row names the wanted hero
// table id. It depends on the m_next set by the last full refresh and gives 0 when there is none.
// Both the cost display and the awaken check use it, so the two agree.
int EquipmentConsiceUIView::SpareHeroes() const {
    const ObjectSelf* self = heroui::Self();
    if (!self || !m_next) return 0;
    const int wanted = m_next.GetInt(kSpareCell, -1);
    int spares = 0;
    for (int i = 0; i < self->GetHeroVectorSize(EM_HERO_CONTAINER_NORMAL); ++i) {
        const ObjectHero* other = self->getHero(static_cast<unsigned>(i), EM_HERO_CONTAINER_NORMAL);
        // A spare has never been awakened and is at level 1 at most; the next check drops those
        // for which IsUseHero answers true with either argument.
        if (!other || other->GetTableID() != wanted || other->GetAwakeLevel() >= 1 || other->GetLevel() > 1) continue;
        if (other->IsUseHero(1) || other->IsUseHero(0)) continue;
        const int g = other->GetGrowRate();
        // Only these exact growth rates count: a hero at 10 is a spare, one at 11 is not.
        if (g == 0 || g == 10 || g == 20) ++spares;
    }
    return spares;
}

// The state with nothing left to buy, used at the last stage and also when there is no hero or
// portrait node. It relies on onDataUpdate having just hidden the cost slots and set the label's
// text.
void EquipmentConsiceUIView::ShowFull() {
    if (mEquipFullLB) mEquipFullLB->SetVisible(true);
    if (mCostPicSP) mCostPicSP->SetVisible(false);
    if (mConsiceBTN) mConsiceBTN->SetVisible(false);
}

// Puts a new sprite in the place of the old one and points the member at it. The look is copied
// before the old sprite is removed, visibility included. The position is taken over unchanged, so
// the slot must use the coordinates of mMainND. If the picture can't be made, the old sprite
// stays.
void EquipmentConsiceUIView::Replace(stage::Ptr<stage::Sprite>& slot, const std::string& picture) {
    stage::Sprite* made = SpriteFrom(picture);
    if (!made || !slot || !mMainND) return;
    made->SetPosition(slot->Position());
    made->SetScaleX(slot->ScaleX());
    made->SetScaleY(slot->ScaleY());
    made->SetVisible(slot->IsVisible());
    slot->RemoveFromParent(true);
    mMainND->AddChild(made);
    slot = made;
}

// Works in two steps: first it resets costs, labels and the button to a neutral state, then, if
// full is set, it reads the hero's stages again and rebuilds totals, costs and the list. With full
// false only the reset is done.
void EquipmentConsiceUIView::onDataUpdate(bool full) {
    if (!AwakeMode()) return;
    for (int i = 0; i < kCostSlots; ++i)
        for (stage::Node* node : {static_cast<stage::Node*>(mCostSP[i].Get()), static_cast<stage::Node*>(mIconSP[i].Get()),
                                  static_cast<stage::Node*>(mCostLB1[i].Get()), static_cast<stage::Node*>(mCostLB2[i].Get())})
            if (node) node->SetVisible(false);
    if (mEquipFullLB) {
        mEquipFullLB->SetVisible(false);
        mEquipFullLB->SetText(UiText(kFullText));
    }
    if (mCostPicSP) mCostPicSP->SetVisible(true);
    if (mConsiceBTN) mConsiceBTN->SetVisible(true);
    for (auto& label : mAttrLB)
        if (label) label->SetText("0");
    if (!full) return;

    // Cleared before the hero is looked up, so that without a hero neither the list nor
    // onButtonConsice can use the rows of an earlier one.
    m_stages.clear();
    m_current = DBRecord();
    m_next = DBRecord();
    ObjectHero* hero = Hero();
    if (hero && mHeroSP) {
        const DBRecord attr = TableRowByKey(kHeroAttrTable, hero->GetTableID());
        if (stage::Sprite* picture = SpriteFrom(std::string("zhp_") + attr.GetText(kAttrArtCell, ""))) {
            picture->SetPosition(mHeroSP->Position());
            picture->SetAnchor(mHeroSP->Anchor());
            picture->SetScaleX(mHeroSP->ScaleX());
            picture->SetScaleY(mHeroSP->ScaleY());
            picture->SetName("mHeroSP");
            // The old portrait is given up only when the new one has a parent to go to; otherwise
            // mHeroSP stays as it was.
            if (stage::Node* parent = mHeroSP->Parent()) {
                parent->AddChild(picture);
                mHeroSP->RemoveFromParent(true);
                mHeroSP = picture;
            }
        }
        const int kind = attr.GetInt(kAttrKindCell, -1);
        const int level = hero->GetAwakeLevel();
        long long totals[kAttrTypes] = {};
        if (const DataBase* table = TableByIndex(kHeroAwakeTable)) {
            // Collects the rows of the hero's kind in table order. For a hero at level 2 with
            // stages 1 to 4, all four are listed, stage 2 becomes m_current, stage 3 m_next, and
            // the totals add up stages 1 and 2.
            for (int n = 0; n < table->GetRecordsNum(); ++n) {
                const DBRecord row = table->GetRecordByLineNum(n);
                if (!row || row.GetInt(kKindCell, -1) != kind) continue;
                m_stages.push_back(row);
                const int stage = row.GetInt(kStageCell, -1);
                if (stage == level) m_current = row;
                if (stage == level + 1) m_next = row;
                // Stages not yet reached are listed, but their bonuses stay out of the totals.
                if (stage > level) continue;
                // A row carries up to two bonuses; a type out of range is skipped. Both may be of
                // the same type: 10 and 5 then add 15 to one total.
                for (const auto& [typeCell, valueCell] : {std::pair{kType1Cell, kValue1Cell}, std::pair{kType2Cell, kValue2Cell}}) {
                    const int type = row.GetInt(typeCell, -1);
                    if (type >= 0 && type < kAttrTypes) totals[type] += row.GetInt(valueCell, 0);
                }
            }
        }
        for (int k = 0; k < kAttrTypes; ++k)
            if (mAttrLB[k]) mAttrLB[k]->SetText(std::to_string(totals[k]));

        // A negative value means no level has been seen yet. The first refresh only notes the
        // level, so opening the screen at level 3 plays nothing, while a later refresh at level 4
        // plays the animation and sound once.
        if (m_lastLevel < 0) m_lastLevel = level;
        if (m_lastLevel < level) {
            m_lastLevel = level;
            // Removes an animation still running from an earlier rise, so that only one child
            // carries the tag stopArmature removes by.
            if (mMainND) mMainND->RemoveChildByTag(kArmatureTag, true);
            m_armature = stage::Skeleton::Create(kArmature);
            if (m_armature) {
                m_armature->SetEventHandler(
                    [this](stage::Skeleton& armature, stage::MovementEvent type, const std::string& name) {
                        stopArmature(armature, type, name);
                    });
                m_armature->PlayIndex(0);
                const stage::Size window = Window();
                m_armature->SetPosition(0.49f * window.width, 0.5f * window.height);
                if (mMainND) mMainND->AddChild(m_armature.Get(), kArmatureZ, kArmatureTag);
            } else {
                GAME_LOG(0, "awakening: no armature %s", kArmature);
            }
            if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playEffect(kAwakeSound);
        }
        if (m_next)
            FillCosts(*hero);
        else
            ShowFull();
    } else {
        ShowFull();
    }
    // No row matches a hero who hasn't reached a stage, so a fixed text stands in.
    if (mEquipLVPICLB)
        mEquipLVPICLB->SetText(m_current ? Lines(m_current.GetText(kDescCell, "")) : UiText(kNoStageText));

    // The list is built anew on each full refresh; the old pane loses its listener before it is
    // taken out.
    if (m_table) {
        m_table->SetTableListener(nullptr);
        m_table->RemoveFromParent(true);
    }
    m_table = nullptr;
    // Without stages there is no pane and m_table stays null.
    if (m_stages.empty()) return;
    const stage::Size window = Window();
    m_table = stage::TablePane::Create(this, {0.9f * window.width, 0.24f * window.height});
    m_table->SetAxis(stage::ScrollAxis::Vertical);
    m_table->SetPosition(0.05f * window.width, 0.02f * window.height);
    m_table->SetTableListener(this);
    m_table->SetFillOrder(stage::FillOrder::TopDown);
    AddChild(m_table.Get());
    // Comes last because it asks this view for cell counts, sizes and cells, which need m_stages
    // and the pane's settings in place.
    m_table->Reload();
}

// Fills the four cost slots in order: gold, badges, item, spare hero. m_next must be valid. The
// amounts are compared by the same rules as in onButtonConsice, so a change to one belongs in the
// other too.
void EquipmentConsiceUIView::FillCosts(const ObjectHero&) {
    const PlayerData* player = heroui::OwnPlayer();
    const auto showSlot = [this](int i) {
        for (stage::Node* node : {static_cast<stage::Node*>(mCostSP[i].Get()), static_cast<stage::Node*>(mIconSP[i].Get()),
                                  static_cast<stage::Node*>(mCostLB1[i].Get()), static_cast<stage::Node*>(mCostLB2[i].Get())})
            if (node) node->SetVisible(true);
    };
    // Must come before the Replace calls below, since Replace copies the visibility of the sprite
    // it removes and onDataUpdate has just hidden them all.
    for (int i = 0; i < kCostSlots; ++i) showSlot(i);
    std::string frame;

    const int gold = m_next.GetInt(kGoldCell, 0);
    SetPicture(mIconSP[0].Get(), "AA_item_jingbitubiao.png");
    GameHelper::getItemFrameColor(5, frame);
    SetPicture(mCostSP[0].Get(), frame);
    if (mCostLB1[0]) {
        mCostLB1[0]->SetText(UiText(kGoldName));
        mCostLB1[0]->SetColor(kWhite);
    }
    // Without player data the cost is shown as not affordable.
    Amount(mCostLB2[0].Get(), Number(static_cast<unsigned>(std::max(gold, 0))), player && player->GetGold() >= gold);

    const int badges = m_next.GetInt(kBadgeCell, 0);
    SetPicture(mIconSP[1].Get(), "AA_item_xunzhang.png");
    GameHelper::getItemFrameColor(4, frame);
    SetPicture(mCostSP[1].Get(), frame);
    if (mCostLB1[1]) {
        mCostLB1[1]->SetText(UiText(kBadgeName));
        mCostLB1[1]->SetColor(kWhite);
    }
    Amount(mCostLB2[1].Get(), Number(static_cast<unsigned>(std::max(badges, 0))),
           player && static_cast<long long>(player->getBadge()) >= badges);

    const int itemId = m_next.GetInt(kItemCell, -1), itemCount = m_next.GetInt(kItemCountCell, 0);
    const int held = HeldItems(itemId);
    // If the item has no table row, the slot keeps its pictures and name, but the amount below is
    // still written.
    if (const DBRecord goods = TableRowByKey(kCommonItemTable, itemId)) {
        const int quality = goods.GetInt(kItemQualityCell, 0);
        Replace(mIconSP[2], goods.GetText(kItemIconCell, ""));
        GameHelper::getItemFrameColor(quality, frame);
        Replace(mCostSP[2], frame);
        if (mCostLB1[2]) {
            mCostLB1[2]->SetText(goods.GetText(kItemNameCell, ""));
            GameHelper::setFontColor(mCostLB1[2].Get(), quality);
        }
    }
    // Held against needed: 3 held of 5 reads "3/5" in the short colour.
    Amount(mCostLB2[2].Get(), TextFormat::Format("%d/%d", held, itemCount), held >= itemCount);

    const int spares = SpareHeroes();
    if (const DBRecord spare = TableRowByKey(kHeroAttrTable, m_next.GetInt(kSpareCell, -1))) {
        const int quality = spare.GetInt(kAttrQualityCell, 0);
        Replace(mIconSP[3], std::string("zhfx_") + spare.GetText(kAttrArtCell, ""));
        GameHelper::getItemFrameColor(quality, frame);
        Replace(mCostSP[3], frame);
        if (mCostLB1[3]) {
            mCostLB1[3]->SetText(spare.GetText(kAttrNameCell, ""));
            GameHelper::setFontColor(mCostLB1[3].Get(), quality);
        }
    }
    // The cost is one spare hero at every stage, hence the fixed "/1".
    Amount(mCostLB2[3].Get(), TextFormat::Format("%d/1", spares), spares >= 1);
}

// A row takes 0.08 of the window height and the pane 0.24, so three rows fit at a time.
stage::Size EquipmentConsiceUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    return {0.96f * window.width, 0.08f * window.height};
}

// A reused cell still holds the children of its former row, so it is emptied first. Without a
// hero, or with an index past the stages, the blank cell is returned.
stage::TableCell* EquipmentConsiceUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    if (cell)
        cell->RemoveAllChildren(true);
    else
        cell = stage::TableCell::Create();
    const ObjectHero* hero = Hero();
    if (!AwakeMode() || !hero || index >= m_stages.size()) return cell;
    const DBRecord& row = m_stages[index];
    const stage::Size size = tableCellSizeForIndex(table, index);
    const DBRecord attr = TableRowByKey(kHeroAttrTable, hero->GetTableID());
    if (stage::Sprite* line = SpriteFrom("ZV_Public_Line_Blue.png")) {
        line->SetPosition(0.5f * size.width, 0.0f);
        cell->AddChild(line);
    }
    const stage::Point head{0.1f * size.width, 0.55f * size.height};
    // The hero's level decides the look of the whole row: at level 2, stages 1 and 2 are shown as
    // reached, while stage 3 gets a faded face, grey text and the other bonus line.
    const bool reached = hero->GetAwakeLevel() >= row.GetInt(kStageCell, 0);
    stage::Sprite* face = SpriteFrom(std::string("zhfx_") + attr.GetText(kAttrArtCell, ""));
    if (face) {
        face->SetPosition(head);
        face->SetScale(0.5f);
        if (!reached) face->SetOpacity(128);
        cell->AddChild(face);
    }
    std::string frame;
    GameHelper::getItemFrameColor(attr.GetInt(kAttrQualityCell, 0), frame);
    if (stage::Sprite* box = SpriteFrom(frame)) {
        box->SetPosition(head);
        box->SetScale(0.5f);
        cell->AddChild(box);
    }
    stage::TextLabel* title = stage::TextLabel::Create(row.GetText(kTitleCell, ""), heroui::kFont, 20);
    title->SetAnchor({0.0f, 0.5f});
    // Title and bonus sit above and below the middle of the face: with head at 0.55 of the cell
    // height they land at 0.75 and 0.35, both starting at 0.2 of the width.
    title->SetPosition(head.x + 0.1f * size.width, head.y + 0.2f * size.height);
    std::string first, second;
    setAttrStr(first, row.GetInt(kType1Cell, -1), row.GetInt(kValue1Cell, 0));
    setAttrStr(second, row.GetInt(kType2Cell, -1), row.GetInt(kValue2Cell, 0));
    stage::TextLabel* bonus = stage::TextLabel::Create(
        TextFormat::Format(UiText(reached ? kReachedLine : kAheadLine).c_str(), first, second), heroui::kFont, 20);
    bonus->SetAnchor({0.0f, 0.5f});
    bonus->SetPosition(head.x + 0.1f * size.width, head.y - 0.2f * size.height);
    title->SetColor(reached ? kReached : kAhead);
    bonus->SetColor(reached ? kReached : kAhead);
    cell->AddChild(title);
    cell->AddChild(bonus);
    return cell;
}

// --- buttons --------------------------------------------------------------------------------------

void EquipmentConsiceUIView::onButtonClose(stage::Node*) {
    // The view doesn't hide itself; the controller answers this event with Show(0).
    Push(GAME_EVENT_CONSICE_MAIN_CLOSE);
    heroui::Click(heroui::kClickCommon);
}

void EquipmentConsiceUIView::onButtonDesc(stage::Node*) {
    // Set before the show event is pushed, so the right rule is in place when that event is
    // handled.
    MasterClientRuleUIView::RULE_INDEX = AwakeMode() ? kAwakeRule : kEquipRule;
    Push(GAME_EVENT_MASTER_CLIENT_RULE_SHOW);
    heroui::Click(heroui::kClickCommon);
}

// Opens the attribute panel inside this view; onButtonExit hides it again. No event or refresh is
// involved.
void EquipmentConsiceUIView::onButtonAttr(stage::Node*) {
    if (mAttrND) mAttrND->SetVisible(true);
    heroui::Click(heroui::kClickCommon);
}

void EquipmentConsiceUIView::onButtonExit(stage::Node*) {
    if (mAttrND) mAttrND->SetVisible(false);
}

// Checks the costs in slot order and stops at the first shortage, so the player sees one tip at a
// time. It reads m_next from the last full refresh but counts gold, badges, items and spares anew.
void EquipmentConsiceUIView::onButtonConsice(stage::Node*) {
    heroui::Click(heroui::kClickCommon);
    if (!AwakeMode()) return;
    ObjectHero* hero = Hero();
    if (!hero || !m_next) {
        Tip(UiText(kFullText));
        return;
    }
    const PlayerData* player = heroui::OwnPlayer();
    // Missing player data counts as 0, so any positive cost fails with the tip for a shortage.
    const long long gold = player ? player->GetGold() : 0;
    const long long badges = player ? player->getBadge() : 0;
    if (gold < m_next.GetInt(kGoldCell, 0)) {
        Tip(LangText(kGoldShort));
        return;
    }
    if (badges < m_next.GetInt(kBadgeCell, 0)) {
        Tip(LangText(kBadgeShort));
        return;
    }
    if (HeldItems(m_next.GetInt(kItemCell, -1)) < m_next.GetInt(kItemCountCell, 0)) {
        Tip(LangText(kItemShort));
        return;
    }
    if (SpareHeroes() < 1) {
        Tip(LangText(kNoSpare));
        return;
    }
    // Tried last, so a failed check doesn't use up the gate. Once passed, it is opened again by
    // the update event in EquipmentConsiceUI::OnGameEvent.
    if (!m_awakeGate.Pass()) return;
    // Nothing is changed locally: the new level shows when the update event leads to a refresh,
    // and onDataUpdate then sees the rise.
    SendLogicPacket::ASKHeroAwake(hero->GetGUID(), hero->GetPos());
}

// Only the end of the animation matters; other movement events are ignored. The success tip is
// held back until then, so it follows the animation.
void EquipmentConsiceUIView::stopArmature(stage::Skeleton&, stage::MovementEvent type, const std::string&) {
    if (type != stage::MovementEvent::Complete) return;
    if (mMainND) mMainND->RemoveChildByTag(kArmatureTag, true);
    m_armature = nullptr;
    Tip(UiText(kAwakenedTip));
}

stage::LayoutReader::Factory EquipmentConsiceUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(EquipmentConsiceUIView::create()); };
}

// --- EquipmentConsiceUI ---------------------------------------------------------------------------

EquipmentConsiceUI::EquipmentConsiceUI() {
    m_mutexGroup = kGroup;
    m_layoutName = kGuideName;
    m_isFront = true;
}

// Has to name the same events as the switch in OnGameEvent; a new case there needs its id here.
void EquipmentConsiceUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_CONSICE_MAIN_SHOW, GAME_EVENT_CONSICE_MAIN_UPDATE, GAME_EVENT_CONSICE_MAIN_CLOSE})
        m_careEvents.push_back(id);
}

void EquipmentConsiceUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    switch (event->define->id) {
        case GAME_EVENT_CONSICE_MAIN_SHOW: Show(1); break;
        case GAME_EVENT_CONSICE_MAIN_UPDATE:
            // An own hero changed: the awaken answer has arrived (or the request was refused).
            if (m_view) static_cast<EquipmentConsiceUIView*>(m_view)->awakeGate().Open();
            // The gate above is opened whenever a view exists, even if CanRefresh then holds back
            // the refresh.
            UpdateData();
            break;
        case GAME_EVENT_CONSICE_MAIN_CLOSE: Show(0); break;
        default: break;
    }
}

void EquipmentConsiceUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<EquipmentConsiceUIView>(kLayoutFile, kViewClass); });
}

// CanRefresh has to be asked first, since m_view is used here without a null check of its own. The
// refresh is a full one, as the hero's level and the player's means may both have changed.
void EquipmentConsiceUI::UpdateData() {
    if (CanRefresh()) static_cast<EquipmentConsiceUIView*>(m_view)->onDataUpdate(true);
}
