// The item detail pop-up: built from the pool's current item, it swallows every touch and hands only
// its close menu what it needs.
#include "ItemInfo.h"

#include "CellHandler.h"
#include "DataPool.h"
#include "DetailBackdrop.h"
#include "GameHelper.h"
#include "Item.h"
#include "ItemBtn.h"
#include "LoadPvrCczImage.h"
#include "ObjectManager.h"
#include "SoundSystem.h"
#include "stage/Actions.h"
#include "stage/NineSlice.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

constexpr int kCommonGoodsClass = 12;
constexpr const char* kFont = "Microsoft YaHei";
constexpr const char* kClose = "ZV_Public_tit_Close.png";
constexpr const char* kClosePressed = "ZV_Public_tit_Close_1.png";

Item* CurrentItem() {
    const DataPool* pool = DataPool::GetSingletonPtr();
    return pool ? pool->selectItem : nullptr;
}

}  // namespace

ItemInfo::ItemInfo() {
    TrackAs("ItemInfo");
    SetTouchMode(stage::TouchMode::Targeted);
    SetTouchPriority(kTouchPriority);
    SetSwallowTouches(true);
}

// Copies the item's identity while the pointer is still valid, so that StillFiled can look it up
// later without reading through a pointer that may have died. A null item gives a selection that
// StillFiled answers with null.
ItemInfo::Selection ItemInfo::Keep(Item* item) {
    Selection kept;
    kept.pointer = item;
    if (item) {
        kept.guid = item->GetGUID();
        kept.tableId = item->GetTableId();
        kept.preview = item->IsFake();
    }
    return kept;
}

// Looks the item up again by its kept identity and returns it only if the same object comes back.
// The kept pointer is compared but never dereferenced, so it may dangle. A different object now
// filed under the same guid gives null.
Item* ItemInfo::StillFiled(const Selection& kept) {
    if (!kept.pointer) return nullptr;
    const DataPool* pool = DataPool::GetSingletonPtr();
    const ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    if (!objects) return nullptr;
    Item* filed = nullptr;
    if (kept.preview) {
        const unsigned id = static_cast<unsigned>(kept.tableId);
        filed = objects->FindFakeItem(id, ObjectManager::common);
        // The selection does not record which template store a preview came from, so the equipment
        // store is tried when the common one has no match or holds another object under that id.
        if (filed != kept.pointer) filed = objects->FindFakeItem(id, ObjectManager::equipment);
    } else {
        filed = objects->FindItem(kept.guid);
    }
    return filed == kept.pointer ? filed : nullptr;
}

// Only arms the restore; the pool is not changed until OnExit.
void ItemInfo::restoreOnExit(const Selection& kept) {
    m_kept = kept;
    m_restore = true;
}

// Puts the kept selection back into the pool, or null when that item is no longer filed. The flag
// is cleared first, so one call to restoreOnExit leads to at most one restore.
void ItemInfo::OnExit() {
    BaseView::OnExit();
    if (!m_restore) return;
    m_restore = false;
    if (DataPool* pool = DataPool::GetSingletonPtr()) pool->selectItem = StillFiled(m_kept);
}

ItemInfo* ItemInfo::createItemInfo() {
    if (!CurrentItem()) return nullptr;
    ItemInfo* info = stage::Create<ItemInfo>();
    return info->initDialog(true) ? info : nullptr;
}

stage::MenuButton* ItemInfo::makeCloseButton() const {
    // Both pictures must be cached to build from frames; if either is missing, both are loaded as
    // files.
    if (CellFrameCached(kClose) && CellFrameCached(kClosePressed))
        return stage::MenuButton::CreateFromFrames(kClosePressed, kClose, kClose);
    return stage::MenuButton::CreateFromFiles(kClose, kClosePressed, kClose);
}

// Builds the whole pop-up from the pool's current item. It fails only when there is no such item,
// and then before any child has been added; a picture or icon that cannot be made just leaves its
// part out.
bool ItemInfo::initDialog(bool animate) {
    const Item* item = CurrentItem();
    if (!item) return false;
    const DBRecord row = item->GetTableData();
    // The quality is read from column 21 for items of class 12 and from column 4 for the others,
    // with 0 as the default.
    const int quality = item->GetClass() == kCommonGoodsClass ? row.GetInt(21, 0) : row.GetInt(4, 0);
    const stage::Size window = stage::Stage::Shared().WindowSize();
    const stage::Point centre{window.width / 2, window.height / 2};
    LoadPvrCczImage* pictures = LoadPvrCczImage::GetSingleton();

    AddDetailBackdrop(this, window);
    stage::NineSlice* panel = pictures->CreatScale9Sprite("ZV_equip_introduction_bg.png");
    stage::Node* holder = panel;
    if (panel) {
        panel->SetPreferredSize(stage::Size{0.98f * window.width, 0.38f * window.height});
    } else {
        // Without the panel picture the contents still show, and the close button still works.
        holder = stage::Node::Create();
        holder->SetAnchor(stage::Point{0.5f, 0.5f});
        holder->SetContentSize(stage::Size{0.98f * window.width, 0.38f * window.height});
    }
    holder->SetPosition(centre);
    AddChild(holder);
    m_panel = holder;
    // Everything below is placed in fractions of this box. A 640 by 960 window asks for a panel of
    // 627.2 by 364.8.
    const stage::Size box = holder->ContentSize();
    stage::Menu* menu = stage::Menu::Create();
    menu->SetPosition(0, 0);
    holder->AddChild(menu);
    m_menu = menu;

    stage::TextLabel* name = stage::TextLabel::Create(item->GetName(), kFont, 26);
    name->SetPosition(0.5f * box.width, 0.9f * box.height);
    GameHelper::setFontColor(name, quality);
    holder->AddChild(name);

    stage::Point iconAt{0.5f * box.width, 0.6f * box.height};
    // Stays 0 when no icon can be made, and the stars and description then fall on the icon's
    // centre line. With a box 364.8 high and an icon 100 high, the icon is at 218.88, the stars at
    // 148.88 and the description at 98.88.
    float iconHeight = 0;
    if (ItemBtn* icon = ItemBtn::createInst(quality, item->GetIcon(), item->GetCount(), item->GetTableId(), 1,
                                            -1, false, false)) {
        icon->SetAnchor(stage::Point{0.5f, 0.5f});
        icon->SetScale(1);
        icon->SetPosition(iconAt);
        holder->AddChild(icon);
        iconHeight = icon->ContentSize().height;
    }
    GameHelper::addStarToHeroOrItem(holder, stage::Point{iconAt.x, iconAt.y - 0.7f * iconHeight}, quality, 1);

    const float boxY = iconAt.y - 1.2f * iconHeight;
    if (stage::NineSlice* frame = pictures->CreatScale9Sprite("ZV_equip_introduction.png")) {
        // Only the width is stretched; the height stays that of the picture. The description takes
        // its wrapping size from this frame, so without the frame there is no description either.
        frame->SetPreferredSize(stage::Size{0.96f * box.width, frame->OriginalSize().height});
        frame->SetPosition(0.5f * box.width, boxY);
        holder->AddChild(frame);
        stage::TextLabel* description = stage::TextLabel::Create(
            item->GetInfo(), kFont, 18,
            stage::Size{0.9f * frame->ContentSize().width, frame->ContentSize().height}, stage::HAlign::Left);
        // Anchored at its left edge, the text starts at 5% of the box width and, being 0.9 * 0.96
        // = 86.4% wide, ends at 91.4%, inside the frame that spans 2% to 98%.
        description->SetAnchor(stage::Point{0.0f, 0.5f});
        description->SetPosition(0.05f * box.width, boxY);
        holder->AddChild(description);
    }

    if (stage::MenuButton* close = makeCloseButton()) {
        close->SetAnchor(stage::Point{0.5f, 0.5f});
        close->SetPosition(0.93f * box.width, 0.86f * box.height);
        close->SetHandler([this](stage::Node* sender) { closeCallback(sender); });
        close->SetName("close");
        menu->AddChild(close);
    }

    // Only the holder grows from nothing to full size; the backdrop is there from the start.
    // Without animation the holder keeps its normal scale.
    if (animate) {
        holder->SetScale(0);
        holder->RunAction(stage::act::ScaleTo(0.2f, 1.0f));
    }
    return true;
}

void ItemInfo::closeView() {
    // This may drop the last reference to the pop-up, so no member may be used after it unless the
    // caller holds one, as OnTouch does.
    RemoveFromParent(true);
}

void ItemInfo::closeCallback(stage::Node* sender) {
    (void)sender;
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playClickEffect(0, false);
    closeView();
}

bool ItemInfo::OnTouch(const stage::TouchEvent& touch) {
    switch (touch.phase) {
        case stage::TouchPhase::Began:
            // Remembers whether the menu accepted the touch, so later phases go to it only if it
            // saw the beginning. A null menu gives false, which also keeps the unchecked calls
            // below from running.
            m_menuTookTouch = m_menu && m_menu->OnTouch(touch);
            return true;
        case stage::TouchPhase::Moved:
            if (m_menuTookTouch) m_menu->OnTouch(touch);
            return true;
        case stage::TouchPhase::Ended:
        case stage::TouchPhase::Cancelled:
            if (m_menuTookTouch) {
                // Reset before the menu is called, since that call can run closeCallback and take
                // the pop-up off the screen.
                m_menuTookTouch = false;
                // The close button may remove this pop-up: keep it alive to the end of the call.
                stage::Ptr<ItemInfo> self(this);
                m_menu->OnTouch(touch);
            }
            return true;
    }
    return false;
}
