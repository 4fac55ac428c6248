// The equipment selling screen: the unworn pieces in order, ticks with their count and total, the
// sale; the controller that shows and refreshes it.
#include "item/EquipmentCellUIView.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "DataPool.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "ItemEquip.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "MenuEx.h"
#include "SelfBagData.h"
#include "SendPacket.h"
#include "TextFormat.h"
#include "campaign/CampaignLookups.h"
#include "item/ItemRow.h"
#include "stage/Sprite.h"

namespace {

using campaignui::ButtonFrom;
using campaignui::Click;
using campaignui::Pool;
using campaignui::Push;
using campaignui::SpriteFrom;
using campaignui::UiText;
using campaignui::Window;

constexpr const char* kSourceFile = "jni/../../Classes/ui/Q_EquipmentCellUIView";
constexpr int kTitleText = 13200;
constexpr int kTickedText = 13201;
constexpr int kTotalText = 13202;
constexpr int kSellText = 13203;

}  // namespace

// Builds an empty selection screen; the lists stay empty until onDataUpdate(true) runs, since that
// is where m_shown is filled and the table is made.
EquipmentCellUIView::EquipmentCellUIView() {
    TrackAs("EquipmentCellUIView");
}

// Names are compared exactly with those in the layout, and an unknown one gets an empty handler.
// The handlers capture this, so they may only run while the view lives.
stage::MenuButton::Handler EquipmentCellUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onbuttonCell") return [this](stage::Node* sender) { onButtonCell(sender); };
    if (selector == "onbuttonClose") return [this](stage::Node* sender) { onButtonClose(sender); };
    return {};
}

// Ties a layout node to its member by exact name. A name outside this list returns false, so a
// label renamed in the layout stays unbound; the code below therefore tests each bound member
// before using it.
bool EquipmentCellUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    if (name == "selectNum") return assignMember(m_selectNum, node, "selectNum", f);
    if (name == "totalNum") return assignMember(m_totalNum, node, "totalNum", f);
    if (name == "titleTxt") return assignMember(m_titleTxt, node, "titleTxt", f);
    if (name == "BtnTxt_cell") return assignMember(m_btnTxtCell, node, "BtnTxt_cell", f);
    return false;
}

// Each key counts only when the ones before it are equal, which gives std::sort the strict order
// it needs. A piece at strengthen level 0 and grade 4 comes before one at level 3 and grade 1.
// Pieces equal in all three keys may land in either order.
bool EquipmentCellUIView::sortSellEquip(const ItemEquip* a, const ItemEquip* b) {
    if (a->GetStart() != b->GetStart()) return a->GetStart() < b->GetStart();
    if (a->GetstrengPinNum() != b->GetstrengPinNum()) return a->GetstrengPinNum() < b->GetstrengPinNum();
    return a->getEquipPoint() < b->getEquipPoint();
}

// With refresh false only the navigation bar is touched. With true the screen starts over:
// captions, ticks, list and table are rebuilt from the bag, so ticks made earlier are lost.
void EquipmentCellUIView::onDataUpdate(bool refresh) {
    if (mMainNavg) {
        mMainNavg->onDataUpdate(refresh);
        mMainNavg->m_enabled = true;
    }
    if (!refresh) return;
    if (mMainStatus) mMainStatus->onDataUpdate(true);

    // Both counters are written with 0 here because the ticks they describe are dropped a few
    // lines further down.
    const struct {
        stage::TextLabel* label;
        std::string text;
    } labels[] = {{m_selectNum.Get(), TextFormat::Format(UiText(kTickedText).c_str(), 0)},
                  {m_totalNum.Get(), TextFormat::Format(UiText(kTotalText).c_str(), 0)},
                  {m_titleTxt.Get(), UiText(kTitleText)},
                  {m_btnTxtCell.Get(), UiText(kSellText)}};
    for (const auto& entry : labels) {
        if (!entry.label) continue;
        entry.label->SetFontName(itemui::kFont);
        entry.label->SetText(entry.text);
    }

    // Ticks, count and total must be reset together: rushCallBack only adds to and subtracts from
    // the two numbers, so one left over would stay wrong until the next refresh.
    m_ticked.clear();
    m_count = 0;
    m_total = 0;
    m_shown.clear();
    DataPool* pool = Pool();
    if (const SelfBagData* bag = pool ? pool->getSelfBagData() : nullptr)
        for (unsigned i = 0; i < bag->GetBagSize(EM_ITEM_CONTAINER_EQUIP); ++i) {
            // The cast yields null for an empty slot or an item that is not equipment, and worn
            // pieces are left out, so they cannot be ticked for sale.
            auto* piece = dynamic_cast<ItemEquip*>(bag->getItem(i, EM_ITEM_CONTAINER_EQUIP));
            if (piece && !piece->isEquiped()) m_shown.push_back(piece);
        }
    // Sorting has to be finished before the table exists, because each row and its tick button
    // refer to a piece by its position in m_shown.
    std::sort(m_shown.begin(), m_shown.end(), sortSellEquip);

    // The old table is taken off first so that two do not lie on top of each other. The new one is
    // made last, when numberOfCellsInTableView can already answer with the final list.
    if (m_table) m_table->RemoveFromParent(true);
    m_table = itemui::AddTable(*this, *this, {{kTableX, kTableY}, {kRowWidth, kTableHeight}});
}

// The cell is slightly taller than the row drawn in it: in a window 1000 high the cell takes 136
// and the row 135, which leaves a gap of 1 between rows.
stage::Size EquipmentCellUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    return {kRowWidth * window.width, kCellHeight * window.height};
}

// Compares GUIDs instead of pointers, the same test rushCallBack uses to find a tick.
bool EquipmentCellUIView::isTicked(const ItemEquip* piece) const {
    return std::any_of(m_ticked.begin(), m_ticked.end(),
                       [piece](const ItemEquip* ticked) { return ticked->GetGUID() == piece->GetGUID(); });
}

// Fills a recycled or new cell with one row. A recycled cell still carries the children of the row
// it showed before, so they are removed first. An index past the list gives back an empty cell.
stage::TableCell* EquipmentCellUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    if (cell)
        cell->RemoveAllChildren(true);
    else
        cell = stage::TableCell::Create();
    ItemEquip* piece = index < m_shown.size() ? m_shown[index] : nullptr;
    if (!piece) return cell;

    const stage::Size window = Window();
    const stage::Size size{kRowWidth * window.width, kRowHeight * window.height};
    cell->SetContentSize(size);
    // Everything is placed from the row's centre, with offsets that are fractions of the window,
    // not of the row. In a window 1000 wide the row is 980, the centre 490, the icon sits at 140
    // and the tick at 790.
    const stage::Point c{0.5f * size.width, 0.5f * size.height};
    MenuEx* menu = MenuEx::create(itemui::kMenuPriority);
    menu->SetPosition(0, 0);
    if (stage::Node* background = itemui::RowBackground(size)) {
        background->SetPosition(c);
        cell->AddChild(background);
    }

    const int quality = GameHelper::getItemQuality(*piece);
    const stage::Point iconAt{c.x - 0.35f * window.width, c.y};
    std::string frameName;
    GameHelper::getItemFrameColor(quality, frameName);
    if (stage::Sprite* frame = SpriteFrom(frameName)) {
        frame->SetScale(itemui::kIconScale);
        frame->SetPosition(iconAt);
        // The frame goes in at 2 and the icon at 1, so the frame's border is drawn over the icon's
        // edges although it is added first.
        cell->AddChild(frame, 2);
    }
    if (stage::Sprite* icon = SpriteFrom(piece->GetIcon())) {
        icon->SetScale(itemui::kIconScale);
        icon->SetPosition(iconAt);
        cell->AddChild(icon, 1);
    }
    stage::TextLabel* name =
        itemui::Label(piece->GetName(), 20, {c.x - 0.26f * window.width, c.y + 0.023f * window.height}, {0.0f, 0.5f});
    GameHelper::setFontColor(name, quality);
    cell->AddChild(name, itemui::kNameZ);
    GameHelper::addStarToHeroOrItem(cell, {name->Position().x, c.y - 0.02f * window.height}, quality, 0);

    const stage::Point goldAt{c.x + 0.05f * window.width, c.y};
    if (stage::Sprite* gold = SpriteFrom("ZV_MStatusSp_Gold.png")) {
        gold->SetScale(0.65f);
        gold->SetPosition(goldAt);
        cell->AddChild(gold);
    }
    // The price shown is the same GetSalePrice value that a tick adds to the total.
    cell->AddChild(itemui::Label(std::to_string(piece->GetSalePrice()), 18, {goldAt.x + 0.04f * window.width, goldAt.y},
                                 {0.0f, 0.5f}));

    if (stage::MenuButton* tick = ButtonFrom("ZV_Public_Select.png", "ZV_Public_Select1.png")) {
        tick->SetPosition(c.x + 0.3f * window.width, c.y);
        tick->SetSelectorName("rushCallBack");
        tick->SetHandler([this](stage::Node* sender) { rushCallBack(sender); });
        // The row index, not the piece: the list may be rebuilt under a held pointer.
        tick->SetUserData(reinterpret_cast<void*>(static_cast<std::uintptr_t>(index)));
        // Rows are rebuilt whenever a cell is reused, so the pressed look has to be restored from
        // m_ticked; the button itself does not outlive the row.
        if (isTicked(piece)) tick->Select();
        menu->AddChild(tick);
    }
    cell->AddChild(menu);
    return cell;
}

void EquipmentCellUIView::showCounters() {
    if (m_selectNum) m_selectNum->SetText(TextFormat::Format(UiText(kTickedText).c_str(), m_count));
    if (m_totalNum) m_totalNum->SetText(TextFormat::Format(UiText(kTotalText).c_str(), m_total));
}

// Toggles the row's piece: the first press ticks it, the next one takes it out again. With 2
// ticked for 500, pressing a piece worth 300 gives 3 and 800, and pressing it again returns to 2
// and 500.
void EquipmentCellUIView::rushCallBack(stage::Node* sender) {
    if (!sender) return;
    const auto index = reinterpret_cast<std::uintptr_t>(sender->UserData());
    // The index may come from a row of a longer, earlier list, so it is checked against the
    // present one before use.
    if (index >= m_shown.size()) return;
    ItemEquip* piece = m_shown[index];
    auto* button = dynamic_cast<stage::MenuButton*>(sender);
    auto ticked = std::find_if(m_ticked.begin(), m_ticked.end(),
                               [piece](const ItemEquip* each) { return each->GetGUID() == piece->GetGUID(); });
    if (ticked == m_ticked.end()) {
        m_ticked.push_back(piece);
        if (button) button->Select();
        m_count += 1;
        m_total += piece->GetSalePrice();
    } else {
        m_ticked.erase(ticked);
        if (button) button->Unselect();
        m_count -= 1;
        m_total -= piece->GetSalePrice();
    }
    showCounters();
}

// With nothing ticked no request is sent. The ticks stay as they are after sending; only a refresh
// clears them.
void EquipmentCellUIView::onButtonCell(stage::Node*) {
    if (m_ticked.empty()) return;
    SendLogicPacket::SaleEquip(std::vector<const Item*>(m_ticked.begin(), m_ticked.end()));
    Click();
}

// The view does not remove itself; it pushes the close event, which the controller below listens
// for.
void EquipmentCellUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_EQUIPMENTCELL_CLOSE);
    Click();
}

stage::LayoutReader::Factory EquipmentCellUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(EquipmentCellUIView::create()); };
}

// --- EquipmentCellUI ------------------------------------------------------------------------------

EquipmentCellUI::EquipmentCellUI() {
    m_mutexGroup = kGroup;
}

// The same three events that OnGameEvent passes on; a further event would have to be added in both
// places.
void EquipmentCellUI::CareEvent() {
    for (GAME_EVENT_ID id :
         {GAME_EVENT_EQUIPMENTCELL_CLOSE, GAME_EVENT_EQUIPMENTCELL_SHOW, GAME_EVENT_EQUIPMENTCELL_UPDATA})
        m_careEvents.push_back(id);
}

void EquipmentCellUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // The ids are passed by role, as show, update and close, which is not the order used in
    // CareEvent.
    TakeScreenEvent(event,
                    {GAME_EVENT_EQUIPMENTCELL_SHOW, GAME_EVENT_EQUIPMENTCELL_UPDATA, GAME_EVENT_EQUIPMENTCELL_CLOSE});
}

void EquipmentCellUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<EquipmentCellUIView>(kLayoutFile, kViewClass); });
}

// CanRefresh is asked before m_view is touched, and the cast relies on OnCreate having built
// exactly this view class.
void EquipmentCellUI::UpData() {
    if (CanRefresh()) static_cast<EquipmentCellUIView*>(m_view)->onDataUpdate(true);
}
