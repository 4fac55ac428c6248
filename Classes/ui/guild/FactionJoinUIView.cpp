// The guild list: binding, the search box, the ranked rows with their apply buttons, and the search.
#include "guild/FactionJoinUIView.h"

#include <algorithm>
#include <utility>

#include "EventSystem.h"
#include "FactionPoolData.h"
#include "GameLog.h"
#include "LoadPvrCczImage.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "MenuEx.h"
#include "SendPacket.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "campaign/CampaignLookups.h"
#include "guild/FactionCreateUIView.h"
#include "guild/GuildNameBox.h"
#include "guild/GuildRules.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

using campaignui::Click;
using campaignui::Push;
using campaignui::Tip;
using campaignui::UiText;
using campaignui::Window;

namespace {

// Lists the guilds of the guild store in sorted order, narrows them by a name search and sends or
// withdraws applications. init asks the server for the list, and a refresh through the controller
// runs onDataUpdate, which copies the matching guilds into m_shown and builds a table over them.
// The table's callbacks read m_shown, so it must be filled before the table is built or reloaded.
// Typing changes only m_pattern; the rows follow when the search button or the next refresh runs
// reloadData.
constexpr const char* kSourceFile = "jni/../../Classes/ui/FactionJoinUIView";
constexpr const char* kRowBackground = "ZV_CommonOneBg.png";
constexpr const char* kCornerPicture = "ZV_FactionIdxPic.png";
constexpr const char* kSloganBand = "ZV_Faction_MsgBg.png";
constexpr const char* kButton = "ZV_Public_Btn_Common.png";
constexpr const char* kButtonSelected = "ZV_Public_Btn_Common_Sel.png";
constexpr float kRowFontSize = 22.0f;
constexpr float kNameFontSize = 24.0f;
constexpr stage::Color3 kWhite{255, 255, 255};
constexpr stage::Color3 kHeadColour{255, 215, 0};
constexpr stage::Color3 kValueColour{225, 0, 225};
constexpr stage::Color3 kMembersColour{50, 220, 50};

// Adds the label to the cell and returns it, so the caller can still name, colour or align it. The
// default anchor centres the text on the point; texts that should start at the point pass {0,
// 0.5}.
stage::TextLabel* RowLabel(stage::Node& cell, const std::string& text, float size, stage::Point at,
                           stage::Point anchor = {0.5f, 0.5f}) {
    stage::TextLabel* label = stage::TextLabel::Create(text, FactionJoinUIView::kFont, size);
    label->SetAnchor(anchor);
    label->SetPosition(at);
    cell.AddChild(label);
    return label;
}

void AddSprite(stage::Node& cell, const char* picture, stage::Point at, stage::Point anchor, bool flipped) {
    stage::Sprite* sprite = LoadPvrCczImage::GetSingleton()->CreateSprite(picture);
    // A picture that can't be made leaves the row without that ornament but otherwise whole.
    if (!sprite) return;
    sprite->SetAnchor(anchor);
    sprite->SetPosition(at);
    sprite->SetFlipX(flipped);
    cell.AddChild(sprite);
}

}  // namespace

FactionJoinUIView::FactionJoinUIView() {
    TrackAs("FactionJoinUIView");
}

FactionJoinUIView::~FactionJoinUIView() {
    // The table and the box may outlive the view in the release pool; they must not call back.
    if (m_table) {
        m_table->SetSource(nullptr);
        m_table->SetTableListener(nullptr);
    }
    if (m_searchBox) m_searchBox->SetListener(nullptr);
}

bool FactionJoinUIView::init() {
    // The list is asked for as soon as the view is set up; until guilds are in the store,
    // reloadData finds nothing to show.
    SendLogicPacket::ASKFactionList();
    return true;
}

stage::MenuButton::Handler FactionJoinUIView::ResolveSelector(const std::string& selector) {
    using Member = void (FactionJoinUIView::*)(stage::Node*);
    static const std::pair<const char*, Member> handlers[] = {
        {"onButtonClose", &FactionJoinUIView::onButtonClose},
        {"onButtonCreate", &FactionJoinUIView::onButtonCreate},
        {"onButtonFind", &FactionJoinUIView::onButtonFind},
    };
    for (const auto& [name, member] : handlers)
        if (selector == name)
            return [this, member = member](stage::Node* sender) { (this->*member)(sender); };
    return {};
}

bool FactionJoinUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "factionListTitle") return assignMember(factionListTitle, node, "factionListTitle", f);
    if (name == "mNameSearchSP") return assignMember(mNameSearchSP, node, "mNameSearchSP", f);
    if (name == "mMainVavg") return assignMember(mMainVavg, node, "mMainVavg", f);
    if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    return false;
}

void FactionJoinUIView::LayoutLoaded() {
    if (factionListTitle) {
        factionListTitle->SetFontName(kFont);
        factionListTitle->SetText(UiText(kTitleText));
    }
    if (!mNameSearchSP) return;
    m_searchBox = guildui::CreateNameBox(*mNameSearchSP, UiText(kPlaceholderText), kWhite, this);
    m_searchBox->SetName("searchBox");
    AddChild(m_searchBox.Get());
}

// The two bars are updated on each call and get the flag passed on, while the list is rebuilt only
// when refresh is true.
void FactionJoinUIView::onDataUpdate(bool refresh) {
    if (mMainVavg) {
        mMainVavg->m_enabled = true;
        mMainVavg->onDataUpdate(refresh);
    }
    if (mMainStatus) {
        mMainStatus->SetVisible(true);
        mMainStatus->onDataUpdate(refresh);
    }
    if (!refresh) return;
    // The old table is cut off from the view before it is removed, for the same reason as in the
    // destructor. Dropping it each time also covers a list that has become empty, as no old rows
    // stay behind.
    if (m_table) {
        m_table->SetSource(nullptr);
        m_table->SetTableListener(nullptr);
        m_table->RemoveFromParent(true);
        m_table = nullptr;
    }
    reloadData();
    // With no guild to show m_table stays null, a state that onButtonFind and buildCell both test
    // for.
    if (!m_shown.empty()) buildTable();
}

void FactionJoinUIView::buildTable() {
    const stage::Size window = Window();
    m_table = stage::TablePane::Create(this, {kTableWidth * window.width, kTableHeight * window.height});
    m_table->SetName("guildTable");
    m_table->SetAxis(stage::ScrollAxis::Vertical);
    m_table->SetFillOrder(stage::FillOrder::TopDown);
    m_table->SetTableListener(this);
    m_table->SetPosition(kTableX * window.width, kTableY * window.height);
    AddChild(m_table.Get());
    // Reload comes last, once the table has its size, place and parent, because buildCell takes
    // the touch area of the apply buttons from the table's position on the stage.
    m_table->Reload();
}

// Serves as the comparison for std::sort, which needs a strict order: two guilds that rank the
// same must give false both ways round.
bool FactionJoinUIView::sortFaction(const FactionBaseData& a, const FactionBaseData& b) {
    return guildrules::SortBefore(a, b);
}

bool FactionJoinUIView::nameLegal(const std::string& text) {
    return guildrules::NameLegal(text);
}

// Rebuilds m_shown from the store. An empty pattern lets each guild through; otherwise the name
// must contain the pattern, with case counting: "ion" finds "Lions", "lion" does not. Without a
// store the list ends up empty.
void FactionJoinUIView::reloadData() {
    m_shown.clear();
    const FactionPoolData* guilds = guildrules::Guilds();
    if (!guilds) return;
    for (const FactionBaseData* guild : guilds->getFactionList())
        if (m_pattern.empty() || guild->m_name.View().find(m_pattern) != std::string_view::npos)
            m_shown.push_back(*guild);
    // The filter runs before the sort, so only the guilds that will be shown are compared.
    std::sort(m_shown.begin(), m_shown.end(), sortFaction);
}

std::size_t FactionJoinUIView::numberOfCellsInTableView(stage::TablePane*) {
    return m_shown.size();
}

// Each row has the same size, and it must agree with the w and h that buildCell lays the row out
// in.
stage::Size FactionJoinUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    return {kTableWidth * window.width, kCellHeight * window.height};
}

stage::TableCell* FactionJoinUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table->DequeueCell();
    if (!cell) cell = stage::TableCell::Create();
    // A reused cell still carries the children of its former row, which would show under the new
    // ones.
    cell->RemoveAllChildren(true);
    // An index beyond the list yields an empty cell instead of a read past the end of m_shown.
    if (index < m_shown.size()) buildCell(cell, m_shown[index], index);
    return cell;
}

// Places everything in shares of the row's width and height, so the row scales with the window: in
// a row 600 wide and 100 high the name is centred at 300, 85. The background goes in first to lie
// behind the rest.
void FactionJoinUIView::buildCell(stage::TableCell* cell, const FactionBaseData& guild, std::size_t index) {
    const stage::Size window = Window();
    const float w = kTableWidth * window.width;
    const float h = kCellHeight * window.height;

    if (stage::NineSlice* background = LoadPvrCczImage::GetSingleton()->CreatScale9Sprite(kRowBackground)) {
        background->SetPreferredSize({w, h});
        background->SetPosition(0.5f * w, 0.5f * h);
        cell->AddChild(background);
    }
    // One picture makes a symmetrical ornament: both copies meet at the same point, one by its
    // right edge, the other mirrored and by its left edge. The slogan band below is built the same
    // way.
    AddSprite(*cell, kCornerPicture, {0.1f * w, h}, {1.0f, 1.0f}, false);
    AddSprite(*cell, kCornerPicture, {0.1f * w, h}, {0.0f, 1.0f}, true);
    RowLabel(*cell, std::string(guild.m_name.View()), kNameFontSize, {0.5f * w, 0.85f * h})
        ->SetName("guildName");
    AddSprite(*cell, kSloganBand, {0.5f * w, 0.1f * h}, {1.0f, 0.5f}, false);
    AddSprite(*cell, kSloganBand, {0.5f * w, 0.1f * h}, {0.0f, 0.5f}, true);
    RowLabel(*cell, std::string(guild.m_slogan.View()), kRowFontSize, {0.5f * w, 0.1f * h})
        ->SetName("guildSlogan");
    // The index counts from 0 and the shown position from 1. It is the place in the filtered list,
    // so a search that leaves one guild shows it as 1 whatever its place was before.
    stage::TextLabel* position = RowLabel(*cell, TextFormat::Format("%d", static_cast<int>(index) + 1),
                                          kRowFontSize, {0.1f * w, 0.85f * h});
    position->SetName("guildPosition");
    position->SetHAlign(stage::HAlign::Left);
    RowLabel(*cell, TextFormat::Format("Lv. %d", guild.m_level), kRowFontSize, {0.2f * w, 0.85f * h},
             {0.0f, 0.5f})
        ->SetName("guildLevel");

    // The guild's texts are arguments only: a head named "%s" stays a name.
    const std::string head = std::string(guild.m_headName.View());
    stage::TextLabel* headLabel =
        RowLabel(*cell, TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(kHeadText, 1), head), kRowFontSize,
                 {0.1f * w, 0.55f * h}, {0.0f, 0.5f});
    headLabel->SetName("guildHead");
    headLabel->SetColor(kHeadColour);
    stage::TextLabel* value = RowLabel(
        *cell, TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(kShownValueText, 1), guild.m_shownValue),
        kRowFontSize, {0.1f * w, 0.35f * h}, {0.0f, 0.5f});
    value->SetName("guildValue");
    value->SetColor(kValueColour);
    value->SetHAlign(stage::HAlign::Left);
    stage::TextLabel* members = RowLabel(*cell, guildrules::MembersText(kMembersText, guild), kRowFontSize,
                                         {0.5f * w, 0.35f * h}, {0.0f, 0.5f});
    members->SetName("guildMembers");
    members->SetColor(kMembersColour);
    members->SetHAlign(stage::HAlign::Left);

    // The button takes only touches inside the visible list.
    const stage::Rect clip =
        m_table ? stage::Rect{m_table->ToWorldSpace({0.0f, 0.0f}), m_table->ViewSize()} : stage::Rect{};
    // The clip is measured in world coordinates when the cell is built; without a table it is an
    // empty rectangle.
    MenuPEx* menu = MenuPEx::create(clip);
    menu->SetPosition(0.0f, 0.0f);
    stage::MenuButton* button = campaignui::ButtonFrom(kButton, kButtonSelected);
    button->SetName("applyButton");
    button->SetScale(kApplyScale);
    button->SetPosition(0.9f * w, 0.5f * h);
    button->SetSelectorName("onButtonJoin");
    // The handler keeps its own copy of the id. A reference or an index into m_shown could go
    // stale, since reloadData clears and sorts that list again.
    const X_GUID id = guild.m_guid;
    button->SetHandler([this, id](stage::Node*) { onButtonJoin(id); });
    menu->AddChild(button);
    cell->AddChild(menu);
    // The caption is a label of its own, added after the menu and centred on the button. It offers
    // to withdraw when the guild is already among the applied ones.
    RowLabel(*cell, UiText(hasApplied(id) ? kWithdrawText : kApplyText), kRowFontSize, {0.9f * w, 0.5f * h})
        ->SetName("applyCaption");
}

// Walks the applied ids in the store. Without a store the answer is false, so the button offers to
// apply.
bool FactionJoinUIView::hasApplied(X_GUID guild) {
    const FactionPoolData* guilds = guildrules::Guilds();
    if (!guilds) return false;
    for (int i = 0; i < guilds->getAppliedCount(); ++i)
        if (guilds->getAppliedGuid(i) == guild) return true;
    return false;
}

// One button both applies and withdraws. The applied list is read again at the press instead of
// trusting the caption, which may date from an earlier build of the row.
void FactionJoinUIView::onButtonJoin(X_GUID guild) {
    // The caption follows when the server's new applied list arrives.
    if (hasApplied(guild)) {
        SendLogicPacket::ASKCancelApplyFaction(guild);
    } else {
        SendLogicPacket::ASKFactionApply(guild);
    }
    Click();
}

// A touch on the row itself is only logged; applying goes through the button.
void FactionJoinUIView::tableCellTouched(stage::TablePane*, stage::TableCell* cell) {
    if (cell) GAME_LOG(1, "click bar %d", static_cast<int>(cell->Index()));
}

// Stores a legal text as the new pattern without touching the list. An illegal text is replaced in
// the box by the last accepted pattern, so the box shows what a search will use.
void FactionJoinUIView::InputReturned(stage::TextInput& input) {
    if (&input != m_searchBox.Get()) return;
    if (nameLegal(input.Text())) {
        m_pattern = input.Text();
    } else {
        input.SetText(m_pattern);
    }
}

void FactionJoinUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_FACTION_JOIN_CLOSE);
    Click();
}

void FactionJoinUIView::onButtonCreate(stage::Node*) {
    // The type has to be set before the show event, because the pop-up reads it while its layout
    // loads.
    FactionCreateUIView::CREATE_LAYER_TYPE = FactionCreateUIView::kCreate;
    Push(GAME_EVENT_FACTION_CREATE_SHOW);
    Click();
}

void FactionJoinUIView::onButtonFind(stage::Node*) {
    // InputReturned stores only legal text, but before the first input m_pattern has passed no
    // check, so it is tested here too.
    if (!nameLegal(m_pattern)) {
        Click();
        return;
    }
    reloadData();
    if (m_shown.empty()) {
        Tip(UtilTools::GET_TEXT_FROM_LANG(kNoMatchText, 0));
        return;
    }
    // An existing table can stay, as it asks this view for its rows and so picks up the new
    // m_shown. There is none when the last refresh found no guild, and then it is built here.
    if (m_table) {
        m_table->Reload();
    } else {
        buildTable();
    }
    Click();
}

stage::LayoutReader::Factory FactionJoinUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(FactionJoinUIView::create()); };
}

// --- FactionJoinUI ---------------------------------------------------------------------------------

FactionJoinUI::FactionJoinUI() {
    m_layoutName = kGuideName;
    m_mutexGroup = kGroup;
}

void FactionJoinUI::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_FACTION_JOIN_SHOW);
    m_careEvents.push_back(GAME_EVENT_FACTION_JOIN_UPDATA);
    m_careEvents.push_back(GAME_EVENT_FACTION_JOIN_CLOSE);
}

void FactionJoinUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // The update event has its own slot here, since this screen has no gate to open before a
    // refresh.
    TakeScreenEvent(
        event, {GAME_EVENT_FACTION_JOIN_SHOW, GAME_EVENT_FACTION_JOIN_UPDATA, GAME_EVENT_FACTION_JOIN_CLOSE});
}

void FactionJoinUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<FactionJoinUIView>(kLayoutFile, kViewClass); });
}

void FactionJoinUI::UpData() {
    if (!CanRefresh()) return;
    // OnCreate builds no other type of view for this screen, which is what the static_cast relies
    // on.
    static_cast<FactionJoinUIView*>(m_view)->onDataUpdate(true);
}
