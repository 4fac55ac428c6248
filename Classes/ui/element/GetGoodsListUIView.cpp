// The reward list pop-up: its layout from the record, its rows, its confirm and its touches.
#include "GetGoodsListUIView.h"

#include <string>

#include "DataPool.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "GlobalData.h"
#include "GuideData.h"
#include "ItemEquip.h"
#include "LoadPvrCczImage.h"
#include "UI.h"
#include "UISystem.h"
#include "UtilTools.h"
#include "stage/Menu.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"
#include "system/Console.h"

namespace {

constexpr int kBackgroundZ = 0;
constexpr int kMenuZ = 1;
// Goods and equipment keep their quality in different columns of their tables, so itemInfo picks
// the column by the entry's container.
constexpr int kCommonQualityCell = 21;
constexpr int kEquipQualityCell = 37;

stage::Size Window() {
    return stage::Stage::Shared().WindowSize();
}

}  // namespace

// A null reward becomes an empty one, so the layout and the row code can use m_goods without a
// check. The scale has to be set before initGoodsList, which sizes the button with it. The owner
// is only pointed at, not owned.
GetGoodsListUIView* GetGoodsListUIView::createGoodsList(std::unique_ptr<GetGoods> goods, BaseView* owner) {
    GetGoodsListUIView* view = stage::Create<GetGoodsListUIView>();
    view->m_goods = goods ? std::move(goods) : std::make_unique<GetGoods>();
    view->m_owner = owner;
    view->m_scale = GlobalData::Scale();
    view->initGoodsList();
    return view;
}

GetGoodsListUIView::GetGoodsListUIView() {
    TrackAs("GetGoodsListUIView");
    SetTouchMode(stage::TouchMode::Targeted);
    SetTouchPriority(kTouchPriority);
    SetSwallowTouches(true);
}

// The view is both source and listener of its table, as plain pointers, so both must be withdrawn
// before the view's memory goes.
GetGoodsListUIView::~GetGoodsListUIView() {
    if (m_table) {
        m_table->SetSource(nullptr);  // the table may outlive us in the release pool
        m_table->SetTableListener(nullptr);
    }
}

// Lays the pop-up out from the number of rows. The order matters: the row counts give the height,
// the height gives m_size, and background, title, button, table and cells are all placed by
// m_size.
void GetGoodsListUIView::initGoodsList() {
    const stage::Size window = Window();
    const GetGoods& goods = *m_goods;
    // Each positive amount takes one row ahead of the items. Gold 500, gems 0, experience 20 and
    // three item entries give two amount rows and five rows in all. addItem depends on this same
    // count to find an item's index.
    m_amountRows = (goods.gold > 0 ? 1 : 0) + (goods.gems > 0 ? 1 : 0) + (goods.experience > 0 ? 1 : 0);
    m_rows = goods.getResolveCount() + m_amountRows;

    // The panel grows by a tenth of the window's height per row: 0.18 with none, 0.28 with one,
    // 0.38 with two. From three rows on it stays at 0.48 and the table takes touches for scrolling
    // instead.
    float height = 0.18f;
    if (m_rows == 1) height = 0.28f;
    if (m_rows == 2) height = 0.38f;
    if (m_rows >= 3) height = 0.48f;
    m_scrolling = m_rows >= 3;
    m_size = stage::Size{0.8f * window.width, height * window.height};
    SetContentSize(m_size);
    // A layer stands on its lower left corner: the pop-up spans 0.1 to 0.9 of the window's width.
    SetPosition(0.1f * window.width, 0.3f * window.height);

    if (m_dimLayer) m_dimLayer->RemoveFromParent(true);
    m_dimLayer = stage::ColorLayer::Create(stage::Color4{0, 0, 0, 128}, window.width, window.height);
    m_dimLayer->SetName("goodsDim");
    m_dimLayer->SetTouchMode(stage::TouchMode::Standard);
    // Child positions count from the view's own corner, so this takes back the offset set above
    // and lets the dim layer start at the window's corner. Both pairs of numbers must change
    // together.
    m_dimLayer->SetPosition(-0.1f * window.width, -0.3f * window.height);
    AddChild(m_dimLayer.Get(), -1);

    LoadPvrCczImage* loader = LoadPvrCczImage::GetSingleton();
    m_background = loader->CreatScale9Sprite("HR_common_tipsBG.png");
    if (m_background) {
        m_background->SetName("goodsBackground");
        m_background->SetPreferredSize(m_size);
        m_background->SetAnchor(stage::Point{0.5f, 0.5f});
        m_background->SetPosition(m_size.width / 2.0f, m_size.height / 2.0f);
        AddChild(m_background.Get(), kBackgroundZ);
    } else {
        GAME_LOG(0, "goods list background HR_common_tipsBG.png is missing");
    }
    setTitleText(UtilTools::GET_TEXT_FROM_LANG(kTitleText, 0));

    m_menu = stage::Menu::Create();
    m_menu->SetName("goodsMenu");
    m_menu->SetPosition(0.0f, 0.0f);
    AddChild(m_menu.Get(), kMenuZ);
    stage::MenuButton* ensure =
        stage::MenuButton::CreateFromFrames("HR_ComTwoBtn_Nor.png", "HR_ComTwoBtn_Sel.png");
    if (!ensure) {
        // Without its picture the button keeps a plain box, so the pop-up can still be closed.
        GAME_LOG(0, "ensureBtn");
        stage::Node* blank = stage::Node::Create();
        blank->SetContentSize(stage::Size{160.0f, 60.0f});
        ensure = stage::MenuButton::Create(blank);
    }
    m_ensureBtn = ensure;
    ensure->SetName("goodsEnsure");
    ensure->SetHandler([this](stage::Node* sender) { confirmPressed(sender); });
    ensure->SetScale(m_scale);
    ensure->SetPosition(0.5f * m_size.width, 0.28f * ensure->ContentSize().width);
    m_menu->AddChild(ensure);
    // The caption is a child of the view and not of the button, so swapping the button's pictures
    // leaves it alone. It copies the button's position, which therefore has to be set first, and
    // its draw order of 11 keeps it above the menu.
    m_ensureLabel = loader->CreateSprite("HR_TXT_Sure.png");
    if (m_ensureLabel) {
        m_ensureLabel->SetName("goodsEnsureLabel");
        m_ensureLabel->SetScale(m_scale);
        m_ensureLabel->SetPosition(ensure->Position());
        AddChild(m_ensureLabel.Get(), kMenuZ + 10);
    } else {
        GAME_LOG(0, "ensureBtn");
    }

    // An empty reward ends here with title and button but no table, which is why the touch code
    // and the destructor test m_table.
    if (m_rows <= 0) return;
    if (m_table) m_table->RemoveFromParent(true);
    float tableHeight = 0.098f * window.height;
    if (m_rows == 1 || m_rows == 2) tableHeight = static_cast<float>(m_rows) * 0.1f * window.height;
    // Three rows of 0.09 and the two spacers of 0.009 between them take 0.288 of the window's
    // height, so three rows fit into 0.294 and further ones are reached by scrolling.
    if (m_rows >= 3) tableHeight = 0.294f * window.height;
    m_table = stage::TablePane::Create(this, stage::Size{0.75f * m_size.width, tableHeight});
    m_table->SetName("goodsTable");
    m_table->SetTableListener(this);
    m_table->SetAxis(stage::ScrollAxis::Vertical);
    m_table->SetFillOrder(stage::FillOrder::TopDown);
    // Subtracting the table's height keeps its upper edge at the same distance rule below the
    // title, whatever the number of rows. With one row the edge is at 0.1534 of the window's
    // height above the panel's bottom, with three at 0.3594. The side margin of 0.125 centres a
    // table of 0.75 of the panel's width.
    m_table->SetPosition(0.125f * m_size.width,
                         1.03f * m_size.height - (tableHeight + 0.135f * window.height));
    AddChild(m_table.Get(), kTableZ);
    // Comes last, since the cells are sized from m_size and filled by means of m_amountRows.
    m_table->Reload();
}

// Creates the title at the first call and only replaces its text afterwards. Null leaves the
// present title as it is.
void GetGoodsListUIView::setTitleText(const char* text) {
    if (!text) return;
    if (m_title) {
        m_title->SetText(text);
        return;
    }
    m_title = stage::TextLabel::Create(text, kFont, 24.0f);
    m_title->SetName("goodsTitle");
    m_title->SetAnchor(stage::Point{0.5f, 0.5f});
    m_title->SetPosition(0.5f * m_size.width, m_size.height - 0.05f * Window().height);
    AddChild(m_title.Get(), kBackgroundZ + 2);
}

// Changes the caption and the button's look separately: a null picture keeps the caption, while
// the flag chooses between the normal and the grey button. The grey look uses one picture for both
// states, so pressing it shows no change.
void GetGoodsListUIView::setEnsureBtn(const char* picture, bool enabled) {
    if (m_ensureLabel && picture) {
        if (!m_ensureLabel->SetFile(picture)) GAME_LOG(0, "ensureBtn picture %s is missing", picture);
    }
    if (!m_ensureBtn) return;
    LoadPvrCczImage* loader = LoadPvrCczImage::GetSingleton();
    const char* normal = enabled ? "HR_ComTwoBtn_Nor.png" : "HR_ComTwoBtn_Gray.png";
    const char* selected = enabled ? "HR_ComTwoBtn_Sel.png" : "HR_ComTwoBtn_Gray.png";
    stage::Sprite* normalImage = loader->CreateSprite(normal);
    if (!normalImage) {
        GAME_LOG(0, "ensureBtn picture %s is missing", normal);
        return;  // the old pictures stay, and the button with them
    }
    m_ensureBtn->SetImages(normalImage, loader->CreateSprite(selected), nullptr);
}

// A custom handler replaces the default one entirely, so the pop-up then closes only if that
// handler sees to it.
void GetGoodsListUIView::confirmPressed(stage::Node* sender) {
    stage::Ptr<GetGoodsListUIView> keep(this);  // either handler may close the pop-up
    if (m_customConfirm.IsSet())
        m_customConfirm.Run(sender);
    else
        onButtonEnsure(sender);
}

// The guide is dealt with before closing, because the controller is found through m_owner and
// closeGoodsListView clears that pointer. Without an owner, registry or controller the guide is
// skipped and the pop-up just closes.
void GetGoodsListUIView::onButtonEnsure(stage::Node*) {
    const UISystem* registry = UISystem::GetSingletonPtr();
    const UI* controller = m_owner && registry ? registry->findController(m_owner->UserData()) : nullptr;
    // A guide step of -1 means there is no tip to handle here.
    if (controller && controller->getGuideStep() != -1) {
        const DataPool* pool = DataPool::GetSingletonPtr();
        if (GuideData* guide = pool ? pool->getGuideData() : nullptr) guide->HandleTip(-1);
    }
    closeGoodsListView();
}

void GetGoodsListUIView::closeGoodsListView() {
    m_owner = nullptr;
    // This may release the last reference to the view, so callers that go on afterwards must hold
    // one, as confirmPressed and OnTouch do.
    RemoveFromParent(true);
}

// Only qualities 1 to 6 have a colour. Any other value, such as 0 or 7, leaves the label as it
// was, which in itemInfo is the yellow set beforehand.
void GetGoodsListUIView::setFontColor(stage::Node* label, int quality) {
    if (!label) return;
    switch (quality) {
        case 1:
            label->SetColor(stage::Color3{255, 255, 255});
            break;
        case 2:
            label->SetColor(stage::Color3{50, 220, 50});
            break;
        case 3:
            label->SetColor(stage::Color3{30, 144, 255});
            break;
        case 4:
            label->SetColor(stage::Color3{225, 0, 225});
            break;
        case 5:
            label->SetColor(stage::Color3{255, 215, 0});
            break;
        case 6:
            label->SetColor(stage::Color3{225, 0, 0});
            break;
        default:
            break;
    }
}

stage::Size GetGoodsListUIView::tableCellSizeForIndex(std::size_t index) const {
    const float share = index % 2 == 0 ? 0.5f : 0.05f;
    return stage::Size{0.75f * m_size.width, 0.18f * Window().height * share};
}

// A reused cell still carries the children of the row it showed before, so it is emptied first;
// this also matters when a former reward cell now serves as a gap.
stage::TableCell* GetGoodsListUIView::tableCellAtIndex(stage::TablePane& table, std::size_t index) {
    stage::TableCell* cell = table.DequeueCell();
    if (cell)
        cell->RemoveAllChildren(true);
    else
        cell = stage::TableCell::Create();
    if (index % 2 == 1) return cell;  // a spacer between two rows
    const stage::Size area{0.75f * m_size.width, 0.09f * Window().height};
    // Halving the index skips the gaps: cells 0, 2 and 4 show rows 0, 1 and 2.
    addItem(cell, static_cast<int>(index / 2), stage::Point{area.width / 2.0f, area.height / 2.0f});
    return cell;
}

void GetGoodsListUIView::tableCellTouched(stage::TableCell& cell) {
    sys::ConsoleLog("cell touched at index: %i", static_cast<int>(cell.Index()));
}

// Finds what belongs in a row by walking the positive amounts in the order gold, gems, experience,
// and then the items. With no gold, 5 gems and 7 experience, row 0 shows gems, row 1 experience,
// and row 2 the first item, since 2 minus two amount rows is 0.
void GetGoodsListUIView::addItem(stage::Node* cell, int row, stage::Point centre) {
    const GetGoods& goods = *m_goods;
    struct Amount {
        int value;
        const char* icon;
        int text;
    };
    const Amount amounts[] = {
        {goods.gold, "HR_chengjiujinbibiao.png", kGoldText},
        {goods.gems, "HR_charge_gembiao_60.png", kGemText},
        {goods.experience, "HR_Exp_Icon.png", kExpText},
    };
    int shown = 0;
    for (const Amount& amount : amounts) {
        if (amount.value <= 0) continue;
        // The counter rises for positive amounts only, so it numbers the visible rows and not the
        // places in the array.
        if (shown++ != row) continue;
        itemInfo(cell, centre, amount.icon, false, UtilTools::GET_TEXT_FROM_LANG(amount.text, 0),
                 amount.value, nullptr, EM_ITEM_CONTAINER_INVALID);
        return;
    }
    const mResolveItem entry = goods.getResolveItem(row - m_amountRows);
    // An entry without a count or an item, or from another container, leaves its row blank. The
    // row was still counted in initGoodsList, so the ones after it keep their places.
    if (entry.count < 1 || !entry.item) return;
    if (entry.container != EM_ITEM_CONTAINER_GOODS && entry.container != EM_ITEM_CONTAINER_EQUIP) return;
    const std::string icon = entry.item->GetIcon();
    itemInfo(cell, centre, icon.c_str(), true, entry.item->GetName(), entry.count, entry.item,
             entry.container);
}

// Draws one row into the cell: background at the bottom, then frame, icon with texts, and the
// completion badge on top. A null item, as for the amounts, keeps the plain frame and the yellow
// name. Missing pictures are left out and the texts are still added.
void GetGoodsListUIView::itemInfo(stage::Node* cell, stage::Point centre, const char* icon, bool fromSheet,
                                  const std::string& name, int number, const Item* item, int container) {
    LoadPvrCczImage* loader = LoadPvrCczImage::GetSingleton();
    const stage::Size rowSize{0.75f * m_size.width, 0.09f * Window().height};
    if (stage::NineSlice* back = loader->CreatScale9Sprite("HR_itemGoods_Bg.png")) {
        back->SetName("goodsRowBg");
        back->SetPreferredSize(rowSize);
        back->SetAnchor(stage::Point{0.5f, 0.5f});
        back->SetPosition(centre);
        cell->AddChild(back, 0);
    }
    stage::TextLabel* nameLabel = stage::TextLabel::Create(name, kFont, 24.0f);
    nameLabel->SetName("goodsName");
    nameLabel->SetAnchor(stage::Point{0.0f, 0.5f});
    nameLabel->SetPosition(centre.x - 0.15f * m_size.width, centre.y + 0.05f * m_size.height);
    nameLabel->SetColor(stage::Color3{247, 206, 0});
    cell->AddChild(nameLabel, 2);

    // Lies 0.15 of the row's width in from its left edge. Icon and frame share this point and the
    // same scale, so they stay aligned.
    const stage::Point iconAt{centre.x - 0.35f * rowSize.width, centre.y};
    const float iconScale = 0.85f * m_scale;
    // The amounts' icons are opened directly as files, while item icons go through the loader.
    stage::Sprite* iconSprite = fromSheet ? loader->CreateSprite(icon) : stage::Sprite::CreateFromFile(icon);
    if (iconSprite) {
        iconSprite->SetName("goodsIcon");
        iconSprite->SetPosition(iconAt);
        iconSprite->SetScale(iconScale);
        cell->AddChild(iconSprite, 2);
    }

    std::string frameName = "HR_wupinkuang.png";
    const char* missing = "itemIconBG";
    if (item && container == EM_ITEM_CONTAINER_GOODS) {
        const int quality = item->GetTableData().GetInt(kCommonQualityCell, 0);
        GameHelper::getItemFrameColor(quality, frameName);
        setFontColor(nameLabel, quality);
        missing = "ItemBg";
    } else if (item && container == EM_ITEM_CONTAINER_EQUIP) {
        const int quality = item->GetTableData().GetInt(kEquipQualityCell, 0);
        GameHelper::getItemFrameColor(quality, frameName);
        setFontColor(nameLabel, quality);
        missing = "equipBG";
        const auto* equip = dynamic_cast<const ItemEquip*>(item);
        // Equipment that is not an ItemEquip counts as completion 0 and gets no badge.
        const int completion = equip ? equip->GetCompletionLvl() : 0;
        if (completion > 0) {
            const std::string mark = "HR_EquipJie_" + std::to_string(completion) + ".png";
            if (stage::Sprite* badge = loader->CreateSprite(mark.c_str())) {
                badge->SetName("goodsCompletion");
                badge->SetScale(0.7f * m_scale);
                const stage::Size box = iconSprite ? iconSprite->ContentSize() : stage::Size{};
                // Half the scaled icon size moves the badge to the icon's upper left corner: for a
                // 100 by 100 icon at view scale 1 that is 42.5 to the left and 42.5 up. If the
                // icon is missing, the size is zero and the badge sits at the icon's centre.
                badge->SetPosition(iconAt.x - box.width * iconScale / 2.0f,
                                   iconAt.y + box.height * iconScale / 2.0f);
                cell->AddChild(badge, 3);
            }
        }
    }
    if (stage::Sprite* frame = loader->CreateSprite(frameName.c_str())) {
        frame->SetName("goodsFrame");
        frame->SetPosition(iconAt);
        frame->SetScale(iconScale);
        cell->AddChild(frame, 1);
    } else {
        GAME_LOG(0, "%s", missing);
    }

    stage::TextLabel* count = stage::TextLabel::Create("x" + std::to_string(number), kFont, 24.0f);
    count->SetName("goodsCount");
    count->SetAnchor(stage::Point{0.0f, 0.5f});
    count->SetPosition(centre.x - 0.15f * m_size.width, centre.y - 0.05f * m_size.height);
    count->SetColor(stage::Color3{166, 196, 23});
    cell->AddChild(count, 2);
}

// The start of a touch decides who owns it until it ends: the menu is asked first, and the table
// only if the menu declined and there are enough rows to scroll. Later phases go to that owner
// alone.
bool GetGoodsListUIView::OnTouch(const stage::TouchEvent& touch) {
    using stage::TouchPhase;
    stage::Ptr<GetGoodsListUIView> keep(this);
    if (touch.phase == TouchPhase::Began) {
        m_menuOwnsTouch = m_menu && m_menu->OnTouch(touch);
        m_tableOwnsTouch = !m_menuOwnsTouch && m_scrolling && m_table && m_table->OnTouch(touch);
        return true;  // nothing beneath the pop-up is touched
    }
    const bool last = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
    if (m_menuOwnsTouch) {
        // The flag is dropped before the menu sees the end of the touch, because that call can run
        // the confirm handler and close the pop-up. The local reference keeps the menu alive
        // through its own call.
        if (last) m_menuOwnsTouch = false;
        stage::Ptr<stage::Menu> menu = m_menu;
        if (menu) menu->OnTouch(touch);
    } else if (m_tableOwnsTouch) {
        if (last) m_tableOwnsTouch = false;
        stage::Ptr<stage::TablePane> table = m_table;
        if (table) table->OnTouch(touch);
    }
    return true;
}
