// The main bracket view: binding, the build with its touch layer, the refresh from the store (slots,
// champion, knock-out lines and buttons by stage) with the hand-over to the sign-up screen, the
// countdown, the slot taps and the buttons; its controller.
#include "arena/MasterClientMainUIView.h"

#include "EventSystem.h"
#include "MainNavgView.h"
#include "MasterClientData.h"
#include "SendPacket.h"
#include "TextFormat.h"
#include "arena/MasterClientFinalUIView.h"
#include "arena/MasterClientRecords.h"
#include "arena/MasterClientRuleUIView.h"
#include "arena/MasterClientShared.h"
#include "campaign/CampaignLookups.h"
#include "stage/TouchRouter.h"

namespace {

using campaignui::Click;
using campaignui::Push;
using campaignui::SpriteFrom;
using campaignui::UiText;
using campaignui::Window;
using masterui::Say;

// Draws the knock-out bracket from the global state and sends slot taps and button presses on as
// requests or screen events. Each full refresh first resets the bracket to its empty look and then
// adds what the current stage allows, so the show methods mostly switch things on and leave
// undoing to resetBracket. LayoutLoaded has to save the unlit line pictures before the first
// refresh, since the reset restores them. A one-second timer counts mCountdown down between
// refreshes, and a refresh that finds a state sets it again from the store. The controller at the
// end separates redrawing the view from asking the server for new data.
constexpr const char* kSourceFile = "jni/../../Classes/ui/MasterClientMainUIView";
constexpr const char* kEmptyFrame = "ZV_Public_HeroIcon_0.png";
constexpr int kTitleText = 25000, kGuessText = 25014, kRulesText = 20021, kSelfText = 25015, kRecordText = 24001;
constexpr int kSyncText = 25017, kMyGroupText = 24011, kNoGroupText = 25008, kSlotText = 24017;
constexpr int kTouchLayerZ = 1;

// Layout members may be unbound, so an empty pointer is passed over and callers need no check of
// their own.
template <class T>
void SetShown(const stage::Ptr<T>& node, bool shown) {
    if (node) node->SetVisible(shown);
}

}  // namespace

MasterClientMainUIView::MasterClientMainUIView() {
    TrackAs("MasterClientMainUIView");
    SetName("MasterClientMainUIView");
}

stage::MenuButton::Handler MasterClientMainUIView::ResolveSelector(const std::string& selector) {
    using Op = void (MasterClientMainUIView::*)(stage::Node*);
    // The table is shared by all instances because it holds member pointers only; the view itself
    // is captured in the returned handler. A selector that is not listed gives an empty handler.
    static const struct {
        const char* name;
        Op op;
    } kSelectors[] = {
        {"onButtonClose", &MasterClientMainUIView::onButtonClose},
        {"onButtonRule", &MasterClientMainUIView::onButtonRule},
        {"onButtonRecord", &MasterClientMainUIView::onButtonRecord},
        {"onGuessPressed", &MasterClientMainUIView::onGuessPressed},
        {"onRecordPressed", &MasterClientMainUIView::onRecordPressed},
        {"onButtonSync", &MasterClientMainUIView::onButtonSync},
    };
    for (const auto& s : kSelectors)
        if (selector == s.name) return [this, op = s.op](stage::Node* sender) { (this->*op)(sender); };
    return {};
}

bool MasterClientMainUIView::BindMember(const std::string& memberName, stage::Node* node) {
    const char* f = kSourceFile;
    // Numbered members: "<prefix><n>" for n in 1..count into members[n - 1].
    auto numbered = [&](const char* prefix, auto* members, int count) {
        const std::string p(prefix);
        if (memberName.compare(0, p.size(), p) != 0 || memberName.size() != p.size() + 1) return false;
        const int n = memberName.back() - '0';
        if (n < 1 || n > count) return false;
        return assignMember(members[n - 1], node, memberName.c_str(), f);
    };
    using Self = MasterClientMainUIView;
    static const struct {
        const char* name;
        stage::Ptr<stage::TextLabel> Self::*member;
    } kLabels[] = {
        {"mTitleLB", &Self::mTitleLB},     {"guessLB", &Self::guessLB},     {"mRuleLB", &Self::mRuleLB},
        {"mSelfLB", &Self::mSelfLB},       {"mRecordLB", &Self::mRecordLB}, {"mMyGroupLB", &Self::mMyGroupLB},
        {"mSyncLB", &Self::mSyncLB},       {"mChamLB", &Self::mChamLB},     {"mTimeLB", &Self::mTimeLB},
    };
    for (const auto& l : kLabels)
        if (memberName == l.name) return assignMember(this->*l.member, node, l.name, f);
    static const struct {
        const char* name;
        stage::Ptr<stage::MenuButton> Self::*member;
    } kButtons[] = {{"guessBtn", &Self::guessBtn}, {"mSelfBTN", &Self::mSelfBTN}, {"mSyncBTN", &Self::mSyncBTN}};
    for (const auto& b : kButtons)
        if (memberName == b.name) return assignMember(this->*b.member, node, b.name, f);
    static const struct {
        const char* name;
        stage::Ptr<stage::Sprite> Self::*member;
    } kSprites[] = {{"championFrame", &Self::championFrame},
                    {"championCompose", &Self::championCompose},
                    {"nameBg", &Self::nameBg}};
    for (const auto& s : kSprites)
        if (memberName == s.name) return assignMember(this->*s.member, node, s.name, f);
    if (memberName == "mainNavg") return assignMember(mMainNavg, node, "mainNavg", f);
    if (memberName == "matchNode") return assignMember(matchNode, node, "matchNode", f);
    return numbered("frame", frame, kGroups) || numbered("compose", compose, kGroups) ||
           numbered("nameser", nameser, kGroups) || numbered("name", name, kGroups) ||
           numbered("text", text, kGroups) || numbered("group", group, kGroups) ||
           numbered("record", record, kRecordButtons) || numbered("level4_", level4, 4) ||
           numbered("level2_", level2, 2) || numbered("level", level, kGroups);
}

// Runs the one-time setup: touch layer, fixed texts, timer and line scaling, followed by the first
// refresh.
void MasterClientMainUIView::LayoutLoaded() {
    AddChild(MasterClientTouchLayer::create(this, &MasterClientMainUIView::ccTouchBegan), kTouchLayerZ);

    masterui::ApplyFont(this);
    Say(mTitleLB.Get(), UiText(kTitleText));
    Say(guessLB.Get(), UiText(kGuessText));
    Say(mRuleLB.Get(), UiText(kRulesText));
    Say(mSelfLB.Get(), UiText(kSelfText));
    Say(mRecordLB.Get(), UiText(kRecordText));
    Say(mSyncLB.Get(), UiText(kSyncText));
    Schedule(kTimer, [this](float dt) { onTimeTick(dt); }, 1.0f);
    // Writes the label without waiting a second. It also lowers mCountdown to -1, which the
    // refresh at the end replaces if there is a state.
    onTimeTick(0);

    for (int i = 0; i < kGroups; ++i) Say(text[i].Get(), TextFormat::Format(UiText(kSlotText).c_str(), i + 1));

    const stage::Size window = Window();
    // The lines are stretched to the window relative to 640 by 960, each axis on its own: a 1280
    // by 1920 window gives a scale of 2 on both.
    const float sx = window.width / 640.0f, sy = window.height / 960.0f;
    // Indices 0..7 are level, 8..11 level4 and 12..13 level2. resetBracket builds the same order,
    // and m_unlit is indexed by it, so the two must change together.
    stage::Sprite* lines[kGroups + 4 + 2] = {};
    for (int i = 0; i < kGroups; ++i) lines[i] = level[i].Get();
    for (int i = 0; i < 4; ++i) lines[kGroups + i] = level4[i].Get();
    for (int i = 0; i < 2; ++i) lines[kGroups + 4 + i] = level2[i].Get();
    for (int i = 0; i < kGroups + 4 + 2; ++i)
        if (lines[i]) {
            lines[i]->SetScale(sx, sy);
            // Saved before onDataUpdate can light a line; taken later, a lit picture could be
            // stored as the unlit one.
            m_unlit[i] = lines[i]->FrameName();
        }
    onDataUpdate(true);
}

void MasterClientMainUIView::OnExit() {
    // The timer callback captures this view, so it is stopped when the view leaves.
    Unschedule(kTimer);
    BaseView::OnExit();
}

// Brings slots, champion, buttons and lines back to the look without any results. Whatever the
// show methods switch on must be undone here, or it would survive into the next refresh. The group
// and countdown labels are not touched.
void MasterClientMainUIView::resetBracket() {
    for (int i = 0; i < kGroups; ++i) {
        // Portraits are added as new children on each refresh, so the old one is removed by its
        // tag; otherwise they would pile up. The tag's absence also tells ccTouchBegan that the
        // slot is open.
        if (group[i]) group[i]->RemoveChildByTag(kPortraitTag, true);
        masterui::ShowPicture(frame[i].Get(), kEmptyFrame);
        SetShown(compose[i], true);
        Say(name[i].Get(), "");
        Say(nameser[i].Get(), "");
    }
    SetShown(guessBtn, false);
    SetShown(guessLB, false);
    SetShown(mSyncLB, true);
    SetShown(mSyncBTN, true);
    if (mSyncBTN) mSyncBTN->SetEnabled(true);
    if (matchNode) matchNode->RemoveChildByTag(kChampionPortraitTag, true);
    masterui::ShowPicture(championFrame.Get(), kEmptyFrame);
    SetShown(championCompose, true);
    Say(mChamLB.Get(), "");
    SetShown(nameBg, false);
    if (mSelfBTN) mSelfBTN->SetEnabled(false);
    for (const auto& button : record) SetShown(button, false);
    SetShown(mRecordLB, false);
    // A new season's bracket starts unlit.
    stage::Sprite* lines[kGroups + 4 + 2] = {};
    for (int i = 0; i < kGroups; ++i) lines[i] = level[i].Get();
    for (int i = 0; i < 4; ++i) lines[kGroups + i] = level4[i].Get();
    for (int i = 0; i < 2; ++i) lines[kGroups + 4 + i] = level2[i].Get();
    for (int i = 0; i < kGroups + 4 + 2; ++i)
        if (lines[i] && !m_unlit[i].empty()) masterui::ShowPicture(lines[i], m_unlit[i]);
}

// The slot must be 1..8, which onDataUpdate checks; slot 1 uses index 0 of the arrays. The name
// and server are written even when no hero pictures are found.
void MasterClientMainUIView::showGroup(int slot, const GlobalDesireGroup& winner) {
    const int i = slot - 1;
    Say(name[i].Get(), masterrec::Name(winner));
    Say(nameser[i].Get(), masterui::NameWithServer("", masterrec::Guid(winner)));
    std::string portrait, frameName;
    if (!masterui::HeroPictures(masterrec::HeroId(winner), portrait, frameName)) return;  // the empty look stays
    masterui::ShowPicture(frame[i].Get(), frameName);
    SetShown(compose[i], false);
    if (!group[i] || !frame[i]) return;
    if (stage::Sprite* picture = SpriteFrom(portrait)) {
        picture->SetPosition(frame[i]->Position());
        picture->SetScale(kPortraitScale);
        // One z-order step below the frame, so that the frame is drawn over the portrait.
        group[i]->AddChild(picture, frame[i]->LocalZ() - 1, kPortraitTag);
    }
}

// Names the winner from the final match itself: a winner value of 1 takes side A's guid, name and
// hero, any other value takes side B's. onDataUpdate calls it only at stage 12.
void MasterClientMainUIView::showChampion(const DesireFinal& final) {
    const bool aWon = masterrec::Winner(final) == 1;
    const X_GUID guid = aWon ? masterrec::GuidA(final) : masterrec::GuidB(final);
    Say(mChamLB.Get(), masterui::NameWithServer(aWon ? masterrec::NameA(final) : masterrec::NameB(final), guid));
    std::string portrait, frameName;
    if (!masterui::HeroPictures(aWon ? masterrec::HeroA(final) : masterrec::HeroB(final), portrait, frameName)) return;
    SetShown(championCompose, false);
    masterui::ShowPicture(championFrame.Get(), frameName);
    if (!matchNode || !championFrame) return;
    if (stage::Sprite* picture = SpriteFrom(portrait)) {
        picture->SetPosition(championFrame->Position());
        picture->SetScale(kPortraitScale);
        // This tag differs from the group slots' tag, and resetBracket uses it to remove the
        // portrait from matchNode.
        matchNode->AddChild(picture, championFrame->LocalZ() - 1, kChampionPortraitTag);
    }
}

void MasterClientMainUIView::lightLine(stage::Sprite* line, const char* picture) {
    masterui::ShowPicture(line, picture);
}

void MasterClientMainUIView::showKnockOut(const ActivityGlogalState& state, int stage) {
    using namespace masterrec;
    if (stage >= 10 && stage <= 12)
        for (int j = 0; j < kQuarterFinals; ++j) {
            // QuarterFinal returns null only outside 0..3, so the loop bound makes the dereference
            // valid; the semi-final loop relies on the same rule.
            const DesireFinal& m = *QuarterFinal(state, j);
            // A match can be opened only when both players are known.
            SetShown(record[j], GuidA(m).IsValid() && GuidB(m).IsValid());
            if (Winner(m) == 1) {
                if (GuidA(m).IsValid()) lightLine(level[2 * j].Get(), "ZV_line_i_blue.png");
            } else if (GuidB(m).IsValid()) {
                lightLine(level[2 * j + 1].Get(), "ZV_line_i_blue.png");
            }
        }
    if (stage >= 11 && stage <= 12)
        for (int k = 0; k < kSemiFinals; ++k) {
            const DesireFinal& m = *SemiFinal(state, k);
            SetShown(record[4 + k], GuidA(m).IsValid() && GuidB(m).IsValid());
            // Match 0 lights "level4_1" or "level4_3", match 1 "level4_2" or "level4_4".
            if (Winner(m) == 1) {
                if (GuidA(m).IsValid()) lightLine(level4[k].Get(), "ZV_line_v_blue.png");
            } else if (GuidB(m).IsValid()) {
                lightLine(level4[2 + k].Get(), "ZV_line_v_blue.png");
            }
        }
    if (stage == 12) {
        const DesireFinal& m = FinalMatch(state);
        const bool both = GuidA(m).IsValid() && GuidB(m).IsValid();
        SetShown(record[6], both);
        SetShown(mRecordLB, both);
        // A win by A lights "level2_1", any other value "level2_2".
        lightLine(level2[Winner(m) == 1 ? 0 : 1].Get(), "ZV_line_h_blue.png");
    }
}

void MasterClientMainUIView::onDataUpdate(bool flag) {
    masterui::RefreshBar(mMainNavg.Get());
    if (!flag) return;
    // The reset comes before the state check, so a missing store or state leaves an empty bracket
    // rather than the previous one.
    resetBracket();
    const MasterClientData* store = masterui::Store();
    const ActivityGlogalState* state = store ? store->getGlobalState() : nullptr;
    if (!state) return;
    const int stage = masterrec::Stage(*state);
    for (const GlobalDesireGroup& winner : state->m_groups) {
        const int slot = masterrec::Slot(winner);
        // An open group has slot 0 and is skipped; the check also keeps showGroup inside its
        // arrays of eight.
        if (slot >= 1 && slot <= kGroups) showGroup(slot, winner);
    }
    mCountdown = store->getLeftSeconds();
    // Shown at once: the next tick is up to a second away.
    Say(mTimeLB.Get(), masterui::StageCountdown(stage, mCountdown));
    // Guessing is offered at stage 9 only; the reset has already hidden its button and label for
    // the other stages.
    if (stage == 9) {
        SetShown(guessBtn, true);
        SetShown(guessLB, true);
    }
    const int myGroup = store->getMyGroup();
    Say(mMyGroupLB.Get(), myGroup != 0 ? TextFormat::Format(UiText(kMyGroupText).c_str(), myGroup) : UiText(kNoGroupText));
    // Once the final is decided the sync controls give way to the champion's name plate and
    // portrait.
    if (stage == 12) {
        SetShown(mSyncLB, false);
        SetShown(mSyncBTN, false);
        SetShown(nameBg, true);
        showChampion(masterrec::FinalMatch(*state));
    }
    // A signed player gets the own-fights button, except at stage 1. An unsigned player keeps it
    // disabled from the reset and loses the sync button as well.
    if (store->getIsSigned()) {
        if (stage != 1 && mSelfBTN) mSelfBTN->SetEnabled(true);
    } else if (mSyncBTN) {
        mSyncBTN->SetEnabled(false);
    }
    showKnockOut(*state, stage);
    // At stage 0 this screen closes and the sign-up screen takes over. The close event is pushed
    // before the show event.
    if (stage == 0) {
        Push(GAME_EVENT_MASTER_CLIENT_MAIN_CLOSE);
        Push(GAME_EVENT_MASTER_CLIENT_SIGN_SHOW);
    }
}

void MasterClientMainUIView::onDataUpdateAsk(bool flag) {
    // Only sends the request; nothing is redrawn here.
    if (flag) SendLogicPacket::ASKMasterClientGlobalInfo();
}

void MasterClientMainUIView::onTimeTick(float) {
    // Counts on even without a state and is not stopped at zero, so StageCountdown can be handed
    // negative seconds.
    --mCountdown;
    const ActivityGlogalState* state = masterui::GlobalState();
    Say(mTimeLB.Get(), state ? masterui::StageCountdown(masterrec::Stage(*state), mCountdown) : std::string());
}

// Returns true when the touch lies on a slot, even if no request was sent, and false when it
// misses all eight. The first slot that contains the point ends the search.
bool MasterClientMainUIView::ccTouchBegan(const stage::TouchEvent& touch) {
    for (int i = 0; i < kGroups; ++i) {
        const stage::Sprite* slotFrame = frame[i].Get();
        const stage::Node* slot = group[i].Get();
        if (!slotFrame || !slot) continue;
        const stage::Rect box = slotFrame->BoundingBox();
        // The frame's box is relative to its parent, so its origin is converted through the group
        // node before it is compared with the touch location.
        const stage::Rect world{slot->ToWorldSpace(box.origin), slotFrame->ContentSize()};
        if (!world.Contains(touch.location)) continue;
        // A portrait marks a slot whose winner is shown, and its tap asks for the group's fights.
        // Without one the tap asks for the group's view, provided a global state exists. Both
        // requests count groups from 1, so index 2 asks for group 3.
        if (slot->ChildByTag(kPortraitTag))
            SendLogicPacket::ASKMasterClientGroupBattle(i + 1);
        else if (masterui::GlobalState())
            SendLogicPacket::ASKMasterClientViewDepartGroup(i + 1);
        return true;
    }
    return false;
}

void MasterClientMainUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_MASTER_CLIENT_MAIN_CLOSE);
    Click();
}

void MasterClientMainUIView::onButtonRule(stage::Node*) {
    // The index is set before the show event is pushed, so it is already in place when the rule
    // screen is asked for.
    MasterClientRuleUIView::RULE_INDEX = 1;
    Push(GAME_EVENT_MASTER_CLIENT_RULE_SHOW);
    Click();
}

void MasterClientMainUIView::onButtonRecord(stage::Node*) {
    // Opens no screen itself; it only asks the server for the player's own fights.
    SendLogicPacket::ASKMasterClientSelfBattle();
    Click();
}

void MasterClientMainUIView::onGuessPressed(stage::Node*) {
    Push(GAME_EVENT_MASTER_CLIENT_GUESS_SHOW);
    Click();
}

void MasterClientMainUIView::onRecordPressed(stage::Node* sender) {
    if (masterui::GlobalState() && sender) {
        // The pressed button's tag selects the match and is stored before the show event goes out.
        // Without a state or a sender the screen is not requested, but Click still runs.
        MasterClientFinalUIView::CREATE_GROUP_INDEX = sender->Tag();
        Push(GAME_EVENT_MASTER_CLIENT_FINAL_SHOW);
    }
    Click();
}

void MasterClientMainUIView::onButtonSync(stage::Node*) {
    masterui::AskSync(this, this);
}

// The view is the dialog's delegate: the answer to the question started by onButtonSync arrives
// here and goes on to AnswerSync.
void MasterClientMainUIView::dialogDidClick(int button, ModalDialogView* dialog) {
    masterui::AnswerSync(button, dialog);
}

stage::LayoutReader::Factory MasterClientMainUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(MasterClientMainUIView::create()); };
}

// --- MasterClientMainUI ---------------------------------------------------------------------------

MasterClientMainUI::MasterClientMainUI() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

// Lists the same four events that OnGameEvent handles; a new event has to be added in both places.
void MasterClientMainUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_MASTER_CLIENT_MAIN_SHOW, GAME_EVENT_MASTER_CLIENT_MAIN_UPDATE,
                             GAME_EVENT_MASTER_CLIENT_MAIN_UPDATE_ASK, GAME_EVENT_MASTER_CLIENT_MAIN_CLOSE})
        m_careEvents.push_back(id);
}

void MasterClientMainUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // Show, update and close go through the shared handler first. The ask event is not among them
    // and is tested separately, because it sends a request instead of refreshing the view.
    if (TakeScreenEvent(event, {GAME_EVENT_MASTER_CLIENT_MAIN_SHOW, GAME_EVENT_MASTER_CLIENT_MAIN_UPDATE,
                                GAME_EVENT_MASTER_CLIENT_MAIN_CLOSE}))
        return;
    if (event->define->id == GAME_EVENT_MASTER_CLIENT_MAIN_UPDATE_ASK) UpDataAsk();
}

void MasterClientMainUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<MasterClientMainUIView>(kLayoutFile, kViewClass); });
}

void MasterClientMainUI::UpData() {
    if (CanRefresh()) static_cast<MasterClientMainUIView*>(m_view)->onDataUpdate(true);
}

// Uses the same CanRefresh guard as UpData, so no request is sent through a view that cannot be
// refreshed.
void MasterClientMainUI::UpDataAsk() {
    if (CanRefresh()) static_cast<MasterClientMainUIView*>(m_view)->onDataUpdateAsk(true);
}
