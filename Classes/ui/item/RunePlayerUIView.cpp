// The rune raid list: target rows, one raid and ten raids, the raid purchase and recharge offers, the
// sweep panel and its reveal; the controller.
#include "item/RunePlayerUIView.h"

#include <algorithm>
#include <cstdint>

#include "DataPool.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "HeroIcon.h"
#include "Item.h"
#include "ItemEquip.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "MenuEx.h"
#include "ModalDialogView.h"
#include "NewGoodsData.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "SoundSystem.h"
#include "SweepReveal.h"
#include "TextFormat.h"
#include "UseItemRewardPop.h"
#include "UtilTools.h"
#include "VIPData.h"
#include "campaign/CampaignLookups.h"
#include "item/ItemRow.h"
#include "shop/SecretStoreUIView.h"
#include "stage/TablePane.h"

namespace {

using campaignui::ButtonFrom;
using campaignui::Click;
using campaignui::OwnPlayer;
using campaignui::Pool;
using campaignui::Push;
using campaignui::UiText;
using campaignui::Window;

// Shows the raid targets from the data pool in a table and reuses that table to reveal the rounds
// of a ten-raid sweep one by one. onDataUpdata copies the pool's data into m_targets or
// m_sweepRounds, as m_sweepMode says, and rebuilds the table, whose callbacks read those copies.
// Raid buttons go through raidableTarget, which yields the target or opens an offer;
// dialogDidClick then acts by the dialog's tag. The controller RunePlayerUI passes events on:
// onTipTen starts the reveal, updata steps it, endReveal unlocks the table and closeWipeOutNode
// returns to the targets.
constexpr const char* kSourceFile = "jni/../../Classes/ui/Q_RunePlayerUIView";

constexpr int kCaptionText = 11616, kSweepTitleText = 11629, kSweepNoteText = 11630, kSweepCloseText = 14013;
constexpr int kRaidText = 11600, kTenRaidText = 11625, kTenRaidQuestion = 11626, kDialogTitle = 13727;
constexpr int kBuyText = 11622, kBuyFormat = 11623;
constexpr int kRechargeText = 13315, kRechargeTitle = 13311, kRechargeYes = 13316, kRechargeNo = 21001;
constexpr int kRoundTitleText = 11627, kRoundCaption = 13022;
constexpr int kNothingWon = 11628, kSoughtWon = 11631, kOtherWon = 11632;
constexpr int kTargetNumbers = 985;  // general text
constexpr int kMaterialQualityColumn = 21;
constexpr int kNothingQuality = 4;
constexpr int kRechargeTab = 3;
constexpr int kRowMenuPriority = 9;

constexpr stage::Color3 kGreen{0, 255, 0};
constexpr stage::Color3 kYellow{255, 255, 0};

// Reads the pointer buildTargetRow stored on the row's buttons. It points into m_targets, so it
// holds only until the next refresh replaces that list; copy what must outlive it.
const RuneLootInfo* TargetOf(const stage::Node* sender) {
    return sender ? static_cast<const RuneLootInfo*>(sender->UserData()) : nullptr;
}

FightWipeOutData* Sweep() {
    DataPool* pool = Pool();
    return pool ? pool->getFightWipeOutData() : nullptr;
}

// Zero stands for no selected item, so callers test for it before comparing ids or sending one.
int SoughtId() {
    const DataPool* pool = Pool();
    return pool && pool->selectItem ? pool->selectItem->GetTableId() : 0;
}

// Without a player this is zero, which raidableTarget treats as no raids left.
int RaidsLeft() {
    const PlayerData* player = OwnPlayer();
    return player ? player->gettimesNum() : 0;
}

void Show(stage::Node* node, bool shown) {
    if (node) node->SetVisible(shown);
}

// The caption is a child of the cell and does not follow the button, so place and visibility have
// to be set on both.
struct RowButton {
    stage::MenuButton* button;
    stage::TextLabel* caption;
};

// A row button in the menu, its caption one z above it in the row.
RowButton AddRowButton(stage::TableCell& cell, MenuEx& menu, const char* normal, const char* selected,
                       const std::string& caption) {
    stage::MenuButton* button = ButtonFrom(normal, selected);
    // When the frames cannot be made, a bare button takes their place, so buildTargetRow can use
    // both pointers without a null check.
    if (!button) button = stage::MenuButton::Create();
    button->SetAnchor({0.5f, 0.5f});
    button->SetScale(0.85f);
    menu.AddChild(button);
    stage::TextLabel* label = itemui::Label(caption, 20, {});
    cell.AddChild(label, 1);
    return {button, label};
}

}  // namespace

RunePlayerUIView::RunePlayerUIView() { TrackAs("RunePlayerUIView"); }

// Turns a selector name from the layout into a call on this view. The name need not match the
// method: onButtonFriend runs onButtonChange, and two names share closeWipeOutNode. An unknown
// name gives an empty handler.
stage::MenuButton::Handler RunePlayerUIView::ResolveSelector(const std::string& selector) {
    using Method = void (RunePlayerUIView::*)(stage::Node*);
    static const std::pair<const char*, Method> kSelectors[] = {
        {"onButtonClose", &RunePlayerUIView::onButtonClose},
        {"onButtonFriend", &RunePlayerUIView::onButtonChange},
        {"onButtonCloseWipe", &RunePlayerUIView::closeWipeOutNode},
        {"onButtonSure", &RunePlayerUIView::closeWipeOutNode},
    };
    // The init-capture copies the method pointer out of the structured binding, which cannot be
    // captured by its plain name before C++20. The handler keeps a bare `this`, so it must not be
    // called after the view is gone.
    for (const auto& [name, method] : kSelectors)
        if (selector == name) return [this, method = method](stage::Node* sender) { (this->*method)(sender); };
    return {};
}

// Matches a node's layout name to the member that holds it. False tells the caller that the name
// belongs to no member here.
bool RunePlayerUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    // The table holds the addresses of the members, so the loop below can assign through them.
    const std::pair<const char*, stage::Ptr<stage::TextLabel>*> labels[] = {{"FriendTxt", &m_FriendTxt},
                                                                            {"wipeTitTxt", &m_wipeTitTxt},
                                                                            {"pointTxt", &m_pointTxt},
                                                                            {"sureTitTxt", &m_sureTitTxt}};
    for (const auto& [bound, member] : labels)
        if (name == bound) return assignMember(*member, node, bound, f);
    if (name == "_wipeOutNode") return assignMember(m_wipeOutNode, node, "_wipeOutNode", f);
    if (name == "wipeSure") return assignMember(m_wipeSure, node, "wipeSure", f);
    return false;
}

void RunePlayerUIView::onNodeLoaded() {
    const std::pair<stage::TextLabel*, int> captions[] = {{m_FriendTxt.Get(), kCaptionText},
                                                          {m_wipeTitTxt.Get(), kSweepTitleText},
                                                          {m_pointTxt.Get(), kSweepNoteText},
                                                          {m_sureTitTxt.Get(), kSweepCloseText}};
    for (const auto& [label, text] : captions) {
        // A label the layout did not bind is skipped, and the others still get their font and
        // text.
        if (!label) continue;
        label->SetFontName(itemui::kFont);
        label->SetFontSize(24);
        label->SetText(UiText(text));
    }
    DataPool* pool = Pool();
    const NewGoodsData* goods = pool ? pool->getNewGoodsData() : nullptr;
    // Goods already waiting when the layout finishes loading are shown at once, without an event.
    if (goods && goods->getCount() > 0) onTipAward();
}

void RunePlayerUIView::onTipAward() {
    DataPool* pool = Pool();
    NewGoodsData* goods = pool ? pool->getNewGoodsData() : nullptr;
    if (!goods) return;
    UseItemRewardPop::Show(*this, this, 1, [](const Use_Item_Award& award) { return award.m_value == 0; });
    // The goods are released only after Show has returned, so they are still in the store while
    // the pop-up is being made.
    goods->Release();
}

void RunePlayerUIView::showBars(bool shown) {
    Show(mMainStatus.Get(), shown);
    Show(mMainNavg.Get(), shown);
}

// With `refresh` false only the two bars are updated. With true the data for the current mode is
// copied again and the whole table is thrown away and rebuilt, so pointers to old rows or targets
// must not be kept across this call.
void RunePlayerUIView::onDataUpdata(bool refresh) {
    if (mMainNavg) {
        mMainNavg->m_enabled = true;
        mMainNavg->onDataUpdate(refresh);
    }
    if (mMainStatus) mMainStatus->onDataUpdate(refresh);
    if (!refresh) return;

    // Only the current mode's list is read. During a sweep m_targets keeps its old content, and
    // outside it m_sweepRounds does.
    if (m_sweepMode) {
        m_sweepRounds.clear();
        if (const FightWipeOutData* sweep = Sweep())
            for (int i = 0; i < sweep->getCount(); ++i) m_sweepRounds.push_back(sweep->getGoosItem(i));
    } else {
        DataPool* pool = Pool();
        const RuneData* runes = pool ? pool->getRuneData() : nullptr;
        m_targets = runes ? runes->getList() : std::vector<RuneLootInfo>{};
    }

    // Taking the holder off removes the old table with it. In target mode this must happen in the
    // same call that replaced m_targets, since the old rows' user data points into the former
    // list.
    if (m_holder) m_holder->RemoveFromParent(true);
    m_table = nullptr;
    m_holder = stage::Node::Create();
    m_holder->SetPosition(0, 0);
    AddChild(m_holder.Get(), kHolderZ);
    // The test looks at m_targets in both modes. With no targets m_table stays null, and onTipTen
    // then ends the reveal at once.
    if (m_targets.empty()) return;
    m_table = itemui::AddTable(*this, *m_holder, {{0.02f, 0.12f}, {0.96f, 0.65f}});
    // A refresh during the reveal only redraws: the reveal's timer is the sweep answer's, armed once.
    if (m_sweepMode && IsScheduled(kRevealTimer)) m_table->SetTouchMode(stage::TouchMode::None);
}

// A cell is slightly larger than the row drawn in it, 0.136 against 0.135 of the window's height,
// which leaves a thin gap: on a window 1000 high, 136 against 135. Change the two sizes together.
stage::Size RunePlayerUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    return {0.98f * window.width, 0.136f * window.height};
}

std::size_t RunePlayerUIView::numberOfCellsInTableView(stage::TablePane*) {
    if (!m_sweepMode) return m_targets.size();
    // The count is held within the rounds at hand: 3 shown of 10 gives 3 cells, but if a refresh
    // leaves only 2 rounds it gives 2, so no index runs past m_sweepRounds.
    return static_cast<std::size_t>(std::clamp(m_shownRounds, 0, static_cast<int>(m_sweepRounds.size())));
}

// A reused cell is emptied first because the row builders only add children; without that, old and
// new rows would be drawn over each other. An index outside the list still returns a cell, just an
// empty one.
stage::TableCell* RunePlayerUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    if (cell)
        cell->RemoveAllChildren(true);
    else
        cell = stage::TableCell::Create();
    if (m_sweepMode)
        buildRoundRow(*cell, index);
    else if (index < m_targets.size())
        buildTargetRow(*cell, m_targets[index]);
    return cell;
}

// Picks the chance word from the target's state and the sought item's quality. With state 0,
// quality 2 gives kLikely, 3 gives kMaybe and the rest kUnlikely. With another state, quality 2
// gives kMaybe and the rest kUnlikely, so quality 3 drops from kMaybe to kUnlikely.
void RunePlayerUIView::getFontNode(int kindFlag, int quality, stage::TextLabel* label) {
    if (!label) return;
    struct Word {
        int text;
        stage::Color3 colour;
    };
    constexpr Word kLikely{11619, {255, 0, 255}}, kMaybe{11620, {0, 0, 255}}, kUnlikely{11621, {0, 255, 0}};
    Word word = kUnlikely;
    if (kindFlag == 0)
        word = quality == 2 ? kLikely : quality == 3 ? kMaybe : kUnlikely;
    else if (quality == 2)
        word = kMaybe;
    label->SetText(UiText(word.text));
    label->SetColor(word.colour);
}

// Lays out one target row from its own size. `target` must be the element inside m_targets and not
// a temporary, because its address becomes the user data of the icon and both buttons.
void RunePlayerUIView::buildTargetRow(stage::TableCell& cell, const RuneLootInfo& target) {
    const stage::Size window = Window();
    const float w = 0.96f * window.width, h = 0.135f * window.height;
    MenuEx* menu = MenuEx::create(kRowMenuPriority);
    menu->SetPosition(0, 0);
    if (stage::Node* background = itemui::RowBackground({w, h})) {
        background->SetPosition(0.5f * w, 0.5f * h);
        cell.AddChild(background);
    }

    // The shown pointers name the row's own copy; the rows go with the next refresh.
    void* data = const_cast<RuneLootInfo*>(&target);
    // Used when there is no portrait: name and numbers still start at a fifth of the row, and the
    // raid buttons work as usual.
    float nameX = 0.2f * w;
    if (HeroIcon* icon = HeroIcon::CreateHeroIcon(target.portrait, this, 0, target.level)) {
        icon->SetPosition(0.1f * w, 0.5f * h);
        icon->SetScale(0.7f);
        icon->SetUserData(data);
        cell.AddChild(icon);
        nameX = icon->Position().x + icon->ContentSize().width * icon->ScaleX() * 0.8f;
    } else {
        GAME_LOG(0, "rune raid: no portrait for hero %d", target.portrait);
    }

    stage::TextLabel* name = itemui::Label(target.name.c_str(), 20, {nameX, 0.65f * h}, {0.0f, 0.5f});
    name->SetColor(kGreen);
    cell.AddChild(name, itemui::kNameZ);

    stage::TextLabel* chance = itemui::Label("", 20, {0.85f * w, name->Position().y});
    chance->SetName("chance");
    cell.AddChild(chance, itemui::kNameZ);
    // With no selected item there is nothing to rate the target against, and the chance label
    // stays empty.
    if (const DataPool* pool = Pool(); pool && pool->selectItem)
        getFontNode(target.state, pool->selectItem->GetTableData().GetInt(kMaterialQualityColumn, 0), chance);

    // The two shown numbers are the value's 32-bit halves, low first.
    const auto value = static_cast<std::uint64_t>(target.value);
    // A value of 0x0000000200000005 gives 5 and then 2. Each half is shown as signed, so a half
    // with its top bit set appears negative. The language text has to take two integers in this
    // order.
    stage::TextLabel* numbers = itemui::Label(
        TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(kTargetNumbers, 0), static_cast<std::int32_t>(value),
                           static_cast<std::int32_t>(value >> 32)),
        20, {nameX, 0.35f * h}, {0.0f, 0.5f});
    numbers->SetName("numbers");
    numbers->SetColor(kGreen);
    cell.AddChild(numbers, itemui::kNameZ);

    const auto [raid, raidCaption] = AddRowButton(cell, *menu, "ZV_Public_Btn_Com_Yellow.png",
                                                  "ZV_Public_Btn_Com_Yellow_Sel.png", UiText(kRaidText));
    raid->SetPosition(0.85f * w, numbers->Position().y);
    raid->SetSelectorName("onButtonBattle");
    raid->SetHandler([this](stage::Node* sender) { onButtonBattle(sender); });
    raid->SetUserData(data);
    raidCaption->SetPosition(raid->Position());

    const auto [ten, tenCaption] = AddRowButton(cell, *menu, "ZV_Public_Btn_Common.png",
                                                "ZV_Public_Btn_Common_Sel.png", UiText(kTenRaidText));
    // The ten-raid button is placed from the raid button, so that one must have its position
    // first. With a frame 100 wide the distance is 100 * 0.85 * 1.1 = 93.5 to the left.
    ten->SetPosition(raid->Position().x - ten->ContentSize().width * ten->ScaleX() * 1.1f, raid->Position().y);
    ten->SetSelectorName("onButtonBattleTen");
    ten->SetHandler([this](stage::Node* sender) { onButtonBattleTen(sender); });
    ten->SetUserData(data);
    // Ten raids are offered only for a state other than 0, the same states for which
    // onButtonBattle sends kTargetKind, the kind the ten raids use too.
    ten->SetVisible(target.state != 0);
    tenCaption->SetPosition(ten->Position());
    tenCaption->SetVisible(ten->IsVisible());
    cell.AddChild(menu);
}

// Draws one sweep round: a numbered title, a caption and a line for each award below. An index
// past the rounds leaves the cell empty.
void RunePlayerUIView::buildRoundRow(stage::TableCell& cell, std::size_t index) {
    if (index >= m_sweepRounds.size()) return;
    const FightAward& round = m_sweepRounds[index];
    const stage::Size window = Window();
    const float w = 0.96f * window.width, h = 0.135f * window.height;
    if (stage::Node* background = itemui::RowBackground({w, h})) {
        background->SetPosition(0.5f * w, 0.5f * h);
        cell.AddChild(background);
    }
    // Rounds are numbered from 1 on screen, so index 0 is shown as 1.
    stage::TextLabel* title = itemui::Label(
        TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(kRoundTitleText, 1), static_cast<int>(index) + 1), 24,
        {0.15f * w, 0.8f * h}, {0.0f, 0.5f});
    cell.AddChild(title);
    stage::TextLabel* caption = itemui::Label(UiText(kRoundCaption), 24, {0.85f * w, title->Position().y});
    caption->SetColor(kYellow);
    cell.AddChild(caption);

    struct Won {
        std::string name;
        int count, quality;
        bool sought;
    };
    std::vector<Won> awards;
    // The store holds what the server sent; no more than the record's five places are read.
    const int listed = std::clamp(round.itemCount, 0, FightAward::kItemCapacity);
    const int sought = SoughtId();
    for (int k = 0; k < listed; ++k) {
        const int id = round.itemIds[k];
        int quality = 0;
        const Item* item = campaignui::Template(id, true, quality);
        // An id without a template is left out of the lines. The count is read with the same `k`
        // as the id, so a gap does not shift the counts of later items.
        if (!item) continue;
        const bool common = dynamic_cast<const ItemEquip*>(item) == nullptr;
        // An ItemEquip is not marked as sought even when its id equals the selected one, and with
        // nothing selected no award is.
        awards.push_back({item->GetName(), round.itemCounts[k], quality, common && sought != 0 && id == sought});
    }

    std::vector<std::pair<std::string, int>> lines;  // text, quality
    const auto line = [](const Won& won) {
        return std::pair{TextFormat::Format("%s%sX%d", UiText(won.sought ? kSoughtWon : kOtherWon), won.name,
                                            won.count),
                         won.quality};
    };
    // No awards give the kNothingWon line alone, and a single award that was not sought gives that
    // line followed by the award. Otherwise only the awards are listed: two unsought items make
    // two lines and no kNothingWon.
    if (awards.empty()) {
        lines.push_back({UiText(kNothingWon), kNothingQuality});
    } else if (awards.size() == 1 && !awards.front().sought) {
        lines.push_back({UiText(kNothingWon), kNothingQuality});
        lines.push_back(line(awards.front()));
    } else {
        for (const Won& won : awards) lines.push_back(line(won));
    }
    // Lines go down from the title by 1.1 of its height: with a title 30 high they stand 33, 66
    // and 99 below it.
    const float step = title->ContentSize().height * 1.1f;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        stage::TextLabel* label = itemui::Label(
            lines[n].first, 20, {title->Position().x, title->Position().y - step * static_cast<float>(n + 1)},
            {0.0f, 0.5f});
        label->SetName("award");
        GameHelper::setFontColor(label, lines[n].second);
        cell.AddChild(label);
    }
}

// Closing only raises the event that shows the rune screen; the view does not remove itself here.
void RunePlayerUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_RUNE_SHOW);
    Click();
}

// Asks the server for a player list for the sought item, or for id 0 when none is selected. The
// rows stay as they are until a refresh brings new data.
void RunePlayerUIView::onButtonChange(stage::Node*) {
    SendLogicPacket::ASKRunePlayerList(SoughtId());
    Click();
}

// Shared end of single and ten raids. The battle source and the music flag are set before the
// packet goes out, so both are in place when an answer arrives. The target comes by value and does
// not depend on its row.
void RunePlayerUIView::raid(X_GUID target, int kind, int count) {
    if (DataPool* pool = Pool()) pool->battleSource = kBattleSource;
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->setEnterMusic(false);
    SendLogicPacket::Battle(target.Value(), static_cast<EM_LOGIC_FIGHT_TYPE>(kind), count);
}

// Gate for both raid buttons. The click sounds even when the raid is refused. Null means the
// caller must stop: either the sender carried no target, or no raids were left and an offer has
// already been opened.
const RuneLootInfo* RunePlayerUIView::raidableTarget(stage::Node* sender) {
    Click();
    const RuneLootInfo* target = TargetOf(sender);
    if (!target) return nullptr;
    if (RaidsLeft() > 0) return target;
    offerPurchase();
    return nullptr;
}

void RunePlayerUIView::onButtonBattle(stage::Node* sender) {
    const RuneLootInfo* target = raidableTarget(sender);
    if (!target) return;
    // With state 0 the last argument carries the sought item's id rather than a number of raids: a
    // selected item with id 3005 sends 3005, and no selection sends 1. For other states it is a
    // plain count of 1.
    if (target->state == 0) {
        const int sought = SoughtId();
        raid(target->guid, kRaidKind, sought != 0 ? sought : 1);
    } else {
        raid(target->guid, kTargetKind, 1);
    }
}

void RunePlayerUIView::onButtonBattleTen(stage::Node* sender) {
    const RuneLootInfo* target = raidableTarget(sender);
    if (!target) return;
    // The id is copied because the answer comes later through dialogDidClick, and a refresh while
    // the dialog is open would leave the row's pointer dangling.
    m_tenRaidTarget = target->guid;
    addDialog(ModalDialogView::createDialog(UiText(kTenRaidQuestion), UiText(kDialogTitle), this,
                                            DIALOG_MODEL_CONFIRM_CANCEL, false),
              kTenRaidDialog, 100);
}

// Offers more raids while the VIP row's limit allows it, otherwise a recharge. With a limit of 5
// and 3 bought, the text names 2 remaining; with 5 bought the recharge dialog opens. Missing VIP
// data makes both numbers 0, which also leads to the recharge.
void RunePlayerUIView::offerPurchase() {
    const PlayerData* player = OwnPlayer();
    const VIPData* vip = player ? player->getVIPData() : nullptr;
    const int limit = vip && vip->getVipRow() ? vip->getVipRow().GetInt(kVipBuyColumn, 0) : 0;
    const int bought = vip ? static_cast<int>(vip->getVipBuyRuneTime()) : 0;
    if (bought < limit) {
        const std::string content =
            UiText(kBuyText) + "\n" +
            TextFormat::Format(UiText(kBuyFormat).c_str(), vip ? static_cast<int>(vip->getVipLvl()) : 0, limit - bought);
        addDialog(ModalDialogView::createDialog(content, UiText(kDialogTitle), this, DIALOG_MODEL_CONFIRM_CANCEL, false),
                  kBuyDialog, 99);
        return;
    }
    addDialog(ModalDialogView::createDialog(UiText(kRechargeText), UiText(kRechargeTitle), this, UiText(kRechargeYes),
                                            UiText(kRechargeNo), true, DIALOG_MODEL_CONFIRM_CANCEL, false),
              kRechargeDialog, 100);
}

// The tag is what dialogDidClick later tells the dialogs apart by, so a new dialog needs its own.
void RunePlayerUIView::addDialog(ModalDialogView* dialog, int tag, int z) {
    if (!dialog) return;
    dialog->SetTag(tag);
    AddChild(dialog, z);
}

void RunePlayerUIView::dialogDidClick(int button, ModalDialogView* dialog) {
    if (!dialog) return;
    // The tag is read before closing, since the dialog may be gone afterwards. Any button but 0
    // just closes it.
    const int tag = dialog->Tag();
    dialog->closeDialogView();
    if (button != 0) return;
    if (tag == kRechargeDialog) {
        // The tab is stored before the event is pushed, so the store finds it set when it opens.
        SecretStoreUIView::s_beginType = kRechargeTab;
        Push(GAME_EVENT_SECRETSTORE_SHOW);
    } else if (tag == kBuyDialog) {
        SendLogicPacket::ASKBuyRuneTime();
    } else if (tag == kTenRaidDialog) {
        if (const FightWipeOutData* sweep = Sweep()) {
            m_sweepAsked = true;
            // The mark must be taken before the request is sent. onTipTen compares it with the
            // current count, and a mark taken after the answer would equal that count and keep the
            // panel shut.
            m_sweepMark = sweep->getRoundSweeps();
        }
        raid(m_tenRaidTarget, kTargetKind, kTenRaids);
    }
}

void RunePlayerUIView::onTipTen() {
    // Every item notice and rune change raises this event too: only the answer to the ten raids asked
    // here opens the panel, once.
    const FightWipeOutData* sweep = Sweep();
    if (!m_sweepAsked || !sweep || sweep->getRoundSweeps() == m_sweepMark) return;
    m_sweepAsked = false;

    // Stops a reveal that is still running, so its timer cannot step through the new rounds.
    Unschedule(kRevealTimer);
    m_sweepMode = true;
    if (m_wipeOutNode) {
        m_wipeOutNode->SetVisible(true);
        m_wipeOutNode->SetPosition(0, 0);
    }
    showBars(false);
    // Starts at the raids left and drops by one with each updata call. From 10, ten calls reach 0
    // and endReveal shows m_pointTxt; from 12 they reach 2 and it stays hidden.
    m_sweepCounter = RaidsLeft();
    for (stage::Node* node : {static_cast<stage::Node*>(m_wipeTitTxt.Get()), static_cast<stage::Node*>(m_pointTxt.Get()),
                              static_cast<stage::Node*>(m_wipeSure.Get()), static_cast<stage::Node*>(m_sureTitTxt.Get())})
        Show(node, false);
    // Both the sweep mode and the zero count must be set before the refresh: the mode makes it
    // read the rounds, and the zero makes the table start with no rows.
    m_shownRounds = 0;
    onDataUpdata(true);
    const int rounds = static_cast<int>(m_sweepRounds.size());
    // With nothing to reveal the timer is never armed, so endReveal has to be called here;
    // otherwise the button and labels hidden above would not come back.
    if (rounds <= 0 || !m_table) {
        endReveal();
        return;
    }
    // Touches stay off while rounds are being added; endReveal turns them on again.
    m_table->SetTouchMode(stage::TouchMode::None);
    Schedule(
        kRevealTimer, [this](float elapsed) { updata(elapsed); }, kRevealSeconds, static_cast<unsigned>(rounds));
}

// One step of the reveal. The elapsed time is ignored, since the timer's interval alone sets the
// pace. When ShowNextRound returns true, the reveal is over.
void RunePlayerUIView::updata(float) {
    --m_sweepCounter;
    if (sweepreveal::ShowNextRound(m_table.Get(), m_shownRounds, static_cast<int>(m_sweepRounds.size())))
        endReveal();
}

// Ends the reveal from the last step or straight from onTipTen, so it copes with a timer that was
// never armed and with a missing table.
void RunePlayerUIView::endReveal() {
    Unschedule(kRevealTimer);
    Show(m_pointTxt.Get(), m_sweepCounter < 1);
    Show(m_wipeSure.Get(), true);
    Show(m_sureTitTxt.Get(), true);
    Show(m_wipeTitTxt.Get(), true);
    if (m_table) m_table->SetTouchMode(stage::TouchMode::Targeted);
}

// Leaves the sweep, even in the middle of the reveal, which is why the timer is stopped first. The
// mode must be cleared before the refresh, or that would load the rounds again instead of the
// targets.
void RunePlayerUIView::closeWipeOutNode(stage::Node*) {
    Unschedule(kRevealTimer);
    Show(m_wipeOutNode.Get(), false);
    showBars(true);
    m_sweepMode = false;
    if (m_table) m_table->RemoveFromParent(true);
    m_table = nullptr;
    onDataUpdata(true);
}

stage::LayoutReader::Factory RunePlayerLoader::loader() {
    return [] { return static_cast<stage::Node*>(RunePlayerUIView::create()); };
}

// --- RunePlayerUI ---------------------------------------------------------------------------------

RunePlayerUI::RunePlayerUI() {
    m_mutexGroup = kGroup;
}

// Lists the events this controller handles. An id tested in OnGameEvent has to be added here as
// well.
void RunePlayerUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_RUNE_PLAER_SHOW, GAME_EVENT_RUNE_PLAER_UPDATA, GAME_EVENT_RUNE_PLAER_CLOSE,
                             GAME_EVENT_RUNE_TIP})
        m_careEvents.push_back(id);
}

// The show, update and close events go to TakeScreenEvent first; GAME_EVENT_RUNE_TIP is left for
// the sweep. An event without a definition is dropped, since its id could not be read.
void RunePlayerUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    if (TakeScreenEvent(event, {GAME_EVENT_RUNE_PLAER_SHOW, GAME_EVENT_RUNE_PLAER_UPDATA, GAME_EVENT_RUNE_PLAER_CLOSE}))
        return;
    if (event->define->id == GAME_EVENT_RUNE_TIP) onTipTen();
}

void RunePlayerUI::OnCreate() {
    // The view is made as a RunePlayerUIView, which the static casts in UpData and onTipTen rely
    // on.
    BuildView([] { return BaseView::CreateFromLayout<RunePlayerUIView>(kLayoutFile, kViewClass); });
}

void RunePlayerUI::UpData() {
    // CanRefresh is asked before m_view is touched, so an event that comes when the view cannot
    // refresh is ignored.
    if (CanRefresh()) static_cast<RunePlayerUIView*>(m_view)->onDataUpdata(true);
}

void RunePlayerUI::onTipTen() {
    if (CanRefresh()) static_cast<RunePlayerUIView*>(m_view)->onTipTen();
}
