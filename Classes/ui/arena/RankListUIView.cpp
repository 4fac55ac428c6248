// The arena ladder: binding, the load steps, the refresh with its tabs, the ladder and report rows,
// challenges with their refill offer, line-ups, replays, the prize; the controller that shows it.
#include "arena/RankListUIView.h"

#include <algorithm>

#include "CommonPopView.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "EquipBtn.h"
#include "GameLog.h"
#include "MainNavgView.h"
#include "MenuEx.h"
#include "MessageTipData.h"
#include "MessageTipView.h"
#include "ModalDialogView.h"
#include "ModelValues.h"
#include "NewGoodsData.h"
#include "OwnPlayer.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "SoundSystem.h"
#include "SportsData.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "VIPData.h"
#include "arena/ArenaLists.h"
#include "arena/RefillOffer.h"
#include "campaign/CampaignLookups.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"

namespace {

using campaignui::ButtonFrom;
using campaignui::Click;
using campaignui::Pool;
using campaignui::Push;
using campaignui::SpriteFrom;
using campaignui::Tip;
using campaignui::UiText;
using campaignui::Window;

constexpr const char* kSourceFile = "jni/../../Classes/ui/RankListUIView";
constexpr const char* kButton = "ZV_Public_Btn_Common.png";
constexpr const char* kButtonSelected = "ZV_Public_Btn_Common_Sel.png";
constexpr int kHeroTable = 1;
constexpr int kDefaultHero = 70100;  // the portrait of an entry whose head hero has no row
// Columns of the hero table. The quality picks the icon frame, and the portrait column holds the
// end of the picture name that follows "zhfx_".
constexpr int kQualityColumn = 5, kPortraitColumn = 50;
// Fractions of the window size, multiplied out in onDataUpdate when the list is built.
constexpr float kTableHeight = 0.68f, kTableX = 0.02f, kTableY = 0.12f;
constexpr float kRowWidth = 0.96f, kOtherRowWidth = 0.98f;
constexpr float kIconShift = 0.4f, kIconScale = 0.7f;
// The frame of the player's icon must stay above the portrait, so it has the higher order.
constexpr int kIconZ = 10, kPortraitZ = 9;
constexpr float kCountdownShift = 30.0f;
constexpr int kCountdownSize = 18;

// Texts.
constexpr int kBadgeCaption = 13002, kLadderCaption = 25105, kReportsCaption = 25106, kDuelsCaption = 25107;
constexpr int kBadgeTitle = 11112, kPrizeAmount = 16013, kChallenges = 16011, kRecovery = 16012, kPrizeDue = 16030;
constexpr int kRowPrize = 16001, kRowPower = 16018, kRowRank = 16003, kChallengeCaption = 16002;
constexpr int kReportTitle = 16005, kReplayCaption = 16004;

constexpr stage::Color3 kNameColour{30, 144, 255}, kGold{255, 215, 0}, kGreen{50, 220, 50}, kOrange{255, 97, 0},
    kWhite{255, 255, 255};

// The default anchor centres the text on the point; rows pass {0, 0.5} to start a text at x and
// let it grow to the right. The label has no parent yet, so the caller has to add it.
stage::TextLabel* Label(const std::string& text, float size, stage::Point at, stage::Color3 colour = kWhite,
                        stage::Point anchor = {0.5f, 0.5f}) {
    stage::TextLabel* label = stage::TextLabel::Create(text, RankListUIView::kFont, size);
    label->SetPosition(at);
    label->SetAnchor(anchor);
    label->SetColor(colour);
    return label;
}

// A text of `size` in a box, left and top aligned, its top-left corner at `at`.
stage::TextLabel* BoxLabel(const std::string& text, stage::Point at, stage::Size box) {
    stage::TextLabel* label = Label(text, 20, at, kWhite, {0.0f, 1.0f});
    label->SetDimensions(box);
    label->SetHAlign(stage::HAlign::Left);
    label->SetVAlign(stage::VAlign::Top);
    return label;
}

// The text row is itself a format string that takes the converted time. A negative time is raised
// to zero first, because the cast to unsigned would turn -1 into about 4.29 billion milliseconds.
std::string Countdown(int text, int milliseconds) {
    return TextFormat::Format(UiText(text).c_str(),
                              UtilTools::ConvertMillisecondToTimeString(static_cast<unsigned>(std::max(milliseconds, 0))));
}

// Tries the loaded frames first and the image file second. With neither, the row is still built,
// just without a backdrop.
void AddBackdrop(stage::TableCell* cell, stage::Size size) {
    stage::NineSlice* backdrop = stage::NineSlice::CreateFromFrameName("ZV_CommonOneBg.png");
    if (!backdrop) backdrop = stage::NineSlice::CreateFromFile("ZV_CommonOneBg.png");
    if (!backdrop) return;
    backdrop->SetPreferredSize(size);
    backdrop->SetPosition(0.5f * size.width, 0.5f * size.height);
    cell->AddChild(backdrop);
}

// Builds the button of a ladder or report row. The tag carries the row index, which is how the
// shared click handlers find their entry. If the pictures can't be loaded, an empty button takes
// their place, so the result can be used without a null check.
stage::MenuButton* CommonButton(int tag, const char* selector, stage::MenuButton::Handler handler, bool fromFiles) {
    stage::MenuButton* button = fromFiles ? stage::MenuButton::CreateFromFiles(kButton, kButtonSelected)
                                          : ButtonFrom(kButton, kButtonSelected);
    if (!button) button = stage::MenuButton::Create();
    button->SetTag(tag);
    button->SetSelectorName(selector);
    button->SetHandler(std::move(handler));
    return button;
}

// The button in a menu at `at`, clipped to the list, with its caption over it.
void MountButton(stage::TableCell* cell, stage::MenuButton* button, stage::Rect clip, stage::Point at, int caption) {
    MenuPEx* menu = MenuPEx::create(clip);
    menu->AddChild(button);
    menu->SetPosition(at);
    cell->AddChild(menu);
    // The caption is a child of the cell and not of the menu, so it is placed in cell coordinates
    // at the same point as the menu, one order above the row name.
    cell->AddChild(Label(UiText(caption), 22, at), RankListUIView::kRowNameZ + 1);
}

}  // namespace

// --- RankListUIView -------------------------------------------------------------------------------

RankListUIView::RankListUIView() { TrackAs("RankListUIView"); }

// Turns a selector name from the layout into a call on this view. An unknown name gives an empty
// handler. The handler holds a plain pointer to the view, so it must not be called after the view
// is gone. Buttons inside the rows don't pass through here; they get their handlers when the row
// is built.
stage::MenuButton::Handler RankListUIView::ResolveSelector(const std::string& selector) {
    using Member = void (RankListUIView::*)(stage::Node*);
    static const struct {
        const char* name;
        Member handler;
    } kSelectors[] = {
        {"onButtonClose", &RankListUIView::onButtonClose},       {"onButtonJingLing", &RankListUIView::onButtonJingLing},
        {"onButtonZhanBao", &RankListUIView::onButtonZhanBao},   {"onButtonDuiJue", &RankListUIView::onButtonDuiJue},
        {"onButtonGetBadge", &RankListUIView::onButtonGetBadge},
    };
    for (const auto& entry : kSelectors)
        if (selector == entry.name) {
            const Member handler = entry.handler;
            return [this, handler](stage::Node* sender) { (this->*handler)(sender); };
        }
    return {};
}

// Stores a layout node in the member that belongs to its name and returns false for a name this
// view doesn't know. Except for "mMainNavg", the layout names carry no "m_" prefix, so they have
// to be matched exactly as listed.
bool RankListUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    // This table and the next hold addresses of members of this very view, so unlike the selector
    // table they can't be static.
    const struct {
        const char* name;
        stage::Ptr<stage::MenuButton>* member;
    } buttons[] = {{"jinglingbang", &m_jinglingbang},
                   {"zhanbao", &m_zhanbao},
                   {"zuiqiangduijue", &m_zuiqiangduijue},
                   {"canGetBadge", &m_canGetBadge}};
    for (const auto& b : buttons)
        if (name == b.name) return assignMember(*b.member, node, b.name, f);
    const struct {
        const char* name;
        stage::Ptr<stage::TextLabel>* member;
    } labels[] = {{"canGetBadgeLabel", &m_canGetBadgeLabel}, {"getBadge", &m_getBadge},
                  {"numberOfTimes", &m_numberOfTimes},       {"nextRecoveryTime", &m_nextRecoveryTime},
                  {"stageTrainer", &m_stageTrainer},         {"shuMaBangLabel", &m_shuMaBangLabel},
                  {"zhanBaoLabel", &m_zhanBaoLabel},         {"duiJueLabel", &m_duiJueLabel}};
    for (const auto& l : labels)
        if (name == l.name) return assignMember(*l.member, node, l.name, f);
    return false;
}

// Prepares everything that doesn't depend on the sports data: tab, sound, badges, fonts and
// captions. The figures and the list come later with onDataUpdate.
void RankListUIView::LayoutLoaded() {
    // A fight started from a report tab comes back to that tab; any other source opens the ladder.
    DataPool* pool = Pool();
    const int source = pool ? pool->battleSource : kLadderSource;
    if (source == kReportsSource)
        selectTab(kReportsTab);
    else if (source == kDuelsSource)
        selectTab(kDuelsTab);
    else {
        // Any other source is overwritten, because onDataUpdate reads it again to choose the tab
        // and to decide whether to scroll to the player's rank.
        if (pool) pool->battleSource = kLadderSource;
        selectTab(kLadderTab);
    }
    m_reports.clear();
    m_duels.clear();

    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) {
        sound->playEnterViewEffect(kViewSound);
        sound->setEnterMusic(true);
    }

    // The order of this loop fixes the badge slots: reports first, duels second. onDataUpdate sets
    // slots 0 and 1 on that basis.
    std::vector<stage::Point> corners;
    for (const stage::Ptr<stage::MenuButton>& button : {m_zhanbao, m_zuiqiangduijue}) {
        if (!button || !button->Parent()) continue;
        const stage::Size size = button->ContentSize();
        // Half the size is added to the position, which is the top right corner of a button
        // centred on it: at (100, 50) with size 80 by 40 this gives (140, 70). The point is then
        // converted from the parent's space to world space.
        corners.push_back(button->Parent()->ToWorldSpace(
            {button->Position().x + 0.5f * size.width, button->Position().y + 0.5f * size.height}));
    }
    if (MessageTipView* badges = MessageTipView::create(2, corners)) {
        AddChild(badges, kTabBadgeZ);
        m_tabBadges = badges;
    }

    for (const stage::Ptr<stage::TextLabel>* label :
         {&m_canGetBadgeLabel, &m_getBadge, &m_numberOfTimes, &m_nextRecoveryTime, &m_stageTrainer, &m_shuMaBangLabel,
          &m_zhanBaoLabel, &m_duiJueLabel})
        if (*label) (*label)->SetFontName(kFont);
    if (m_shuMaBangLabel) m_shuMaBangLabel->SetText(UiText(kLadderCaption));
    if (m_zhanBaoLabel) m_zhanBaoLabel->SetText(UiText(kReportsCaption));
    if (m_duiJueLabel) m_duiJueLabel->SetText(UiText(kDuelsCaption));
    if (m_canGetBadgeLabel) m_canGetBadgeLabel->SetText(UiText(kBadgeCaption));

    SendLogicPacket::ASKUINoticeData();
    // Rewards already waiting when the screen opens are shown at once.
    const NewGoodsData* goods = pool ? pool->getNewGoodsData() : nullptr;
    if (goods && goods->getCount() > 0) onTip();
}

// Changes only the tab number and the look of the three buttons; it neither rebuilds the list nor
// touches the battle source. Callers that want new rows go on to onDataUpdate. The order of the
// array has to match the tab numbers, since its index is compared with the tab.
void RankListUIView::selectTab(int tab) {
    m_tab = tab;
    const stage::Ptr<stage::MenuButton>* buttons[] = {&m_jinglingbang, &m_zhanbao, &m_zuiqiangduijue};
    for (int i = 0; i < 3; ++i) {
        const stage::Ptr<stage::MenuButton>& button = *buttons[i];
        if (!button) continue;
        if (i == tab)
            button->Select();
        else
            button->Unselect();
    }
}

// Without sports data both member counts are zero, so the ladder has no rows.
int RankListUIView::firstCount() const {
    return m_sports ? HeldCount(m_sports->m_firstCount, SportsData::kMemberCapacity) : 0;
}

int RankListUIView::secondCount() const {
    return m_sports ? HeldCount(m_sports->m_secondCount, SportsData::kMemberCapacity) : 0;
}

// The area of the list, handed to row buttons and hero icons as their clip or view rectangle. It
// is empty while there is no table.
stage::Rect RankListUIView::tableRect() const {
    return m_table ? stage::Rect{m_table->Position(), m_table->ViewSize()} : stage::Rect{};
}

// The full refresh, run by the controller and by each tab button. It takes the data from the pool,
// then fills the labels, restarts the timer, settles the tab, rebuilds the list and updates guide
// and badges. The row callbacks read m_tab, m_sports and the two report lists, so all of these
// must be set before the rebuild.
void RankListUIView::onDataUpdate(bool refresh) {
    if (mMainNavg) {
        mMainNavg->m_enabled = true;
        mMainNavg->onDataUpdate(refresh);
    }
    DataPool* pool = Pool();
    // A pointer into the pool's data, fetched again on each refresh. The reports below are copied
    // instead, so their rows don't depend on the pool's list.
    m_sports = pool ? pool->getSportsData() : nullptr;
    m_reports.clear();
    m_duels.clear();
    if (pool) {
        // Null entries are dropped, which keeps the rows without gaps: the index in this list is
        // both the row number and the tag of its replay button.
        for (const auto& report : pool->getFightReprotData())
            if (report) m_reports.push_back(*report);
        for (const auto& report : pool->getDuiJueData())
            if (report) m_duels.push_back(*report);
    }
    PlayerData* player = OwnPlayer();
    // Without a player or sports data the labels, timer and table stay as they are. Past this line
    // the pool can't be null, because m_sports came from it; the later uses of the pool rely on
    // that.
    if (!player || !m_sports) return;
    const SportsData& sports = *m_sports;

    if (m_stageTrainer) m_stageTrainer->SetText(UiText(kBadgeTitle) + std::to_string(player->getBadgeRank()));
    if (m_getBadge) m_getBadge->SetText(TextFormat::Format("%s%d", UiText(kPrizeAmount), sports.m_pendingPrize));
    // Shows what is left out of the total: with 10 challenges and 3 used it reads 7/10.
    if (m_numberOfTimes)
        m_numberOfTimes->SetText(TextFormat::Format("%s%d/%d", UiText(kChallenges),
                                                    sports.m_challengesTotal - sports.m_challengesUsed,
                                                    sports.m_challengesTotal));

    // This label isn't part of the layout. It is made on the first full refresh and kept
    // afterwards, a little to the left of the prize button's menu and with the anchor of the
    // recovery label.
    if (!m_prizeCountdown) {
        stage::TextLabel* countdown = stage::TextLabel::Create("", kFont, kCountdownSize);
        const stage::Node* menu = m_canGetBadge ? m_canGetBadge->Parent() : nullptr;
        const stage::Point at = menu ? menu->Position() : stage::Point{};
        countdown->SetPosition(at.x - kCountdownShift, at.y);
        if (m_nextRecoveryTime) countdown->SetAnchor(m_nextRecoveryTime->Anchor());
        AddChild(countdown);
        m_prizeCountdown = countdown;
    }
    // The prize button with its texts and the countdown exclude each other: a pending prize of 1
    // or more shows the button, zero shows the time until the next prize.
    const bool prizeReady = sports.m_pendingPrize >= 1;
    if (m_canGetBadge) m_canGetBadge->SetVisible(prizeReady);
    if (m_canGetBadgeLabel) m_canGetBadgeLabel->SetVisible(prizeReady);
    if (m_getBadge) m_getBadge->SetVisible(prizeReady);
    m_prizeCountdown->SetVisible(!prizeReady);

    // Each refresh passes here again, so the old timer is removed first to keep a single one under
    // this key.
    Unschedule(kTimerKey);
    Schedule(kTimerKey, [this](float dt) { myUpdata(dt); }, 1.0f);

    // The tab follows the battle source before the list is built, so the rows are the tab's own.
    const int source = pool->battleSource;
    if (source == kLadderSource)
        selectTab(kLadderTab);
    else if (source == kReportsSource)
        selectTab(kReportsTab);
    else if (source == kDuelsSource)
        selectTab(kDuelsTab);

    const stage::Size window = Window();
    // Passes this view in as the source of the rows, so the table asks it for count, sizes and
    // cells. The scrolling below works on the table this call leaves in m_table.
    arenaui::RebuildList(*this, *this, m_table, {window.width, kTableHeight * window.height},
                         {kTableX * window.width, kTableY * window.height});

    // Only the ladder scrolls to the player. Rank kTopRows gives offset zero, and each better rank
    // up to 6 shifts the list by one more row, so two places better means minus two row heights.
    // Ranks 1 to 5 keep the position the rebuild gave, and ranks beyond kTopRows get exactly one
    // row.
    if (source == kLadderSource) {
        const int rank = sports.m_rank;
        // The same product as in tableCellSizeForIndex, so the offset is a whole number of rows. A
        // change to the row height has to reach both.
        const float row = kLadderRowHeight * window.height;
        if (rank >= 6 && rank <= kTopRows)
            m_table->SetOffset({0.0f, -row * static_cast<float>(kTopRows - rank)});
        else if (rank > kTopRows)
            m_table->SetOffset({0.0f, -row});
    }

    guidFUNC();
    const MessageTipData* tips = pool->getMessageTipData();
    const std::vector<int> flags = tips ? tips->getBagTipNumVec() : std::vector<int>();
    // Only the larger index is checked, which relies on kReportFlag not being above kDuelFlag.
    // With a shorter list the badges keep their earlier numbers.
    if (m_tabBadges && flags.size() > static_cast<std::size_t>(kDuelFlag)) {
        m_tabBadges->setTipNum(0, flags[kReportFlag]);
        m_tabBadges->setTipNum(1, flags[kDuelFlag]);
    }
}

// The tick of the timer. It ignores the elapsed time and doesn't count down itself; it prints the
// remaining milliseconds that the sports data holds at that moment.
void RankListUIView::myUpdata(float) {
    if (!m_sports) return;
    if (m_nextRecoveryTime) m_nextRecoveryTime->SetText(Countdown(kRecovery, m_sports->m_challengeCountdownMs));
    if (m_prizeCountdown) m_prizeCountdown->SetText(Countdown(kPrizeDue, m_sports->m_prizeCountdownMs));
}

std::size_t RankListUIView::numberOfCellsInTableView(stage::TablePane*) {
    switch (m_tab) {
        case kLadderTab: {
            const int rank = m_sports ? m_sports->m_rank : -1;
            // Up to rank 10 only the first list is shown. From rank 11 on, the second list and one
            // extra row for the player follow. With 10 and 3 members and rank 57 that makes 14
            // rows: 0 to 9 from the first list, 10 to 12 from the second, and 13 for the player.
            return static_cast<std::size_t>(rank < 11 ? firstCount() : firstCount() + secondCount() + 1);
        }
        case kReportsTab:
            return m_reports.size();
        case kDuelsTab:
            return m_duels.size();
        default:
            return 0;
    }
}

// The size depends on the tab alone, so the row builders can call this with a null table and index
// 0.
stage::Size RankListUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    switch (m_tab) {
        case kLadderTab:
            return {kRowWidth * window.width, kLadderRowHeight * window.height};
        case kReportsTab:
        case kDuelsTab:
            return {kRowWidth * window.width, kReportRowHeight * window.height};
        default:
            return {kOtherRowWidth * window.width, kLadderRowHeight * window.height};
    }
}

stage::TableCell* RankListUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    // A reused cell still carries the contents of its former row, perhaps from another tab, so it
    // is emptied before it is filled again.
    if (cell)
        cell->RemoveAllChildren(true);
    else
        cell = stage::TableCell::Create();
    if (m_tab == kLadderTab)
        buildLadderRow(cell, static_cast<int>(index));
    else
        buildReportRow(cell, static_cast<int>(index));
    return cell;
}

// Maps a row to its member across both lists: with 10 in the first, row 11 is the second list's
// element 1. The player's extra row lies past both and gives null, as does a negative row. The
// result points into the sports data, so it shouldn't be kept beyond the current call.
const ArenaMember* RankListUIView::entryOfRow(int row) const {
    if (!m_sports || row < 0) return nullptr;
    const int first = firstCount();
    if (row < first) return &m_sports->m_firstMembers[row];
    if (row < first + secondCount()) return &m_sports->m_secondMembers[row - first];
    return nullptr;
}

// Draws the player's icon from plain sprites, not from the clickable button other entries get, so
// there is no line-up to open on this row.
void RankListUIView::fillPlayerRow(stage::TableCell* cell, stage::Size size) {
    PlayerData* player = OwnPlayer();
    if (!player || !m_sports) return;
    const DBRecord head = player->getHeadIconTable();
    if (!head) return;  // neither icon nor texts
    const stage::Size window = Window();
    const stage::Point iconAt{0.5f * size.width - kIconShift * window.width, 0.5f * size.height};
    // Frame pictures are numbered one below the quality: quality 3 uses ZV_Public_HeroIcon_2.png.
    if (stage::Sprite* frame = SpriteFrom(
            TextFormat::Format("ZV_Public_HeroIcon_%d.png", head.GetInt(kQualityColumn, 0) - 1))) {
        frame->SetPosition(iconAt);
        frame->SetScale(kIconScale);
        cell->AddChild(frame, kIconZ);
    }
    const std::string portraitName = std::string("zhfx_") + head.GetText(kPortraitColumn, "");
    if (stage::Sprite* portrait = SpriteFrom(portraitName)) {
        portrait->SetPosition(iconAt);
        portrait->SetScale(kIconScale);
        cell->AddChild(portrait, kPortraitZ);
    } else {
        GAME_LOG(0, "arena: no portrait %s", portraitName.c_str());
    }
}

// Fills one ladder row in three steps: decide whose row it is, collect the values from the player
// or from the entry, then lay out the same labels for both. Without members in the first list the
// cell stays empty.
void RankListUIView::buildLadderRow(stage::TableCell* cell, int row) {
    const int first = firstCount();
    if (first <= 0 || !m_sports) return;
    const SportsData& sports = *m_sports;
    const stage::Size window = Window();
    const stage::Size size = tableCellSizeForIndex(nullptr, 0);
    const float w = size.width, h = size.height;
    AddBackdrop(cell, size);

    const ArenaMember* entry = entryOfRow(row);
    // The index just past both lists. numberOfCellsInTableView creates that row only from rank 11
    // on, so it is always the player's.
    const bool lastRow = row == first + secondCount();
    // Inside the first list the player is recognised by an equal rank. That row then takes its
    // name, level and power from the player's own data and not from the ladder entry.
    const bool playerRow = lastRow || (row < first && entry && entry->m_rank == sports.m_rank);

    std::string name;
    unsigned badgeRank = 0;
    int level = 0, rank = 0;
    long long power = 0;
    if (playerRow) {
        PlayerData* player = OwnPlayer();
        // Leaves the row with just its backdrop, since fillPlayerRow couldn't draw an icon either.
        if (!player || !player->getHeadIconTable()) return;
        fillPlayerRow(cell, size);
        name = player->getName();
        badgeRank = player->getBadgeRank();
        level = player->GetLevel();
        power = player->GetCombatPower();
        rank = sports.m_rank;
    } else if (entry) {
        DBRecord hero = TableRowByKey(kHeroTable, entry->m_portrait);
        if (!hero) hero = TableRowByKey(kHeroTable, kDefaultHero);
        if (EquipBtn* icon = EquipBtn::createInst(hero.GetInt(kQualityColumn, 0),
                                                  std::string("zhfx_") + hero.GetText(kPortraitColumn, ""), 0)) {
            icon->SetPosition(0.5f * w - kIconShift * window.width, 0.5f * h);
            icon->SetScale(kIconScale);
            // onButtonLook gets back to the entry through this tag, so it has to be the row index.
            icon->SetTag(row);
            icon->setSelector(this, &RankListUIView::onButtonLook);
            icon->setViewRect(tableRect());
            cell->AddChild(icon, kIconZ);
        }
        name = std::string(entry->m_name.View());
        badgeRank = static_cast<unsigned>(entry->m_badgeRank);
        level = entry->m_level;
        // The power in the row comes from m_shownValue. m_entryValue is a different field, used
        // for challenges and to tell robots apart.
        power = entry->m_shownValue;
        rank = entry->m_rank;
    } else {
        return;
    }

    const float nameX = 0.5f * w - 0.32f * window.width;
    cell->AddChild(Label(name, 20, {nameX, 0.8f * h}, kNameColour, {0.0f, 0.5f}), kRowNameZ);
    cell->AddChild(Label(UiText(kBadgeTitle) + std::to_string(badgeRank), 18, {nameX, h / 5}, kGold, {0.0f, 0.5f}));
    // The prize is looked up by badge rank, not by ladder rank. Without a table row the label
    // stays empty.
    const DBRecord prize = TableRowByKey(kPrizeTable, static_cast<int>(badgeRank));
    cell->AddChild(Label(prize ? TextFormat::Format("%s%d", UiText(kRowPrize), prize.GetInt(1, 0)) : std::string(),
                         18, {0.5f * w, h / 5}, kGreen));
    cell->AddChild(Label(TextFormat::Format("Lv.%d", level), 18, {nameX, h / 2}, kWhite, {0.0f, 0.5f}));
    cell->AddChild(Label(TextFormat::Format("%s%lld", UiText(kRowPower), power), 18, {0.5f * w, h / 2}));
    cell->AddChild(Label(TextFormat::Format("%s%d", UiText(kRowRank), rank), 20, {5.0f / 6 * w, 0.75f * h}, kOrange,
                         {1.0f, 1.0f}));

    // Rows of the second list get a challenge button. Rows of the first list get one only if the
    // player's rank is within kTopChallengeRank, and then not on the player's own row. With 10
    // members in the first list, row 10 has the button in any case, while row 3 depends on the
    // player's rank. The player's extra row never has one.
    const bool challenge = !lastRow && (row >= first || (sports.m_rank <= kTopChallengeRank && rank != sports.m_rank));
    if (challenge)
        MountButton(cell, CommonButton(row, "onButtonJueDou", [this](stage::Node* sender) { onButtonJueDou(sender); }, false),
                    tableRect(), {5.0f / 6 * w, h / 3}, kChallengeCaption);
}

// Serves both the reports and the duels tab. They share the frame, time, result and replay button;
// the texts differ, and a duel has two lines of description where a report has one box.
void RankListUIView::buildReportRow(stage::TableCell* cell, int index) {
    const std::vector<FightReprotData>& list = shownReports();
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const FightReprotData& report = list[static_cast<std::size_t>(index)];
    const stage::Size window = Window();
    const stage::Size size = tableCellSizeForIndex(nullptr, 0);
    const float w = size.width, h = size.height;
    AddBackdrop(cell, size);
    cell->AddChild(Label(UiText(kReportTitle), 20, {0.1f * w, 0.9f * h}, kOrange), kRowNameZ);
    cell->AddChild(Label(UtilTools::ConvertToString(report.GetChangeTime()), 20, {0.8f * w, 0.9f * h}, kGreen));
    float resultY = 0.75f * h;
    if (stage::Sprite* line = SpriteFrom("ZV_Public_Line_Yellow.png")) {
        line->SetPosition(0.5f * w, 0.75f * h);
        cell->AddChild(line);
        // With the line present, the result moves down by the line's height so that it starts
        // below it.
        resultY -= line->ContentSize().height;
    }

    const std::string challenger = report.GetChangerName();
    std::string result, description, second;
    if (m_tab == kReportsTab) {
        const bool won = report.GetIsWin() != 0;
        // Two choices decide the texts: who won and which side the player was on. A win as
        // challenger gives 16025 with title 16008; a loss when challenged gives 16026 with title
        // 16007.
        const std::string outcome = UiText(won ? 16025 : 16026);
        if (report.GetIsChanger() != 0) {
            result = UiText(won ? 16008 : 16009);
            description = TextFormat::Format("%s%s%s%s%s%d", UiText(16023), challenger, UiText(16024), outcome,
                                             UiText(16031), 20);
        } else {
            result = UiText(won ? 16006 : 16007);
            description = TextFormat::Format("%s%s%s", challenger, UiText(16022), outcome);
        }
    } else {
        result = UiText(16028);
        const std::string name = report.GetName();
        description = TextFormat::Format("%s%s%s%s%s", UiText(16014), name, UiText(16015), challenger, UiText(16016));
        second = TextFormat::Format("%s%s%s%d", UiText(16014), name, UiText(16029), report.GetRankAfter());
    }
    stage::TextLabel* resultLabel = Label(result, 24, {0.05f * w, resultY}, kGold, {0.0f, 0.5f});
    // The height is known only once the label exists. Its anchor is at mid-height, so moving it
    // down by half the height puts its top edge on resultY.
    resultLabel->SetPosition(0.05f * w, resultY - 0.5f * resultLabel->ContentSize().height);
    cell->AddChild(resultLabel);
    if (m_tab == kReportsTab) {
        cell->AddChild(BoxLabel(description, {0.05f * w, h / 2}, {0.9f * window.width, h / 2}));
    } else {
        cell->AddChild(BoxLabel(description, {0.05f * w, h / 2}, {0.9f * window.width, 22}));
        cell->AddChild(BoxLabel(second, {0.05f * w, h / 4}, {0.9f * window.width, 22}));
    }

    stage::MenuButton* replay = CommonButton(
        index, "onButtonReplay", [this](stage::Node* sender) { onButtonReplay(sender); }, m_tab == kDuelsTab);
    // Half the button's height as y lets a centred button rest on the lower edge of the row.
    MountButton(cell, replay, tableRect(), {5.0f / 6 * w, 0.5f * replay->ContentSize().height}, kReplayCaption);
}

// The view doesn't remove itself. It pushes the close event, which the controller listens for, and
// a second event to show the next screen.
void RankListUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_RANKLIST_CLOSE);
    Push(GAME_EVENT_ACTIVITY_QIYU_SHOW);
    Click();
}

// The battle source must be set before onDataUpdate, which picks the tab from it and would
// otherwise jump back to the previous one. The refresh shows the data already held; it doesn't
// wait for an answer to the request. The other two tab handlers follow the same order.
void RankListUIView::onButtonJingLing(stage::Node*) {
    selectTab(kLadderTab);
    if (DataPool* pool = Pool()) pool->battleSource = kLadderSource;
    SendLogicPacket::ASKEnterArena();
    onDataUpdate(true);
}

void RankListUIView::onButtonZhanBao(stage::Node*) {
    selectTab(kReportsTab);
    if (DataPool* pool = Pool()) pool->battleSource = kReportsSource;
    SendLogicPacket::ASKClearUINoticeData(kReportFlag);  // sends only while the flag is set
    onDataUpdate(true);
}

void RankListUIView::onButtonDuiJue(stage::Node*) {
    selectTab(kDuelsTab);
    if (DataPool* pool = Pool()) pool->battleSource = kDuelsSource;
    SendLogicPacket::ASKClearUINoticeData(kDuelFlag);
    onDataUpdate(true);
}

// Only sends the request. The button and the amount stay as they are until a refresh brings a new
// pending prize.
void RankListUIView::onButtonGetBadge(stage::Node*) { SendLogicPacket::ASKArenaPrize(); }

// Challenges the entry of the tapped row while attempts are left, and otherwise offers to buy
// more. With 10 of 10 used nothing is left, so the offer appears.
void RankListUIView::onButtonJueDou(stage::Node* sender) {
    const SportsData* sports = m_sports;
    if (!sports || !sender) return;
    if (sports->m_challengesTotal - sports->m_challengesUsed > 0) {
        const ArenaMember* entry = entryOfRow(sender->Tag());
        if (!entry) {
            GAME_LOG(0, "arena: no entry for row %d", sender->Tag());
            return;
        }
        SendLogicPacket::ChallengeArena(entry->m_guid, entry->m_entryValue);
        if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->setEnterMusic(false);
        // Marks the fight as started from the ladder, so the screen opens on that tab afterwards.
        if (DataPool* pool = Pool()) pool->battleSource = kLadderSource;
    } else {
        const PlayerData* player = OwnPlayer();
        const VIPData* vip = player ? player->getVIPData() : nullptr;
        refill::Offer offer;
        offer.itemClass = kDuelItemClass;
        offer.useItemType = kDuelItemMode;
        offer.buyText = kBuyText;
        // Purchases made and the limit for the VIP level both fall back to zero when there is no
        // VIP data.
        offer.bought = vip ? vip->getArenaTimes() : 0;
        offer.limit = vip && vip->getVipRow() ? vip->getVipRow().GetInt(kVipBuyColumn, 0) : 0;
        // This view is passed as the delegate, so the answer arrives in dialogDidClick.
        refill::Show(*this, this, offer);
    }
    Click();
}

void RankListUIView::dialogDidClick(int button, ModalDialogView* dialog) {
    // The purchase request is handed over as a callback and not sent here directly. If Answer
    // returns false, the dialog is closed here, provided there is one.
    if (!refill::Answer(button, dialog, [] { SendLogicPacket::ASKBuyRankNum(); }) && dialog) dialog->closeDialogView();
}

void RankListUIView::onButtonLook(stage::Node* sender) {
    const ArenaMember* entry = sender ? entryOfRow(sender->Tag()) : nullptr;
    if (!entry) return;
    // A non-zero value marks a robot, which gets a tip in place of the line-up request.
    if (entry->m_entryValue != 0)
        Tip(UiText(kRobotTip));
    else
        SendLogicPacket::AskArenaDetail(entry->m_guid, 0, static_cast<ASK_INFO_TYPE>(0));
    Click();
}

void RankListUIView::onButtonReplay(stage::Node* sender) {
    const std::vector<FightReprotData>& list = shownReports();
    const int index = sender ? sender->Tag() : -1;
    // The tag is checked against the list shown now, which may have changed since the button was
    // made.
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const FightReprotData& report = list[static_cast<std::size_t>(index)];
    // A report without a GUID counts as a duel. The source is stored before the replay starts so
    // that LayoutLoaded can return to the matching tab.
    if (DataPool* pool = Pool()) pool->battleSource = report.GetGUID().IsNone() ? kDuelsSource : kReportsSource;
    SendLogicPacket::ASKChangeReport(report.GetGUID(), static_cast<int>(report.GetSaveID()));
    Click();
}

// Shows the waiting rewards in one popup. The three lists run in parallel, so index i in each of
// them describes the same award, and an entry must be added to all or none.
void RankListUIView::onTip() {
    DataPool* pool = Pool();
    NewGoodsData* goods = pool ? pool->getNewGoodsData() : nullptr;
    if (!goods) return;
    std::vector<int> ids, counts, kinds;
    for (int i = 0; i < goods->getCount(); ++i) {
        const Use_Item_Award award = goods->getUseItem(i);
        // Only kinds up to 6 with a zero value go into the popup; the rest are passed over.
        if (award.m_kind > 6 || award.m_value != 0) continue;
        ids.push_back(award.m_tableId);
        counts.push_back(award.m_count);
        kinds.push_back(award.m_kind);
    }
    if (!ids.empty())
        if (CommonPopView* pop = CommonPopView::createDialog(ids, counts, kinds, this, 1)) AddChild(pop, kRewardZ);
    // Reached even when every award was passed over and no popup appeared. The popup is built from
    // the lists filled above, not from this object.
    goods->Release();
}

// Called after the list has been rebuilt, so the guide starts from the finished rows.
void RankListUIView::guidFUNC() {
    static const guidelinesLayer::Hook<RankListUIView> kHooks[] = {{101, nullptr}};
    guidelinesLayer::hostGuide(this, kHooks, m_guideLayer);
}

stage::LayoutReader::Factory RankListUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(RankListUIView::create()); };
}

// --- RankListUI -----------------------------------------------------------------------------------

RankListUI::RankListUI() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

// These four ids match the ones OnGameEvent handles; a new event has to be added in both places.
void RankListUI::CareEvent() {
    for (GAME_EVENT_ID id :
         {GAME_EVENT_RANKLIST_SHOW, GAME_EVENT_RANKLIST_UPDATA, GAME_EVENT_RANKLIST_CLOSE, GAME_EVNET_GUIDE_SHOW})
        m_careEvents.push_back(id);
}

// Show, update and close are offered to the shared screen handling first. A guide event leads to
// showing or refreshing the ladder only if TakeGuideStep accepts it.
void RankListUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    if (TakeScreenEvent(event, {GAME_EVENT_RANKLIST_SHOW, GAME_EVENT_RANKLIST_UPDATA, GAME_EVENT_RANKLIST_CLOSE}))
        return;
    if (event->define->id == GAME_EVNET_GUIDE_SHOW && TakeGuideStep(event)) ShowOrRefresh();
}

void RankListUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<RankListUIView>(kLayoutFile, kViewClass); });
}

void RankListUI::UpData() {
    // The cast relies on OnCreate building a RankListUIView and nothing else as this controller's
    // view.
    if (CanRefresh()) static_cast<RankListUIView*>(m_view)->onDataUpdate(true);
}
