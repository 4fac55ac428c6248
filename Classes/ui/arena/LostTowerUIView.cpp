// The tower's pages, its requests, the reward draw and the rankings; the controller that routes the
// tower events to the shown view.
#include "arena/LostTowerUIView.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "DataPool.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "Item.h"
#include "LoadPvrCczImage.h"
#include "MainNavgView.h"
#include "ModalDialogView.h"
#include "ModelValues.h"
#include "ObjectManager.h"
#include "SendPacket.h"
#include "SoundSystem.h"
#include "StairAskRandPrizeData.h"
#include "StairBuyResultData.h"
#include "StairChartsNewData.h"
#include "StairPrizeData.h"
#include "StairRandItemData.h"
#include "StairRetEnterData.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "battle/AnimationeEffects.h"
#include "campaign/CampaignLookups.h"
#include "ItemBtn.h"
#include "stage/Actions.h"
#include "stage/Sprite.h"

namespace {

using campaignui::Click;
using campaignui::Objects;
using campaignui::Pool;
using campaignui::Push;
using campaignui::SpriteFrom;
using campaignui::UiText;
using campaignui::Window;

constexpr const char* kSourceFile = "jni/../../Classes/ui/LostTowerUIView";
// Rows of this table are fetched by monster id in updateFloorPage: column 29 completes the
// portrait's sprite name and column 3 selects the frame around it.
constexpr int kMonsterTable = 15;
constexpr int kGuideStep = 105;

// The looked-up text is itself the format string, so it needs a placeholder for one integer. Texts
// without a number go through UiText directly, as Explain does for negative values.
std::string Fmt(int text, int value) {
    return TextFormat::Format(UiText(text).c_str(), value);
}

// A label that the layout did not bind is skipped, so callers pass members without checking them.
// The font is set on each call, which means a label's layout font does not survive its first text.
void Say(const stage::Ptr<stage::TextLabel>& label, const std::string& text) {
    if (!label) return;
    label->SetFontName(LostTowerUIView::kFont);
    label->SetText(text);
}

template <class T>
void SetShown(const stage::Ptr<T>& node, bool visible) {
    if (node) node->SetVisible(visible);
}

template <class T>
void Enable(const stage::Ptr<T>& button, bool enabled) {
    if (button) button->SetEnabled(enabled);
}

// A label of the ranking rows.
stage::TextLabel* RankLabel(const std::string& text, stage::Point at, stage::Point anchor, stage::Color3 colour,
                            int tag) {
    stage::TextLabel* label = stage::TextLabel::Create(text, LostTowerUIView::kFont, 20);
    label->SetAnchor(anchor);
    label->SetPosition(at);
    label->SetColor(colour);
    label->SetTag(tag);
    return label;
}

// One explanation label: a text id and, when `value` is not -1, the number it formats.
struct Explanation {
    int text;
    int value;
};

// Text 0 leaves the label as the layout made it, and a negative value prints the text unformatted:
// {25109, -1} shows text 25109 as it is, while {25118, 15} formats 15 into text 25118. The -2
// entries of kFour are filtered out by LayoutLoaded before they get here.
void Explain(const stage::Ptr<stage::TextLabel>& label, const Explanation& e) {
    if (e.text == 0) return;
    Say(label, e.value < 0 ? UiText(e.text) : Fmt(e.text, e.value));
}

}  // namespace

// Column 0 holds the group id and column 11 the monster id, which updateFloorPage then uses as a
// key into kMonsterTable. The scan goes in line order, so when several lines share a group the
// earliest one decides.
int LostTowerUIView::LeadingMonster(int table, int groupId) {
    const DataBase* db = TableByIndex(table);
    const int lines = db ? db->GetRecordsNum() : 0;
    if (lines <= 0) return 0;  // an empty table leaves no line to fall back on
    for (int n = 0; n < lines; ++n) {
        const DBRecord row = db->GetRecordByLineNum(n);
        if (row && row.GetInt(0, -1) == groupId) return row.GetInt(11, 0);
    }
    return db->GetRecordByLineNum(lines - 1).GetInt(11, 0);
}

LostTowerUIView::LostTowerUIView() {
    TrackAs("LostTowerUIView");
}

// Turns a selector name into a handler by exact match, so a string here, including the spelling of
// "onButtonChallege", has to stay equal to the name that is asked for. The handler captures a
// plain `this` and must not be called after the view is gone.
stage::MenuButton::Handler LostTowerUIView::ResolveSelector(const std::string& selector) {
    using Op = void (LostTowerUIView::*)(stage::Node*);
    static const struct {
        const char* name;
        Op op;
    } kSelectors[] = {
        {"onButtonClose", &LostTowerUIView::onButtonClose},
        {"onButtonStart", &LostTowerUIView::onButtonStart},
        {"onButtonRank", &LostTowerUIView::onButtonRank},
        {"onButtonDifficulty", &LostTowerUIView::onButtonDifficulty},
        {"onButtonChallege", &LostTowerUIView::onButtonChallege},
        {"onButtonInspire", &LostTowerUIView::onButtonInspire},
        {"onButtonCloseRank", &LostTowerUIView::onButtonCloseRank},
        {"onButtonDifficultyOne", &LostTowerUIView::onButtonDifficultyOne},
        {"onButtonDifficultyTwo", &LostTowerUIView::onButtonDifficultyTwo},
        {"onButtonDifficultyThree", &LostTowerUIView::onButtonDifficultyThree},
        {"onButtonDifficultyFour", &LostTowerUIView::onButtonDifficultyFour},
        {"onButtonToday", &LostTowerUIView::onButtonToday},
        {"onButtonYesterday", &LostTowerUIView::onButtonYesterday},
        {"onButtonGJ", &LostTowerUIView::onButtonGJ},
        {"onButtonSM", &LostTowerUIView::onButtonSM},
        {"onButtonCloseDifficulty", &LostTowerUIView::onButtonCloseDifficulty},
        {"onButtonRewardOK", &LostTowerUIView::onButtonRewardOK},
        {"onButtonReward1", &LostTowerUIView::onButtonReward1},
        {"onButtonReward2", &LostTowerUIView::onButtonReward2},
        {"onButtonReward3", &LostTowerUIView::onButtonReward3},
        {"onButtonCloseFourth", &LostTowerUIView::onButtonCloseFourth},
    };
    for (const auto& s : kSelectors)
        if (selector == s.name) return [this, op = s.op](stage::Node* sender) { (this->*op)(sender); };
    // An unknown name yields an empty handler, not an error.
    return {};
}

// Names are tried against the fixed tables first and then against the numbered prefixes. The two
// kinds can share a beginning: "rewardLabel" and "rewardLabelNext" are single members, while
// "rewardLabel2" goes to m_rewardLabels[1].
bool LostTowerUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    // Numbered members: "<prefix><n>" for n in 1..count into members[n - 1].
    auto numbered = [&](const char* prefix, auto* members, int count) {
        const std::string p(prefix);
        // A bare prefix is no match, since a number has to follow it.
        if (name.compare(0, p.size(), p) != 0 || name.size() == p.size()) return false;
        const std::string digits = name.substr(p.size());
        // Anything but digits after the prefix is refused, which keeps overlapping prefixes apart:
        // "spriteNode1" begins with "sprite", but its rest "Node1" fails here and the name goes on
        // to the "spriteNode" entry. The limit of two digits also keeps std::stoi from throwing on
        // a number out of range.
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 2) return false;
        const int n = std::stoi(digits);
        // Numbers in the layout start at 1. "twoIntroduction19" lands in m_two[18], while numbers
        // 0 and 20 are rejected before the array is touched.
        if (n < 1 || n > count) return false;
        return assignMember(members[n - 1], node, name.c_str(), f);
    };
    static const struct {
        const char* name;
        stage::Ptr<stage::Node> LostTowerUIView::*member;
    } kNodes[] = {
        {"firstNode", &LostTowerUIView::m_firstNode},   {"secondNode", &LostTowerUIView::m_secondNode},
        {"thirdNode", &LostTowerUIView::m_thirdNode},   {"fourthNode", &LostTowerUIView::m_fourthNode},
        {"fifthNode", &LostTowerUIView::m_fifthNode},   {"sixthNode", &LostTowerUIView::m_sixthNode},
        {"topNode", &LostTowerUIView::m_topNode},       {"star", &LostTowerUIView::m_star},
    };
    for (const auto& n : kNodes)
        if (name == n.name) return assignMember(this->*n.member, node, n.name, f);
    static const struct {
        const char* name;
        stage::Ptr<stage::TextLabel> LostTowerUIView::*member;
    } kLabels[] = {
        {"topNodeTitle", &LostTowerUIView::m_topNodeTitle}, {"checkPoint", &LostTowerUIView::m_checkPoint},
        {"surplusLife", &LostTowerUIView::m_surplusLife},   {"startText", &LostTowerUIView::m_startText},
        {"passNum", &LostTowerUIView::m_passNum},           {"attackVal", &LostTowerUIView::m_attackVal},
        {"lifeVal", &LostTowerUIView::m_lifeVal},           {"courageVal", &LostTowerUIView::m_courageVal},
        {"rankText", &LostTowerUIView::m_rankText},         {"todayRank", &LostTowerUIView::m_todayRank},
        {"yesterdayRank", &LostTowerUIView::m_yesterdayRank}, {"fourthTitle", &LostTowerUIView::m_fourthTitle},
        {"rewardLabel", &LostTowerUIView::m_rewardLabel},   {"rewardLabelNext", &LostTowerUIView::m_rewardLabelNext},
        {"sixTopTitle", &LostTowerUIView::m_sixTopTitle},   {"difficultyText", &LostTowerUIView::m_difficultyText},
    };
    for (const auto& l : kLabels)
        if (name == l.name) return assignMember(this->*l.member, node, l.name, f);
    static const struct {
        const char* name;
        stage::Ptr<stage::MenuButton> LostTowerUIView::*member;
    } kButtons[] = {
        {"startGame", &LostTowerUIView::m_startGame},         {"onbuttonRankings", &LostTowerUIView::m_onbuttonRankings},
        {"onbuttonRank", &LostTowerUIView::m_onbuttonRank},   {"onbuttonToday", &LostTowerUIView::m_onbuttonToday},
        {"onbuttonYesterday", &LostTowerUIView::m_onbuttonYesterday},
        {"onbuttonRewardOK", &LostTowerUIView::m_onbuttonRewardOK},
    };
    for (const auto& b : kButtons)
        if (name == b.name) return assignMember(this->*b.member, node, b.name, f);
    // These names spell their number out, so the digit parser cannot take them. Their order is the
    // index: "onbuttonDifThree" becomes m_difButton[2], which showThirdNode selects for difficulty
    // 3.
    static const char* const kDifNames[kDifficulties] = {"onbuttonDifOne", "onbuttonDifTwo", "onbuttonDifThree",
                                                         "onbuttonDifFour"};
    for (int d = 0; d < kDifficulties; ++d)
        if (name == kDifNames[d]) return assignMember(m_difButton[d], node, kDifNames[d], f);
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    // Each count must not exceed the size of its member array in the header, because it is the
    // only bound checked before the write. The chain stops at the first prefix that accepts the
    // name.
    return numbered("sprite", m_sprite, 3) || numbered("onbuttonChallege", m_challenge, 3) ||
           numbered("scale9Sprite", m_rankRow, kRankRows) || numbered("onbuttonGJ", m_attackButton, 3) ||
           numbered("onbuttonSM", m_lifeButton, 3) || numbered("rewardSp", m_rewardSp, 3) ||
           numbered("spriteNode", m_spriteNode, 3) || numbered("onbuttonReward", m_rewardButton, 3) ||
           numbered("rewardLabel", m_rewardLabels, 3) || numbered("oneIntroduction", m_one, 5) ||
           numbered("twoIntroduction", m_two, 19) || numbered("threeIntroduction", m_three, 4) ||
           numbered("fourIntroduction", m_four, 14) || numbered("fiveIntroduction", m_five, 9);
}

// Needs the members bound by BindMember. It resets the page state, tags the grouped buttons, fills
// the fixed texts and leaves the player's own numbers to a later onDataUpdate(true).
void LostTowerUIView::LayoutLoaded() {
    m_started = false;
    m_buffOpen = false;
    for (int i = 0; i < 3; ++i) {
        // The three buttons of a group share one handler, which recovers the index by subtracting
        // the base tag: the third challenge button carries 1002 and gives 2. The bases lie ten
        // apart, so groups of three do not overlap.
        if (m_challenge[i]) m_challenge[i]->SetTag(kChallengeTag + i);
        if (m_attackButton[i]) m_attackButton[i]->SetTag(kAttackTag + i);
        if (m_lifeButton[i]) m_lifeButton[i]->SetTag(kLifeTag + i);
    }
    SetShown(m_sixthNode, false);
    Say(m_topNodeTitle, UiText(25108));
    Say(m_rankText, UiText(18010));
    Say(m_todayRank, UiText(18010));
    Say(m_yesterdayRank, UiText(18011));
    Say(m_fourthTitle, UiText(25119));
    Say(m_difficultyText, UiText(25133));
    Say(m_sixTopTitle, UiText(25139));
    Say(m_rewardLabel, UiText(14013));

    static const Explanation kOne[5] = {{25109, -1}, {25133, -1}, {25110, -1}, {25111, -1}, {25112, -1}};
    // The first keeps its layout text.
    static const Explanation kTwo[19] = {{0, -1},     {20009, -1}, {20009, -1}, {20009, -1}, {25109, -1},
                                         {25119, -1}, {25120, -1}, {25121, -1}, {25122, -1}, {25123, -1},
                                         {25114, -1}, {25115, -1}, {25116, -1}, {25117, -1}, {25118, 10},
                                         {25117, -1}, {25118, 15}, {25117, -1}, {25118, 20}};
    static const Explanation kThree[4] = {{25124, -1}, {25125, -1}, {25126, -1}, {25127, -1}};
    // In this table a value of -2 marks an entry whose first field is the number to print and not
    // a text id, so {20, -2} shows "20".
    static const Explanation kFour[14] = {{25128, -1}, {25129, -1}, {25130, 10}, {25130, 25}, {25130, 45},
                                          {25131, 45}, {25131, 25}, {25131, 10}, {25132, 10}, {20, -2},
                                          {30, -2},    {10, -2},    {20, -2},    {30, -2}};
    static const Explanation kFive[9] = {{25134, -1}, {25135, -1}, {25127, -1}, {25136, -1}, {25126, -1},
                                         {25137, -1}, {25125, -1}, {25138, -1}, {25124, -1}};
    for (int i = 0; i < 5; ++i) Explain(m_one[i], kOne[i]);
    for (int i = 0; i < 19; ++i) Explain(m_two[i], kTwo[i]);
    for (int i = 0; i < 4; ++i) Explain(m_three[i], kThree[i]);
    for (int i = 0; i < 14; ++i) {
        // The last five are plain numbers.
        if (kFour[i].value == -2)
            Say(m_four[i], std::to_string(kFour[i].text));
        else
            Explain(m_four[i], kFour[i]);
    }
    for (int i = 0; i < 9; ++i) Explain(m_five[i], kFive[i]);

    // With false only the navigation bar is refreshed. The data pointers are still null at this
    // point, and the pages get their values when UpData passes true.
    onDataUpdate(false);
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) {
        sound->playEnterViewEffect(kViewSound);
        // onButtonChallege switches this flag off again when a fight is requested.
        sound->setEnterMusic(true);
    }
}

void LostTowerUIView::OnEnter() {
    BaseView::OnEnter();
    // chooseReward builds the slot animation from this sheet, so it is loaded for as long as the
    // view is entered. OnExit removes it again, and the two calls must stay paired.
    if (LoadPvrCczImage* sheets = LoadPvrCczImage::GetSingletonPtr()) sheets->loadPvrCcz(kMarkSheet, false);
}

void LostTowerUIView::OnExit() {
    if (LoadPvrCczImage* sheets = LoadPvrCczImage::GetSingletonPtr()) sheets->removePvrCcz(kMarkSheet);
    BaseView::OnExit();
}

// The button index is ignored, so whichever button is pressed just closes the dialog.
// showLossDialog passes the view as the delegate that ends up here.
void LostTowerUIView::dialogDidClick(int, ModalDialogView* dialog) {
    if (dialog) dialog->closeDialogView();
}

// The navigation bar is updated on each call, the tower pages only when `refresh` is true.
void LostTowerUIView::onDataUpdate(bool refresh) {
    if (mMainNavg) {
        mMainNavg->m_enabled = true;
        mMainNavg->onDataUpdate(true);
    }
    if (!refresh) return;
    DataPool* pool = Pool();
    if (!pool) return;
    // These are borrowed pointers into the data pool and any of them may be null. They are fetched
    // again on each full refresh, before the page updates that read m_enter.
    m_enter = pool->getStairRetEnterData();
    m_buy = pool->getStairBuyResultData();
    m_prize = pool->getStairPrizeData();
    m_rand = pool->getStairRandItemData();
    updateMainPage();
    updateFloorPage();
    guidFUNC();
}

void LostTowerUIView::updateMainPage() {
    if (!m_enter) return;
    const StairRetEnterData& e = *m_enter;
    // m_floor is one ahead of the number shown here, so floor 8 prints 7 followed by the unit
    // text. The floor page prints m_floor itself.
    Say(m_checkPoint, TextFormat::Format("%d%s", e.m_floor - 1, UiText(18001)));
    Say(m_surplusLife, std::to_string(e.m_attemptsLeft));
    Enable(m_startGame, e.m_attemptsLeft > 0);
    // Text 18015 needs both a floor below 2 and more than two attempts left. Floor 1 with 3
    // attempts gets it; floor 1 with 2 attempts, or floor 2 with 3, gets 18002.
    Say(m_startText, UiText(e.m_floor < 2 && e.m_attemptsLeft > 2 ? 18015 : 18002));
    if (!m_firstNode || !m_star) return;
    const float step = 0.1f * Window().width;
    for (int k = 1; k <= 3; ++k) {
        // Stars from the previous refresh are found by tag, 10201 to 10203, and removed first.
        // Without this each refresh would stack another set on the page.
        m_firstNode->RemoveChildByTag(kStarTag + k, true);
        // Difficulty 1 shows no gold star, 4 three.
        const bool gold = k <= e.m_difficulty - 1;
        stage::Sprite* star = SpriteFrom(gold ? "ZV_star.png" : "ZV_star_Gray.png");
        if (!star) continue;
        // m_star only marks the starting point: the stars stand one, two and three steps to its
        // right, a step being a tenth of the window width. In a window 960 wide they sit 96, 192
        // and 288 further along.
        star->SetPosition(m_star->Position().x + step * static_cast<float>(k), m_star->Position().y);
        star->SetTag(kStarTag + k);
        m_firstNode->AddChild(star);
    }
}

void LostTowerUIView::updateFloorPage() {
    if (!m_enter) return;
    const StairRetEnterData& e = *m_enter;
    if (m_secondNode) {
        // The choice depends on the floor alone: a floor that divides by five, such as 10, reads
        // table 67, and the others, such as 11, read table 66.
        const int table = GroupTableOf(e.m_floor);
        for (int i = 0; i < 3; ++i) {
            // The old portrait goes before the lookups below, each of which can skip the slot. A
            // slot whose monster or picture is not found is therefore left empty and does not keep
            // the previous floor's opponent.
            m_secondNode->RemoveChildByTag(kPortraitTag + i, true);
            m_secondNode->RemoveChildByTag(kFrameTag + i, true);
            // The path for each slot runs from the group id to its leading monster, then to that
            // monster's row, which supplies both picture and frame.
            const int monster = LeadingMonster(table, e.m_groupIds[i]);
            const DBRecord row = TableRowByKey(kMonsterTable, monster);
            if (!row || !m_sprite[i]) continue;
            stage::Sprite* portrait = SpriteFrom(std::string("zhfx_") + row.GetText(29, ""));
            if (!portrait) continue;
            portrait->SetPosition(m_sprite[i]->Position());
            portrait->SetScale(0.7f);
            portrait->SetTag(kPortraitTag + i);
            m_secondNode->AddChild(portrait);
            std::string frameName;
            GameHelper::getItemFrameColor(row.GetInt(3, 0), frameName);
            if (stage::Sprite* frame = SpriteFrom(frameName)) {
                // The frame becomes a child of the portrait, so its position is the middle of the
                // portrait's own area, not a point on the page, and it leaves the page together
                // with the portrait.
                frame->SetPosition(portrait->ContentSize().width / 2, portrait->ContentSize().height / 2);
                frame->SetTag(kFrameTag + i);
                portrait->AddChild(frame);
            }
        }
    }
    Say(m_passNum, TextFormat::Format(UiText(25113).c_str(), std::to_string(e.m_floor)));
    Say(m_courageVal, std::to_string(e.m_courage));
    // The percent sign is passed as an argument so that it need not be escaped in the format: a
    // bonus of 30 prints "30%".
    Say(m_attackVal, TextFormat::Format("%d%s", e.m_attackBonus, "%"));
    Say(m_lifeVal, TextFormat::Format("%d%s", e.m_lifeBonus, "%"));
    // onButtonInspire is a toggle, so m_buffOpen has to be checked or this would open the page.
    // The null sender tells it that no button was pressed, and it leaves out Click.
    if (e.m_courage < kMinCourage && m_buffOpen) onButtonInspire(nullptr);
}

void LostTowerUIView::guidFUNC() {
    static const guidelinesLayer::Hook<LostTowerUIView> kHooks[] = {{kGuideStep, nullptr}};
    guidelinesLayer::hostGuide(this, kHooks, m_guideLayer);
}

// Only the visibility of the six pages changes. m_topNode, m_started and m_buffOpen keep their
// values, and the caller shows the page it wants afterwards.
void LostTowerUIView::hideAllPages() {
    for (const auto* page : {&m_firstNode, &m_secondNode, &m_thirdNode, &m_fourthNode, &m_fifthNode, &m_sixthNode})
        SetShown(*page, false);
}

void LostTowerUIView::onButtonClose(stage::Node*) {
    // The view does not close itself. LostTowerUI listens for this event and hands it to
    // TakeScreenEvent.
    Push(GAME_EVENT_LOSTTOWER_CLOSE);
    Push(GAME_EVENT_ACTIVITY_QIYU_SHOW);
    Click();
}

void LostTowerUIView::onButtonStart(stage::Node*) {
    hideAllPages();
    SetShown(m_secondNode, true);
    // Remembered so that closing the ranking leads back to the floor page and not to the main
    // page. It stays set until LayoutLoaded runs again.
    m_started = true;
    Click();
}

void LostTowerUIView::onButtonDifficulty(stage::Node*) {
    hideAllPages();
    SetShown(m_fifthNode, true);
    Click();
}

void LostTowerUIView::onButtonCloseDifficulty(stage::Node*) {
    hideAllPages();
    SetShown(m_firstNode, true);
    Click();
}

// The page opens before any answer is there. The rows are drawn when GAME_EVENT_LOSTTOWER_RANK
// reaches showOwnRanking.
void LostTowerUIView::onButtonRank(stage::Node*) {
    hideAllPages();
    SetShown(m_thirdNode, true);
    SetShown(m_onbuttonYesterday, true);
    SetShown(m_yesterdayRank, true);
    SetShown(m_onbuttonToday, false);
    SetShown(m_todayRank, false);
    SendLogicPacket::ASKStairEnter(1, 0);
    Click();
}

// Asks for today's list and at once redraws the chosen difficulty from the charts already in the
// pool. When the ranking event follows, showOwnRanking draws again, this time for the player's own
// difficulty. Of the two day buttons, the one left visible leads to the other day.
void LostTowerUIView::onButtonToday(stage::Node*) {
    SendLogicPacket::ASKStairEnter(1, 0);
    SetShown(m_onbuttonYesterday, true);
    SetShown(m_yesterdayRank, true);
    SetShown(m_onbuttonToday, false);
    SetShown(m_todayRank, false);
    Say(m_rankText, UiText(18010));
    m_rankDay = 1;
    showThirdNode(m_rankDifficulty);
    Click();
}

void LostTowerUIView::onButtonYesterday(stage::Node*) {
    // The first argument picks the list, 2 here against 1 in onButtonToday. Otherwise the two
    // handlers mirror each other.
    SendLogicPacket::ASKStairEnter(2, 0);
    SetShown(m_onbuttonYesterday, false);
    SetShown(m_yesterdayRank, false);
    SetShown(m_onbuttonToday, true);
    SetShown(m_todayRank, true);
    Say(m_rankText, UiText(18011));
    m_rankDay = 0;
    showThirdNode(m_rankDifficulty);
    Click();
}

void LostTowerUIView::onButtonCloseRank(stage::Node*) {
    hideAllPages();
    SetShown(m_started ? m_secondNode : m_firstNode, true);
    Click();
}

// While the bonus page is open it shares the screen with the floor page, so the ranking and
// challenge buttons beneath are disabled and come back when it closes.
void LostTowerUIView::setBuffButtons(bool enabled) {
    Enable(m_onbuttonRank, enabled);
    for (const auto& button : m_challenge) Enable(button, enabled);
}

// Opens or closes the bonus page depending on m_buffOpen. The floor page stays visible with it and
// only m_topNode gives way, so both branches must undo each other exactly.
void LostTowerUIView::onButtonInspire(stage::Node* sender) {
    if (!m_buffOpen) {
        hideAllPages();
        SetShown(m_secondNode, true);
        SetShown(m_fourthNode, true);
        SetShown(m_topNode, false);
        setBuffButtons(false);
        m_buffOpen = true;
    } else {
        SetShown(m_fourthNode, false);
        SetShown(m_topNode, true);
        setBuffButtons(true);
        m_buffOpen = false;
    }
    if (sender) Click();
}

void LostTowerUIView::onButtonCloseFourth(stage::Node* sender) {
    // The check keeps this handler to closing only, since calling the toggle on a closed page
    // would open it.
    if (m_buffOpen) onButtonInspire(sender);
}

void LostTowerUIView::onButtonGJ(stage::Node* sender) {
    // Tags 1010 to 1012 become 0 to 2, and the request carries 10, 20 or 30: tag 1011 sends 20. A
    // null sender or a foreign tag sends nothing.
    const int k = sender ? sender->Tag() - kAttackTag : -1;
    if (k >= 0 && k < 3) SendLogicPacket::ASKStairEnter(6, 10 * (k + 1));
    Click();
}

void LostTowerUIView::onButtonSM(stage::Node* sender) {
    const int k = sender ? sender->Tag() - kLifeTag : -1;
    // Works like onButtonGJ with request kind 5 and the tags from 1020: tag 1022 sends 30.
    if (k >= 0 && k < 3) SendLogicPacket::ASKStairEnter(5, 10 * (k + 1));
    Click();
}

void LostTowerUIView::onButtonChallege(stage::Node* sender) {
    const int k = sender ? sender->Tag() - kChallengeTag : -1;
    // Leaves before the music flag and battleSource are touched, so these change only when a
    // challenge was really requested. Unlike the bonus requests, this one sends the index from 0.
    if (k < 0 || k >= 3) return;
    SendLogicPacket::ASKStairEnter(3, k);
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->setEnterMusic(false);
    if (DataPool* pool = Pool()) pool->battleSource = 9;
    Click();
}

void LostTowerUIView::gotoFloorPage() {
    hideAllPages();
    SetShown(m_secondNode, true);
    DataPool* pool = Pool();
    if (!pool) return;
    // A draw that is due takes the place of the floor page. The mark is cleared once the page is
    // shown, otherwise the next return from a fight would open it again.
    if (StairAskRandPrizeData* draw = pool->getStairAskRandPrizeData(); draw && draw->m_drawDue) {
        hideAllPages();
        SetShown(m_sixthNode, true);
        draw->m_drawDue = 0;
    }
    // Fetched again here because showLossDialog reads the member, which may still hold the pointer
    // from the last full refresh. A win flag of 0 brings up the dialog.
    m_prize = pool->getStairPrizeData();
    if (m_prize && m_prize->m_winFlag == 0) showLossDialog();
}

void LostTowerUIView::showLossDialog() {
    if (!m_prize) return;
    const StairPrizeData& p = *m_prize;
    // The counts are shown one lower than they are stored: m_floor 6 prints 5 and m_lossCount 3
    // prints 2. The lower bound of 0 keeps a loss count of 0 from printing -1.
    const std::string content = TextFormat::Format("%s%d\n", UiText(18004), p.m_floor - 1) +
                                TextFormat::Format("%s%d\n", UiText(18005), std::max(p.m_lossCount - 1, 0)) +
                                TextFormat::Format("%s\n", UiText(18007)) +
                                TextFormat::Format("%s%d", UiText(18008), p.m_attemptsLeft);
    if (ModalDialogView* dialog =
            ModalDialogView::createDialog(content, UiText(18009), this, DIALOG_MODEL_CONFIRM, false))
        AddChild(dialog, kLossDialogZ);
    // With no attempts left there is no floor to go on with, so the main page takes over, and the
    // full refresh updates its attempts and start button.
    if (p.m_attemptsLeft <= 0) {
        hideAllPages();
        SetShown(m_firstNode, true);
        onDataUpdate(true);
    }
}

// Puts the draw back to its starting state: slots emptied, captions reset, the three buttons
// enabled. The OK button stays hidden until showRewardResult has run, so the player has to pick a
// slot first.
void LostTowerUIView::showRewardPage() {
    hideAllPages();
    SetShown(m_sixthNode, true);
    for (int j = 0; j < 3; ++j) {
        if (m_spriteNode[j]) m_spriteNode[j]->RemoveAllChildren(true);
        Say(m_rewardLabels[j], UiText(18017));
        Enable(m_rewardButton[j], true);
    }
    SetShown(m_onbuttonRewardOK, false);
    SetShown(m_rewardLabel, false);
    DataPool* pool = Pool();
    const StairRetEnterData* enter = pool ? pool->getStairRetEnterData() : nullptr;
    const int floor = enter ? enter->m_floor : 0;
    // The number shown is the floor plus 9, so floor 11 prints 20. Without an enter record the
    // floor counts as 0 and 9 is printed.
    Say(m_rewardLabelNext, TextFormat::Format("%s%d", UiText(18012), floor + 9));
    // The page is already open, so the mark is cleared to keep gotoFloorPage from opening it a
    // second time.
    if (StairAskRandPrizeData* draw = pool ? pool->getStairAskRandPrizeData() : nullptr) draw->m_drawDue = 0;
}

// Two things start here, the request and the opening animation, and either may finish first.
// rewardActionsCallback and requestReady each record their half, and the later one reveals the
// result.
void LostTowerUIView::chooseReward(int slot) {
    SendLogicPacket::ASKStairEnter(4, slot);
    m_chosenSlot = slot;
    m_animationDone = false;
    // The opening runs on each slot in turn; the callback follows the third.
    std::vector<stage::Action*> steps;
    for (int j = 0; j < 3; ++j) {
        stage::Sprite* target = dynamic_cast<stage::Sprite*>(m_rewardSp[j].Get());
        stage::Animation* frames = AnimationeEffects::GainAnimationPvrCcz(kMarkSheet, 0.1f, 0, -1, 0);
        // A slot without a sprite or frames adds neither its start nor its delay, so the next slot
        // follows directly.
        if (!target || !frames) continue;
        stage::Ptr<stage::Sprite> kept(target);
        // The call only starts the animation and returns at once. The captured pointers keep the
        // sprite and its frames alive until the sequence gets to this slot.
        steps.push_back(stage::act::Call([kept, frames = stage::Ptr<stage::Animation>(frames)](stage::Node*) {
            kept->RunAction(stage::act::Animate(frames.Get()));
        }));
        // This delay makes the slots open one after another. It counts 0.1 seconds per frame,
        // matching the value given to GainAnimationPvrCcz, so 8 frames hold the next slot back for
        // 0.8 seconds. Change both numbers together.
        steps.push_back(stage::act::Delay(0.1f * static_cast<float>(frames->Frames().size())));
    }
    // Added outside the loop so that it is there even if no slot could be animated; otherwise the
    // result would wait forever for m_animationDone.
    steps.push_back(stage::act::Call([this](stage::Node*) { rewardActionsCallback(); }));
    RunAction(stage::act::Sequence(steps));
    Click();
}

void LostTowerUIView::rewardActionsCallback() {
    m_animationDone = true;
    if (m_resultArrived) showRewardResult();
}

// The counterpart of rewardActionsCallback. If the answer comes during the animation it is only
// noted, and the callback reveals it later.
void LostTowerUIView::requestReady() {
    m_resultArrived = true;
    if (m_animationDone) showRewardResult();
}

void LostTowerUIView::showRewardResult() {
    if (!m_sixthNode || !m_sixthNode->IsVisible()) return;
    // Both halves are cleared so that the next draw again has to wait for its own animation and
    // its own answer.
    m_animationDone = false;
    m_resultArrived = false;
    for (const auto& button : m_rewardButton) Enable(button, false);
    DataPool* pool = Pool();
    m_rand = pool ? pool->getStairRandItemData() : nullptr;
    ObjectManager* objects = Objects();
    if (!m_rand || !objects) return;
    int notWon = 0;
    for (int j = 0; j < 3; ++j) {
        const bool chosen = j == m_rand->m_chosenSlot;
        // The chosen slot gets the item won, the others take the two remaining items in order.
        // With slot 1 chosen, slot 0 shows entry 0 and slot 2 entry 1. Should the chosen slot be
        // none of the three, std::min makes the third slot repeat entry 1 and not read past it.
        const int id = chosen ? m_rand->m_itemWon : m_rand->m_itemsNotWon[std::min(notWon++, 1)];
        Item* item = id > 0 ? objects->FindFakeItem(static_cast<unsigned>(id), ObjectManager::common) : nullptr;
        if (!item) {
            GAME_LOG(0, "tower: no template item %d for reward slot %d", id, j);
            // Ends the loop, so the later slots stay as they were. The OK button below is still
            // shown and the player can leave the page.
            break;
        }
        const DBRecord row = item->GetTableData();
        if (!m_spriteNode[j]) continue;
        m_spriteNode[j]->RemoveAllChildren(true);
        ItemBtn* button = ItemBtn::createInst(row.GetInt(21, 0), row.GetText(3, ""), 1, id, 0, 0, false, false);
        if (!button) continue;
        const stage::Size slot = m_spriteNode[j]->ContentSize();
        button->SetPosition(slot.width / 2, slot.height / 2);
        button->SetTag(kRewardItemTag);
        m_spriteNode[j]->AddChild(button);
        if (chosen)
            if (stage::Sprite* mark = SpriteFrom("ZV_Public_OK3.png")) {
                mark->SetPosition(slot.width, slot.height);
                mark->SetTag(kRewardMarkTag);
                m_spriteNode[j]->AddChild(mark);
            }
        Say(m_rewardLabels[j], TextFormat::Format("%s:%d", item->GetName(), 1));
    }
    SetShown(m_onbuttonRewardOK, true);
    SetShown(m_rewardLabel, true);
}

void LostTowerUIView::onButtonRewardOK(stage::Node*) {
    hideAllPages();
    SetShown(m_secondNode, true);
    Click();
}

void LostTowerUIView::showThirdNode(int d) {
    hideAllPages();
    SetShown(m_thirdNode, true);
    for (const auto& button : m_difButton)
        if (button) button->Unselect();
    // The rows are emptied before the difficulty is checked, so a rejected value leaves a blank
    // ranking and not the names of the previous one.
    for (const auto& row : m_rankRow)
        if (row)
            for (int t = 0; t < 3; ++t) row->RemoveChildByTag(kRankLabelTag + t, true);
    // A server difficulty outside 1..4 would index past the four lists.
    if (d < 1 || d > kDifficulties) {
        GAME_LOG(0, "tower: no ranking for difficulty %d", d);
        return;
    }
    // Kept for the day buttons, which redraw the same difficulty. It is set only after the range
    // check, so it always holds a value from 1 to 4.
    m_rankDifficulty = d;
    if (m_difButton[d - 1]) m_difButton[d - 1]->Select();
    DataPool* pool = Pool();
    const StairChartsNewData* charts = pool ? pool->getStairChartsNewData() : nullptr;
    if (!charts) return;
    const int count = HeldCount(charts->m_chartCounts[d - 1], StairChartsNewData::kEntries);
    // Two limits apply: the entries held in the chart and the ten rows of the layout. Rows beyond
    // the last entry stay empty.
    for (int i = 0; i < count && i < kRankRows; ++i) {
        stage::Node* row = m_rankRow[i].Get();
        if (!row) continue;
        const StairChartsNewEntry& entry = charts->m_charts[d - 1][i];
        const stage::Size s = row->ContentSize();
        // The three labels share the row by anchor: rank and name from the left edge, the floor in
        // the middle, the score ending 5 short of the right edge. Their tags are the ones the
        // cleanup above looks for.
        stage::TextLabel* name = RankLabel(TextFormat::Format("%d  %s", entry.m_rank, entry.m_name.c_str()),
                                           {5, s.height / 2}, {0, 0.5f}, {0, 255, 255}, kRankLabelTag);
        // The name is confined to 40 percent of the row, 200 in a row 500 wide, which leaves room
        // for the centred floor label.
        name->SetDimensions({0.4f * s.width, 25});
        row->AddChild(name);
        row->AddChild(RankLabel(TextFormat::Format("%s%d%s", UiText(18013), entry.m_floorReached, UiText(18001)),
                                {s.width / 2, s.height / 2}, {0.5f, 0.5f}, {255, 255, 255}, kRankLabelTag + 1));
        row->AddChild(RankLabel(TextFormat::Format("%s%d", UiText(18014), entry.m_score),
                                {s.width - 5, s.height / 2}, {1, 0.5f}, {255, 215, 0}, kRankLabelTag + 2));
    }
}

void LostTowerUIView::showOwnRanking() {
    DataPool* pool = Pool();
    // Read from the pool and not from m_enter, which is renewed only by a full refresh and could
    // be behind when the ranking event comes.
    const StairRetEnterData* enter = pool ? pool->getStairRetEnterData() : nullptr;
    if (enter) showThirdNode(enter->m_difficulty);
}

stage::LayoutReader::Factory LostTowerUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(LostTowerUIView::create()); };
}

// --- LostTowerUI ----------------------------------------------------------------------------------

LostTowerUI::LostTowerUI() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

void LostTowerUI::CareEvent() {
    // An event that OnGameEvent is to handle must be listed here as well as in its switch.
    for (GAME_EVENT_ID id : {GAME_EVENT_LOSTTOWER_SHOW, GAME_EVENT_LOSTTOWER_CLOSE, GAME_EVENT_LOSTTOWER_UPDATA,
                             GAME_EVENT_LOSTTOWER_GOTO, GAME_EVENT_LOSTTOWER_REWARD, GAME_EVENT_LOSTTOWER_GETREWARD,
                             GAME_EVENT_LOSTTOWER_ATTACKFAILS, GAME_EVNET_GUIDE_SHOW, GAME_EVENT_LOSTTOWER_RANK})
        m_careEvents.push_back(id);
}

void LostTowerUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // Showing, updating and closing the screen are settled first, since they also apply while no
    // view is shown.
    if (TakeScreenEvent(event, {GAME_EVENT_LOSTTOWER_SHOW, GAME_EVENT_LOSTTOWER_UPDATA, GAME_EVENT_LOSTTOWER_CLOSE}))
        return;
    // Handled before the check for a shown view, because a guide step may have to bring the screen
    // up.
    if (event->define->id == GAME_EVNET_GUIDE_SHOW) {
        if (TakeGuideStep(event)) ShowOrRefresh();
        return;
    }
    // view() is null while the screen is hidden, so the page events below are dropped then and not
    // kept for later.
    LostTowerUIView* shown = view();
    if (!shown) return;
    switch (event->define->id) {
        case GAME_EVENT_LOSTTOWER_GOTO:
            shown->gotoFloorPage();
            break;
        case GAME_EVENT_LOSTTOWER_REWARD:
            shown->showRewardPage();
            break;
        case GAME_EVENT_LOSTTOWER_GETREWARD:
            shown->requestReady();
            break;
        case GAME_EVENT_LOSTTOWER_ATTACKFAILS:  // nothing pushes it
            shown->showLossDialog();
            break;
        case GAME_EVENT_LOSTTOWER_RANK:
            shown->showOwnRanking();
            break;
        default:
            break;
    }
}

void LostTowerUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<LostTowerUIView>(kLayoutFile, kViewClass); });
}

void LostTowerUI::UpData() {
    // CanRefresh guards the cast, as m_view is used here directly and not through view().
    if (CanRefresh()) static_cast<LostTowerUIView*>(m_view)->onDataUpdate(true);
}
