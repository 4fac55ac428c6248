// The line-up detail: binding, strip and head slots, the hero in view, equipment, runes and buttons.
#include "hero/HeroteamListUIView.h"

#include <set>

#include "DataPool.h"
#include "EquipBtn.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "GlobalData.h"
#include "GuideData.h"
#include "HeroIcon.h"
#include "ItemBtn.h"
#include "ItemEquip.h"
#include "ItemStone.h"
#include "MenuEx.h"
#include "ObjectHero.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "SoundSystem.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "UISystem.h"
#include "UtilTools.h"
#include "hero/EquipmentConsiceUIView.h"
#include "hero/HeroLookups.h"
#include "hero/HeroRules.h"
#include "stage/Skeleton.h"
#include "stage/Stage.h"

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

constexpr const char* kSourceFile = "jni/../../Classes/ui/HeroteamListUIView";
constexpr stage::Color3 kDim{150, 150, 150};
constexpr stage::Color3 kGold{255, 215, 0};
constexpr stage::Color3 kWhite{255, 255, 255};
constexpr stage::Color3 kTalentOn{247, 206, 0};
constexpr stage::Color3 kTalentOff{95, 95, 95};
constexpr stage::Color3 kSummaryColour{0, 255, 0};

// Head slot user data: 10 k + kind.
constexpr int kHeroSlot = 1;
// A slot number such as 32 reads back as position 3 (32 / 10) and kind 2 (32 % 10), so a further
// kind has to stay below 10 or it would spill into the position.
constexpr int kOpenSlot = 2;

// Cell numbers of the hero's table row, as read through GetInt and IdList.
constexpr int kHeroKindCell = 1;  // HeroAttr
constexpr int kQualityCell = 5;
constexpr int kTalentsCell = 49;
// For a hero whose kind cell holds this value, updateEquip draws the slot backgrounds and skips
// the cells, slot names and sparks.
constexpr int kOnlyBackgroundsKind = 1;

// Pairs guide steps with the handler that serves them. Steps 13, 63 and 80 share
// onButtonWearEquip, which reads the current step again to choose the equip point, so a step added
// here for it also needs a point there.
const guidelinesLayer::Hook<HeroteamListUIView> kGuideHooks[] = {
    {13, &HeroteamListUIView::onButtonWearEquip},       {63, &HeroteamListUIView::onButtonWearEquip},
    {80, &HeroteamListUIView::onButtonWearEquip},       {15, nullptr},
    {32, nullptr},                                      {82, nullptr},
    {16, &HeroteamListUIView::onButtonJumpToLeveScene}, {33, &HeroteamListUIView::onButtonJumpToLeveScene},
    {83, &HeroteamListUIView::onButtonJumpToLeveScene}, {30, &HeroteamListUIView::onButtonShowHero},
    {48, &HeroteamListUIView::onButtonChangeHero},      {62, &HeroteamListUIView::onButtonChangeHero},
    {79, &HeroteamListUIView::onButtonChangeHero},      {49, &HeroteamListUIView::heroUpLvl},
};

// A table that can't be found counts as zero lines, and onLoadHeroIcon then draws neither plus
// signs nor locked labels.
int HeroBattleLines() {
    const DataBase* table = TableByIndex(heroui::kHeroBattleTable);
    return table ? table->GetRecordsNum() : 0;
}

// Hands back a default record when the table can't be found; onLoadHeroIcon tests the record
// before reading cells from it.
DBRecord HeroBattleLine(int line) {
    const DataBase* table = TableByIndex(heroui::kHeroBattleTable);
    return table ? table->GetRecordByLineNum(line) : DBRecord();
}

// The rune's attribute line: the UI text of its attribute kind with value x level.
std::string RuneLine(const ItemStone& rune) {
    const DBRecord row = rune.GetTableData();
    int text = 0;
    // A kind outside 1 to 4 gives an empty string. The caller still adds its line break, so such a
    // rune shows as a blank line in the summary.
    switch (row.GetInt(6, 0)) {
        case 1: text = 10811; break;
        case 2: text = 10812; break;
        case 3: text = 10912; break;
        case 4: text = 10805; break;
        default: return {};
    }
    // The UI text serves as the format string and needs one integer placeholder. A rune with 12 in
    // cell 10 at level 5 prints 60.
    return TextFormat::Format(UiText(text).c_str(), row.GetInt(10, 0) * rune.GetLevel());
}

void PlayFirst(stage::Skeleton* armature, float scale) {
    armature->SetScale(scale);
    armature->PlayIndex(0);
}

}  // namespace

// The pager starts with an empty layout because the window size is read later, in init. The
// armature file is added here so that updateEquip can create the new-piece spark by name.
HeroteamListUIView::HeroteamListUIView() : m_pager(kDim, {}) {
    TrackAs("HeroteamListUIView");
    stage::Stage::Shared().Skeletons().AddFile(kNewPieceArmatureFile);
}

// The base class goes first, and a failure there ends the set-up before the pager is touched.
bool HeroteamListUIView::init() {
    if (!BaseView::init()) return false;
    const stage::Size window = Window();
    // On a 960 x 640 window the strip layout becomes 960 x 320 at height 268.8. The pedestal in
    // updateHeroNature uses the same 0.42 of the height, so the two have to move together.
    m_pager = heroui::LineupPager(kDim, {{window.width, 0.5f * window.height}, {0.0f, 0.42f * window.height}, 1});
    m_pictureScale = GlobalData::Scale();
    // Has to follow the assignment above, which replaces the whole pager and would discard an
    // index opened earlier.
    m_pager.OpenAtPoolIndex();
    return true;
}

// Turns a button's selector name from the layout into a handler bound to this view. The names are
// matched exactly, so a renamed method keeps working while its string here stays the same.
stage::MenuButton::Handler HeroteamListUIView::ResolveSelector(const std::string& selector) {
    using Member = void (HeroteamListUIView::*)(stage::Node*);
    static const std::pair<const char*, Member> kSelectors[] = {
        {"onButtonUp", &HeroteamListUIView::heroUpLvl},
        {"onButtonJinHua", &HeroteamListUIView::heroEvolve},
        {"onButtonReplace", &HeroteamListUIView::heroReplace},
        {"onButtonFriend", &HeroteamListUIView::heroFriend},
        {"onButtonReplaceAll", &HeroteamListUIView::equipReplaceAll},
        {"onButtonTeam", &HeroteamListUIView::setGoBattleTeam},
        {"onButtonRune", &HeroteamListUIView::onButtonOpenRune},
        {"onButtonAdd", &HeroteamListUIView::onButtonRuneSelect},
        {"onButtonAwake", &HeroteamListUIView::onButtonAwake},
    };
    // The handler captures the bare view pointer and a copy of the member pointer, so it must not
    // be called once the view is gone. A name that isn't in the table yields an empty handler.
    for (const auto& [name, member] : kSelectors)
        if (selector == name) return [this, member = member](stage::Node* sender) { (this->*member)(sender); };
    return {};
}

// Tries the single members first, then the numbered ones, and returns at the first match. False
// tells the caller that the name belongs to no member of this view.
bool HeroteamListUIView::BindMember(const std::string& member, stage::Node* node) {
    const char* f = kSourceFile;
    if (member == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    // The table holds member pointers, not nodes, so one static copy serves all instances; the
    // field is picked out of this view when it is applied. Another plain node needs just one more
    // row.
    static const std::pair<const char*, stage::Ptr<stage::Node> HeroteamListUIView::*> kNodes[] = {
        {"topNode", &HeroteamListUIView::topNode},       {"centerNode", &HeroteamListUIView::centerNode},
        {"downNode", &HeroteamListUIView::downNode},     {"m_layerC", &HeroteamListUIView::m_layerC},
        {"heroStar", &HeroteamListUIView::heroStar},     {"HeroBady", &HeroteamListUIView::HeroBady},
        {"heroBadyBg", &HeroteamListUIView::heroBadyBg},
    };
    for (const auto& [key, field] : kNodes)
        if (member == key) return assignMember(this->*field, node, key, f);
    static const std::pair<const char*, stage::Ptr<stage::TextLabel> HeroteamListUIView::*> kLabels[] = {
        {"RuneTxt", &HeroteamListUIView::RuneTxt},         {"LvNum", &HeroteamListUIView::LvNum},
        {"HeroName", &HeroteamListUIView::HeroName},       {"FightNum", &HeroteamListUIView::FightNum},
        {"skillTit", &HeroteamListUIView::skillTit},       {"Att_Hp_Num", &HeroteamListUIView::Att_Hp_Num},
        {"AddNum", &HeroteamListUIView::AddNum},           {"AddNum1", &HeroteamListUIView::AddNum1},
        {"myFriendTxt", &HeroteamListUIView::myFriendTxt}, {"changeEquipTxt", &HeroteamListUIView::changeEquipTxt},
        {"updateTxt", &HeroteamListUIView::updateTxt},     {"jnhuaTxt", &HeroteamListUIView::jnhuaTxt},
        {"replaceTxt", &HeroteamListUIView::replaceTxt},
    };
    for (const auto& [key, field] : kLabels)
        if (member == key) return assignMember(this->*field, node, key, f);
    if (member == "mAwakeBTN") return assignMember(mAwakeBTN, node, "mAwakeBTN", f);
    // The numbered members: "<stem><k>".
    for (int k = 0; k < kSlots; ++k) {
        // "equip3" matches in the round with k = 3. The rune members are compared for k below 3
        // only, so "itembg3" matches nothing and ends in false.
        const std::string n = std::to_string(k);
        if (member == "item" + n) return assignMember(item[k], node, member.c_str(), f);
        if (member == "equip" + n) return assignMember(equip[k], node, member.c_str(), f);
        if (member == "name" + n) return assignMember(name[k], node, member.c_str(), f);
        if (k < kRuneSlots) {
            if (member == "itembg" + n) return assignMember(itembg[k], node, member.c_str(), f);
            if (member == "labelbg" + n) return assignMember(labelbg[k], node, member.c_str(), f);
            if (member == "_name" + n) return assignMember(_name[k], node, member.c_str(), f);
            if (member == "addHeroBtn" + n) return assignMember(addHeroBtn[k], node, member.c_str(), f);
        }
        // Accepts skill0 to skill3, one for each talent label.
        if (k < kTalentLabels && member == "skill" + n) return assignMember(skill[k], node, member.c_str(), f);
    }
    return false;
}

// Finishes the bound members after loading: z-orders, scales, fonts, button tags and the rune
// panel's first state. Each member is tested before use, so a layout without one of them still
// loads.
void HeroteamListUIView::LayoutLoaded() {
    for (int k = 0; k < kSlots; ++k) {
        // updateEquip derives the background's z-order from this value: 2 - 1 = 1.
        if (equip[k] && equip[k]->Parent()) equip[k]->Parent()->ReorderChild(equip[k].Get(), kEquipSpriteZ);
        if (item[k]) item[k]->SetScale(0.7f);
    }
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) {
        sound->playEnterViewEffect(kEnterSound, false);
        sound->setEnterMusic(true);
    }
    const DataPool* pool = Pool();
    if (m_layerC) {
        // A team type other than 0 in the pool makes the view start with its rune panel open;
        // without a pool it starts folded.
        const bool runes = pool && pool->getteamType() != 0;
        m_layerC->SetVisible(runes);
        if (runes) updataLayerInfo();
    }
    SetFont(RuneTxt.Get());
    if (RuneTxt) RuneTxt->SetText(UiText(11601));
    for (int k = 0; k < kRuneSlots; ++k) {
        // The three add buttons share one selector, and onButtonRuneSelect learns the slot from
        // this tag alone.
        if (addHeroBtn[k]) addHeroBtn[k]->SetTag(k);
        SetFont(_name[k].Get());
    }
    for (stage::TextLabel* label : {Att_Hp_Num.Get(), AddNum.Get(), AddNum1.Get()})
        if (label) label->SetFontSize(20);
    for (const auto& label : skill)
        if (label) label->SetFontSize(20);
}

// Gives null for an index outside 0 to 5, and passes on whatever the pager holds at a valid one.
// Callers test for null before they use the hero.
ObjectHero* HeroteamListUIView::heroInView() const {
    const int index = m_pager.Current();
    if (index < 0 || index >= kSlots) return nullptr;
    return m_pager.ShownAt(index);
}

// Refreshes the whole view: navigation bar, icon layer, captions, then the heroes with their strip
// and head icons. The hero's own values follow from onLoadHeroIcon, which ends in
// updateHeroNature.
void HeroteamListUIView::onDataUpdate(bool full) {
    if (mMainNavg) {
        mMainNavg->onDataUpdate(full);
        mMainNavg->m_enabled = true;
    }
    // The icon layer is built on the first call whatever `full` says. Removing the old layer also
    // takes off the plus signs and level labels that the pager doesn't keep track of.
    if (full || !m_iconLayer) {
        m_pager.RemoveStrip();
        if (m_iconLayer && m_iconLayer->Parent()) m_iconLayer->Parent()->RemoveChild(m_iconLayer.Get(), true);
        m_iconLayer = nullptr;
        if (topNode) {
            m_iconLayer = stage::Node::Create();
            m_iconLayer->SetPosition(0, 0);
            topNode->AddChild(m_iconLayer.Get());
        }
    }
    const std::pair<stage::TextLabel*, int> captions[] = {
        {myFriendTxt.Get(), 10207}, {changeEquipTxt.Get(), 11601}, {updateTxt.Get(), 10209},
        {jnhuaTxt.Get(), 10210},    {replaceTxt.Get(), 10211},     {skillTit.Get(), 24122},
    };
    for (const auto& [label, text] : captions) {
        if (!label) continue;
        SetFont(label);
        label->SetText(UiText(text));
    }
    // The shown list has to be set before the two loads below: the pages and the head icons are
    // both built from the pager.
    m_pager.SetShown(heroui::LineupPager::LineupHeroes(0));
    onLoadScroll();
    onLoadHeroIcon();
}

void HeroteamListUIView::onLoadScroll() {
    const PlayerData* player = heroui::OwnPlayer();
    if (!topNode || !player) return;
    // The old strip goes before the hero count is looked at, so a line-up that has become empty
    // leaves no pages behind.
    m_pager.RemoveStrip();
    const int n = player->GetMatrixHeroNum(0);
    // The empty-line-up background is visible only when there is no hero, and in that case no
    // strip is built.
    if (heroBadyBg) heroBadyBg->SetVisible(n < 1);
    if (n < 1) return;
    m_pager.BuildStrip(topNode.Get(), this, n);
    // A freshly built strip would otherwise take swipes while the rune panel lies open;
    // toggleRunePanel gives the touch back when it folds the panel.
    if (runePanelOpen()) m_pager.SetStripTouch(false);
}

// Fills one page of the strip with the hero's picture as a button. If the pager has no picture for
// the index, the page keeps an empty menu.
void HeroteamListUIView::scrollViewInitPage(stage::Node* page, int index) {
    MenuPEx* menu = MenuPEx::create();
    menu->SetPosition(0, 0);
    page->AddChild(menu);
    stage::MenuButton* picture = m_pager.PagePicture(index, m_pictureScale);
    if (!picture) return;
    picture->SetSelectorName("heroInfoCallBack");
    // The picture is made in code and its name isn't among those ResolveSelector knows, so the
    // handler is attached directly.
    picture->SetHandler([this](stage::Node* sender) { heroInfoCallBack(sender); });
    menu->AddChild(picture);
}

void HeroteamListUIView::scrollViewClick(stage::Point, stage::Point, stage::Node*, int) {
    // heroInfoCallBack opens the hero's details only while this flag is set, and the end of a
    // scroll clears it. That is how a tap is told apart from a swipe that started on the picture.
    m_pager.SetClicked(true);
}

void HeroteamListUIView::scrollViewScrollEnd(stage::Node*, int index) {
    // With the rune panel open the hero in view must stay the same, so the end of a scroll changes
    // neither the index nor the click flag.
    if (runePanelOpen()) return;
    m_pager.SetClicked(false);
    if (index < 0 || index >= kSlots) return;
    m_pager.SelectByScrollEnd(index);
    // Back to white before the next hero is drawn: updateEquip writes the names of slots without a
    // worn piece as text only, so a colour left on a label would stay.
    for (const auto& label : name)
        if (label) label->SetColor(kWhite);
    updateHeroNature();
}

// Fills the six positions in three runs: heads of the shown heroes, plus signs for open positions,
// level labels for locked ones. With 3 heroes, 5 open positions and 6 table lines, positions 0 to
// 2 get heads, 3 and 4 a plus, and 5 a label.
void HeroteamListUIView::onLoadHeroIcon() {
    m_pager.ClearIcons();
    stage::Node* layer = m_iconLayer.Get();
    const auto& shown = m_pager.Shown();
    // Heroes beyond the sixth get no head icon.
    const int m = static_cast<int>(std::min<std::size_t>(shown.size(), kSlots));
    for (int k = 0; k < m; ++k) {
        if (!item[k] || !layer) continue;
        HeroIcon* icon = HeroIcon::CreateHeroIcon(this, shown[static_cast<std::size_t>(k)], 1);
        if (!icon) {
            GAME_LOG(0, "line-up detail: no head icon for position %d", k);
            continue;
        }
        icon->setTouchAnswer(&HeroteamListUIView::showHeroCallBack);
        // The head at position 2 carries 21, which showHeroCallBack takes apart again.
        heroui::SetNumber(icon, 10 * k + kHeroSlot);
        icon->setShowStatus(0, kDim);
        icon->SetScale(0.7f);
        icon->SetPosition(item[k]->Position());
        layer->AddChild(icon);
        // The layout's placeholder is hidden only once an icon stands in its place; if creation
        // failed above, it stays visible.
        item[k]->SetVisible(false);
        m_pager.SetIcon(k, icon);
    }

    const int lines = HeroBattleLines();
    int next = m;
    if (m <= kSlots - 1 && lines > 0) {
        const int open = GameHelper::getCurrentBattleMaxNum();
        // `next` also moves on past a position that is skipped inside the loop, so the locked run
        // below starts right after the last open one. The loop stops at the smallest of the open
        // count, the table lines and the six slots.
        for (; next < open && next < lines && next < kSlots; ++next) {
            if (!item[next] || !layer) continue;
            const stage::Point at = item[next]->Position();
            if (stage::Sprite* plus = heroui::SpriteFrom("ZV_plus_sign.png")) {
                plus->SetPosition(at);
                // The plus is added before its background icon, so it needs the higher z-order to
                // stay on top.
                layer->AddChild(plus, kPlusZ);
            }
            HeroIcon* add = HeroIcon::CreateHeroIcon("ZV_Team_Top_HeadBg.png", this, 1);
            if (!add) {
                GAME_LOG(0, "showSprite");
                continue;
            }
            add->setTouchAnswer(&HeroteamListUIView::showHeroCallBack);
            // Position 4 carries 42 when open, where a hero's head there would carry 41.
            heroui::SetNumber(add, 10 * next + kOpenSlot);
            add->SetPosition(at);
            add->SetScale(0.7f);
            layer->AddChild(add);
            item[next]->SetVisible(false);
        }
    }
    // Line k of the battle table belongs to position k, and its cell 1 is the level printed on the
    // label. With a full line-up `next` is already 6 and the loop does nothing.
    for (int k = next; k < kSlots && k < lines; ++k) {
        const DBRecord line = HeroBattleLine(k);
        if (!item[k] || !line || !layer) continue;
        stage::TextLabel* label = stage::TextLabel::Create(
            TextFormat::Format("Lv.%d\n%s", line.GetInt(1, 0), UiText(kLockedText)), heroui::kFont, 22);
        label->SetColor(kGold);
        label->SetPosition(item[k]->Position());
        layer->AddChild(label);
    }
    // The highlight needs the icons handed over by SetIcon above, so it comes after them.
    m_pager.Highlight(m_pager.Current());
    updateHeroNature();
}

// Handles taps on both head kinds, a hero or an open position. Taps are ignored while the rune
// panel is open, so the hero under it can't change.
void HeroteamListUIView::showHeroCallBack(stage::Node* sender) {
    if (runePanelOpen()) return;
    const int u = NumberOf(sender);
    if (u % 10 == kHeroSlot) {
        // The values are redrawn only if the pager accepts the tap as a new selection; the click
        // sounds either way.
        if (m_pager.SelectByTap(u / 10)) updateHeroNature();
        Click(kClickSelect);
    } else if (u % 10 == kOpenSlot) {
        heroui::MuteNextEnter();
        if (DataPool* pool = Pool()) {
            // No hero and type 0 ask the replace screen to fill an open position, while
            // heroReplace sends the hero in view and type 1. Both go into the pool before the
            // event is pushed.
            pool->selectHero = nullptr;
            pool->replaceType = 0;
        }
        Push(GAME_EVENT_HEROREPLACE_SHOW);
        Click(kClickSelect);
    }
}

// Guide steps 48, 62 and 79 lead here and select the first position, just as a tap on its head
// would.
void HeroteamListUIView::onButtonChangeHero(stage::Node*) {
    if (m_pager.SelectByTap(0)) updateHeroNature();
    Click(kClickSelect);
}

void HeroteamListUIView::heroInfoCallBack(stage::Node*) {
    // Without a click reported by the strip, the release of a swipe over the picture would open
    // the hero's details.
    if (!m_pager.Clicked()) return;
    heroui::MuteNextEnter();
    Push(GAME_EVENT_HEROINFO_SHOW);
    Click(kClickSelect);
}

// Redraws everything that depends on the hero in view and publishes that hero in the pool. It can
// be called repeatedly: each node it adds is tagged and removed first, and labels are overwritten.
void HeroteamListUIView::updateHeroNature() {
    if (m_pager.Current() > kSlots - 1) return;
    m_pager.WriteIndex();
    const auto& shown = m_pager.Shown();
    if (m_pager.Current() >= kSlots || shown.empty()) return;
    // After the line-up has shrunk, the index can point past its end. Index 4 with 3 heroes falls
    // back to the first hero.
    if (static_cast<std::size_t>(m_pager.Current()) >= shown.size()) m_pager.SetCurrent(0);
    ObjectHero* hero = heroInView();
    if (!hero) return;
    if (DataPool* pool = Pool()) {
        // The rune panel and other screens read the hero from the pool, so it must follow each
        // change of the hero in view.
        pool->selectHero = hero;
        pool->setlookHero(hero);
    }
    const DBRecord row = hero->GetTableData();
    const stage::Size window = Window();

    if (LvNum) {
        SetFont(LvNum.Get());
        LvNum->SetText(std::to_string(hero->GetLevel()));
    }
    if (downNode) {
        // Removing by tag keeps rows of stars from piling up with each refresh.
        downNode->RemoveChildByTag(kStarTag, true);
        if (heroStar) {
            stage::Node* stars = stage::Node::Create();
            stars->SetPosition(heroStar->Position());
            downNode->AddChild(stars, 0, kStarTag);
            GameHelper::addStarToHeroOrItem(stars, {0, 0}, hero->GetQuality(), 0);
        }
    }
    // heroBadyBg serves only as a condition here; the pedestal itself hangs on topNode, where its
    // tag is searched for.
    if (heroBadyBg && topNode) {
        topNode->RemoveChildByTag(kPedestalTag, true);
        stage::Node* pedestal = stage::Node::Create();
        pedestal->SetPosition(0.5f * window.width, 0.42f * window.height);
        topNode->AddChild(pedestal, 0, kPedestalTag);
        GameHelper::addHeroSubbase(pedestal, {0, -0.01f * window.height}, hero->GetQuality(), hero->GetFormStatus(),
                                   -1, {0.5f, 0.0f}, 1.0f);
    }
    if (HeroName) {
        SetFont(HeroName.Get());
        HeroName->SetText(hero->GetName(-1));
        GameHelper::setFontColor(HeroName.Get(), row.GetInt(kQualityCell, 0));
    }
    heroui::ShowHeroValues(*hero, {FightNum.Get(), Att_Hp_Num.Get(), AddNum.Get(), AddNum1.Get()});
    SetFont(skillTit.Get());

    // All labels are hidden first, so a hero with 2 talents doesn't keep the third and fourth
    // label of the hero before.
    for (const auto& label : skill)
        if (label) label->SetVisible(false);
    const std::vector<int> talents = heroui::IdList(row, kTalentsCell);
    // Talents beyond the fourth have no label and are left out. One without a table row leaves its
    // label hidden, because the loop skips ahead before showing it.
    for (std::size_t k = 0; k < talents.size() && k < skill.size(); ++k) {
        const DBRecord dower = TableRowByKey(heroui::kHeroDowerTable, talents[k]);
        stage::TextLabel* label = skill[k].Get();
        if (!dower || !label) continue;
        label->SetText(TextFormat::Format("[%s]", dower.GetText(1, "")));
        SetFont(label);
        label->SetVisible(true);
        // Gold marks a talent whose bond is active, grey one that is not.
        label->SetColor(heroui::BondActive(dower) ? kTalentOn : kTalentOff);
    }

    if (mAwakeBTN) heroui::ShowAwakeBadge(*mAwakeBTN, row.GetInt(kHeroKindCell, -1), hero->GetAwakeLevel());
    // Each redraw of the hero thus also rebuilds the equipment and, at the end of updateEquip,
    // brings the guide up to date.
    updateEquip();
}

// Throws away the old equipment layer and builds a new one, so cells, sparks and rings of the
// previous state go together. Without a hero in view the old layer stays.
void HeroteamListUIView::updateEquip() {
    ObjectHero* hero = heroInView();
    if (!hero) return;
    if (m_equipLayer && m_equipLayer->Parent()) m_equipLayer->Parent()->RemoveChild(m_equipLayer.Get(), true);
    // Cleared before the early return below, so equipLayer() never hands out a layer that has been
    // taken off.
    m_equipLayer = nullptr;
    if (!centerNode) return;
    m_equipLayer = stage::Node::Create();
    m_equipLayer->SetPosition(0, 0);
    centerNode->AddChild(m_equipLayer.Get());
    stage::Node* layer = m_equipLayer.Get();
    for (int k = 0; k < kSlots; ++k) {
        if (!equip[k]) continue;
        // The backgrounds "ZV_EquipBg0.png" to "ZV_EquipBg5.png" are drawn before the hero's kind
        // is looked at, so they appear for each hero.
        if (stage::Sprite* background = heroui::SpriteFrom(TextFormat::Format("ZV_EquipBg%d.png", k))) {
            background->SetPosition(equip[k]->Position());
            background->SetScale(0.85f);
            layer->AddChild(background, equip[k]->LocalZ() - 1);
        }
    }
    const heroui::Pieces pieces = heroui::PiecesOf(*hero, true);
    // Worked out once for the whole set of worn pieces; the loop then only looks up each piece's
    // table id to decide on a ring.
    const std::set<int> marked = heroui::MarkedSetPieces(pieces);
    if (hero->GetTableData().GetInt(kHeroKindCell, -1) != kOnlyBackgroundsKind) {
        for (int k = 0; k < kSlots; ++k) {
            stage::Sprite* slot = equip[k].Get();
            if (!slot) continue;
            stage::TextLabel* label = name[k].Get();
            SetFont(label, 20);
            const stage::Point at = slot->Position();
            EquipBtn* cell = nullptr;
            // Three cases: a worn piece gets its own cell, an empty slot with a fitting piece in
            // the bag gets a blank cell with a spark, and any other slot shows its bare sprite.
            // Pieces are counted from 0 but equip points from 1, hence k + 1.
            if (ItemEquip* worn = pieces[static_cast<std::size_t>(k)]) {
                slot->SetVisible(false);
                cell = heroui::WornPieceCell(*worn, label);
                if (marked.count(worn->GetTableId())) heroui::AddSetRing(*layer, at);
            } else if (heroui::UnwornPieceAt(k + 1)) {
                if (label) label->SetText(UiText(kSlotNameText + k));
                slot->SetVisible(false);
                cell = EquipBtn::createInst(-1, "ZV_Public_HeroIcon_0.png", 0);
                // The spark lies at z-order 50, just above the cells at 49. If the armature can't
                // be created, the cell still appears and can be tapped.
                if (stage::Skeleton* spark = stage::Skeleton::Create(kNewPieceArmature)) {
                    PlayFirst(spark, 0.8f);
                    spark->SetPosition(at);
                    layer->AddChild(spark, kArmatureZ);
                }
            } else {
                // `cell` stays null in this case, so the slot gets no tap target: there is nothing
                // to wear and nothing worn.
                if (label) label->SetText(UiText(kSlotNameText + k));
                slot->SetVisible(true);
                slot->SetScale(0.8f);
                if (stage::Sprite* none = heroui::SpriteFrom("HR_ComWUZhuangBei.png")) {
                    heroui::SetNumber(none, k + 1);
                    none->SetScale(m_pictureScale);
                    // The sign is a child of the slot sprite, so it is centred in the slot's own
                    // size and not at the slot's place on the screen.
                    const stage::Size size = slot->ContentSize();
                    none->SetPosition(0.5f * size.width, 0.5f * size.height);
                    slot->AddChild(none);
                }
            }
            if (!cell) continue;
            cell->SetPosition(at);
            cell->setSelector(this, &HeroteamListUIView::heroEquipInfoCallBack);
            // The tag is the equip point, 1 to 6, that heroEquipInfoCallBack passes to
            // openEquipList. A tag of k alone would open the list for the neighbouring slot.
            layer->AddChild(cell, kCellZ, k + 1);
        }
    }
    guidFUNC();
}

bool HeroteamListUIView::slotOffersPiece(ObjectHero& hero, int point) const {
    // Point 1 is the hero's equipment index 0, hence the subtraction.
    return heroui::UnwornPieceAt(point) || hero.GetEquip(point - 1, true);
}

void HeroteamListUIView::openEquipList(ObjectHero& hero, int point, bool muteNext) {
    DataPool* pool = Pool();
    if (!pool) return;
    if (point >= 1 && point <= kSlots) {
        // Leaves before the pool is touched, so a refused point keeps the previous selection and
        // pushes no event.
        if (!slotOffersPiece(hero, point)) return;
        pool->selectPos = point;
    }
    // Null when the slot is empty and only the bag holds a piece for it.
    pool->selectEquip = hero.GetEquip(point - 1, true);
    if (muteNext) heroui::MuteNextEnter();
    pool->equipListType = 1;
    Push(GAME_EVENT_EQUIP_LIST_SHOW);
    Click(kClickSelect);
}

void HeroteamListUIView::heroEquipInfoCallBack(stage::Node* sender) {
    ObjectHero* hero = heroInView();
    if (runePanelOpen() || !sender || !hero) return;
    // The tag was set by updateEquip and is already counted from 1.
    openEquipList(*hero, sender->Tag(), true);
}

void HeroteamListUIView::onButtonWearEquip(stage::Node*) {
    const DataPool* pool = Pool();
    const GuideData* guide = pool ? pool->getGuideData() : nullptr;
    ObjectHero* hero = heroInView();
    if (!guide || !hero) return;
    const int step = guide->getCurStep();
    // Steps 13 and 63 lead to the first equip point and step 80 to the second. Any other step
    // gives 0 and opens nothing. These numbers have to agree with kGuideHooks.
    const int point = step == 13 || step == 63 ? 1 : step == 80 ? 2 : 0;
    if (point) openEquipList(*hero, point, false);
}

// Rebuilds the rune panel slot by slot, with lock, empty text or rune, gathers the attribute
// summary, and then redraws the hero so that values changed by a rune show up.
void HeroteamListUIView::updataLayerInfo() {
    if (!m_layerC) return;
    if (m_runeContent && m_runeContent->Parent()) m_runeContent->Parent()->RemoveChild(m_runeContent.Get(), true);
    m_runeContent = stage::Node::Create();
    m_runeContent->SetPosition(0, 0);
    m_layerC->AddChild(m_runeContent.Get());
    std::string summary = UiText(kRuneSummaryText) + "\n";
    const DataPool* pool = Pool();
    // The panel takes the hero from the pool, where updateHeroNature stored it, and not from the
    // pager. Without one, the unlocked slots show as empty.
    const ObjectHero* hero = pool ? pool->selectHero : nullptr;
    const int level = heroui::PlayerLevel();
    bool anyRune = false;
    for (int k = 0; k < kRuneSlots; ++k) {
        // Cleared before the level check, so a locked slot can't hand the rune of an earlier hero
        // to onButtonRuneSelect.
        m_runes[k] = nullptr;
        const stage::Node* holder = itembg[k] ? itembg[k]->Parent() : nullptr;
        stage::TextLabel* label = _name[k].Get();
        // The slots open at levels 50, 70 and 90: a player at level 75 has the first two, and the
        // third shows a lock and the number 90.
        if (level < kRuneLevels[k]) {
            if (holder)
                if (stage::Sprite* lock = heroui::SpriteFrom("ZV_Lock.png")) {
                    lock->SetScale(0.81f);
                    lock->SetPosition(holder->Position());
                    m_runeContent->AddChild(lock, itembg[k]->LocalZ() - 1);
                }
            if (label) label->SetText(TextFormat::Format(UiText(kRuneLockText).c_str(), kRuneLevels[k]));
            if (addHeroBtn[k]) addHeroBtn[k]->SetEnabled(false);
            continue;
        }
        ItemStone* rune = hero ? hero->GetRuneStone(k, false) : nullptr;
        m_runes[k] = rune;
        if (!rune) {
            if (label) label->SetText(UiText(kRuneEmptyText));
        } else {
            anyRune = true;
            const int quality = rune->GetTableData().GetInt(4, 0);
            ItemBtn* cell = ItemBtn::createInst(quality, rune->GetIcon(), rune->GetCount(), rune->GetTableId(),
                                                rune->GetLevel(), -1, false, false);
            if (cell && holder) {
                // The cell carries a bare pointer to the rune and doesn't own it.
                cell->SetUserData(rune);
                cell->SetScale(0.9f);
                cell->SetPosition(holder->Position());
                m_runeContent->AddChild(cell);
            }
            if (label) {
                label->SetText(rune->getname());
                GameHelper::setFontColor(label, quality);
            }
            summary += RuneLine(*rune) + "\n";
        }
        // Undoes the disabling above once the player has reached the slot's level.
        if (addHeroBtn[k]) addHeroBtn[k]->SetEnabled(true);
    }
    // The summary hangs on m_layerC itself and isn't removed with m_runeContent, so it is taken
    // off by its tag.
    m_layerC->RemoveChildByTag(kSummaryTag, true);
    const stage::Size window = Window();
    stage::TextLabel* text = stage::TextLabel::Create(summary, heroui::kFont, 24);
    text->SetHAlign(stage::HAlign::Left);
    text->SetPosition(0.8f * window.width, 0.5f * window.height);
    text->SetColor(kSummaryColour);
    // With no rune set the text would consist of the heading alone, so it is hidden.
    text->SetVisible(anyRune);
    m_layerC->AddChild(text, 0, kSummaryTag);
    updateHeroNature();
}

// Panel and strip touch change together: while the panel is open the strip can't be swiped. The
// content is rebuilt each time the panel opens, so changes made while it was folded appear then.
void HeroteamListUIView::toggleRunePanel() {
    if (!m_layerC) return;
    if (m_layerC->IsVisible()) {
        m_layerC->SetVisible(false);
        m_pager.SetStripTouch(true);
    } else {
        m_pager.SetStripTouch(false);
        m_layerC->SetVisible(true);
        updataLayerInfo();
    }
}

void HeroteamListUIView::onButtonOpenRune(stage::Node*) {
    toggleRunePanel();
    Click(kClickCommon);
}

void HeroteamListUIView::equipReplaceAll(stage::Node*) {
    // The test has to come before the toggle, which flips the very visibility it reads. The team
    // type is therefore reset only when this tap folds the panel.
    if (runePanelOpen())
        if (DataPool* pool = Pool()) pool->setteamType(TEAM_TYPE_FIRST);
    toggleRunePanel();
    Click(kClickCommon);
}

void HeroteamListUIView::onButtonRuneSelect(stage::Node* sender) {
    // A missing sender becomes -1 and is turned away by the range check, as is a tag outside 0 to
    // 2.
    const int slot = sender ? sender->Tag() : -1;
    if (slot < 0 || slot >= kRuneSlots) return;
    if (DataPool* pool = Pool()) {
        pool->selectSlot = slot;
        // Null for an unlocked slot without a rune, so the slot number goes along to say which one
        // was tapped.
        pool->selectItem = m_runes[slot];
    }
    Push(GAME_EVENT_RUNE_SELECT_SHOW);
    Click(kClickSelect);
}

// Serves the layout's upgrade button as well as guide step 49, and doesn't use the sender.
void HeroteamListUIView::heroUpLvl(stage::Node*) {
    ObjectHero* hero = heroInView();
    if (!hero) return;
    if (DataPool* pool = Pool()) pool->selectHero = hero;
    heroui::MuteNextEnter();
    Push(GAME_EVENT_HEROUPGRADE_SHOW);
    Click(kClickCommon);
}

void HeroteamListUIView::heroEvolve(stage::Node*) {
    Push(GAME_EVENT_HERO_EVOLVE_SHOW);
    if (DataPool* pool = Pool()) pool->pickHero = nullptr;
    Click(kClickCommon);
}

void HeroteamListUIView::heroReplace(stage::Node*) {
    ObjectHero* hero = heroInView();
    if (!hero) return;
    heroui::MuteNextEnter();
    if (DataPool* pool = Pool()) {
        pool->selectHero = hero;
        // Type 1 together with the selected hero marks an exchange; the open-position branch of
        // showHeroCallBack writes 0 and no hero.
        pool->replaceType = 1;
    }
    Push(GAME_EVENT_HEROREPLACE_SHOW);
    Click(kClickSelect);
}

void HeroteamListUIView::heroFriend(stage::Node*) {
    if (DataPool* pool = Pool()) pool->navgPage = -1;
    Push(GAME_EVENT_SMALLFRIEND_SHOW);
    Click(kClickSelect);
}

void HeroteamListUIView::setGoBattleTeam(stage::Node*) {
    // The team list can't be opened while the rune panel is open.
    if (runePanelOpen()) return;
    heroui::MuteNextEnter();
    Push(GAME_EVENT_TEAMLIST_SHOW);
    Click(kClickCommon);
}

void HeroteamListUIView::onButtonAwake(stage::Node*) {
    // The required level is kept as a UI text and parsed here. If the text reads "60", a player at
    // level 59 gets the tip and one at 60 goes on.
    if (heroui::PlayerLevel() < UtilTools::StringToInt(UiText(kAwakeLevelText).c_str())) {
        heroui::Tip(UiText(kAwakeLockedText));
        return;
    }
    ObjectHero* hero = heroInView();
    if (!hero) return;
    // A static value shared by all users of that view class, so it is set right before the event
    // that opens the screen.
    EquipmentConsiceUIView::CREATE_LAYER_TYPE = 2;
    if (DataPool* pool = Pool()) pool->selectHero = hero;
    Push(GAME_EVENT_CONSICE_MAIN_SHOW);
    Click(kClickSelect);
}

// Guide step 30 leads here. It asks for the same thing as a tap on an open position: no hero and
// type 0.
void HeroteamListUIView::onButtonShowHero(stage::Node*) {
    if (DataPool* pool = Pool()) {
        pool->selectHero = nullptr;
        pool->replaceType = 0;
    }
    Push(GAME_EVENT_HEROREPLACE_SHOW);
    Click(kClickSelect);
}

void HeroteamListUIView::onButtonJumpToLeveScene(stage::Node*) {
    Push(GAME_EVENT_LEVESCENE_SHOW);
    Click(kClickSelect);
}

// Called at the end of each completed updateEquip, so the guide sees the view after its cells have
// been rebuilt.
void HeroteamListUIView::guidFUNC() {
    guidelinesLayer::hostGuide(this, kGuideHooks, m_overlay);
}

stage::LayoutReader::Factory HeroteamListUIViewLoader::loader() {
    // The cast gives the lambda the plain node pointer as its return type instead of the view's
    // own type.
    return [] { return static_cast<stage::Node*>(HeroteamListUIView::create()); };
}

// --- HeroteamListUI -------------------------------------------------------------------------------

HeroteamListUI::HeroteamListUI() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

void HeroteamListUI::CareEvent() {
    // These six ids are the ones OnGameEvent deals with, three through TakeScreenEvent and three
    // in its switch. An event added there needs its id here too.
    for (GAME_EVENT_ID id : {GAME_EVENT_HEROTEAMLIST_SHOW, GAME_EVENT_HEROTEAMLIST_CLOSE, GAME_EVENT_HEROTEAMLIST_UPDATA,
                             GAME_EVENT_HEROTEAMLIST_UPDATAHERO, GAME_EVENT_RUNE_TIP, GAME_EVNET_GUIDE_SHOW})
        m_careEvents.push_back(id);
}

void HeroteamListUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // The order differs from the list in CareEvent: show, refresh, close. An event taken here
    // doesn't reach the switch.
    if (TakeScreenEvent(event, {GAME_EVENT_HEROTEAMLIST_SHOW, GAME_EVENT_HEROTEAMLIST_UPDATA,
                                GAME_EVENT_HEROTEAMLIST_CLOSE}))
        return;
    switch (event->define->id) {
        // Redraws only the hero in view and the equipment; the strip and head icons stay as they
        // are, unlike a full refresh through UpData.
        case GAME_EVENT_HEROTEAMLIST_UPDATAHERO:
            UpDataHeroInfo();
            break;
        case GAME_EVENT_RUNE_TIP:
            updataLayerInfo();
            break;
        case GAME_EVNET_GUIDE_SHOW:
            // The screen is shown or refreshed only when TakeGuideStep accepts the step.
            if (TakeGuideStep(event)) ShowOrRefresh();
            break;
        default:
            break;
    }
}

void HeroteamListUI::OnCreate() {
    // This fixes the type of m_view, on which the static casts in the three refresh methods below
    // rely.
    BuildView([] { return BaseView::CreateFromLayout<HeroteamListUIView>(kLayoutFile, kViewClass); });
}

void HeroteamListUI::UpData() {
    // The check comes before the cast and the call, so a refresh event that arrives when the view
    // can't be refreshed is dropped.
    if (!CanRefresh()) return;
    static_cast<HeroteamListUIView*>(m_view)->onDataUpdate(true);
}

void HeroteamListUI::UpDataHeroInfo() {
    if (!CanRefresh()) return;
    static_cast<HeroteamListUIView*>(m_view)->updateHeroNature();
}

void HeroteamListUI::updataLayerInfo() {
    if (!CanRefresh()) return;
    // The view's method redraws the hero as well, so a rune event needs no separate call to
    // UpDataHeroInfo.
    static_cast<HeroteamListUIView*>(m_view)->updataLayerInfo();
}
