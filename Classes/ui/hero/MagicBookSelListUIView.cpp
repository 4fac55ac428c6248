// The hero choice: binding, the sorted candidates, their cells and the select button.
#include "hero/MagicBookSelListUIView.h"

#include <algorithm>

#include "EventSystem.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "MenuEx.h"
#include "ObjectHero.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "campaign/CampaignLookups.h"
#include "hero/MagicBookLookups.h"
#include "hero/MagicBookMainUIView.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"

using namespace magicbook;
using campaignui::Click;
using campaignui::Push;
using campaignui::UiText;
using campaignui::Window;

namespace {

// Lists the heroes that can fill one level of a slot and hands the pick back to the book view. The
// book view stores the level's row key in CREATE_LAYER_BOOKHEROID before it asks for this screen.
// A refresh looks up that row, collects and sorts the matching heroes and builds a table with one
// row for each. A row's button carries its position in the sorted list, which leads back to the
// hero, and the hero's GUID goes into the book view's static member before the close event is
// pushed.
constexpr const char* kSourceFile = "jni/../../Classes/ui/MagicBookSelListUIView";

}  // namespace

// The slot's base key plus the level to fill. It is read again on each refresh, and a key with no
// row leaves the list empty.
int MagicBookSelListUIView::CREATE_LAYER_BOOKHEROID = 0;

MagicBookSelListUIView::MagicBookSelListUIView() {
    TrackAs("MagicBookSelListUIView");
}

MagicBookSelListUIView::~MagicBookSelListUIView() {
    if (m_table) m_table->SetSource(nullptr);
}

stage::MenuButton::Handler MagicBookSelListUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onButtonClose") return [this](stage::Node* sender) { onButtonClose(sender); };
    return {};
}

bool MagicBookSelListUIView::BindMember(const std::string& name, stage::Node* node) {
    if (name == "mTitleLB") return assignMember(mTitleLB, node, "mTitleLB", kSourceFile);
    return false;
}

void MagicBookSelListUIView::LayoutLoaded() {
    if (mTitleLB) {
        mTitleLB->SetFontName(kFont);
        mTitleLB->SetText(UiText(kTitleText));
    }
    onDataUpdate(true);
}

// Chooses the text pattern and the hero's value by the same type. The pattern's conversion has to
// match the argument passed, so HP and attack, passed as long long, need patterns for that width.
void MagicBookSelListUIView::setAttrStr(std::string& text, int type, const ObjectHero& hero) {
    const char* pattern = UtilTools::GET_TEXT_FROM_LANG(kAttrTextBase + type, 1);
    switch (type) {
        case kHP:
            text = TextFormat::Format(pattern, static_cast<long long>(hero.GetHP()));
            return;
        case kArmor:
            text = TextFormat::Format(pattern, hero.GetArmor());
            return;
        case kReduce:
            text = TextFormat::Format(pattern, hero.GetReduce());
            return;
        case kPenetra:
            text = TextFormat::Format(pattern, hero.GetPenetra());
            return;
        case kMagicReduce:
            text = TextFormat::Format(pattern, hero.GetMagicReduce());
            return;
        case kCrit:
            text = TextFormat::Format(pattern, hero.GetCrit());
            return;
        case kToughness:
            text = TextFormat::Format(pattern, hero.GetToughness());
            return;
        case kHit:
            text = TextFormat::Format(pattern, hero.GetHit());
            return;
        case kDodge:
            text = TextFormat::Format(pattern, hero.GetDodge());
            return;
        case kVampire:
            text = TextFormat::Format(pattern, hero.GetVampire());
            return;
        case kRebound:
            text = TextFormat::Format(pattern, hero.GetRebound());
            return;
        case kStun:
            text = TextFormat::Format(pattern, hero.GetStun());
            return;
        case kResStun:
            text = TextFormat::Format(pattern, hero.GetResStun());
            return;
        // Takes attack and any type without a case of its own. The pattern is fetched again with
        // kAttack, so that the text and the value still belong together for an unknown type.
        default:
            text = TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(kAttrTextBase + kAttack, 1),
                                      static_cast<long long>(hero.GetPhysicAttack()));
            return;
    }
}

bool MagicBookSelListUIView::sortFaction(const ObjectHero* a, const ObjectHero* b) {
    // Puts the highest fight value first. The comparison must stay strict: std::stable_sort needs
    // false both ways for equal heroes, which >= would break.
    return a->getNewHeroFightValue() > b->getNewHeroFightValue();
}

void MagicBookSelListUIView::onDataUpdate(bool) {
    // The old table goes before the list is cleared, because its row count and cells are taken
    // from m_candidates.
    if (m_table) {
        m_table->SetSource(nullptr);
        m_table->RemoveFromParent(true);
        m_table = nullptr;
    }
    m_candidates.clear();
    const DBRecord row = SlotRow(CREATE_LAYER_BOOKHEROID);
    if (!row) return;
    // Kept in members because buildCell runs later, as rows come into view, and shows these two
    // attributes for its hero.
    m_type1 = row.GetInt(kSlotType1Cell, 0);
    m_type2 = row.GetInt(kSlotType2Cell, 0);
    m_candidates = FreeHeroes(row.GetInt(kSlotHeroCell, -1), true);
    // Heroes with equal fight value keep the order in which FreeHeroes returned them.
    std::stable_sort(m_candidates.begin(), m_candidates.end(), sortFaction);
    // With no candidates the view stays open with its title and no table.
    if (m_candidates.empty()) return;
    const stage::Size window = Window();
    m_table = stage::TablePane::Create(this, {kTableWidth * window.width, kTableHeight * window.height});
    m_table->SetAxis(stage::ScrollAxis::Vertical);
    m_table->SetFillOrder(stage::FillOrder::TopDown);
    m_table->SetTableListener(this);
    // Splits the leftover width evenly: a table 0.8 of the window wide would leave 0.1 on each
    // side.
    m_table->SetPosition((window.width - kTableWidth * window.width) / 2.0f, kTableY * window.height);
    AddChild(m_table.Get());
    m_table->Reload();
}

std::size_t MagicBookSelListUIView::numberOfCellsInTableView(stage::TablePane*) {
    return m_candidates.size();
}

stage::Size MagicBookSelListUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    // The gap belongs to the row but not to the size buildCell draws in, so it shows as empty
    // space between backgrounds. It is a fixed amount and does not grow with the window.
    return {kTableWidth * window.width, kCellHeight * window.height + kCellGap};
}

stage::TableCell* MagicBookSelListUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table->DequeueCell();
    if (!cell) cell = stage::TableCell::Create();
    cell->RemoveAllChildren(true);
    // buildCell dereferences the candidate without a check of its own, so the index is tested
    // here. One past the list gives an empty cell.
    if (index < m_candidates.size()) buildCell(cell, index);
    return cell;
}

void MagicBookSelListUIView::buildCell(stage::TableCell* cell, std::size_t index) {
    const ObjectHero& hero = *m_candidates[index];
    const stage::Size window = Window();
    const stage::Size size{kTableWidth * window.width, kCellHeight * window.height};
    const DBRecord heroRow = HeroRow(hero.GetTableID());

    // Tries a sprite frame first and then a file of the same name. If both fail, the row is built
    // without a background.
    stage::NineSlice* background = stage::NineSlice::CreateFromFrameName("ZV_CommonOneBg.png");
    if (!background) background = stage::NineSlice::CreateFromFile("ZV_CommonOneBg.png");
    if (background) {
        background->SetPreferredSize(size);
        background->SetPosition(size.width / 2.0f, size.height / 2.0f);
        cell->AddChild(background);
    }
    const stage::Point headAt{0.13f * size.width, 0.5f * size.height};
    if (stage::Sprite* head = Picture(std::string("zhfx_") + heroRow.GetText(kHeroArtCell, ""))) {
        head->SetPosition(headAt);
        head->SetScale(kHeadScale);
        cell->AddChild(head);
    }
    // Frame pictures are numbered one below the quality, so quality 3 uses
    // ZV_Public_HeroIcon_2.png. The frame shares the head's position and scale and is added after
    // it, so that it lies over the head.
    if (stage::Sprite* frame =
            Picture(TextFormat::Format("ZV_Public_HeroIcon_%d.png", hero.GetQuality() - 1))) {
        frame->SetPosition(headAt);
        frame->SetScale(kHeadScale);
        cell->AddChild(frame);
    }
    const float textX = 0.25f * window.width;
    stage::TextLabel* name = stage::TextLabel::Create(heroRow.GetText(kHeroNameCell, ""), kFont, 26);
    name->SetAnchor({0.0f, 0.5f});
    name->SetPosition(textX, 0.75f * size.height);
    GameHelper::setFontColor(name, hero.GetQuality());
    cell->AddChild(name);
    // The pairs join a bonus type with its height in the row, going on in even steps from the name
    // at 0.75.
    const std::pair<int, float> lines[] = {{m_type1, 0.5f}, {m_type2, 0.25f}};
    for (const auto& [type, height] : lines) {
        std::string text;
        setAttrStr(text, type, hero);
        stage::TextLabel* line = stage::TextLabel::Create(text, kFont, 20);
        line->SetAnchor({0.0f, 0.5f});
        line->SetPosition(textX, height * size.height);
        cell->AddChild(line);
    }

    // Repeats the table's position and size from onDataUpdate, in window coordinates and not those
    // of the cell. The two must change together.
    MenuPEx* menu =
        MenuPEx::create({{(window.width - kTableWidth * window.width) / 2.0f, kTableY * window.height},
                         {kTableWidth * window.width, kTableHeight * window.height}});
    menu->SetPosition(0, 0);
    stage::MenuButton* button = stage::MenuButton::Create(Picture("ZV_Public_Btn_Common.png"),
                                                          Picture("ZV_Public_Btn_Common_Sel.png"),
                                                          Picture("ZV_Public_Btn_Common_Gray.png"));
    button->SetPosition(0.83f * size.width, 0.5f * size.height);
    // The position in m_candidates, read back by onButtonSelect. It stays right because
    // onDataUpdate replaces the list and the table together.
    button->SetTag(static_cast<int>(index));
    button->SetSelectorName("onButtonSelect");
    button->SetHandler([this](stage::Node* sender) { onButtonSelect(sender); });
    stage::TextLabel* caption = stage::TextLabel::Create(UiText(kSelectText), kFont, 24);
    // The caption is a child of the button, so half the button's own size puts it in the middle.
    caption->SetPosition(button->ContentSize().width / 2.0f, button->ContentSize().height / 2.0f);
    button->AddChild(caption, 5);
    menu->AddChild(button);
    cell->AddChild(menu);
}

void MagicBookSelListUIView::onButtonSelect(stage::Node* sender) {
    if (!sender) return;
    const int index = sender->Tag();
    // A tag outside the list is logged and the screen stays open, with the earlier choice
    // unchanged.
    if (index < 0 || index >= static_cast<int>(m_candidates.size())) {
        GAME_LOG(0, "magic book list: no candidate %d", index);
        return;
    }
    // Hands the hero over by GUID and not by position, because setButtonSelect matches it against
    // a candidate list of its own. It is stored before the close event is pushed, so it is in
    // place for whatever handles that event.
    MagicBookMainUIView::CREATE_LAYER_HEROGUID = m_candidates[static_cast<std::size_t>(index)]->GetGUID();
    Push(GAME_EVENT_MAGIC_BOOK_SELLIST_CLOSE);
    Click();
}

// Leaves the GUID in the book view alone, so a hero chosen earlier stays chosen.
void MagicBookSelListUIView::onButtonClose(stage::Node* sender) {
    if (!sender) return;
    Push(GAME_EVENT_MAGIC_BOOK_SELLIST_CLOSE);
    Click();
}

stage::LayoutReader::Factory MagicBookSelListUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(MagicBookSelListUIView::create()); };
}

// --- MagicBookSelListUI ---------------------------------------------------------------------------

MagicBookSelListUI::MagicBookSelListUI() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

void MagicBookSelListUI::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_MAGIC_BOOK_SELLIST_SHOW);
    m_careEvents.push_back(GAME_EVENT_MAGIC_BOOK_SELLIST_UPDATE);
    m_careEvents.push_back(GAME_EVENT_MAGIC_BOOK_SELLIST_CLOSE);
}

void MagicBookSelListUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // An update collects the candidates again in the open view; show and close are left to
    // TakeScreenEvent.
    if (event->define->id == GAME_EVENT_MAGIC_BOOK_SELLIST_UPDATE) {
        UpdateData();
        return;
    }
    TakeScreenEvent(event,
                    {GAME_EVENT_MAGIC_BOOK_SELLIST_SHOW, kNoEvent, GAME_EVENT_MAGIC_BOOK_SELLIST_CLOSE});
}

void MagicBookSelListUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<MagicBookSelListUIView>(kLayoutFile, kViewClass); });
}

void MagicBookSelListUI::UpdateData() {
    if (!CanRefresh()) return;
    // Relies on OnCreate having built m_view as this class, since static_cast does not check it.
    static_cast<MagicBookSelListUIView*>(m_view)->onDataUpdate(true);
}
