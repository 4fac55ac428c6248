// The adventure item dialogue: building it, its entry animation, its touches and its confirm.
#include "AdventureLayer.h"

#include <string>

#include "DataBase.h"
#include "DataBaseSystem.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "Item.h"
#include "LoadPvrCczImage.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "stage/Actions.h"
#include "stage/Menu.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

// Shows one item in a dimmed dialogue that holds touches until the player confirms. createLayer
// checks its input, stores the handler and sender, and has initLayer build the nodes with the
// confirm hidden. When the item's drop ends, visibleItem reveals the button and its label. OnTouch
// passes touches to the menu, whose button runs the stored handler and then removes the layer.
constexpr const char* kFont = "Microsoft YaHei";

// Uses column 1 of the item's row, or a general text from the language table when the item has no
// row.
std::string Description(int tableId) {
    const DBRecord row = TableRowByKey(AdventureLayer::kDescriptionTable, tableId);
    if (row) return row.GetText(1, "");
    return UtilTools::GET_TEXT_FROM_LANG(AdventureLayer::kNoDescriptionText, 1);
}

}  // namespace

AdventureLayer* AdventureLayer::createLayer(int eventId, CellHandler confirm, stage::Node* sender, bool,
                                            const Item* item, int quality) {
    // Event -1 gives null silently, while a missing item is also logged, so callers must test the
    // result. The layer is returned without a parent; the caller has to add it to the scene.
    if (eventId == -1) return nullptr;
    if (!item) {
        GAME_LOG(0, "adventure event %d has no item to show", eventId);
        return nullptr;
    }
    AdventureLayer* layer = stage::Create<AdventureLayer>();
    layer->m_eventId = eventId;
    layer->m_handler = std::move(confirm);
    layer->m_sender = sender;
    layer->initLayer(item, quality);
    return layer;
}

AdventureLayer::AdventureLayer() {
    TrackAs("AdventureLayer");
    // Targeted mode together with swallowing lets this layer claim a touch and keep it from what
    // lies beneath.
    SetTouchMode(stage::TouchMode::Targeted);
    SetTouchPriority(kTouchPriority);
    SetSwallowTouches(true);
}

// Reads the item only while building and keeps no pointer to it, so later changes to the item do
// not show.
void AdventureLayer::initLayer(const Item* item, int quality) {
    const stage::Size window = stage::Stage::Shared().WindowSize();
    const float w = window.width;
    const float h = window.height;
    LoadPvrCczImage* loader = LoadPvrCczImage::GetSingleton();

    // The dialogue hangs under one root, so a second call replaces the old one whole instead of
    // stacking a copy.
    if (m_root) m_root->RemoveFromParent(true);
    m_root = stage::Node::Create();
    m_root->SetPosition(0.0f, 0.0f);
    AddChild(m_root.Get());
    // Holds the icon and its frame, so one move animates both.
    stage::Node* inner = stage::Node::Create();
    inner->SetName("adventureItem");
    inner->SetAnchor(stage::Point{0.5f, 0.5f});
    inner->SetPosition(0.0f, 0.0f);
    m_root->AddChild(inner, kItemZ);

    m_dimLayer = stage::ColorLayer::Create(stage::Color4{0, 0, 0, 200}, w, h);
    m_root->AddChild(m_dimLayer.Get());

    if (stage::Sprite* portrait = loader->CreateSprite("zhp_shuijingshinv.png")) {
        portrait->SetName("adventurePortrait");
        portrait->SetPosition(0.2f * w, 0.5f * h);
        m_root->AddChild(portrait, 1);
    } else {
        GAME_LOG(0, "humanSprite");
    }

    // In a window of 640 by 960 the box is 627.2 by 172.8, centred at 320, 288.
    const stage::Size box{0.98f * w, 0.18f * h};
    const stage::Point boxAt{0.5f * w, 0.3f * h};
    stage::NineSlice* back = loader->CreatScale9Sprite("ZV_CommonOneBg.png");
    stage::Node* boxNode = back;
    if (!back) {
        GAME_LOG(0, "adventure box picture ZV_CommonOneBg.png is missing");
        boxNode = stage::Node::Create();  // the text and the confirm still need their place
    } else {
        back->SetPreferredSize(box);
    }
    boxNode->SetName("adventureBox");
    // Set for the plain node too, because the description and confirm are placed from the box's
    // size.
    boxNode->SetContentSize(box);
    boxNode->SetAnchor(stage::Point{0.5f, 0.5f});
    boxNode->SetPosition(boxAt);
    m_root->AddChild(boxNode, 2);
    m_menu = stage::Menu::Create();
    m_menu->SetPosition(0.0f, 0.0f);
    boxNode->AddChild(m_menu.Get(), 10);

    stage::TextLabel* title = stage::TextLabel::Create(
        TextFormat::Format("%s *%d", item->GetName(), item->GetCount()), kFont, 28.0f);
    title->SetName("adventureTitle");
    GameHelper::setFontColor(title, quality);
    title->SetAnchor(stage::Point{0.5f, 0.0f});
    // Rests on the top edge of the box: with a height of 960, 288 + 86.4 = 374.4.
    title->SetPosition(0.55f * w, boxAt.y + box.height / 2.0f);
    m_root->AddChild(title, 3);

    const stage::Point itemAt{0.55f * w, 0.53f * h};
    if (stage::Sprite* icon = loader->CreateSprite(item->GetIcon().c_str())) {
        icon->SetName("adventureIcon");
        icon->SetPosition(itemAt);
        inner->AddChild(icon, 0);
    }
    std::string frameName;
    GameHelper::getItemFrameColor(quality, frameName);
    if (stage::Sprite* frame = loader->CreateSprite(frameName.c_str())) {
        frame->SetName("adventureFrame");
        frame->SetPosition(itemAt);
        // Same point as the icon but one step higher in order, so the frame is drawn over it.
        inner->AddChild(frame, 1);
    }

    stage::TextLabel* description = stage::TextLabel::Create(
        Description(item->GetTableId()), kFont, 24.0f, stage::Size{0.85f * box.width, 0.85f * box.height},
        stage::HAlign::Left, stage::VAlign::Top);
    description->SetName("adventureDescription");
    description->SetAnchor(stage::Point{0.0f, 0.5f});
    description->SetPosition(0.08f * w, 0.4f * box.height);
    boxNode->AddChild(description, 1);

    const char* normal = "ZV_Public_Btn_Common.png";
    const char* selected = "ZV_Public_Btn_Common_Sel.png";
    // Cached frames are used only when both pictures are there; if either is absent, both are
    // loaded as files.
    const stage::FrameCache& frames = stage::Stage::Shared().SpriteFrames();
    stage::MenuButton* confirm = frames.Find(normal) && frames.Find(selected)
                                     ? stage::MenuButton::CreateFromFrames(normal, selected)
                                     : stage::MenuButton::CreateFromFiles(normal, selected);
    if (!confirm) {
        // Without its picture the button keeps a plain box, so the player can still leave.
        GAME_LOG(0, "adventure confirm picture %s is missing", normal);
        stage::Node* blank = stage::Node::Create();
        blank->SetContentSize(stage::Size{160.0f, 60.0f});
        confirm = stage::MenuButton::Create(blank);
    }
    m_confirm = confirm;
    confirm->SetName("adventureConfirm");
    confirm->SetHandler([this](stage::Node* sender) { guideMenuItemCallback(sender); });
    confirm->SetAnchor(stage::Point{0.5f, 0.5f});
    confirm->SetScale(0.85f);
    confirm->SetPosition(0.85f * w, 0.2f * box.height);
    // Hidden during the drop, together with its label; visibleItem shows both.
    confirm->SetVisible(false);
    m_menu->AddChild(confirm);
    m_confirmLabel = stage::TextLabel::Create(UtilTools::GET_TEXT_FROM_LANG(kConfirmText, 1), kFont, 24.0f);
    m_confirmLabel->SetName("adventureConfirmLabel");
    m_confirmLabel->SetAnchor(stage::Point{0.5f, 0.5f});
    // The label is a child of the box, not of the button, so the button's 0.85 scale does not
    // shrink it. The menu sits at 0, 0 in the box, so the button's position can be used as it is.
    m_confirmLabel->SetPosition(confirm->Position());
    m_confirmLabel->SetVisible(false);
    boxNode->AddChild(m_confirmLabel.Get(), 11);

    // The item drops in from the top; the way out appears once it has landed.
    inner->SetPosition(0.0f, h);
    // The sequence runs the call only after the move has ended, so the confirm cannot be pressed
    // while the item is falling.
    inner->RunAction(stage::act::Sequence(
        {stage::act::EaseSineOut(stage::act::MoveTo(kEntrySeconds, stage::Point{0.0f, 0.0f})),
         stage::act::Call([this](stage::Node* sender) { visibleItem(sender); })}));
}

void AdventureLayer::visibleItem(stage::Node*) {
    if (m_confirm) m_confirm->SetVisible(true);
    if (m_confirmLabel) m_confirmLabel->SetVisible(true);
}

void AdventureLayer::guideMenuItemCallback(stage::Node*) {
    stage::Ptr<AdventureLayer> keep(this);  // the handler may remove us, or our opener
    // The handler runs before the removal, while the layer is still in place; keep holds the
    // object alive until this method returns, even if the handler has already removed it.
    m_handler.Run(m_sender);
    RemoveFromParent(true);
}

bool AdventureLayer::OnTouch(const stage::TouchEvent& touch) {
    using stage::TouchPhase;
    stage::Ptr<AdventureLayer> keep(this);
    if (touch.phase == TouchPhase::Began) {
        // Remembers whether the menu took the start of the touch, since only then may it receive
        // the rest.
        m_menuOwnsTouch = m_menu && m_menu->OnTouch(touch);
        return true;  // nothing beneath the layer is touched
    }
    if (!m_menuOwnsTouch || !m_menu) return true;
    // A second hold on the menu, because a touch ending on the confirm removes the layer while the
    // menu is still handling it.
    stage::Ptr<stage::Menu> menu = m_menu;
    // Cleared before the touch is passed on, as that call may run the confirm. Moves leave it set,
    // so the menu goes on receiving them.
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) m_menuOwnsTouch = false;
    menu->OnTouch(touch);
    return true;
}
