// The guess view: the stakes of the entry row, the group winners' names, the picks and the bet held
// until its answer; its controller.
#include "arena/MasterClientGuessUIView.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "DBRecord.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "MainNavgView.h"
#include "MasterClientData.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "UtilTools.h"
#include "arena/MasterClientRecords.h"
#include "arena/MasterClientShared.h"
#include "campaign/CampaignLookups.h"

namespace {

using campaignui::Click;
using campaignui::OwnPlayer;
using campaignui::Push;
using campaignui::Tip;
using campaignui::UiText;
using masterui::Say;

// Lets the player pick one group winner and one stake, and sends the two as a bet. LayoutLoaded
// writes the stakes from the table row into the price labels and calls onDataUpdate for the
// winners' names. The two select handlers keep the picked items, and onGuessMoneyPressed turns
// their tags back into a group and a price label, checks both and sends. The controller at the end
// passes the screen's events to TakeScreenEvent and refreshes the view from UpData.
constexpr const char* kSourceFile = "jni/../../Classes/ui/MasterClientGuessUIView";
constexpr int kTitleText = 24002, kSelText = 25009, kGoldText = 25010, kDescText = 25011, kGuessText = 25014;
constexpr int kPickText = 24026, kNoGoldText = 10002;

// The group whose winner a player item names, or null while it is open or without a global state.
const GlobalDesireGroup* KnownWinner(int tag) {
    const ActivityGlogalState* state = masterui::GlobalState();
    // Tag 1 is group 0 and tag 8 is group 7; a stake item's tag, 9 or more, falls outside and
    // gives null.
    const int index = tag - MasterClientGuessUIView::kFirstPlayerTag;
    if (!state || index < 0 || index >= MasterClientGuessUIView::kGroups) return nullptr;
    const GlobalDesireGroup& group = state->m_groups[index];
    // Slot 0 marks a group whose winner is still open. The returned pointer leads into the global
    // state, so callers use it at once and do not keep it.
    return masterrec::Slot(group) == 0 ? nullptr : &group;
}

// A stake label's whole positive number; 0 for anything else.
int StakeOf(const std::string& text) {
    if (text.empty()) return 0;
    // strtol sets errno on overflow but does not clear it on success, so an older error would
    // otherwise refuse a good number.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The end test refuses trailing characters: "500" gives 500, "500x" gives 0. The INT_MAX test
    // matters where long is wider than int, as the cast below would change the value.
    if (errno != 0 || !end || *end != '\0' || value <= 0 || value > INT_MAX) return 0;
    return static_cast<int>(value);
}

}  // namespace

MasterClientGuessUIView::MasterClientGuessUIView() {
    TrackAs("MasterClientGuessUIView");
    SetName("MasterClientGuessUIView");
}

stage::MenuButton::Handler MasterClientGuessUIView::ResolveSelector(const std::string& selector) {
    using Op = void (MasterClientGuessUIView::*)(stage::Node*);
    static const struct {
        const char* name;
        Op op;
    } kSelectors[] = {
        {"onButtonClose", &MasterClientGuessUIView::onButtonClose},
        {"onSelectPlayerPressed", &MasterClientGuessUIView::onSelectPlayerPressed},
        {"onSelectGoldPressed", &MasterClientGuessUIView::onSelectGoldPressed},
        {"onGuessMoneyPressed", &MasterClientGuessUIView::onGuessMoneyPressed},
    };
    // The handler keeps its own copy of the method pointer and calls it on this view; a selector
    // outside the table gives an empty handler.
    for (const auto& s : kSelectors)
        if (selector == s.name) return [this, op = s.op](stage::Node* sender) { (this->*op)(sender); };
    return {};
}

bool MasterClientGuessUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    using Self = MasterClientGuessUIView;
    static const struct {
        const char* name;
        stage::Ptr<stage::TextLabel> Self::*member;
    } kLabels[] = {{"mTitleLB", &Self::mTitleLB}, {"mSelLB", &Self::mSelLB},     {"mGoldLB", &Self::mGoldLB},
                   {"mDescLB", &Self::mDescLB},   {"mGuessLB", &Self::mGuessLB}};
    for (const auto& l : kLabels)
        if (name == l.name) return assignMember(this->*l.member, node, l.name, f);
    if (name == "mainNavg") return assignMember(mMainNavg, node, "mainNavg", f);
    // Layout names count from 1 and the arrays from 0, so "mPriceLB1" goes to mPriceLB[0].
    for (int i = 0; i < kStakes; ++i)
        if (name == "mPriceLB" + std::to_string(i + 1)) return assignMember(mPriceLB[i], node, name.c_str(), f);
    for (int i = 0; i < kGroups; ++i)
        if (name == "guessLabel" + std::to_string(i + 1)) return assignMember(guessLabel[i], node, name.c_str(), f);
    return false;
}

void MasterClientGuessUIView::LayoutLoaded() {
    masterui::ApplyFont(this);
    Say(mTitleLB.Get(), UiText(kTitleText));
    Say(mSelLB.Get(), UiText(kSelText));
    Say(mGoldLB.Get(), UiText(kGoldText));
    Say(mDescLB.Get(), UiText(kDescText));
    Say(mGuessLB.Get(), UiText(kGuessText));
    // A missing piece leaves its label empty; such a stake is refused when bet.
    std::vector<std::string> stakes;
    const DBRecord row = masterui::DesireRow();
    if (row) UtilTools::ConvertStringToVector(row.GetText(masterui::kStakesColumn, ""), stakes, "|");
    // Too few stakes are logged, but the screen still opens with the ones it has.
    if (stakes.size() < kStakes)
        GAME_LOG(0, "championship: %d of %d stakes in table %d", static_cast<int>(stakes.size()), kStakes,
                 masterui::kDesireTable);
    // The label is the only place the stake is kept: onGuessMoneyPressed parses its text again.
    // Any unit or separator added to the shown number would turn the stake into 0.
    for (int i = 0; i < kStakes; ++i)
        Say(mPriceLB[i].Get(), i < static_cast<int>(stakes.size()) ? stakes[static_cast<std::size_t>(i)] : "");
    onDataUpdate(true);
}

void MasterClientGuessUIView::onDataUpdate(bool flag) {
    masterui::RefreshBar(mMainNavg.Get());
    if (!flag) return;
    // Names are cleared first, so that without a global state the labels are empty and do not keep
    // old winners.
    for (const auto& label : guessLabel) Say(label.Get(), "");
    const ActivityGlogalState* state = masterui::GlobalState();
    if (!state) return;
    for (int i = 0; i < kGroups; ++i) Say(guessLabel[i].Get(), masterrec::Name(state->m_groups[i]));
}

void MasterClientGuessUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_MASTER_CLIENT_GUESS_CLOSE);
    Click();
}

void MasterClientGuessUIView::onSelectPlayerPressed(stage::Node* sender) {
    // The cast gives null for a missing sender as well as for a node that is no button.
    auto* item = dynamic_cast<stage::MenuButton*>(sender);
    if (!item) return;
    // An open group is refused here only while there is a global state; without one the pick is
    // taken, and the check at the bet decides.
    if (masterui::GlobalState() && !KnownWinner(item->Tag())) {
        // Unselect comes before Select because the pressed item may be the picked one itself; in
        // this order it ends up selected.
        item->Unselect();
        if (mPickedPlayer) mPickedPlayer->Select();
        Tip(UiText(kPickText));
        return;
    }
    if (mPickedPlayer && mPickedPlayer.Get() != item) mPickedPlayer->Unselect();
    item->Select();
    mPickedPlayer = item;
    Click();
}

void MasterClientGuessUIView::onSelectGoldPressed(stage::Node* sender) {
    auto* item = dynamic_cast<stage::MenuButton*>(sender);
    if (!item) return;
    // Only one stake stays selected. Its amount is not looked at until the bet is pressed.
    if (mPickedStake && mPickedStake.Get() != item) mPickedStake->Unselect();
    item->Select();
    mPickedStake = item;
    Click();
}

void MasterClientGuessUIView::onGuessMoneyPressed(stage::Node*) {
    if (!mPickedPlayer || !mPickedStake) {
        Tip(UiText(kPickText));
        return;
    }
    // Tag 9 gives label 1 and tag 11 gives label 3; a label outside 1..3 or one the layout did not
    // bind makes the stake 0.
    const int label = mPickedStake->Tag() - (kFirstStakeTag - 1);
    const int stake = label >= 1 && label <= kStakes && mPriceLB[label - 1] ? StakeOf(mPriceLB[label - 1]->Text()) : 0;
    const PlayerData* player = OwnPlayer();
    if (!player) return;
    // A stake the table does not give as a positive number is no bet.
    if (stake <= 0) {
        Tip(UiText(kPickText));
        return;
    }
    // The stake is already known to be positive here, so its conversion to unsigned keeps the
    // value.
    if (static_cast<unsigned>(player->GetGold()) < static_cast<unsigned>(stake)) {
        Tip(UiText(kNoGoldText));
        return;
    }
    // Looked up again because the pick may have been made without a global state, or the state may
    // have changed since.
    const GlobalDesireGroup* winner = KnownWinner(mPickedPlayer->Tag());
    if (!winner) {
        Tip(UiText(kPickText));
        return;
    }
    // The gate comes after all the checks, so a press refused for its pick, stake or gold never
    // reaches it.
    if (!m_betGate.Pass()) return;
    SendLogicPacket::ASKMasterClientGuessChampion(masterrec::Guid(*winner), stake);
    Click();
}

stage::LayoutReader::Factory MasterClientGuessUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(MasterClientGuessUIView::create()); };
}

// --- MasterClientGuessUI --------------------------------------------------------------------------

MasterClientGuessUI::MasterClientGuessUI() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

void MasterClientGuessUI::CareEvent() {
    // These ids must match the list in OnGameEvent.
    for (GAME_EVENT_ID id : {GAME_EVENT_MASTER_CLIENT_GUESS_SHOW, GAME_EVENT_MASTER_CLIENT_GUESS_UPDATE,
                             GAME_EVENT_MASTER_CLIENT_GUESS_CLOSE})
        m_careEvents.push_back(id);
}

void MasterClientGuessUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    TakeScreenEvent(event, {GAME_EVENT_MASTER_CLIENT_GUESS_SHOW, GAME_EVENT_MASTER_CLIENT_GUESS_UPDATE,
                            GAME_EVENT_MASTER_CLIENT_GUESS_CLOSE});
}

void MasterClientGuessUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<MasterClientGuessUIView>(kLayoutFile, kViewClass); });
}

void MasterClientGuessUI::UpData() {
    // A refresh rewrites the names but leaves the picked items and the stake labels untouched.
    if (CanRefresh()) static_cast<MasterClientGuessUIView*>(m_view)->onDataUpdate(true);
}
