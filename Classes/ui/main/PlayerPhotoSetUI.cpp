// The avatar picker: its controller, binding, refresh, portrait table and buttons.
#include "PlayerPhotoSetUI.h"

#include <cstdint>

#include "DBRecord.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "HeroIcon.h"
#include "PlayerData.h"
#include "PlayerScreenKit.h"
#include "SendPacket.h"
#include "UISystem.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

using namespace playerscreen;

namespace {

// Runs the head-icon picker, from its screen events to the request that confirms the choice. The
// controller at the end loads the view from its layout and asks it for full refreshes; each full
// refresh redraws the current icon and builds a new portrait table from the handbook entries. A
// tap only changes the id in the own player's record and pushes the update event. The server is
// told in onButtonClose, which compares the current id with the one init remembered, so init has
// to run before a tap can change it.
constexpr int kTitleText = 11400, kDefaultText = 11401, kCloseText = 11402;
constexpr int kDefaultHeadId = 1;
constexpr int kIdCell = 0;

// A missing row gives -1, which the close and tap handlers rely on as "no head icon".
int RowId(const DBRecord& row) {
    return row ? row.GetInt(kIdCell, -1) : -1;
}

// The user data is the number itself packed into a pointer by tableCellAtIndex, not an address, so
// it must never be dereferenced.
int IdOf(const stage::Node* icon) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(icon->UserData()));
}

}  // namespace

PlayerPhotoSetUIView::PlayerPhotoSetUIView() {
    TrackAs("PlayerPhotoSetUIView");
}

// m_table is a counted pointer, so another holder may keep the table alive after the view; without
// its source it can't ask a destroyed view for cells.
PlayerPhotoSetUIView::~PlayerPhotoSetUIView() {
    if (m_table) m_table->SetSource(nullptr);
}

bool PlayerPhotoSetUIView::init() {
    if (PlayerData* player = OwnPlayer()) m_openingHeadId = RowId(player->getHeadIconTable());
    return true;
}

// Both close selectors lead to one handler, and an unknown selector gives an empty handler.
stage::MenuButton::Handler PlayerPhotoSetUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onButtonClose" || selector == "onButtonBlack")
        return [this](stage::Node* sender) { onButtonClose(sender); };
    if (selector == "onButtonUseDefaultIcon")
        return [this](stage::Node* sender) { onButtonUseDefault(sender); };
    return {};
}

// defaultIconBtn and blackBtn bind the caption labels, despite their names. False means the name
// isn't one of this view's members.
bool PlayerPhotoSetUIView::BindMember(const std::string& name, stage::Node* node) {
    if (name == "photoSetTitle") return assignMember(m_title, node, "photoSetTitle");
    if (name == "playerIcon") return assignMember(m_playerIcon, node, "playerIcon");
    if (name == "defaultIconBtn") return assignMember(m_defaultCaption, node, "defaultIconBtn");
    if (name == "blackBtn") return assignMember(m_blackCaption, node, "blackBtn");
    return false;
}

void PlayerPhotoSetUIView::LayoutLoaded() {
    onDataUpdate(false);
}

// With false the content is only torn down; with true everything is rebuilt. LayoutLoaded passes
// false, so a freshly loaded view has no table until UpData asks for the full refresh.
void PlayerPhotoSetUIView::onDataUpdate(bool full) {
    if (!full) {
        if (m_content) m_content->RemoveFromParent(true);
        m_content = nullptr;
        return;
    }
    SetCaption(m_title.Get(), UiText(kTitleText));
    SetCaption(m_defaultCaption.Get(), UiText(kDefaultText));
    SetCaption(m_blackCaption.Get(), UiText(kCloseText));
    if (m_content) m_content->RemoveFromParent(true);
    m_content = nullptr;
    // The old table is detached before m_entries is replaced, because its callbacks index that
    // vector. Clearing the pointer here also means the early returns below leave no stale table
    // behind.
    if (m_table) m_table->SetSource(nullptr);
    m_table = nullptr;

    PlayerData* player = OwnPlayer();
    if (!player) return;
    // The parent is needed because the frame and portrait become siblings of the placeholder.
    // Without a head-icon row the call is skipped, so a pair drawn earlier stays in place.
    if (m_playerIcon && m_playerIcon->Parent() && player->getHeadIconTable()) {
        DrawHeadIcon(*player, *m_playerIcon, *m_playerIcon->Parent(), kPortraitTag);
        m_playerIcon->SetScale(kHeadScale);
    }

    m_content = stage::Node::Create();
    m_content->SetPosition(0.0f, 0.0f);
    AddChild(m_content.Get());

    HandBookData* book = DataPool::GetSingleton()->getHandBookData();
    if (!book) return;
    // The entries must be in place before Reload, since the row count and every cell are computed
    // from them.
    m_entries = book->getHandBook(static_cast<GOODS_ILLUS_HANDBOOK>(0), true);
    if (m_entries.empty()) return;

    const stage::Size window = stage::Stage::Shared().WindowSize();
    // The pane is centred across the window: 0.07 margin + 0.86 width + 0.07 margin = 1. With rows
    // 0.1 of the window high, its 0.44 shows a little over four rows.
    m_table = stage::TablePane::Create(this, stage::Size{0.86f * window.width, 0.44f * window.height});
    m_table->SetAxis(stage::ScrollAxis::Vertical);
    m_table->SetFillOrder(stage::FillOrder::TopDown);
    m_table->SetListener(this);
    m_table->SetPosition(0.07f * window.width, 0.21f * window.height);
    m_content->AddChild(m_table.Get());
    m_table->Reload();
}

stage::Size PlayerPhotoSetUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = stage::Stage::Shared().WindowSize();
    return stage::Size{0.86f * window.width, 0.1f * window.height};
}

std::size_t PlayerPhotoSetUIView::numberOfCellsInTableView(stage::TablePane*) {
    // Rounds up so a partly filled last row still counts: 11 entries give (11 + 4) / 5 = 3 rows,
    // 10 give 2 and none give 0.
    return (m_entries.size() + kPerRow - 1) / kPerRow;
}

stage::TableCell* PlayerPhotoSetUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table->DequeueCell();
    if (!cell) cell = stage::TableCell::Create();
    // A dequeued cell still carries the portraits of the row it showed before.
    cell->RemoveAllChildren(true);
    const stage::Size row = tableCellSizeForIndex(table, index);
    for (std::size_t i = 0; i < static_cast<std::size_t>(kPerRow); ++i) {
        // Row 2, column 3 is entry 2 * 5 + 3 = 13. With 11 entries, row 2 stops after entry 10.
        const std::size_t c = index * kPerRow + i;
        if (c >= m_entries.size()) break;
        const int id = m_entries[c].id;
        // A negative id ends the row here, while an icon that can't be made only leaves its own
        // place empty.
        if (id < 0) break;
        HeroIcon* icon = HeroIcon::CreateHeroIcon(id, this, 1, 0);
        if (!icon) continue;
        // Centres each icon in its fifth of the row: column 0 lies at 0.1 of the width, column 4
        // at 0.9.
        icon->SetPosition((static_cast<float>(i) + 0.5f) * row.width / kPerRow, row.height / 2.0f);
        icon->SetUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(id)));
        icon->setTouchAnswer(&PlayerPhotoSetUIView::onButtonChargeIcon);
        icon->SetScale(kIconScale);
        cell->AddChild(icon);
    }
    return cell;
}

// Sends one request at most, for the final choice. Opening with 12, tapping 15 and then 12 again
// sends nothing, as the id is back at its opening value.
void PlayerPhotoSetUIView::onButtonClose(stage::Node*) {
    if (PlayerData* player = OwnPlayer()) {
        const int current = RowId(player->getHeadIconTable());
        if (current != -1 && current != m_openingHeadId) SendLogicPacket::ASKConfirmHead(current);
    }
    Push(GAME_EVENT_PHOTO_SETTING_CLOSE);
    Click(0);
}

// Refreshes the view directly instead of pushing the update event, and leaves the picker open; the
// server request still waits for onButtonClose.
void PlayerPhotoSetUIView::onButtonUseDefault(stage::Node*) {
    Click(0);
    PlayerData* player = OwnPlayer();
    if (!player) return;
    player->setHeadIconId(kDefaultHeadId);
    onDataUpdate(true);
}

void PlayerPhotoSetUIView::onButtonChargeIcon(stage::Node* icon) {
    Click(0);
    if (!icon) return;
    const int id = IdOf(icon);
    if (id < 0) return;
    PlayerData* player = OwnPlayer();
    if (!player) return;
    // Tapping the icon already in use ends here, which saves a rebuild of the whole table.
    if (id == RowId(player->getHeadIconTable())) return;
    player->setHeadIconId(id);
    Push(GAME_EVENT_PHOTO_SETTING_UPDATA);
}

stage::LayoutReader::Factory PlayerPhotoSetUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(PlayerPhotoSetUIView::create()); };
}

PlayerPhotoSetUI::PlayerPhotoSetUI() {
    m_mutexGroup = 2;
}

// These are the same three events that OnGameEvent hands to TakeScreenEvent; a change to one list
// needs the same change in the other.
void PlayerPhotoSetUI::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_PHOTO_SETTING_SHOW);
    m_careEvents.push_back(GAME_EVENT_PHOTO_SETTING_UPDATA);
    m_careEvents.push_back(GAME_EVENT_PHOTO_SETTING_CLOSE);
}

void PlayerPhotoSetUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    TakeScreenEvent(event, {GAME_EVENT_PHOTO_SETTING_SHOW, GAME_EVENT_PHOTO_SETTING_UPDATA,
                            GAME_EVENT_PHOTO_SETTING_CLOSE});
}

void PlayerPhotoSetUI::OnCreate() {
    // A view that already exists is kept, so a repeated call doesn't load a second layout.
    if (m_view) return;
    m_view = BaseView::CreateFromLayout<PlayerPhotoSetUIView>("PhotoSetting", "PlayerPhotoSetUIView");
}

void PlayerPhotoSetUI::UpData() {
    if (!CanRefresh()) return;
    if (auto* view = dynamic_cast<PlayerPhotoSetUIView*>(m_view)) view->onDataUpdate(true);
}
