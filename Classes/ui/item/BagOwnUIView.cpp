// The owned-items popup: its modes, the hand-built rows with the uses left, the use and the
// self-close; the controller that shows and refreshes it.
#include "item/BagOwnUIView.h"

#include <string>

#include "item/BagUIView.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GlobalData.h"
#include "Item.h"
#include "MainStatusView.h"
#include "ModalDialogView.h"
#include "SelfBagData.h"
#include "SendPacket.h"
#include "campaign/CampaignLookups.h"
#include "item/ItemRow.h"

namespace {

using campaignui::Click;
using campaignui::Pool;
using campaignui::Push;
using campaignui::UiText;
using campaignui::Window;

constexpr const char* kSourceFile = "jni/../../Classes/ui/bagOwnUView";
constexpr int kCountText = 10015;
constexpr int kNoLimitText = 15009;
constexpr int kUseText = 11010;
// Stored in the pool's heroInfoFrom when an item is used from this popup.
constexpr int kReturnToBag = 4;

}  // namespace

// Each entry ties a useItemType to the kind of item listed and to the title and info texts. A new
// mode needs an entry here and a larger array size.
const BagOwnUIView::Mode BagOwnUIView::kModes[3] = {
    {1, 2, 10012, 10005},
    {2, 3, 10013, 10019},
    {3, 4, 10014, 10020},
};

// The result points into the static table, so it stays valid and must not be freed. Null for a
// type without an entry, which leaves the popup with no rows and makes it close.
const BagOwnUIView::Mode* BagOwnUIView::ModeOf(int useItemType) {
    for (const Mode& mode : kModes)
        if (mode.useItemType == useItemType) return &mode;
    return nullptr;
}

BagOwnUIView::BagOwnUIView() {
    TrackAs("BagOwnUIView");
}

// The scale is stored before the base init, so it is already set for anything that init calls.
bool BagOwnUIView::init() {
    m_globalScale = GlobalData::Scale();
    return BaseView::init();
}

stage::MenuButton::Handler BagOwnUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onbuttonClose") return [this](stage::Node* sender) { onButtonClose(sender); };
    return {};
}

bool BagOwnUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainStatused") return assignMember(mMainStatused, node, "mMainStatused", f);
    if (name == "titTxt") return assignMember(m_titTxt, node, "titTxt", f);
    if (name == "infoLabel") return assignMember(m_infoLabel, node, "infoLabel", f);
    if (name == "scale9Sprite") return assignMember(m_scale9Sprite, node, "scale9Sprite", f);
    return false;
}

void BagOwnUIView::LayoutLoaded() {
    if (m_titTxt) m_titTxt->SetFontName(itemui::kFont);
    if (m_infoLabel) m_infoLabel->SetFontName(itemui::kFont);
}

// The button index is ignored: any click just closes the dialog.
void BagOwnUIView::dialogDidClick(int, ModalDialogView* dialog) {
    if (dialog) dialog->closeDialogView();
}

stage::Size BagOwnUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    return {kRowWidth * window.width, kRowHeight * window.height};
}

// Reuses a cell the table has given up, or makes a blank one. Nothing is drawn in it, because
// onDataUpdate builds the item rows directly on m_scale9Sprite.
stage::TableCell* BagOwnUIView::tableCellAtIndex(stage::TablePane* table, std::size_t) {
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    return cell ? cell : stage::TableCell::Create();
}

// Rebuilds everything on each call, whatever the flag: it picks the mode, collects the bag's items
// of that kind, replaces the rows, and asks for the popup to close if none remain.
void BagOwnUIView::onDataUpdate(bool) {
    if (mMainStatused) {
        mMainStatused->onDataUpdate(true);
        // The bar's buttons would open screens beneath the popup.
        mMainStatused->m_enabled = false;
    }
    DataPool* pool = Pool();
    const Mode* mode = pool ? ModeOf(pool->useItemType) : nullptr;
    std::vector<Item*> items;
    if (mode) {
        if (const SelfBagData* bag = pool->getSelfBagData())
            for (unsigned i = 0; i < bag->GetBagSize(EM_ITEM_CONTAINER_GOODS); ++i) {
                Item* item = bag->getItem(i, EM_ITEM_CONTAINER_GOODS);
                // Bag slots can be null, so the pointer is tested before the kind is read.
                if (item && itemkind::Kind(*item) == mode->kind) items.push_back(item);
            }
        if (m_titTxt) m_titTxt->SetText(UiText(mode->titleText));
        if (m_infoLabel) m_infoLabel->SetText(UiText(mode->infoText));
    }

    // Every row of the last refresh goes, however many there were.
    for (const auto& row : m_rows) row->RemoveFromParent(true);
    // Emptied before the loop below, because the size of m_rows also serves as the index of the
    // next row.
    m_rows.clear();

    if (m_scale9Sprite) {
        const stage::Size b = m_scale9Sprite->ContentSize();
        for (std::size_t i = 0; i < items.size(); ++i) {
            Item& item = *items[i];
            const int limit = itemkind::UseLimit(item);
            const int used = BagUIView::getUseItemNumsByTableId(item.GetTableId());
            // An item whose uses are spent gets no row. With a limit of 5, 5 uses hide it and 3
            // uses show 2 left; a negative limit shows the no-limit text instead of a number.
            if (limit == used) continue;
            const stage::Size size{0.95f * b.width, b.height / 5};
            stage::Node* row = itemui::RowBackground(size);
            if (!row) {
                // Without a background a plain node of the same size takes its place, so the label
                // and button positions still hold.
                row = stage::Node::Create();
                row->SetContentSize(size);
            }
            // Counts the rows already placed, not the items, so a skipped item leaves no gap on
            // screen. The tag below does use the item index and can therefore jump.
            const float k = static_cast<float>(m_rows.size());
            row->SetAnchor({0.5f, 0.5f});
            // Row centres step down by a quarter of the height. With a height of 400 they lie at
            // 300, 200 and 100, and rows 80 high leave gaps of 20.
            row->SetPosition(0.5f * b.width, 0.75f * b.height - k * 0.25f * b.height);
            row->SetTag(kRowTagBase + static_cast<int>(i));
            m_scale9Sprite->AddChild(row);
            m_rows.emplace_back(row);

            const float w = size.width, h = size.height;
            const std::string left = limit < 0 ? UiText(kNoLimitText) : std::to_string(limit - used);
            row->AddChild(itemui::Label(UiText(kCountText) + left, 24, {0.95f * w, 0.6f * h}, {1.0f, 0.5f}));
            const std::vector<itemui::RowButton> buttons = {
                {"ZV_Public_Btn_Common.png", "ZV_Public_Btn_Common_Sel.png", {0.8f * w, 0.3f * h}, false, 0.8f,
                 "useCallBack", [this](stage::Node* sender) { useCallBack(sender); }, UiText(kUseText), true, 0},
            };
            const itemui::RowLook look{size, false, 20.0f, {0.45f * b.width, 0.08f * b.height}, 0.8f};
            itemui::BuildItemRow(*row, item, look, buttons);
        }
    }
    // Reached with no rows when the mode is unknown, the bag holds nothing usable, or the
    // background is missing. A refresh after the last use therefore closes the popup by itself.
    if (m_rows.empty()) Push(GAME_EVENT_USEITEM_CLOSE);
}

void BagOwnUIView::onButtonClose(stage::Node*) {
    Click();
    Push(GAME_EVENT_USEITEM_CLOSE);
}

// The item travels as the sender's user data and is cast without a type check, so the button must
// carry an Item pointer. Nothing is sent until the pool is initialised. The rows are not changed
// here; the count left is worked out again in onDataUpdate.
void BagOwnUIView::useCallBack(stage::Node* sender) {
    DataPool* pool = Pool();
    Item* item = sender ? static_cast<Item*>(sender->UserData()) : nullptr;
    if (!pool || !pool->isInit || !item) return;
    pool->heroInfoFrom = kReturnToBag;
    SendLogicPacket::UseItem(item, nullptr, 1);
    Click();
}

stage::LayoutReader::Factory BagOwnUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(BagOwnUIView::create()); };
}

// --- BagOwnUI -------------------------------------------------------------------------------------

BagOwnUI::BagOwnUI() {
    m_mutexGroup = kGroup;
}

void BagOwnUI::CareEvent() {
    for (GAME_EVENT_ID id :
         {GAME_EVENT_USEITEM_SHOW, GAME_EVENT_USEITEM_UPDATA, GAME_EVENT_USEITEM_CLOSE, GAME_EVENT_TIPITEM_SHOW})
        m_careEvents.push_back(id);
}

void BagOwnUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // Event 64 is registered and does nothing.
    TakeScreenEvent(event, {GAME_EVENT_USEITEM_SHOW, GAME_EVENT_USEITEM_UPDATA, GAME_EVENT_USEITEM_CLOSE});
}

void BagOwnUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<BagOwnUIView>(kLayoutFile, kViewClass); });
}

// The cast holds because OnCreate builds a BagOwnUIView, and CanRefresh is asked first.
void BagOwnUI::UpData() {
    if (CanRefresh()) static_cast<BagOwnUIView*>(m_view)->onDataUpdate(true);
}
