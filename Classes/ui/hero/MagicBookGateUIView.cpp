// The book chooser: binding, the chosen book's state, the progress bar, the entry and the big chest.
#include "hero/MagicBookGateUIView.h"

#include "EventSystem.h"
#include "GameLog.h"
#include "GlobalData.h"
#include "MagicBook/MagicBookRecords.h"
#include "SendPacket.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "campaign/CampaignLookups.h"
#include "hero/MagicBookLookups.h"
#include "hero/MagicBookMainUIView.h"

using namespace magicbook;
using campaignui::Click;
using campaignui::Push;
using campaignui::Tip;
using campaignui::UiText;

namespace {

// Shows one chosen book at a time and repaints the whole gate through setBookState, which the
// layout load, the data refresh and the book buttons all reach. The choice lives in a static, so a
// newly created view starts from the last one. The entry and chest buttons read that static when
// tapped and check availability and level again, because a closed book can be chosen as well. The
// UI class at the end builds the view and turns game events into showing, refreshing and closing
// it.
constexpr const char* kSourceFile = "jni/../../Classes/ui/MagicBookGateUIView";

}  // namespace

int MagicBookGateUIView::CREATE_LAYER_BOOKID = 1;

MagicBookGateUIView::MagicBookGateUIView() {
    TrackAs("MagicBookGateUIView");
}

bool MagicBookGateUIView::init() {
    m_scale = GlobalData::Scale();
    return BaseView::init();
}

// The handlers capture this view by plain pointer, so they may run only while the view exists. An
// unknown selector gets an empty handler.
stage::MenuButton::Handler MagicBookGateUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onButtonClose") return [this](stage::Node* sender) { onButtonClose(sender); };
    if (selector == "onButtonBook") return [this](stage::Node* sender) { onButtonBook(sender); };
    if (selector == "onButtonBookEntry") return [this](stage::Node* sender) { onButtonBookEntry(sender); };
    if (selector == "onButtonBookChest") return [this](stage::Node* sender) { onButtonBookChest(sender); };
    return {};
}

bool MagicBookGateUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mTitleLB") return assignMember(mTitleLB, node, "mTitleLB", f);
    if (name == "mDescLB") return assignMember(mDescLB, node, "mDescLB", f);
    if (name == "mLimitLB") return assignMember(mLimitLB, node, "mLimitLB", f);
    if (name == "mBookBTNEntry") return assignMember(mBookBTNEntry, node, "mBookBTNEntry", f);
    if (name == "mBookBTNChest") return assignMember(mBookBTNChest, node, "mBookBTNChest", f);
    if (name == "mLockSPEntry") return assignMember(mLockSPEntry, node, "mLockSPEntry", f);
    if (name == "mProgressBgSP") return assignMember(mProgressBgSP, node, "mProgressBgSP", f);
    // The layout numbers its members from 1 and the arrays from 0, so mBookBTN3 lands in
    // mBookBTN[2].
    for (int k = 1; k <= kBookCount; ++k) {
        const std::string n = std::to_string(k);
        if (name == "mBookBTN" + n) return assignMember(mBookBTN[k - 1], node, name.c_str(), f);
        if (name == "mGraySP" + n) return assignMember(mGraySP[k - 1], node, name.c_str(), f);
        if (name == "mLockSP" + n) return assignMember(mLockSP[k - 1], node, name.c_str(), f);
    }
    return false;
}

void MagicBookGateUIView::LayoutLoaded() {
    if (mTitleLB) mTitleLB->SetText(UiText(kTitleText));
    for (stage::TextLabel* label : {mTitleLB.Get(), mDescLB.Get(), mLimitLB.Get()})
        if (label) label->SetFontName(kFont);
    // The first paint comes last, when the members are bound and the labels have their font.
    onDataUpdate(true);
}

void MagicBookGateUIView::onDataUpdate(bool) {
    // Zero repaints the gate without changing the chosen book.
    setBookState(0);
}

// Book 4 is stored as 4, and 7 falls back to 1. Zero and negative numbers leave the choice alone,
// yet the repaint below still runs for them.
void MagicBookGateUIView::setBookState(int book) {
    if (book < 0) {
        GAME_LOG(0, "magic book gate: book %d refused", book);
    } else if (book != 0) {
        CREATE_LAYER_BOOKID = book > kBookCount ? 1 : book;
    }
    // Used below as an array index without a check. This method stores only 1..6, and other code
    // that sets the public static has to keep to that range.
    const int chosen = CREATE_LAYER_BOOKID;
    if (mLockSPEntry) mLockSPEntry->SetVisible(true);
    if (mLimitLB) mLimitLB->SetVisible(false);
    for (int k = 1; k <= kBookCount; ++k) {
        const bool open = IsBookOpen(k);
        stage::MenuButton* button = mBookBTN[k - 1].Get();
        // The empty names keep the pressed and disabled pictures the button already has.
        SetButtonPictures(button, open ? "ZV_MagicBook_book_up.png" : "ZV_MagicBook_book_gray.png", "", "");
        if (button) button->SetEnabled(true);  // a closed book can still be chosen
        if (mGraySP[k - 1]) mGraySP[k - 1]->SetVisible(!open);
        if (mLockSP[k - 1]) mLockSP[k - 1]->SetVisible(!open);
    }
    // Has to follow the loop, which enables every book button.
    if (stage::MenuButton* button = mBookBTN[chosen - 1].Get()) button->SetEnabled(false);

    const std::string entry = TextFormat::Format("ZV_MagicBook_max%d.png", chosen);
    SetButtonPictures(mBookBTNEntry.Get(), entry, entry, entry);
    const std::string chestOpen = TextFormat::Format("ZV_MagicBook_chest%d_open.png", chosen);
    SetButtonPictures(mBookBTNChest.Get(), TextFormat::Format("ZV_MagicBook_chest%d.png", chosen), chestOpen,
                      chestOpen);

    const DBRecord row = BookRow(chosen);
    // The lock was shown and the limit hidden above, so an open book only has to drop the lock and
    // a closed one only has to add its limit.
    if (IsBookOpen(chosen)) {
        if (mLockSPEntry) mLockSPEntry->SetVisible(false);
    } else if (row && mLimitLB) {
        mLimitLB->SetText(UiFormat(kLimitText, row.GetInt(kBookLevelCell, 0)));
        mLimitLB->SetVisible(true);
    }
    // The text's first number comes from cell 6 and its second from cell 5, the reverse of the
    // cell order.
    if (row && mDescLB)
        mDescLB->SetText(
            UiFormat(kDescText, row.GetInt(kBookDescFirstCell, 0), row.GetInt(kBookDescSecondCell, 0)));
    const MagicBooks* state = BookState(chosen);
    // Only a taken chest disables the button. An unearned chest, or a book with no record yet,
    // stays tappable, and onButtonBookChest handles the tap.
    if (mBookBTNChest) mBookBTNChest->SetEnabled(!(state && state->m_bookValue == kChestTaken));
    showProgress();
}

void MagicBookGateUIView::showProgress() {
    if (m_progress) m_progress->RemoveFromParent(true);
    // Cleared before the new bar is made, so a missing picture leaves no bar instead of an
    // outdated one.
    m_progress = nullptr;
    m_progress = stage::FillBar::Create(stage::Sprite::CreateFromFile("ZV_MagicBook_barfg.png"));
    if (!m_progress) {
        GAME_LOG(0, "magic book gate: no progress bar picture");
        return;
    }
    m_progress->SetType(stage::FillType::Bar);
    m_progress->SetMidpoint({0.0f, 1.0f});
    m_progress->SetRate({1.0f, 0.0f});
    // The bar is a child of this view, not of the background sprite, so it takes over the
    // background's position.
    if (mProgressBgSP) m_progress->SetPosition(mProgressBgSP->Position());
    AddChild(m_progress.Get());
    const int slots = static_cast<int>(SlotKeys(CREATE_LAYER_BOOKID).size());
    // Each slot has three levels, so 10 slots with 12 filled levels give 12 / 30 * 100 = 40
    // percent. A book without slots shows 0 and avoids the division by zero.
    const float percent =
        slots > 0 ? static_cast<float>(FilledLevels(CREATE_LAYER_BOOKID)) / (3.0f * slots) * 100.0f : 0.0f;
    m_progress->SetPercent(percent);
}

void MagicBookGateUIView::onButtonBook(stage::Node* sender) {
    if (!sender) return;
    // A tag below the first book's would make a negative book.
    if (sender->Tag() < kBookTagBase) {
        GAME_LOG(0, "magic book gate: book button tag %d ignored", sender->Tag());
        return;
    }
    // Tag 1003 chooses book 3. Tag 1000 gives 0, which only repaints.
    setBookState(sender->Tag() - kBookTagBase);
    Click();
}

void MagicBookGateUIView::onButtonBookEntry(stage::Node* sender) {
    if (!sender) return;
    const DBRecord row = BookRow(CREATE_LAYER_BOOKID);
    // A missing row counts as closed, and this check comes before the level is read from the row.
    if (!row || row.GetInt(kBookAvailableCell, 0) != 1) {
        Tip(UiText(kClosedText));
        return;
    }
    const int needed = row.GetInt(kBookLevelCell, 0);
    // Reaching the needed level exactly is enough.
    if (PlayerLevel() < needed) {
        Tip(UiFormat(kLevelText, needed));
        return;
    }
    // Both statics are set before the event is pushed, so the main view finds its book and start
    // index whenever the event is handled.
    MagicBookMainUIView::CREATE_LAYER_BOOKID = row.GetInt(kBookIdCell, 0);
    MagicBookMainUIView::CREATE_LAYER_INDEX = 0;
    Push(GAME_EVENT_MAGIC_BOOK_MAIN_SHOW);
    Click();
}

void MagicBookGateUIView::onButtonBookChest(stage::Node* sender) {
    if (!sender) return;
    const int book = CREATE_LAYER_BOOKID;
    const DBRecord row = BookRow(book);
    if (!row || row.GetInt(kBookAvailableCell, 0) != 1) {
        Tip(UiText(kClosedText));
        return;
    }
    // Too low a level gets the same text as an unearned chest; the entry button names the needed
    // level instead.
    if (PlayerLevel() < row.GetInt(kBookLevelCell, 0)) {
        Tip(UiText(kChestRefusedText));
        return;
    }
    // With no record, state is null and both chest checks below are passed over.
    const MagicBooks* state = BookState(book);
    if (state && state->m_bookValue == kChestTaken) {
        Tip(UtilTools::GET_TEXT_FROM_LANG(kChestTakenText, 0));
        return;
    }
    if (state && state->m_bookValue == kChestNotEarned) {
        Tip(UiText(kChestRefusedText));
        return;
    }
    // Without a record yet the server decides.
    SendLogicPacket::ASKMagicBookTakeBig(book);
    Click();
}

void MagicBookGateUIView::onButtonClose(stage::Node* sender) {
    if (!sender) return;
    Push(GAME_EVENT_MAGIC_BOOK_GATE_CLOSE);
    Click();
}

stage::LayoutReader::Factory MagicBookGateUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(MagicBookGateUIView::create()); };
}

// --- MagicBookGateUI ------------------------------------------------------------------------------

MagicBookGateUI::MagicBookGateUI() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

void MagicBookGateUI::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_MAGIC_BOOK_GATE_SHOW);
    m_careEvents.push_back(GAME_EVENT_MAGIC_BOOK_GATE_UPDATE);
    m_careEvents.push_back(GAME_EVENT_MAGIC_BOOK_GATE_CLOSE);
}

// The update event is taken out first, because it refreshes an existing view, while the show and
// close events go to the shared screen handling.
void MagicBookGateUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    if (event->define->id == GAME_EVENT_MAGIC_BOOK_GATE_UPDATE) {
        UpdateData();
        return;
    }
    TakeScreenEvent(event, {GAME_EVENT_MAGIC_BOOK_GATE_SHOW, kNoEvent, GAME_EVENT_MAGIC_BOOK_GATE_CLOSE});
}

void MagicBookGateUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<MagicBookGateUIView>(kLayoutFile, kViewClass); });
}

void MagicBookGateUI::UpdateData() {
    if (!CanRefresh()) return;
    // The cast relies on OnCreate, which builds this view type for the class.
    static_cast<MagicBookGateUIView*>(m_view)->onDataUpdate(true);
}
