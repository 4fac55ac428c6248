// Fight result screen: layout binding, the content by kind of fight, the reward cells, the
// world-boss panel with its self-close, the tutorial overlay and the buttons.
#include "FightResultUI.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "BattleData.h"
#include "BattleObject.h"
#include "CopyScene.h"
#include "CopySceneManager.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "GuideData.h"
#include "ItemEquip.h"
#include "ItemStone.h"
#include "StairPrizeData.h"
#include "MainGame.h"
#include "NewGoodsData.h"
#include "ObjectManager.h"
#include "SoundSystem.h"
#include "SportsData.h"
#include "TextFormat.h"
#include "UISystem.h"
#include "UtilTools.h"
#include "WorldBossData.h"
#include "element/EquipBtn.h"
#include "element/ItemBtn.h"
#include "element/guidelinesLayer.h"
#include "stage/Actions.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

namespace act = stage::act;

constexpr const char* kSourceFile = "jni/../../Classes/ui/FightResultUIView";
constexpr const char* kReplayMusic = "gamein";

// The kind picks which typed pointer BindMember hands to assignMember, so an entry must name the
// type that later code asks for: label() finds only text labels, and addRewardCell needs its slots
// to be sprites.
enum class Kind { Node, Sprite, Label };
struct MemberEntry {
    const char* name;
    Kind kind;
};
// Every member the layout may carry, with the kind it must be.
const MemberEntry kMembers[] = {
    {"_winNode", Kind::Node},
    {"_lostNode", Kind::Node},
    {"_nodeBg", Kind::Node},
    {"effwin", Kind::Sprite},
    {"_nodeStar", Kind::Node},
    {"win0", Kind::Sprite},
    {"win1", Kind::Sprite},
    {"starleft", Kind::Sprite},
    {"starcenter", Kind::Sprite},
    {"starright", Kind::Sprite},
    {"winStar1", Kind::Sprite},
    {"winStar2", Kind::Sprite},
    {"winSun0", Kind::Sprite},
    {"winSun1", Kind::Sprite},
    {"winSun2", Kind::Sprite},
    {"mSuccessNode", Kind::Node},
    {"winAwardTxt", Kind::Label},
    {"mAwardText", Kind::Label},
    {"mAwardText1", Kind::Label},
    {"_nodeAward", Kind::Node},
    {"AwardTxt", Kind::Label},
    {"ExpTxt", Kind::Label},
    {"GoldTxt", Kind::Label},
    {"btnTxt4", Kind::Label},
    {"item0", Kind::Sprite},
    {"item1", Kind::Sprite},
    {"item2", Kind::Sprite},
    {"item3", Kind::Sprite},
    {"item4", Kind::Sprite},
    {"mItemPos1", Kind::Node},
    {"mItemPos2", Kind::Node},
    {"mItemPos3", Kind::Node},
    {"mItemPos4", Kind::Node},
    {"mItemPos5", Kind::Node},
    {"mNum1", Kind::Label},
    {"mNum2", Kind::Label},
    {"mNum3", Kind::Label},
    {"mNum4", Kind::Label},
    {"mNum5", Kind::Label},
    {"mName1", Kind::Label},
    {"mName2", Kind::Label},
    {"mName3", Kind::Label},
    {"mName4", Kind::Label},
    {"mName5", Kind::Label},
    {"efflost", Kind::Sprite},
    {"soul", Kind::Sprite},
    {"lost0", Kind::Sprite},
    {"lost1", Kind::Sprite},
    {"loseSun0", Kind::Sprite},
    {"loseSun1", Kind::Sprite},
    {"dec", Kind::Label},
    {"btnTxt", Kind::Label},
    {"btnTxt1", Kind::Label},
    {"btnTxt2", Kind::Label},
    {"failControlNode", Kind::Node},
    {"worldBossInfoNode", Kind::Node},
    {"hurtValue", Kind::Label},
    {"goldValue", Kind::Label},
    {"badgeValue", Kind::Label},
    {"mLostTitleLB1", Kind::Label},
    {"mLostDamageLB", Kind::Label},
    {"mLostMoneyLB", Kind::Label},
    {"mLostXunLB", Kind::Label},
    {"mLostTitleLB2", Kind::Label},
    {"mLostCloseLB", Kind::Label},
};

// Ordered left to right, because playVictory compares the index with the star count: with two
// stars, indexes 0 and 1 are shown and "starright" is hidden.
const char* const kStars[3] = {"starleft", "starcenter", "starright"};

// Steps of the tutorial that place their overlay on this screen.
constexpr int kGuideSteps[] = {19, 22, 36, 39, 56, 59, 70, 74, 86};

std::string UiText(int id) {
    return UtilTools::GET_TEXT_FROM_LANG(id, 1);
}

DataPool* Pool() {
    return DataPool::GetSingletonPtr();
}

void Push(GAME_EVENT_ID id) {
    if (EventSystem* events = EventSystem::GetSingletonPtr()) events->PushEvent(id);
}

void Click() {
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playClickEffect(0);
}

// Without a data pool or battle data this answers false, so the screen falls back to the defeat
// content.
bool IsWin() {
    const DataPool* pool = Pool();
    const BattleData* battle = pool ? pool->getBattleData() : nullptr;
    return battle && battle->isWin();
}

// A missing pool gives 0, which is also the campaign's source. Code that branches on 0 therefore
// still has to check the pool for itself, as playVictory and winRewards do.
int Source() {
    const DataPool* pool = Pool();
    return pool ? pool->battleSource : 0;
}

stage::Size Window() {
    return stage::Stage::Shared().WindowSize();
}

// A frame picture: the cached frame of that name, else the image file.
void ShowFrame(stage::Sprite* slot, const std::string& name) {
    if (!slot) return;
    if (slot->SetFrameByName(name)) return;
    if (!slot->SetFile(name)) GAME_LOG(0, "fight result: frame %s is missing", name.c_str());
}

}  // namespace

FightResultUIView::FightResultUIView() {
    TrackAs("FightResultUIView");
}

// Turns a selector name from the layout into a handler that calls the matching method on this
// view. An unlisted name gives an empty handler. The handler holds a plain `this`, so it must not
// be called after the view is gone. Two names differ from their methods' pattern:
// "onReturnPressed" runs onButtonSure, and the "mBtn" names run the onBtn methods.
stage::MenuButton::Handler FightResultUIView::ResolveSelector(const std::string& selector) {
    using Member = void (FightResultUIView::*)(stage::Node*);
    static const std::pair<const char*, Member> kSelectors[] = {
        {"mBtnEquip", &FightResultUIView::onBtnEquip},
        {"mBtnHero", &FightResultUIView::onBtnHero},
        {"mBtnKnow", &FightResultUIView::onBtnKnow},
        {"onButtonClose", &FightResultUIView::onButtonClose},
        {"onButtonReplay", &FightResultUIView::onButtonReplay},
        {"onButtonSurewin", &FightResultUIView::onButtonSurewin},
        {"onButtonUp", &FightResultUIView::onButtonUp},
        {"onButtonGet", &FightResultUIView::onButtonGet},
        {"onReturnPressed", &FightResultUIView::onButtonSure},
    };
    for (const auto& [name, member] : kSelectors) {
        if (selector == name) {
            // Copied into a plain variable because a structured binding such as `member` cannot be
            // captured by a lambda before C++20.
            const Member handler = member;
            return [this, handler](stage::Node* sender) { (this->*handler)(sender); };
        }
    }
    return {};
}

// The result tells whether the name is in kMembers, not whether the node was bound. A listed name
// whose typed pointer stays empty still returns true, but nothing is stored for it, and member()
// then answers null for that name.
bool FightResultUIView::BindMember(const std::string& name, stage::Node* node) {
    for (const MemberEntry& member : kMembers) {
        if (name != member.name) continue;
        stage::Ptr<stage::Node> bound;
        if (member.kind == Kind::Sprite) {
            stage::Ptr<stage::Sprite> typed;
            assignMember(typed, node, member.name, kSourceFile);
            bound = typed.Get();
        } else if (member.kind == Kind::Label) {
            stage::Ptr<stage::TextLabel> typed;
            assignMember(typed, node, member.name, kSourceFile);
            bound = typed.Get();
        } else {
            assignMember(bound, node, member.name, kSourceFile);
        }
        // Only bound nodes are stored, so code that gets a node from member() has a single case to
        // check: null means absent.
        if (bound) m_members[member.name] = bound;
        return true;
    }
    return false;
}

stage::Node* FightResultUIView::member(const std::string& name) const {
    auto found = m_members.find(name);
    return found == m_members.end() ? nullptr : found->second.Get();
}

// Null both for an absent member and for one that is not a text label, which lets setText skip
// either without a separate check.
stage::TextLabel* FightResultUIView::label(const std::string& name) const {
    return dynamic_cast<stage::TextLabel*>(member(name));
}

// A label the layout does not carry is silently skipped, so the reward and loss code can set texts
// without knowing which labels exist. The font is set again with each text.
void FightResultUIView::setText(const char* name, const std::string& text) {
    if (stage::TextLabel* l = label(name)) {
        l->SetFontName(kFont);
        l->SetText(text);
    }
}

void FightResultUIView::hide(const char* name) {
    if (stage::Node* node = member(name)) node->SetVisible(false);
}

void FightResultUIView::LayoutLoaded() {
    // The factor multiplies the slot's current y, so this must run once per loaded layout; a
    // second run would shift the slots again. It also has to come before addRewardCell, which
    // places cells and names from the slot's position and scale.
    for (int i = 0; i < kSlots; ++i) {
        stage::Node* slot = member("item" + std::to_string(i));
        if (!slot) continue;
        slot->SetScale(kSlotScale);
        slot->SetPosition(slot->Position().x, slot->Position().y * kSlotYFactor);
    }
    // The source is read while the layout loads, so battleSource must already be set by then. On a
    // boss win the panel also moves to 5% of the window height below its parent's origin: with a
    // height of 1000, y becomes -50.
    if (Source() == kBossSource) {
        hide("_nodeAward");
        hide("failControlNode");
        if (stage::Node* panel = member("worldBossInfoNode")) {
            panel->SetVisible(true);
            if (IsWin()) panel->SetPosition(panel->Position().x, -0.05f * Window().height);
        }
    }
}

void FightResultUIView::OnEnter() {
    BaseView::OnEnter();
    // Arms leave() again, so a view that enters the stage once more can be left once more.
    m_left = false;
}

void FightResultUIView::OnExit() {
    StopAllActions();
    BaseView::OnExit();
}

// Fills the screen from the data pool; a call with false does nothing. The result picks one of the
// two main nodes, its animation and its texts. A boss win skips winRewards, since its figures come
// from bossPanel.
void FightResultUIView::onDataUpdate(bool refresh) {
    if (!refresh) return;
    if (m_content) m_content->RemoveFromParent(true);
    m_content = stage::Node::Create();
    AddChild(m_content.Get());
    m_equipCells.clear();

    // The general texts go in first because lossTexts and winRewards overwrite some of them, such
    // as "dec", "ExpTxt" and "GoldTxt". In the other order the fight's own values would be lost.
    setTexts();
    const int source = Source();
    if (!IsWin()) {
        hide("_winNode");
        if (stage::Node* lost = member("_lostNode")) {
            lost->SetPosition(0.0f, 0.0f);
            lost->SetVisible(true);
        }
        playDefeat();
        lossTexts(source);
    } else {
        if (stage::Node* win = member("_winNode")) {
            win->SetPosition(0.5f * Window().width, 0.0f);
            win->SetVisible(true);
        }
        hide("_lostNode");
        playVictory();
        if (source != kBossSource) winRewards(source);
    }
    // A boss fight without its prize record ends here, before the tutorial.
    if (source == kBossSource && !bossPanel()) return;
    guidFUNC();
}

// Experience and gold start as their formats filled with 0. That is what stays visible when
// winRewards finds no record for the fight and leaves the labels alone.
void FightResultUIView::setTexts() {
    setText("btnTxt", UiText(11502));
    setText("btnTxt1", UiText(13102));
    setText("btnTxt2", UiText(13100));
    setText("btnTxt4", UiText(13102));
    setText("AwardTxt", UiText(13104));
    setText("ExpTxt", TextFormat::Format(UiText(13105).c_str(), 0));
    setText("GoldTxt", TextFormat::Format(UiText(13106).c_str(), 0));
    setText("dec", UiText(13103));
    setText("mLostTitleLB1", UiText(25155));
    setText("mLostDamageLB", UiText(25156));
    setText("mLostMoneyLB", UiText(13902));
    setText("mLostXunLB", UiText(16020));
    setText("mLostTitleLB2", UiText(25157));
    setText("mLostCloseLB", UiText(11402));
}

// Starts the win animations side by side, each on its own node and each with its starting scale
// set first. The background settles in 0.2 s, while the award node waits 0.25 s and is at full
// size after 0.35 s. The rays turn 30 degrees a second, a full turn in 12 s.
void FightResultUIView::playVictory() {
    stage::Node* bg = member("_nodeBg");
    stage::Node* award = member("_nodeAward");
    if (bg) {
        bg->SetScale(1.15f);
        bg->RunAction(act::ScaleTo(0.2f, 1.0f));
    }
    if (stage::Node* rays = member("effwin")) rays->RunAction(act::Forever(act::RotateBy(1.0f, 30.0f)));
    if (award) {
        award->SetScale(1.15f);
        award->RunAction(act::Sequence({act::Delay(0.25f), act::ScaleTo(0.1f, 1.0f)}));
    }
    for (int i = 0; i < 2; ++i) {
        stage::Node* title = member(i == 0 ? "win0" : "win1");
        if (!title) continue;
        title->SetScale(2.0f);
        // Each title takes 0.4 s to go from double size through 0.95 and 1.3 to its normal size.
        // The delay of 0.1 s times the index makes "win0" end at 0.4 s and "win1" at 0.5 s.
        title->RunAction(act::Sequence({act::Delay(0.1f * i), act::ScaleTo(0.1f, 0.95f),
                                        act::ScaleTo(0.2f, 1.3f), act::ScaleTo(0.1f, 1.0f)}));
    }
    // The campaign stage's stars count only for a campaign fight; every other win shows three.
    int stars = 3;
    if (Source() == 0) {
        const DataPool* pool = Pool();
        const CopySceneManager* campaign = pool ? pool->getCopySceneManager() : nullptr;
        if (campaign && campaign->lastPassedScene) stars = campaign->lastPassedScene->getStar();
    }
    for (int i = 0; i < 3; ++i) {
        stage::Node* star = member(kStars[i]);
        if (!star) continue;
        star->SetScale(0.0f);
        if (i >= stars) {
            star->SetVisible(false);
            continue;
        }
        star->SetVisible(true);
        star->SetScale(2.0f);
        // The shown stars shrink together in the first 0.12 s; the growing delay comes after that,
        // so only the small bounce runs from left to right. Three stars come to rest at 0.28, 0.48
        // and 0.68 s.
        star->RunAction(act::Sequence({act::ScaleTo(0.12f, 0.95f), act::Delay(0.2f * i),
                                       act::ScaleTo(0.08f, 1.03f), act::ScaleTo(0.08f, 1.0f)}));
    }
}

// The turns of each sequence cancel out, so the nodes come back to the angle they started from. A
// title swings 5 degrees there and back twice in 0.5 s, and the repeat makes that 1 s in all. The
// soul swings 20 degrees out and back in 2 s, without end.
void FightResultUIView::playDefeat() {
    if (stage::Node* rays = member("efflost")) rays->RunAction(act::Forever(act::RotateBy(1.0f, 30.0f)));
    for (const char* name : {"lost0", "lost1"}) {
        stage::Node* title = member(name);
        if (!title) continue;
        title->RunAction(act::Repeat(act::Sequence({act::RotateBy(0.15f, 5.0f), act::RotateBy(0.15f, -5.0f),
                                                    act::RotateBy(0.1f, 5.0f), act::RotateBy(0.1f, -5.0f)}),
                                     2));
    }
    if (stage::Node* soul = member("soul"))
        soul->RunAction(
            act::Forever(act::Sequence({act::RotateBy(1.0f, 20.0f), act::RotateBy(1.0f, -20.0f)})));
}

// Puts the source's own text or buttons over what setTexts wrote. A source without a text of its
// own here keeps the general "dec" line.
void FightResultUIView::lossTexts(int source) {
    switch (source) {
        case 1:
            setText("dec", UiText(16020) + "16");
            break;
        case 9:
            setText("dec", UiText(18016) + "60");
            break;
        case 14:
        case 15:
            if (stage::Node* buttons = member("failControlNode")) buttons->SetVisible(true);
            break;
        case kBossSource:
            hide("_winNode");
            hide("failControlNode");
            break;
        case 2:
            setText("dec", UiText(11618));
            break;
        default:
            break;
    }
}

// Fills the award area by the source of the fight. A missing record ends its case early and leaves
// the texts from setTexts in place. The cases with cells count slots apart from items, so the
// cells stay packed from the first slot, and the loops stop at kSlots.
void FightResultUIView::winRewards(int source) {
    DataPool* pool = Pool();
    if (!pool) return;
    switch (source) {
        case 11:
        case 12:
            hide("ExpTxt");
            hide("GoldTxt");
            break;
        case 1: {
            const SportsData* arena = pool->getSportsData();
            if (!arena) break;
            setText("ExpTxt", UiText(16020) + std::to_string(arena->m_lastGain));
            // Shows the rank before and after the fight: from 12 to 9 reads "12->9" behind the
            // label text.
            setText("GoldTxt",
                    UiText(16021) + TextFormat::Format("%d->%d", arena->m_rankBefore, arena->m_rank));
            break;
        }
        case 0: {
            const CopySceneManager* campaign = pool->getCopySceneManager();
            const CopyScene* scene = campaign ? campaign->lastPassedScene : nullptr;
            if (!scene) break;
            setText("ExpTxt", TextFormat::Format(UiText(13105).c_str(), scene->lastExp));
            setText("GoldTxt", TextFormat::Format(UiText(13106).c_str(), scene->lastGold));
            int slot = 0;
            // awardCount is capped at the capacity of the award arrays, so a larger count cannot
            // read past their end.
            const int count = std::min<int>(scene->awardCount, CopyScene::kAwardCapacity);
            for (int i = 0; i < count && slot < kSlots; ++i) {
                // An empty entry takes no slot: the ids 5, 0, 7 fill slots 0 and 1.
                if (scene->awardIds[i] <= 0) continue;
                if (addRewardCell(slot, scene->awardIds[i], scene->awardCounts[i], true, nullptr)) ++slot;
            }
            break;
        }
        case 9: {
            // The tower's prize store: the mode (0 to 2) is its value before the item count, the
            // list its items up to ItemCount().
            hide("ExpTxt");
            const StairPrizeData* prize = pool->getStairPrizeData();
            if (!prize) break;
            static const int kModeGold[] = {10, 15, 20};
            const int mode = prize->m_prizeValue2;
            // Mode 1 shows 15. A mode outside 0 to 2 must not index the table, so the text from
            // setTexts stays.
            if (mode >= 0 && mode < 3) setText("GoldTxt", UiText(18016) + std::to_string(kModeGold[mode]));
            int slot = 0;
            for (int i = 0; i < prize->ItemCount() && slot < kSlots; ++i)
                if (addRewardCell(slot, prize->m_items[i], 1, false, nullptr)) ++slot;
            break;
        }
        case 14:
        case 15:
            if (stage::Node* award = member("_nodeAward")) award->SetVisible(true);
            break;
        case 2: {
            hide("ExpTxt");
            hide("AwardTxt");
            const NewGoodsData* goods = pool->getNewGoodsData();
            std::vector<Use_Item_Award> counted;
            if (goods) {
                for (int i = 0; i < goods->getCount(); ++i) {
                    const Use_Item_Award award = goods->getUseItem(i);
                    // Only goods with the value 1 become cells. They are gathered first, so that a
                    // list with none of them can show its own text and stop before any cell is
                    // made.
                    if (award.m_value == 1) counted.push_back(award);
                }
            }
            if (counted.empty()) {
                setText("GoldTxt", UiText(11618));
                break;
            }
            // Shared by all the calls below: addRewardCell only ever sets it to true, so a match
            // in an early cell survives the later ones.
            bool wanted = false;
            int slot = 0;
            for (const Use_Item_Award& award : counted) {
                if (slot >= kSlots) break;
                if (addRewardCell(slot, award.m_tableId, award.m_count, false, &wanted)) ++slot;
            }
            // Any cell may be the wanted item, not only the last one.
            if (pool->selectItem) {
                setText("GoldTxt", UiText(wanted ? 11617 : 11618));
                if (wanted) pool->backToRuneHub = true;
            }
            break;
        }
        default:
            break;
    }
}

// Draws one reward: the quality frame on the slot's sprite, and the name and the item's button as
// children of the award node. The id is looked up as a common item, then as equipment, then as a
// stone. False means the slot, the award node or the object manager is missing, and nothing was
// drawn. `wanted` may be null when the caller does not need the comparison.
bool FightResultUIView::addRewardCell(int slotIndex, int tableId, int count, bool campaign, bool* wanted) {
    auto* slot = dynamic_cast<stage::Sprite*>(member("item" + std::to_string(slotIndex)));
    stage::Node* award = member("_nodeAward");
    DataPool* pool = Pool();
    ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    if (!slot || !award || !objects) return false;

    const auto id = static_cast<unsigned>(tableId);
    Item* common = objects->FindFakeItem(id, ObjectManager::common);
    auto* equip =
        common ? nullptr : dynamic_cast<ItemEquip*>(objects->FindFakeItem(id, ObjectManager::equipment));
    // These defaults remain for an id found in none of the three tables. The slot then gets the
    // frame for quality 0 and an empty name, and the call still returns true and uses up the slot.
    int quality = 0;
    std::string name;
    std::string icon;
    if (common) {
        quality = GameHelper::getItemQuality(*common);
        name = common->GetName();
        icon = common->GetIcon();
    } else if (equip) {
        // Only the campaign's cells take an equipment's quality; the others read the goods' one.
        if (campaign) quality = GameHelper::getItemQuality(*equip);
        name = equip->GetName();
        icon = equip->GetIcon();
    } else {
        // A temporary stone, built only to read its table data. Name and icon are kept as strings
        // because the stone is gone at the end of this block.
        ItemStone stone{X_GUID()};
        stone.SetTableId(tableId);
        if (stone.GetTableData()) {
            quality = GameHelper::getItemQuality(stone);
            name = stone.GetName();
            icon = stone.GetIcon();
        }
    }

    std::string frame;
    GameHelper::getItemFrameColor(quality, frame);
    ShowFrame(slot, frame);

    const stage::Point at = slot->Position();
    const float slotHeight = slot->ContentSize().height * slot->ScaleY();
    stage::TextLabel* nameLabel = stage::TextLabel::Create(name, kFont, kNameFontSize);
    nameLabel->SetAnchor(stage::Point{0.5f, 0.5f});
    // Puts the label right under the slot, taking the slot's position as its centre. With y 200, a
    // height of 100 at scale 0.8 and a label 20 high, the label's centre is 200 - 40 - 10 = 150,
    // so its top touches the slot's lower edge at 160.
    nameLabel->SetPosition(at.x, at.y - slotHeight * 0.5f - nameLabel->ContentSize().height * 0.5f);
    nameLabel->SetColor(GameHelper::qualityColor(quality));
    award->AddChild(nameLabel);

    // Compared before the campaign branch at the end can replace selectItem with this very item.
    if (wanted && pool->selectItem && pool->selectItem->GetTableId() == tableId) *wanted = true;
    if (equip && campaign) {
        EquipBtn* cell = EquipBtn::createInst(quality, icon, count);
        if (cell) {
            cell->setSelector(this, &FightResultUIView::onEquipBtn);
            cell->SetScale(kSlotScale);
            cell->SetPosition(at.x, at.y);
            award->AddChild(cell);
            // Remembers which equipment the cell stands for; onEquipBtn looks it up by the node
            // that was tapped.
            m_equipCells[cell] = equip;
            pool->equipCellMode = 5;
        }
        return true;
    }
    // The count is written to the object the manager returned, not to a copy, so whoever reads
    // that object later sees this reward's count.
    if (common) common->SetCount(count);
    ItemBtn* cell = ItemBtn::createInst(quality, icon, count, tableId, 1, -1, false, false);
    if (cell) {
        cell->SetScale(kSlotScale);
        cell->SetPosition(at.x, at.y);
        award->AddChild(cell);
    }
    // Each common item of a campaign win replaces the one before, so the last one drawn stays
    // selected.
    if (common && campaign) pool->selectItem = common;
    return true;
}

// Fills the boss figures and starts the timer that closes the screen. When the pool, the boss data
// or the prize is missing it returns false before touching a label, and no timer is started.
bool FightResultUIView::bossPanel() {
    const DataPool* pool = Pool();
    const WorldBossData* boss = pool ? pool->getWorldBossData() : nullptr;
    const WorldHitPrize* prize = boss ? boss->getWorldHitPrize() : nullptr;
    if (!prize) return false;
    // The longest 64-bit value takes 20 characters with its sign, so 32 leaves room for the
    // terminator. PRId64 gives the right format on platforms where the 64-bit type differs.
    char hurt[32];
    std::snprintf(hurt, sizeof hurt, "%" PRId64, prize->getHurt());
    setText("hurtValue", hurt);
    setText("goldValue", TextFormat::Format("+%d", prize->getGold()));
    setText("badgeValue", TextFormat::Format("%d", prize->getBadge()));
    ScheduleOnce(
        "bossClose", [this](float) { onButtonSure(nullptr); }, kBossCloseSeconds);
    return true;
}

static_assert(FightResultUIView::kGuideTag == guidelinesLayer::kHostTag,
              "the overlay's tag is shared by every screen");

void FightResultUIView::guidFUNC() {
    guidelinesLayer::hostGuide(this, kGuideSteps, &FightResultUIView::onGuideBattleClose, m_guide);
}

// True only for the first call after OnEnter. Callers that open another page afterwards depend on
// this to do it once.
bool FightResultUIView::leave(bool win) {
    // The scene swap waits for the next step: a second tap, or the boss timer in the same frame,
    // must not return (and send the source's request) twice.
    if (m_left) return false;
    m_left = true;
    setSceneStatus(SceneManger::SCENE_STATUS_MAIN, false);
    if (MainGame* game = MainGame::GetSingletonPtr()) game->EndBattle(win);
    return true;
}

// Passes false to EndBattle whatever the result was, where onButtonClose passes the real one. The
// boss timer also ends here with a null sender, which is fine because the sender is not used.
void FightResultUIView::onButtonSure(stage::Node*) {
    leave(false);
    Click();
}

void FightResultUIView::onButtonSurewin(stage::Node* sender) {
    onButtonSure(sender);
}

void FightResultUIView::onButtonClose(stage::Node*) {
    leave(IsWin());
    Click();
}

void FightResultUIView::onBtnKnow(stage::Node* sender) {
    onButtonClose(sender);
}

void FightResultUIView::onBtnEquip(stage::Node*) {
    const bool win = IsWin();
    // Only the tap that really leaves asks for the page, and not when page 4 is already current.
    // The page and tab are set before the event is pushed, so a listener finds them in place.
    // onBtnHero does the same with tab 0.
    if (leave(win)) {
        DataPool* pool = Pool();
        if (pool && pool->navgPage != 4) {
            pool->navgPage = 4;
            pool->openTab = 2;
            Push(GAME_EVENT_SECRETSTORE_SHOW);
        }
    }
    Click();
}

void FightResultUIView::onBtnHero(stage::Node*) {
    const bool win = IsWin();
    if (leave(win)) {
        DataPool* pool = Pool();
        if (pool && pool->navgPage != 4) {
            pool->navgPage = 4;
            pool->openTab = 0;
            Push(GAME_EVENT_SECRETSTORE_SHOW);
        }
    }
    Click();
}

// This and onButtonGet only push an event and do not call leave(), so the battle is not ended here
// and m_left stays as it was.
void FightResultUIView::onButtonUp(stage::Node*) {
    Push(GAME_EVENT_HEROTEAMLIST_SHOW);
    Click();
}

void FightResultUIView::onButtonGet(stage::Node*) {
    Push(GAME_EVENT_NIUDAN_SHOW);
    Click();
}

// Plays the same battle data again from round 0 instead of leaving: neither leave() nor EndBattle
// is called. Without battle data the reset is skipped, but the events are still pushed.
void FightResultUIView::onButtonReplay(stage::Node*) {
    DataPool* pool = Pool();
    if (BattleData* battle = pool ? pool->getBattleData() : nullptr) {
        battle->SetcurRound(0);
        // Falls are marked on the fighters: a fighter felled without numbers in the first playback
        // would otherwise stay standing in the second.
        if (const BattleObjectPool* fighters = battle->GetPool()) {
            for (BattleObject* fighter : fighters->GetAttackFighters())
                if (fighter) fighter->SetDeadShown(false);
            for (BattleObject* fighter : fighters->GetDefenseFighters())
                if (fighter) fighter->SetDeadShown(false);
        }
    }
    // The order matters: the result and the old battlefield are closed before the battlefield is
    // shown again. The rounds and fall marks are reset above, so the new showing starts from clean
    // data.
    Push(GAME_EVENT_FIGHTRESULT_CLOSE);
    Push(GAME_EVENT_BATTLEFIELD_CLOSE);
    Push(GAME_EVENT_BATTLEFIELD_SHOW);
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr())
        sound->playBackgroundMusic(std::string(kReplayMusic) + ".mp3", true);
    Click();
}

// Ending the tutorial step counts as pressing close, with the real result. The overlay pointer is
// cleared first, so it is not kept while the screen is being left.
void FightResultUIView::onGuideBattleClose(stage::Node* sender) {
    m_guide = nullptr;
    onButtonClose(sender);
}

// The sender may be a node inside the cell, so the search climbs the parents until one is in
// m_equipCells. A null sender, or one outside the known cells, changes nothing.
void FightResultUIView::onEquipBtn(stage::Node* sender) {
    for (stage::Node* node = sender; node; node = node->Parent()) {
        auto found = m_equipCells.find(node);
        if (found == m_equipCells.end()) continue;
        if (DataPool* pool = Pool()) pool->selectEquip = found->second;
        return;
    }
}

stage::LayoutReader::Factory FightResultUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(FightResultUIView::create()); };
}

// --- FightResultUI --------------------------------------------------------------------------------

FightResultUI::FightResultUI() {
    m_layoutName = "battleresult";
    m_mutexGroup = 7;
    m_isFront = true;
}

// These are the four ids OnGameEvent handles; an event added there belongs in this list too.
void FightResultUI::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_FIGHTRESULT_SHOW);
    m_careEvents.push_back(GAME_EVENT_FIGHTRESULT_UPDATA);
    m_careEvents.push_back(GAME_EVENT_FIGHTRESULT_CLOSE);
    m_careEvents.push_back(GAME_EVNET_GUIDE_SHOW);
}

// Show, update and close are offered to TakeScreenEvent, and nothing more happens when it takes
// the event. For a guide event, TakeGuideStep runs before the m_isShow test, so the step is taken
// even while the screen is hidden and only the refresh is left out.
void FightResultUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    if (TakeScreenEvent(event, {GAME_EVENT_FIGHTRESULT_SHOW, GAME_EVENT_FIGHTRESULT_UPDATA,
                                GAME_EVENT_FIGHTRESULT_CLOSE}))
        return;
    if (event->define->id == GAME_EVNET_GUIDE_SHOW && TakeGuideStep(event) && m_isShow) UpData();
}

// The view must be a FightResultUIView, because UpData casts m_view to that type without a check.
void FightResultUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<FightResultUIView>(kLayoutFile, kViewClass); });
}

// Does nothing until CanRefresh agrees, which has to be asked before m_view is used. True is
// passed because onDataUpdate ignores a call with false.
void FightResultUI::UpData() {
    if (!CanRefresh()) return;
    static_cast<FightResultUIView*>(m_view)->onDataUpdate(true);
}
