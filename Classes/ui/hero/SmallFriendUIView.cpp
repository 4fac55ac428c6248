// The companions: binding, the line-up pages and icons, the hero in view with its bonds, and the six
// companion slots with their taps.
#include "hero/SmallFriendUIView.h"

#include <algorithm>
#include <vector>

#include "DataPool.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "GlobalData.h"
#include "HeroIcon.h"
#include "ObjectHero.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "UISystem.h"
#include "hero/HeroInfoUIView.h"
#include "hero/HeroLookups.h"
#include "hero/HeroRules.h"

namespace {

using heroui::Click;
using heroui::kClickSelect;
using heroui::NumberOf;
using heroui::Pool;
using heroui::Push;
using heroui::SetFont;
using heroui::SetNumber;
using heroui::UiText;
using heroui::Window;

// Draws the battle line-up with one hero in view and the companion slots below, and turns taps
// into a new hero in view or a call for the hero picker. A full refresh rebuilds the content
// layer, gives the line-up to m_pager and builds pages, icons and details from it. A scroll or
// icon tap moves the pager's index, after which updateHeroNature redraws the details and, through
// updateFriend, the slots. Icons carry ten times their position plus a kind, which the callbacks
// take apart. The chosen hero and slot reach other screens through the shared DataPool.
constexpr const char* kSourceFile = "jni/../../Classes/ui/SmallFriendUIView";
constexpr const char* kEmptyFrameFile = "ZV_Team_Top_HeadBg.png";
constexpr stage::Color3 kTint{192, 192, 192};
constexpr stage::Color3 kWhite{255, 255, 255};
constexpr int kGreen = 2;           // quality colour of an empty slot's caption
constexpr int kUnlockCell = 2;      // HeroBattle, keyed by slot + 1
constexpr int kBondsCell = 49;      // HeroAttr
constexpr float kIconScale = 0.7f;

}  // namespace

// The pager gets only its tint here, because the geometry depends on the window and is supplied in
// init.
SmallFriendUIView::SmallFriendUIView() : m_pager(kTint, {}) {
    TrackAs("SmallFriendUIView");
}

bool SmallFriendUIView::init() {
    if (!BaseView::init()) return false;
    const stage::Size window = Window();
    // This assignment replaces the whole pager, so OpenAtPoolIndex has to come after it or the
    // opened index would be lost. In a 640 by 960 window the values are 640 by 345.6 and a height
    // of 460.8; updateHeroNature puts the pedestal at the same 0.48 of the height.
    m_pager = heroui::LineupPager(kTint, {{window.width, 0.36f * window.height}, {0.0f, 0.48f * window.height}, 1});
    m_pictureScale = GlobalData::Scale();
    m_pager.OpenAtPoolIndex();
    return true;
}

// Called with a layout name and its node; a name that matches nothing ends in false. A new layout
// member therefore needs an entry here besides its field.
bool SmallFriendUIView::BindMember(const std::string& member, stage::Node* node) {
    const char* f = kSourceFile;
    if (member == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    if (member == "topNode") return assignMember(topNode, node, "topNode", f);
    if (member == "centerNode") return assignMember(centerNode, node, "centerNode", f);
    if (member == "HeroBady") return assignMember(HeroBady, node, "HeroBady", f);
    static const std::pair<const char*, stage::Ptr<stage::TextLabel> SmallFriendUIView::*> kLabels[] = {
        {"heroHp", &SmallFriendUIView::heroHp},
        {"heroHppre", &SmallFriendUIView::heroHppre},
        {"heroAtt", &SmallFriendUIView::heroAtt},
        {"heroAttpre", &SmallFriendUIView::heroAttpre},
    };
    for (const auto& [key, field] : kLabels)
        if (member == key) return assignMember(this->*field, node, key, f);
    // The slot arrays bind by name plus index, so item0 to item5 are accepted and item6 falls
    // through to false.
    for (std::size_t k = 0; k < kSlots; ++k) {
        const std::string n = std::to_string(k);
        if (member == "item" + n) return assignMember(item[k], node, member.c_str(), f);
        if (member == "equip" + n) return assignMember(equip[k], node, member.c_str(), f);
        if (member == "name" + n) return assignMember(name[k], node, member.c_str(), f);
    }
    return false;
}

// With full false only mMainNavg is updated and the rest stays as drawn. With full true the strip,
// icons, details and slots are all built again.
void SmallFriendUIView::onDataUpdate(bool full) {
    if (mMainNavg) {
        mMainNavg->onDataUpdate(full);
        mMainNavg->m_enabled = true;
    }
    if (!full) return;
    m_pager.RemoveStrip();
    if (m_content) m_content->RemoveFromParent(true);
    // The old companion layer lived in the content layer just removed. If the pointer were kept,
    // updateFriend would take it for a live layer and draw the slots into a detached node.
    m_friends = nullptr;
    m_content = stage::Node::Create();
    m_content->SetPosition(0, 0);
    AddChild(m_content.Get());
    for (stage::TextLabel* label : {heroHp.Get(), heroHppre.Get(), heroAtt.Get(), heroAttpre.Get()}) SetFont(label);
    // The list has to be set before the strip and the icons are built, since scrollViewInitPage
    // and onLoadHeroIcon both take their heroes from the pager.
    m_pager.SetShown(heroui::LineupPager::LineupHeroes(EN_HUMAN_MATRIX_BATTLE));
    const PlayerData* player = heroui::OwnPlayer();
    const int pages = player ? player->GetMatrixHeroNum(EN_HUMAN_MATRIX_BATTLE) : 0;
    // An empty line-up gets no strip, yet the two calls below still run, so that the empty frames
    // and the companion slots appear.
    if (topNode && pages > 0) m_pager.BuildStrip(topNode.Get(), this, pages);
    onLoadHeroIcon();
    updateHeroNature();
}

void SmallFriendUIView::scrollViewInitPage(stage::Node* page, int index) {
    const ObjectHero* hero = m_pager.ShownAt(index);
    if (!page || !hero) return;
    stage::Sprite* body = heroui::SpriteFrom(hero->GetBody());
    if (!body) {
        GAME_LOG(0, "companions: no picture %s", hero->GetBody().c_str());
        return;
    }
    // With the anchor at the bottom middle the picture stands centred on the lower edge of its
    // page, whatever its height or scale.
    body->SetScale(m_pictureScale);
    body->SetAnchor({0.5f, 0.0f});
    body->SetPosition(0.5f * Window().width, 0);
    page->AddChild(body);
}

void SmallFriendUIView::scrollViewScrollEnd(stage::Node*, int index) {
    // Only an index of 0 to 5 may reach the pager; any other leaves the hero in view unchanged.
    if (index < 0 || index >= kSlots) return;
    m_pager.SelectByScrollEnd(index);
    updateHeroNature();
}

// Puts an icon at each placeholder's position: the heroes of the shown list first, then empty
// frames up to six. With four heroes, positions 0 to 3 get hero icons and 4 and 5 get frames.
void SmallFriendUIView::onLoadHeroIcon() {
    m_pager.ClearIcons();
    stage::Node* layer = m_content.Get();
    const auto& shown = m_pager.Shown();
    const int heroes = static_cast<int>(std::min<std::size_t>(shown.size(), kSlots));
    for (int j = 0; j < kSlots && layer; ++j) {
        stage::Sprite* placeholder = item[static_cast<std::size_t>(j)].Get();
        if (!placeholder) continue;
        const bool isHero = j < heroes;
        HeroIcon* icon = isHero ? HeroIcon::CreateHeroIcon(this, shown[static_cast<std::size_t>(j)], 1)
                                : HeroIcon::CreateHeroIcon(kEmptyFrameFile, this, 1);
        if (!icon) {
            GAME_LOG(0, "showSprite");
            continue;
        }
        icon->setTouchAnswer(&SmallFriendUIView::showHeroCallBack);
        // The number tells the tap callback both position and kind: a hero at position 3 gives 31,
        // an empty frame at position 5 gives 52.
        SetNumber(icon, 10 * j + (isHero ? kHeroIcon : kEmptyFrame));
        if (isHero) icon->setShowStatus(0, kTint);
        icon->SetScale(kIconScale);
        icon->SetPosition(placeholder->Position());
        layer->AddChild(icon);
        // The placeholder is hidden only once its icon stands, so it stays visible where no icon
        // could be created. Its position remains readable for the next rebuild.
        placeholder->SetVisible(false);
        m_pager.SetIcon(j, icon);
    }
    // The highlight works on the icons registered with SetIcon, so it comes after the loop.
    m_pager.Highlight(m_pager.Current());
}

// Redraws everything that depends on the pager's current index. It runs after a full refresh,
// after a finished scroll and after a tap that changed the selection.
void SmallFriendUIView::updateHeroNature() {
    const int index = m_pager.Current();
    if (index < 0 || index >= kSlots) return;
    m_pager.WriteIndex();
    if (ObjectHero* hero = m_pager.ShownAt(index)) {
        const stage::Size window = Window();
        if (DataPool* pool = Pool()) pool->selectHero = hero;
        if (topNode) {
            // Pedestal and bonds are found again by tag and removed before new ones are added;
            // otherwise each change of hero would stack another set on the last. Neither sits in
            // the content layer, so a full refresh does not clear them by itself.
            topNode->RemoveChildByTag(kPedestalTag, true);
            stage::Node* pedestal = stage::Node::Create();
            pedestal->SetPosition(0.5f * window.width, 0.48f * window.height);
            topNode->AddChild(pedestal, 0, kPedestalTag);
            GameHelper::addHeroSubbase(pedestal, {0.0f, -0.01f * window.height}, hero->GetQuality(), hero->GetFormStatus(), -1,
                                       {0.5f, 0.0f}, 1.0f);
        }
        RemoveChildByTag(kBondsTag, true);
        stage::Node* bonds = stage::Node::Create();
        bonds->SetPosition(0, 0.07f * window.height);
        bonds->SetContentSize({window.width, 0.25f * window.height});
        AddChild(bonds, 0, kBondsTag);
        const std::vector<int> ids = heroui::IdList(hero->GetTableData(), kBondsCell);
        const ObjectSelf* self = heroui::Self();
        const bool fielded = self && self->HeroIsBattle(hero, EN_HUMAN_MATRIX_BATTLE);
        const stage::Size area = bonds->ContentSize();
        int placed = 0;
        // Only the first four ids are looked at. One without a table row is skipped and no fifth
        // id takes its place.
        for (std::size_t k = 0; k < ids.size() && k < kBonds; ++k) {
            const DBRecord row = TableRowByKey(heroui::kHeroDowerTable, ids[k]);
            if (!row) continue;
            IconItem* bond = IconItem::create(row, fielded);
            if (!bond) continue;
            bond->SetAnchor({0.0f, 0.5f});
            bond->SetScale(0.7f);
            // The bonds fill two columns, counted by placed and not by k, so a skipped id leaves
            // no gap. The first stands at 0.05 of the width and 0.28 of the height, the fourth
            // (placed = 3) at 0.57 and 0.62.
            bond->SetPosition((0.05f + 0.52f * static_cast<float>(placed % 2)) * area.width,
                              (0.28f + 0.34f * static_cast<float>(placed / 2)) * area.height);
            bonds->AddChild(bond);
            ++placed;
        }
        if (heroHp) heroHp->SetText(TextFormat::Format(UiText(kHpText).c_str(), static_cast<long long>(hero->GetHP())));
        if (heroAtt)
            heroAtt->SetText(TextFormat::Format(UiText(kAttackText).c_str(), static_cast<long long>(hero->GetPhysicAttack())));
        // The bonus is held in tenths of a percent: 125 is shown as +12.5%. The same text goes to
        // both HP and attack.
        const std::string bonus = TextFormat::Format("+%.1f%%", heroui::CompanionBonus() / 10.0);
        for (stage::TextLabel* label : {heroHppre.Get(), heroAttpre.Get()})
            if (label) label->SetText(bonus);
    }
    // The slots draw also without a hero in view: an empty line-up still has its companions.
    updateFriend();
}

// Draws each companion slot in one of four states: no table row, locked by level, filled, or open
// and empty. The state also decides the caption and whether the slot can be tapped.
void SmallFriendUIView::updateFriend() {
    const PlayerData* player = heroui::OwnPlayer();
    if (!player || !m_content) return;
    // Between full refreshes the layer is kept and only emptied, since this runs again for every
    // new hero in view.
    if (m_friends)
        m_friends->RemoveAllChildren(true);
    else {
        m_friends = stage::Node::Create();
        m_friends->SetPosition(0, 0);
        m_content->AddChild(m_friends.Get());
    }
    stage::Node* layer = m_friends.Get();
    const int level = player->GetLevel();
    for (int i = 0; i < kSlots; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        stage::TextLabel* caption = name[k].Get();
        SetFont(caption, kCaptionSize);
        stage::Sprite* placeholder = equip[k].Get();
        if (!placeholder) continue;
        // An earlier pass may have hidden the placeholder, so it is shown first and hidden again
        // only when the slot turns out to be unlocked.
        placeholder->SetVisible(true);
        placeholder->SetScale(kIconScale);
        const stage::Point at = placeholder->Position();
        const DBRecord row = TableRowByKey(heroui::kHeroBattleTable, i + 1);
        if (!row) {
            if (caption) {
                caption->SetText(UiText(kNoSlotText));
                caption->SetColor(kWhite);
            }
            continue;
        }
        const int unlock = row.GetInt(kUnlockCell, 0);
        // Reaching the level is enough: with an unlock level of 30, a player of level 29 sees the
        // lock and one of level 30 has the slot open.
        if (level < unlock) {
            if (caption) {
                caption->SetText(TextFormat::Format(UiText(kLockedText).c_str(), unlock));
                caption->SetColor(kWhite);
            }
            if (stage::Sprite* lock = heroui::SpriteFrom("ZV_Lock.png")) {
                lock->SetScale(0.9f * placeholder->ScaleX());
                lock->SetPosition(at);
                layer->AddChild(lock, placeholder->LocalZ() - 1);
            }
            continue;
        }
        placeholder->SetVisible(false);
        if (ObjectHero* hero = player->GetFriendTroops(i)) {
            HeroIcon* icon = HeroIcon::CreateHeroIcon(this, hero, 1);
            if (!icon) {
                GAME_LOG(0, "showSprite");
                continue;
            }
            icon->setTouchAnswer(&SmallFriendUIView::heroFriendCallBack);
            // Companion positions count from 1, unlike those of the line-up: the first slot filled
            // gives 12, the last 62. Kind 2 means filled here but an empty frame in the line-up,
            // so the two callbacks must not be swapped.
            SetNumber(icon, 10 * (i + 1) + kFilledSlot);
            icon->SetScale(kIconScale);
            icon->SetPosition(at);
            layer->AddChild(icon);
            if (caption) {
                caption->SetText(hero->GetName(-1));
                GameHelper::setFontColor(caption, hero->GetQuality());
            }
            continue;
        }
        if (stage::Sprite* plus = heroui::SpriteFrom("ZV_plus_sign.png")) {
            // The frame is added after the plus, so the plus gets a z of its own to stay in front
            // of it.
            plus->SetPosition(at);
            layer->AddChild(plus, kPlusZ);
        }
        if (HeroIcon* frame = HeroIcon::CreateHeroIcon(kEmptyFrameFile, this, 1)) {
            frame->setTouchAnswer(&SmallFriendUIView::heroFriendCallBack);
            SetNumber(frame, 10 * (i + 1) + kOpenSlot);
            frame->SetScale(kIconScale);
            frame->SetPosition(at);
            layer->AddChild(frame);
        } else {
            GAME_LOG(0, "showSprite");
        }
        if (caption) {
            caption->SetText(UiText(kEmptySlotText));
            GameHelper::setFontColor(caption, kGreen);
        }
    }
}

// Answers line-up icons only. The number 31 splits into position 3 and kind 1; an empty frame has
// kind 2 and is ignored without a sound. A hero tap clicks even when the pager reports no change.
void SmallFriendUIView::showHeroCallBack(stage::Node* sender) {
    const int value = NumberOf(sender);
    if (value % 10 != kHeroIcon) return;
    if (m_pager.SelectByTap(value / 10)) updateHeroNature();
    Click(kClickSelect);
}

void SmallFriendUIView::heroFriendCallBack(stage::Node* sender) {
    Click(kClickSelect);
    const int value = NumberOf(sender);
    const int position = value / 10;
    // A number below 10 has no position, and positions end at 6. What passes gives a slot index of
    // 0 to 5 once 1 is subtracted.
    if (value < 10 || position > kSlots) return;
    DataPool* pool = Pool();
    if (!pool) return;
    if (value % 10 == kFilledSlot) {
        const PlayerData* player = heroui::OwnPlayer();
        ObjectHero* hero = player ? player->GetFriendTroops(position - 1) : nullptr;
        // This overwrites the selectHero that updateHeroNature stored for the hero in view; an
        // open slot clears it instead.
        pool->selectHero = hero;
        pool->setlookHero(hero);
    } else {
        pool->selectHero = nullptr;
    }
    // The pool is filled in completely before the event goes out, so that whoever handles it finds
    // the hero, the type and the position, which still counts from 1.
    pool->replaceType = 3;
    pool->selectPos = position;
    Push(GAME_EVENT_HEROREPLACE_SHOW);
}

stage::LayoutReader::Factory SmallFriendUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(SmallFriendUIView::create()); };
}

// --- SmallFriendUI --------------------------------------------------------------------------------

SmallFriendUI::SmallFriendUI() {
    m_mutexGroup = kGroup;
    m_isFront = true;
}

void SmallFriendUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_SMALLFRIEND_SHOW, GAME_EVENT_SMALLFRIEND_UPDATA, GAME_EVENT_SMALLFRIEND_CLOSE})
        m_careEvents.push_back(id);
}

void SmallFriendUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    TakeScreenEvent(event, {GAME_EVENT_SMALLFRIEND_SHOW, GAME_EVENT_SMALLFRIEND_UPDATA, GAME_EVENT_SMALLFRIEND_CLOSE});
}

void SmallFriendUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<SmallFriendUIView>(kLayoutFile, kViewClass); });
}

// The screen asks for a full refresh every time. The cast relies on OnCreate building the view as
// this class.
void SmallFriendUI::UpData() {
    if (!CanRefresh()) return;
    static_cast<SmallFriendUIView*>(m_view)->onDataUpdate(true);
}
