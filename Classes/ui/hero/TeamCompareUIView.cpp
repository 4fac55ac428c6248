// The line-up comparison: the hero rows, the two headers, the hero tap and the way back.
#include "hero/TeamCompareUIView.h"

#include <cstring>

#include "DataPool.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "GoodFriendData.h"
#include "HeroIcon.h"
#include "MenuEx.h"
#include "ObjectHero.h"
#include "ObjectSelf.h"
#include "OtherHeroData.h"
#include "PlayerData.h"
#include "RequestKinds.h"
#include "SendPacket.h"
#include "TextFormat.h"
#include "hero/HeroLookups.h"
#include "hero/LineupPager.h"
#include "stage/NineSlice.h"

namespace {

using heroui::Click;
using heroui::kClickCommon;
using heroui::kClickSelect;
using heroui::Pool;
using heroui::Push;
using heroui::SetFont;
using heroui::UiText;

// Compares two line-ups side by side: a header and a column of hero rows for the signed player,
// and the same for the other side. The origin read from the shared DataPool when the layout loads
// decides where the other side comes from and which screen opens on closing. A full refresh first
// reads the data pointers again, then fills the headers and builds the rows. A tapped TeamItem
// reports itself to the view, which stores the row's number and tag in the pool and opens the hero
// detail. TeamCompareUI ties this to the screen's events.
constexpr const char* kSourceFile = "jni/../../Classes/ui/TeamCompareUIView";
constexpr int kTitleSize = 26;
constexpr int kMenuPriority = 9;
constexpr int kButtonZ = 3;
constexpr MagnificentMatchType kTournamentInfo = static_cast<MagnificentMatchType>(1);

// The row's ground; a plain node of the row's size when the picture is missing.
stage::Node* WordBackground(stage::Size size) {
    // The picture is looked for as a sprite frame first and as a file second. The size is set
    // afterwards, so all three kinds of ground end up as large as the row.
    stage::Node* background = stage::NineSlice::CreateFromFrameName("ZV_Heroinfo_WordBg.png");
    if (!background) background = stage::NineSlice::CreateFromFile("ZV_Heroinfo_WordBg.png");
    if (!background) background = stage::Node::Create();
    background->SetContentSize(size);
    // With the anchor in the lower left corner, the positions of everything placed on the ground
    // count from the corner of the row.
    background->SetAnchor({0.0f, 0.0f});
    background->SetPosition(0, 0);
    return background;
}

// Whether a line-up index is one of the six positions (the pool keeps others as they are).
bool InLineup(int index) {
    return index >= 0 && index < heroui::LineupPager::kSlots;
}

}  // namespace

// --- TeamItem -------------------------------------------------------------------------------------

TeamItem* TeamItem::creatItem(ObjectHero* hero, bool, stage::Size size, int) {
    // A missing hero gives no row, and initt relies on that: it reads m_hero without a check. Hero
    // and size are therefore stored before initt runs.
    if (!hero) return nullptr;
    auto* item = stage::Create<TeamItem>();
    item->m_hero = hero;
    item->m_size = size;
    return item->initt() ? item : nullptr;
}

bool TeamItem::initt() {
    stage::Node* background = WordBackground(m_size);
    AddChild(background);

    m_icon = HeroIcon::CreateHeroIcon(this, m_hero, 1);
    // The size stays zero when no icon could be created; the name then moves to x = 15 at the
    // lower edge, and the rest of the row is still built.
    stage::Size iconSize;
    if (m_icon) {
        m_icon->setTouchAnswer(&TeamItem::itemback);
        m_icon->SetScale(0.5f);
        m_icon->SetAnchor({0.0f, 0.0f});
        m_icon->SetPosition(10, 10);
        background->AddChild(m_icon);
        // The content size does not include the scale, so it is halved to match the icon as drawn.
        // An icon 100 wide counts as 50, and the name starts at x = 65.
        iconSize = {0.5f * m_icon->ContentSize().width, 0.5f * m_icon->ContentSize().height};
    }

    stage::TextLabel* name = stage::TextLabel::Create(m_hero->GetName(-1), heroui::kFont, kFontSize);
    name->SetHAlign(stage::HAlign::Left);
    name->SetVAlign(stage::VAlign::Center);
    name->SetAnchor({0.0f, 0.5f});
    name->SetPosition(iconSize.width + 15, 0.95f * iconSize.height);
    GameHelper::setFontColor(name, m_hero->GetQuality());
    background->AddChild(name);
    stage::TextLabel* level = stage::TextLabel::Create(TextFormat::Format("Lv.%d", m_hero->GetLevel()), heroui::kFont,
                                                       kFontSize);
    level->SetHAlign(stage::HAlign::Left);
    level->SetVAlign(stage::VAlign::Center);
    level->SetAnchor({0.0f, 0.5f});
    // The level hangs one name height below the name and shares its left edge, so it follows when
    // the name is moved.
    level->SetPosition(name->Position().x, name->Position().y - name->ContentSize().height);
    background->AddChild(level);

    MenuEx* menu = MenuEx::create(kMenuPriority);
    menu->SetPosition(0, 0);
    background->AddChild(menu, kButtonZ);
    m_button = campaignui::ButtonFrom("ZV_Public_Btn_SmallYellow_Nor.png", "ZV_Public_Btn_SmallYellow_Sel.png");
    // A button without pictures stands in when they cannot be loaded, because the code below uses
    // m_button unchecked and the caption is placed from its position and size.
    if (!m_button) m_button = stage::MenuButton::Create();
    m_button->SetAnchor({0.0f, 0.0f});
    m_button->SetPosition(0.7f * m_size.width, 0.2f * m_size.height);
    m_button->SetScale(0.8f);
    m_button->SetUserData(m_hero);
    m_button->SetSelectorName("itemback");
    m_button->SetHandler([this](stage::Node* sender) { itemback(sender); });
    menu->AddChild(m_button);
    const stage::Size button{0.8f * m_button->ContentSize().width, 0.8f * m_button->ContentSize().height};
    stage::TextLabel* caption = stage::TextLabel::Create(UiText(TeamCompareUIView::kDetailsText), heroui::kFont,
                                                         kFontSize);
    caption->SetAnchor({0.5f, 0.5f});
    caption->SetPosition(m_button->Position().x + 0.4f * button.width, m_button->Position().y + 0.4f * button.height);
    background->AddChild(caption, kButtonZ);

    // The row takes the size of its ground, since the children hang on the ground and do not size
    // the row themselves.
    SetContentSize(background->ContentSize());
    return true;
}

// Both the icon and the button lead here. The row passes itself on and not the node that was
// tapped, because the view reads the number and the tag that were set on the row. Without
// setSelector a tap does nothing.
void TeamItem::itemback(stage::Node*) {
    if (!m_target || !m_call) return;
    m_call(this);
}

// --- TeamCompareUIView ----------------------------------------------------------------------------

TeamCompareUIView::TeamCompareUIView() {
    TrackAs("TeamCompareUIView");
}

// Only the close button is resolved by name; the rows connect their taps in code.
stage::MenuButton::Handler TeamCompareUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onbuttonCloseTeam") return [this](stage::Node* sender) { onButtonClose(sender); };
    return {};
}

// Looks the layout name up in two tables, nodes first and then labels. The comparison is exact, so
// NameTxt and otherNameTxt stay apart; an unknown name returns false.
bool TeamCompareUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    static const std::pair<const char*, stage::Ptr<stage::Node> TeamCompareUIView::*> kNodes[] = {
        {"teamNode", &TeamCompareUIView::teamNode},
        {"actionNode", &TeamCompareUIView::actionNode},
        {"teamItembg", &TeamCompareUIView::teamItembg},
        {"teamItembg1", &TeamCompareUIView::teamItembg1},
    };
    for (const auto& [key, field] : kNodes)
        if (name == key) return assignMember(this->*field, node, key, f);
    static const std::pair<const char*, stage::Ptr<stage::TextLabel> TeamCompareUIView::*> kLabels[] = {
        {"otherNameTxt", &TeamCompareUIView::otherNameTxt}, {"otherFighTxt", &TeamCompareUIView::otherFighTxt},
        {"otherLvTxt", &TeamCompareUIView::otherLvTxt},     {"NameTxt", &TeamCompareUIView::NameTxt},
        {"FighTxt", &TeamCompareUIView::FighTxt},           {"LvTxt", &TeamCompareUIView::LvTxt},
        {"infotitTxt", &TeamCompareUIView::infotitTxt},
    };
    for (const auto& [key, field] : kLabels)
        if (name == key) return assignMember(this->*field, node, key, f);
    return false;
}

void TeamCompareUIView::LayoutLoaded() {
    for (stage::TextLabel* label : {otherLvTxt.Get(), otherFighTxt.Get(), otherNameTxt.Get()}) SetFont(label);
    // With false the update returns at once, so no header or row is drawn at this point; they wait
    // for the refresh that UpData asks for.
    onDataUpdate(false);
    const DataPool* pool = Pool();
    // The origin is copied once here, so a later change of compareFrom does not alter where
    // closing this view leads. Without a pool it is 0, which leads back to the friends.
    m_origin = pool ? pool->compareFrom : 0;
}

// The friend and the other player's data are looked up anew on each refresh, before initUI and
// addTeamItem, which both read these pointers. Without a pool they become null.
void TeamCompareUIView::onDataUpdate(bool refresh) {
    if (!refresh) return;
    DataPool* pool = Pool();
    m_friends = pool ? pool->getGoodFriendData() : nullptr;
    m_friend = m_friends ? m_friends->getSelectInfo() : nullptr;
    m_other = pool ? pool->getOtherHeroData() : nullptr;
    initUI();
    addTeamItem();
}

void TeamCompareUIView::initUI() {
    // The other side: the server's list for origins 1..6, else the selected friend.
    bool other = false;
    int level = 0;
    long long fight = 0;
    std::string name;
    // The origin alone picks the source. If the server's list is meant but absent, the selected
    // friend is not used in its place, and the other header keeps the text it had.
    if (otherIsServerList() && m_other) {
        other = true;
        level = m_other->level;
        fight = m_other->fightValue;
        name = std::string(m_other->name.View());
    } else if (!otherIsServerList() && m_friend) {
        other = true;
        level = m_friend->level;
        fight = m_friend->shownValue;
        // The friend's name is a fixed array that may be filled to the end without a terminator,
        // so the length is bounded by the size of the array.
        name.assign(m_friend->name, ::strnlen(m_friend->name, sizeof m_friend->name));
    }
    if (other) {
        if (otherLvTxt) otherLvTxt->SetText(TextFormat::Format("Lv.%d", level));
        if (otherFighTxt) otherFighTxt->SetText(TextFormat::Format(UiText(kFightText).c_str(), fight));
        if (otherNameTxt) otherNameTxt->SetText(name);
    }

    const PlayerData* player = heroui::OwnPlayer();
    if (LvTxt) {
        LvTxt->SetText(TextFormat::Format("Lv.%d", heroui::PlayerLevel()));
        SetFont(LvTxt.Get());
    }
    if (FighTxt) {
        // The own header is written even without a player: the fight value is then 0 and the name
        // empty.
        FighTxt->SetText(TextFormat::Format(UiText(kFightText).c_str(),
                                            static_cast<long long>(player ? player->GetCombatPower() : 0)));
        SetFont(FighTxt.Get());
    }
    if (NameTxt) {
        NameTxt->SetText(player ? player->getName() : std::string());
        SetFont(NameTxt.Get());
    }
    if (infotitTxt) {
        infotitTxt->SetText(UiText(kTitleText));
        SetFont(infotitTxt.Get(), kTitleSize);
    }
}

// Builds both columns anew. Without a player it returns before the removal, so rows already drawn
// stay.
void TeamCompareUIView::addTeamItem() {
    const PlayerData* player = heroui::OwnPlayer();
    if (!heroui::Self() || !player) {
        GAME_LOG(0, "pSelf");
        return;
    }
    if (!actionNode) return;
    // Rows are found again only by their tags, so the whole range is cleared before new ones are
    // added; otherwise a second refresh would lay its rows over the first.
    for (int tag = kOwnTagBase; tag <= kLastRowTag; ++tag) actionNode->RemoveChildByTag(tag, true);
    const stage::Size size = teamItembg ? teamItembg->ContentSize() : stage::Size{};
    const float step = size.height * kRowSpacing;

    // Rows only for the heroes the hero detail pages through, numbered in its order, so that a tap
    // opens the tapped hero there; the tags keep counting every hero of the list.
    auto addRow = [&](ObjectHero* hero, int tag, int shownIndex, stage::Node* column) {
        TeamItem* row = TeamItem::creatItem(hero, false, size, 0);
        if (!row) return;
        row->SetAnchor({0.0f, 0.0f});
        row->SetTag(tag);
        // The two marks serve different ends: onButtonHeroTeamInfo stores the number as the pool's
        // line-up index and the tag as compareTag.
        heroui::SetNumber(row, shownIndex);
        row->setSelector(this, &TeamCompareUIView::onButtonHeroTeamInfo);
        const stage::Point top = column ? column->Position() : stage::Point{};
        // Rows run downwards from the column's node: shown index 0 sits on it and index 2 lies two
        // steps below. Heroes that get no row leave no gap.
        row->SetPosition(top.x, top.y - static_cast<float>(shownIndex) * step);
        actionNode->AddChild(row);
    };

    const std::vector<ObjectHero*>& own = player->GetFightHero(0);
    int j = 0, shown = 0;
    for (std::size_t i = 0; i < own.size() && i < static_cast<std::size_t>(heroui::LineupPager::kSlots); ++i) {
        ObjectHero* hero = own[i];
        if (!hero) continue;
        // The two counters part here. With the list A, null, B not ready, C, the row of A has tag
        // offset 0 and number 0, B gets no row but uses up j = 1, and C has tag offset 4 and
        // number 1.
        if (hero->IsDataReady()) addRow(hero, kOwnTagBase + 2 * j, shown++, teamItembg1.Get());
        ++j;
    }

    // Only the pointers are copied into this list, and it stays empty when the chosen source is
    // missing, so the own column can stand alone.
    std::vector<ObjectHero*> others;
    if (otherIsServerList()) {
        if (m_other) others = m_other->heroes;
    } else if (m_friend) {
        others = m_friend->lineup;
    }
    shown = 0;
    for (std::size_t k = 0; k < others.size(); ++k) {
        ObjectHero* hero = others[k];
        // Here the tag follows the place in the list, nulls included, while the number counts
        // shown rows. With null first and a ready hero second, that hero has tag offset 2 and
        // number 0.
        if (!hero || !hero->IsDataReady()) continue;
        addRow(hero, kOtherTagBase + 2 * static_cast<int>(k), shown++, teamItembg.Get());
    }
}

void TeamCompareUIView::onButtonHeroTeamInfo(stage::Node* sender) {
    if (!sender) return;
    if (DataPool* pool = Pool()) {
        // The index is replaced only while the pool already holds one from 0 to 5; any other value
        // is left alone. The tag is stored in either case, and both are in place before the event
        // is pushed.
        if (InLineup(pool->lineupIndex)) pool->lineupIndex = heroui::NumberOf(sender);
        pool->compareTag = sender->Tag();
    }
    Push(GAME_EVENT_OTHERHEROINFO_SHOW);
    Click(kClickSelect);
}

void TeamCompareUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_TEAMCOMPARE_CLOSE);
    Click(kClickCommon);
    // The way back follows the origin remembered at loading. Where the main page is pushed as
    // well, its event goes out ahead of the ranking or store that follows it.
    switch (m_origin) {
        case 1:  // the arena ranking
            Push(GAME_EVENT_RANKLIST_SHOW);
            break;
        case 2:  // the chat
            Push(GAME_EVENT_CHATMESSAGE_SHOW);
            break;
        case 3:  // the tournament
            SendLogicPacket::askMagniMatchData(kTournamentInfo, 0, 0, 0);
            Push(GAME_EVENT_TOURNAMENT_SHOW);
            break;
        case 4:  // the championship
            Push(GAME_EVENT_MAINPAGE_SHOW);
            SendLogicPacket::ASKMasterClientGlobalInfo();
            break;
        case 5:  // the multi rankings
            Push(GAME_EVENT_MAINPAGE_SHOW);
            Push(GAME_EVENT_MULTI_RANK_LIST_SHOW);
            break;
        case 6:  // the power mall
            Push(GAME_EVENT_MAINPAGE_SHOW);
            Push(GAME_EVENT_POWER_STORE_SHOW);
            break;
        default:  // the friends
            Push(GAME_EVENT_GOODFRIEND_SHOW);
            break;
    }
    if (DataPool* pool = Pool())
        if (InLineup(pool->lineupIndex)) pool->lineupIndex = 0;
}

stage::LayoutReader::Factory TeamCompareUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(TeamCompareUIView::create()); };
}

// --- TeamCompareUI --------------------------------------------------------------------------------

TeamCompareUI::TeamCompareUI() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

void TeamCompareUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_TEAMCOMPARE_SHOW, GAME_EVENT_TEAMCOMPARE_UPDATA, GAME_EVENT_TEAMCOMPARE_CLOSE,
                             GAME_EVENT_ITEM_BOX_TIP})
        m_careEvents.push_back(id);
}

void TeamCompareUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // The three screen events are tried first, and a tip is looked at only when TakeScreenEvent
    // did not take the event.
    if (TakeScreenEvent(event, {GAME_EVENT_TEAMCOMPARE_SHOW, GAME_EVENT_TEAMCOMPARE_UPDATA,
                                GAME_EVENT_TEAMCOMPARE_CLOSE}))
        return;
    if (event->define->id == GAME_EVENT_ITEM_BOX_TIP) onTip();
}

void TeamCompareUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<TeamCompareUIView>(kLayoutFile, kViewClass); });
}

void TeamCompareUI::UpData() {
    if (!CanRefresh()) return;
    // The refresh has to be asked for with true, as false would leave headers and rows untouched.
    // The cast relies on OnCreate building this view class.
    static_cast<TeamCompareUIView*>(m_view)->onDataUpdate(true);
}

void TeamCompareUI::onTip() {
    if (!CanRefresh()) return;
    static_cast<TeamCompareUIView*>(m_view)->onTip();
}
