// The tournament view: binding, the build, the refresh by data type, the sign-up panel, the bracket
// with its heads and lines, the countdown, the guess panel, the rules and the close chain; the
// controller that shows, refreshes and hides it.
#include "arena/MagnificentMatchUIView.h"

#include <string>

#include "DataPool.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "MagnificentMatchData.h"
#include "MainNavgView.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "XStdio.h"
#include "arena/TouchLayer.h"
#include "campaign/CampaignLookups.h"
#include "stage/NineSlice.h"
#include "stage/TouchRouter.h"

namespace {

using campaignui::Click;
using campaignui::OwnPlayer;
using campaignui::Pool;
using campaignui::Push;
using campaignui::SpriteFrom;
using campaignui::Tip;
using campaignui::UiText;
using campaignui::Window;

constexpr const char* kSourceFile = "jni/../../Classes/ui/MagnificentMatchUIView";
constexpr const char* kTimer = "timeTick";
constexpr int kHeroQualityColumn = 5;
constexpr int kHeroArtColumn = 50;
constexpr int kOneDay = 86400;
constexpr int kAskEvery = 5;             // seconds between the asks once the countdown is over
constexpr int kLastAsks = 15;            // the ask count from which the timer stops
constexpr float kTipShift = 20.0f;       // the tip bar's move into its one-line form
constexpr float kPortraitScale = 0.6f;
constexpr int kCupTitleZ = 10;
constexpr int kTouchLayerZ = 1;

// Texts.
constexpr int kRulesTitleText = 20021;
constexpr int kMyFightsText = 25015;
constexpr int kRecordText = 24001;
constexpr int kGuessText = 24002;
constexpr int kTitleText = 24003;
constexpr int kDaysText = 24004;
constexpr int kSignUpPhaseText = 24005;
constexpr int kGroupPhaseText = 24006;
constexpr int kOwnGroupText = 24011;
constexpr int kNoChampionText = 24015;
constexpr int kHoursText = 24016;
constexpr int kGroupNumberText = 24017;
constexpr int kEmptyListText = 24020;
constexpr int kBetTakenText = 24023;
constexpr int kEmptyGroupText = 24026;
// Used for match states 9 to 12 only, which gives the texts 24007 to 24010.
constexpr int kKnockOutPhaseBase = 23998;  // + the match state
constexpr int kNotEnoughGoldText = 10002;
constexpr int kSignedUpText = 25005;
constexpr int kSignUpText = 25001;
constexpr int kLastChampionText = 25002;
constexpr int kGroupTipText = 25014;
constexpr int kFirstRuleText = 25101;
constexpr int kGuessTexts[] = {25009, 25010, 25011};

// Labels are bound by name from the layout and may be missing, so texts are set through this test.
void Say(const stage::Ptr<stage::TextLabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The file is tried only when the frame name fails. The result is false without a sprite or when
// neither works.
bool ShowPicture(stage::Sprite* sprite, const std::string& name) {
    return sprite && (sprite->SetFrameByName(name) || sprite->SetFile(name));
}

// Every label of the tree takes the screen's font.
void ApplyFont(stage::Node* node) {
    // Walks the whole tree below the node. LayoutLoaded runs it before it adds its own labels,
    // which already get the font from Label.
    if (!node) return;
    if (auto* label = dynamic_cast<stage::TextLabel*>(node)) label->SetFontName(MagnificentMatchUIView::kFont);
    for (const auto& child : node->Children()) ApplyFont(child.Get());
}

stage::TextLabel* Label(const std::string& text, float size, stage::Point at, stage::Point anchor = {0.5f, 0.5f}) {
    stage::TextLabel* label = stage::TextLabel::Create(text, MagnificentMatchUIView::kFont, size);
    label->SetAnchor(anchor);
    label->SetPosition(at);
    return label;
}

// A rule text with its '|' as line breaks, at most kMaxRuleBytes bytes cut at a character boundary.
std::string RuleText(int id) {
    // The buffer has room for kMaxRuleBytes and the closing zero, and the size passed on counts
    // both. Each '|' is then replaced in place by one line break, so the length does not change.
    char text[MagnificentMatchUIView::kMaxRuleBytes + 1];
    XStdio::CopyTextField(text, UiText(id).c_str(), static_cast<int>(sizeof text));
    std::string rule(text);
    for (char& c : rule)
        if (c == '|') c = '\n';
    return rule;
}

// Group numbers come from the server and may be -1 for none, so they are tested with this before
// they index the per-group arrays.
bool IsGroupIndex(int group) {
    return group >= 0 && group < MagnificentMatchUIView::kGroups;
}

}  // namespace

MagnificentMatchUIView::MagnificentMatchUIView() {
    TrackAs("MagnificentMatchUIView");
}

// Gives the layout's buttons their handlers by name; a name not in the table yields an empty
// handler. The buttons of the list rows do not need an entry, as RowButton sets their handlers
// directly. The returned handler holds this, so it must not be called once the view is gone.
stage::MenuButton::Handler MagnificentMatchUIView::ResolveSelector(const std::string& selector) {
    using Op = void (MagnificentMatchUIView::*)(stage::Node*);
    static const struct {
        const char* name;
        Op op;
    } kSelectors[] = {
        {"onButtonClose", &MagnificentMatchUIView::onButtonClose},
        {"onGuessClose", &MagnificentMatchUIView::onGuessClose},
        {"onGuessPressed", &MagnificentMatchUIView::onGuessPressed},
        {"onSelectPlayerPressed", &MagnificentMatchUIView::onSelectPlayerPressed},
        {"onSelectGoldPressed", &MagnificentMatchUIView::onSelectGoldPressed},
        {"onGuessMoneyPressed", &MagnificentMatchUIView::onGuessMoneyPressed},
        {"onRulePressed", &MagnificentMatchUIView::onRulePressed},
        {"onReportPressed", &MagnificentMatchUIView::onReportPressed},
        {"onMyMatchPressed", &MagnificentMatchUIView::onMyMatchPressed},
        {"onRecordPressed", &MagnificentMatchUIView::onRecordPressed},
    };
    for (const auto& s : kSelectors)
        if (selector == s.name) return [this, op = s.op](stage::Node* sender) { (this->*op)(sender); };
    return {};
}

// Stores a named node of the layout in its member. Fixed names are compared first, kind by kind,
// and numbered names such as "frame3" come last through the helper below. A name that matches
// nothing ends as false.
bool MagnificentMatchUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    // Numbered members: "<prefix><n>" for n in 1..count into members[n - 1].
    auto numbered = [&](const char* prefix, auto* members, int count) {
        const std::string p(prefix);
        // A name that is just the prefix is turned away here, so digits holds at least one
        // character and digits[0] can be read further down.
        if (name.compare(0, p.size(), p) != 0 || name.size() == p.size()) return false;
        const std::string digits = name.substr(p.size());
        // Only a single digit is accepted, which keeps prefixes that begin alike apart. "level4_2"
        // leaves "4_2" after "level" and is refused, but leaves "2" after "level4_" and fills
        // m_level4[1]. An array of more than 9 members could not be bound this way.
        if (digits.size() > 1 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
        const int n = digits[0] - '0';
        if (n < 1 || n > count) return false;
        return assignMember(members[n - 1], node, name.c_str(), f);
    };
    using Self = MagnificentMatchUIView;
    static const struct {
        const char* name;
        stage::Ptr<stage::Node> Self::*member;
    } kNodes[] = {
        {"matchNode", &Self::m_matchNode}, {"guessNode", &Self::m_guessNode},
        {"tableNode", &Self::m_tableNode}, {"reportNode", &Self::m_reportNode},
        {"ruleNode", &Self::m_ruleNode},   {"tipNode", &Self::m_tipNode},
        {"smallGuessNode", &Self::m_smallGuessNode},
    };
    for (const auto& n : kNodes)
        if (name == n.name) return assignMember(this->*n.member, node, n.name, f);
    static const struct {
        const char* name;
        stage::Ptr<stage::TextLabel> Self::*member;
    } kLabels[] = {
        {"mRuleLB", &Self::mRuleLB},         {"mMyBattleLB", &Self::mMyBattleLB},
        {"groupTip", &Self::m_groupTip},     {"nameLabel", &Self::m_nameLabel},
        {"reportLabel", &Self::m_reportLabel}, {"tipLeft", &Self::m_tipLeft},
        {"tipRight", &Self::m_tipRight},     {"titleLabel", &Self::m_titleLabel},
        {"reportBtnLabel", &Self::m_reportBtnLabel}, {"mSignRuleLB", &Self::mSignRuleLB},
        {"mSignPrevLB", &Self::mSignPrevLB}, {"mGuessTitleLB", &Self::mGuessTitleLB},
        {"mGuessTopLB", &Self::mGuessTopLB}, {"mGuessMidLB", &Self::mGuessMidLB},
        {"mGuessBotLB", &Self::mGuessBotLB}, {"mGuessBTNLB", &Self::mGuessBTNLB},
    };
    for (const auto& l : kLabels)
        if (name == l.name) return assignMember(this->*l.member, node, l.name, f);
    static const struct {
        const char* name;
        stage::Ptr<stage::Sprite> Self::*member;
    } kSprites[] = {
        {"championFrame", &Self::m_championFrame},
        {"championCompose", &Self::m_championCompose},
        {"selfGroup", &Self::m_selfGroup},
        {"nameBg", &Self::m_nameBg},
    };
    for (const auto& s : kSprites)
        if (name == s.name) return assignMember(this->*s.member, node, s.name, f);
    if (name == "mainNavg") return assignMember(mMainNavg, node, "mainNavg", f);
    if (name == "guessBtn") return assignMember(m_guessBtn, node, "guessBtn", f);
    if (name == "reportBtn") return assignMember(m_reportBtn, node, "reportBtn", f);
    if (name == "guessMoneyBtn") return assignMember(m_guessMoneyBtn, node, "guessMoneyBtn", f);
    if (name == "guessMenu") return assignMember(m_guessMenu, node, "guessMenu", f);
    return numbered("mDescLB", mDescLB, 3) || numbered("group", m_group, kGroups) ||
           numbered("frame", m_frame, kGroups) || numbered("name", m_name, kGroups) ||
           numbered("text", m_text, kGroups) || numbered("compose", m_compose, kGroups) ||
           numbered("guessLabel", m_guessLabel, kGroups) || numbered("level4_", m_level4, 4) ||
           numbered("level2_", m_level2, 2) || numbered("level", m_level, kGroups) ||
           numbered("record", m_record, kRecordButtons);
}

// Finishes the view once the layout's nodes are bound: it fetches the store, fills in the fixed
// texts, builds the table and the knock-out title and starts the one-second timer. The panels get
// their data later, through onDataUpdate.
void MagnificentMatchUIView::LayoutLoaded() {
    const stage::Size window = Window();
    ApplyFont(this);
    DataPool* pool = Pool();
    mStore = pool ? pool->getMagnificentMatchData() : nullptr;
    // Kept before anything moves the label: setTipSingleState centres it and needs this x to put
    // it back.
    if (m_tipLeft) mTipLeftX = m_tipLeft->Position().x;

    // The record buttons' captions: the first stage's left buttons read from their left edge.
    for (int t = 1; t <= kRecordButtons; ++t) {
        stage::MenuButton* button = m_record[t - 1].Get();
        if (!button) continue;
        // onRecordPressed works out the stage and the match from these tags, so they must run from
        // 1 in the order of m_record.
        button->SetTag(t);
        const stage::Size size = button->ContentSize();
        stage::TextLabel* caption;
        // The last button is tested before the odd and even rule, which would put its caption in a
        // corner instead of the middle.
        if (t == kRecordButtons)
            caption = Label(UiText(kRecordText), 22, {size.width / 2, size.height / 2 + 4});
        else if (t % 2 == 1)
            caption = Label(UiText(kRecordText), 24, {7, 6}, {0, 0});
        else
            caption = Label(UiText(kRecordText), 24, {size.width - 7, 6}, {1, 0});
        button->AddChild(caption);
    }
    if (m_guessBtn) {
        const stage::Size size = m_guessBtn->ContentSize();
        m_guessBtn->AddChild(Label(UiText(kGuessText), 24, {size.width / 2, size.height / 2}));
    }
    if (m_nameBg) {
        const stage::Size size = m_nameBg->ContentSize();
        mChampionNameLabel = Label("", 24, {size.width / 2, size.height / 2});
        m_nameBg->AddChild(mChampionNameLabel.Get());
    }
    if (m_selfGroup) {
        const stage::Size size = m_selfGroup->ContentSize();
        mSelfGroupLabel = Label("", 17, {size.width / 2, size.height / 2});
        mSelfGroupLabel->SetColor({255, 255, 0});
        m_selfGroup->AddChild(mSelfGroupLabel.Get());
    }

    for (int i = 0; i < kGroups; ++i) Say(m_text[i], TextFormat::Format(UiText(kGroupNumberText).c_str(), i + 1));
    Say(mRuleLB, UiText(kRulesTitleText));
    Say(mSignRuleLB, UiText(kRulesTitleText));
    Say(mMyBattleLB, UiText(kMyFightsText));
    Say(m_titleLabel, UiText(kTitleText));
    Say(m_reportLabel, UiText(kSignedUpText));
    Say(m_reportBtnLabel, UiText(kSignUpText));
    Say(mSignPrevLB, UiText(kLastChampionText));
    Say(m_groupTip, UiText(kGroupTipText));
    Say(mGuessTitleLB, UiText(kGuessText));
    Say(mGuessTopLB, UiText(kGuessTexts[0]));
    Say(mGuessMidLB, UiText(kGuessTexts[1]));
    Say(mGuessBotLB, UiText(kGuessTexts[2]));
    Say(mGuessBTNLB, UiText(kGroupTipText));
    for (int i = 0; i < 3; ++i) Say(mDescLB[i], RuleText(kFirstRuleText + i));

    // The left margin is half of what the table's width leaves over: in a window 640 wide the
    // table takes 608 and starts at 16. placeTable reckons from this point, so it must be the
    // table's unlowered place.
    mTablePos = {(window.width - 0.95f * window.width) / 2, 0.2f * window.height};
    mTableView = stage::TablePane::Create(this, {0.95f * window.width, 0.65f * window.height});
    mTableView->SetAxis(stage::ScrollAxis::Vertical);
    mTableView->SetFillOrder(stage::FillOrder::TopDown);
    mTableView->SetTableListener(this);
    mTableView->SetPosition(mTablePos);
    if (m_tableNode) m_tableNode->AddChild(mTableView.Get());

    AddChild(TouchLayer::create(this, &MagnificentMatchUIView::ccTouchBegan), kTouchLayerZ);

    // The knock-out list's title: challenger, score, be-challenger.
    const stage::Size barSize{0.95f * window.width * 0.8f, 0.13f * window.height * 0.35f};
    stage::NineSlice* bar = stage::NineSlice::CreateFromFrameName("ZV_ND_textBG3.png");
    if (!bar) bar = stage::NineSlice::CreateFromFile("ZV_ND_textBG3.png");
    // Without the picture a plain node of the same size is used, so the three labels still have a
    // parent to be laid out on.
    mCupTitleNode = bar ? static_cast<stage::Node*>(bar) : stage::Node::Create();
    if (bar) bar->SetPreferredSize(barSize);
    else mCupTitleNode->SetContentSize(barSize);
    mCupTitleNode->SetAnchor({0.5f, 0.5f});
    mCupTitleNode->SetPosition(0.5f * window.width, 0.89f * window.height);
    // Hidden until updateCupFightNode shows it; onButtonClose hides it again.
    mCupTitleNode->SetVisible(false);
    static const stage::Point kAnchors[3] = {{1, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}};
    for (int i = 0; i < 3; ++i) {
        stage::TextLabel* label =
            Label("", 24, {(0.35f + 0.15f * static_cast<float>(i)) * barSize.width, barSize.height / 2}, kAnchors[i]);
        // updateCupTitleNode finds the labels by these tags: 1 is the challenger, 2 the score, 3
        // the other player.
        label->SetTag(i + 1);
        mCupTitleNode->AddChild(label);
    }
    AddChild(mCupTitleNode.Get(), kCupTitleZ);

    Schedule(kTimer, [this](float dt) { timeTick(dt); }, 1.0f);
    // The store comes from the pool and may still hold a list type from an earlier showing. Left
    // in place, it would make the table and onButtonClose act as if a list were open.
    if (mStore) mStore->setTableViewDataType(-1);

    // The bracket's lines are stretched from a 640 by 960 layout to the window, each axis by
    // itself; a window of 768 by 1152 gives 1.2 on both. lightLine sets the same factors when it
    // changes a line's picture, so the two places must agree.
    const float sx = window.width / 640.0f, sy = window.height / 960.0f;
    for (const auto& line : m_level)
        if (line) line->SetScale(sx, sy);
    for (const auto& line : m_level4)
        if (line) line->SetScale(sx, sy);
    for (const auto& line : m_level2)
        if (line) line->SetScale(sx, sy);
}

void MagnificentMatchUIView::OnExit() {
    // The timer's callback holds this, so it is stopped before the view leaves the stage.
    Unschedule(kTimer);
    BaseView::OnExit();
}

// Shows what the store says has arrived: its data type picks the branch, and the branch calls the
// method that fills the panel. The navigation bar is refreshed in any case. With flag false the
// rest is left out and the data type stays, so the data can still be shown by a later call.
void MagnificentMatchUIView::onDataUpdate(bool flag) {
    if (mMainNavg) {
        mMainNavg->m_enabled = true;
        mMainNavg->onDataUpdate(true);
    }
    if (!flag || !mStore) return;
    MagnificentMatchData& store = *mStore;
    switch (store.getDataType()) {
        case MagnificentMatchData::DATA_ENTER:
            updateReportNode();
            break;
        case MagnificentMatchData::DATA_QUALIFIER:
            // While a list or the rules are open, new qualifier data only resets the countdown,
            // because updateMatchNode would show the bracket together with them. When a list is
            // closed, onButtonClose calls updateMatchNode and the bracket catches up.
            if (Shown(m_tableNode) || Shown(m_ruleNode)) {
                if (const QualifierEnter* q = store.getQualifierEnter()) mCountdown = q->getTime();
            } else {
                updateMatchNode();
            }
            break;
        case MagnificentMatchData::DATA_REPORT:
            setReportState();
            break;
        case kOwnFights:
        case kGroupFights:
        case kGroupPlayers: {
            const int type = store.getDataType();
            bool empty = true;
            if (type == kGroupPlayers) {
                const GroupPlayerListData* players = store.getCurrentGroupListData();
                empty = !players || players->getgroupPlayerVec().empty();
            } else {
                const GroupMatchData* fights =
                    type == kOwnFights ? store.getMyMatchData() : store.getCurrentGroupMatchData();
                empty = !fights || fights->getFightDataVec().empty();
            }
            // An empty answer gives a message and opens no panel. The table type goes back to -1,
            // as onButtonClose would otherwise take the screen for an open list.
            if (empty) {
                Tip(UiText(kEmptyListText));
                store.setTableViewDataType(-1);
                store.setDataType(MagnificentMatchData::DATA_QUALIFIER);
            } else if (type == kGroupPlayers) {
                updateGroupNode();
            } else {
                updateFightNode();
            }
            break;
        }
        case kCupFights:
            updateCupFightNode();
            break;
        case MagnificentMatchData::DATA_GUESS_CLOSED:
            Tip(UiText(kBetTakenText));
            onGuessClose(nullptr);
            break;
        default:
            break;
    }
    // Marks the data as used, so an update that brings nothing new does not run the same branch
    // again. Code that needs the type, such as the bet check in OnGameEvent, must read it before
    // this point.
    store.setDataType(MagnificentMatchData::DATA_NONE);
}

// Opens the sign-up panel with the champion's name, or a fixed text when the name is empty. The
// time is written at once and not only stored, since otherwise the old text would stay until the
// next tick.
void MagnificentMatchUIView::updateReportNode() {
    SetShown(m_reportNode, true);
    setReportState();
    const MatchEnter* enter = mStore ? mStore->getMatchEnter() : nullptr;
    if (enter) {
        const std::string champion = enter->getChampionName();
        Say(m_nameLabel, champion.empty() ? UiText(kNoChampionText) : champion);
    }
    SetShown(m_tipNode, true);
    setLeftTip();
    if (enter) {
        mCountdown = enter->getTime();
        setTime(mCountdown);
    }
}

// The label and the button with its caption exclude each other. Without a store the button is
// shown. onDataUpdate also calls this alone for DATA_REPORT, when the rest of the panel needs no
// change.
void MagnificentMatchUIView::setReportState() {
    const bool reported = mStore && mStore->getReported();
    SetShown(m_reportLabel, reported);
    SetShown(m_reportBtn, !reported);
    SetShown(m_reportBtnLabel, !reported);
}

// Chooses the phase text by match state. State 1 is the sign-up, 2 to 8 the group phase with the
// state's number put into the text, and 9 to 12 the knock-out texts, where state 10 gives 23998 +
// 10 = 24008. Any other state leaves the old text standing.
void MagnificentMatchUIView::setLeftTip() {
    if (!mStore) return;
    const int state = mStore->getMatchState();
    if (state == 1)
        Say(m_tipLeft, UiText(kSignUpPhaseText));
    else if (state >= 2 && state <= 8)
        Say(m_tipLeft, TextFormat::Format(UiText(kGroupPhaseText).c_str(), state));
    else if (state >= 9 && state <= 12)
        Say(m_tipLeft, UiText(kKnockOutPhaseBase + state));
}

// Up to and including one day the time is split into hours, minutes and seconds, so 86400 gives
// 24, 0, 0. Above that the days come first: 90061 gives 1, 1, 1, 1. The placeholders of both texts
// must follow this order.
void MagnificentMatchUIView::setTime(int t) {
    if (t <= kOneDay)
        Say(m_tipRight, TextFormat::Format(UiText(kHoursText).c_str(), t / 3600, t % 3600 / 60, t % 60));
    else
        Say(m_tipRight, TextFormat::Format(UiText(kDaysText).c_str(), t / kOneDay, t % kOneDay / 3600,
                                           t % 3600 / 60, t % 60));
}

void MagnificentMatchUIView::timeTick(float) {
    // A negative countdown means there is nothing to count, so neither the text nor the asking
    // below is touched.
    if (mCountdown < 0) return;
    if (mCountdown > 0) {
        // The value is shown before it is lowered: a countdown of 3 shows 3, 2, 1 on three ticks
        // and 0 on the fourth, where the asking begins.
        setTime(mCountdown);
        --mCountdown;
        return;
    }
    setTime(0);
    // Once the time is up, the server is asked for the new state at the ask counts 0, 5, 10 and
    // 15, one tick being a second. At count 15 the timer is stopped too, so the asking does not go
    // on for ever.
    if (mAskCount % kAskEvery == 0) SendLogicPacket::askMagniMatchData(MagnificentMatchType(1), 0, 0, 0);
    if (mAskCount >= kLastAsks && mAskCount < kLastAsks + kAskEvery) Unschedule(kTimer);
    ++mAskCount;
}

void MagnificentMatchUIView::lightLine(stage::Sprite* line, const char* picture) const {
    if (!line) return;
    ShowPicture(line, picture);
    const stage::Size window = Window();
    line->SetScale(window.width / 640.0f, window.height / 960.0f);
}

// Draws the bracket from the qualifier data: the heads, then the lit lines and record buttons
// stage by stage, then the own group and the guess button. Without that data only the panel, the
// tip bar and the phase text are shown.
void MagnificentMatchUIView::updateMatchNode() {
    SetShown(m_matchNode, true);
    SetShown(m_tipNode, true);
    setLeftTip();
    const QualifierEnter* q = mStore ? mStore->getQualifierEnter() : nullptr;
    if (!q) return;
    mCountdown = q->getTime();
    setTime(mCountdown);

    const auto groups = q->getGroupDataVec();
    for (int i = 0; i < kGroups && i < static_cast<int>(groups.size()); ++i) setHead(i, groups[static_cast<std::size_t>(i)]);

    // The winners are group numbers as the server wrote them: only a group of the bracket has a line.
    for (int g : q->getRank4Vec()) {
        // A -1 is an open place and is passed over quietly, while any other number outside the
        // bracket is logged. Neither may go on to m_level[g], which it would index out of range.
        if (g == -1) continue;
        if (!IsGroupIndex(g)) {
            GAME_LOG(0, "tournament: first-stage winner %d is no group of the bracket", g);
            continue;
        }
        lightLine(m_level[g].Get(), "ZV_line_i_blue.png");
    }
    const auto cup4 = q->getCup4Vec();
    // A record button is shown only if its match was sent and holds at least one fight, so a press
    // on it has something to list. The size is tested first, since the server's list may be
    // shorter than the row of buttons.
    for (int k = 0; k < 4; ++k)
        SetShown(m_record[k], k < static_cast<int>(cup4.size()) && !cup4[static_cast<std::size_t>(k)]->getCupFightDataVec().empty());
    const auto cup2 = q->getCup2Vec();
    for (int k = 0; k < 2; ++k)
        SetShown(m_record[4 + k],
                 k < static_cast<int>(cup2.size()) && !cup2[static_cast<std::size_t>(k)]->getCupFightDataVec().empty());

    const auto rank2 = q->getRank2Vec();
    for (int k = 0; k < 2 && k < static_cast<int>(rank2.size()); ++k) {
        const int s = rank2[static_cast<std::size_t>(k)];
        if (s == 0 || s == 1) lightLine(m_level4[2 * s + k].Get(), "ZV_line_v_blue.png");
    }

    const int c = q->getChampionLine();
    // Hidden first and shown again only when the champion's line is known and the final has
    // fights, so the button stays away until the final is decided.
    SetShown(m_record[6], false);
    if (c == 0 || c == 1) {
        lightLine(m_level2[c].Get(), "ZV_line_h_blue.png");
        setChampionHead();
        const CupMatchData* final = q->getChampionCupData();
        SetShown(m_record[6], final && !final->getCupFightDataVec().empty());
    }

    const int own = q->getMyGroup();
    // Group -1 means the player is in none; the badge is then left alone. Its number counts from
    // 1, like the group captions.
    if (own != -1) {
        SetShown(m_selfGroup, true);
        Say(mSelfGroupLabel, TextFormat::Format(UiText(kOwnGroupText).c_str(), own + 1));
    }

    // Guessing is offered in match state 9 only. In other states the panel is hidden along with
    // the button, in case it was open when the state changed.
    if (mStore->getMatchState() == 9) {
        SetShown(m_guessBtn, true);
    } else {
        SetShown(m_guessBtn, false);
        SetShown(m_guessNode, false);
    }
}

// Fills one place of the bracket with frame, portrait and name, or puts it back to its empty look.
// The child tagged kPortraitTag is the mark of a filled place. Without the head or the frame
// nothing is done, as the portrait is placed by both.
void MagnificentMatchUIView::setHead(int index, const GroupData* group) {
    if (!group || index < 0 || index >= kGroups) return;
    stage::Node* head = m_group[index].Get();
    stage::Sprite* frame = m_frame[index].Get();
    if (!head || !frame) return;
    if (group->getEmpty()) {
        // With no portrait the place already has its empty look, so nothing is redone.
        if (!head->ChildByTag(kPortraitTag)) return;
        ShowPicture(frame, "ZV_Public_HeroIcon_0.png");
        SetShown(m_compose[index], true);
        Say(m_name[index], "");
        head->RemoveChildByTag(kPortraitTag, true);
        return;
    }
    const DBRecord row = TableRowByKey(kHeroTable, group->getPhotoId());
    // A photo id that is not in the hero table leaves the place as it was, name included.
    if (!row) return;
    ShowPicture(frame, TextFormat::Format("ZV_Public_HeroIcon_%d.png", row.GetInt(kHeroQualityColumn, 0) - 1));
    SetShown(m_compose[index], false);
    // The old portrait goes before the new one is added; repeated refreshes would otherwise pile
    // up portraits under the same tag.
    head->RemoveChildByTag(kPortraitTag, true);
    if (stage::Sprite* portrait = SpriteFrom(std::string("zhfx_") + row.GetText(kHeroArtColumn, ""))) {
        portrait->SetPosition(frame->Position());
        portrait->SetScale(kPortraitScale);
        // One step below the frame in drawing order, so the frame stays on top although the
        // portrait is added later.
        head->AddChild(portrait, frame->LocalZ() - 1, kPortraitTag);
    }
    Say(m_name[index], group->getName());
}

// Works like setHead with two differences: the portrait hangs on m_matchNode, and the name is
// shown even when the hero row or the frame is missing. Without a champion everything stays as it
// was.
void MagnificentMatchUIView::setChampionHead() {
    const QualifierEnter* q = mStore ? mStore->getQualifierEnter() : nullptr;
    const GroupData* champion = q ? q->getChampionData() : nullptr;
    if (!champion || champion->getEmpty()) return;
    if (const DBRecord row = TableRowByKey(kHeroTable, champion->getPhotoId()); row && m_championFrame) {
        ShowPicture(m_championFrame.Get(),
                    TextFormat::Format("ZV_Public_HeroIcon_%d.png", row.GetInt(kHeroQualityColumn, 0) - 1));
        SetShown(m_championCompose, false);
        if (m_matchNode) {
            m_matchNode->RemoveChildByTag(kChampionPortraitTag, true);
            if (stage::Sprite* portrait = SpriteFrom(std::string("zhfx_") + row.GetText(kHeroArtColumn, ""))) {
                // The frame's position is used unchanged, which fits only while the frame lies in
                // m_matchNode's own coordinates.
                portrait->SetPosition(m_championFrame->Position());
                portrait->SetScale(kPortraitScale);
                m_matchNode->AddChild(portrait, m_championFrame->LocalZ() - 1, kChampionPortraitTag);
            }
        }
    }
    SetShown(m_nameBg, true);
    Say(mChampionNameLabel, champion->getName());
}

// Turns a touch on a head's frame into a press and returns true only when a frame was hit. It
// works only while the bracket is shown and the guess panel is not, so heads do not answer from
// beneath that panel. The frame's corner is taken to world coordinates before the test.
bool MagnificentMatchUIView::ccTouchBegan(const stage::TouchEvent& touch) {
    if (!Shown(m_matchNode) || Shown(m_guessNode)) return false;
    for (int i = 0; i < kGroups; ++i) {
        const stage::Sprite* frame = m_frame[i].Get();
        if (!frame) continue;
        const stage::Point origin = frame->ToWorldSpace({0, 0});
        const stage::Rect box{origin, frame->ContentSize()};
        if (box.Contains(touch.location)) {
            onHeadPressed(i);
            return true;
        }
    }
    return false;
}

// Sends the index of the touched head as the group to ask for. Nothing opens here; the screen
// changes when the answer reaches onDataUpdate. Before any group data has come there is nothing to
// ask about.
void MagnificentMatchUIView::onHeadPressed(int index) {
    const QualifierEnter* q = mStore ? mStore->getQualifierEnter() : nullptr;
    if (!q || q->getGroupDataVec().empty()) return;
    SendLogicPacket::askMagniMatchData(MagnificentMatchType(3), index, 0, 0);
    Click();
}

// Switches the tip bar between its two forms: one centred text, or the phase text with the time
// beside it. The bar's y falls by 20 for the single form and rises by 20 on the way back. The left
// label keeps its y, and returns to mTipLeftX with its right edge at that point.
void MagnificentMatchUIView::setTipSingleState(bool single) {
    // Moved once per change, so repeated calls never walk the bar off its place.
    if (m_tipNode && single != mTipSingle) {
        const stage::Point at = m_tipNode->Position();
        m_tipNode->SetPosition(at.x, at.y + (single ? -kTipShift : kTipShift));
    }
    mTipSingle = single;
    SetShown(m_tipRight, !single);
    if (!m_tipLeft) return;
    const stage::Point at = m_tipLeft->Position();
    if (single) {
        m_tipLeft->SetAnchor({0.5f, 0.5f});
        m_tipLeft->SetPosition(0.5f * Window().width, at.y);
    } else {
        m_tipLeft->SetAnchor({1, 0.5f});
        m_tipLeft->SetPosition(mTipLeftX, at.y);
    }
}

// The press changes nothing on the panel. That happens when the answer arrives as DATA_REPORT and
// setReportState reads the store.
void MagnificentMatchUIView::onReportPressed(stage::Node*) {
    SendLogicPacket::askMagniMatchData(MagnificentMatchType(2), 0, 0, 0);
    Click();
}

// Players and stakes are in one menu and are told apart by tag alone, so the two tag ranges must
// not overlap. Null comes back for a missing menu or item, and callers test for it.
stage::MenuButton* MagnificentMatchUIView::guessItem(int tag) const {
    if (!m_guessMenu) return nullptr;
    return dynamic_cast<stage::MenuButton*>(m_guessMenu->ChildByTag(tag));
}

void MagnificentMatchUIView::onGuessPressed(stage::Node*) {
    if (Shown(m_guessNode) || !mStore) return;
    SetShown(m_guessNode, true);
    // A choice the server sent outside the bracket, or a stake outside the table, counts as none.
    const int player = mStore->getSelectPlayerIndex();
    // The store keeps choices as indexes from 0 while the view keeps menu tags, so each index is
    // shifted by the first tag of its kind: player 2 becomes kFirstPlayerTag + 2.
    mGuessPlayer = IsGroupIndex(player) ? player + kFirstPlayerTag : kFirstPlayerTag;
    const int stake = mStore->getSelectGoldIndex();
    mGuessStake = stake >= 0 && stake < kStakes ? stake + kFirstStakeTag : kFirstStakeTag;
    if (stage::MenuButton* item = guessItem(mGuessPlayer)) item->Select();
    if (stage::MenuButton* item = guessItem(mGuessStake)) item->Select();
    // The panel opens even when no guess is allowed any more; then only the bet button is
    // disabled, and the two select handlers refuse a new choice.
    if (m_guessMoneyBtn) m_guessMoneyBtn->SetEnabled(mStore->getCanGuess() != 0);
    if (const QualifierEnter* q = mStore->getQualifierEnter()) {
        const auto groups = q->getGroupDataVec();
        for (int i = 0; i < kGroups && i < static_cast<int>(groups.size()); ++i)
            Say(m_guessLabel[i], groups[static_cast<std::size_t>(i)]->getName());
    }
    Click();
}

void MagnificentMatchUIView::onSelectPlayerPressed(stage::Node* sender) {
    // The menu let go of the tapped item; the chosen one stays marked.
    if (stage::MenuButton* current = guessItem(mGuessPlayer)) current->Select();
    const int tag = sender ? sender->Tag() : -1;
    if (!mStore || tag < kFirstPlayerTag || tag >= kFirstPlayerTag + kGroups || !mStore->getCanGuess()) return;
    const QualifierEnter* q = mStore->getQualifierEnter();
    const auto groups = q ? q->getGroupDataVec() : std::vector<GroupData*>{};
    const int group = tag - kFirstPlayerTag;
    // A place without a player cannot be chosen. The index is compared with the list's size first,
    // because the list may hold fewer groups than the menu has items.
    if (group >= static_cast<int>(groups.size()) || groups[static_cast<std::size_t>(group)]->getEmpty()) {
        Tip(UiText(kEmptyGroupText));
        return;
    }
    // The old item is let go before the new one is marked. When the marked item itself is tapped
    // the two are the same, and the other order would leave it unmarked.
    if (stage::MenuButton* old = guessItem(mGuessPlayer)) old->Unselect();
    mGuessPlayer = tag;
    if (stage::MenuButton* chosen = guessItem(mGuessPlayer)) chosen->Select();
    Click();
}

// The same steps as for a player, without the test for an empty place. Whether the gold is enough
// is not tested here but when the bet is sent.
void MagnificentMatchUIView::onSelectGoldPressed(stage::Node* sender) {
    if (stage::MenuButton* current = guessItem(mGuessStake)) current->Select();
    const int tag = sender ? sender->Tag() : -1;
    if (!mStore || tag < kFirstStakeTag || tag >= kFirstStakeTag + kStakes || !mStore->getCanGuess()) return;
    if (stage::MenuButton* old = guessItem(mGuessStake)) old->Unselect();
    mGuessStake = tag;
    if (stage::MenuButton* chosen = guessItem(mGuessStake)) chosen->Select();
    Click();
}

// Sends the bet for the marked player and stake. The tag is turned back into an index and tested
// before it is used to read kBetAmounts, so a tag outside the stakes ends the press without a
// request.
void MagnificentMatchUIView::onGuessMoneyPressed(stage::Node*) {
    const PlayerData* player = OwnPlayer();
    const int index = mGuessStake - kFirstStakeTag;
    if (!player || !mStore || index < 0 || index >= kStakes) return;
    const std::int32_t stake = MagnificentMatchData::kBetAmounts[index];
    // Both sides are compared as unsigned, so a gold value with its top bit set counts as a large
    // sum and not as a negative one. Gold equal to the stake is enough.
    if (static_cast<unsigned>(player->GetGold()) < static_cast<unsigned>(stake)) {
        Tip(UiText(kNotEnoughGoldText));
        return;
    }
    // The gate comes after the gold test, so a bet refused for lack of gold does not use it up.
    // OnGameEvent opens it again when the bet's answer arrives.
    if (!m_betGate.Pass()) return;
    SendLogicPacket::askMagniMatchData(MagnificentMatchType(5), mGuessPlayer - kFirstPlayerTag, stake, 0);
    // Stored as indexes, not tags, so that onGuessPressed marks the same choice when the panel is
    // opened again.
    mStore->setSelectGoldIndex(index);
    mStore->setSelectPlayerIndex(mGuessPlayer - kFirstPlayerTag);
    Click();
}

// Both marks are taken off because onGuessPressed sets them anew from the store, and a leftover
// mark would stand beside the new one. onDataUpdate passes a null sender to close the panel
// without the click.
void MagnificentMatchUIView::onGuessClose(stage::Node* sender) {
    SetShown(m_guessNode, false);
    if (stage::MenuButton* item = guessItem(mGuessPlayer)) item->Unselect();
    if (stage::MenuButton* item = guessItem(mGuessStake)) item->Unselect();
    if (sender) Click();
}

void MagnificentMatchUIView::onRulePressed(stage::Node*) {
    if (Shown(m_guessNode)) return;
    Say(m_titleLabel, UiText(kRulesTitleText));
    SetShown(m_ruleNode, true);
    // Must be read before the sign-up panel is hidden on the next line. 1 stands for that panel
    // and 2 for the bracket, and onButtonClose uses it to bring the right one back.
    mPanelBeforeRule = Shown(m_reportNode) ? 1 : 2;
    SetShown(m_reportNode, false);
    SetShown(m_matchNode, false);
    SetShown(m_tableNode, false);
    SetShown(m_tipNode, false);
}

// Closes one layer per press: the rules first, then an open list, then the screen itself. A list
// type can only come from a store, so the list branches use mStore without a test.
void MagnificentMatchUIView::onButtonClose(stage::Node*) {
    const int table = mStore ? mStore->getTableViewDataType() : -1;
    if (Shown(m_ruleNode)) {
        Say(m_titleLabel, UiText(kTitleText));
        SetShown(m_ruleNode, false);
        SetShown(m_tipNode, true);
        SetShown(mPanelBeforeRule == 1 ? m_reportNode : m_matchNode, true);
    } else if (table == kOwnFights || table == kGroupFights || table == kGroupPlayers) {
        // Cleared so that the next press finds no list and goes on to leave the screen.
        mStore->setTableViewDataType(-1);
        mStore->setDataType(MagnificentMatchData::DATA_QUALIFIER);
        SetShown(m_tipNode, false);
        SetShown(m_tableNode, false);
        SetShown(m_groupTip, false);
        // Undoes the one-line form that updateGroupNode or updateFightNode set, so the phase text
        // and the time written by updateMatchNode stand in their usual places.
        setTipSingleState(false);
        updateMatchNode();
    } else if (table == kCupFights) {
        mStore->setTableViewDataType(-1);
        mStore->setDataType(MagnificentMatchData::DATA_QUALIFIER);
        SetShown(m_tableNode, false);
        SetShown(mCupTitleNode, false);
        updateMatchNode();
    } else {
        // The view does not remove itself. It only sends the events, and MagnificentMatchUI
        // listens for the first of them.
        Push(GAME_EVENT_TOURNAMENT_CLOSE);
        Push(GAME_EVENT_ACTIVITY_QIYU_SHOW);
    }
    Click();
}

stage::LayoutReader::Factory MagnificentMatchUIViewLoader::loader() {
    // The cast gives the lambda the return type stage::Node*, so the reader deals with the view as
    // a plain node.
    return [] { return static_cast<stage::Node*>(MagnificentMatchUIView::create()); };
}

// --- MagnificentMatchUI ---------------------------------------------------------------------------

MagnificentMatchUI::MagnificentMatchUI() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

// OnGameEvent passes the same three ids to TakeScreenEvent, so an event added here has to be
// considered there as well.
void MagnificentMatchUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_TOURNAMENT_SHOW, GAME_EVENT_TOURNAMENT_UPDATE, GAME_EVENT_TOURNAMENT_CLOSE})
        m_careEvents.push_back(id);
}

void MagnificentMatchUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // The bet's answer frees its button also while another screen is in front.
    if (event->define->id == GAME_EVENT_TOURNAMENT_UPDATE)
        if (MagnificentMatchUIView* shown = view()) {
            const DataPool* pool = Pool();
            const MagnificentMatchData* store = pool ? pool->getMagnificentMatchData() : nullptr;
            // This check has to come before TakeScreenEvent. A refresh ends with onDataUpdate
            // setting DATA_NONE, after which the bet's answer could not be told from any other
            // update and the gate would stay shut.
            if (store && store->getDataType() == MagnificentMatchData::DATA_GUESS_CLOSED) shown->betGate().Open();
        }
    TakeScreenEvent(event, {GAME_EVENT_TOURNAMENT_SHOW, GAME_EVENT_TOURNAMENT_UPDATE, GAME_EVENT_TOURNAMENT_CLOSE});
}

void MagnificentMatchUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<MagnificentMatchUIView>(kLayoutFile, kViewClass); });
}

void MagnificentMatchUI::UpData() {
    // The cast relies on OnCreate, which builds a MagnificentMatchUIView and no other kind of
    // view.
    if (CanRefresh()) static_cast<MagnificentMatchUIView*>(m_view)->onDataUpdate(true);
}
