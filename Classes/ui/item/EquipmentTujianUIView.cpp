// The handbook: binding, the tabs, the rows of five and the three kinds of entry, the preview taps;
// the controller that shows and refreshes it.
#include "item/EquipmentTujianUIView.h"

#include <cstdint>

#include "DataPool.h"
#include "EquipBtn.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "HeroIcon.h"
#include "ItemBtn.h"
#include "ItemEquip.h"
#include "ItemStone.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "ObjectManager.h"
#include "SoundSystem.h"
#include "campaign/CampaignLookups.h"
#include "item/EquipInfoView.h"
#include "item/ItemRow.h"

namespace {

using campaignui::Click;
using campaignui::Objects;
using campaignui::Pool;
using campaignui::Push;
using campaignui::UiText;
using campaignui::Window;

constexpr const char* kSourceFile = "jni/../../Classes/ui/Q_EquipmentTujianUIView";
constexpr int kHeroesText = 11148;
constexpr int kEquipmentText = 11149;
constexpr int kGoodsText = 11150;
constexpr int kNameZ = 5;

// The current tab is stored in the pool, not in the view, so a newly built view opens on whatever
// tab is stored there. Without a pool the heroes tab stands in.
int CurrentTab() {
    const DataPool* pool = Pool();
    return pool ? pool->handBookType : GOODS_ILLUS_HANDBOOK_HERO;
}

}  // namespace

EquipmentTujianUIView::EquipmentTujianUIView() {
    TrackAs("EquipmentTujianUIView");
}

// Matches the layout's selector string exactly against the table and wraps the member in a lambda.
// The lambda captures `this`, so it must not be called once the view is gone. An unknown selector
// gives an empty handler.
stage::MenuButton::Handler EquipmentTujianUIView::ResolveSelector(const std::string& selector) {
    using Member = void (EquipmentTujianUIView::*)(stage::Node*);
    static const struct {
        const char* name;
        Member handler;
    } kSelectors[] = {
        {"onButtonSprite", &EquipmentTujianUIView::onButtonSpriteClick},
        {"onButtonEquip", &EquipmentTujianUIView::onButtonEquipClick},
        {"onButtonGoods", &EquipmentTujianUIView::onButtonGoodsClick},
        {"onButtonClose", &EquipmentTujianUIView::onButtonCloseClick},
    };
    for (const auto& entry : kSelectors)
        if (selector == entry.name) {
            const Member handler = entry.handler;
            return [this, handler](stage::Node* sender) { (this->*handler)(sender); };
        }
    return {};
}

// The strings must equal the names used in the layout. The result is that of assignMember for a
// known name, and false for a name this view does not hold.
bool EquipmentTujianUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    if (name == "BtnTxt_Sprite") return assignMember(m_btnTxtSprite, node, "BtnTxt_Sprite", f);
    if (name == "BtnTxt_Equip") return assignMember(m_btnTxtEquip, node, "BtnTxt_Equip", f);
    if (name == "BtnTxt_Goods") return assignMember(m_btnTxtGoods, node, "BtnTxt_Goods", f);
    if (name == "spriteBtn") return assignMember(m_spriteBtn, node, "spriteBtn", f);
    if (name == "equipBtn") return assignMember(m_equipBtn, node, "equipBtn", f);
    if (name == "goodsBtn") return assignMember(m_goodsBtn, node, "goodsBtn", f);
    return false;
}

// This holds only until the first onDataUpdate(true), where updateBtn sets all three buttons from
// the current tab.
void EquipmentTujianUIView::LayoutLoaded() {
    if (m_goodsBtn) m_goodsBtn->SetEnabled(false);
}

// With `refresh` false only the navigation and status bars are updated. With true the captions,
// buttons and rows are rebuilt from the pool. The order matters: the old table goes before
// m_entries is changed, and the new one is added after m_entries is filled, because the table
// callbacks index that vector.
void EquipmentTujianUIView::onDataUpdate(bool refresh) {
    if (mMainNavg) {
        mMainNavg->m_enabled = true;
        mMainNavg->onDataUpdate(refresh);
    }
    if (mMainStatus) mMainStatus->onDataUpdate(refresh);
    if (!refresh) return;

    const struct {
        stage::TextLabel* label;
        int text;
    } captions[] = {
        {m_btnTxtSprite.Get(), kHeroesText}, {m_btnTxtEquip.Get(), kEquipmentText}, {m_btnTxtGoods.Get(), kGoodsText}};
    for (const auto& caption : captions) {
        // A label the layout did not bind is skipped, and the other captions are still set.
        if (!caption.label) continue;
        caption.label->SetFontName(itemui::kFont);
        caption.label->SetText(UiText(caption.text));
    }
    if (m_table) m_table->RemoveFromParent(true);
    // Cleared at once, because the early returns below may leave the screen without a table;
    // table() then returns null.
    m_table = nullptr;
    // Runs before the early returns, so the buttons match the tab even when there is no handbook
    // or it has no entries.
    updateBtn();

    m_entries.clear();
    DataPool* pool = Pool();
    const HandBookData* book = pool ? pool->getHandBookData() : nullptr;
    if (!book) return;
    m_entries = book->getHandBook(static_cast<GOODS_ILLUS_HANDBOOK>(CurrentTab()), false);
    if (m_entries.empty()) return;

    m_table = itemui::AddTable(*this, *this, {{kTableX, kTableY}, {kRowWidth, kTableHeight}});
}

// Disables the button of the shown tab and enables the others, so the shown tab cannot be picked
// again. A tab value outside the three leaves them all enabled.
void EquipmentTujianUIView::updateBtn() {
    const int tab = CurrentTab();
    if (m_spriteBtn) m_spriteBtn->SetEnabled(tab != GOODS_ILLUS_HANDBOOK_HERO);
    if (m_equipBtn) m_equipBtn->SetEnabled(tab != GOODS_ILLUS_HANDBOOK_EQUIP);
    if (m_goodsBtn) m_goodsBtn->SetEnabled(tab != GOODS_ILLUS_HANDBOOK_GOODS);
}

std::size_t EquipmentTujianUIView::numberOfCellsInTableView(stage::TablePane*) {
    // Rounds up so that a partly filled last row counts: 11 entries give 15 / 5 = 3 rows, the last
    // with one entry, and 0 entries give 4 / 5 = 0 rows.
    return (m_entries.size() + kPerRow - 1) / kPerRow;
}

// The row constants are fractions of the window: a 640 by 960 window gives rows of 627.2 by 148.8.
stage::Size EquipmentTujianUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    return {kRowWidth * window.width, kRowHeight * window.height};
}

// Builds one row of up to five entries. A recycled cell still holds the icons and names of the row
// it showed before, so it is emptied before it is filled again.
stage::TableCell* EquipmentTujianUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    if (cell)
        cell->RemoveAllChildren(true);
    else
        cell = stage::TableCell::Create();
    const stage::Size size = tableCellSizeForIndex(table, index);
    for (std::size_t j = 0; j < kPerRow; ++j) {
        // Turns row and column into a position in the flat list: row 2, column 3 is entry 2 * 5 +
        // 3 = 13.
        const std::size_t at = index * kPerRow + j;
        // Ends the row at the end of the list or at an entry whose id is not positive; the columns
        // after such an entry stay empty too.
        if (at >= m_entries.size() || m_entries[at].id <= 0) break;
        // The x passed on is the centre of the column: with a row 627.2 wide, column 0 lies at
        // 62.72 and column 4 at 564.48.
        addEntry(*cell, table, m_entries[at], (static_cast<float>(j) + 0.5f) * size.width / kPerRow, size.height);
    }
    return cell;
}

Item* EquipmentTujianUIView::GoodsPreview(int tableId) {
    ObjectManager* objects = Objects();
    // Rejects ids below 1 before the cast to unsigned, which would turn a negative id into a huge
    // one.
    if (!objects || tableId <= 0) return nullptr;
    if (Item* item = objects->FindFakeItem(static_cast<unsigned>(tableId), ObjectManager::common)) return item;
    // Runes have no item template; their template is made once and kept.
    return objects->CreateRuneTemplate(tableId);
}

// Each case of the switch creates the icon for its kind and sets the name and quality; the shared
// code after it positions and attaches them. The cell is not touched before that point, so a case
// that returns early leaves its column empty without disturbing the others.
void EquipmentTujianUIView::addEntry(stage::TableCell& cell, const stage::TablePane* table, const Handbook& entry,
                                     float x, float rowHeight) {
    const stage::Point at{x, 0.55f * rowHeight};
    // Icons answer touches only inside the table's rectangle (world points).
    const stage::Rect clip = table ? table->BoundingBox() : stage::Rect{};
    // The bounding box is in the coordinates of the table's parent, so the parent converts its
    // origin; the size is carried over as it is. A table without a parent keeps the box
    // unconverted.
    const stage::Rect world =
        table && table->Parent() ? stage::Rect{table->Parent()->ToWorldSpace(clip.origin), clip.size} : clip;
    stage::Node* icon = nullptr;
    std::string name;
    int quality = 0;
    switch (CurrentTab()) {
        case GOODS_ILLUS_HANDBOOK_HERO: {
            HeroIcon* hero = HeroIcon::CreateHeroIcon(entry.id, this, 1, 0);
            if (!hero) return;
            hero->setTouchAnswer(&EquipmentTujianUIView::onHeroPressed);
            // The id itself is packed into the pointer value, not the address of anything. It must
            // never be dereferenced, and onHeroPressed unpacks it with the reverse casts.
            hero->SetUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(entry.id)));
            hero->setViewRect(world);
            const DBRecord row = GameHelper::getHeroAttrTable(entry.id);
            name = row.GetText(2, "");
            quality = row.GetInt(5, 0);
            icon = hero;
            break;
        }
        case GOODS_ILLUS_HANDBOOK_EQUIP: {
            ObjectManager* objects = Objects();
            Item* preview =
                objects ? objects->FindFakeItem(static_cast<unsigned>(entry.id), ObjectManager::equipment) : nullptr;
            // The cast gives null both for a missing template and for one that is not equipment,
            // so one check covers the two.
            auto* piece = dynamic_cast<ItemEquip*>(preview);
            if (!piece) return;
            quality = GameHelper::getItemQuality(*piece);
            EquipBtn* button = EquipBtn::createInst(quality, piece->GetIcon(), 0);
            if (!button) return;
            button->setSelector(this, &EquipmentTujianUIView::onEquipPressed);
            // Stored as an ItemEquip pointer because onEquipPressed casts the void pointer
            // straight back to that type. Storing it as an Item pointer would break that round
            // trip.
            button->SetUserData(piece);
            button->setViewRect(world);
            name = piece->GetName();
            icon = button;
            break;
        }
        case GOODS_ILLUS_HANDBOOK_GOODS: {
            Item* preview = GoodsPreview(entry.id);
            if (!preview) return;
            quality = GameHelper::getItemQuality(*preview);
            // Unlike the hero and equipment cases, no press handler of this view is set here; the
            // button only receives the preview as its user data.
            ItemBtn* button = ItemBtn::createInst(quality, preview->GetIcon(), entry.count, entry.id, 1, -1, false,
                                                  false);
            if (!button) return;
            button->SetUserData(preview);
            button->setViewRect(world);
            name = preview->GetName();
            icon = button;
            break;
        }
        // A tab value outside the three adds nothing.
        default:
            return;
    }
    icon->SetPosition(at);
    icon->SetScale(kIconScale);
    cell.AddChild(icon);
    stage::TextLabel* label =
        itemui::Label(name, 20, {at.x, at.y - 0.5f * icon->ContentSize().height * kIconScale - 12.0f});
    GameHelper::setFontColor(label, quality);
    cell.AddChild(label, kNameZ);
}

// The tab is stored before the refresh because updateBtn, the handbook query and addEntry all read
// it back through CurrentTab. Without a pool nothing is stored and the refresh ends with no rows.
void EquipmentTujianUIView::selectTab(int tab) {
    if (DataPool* pool = Pool()) pool->handBookType = tab;
    onDataUpdate(true);
}

void EquipmentTujianUIView::onButtonSpriteClick(stage::Node*) {
    selectTab(GOODS_ILLUS_HANDBOOK_HERO);
}

void EquipmentTujianUIView::onButtonEquipClick(stage::Node*) {
    selectTab(GOODS_ILLUS_HANDBOOK_EQUIP);
}

void EquipmentTujianUIView::onButtonGoodsClick(stage::Node*) {
    selectTab(GOODS_ILLUS_HANDBOOK_GOODS);
}

// Does not remove the view itself. It only pushes the close event, which EquipmentTujianUI
// subscribes to in CareEvent and passes to TakeScreenEvent.
void EquipmentTujianUIView::onButtonCloseClick(stage::Node*) {
    Push(GAME_EVENTT_EQUIPMENTTUJIAN_CLOSE);
    Click();
}

void EquipmentTujianUIView::onHeroPressed(stage::Node* sender) {
    ObjectManager* objects = Objects();
    DataPool* pool = Pool();
    if (!sender || !objects || !pool) return;
    const auto id = static_cast<int>(reinterpret_cast<std::intptr_t>(sender->UserData()));
    if (id <= 0) return;
    // Set before the event is pushed, so that whoever handles the event finds the chosen hero
    // already in the pool.
    pool->selectHero = objects->CreateFakeHero(static_cast<unsigned>(id));
    Push(GAME_EVENT_HEROINFO_SHOW);
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playClickEffect(kPreviewSound, false);
}

void EquipmentTujianUIView::onEquipPressed(stage::Node* sender) {
    auto* piece = sender ? static_cast<ItemEquip*>(sender->UserData()) : nullptr;
    if (!piece) return;
    // The detail layer becomes a child of this view and so leaves the screen with it. The sound
    // plays even when no layer could be made.
    if (EquipInfoView* detail = EquipInfoView::createWithItemEquip(piece)) AddChild(detail);
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playClickEffect(kPreviewSound, false);
}

stage::LayoutReader::Factory EquipmentTujianUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(EquipmentTujianUIView::create()); };
}

// --- EquipmentTujianUI ----------------------------------------------------------------------------

EquipmentTujianUI::EquipmentTujianUI() {
    m_mutexGroup = kGroup;
}

// The ids subscribed here and those handed to TakeScreenEvent in OnGameEvent are the same three; a
// new event has to be added in both places.
void EquipmentTujianUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_EQUIPMENTTUJIAN_UPDATA, GAME_EVENTT_EQUIPMENTTUJIAN_CLOSE,
                             GAME_EVENT_EQUIPMENTTUJIAN_SHOW})
        m_careEvents.push_back(id);
}

void EquipmentTujianUI::OnGameEvent(const tGameEventData* event) {
    // An event without a definition is dropped before anything reads it.
    if (!event || !event->define) return;
    TakeScreenEvent(event, {GAME_EVENT_EQUIPMENTTUJIAN_SHOW, GAME_EVENT_EQUIPMENTTUJIAN_UPDATA,
                            GAME_EVENTT_EQUIPMENTTUJIAN_CLOSE});
}

void EquipmentTujianUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<EquipmentTujianUIView>(kLayoutFile, kViewClass); });
}

void EquipmentTujianUI::UpData() {
    // The static_cast relies on m_view being the type that OnCreate builds, and CanRefresh is
    // asked before the view is used.
    if (CanRefresh()) static_cast<EquipmentTujianUIView*>(m_view)->onDataUpdate(true);
}
