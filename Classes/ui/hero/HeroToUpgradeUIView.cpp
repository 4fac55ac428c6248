// The hero level-up screen: the rebuild with its unit pages, ticks and the page button, the preview,
// the confirm request with its animation, the empty-bag dialog, the tutorial steps; the controller.
#include "hero/HeroToUpgradeUIView.h"

#include <algorithm>

#include "DataPool.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "GuideData.h"
#include "Item.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "MenuEx.h"
#include "ModalDialogView.h"
#include "ObjectHero.h"
#include "ObjectSelf.h"
#include "ScrollViewEx.h"
#include "SelfBagData.h"
#include "SendPacket.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "battle/SkillAnimation.h"
#include "guidelinesLayer.h"
#include "hero/HeroLookups.h"
#include "shop/SecretStoreUIView.h"

namespace {

using heroui::Pool;
using heroui::Push;
using heroui::SpriteFrom;
using heroui::Tip;
using heroui::UiText;
using heroui::Window;

constexpr const char* kSourceFile = "jni/../../Classes/ui/HeroToUpgradeUIView";

// Gives null without a data pool, so a caller has to test the result before it reads the bag.
SelfBagData* Bag() {
    DataPool* pool = Pool();
    return pool ? pool->getSelfBagData() : nullptr;
}

// A missing label is ignored, so a layout without one of the texts still works. Passing font as
// false leaves the label's present font alone, as the cap label needs.
void SetText(stage::TextLabel* label, const std::string& text, bool font = true) {
    if (!label) return;
    if (font) label->SetFontName(heroui::kFont);
    label->SetText(text);
}

std::string Fraction(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }

}  // namespace

HeroToUpgradeUIView::HeroToUpgradeUIView() {
    TrackAs("HeroUpgradeUIView");
}

HeroToUpgradeUIView::~HeroToUpgradeUIView() {
    // The strip is a child of the root and may outlive this view in the release pool.
    if (m_strip) m_strip->SetListener(nullptr);
}

stage::MenuButton::Handler HeroToUpgradeUIView::ResolveSelector(const std::string& selector) {
    using Method = void (HeroToUpgradeUIView::*)(stage::Node*);
    // The strings are matched exactly and need not equal the method's name: "onButtonCancel" runs
    // onButtonClose. Renaming a method is free, renaming a string breaks its button.
    static const std::pair<const char*, Method> kSelectors[] = {
        {"onButtonCancel", &HeroToUpgradeUIView::onButtonClose},
        {"onButtonBatch", &HeroToUpgradeUIView::onButtonBatch},
        {"onButtonConfirm", &HeroToUpgradeUIView::onButtonConfirm},
        {"gainExpBtn1", &HeroToUpgradeUIView::onButtonUseGem1},
        {"gainExpBtn10", &HeroToUpgradeUIView::onButtonUseGem10},
        {"gainExpBtn100", &HeroToUpgradeUIView::onButtonUseGem100},
    };
    // A structured binding cannot be captured directly in C++17, hence the copy through method =
    // method. The handler keeps a bare this, so it must not run after the view is gone.
    for (const auto& [name, method] : kSelectors)
        if (selector == name) return [this, method = method](stage::Node* sender) { (this->*method)(sender); };
    // An unknown selector gives an empty handler.
    return {};
}

bool HeroToUpgradeUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    // These tables hold addresses of this object's own members, so unlike the selector table they
    // cannot be static and are built on each call.
    const std::pair<const char*, stage::Ptr<stage::Node>*> nodes[] = {
        {"heroUpgradeNode", &heroUpgradeNode}, {"heroBady", &heroBady}, {"mProgressPos", &mProgressPos},
        {"useGemUpNode", &useGemUpNode}};
    for (const auto& [bound, member] : nodes)
        if (name == bound) return assignMember(*member, node, bound, f);
    const std::pair<const char*, stage::Ptr<stage::TextLabel>*> labels[] = {
        {"mHeroUITitle", &mHeroUITitle}, {"heroName", &heroName},       {"heroLvl", &heroLvl},
        {"heroLvlLimit", &heroLvlLimit}, {"heroFightNum", &heroFightNum}, {"mHeroProDes", &mHeroProDes},
        {"HeroExpNum", &HeroExpNum},     {"jinYanPage", &jinYanPage},     {"sureBtnTxt", &sureBtnTxt},
        {"selectAll", &selectAll},       {"gainExp1", &gainExp1},         {"gainExp10", &gainExp10},
        {"gainExp100", &gainExp100}};
    for (const auto& [bound, member] : labels)
        if (name == bound) return assignMember(*member, node, bound, f);
    // The layout counts from 1 and the array from 0: "btnName1" goes to btnName[0].
    for (int i = 0; i < 3; ++i)
        if (name == TextFormat::Format("btnName%d", i + 1)) return assignMember(btnName[i], node, name.c_str(), f);
    return false;
}

// These texts do not depend on the hero or the bag, so they are set here once and onDataUpdate
// leaves them alone.
void HeroToUpgradeUIView::LayoutLoaded() {
    if (useGemUpNode) useGemUpNode->SetVisible(false);
    SetText(mHeroUITitle.Get(), UiText(kTitleText));
    SetText(selectAll.Get(), UiText(kBatchText));
    SetText(sureBtnTxt.Get(), UiText(kConfirmText));
}

void HeroToUpgradeUIView::UpdateStates(bool flag) {
    if (!flag) return;
    if (mMainNavg) {
        mMainNavg->m_enabled = true;
        mMainNavg->onDataUpdate(true);
    }
    if (mMainStatus) mMainStatus->onDataUpdate(true);
}

// One unit's worth comes from its item's table row, not from the item itself; a null unit counts
// as 0, so sums over units need no test of their own.
int HeroToUpgradeUIView::UnitExp(const Item* unit) {
    return unit ? TableRowByKey(kCommonItemTable, unit->GetTableId()).GetInt(kExpCell, 0) : 0;
}

// Without a hero the cap is 0. The callers test Cap() - m_previewLevel <= 0, so with a preview
// level of 1 or more they refuse new ticks in that case.
int HeroToUpgradeUIView::Cap() const {
    const DataPool* pool = Pool();
    const ObjectHero* hero = pool ? pool->selectHero : nullptr;
    return hero ? hero->getHeroMaxLevel() : 0;
}

// The shown number counts from 1, while m_currentPage and the strip's page indexes count from 0.
void HeroToUpgradeUIView::ShowPage(int shown, int count) {
    if (jinYanPage) jinYanPage->SetText(TextFormat::Format("%d/%d", shown, count));
}

// --- rebuild --------------------------------------------------------------------------------------

void HeroToUpgradeUIView::onDataUpdate(bool flag) {
    UpdateStates(flag);
    if (mMainStatus) mMainStatus->onDataUpdate(flag);
    // With false, the status view is all that is told; the content and the ticks stay. With true,
    // everything below is thrown away and built again from the pool.
    if (!flag) return;
    if (jinYanPage) jinYanPage->SetText("0/1");

    // The animation hangs on this view and not on m_root, so removing the root below does not take
    // it along. It is raised by the old root's z, so this has to come before m_root is replaced.
    if (m_levelUp) {
        // It finishes its cycle on its own and then goes.
        if (m_levelUp->Parent() && m_root) m_levelUp->Parent()->ReorderChild(m_levelUp.Get(), m_root->LocalZ() + 1);
        m_levelUp->stopAnimation();
        m_levelUp = nullptr;
    }
    // The old strip goes with the old root. Cutting its listener first keeps a late page event
    // from reaching the lists of the new build.
    if (m_strip) m_strip->SetListener(nullptr);
    m_strip = nullptr;
    m_bar = nullptr;
    m_markers.clear();
    // Both lists hold pointers to items the bag owns, so they are dropped on each rebuild and
    // collected anew. m_selectedExp is the sum over m_selected and must be reset with it; ticks do
    // not survive a rebuild.
    m_selected.clear();
    m_units.clear();
    m_unitCount = 0;
    m_pageCount = 0;
    m_selectedExp = 0;
    m_currentPage = 0;
    // Bar, body and strip are all added below m_root, so removing this one node clears the
    // previous build.
    if (m_root) m_root->RemoveFromParent(true);
    m_root = stage::Node::Create();
    if (heroUpgradeNode) heroUpgradeNode->AddChild(m_root.Get());

    DataPool* pool = Pool();
    if (!pool) return;
    m_hero = pool->selectHero;
    // The fallback hero is written back to the pool, because Cap, getTotalExp, expDeal and UseGem
    // read selectHero there and not m_hero. Without that they would find no hero while the screen
    // shows one.
    if (!m_hero) {
        const ObjectSelf* self = heroui::Self();
        m_hero = self ? self->getHero(0, EM_HERO_CONTAINER_NORMAL) : nullptr;
        pool->selectHero = m_hero;
    }
    if (!m_hero) {
        GAME_LOG(0, "hero level-up: no hero to show");
        return;
    }
    // Nothing is ticked yet, so the shown and the previewed state both equal the hero's real one.
    // expDeal later takes the bar's laps from the difference between the two levels.
    m_shownLevel = m_previewLevel = m_hero->GetLevel();
    m_previewExp = m_hero->GetExp();
    ObjectHero& hero = *m_hero;
    const int quality = hero.GetQuality();
    // Kept at 1 or more because it divides the bar's percentage below.
    const int maxExp = std::max(hero.GetMaxExpWithLevel(-1), 1);

    // mProgressPos is a placeholder: the bar takes its place and width from it. The fill's width
    // is tested before the division, so an empty image leaves the scale unchanged.
    m_bar = ProgressView::createProgress(kBarImage);
    const stage::Point markerAt = mProgressPos ? mProgressPos->Position() : stage::Point{};
    const stage::Size markerSize = mProgressPos ? mProgressPos->ContentSize() : stage::Size{};
    if (m_bar) {
        if (stage::FillBar* fill = m_bar->getBar(); fill && fill->ContentSize().width > 0)
            m_bar->SetScaleX(markerSize.width / fill->ContentSize().width);
        // The anchor is the middle of the left edge, so half the placeholder's height is added: at
        // y 100 with height 20 the bar sits at y 110.
        m_bar->SetAnchor({0.0f, 0.5f});
        m_bar->SetPosition(markerAt.x, markerAt.y + markerSize.height / 2);
        // The bar takes a percentage: 30 of 120 experience gives 25.
        m_bar->setProgressValue(static_cast<float>(hero.GetExp()) * 100.0f / maxExp, 0, PROGRESS_FILL, false);
        m_root->AddChild(m_bar.Get());
    }
    if (mProgressPos) mProgressPos->SetVisible(false);
    if (HeroExpNum) {
        HeroExpNum->SetText(Fraction(hero.GetExp(), maxExp));
        if (HeroExpNum->Parent() && m_bar) HeroExpNum->Parent()->ReorderChild(HeroExpNum.Get(), m_bar->LocalZ() + 1);
    }

    if (heroBady) {
        if (stage::Sprite* body = SpriteFrom(hero.GetBody())) {
            body->SetPosition(heroBady->Position());
            body->SetScale(quality <= 5 ? 0.7f : 0.55f);
            m_root->AddChild(body, kBodyZ);
            const stage::Point at = body->Position();
            // The base goes under the feet, half the scaled height below the body's position: a
            // body at y 400, 300 high and scaled 0.7, puts it at y 295.
            GameHelper::addHeroSubbase(m_root.Get(),
                                       {at.x, at.y - body->ContentSize().height * 0.5f * body->ScaleY()}, quality,
                                       hero.GetFormStatus(), -1, {0.5f, 0.0f}, 1.0f);
        }
    }
    if (heroName) {
        SetText(heroName.Get(), hero.GetName(-1));
        if (heroName->Parent() && mProgressPos) heroName->Parent()->ReorderChild(heroName.Get(), mProgressPos->LocalZ() + 1);
        GameHelper::setFontColor(heroName.Get(), quality);
    }
    SetText(heroLvl.Get(), TextFormat::Format(UiText(kLevelText).c_str(), hero.GetLevel()));
    SetText(heroLvlLimit.Get(), TextFormat::Format(UiText(kCapText).c_str(), hero.getHeroMaxLevel()), false);
    SetText(heroFightNum.Get(), TextFormat::Format(UiText(kFightText).c_str(), hero.getNewHeroFightValue()));

    // A stack becomes one entry per unit, so an item with a count of 3 stands in m_units three
    // times as the same pointer. Each entry gets its own cell and can be ticked alone.
    if (const SelfBagData* bag = Bag()) {
        bool cut = false;
        for (unsigned i = 0; i < bag->GetBagSize(EM_ITEM_CONTAINER_GOODS) && !cut; ++i) {
            Item* item = bag->getItem(i, EM_ITEM_CONTAINER_GOODS);
            if (!item || item->GetTableType() != kExpItemType) continue;
            for (int n = 0; n < item->GetCount(); ++n) {
                if (static_cast<int>(m_units.size()) >= kUnitLimit) {
                    GAME_LOG(0, "hero level-up: more than %d experience units (item %d counts %d); the list stops",
                             kUnitLimit, item->GetTableId(), item->GetCount());
                    // The break leaves only the loop over this stack; the flag ends the walk
                    // through the bag as well.
                    cut = true;
                    break;
                }
                m_units.push_back(item);
            }
        }
    }

    // The old dialog is removed by its tag first, so repeated rebuilds with an empty bag do not
    // pile dialogs up. The same number is set as user value, by which dialogDidClick knows it. No
    // strip is built, and the page text stays at "0/1".
    if (m_units.empty()) {
        RemoveChildByTag(kShopDialogTag, true);
        if (ModalDialogView* dialog = ModalDialogView::createDialog(UiText(kEmptyBag), UiText(kDialogTitle), this,
                                                                    DIALOG_MODEL_CONFIRM_CANCEL, false)) {
            dialog->setUserValue(kShopDialogTag);
            AddChild(dialog, kDialogZ, kShopDialogTag);
        }
        guidFUNC();
        return;
    }

    // Higher table ids come first, and the stable sort keeps the bag's order among equal ones.
    // Units of one kind end up side by side, which lets onButtonConfirm merge a ticked page into
    // few entries.
    std::stable_sort(m_units.begin(), m_units.end(),
                     [](const Item* a, const Item* b) { return a->GetTableId() > b->GetTableId(); });
    m_unitCount = static_cast<int>(m_units.size());
    // Rounds up, so a part-filled last page counts: 23 units give (23 + 9) / 10 = 3 pages. Both
    // counts must be set before the strip is made, since scrollViewInitPage works from m_unitCount
    // and m_units.
    m_pageCount = (m_unitCount + kUnitsPerPage - 1) / kUnitsPerPage;
    const stage::Size window = Window();
    const stage::Size pageSize{0.96f * window.width, 0.23f * window.height};
    m_strip = ScrollViewPage::create(pageSize);
    m_strip->createContainer(this, m_pageCount, pageSize);
    m_strip->SetViewSize(pageSize);
    m_strip->SetOffset({0.0f, 0.0f});
    m_strip->SetAxis(stage::ScrollAxis::Horizontal);
    m_strip->SetPosition(0.02f * window.width, 0.18f * window.height);
    m_root->AddChild(m_strip.Get());
    ShowPage(1, m_pageCount);
    guidFUNC();
}

void HeroToUpgradeUIView::scrollViewInitPage(stage::Node* page, int p) {
    if (!page || p < 0) return;
    // Page p shows the units from 10 * p on: with 23 units, page 2 starts at 20 and holds 3.
    const int first = kUnitsPerPage * p;
    const int onPage = std::min(kUnitsPerPage, m_unitCount - first);
    const stage::Size window = Window();
    MenuEx* menu = MenuEx::create(kMenuPriority);
    if (menu) menu->SetContentSize(page->ContentSize());
    int c = 0, r = 0;
    for (int i = first; i < first + onPage; ++i) {
        Item* unit = m_units[static_cast<std::size_t>(i)];
        // A marker is pushed for each unit, even a null one, because itemInfoCallBack and
        // onButtonBatch use one index for m_markers and m_units. This also relies on pages being
        // set up once each, in ascending order.
        if (!unit) {
            m_markers.push_back(nullptr);
            continue;
        }
        stage::MenuButton* cell = stage::MenuButton::Create(SpriteFrom(unit->GetIcon()), SpriteFrom(unit->GetIcon()));
        const float scale = 0.7f;
        const float width = cell && cell->NormalImage() ? cell->NormalImage()->ContentSize().width : 0.0f;
        // Columns are 1.3 scaled icon widths apart, 91 for an icon 100 wide. The second row lies a
        // tenth of the window's height below the first.
        const stage::Point at{0.14f * window.width + static_cast<float>(c) * width * scale * 1.3f,
                              (0.18f - 0.1f * static_cast<float>(r)) * window.height};
        if (cell) {
            cell->SetScale(scale);
            cell->SetPosition(at);
            // The cell carries the unit's index over all pages, not its place on this page;
            // itemInfoCallBack reads it back.
            heroui::SetNumber(cell, i);
            cell->SetName("unit" + std::to_string(i));
            cell->SetHandler([this](stage::Node* sender) { itemInfoCallBack(sender); });
            if (menu) menu->AddChild(cell);
        }
        std::string frame;
        GameHelper::getItemFrameColor(TableRowByKey(kCommonItemTable, unit->GetTableId()).GetInt(kQualityCell, 0), frame);
        if (stage::Sprite* box = SpriteFrom(frame)) {
            box->SetPosition(at);
            box->SetScale(scale);
            page->AddChild(box, kFrameZ);
        }
        stage::Sprite* tick = SpriteFrom(kTickImage);
        if (tick) {
            tick->SetPosition(at);
            tick->SetVisible(false);
            page->AddChild(tick, kTickZ);
            for (const Item* chosen : m_selected)
                if (chosen && chosen->GetGUID() == unit->GetGUID()) tick->SetVisible(true);
        }
        m_markers.push_back(tick);
        // After five cells the row switches between 0 and 1, so a page has room for two rows.
        // kUnitsPerPage must not exceed twice kUnitsPerRow, or cells would land on the first row
        // again.
        if (++c > kUnitsPerRow - 1) {
            c = 0;
            r = r == 0 ? 1 : 0;
        }
    }
    if (menu) {
        menu->SetPosition(0.0f, 0.0f);
        page->AddChild(menu);
    }
    // Only the first two pages start visible; scrollViewScrollEnd moves this window along as the
    // strip is turned.
    if (p > 1) page->SetVisible(false);
}

// itemInfoCallBack accepts a press only while this flag is 1, and scrollViewScrollEnd clears it. A
// cell therefore reacts only after the strip has reported a click since the last scroll ended.
void HeroToUpgradeUIView::scrollViewClick(stage::Point, stage::Point, stage::Node*, int) { m_tapFlag = 1; }

void HeroToUpgradeUIView::scrollViewScrollEnd(stage::Node*, int p) {
    m_currentPage = p;
    ShowPage(p + 1, m_pageCount);
    m_tapFlag = 0;
    if (!m_strip) return;
    // Only the current page and its neighbours stay visible: on page 3 these are 2, 3 and 4. The
    // neighbours are kept so that the next drag has something to show.
    for (int i = 0; i < m_pageCount; ++i)
        if (stage::Node* page = m_strip->pageNode(i)) page->SetVisible(i >= p - 1 && i <= p + 1);
}

// --- preview --------------------------------------------------------------------------------------

void HeroToUpgradeUIView::getTotalExp(int total, int& level, int& exp) const {
    const DataPool* pool = Pool();
    const ObjectHero* hero = pool ? pool->selectHero : nullptr;
    if (!hero) {
        level = 1;
        exp = 0;
        return;
    }
    // The experience that completes level l, counted from that level's start.
    const auto need = [hero](int l) { return GameHelper::GetHeroExpByLevel(l, hero); };
    level = hero->GetLevel();
    exp = hero->GetExp();
    if (total == 0) return;
    const int cap = hero->getHeroMaxLevel();
    // From here lack is the experience needed from the hero's present state to the end of the
    // level under test; the loop adds one level's need at a time.
    int lack = need(level) - exp;
    if (lack >= total) {
        exp += total;
        return;
    }
    for (int l = level + 1; l < cap; ++l) {
        lack += need(l);
        // Say level 10 with 30 gathered, needs of 100, 150 and 200 for levels 10 to 12, and a
        // total of 120. lack goes from 70 to 220, which is over 120, so the result is level 11
        // with 150 - (220 - 120) = 50.
        if (lack > total) {
            level = l;
            exp = need(l) - (lack - total);
            return;
        }
    }
    // Past every level below the cap. A total that exactly completes the last of them stands at the
    // cap with nothing gathered; more than that fills the cap's bar.
    level = std::max(cap, level);
    // With the same numbers and a cap of 13, lack ends at 420: a total of 420 gives level 13 with
    // 0, and 500 gives level 13 with its full need, the surplus not shown.
    exp = total == lack ? 0 : need(level);
}

void HeroToUpgradeUIView::expDeal(int mode) {
    if (mode != 0 && mode != 1) return;
    const DataPool* pool = Pool();
    const ObjectHero* hero = pool ? pool->selectHero : nullptr;
    // A level without its row needs 0; the bar then stands full rather than dividing by it.
    const int need = std::max(GameHelper::GetHeroExpByLevel(m_previewLevel, hero), 1);
    // The laps are the levels the bar has to run through: shown 10 and previewed 12 give 2 on the
    // way up, and going back gives 2 on the way down. m_shownLevel must still hold the old level
    // here, so it is updated only afterwards.
    const int laps = mode == 0 ? m_previewLevel - m_shownLevel : m_shownLevel - m_previewLevel;
    if (m_bar)
        m_bar->setProgressValue(static_cast<float>(m_previewExp) * 100.0f / static_cast<float>(need), std::max(laps, 0),
                                mode == 0 ? PROGRESS_FILL : PROGRESS_DRAIN, true);
    if (HeroExpNum) HeroExpNum->SetText(Fraction(m_previewExp, GameHelper::GetHeroExpByLevel(m_previewLevel, hero)));
    m_shownLevel = m_previewLevel;
    if (heroLvl) heroLvl->SetText(TextFormat::Format(UiText(kLevelText).c_str(), m_shownLevel));
}

// The preview is always worked out from the hero's real state and the whole total, not from the
// last preview, so ticking and unticking cannot make it drift.
void HeroToUpgradeUIView::Repreview() { getTotalExp(m_selectedExp, m_previewLevel, m_previewExp); }

// --- ticks ----------------------------------------------------------------------------------------

void HeroToUpgradeUIView::itemInfoCallBack(stage::Node* sender) {
    heroui::Click(kClickSelect);
    if (m_tapFlag != 1 || !sender) return;
    const int index = heroui::NumberOf(sender);
    // Markers exist only for pages already set up, so the index is tested against their number as
    // well as the unit count.
    if (index < 0 || index >= static_cast<int>(m_markers.size()) || index >= m_unitCount) return;
    stage::Sprite* marker = m_markers[static_cast<std::size_t>(index)].Get();
    if (!marker) return;
    // At the cap only new ticks are refused; a ticked unit can still be taken off. The test looks
    // at the state before the tick, so the unit that reaches the cap counts in full.
    if (Cap() - m_previewLevel <= 0 && !marker->IsVisible()) {
        Tip(UiText(kAtCap));
        return;
    }
    // The marker's visibility is the record of whether a unit is ticked. It is flipped first, and
    // the branch below reads the new state.
    marker->SetVisible(!marker->IsVisible());
    Item* unit = m_units[static_cast<std::size_t>(index)];
    if (marker->IsVisible()) {
        m_selected.push_back(unit);
        m_selectedExp += UnitExp(unit);
        Repreview();
        expDeal(0);
        return;
    }
    // Units of one stack share a GUID, so this may find the entry of another unit of that stack.
    // That does no harm to the sum, as both are worth the same. The total drops only when an entry
    // was really removed.
    const auto found = std::find_if(m_selected.begin(), m_selected.end(), [unit](const Item* chosen) {
        return chosen && unit && chosen->GetGUID() == unit->GetGUID();
    });
    if (found != m_selected.end()) {
        m_selected.erase(found);
        m_selectedExp -= UnitExp(unit);
    }
    Repreview();
    expDeal(1);
}

void HeroToUpgradeUIView::onButtonBatch(stage::Node*) {
    if (m_units.empty() || kUnitsPerPage * m_currentPage > m_unitCount) return;
    if (Cap() - m_previewLevel <= 0) {
        Tip(UiText(kAtCap));
        return;
    }
    const int first = kUnitsPerPage * m_currentPage;
    // The preview is redone after each unit because the loop's condition reads m_previewLevel:
    // ticking stops at the cap even in the middle of a page. Units already ticked are passed over,
    // so none is counted twice.
    for (int i = first; i < first + kUnitsPerPage && i < m_unitCount && Cap() - m_previewLevel > 0; ++i) {
        if (i >= static_cast<int>(m_markers.size())) break;
        stage::Sprite* marker = m_markers[static_cast<std::size_t>(i)].Get();
        if (!marker || marker->IsVisible()) continue;
        marker->SetVisible(true);
        Item* unit = m_units[static_cast<std::size_t>(i)];
        m_selected.push_back(unit);
        m_selectedExp += UnitExp(unit);
        Repreview();
    }
    // The bar is moved once for the whole page, with all gained levels as laps, rather than once
    // per unit.
    if (m_selectedExp > 0) expDeal(0);
}

void HeroToUpgradeUIView::onButtonConfirm(stage::Node*) {
    if (m_selected.empty() || m_units.empty()) {
        Tip(UiText(kNothingTicked));
        return;
    }
    std::vector<const Item*> items;
    std::vector<int> counts;
    for (const Item* unit : m_selected) {
        if (!unit) continue;
        // Only neighbours in the order of ticking are merged: A, A, B, A becomes A, B, A with
        // counts 2, 1, 1. items and counts run in parallel and must stay the same length.
        if (!items.empty() && items.back()->GetTableId() == unit->GetTableId()) {
            ++counts.back();
            continue;
        }
        items.push_back(unit);
        counts.push_back(1);
    }
    SendLogicPacket::UseItem(items, counts, m_hero);
    // Only the ticks and the total are reset; level text and bar keep showing the preview until a
    // rebuild brings the hero's new state.
    m_selectedExp = 0;
    // The sent units leave the selection now: a second confirm before the answer would send them
    // again, and an untick would take the total below nothing.
    m_selected.clear();
    for (const auto& marker : m_markers)
        if (marker) marker->SetVisible(false);

    if (EffectAnimation* effect = EffectAnimation::createWith(kEffectSheet, 30, 2.2f, 0.03f, true, false, 0)) {
        if (heroBady) effect->SetPosition(heroBady->Position());
        AddChild(effect);
        // Kept so that the next rebuild can raise the animation and stop it.
        m_levelUp = effect;
    }
    heroui::Click(kClickLevelUp);
}

// --- other buttons --------------------------------------------------------------------------------

void HeroToUpgradeUIView::onButtonClose(stage::Node*) {
    // The view does not remove itself; it only asks, and HeroToUpgradeUI takes the event.
    Push(GAME_EVENT_HEROUPGRADE_CLOSE);
    heroui::Click(kClickCommon);
}

void HeroToUpgradeUIView::UseGem() {
    const DataPool* pool = Pool();
    const ObjectHero* hero = pool ? pool->selectHero : nullptr;
    if (!hero) return;
    if (hero->GetLevel() < hero->getHeroMaxLevel()) {
        heroui::Click(kClickCommon);
        return;
    }
    Tip(UiText(kAtCap));
}

void HeroToUpgradeUIView::onButtonUseGem1(stage::Node*) { UseGem(); }
void HeroToUpgradeUIView::onButtonUseGem10(stage::Node*) { UseGem(); }
void HeroToUpgradeUIView::onButtonUseGem100(stage::Node*) { UseGem(); }

void HeroToUpgradeUIView::dialogDidClick(int button, ModalDialogView* dialog) {
    // The tag set in onDataUpdate tells the empty-bag dialog from any other that reports here.
    // Button 0 leads to the store, and each button closes the dialog.
    if (!dialog || dialog->getUserValue() != kShopDialogTag) return;
    if (button == 0) {
        // Set before the event is pushed, so the value is in place when the store opens.
        SecretStoreUIView::s_beginType = 1;
        Push(GAME_EVENT_SECRETSTORE_SHOW);
    }
    dialog->closeDialogView();
    heroui::Click(kClickCommon);
}

void HeroToUpgradeUIView::onButtonJumpToLeveSceneUI(stage::Node*) {
    Push(GAME_EVENT_LEVESCENE_SHOW);
    heroui::Click(kClickCommon);
}

// The tutorial hook's own entry; the steps' holes run the screen's buttons.
void HeroToUpgradeUIView::onButtonDoGuidFunc(stage::Node*) { guidFUNC(); }

void HeroToUpgradeUIView::guidFUNC() {
    if (!UserData()) return;
    const DataPool* pool = Pool();
    const GuideData* guide = pool ? pool->getGuideData() : nullptr;
    // The tutorial's own step: the step-51 notice comes without the guide event that would set the
    // controller's.
    const int step = guide ? guide->getCurStep() : -1;
    if (step == -1) return;
    // The old overlay goes before the step is looked at, so a step that belongs to another screen
    // leaves none behind. A step of -1 returned above and changes nothing.
    RemoveChildByTag(guidelinesLayer::kHostTag, true);
    m_guide = nullptr;
    guidelinesLayer* layer = nullptr;
    switch (step) {
        // Each step hands its overlay the action to run, so the tutorial goes through the same
        // code as the real button.
        case 50: layer = guidelinesLayer::hostOn(this, step, &HeroToUpgradeUIView::onButtonBatch, nullptr); break;
        case 51: layer = guidelinesLayer::hostOn(this, step, &HeroToUpgradeUIView::onButtonConfirm, nullptr); break;
        case 52: layer = guidelinesLayer::hostOn(this, step, CellHandler(), nullptr); break;
        case 53:
            layer = guidelinesLayer::hostOn(this, step, &HeroToUpgradeUIView::onButtonJumpToLeveSceneUI, nullptr);
            break;
        default: break;
    }
    if (!layer) return;
    layer->SetPosition(Position());
    m_guide = layer;
}

stage::LayoutReader::Factory HeroToUpgradeUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(HeroToUpgradeUIView::create()); };
}

// --- HeroToUpgradeUI ------------------------------------------------------------------------------

HeroToUpgradeUI::HeroToUpgradeUI() {
    m_mutexGroup = kGroup;
    m_layoutName = kGuideName;
}

void HeroToUpgradeUI::CareEvent() {
    // OnGameEvent acts on exactly these ids; a new case there needs its id here too.
    for (GAME_EVENT_ID id : {GAME_EVENT_HEROUPGRADE_SHOW, GAME_EVENT_HEROUPGRADE_UPDATA, GAME_EVENT_HEROUPGRADE_CLOSE,
                             GAME_EVENT_HEROUPGRADE_GUID, GAME_EVNET_GUIDE_SHOW})
        m_careEvents.push_back(id);
}

void HeroToUpgradeUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    if (TakeScreenEvent(event, {GAME_EVENT_HEROUPGRADE_SHOW, GAME_EVENT_HEROUPGRADE_UPDATA,
                                GAME_EVENT_HEROUPGRADE_CLOSE}))
        return;
    // Redraws the tutorial overlay alone, without a rebuild, so the player's ticks stay.
    if (event->define->id == GAME_EVENT_HEROUPGRADE_GUID) {
        doGuidFUNC();
        return;
    }
    // A shown screen is built anew, so the rebuild draws the step's overlay.
    if (event->define->id == GAME_EVNET_GUIDE_SHOW && TakeGuideStep(event)) Show(1);
}

void HeroToUpgradeUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<HeroToUpgradeUIView>(kLayoutFile, kViewClass); });
}

void HeroToUpgradeUI::UpData() {
    // The cast relies on OnCreate building no other view class; CanRefresh is asked before m_view
    // is used.
    if (CanRefresh()) static_cast<HeroToUpgradeUIView*>(m_view)->onDataUpdate(true);
}

void HeroToUpgradeUI::doGuidFUNC() {
    if (m_isShow && m_view) static_cast<HeroToUpgradeUIView*>(m_view)->guidFUNC();
}
