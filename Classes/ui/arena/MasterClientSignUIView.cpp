// The sign-up view: binding, fixed texts, the refresh from the store with the hand-over to the main
// screen, the countdown, the limit checks of the sign-up and the sync; its controller.
#include "arena/MasterClientSignUIView.h"

#include <cstdint>

#include "DBRecord.h"
#include "EventSystem.h"
#include "MainNavgView.h"
#include "MasterClientData.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "VIPData.h"
#include "arena/MasterClientRecords.h"
#include "arena/MasterClientRuleUIView.h"
#include "arena/MasterClientShared.h"
#include "campaign/CampaignLookups.h"

namespace {

using campaignui::Click;
using campaignui::OwnPlayer;
using campaignui::Push;
using campaignui::Tip;
using campaignui::UiText;
using masterui::Say;

constexpr const char* kSourceFile = "jni/../../Classes/ui/MasterClientSignUIView";
constexpr int kTitleText = 25000, kSignText = 25001, kLastText = 25002, kNoChampionText = 25003;
constexpr int kCountText = 25004, kSignedText = 25005, kSyncText = 25017, kTimeText = 25020;
constexpr int kRulesText = 20021;
// Entry i here, in kLimitColumns and in mLimitLB must speak of the same limit: level, VIP, combat
// power. onDataUpdate walks the three by one index.
constexpr int kLimitTexts[MasterClientSignUIView::kLimits] = {25024, 25025, 25026};
constexpr int kLimitColumns[MasterClientSignUIView::kLimits] = {masterui::kMinLevelColumn, masterui::kMinVipColumn,
                                                               masterui::kMinPowerColumn};
// General texts of the unmet limits.
constexpr int kLevelTip = 1, kVipTip = 923, kPowerTip = 3505;
constexpr const char* kNoChampion = "1";

void GeneralTip(int id) {
    const std::string text = UtilTools::GET_TEXT_FROM_LANG(id, 0);
    if (!text.empty()) Tip(text);
}

}  // namespace

MasterClientSignUIView::MasterClientSignUIView() {
    TrackAs("MasterClientSignUIView");
    SetName("MasterClientSignUIView");
}

stage::MenuButton::Handler MasterClientSignUIView::ResolveSelector(const std::string& selector) {
    using Op = void (MasterClientSignUIView::*)(stage::Node*);
    // Built once for all instances, since it holds member pointers and no object. A button added
    // to the layout needs its row here; an unlisted name gets an empty handler.
    static const struct {
        const char* name;
        Op op;
    } kSelectors[] = {
        {"onButtonClose", &MasterClientSignUIView::onButtonClose},
        {"onButtonSign", &MasterClientSignUIView::onButtonSign},
        {"onButtonRule", &MasterClientSignUIView::onButtonRule},
        {"onButtonSync", &MasterClientSignUIView::onButtonSync},
    };
    // `op` is copied into the handler, while `this` is kept as a bare pointer, so a handler must
    // not be called after its view is gone.
    for (const auto& s : kSelectors)
        if (selector == s.name) return [this, op = s.op](stage::Node* sender) { (this->*op)(sender); };
    return {};
}

bool MasterClientSignUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    using Self = MasterClientSignUIView;
    static const struct {
        const char* name;
        stage::Ptr<stage::TextLabel> Self::*member;
    } kLabels[] = {
        {"mTitleLB", &Self::mTitleLB}, {"mSignLB", &Self::mSignLB},   {"mRuleLB", &Self::mRuleLB},
        {"mSyncLB", &Self::mSyncLB},   {"mLastLB", &Self::mLastLB},   {"mNameLB", &Self::mNameLB},
        {"mCountLB", &Self::mCountLB}, {"mTimeLB", &Self::mTimeLB},
    };
    for (const auto& l : kLabels)
        if (name == l.name) return assignMember(this->*l.member, node, l.name, f);
    if (name == "mainNavg") return assignMember(mMainNavg, node, "mainNavg", f);
    if (name == "mSignBTN") return assignMember(mSignBTN, node, "mSignBTN", f);
    if (name == "mSyncBTN") return assignMember(mSyncBTN, node, "mSyncBTN", f);
    // The layout counts from 1 and the array from 0: "mLimitLB1" fills mLimitLB[0].
    for (int i = 0; i < kLimits; ++i)
        if (name == "mLimitLB" + std::to_string(i + 1)) return assignMember(mLimitLB[i], node, name.c_str(), f);
    return false;
}

void MasterClientSignUIView::LayoutLoaded() {
    masterui::ApplyFont(this);
    Say(mTitleLB.Get(), UiText(kTitleText));
    Say(mSignLB.Get(), UiText(kSignText));
    Say(mRuleLB.Get(), UiText(kRulesText));
    Say(mSyncLB.Get(), UiText(kSyncText));
    Say(mLastLB.Get(), UiText(kLastText));
    Say(mCountLB.Get(), TextFormat::Format(UiText(kCountText).c_str(), 0));
    Schedule(kTimer, [this](float dt) { onTimeTick(dt); }, 1.0f);
    // Puts text in the time label at once. The second it takes off no longer matters once
    // onDataUpdate finds the store and sets mCountdown from it.
    onTimeTick(0);
    onDataUpdate(true);
}

void MasterClientSignUIView::OnExit() {
    // The timer's function holds `this`, so it is removed when the view leaves the screen.
    Unschedule(kTimer);
    BaseView::OnExit();
}

void MasterClientSignUIView::onDataUpdate(bool flag) {
    masterui::RefreshBar(mMainNavg.Get());
    if (!flag) return;
    const DBRecord row = masterui::DesireRow();
    for (int i = 0; i < kLimits; ++i)
        Say(mLimitLB[i].Get(), TextFormat::Format(UiText(kLimitTexts[i]).c_str(), row.GetInt(kLimitColumns[i], 0)));
    // The starting state: sign-up off, sync on. Only stage 0 with the player not yet signed swaps
    // the two, so after a refresh one of the buttons is enabled and the other is not.
    if (mSignBTN) mSignBTN->SetEnabled(false);
    if (mSyncBTN) mSyncBTN->SetEnabled(true);
    // Resets the caption too, or the signed text from an earlier refresh would stay when it no
    // longer holds.
    Say(mSignLB.Get(), UiText(kSignText));

    const MasterClientData* store = masterui::Store();
    // Without the store the count, champion and time keep what they showed before.
    if (!store) return;
    const ActivityGlogalState* state = store->getGlobalState();
    if (state && masterrec::Stage(*state) == 0) {
        if (!store->getIsSigned()) {
            if (mSignBTN) mSignBTN->SetEnabled(true);
            if (mSyncBTN) mSyncBTN->SetEnabled(false);
        } else {
            Say(mSignLB.Get(), UiText(kSignedText));
        }
    }
    Say(mCountLB.Get(), TextFormat::Format(UiText(kCountText).c_str(), store->getSignCount()));
    if (state) {
        const std::string champion = masterrec::ChampionName(*state);
        Say(mNameLB.Get(), champion == kNoChampion ? UiText(kNoChampionText)
                                                   : masterui::NameWithServer(champion, masterrec::ChampionGuid(*state)));
        // A stage other than 0 hands over: this screen is asked to close before the main one is
        // asked to show.
        if (masterrec::Stage(*state) != 0) {
            Push(GAME_EVENT_MASTER_CLIENT_SIGN_CLOSE);
            Push(GAME_EVENT_MASTER_CLIENT_MAIN_SHOW);
        }
    }
    // Ticks count down locally between refreshes, and this line brings the count back in step with
    // the store.
    mCountdown = store->getLeftSeconds();
    // Shown at once: the next tick is up to a second away.
    Say(mTimeLB.Get(), masterui::Clock(kTimeText, mCountdown));
}

void MasterClientSignUIView::onDataUpdateAsk(bool flag) {
    if (flag) SendLogicPacket::ASKMasterClientGlobalInfo();
}

void MasterClientSignUIView::onTimeTick(float) {
    // Takes one off per call and ignores the elapsed time given, so the countdown is only as exact
    // as the timer; it runs on below 0.
    --mCountdown;
    Say(mTimeLB.Get(), masterui::Clock(kTimeText, mCountdown));
}

void MasterClientSignUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_MASTER_CLIENT_SIGN_CLOSE);
    Click();
}

void MasterClientSignUIView::onButtonSign(stage::Node*) {
    const DBRecord row = masterui::DesireRow();
    const PlayerData* player = OwnPlayer();
    if (!row || !player) return;
    const VIPData* vip = player->getVIPData();
    // Missing VIP data counts as level 0, which fails any minimum above 0.
    const int vipLevel = vip ? vip->getVipLvl() : 0;
    // The limits are tried in the order level, VIP, power, and only the first unmet one is told:
    // level 30 against 40 and VIP 0 against 2 gives the level tip alone. Meeting a minimum exactly
    // passes.
    if (player->GetLevel() < row.GetInt(masterui::kMinLevelColumn, 0)) {
        GeneralTip(kLevelTip);
    } else if (vipLevel < row.GetInt(masterui::kMinVipColumn, 0)) {
        GeneralTip(kVipTip);
    } else if (player->GetCombatPower() < static_cast<std::int64_t>(row.GetInt(masterui::kMinPowerColumn, 0))) {
        GeneralTip(kPowerTip);
    } else {
        SendLogicPacket::ASKMasterClientSign();
        Click();
    }
}

void MasterClientSignUIView::onButtonRule(stage::Node*) {
    // Must come before the push, because the rule screen reads the index while it loads its page.
    // The value is static and outlives the screen, so one left from an earlier opening would
    // otherwise pick the page.
    MasterClientRuleUIView::RULE_INDEX = 1;
    Push(GAME_EVENT_MASTER_CLIENT_RULE_SHOW);
    Click();
}

void MasterClientSignUIView::onButtonSync(stage::Node*) {
    // The view is both the dialog's parent and its delegate, so the answer comes back to
    // dialogDidClick below.
    masterui::AskSync(this, this);
}

void MasterClientSignUIView::dialogDidClick(int button, ModalDialogView* dialog) {
    masterui::AnswerSync(button, dialog);
}

stage::LayoutReader::Factory MasterClientSignUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(MasterClientSignUIView::create()); };
}

// --- MasterClientSignUI ---------------------------------------------------------------------------

MasterClientSignUI::MasterClientSignUI() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

void MasterClientSignUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_MASTER_CLIENT_SIGN_SHOW, GAME_EVENT_MASTER_CLIENT_SIGN_UPDATE,
                             GAME_EVENT_MASTER_CLIENT_SIGN_UPDATE_ASK, GAME_EVENT_MASTER_CLIENT_SIGN_CLOSE})
        m_careEvents.push_back(id);
}

void MasterClientSignUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    if (TakeScreenEvent(event, {GAME_EVENT_MASTER_CLIENT_SIGN_SHOW, GAME_EVENT_MASTER_CLIENT_SIGN_UPDATE,
                                GAME_EVENT_MASTER_CLIENT_SIGN_CLOSE}))
        return;
    // Reached only when the shared handling did not take the event; the ask event is not in that
    // list and is answered here.
    if (event->define->id == GAME_EVENT_MASTER_CLIENT_SIGN_UPDATE_ASK) UpDataAsk();
}

void MasterClientSignUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<MasterClientSignUIView>(kLayoutFile, kViewClass); });
}

void MasterClientSignUI::UpData() {
    // The cast holds because OnCreate builds m_view as this class.
    if (CanRefresh()) static_cast<MasterClientSignUIView*>(m_view)->onDataUpdate(true);
}

void MasterClientSignUI::UpDataAsk() {
    if (CanRefresh()) static_cast<MasterClientSignUIView*>(m_view)->onDataUpdateAsk(true);
}
