// The hero picker: the candidates of each use, their two orders, the rows, picks and take-outs.
#include "hero/HeroReplaceUIView.h"

#include <algorithm>
#include <tuple>

#include "DataPool.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "GuideData.h"
#include "HeroIcon.h"
#include "MenuEx.h"
#include "ObjectHero.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "TextFormat.h"
#include "UISystem.h"
#include "hero/HeroLookups.h"
#include "hero/HeroRules.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"

namespace {

using heroui::Click;
using heroui::kClickCommon;
using heroui::kClickSelect;
using heroui::Pool;
using heroui::Push;
using heroui::UiText;
using heroui::Window;

// Lists the player's heroes that fit the picker's current use and carries out the taps on their
// rows. DataPool says what the picker is for (replaceType) and which hero or position it serves
// (selectHero, selectPos), so the opener sets these before the show event. onDataUpdate takes the
// current hero, has loadHeroList filter and sort the candidates, then rebuilds the current row and
// the table, whose rows come from tableCellAtIndex. Each row button carries its hero as user data;
// its handler reads that back, sends a line-up or writes to DataPool, and pushes an event.
constexpr const char* kSourceFile = "jni/../../Classes/ui/HeroReplaceUIView";
constexpr const char* kButton = "ZV_Public_Btn_Common.png";
constexpr const char* kButtonSelected = "ZV_Public_Btn_Common_Sel.png";
constexpr const char* kYellowButton = "ZV_Public_Btn_Com_Yellow.png";
constexpr const char* kYellowButtonSelected = "ZV_Public_Btn_Com_Yellow_Sel.png";
constexpr const char* kLineupBadge = "ZV_HeroFighting_sp.png";
constexpr const char* kCompanionBadge = "ZV_HeroFighting_sp1.png";
constexpr stage::Color3 kShareColour{50, 220, 50};
constexpr int kHeroKindCell = 1;  // HeroAttr
constexpr float kRowFont = 24.0f;
constexpr float kFriendFont = 20.0f;
constexpr float kCaptionFont = 22.0f;

// The cast is unchecked, so a sender's user data has to be an ObjectHero pointer or null.
// rowButton and rowHero store it that way, and the pointer is borrowed from the player's data.
ObjectHero* HeroOf(const stage::Node* sender) {
    return sender ? static_cast<ObjectHero*>(sender->UserData()) : nullptr;
}

// The kind is shared by all copies of a hero, unlike the GUID that SameHero compares. A row
// without the cell gives -1.
int KindOf(const ObjectHero& hero) {
    return hero.GetTableData().GetInt(kHeroKindCell, -1);
}

bool InLineup(const ObjectHero* hero, EN_HUMAN_MATRIX_TYPE matrix) {
    const ObjectSelf* self = heroui::Self();
    return self && self->HeroIsBattle(hero, matrix);
}

// Identity goes by GUID, not by pointer, so two objects for one hero still match. Null matches
// nothing, not even another null, so an empty position is never taken for the hero in question.
bool SameHero(const ObjectHero* a, const ObjectHero* b) {
    return a && b && a->GetGUID() == b->GetGUID();
}

// A label of the row font, anchored at its left edge.
stage::TextLabel* LeftLabel(stage::Node* node, const std::string& text, float size, stage::Point at) {
    stage::TextLabel* label = stage::TextLabel::Create(text, heroui::kFont, size);
    label->SetAnchor({0.0f, 0.5f});
    label->SetPosition(at);
    node->AddChild(label);
    return label;
}

// A caption and its value on one line, the value from the caption's right edge.
void CaptionAndValue(stage::Node* node, int caption, const std::string& value, float size, stage::Point at,
                     const stage::Color3* colour) {
    stage::TextLabel* left = LeftLabel(node, UiText(caption), size, at);
    // The drawn width is the content size times the scale: a caption at x 100 with width 60 and
    // scale 0.5 puts the value at x 130.
    stage::TextLabel* right =
        LeftLabel(node, value, size, {at.x + left->ContentSize().width * left->ScaleX(), at.y});
    if (colour) {
        left->SetColor(*colour);
        right->SetColor(*colour);
    }
}

// The badge of a hero fielded in line-up 0 or among the companions, its top-right corner on the cell's.
void Badge(stage::Node* node, stage::Size size, const char* file) {
    stage::Sprite* badge = heroui::SpriteFrom(file);
    if (!badge) return;
    badge->SetAnchor({1.0f, 1.0f});
    badge->SetPosition(size.width, size.height);
    node->AddChild(badge);
}

}  // namespace

HeroReplaceUIView::HeroReplaceUIView() {
    TrackAs("HeroReplaceUIView");
}

HeroReplaceUIView::~HeroReplaceUIView() {
    // The table was created with this view as its data source. The link is cut here so that a
    // table still held elsewhere can't ask a destroyed view for cells.
    if (m_table) m_table->SetSource(nullptr);
}

bool HeroReplaceUIView::init() {
    return BaseView::init();
}

stage::MenuButton::Handler HeroReplaceUIView::ResolveSelector(const std::string& selector) {
    // These strings have to match the layout's selector names letter for letter, including the
    // lower-case "b" here. An unknown name gets an empty handler.
    if (selector == "onbuttonClose") return [this](stage::Node* sender) { onButtonClose(sender); };
    if (selector == "onButtonBookBtn") return [this](stage::Node* sender) { onButtonBook(sender); };
    return {};
}

bool HeroReplaceUIView::BindMember(const std::string& member, stage::Node* node) {
    const char* f = kSourceFile;
    if (member == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    if (member == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    if (member == "titleTxt") return assignMember(titleTxt, node, "titleTxt", f);
    if (member == "haveHeroNum") return assignMember(haveHeroNum, node, "haveHeroNum", f);
    if (member == "heroBookBtnName") return assignMember(heroBookBtnName, node, "heroBookBtnName", f);
    if (member == "heroBookBtn") return assignMember(heroBookBtn, node, "heroBookBtn", f);
    return false;
}

// The use is read from DataPool on each call and not cached, so rows and tap handlers follow the
// value of that moment. Changing replaceType while the picker is open would make a tap run another
// use's case than the one its row was built for.
int HeroReplaceUIView::use() const {
    const DataPool* pool = Pool();
    return pool ? pool->replaceType : -1;
}

void HeroReplaceUIView::onDataUpdate(bool full) {
    if (!full) return;
    if (mMainNavg) {
        mMainNavg->onDataUpdate(true);
        mMainNavg->m_enabled = true;
    }
    if (mMainStatus) mMainStatus->onDataUpdate(true);
    const int kind = use();
    const bool levelUp = kind == kLevelUp;
    // Set before loadHeroList, whose replace and material filters compare candidates with it.
    // Level-up has no current hero, so a selectHero left by an earlier tap is ignored there.
    m_current = nullptr;
    if (!levelUp)
        if (const DataPool* pool = Pool()) m_current = pool->selectHero;
    if (heroBookBtn) heroBookBtn->SetVisible(levelUp);
    for (stage::TextLabel* label : {haveHeroNum.Get(), heroBookBtnName.Get()}) {
        if (!label) continue;
        if (levelUp) heroui::SetFont(label);
        label->SetVisible(levelUp);
    }
    if (levelUp && heroBookBtnName) heroBookBtnName->SetText(UiText(kBookText));
    if (titleTxt) {
        heroui::SetFont(titleTxt.Get());
        titleTxt->SetText(UiText(kind == kCompanion ? kCompanionTitleText : levelUp ? kLevelUpTitleText : kTitleText));
    }
    loadHeroList();

    // The row of the previous refresh goes first, also when the new use shows none; the tag is
    // what finds it again.
    RemoveChildByTag(kCurrentRowTag, true);
    const stage::Size window = Window();
    const stage::Size cell{kRowWidth * window.width, kRowHeight * window.height};
    const bool currentRow = m_current && (kind == kAddToLineup || kind == kReplace || kind == kCompanion);
    if (currentRow) {
        stage::Node* row = stage::Node::Create();
        row->SetPosition(kRowX * window.width, kCurrentRowY * window.height);
        AddChild(row, 0, kCurrentRowTag);
        if (kind == kCompanion)
            loadTableCellFriend(row, cell, m_current, true);
        else
            loadTableCellGeneral(row, cell, m_current);
    }
    if (m_table) {
        // The old table is detached from this view before it is removed, so it can't ask for cells
        // of the list that has just been rebuilt.
        m_table->SetSource(nullptr);
        m_table->RemoveFromParent(true);
        m_table = nullptr;
    }
    // With no candidates there is no table at all, and m_table stays null; tableRect and the
    // destructor allow for that.
    if (m_candidates.empty()) return;
    // The short table leaves room for the current row above it. Material use has a current hero
    // but draws no such row, and level-up has no current hero, so both take the tall one.
    const float height = m_current && kind != kMaterial ? kShortTable : kTallTable;
    m_table = stage::TablePane::Create(this, {kRowWidth * window.width, height * window.height});
    m_table->SetAxis(stage::ScrollAxis::Vertical);
    m_table->SetFillOrder(stage::FillOrder::TopDown);
    m_table->SetTableListener(this);
    // Size and position are settled before Reload, because each row's menu is created with the
    // rectangle that tableRect reads from the table.
    m_table->SetPosition(kRowX * window.width, kTableY * window.height);
    AddChild(m_table.Get());
    m_table->Reload();
}

// Asks by kind, not by hero, so a second copy of a fielded hero counts as present. Any matrix
// other than the companions' is answered from the battle line-up.
bool HeroReplaceUIView::checkFightHero(int kind, int matrix) {
    const PlayerData* player = heroui::OwnPlayer();
    if (!player) return false;
    const std::vector<ObjectHero*>& list =
        matrix == EN_HUMAN_MATRIX_FRIEND ? player->GetFriendTroopsList() : player->GetFightHero(EN_HUMAN_MATRIX_BATTLE);
    return std::any_of(list.begin(), list.end(), [kind](const ObjectHero* hero) { return hero && KindOf(*hero) == kind; });
}

// Refills m_candidates from the normal hero container. The pointers are borrowed, so the list is
// good only while those heroes exist and is rebuilt on each full refresh. An unknown use lists
// nothing.
void HeroReplaceUIView::loadHeroList() {
    m_candidates.clear();
    ObjectSelf* self = heroui::Self();
    if (!self || !self->GetPlayerData()) {
        GAME_LOG(0, "hero picker: no signed player; the list stays empty");
        return;
    }
    const int kind = use();
    m_pickCaption = kind == kReplace ? kPickText : kind == kMaterial ? kMaterialPickText
                                              : kind == kCompanion ? kCompanionPickText
                                                                   : m_pickCaption;
    const ObjectHero* current = m_current;
    const int size = static_cast<int>(self->GetHeroVectorSize(EM_HERO_CONTAINER_NORMAL));
    for (int i = 0; i < size; ++i) {
        ObjectHero* hero = self->getHero(i, EM_HERO_CONTAINER_NORMAL);
        // A hero whose data has not arrived is left out, since the filters and the sort below read
        // its attributes.
        if (!hero || !hero->IsDataReady()) continue;
        const int heroKind = KindOf(*hero);
        bool listed = false;
        switch (kind) {
            case kAddToLineup:
                // Adding must not put two heroes of one kind into the battle line-up, so a copy of
                // a fielded hero is not offered.
                listed = !hero->IsUseHero(1) && !checkFightHero(heroKind, EN_HUMAN_MATRIX_BATTLE);
                break;
            case kReplace:
                // No check by kind here, unlike when adding: a replacement may be a copy of a hero
                // in the line-up, as long as it is not fielded itself and is not the hero being
                // replaced.
                listed = !InLineup(hero, EN_HUMAN_MATRIX_BATTLE) && !hero->IsUseHero(1) && !SameHero(hero, current);
                break;
            case kMaterial:
                // Material has to share the current hero's quality and be unawakened: for a
                // quality 4 hero, a quality 4 hero at awakening level 0 qualifies, while one at
                // level 1 or of quality 5 does not. Without a current hero the list stays empty.
                listed = current && hero->GetQuality() == current->GetQuality() &&
                         !InLineup(hero, EN_HUMAN_MATRIX_BATTLE) && !hero->IsUseHero(0) && hero->GetAwakeLevel() < 1 &&
                         !SameHero(hero, current);
                break;
            case kCompanion:
                // A companion's kind may occur neither among the companions nor in the battle
                // line-up, so both lists are checked.
                listed = !InLineup(hero, EN_HUMAN_MATRIX_BATTLE) && !hero->IsUseHero(1) &&
                         !checkFightHero(heroKind, EN_HUMAN_MATRIX_FRIEND) &&
                         !checkFightHero(heroKind, EN_HUMAN_MATRIX_BATTLE);
                break;
            case kLevelUp:
                listed = true;
                break;
            default:
                break;
        }
        if (listed) m_candidates.push_back(hero);
    }
    // Sorting comes after filtering, so the comparators meet no null and no hero without data.
    // Material use has its own order, which puts the least developed heroes first.
    std::sort(m_candidates.begin(), m_candidates.end(), kind == kMaterial ? sortHeroEvolve : sortHeroLeft);
    if (kind == kLevelUp && haveHeroNum)
        haveHeroNum->SetText(TextFormat::Format(UiText(kCountText).c_str(), static_cast<int>(m_candidates.size())));
}

// Battle heroes come first, then companions, then the rest. Within a group, higher quality wins,
// then growth rate, level and table id. For example, a quality 3 battle hero stands before a
// quality 5 companion, but after a quality 4 battle hero. Full ties return false both ways, as
// std::sort requires.
bool HeroReplaceUIView::sortHeroLeft(const ObjectHero* a, const ObjectHero* b) {
    if (!a || !b) return false;
    const auto group = [](const ObjectHero* hero) {
        return InLineup(hero, EN_HUMAN_MATRIX_BATTLE) ? 0 : InLineup(hero, EN_HUMAN_MATRIX_FRIEND) ? 1 : 2;
    };
    const int ga = group(a), gb = group(b);
    if (ga != gb) return ga < gb;
    return std::make_tuple(a->GetQuality(), a->GetGrowRate(), a->GetLevel(), a->GetTableID()) >
           std::make_tuple(b->GetQuality(), b->GetGrowRate(), b->GetLevel(), b->GetTableID());
}

// Growth rate and level ascend, so the cheapest material is on top: growth 10 at level 5 comes
// before growth 10 at level 8, and both before growth 12 at level 1. The table id breaks ties the
// other way, higher first.
bool HeroReplaceUIView::sortHeroEvolve(const ObjectHero* a, const ObjectHero* b) {
    if (!a || !b) return false;
    if (a->GetGrowRate() != b->GetGrowRate()) return a->GetGrowRate() < b->GetGrowRate();
    if (a->GetLevel() != b->GetLevel()) return a->GetLevel() < b->GetLevel();
    return a->GetTableID() > b->GetTableID();
}

std::size_t HeroReplaceUIView::numberOfCellsInTableView(stage::TablePane*) {
    return m_candidates.size();
}

stage::Size HeroReplaceUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    return {kRowWidth * window.width, kRowHeight * window.height};
}

stage::TableCell* HeroReplaceUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table->DequeueCell();
    if (!cell) cell = stage::TableCell::Create();
    // A reused cell still holds the nodes of the row it showed before; without this the new row
    // would be drawn over them.
    cell->RemoveAllChildren(true);
    // The table may ask for an index past the end of the list; it gets an empty cell, not null.
    if (index >= m_candidates.size()) return cell;
    const stage::Size size = tableCellSizeForIndex(table, index);
    if (use() == kCompanion)
        loadTableCellFriend(cell, size, m_candidates[index], false);
    else
        loadTableCellGeneral(cell, size, m_candidates[index]);
    return cell;
}

// Position and size of the table in this view's coordinates, or an empty rectangle while there is
// no table.
stage::Rect HeroReplaceUIView::tableRect() const {
    if (!m_table) return {};
    return {m_table->Position(), m_table->ContentSize()};
}

stage::Menu* HeroReplaceUIView::rowFrame(stage::Node* node, stage::Size size) {
    // The background is looked up as a loaded sprite frame first and as a file second. If both
    // fail, the row goes without one, but its menu is still made, so its buttons keep working.
    stage::NineSlice* background = stage::NineSlice::CreateFromFrameName("ZV_CommonOneBg.png");
    if (!background) background = stage::NineSlice::CreateFromFile("ZV_CommonOneBg.png");
    if (background) {
        background->SetPreferredSize(size);
        background->SetPosition(size.width / 2.0f, size.height / 2.0f);
        node->AddChild(background);
    }
    MenuPEx* menu = MenuPEx::create(tableRect());
    menu->SetPosition(0, 0);
    node->AddChild(menu);
    return menu;
}

// `c` is the centre of the cell, while the offsets are fractions of the window, not of the cell:
// on a window 1000 wide the icon sits 380 left of the centre. The hero must not be null; the two
// row loaders check that.
void HeroReplaceUIView::rowHero(stage::Node* node, stage::Point c, ObjectHero* hero) {
    const stage::Size window = Window();
    if (HeroIcon* icon = HeroIcon::CreateHeroIcon(this, hero, 1, hero->GetQuality())) {
        icon->SetUserData(hero);
        icon->SetScale(0.7f);
        icon->SetPosition(c.x - 0.38f * window.width, c.y);
        node->AddChild(icon);
    }
    stage::TextLabel* name = LeftLabel(node, hero->GetName(-1), kRowFont, {c.x - 0.28f * window.width, c.y + 0.045f * window.height});
    GameHelper::setFontColor(name, hero->GetQuality());
}

// The hero travels in the button's user data, where the handler finds it through HeroOf. The
// handler captures this view by raw pointer, so the button must not outlive it. Returns null when
// the images are missing, so callers check before placing the button.
stage::MenuButton* HeroReplaceUIView::rowButton(stage::Menu* menu, const char* file, const char* selected,
                                                const char* selector, void (HeroReplaceUIView::*handler)(stage::Node*),
                                                ObjectHero* hero, int caption, float captionSize) {
    stage::MenuButton* button = campaignui::ButtonFrom(file, selected);
    if (!button) {
        GAME_LOG(0, "hero picker: no button %s", file);
        return nullptr;
    }
    button->SetUserData(hero);
    button->SetSelectorName(selector);
    button->SetHandler([this, handler](stage::Node* sender) { (this->*handler)(sender); });
    stage::TextLabel* text = stage::TextLabel::Create(UiText(caption), heroui::kFont, captionSize);
    text->SetPosition(button->ContentSize().width / 2.0f, button->ContentSize().height / 2.0f);
    button->AddChild(text, 5);
    menu->AddChild(button);
    return button;
}

void HeroReplaceUIView::loadTableCellGeneral(stage::Node* node, stage::Size size, ObjectHero* hero) {
    if (!node || !hero) return;
    const stage::Size window = Window();
    const stage::Point c{size.width / 2.0f, size.height / 2.0f};
    stage::Menu* menu = rowFrame(node, size);
    rowHero(node, c, hero);
    const float textX = c.x - 0.28f * window.width;
    CaptionAndValue(node, kAttackText, TextFormat::Format("%lld", static_cast<long long>(hero->GetPhysicAttack())), kRowFont,
                    {textX, c.y}, nullptr);
    CaptionAndValue(node, kHpText, TextFormat::Format("%lld", static_cast<long long>(hero->GetHP())), kRowFont,
                    {textX, c.y - 0.035f * window.height}, nullptr);
    GameHelper::addStarToHeroOrItem(node, {c.x + 0.2f * window.width, c.y + 0.045f * window.height}, hero->GetQuality(), 1);

    const bool inLineup = InLineup(hero, EN_HUMAN_MATRIX_BATTLE);
    // The level-up list has two buttons per row and takes no one out of a line-up, so it marks
    // fielded heroes with a badge and returns before the pick and take-out buttons.
    if (use() == kLevelUp) {
        if (stage::MenuButton* up = rowButton(menu, kButton, kButton, "onButtonTouchEvent",
                                              &HeroReplaceUIView::onButtonTouchEvent, hero, kLevelUpText, kCaptionFont)) {
            // Anchored at its right edge, while the button beside it is anchored at its left. The
            // two edges lie at 0.24 and 0.26 of the window width, so the gap between them stays
            // the same whatever the image widths.
            up->SetAnchor({1.0f, 0.5f});
            up->SetPosition(c.x + 0.24f * window.width, c.y - 0.02f * window.height);
        }
        if (stage::MenuButton* evolve = rowButton(menu, kYellowButton, kYellowButton, "onButtonEvolve",
                                                  &HeroReplaceUIView::onButtonEvolve, hero, kAdvanceText, kCaptionFont)) {
            evolve->SetAnchor({0.0f, 0.5f});
            evolve->SetPosition(c.x + 0.26f * window.width, c.y - 0.02f * window.height);
        }
        if (inLineup)
            Badge(node, size, kLineupBadge);
        else if (InLineup(hero, EN_HUMAN_MATRIX_FRIEND))
            Badge(node, size, kCompanionBadge);
        return;
    }
    // A hero in the battle line-up can be taken out, any other can be picked. The caption for
    // picking is the one loadHeroList chose for the use.
    stage::MenuButton* button =
        inLineup ? rowButton(menu, kButton, kButtonSelected, "onButtonExitTeamA", &HeroReplaceUIView::onButtonExitTeamA, hero,
                             kTakeOutText, kCaptionFont)
                 : rowButton(menu, kButton, kButtonSelected, "onButtonTouchEvent", &HeroReplaceUIView::onButtonTouchEvent, hero,
                             m_pickCaption, kCaptionFont);
    if (button) button->SetPosition(c.x + 0.32f * window.width, c.y);
    if (inLineup) {
        Badge(node, size, kLineupBadge);
        return;
    }
    const DataPool* pool = Pool();
    const GuideData* guide = pool ? pool->getGuideData() : nullptr;
    // The guide points at a pick button, and only while its step is current and the row shows the
    // hero at the guided position. The check for a null button matters because rowButton can fail.
    if (button && hero->GetPos() == kGuidePosition && guide && guide->getCurStep() == kGuideStep) guidFUNC(button);
}

void HeroReplaceUIView::loadTableCellFriend(stage::Node* node, stage::Size size, ObjectHero* hero,
                                            [[maybe_unused]] bool current) {
    if (!node || !hero) return;
    const stage::Size window = Window();
    const stage::Point c{size.width / 2.0f, size.height / 2.0f};
    stage::Menu* menu = rowFrame(node, size);
    rowHero(node, c, hero);
    const int quality = hero->GetQuality();
    // Quality factor times growth rate, shown as a percentage with one decimal: a factor of 0.5
    // and a growth rate of 12 give "+6.0%". Attack and HP show the same text because one share
    // applies to both.
    const double share = static_cast<double>(heroui::HeroFactor(quality, 1)) * hero->GetGrowRate();
    const std::string shareText = TextFormat::Format("+%.1f%%", share);
    const float shareX = c.x - 0.1f * window.width;
    CaptionAndValue(node, kAttackText, shareText, kFriendFont, {shareX, c.y - 0.015f * window.height}, &kShareColour);
    CaptionAndValue(node, kHpText, shareText, kFriendFont, {shareX, c.y - 0.045f * window.height}, &kShareColour);
    GameHelper::addStarToHeroOrItem(node, {c.x + 0.2f * window.width, c.y + 0.045f * window.height}, quality, 2);
    const float noteX = c.x - 0.28f * window.width;
    // The line with the quality's factor appears from quality 4 up; quality 3 and below get only
    // the note under it.
    if (quality > 3)
        LeftLabel(node, TextFormat::Format(UiText(kShareText).c_str(), static_cast<double>(heroui::HeroFactor(quality, 1))),
                  kFriendFont, {noteX, c.y + 0.01f * window.height});
    LeftLabel(node, UiText(kShareNoteText), kFriendFont, {noteX, c.y - 0.03f * window.height});

    if (stage::MenuButton* evolve = rowButton(menu, kYellowButton, kYellowButtonSelected, "onButtonEvolve",
                                              &HeroReplaceUIView::onButtonEvolve, hero, kAdvanceText, kCaptionFont))
        evolve->SetPosition(c.x + 0.35f * window.width, c.y + 0.03f * window.height);
    // Decided by comparing with m_current, so the hero already at this position gets the take-out
    // button and all others the pick button.
    const bool isCurrent = SameHero(hero, m_current);
    stage::MenuButton* second =
        isCurrent ? rowButton(menu, kButton, kButtonSelected, "onButtonExitTeam", &HeroReplaceUIView::onButtonExitTeam, hero,
                              kTakeOutText, kCaptionFont)
                  : rowButton(menu, kButton, kButtonSelected, "onButtonTouchEvent", &HeroReplaceUIView::onButtonTouchEvent, hero,
                              m_pickCaption, kCaptionFont);
    if (second) second->SetPosition(c.x + 0.35f * window.width, c.y - 0.03f * window.height);
}

// Carries out the pick according to the use. Cases that break off the switch end in onButtonClose,
// while an early return leaves the picker open with nothing sent.
void HeroReplaceUIView::onButtonTouchEvent(stage::Node* sender) {
    ObjectHero* picked = HeroOf(sender);
    DataPool* pool = Pool();
    const PlayerData* player = heroui::OwnPlayer();
    if (!picked || !pool) return;
    switch (use()) {
        case kAddToLineup: {
            if (!player) return;
            // The request carries the whole line-up and no position is being replaced here, hence
            // -1: one hero without data is enough to stop it.
            if (!heroui::LineupReady(EN_HUMAN_MATRIX_BATTLE, -1, "the hero picker")) return;
            std::vector<const ObjectHero*> copy(player->GetFightHero(EN_HUMAN_MATRIX_BATTLE).begin(),
                                                player->GetFightHero(EN_HUMAN_MATRIX_BATTLE).end());
            // Padded with nulls to the full slot count so that open slots exist to be found. The
            // pick takes the first one: A, null, B becomes A, pick, B, and the others keep their
            // places.
            copy.resize(PlayerData::kLineupSlots, nullptr);
            const auto free = std::find(copy.begin(), copy.end(), nullptr);
            if (free != copy.end()) *free = picked;
            SendLogicPacket::SetMatrixHeros(copy, EN_HUMAN_MATRIX_BATTLE);
            break;
        }
        case kReplace:
            if (pool->selectHero) SendLogicPacket::AskReplaceFightHero(pool->selectHero, picked, EN_HUMAN_MATRIX_BATTLE);
            break;
        case kMaterial:
            // Nothing is sent for material; the choice is left in DataPool for the screen that
            // asked for it.
            pool->pickHero = picked;
            break;
        case kCompanion: {
            if (!player) return;
            // selectPos counts from 1, while LineupReady and GetFriendTroops count from 0. With
            // selectPos 3, index 2 may hold an unready hero, since the pick overwrites it, and the
            // loop fills the other positions from their own indices.
            if (!heroui::LineupReady(EN_HUMAN_MATRIX_FRIEND, pool->selectPos - 1, "the hero picker")) return;
            std::vector<const ObjectHero*> list;
            for (int p = 1; p <= PlayerData::kLineupSlots; ++p)
                list.push_back(p == pool->selectPos ? picked : player->GetFriendTroops(p - 1));
            SendLogicPacket::SetMatrixHeros(list, EN_HUMAN_MATRIX_FRIEND);
            break;
        }
        case kLevelUp:
            // Stored before the event is pushed, so the upgrade screen finds the hero when it
            // reads DataPool. Returning here skips onButtonClose, so this case pushes no close
            // event and plays the select sound instead of the common one.
            pool->selectHero = picked;
            Push(GAME_EVENT_HEROUPGRADE_SHOW);
            Click(kClickSelect);
            return;
        default:
            break;
    }
    onButtonClose(sender);
}

void HeroReplaceUIView::onButtonExitTeamA(stage::Node* sender) {
    const ObjectHero* leaving = HeroOf(sender);
    const PlayerData* player = heroui::OwnPlayer();
    DataPool* pool = Pool();
    if (!player || !pool) return;
    if (!heroui::LineupReady(EN_HUMAN_MATRIX_BATTLE, -1, "the hero picker's take-out")) return;
    std::vector<const ObjectHero*> list;
    int present = 0;
    for (unsigned i = 0; i < PlayerData::kLineupSlots; ++i) {
        const ObjectHero* hero = player->getFightHeroWithIdx(i, EN_HUMAN_MATRIX_BATTLE);
        present += hero != nullptr;
        // The leaving hero's slot becomes null and is not closed up, so the others keep their
        // positions: A, B, C without B is sent as A, null, C.
        list.push_back(SameHero(hero, leaving) ? nullptr : hero);
    }
    // `present` counts the leaving hero too, so below 2 means the line-up would end up empty. The
    // player gets a tip instead, and the picker stays open.
    if (present < 2) {
        heroui::Tip(UiText(kLastHeroText));
        return;
    }
    SendLogicPacket::SetMatrixHeros(list, EN_HUMAN_MATRIX_BATTLE);
    // The selected index moves one back, stopping at 0: 3 becomes 2 and 0 stays 0. Values outside
    // 0 to 5 are left alone.
    if (pool->lineupIndex >= 0 && pool->lineupIndex <= 5) pool->lineupIndex = std::max(pool->lineupIndex - 1, 0);
    Push(GAME_EVENT_HEROREPLACE_CLOSE);
    Click(kClickCommon);
}

// The companion position to clear comes from selectPos; the sender's hero is only checked for
// presence. As in the pick, the cleared position may hold a hero without data, while the rest must
// be ready, because the whole list is sent.
void HeroReplaceUIView::onButtonExitTeam(stage::Node* sender) {
    if (!HeroOf(sender)) return;
    const DataPool* pool = Pool();
    if (!pool) return;
    if (const PlayerData* player = heroui::OwnPlayer()) {
        if (!heroui::LineupReady(EN_HUMAN_MATRIX_FRIEND, pool->selectPos - 1, "the hero picker's take-out")) return;
        std::vector<const ObjectHero*> list;
        for (int p = 1; p <= PlayerData::kLineupSlots; ++p)
            list.push_back(p == pool->selectPos ? nullptr : player->GetFriendTroops(p - 1));
        SendLogicPacket::SetMatrixHeros(list, EN_HUMAN_MATRIX_FRIEND);
    }
    Push(GAME_EVENT_HEROREPLACE_CLOSE);
    Click(kClickCommon);
}

void HeroReplaceUIView::onButtonEvolve(stage::Node* sender) {
    DataPool* pool = Pool();
    ObjectHero* hero = HeroOf(sender);
    // The hero is handed over through DataPool before the show event, as for the level-up pick.
    // The picker itself is not closed here.
    if (pool && hero) pool->selectHero = hero;
    const int kind = use();
    if (kind == kCompanion || kind == kLevelUp) Push(GAME_EVENT_HERO_EVOLVE_SHOW);
    Click(kClickSelect);
}

void HeroReplaceUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_HEROREPLACE_CLOSE);
    Click(kClickCommon);
}

void HeroReplaceUIView::onButtonBook(stage::Node*) {
    if (DataPool* pool = Pool()) pool->handBookType = 0;
    Push(GAME_EVENT_EQUIPMENTTUJIAN_SHOW);
    Click(kClickCommon);
}

// Links the guide step to onButtonTouchEvent, the same handler the pick button has, so a guided
// tap takes the same path as an ordinary one. The hook table is static because its content is the
// same for every view.
void HeroReplaceUIView::guidFUNC(stage::Node* button) {
    static const guidelinesLayer::Hook<HeroReplaceUIView> kHooks[] = {{kGuideStep, &HeroReplaceUIView::onButtonTouchEvent}};
    guidelinesLayer::hostGuide(this, kHooks, m_overlay, button);
}

stage::LayoutReader::Factory HeroReplaceUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(HeroReplaceUIView::create()); };
}

// --- HeroReplaceUI --------------------------------------------------------------------------------

HeroReplaceUI::HeroReplaceUI() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

void HeroReplaceUI::CareEvent() {
    // OnGameEvent acts on these four ids, so an event added there has to be registered here as
    // well.
    for (GAME_EVENT_ID id : {GAME_EVENT_HEROREPLACE_UPDATA, GAME_EVENT_HEROREPLACE_SHOW, GAME_EVENT_HEROREPLACE_CLOSE,
                             GAME_EVNET_GUIDE_SHOW})
        m_careEvents.push_back(id);
}

void HeroReplaceUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // Show, update and close are handled in one call. The guide event is looked at only if that
    // call did not take the event, and it shows or refreshes the screen only when TakeGuideStep
    // accepts the step.
    if (TakeScreenEvent(event, {GAME_EVENT_HEROREPLACE_SHOW, GAME_EVENT_HEROREPLACE_UPDATA, GAME_EVENT_HEROREPLACE_CLOSE}))
        return;
    if (event->define->id == GAME_EVNET_GUIDE_SHOW && TakeGuideStep(event)) ShowOrRefresh();
}

void HeroReplaceUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<HeroReplaceUIView>(kLayoutFile, kViewClass); });
}

void HeroReplaceUI::UpData() {
    if (!CanRefresh()) return;
    // The cast relies on OnCreate building a HeroReplaceUIView, and CanRefresh has to come first.
    // The argument has to be true, since onDataUpdate does nothing on a partial update.
    static_cast<HeroReplaceUIView*>(m_view)->onDataUpdate(true);
}
