// The power mall: tabs, the red dot, the special list, the interval slots, the rankings, the buys
// and their checks, player details, rewards, rules and close; the controller.
#include "shop/PowerStoreUIView.h"

#include <cstdio>

#include "DataBase.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "MagicBook/PowerMallRecords.h"
#include "MagicBookData.h"
#include "MainNavgView.h"
#include "ModelValues.h"
#include "MenuEx.h"
#include "MessageTipView.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "RequestKinds.h"
#include "SendPacket.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "arena/MasterClientRuleUIView.h"
#include "campaign/CampaignLookups.h"
#include "item/ItemRow.h"
#include "main/MainPageUIView.h"
#include "shop/PowerStoreBonusesUIView.h"
#include "shop/ShopLookups.h"
#include "stage/GlyphLabel.h"
#include "stage/Stage.h"

namespace {

using campaignui::Click;
using campaignui::OwnPlayer;
using campaignui::Pool;
using campaignui::Push;
using campaignui::SpriteFrom;
using campaignui::UiText;
using campaignui::Window;

constexpr const char* kSourceFile = "jni/../../Classes/ui/PowerStoreUIView";
constexpr const char* kCountFont = "n_jingliandengji.fnt";
constexpr const char* kDiscountFont = "discount.fnt";
constexpr stage::Color3 kNameBlue{30, 144, 255};
// Shares of the window, used for the size the table reserves and again in specialRow and rankRow.
// All three have to agree, or rows would overlap or leave gaps.
constexpr float kRowW = 0.95f, kRowH = 0.16f;
constexpr stage::Rect kTableFrame{{0.025f, 0.12f}, {0.95f, 0.68f}};
constexpr float kRowIconScale = 0.7f, kButtonScale = 0.8f;
constexpr int kAskDetail = 5;
// Drawing order on an icon: the picture at the bottom, its quality frame above it, then discount
// marks, counts and VIP marks on top.
constexpr int kFrameZ = 1, kMarkZ = 2;

const MagicBookData* Mall() {
    const DataPool* pool = Pool();
    return pool ? pool->getMagicBookData() : nullptr;
}

// Null stands for "nothing received yet" as well as for a missing pool, so callers have to handle
// it as an ordinary state.
const _POWERMALL_LOAD* MallData() {
    const MagicBookData* mall = Mall();
    return mall ? mall->getMallData() : nullptr;
}

// Without an own player the power is 0, so goods that need more than 0 count as out of reach.
std::int64_t Power() {
    const PlayerData* player = OwnPlayer();
    return player ? player->GetCombatPower() : 0;
}

std::string GeneralText(int id) {
    return UtilTools::GET_TEXT_FROM_LANG(id, 0);
}

template <class... Args>
std::string Formatted(int id, const Args&... args) {
    // The UI text itself is the format string, so the arguments passed for an id have to match the
    // placeholders in that text in number, order and type.
    return TextFormat::Format(UiText(id).c_str(), args...);
}

std::string Number(long long value) {
    std::string out;
    GameHelper::getNumber(out, static_cast<unsigned>(value));
    return out;
}

void SetText(stage::TextLabel* label, const std::string& text) {
    if (!label) return;
    label->SetFontName(PowerStoreUIView::kFont);
    label->SetText(text);
}

void SetFont(stage::TextLabel* label) {
    if (label) label->SetFontName(PowerStoreUIView::kFont);
}

stage::TextLabel* Label(const std::string& text, float size, stage::Point at,
                        stage::Point anchor = {0.5f, 0.5f}) {
    return itemui::Label(text, size, at, anchor);
}

// Currency codes run from 0 to 2, the same ones onBuySpecialItem checks against gold, gems and
// badges. Any other code has no picture, and ShowCurrency then leaves the sprite as it was.
const char* CurrencyPicture(int currency) {
    switch (currency) {
        case 0:
            return "ZV_MStatusSp_Gold.png";
        case 1:
            return "ZV_MStatusSp_Gem.png";
        case 2:
            return "ZV_MStatusSp_HZ.png";
        default:
            return nullptr;
    }
}

// Shows the currency's picture in a layout sprite: the loaded frame, else the file.
void ShowCurrency(stage::Sprite* sprite, int currency) {
    if (!sprite) return;
    const char* picture = CurrencyPicture(currency);
    if (!picture) return;
    // The frame is set by name only after the lookup has found it; if either step fails, the
    // picture is loaded from its file.
    if (!stage::Stage::Shared().SpriteFrames().Find(picture) || !sprite->SetFrameByName(picture))
        sprite->SetFile(picture);
}

// A count in the count font, anchor (1, 0), at `at` in `parent`.
void AddCount(stage::Node& parent, int count, stage::Point at, float scale) {
    stage::GlyphLabel* label = stage::GlyphLabel::Create(std::to_string(count), kCountFont);
    if (!label) return;
    // Anchored at its right edge, a longer number grows to the left and stays inside the icon.
    label->SetAnchor({1.0f, 0.0f});
    label->SetPosition(at);
    label->SetScale(scale);
    parent.AddChild(label, kMarkZ);
}

}  // namespace

// --- PowerStoreUIView ----------------------------------------------------------------------------

PowerStoreUIView::PowerStoreUIView()
    : m_slots({"badyIcon%d", "huaFeiIcon%d", "bodyName%d", "huaFeiLabel%d", "onButtonGM%d", "gouMaiLabel%d",
               nullptr},
              kBuyTagBase, kSourceFile),
      m_pay({nullptr, "hua1FeiIcon%d", nullptr, "hua1FeiLabel%d", nullptr, nullptr, nullptr}, kBuyTagBase,
            kSourceFile) {
    TrackAs("PowerStoreUIView");
}

stage::MenuButton::Handler PowerStoreUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onButtonClose") return [this](stage::Node* sender) { onButtonClose(sender); };
    if (selector == "onButtonSelect") return [this](stage::Node* sender) { onButtonSelect(sender); };
    if (selector == "onButtonDesc") return [this](stage::Node* sender) { onButtonDesc(sender); };
    if (selector == "onButtonReward") return [this](stage::Node* sender) { onButtonReward(sender); };
    // All slot buttons share one handler, which tells them apart by tag. The buttons inside table
    // rows do not come through here: specialRow and rankRow set their handlers directly.
    for (int i = 1; i <= GoodsSlots::kSlots; ++i)
        if (selector == "onButtonGM" + std::to_string(i))
            return [this](stage::Node* sender) { onButtonGMCallback(sender); };
    return {};
}

bool PowerStoreUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    if (name == "mPowerStoreLB") return assignMember(mPowerStoreLB, node, "mPowerStoreLB", f);
    if (name == "mIntervalStoreLB") return assignMember(mIntervalStoreLB, node, "mIntervalStoreLB", f);
    if (name == "mIntervalGrowLB") return assignMember(mIntervalGrowLB, node, "mIntervalGrowLB", f);
    if (name == "mGlobalGrowLB") return assignMember(mGlobalGrowLB, node, "mGlobalGrowLB", f);
    if (name == "mPowerStoreBTN") return assignMember(mPowerStoreBTN, node, "mPowerStoreBTN", f);
    if (name == "mIntervalStoreBTN") return assignMember(mIntervalStoreBTN, node, "mIntervalStoreBTN", f);
    if (name == "mIntervalGrowBTN") return assignMember(mIntervalGrowBTN, node, "mIntervalGrowBTN", f);
    if (name == "mGlobalGrowBTN") return assignMember(mGlobalGrowBTN, node, "mGlobalGrowBTN", f);
    if (name == "mRewardBTN") return assignMember(mRewardBTN, node, "mRewardBTN", f);
    if (name == "mDescLB") return assignMember(mDescLB, node, "mDescLB", f);
    if (name == "mRewardLB") return assignMember(mRewardLB, node, "mRewardLB", f);
    if (name == "mTimeLB") return assignMember(mTimeLB, node, "mTimeLB", f);
    if (name == "mPowerTextLB") return assignMember(mPowerTextLB, node, "mPowerTextLB", f);
    if (name == "mIntervalStoreND") return assignMember(mIntervalStoreND, node, "mIntervalStoreND", f);
    // The slot names are tried last. m_slots has the patterns for picture, name, price, button and
    // caption, while m_pay has only the hua1Fei icon and label, the second price of the same slot;
    // no name fits both.
    return m_slots.Bind(name, node) || m_pay.Bind(name, node);
}

void PowerStoreUIView::LayoutLoaded() {
    // The order has to match kTabTexts, since both are read with the same index.
    const stage::Ptr<stage::TextLabel>* captions[] = {&mPowerStoreLB, &mIntervalStoreLB, &mIntervalGrowLB,
                                                      &mGlobalGrowLB};
    for (int i = 0; i < 4; ++i) SetText(captions[i]->Get(), UiText(kTabTexts[i]));
    SetText(mDescLB.Get(), UiText(kDescText));
    SetFont(mTimeLB.Get());
    SetFont(mRewardLB.Get());
    SetFont(mPowerTextLB.Get());
    if (mIntervalStoreND) mIntervalStoreND->SetVisible(false);

    const stage::Size window = Window();
    // The factors are 1 in a window of 640 by 960 and shrink as it grows: 1280 by 1920 gives 0.5
    // each, so a slot picture gets 0.5 * 0.7 = 0.35.
    const float sx = 640.0f / window.width, sy = 960.0f / window.height;
    for (int i = 0; i < GoodsSlots::kSlots; ++i) {
        GoodsSlots::Slot& slot = m_slots.at(i);
        GoodsSlots::Slot& pay = m_pay.at(i);
        for (stage::TextLabel* label :
             {slot.name.Get(), slot.price.Get(), pay.price.Get(), slot.caption.Get()})
            SetFont(label);
        if (slot.picture) slot.picture->SetScale(sx * 0.7f, sy * 0.7f);
        for (stage::Sprite* icon : {slot.priceIcon.Get(), pay.priceIcon.Get()})
            if (icon) icon->SetScale(sx * 0.5f, sy * 0.5f);
    }
    // onButtonGMCallback turns these tags back into slot numbers through SlotOfTag, so they have
    // to be set before a slot can be bought.
    m_slots.TagButtons();

    if (mPowerStoreBTN && mPowerStoreBTN->Parent()) {
        // The box is in the coordinates of the button's parent, while the badge becomes a child of
        // this view, hence the conversion to world space. A box at (100, 800) of 120 by 60 has its
        // centre at (160, 830).
        const stage::Rect box = mPowerStoreBTN->BoundingBox();
        const stage::Point centre{box.origin.x + 0.5f * box.size.width,
                                  box.origin.y + 0.5f * box.size.height};
        m_badge = MessageTipView::create(1, {mPowerStoreBTN->Parent()->ToWorldSpace(centre)});
        if (m_badge) AddChild(m_badge.Get(), kBadgeZ);
    }
    if (mMainNavg) mMainNavg->m_enabled = true;
    // This comes last because choosing a tab may fill the view at once, which uses the badge, the
    // fonts and the slots prepared above. A value outside the four tabs selects nothing and leaves
    // the page unfilled.
    if (CREATE_LAYER_TYPE >= kSpecial && CREATE_LAYER_TYPE <= kTotalRank) selectTab(CREATE_LAYER_TYPE);
}

// Gives null for an unknown tab and for a button the layout did not bind; selectTab skips both.
stage::MenuButton* PowerStoreUIView::tabButton(int tab) const {
    switch (tab) {
        case kSpecial:
            return mPowerStoreBTN.Get();
        case kInterval:
            return mIntervalStoreBTN.Get();
        case kRegionRank:
            return mIntervalGrowBTN.Get();
        case kTotalRank:
            return mGlobalGrowBTN.Get();
        default:
            return nullptr;
    }
}

void PowerStoreUIView::onButtonSelect(stage::Node* sender) {
    if (sender) selectTab(sender->Tag() - kTabTagBase);
    Click();
}

// Makes `tab` the current one and starts filling it. The special and interval tabs are drawn at
// once from data already held; the two rankings only send a request, and their rows are drawn by
// the full update that the update event brings.
void PowerStoreUIView::selectTab(int tab) {
    // All four buttons are enabled before the chosen one is disabled, so exactly the open tab is
    // locked and the one left behind can be pressed again.
    for (int t = kSpecial; t <= kTotalRank; ++t)
        if (stage::MenuButton* button = tabButton(t)) button->SetEnabled(true);
    // Has to be set before onDataUpdate runs, because that method and the table callbacks read the
    // current tab from here, not from a parameter.
    CREATE_LAYER_TYPE = tab;
    if (stage::MenuButton* button = tabButton(tab)) button->SetEnabled(false);
    switch (tab) {
        case kSpecial:
        case kInterval:
            onDataUpdate(true);
            break;
        // The tab changes at once; what was shown stays until the answer's refresh.
        case kRegionRank:
            // The region request carries the player's own power; the total ranking below needs no
            // argument.
            SendLogicPacket::ASKPowerMallRankRegion(Power());
            break;
        case kTotalRank:
            SendLogicPacket::ASKPowerMallRankTotal();
            break;
        default:
            break;
    }
}

// Rebuilds the page for the current tab. A partial update reaches only the navigation bar; a full
// one removes the table, hides what belongs to single tabs, empties both lists and then lets the
// tab's branch show its own parts.
void PowerStoreUIView::onDataUpdate(bool full) {
    if (mMainNavg) {
        mMainNavg->onDataUpdate(full);
        mMainNavg->m_enabled = true;
    }
    if (!full) return;
    // The old table goes before m_special and m_ranks are cleared, since its cells are built from
    // them.
    if (m_table) m_table->RemoveFromParent(true);
    m_table = nullptr;
    // Everything that only some tabs use is hidden here, so each branch below has to show just
    // what it needs and nothing remains from the tab before.
    for (stage::Node* node :
         {static_cast<stage::Node*>(mTimeLB.Get()), static_cast<stage::Node*>(mRewardLB.Get()),
          static_cast<stage::Node*>(mRewardBTN.Get()), mIntervalStoreND.Get()})
        if (node) node->SetVisible(false);
    // Index 0 is the single tip made in LayoutLoaded. The count is renewed on each full update,
    // whichever tab is open.
    if (m_badge) m_badge->setTipNum(0, MainPageUIView::PowerMallCount());

    m_special.clear();
    m_ranks.clear();
    switch (CREATE_LAYER_TYPE) {
        case kSpecial: {
            const DataBase* table = TableByIndex(kSpecialTable);
            // Without the mall record SpecialBought would answer false for every key, and goods
            // already bought would be listed again; the list stays empty instead.
            if (!MallData() || !table) break;
            for (int line = 0; line < table->GetRecordsNum() && m_special.size() < kSpecialRows; ++line) {
                const DBRecord row = table->GetRecordByLineNum(line);
                if (row && !SpecialBought(row.GetInt(0, 0))) m_special.push_back(row);
            }
            if (!m_special.empty()) m_table = itemui::AddTable(*this, *this, kTableFrame);
            break;
        }
        case kInterval:
            fillInterval();
            break;
        case kRegionRank:
        case kTotalRank: {
            const MagicBookData* mall = Mall();
            if (mTimeLB) {
                // The figure reads 0 as long as there is no mall data.
                mTimeLB->SetText(Formatted(kRankFigureText, mall ? mall->getMallValue() : 0));
                mTimeLB->SetVisible(true);
            }
            if (mRewardLB) {
                mRewardLB->SetText(
                    UiText(CREATE_LAYER_TYPE == kRegionRank ? kRegionRewardText : kTotalRewardText));
                mRewardLB->SetVisible(true);
            }
            if (mRewardBTN) mRewardBTN->SetVisible(true);
            const PlayerLevelPowerRanks* ranks =
                mall ? (CREATE_LAYER_TYPE == kRegionRank ? mall->getMallRanksA() : mall->getMallRanksB())
                     : nullptr;
            if (ranks) {
                // The count comes with the data, so it goes through HeldCount with the array's
                // capacity before it is used as the end of the copy.
                const int n = HeldCount(ranks->m_count, PlayerLevelPowerRanks::kCapacity);
                // The entries are copied, so the rows and onButtonLookInfo keep working on the
                // list that is on screen, even if the pool's record changes before the next full
                // update.
                m_ranks.assign(ranks->m_ranks, ranks->m_ranks + n);
            }
            if (!m_ranks.empty()) m_table = itemui::AddTable(*this, *this, kTableFrame);
            break;
        }
        default:
            break;
    }
}

// Empties the texts and locks the button, so a slot without goods cannot send a purchase. The
// picture needs no care here: fillInterval has already removed what hung on every slot's picture.
void PowerStoreUIView::clearSlot(int slot) {
    GoodsSlots::Slot& s = m_slots.at(slot);
    GoodsSlots::Slot& pay = m_pay.at(slot);
    if (s.name) s.name->SetText("");
    if (s.price) s.price->SetText("");
    if (pay.price) pay.price->SetText("");
    if (s.button) s.button->SetEnabled(false);
}

void PowerStoreUIView::fillInterval() {
    if (mTimeLB) {
        mTimeLB->SetText(UiText(kIntervalTimeText));
        mTimeLB->SetVisible(true);
    }
    if (mIntervalStoreND) mIntervalStoreND->SetVisible(true);
    // Done for all slots before any is filled, because the loop below leaves a slot early when its
    // data is missing and an old icon would otherwise remain.
    for (int i = 0; i < GoodsSlots::kSlots; ++i)
        if (m_slots.at(i).picture) m_slots.at(i).picture->RemoveAllChildren(true);
    const MagicBookData* mall = Mall();
    const PowerMallSummary* summary = mall ? mall->getMallSummary() : nullptr;
    // Entry 0 of the summary is the figure shown here; the entries after it are the goods keys of
    // the slots.
    if (mPowerTextLB)
        mPowerTextLB->SetText(Formatted(kIntervalPowerText, Number(summary ? (*summary)[0] : 0)));
    for (int i = 0; i < GoodsSlots::kSlots; ++i) {
        GoodsSlots::Slot& slot = m_slots.at(i);
        GoodsSlots::Slot& pay = m_pay.at(i);
        if (slot.caption) slot.caption->SetText(UiText(kBuyText));
        // Before the server's interval record the slots stay empty and cannot buy.
        if (!summary) {
            clearSlot(i);
            continue;
        }
        // Shifted by one because of the figure in entry 0: slot 0 reads entry 1, slot 1 entry 2.
        // onButtonGMCallback uses the same shift, and the two have to stay alike or a press would
        // buy other goods than those shown.
        const int key = (*summary)[static_cast<std::size_t>(i + 1)];
        const DBRecord row = TableRowByKey(kIntervalTable, key);
        if (!row) {
            GAME_LOG(0, "power mall: interval key %d has no row; slot %d stays empty", key, i + 1);
            clearSlot(i);
            continue;
        }
        // Each slot on its own: one without its item row leaves out picture and name, and the later
        // slots still show their own items, never an earlier interval's.
        const DBRecord item = TableRowByKey(kCommonItemTable, row.GetInt(2, 0));
        stage::Sprite* frame = nullptr;
        if (slot.picture) {
            const stage::Size size = slot.picture->ContentSize();
            const stage::Point centre{0.5f * size.width, 0.5f * size.height};
            if (item) {
                if (stage::Sprite* icon = SpriteFrom(item.GetText(3, ""))) {
                    icon->SetPosition(centre);
                    slot.picture->AddChild(icon);
                }
                frame = SpriteFrom(GoodsSlots::FrameOf(item.GetInt(21, 0)));
                if (frame) {
                    frame->SetPosition(centre);
                    slot.picture->AddChild(frame, kFrameZ);
                }
            }
            // The discount mark and the count hang on the frame when there is one, else on the
            // slot's picture itself, so both still appear for an item without a row.
            stage::Node* holder = frame ? static_cast<stage::Node*>(frame) : slot.picture.Get();
            const stage::Size fs = holder->ContentSize();
            if (stage::Node* mark = DiscountMark(row)) {
                // The mark goes to the holder's top right, the count below to its bottom right. A
                // frame of 100 by 100 at scale 1 gives (100, 100) and (100, 0).
                mark->SetPosition(fs.width * holder->ScaleX(), fs.height * holder->ScaleY());
                holder->AddChild(mark, kMarkZ);
            }
            // A single piece shows no count.
            if (row.GetInt(3, 0) > 1)
                AddCount(*holder, row.GetInt(3, 0), {fs.width * holder->ScaleX(), 0.0f}, 1.0f);
        }
        if (slot.name) {
            // Without an item row the name is set to empty text, which also wipes the name left by
            // an earlier interval.
            slot.name->SetText(item ? item.GetText(1, "") : "");
            if (item) GameHelper::setFontColor(slot.name.Get(), item.GetInt(21, 0));
        }
        if (!item) GAME_LOG(0, "power mall: item %d of interval key %d has no row", row.GetInt(2, 0), key);
        // The slot shows two prices: here the one worked back from the discount, and next to it
        // column 5, what is really paid.
        if (slot.price) slot.price->SetText(std::to_string(PriceBeforeDiscount(row)));
        if (pay.price) pay.price->SetText(std::to_string(row.GetInt(5, 0)));
        ShowCurrency(slot.priceIcon.Get(), row.GetInt(4, -1));
        ShowCurrency(pay.priceIcon.Get(), row.GetInt(4, -1));
        // Sets the state both ways: it locks a slot that has been bought and unlocks one that
        // clearSlot locked while the data was still missing.
        if (slot.button) slot.button->SetEnabled(!IntervalBought(row.GetInt(0, 0)));
    }
}

long long PowerStoreUIView::PriceBeforeDiscount(const DBRecord& row) {
    // Held as long long because the price is multiplied by 100 first: 30,000,000 would give
    // 3,000,000,000, beyond a 32-bit int. The division drops the fraction, so 100 at 33 gives 303.
    // A discount of 0 or less returns the price unchanged.
    const long long price = row.GetInt(5, 0);
    const long long discount = row.GetInt(6, 0);
    // In whole numbers: 850 at 85 gives 1000, where 850 / 0.85 in floating point falls just below.
    return discount > 0 ? price * 100 / discount : price;
}

stage::Node* PowerStoreUIView::DiscountMark(const DBRecord& row) {
    // A row's own mark picture has priority. If column 7 names none, or the picture cannot be
    // loaded, the mark is built from the discount number instead.
    const int picture = row.GetInt(7, 0);
    if (picture > 0) {
        char name[64];
        std::snprintf(name, sizeof name, "ZV_Consice_discount_pic%d.png", picture);
        if (stage::Sprite* mark = SpriteFrom(name)) return mark;
    }
    const int discount = row.GetInt(6, 0);
    // Only 1 to 99 is a reduction worth a mark; 0 and 100 give null, and callers then add nothing.
    if (discount < 1 || discount > 99) return nullptr;
    stage::Sprite* mark = SpriteFrom("ZV_Consice_discount_pic.png");
    if (!mark) return nullptr;
    // The discount is written in tenths, with a decimal only when needed: 80 becomes "8" and 85
    // becomes "8.5".
    const std::string text = discount % 10 == 0 ? TextFormat::Format("%d", discount / 10)
                                                : TextFormat::Format("%.1f", discount / 10.0);
    if (stage::GlyphLabel* label = stage::GlyphLabel::Create(text, kDiscountFont)) {
        const stage::Size size = mark->ContentSize();
        label->SetAnchor({0.5f, 0.0f});
        label->SetPosition(0.5f * size.width, 0.5f * size.height);
        mark->AddChild(label);
    }
    return mark;
}

// Looks the key up among the recorded purchases. False also means that no record has arrived, so a
// caller that must tell the two apart has to check MallData first, as the special list does.
bool PowerStoreUIView::SpecialBought(int key) {
    const _POWERMALL_LOAD* mall = MallData();
    if (!mall) return false;
    const int n = HeldCount(mall->m_purchaseCount, _POWERMALL_LOAD::kPurchaseCapacity);
    for (int i = 0; i < n; ++i)
        if (mall->m_purchases[i].m_value == key) return true;
    return false;
}

bool PowerStoreUIView::IntervalBought(int key) {
    const _POWERMALL_LOAD* mall = MallData();
    if (!mall) return false;
    const int regions = HeldCount(mall->m_regionCount, _POWERMALL_LOAD::kRegionCapacity);
    // Every recorded region is searched, not just the present one, so a key bought in any of them
    // counts as bought.
    for (int r = 0; r < regions; ++r) {
        const PlayerRegionMall& region = mall->m_regions[r];
        const int n = HeldCount(region.m_entryCount, PlayerRegionMall::kEntryCapacity);
        for (int i = 0; i < n; ++i)
            if (region.m_entries[i] == key) return true;
    }
    return false;
}

std::size_t PowerStoreUIView::numberOfCellsInTableView(stage::TablePane*) {
    switch (CREATE_LAYER_TYPE) {
        case kSpecial:
            return m_special.size();
        case kRegionRank:
        case kTotalRank:
            return m_ranks.size();
        // The interval tab shows fixed slots instead of a table, so it has no cells.
        default:
            return 0;
    }
}

stage::Size PowerStoreUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    return {kRowW * window.width, kRowH * window.height};
}

stage::TableCell* PowerStoreUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    if (cell)
        cell->RemoveAllChildren(true);
    else
        cell = stage::TableCell::Create();
    // selectTab changes the tab before a ranking's answer rebuilds the table, so the tab and the
    // index are both checked here. When they do not fit the lists, the cell stays empty.
    stage::Node* row = nullptr;
    if (CREATE_LAYER_TYPE == kSpecial && index < m_special.size())
        row = specialRow(m_special[index]);
    else if ((CREATE_LAYER_TYPE == kRegionRank || CREATE_LAYER_TYPE == kTotalRank) && index < m_ranks.size())
        row = rankRow(index);
    if (row) cell->AddChild(row);
    return cell;
}

// The table's area in world space, handed to the menu of each row. Only the origin is converted;
// the size is taken over as it is, which fits as long as the table's parents are not scaled.
// Without a table on a parent the area is empty.
stage::Rect PowerStoreUIView::clipRect() const {
    if (!m_table || !m_table->Parent()) return {};
    const stage::Rect box = m_table->BoundingBox();
    return {m_table->Parent()->ToWorldSpace(box.origin), box.size};
}

// Builds one row of the special list: icon with frame, mark and count, then name, description,
// needed power, price and buy button. A missing item row costs only the icon and the texts; power,
// price and button come from the mall's own row.
stage::Node* PowerStoreUIView::specialRow(const DBRecord& r) {
    const stage::Size window = Window();
    const float w = kRowW * window.width, h = kRowH * window.height;
    stage::Node* row = shopui::BackedRow({w, h});
    const DBRecord item = TableRowByKey(kCommonItemTable, r.GetInt(2, 0));
    if (!item) GAME_LOG(0, "power mall: special item %d has no row", r.GetInt(2, 0));
    const int quality = item ? item.GetInt(21, 0) : 0;
    const stage::Point iconAt{0.1f * w, 0.55f * h};
    if (item)
        if (stage::Sprite* icon = SpriteFrom(item.GetText(3, ""))) {
            icon->SetPosition(iconAt);
            icon->SetScale(kRowIconScale);
            row->AddChild(icon);
            stage::Sprite* frame = SpriteFrom(GoodsSlots::FrameOf(quality));
            // The discount mark becomes a child of the frame, or of the icon when there is no
            // frame, and so shrinks with it by kRowIconScale.
            stage::Node* over = frame ? static_cast<stage::Node*>(frame) : icon;
            if (frame) {
                frame->SetPosition(iconAt);
                frame->SetScale(kRowIconScale);
                row->AddChild(frame, kFrameZ);
            }
            const stage::Size fs = over->ContentSize();
            if (stage::Node* mark = DiscountMark(r)) {
                mark->SetPosition(0.9f * fs.width, 0.9f * fs.height);
                over->AddChild(mark, kMarkZ);
            }
            if (r.GetInt(3, 0) > 1) {
                // The count hangs on the row, not on the icon, so the icon's scale is applied by
                // hand: an icon of 100 by 100 puts it 35 right of and 35 below the centre.
                const stage::Size is = icon->ContentSize();
                AddCount(
                    *row, r.GetInt(3, 0),
                    {iconAt.x + 0.5f * is.width * kRowIconScale, iconAt.y - 0.5f * is.height * kRowIconScale},
                    kRowIconScale);
            }
        }
    stage::TextLabel* name = Label(item ? item.GetText(1, "") : "", 20, {0.2f * w, 0.82f * h}, {0.0f, 0.5f});
    GameHelper::setFontColor(name, quality);
    row->AddChild(name);
    stage::TextLabel* desc =
        stage::TextLabel::Create(item ? item.GetText(6, "") : "", kFont, 14, {0.55f * w, 0.5f * h});
    // The text box starts at 0.2 of the width and is 0.55 wide, so the description ends at 0.75,
    // left of the centre line of price and button at 0.85.
    desc->SetAnchor({0.0f, 0.5f});
    desc->SetPosition(0.2f * w, 0.5f * h);
    row->AddChild(desc);

    const std::int64_t need = r.GetInt(1, 0);
    // Power equal to the need is enough; onBuySpecialItem refuses only when it is lower.
    const bool reached = Power() >= need;
    stage::TextLabel* power =
        Label(Formatted(kPowerNeedText, Number(need)), 20, {0.2f * w, 0.18f * h}, {0.0f, 0.5f});
    GameHelper::setFontColor(power, reached ? 2 : 7);
    row->AddChild(power);
    const int currency = r.GetInt(4, -1);
    // Guards the index into kPriceTexts. A row with another currency, or none, shows no price.
    if (currency >= 0 && currency <= 2)
        row->AddChild(Label(Formatted(kPriceTexts[currency], TextFormat::Format("%d", r.GetInt(5, 0))), 20,
                            {0.85f * w, 0.65f * h}));

    MenuPEx* menu = MenuPEx::create(clipRect());
    // At (0, 0) the menu's coordinates are the row's, so the button and its caption can be given
    // the same position.
    menu->SetPosition(0, 0);
    // The loaded frames when the normal one is there, else the picture files.
    const char* frames[] = {"ZV_Public_Btn_Common.png", "ZV_Public_Btn_Common_Sel.png",
                            "ZV_Public_Btn_Common_Gray.png"};
    // Only the normal frame is looked up; the pressed and the grey one are taken to be loaded
    // together with it.
    stage::MenuButton* button = stage::Stage::Shared().SpriteFrames().Find(frames[0])
                                    ? stage::MenuButton::CreateFromFrames(frames[0], frames[1], frames[2])
                                    : stage::MenuButton::CreateFromFiles(frames[0], frames[1], frames[2]);
    // The caption belongs to the row, not the button, and is added above the menu. It therefore
    // stays visible when the button cannot be made, and its text can change without touching the
    // button.
    stage::TextLabel* caption = Label(UiText(kBuyText), 20, {0.85f * w, 0.35f * h});
    if (button) {
        button->SetPosition(0.85f * w, 0.35f * h);
        button->SetScale(kButtonScale);
        // The tag is the goods key, not the row's index, so a press still means the same goods if
        // the list has changed order.
        button->SetTag(r.GetInt(0, 0));
        button->SetSelectorName("onBuySpecialItem");
        button->SetHandler([this](stage::Node* sender) { onBuySpecialItem(sender); });
        if (!reached) {
            button->SetEnabled(false);
        } else if (SpecialBought(r.GetInt(0, 0))) {
            // onDataUpdate leaves bought goods out of the list, so this case is for one bought
            // after the list was filled and drawn again before the next full update.
            button->SetEnabled(false);
            caption->SetText(UiText(kBoughtText));
        }
        menu->AddChild(button);
    }
    row->AddChild(menu);
    row->AddChild(caption, itemui::kCaptionZ);
    return row;
}

// Builds one ranking row from the copied entry. A hero without a table row leaves out portrait and
// frame, while the place, name, level and values still appear and the row can still be pressed.
stage::Node* PowerStoreUIView::rankRow(std::size_t index) {
    const RankOfPlayerLevel& e = m_ranks[index];
    const stage::Size window = Window();
    const float w = kRowW * window.width, h = kRowH * window.height;
    stage::Node* row = shopui::BackedRow({w, h});
    const DBRecord hero = GameHelper::getHeroAttrTable(e.m_portrait);
    if (!hero) GAME_LOG(0, "power mall: ranking hero %d has no row", e.m_portrait);
    const stage::Point headAt{0.13f * w, 0.5f * h};
    stage::Sprite* frame = nullptr;
    if (hero) {
        if (stage::Sprite* head = SpriteFrom(std::string("zhfx_") + hero.GetText(50, ""))) {
            head->SetPosition(headAt);
            head->SetScale(kRowIconScale);
            row->AddChild(head);
        }
        frame = SpriteFrom(GoodsSlots::FrameOf(hero.GetInt(5, 0)));
        if (frame) {
            frame->SetPosition(headAt);
            frame->SetScale(kRowIconScale);
            row->AddChild(frame, kFrameZ);
        }
    }
    // Without a frame the size is zero: the VIP mark then sits on the portrait's centre instead of
    // its lower edge, and the button made further down falls back to 64 by 64.
    const stage::Size fs = frame ? frame->ContentSize() : stage::Size{};
    // The picture numbers start at 0, so level 1 uses ZV_vip_0.png; level 0 shows no mark.
    if (e.m_vipLevel > 0)
        if (stage::Sprite* vip = SpriteFrom("ZV_vip_" + std::to_string(e.m_vipLevel - 1) + ".png")) {
            vip->SetPosition(headAt.x, headAt.y - 0.5f * fs.height * kRowIconScale);
            row->AddChild(vip, kMarkZ);
        }
    // Index 0 is place 1. Places 1 to 3 have pictures of their own and the rest share number 0:
    // place 5 loads ZV_Consice_rank0.png, and the text below it still says 5.
    const int place = static_cast<int>(index) + 1;
    if (stage::Sprite* rank =
            SpriteFrom("ZV_Consice_rank" + std::to_string(place <= 3 ? place : 0) + ".png")) {
        rank->SetAnchor({0.5f, 0.0f});
        rank->SetPosition(0.9f * w, 0.3f * h);
        row->AddChild(rank);
    }
    row->AddChild(Label(Formatted(kRankText, place), 20, {0.9f * w, 0.2f * h}, {0.5f, 1.0f}));
    stage::TextLabel* name = Label(e.m_name.c_str(), 22, {0.25f * w, 0.75f * h}, {0.0f, 0.5f});
    name->SetColor(kNameBlue);
    row->AddChild(name);
    row->AddChild(Label(TextFormat::Format("Lv.%d", e.m_level), 20, {0.7f * w, 0.75f * h}, {0.0f, 0.5f}));
    row->AddChild(Label(Formatted(kSecondValueText, static_cast<long long>(e.m_secondValue)), 20,
                        {0.25f * w, 0.5f * h}, {0.0f, 0.5f}));
    stage::TextLabel* first = Label(Formatted(kFirstValueText, static_cast<long long>(e.m_rankValue)), 20,
                                    {0.25f * w, 0.25f * h}, {0.0f, 0.5f});
    GameHelper::setFontColor(first, 5);
    row->AddChild(first);

    MenuPEx* menu = MenuPEx::create(clipRect());
    menu->SetPosition(0, 0);
    // A button without a picture, laid over the portrait to catch the press. It has no size of its
    // own, so the size is set here, and the same anchor, position and scale as the frame make the
    // two coincide.
    stage::MenuButton* look = stage::MenuButton::Create();
    look->SetContentSize(fs.width > 0 ? fs : stage::Size{64.0f, 64.0f});
    look->SetAnchor({0.5f, 0.5f});
    look->SetPosition(headAt);
    look->SetScale(kRowIconScale);
    // Here the tag is the position in m_ranks. That holds because onDataUpdate removes the table,
    // and these buttons with it, before it refills the list.
    look->SetTag(static_cast<int>(index));
    look->SetSelectorName("onButtonLookInfo");
    look->SetHandler([this](stage::Node* sender) { onButtonLookInfo(sender); });
    menu->AddChild(look);
    row->AddChild(menu);
    return row;
}

void PowerStoreUIView::onBuySpecialItem(stage::Node* sender) {
    Click();
    if (!sender) return;
    // The row is read again from the table by its key, so nothing here depends on what m_special
    // holds at the moment of the press.
    const DBRecord r = TableRowByKey(kSpecialTable, sender->Tag());
    if (!r) return;
    // The button was locked or unlocked when its row was built, and the player's power may have
    // changed since, so it is compared again before anything is sent.
    if (Power() < static_cast<std::int64_t>(r.GetInt(1, 0))) {
        campaignui::Tip(UiText(kPowerShortText));
        return;
    }
    const PlayerData* player = OwnPlayer();
    const long long price = r.GetInt(5, 0);
    // Stays 0 while nothing is lacking; otherwise it holds the id of the tip for the currency that
    // falls short. A missing player counts as short, and a price equal to the amount held is
    // accepted.
    int shortText = 0;
    switch (r.GetInt(4, -1)) {
        case 0:
            if (!player || price > player->GetGold()) shortText = kGoldShort;
            break;
        case 1:
            if (!player || price > static_cast<long long>(player->GetGem())) shortText = kGemShort;
            break;
        case 2:
            if (!player || price > static_cast<long long>(player->getBadge())) shortText = kBadgeShort;
            break;
        default:  // no currency to check
            break;
    }
    if (shortText) {
        campaignui::Tip(GeneralText(shortText));
        return;
    }
    // This only asks. No currency is taken and no row is removed here; the goods leave the list
    // once a full update finds them in the recorded purchases.
    SendLogicPacket::ASKPowerMallBuySpecial(r.GetInt(0, 0));
}

void PowerStoreUIView::onButtonGMCallback(stage::Node* sender) {
    const MagicBookData* mall = Mall();
    const PowerMallSummary* summary = mall ? mall->getMallSummary() : nullptr;
    const int slot = sender ? m_slots.SlotOfTag(sender->Tag()) : -1;
    if (!summary || slot < 0) return;
    // The key is read from the summary at the moment of the press. Without a summary, or with a
    // tag that belongs to no slot, nothing is sent.
    SendLogicPacket::ASKPowerMallBuyInterval((*summary)[static_cast<std::size_t>(slot + 1)]);
}

void PowerStoreUIView::onButtonLookInfo(stage::Node* sender) {
    // A missing sender becomes -1 and fails the range check below, so only the click remains.
    const int index = sender ? sender->Tag() : -1;
    if (index >= 0 && static_cast<std::size_t>(index) < m_ranks.size()) {
        const X_GUID guid = m_ranks[static_cast<std::size_t>(index)].m_player;
        ObjectManager* objects = campaignui::Objects();
        const ObjectSelf* self = objects ? objects->getSelf() : nullptr;
        // The player's own entry asks for nothing. If the own object cannot be found, no
        // comparison is possible and the request is sent.
        if (!self || self->GetGUID() != guid)
            SendLogicPacket::AskArenaDetail(guid, 0, static_cast<ASK_INFO_TYPE>(kAskDetail));
    }
    Click();
}

void PowerStoreUIView::onButtonReward(stage::Node*) {
    // Hands the ranking over to the rewards screen, 1 for region and 2 for total. It has to be set
    // before the event is pushed, because that screen reads it while its layout loads. On other
    // tabs the earlier value stays.
    if (CREATE_LAYER_TYPE == kRegionRank) PowerStoreBonusesUIView::CREATE_LAYER_TYPE = 1;
    if (CREATE_LAYER_TYPE == kTotalRank) PowerStoreBonusesUIView::CREATE_LAYER_TYPE = 2;
    Push(GAME_EVENT_POWER_STORE_BONUSES_SHOW);
    Click();
}

void PowerStoreUIView::onButtonDesc(stage::Node*) {
    // Each tab has its own rule text, counted up from kRuleFirst: kSpecial gives kRuleFirst itself
    // and the tab after it kRuleFirst + 1. Like the reward kind, it is set before the screen is
    // asked for.
    if (CREATE_LAYER_TYPE >= kSpecial && CREATE_LAYER_TYPE <= kTotalRank)
        MasterClientRuleUIView::RULE_INDEX = kRuleFirst + CREATE_LAYER_TYPE - kSpecial;
    Push(GAME_EVENT_MASTER_CLIENT_RULE_SHOW);
    Click();
}

void PowerStoreUIView::onButtonClose(stage::Node*) {
    // The view does not remove itself; it pushes the event that PowerStoreUI listens for, and the
    // controller does the closing.
    Push(GAME_EVENT_POWER_STORE_CLOSE);
    Click();
}

stage::LayoutReader::Factory PowerStoreUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(PowerStoreUIView::create()); };
}

// --- PowerStoreUI --------------------------------------------------------------------------------

PowerStoreUI::PowerStoreUI() {
    m_layoutName = kGuideName;
    m_mutexGroup = kGroup;
}

void PowerStoreUI::CareEvent() {
    // OnGameEvent acts on these three ids, so a new case there needs its id added here too.
    for (GAME_EVENT_ID id :
         {GAME_EVENT_POWER_STORE_SHOW, GAME_EVENT_POWER_STORE_UPDATE, GAME_EVENT_POWER_STORE_CLOSE})
        m_careEvents.push_back(id);
}

void PowerStoreUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // Show and close end here; the update event goes on to the line below. That update is also how
    // a ranking requested by selectTab gets onto the screen.
    if (TakeScreenEvent(event, {GAME_EVENT_POWER_STORE_SHOW, kNoEvent, GAME_EVENT_POWER_STORE_CLOSE})) return;
    if (event->define->id == GAME_EVENT_POWER_STORE_UPDATE) UpdateData();
}

void PowerStoreUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<PowerStoreUIView>(kLayoutFile, kViewClass); });
}

void PowerStoreUI::UpdateData() {
    // Always a full update, so the table and both lists are rebuilt for the tab that is open now.
    // The cast holds because OnCreate builds a PowerStoreUIView and nothing else.
    if (CanRefresh()) static_cast<PowerStoreUIView*>(m_view)->onDataUpdate(true);
}
