// Item cells: face and icon, the count rules, and the tap that opens the detail pop-up.
#include "ItemBtn.h"

#include "DataPool.h"
#include "GameHelper.h"
#include "GlobalData.h"
#include "Item.h"
#include "MenuEx.h"
#include "ObjectManager.h"
#include "UtilTools.h"
#include "item/ItemInfo.h"
#include "stage/GlyphLabel.h"
#include "stage/Menu.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"
#include "system/Console.h"

ItemBtn::ItemBtn() {
    TrackAs("ItemBtn");
}

// Null comes back only when init fails, and init fails only without a face picture. A missing icon
// or label still gives a usable cell.
ItemBtn* ItemBtn::createInst(int quality, std::string image, int count, int itemId, int secondNumber,
                             int infoKind, bool grey, bool showCount) {
    ItemBtn* cell = stage::Create<ItemBtn>();
    return cell->init(quality, std::move(image), count, itemId, secondNumber, infoKind, grey, showCount)
               ? cell
               : nullptr;
}

// Stores the arguments, mounts the face, then places the icon and numbers around it. The icon goes
// in at order 0 and the number labels at 2, so the numbers draw over the icon.
bool ItemBtn::init(int quality, std::string image, int count, int itemId, int secondNumber, int infoKind,
                   bool grey, bool showCount) {
    m_quality = quality;
    m_image = std::move(image);
    m_count = count;
    m_itemId = itemId;
    m_secondNumber = secondNumber;
    m_infoKind = infoKind;
    m_grey = grey;
    m_showCount = showCount;
    SetAnchor(stage::Point{0.5f, 0.5f});

    std::string frameName;
    GameHelper::getItemFrameColor(quality, frameName);
    stage::MenuButton* face = CellButton(frameName);
    if (!face) return false;
    m_face = face;
    face->SetHandler([this](stage::Node* sender) { ItemBtnCallBack(sender); });
    m_menu = MountCellFace(this, face, 1);
    const stage::Size size = face->ContentSize();

    // Icon and labels are placed from this point, so the face has to be made and mounted first.
    const stage::Point at = face->Position();
    const stage::Color3 tone = grey ? stage::Color3{kGrey, kGrey, kGrey} : stage::Color3{};
    if (stage::Sprite* icon = CellSprite(m_image)) {
        icon->SetPosition(at);
        icon->SetColor(tone);
        AddChild(icon, 0);
        m_icon = icon;
    }
    face->SetColor(tone);

    // The count labels sit on the face as drawn, so the raw size is multiplied by the face's own
    // scale here.
    const float faceWidth = size.width * face->ScaleX();
    const float faceHeight = size.height * face->ScaleY();
    // A count of exactly 1 shows nothing: 2 and more show the number, 0 and below show the "none"
    // text.
    if (showCount) {
        if (count >= 2) {
            if (stage::GlyphLabel* label =
                    stage::GlyphLabel::Create(std::to_string(count), "n_qianghuadengji.fnt")) {
                label->SetAnchor(stage::Point{1.0f, 0.0f});
                // The anchor is the label's lower right corner, so longer numbers grow to the
                // left. With the face at x 50 and a drawn width of 100, the number ends at 50 + 50
                // - 3 = 97.
                label->SetPosition(at.x + 0.5f * faceWidth - 3, at.y - 0.5f * faceHeight);
                AddChild(label, 2);
            }
        } else if (count <= 0) {
            stage::TextLabel* none =
                stage::TextLabel::Create(UtilTools::GET_TEXT_FROM_LANG(kNoneText, 1), "Microsoft YaHei", 24);
            none->SetAnchor(stage::Point{0.5f, 1.0f});
            none->SetPosition(at.x, at.y - 0.22f * faceHeight);
            AddChild(none, 2);
        }
    }
    // This number does not depend on showCount. It appears from 2 upwards, in the lower left
    // corner.
    if (secondNumber > 1) {
        if (stage::GlyphLabel* label =
                stage::GlyphLabel::Create(std::to_string(secondNumber), "n_qianghuadengji.fnt")) {
            label->SetAnchor(stage::Point{0.0f, 0.0f});
            label->SetPosition(at.x - 0.45f * size.width, at.y - 0.45f * size.height);
            AddChild(label, 2);
        }
    }
    SetContentSize(size);
    setSize(1);
    return true;
}

void ItemBtn::setViewRect(stage::Rect rect) {
    if (m_menu) m_menu->setClipRect(rect);
}

// The scale is set afresh and not multiplied onto the last one. With a game scale of 0.8,
// setSize(1) followed by setSize(0.5f) leaves 0.4.
void ItemBtn::setSize(float s) {
    const GlobalData* global = GlobalData::GetSingletonPtr();
    SetScale(s * (global ? global->m_scale : 0.0f));
}

void ItemBtn::ItemBtnCallBack(stage::Node* sender) {
    (void)sender;
    sys::ConsoleLog("ItemBtn pItem id is %d", m_itemId);
    // The handler may remove or replace this cell's screen; keep the cell alive for the pop-up.
    stage::Ptr<ItemBtn> self(this);
    m_handler.Run(this);
    // The flag is read after the handler has run, so a handler can still stop the pop-up with
    // setOpenDetail(false).
    if (m_openDetail) openDetail();
}

void ItemBtn::openDetail() {
    DataPool* pool = DataPool::GetSingletonPtr();
    ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    if (!objects) return;
    // A negative id skips the search, because the cast to unsigned would turn it into a huge id.
    Item* item = m_itemId >= 0 ? objects->FindFakeItem(static_cast<unsigned>(m_itemId), ObjectManager::common)
                               : nullptr;
    // No preview of the id: a new item that the manager keeps until its release.
    if (!item) item = objects->CreateItem(m_itemId, X_GUID(0));
    if (!item) return;
    // An item that was found may have been used before with another number, so this cell's count
    // is written on each tap.
    item->SetCount(m_count);
    // The pop-up borrows the current item: the screen's own selection comes back when it closes.
    const ItemInfo::Selection kept = ItemInfo::Keep(pool->selectItem);
    pool->selectItem = item;
    stage::Node* front = stage::Stage::Shared().Touches().FrontNode();
    ItemInfo* info = front ? ItemInfo::createItemInfo() : nullptr;
    // Without a front node or a pop-up nothing would give the selection back later, so it is put
    // back at once.
    if (!info) {
        pool->selectItem = kept.pointer;
        return;
    }
    info->restoreOnExit(kept);
    front->AddChild(info, kPopupZ);
}
