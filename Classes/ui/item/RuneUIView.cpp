// The rune hub: its two tabs, the compose row and the selected rune's materials, the compose with its
// animation, the owned runes' rows, the counters and the protection dialogs; the controller.
#include "item/RuneUIView.h"

#include <algorithm>
#include <cstdint>

#include "CommonItemIcon.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "Item.h"
#include "ItemBtn.h"
#include "ItemCommon.h"
#include "ItemStone.h"
#include "LoadPvrCczImage.h"
#include "MainNavgView.h"
#include "MenuEx.h"
#include "MessageTipView.h"
#include "NewGoodsData.h"
#include "ModalDialogView.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "PlayerData.h"
#include "ScrollViewEx.h"
#include "SelfBagData.h"
#include "SendPacket.h"
#include "TextFormat.h"
#include "UseItemRewardPop.h"
#include "VIPData.h"
#include "campaign/CampaignLookups.h"
#include "item/ComposeEffect.h"
#include "item/ItemRow.h"
#include "item/RuneRules.h"
#include "shop/SecretStoreUIView.h"
#include "stage/Skeleton.h"
#include "stage/Stage.h"

namespace {

using campaignui::Click;
using campaignui::Objects;
using campaignui::OwnPlayer;
using campaignui::Pool;
using campaignui::Push;
using campaignui::Tip;
using campaignui::UiText;
using campaignui::Window;

// Runs the rune hub's two tabs over one shared list, m_list: rune templates that can be composed,
// or the runes the player owns. loadGoodList fills and sorts the list, then builds either the icon
// strip or the table. On the compose tab the chosen icon sets m_selected, which drives the
// material display, the compose test and the request sent after the animation. The result comes
// back as a tip event that re-enables the button, shows the reward and reloads the list. A
// one-second tick keeps the countdowns moving while the view is on stage.
constexpr const char* kSourceFile = "jni/../../Classes/ui/Q_RuneUIView";
// Schedule and Unschedule must use the same key, or the tick would not be stopped on exit.
constexpr const char* kTickKey = "rune-hub-tick";
constexpr int kComposeTabText = 13400, kRuneTabText = 11601, kProtectCaption = 11602, kTimesCaption = 13912;
constexpr int kDayWord = 13926, kProtectFormat = 11614, kWearerText = 11009, kLevelUpText = 11604;
constexpr int kComposeRefused = 10729;
constexpr int kUseShieldText = 11609, kNoShieldText = 11610, kToShopText = 11611, kShieldTitle = 13727;
constexpr int kCancelText = 21001;
constexpr int kRecipeKind = 11;
// In a goods row whose column 8 equals kRecipeKind, this column holds the table id of the rune the
// recipe makes.
constexpr int kRecipeRuneColumn = 27;
constexpr int kVipRaidColumn = 18;
constexpr int kShopItemTab = 1;
constexpr int kDialogZ = 99;
constexpr stage::Color3 kGrey{166, 166, 166};
constexpr stage::Color3 kWhite{255, 255, 255};

void pushTipText(const std::string& text) { Tip(text); }

SelfBagData* Bag() {
    DataPool* pool = Pool();
    return pool ? pool->getSelfBagData() : nullptr;
}

// Item icons are added to m_infoNode and not beside their marker, so they take over the position
// of the marker's parent. A missing marker or parent gives the origin.
stage::Point ParentPosition(const stage::Node* marker) {
    const stage::Node* parent = marker ? marker->Parent() : nullptr;
    return parent ? parent->Position() : stage::Point{};
}

ItemStone* RuneOf(stage::Node* sender) {
    return sender ? static_cast<ItemStone*>(sender->UserData()) : nullptr;
}

}  // namespace

RuneUIView::RuneUIView() {
    TrackAs("RuneUIView");
    // Paired with RemoveArmature in the destructor, so the compose animation's data stays loaded
    // for the whole life of the view.
    LoadPvrCczImage::GetSingleton()->LoadArmature(kArmatureFile);
}

RuneUIView::~RuneUIView() {
    LoadPvrCczImage::GetSingleton()->RemoveArmature(kArmatureFile);
}

stage::MenuButton::Handler RuneUIView::ResolveSelector(const std::string& selector) {
    using Method = void (RuneUIView::*)(stage::Node*);
    // The layout's "Yes" button opens the owned runes and its "No" button the compose tab. The
    // four add buttons share one handler.
    static const std::pair<const char*, Method> kSelectors[] = {
        {"onButtonYes", &RuneUIView::onButtonRuneBag},       {"onButtonNo", &RuneUIView::onButtonRuneCom},
        {"onButtonClose", &RuneUIView::onButtonClose},       {"onButtonAdd1", &RuneUIView::onButtonAdd},
        {"onButtonAdd2", &RuneUIView::onButtonAdd},          {"onButtonAdd3", &RuneUIView::onButtonAdd},
        {"onButtonAdd4", &RuneUIView::onButtonAdd},          {"onButtonCompose", &RuneUIView::onButtonRuneCompose},
    };
    // The method is captured by an initializer because C++17 does not let a lambda capture a
    // structured binding directly. An unknown selector falls through to an empty handler.
    for (const auto& [name, method] : kSelectors)
        if (selector == name) return [this, method = method](stage::Node* sender) { (this->*method)(sender); };
    return {};
}

bool RuneUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    if (name == "onButtonYes") return assignMember(m_onButtonYes, node, "onButtonYes", f);
    if (name == "onButtonNo") return assignMember(m_onButtonNo, node, "onButtonNo", f);
    if (name == "composeBtn") return assignMember(m_composeBtn, node, "composeBtn", f);
    // "timeNum" and "m_timeNum" are two different labels: the first shows the raid count against
    // its limit, the second the protection time. Swapping their members would mix up both texts.
    const std::pair<const char*, stage::Ptr<stage::TextLabel>*> labels[] = {
        {"btnYesTxt", &m_btnYesTxt}, {"btnNoTxt", &m_btnNoTxt}, {"titTxt", &m_titTxt},
        {"timelabel", &m_timelabel}, {"timeNum", &m_timeNum},   {"label2", &m_label2},
        {"label3", &m_label3},       {"m_timeNum", &m_mTimeNum}, {"newlabel", &m_newlabel},
        {"newdec", &m_newdec}};
    for (const auto& [bound, member] : labels)
        if (name == bound) return assignMember(*member, node, bound, f);
    // Layout names count from 1 and the arrays from 0, so "itembg3" is stored in m_itembg[2]. The
    // infoBg names further down count from 0.
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        if (name == "itembg" + n) return assignMember(m_itembg[i], node, name.c_str(), f);
        if (name == "labelbg" + n) return assignMember(m_labelbg[i], node, name.c_str(), f);
        if (name == "name" + n) return assignMember(m_name[i], node, name.c_str(), f);
        if (name == "dec" + n) return assignMember(m_dec[i], node, name.c_str(), f);
        if (name == "addHeroBtn" + n) return assignMember(m_addHeroBtn[i], node, name.c_str(), f);
    }
    if (name == "infoBg0") return assignMember(m_infoBg[0], node, "infoBg0", f);
    if (name == "infoBg1") return assignMember(m_infoBg[1], node, "infoBg1", f);
    if (name == "newItem") return assignMember(m_newItem, node, "newItem", f);
    if (name == "newbg") return assignMember(m_newbg, node, "newbg", f);
    if (name == "roundbg") return assignMember(m_roundbg, node, "roundbg", f);
    if (name == "composNode") return assignMember(m_composNode, node, "composNode", f);
    if (name == "RuneNode") return assignMember(m_RuneNode, node, "RuneNode", f);
    if (name == "effNode") return assignMember(m_effNode, node, "effNode", f);
    return false;
}

void RuneUIView::LayoutLoaded() { initUI(); }

void RuneUIView::OnEnter() {
    BaseView::OnEnter();
    // The tick runs only between OnEnter and OnExit. Its lambda holds the bare view pointer, so
    // the tick must not outlive the view.
    Schedule(
        kTickKey, [this](float elapsed) { onupdata(elapsed); }, 1.0f);
}

void RuneUIView::OnExit() {
    Unschedule(kTickKey);
    BaseView::OnExit();
}

void RuneUIView::initUI() {
    // Released before the screen starts, just as onTip does once it has shown a reward, because
    // onTip decides by the count of these goods whether to show anything.
    if (DataPool* pool = Pool())
        if (NewGoodsData* goods = pool->getNewGoodsData()) goods->Release();
    // Only hidden, not removed: upDataItemInfo still uses its position to place the stars.
    if (m_newbg) m_newbg->SetVisible(false);
    for (stage::TextLabel* label : {m_newdec.Get(), m_mTimeNum.Get(), m_newlabel.Get(), m_timeNum.Get()})
        if (label) label->SetFontName(itemui::kFont);
    for (auto& label : m_name)
        if (label) label->SetFontName(itemui::kFont);
    const std::pair<stage::TextLabel*, int> captions[] = {{m_btnYesTxt.Get(), kRuneTabText},
                                                          {m_btnNoTxt.Get(), kComposeTabText},
                                                          {m_titTxt.Get(), kRuneTabText},
                                                          {m_timelabel.Get(), kTimesCaption},
                                                          {m_label3.Get(), kProtectCaption}};
    for (const auto& [label, text] : captions) {
        if (!label) continue;
        label->SetFontName(itemui::kFont);
        label->SetFontSize(24);
        label->SetText(UiText(text));
    }
    // A placeholder until writeTimes puts in the first real time.
    if (m_label2) m_label2->SetText("00:00:00");
    if (m_composeBtn) {
        m_composeBtn->SetScale(0.7f);
        m_composeBtn->SetEnabled(true);
    }
    for (auto& button : m_addHeroBtn)
        if (button) button->SetEnabled(false);

    // Removing the earlier menu by its tag keeps a repeated initUI from stacking a second shield
    // button on the first.
    if (stage::Node* old = ChildByTag(kProtectionMenuTag)) old->RemoveFromParent(true);
    const stage::Size window = Window();
    MenuEx* menu = MenuEx::create(0);
    menu->SetPosition(0, 0);
    menu->SetTag(kProtectionMenuTag);
    if (stage::MenuButton* shield = campaignui::ButtonFrom("ZV_NoFight.png", "ZV_NoFight.png")) {
        shield->SetSelectorName("onButtonNoFight");
        shield->SetHandler([this](stage::Node* sender) { onButtonNoFight(sender); });
        shield->SetScale(1.5f);
        shield->SetPosition(0.65f * window.width, 0.86f * window.height);
        menu->AddChild(shield);
    }
    AddChild(menu);
    // Any value other than 1 opens the compose tab. The tab is set up first, then its list is
    // loaded.
    showTab(_selectType == 1 ? 1 : 0);
    loadGoodList(_selectType);
}

// Changes only what is visible and which tab button can be tapped; the open tab's own button is
// disabled. Callers still have to set _selectType and load the matching list themselves.
void RuneUIView::showTab(int tab) {
    const bool runes = tab == 1;
    if (m_onButtonNo) m_onButtonNo->SetEnabled(runes);
    if (m_onButtonYes) m_onButtonYes->SetEnabled(!runes);
    if (m_RuneNode) m_RuneNode->SetVisible(runes);
    if (m_composNode) m_composNode->SetVisible(!runes);
    // The protection time leaves with the rune tab; on load the compose tab shows it only once it
    // runs (onDataUpdate), the tab button always.
    if (m_mTimeNum && runes) m_mTimeNum->SetVisible(false);
}

void RuneUIView::onButtonRuneBag(stage::Node*) {
    showTab(1);
    // onTip reloads the list by this value, so it must follow the visible tab.
    _selectType = 1;
    loadGoodList(1);
    Click();
}

void RuneUIView::onButtonRuneCom(stage::Node*) {
    showTab(0);
    if (m_mTimeNum) m_mTimeNum->SetVisible(true);
    _selectType = 0;
    loadGoodList(0);
    Click();
}

// Going back clears the remembered tab and icon. The icon index lives in the pool and outlives the
// view, so without the reset the next visit would start on the old rune.
void RuneUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_ACTIVITY_QIYU_SHOW);
    Click();
    _selectType = 0;
    if (DataPool* pool = Pool()) pool->runeListIndex = 0;
}

void RuneUIView::onButtonAdd(stage::Node*) {}

bool RuneUIView::sortRune(const ItemStone* a, const ItemStone* b) { return runerules::ComposeBefore(a, b); }

bool RuneUIView::sortRuneSel(const ItemStone* a, const ItemStone* b) { return runerules::OwnedBefore(a, b); }

// Mode 0 collects templates of the runes that can be composed, mode 1 the player's own runes. Both
// replace m_list, which the table callbacks read by index, so the display must be rebuilt after
// every call.
void RuneUIView::loadGoodList(int mode) {
    m_list.clear();
    ObjectManager* objects = Objects();
    SelfBagData* bag = Bag();
    // The base runes go in first and do not depend on the bag, so the compose tab offers them even
    // when the player holds no recipe.
    if (mode == 0 && objects)
        for (int id : runerules::kBaseRunes)
            if (ItemStone* rune = objects->CreateRuneTemplate(id)) m_list.push_back(rune);
    const EM_ITEM_CONTAINER_TYPE container = mode == 0 ? EM_ITEM_CONTAINER_GOODS : EM_ITEM_CONTAINER_RUNE;
    if (bag) {
        for (unsigned i = 0; i < bag->GetBagSize(container); ++i) {
            Item* item = bag->getItem(i, container);
            if (!item) continue;
            if (mode == 1) {
                // Items in the rune container that are not an ItemStone are skipped.
                if (auto* rune = dynamic_cast<ItemStone*>(item)) m_list.push_back(rune);
                continue;
            }
            const DBRecord row = item->GetTableData();
            if (row.GetInt(8, 0) != kRecipeKind || !objects) continue;
            const int runeId = row.GetInt(kRecipeRuneColumn, 0);
            // Two recipes for one rune, or a recipe for a base rune, must give one icon only, so
            // the table id is checked against what is already listed.
            const bool listed = std::any_of(m_list.begin(), m_list.end(),
                                            [runeId](const ItemStone* r) { return r->GetTableId() == runeId; });
            if (listed) continue;
            if (ItemStone* rune = objects->CreateRuneTemplate(runeId)) m_list.push_back(rune);
        }
    }
    if (mode == 0) {
        std::sort(m_list.begin(), m_list.end(), sortRune);
        loadItemIcon();
        return;
    }
    std::sort(m_list.begin(), m_list.end(), sortRuneSel);
    // The old table shows rows of the previous list, so it is removed even when the new list is
    // empty and no table follows.
    if (m_table) m_table->RemoveFromParent(true);
    m_table = nullptr;
    if (m_list.empty() || !m_RuneNode) return;
    m_table = itemui::AddTable(*this, *m_RuneNode, {{0.02f, 0.12f}, {0.96f, 0.7f}});
}

// Rebuilds the whole icon strip from m_list, then restores the selection from the pool's stored
// index and fills the material display for it.
void RuneUIView::loadItemIcon() {
    const stage::Size window = Window();
    if (m_scroll) m_scroll->RemoveFromParent(true);
    m_scroll = nullptr;
    // These are plain pointers to children of the strip just removed, so they are dropped together
    // with it.
    m_iconList.clear();
    m_tips = nullptr;
    stage::Node* layer = stage::Node::Create();
    std::vector<stage::Point> points;
    for (std::size_t i = 0; i < m_list.size(); ++i) {
        ItemStone* rune = m_list[i];
        CommonItemIcon* icon = CommonItemIcon::creatItem(runerules::Quality(*rune), rune->GetIcon(), "", 0, 0,
                                                         true, false, 0);
        // When no icon can be made from the rune's own picture, a blank one of quality 0 takes its
        // place, still with the rune as its user data.
        if (!icon) icon = CommonItemIcon::creatItem(0, "", "", 0, 0, true, false, 0);
        if (!icon) continue;
        icon->SetUserData(rune);
        icon->setSelector(this, &RuneUIView::onButtonItemClick);
        icon->SetAnchor({0, 0});
        // The tag is the list index; a tap stores it as runeListIndex, and this method reads it
        // back to restore the selection.
        icon->SetTag(static_cast<int>(i));
        icon->SetPosition(static_cast<float>(i) * kIconSize * 1.28f, 0);
        icon->set3Color(kGrey);
        layer->AddChild(icon);
        m_iconList.push_back(icon);
        if (points.size() < static_cast<std::size_t>(kMaxBadges)) {
            const stage::Size size = icon->ContentSize();
            // A badge sits at three quarters of the icon's size: on an icon 100 wide at x = 128
            // its x is 128 + 75 = 203.
            points.push_back({icon->Position().x + 0.75f * size.width, icon->Position().y + 0.75f * size.height});
        }
    }
    m_tips = MessageTipView::create(static_cast<int>(points.size()), points);
    if (m_tips) {
        m_tips->SetPosition(0, 0);
        layer->AddChild(m_tips.Get(), 10);
    }
    // Has to follow the creation of m_tips, since updateTipNum does nothing without it.
    updateTipNum();

    if (m_list.empty() || m_iconList.empty()) return;
    const float count = static_cast<float>(m_iconList.size());
    layer->SetAnchor({0, 0});
    layer->SetPosition(0, 0);
    layer->SetContentSize({kIconSize * 1.28f * count, 0.2f * window.height});
    m_scroll = ScrollViewEx::create({0.88f * window.width, 0.2f * window.height}, layer);
    m_scroll->SetAxis(stage::ScrollAxis::Horizontal);
    m_scroll->SetPosition(0.06f * window.width, 0.66f * window.height);
    m_scroll->SetOffset(m_scroll->MaxOffset());
    if (m_composNode) m_composNode->AddChild(m_scroll.Get());

    DataPool* pool = Pool();
    const int stored = pool ? pool->runeListIndex : 0;
    // The list can have become shorter since the index was stored, for example when a recipe is
    // gone. A stored 6 with five icons selects index 4, the last one.
    const int index = std::clamp(stored, 0, static_cast<int>(m_iconList.size()) - 1);
    CommonItemIcon* icon = m_iconList[static_cast<std::size_t>(index)];
    m_selected = static_cast<ItemStone*>(icon->UserData());
    upDataItemInfo(m_selected);
    icon->set3Color(kWhite);
    // Up to index 4 the strip stays at its start. A stored 6 shifts it left by 6 - 3 = 3 steps of
    // 1.3 icon sizes, which brings the chosen icon into view.
    if (stored > 4)
        m_scroll->SetOffset({-(kIconSize * 1.3f) * static_cast<float>(stored - 3), 0});
    else
        m_scroll->SetOffset({0, 0});
}

void RuneUIView::onButtonItemClick(stage::Node* sender) {
    DataPool* pool = Pool();
    auto* tapped = dynamic_cast<CommonItemIcon*>(sender);
    // A tap on the icon already chosen is ignored, which saves rebuilding the material display.
    if (!pool || !tapped || tapped->Tag() == pool->runeListIndex) return;
    pool->runeListIndex = tapped->Tag();
    // Exactly one icon may be white, so all are greyed before the tapped one is lit.
    for (CommonItemIcon* icon : m_iconList) icon->set3Color(kGrey);
    tapped->set3Color(kWhite);
    m_selected = static_cast<ItemStone*>(tapped->UserData());
    upDataItemInfo(m_selected);
}

bool RuneUIView::CheckBagItemIsEnough(int tableId, int count) {
    const SelfBagData* bag = Bag();
    // A missing bag counts as not having the items.
    return bag && bag->getItemNumByTableId(tableId) >= count;
}

// Shows the rune's materials with the number owned, then the rune itself with its name, value and
// stars. Called on selection and again after a reward, so it first removes what the last call
// built. A null rune leaves the display as it is.
void RuneUIView::upDataItemInfo(ItemStone* rune) {
    if (!rune) return;
    if (m_infoNode) m_infoNode->RemoveFromParent(true);
    m_infoNode = stage::Node::Create();
    if (m_composNode) m_composNode->AddChild(m_infoNode.Get());
    ObjectManager* objects = Objects();
    const SelfBagData* bag = Bag();
    const std::vector<int> ids = runerules::Materials(*rune);
    // The limit of 4 also protects m_name and m_labelbg, which have four entries each.
    for (std::size_t i = 0; i < ids.size() && i < 4; ++i) {
        const int id = ids[i];
        const bool enough = CheckBagItemIsEnough(id, 1);
        // The player may own none of this material, so name, icon and quality come from an item
        // looked up by table id and not from the bag.
        Item* material = objects ? objects->FindFakeItem(static_cast<unsigned>(id), ObjectManager::common) : nullptr;
        if (!material) continue;
        const int quality = GameHelper::getItemQuality(*material);
        if (m_name[i]) {
            m_name[i]->SetText(material->GetName());
            GameHelper::setFontColor(m_name[i].Get(), quality);
        }
        ItemBtn* icon = ItemBtn::createInst(quality, material->GetIcon(), bag ? bag->getItemNumByTableId(id) : 0, id,
                                            1, -1, !enough, true);
        if (!icon) continue;
        icon->SetScale(0.8f);
        icon->SetPosition(ParentPosition(m_labelbg[i].Get()));
        // The user data holds the id itself packed into a pointer; it must never be dereferenced.
        icon->SetUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(id)));
        icon->SetName("material" + std::to_string(i + 1));
        // A tap on a missing material leads to the raid list where it can be won, so the icon's
        // own detail view is switched off.
        if (!enough) {
            icon->setOpenDetail(false);
            icon->setSelector(this, &RuneUIView::onButtonGotoLD);
        }
        m_infoNode->AddChild(icon);
    }

    const int quality = runerules::Quality(*rune);
    if (m_newlabel) {
        m_newlabel->SetText(rune->getname());
        GameHelper::setFontColor(m_newlabel.Get(), quality);
    }
    if (ItemBtn* icon =
            ItemBtn::createInst(quality, rune->GetIcon(), rune->GetCount(), rune->GetTableId(), 1, -1, false, false)) {
        icon->SetScale(0.8f);
        icon->SetPosition(ParentPosition(m_newItem.Get()));
        icon->SetTag(kRuneIconTag);
        m_infoNode->AddChild(icon);
    }
    std::string value;
    // The compose tab shows the value for one level; the owned runes' rows show it multiplied by
    // the rune's level.
    getNature(value, rune, runerules::ValuePerLevel(*rune));
    if (m_newdec) m_newdec->SetText(value);
    if (m_roundbg) {
        // The stars hang under m_roundbg and not under m_infoNode, so removing the info node does
        // not clear them; without this each selection would add another set.
        if (stage::Node* old = m_roundbg->ChildByTag(kStarsTag)) old->RemoveFromParent(true);
        stage::Node* stars = stage::Node::Create();
        stars->SetPosition(0, 0);
        stars->SetTag(kStarsTag);
        m_roundbg->AddChild(stars);
        GameHelper::addStarToHeroOrItem(stars, m_newbg ? m_newbg->Position() : stage::Point{}, quality, 1);
    }
}

void RuneUIView::getNature(std::string& out, const ItemStone* rune, int value) {
    out = rune ? runerules::ValueText(*rune, value) : std::string();
}

void RuneUIView::updateTipNum() {
    if (!m_tips) return;
    // Badge i stands for list entry i. There can be fewer badges than runes because loadItemIcon
    // stops at kMaxBadges, hence both bounds.
    for (int i = 0; i < m_tips->badgeCount() && i < static_cast<int>(m_list.size()); ++i)
        m_tips->setTip(i, runerules::CanCompose(*m_list[static_cast<std::size_t>(i)]) ? 1 : 0, 1);
}

bool RuneUIView::isCanCompose() const {
    return m_selected && runerules::CanCompose(*m_selected);
}

// Asks the server for the raid list of the tapped material and puts the material into the pool as
// the selected item before the raid screen is opened.
void RuneUIView::onButtonGotoLD(stage::Node* sender) {
    auto* icon = dynamic_cast<ItemBtn*>(sender);
    if (!icon) return;
    const int id = icon->getItemId();
    SendLogicPacket::ASKRunePlayerList(id);
    DataPool* pool = Pool();
    ObjectManager* objects = Objects();
    if (pool) pool->selectItem = objects ? objects->FindFakeItem(static_cast<unsigned>(id), ObjectManager::common) : nullptr;
    Push(GAME_EVENT_RUNE_PLAER_SHOW);
    Click();
}

// Checks the materials, then plays the animation; the request itself leaves only when the
// animation ends. A refused attempt shows a tip and keeps the button usable.
void RuneUIView::onButtonRuneCompose(stage::Node*) {
    if (!isCanCompose()) {
        pushTipText(UiText(kComposeRefused));
        return;
    }
    // Disabled for the length of the animation and the wait for the answer, so a second tap cannot
    // start another compose. onTip enables it again.
    if (m_composeBtn) m_composeBtn->SetEnabled(false);
    const bool playing = itemui::PlayComposeEffect(
        m_effNode.Get(), kArmature, kArmatureTag, Window(),
        [this](stage::Skeleton& skeleton, stage::MovementEvent event, const std::string& movement) {
            StopArmature(skeleton, event, movement);
        });
    // Without the animation the request goes at once, as at its completion.
    if (!playing) sendCompose();
}

void RuneUIView::StopArmature(stage::Skeleton&, stage::MovementEvent event, const std::string&) {
    // Called for every movement event; EndComposeEffect tells which one ends the animation, and
    // only that one sends the request.
    if (itemui::EndComposeEffect(m_effNode.Get(), kArmatureTag, event)) sendCompose();
}

void RuneUIView::sendCompose() {
    // A material gone meanwhile sends nothing; the button waits for the next reward pop-up or load.
    if (!m_selected) return;
    // The bag is searched again here because the check in onButtonRuneCompose was made before the
    // animation, and the bag can have changed since.
    const std::vector<Item*> items = runerules::ComposeItems(*m_selected);
    if (items.size() != static_cast<std::size_t>(runerules::kMaterialCount)) return;
    std::vector<ItemCommon*> materials;
    for (Item* item : items)
        if (auto* common = dynamic_cast<ItemCommon*>(item)) materials.push_back(common);
    // An item that is not an ItemCommon was left out above, and the request must not go out with
    // fewer than four materials.
    if (materials.size() != items.size()) return;
    SendLogicPacket::ASKComposeRune(m_selected->GetTableId(), materials, 2);
}

// Handles the tip event that follows a reward. The button is enabled before anything can return
// early, so it comes back even when there are no goods to show.
void RuneUIView::onTip() {
    if (m_composeBtn) m_composeBtn->SetEnabled(true);
    DataPool* pool = Pool();
    NewGoodsData* goods = pool ? pool->getNewGoodsData() : nullptr;
    if (goods) {
        if (goods->getCount() <= 0) return;
        // The pop-up is shown before the goods are released below, while they still hold the
        // reward.
        UseItemRewardPop::Show(*this, this, 1);
    }
    // Needed for a tip that arrives on the rune tab, where loadGoodList(1) rebuilds the table but
    // leaves the compose display untouched.
    upDataItemInfo(m_selected);
    if (goods) goods->Release();
    loadGoodList(_selectType);
}

// Called by the tick and by onDataUpdate. It only formats the player's current values and counts
// nothing down itself.
void RuneUIView::writeTimes() {
    PlayerData* player = OwnPlayer();
    if (!player) return;
    const std::string dayWord = UiText(kDayWord);
    if (m_label2) m_label2->SetText(ConvertMillisecondToTime4String(player->gettimeNum(), dayWord.c_str()));
    if (m_mTimeNum)
        m_mTimeNum->SetText(TextFormat::Format(
            UiText(kProtectFormat).c_str(), ConvertMillisecondToTime4String(player->getRunetimes(), dayWord.c_str())));
}

void RuneUIView::onDataUpdate(bool refresh) {
    if (mMainNavg) {
        mMainNavg->m_enabled = true;
        mMainNavg->onDataUpdate(refresh);
    }
    PlayerData* player = OwnPlayer();
    if (player) {
        const VIPData* vip = player->getVIPData();
        // Without VIP data or a VIP row the limit is 0, so a player with 3 raids would read "3/0";
        // with a limit of 10 it is "3/10".
        const int limit = vip && vip->getVipRow() ? vip->getVipRow().GetInt(kVipRaidColumn, 0) : 0;
        if (m_timeNum) m_timeNum->SetText(TextFormat::Format("%d/%d", player->gettimesNum(), limit));
        // A running protection only makes the label visible here; hiding it is left to showTab.
        if (m_mTimeNum && player->getRunetimes() != 0) m_mTimeNum->SetVisible(true);
        writeTimes();
    }
    // The shop dialog shares the count's tag: replace the count by its own pointer, not by the tag.
    if (m_shieldCount) m_shieldCount->RemoveFromParent(true);
    const SelfBagData* bag = Bag();
    const stage::Size window = Window();
    stage::TextLabel* shields = stage::TextLabel::Create(
        TextFormat::Format("X%d", bag ? bag->getItemNumByTableId(kShieldItem) : 0), itemui::kFont, 20);
    shields->SetAnchor({0, 0.5f});
    shields->SetPosition(0.74f * window.width, 0.86f * window.height);
    shields->SetColor({255, 255, 0});
    shields->SetTag(kShieldCountTag);
    AddChild(shields, 50);
    // Kept so that the next refresh can remove exactly this label.
    m_shieldCount = shields;
}

void RuneUIView::onupdata(float) { writeTimes(); }

// Offers to use a shield when the bag has one, otherwise to go to the shop. The tag set on the
// dialog is what dialogDidClick uses to tell the two answers apart.
void RuneUIView::onButtonNoFight(stage::Node*) {
    ModalDialogView* dialog = nullptr;
    if (CheckBagItemIsEnough(kShieldItem, 1)) {
        dialog = ModalDialogView::createDialog(UiText(kUseShieldText), UiText(kShieldTitle), this,
                                               DIALOG_MODEL_CONFIRM_CANCEL, false);
        if (dialog) dialog->SetTag(kUseShieldDialog);
    } else {
        dialog = ModalDialogView::createDialog(UiText(kNoShieldText), UiText(kShieldTitle), this, UiText(kToShopText),
                                               UiText(kCancelText), true, DIALOG_MODEL_CONFIRM_CANCEL, false);
        if (dialog) dialog->SetTag(kShopDialog);
    }
    if (dialog) AddChild(dialog, kDialogZ);
    Click();
}

void RuneUIView::dialogDidClick(int button, ModalDialogView* dialog) {
    if (!dialog) return;
    // Button 0 is the confirm button. Any other button skips both branches and only closes the
    // dialog.
    if (button == 0 && dialog->Tag() == kUseShieldDialog) {
        if (const SelfBagData* bag = Bag())
            for (unsigned i = 0; i < bag->GetBagSize(EM_ITEM_CONTAINER_GOODS); ++i) {
                Item* item = bag->getItem(i, EM_ITEM_CONTAINER_GOODS);
                if (!item || item->GetTableId() != kShieldItem) continue;
                SendLogicPacket::UseItem(item, nullptr, 1);
                // Uses one shield from the first matching slot; without the break, one would be
                // used from every slot that holds shields.
                break;
            }
    } else if (button == 0 && dialog->Tag() == kShopDialog) {
        // The start tab is set before the event so that it is already in place when the shop
        // opens.
        SecretStoreUIView::s_beginType = kShopItemTab;
        Push(GAME_EVENT_SECRETSTORE_SHOW);
    }
    dialog->closeDialogView();
}

stage::Size RuneUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    return {kRowWidth * window.width, kRowHeight * window.height};
}

stage::TableCell* RuneUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    // Rows are built anew each time, so a reused cell must lose its old children first.
    if (cell)
        cell->RemoveAllChildren(true);
    else
        cell = stage::TableCell::Create();
    ItemStone* rune = index < m_list.size() ? m_list[index] : nullptr;
    // An index past the list yields an empty cell, never null, so the table always gets something
    // to place.
    if (!rune) return cell;
    const stage::Size window = Window();
    const float w = 0.96f * window.width, h = 0.135f * window.height;
    // The level-up entry is switched off for experience runes, which can only be fed to others.
    const std::vector<itemui::RowButton> buttons = {
        {"ZV_Public_Btn_Common.png", "ZV_Public_Btn_Common_Sel.png", {0.8f * w, 0.3f * h}, false, 0.8f,
         "onButtonUpRune", [this](stage::Node* sender) { onButtonUpRune(sender); }, UiText(kLevelUpText),
         runerules::Type(*rune) != runerules::kExpRuneType, 0},
    };
    const itemui::RowLook look{{w, h}, true, 24.0f, {0.45f * window.width, 0.05f * window.height}, 0.5f};
    const itemui::BuiltRow row = itemui::BuildItemRow(*cell, *rune, look, buttons);
    if (row.name) row.name->SetText(rune->getname());
    if (row.description) {
        std::string value;
        // A rune worth 30 per level shows 120 at level 4.
        getNature(value, rune, runerules::ShownValue(*rune));
        row.description->SetText(value);
        row.description->SetColor({0, 255, 0});
    }
    const ObjectHero* wearer = rune->getOwnerHero();
    // An unworn rune gets the label too, with an empty text, so each filled row has a child named
    // "wearer".
    stage::TextLabel* worn = itemui::Label(
        wearer ? TextFormat::Format(UiText(kWearerText).c_str(), wearer->GetName(-1)) : std::string(), 20,
        {0.8f * w, 0.58f * h});
    worn->SetColor({255, 127, 0});
    worn->SetName("wearer");
    cell->AddChild(worn);
    return cell;
}

void RuneUIView::onButtonUpRune(stage::Node* sender) {
    ItemStone* rune = RuneOf(sender);
    DataPool* pool = Pool();
    if (!rune || !pool) return;
    // The level-up screen takes its rune from the pool, so the selection must be stored before the
    // event is pushed.
    pool->selectItem = rune;
    Push(GAME_EVENT_RUNEUP_SHOW);
    Click();
}

stage::LayoutReader::Factory RuneLoader::loader() {
    return [] { return static_cast<stage::Node*>(RuneUIView::create()); };
}

// --- RuneUI ---------------------------------------------------------------------------------------

RuneUI::RuneUI() {
    m_mutexGroup = kGroup;
}

void RuneUI::CareEvent() {
    // Must list each event that OnGameEvent handles, here the three screen events and the reward
    // tip.
    for (GAME_EVENT_ID id :
         {GAME_EVENT_RUNE_SHOW, GAME_EVENT_RUNE_UPDATA, GAME_EVENT_RUNE_CLOSE, GAME_EVENT_ITEM_BOX_TIP})
        m_careEvents.push_back(id);
}

void RuneUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // Screen events end here when TakeScreenEvent accepts them, so the tip test sees only what is
    // left.
    if (TakeScreenEvent(event, {GAME_EVENT_RUNE_SHOW, GAME_EVENT_RUNE_UPDATA, GAME_EVENT_RUNE_CLOSE})) return;
    if (event->define->id == GAME_EVENT_ITEM_BOX_TIP) onTip();
}

void RuneUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<RuneUIView>(kLayoutFile, kViewClass); });
}

void RuneUI::UpData() {
    if (CanRefresh()) static_cast<RuneUIView*>(m_view)->onDataUpdate(true);
}

void RuneUI::onTip() {
    // The tip event can arrive while this screen is not open, so m_view is touched only after
    // CanRefresh agrees.
    if (CanRefresh()) static_cast<RuneUIView*>(m_view)->onTip();
}
