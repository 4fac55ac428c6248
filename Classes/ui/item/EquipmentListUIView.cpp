// The equipment list: binding, the three modes' lists and orders, the rows and the wear panel, the
// picks and the row buttons, the tutorial; the controller that shows and refreshes it.
#include "item/EquipmentListUIView.h"

#include <algorithm>
#include <tuple>

#include "DataPool.h"
#include "EquipBtn.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "ItemEquip.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "MenuEx.h"
#include "ObjectHero.h"
#include "SendPacket.h"
#include "TextFormat.h"
#include "item/EquipInfoView.h"
#include "item/EquipLookups.h"
#include "stage/NineSlice.h"

namespace {

using equipui::ButtonFrom;
using equipui::Click;
using equipui::kFont;
using equipui::Pool;
using equipui::Push;
using equipui::UiText;
using equipui::Window;

constexpr const char* kSourceFile = "jni/../../Classes/ui/Q_EquipmentListUIView";

constexpr int kCountText = 11000;
constexpr int kBookText = 11001;
constexpr int kWearTitle = 11002;
constexpr int kBrowseTitle = 11003;
constexpr int kMaterialTitle = 11004;
constexpr int kRefineText = 11005;
constexpr int kStrengthenText = 11006;
constexpr int kReplaceText = 11007;
constexpr int kMaterialText = 11008;
constexpr int kOwnerText = 11009;
constexpr int kWearText = 11010;

// Tutorial steps: the first row's select button, and the wear panel's strengthen button.
constexpr int kSelectSteps[] = {14, 81};
constexpr int kPanelStep = 64;

constexpr int kInfoZ = 100;
constexpr float kIconScale = 0.7f;
constexpr float kButtonScale = 0.8f;
constexpr int kClickSound = 9;

// buildRow uses the green for a piece's main attributes and the gold for the extra ones below
// them.
constexpr stage::Color3 kMainColor{50, 220, 50};
constexpr stage::Color3 kExtraColor{255, 215, 0};

stage::TextLabel* Label(const std::string& text, float size, stage::Point at, stage::Point anchor) {
    stage::TextLabel* label = stage::TextLabel::Create(text, kFont, size);
    label->SetPosition(at);
    label->SetAnchor(anchor);
    return label;
}

// The cast is unchecked, so this may only be used on nodes whose user data is an ItemEquip, as
// RowButton and the row's icon set it. A null sender gives null.
ItemEquip* PieceOf(const stage::Node* sender) {
    return sender ? static_cast<ItemEquip*>(sender->UserData()) : nullptr;
}

// A null on either side counts as different, so with no piece selected the wear list's filter
// drops nothing on this test.
bool SameGuid(const ItemEquip* a, const ItemEquip* b) {
    return a && b && a->GetGUID() == b->GetGUID();
}

// A row button of the given frames, its piece as user data.
stage::MenuButton* RowButton(const char* normal, const char* selected, const char* selector, ItemEquip& piece,
                             stage::MenuButton::Handler handler) {
    stage::MenuButton* button = ButtonFrom(normal, selected);
    // If the frames give no button, a plain one takes its place, so the row can still position it
    // and attach its handler.
    if (!button) button = stage::MenuButton::Create();
    button->SetSelectorName(selector);
    button->SetHandler(std::move(handler));
    // Only the address is kept: the piece must live as long as the row can be pressed.
    button->SetUserData(&piece);
    button->SetScale(kButtonScale);
    return button;
}

}  // namespace

// --- EquipmentListUIView --------------------------------------------------------------------------

EquipmentListUIView::EquipmentListUIView() {
    TrackAs("EquipmentListUIView");
    // The mode is read once, here. Changing equipListType later does not switch a view that
    // already exists, so an opener has to set it before the view is built.
    if (const DataPool* pool = Pool()) m_mode = pool->equipListType;
}

stage::MenuButton::Handler EquipmentListUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onButtonClose") return [this](stage::Node* sender) { onButtonClose(sender); };
    if (selector == "onButtonBookBtn") return [this](stage::Node* sender) { onButtonBook(sender); };
    return {};
}

// The strings must match the layout letter for letter, including "mMainVavg". An unlisted name
// returns false and leaves its member unbound.
bool EquipmentListUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainVavg") return assignMember(mMainVavg, node, "mMainVavg", f);
    if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    if (name == "equipBookBtn") return assignMember(m_equipBookBtn, node, "equipBookBtn", f);
    if (name == "haveEquipNum") return assignMember(m_haveEquipNum, node, "haveEquipNum", f);
    if (name == "equipBookBtnName") return assignMember(m_equipBookBtnName, node, "equipBookBtnName", f);
    if (name == "equipListTitle") return assignMember(m_equipListTitle, node, "equipListTitle", f);
    return false;
}

void EquipmentListUIView::LayoutLoaded() {
    for (stage::TextLabel* label : {m_haveEquipNum.Get(), m_equipBookBtnName.Get(), m_equipListTitle.Get()})
        if (label) label->SetFontName(kFont);
}

// Refreshes the two bars. The navigation bar is updated in each mode; in material mode the status
// bar is hidden and its update skipped.
void EquipmentListUIView::UpdateStates(bool rebuild) {
    if (mMainVavg) {
        mMainVavg->m_enabled = true;
        mMainVavg->onDataUpdate(rebuild);
    }
    if (!mMainStatus) return;
    mMainStatus->SetVisible(m_mode != kMaterial);
    if (m_mode != kMaterial) mMainStatus->onDataUpdate(rebuild);
}

// Without rebuild only the bars change. With it, the holder is replaced, which takes the wear
// panel away with it; m_panel is cleared so that it does not point at the removed node. The table
// hangs on the view itself and is replaced in createList.
void EquipmentListUIView::onDataUpdate(bool rebuild) {
    UpdateStates(rebuild);
    if (!rebuild) return;
    if (m_holder) m_holder->RemoveFromParent(true);
    m_panel = nullptr;
    m_holder = stage::Node::Create();
    m_holder->SetPosition(0, 0);
    // The holder must be in place before updateInit, because the wear mode adds its panel to it.
    AddChild(m_holder.Get());
    updateInit();
}

// Shows the book button in browse mode only, empties the list and lets the mode fill it. The
// clearing matters because the wear and material modes append to m_list.
void EquipmentListUIView::updateInit() {
    const bool browse = m_mode == kBrowse;
    if (m_equipBookBtn) m_equipBookBtn->SetVisible(browse);
    if (m_equipBookBtnName) m_equipBookBtnName->SetVisible(browse);
    m_list.clear();
    switch (m_mode) {
        case kBrowse:
            bagTypeInit();
            break;
        case kWear:
            clothTypeInit();
            break;
        case kMaterial:
            refineTypeInit();
            break;
        default:
            // No opener set a mode: nothing to list.
            break;
    }
}

void EquipmentListUIView::setTitle(int textId) {
    if (m_equipListTitle) m_equipListTitle->SetText(UiText(textId));
}

// Takes the bag's pieces without a filter, so worn ones stay in the list and in the count, whereas
// the other two modes leave them out.
void EquipmentListUIView::bagTypeInit() {
    m_list = equipui::BagPieces();
    std::sort(m_list.begin(), m_list.end(), sortEquip);
    if (m_haveEquipNum) {
        m_haveEquipNum->SetText(
            TextFormat::Format(UiText(kCountText).c_str(), static_cast<int>(m_list.size())));
        m_haveEquipNum->SetVisible(true);
    }
    if (m_equipBookBtnName) {
        m_equipBookBtnName->SetText(UiText(kBookText));
        m_equipBookBtnName->SetVisible(true);
    }
    setTitle(kBrowseTitle);
    createList(kRowWidth, kFullListHeight);
}

// Offers the unworn pieces for the selected equip point. If a piece is already selected it is
// shown apart in a panel, and the table below gets the shorter height; otherwise the table takes
// the full height.
void EquipmentListUIView::clothTypeInit() {
    const DataPool* pool = Pool();
    ItemEquip* current = pool ? pool->selectEquip : nullptr;
    const int point = pool ? pool->selectPos : 0;
    for (ItemEquip* piece : equipui::BagPieces())
        if (!SameGuid(piece, current) && !piece->isEquiped() && piece->getEquipPoint() == point)
            m_list.push_back(piece);
    // Nothing listed here is worn, so sortEquip's first key is equal throughout and the grade
    // decides first.
    std::sort(m_list.begin(), m_list.end(), sortEquip);
    setTitle(kWearTitle);
    if (!current) {
        createList(kRowWidth, kFullListHeight);
        return;
    }
    const stage::Size window = Window();
    const stage::Size size{kRowWidth * window.width, kRowHeight * window.height};
    stage::Node* panel = stage::Node::Create();
    panel->SetContentSize(size);
    panel->SetPosition(kTableX * window.width, kPanelY * window.height);
    m_holder->AddChild(panel, kPanelZ);
    m_panel = panel;
    // The panel does not scroll, so its own rectangle serves as the clip instead of the table's.
    // Passing true gives it the refine and strengthen buttons, although the mode is not browse.
    const RowButtons buttons = buildRow(*panel, *current, {panel->Position(), size}, kPanelOwnerX, true);
    createList(kRowWidth, kShortListHeight);
    // Only the panel's strengthen button can host step 64, so the guide is attached here, once
    // that button exists.
    if (guidelinesLayer::heldStep(this) == kPanelStep) guidFUNC(buttons.strengthen);
}

// Lists what can be used up to refine the selected piece: other unworn pieces of the same grade
// and equip point. For a grade 3 piece at point 2, a grade 4 piece or one at point 1 is left out.
// With nothing selected the list stays empty and no table is made.
void EquipmentListUIView::refineTypeInit() {
    const DataPool* pool = Pool();
    const ItemEquip* refined = pool ? pool->selectEquip : nullptr;
    if (refined)
        for (ItemEquip* piece : equipui::BagPieces())
            if (!SameGuid(piece, refined) && !piece->isEquiped() &&
                piece->GetstrengPinNum() == refined->GetstrengPinNum() &&
                piece->getEquipPoint() == refined->getEquipPoint())
                m_list.push_back(piece);
    std::sort(m_list.begin(), m_list.end(), sortEquip1);
    setTitle(kMaterialTitle);
    createList(kRowWidth, kFullListHeight);
}

// Compares the keys from left to right with the larger first; true ranks above false, so worn
// pieces lead. A worn grade 2 piece comes before an unworn grade 5 one. Equal keys return false
// both ways, as std::sort requires.
bool EquipmentListUIView::sortEquip(const ItemEquip* a, const ItemEquip* b) {
    auto key = [](const ItemEquip* p) {
        return std::make_tuple(p->isEquiped(), p->GetstrengPinNum(), p->GetCompletionLvl(), p->GetStart());
    };
    return key(a) > key(b);
}

// The reverse direction, for materials: the least developed pieces come first. Completion 0 with
// level 5 precedes completion 1 with level 0, since the level only breaks ties.
bool EquipmentListUIView::sortEquip1(const ItemEquip* a, const ItemEquip* b) {
    return std::make_tuple(a->GetCompletionLvl(), a->GetStart()) <
           std::make_tuple(b->GetCompletionLvl(), b->GetStart());
}

// Joins the entries two to a line: a break goes in before the third, the fifth and so on. Three
// entries give two lines, the second with one entry. No entries give an empty string, which
// buildRow uses to leave out the extra label.
std::string EquipmentListUIView::getNature(const ItemEquip* piece, int kind, int width) {
    const std::vector<std::string> entries = equipui::NatureEntries(piece, kind, width);
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0 && i % 2 == 0) text += "\n";
        text += entries[i];
    }
    return text;
}

// Must describe the same area that createList gives the table, because rows use it as their clip.
// It has no width parameter, which works as long as createList is called with kRowWidth, as the
// three modes do.
stage::Rect EquipmentListUIView::tableRect(float hf) const {
    const stage::Size window = Window();
    return {{kTableX * window.width, kTableY * window.height},
            {kRowWidth * window.width, hf * window.height}};
}

// Replaces the table with one of the given size, as fractions of the window. An empty list still
// removes the old table but makes no new one, so m_table may be null afterwards.
void EquipmentListUIView::createList(float wf, float hf) {
    if (m_table) m_table->RemoveFromParent(true);
    m_table = nullptr;
    // Stored before the reload because tableCellAtIndex works out each row's clip from it; set
    // later, the first rows would be clipped to the previous height.
    m_listHeight = hf;
    if (m_list.empty()) return;
    const stage::Size window = Window();
    m_table = stage::TablePane::Create(this, {wf * window.width, hf * window.height});
    m_table->SetAxis(stage::ScrollAxis::Vertical);
    m_table->SetPosition(kTableX * window.width, kTableY * window.height);
    m_table->SetTableListener(this);
    m_table->SetFillOrder(stage::FillOrder::TopDown);
    AddChild(m_table.Get());
    // Reloading comes last, when the list, axis, listener and fill order are set.
    m_table->Reload();
}

stage::Size EquipmentListUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    return {kRowWidth * window.width, kRowHeight * window.height};
}

std::size_t EquipmentListUIView::numberOfCellsInTableView(stage::TablePane*) {
    return m_list.size();
}

// Reuses a cell after stripping the former row's children, since buildRow only adds. An index past
// the end or a null entry returns the bare cell.
stage::TableCell* EquipmentListUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    if (cell)
        cell->RemoveAllChildren(true);
    else
        cell = stage::TableCell::Create();
    if (index >= m_list.size() || !m_list[index]) return cell;
    // The last argument is true in browse mode alone; wear and material rows get the single select
    // button instead.
    const RowButtons buttons =
        buildRow(*cell, *m_list[index], tableRect(m_listHeight), kRowOwnerX, m_mode == kBrowse);
    // The guide points at the first row only. Browse rows have no select button, so they are
    // passed over even if the step is 14 or 81.
    if (index == 0 && buttons.select) {
        const int step = guidelinesLayer::heldStep(this);
        if (std::find(std::begin(kSelectSteps), std::end(kSelectSteps), step) != std::end(kSelectSteps))
            guidFUNC(buttons.select);
    }
    return cell;
}

// Draws one piece into a table cell or the wear panel and returns the buttons it made, so the
// caller can hang the guide on one. clip is the area in which the row is visible, and ownerX
// shifts the wearer's name, which sits elsewhere in the panel than in the list.
EquipmentListUIView::RowButtons EquipmentListUIView::buildRow(stage::Node& row, ItemEquip& piece,
                                                              stage::Rect clip, float ownerX, bool browse) {
    const stage::Size window = Window();
    const stage::Point c{0.5f * kRowWidth * window.width, 0.5f * kRowHeight * window.height};
    const int grade = piece.GetstrengPinNum();
    constexpr int kBackdropZ = 0;

    stage::NineSlice* background = stage::NineSlice::CreateFromFrameName("ZV_CommonOneBg.png");
    // The background is looked up as a loaded frame first and then as a file; if both fail the row
    // is built without one.
    if (!background) background = stage::NineSlice::CreateFromFile("ZV_CommonOneBg.png");
    if (background) {
        background->SetPreferredSize({kRowWidth * window.width, kRowHeight * window.height});
        background->SetPosition(c);
        row.AddChild(background, kBackdropZ);
    }

    if (EquipBtn* icon = EquipBtn::createInst(piece.GetTableData().GetInt(37, 0), piece.GetIcon(),
                                              piece.GetCompletionLvl())) {
        // The icon gets the same visible area as the button menu further down, because both take
        // presses and move with the row.
        icon->setViewRect(clip);
        icon->addStrengLevel(piece.GetStart());
        icon->SetPosition(c.x - 0.38f * window.width, c.y);
        // onButtonInfo reads the piece from here, so the icon needs this as much as the buttons
        // do.
        icon->SetUserData(&piece);
        icon->setSelector(this, &EquipmentListUIView::onButtonInfo);
        icon->SetScale(kIconScale);
        row.AddChild(icon, kBackdropZ + 1);
    } else {
        GAME_LOG(0, "equipment list: no icon for piece %d", piece.GetTableId());
    }

    stage::TextLabel* name = Label(piece.GetEName(-1), 22,
                                   {c.x - 0.3f * window.width, c.y + 0.035f * window.height}, {0.0f, 0.5f});
    GameHelper::setFontColor(name, grade);
    row.AddChild(name);
    GameHelper::addStarToHeroOrItem(&row, {c.x + 0.15f * window.width, c.y + 0.045f * window.height}, grade,
                                    0);

    // A piece marked as worn but without an owner hero simply gets no name line.
    if (piece.isEquiped())
        if (const ObjectHero* wearer = piece.getOwnerHero()) {
            stage::TextLabel* owner =
                Label(TextFormat::Format(UiText(kOwnerText).c_str(), wearer->GetName(-1)), 18,
                      {c.x + ownerX * window.width, c.y + 0.022f * window.height}, {0.0f, 1.0f});
            GameHelper::setFontColor(owner, wearer->GetQuality());
            row.AddChild(owner);
        }

    stage::TextLabel* main = Label(getNature(&piece, 1), 22, {c.x - 0.3f * window.width, c.y}, {0.0f, 0.5f});
    main->SetColor(kMainColor);
    row.AddChild(main);
    if (const std::string extra = getNature(&piece, 0); !extra.empty()) {
        // The extra text hangs from the lower edge of the main text. The main label is centred on
        // its position, so half its height is subtracted: at y 50 and 40 high, the extra text
        // starts at 30 and grows downward from there.
        stage::TextLabel* label =
            Label(extra, 22, {main->Position().x, main->Position().y - 0.5f * main->ContentSize().height},
                  {0.0f, 1.0f});
        label->SetColor(kExtraColor);
        row.AddChild(label);
    }

    MenuPEx* menu = MenuPEx::create(clip);
    menu->SetPosition(0, 0);
    row.AddChild(menu);
    const stage::Point b{c.x + 0.3f * window.width, c.y - 0.035f * window.height};
    // Captions are children of the row, not of the buttons, so they are not scaled with them and
    // need their own position and a higher z to stay readable.
    auto caption = [&](int textId, stage::Point at) {
        row.AddChild(Label(UiText(textId), 22, at, {0.5f, 0.5f}), kBackdropZ + kCaptionZ);
    };
    RowButtons buttons;
    if (browse) {
        buttons.refine = RowButton("ZV_Public_Btn_Com_Yellow.png", "ZV_Public_Btn_Com_Yellow_Sel.png",
                                   "onButtonRefine", piece, [this](stage::Node* s) { onButtonRefine(s); });
        // The two browse buttons share point b: refine ends there with its right edge and
        // strengthen begins there with its left edge.
        buttons.refine->SetAnchor({1.0f, 0.5f});
        buttons.refine->SetPosition(b);
        menu->AddChild(buttons.refine);
        // The factor 0.4 is half of kButtonScale. A button 100 wide is drawn 80 wide, so its
        // middle lies 40 from b. Changing the scale means changing this factor, here and for the
        // strengthen caption.
        caption(kRefineText, {b.x - 0.4f * buttons.refine->ContentSize().width, b.y});
        buttons.strengthen =
            RowButton("ZV_Public_Btn_Common.png", "ZV_Public_Btn_Common_Sel.png", "onButtonUpdate", piece,
                      [this](stage::Node* s) { onButtonUpdate(s); });
        buttons.strengthen->SetAnchor({0.0f, 0.5f});
        buttons.strengthen->SetPosition(b);
        menu->AddChild(buttons.strengthen);
        caption(kStrengthenText, {b.x + 0.4f * buttons.strengthen->ContentSize().width, b.y});
        return buttons;
    }
    buttons.select = RowButton("ZV_Public_Btn_Common.png", "ZV_Public_Btn_Common_Sel.png", "onButtonSel",
                               piece, [this](stage::Node* s) { onButtonSel(s); });
    buttons.select->SetPosition(b);
    menu->AddChild(buttons.select);
    const DataPool* pool = Pool();
    const bool replacing = pool && pool->selectEquip;
    // In wear mode the caption depends on the pool's selected piece: "replace" text if there is
    // one, "wear" text if not. In the other modes that reach this point it is the material text.
    caption(m_mode == kWear ? (replacing ? kReplaceText : kWearText) : kMaterialText, b);
    return buttons;
}

void EquipmentListUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_EQUIP_LIST_CLOSE);
    Click();
}

// The book type is written before the event goes out, so it is already set when the book screen
// opens.
void EquipmentListUIView::onButtonBook(stage::Node*) {
    if (DataPool* pool = Pool()) pool->handBookType = 1;
    Push(GAME_EVENT_EQUIPMENTTUJIAN_SHOW);
    Click();
}

void EquipmentListUIView::onButtonUpdate(stage::Node* sender) {
    ItemEquip* piece = PieceOf(sender);
    DataPool* pool = Pool();
    if (!piece || !pool) return;
    // The selection is stored first because the pushed event carries no piece; the pool is where
    // it is handed over.
    pool->selectEquip = piece;
    Push(GAME_EVENT_EQUIP_STRENG_SHOW);
    Click(kClickSound);
}

void EquipmentListUIView::onButtonRefine(stage::Node* sender) {
    ItemEquip* piece = PieceOf(sender);
    DataPool* pool = Pool();
    if (!piece || !pool) return;
    // Clears any material picked earlier, so that it is not carried over to the piece now being
    // refined.
    pool->selectItem = nullptr;
    pool->selectEquip = piece;
    Push(GAME_EVENT_EQUIP_FEFINE_SHOW);
    Click(kClickSound);
}

// Acts on the pick according to the mode: wear sends a request to the server, material stores the
// piece in the pool. Both then close the list and have the refine screen update. A missing piece
// or pool leaves the list open.
void EquipmentListUIView::onButtonSel(stage::Node* sender) {
    ItemEquip* picked = PieceOf(sender);
    DataPool* pool = Pool();
    if (!picked || !pool) return;
    if (m_mode == kWear) {
        // Without a hero there is nothing to wear the piece on.
        if (ObjectHero* hero = pool->selectHero) {
            // The request names the hero's whole new equipment: the piece at the picked point is replaced.
            std::vector<const Item*> pieces;
            // Keeps what the hero wears at other points and skips empty slots. With pieces at
            // points 1, 2 and 3 and a pick for point 2, the request holds those at 1 and 3 plus
            // the picked one.
            for (int slot = 0; slot < ObjectHero::kEquipSlots; ++slot) {
                const ItemEquip* worn = hero->GetEquip(slot, false);
                if (worn && worn->getEquipPoint() != picked->getEquipPoint()) pieces.push_back(worn);
            }
            pieces.push_back(picked);
            // The second list runs parallel to the first, with an amount of 1 for each piece, so
            // the two must stay the same length.
            SendLogicPacket::UseItem(pieces, std::vector<int>(pieces.size(), 1), hero);
        } else {
            GAME_LOG(0, "equipment list: a piece was picked to wear with no hero selected");
        }
    } else if (m_mode == kMaterial) {
        // Must be stored before the update event below is pushed, since that event does not carry
        // the piece.
        pool->selectItem = picked;
    }
    Push(GAME_EVENT_EQUIP_LIST_CLOSE);
    Push(GAME_EVENT_EQUIP_FEFINE_UPDATA);
    Click(kClickSound);
}

// Opens the details of the icon's piece as a child of this view, at a z of 100 to lie over the
// rows and the panel. If no details view is created, nothing happens.
void EquipmentListUIView::onButtonInfo(stage::Node* sender) {
    ItemEquip* piece = PieceOf(sender);
    if (!piece) return;
    if (EquipInfoView* info = EquipInfoView::createWithItemEquip(piece)) AddChild(info, kInfoZ);
}

void EquipmentListUIView::guidFUNC(stage::Node* button) {
    using Hook = guidelinesLayer::Hook<EquipmentListUIView>;
    // Pairs each step with the handler its button would run. A step listed here has no effect
    // until a caller also checks for it: tableCellAtIndex does so for the two select steps,
    // clothTypeInit for the panel's.
    static const Hook kHooks[] = {
        {kSelectSteps[0], &EquipmentListUIView::onButtonSel},
        {kSelectSteps[1], &EquipmentListUIView::onButtonSel},
        {kPanelStep, &EquipmentListUIView::onButtonUpdate},
    };
    guidelinesLayer::hostGuide(this, kHooks, m_guideLayer, button);
}

stage::LayoutReader::Factory EquipmentListUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(EquipmentListUIView::create()); };
}

// --- EquipmentListUI ------------------------------------------------------------------------------

EquipmentListUI::EquipmentListUI() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

// Besides its own show, update and close events the controller listens for the guide event, which
// OnGameEvent treats separately.
void EquipmentListUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_EQUIP_LIST_SHOW, GAME_EVENT_EQUIP_LIST_UPDATA,
                             GAME_EVENT_EQUIP_LIST_CLOSE, GAME_EVNET_GUIDE_SHOW})
        m_careEvents.push_back(id);
}

void EquipmentListUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // An event taken as one of the screen's own ends here, so the guide check below sees only the
    // rest.
    if (TakeScreenEvent(
            event, {GAME_EVENT_EQUIP_LIST_SHOW, GAME_EVENT_EQUIP_LIST_UPDATA, GAME_EVENT_EQUIP_LIST_CLOSE}))
        return;
    // TakeGuideStep is called only once the id has matched; the list is shown or refreshed only if
    // it accepts the step. The refresh rebuilds the rows, and that is what attaches the guide to a
    // button.
    if (event->define->id == GAME_EVNET_GUIDE_SHOW && TakeGuideStep(event)) ShowOrRefresh();
}

void EquipmentListUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<EquipmentListUIView>(kLayoutFile, kViewClass); });
}

// Rebuilds fully each time. The check comes first because the cast assumes that m_view is the view
// OnCreate built.
void EquipmentListUI::UpData() {
    if (!CanRefresh()) return;
    static_cast<EquipmentListUIView*>(m_view)->onDataUpdate(true);
}
