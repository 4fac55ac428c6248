// The guild members: binding, the application badge, the two sorted lists, their rows and buttons.
#include "guild/FactionMemberUIView.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "DBRecord.h"
#include "EventSystem.h"
#include "FactionPoolData.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "LoadPvrCczImage.h"
#include "MenuEx.h"
#include "MessageTipView.h"
#include "ObjectSelf.h"
#include "OwnPlayer.h"
#include "SendPacket.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "campaign/CampaignLookups.h"
#include "guild/GuildRules.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

using campaignui::Click;
using campaignui::Push;
using campaignui::UiText;
using campaignui::Window;

namespace {

// Shows a guild's members and its pending applications in one table, which resetList builds anew
// after fresh data or a new sort key. Requests go out from init and the tab buttons; the update
// event, taken by FactionMemberUI, leads to onDataUpdate, which copies the store's records and
// calls resetList. That sorts the copies, sets the tab and sort buttons and creates the table,
// which calls back for its rows. m_mode and m_sortKey steer these steps, so they are set before a
// request or a rebuild. The row buttons carry the GUID of their record, not its index.
constexpr const char* kSourceFile = "jni/../../Classes/ui/FactionMemberUIView";
constexpr const char* kRowBackground = "ZV_CommonOneBg.png";
constexpr const char* kLevelBadge = "ZV_FactionMember_LVSP.png";
constexpr const char* kSeparator = "ZV_Public_Line_Blue.png";
constexpr const char* kButton = "ZV_Public_Btn_Common.png";
constexpr const char* kButtonSelected = "ZV_Public_Btn_Common_Sel.png";
constexpr float kRowFontSize = 22.0f;
constexpr float kLevelFontSize = 18.0f;
// Shared by the frame, the portrait and the line-up button, so that the touch area keeps to the
// picture: 100 by 100 becomes 70 by 70.
constexpr float kFrameScale = 0.7f;
// The line-up button's size when the row has no portrait to take it from.
constexpr stage::Size kPortraitFallback{100.0f, 100.0f};
constexpr stage::Color3 kWhite{255, 255, 255};
constexpr stage::Color3 kOnline{50, 220, 50};
constexpr stage::Color3 kOffline{95, 95, 95};
constexpr stage::Color3 kTitleColour{225, 0, 225};
constexpr stage::Color3 kPowerColour{255, 215, 0};
constexpr stage::Color3 kContributionColour{255, 97, 0};
constexpr stage::Color3 kTimeColour{50, 220, 50};

// FormatList takes an array and its length; the single argument is passed as an array of one, so
// textId should name a text with one placeholder.
std::string Formatted(int textId, const FormatArg& arg) {
    return TextFormat::FormatList(UtilTools::GET_TEXT_FROM_LANG(textId, 1), &arg, 1);
}

// The default anchor puts the left edge of the text at the given point, so names of different
// length start at the same x. Captions over buttons pass {0.5, 0.5} to be centred instead. The
// returned pointer serves later changes, such as hiding a caption.
stage::TextLabel* RowLabel(stage::Node& cell, const std::string& text, const char* name, stage::Point at,
                           stage::Color3 colour, float size = kRowFontSize, stage::Point anchor = {0.0f, 0.5f}) {
    stage::TextLabel* label = stage::TextLabel::Create(text, FactionMemberUIView::kFont, size);
    label->SetName(name);
    label->SetAnchor(anchor);
    label->SetPosition(at);
    label->SetColor(colour);
    cell.AddChild(label);
    return label;
}

// The frame of a hero's quality (column 5) minus 1.
std::string FrameOf(int quality) {
    // Quality 3 gives "ZV_Public_HeroIcon_2.png".
    return TextFormat::Format("ZV_Public_HeroIcon_%d.png", quality - 1);
}

// Gives null, and adds nothing to the cell, when there is no sprite for the picture. Callers that
// go on to use the sprite must test it; those that just place a picture may ignore the result.
stage::Sprite* RowSprite(stage::Node& cell, const std::string& picture, stage::Point at) {
    stage::Sprite* sprite = LoadPvrCczImage::GetSingleton()->CreateSprite(picture.c_str());
    if (!sprite) return nullptr;
    sprite->SetPosition(at);
    cell.AddChild(sprite);
    return sprite;
}

// The row's background, portrait and frame, level badge and level. The portrait and frame need the
// hero's row; without it the row goes on without them. The portrait's size (for the line-up button).
stage::Size RowHead(stage::Node& cell, int heroId, int level, float w, float h, int frameTag) {
    // The background goes in before the other children, which are meant to show on top of it.
    if (stage::NineSlice* background = LoadPvrCczImage::GetSingleton()->CreatScale9Sprite(kRowBackground)) {
        background->SetPreferredSize({w, h});
        background->SetPosition(0.5f * w, 0.5f * h);
        cell.AddChild(background);
    }
    const stage::Point framePos{0.13f * w, 0.55f * h};
    stage::Size portraitSize = kPortraitFallback;
    const DBRecord hero = GameHelper::getHeroAttrTable(heroId);
    if (hero) {
        // Column 50 holds the portrait's name without its prefix.
        const std::string portraitName = std::string("zhfx_") + hero.GetText(50, "");
        if (stage::Sprite* frame = RowSprite(cell, FrameOf(hero.GetInt(5, 0)), framePos)) {
            frame->SetScale(kFrameScale);
            frame->SetName("heroFrame");
            // A tag of 0 stands for no tag: member rows pass 0, application rows kApplyFrameTag.
            if (frameTag != 0) frame->SetTag(frameTag);
        }
        if (stage::Sprite* portrait = RowSprite(cell, portraitName, framePos)) {
            portrait->SetScale(kFrameScale);
            portrait->SetName("heroPortrait");
            // Handed back without kFrameScale; buildMemberCell applies that scale to its button
            // itself.
            portraitSize = portrait->ContentSize();
        }
    } else {
        GAME_LOG(0, "guild member row: hero %d has no row", heroId);
    }
    RowSprite(cell, kLevelBadge, {0.13f * w, 0.2f * h});
    // Centred on a point a little right of the badge's centre: in a row 1000 wide the badge is at
    // x 130 and the number at 155.
    RowLabel(cell, TextFormat::Format("%d", level), "level", {0.155f * w, 0.2f * h}, kWhite, kLevelFontSize,
             {0.5f, 0.5f});
    return portraitSize;
}

// Leaves the handler to the caller, since a row button's handler has to carry that row's GUID.
stage::MenuButton* RowButton(MenuPEx& menu, const char* name, const char* selector, stage::Point at) {
    stage::MenuButton* button = campaignui::ButtonFrom(kButton, kButtonSelected);
    button->SetName(name);
    button->SetSelectorName(selector);
    button->SetPosition(at);
    menu.AddChild(button);
    return button;
}

}  // namespace

FactionMemberUIView::FactionMemberUIView() {
    TrackAs("FactionMemberUIView");
}

FactionMemberUIView::~FactionMemberUIView() {
    // The table may outlive the view in the release pool; it must not call back.
    if (m_table) {
        // The view is registered twice, as the source of the rows and as the touch listener, so
        // both links are cut.
        m_table->SetSource(nullptr);
        m_table->SetTableListener(nullptr);
    }
}

bool FactionMemberUIView::init() {
    // Nothing waits for the reply here. The table does not exist until the first resetList, which
    // comes with onDataUpdate or a sort button, so other code has to test m_table for null.
    SendLogicPacket::ASKFactionMems();
    return true;
}

stage::MenuButton::Handler FactionMemberUIView::ResolveSelector(const std::string& selector) {
    using Member = void (FactionMemberUIView::*)(stage::Node*);
    // Just the buttons of the layout. The row handlers take an X_GUID and do not fit the Member
    // type; the row builders attach them through lambdas.
    static const std::pair<const char*, Member> handlers[] = {
        {"onButtonClose", &FactionMemberUIView::onButtonClose},
        {"onButtonMember", &FactionMemberUIView::onButtonMember},
        {"onButtonApply", &FactionMemberUIView::onButtonApply},
        {"onButtonSort1", &FactionMemberUIView::onButtonSort1},
        {"onButtonSort2", &FactionMemberUIView::onButtonSort2},
        {"onButtonSort3", &FactionMemberUIView::onButtonSort3},
    };
    for (const auto& [name, member] : handlers)
        if (selector == name)
            return [this, member = member](stage::Node* sender) { (this->*member)(sender); };
    return {};
}

bool FactionMemberUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    // Two tables, because buttons and labels are held in pointers of different types. No name
    // occurs in both, so the order of the searches does not matter.
    const std::pair<const char*, stage::Ptr<stage::MenuButton>*> buttons[] = {
        {"m_memberBtn", &m_memberBtn}, {"m_applyBtn", &m_applyBtn}, {"m_sortBtn1", &m_sortBtn1},
        {"m_sortBtn2", &m_sortBtn2},   {"m_sortBtn3", &m_sortBtn3},
    };
    for (const auto& [key, member] : buttons)
        if (name == key) return assignMember(*member, node, key, f);
    const std::pair<const char*, stage::Ptr<stage::TextLabel>*> labels[] = {
        {"m_memberLB", &m_memberLB}, {"m_applyLB", &m_applyLB}, {"m_sortLB1", &m_sortLB1},
        {"m_sortLB2", &m_sortLB2},   {"m_sortLB3", &m_sortLB3},
    };
    for (const auto& [key, member] : labels)
        if (name == key) return assignMember(*member, node, key, f);
    return false;
}

void FactionMemberUIView::LayoutLoaded() {
    // m_applyLB is left out because its text depends on the permission tested below. The caption
    // of the third sort button is a first setting, which resetList replaces according to the list
    // shown.
    const std::pair<stage::TextLabel*, int> captions[] = {
        {m_memberLB.Get(), kMemberTabText}, {m_sortLB1.Get(), kSortPowerText},
        {m_sortLB2.Get(), kSortLevelText},  {m_sortLB3.Get(), kSortTimeText},
    };
    for (const auto& [label, id] : captions) {
        if (!label) continue;
        label->SetFontName(kFont);
        label->SetText(UiText(id));
    }
    if (m_applyBtn) {
        // The badge sits on the tab's top-right corner.
        const stage::Size size = m_applyBtn->ContentSize();
        // Half the size from the position reaches the corner when the button is anchored at its
        // centre: 160 by 60 at (400, 900) gives (480, 930).
        const stage::Point local = m_applyBtn->Position() + stage::Point{0.5f * size.width, 0.5f * size.height};
        const stage::Node* parent = m_applyBtn->Parent();
        const stage::Point at = parent ? parent->ToWorldSpace(local) : local;
        m_badge = MessageTipView::create(1, {at});
        if (m_badge) {
            m_badge->SetPosition(0.0f, 0.0f);
            AddChild(m_badge.Get(), kBadgeZ);
        }
    }
    // The right is asked once, when the layout loads, so a change of rank shows on the tab with
    // the next view that is built.
    if (!guildrules::OwnHasPermission(FactionPoolData::kAnswerApplications)) {
        if (m_applyLB) m_applyLB->SetVisible(false);
        if (m_applyBtn) m_applyBtn->SetVisible(false);
    } else if (m_applyLB) {
        m_applyLB->SetFontName(kFont);
        m_applyLB->SetText(UiText(kApplyTabText));
    }
}

void FactionMemberUIView::onDataUpdate(bool refresh) {
    if (!refresh) return;
    const FactionPoolData* guilds = guildrules::Guilds();
    // Cleared before the store is used: without a store the view ends up with empty lists and no
    // rows, not with the old ones.
    m_members.clear();
    m_applies.clear();
    if (guilds) {
        // The records are copied, so sorting reorders the view's own lists and leaves the store's
        // order alone.
        for (const FactionMember* member : guilds->getMemberList()) m_members.push_back(*member);
        for (const FactionApply* apply : guilds->getApplyList()) m_applies.push_back(*apply);
    }
    // Both lists are filled whichever tab is open; resetList sorts and shows the one that m_mode
    // selects.
    resetList();
    if (m_badge) m_badge->setTipNum(0, guilds ? guilds->getApplyCount() : 0);
}

// Sorts downwards, so level 30 comes before level 20. The comparison must stay strict: std::sort
// needs equal entries to compare false both ways, which >= would break. A key that is neither
// level nor third falls back to the shown value.
bool FactionMemberUIView::SortBefore(int key, const FactionMember& a, const FactionMember& b) {
    switch (key) {
        case kByLevel: return a.m_level > b.m_level;
        case kByThird: return a.m_thirdKey > b.m_thirdKey;
        default:
            // Compared as unsigned 64-bit numbers, so a negative value would rank above the
            // positive ones: -1 counts as 18446744073709551615.
            return static_cast<std::uint64_t>(a.m_shownValue) > static_cast<std::uint64_t>(b.m_shownValue);
    }
}

bool FactionMemberUIView::SortBefore(int key, const FactionApply& a, const FactionApply& b) {
    switch (key) {
        case kByLevel: return a.m_level > b.m_level;
        // The third key means the time here, latest first: 1700000000 goes before 1600000000. The
        // cast matches the one in buildApplyCell, so the order and the printed date come from the
        // same number.
        case kByThird: return static_cast<std::uint32_t>(a.m_time) > static_cast<std::uint32_t>(b.m_time);
        default:
            return static_cast<std::uint64_t>(a.m_shownValue) > static_cast<std::uint64_t>(b.m_shownValue);
    }
}

void FactionMemberUIView::resetList() {
    // Both tabs are enabled before the current one is disabled, which gives the right state
    // whatever it was before. The sort buttons below are handled the same way.
    for (stage::MenuButton* tab : {m_memberBtn.Get(), m_applyBtn.Get()})
        if (tab) tab->SetEnabled(true);
    stage::MenuButton* currentTab = m_mode == kMembers ? m_memberBtn.Get() : m_applyBtn.Get();
    if (currentTab) currentTab->SetEnabled(false);
    // The third button sorts members by contribution and applications by time, as the two
    // SortBefore overloads do, so its caption changes with the list.
    if (m_sortLB3) m_sortLB3->SetText(UiText(m_mode == kMembers ? kSortContributionText : kSortTimeText));

    stage::MenuButton* sorts[] = {m_sortBtn1.Get(), m_sortBtn2.Get(), m_sortBtn3.Get()};
    for (stage::MenuButton* sort : sorts)
        if (sort) sort->SetEnabled(true);
    // The keys count from 1 and the array from 0, hence the minus 1: kByPower selects sorts[0],
    // which is m_sortBtn1. The range test guards the index; a key outside it disables no button.
    if (m_sortKey >= kByPower && m_sortKey <= kByThird && sorts[m_sortKey - 1]) sorts[m_sortKey - 1]->SetEnabled(false);

    // A local copy lets the lambdas capture the key by value without needing this.
    const int key = m_sortKey;
    if (m_mode == kMembers) {
        // std::sort keeps no order among equals, so members with the same value may change places
        // between rebuilds.
        std::sort(m_members.begin(), m_members.end(),
                  [key](const FactionMember& a, const FactionMember& b) { return SortBefore(key, a, b); });
    } else {
        std::sort(m_applies.begin(), m_applies.end(),
                  [key](const FactionApply& a, const FactionApply& b) { return SortBefore(key, a, b); });
    }

    if (m_table) {
        // The old table is disconnected before it is removed, for the same reason as in the
        // destructor. If it lived on while still connected, it could ask for rows of the lists
        // that now belong to its successor.
        m_table->SetSource(nullptr);
        m_table->SetTableListener(nullptr);
        m_table->RemoveFromParent(true);
        m_table = nullptr;
    }
    const stage::Size window = Window();
    m_table = stage::TablePane::Create(this, {kTableWidth * window.width, kTableHeight * window.height});
    m_table->SetName("memberTable");
    m_table->SetAxis(stage::ScrollAxis::Vertical);
    m_table->SetFillOrder(stage::FillOrder::TopDown);
    m_table->SetTableListener(this);
    m_table->SetPosition(kTableX * window.width, kTableY * window.height);
    AddChild(m_table.Get());
    // Comes last, because building the rows calls clipRect, which needs m_table set, positioned
    // and attached to the view to give the right world coordinates.
    m_table->Reload();
}

std::size_t FactionMemberUIView::numberOfCellsInTableView(stage::TablePane*) {
    // Must choose the list by the same rule as tableCellAtIndex, or the count and the rows would
    // not match.
    return m_mode == kMembers ? m_members.size() : m_applies.size();
}

stage::Size FactionMemberUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    // The row builders work out the same width and height from these constants; their positions
    // are fractions of this size.
    return {kTableWidth * window.width, kCellHeight * window.height};
}

stage::TableCell* FactionMemberUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table->DequeueCell();
    if (!cell) cell = stage::TableCell::Create();
    // A reused cell still holds the children of an earlier row, including buttons bound to that
    // row's GUID, so it is emptied before it is filled.
    cell->RemoveAllChildren(true);
    // The tab buttons change m_mode before the table is rebuilt. A table made for 30 members may
    // thus ask for row 12 while there are 2 applications; the bounds test then leaves the cell
    // empty.
    if (m_mode == kMembers && index < m_members.size()) buildMemberCell(*cell, m_members[index]);
    if (m_mode == kApplications && index < m_applies.size()) buildApplyCell(*cell, m_applies[index]);
    return cell;
}

stage::Rect FactionMemberUIView::clipRect() const {
    // The table's visible area in world coordinates, with which the row menus are created. It is
    // taken when a row is built, so a table moved afterwards would need its rows built again.
    // Without a table the rectangle is empty.
    return m_table ? stage::Rect{m_table->ToWorldSpace({0.0f, 0.0f}), m_table->ViewSize()} : stage::Rect{};
}

void FactionMemberUIView::buildMemberCell(stage::TableCell& cell, const FactionMember& member) {
    const stage::Size window = Window();
    const float w = kTableWidth * window.width;
    const float h = kCellHeight * window.height;
    const stage::Size portrait = RowHead(cell, member.m_portrait, member.m_level, w, h, 0);

    const std::string name(member.m_name.View());
    RowLabel(cell, Formatted(kNameText, name), "name", {0.26f * w, 0.75f * h}, kWhite);
    const bool online = member.m_online != 0;
    RowLabel(cell, UiText(online ? kOnlineText : kOfflineText), "online", {0.88f * w, 0.75f * h},
             online ? kOnline : kOffline);
    // The title needs its row; without it the row shows no title.
    const DBRecord title = TableRowByKey(kTitleTable, member.m_post);
    if (title) {
        RowLabel(cell, Formatted(kTitleText, std::string(title.GetText(2, ""))), "title", {0.26f * w, 0.55f * h},
                 kTitleColour);
    } else {
        GAME_LOG(0, "guild member row: title %d has no row", member.m_post);
    }
    RowLabel(cell, Formatted(kPowerText, static_cast<long long>(member.m_shownValue)), "power",
             {0.6f * w, 0.55f * h}, kPowerColour);
    RowSprite(cell, kSeparator, {0.6f * w, 0.4f * h});
    // The same m_thirdKey by which the third sort button orders the members.
    RowLabel(cell, Formatted(kContributionText, member.m_thirdKey), "contribution", {0.26f * w, 0.2f * h},
             kContributionColour);

    MenuPEx* menu = MenuPEx::create(clipRect());
    // With the menu at the cell's origin its buttons use the cell's coordinates, so a caption
    // added to the cell itself can take the same numbers as its button.
    menu->SetPosition(0.0f, 0.0f);
    // Copied for the handlers, which run later: by then onDataUpdate may have refilled m_members,
    // and a reference to the record would be invalid.
    const X_GUID id = member.m_guid;
    stage::MenuButton* option = RowButton(*menu, "optionButton", "onButtonOption", {0.8f * w, 0.2f * h});
    option->SetHandler([this, id](stage::Node*) { onButtonOption(id); });
    // A button without a picture, laid over the portrait as its touch area. Its position repeats
    // framePos in RowHead and has to change with it; its size is the portrait's, or 100 by 100
    // when the row has none.
    stage::MenuButton* lineUp = stage::MenuButton::Create();
    lineUp->SetName("lineUpButton");
    lineUp->SetSelectorName("onButtonLookInfo");
    lineUp->SetContentSize(portrait);
    lineUp->SetPosition(0.13f * w, 0.55f * h);
    lineUp->SetScale(kFrameScale);
    lineUp->SetHandler([this, id](stage::Node*) { onButtonLookInfo(id); });
    menu->AddChild(lineUp);
    cell.AddChild(menu);
    stage::TextLabel* caption =
        RowLabel(cell, UiText(kOptionText), "optionCaption", {0.8f * w, 0.2f * h}, kWhite, kRowFontSize, {0.5f, 0.5f});

    const FactionPoolData* guilds = guildrules::Guilds();
    // One of the three rights is enough for the option button; without the store none is assumed.
    const bool mayHandle = guilds && (guilds->ownHasPermission(FactionPoolData::kAppointSecretary) ||
                                      guilds->ownHasPermission(FactionPoolData::kTransferHead) ||
                                      guilds->ownHasPermission(FactionPoolData::kExpelMember));
    const ObjectSelf* self = OwnSelf();
    // When the own player is not known, the row is treated as another member's.
    const bool own = self && self->GetGUID() == id;
    // The caption is not a child of the button, so the two are hidden together. A head with these
    // rights sees the button on the other rows but not on the own one.
    if (!mayHandle || own) {
        option->SetVisible(false);
        caption->SetVisible(false);
    }
    // Separate from the rights: a member without them can still open the line-up of others, just
    // not the own.
    if (own) lineUp->SetVisible(false);
}

void FactionMemberUIView::buildApplyCell(stage::TableCell& cell, const FactionApply& apply) {
    const stage::Size window = Window();
    const float w = kTableWidth * window.width;
    const float h = kCellHeight * window.height;
    // The returned size is not needed, as an application row has no line-up button.
    RowHead(cell, apply.m_portrait, apply.m_level, w, h, kApplyFrameTag);

    RowLabel(cell, Formatted(kNameText, std::string(apply.m_name.View())), "name", {0.26f * w, 0.75f * h}, kWhite);
    RowLabel(cell, Formatted(kPowerText, static_cast<long long>(apply.m_shownValue)), "power",
             {0.26f * w, 0.55f * h}, kPowerColour);
    const std::string when = UtilTools::getYearMomDateHourMinstr(static_cast<std::uint32_t>(apply.m_time));
    RowLabel(cell, Formatted(kTimeText, when), "time", {0.26f * w, 0.35f * h}, kTimeColour);

    MenuPEx* menu = MenuPEx::create(clipRect());
    menu->SetPosition(0.0f, 0.0f);
    // Copied for the two handlers, since refilling m_applies would invalidate a reference to the
    // record.
    const X_GUID id = apply.m_applicant;
    RowButton(*menu, "acceptButton", "onButtonJoin", {0.85f * w, 0.7f * h})
        ->SetHandler([this, id](stage::Node*) { onButtonJoin(id); });
    RowButton(*menu, "refuseButton", "onButtonRefuse", {0.85f * w, 0.3f * h})
        ->SetHandler([this, id](stage::Node*) { onButtonRefuse(id); });
    cell.AddChild(menu);
    // The captions repeat the points of their buttons and are centred on them, so a button and its
    // caption must be moved together. In a row 180 high they lie at 126 and 54.
    RowLabel(cell, UiText(kAcceptText), "acceptCaption", {0.85f * w, 0.7f * h}, kWhite, kRowFontSize, {0.5f, 0.5f});
    RowLabel(cell, UiText(kRefuseText), "refuseCaption", {0.85f * w, 0.3f * h}, kWhite, kRowFontSize, {0.5f, 0.5f});
}

void FactionMemberUIView::tableCellTouched(stage::TablePane*, stage::TableCell* cell) {
    // A touch on the row itself has no effect beyond this log line; the actions hang on the
    // buttons.
    if (cell) GAME_LOG(1, "click bar %d", static_cast<int>(cell->Index()));
}

void FactionMemberUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_FACTION_MEMBER_CLOSE);
    Click();
}

void FactionMemberUIView::onButtonMember(stage::Node*) {
    // Mode and key are set before the request, so that the rebuild in onDataUpdate already uses
    // them; until then the old rows stay. The key returns to power because the third key means
    // something different in the other list.
    m_mode = kMembers;
    m_sortKey = kByPower;
    SendLogicPacket::ASKFactionMems();
    Click();
}

void FactionMemberUIView::onButtonApply(stage::Node*) {
    m_mode = kApplications;
    m_sortKey = kByPower;
    // The tab's look changes with the rebuild too, since resetList is what enables and disables
    // the tab buttons.
    SendLogicPacket::ASKFactionApplies();
    Click();
}

// Needs no request: the records are already copied, so the list is sorted and rebuilt at once.
void FactionMemberUIView::selectSort(int key) {
    m_sortKey = key;
    resetList();
    Click();
}

void FactionMemberUIView::onButtonSort1(stage::Node*) {
    selectSort(kByPower);
}

void FactionMemberUIView::onButtonSort2(stage::Node*) {
    selectSort(kByLevel);
}

void FactionMemberUIView::onButtonSort3(stage::Node*) {
    // Contribution or time, depending on the list that is open.
    selectSort(kByThird);
}

void FactionMemberUIView::onButtonOption(X_GUID member) {
    // The store's own record of that member: the pop-up reads it (and keeps its GUID).
    FactionPoolData* guilds = guildrules::Guilds();
    if (guilds) {
        // Cleared before the search, so that a member no longer in the list leaves null and not
        // the previous choice. The event below goes out in both cases, so a reader of selectMember
        // has to allow for null.
        guilds->selectMember = nullptr;
        for (FactionMember* record : guilds->getMemberList())
            if (record->m_guid == member) guilds->selectMember = record;
    }
    Push(GAME_EVENT_FACTION_OPTION_MEMBER_SHOW);
    Click();
}

void FactionMemberUIView::onButtonLookInfo(X_GUID member) {
    SendLogicPacket::AskArenaDetail(member, 0, static_cast<ASK_INFO_TYPE>(0));
    Click();
}

void FactionMemberUIView::onButtonJoin(X_GUID applicant) {
    // The row is not taken out here, nor when refusing; the list changes when onDataUpdate next
    // copies the store.
    SendLogicPacket::ASKFactionApplyAccept(applicant);
    Click();
}

void FactionMemberUIView::onButtonRefuse(X_GUID applicant) {
    SendLogicPacket::ASKFactionApplyRefuse(applicant);
    Click();
}

stage::LayoutReader::Factory FactionMemberUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(FactionMemberUIView::create()); };
}

// --- FactionMemberUI -------------------------------------------------------------------------------

FactionMemberUI::FactionMemberUI() {
    m_layoutName = kGuideName;
    m_mutexGroup = kGroup;
}

void FactionMemberUI::CareEvent() {
    // The ids here match the cases in OnGameEvent, where show and close share the default branch.
    for (GAME_EVENT_ID id : {GAME_EVENT_FACTION_MEMBER_SHOW, GAME_EVENT_FACTION_MEMBER_UPDATE,
                             GAME_EVENT_FACTION_MEMBER_MEMBER, GAME_EVENT_FACTION_MEMBER_APPLY,
                             GAME_EVENT_FACTION_MEMBER_CLOSE})
        m_careEvents.push_back(id);
}

void FactionMemberUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    switch (event->define->id) {
        // An update redraws from what the store already holds, while the member and apply events
        // send a new request and redraw nothing themselves.
        case GAME_EVENT_FACTION_MEMBER_UPDATE: UpdateData(); return;
        case GAME_EVENT_FACTION_MEMBER_MEMBER: UpdateMember(); return;
        case GAME_EVENT_FACTION_MEMBER_APPLY: UpdateApply(); return;
        default: TakeScreenEvent(event, {GAME_EVENT_FACTION_MEMBER_SHOW, kNoEvent, GAME_EVENT_FACTION_MEMBER_CLOSE});
    }
}

void FactionMemberUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<FactionMemberUIView>(kLayoutFile, kViewClass); });
}

void FactionMemberUI::UpdateData() {
    // The test comes before the use of m_view, so an update that arrives while the screen cannot
    // be refreshed is dropped. The cast relies on OnCreate building this class of view.
    if (CanRefresh()) static_cast<FactionMemberUIView*>(m_view)->onDataUpdate(true);
}

void FactionMemberUI::UpdateMember() {
    // Skipping the request loses nothing for a view built later, since init asks for the members
    // itself.
    if (CanRefresh()) SendLogicPacket::ASKFactionMems();
}

void FactionMemberUI::UpdateApply() {
    // Does not depend on the open tab: the applications are requested while the members are shown
    // as well.
    if (CanRefresh()) SendLogicPacket::ASKFactionApplies();
}
