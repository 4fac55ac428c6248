// The compared line-up's hero detail: binding, the side and its shown heroes, strip and head icons,
// the hero in view, its equipment and the slot tap.
#include "hero/OtherHeroInfoUIView.h"

#include <cstring>
#include <set>

#include "DataPool.h"
#include "EquipBtn.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "GlobalData.h"
#include "GoodFriendData.h"
#include "HeroIcon.h"
#include "ItemEquip.h"
#include "MenuEx.h"
#include "ObjectHero.h"
#include "ObjectSelf.h"
#include "OtherHeroData.h"
#include "PlayerData.h"
#include "SoundSystem.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "hero/HeroLookups.h"
#include "hero/HeroRules.h"

namespace {

using heroui::Click;
using heroui::kClickCommon;
using heroui::kClickSelect;
using heroui::NumberOf;
using heroui::Pool;
using heroui::Push;
using heroui::SetFont;
using heroui::UiText;
using heroui::Window;

constexpr const char* kSourceFile = "jni/../../Classes/ui/OherHeroInfoUIView";
constexpr const char* kPanelSoundTimer = "panelSound";
constexpr stage::Color3 kDim{150, 150, 150};
constexpr stage::Color3 kWhite{255, 255, 255};
constexpr stage::Color3 kBondOn{247, 206, 0};
constexpr stage::Color3 kBondOff{95, 95, 95};

constexpr int kHeroSlot = 1;  // head icon user data: 10 k + 1
constexpr int kHeroKindCell = 1;  // HeroAttr
constexpr int kBondsCell = 49;
constexpr int kOnlyBackgroundsKind = 1;
constexpr int kCellZ = 2;

}  // namespace

OherHeroInfoUIView::OherHeroInfoUIView() : m_pager(kDim, {}) {
    TrackAs("OherHeroInfoUIView");
}

// The new pager drops whatever the constructor's one held, so this has to run before LayoutLoaded
// sets the current index. 0.36 of the height is also where updateHeroNature puts the pedestal.
bool OherHeroInfoUIView::init() {
    if (!BaseView::init()) return false;
    const stage::Size window = Window();
    m_pager = heroui::LineupPager(kDim, {{window.width, 0.5f * window.height}, {0.0f, 0.36f * window.height}, 1});
    m_pictureScale = GlobalData::Scale();
    return true;
}

// equipMenu_1 and the slot names after it all lead to one handler, which tells the slots apart by
// the sender's tag. Unknown names give an empty handler.
stage::MenuButton::Handler OherHeroInfoUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onButtonClose") return [this](stage::Node* sender) { onButtonClose(sender); };
    for (int k = 1; k <= kSlots; ++k)
        if (selector == "equipMenu_" + std::to_string(k))
            return [this](stage::Node* sender) { heroEquipInfoCallBack(sender); };
    return {};
}

bool OherHeroInfoUIView::BindMember(const std::string& member, stage::Node* node) {
    const char* f = kSourceFile;
    static const std::pair<const char*, stage::Ptr<stage::Node> OherHeroInfoUIView::*> kNodes[] = {
        {"topNode", &OherHeroInfoUIView::topNode},   {"centerNode", &OherHeroInfoUIView::centerNode},
        {"heroStar", &OherHeroInfoUIView::heroStar}, {"HeroBady", &OherHeroInfoUIView::HeroBady},
        {"heroBadyBg", &OherHeroInfoUIView::heroBadyBg},
    };
    for (const auto& [key, field] : kNodes)
        if (member == key) return assignMember(this->*field, node, key, f);
    static const std::pair<const char*, stage::Ptr<stage::TextLabel> OherHeroInfoUIView::*> kLabels[] = {
        {"heroNameTxt", &OherHeroInfoUIView::heroNameTxt}, {"LvNum", &OherHeroInfoUIView::LvNum},
        {"HeroName", &OherHeroInfoUIView::HeroName},       {"FightNum", &OherHeroInfoUIView::FightNum},
        {"skillTit", &OherHeroInfoUIView::skillTit},       {"Att_Hp_Num", &OherHeroInfoUIView::Att_Hp_Num},
        {"AddNum", &OherHeroInfoUIView::AddNum},           {"AddNum1", &OherHeroInfoUIView::AddNum1},
    };
    for (const auto& [key, field] : kLabels)
        if (member == key) return assignMember(this->*field, node, key, f);
    if (member == "mAwakeBTN") return assignMember(mAwakeBTN, node, "mAwakeBTN", f);
    // The numbered members count from 0, while the equipMenu selectors count from 1. skill has its
    // own bound, kBondLabels, which is tested before skill[k] is touched.
    for (int k = 0; k < kSlots; ++k) {
        const std::string n = std::to_string(k);
        if (member == "item" + n) return assignMember(item[k], node, member.c_str(), f);
        if (member == "equip" + n) return assignMember(equip[k], node, member.c_str(), f);
        if (member == "name" + n) return assignMember(name[k], node, member.c_str(), f);
        if (k < kBondLabels && member == "skill" + n) return assignMember(skill[k], node, member.c_str(), f);
    }
    return false;
}

// Takes the starting state out of the pool: the index of the hero to open on, and m_origin, which
// decides in otherHeroes where the other side comes from. Both fall back to 0 without a pool. The
// heroes themselves come with onDataUpdate.
void OherHeroInfoUIView::LayoutLoaded() {
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->pauseAllEffects(true);
    // Scheduled after the pause, so the panel sound is not among the paused effects. The callback
    // captures nothing and fetches the sound system again, because it may be gone by the time the
    // delay ends.
    ScheduleOnce(
        kPanelSoundTimer,
        [](float) {
            if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playEffect(kPanelSound);
        },
        kPanelSoundDelay);
    const DataPool* pool = Pool();
    m_pager.SetCurrent(pool ? pool->lineupIndex : 0);
    for (const auto& slot : equip)
        if (slot) slot->SetScale(0.8f);
    m_origin = pool ? pool->compareFrom : 0;
}

// Origins 1 to 6 use the compared player's data; any other, such as 0, uses the selected friend.
// The result points at the source's own list, not a copy, and is null when that source is not
// there. Entries may be null or not ready, so onDataUpdate filters them.
const std::vector<ObjectHero*>* OherHeroInfoUIView::otherHeroes() const {
    if (m_origin >= 1 && m_origin <= 6) return m_other ? &m_other->heroes : nullptr;
    return m_friend ? &m_friend->lineup : nullptr;
}

ObjectHero* OherHeroInfoUIView::heroInView() const {
    const int index = m_pager.Current();
    if (index < 0 || index >= kSlots) return nullptr;
    return m_pager.ShownAt(index);
}

// Fetches the sources, then rebuilds in order: side and name, heroes, strip, head icons, and
// through onLoadHeroIcon and updateHeroNature the hero in view with its equipment. m_iconLayer is
// first made here, so those two methods must not run before a refresh.
void OherHeroInfoUIView::onDataUpdate(bool refresh) {
    if (!refresh) return;
    m_pager.RemoveStrip();
    if (m_iconLayer && m_iconLayer->Parent()) m_iconLayer->Parent()->RemoveChild(m_iconLayer.Get(), true);
    m_iconLayer = stage::Node::Create();
    m_iconLayer->SetPosition(0, 0);
    AddChild(m_iconLayer.Get());

    DataPool* pool = Pool();
    GoodFriendData* friends = pool ? pool->getGoodFriendData() : nullptr;
    m_friend = friends ? friends->getSelectInfo() : nullptr;
    m_self = heroui::Self();
    m_other = pool ? pool->getOtherHeroData() : nullptr;

    const int tag = pool ? pool->compareTag : 0;
    // An even tag means the own side: 0 and 2 give 1, while 1 and 3 give 0. Without a pool the tag
    // is 0, which also selects the own side.
    m_ownSide = tag % 2 == 0 ? 1 : 0;
    if (heroNameTxt) {
        if (m_ownSide) {
            const PlayerData* player = heroui::OwnPlayer();
            heroNameTxt->SetText(player ? player->getName() : std::string());
        } else if (m_origin >= 1 && m_origin <= 6) {
            if (m_other) heroNameTxt->SetText(std::string(m_other->name.View()));
        } else if (m_friend) {
            // The friend's name is a fixed char array; strnlen stops at its size, so a name that
            // fills it without a terminator is not read past the end.
            heroNameTxt->SetText(std::string(m_friend->name, ::strnlen(m_friend->name, sizeof m_friend->name)));
        }
    }
    // The markers stay hidden and only lend their positions to the head icons made in
    // onLoadHeroIcon.
    for (const auto& marker : item)
        if (marker) marker->SetVisible(false);

    // shown holds the heroes to display, pages the size of the line-up. On the other side they can
    // differ: six entries with one not ready give five heroes and six pages. scrollViewInitPage
    // leaves a page without a picture empty.
    std::vector<ObjectHero*> shown;
    int pages = 0;
    if (m_ownSide) {
        shown = heroui::LineupPager::LineupHeroes(0);
        const PlayerData* player = heroui::OwnPlayer();
        pages = player ? player->GetMatrixHeroNum(0) : 0;
    } else if (const std::vector<ObjectHero*>* others = otherHeroes()) {
        for (ObjectHero* hero : *others)
            if (hero && hero->IsDataReady()) shown.push_back(hero);
        pages = static_cast<int>(others->size());
    }
    m_pager.SetShown(std::move(shown));

    if (topNode) {
        if (heroBadyBg) heroBadyBg->SetVisible(pages < 1);
        m_pager.BuildStrip(topNode.Get(), this, pages);
    }
    onLoadHeroIcon();
}

void OherHeroInfoUIView::scrollViewInitPage(stage::Node* page, int index) {
    stage::MenuButton* picture = m_pager.PagePicture(index, m_pictureScale);
    if (!picture) return;
    MenuEx* menu = MenuEx::create(kPictureMenuPriority);
    menu->SetPosition(0, 0);
    menu->AddChild(picture);
    page->AddChild(menu);
}

void OherHeroInfoUIView::onLoadHeroIcon() {
    m_pager.ClearIcons();
    const auto& shown = m_pager.Shown();
    // k is both the place in the shown list and the slot number, so the loop ends at the smaller
    // of the two counts. A slot without a marker is skipped, as its icon would have no position.
    for (int k = 0; k < kSlots && k < static_cast<int>(shown.size()); ++k) {
        if (!item[k]) continue;
        HeroIcon* icon = HeroIcon::CreateHeroIcon(this, shown[static_cast<std::size_t>(k)], 1);
        if (!icon) {
            GAME_LOG(0, "showSprite");
            continue;
        }
        icon->setTouchAnswer(&OherHeroInfoUIView::showHeroCallBack);
        // Slot 3 carries 10 * 3 + 1 = 31; showHeroCallBack checks 31 % 10 = 1 and gets the slot
        // back as 31 / 10 = 3.
        heroui::SetNumber(icon, 10 * k + kHeroSlot);
        icon->setShowStatus(0, kDim);
        icon->SetScale(0.7f);
        icon->SetPosition(item[k]->Position());
        m_iconLayer->AddChild(icon);
        m_pager.SetIcon(k, icon);
    }
    m_pager.Highlight(m_pager.Current());
    updateHeroNature();
}

void OherHeroInfoUIView::showHeroCallBack(stage::Node* sender) {
    const int u = NumberOf(sender);
    // A number with another last digit is ignored without a sound. A tap that SelectByTap turns
    // down changes nothing here but still clicks.
    if (u % 10 != kHeroSlot) return;
    if (m_pager.SelectByTap(u / 10)) updateHeroNature();
    Click(kClickSelect);
}

// An index past the last slot is ignored. The pager takes the new index first, because
// updateHeroNature finds the hero through it.
void OherHeroInfoUIView::scrollViewScrollEnd(stage::Node*, int index) {
    if (index > kSlots - 1) return;
    m_pager.SelectByScrollEnd(index);
    for (const auto& label : name)
        if (label) label->SetColor(kWhite);
    updateHeroNature();
}

// Writes everything about the hero in view and ends in updateEquip. WriteIndex runs even when
// there is no hero at the index; the method then stops and leaves labels and equipment as they
// were.
void OherHeroInfoUIView::updateHeroNature() {
    if (m_pager.Current() > kSlots - 1) return;
    m_pager.WriteIndex();
    ObjectHero* hero = heroInView();
    if (!hero) return;
    if (DataPool* pool = Pool()) pool->selectHero = hero;
    const DBRecord row = hero->GetTableData();
    const stage::Size window = Window();

    if (LvNum) LvNum->SetText(std::to_string(hero->GetLevel()));
    // The stars lie in the icon layer and take only their position from heroStar. They are removed
    // by tag when the hero changes and go with the layer on a refresh.
    m_iconLayer->RemoveChildByTag(kStarTag, true);
    if (heroStar) {
        stage::Node* stars = stage::Node::Create();
        stars->SetPosition(heroStar->Position());
        m_iconLayer->AddChild(stars, 0, kStarTag);
        GameHelper::addStarToHeroOrItem(stars, {0, 0}, hero->GetQuality(), 0);
    }
    if (heroBadyBg && topNode) {
        // topNode stays when the hero changes, so the former pedestal is taken out by tag;
        // otherwise they would pile up.
        topNode->RemoveChildByTag(kPedestalTag, true);
        stage::Node* pedestal = stage::Node::Create();
        pedestal->SetPosition(0.5f * window.width, 0.36f * window.height);
        topNode->AddChild(pedestal, 0, kPedestalTag);
        GameHelper::addHeroSubbase(pedestal, {0, 0}, hero->GetQuality(), hero->GetFormStatus(), -1, {0.5f, 0.0f},
                                   1.0f);
    }
    if (HeroName) HeroName->SetText(hero->GetName(-1));
    heroui::ShowHeroValues(*hero, {FightNum.Get(), Att_Hp_Num.Get(), AddNum.Get(), AddNum1.Get()});
    if (skillTit) skillTit->SetText(UiText(kBondTitleText));
    showBonds(*hero);
    if (mAwakeBTN) {
        heroui::ShowAwakeBadge(*mAwakeBTN, row.GetInt(kHeroKindCell, -1), hero->GetAwakeLevel());
        mAwakeBTN->SetEnabled(false);
    }
    updateEquip();
}

void OherHeroInfoUIView::showBonds(ObjectHero& hero) {
    // The labels are hidden first, or a hero with fewer bonds than the one before would keep some
    // of the old texts.
    for (const auto& label : skill)
        if (label) label->SetVisible(false);
    // The heroes a bond is checked against: the pager's heroes for the own side, but the
    // unfiltered list for the other side.
    std::vector<ObjectHero*> side;
    if (m_ownSide) {
        side = m_pager.Shown();
    } else if (const std::vector<ObjectHero*>* others = otherHeroes()) {
        side = *others;
    }
    const std::vector<int> bonds = heroui::IdList(hero.GetTableData(), kBondsCell);
    // Label k belongs to bond k and labels do not move up: if the second of three bonds has no
    // table row, labels 0 and 2 show and 1 stays hidden. Bonds beyond the last label are not
    // shown.
    for (std::size_t k = 0; k < bonds.size() && k < skill.size(); ++k) {
        const DBRecord dower = TableRowByKey(heroui::kHeroDowerTable, bonds[k]);
        stage::TextLabel* label = skill[k].Get();
        if (!dower || !label) continue;
        label->SetText(TextFormat::Format("[%s]", dower.GetText(1, "")));
        label->SetVisible(true);
        label->SetColor(heroui::BondActiveAmong(dower, side) ? kBondOn : kBondOff);
    }
}

void OherHeroInfoUIView::updateEquip() {
    ObjectHero* hero = heroInView();
    if (!hero) return;
    // The former hero's piece cells and set rings all lie in this layer and go away with it in one
    // step.
    if (m_equipLayer && m_equipLayer->Parent()) m_equipLayer->Parent()->RemoveChild(m_equipLayer.Get(), true);
    m_equipLayer = stage::Node::Create();
    m_equipLayer->SetPosition(0, 0);
    AddChild(m_equipLayer.Get());
    stage::Node* layer = m_equipLayer.Get();
    if (centerNode) {
        for (int k = 0; k < kSlots; ++k) {
            // Tagged, so that a new hero in view replaces the backgrounds instead of piling them up.
            centerNode->RemoveChildByTag(kSlotBackgroundTag + k, true);
            if (!equip[k]) continue;
            if (stage::Sprite* background = heroui::SpriteFrom(TextFormat::Format("ZV_EquipBg%d.png", k))) {
                background->SetPosition(equip[k]->Position());
                background->SetScale(0.85f);
                centerNode->AddChild(background, equip[k]->LocalZ() - 1, kSlotBackgroundTag + k);
            }
        }
    }
    // A hero of this kind gets the slot backgrounds but no pieces. The default -1 lets a hero
    // without the cell go on to the pieces.
    if (hero->GetTableData().GetInt(kHeroKindCell, -1) == kOnlyBackgroundsKind) return;
    const heroui::Pieces pieces = heroui::PiecesOf(*hero, true);
    const std::set<int> marked = heroui::MarkedSetPieces(pieces);
    for (int k = 0; k < kSlots; ++k) {
        stage::TextLabel* label = name[k].Get();
        SetFont(label, 20);
        stage::MenuButton* slot = equip[k].Get();
        if (!slot) continue;
        ItemEquip* worn = pieces[static_cast<std::size_t>(k)];
        // An empty slot shows the layout's button and the slot's own name, kSlotNameText + k; a
        // worn one hides the button and puts a cell at its position.
        if (!worn) {
            if (label) label->SetText(UiText(kSlotNameText + k));
            slot->SetVisible(true);
            continue;
        }
        slot->SetVisible(false);
        if (EquipBtn* cell = heroui::WornPieceCell(*worn, label)) {
            cell->SetPosition(slot->Position());
            layer->AddChild(cell, kCellZ, k + 1);
        }
        // The marked set holds table ids, not slots, so two worn pieces with the same id would
        // both get a ring.
        if (marked.count(worn->GetTableId())) heroui::AddSetRing(*layer, slot->Position());
    }
}

void OherHeroInfoUIView::heroEquipInfoCallBack(stage::Node* sender) {
    ObjectHero* hero = heroInView();
    // The other side's pieces are not the player's to change: a wear there would name a foreign hero.
    if (!sender || !hero || !m_ownSide) return;
    DataPool* pool = Pool();
    if (!pool) return;
    const int point = sender->Tag();
    // Tag 1 is piece 0. An empty slot opens the list only if there is an unworn piece for it;
    // otherwise the tap ends here without a sound.
    if (point >= 1 && point <= kSlots) {
        if (!heroui::UnwornPieceAt(point) && !hero->GetEquip(point - 1, true)) return;
        pool->selectPos = point;
    }
    // The selection is put in the pool before the show event is pushed, so it is already there
    // when the list opens.
    pool->selectEquip = hero->GetEquip(point - 1, true);
    pool->equipListType = 1;
    Push(GAME_EVENT_EQUIP_LIST_SHOW);
    Click(kClickSelect);
}

void OherHeroInfoUIView::onButtonClose(stage::Node*) {
    // This screen's close is pushed first, then the show event that brings up the team comparison.
    Push(GAME_EVENT_OTHERHEROINFO_CLOSE);
    Push(GAME_EVENT_TEAMCOMPARE_SHOW);
    Click(kClickCommon);
}

stage::LayoutReader::Factory OtherHeroInfoUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(OherHeroInfoUIView::create()); };
}

// --- OtherHeroInfoUI ------------------------------------------------------------------------------

OtherHeroInfoUI::OtherHeroInfoUI() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

void OtherHeroInfoUI::CareEvent() {
    for (GAME_EVENT_ID id :
         {GAME_EVENT_OTHERHEROINFO_SHOW, GAME_EVENT_OTHERHEROINFO_CLOSE, GAME_EVENT_OTHERHEROINFO_UPDATA})
        m_careEvents.push_back(id);
}

void OtherHeroInfoUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    TakeScreenEvent(event, {GAME_EVENT_OTHERHEROINFO_SHOW, GAME_EVENT_OTHERHEROINFO_UPDATA,
                            GAME_EVENT_OTHERHEROINFO_CLOSE});
}

void OtherHeroInfoUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<OherHeroInfoUIView>(kLayoutFile, kViewClass); });
}

void OtherHeroInfoUI::UpData() {
    if (!CanRefresh()) return;
    // OnCreate builds this view type, which is what makes the static_cast valid once CanRefresh
    // has agreed.
    static_cast<OherHeroInfoUIView*>(m_view)->onDataUpdate(true);
}
