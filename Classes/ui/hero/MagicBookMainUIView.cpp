// One magic book: binding, the totals, the slot table, the selected slot's panel and its buttons.
#include "hero/MagicBookMainUIView.h"

#include <algorithm>
#include <cstdint>

#include "EventSystem.h"
#include "GameHelper.h"
#include "GlobalData.h"
#include "MagicBook/MagicBookRecords.h"
#include "MenuEx.h"
#include "ObjectHero.h"
#include "SendPacket.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "campaign/CampaignLookups.h"
#include "hero/MagicBookLookups.h"
#include "hero/MagicBookSelListUIView.h"
#include "system/Console.h"

using namespace magicbook;
using campaignui::Click;
using campaignui::Push;
using campaignui::Tip;
using campaignui::UiText;
using campaignui::Window;

namespace {

// Shows one magic book and turns button presses into request packets and screen events. Loading
// the layout binds the widgets, reads the book's slot keys and runs a refresh, which writes the
// totals and rebuilds the slot table. While rows are built, the selected slot's button selects
// itself again, and that fills the panel. The book, the slot index and the chosen hero are static,
// so they outlive a view, and the hero list writes its pick into the last of them. The screen
// class at the end passes game events on and refreshes the view on an update.
constexpr const char* kSourceFile = "jni/../../Classes/ui/MagicBookMainUIView";
constexpr stage::Color3 kUnfilledColour{166, 166, 166};

// Undoes the cast in setViewLine, which stores the slot's base key in the pointer value itself. No
// object stands behind that pointer, so it must not be dereferenced.
int KeyOf(const stage::Node* button) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(button->UserData()));
}

// Goes from the slot row to its hero row and then to the art name. If either row is missing the
// result is empty, and the caller's picture name is just its prefix.
std::string HeroArt(const DBRecord& slotRow) {
    const DBRecord hero = slotRow ? HeroRow(slotRow.GetInt(kSlotHeroCell, -1)) : DBRecord();
    return hero ? hero.GetText(kHeroArtCell, "") : "";
}

}  // namespace

int MagicBookMainUIView::CREATE_LAYER_BOOKID = 1;
// Zero makes the first slot button built select itself. setButtonSelect then stores the real
// index, so the slots built after it no longer pass the zero test.
int MagicBookMainUIView::CREATE_LAYER_INDEX = 0;
X_GUID MagicBookMainUIView::CREATE_LAYER_HEROGUID{0};

MagicBookMainUIView::MagicBookMainUIView() {
    TrackAs("MagicBookMainUIView");
}

MagicBookMainUIView::~MagicBookMainUIView() {
    // Detaches the view, so that a table still held elsewhere no longer has this object as its
    // source or listener.
    if (m_table) {
        m_table->SetSource(nullptr);
        m_table->SetTableListener(nullptr);
    }
}

bool MagicBookMainUIView::init() {
    m_scale = GlobalData::Scale();
    return BaseView::init();
}

// An unknown name gives an empty handler. Slot buttons don't pass through here, because
// setViewLine gives them their handler directly.
stage::MenuButton::Handler MagicBookMainUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onButtonClose") return [this](stage::Node* sender) { onButtonClose(sender); };
    if (selector == "onButtonChest") return [this](stage::Node* sender) { onButtonChest(sender); };
    if (selector == "onButtonAdd") return [this](stage::Node* sender) { onButtonAdd(sender); };
    if (selector == "onButtonDecompose") return [this](stage::Node* sender) { onButtonDecompose(sender); };
    return {};
}

bool MagicBookMainUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mTitleLB") return assignMember(mTitleLB, node, "mTitleLB", f);
    if (name == "mDescLB") return assignMember(mDescLB, node, "mDescLB", f);
    if (name == "mBookSP") return assignMember(mBookSP, node, "mBookSP", f);
    if (name == "mChestBTN") return assignMember(mChestBTN, node, "mChestBTN", f);
    if (name == "mNameChestLB") return assignMember(mNameChestLB, node, "mNameChestLB", f);
    // Layout names count from 1 and the arrays from 0, so mAttrLB14 lands in mAttrLB[13]. A number
    // outside the range falls through to the false at the end.
    for (int k = 1; k <= kAttrCount; ++k)
        if (name == "mAttrLB" + std::to_string(k)) return assignMember(mAttrLB[k - 1], node, name.c_str(), f);
    for (int k = 1; k <= kLevels; ++k) {
        const std::string n = std::to_string(k);
        if (name == "mAddBTN" + n) return assignMember(mAddBTN[k - 1], node, name.c_str(), f);
        if (name == "mDecomposeBTN" + n) return assignMember(mDecomposeBTN[k - 1], node, name.c_str(), f);
        if (name == "mHeroSP" + n) return assignMember(mHeroSP[k - 1], node, name.c_str(), f);
        if (name == "mDoneSP" + n) return assignMember(mDoneSP[k - 1], node, name.c_str(), f);
        if (name == "mAttrType1LB" + n) return assignMember(mAttrType1LB[k - 1], node, name.c_str(), f);
        if (name == "mAttrType2LB" + n) return assignMember(mAttrType2LB[k - 1], node, name.c_str(), f);
        if (name == "mNameLB" + n) return assignMember(mNameLB[k - 1], node, name.c_str(), f);
    }
    return false;
}

// CREATE_LAYER_BOOKID must be set before this runs. The slot keys are read here and not in
// onDataUpdate, so a refresh reuses the list of the book that was set at load time.
void MagicBookMainUIView::LayoutLoaded() {
    const int book = CREATE_LAYER_BOOKID;
    for (stage::TextLabel* label : {mTitleLB.Get(), mDescLB.Get()})
        if (label) label->SetFontName(kFont);
    if (mDescLB) mDescLB->SetText(UiText(kDescText));
    m_slots = SlotKeys(book);
    if (mTitleLB) {
        const DBRecord row = BookRow(book);
        mTitleLB->SetText(row ? row.GetText(kBookNameCell, "") : "");
        GameHelper::setFontColor(mTitleLB.Get(), book + 1);
    }
    ShowPicture(mBookSP.Get(), TextFormat::Format("ZV_MagicBook_mid%d.png", book));
    const std::string chestOpen = TextFormat::Format("ZV_MagicBook_chest%d_open.png", book);
    SetButtonPictures(mChestBTN.Get(), TextFormat::Format("ZV_MagicBook_chest%d.png", book), chestOpen,
                      chestOpen);
    // Has to follow the reading of m_slots: with that list still empty, no table would be made.
    onDataUpdate(true);
}

void MagicBookMainUIView::removeTable() {
    // The selected button belongs to a row of this table, so the bare pointer is cleared before
    // the table goes. Otherwise the next setButtonSelect would call SetEnabled on a button that
    // may be gone.
    m_selected = nullptr;
    if (!m_table) return;
    m_table->SetSource(nullptr);
    m_table->SetTableListener(nullptr);
    m_table->RemoveFromParent(true);
    m_table = nullptr;
}

// The flag is ignored: each call makes the table anew, so the scroll position is not kept. A book
// without state shows 0 for its totals, and a book without slots gets totals but no table.
void MagicBookMainUIView::onDataUpdate(bool) {
    const MagicBooks* state = BookState(CREATE_LAYER_BOOKID);
    for (int k = 0; k < kAttrCount; ++k)
        if (mAttrLB[k]) mAttrLB[k]->SetText(std::to_string(state ? state->m_values[k] : 0));
    removeTable();
    if (m_slots.empty()) return;
    const stage::Size window = Window();
    m_table = stage::TablePane::Create(this, {kTableWidth * window.width, kTableHeight * window.height});
    m_table->SetAxis(stage::ScrollAxis::Vertical);
    m_table->SetFillOrder(stage::FillOrder::TopDown);
    m_table->SetTableListener(this);
    m_table->SetPosition(kTableX * window.width, kTableY * window.height);
    AddChild(m_table.Get());
    // Building the rows also restores the selection. removeTable cleared m_selected, so when the
    // row holding CREATE_LAYER_INDEX is built, its button selects itself and refills the panel
    // from the current record.
    m_table->Reload();
}

std::size_t MagicBookMainUIView::numberOfCellsInTableView(stage::TablePane*) {
    // Rounds up so that a part-filled last row counts: 12 slots give (12 + 4) / 5 = 3 rows, and 10
    // slots give 14 / 5 = 2.
    return (m_slots.size() + kSlotsPerRow - 1) / kSlotsPerRow;
}

stage::Size MagicBookMainUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    // A row takes 0.13 of the window height and the table 0.39, so three rows fit at once.
    return {kTableWidth * window.width, kRowHeight * window.height};
}

stage::TableCell* MagicBookMainUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table->DequeueCell();
    if (!cell) cell = stage::TableCell::Create();
    // A reused cell still carries the widgets of its former row.
    cell->RemoveAllChildren(true);
    setViewLine(cell, static_cast<int>(index));
    return cell;
}

void MagicBookMainUIView::tableCellWillRecycle(stage::TablePane*, stage::TableCell* cell) {
    if (!cell) return;
    const int row = static_cast<int>(cell->Index());
    sys::ConsoleLog("Recycle Cell %d", row);
    // Turns the selected button's tag back into its row: slot 7 has tag 10007, and (10007 - 10001)
    // / 5 = 1. The pointer must be dropped here because tableCellAtIndex empties the cell when it
    // is reused. CREATE_LAYER_INDEX stays, so the slot is selected again when its row comes back.
    if (m_selected && (m_selected->Tag() - (kSlotTagBase + 1)) / kSlotsPerRow == row) m_selected = nullptr;
}

void MagicBookMainUIView::setViewLine(stage::TableCell* cell, int row) {
    const int book = CREATE_LAYER_BOOKID;
    const stage::Size window = Window();
    const stage::Size size = tableCellSizeForIndex(m_table.Get(), static_cast<std::size_t>(row));
    // The rectangle repeats the table's position and size from onDataUpdate, so a change to one
    // needs the same change in the other.
    MenuPEx* menu = MenuPEx::create({{kTableX * window.width, kTableY * window.height},
                                     {kTableWidth * window.width, kTableHeight * window.height}});
    menu->SetPosition(0, 0);
    const std::string frame = TextFormat::Format("ZV_MagicBook_heroframe%d.png", book);
    const std::string frameLight = TextFormat::Format("ZV_MagicBook_heroframe%d_light.png", book);

    for (int b = 0; b < kSlotsPerRow; ++b) {
        const int i = row * kSlotsPerRow + b + 1;  // the slot, 1-based
        // The last row may be short: with 12 slots, row 2 stops after slots 11 and 12.
        if (i > static_cast<int>(m_slots.size())) break;
        const int key = m_slots[static_cast<std::size_t>(i - 1)];
        const MagicBook* record = SlotRecord(book, key);
        const int level = record ? LevelOf(*record) : -1;
        // The level whose hero is pictured: the next to fill, held at the last one when the slot
        // is full. Level 0 gives 1, level 2 gives 3 clamped to 2, and a slot without a record
        // gives 0.
        const int next = record ? std::clamp(level + 1, 0, kLevels - 1) : 0;
        // The five column centres fall at 0.1, 0.3, 0.5, 0.7 and 0.9 of the row width.
        const stage::Point at{0.1f * size.width + b * 0.2f * size.width, 0.6f * size.height};

        stage::Sprite* head = Picture("zhfx_" + HeroArt(SlotRow(key + next)));
        if (head) {
            head->SetPosition(at);
            head->SetScale(kHeadScale);
            cell->AddChild(head);
        }
        if (stage::Sprite* bar = Picture("ZV_MagicBook_bar_bg1.png")) {
            bar->SetPosition(at.x, at.y - 0.45f * size.height);
            cell->AddChild(bar);
            // Levels count from 0, so level 1 draws two segments and level -1 draws none. The k -
            // 1 spreads three segments evenly about the bar's position, at -0.05, 0 and 0.05 of
            // the row width.
            for (int k = 0; k <= std::min(level, kLevels - 1); ++k) {
                stage::Sprite* segment = Picture("ZV_MagicBook_bar_fg1.png");
                if (!segment) break;
                segment->SetPosition(bar->Position().x + (k - 1) * 0.05f * size.width, bar->Position().y);
                cell->AddChild(segment);
            }
        }

        stage::MenuButton* button =
            stage::MenuButton::Create(Picture(frame), Picture(frameLight), Picture(frameLight));
        button->SetPosition(at);
        // The tag carries the slot's position and the user data its base key. setButtonSelect
        // reads both, so they must be set before the selection at the end of this loop.
        button->SetTag(kSlotTagBase + i);
        button->SetUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(key)));
        button->SetSelectorName("onButtonSelect");
        button->SetHandler([this](stage::Node* sender) { onButtonSelect(sender); });
        menu->AddChild(button);

        // Marks a slot for whose next level FreeHeroes finds a hero. The limit of 1 keeps key +
        // level + 1 inside the slot's three rows: level 1 reads key + 2. The head is required
        // because its size places the point.
        if (record && level <= 1 && head) {
            const DBRecord nextRow = SlotRow(key + level + 1);
            if (!FreeHeroes(nextRow.GetInt(kSlotHeroCell, -1), false).empty()) {
                if (stage::Sprite* point = Picture("ZV_MagicBook_redpoint.png")) {
                    const stage::Size headSize = head->ContentSize();
                    // Half the head's size times its scale: a head 100 wide moves the point 30 to
                    // the side of the head's position.
                    point->SetPosition(at.x + 0.5f * headSize.width * kHeadScale,
                                       at.y + 0.5f * headSize.height * kHeadScale);
                    point->SetName("redPoint");
                    cell->AddChild(point, 2);
                }
            }
        }
        // Selects while building in two cases: no slot was chosen yet, or this is the chosen slot
        // and its former button is gone.
        if (CREATE_LAYER_INDEX == 0 || (!m_selected && i == CREATE_LAYER_INDEX)) setButtonSelect(button);
    }
    cell->AddChild(menu, 1);
}

int MagicBookMainUIView::selectedKey() const {
    // The index is static and not tied to the current list, hence the range check. Index 3 reads
    // m_slots[2].
    if (CREATE_LAYER_INDEX < 1 || CREATE_LAYER_INDEX > static_cast<int>(m_slots.size())) return 0;
    return m_slots[static_cast<std::size_t>(CREATE_LAYER_INDEX - 1)];
}

// Works in three passes: texts and pictures from the tables, a reset of the widgets, then the
// state from the slot's record. The order matters because one set of widgets serves whichever slot
// is selected.
void MagicBookMainUIView::setButtonSelect(stage::MenuButton* button) {
    if (!button) return;
    // Enabling the old button before disabling the new one leaves the button disabled even when
    // both are the same.
    if (m_selected) m_selected->SetEnabled(true);
    m_selected = button;
    button->SetEnabled(false);
    CREATE_LAYER_INDEX = button->Tag() - kSlotTagBase;

    const int book = CREATE_LAYER_BOOKID;
    const int key = KeyOf(button);
    // A slot's levels are consecutive rows: key, key + 1 and key + 2. Setting the font colour here
    // also replaces the grey left on labels by the slot shown before.
    for (int k = 0; k < kLevels; ++k) {
        const DBRecord row = SlotRow(key + k);
        const DBRecord hero = row ? HeroRow(row.GetInt(kSlotHeroCell, -1)) : DBRecord();
        ShowPicture(mHeroSP[k].Get(), std::string("zhp_") + (hero ? hero.GetText(kHeroArtCell, "") : ""));
        if (mAttrType1LB[k])
            mAttrType1LB[k]->SetText(
                UiFormat(kBonusTextBase + row.GetInt(kSlotType1Cell, 0), row.GetInt(kSlotValue1Cell, 0)));
        if (mAttrType2LB[k])
            mAttrType2LB[k]->SetText(
                UiFormat(kBonusTextBase + row.GetInt(kSlotType2Cell, 0), row.GetInt(kSlotValue2Cell, 0)));
        if (mNameLB[k]) mNameLB[k]->SetText(hero ? hero.GetText(kHeroNameCell, "") : "");
        for (stage::TextLabel* label : {mAttrType1LB[k].Get(), mAttrType2LB[k].Get(), mNameLB[k].Get()})
            if (label) GameHelper::setFontColor(label, book + 1);
    }
    if (mNameChestLB)
        mNameChestLB->SetText(UiFormat(kChestCaptionText, BookRow(book).GetInt(kBookChestValueCell, 0)));

    // Clears what the previous slot left behind. Without this, its done marks and buttons would
    // stay visible for a slot with no record, where the method returns early.
    for (int k = 0; k < kLevels; ++k) {
        if (mHeroSP[k]) mHeroSP[k]->SetOpacity(kDimmed);
        for (stage::Node* widget :
             {static_cast<stage::Node*>(mAddBTN[k].Get()), static_cast<stage::Node*>(mDoneSP[k].Get()),
              static_cast<stage::Node*>(mDecomposeBTN[k].Get())})
            if (widget) widget->SetVisible(false);
        if (mNameLB[k]) mNameLB[k]->SetVisible(true);
    }
    if (mChestBTN) mChestBTN->SetEnabled(true);

    const MagicBook* record = SlotRecord(book, key);
    if (!record) return;
    const int filled = LevelOf(*record);
    for (int k = 0; k < kLevels; ++k) {
        // Levels fill in order, so one number splits them: with filled at 0, level 0 is done,
        // level 1 is the next to fill and level 2 is just greyed.
        if (k <= filled) {
            if (mHeroSP[k]) mHeroSP[k]->SetOpacity(255);
            if (mDoneSP[k]) mDoneSP[k]->SetVisible(true);
            continue;
        }
        for (stage::TextLabel* label : {mAttrType1LB[k].Get(), mAttrType2LB[k].Get(), mNameLB[k].Get()})
            if (label) label->SetColor(kUnfilledColour);
        if (k != filled + 1) continue;
        const std::vector<ObjectHero*> candidates =
            FreeHeroes(SlotRow(key + k).GetInt(kSlotHeroCell, -1), false);
        // Keeps the chosen hero if it fits this slot's next level. A hero picked for a different
        // slot is dropped here, so the give-up button does not appear for it.
        const bool chosenIsCandidate =
            std::any_of(candidates.begin(), candidates.end(),
                        [](const ObjectHero* hero) { return hero->GetGUID() == CREATE_LAYER_HEROGUID; });
        if (!chosenIsCandidate) CREATE_LAYER_HEROGUID = X_GUID(0);
        if (candidates.empty()) continue;
        // With a hero chosen, its picture is bright and the give-up button replaces the name. With
        // candidates but no choice, the add button is offered.
        if (CREATE_LAYER_HEROGUID != X_GUID(0)) {
            if (mHeroSP[k]) mHeroSP[k]->SetOpacity(255);
            if (mNameLB[k]) mNameLB[k]->SetVisible(false);
            if (mDecomposeBTN[k]) mDecomposeBTN[k]->SetVisible(true);
        } else if (mAddBTN[k]) {
            mAddBTN[k]->SetVisible(true);
        }
    }
    if (mChestBTN && SmallChestOf(*record) == kChestTaken) mChestBTN->SetEnabled(false);
}

void MagicBookMainUIView::onButtonSelect(stage::Node* sender) {
    auto* button = dynamic_cast<stage::MenuButton*>(sender);
    if (!button) return;
    setButtonSelect(button);
    Click();
}

void MagicBookMainUIView::onButtonAdd(stage::Node* sender) {
    if (!sender) return;
    const int level = sender->Tag() - kAddTagBase;
    // Must be stored before the event is pushed, because the hero list looks this key up while
    // loading. Tag 1002 means level 1, so a base key of 40 gives 41.
    MagicBookSelListUIView::CREATE_LAYER_BOOKHEROID = selectedKey() + level;
    Push(GAME_EVENT_MAGIC_BOOK_SELLIST_SHOW);
    Click();
}

void MagicBookMainUIView::onButtonDecompose(stage::Node* sender) {
    if (!sender) return;
    // Nothing changes locally; the panel follows when an update event brings a refresh.
    SendLogicPacket::ASKMagicBookDecompose(CREATE_LAYER_BOOKID, CREATE_LAYER_HEROGUID);
    Click();
}

void MagicBookMainUIView::onButtonChest(stage::Node* sender) {
    if (!sender) return;
    const int book = CREATE_LAYER_BOOKID;
    const int key = selectedKey();
    const MagicBook* record = Record() ? SlotRecord(book, key) : nullptr;
    if (!record) {
        Tip(UtilTools::GET_TEXT_FROM_LANG(kNoRecordText, 0));
        return;
    }
    switch (SmallChestOf(*record)) {
        case kChestNotEarned:
            Tip(UiText(kChestNotEarnedText));
            return;
        case kChestToTake:
            // The base key is also the row of level 0, so the request names the slot by its first
            // level's hero.
            SendLogicPacket::ASKMagicBookTakeSmall(book, SlotRow(key).GetInt(kSlotHeroCell, 0));
            break;
        default:
            Tip(UiText(kChestTakenText));
            return;
    }
    Click();
}

void MagicBookMainUIView::onButtonClose(stage::Node* sender) {
    if (!sender) return;
    Push(GAME_EVENT_MAGIC_BOOK_MAIN_CLOSE);
    Click();
}

stage::LayoutReader::Factory MagicBookMainUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(MagicBookMainUIView::create()); };
}

// --- MagicBookMainUI ------------------------------------------------------------------------------

MagicBookMainUI::MagicBookMainUI() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

void MagicBookMainUI::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_MAGIC_BOOK_MAIN_SHOW);
    m_careEvents.push_back(GAME_EVENT_MAGIC_BOOK_MAIN_UPDATE);
    m_careEvents.push_back(GAME_EVENT_MAGIC_BOOK_MAIN_CLOSE);
}

void MagicBookMainUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // An update refreshes the existing view and ends here; show and close go on to
    // TakeScreenEvent.
    if (event->define->id == GAME_EVENT_MAGIC_BOOK_MAIN_UPDATE) {
        UpdateData();
        return;
    }
    TakeScreenEvent(event, {GAME_EVENT_MAGIC_BOOK_MAIN_SHOW, kNoEvent, GAME_EVENT_MAGIC_BOOK_MAIN_CLOSE});
}

void MagicBookMainUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<MagicBookMainUIView>(kLayoutFile, kViewClass); });
}

void MagicBookMainUI::UpdateData() {
    if (!CanRefresh()) return;
    // The cast is unchecked and relies on OnCreate building the view as this class.
    static_cast<MagicBookMainUIView*>(m_view)->onDataUpdate(true);
}
