// The multi rankings: binding, the tabs and their requests, the own value and place, the rows and the
// portrait tap.
#include "hero/MultiRankListUIView.h"

#include "DataPool.h"
#include "EventSystem.h"
#include "FactionPoolData.h"
#include "GameLog.h"
#include "Guild/FactionBaseData.h"
#include "MagicBook/RankRecords.h"
#include "MagicBookData.h"
#include "MenuEx.h"
#include "ModelValues.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "RequestKinds.h"
#include "SendPacket.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "hero/HeroLookups.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"

namespace {

using heroui::Click;
using heroui::kClickCommon;
using heroui::Pool;
using heroui::SetFont;
using heroui::SpriteFrom;
using heroui::UiText;
using heroui::Window;

constexpr const char* kSourceFile = "jni/../../Classes/ui/MultiRankListUIView";
constexpr ASK_INFO_TYPE kLineupInfo = static_cast<ASK_INFO_TYPE>(4);  // another player's line-up
constexpr stage::Color3 kPlayerNameColour{30, 144, 255};
constexpr stage::Color3 kGuildNameColour{255, 215, 0};
constexpr stage::Color3 kGuildPowerColour{30, 144, 255};
constexpr stage::Color3 kPlaceColour{255, 97, 0};

constexpr int kHeroAttrTable = 1;
constexpr int kQualityCell = 5;
constexpr int kArtCell = 50;

const MagicBookData* Rankings() {
    const DataPool* pool = Pool();
    return pool ? pool->getMagicBookData() : nullptr;
}

// Anchored at the middle of its left edge, so `at` is where the text starts and longer text grows
// to the right. The returned pointer lets callers chain SetColor.
stage::TextLabel* RowLabel(stage::Node* row, const std::string& text, float size, stage::Point at) {
    stage::TextLabel* label = stage::TextLabel::Create(text, heroui::kFont, size);
    label->SetAnchor({0.0f, 0.5f});
    label->SetPosition(at);
    row->AddChild(label);
    return label;
}

}  // namespace

int MultiRankListUIView::CREATE_LAYER_TYPE = MultiRankListUIView::kLevelKind;

MultiRankListUIView::MultiRankListUIView() {
    TrackAs("MultiRankListUIView");
}

// The pane was created with this view as its source. Clearing it keeps a pane that something else
// still holds from asking a destroyed view for rows.
MultiRankListUIView::~MultiRankListUIView() {
    if (m_table) m_table->SetSource(nullptr);
}

// An unknown name gives an empty handler. The portrait's onButtonLookInfo is not listed because
// buildPlayerRow sets that handler itself.
stage::MenuButton::Handler MultiRankListUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onButtonClose") return [this](stage::Node* sender) { onButtonClose(sender); };
    if (selector == "onButtonSelect") return [this](stage::Node* sender) { onButtonSelect(sender); };
    return {};
}

// Looks the name up in two tables of member pointers, which hold no instance and so can be static;
// `this->*field` picks this view's field. A new layout member needs a row here, or its name ends
// at the final false.
bool MultiRankListUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    static const std::pair<const char*, stage::Ptr<stage::TextLabel> MultiRankListUIView::*> kLabels[] = {
        {"mLevelLB", &MultiRankListUIView::mLevelLB},     {"mPowerLB", &MultiRankListUIView::mPowerLB},
        {"mFactionLB", &MultiRankListUIView::mFactionLB}, {"mMyPowerLB", &MultiRankListUIView::mMyPowerLB},
        {"mMyRankLB", &MultiRankListUIView::mMyRankLB},
    };
    for (const auto& [key, field] : kLabels)
        if (name == key) return assignMember(this->*field, node, key, f);
    static const std::pair<const char*, stage::Ptr<stage::MenuButton> MultiRankListUIView::*> kTabs[] = {
        {"mLevelBTN", &MultiRankListUIView::mLevelBTN},
        {"mPowerBTN", &MultiRankListUIView::mPowerBTN},
        {"mFactionBTN", &MultiRankListUIView::mFactionBTN},
    };
    for (const auto& [key, field] : kTabs)
        if (name == key) return assignMember(this->*field, node, key, f);
    return false;
}

// Sets the captions, blanks the own value and place, and requests the remembered ranking. No rows
// are built here: the update event leads through MultiRankListUI::UpdateData to onDataUpdate,
// which fills the rest.
void MultiRankListUIView::LayoutLoaded() {
    for (stage::TextLabel* label : {mLevelLB.Get(), mPowerLB.Get(), mFactionLB.Get(), mMyPowerLB.Get(), mMyRankLB.Get()})
        SetFont(label);
    const std::pair<stage::TextLabel*, int> captions[] = {
        {mLevelLB.Get(), kLevelCaption}, {mPowerLB.Get(), kPowerCaption}, {mFactionLB.Get(), kGuildCaption}};
    for (const auto& [label, text] : captions)
        if (label) label->SetText(UiText(text));
    if (mMyPowerLB) mMyPowerLB->SetText("");
    if (mMyRankLB) mMyRankLB->SetText("");
    SendLogicPacket::ASKMultiRankList(CREATE_LAYER_TYPE);
}

const PlayerLevelPowerRanks* MultiRankListUIView::PlayerRanks(int kind) {
    const MagicBookData* store = Rankings();
    if (!store) return nullptr;
    switch (kind) {
        case kLevelKind:
            return store->getPowerRanks();  // the store's type 0
        case kPowerKind:
            return store->getLevelRanks();  // the store's type 1
        default:
            return nullptr;
    }
}

// Null for both player kinds, as PlayerRanks is for the guild kind, so at most one of the two
// gives a list and callers can test them in turn.
const FactionRanks* MultiRankListUIView::GuildRanks(int kind) {
    const MagicBookData* store = Rankings();
    return store && kind == kGuildKind ? store->getGuildRanks() : nullptr;
}

// Crosses the store's names in the same way as PlayerRanks: the level tab reads getPowerRankOwn,
// the power tab getLevelRankOwn. Change both together, or the own place would belong to another
// list than the rows. 0 stands for no place.
int MultiRankListUIView::OwnPlace(int kind) {
    const MagicBookData* store = Rankings();
    if (!store) return 0;
    switch (kind) {
        case kLevelKind:
            return store->getPowerRankOwn();
        case kPowerKind:
            return store->getLevelRankOwn();
        case kGuildKind:
            return store->getGuildRankOwn();
        default:
            return 0;
    }
}

stage::MenuButton* MultiRankListUIView::tab(int kind) const {
    switch (kind) {
        case kLevelKind:
            return mLevelBTN.Get();
        case kPowerKind:
            return mPowerBTN.Get();
        case kGuildKind:
            return mFactionBTN.Get();
        default:
            return nullptr;
    }
}

// Rebuilds the screen for CREATE_LAYER_TYPE: drops the old table, reads the count and GUIDs,
// writes the own value and place, then builds a new table. With refresh false nothing changes.
void MultiRankListUIView::onDataUpdate(bool refresh) {
    if (!refresh) return;
    // The old table goes first, because the tap areas in its cells point into m_guids, which is
    // emptied below.
    if (m_table) {
        m_table->SetSource(nullptr);
        m_table->RemoveFromParent(true);
        m_table = nullptr;
    }
    // The tabs are all enabled before the chosen one is disabled further down, so the tab of the
    // ranking on show cannot be tapped. For an unknown kind no tab is disabled.
    for (int kind = 0; kind < kKinds; ++kind)
        if (stage::MenuButton* button = tab(kind)) button->SetEnabled(true);

    const int kind = CREATE_LAYER_TYPE;
    m_shownKind = kind;
    m_guids.clear();
    if (const PlayerLevelPowerRanks* players = PlayerRanks(kind)) {
        // The count sits beside an array of fixed capacity, so it goes through HeldCount before it
        // bounds the loop. The GUIDs are all copied before the table is built, since push_back may
        // move the elements while a tap area needs a fixed address.
        const int count = HeldCount(players->m_count, PlayerLevelPowerRanks::kCapacity);
        m_rows = static_cast<std::size_t>(count);
        for (int i = 0; i < count; ++i) m_guids.push_back(players->m_ranks[i].m_player);
    } else if (const FactionRanks* guilds = GuildRanks(kind)) {
        m_rows = static_cast<std::size_t>(HeldCount(guilds->m_count, FactionRanks::kCapacity));
    }
    if (stage::MenuButton* chosen = tab(kind)) chosen->SetEnabled(false);

    const PlayerData* player = heroui::OwnPlayer();
    if (mMyPowerLB) {
        // The own value comes from the player and guild data, not from the ranking list, so it
        // does not depend on having a place. A player or guild that is not there counts as 0
        // power.
        switch (kind) {
            case kLevelKind:
                mMyPowerLB->SetText(TextFormat::Format(UiText(kOwnLevelText).c_str(), heroui::PlayerLevel()));
                break;
            case kPowerKind:
                mMyPowerLB->SetText(TextFormat::Format(UiText(kPowerText).c_str(),
                                                       static_cast<long long>(player ? player->GetCombatPower() : 0)));
                break;
            case kGuildKind: {
                // The own guild's one 64-bit value is read as its power.
                const DataPool* pool = Pool();
                const FactionPoolData* guilds = pool ? pool->getFactionPoolData() : nullptr;
                const FactionBaseData* own = guilds ? guilds->getMyFaction() : nullptr;
                mMyPowerLB->SetText(TextFormat::Format(UiText(kPowerText).c_str(),
                                                       static_cast<long long>(own ? own->m_shownValue : 0)));
                break;
            }
            default:
                break;
        }
    }
    if (mMyRankLB) {
        const int place = OwnPlace(kind);
        // Places count from 1, so 0 or less, which includes OwnPlace's answer without a store,
        // gives the unranked text; place 1 already uses the place text.
        mMyRankLB->SetText(place < 1 ? UiText(kUnrankedText) : TextFormat::Format(UiText(kPlaceText).c_str(), place));
    }

    if (m_rows < 1) return;
    const stage::Size window = Window();
    // The pane gets its rows through the callbacks below, which read m_rows, m_shownKind and
    // m_guids, so those are set first and Reload comes last.
    m_table = stage::TablePane::Create(this, {kTableWidth * window.width, kTableHeight * window.height});
    m_table->SetAxis(stage::ScrollAxis::Vertical);
    m_table->SetFillOrder(stage::FillOrder::TopDown);
    m_table->SetTableListener(this);
    // Centred across the window: at a width of 640 the table is 608 wide and starts at x = 16.
    // buildPlayerRow repeats this rectangle to clip its tap area, so the two must change together.
    m_table->SetPosition((window.width - kTableWidth * window.width) / 2.0f, kTableY * window.height);
    AddChild(m_table.Get());
    m_table->Reload();
}

std::size_t MultiRankListUIView::numberOfCellsInTableView(stage::TablePane*) {
    return m_rows;
}

stage::Size MultiRankListUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    // The cell is taller than the row drawn in it by kRowGap, which makes the space between rows:
    // at a window height of 960 the cell is 163.6 high and the row 153.6.
    return {kTableWidth * window.width, kRowHeight * window.height + kRowGap};
}

stage::TableCell* MultiRankListUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    // A recycled cell still carries the children of its former row, so it is emptied before a new
    // row goes in; a cell that gets no row stays blank.
    stage::TableCell* cell = table->DequeueCell();
    if (!cell) cell = stage::TableCell::Create();
    cell->RemoveAllChildren(true);
    if (index >= m_rows) return cell;
    // The kind of the last refresh: a tab changes the rows only once its answer came.
    const int kind = m_shownKind;
    // The count is checked again for each cell, because the store may hold a shorter list now than
    // when m_rows was taken. An index past the new end gives a blank cell.
    if (const PlayerLevelPowerRanks* players = PlayerRanks(kind)) {
        if (index < static_cast<std::size_t>(HeldCount(players->m_count, PlayerLevelPowerRanks::kCapacity)))
            buildPlayerRow(cell, index, *players);
    } else if (const FactionRanks* guilds = GuildRanks(kind)) {
        if (index < static_cast<std::size_t>(HeldCount(guilds->m_count, FactionRanks::kCapacity)))
            buildGuildRow(cell, index, *guilds);
    }
    return cell;
}

namespace {

// The row's node with its background; P, the portrait's place, is (0.13 w, 0.5 h).
stage::Node* RowBase(stage::TableCell* cell, stage::Size size) {
    stage::Node* row = stage::Node::Create();
    row->SetContentSize(size);
    cell->AddChild(row);
    stage::NineSlice* background = stage::NineSlice::CreateFromFrameName("ZV_CommonOneBg.png");
    if (!background) background = stage::NineSlice::CreateFromFile("ZV_CommonOneBg.png");
    if (background) {
        background->SetPreferredSize(size);
        background->SetPosition(size.width / 2.0f, size.height / 2.0f);
        row->AddChild(background);
    }
    return row;
}

// The place badge of rows 0..2 at the frame's top-left corner.
void AddPlaceBadge(stage::Node* row, std::size_t index, stage::Point at, stage::Size frame) {
    // Row 0 takes ZV_MagicBook_rank1.png, row 2 the file ending in rank3. `at` is the frame's
    // centre and `frame` its unscaled size: a 100 by 100 frame at scale 0.7 puts the badge 35 left
    // of and 35 above the centre.
    if (index >= MultiRankListUIView::kBadgedPlaces) return;
    if (stage::Sprite* badge = SpriteFrom(TextFormat::Format("ZV_MagicBook_rank%d.png", static_cast<int>(index) + 1))) {
        const float scale = MultiRankListUIView::kPortraitScale;
        badge->SetPosition(at.x - 0.5f * frame.width * scale, at.y + 0.5f * frame.height * scale);
        row->AddChild(badge);
    }
}

}  // namespace

// The caller has checked index against the held count; m_ranks is read here without another check.
// Children are added from back to front: background, portrait, frame, vip mark, badge.
void MultiRankListUIView::buildPlayerRow(stage::TableCell* cell, std::size_t index, const PlayerLevelPowerRanks& ranks) {
    const RankOfPlayerLevel& entry = ranks.m_ranks[index];
    const stage::Size window = Window();
    const stage::Size size{kTableWidth * window.width, kRowHeight * window.height};
    stage::Node* row = RowBase(cell, size);
    const stage::Point at{0.13f * size.width, 0.5f * size.height};

    // A portrait hero without a row shows no portrait and the frame of the row's default quality 1.
    const DBRecord hero = TableRowByKey(kHeroAttrTable, entry.m_portrait);
    const std::string art = hero ? hero.GetText(kArtCell, "") : "";
    if (!art.empty())
        if (stage::Sprite* portrait = SpriteFrom("zhfx_" + art)) {
            portrait->SetPosition(at);
            portrait->SetScale(kPortraitScale);
            row->AddChild(portrait);
        }
    const int quality = hero ? hero.GetInt(kQualityCell, 1) : 1;
    stage::Size frameSize;
    if (stage::Sprite* frame = SpriteFrom(TextFormat::Format("ZV_Public_HeroIcon_%d.png", quality - 1))) {
        frame->SetPosition(at);
        frame->SetScale(kPortraitScale);
        row->AddChild(frame);
        frameSize = frame->ContentSize();
    }
    // Level 0 has no mark; level 1 uses ZV_vip_0.png. The mark is centred on the lower edge of the
    // scaled frame.
    if (entry.m_vipLevel > 0)
        if (stage::Sprite* vip = SpriteFrom(TextFormat::Format("ZV_vip_%d.png", entry.m_vipLevel - 1))) {
            vip->SetPosition(at.x, at.y - 0.5f * frameSize.height * kPortraitScale);
            row->AddChild(vip);
        }
    AddPlaceBadge(row, index, at, frameSize);

    // Text columns are fractions of the window, not of the narrower row: at a width of 640 the
    // texts start at 160 and the level at 512, in a row 608 wide.
    const float textX = 0.25f * window.width;
    RowLabel(row, std::string(entry.m_name.View()), 22, {textX, 0.75f * size.height})->SetColor(kPlayerNameColour);
    RowLabel(row, TextFormat::Format("Lv.%d", entry.m_level), 20, {0.8f * window.width, 0.75f * size.height});
    RowLabel(row, TextFormat::Format(UiText(kPowerText).c_str(), static_cast<long long>(entry.m_rankValue)), 20,
             {textX, 0.5f * size.height});
    RowLabel(row, TextFormat::Format(UiText(kPlaceText).c_str(), static_cast<int>(index) + 1), 20,
             {textX, 0.25f * size.height})
        ->SetColor(kPlaceColour);

    // The tap area over the frame, clipped to the table so a row scrolled out cannot be tapped.
    MenuPEx* menu = MenuPEx::create({{(window.width - kTableWidth * window.width) / 2.0f, kTableY * window.height},
                                     {kTableWidth * window.width, kTableHeight * window.height}});
    menu->SetPosition(0, 0);
    stage::MenuButton* area = stage::MenuButton::Create();
    // The size is the frame's unscaled one; the area then gets the same scale as the frame, so it
    // covers just what is visible.
    area->SetContentSize(frameSize);
    area->SetPosition(at);
    area->SetScale(kPortraitScale);
    // The area carries the GUID's address. onButtonLookInfo sends no request when it finds null
    // there.
    if (index < m_guids.size()) area->SetUserData(&m_guids[index]);
    area->SetSelectorName("onButtonLookInfo");
    area->SetHandler([this](stage::Node* sender) { onButtonLookInfo(sender); });
    menu->AddChild(area);
    row->AddChild(menu);
}

// Same arrangement as a player row, but with one fixed picture and frame for all guilds, no vip
// mark and no tap area, so a guild row does not react to taps.
void MultiRankListUIView::buildGuildRow(stage::TableCell* cell, std::size_t index, const FactionRanks& ranks) {
    const RankOfFaction& entry = ranks.m_ranks[index];
    const stage::Size window = Window();
    const stage::Size size{kTableWidth * window.width, kRowHeight * window.height};
    stage::Node* row = RowBase(cell, size);
    const stage::Point at{0.13f * size.width, 0.5f * size.height};
    if (stage::Sprite* portrait = SpriteFrom("ZV_MagicBook_faction.png")) {
        portrait->SetPosition(at);
        portrait->SetScale(kPortraitScale);
        row->AddChild(portrait);
    }
    stage::Size frameSize;
    if (stage::Sprite* frame = SpriteFrom("ZV_Public_HeroIcon_2.png")) {
        frame->SetPosition(at);
        frame->SetScale(kPortraitScale);
        row->AddChild(frame);
        frameSize = frame->ContentSize();
    }
    AddPlaceBadge(row, index, at, frameSize);
    const float textX = 0.25f * window.width;
    RowLabel(row, std::string(entry.m_name.View()), 22, {textX, 0.75f * size.height})->SetColor(kGuildNameColour);
    RowLabel(row, TextFormat::Format("Lv.%d", entry.m_level), 20, {0.8f * window.width, 0.75f * size.height});
    RowLabel(row, TextFormat::Format(UiText(kPowerText).c_str(), static_cast<long long>(entry.m_rankValue)), 20,
             {textX, 0.5f * size.height})
        ->SetColor(kGuildPowerColour);
    RowLabel(row, TextFormat::Format(UiText(kPlaceText).c_str(), static_cast<int>(index) + 1), 20,
             {textX, 0.25f * size.height})
        ->SetColor(kPlaceColour);
}

// Remembers and requests; the rows, the disabled tab and the own values change later in
// onDataUpdate. Until then m_shownKind keeps the visible rows on the old ranking.
void MultiRankListUIView::onButtonSelect(stage::Node* sender) {
    if (!sender) return;
    // The layout tags the tabs; a kind without a list shows no rows.
    const int kind = sender->Tag() - kTabTagBase;
    // Tag 1001 gives kind 0, tag 1003 kind 2. The next refresh builds whatever kind is stored
    // here.
    CREATE_LAYER_TYPE = kind;
    SendLogicPacket::ASKMultiRankList(kind);
    Click(kClickCommon);
}

void MultiRankListUIView::onButtonLookInfo(stage::Node* sender) {
    if (!sender) return;
    const auto* guid = static_cast<const X_GUID*>(sender->UserData());
    const ObjectSelf* self = heroui::Self();
    // The player's own row, recognised by its GUID, sends no request. While the own object is not
    // there, any GUID is asked for. The click sounds in either case.
    if (guid && (!self || self->GetGUID() != *guid)) SendLogicPacket::AskArenaDetail(*guid, 0, kLineupInfo);
    Click(kClickCommon);
}

void MultiRankListUIView::onButtonClose(stage::Node* sender) {
    if (!sender) return;
    // The view does not remove itself: it raises the close event, which MultiRankListUI listens
    // for and hands to TakeScreenEvent.
    heroui::Push(GAME_EVENT_MULTI_RANK_LIST_CLOSE);
    Click(kClickCommon);
}

stage::LayoutReader::Factory MultiRankListUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(MultiRankListUIView::create()); };
}

// --- MultiRankListUI ------------------------------------------------------------------------------

MultiRankListUI::MultiRankListUI() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

void MultiRankListUI::CareEvent() {
    for (GAME_EVENT_ID id :
         {GAME_EVENT_MULTI_RANK_LIST_SHOW, GAME_EVENT_MULTI_RANK_LIST_UPDATE, GAME_EVENT_MULTI_RANK_LIST_CLOSE})
        m_careEvents.push_back(id);
}

void MultiRankListUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // Updates are handled here through UpdateData, so the update place in the list for
    // TakeScreenEvent is kNoEvent; show and close go the common way.
    if (event->define->id == GAME_EVENT_MULTI_RANK_LIST_UPDATE) {
        UpdateData();
        return;
    }
    TakeScreenEvent(event, {GAME_EVENT_MULTI_RANK_LIST_SHOW, kNoEvent, GAME_EVENT_MULTI_RANK_LIST_CLOSE});
}

void MultiRankListUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<MultiRankListUIView>(kLayoutFile, kViewClass); });
}

void MultiRankListUI::UpdateData() {
    if (!CanRefresh()) return;
    static_cast<MultiRankListUIView*>(m_view)->onDataUpdate(true);
}
