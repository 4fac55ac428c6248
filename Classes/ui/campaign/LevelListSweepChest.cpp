// The level list's chapter chest, the chapter-cleared prompt after a fight and the sweep result panel.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommonPopView.h"
#include "CopySceneManager.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "ItemEquip.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "ModalDialogView.h"
#include "NewGoodsData.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "SweepReveal.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "campaign/CampaignLookups.h"
#include "campaign/LevelListUIView.h"
#include "stage/NineSlice.h"
#include "stage/Stage.h"

namespace {

using campaignui::Campaign;
using campaignui::OwnPlayer;
using campaignui::Pool;
using campaignui::ShownType;
using campaignui::SpriteFrom;
using campaignui::Template;
using campaignui::UiText;

// Runs three linked parts of the level list: the chapter chest, the questions after a cleared
// chapter and the panel that reveals sweep rounds. The chest's state comes from the stages' stars
// and the campaign's claimed flags, which onTip updates when rewards arrive. The questions lead
// from the chest to the next chapter, and newGroupReached stays set until the last one is
// answered. For a sweep, onTipResult resets the counters and refreshes, wipingOut reveals rounds
// tick by tick, showWipeOutEnd closes the count, and closeWipeOutNode tears the panel down and
// refreshes again.
constexpr const char* kWipeTimer = "wipingOut";  // the key the refresh schedules the tick under

constexpr int kChestOpenText = 13002;
constexpr int kChestClaimedText = 13003;
constexpr int kChestUnfinishedText = 13004;
constexpr int kNextChapterText = 13010;
constexpr int kNextChapterYesText = 13011;
constexpr int kNextChapterNoText = 13012;
constexpr int kChestQuestionText = 13013;
constexpr int kChestYesText = 13014;
constexpr int kChestNoText = 13015;
constexpr int kNoPointsText = 13018;
constexpr int kRoundPointsText = 13019;
constexpr int kRoundMoneyText = 13020;
constexpr int kRoundTitleText = 13021;
constexpr int kRoundDoneText = 13022;
constexpr int kRoundGainText = 13023;
constexpr int kRoundLineText = 13024;
constexpr int kFewChallengesText = 13031;

constexpr int kChestRewardsCell = 5;  // "|"-separated reward ids of the chapter row
constexpr int kChestCountsCell = 6;   // "|"-separated counts
// The most rewards drawn; it also bounds the index into m_item and m_award.
constexpr int kChestSlots = 3;
constexpr int kLastCurrency = 10000;  // ids up to here name currencies, above it item templates
// Currencies have no item template to read a quality from, so frame and label colour use this one.
constexpr int kCurrencyQuality = 5;
constexpr int kLevelUpEvent = GAME_EVNET_LVL_UPGRADE_SHOW;

struct Currency {
    const char* picture;
    int name;  // UI text
};
// Indexed by reward id, so the order is part of the data: id 1 takes the second row. A new row
// widens the accepted ids by itself, because the check uses the array's size.
constexpr Currency kCurrencies[] = {
    {"AA_item_xunzhang.png", 13609},
    {"AA_item_jingbitubiao.png", 13604},
    {"AA_item_zhuanshitubiao.png", 13605},
};

constexpr stage::Color3 kWhite{255, 255, 255};
constexpr stage::Color3 kRed{255, 0, 0};
constexpr stage::Color3 kGreen{0, 255, 0};

stage::TextLabel* Label(const std::string& text, float size, stage::Point at,
                        stage::Point anchor = {0.5f, 0.5f}) {
    stage::TextLabel* label = stage::TextLabel::Create(text, LevelListUIView::kFont, size);
    label->SetAnchor(anchor);
    label->SetPosition(at);
    return label;
}

// The chest flags hold chapters 1 to 200; every other id (chapter 1000 exists) has no entry.
std::int32_t* ChestFlag(int chapterId) {
    // Chapter 1 is in entry 0 and chapter 200 in entry 199. The pointer leads into the campaign's
    // own array, so a write through it changes what ChestClaimed answers.
    CopySceneManager* campaign = Campaign();
    if (!campaign || chapterId < 1 || chapterId > CopySceneManager::kChapterSlots) return nullptr;
    return &campaign->chapterAwardTaken[chapterId - 1];
}

bool ChestClaimed(const CopySceneGroup* chapter) {
    const std::int32_t* flag = chapter ? ChestFlag(chapter->getId()) : nullptr;
    // Just the lowest bit means claimed: 1 and 3 do, 2 does not. A chapter without an entry counts
    // as unclaimed.
    return flag && (*flag & 1) != 0;
}

// The whole text as a decimal int; false for anything else (empty, trailing letters, out of range).
bool WholeNumber(const std::string& text, int& value) {
    if (text.empty()) return false;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(text.c_str(), &end, 10);
    // The end pointer catches text without digits and leftovers such as the "a" in "12a". The
    // range test is needed because 3000000000 fits a long long but not an int. On failure value is
    // left alone.
    if (errno != 0 || end == text.c_str() || *end != '\0' || parsed < INT_MIN || parsed > INT_MAX)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

void Show(stage::Node* node, bool visible) {
    if (node) node->SetVisible(visible);
}

}  // namespace

// --- The chest ------------------------------------------------------------------------------------

bool LevelListUIView::isCanGetAward() const {
    // A chapter without stages has nothing cleared, whatever its row promises.
    if (!m_chapter || m_chapter->getScenes().empty()) return false;
    // One stage below three stars is enough to refuse: stars of 3, 3 and 2 give false. Null
    // entries are passed over.
    for (const auto& stage : m_chapter->getScenes())
        if (stage && stage->getStar() < 3) return false;
    return true;
}

void LevelListUIView::successfulScene() {
    if (!m_chapter) return;
    const bool claimed = ChestClaimed(m_chapter);
    const bool complete = isCanGetAward();
    // Unfinished wins over claimed, so a chapter whose flag is set still shows the unfinished text
    // while a stage lacks stars.
    const int text = !complete ? kChestUnfinishedText : claimed ? kChestClaimedText : kChestOpenText;
    if (m_btnTxt) m_btnTxt->SetText(UiText(text));
    if (m_btnGetAward) m_btnGetAward->SetEnabled(complete && !claimed);

    // The texts are the layout's and outlive a refresh: a slot left empty must not keep another
    // chapter's reward.
    for (const auto& award : m_award)
        if (award) award->SetText("");

    // Read after the button and its text are set, so a chapter without a row still shows the right
    // chest state, with empty reward texts.
    const DBRecord row = m_chapter->getRow();
    if (!row) {
        GAME_LOG(0, "level list: no chest row for chapter %d", m_chapter->getId());
        return;
    }
    std::vector<std::string> ids, counts;
    UtilTools::ConvertStringToVector(row.GetText(kChestRewardsCell, ""), ids, "|");
    UtilTools::ConvertStringToVector(row.GetText(kChestCountsCell, ""), counts, "|");
    // Ids and counts are paired by position, and the shorter list decides: three ids with two
    // counts fill two slots.
    const std::size_t slots = std::min({static_cast<std::size_t>(kChestSlots), ids.size(), counts.size()});

    for (std::size_t i = 0; i < slots; ++i) {
        // A cell that is not a number would read as 0, the medal; its slot stays empty instead.
        int id = 0, count = 0;
        if (!WholeNumber(ids[i], id) || !WholeNumber(counts[i], count)) {
            GAME_LOG(0, "level list: chapter %d chest reward \"%s\"*\"%s\" is not a number",
                     m_chapter->getId(), ids[i].c_str(), counts[i].c_str());
            continue;
        }
        int quality = kCurrencyQuality;
        std::string picture, name;
        // Ids 0 to 2 are currencies and ids above 10000 are templates. Negative ids and those from
        // 3 to 10000 are logged and leave their slot empty.
        if (id >= 0 && id < static_cast<int>(std::size(kCurrencies))) {
            picture = kCurrencies[id].picture;
            name = UiText(kCurrencies[id].name);
        } else if (id > kLastCurrency) {
            // Asks for common items before equipment, and replaces the currency quality with the
            // item's own.
            Item* item = Template(id, false, quality);
            if (!item) {
                GAME_LOG(0, "level list: no template for chest reward %d", id);
                continue;
            }
            picture = item->GetIcon();
            name = item->GetName();
        } else {
            GAME_LOG(0, "level list: chest reward %d is no currency", id);
            continue;
        }

        // The layout's sprite serves as a place marker: the new frame and icon copy its position
        // and scale.
        const stage::Sprite* place = m_item[i].Get();
        if (place && m_rewardNode) {
            std::string frameName;
            GameHelper::getItemFrameColor(quality, frameName);
            stage::Sprite* frame = SpriteFrom(frameName);
            // An empty sprite stands in for a missing frame picture, because the icon below takes
            // its position and scale from the frame.
            if (!frame) frame = stage::Sprite::Create();
            frame->SetPosition(place->Position());
            frame->SetScale(place->ScaleX(), place->ScaleY());
            if (stage::Sprite* icon = SpriteFrom(picture)) {
                icon->SetPosition(frame->Position());
                icon->SetScale(frame->ScaleX(), frame->ScaleY());
                m_rewardNode->AddChild(icon);
            } else {
                GAME_LOG(0, "level list: no picture %s", picture.c_str());
            }
            m_rewardNode->AddChild(frame);  // over the picture
        }
        // Written even when the slot has no marker sprite, so name and count do not depend on the
        // pictures. A count of 500 reads as the name followed by "*500".
        if (stage::TextLabel* label = m_award[i].Get()) {
            label->SetText(TextFormat::Format("%s*%d", name, count));
            GameHelper::setFontColor(label, quality);
        }
    }
}

void LevelListUIView::GetAward(stage::Node*) {
    // Sends the request and changes nothing on screen; the button, its text and the claimed flag
    // change in onTip.
    if (m_chapter) SendLogicPacket::RequestAchievement(m_chapter->getId(), 0);
}

void LevelListUIView::onTip(stage::Node*) {
    DataPool* pool = Pool();
    NewGoodsData* goods = pool ? pool->getNewGoodsData() : nullptr;
    // Without new goods the chest keeps its state and no dialog opens.
    if (!goods || goods->getCount() <= 0) return;
    std::vector<int> ids, counts, kinds;
    for (int i = 0; i < goods->getCount(); ++i) {
        const Use_Item_Award award = goods->getUseItem(i);
        // Entries with a nonzero m_value stay out of the list. If that leaves none, the dialog is
        // skipped but the chest is still marked as claimed below.
        if (award.m_value != 0) continue;
        ids.push_back(award.m_tableId);
        counts.push_back(award.m_count);
        kinds.push_back(award.m_kind);
    }
    if (!ids.empty())
        if (CommonPopView* pop = CommonPopView::createDialog(ids, counts, kinds, this, 1)) {
            pop->SetTag(kRewardListDialog);
            AddChild(pop, kDialogZ);
        }
    // Comes after the loop has copied ids, counts and kinds into local lists.
    goods->Release();
    if (m_btnGetAward) m_btnGetAward->SetEnabled(false);
    if (m_btnTxt) m_btnTxt->SetText(UiText(kChestClaimedText));
    // Marks the claim in the campaign's own data, so a later successfulScene keeps the button
    // disabled and onAwardTipResult does not offer the chest again.
    if (std::int32_t* flag = m_chapter ? ChestFlag(m_chapter->getId()) : nullptr) *flag = 1;
}

// --- The chapter-cleared prompt -------------------------------------------------------------------

void LevelListUIView::onAwardTipResult() {
    CopySceneManager* campaign = Campaign();
    if (!campaign) return;
    // Only a fight on a chapter's first stage id opens the prompt; without a stage it cannot apply.
    if (!m_chapter || !m_currentStage || m_currentStage->getId() % 10 != 1) {
        // Drops the pending mark when the prompt cannot apply: a stage id of 1011 leaves 1 and
        // goes on, 1012 leaves 2 and ends here.
        campaign->newGroupReached = false;
        return;
    }
    // The chest is offered first if it can be claimed, because the next-chapter question may move
    // the list to another chapter.
    if (isCanGetAward() && !ChestClaimed(m_chapter))
        showChestQuestion();
    else
        showNextChapterQuestion();
}

void LevelListUIView::showChestQuestion() {
    const std::string name = m_chapter ? m_chapter->getName() : std::string();
    ModalDialogView* dialog = ModalDialogView::createDialog(
        TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(kChestQuestionText, 1), name),
        UiText(kDialogTitleText), this, UiText(kChestYesText), UiText(kChestNoText), true,
        DIALOG_MODEL_CONFIRM_CANCEL, false);
    if (!dialog) return;
    dialog->SetTag(kChestDialog);
    AddChild(dialog, kDialogZ);
}

void LevelListUIView::showNextChapterQuestion() {
    const std::string name = m_chapter ? m_chapter->getName() : std::string();
    ModalDialogView* dialog = ModalDialogView::createDialog(
        TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(kNextChapterText, 1), name),
        UiText(kDialogTitleText), this, UiText(kNextChapterYesText), UiText(kNextChapterNoText), true,
        DIALOG_MODEL_CONFIRM_CANCEL, false);
    if (!dialog) return;
    dialog->SetTag(kNextChapterDialog);
    AddChild(dialog, kDialogZ);
}

void LevelListUIView::onChestAnswer(int button) {
    // Button 0 claims the chest and asks nothing yet; the next-chapter question then follows from
    // onRewardListAnswer. Any other button asks it at once.
    if (button == 0) {
        if (m_chapter) SendLogicPacket::RequestAchievement(m_chapter->getId(), 0);
        return;
    }
    showNextChapterQuestion();
}

void LevelListUIView::onRewardListAnswer(int) {
    showNextChapterQuestion();
}

void LevelListUIView::onNextChapterAnswer(int button) {
    CopySceneManager* campaign = Campaign();
    if (!campaign) return;
    // Cleared before the button is looked at, so refusing also settles the prompt.
    campaign->newGroupReached = false;
    if (button != 0) return;
    const int type = ShownType();
    // Type 0 switches chapter through setCurSceneGroup, while the other types write their own slot
    // in current directly.
    if (type == 0) {
        if (CopySceneGroup* newest = campaign->newestGroup[0]) campaign->setCurSceneGroup(newest);
    } else {
        const int slot = CopySceneManager::TypeSlot(type);
        if (CopySceneGroup* newest = campaign->newestGroup[slot]) {
            campaign->current[slot].group = newest;
            // The selected stage moves to the newest chapter's getMaxEnable just when that chapter
            // is also the player's furthest in this slot; otherwise the slot keeps its scene.
            if (newest == campaign->playerMaxGroup[slot])
                campaign->current[slot].scene = newest->getMaxEnable();
        }
    }
    // Runs even when there was no newest chapter to switch to.
    onDataUpdate(true);
}

void LevelListUIView::GotoNext(stage::Node*) {
    CopySceneManager* campaign = Campaign();
    if (!campaign) return;
    campaign->newGroupReached = false;
    // The same step onNextChapterAnswer takes for type 0; without a newest chapter the current one
    // stays, and the prompt is still closed.
    if (CopySceneGroup* newest = campaign->newestGroup[0]) campaign->setCurSceneGroup(newest);
    Show(m_awardNode.Get(), false);
    onDataUpdate(true);
}

void LevelListUIView::StayHere(stage::Node*) {
    if (CopySceneManager* campaign = Campaign()) campaign->newGroupReached = false;
    Show(m_awardNode.Get(), false);
}

// --- The sweep result panel -----------------------------------------------------------------------

namespace {

// The bars show exactly while the sweep panel does not.
void PlaceBars(LevelListUIView& view) {
    // Reads the panel's visibility, so call it after showing or hiding the panel. A missing panel
    // counts as hidden, which shows the bars.
    const bool panel = view.m_wipeOutNode && view.m_wipeOutNode->IsVisible();
    Show(view.mMainStatus.Get(), !panel);
    if (view.mMainNavg) view.mMainNavg->SetVisible(view.mMainStatus ? view.mMainStatus->IsVisible() : !panel);
}

}  // namespace

// Starts the reveal of a sweep. The mode, the point counter and the round count are set before the
// final refresh, which schedules the tick. The title, the note and the confirm button stay hidden
// until showWipeOutEnd.
void LevelListUIView::onTipResult() {
    m_sweepMode = true;
    if (m_wipeOutNode) {
        m_wipeOutNode->SetVisible(true);
        m_wipeOutNode->SetPosition(0, 0);
    }
    PlaceBars(*this);
    const PlayerData* player = OwnPlayer();
    // A local copy that wipingOut counts down; the player's own points are not changed here.
    // Without a player it starts at 0.
    m_pointCounter = player ? player->GetActionPoint() : 0;
    Show(m_wipeTitTxt.Get(), false);
    Show(m_pointTxt.Get(), false);
    Show(m_wipeSure.Get(), false);
    Show(m_sureTitTxt.Get(), false);
    m_shownRounds = 0;
    // A sweep answered while the last one still ticks starts its own count.
    Unschedule(kWipeTimer);
    onDataUpdate(true);
}

void LevelListUIView::wipingOut(float) {
    if (!m_table) return;
    // Counted before the reveal, so the last tick is included when showWipeOutEnd checks for
    // points: a start of 3 is down to 0 after three ticks.
    --m_pointCounter;
    if (sweepreveal::ShowNextRound(m_table.Get(), m_shownRounds, static_cast<int>(m_sweepRounds.size())))
        showWipeOutEnd();
}

void LevelListUIView::showWipeOutEnd() {
    Show(m_pointTxt.Get(), false);
    const int rounds = static_cast<int>(m_sweepRounds.size());
    // With 20 challenges allowed and 12 used, 8 are left and this is true; with 10 left it is
    // false. Without a current stage it is false too.
    const bool fewChallenges =
        m_currentStage && m_currentStage->getMaxChallengeNum() - m_currentStage->getChallengeNum() <= 9;
    int note = 0;
    // Running out of points takes precedence over few challenges, and a sweep with the full
    // kSweepTimes rounds does not get the points note. A note of 0 leaves the text hidden.
    if (m_pointCounter <= 0 && rounds != kSweepTimes)
        note = kNoPointsText;
    else if (fewChallenges && rounds <= 9)
        note = kFewChallengesText;
    if (note && m_pointTxt) {
        m_pointTxt->SetText(UiText(note));
        m_pointTxt->SetVisible(true);
    }
    Show(m_wipeSure.Get(), true);
    Show(m_sureTitTxt.Get(), true);
    Show(m_wipeTitTxt.Get(), true);
    if (m_table) m_table->SetTouchMode(stage::TouchMode::Targeted);
    Unschedule(kWipeTimer);
}

// Fills one table row with a round's title, points, money and items. Columns are fractions of the
// row's width, while each lower line hangs from the measured height of the label above, so a
// taller font pushes the rest down.
void LevelListUIView::buildRoundRow(stage::TableCell* cell, int index) {
    if (!cell || index < 0 || index >= static_cast<int>(m_sweepRounds.size())) return;
    const FightAward& round = m_sweepRounds[static_cast<std::size_t>(index)];
    const stage::Size size = tableCellSizeForIndex(nullptr, static_cast<std::size_t>(index));
    const stage::Point c{0.5f * size.width, 0.5f * size.height};

    addRowBackdrop(cell, c);

    const stage::Point left{0.0f, 0.5f};
    stage::TextLabel* title =
        Label(TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(kRoundTitleText, 1), index + 1), 24,
              {0.15f * size.width, 0.8f * size.height}, left);
    title->SetColor(kWhite);
    cell->AddChild(title);
    const float y2 = title->Position().y;
    cell->AddChild(Label(UiText(kRoundDoneText), 24, {0.85f * size.width, y2}));

    stage::TextLabel* line =
        Label(UiText(kRoundLineText), 18, {0.13f * size.width, y2 - title->ContentSize().height}, left);
    line->SetColor(kRed);
    cell->AddChild(line);
    const float y4 = line->Position().y;
    // The points text takes round.second and the money text round.first, so mind the order when
    // changing either.
    stage::TextLabel* points =
        Label(TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(kRoundPointsText, 1), round.second), 18,
              {0.25f * size.width, y4}, left);
    points->SetColor(kGreen);
    cell->AddChild(points);
    cell->AddChild(Label(TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(kRoundMoneyText, 1), round.first),
                         18, {0.5f * size.width, y4}, left));

    stage::TextLabel* gains =
        Label(UiText(kRoundGainText), 18, {line->Position().x, y4 - 1.1f * line->ContentSize().height}, left);
    gains->SetColor(kRed);
    cell->AddChild(gains);
    const float y7 = gains->Position().y;
    const float y8 = y7 - 1.1f * gains->ContentSize().height;
    // Three places on the first line and two on the second, matched to item indexes. Raising
    // kItemCapacity alone would leave the added places without coordinates, so extend this list
    // with it.
    const stage::Point slots[FightAward::kItemCapacity] = {{0.25f * size.width, y7},
                                                           {0.5f * size.width, y7},
                                                           {0.75f * size.width, y7},
                                                           {0.25f * size.width, y8},
                                                           {0.5f * size.width, y8}};
    // Keeps the loop inside itemIds and itemCounts: a count of -1 draws no items, and one above
    // the capacity is cut to it.
    const int items = std::clamp(round.itemCount, 0, FightAward::kItemCapacity);
    for (int k = 0; k < items; ++k) {
        int quality = 0;
        // Asks for equipment before common items, the reverse of the chest, so an id known to both
        // kinds shows as equipment here.
        const Item* item = Template(round.itemIds[k], true, quality);
        if (!item) continue;  // its slot stays empty
        stage::TextLabel* label =
            Label(TextFormat::Format("%sX%d", item->GetName(), round.itemCounts[k]), 18, slots[k], left);
        GameHelper::setFontColor(label, quality);
        cell->AddChild(label);
    }
}

void LevelListUIView::closeWipeOutNode(stage::Node*) {
    // Stops the tick before the table it works on is taken away.
    Unschedule(kWipeTimer);
    if (m_wipeOutNode) {
        m_wipeOutNode->SetVisible(false);
        m_wipeOutNode->RemoveChildByTag(kWipeOutChildTag, true);
    }
    PlaceBars(*this);
    // Mode and table are both reset before the refresh at the end, so it no longer sees a sweep in
    // progress.
    m_sweepMode = false;
    if (m_table) m_table->RemoveFromParent(true);
    m_table = nullptr;
    if (PlayerData* player = OwnPlayer(); player && player->GetLevelUp()) {
        // A level-up still flagged on the player is announced when the panel closes. The flag is
        // cleared before the event is pushed, so closing again does not repeat it.
        player->SetLevelUp(false);
        if (EventSystem* events = EventSystem::GetSingletonPtr()) events->PushEvent(kLevelUpEvent);
    }
    onDataUpdate(true);
}
