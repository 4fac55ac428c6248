// The tournament's list panel: the rows of a group's players, of a group's or the player's own fights
// and of one knock-out match, the knock-out title, and the presses that replay a fight, open a
// player's line-up or ask the own fights.
#include <functional>
#include <string>
#include <vector>

#include "DataPool.h"
#include "MagnificentMatchData.h"
#include "MenuEx.h"
#include "SendPacket.h"
#include "SoundSystem.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "arena/MagnificentMatchUIView.h"
#include "campaign/CampaignLookups.h"
#include "stage/NineSlice.h"

namespace {

using campaignui::Click;
using campaignui::Pool;
using campaignui::SpriteFrom;
using campaignui::Tip;
using campaignui::UiText;
using campaignui::Window;

// Columns of the hero table row that getGroupNode finds by a player's photo id. The quality picks
// the frame picture, and the art text completes the portrait's name after "zhfx_".
constexpr int kHeroQualityColumn = 5;
constexpr int kHeroArtColumn = 50;
constexpr int kReplaySource = 14;  // the battle end's way back to the tournament
constexpr int kCompareFromTournament = 3;
constexpr int kAskTournament = 3;  // the arena detail kind of a tournament player

// Text ids for UiText. Several are format strings with fixed arguments: kPowerText takes the
// power, kStageText and kFinalsStageText a count and its half, kWinnerText and kCupWinnerText a
// name, kGroupNumberText a number. A changed text must keep its placeholders and their order.
constexpr int kPowerText = 13510;
constexpr int kLineUpText = 13520;
constexpr int kStageText = 24012;
constexpr int kFinalsStageText = 24025;
constexpr int kWinnerText = 24013;
constexpr int kReplayText = 24014;
constexpr int kCupWinnerText = 24018;
constexpr int kOwnFightsText = 24019;
constexpr int kGroupNumberText = 24017;
constexpr int kNoGroupText = 24024;
constexpr int kNoNameText = 24029;

constexpr stage::Color3 kWhite{255, 255, 255};
constexpr stage::Color3 kOrange{255, 127, 0};
constexpr stage::Color3 kYellow{255, 255, 0};

// Creates a label in the screen's font but adds it to nothing, so the caller must hand it to a
// parent. The anchor decides how the text grows from the point: {0, 0.5} runs to the right of it,
// {1, 0.5} ends there, {0.5, 0.5} spreads to both sides.
stage::TextLabel* Label(const std::string& text, float size, stage::Point at, stage::Point anchor, stage::Color3 colour) {
    stage::TextLabel* label = stage::TextLabel::Create(text, MagnificentMatchUIView::kFont, size);
    label->SetAnchor(anchor);
    label->SetPosition(at);
    label->SetColor(colour);
    return label;
}

// A stretched picture of that size; a plain node of the size when the picture is missing.
stage::Node* Stretched(const char* picture, stage::Size size) {
    stage::NineSlice* nine = stage::NineSlice::CreateFromFrameName(picture);
    // The name is tried as a sprite frame first and as a loose file second, so the picture may be
    // in either place.
    if (!nine) nine = stage::NineSlice::CreateFromFile(picture);
    if (!nine) {
        stage::Node* node = stage::Node::Create();
        node->SetContentSize(size);
        node->SetAnchor({0.5f, 0.5f});
        return node;
    }
    nine->SetPreferredSize(size);
    return nine;
}

// A fight row's backdrop over the cell and its name bar; the bar, whose content the caller adds.
stage::Node* FightBar(stage::Node* row, stage::Size cell) {
    // With a window 960 high the backdrop is 0.13 * 960 = 124.8 high and starts 8 above the cell's
    // bottom, which fills the 132.8 that tableCellSizeForIndex gives a fight row. The two formulas
    // must change together.
    const stage::Size window = Window();
    const stage::Size backSize{0.95f * window.width, 0.13f * window.height};
    stage::Node* back = Stretched("ZV_Dialog_Bg.png", backSize);
    back->SetAnchor({0.5f, 0});
    back->SetPosition(cell.width / 2, 8);
    row->AddChild(back);
    const stage::Size barSize{backSize.width * 0.9f, 0.16f * window.height * 0.3f};
    stage::Node* bar = Stretched("ZV_ND_textBG3.png", barSize);
    bar->SetAnchor({0.5f, 0.5f});
    // The bar is a child of the row, not of the backdrop, so its height is counted from the cell's
    // bottom: 8 + 0.68 * 124.8, about 92.9, in a window 960 high.
    bar->SetPosition(cell.width / 2, 8 + 0.68f * backSize.height);
    row->AddChild(bar);
    return bar;
}

// The row button: the three common pictures, a caption on it, inside a menu clipped to the table.
stage::MenuButton* RowButton(stage::Node* row, stage::Rect clip, stage::Point at, float scale, int tag, int caption,
                             std::function<void(stage::Node*)> handler, const char* selector) {
    stage::MenuButton* button = stage::MenuButton::CreateFromFrames(
        "ZV_Public_Btn_Common.png", "ZV_Public_Btn_Common_Sel.png", "ZV_Public_Btn_Common_Gray.png");
    if (!button)
        button = stage::MenuButton::CreateFromFiles("ZV_Public_Btn_Common.png", "ZV_Public_Btn_Common_Sel.png",
                                                    "ZV_Public_Btn_Common_Gray.png");
    if (!button) button = stage::MenuButton::Create();
    button->SetPosition(at);
    button->SetScale(scale);
    // The tag is the row index. The press handlers read it back from the sender to find the fight
    // or player, so it must match the row's place in the list.
    button->SetTag(tag);
    button->SetSelectorName(selector);
    button->SetHandler(std::move(handler));
    MenuPEx* menu = MenuPEx::create(clip);
    menu->SetPosition(0, 0);
    menu->AddChild(button);
    row->AddChild(menu);
    // The caption hangs on the row and not on the button, so the button's scale does not shrink
    // it: at a scale of 0.8 the text is still size 22. The menu sits at 0, 0, which lets one point
    // serve both button and caption.
    row->AddChild(Label(UiText(caption), 22, at, {0.5f, 0.5f}, kWhite));
    return button;
}

// "challenger wins : other wins" over the fights 0..last.
std::string Score(const std::vector<FightMatchData*>& fights, std::size_t last) {
    // The fight at last is counted too, and a last past the end stops at the list's end. A set win
    // flag counts for the challenger, an unset one for the other side: with win, loss, win a last
    // of 1 gives "1 : 1" and a last of 2 gives "2 : 1".
    unsigned long won = 0, lost = 0;
    for (std::size_t i = 0; i <= last && i < fights.size(); ++i) (fights[i]->getWin() ? won : lost) += 1;
    return TextFormat::Format("%lu : %lu", won, lost);
}

std::string NameOrNone(const std::string& name) {
    return name.empty() ? UiText(kNoNameText) : name;
}

}  // namespace

// --- Sizes and rows ------------------------------------------------------------------------------

stage::Size MagnificentMatchUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    // Without a store the type is -1, the value the view also writes when no list is open. It
    // matches no list type, so the size is zero here and numberOfCellsInTableView answers 0 rows.
    const int type = mStore ? mStore->getTableViewDataType() : -1;
    if (type == kOwnFights || type == kGroupFights || type == kCupFights)
        return {0.95f * window.width, 8 + 0.13f * window.height};
    // In a window 960 high this is 163.6: the 153.6 of the node that getGroupNode builds, and 10
    // more as the space between rows.
    if (type == kGroupPlayers) return {0.95f * window.width, 10 + 0.16f * window.height};
    return {};
}

// Counts from the same sources the row builders read, so each index has its row. The player branch
// uses mStore without a test because a null store gives type -1 and does not get there.
std::size_t MagnificentMatchUIView::numberOfCellsInTableView(stage::TablePane*) {
    const int type = mStore ? mStore->getTableViewDataType() : -1;
    if (type == kOwnFights || type == kGroupFights) {
        const GroupMatchData* fights = shownFightList();
        return fights ? fights->getFightDataVec().size() : 0;
    }
    if (type == kGroupPlayers) {
        const GroupPlayerListData* players = mStore->getCurrentGroupListData();
        return players ? players->getgroupPlayerVec().size() : 0;
    }
    if (type == kCupFights) return mCupData ? mCupData->getCupFightDataVec().size() : 0;
    return 0;
}

// Takes back a cell the table has let go of, or makes a new one. A used cell still carries the
// nodes of its former row, so they are removed first; otherwise two rows would show on top of each
// other. The content is built anew on each call, so rows keep no state.
stage::TableCell* MagnificentMatchUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    if (cell)
        cell->RemoveAllChildren(true);
    else
        cell = stage::TableCell::Create();
    const int type = mStore ? mStore->getTableViewDataType() : -1;
    const int row = static_cast<int>(index);
    stage::Node* content = nullptr;
    if (type == kGroupPlayers)
        content = getGroupNode(row);
    else if (type == kCupFights)
        content = getCupFightNode(row);
    else if (type == kOwnFights || type == kGroupFights)
        content = getFightNode(row);
    if (content) cell->AddChild(content);
    return cell;
}

// Picks the list for the two types that share getFightNode and onFightRecordPressed, so what is
// drawn and what a press looks up come from the same place. Callers read null as an empty list.
GroupMatchData* MagnificentMatchUIView::shownFightList() const {
    if (!mStore) return nullptr;
    const int type = mStore->getTableViewDataType();
    if (type == kOwnFights) return mStore->getMyMatchData();
    if (type == kGroupFights) return mStore->getCurrentGroupMatchData();
    return nullptr;
}

// The table's rectangle in world coordinates, handed to the menu of each row button. It is worked
// out when the row is built, so placeTable moves and sizes the table before it reloads; rows built
// earlier would keep the old rectangle.
stage::Rect MagnificentMatchUIView::tableClip() const {
    return mTableView ? stage::Rect{mTableView->ToWorldSpace({0, 0}), mTableView->ViewSize()} : stage::Rect{};
}

void MagnificentMatchUIView::placeTable(bool down, float heightShare) {
    if (!mTableView) return;
    const stage::Size window = Window();
    // Reckoned from the fixed mTablePos and not from the table's present place, so repeated calls
    // do not push it further down. In a window 960 high, down lowers it by 48.
    mTableView->SetPosition(mTablePos.x, mTablePos.y - (down ? 0.05f * window.height : 0.0f));
    mTableView->SetViewSize({0.95f * window.width, heightShare * window.height});
    mTableView->Reload();
    // A new list starts at its first row, whatever the last one was scrolled to.
    mTableView->SetOffset({0.0f, mTableView->MinOffset().y});
}

// Turns the screen to a group's player list, with the tip bar in its one-line form. Unlike
// updateFightNode it also shows the hint m_groupTip, and it gives the table less height, 0.65 of
// the window against 0.71.
void MagnificentMatchUIView::updateGroupNode() {
    SetShown(m_tipNode, true);
    SetShown(m_matchNode, false);
    SetShown(m_tableNode, true);
    SetShown(m_groupTip, true);
    placeTable(false, 0.65f);
    setTipSingleState(true);
    // Groups count from 0 in the store and from 1 on the screen, so group 0 reads as 1.
    if (m_tipLeft && mStore)
        m_tipLeft->SetText(TextFormat::Format(UiText(kGroupNumberText).c_str(), mStore->getCurrentGroup() + 1));
}

// Serves both lists of fights, and only the caption differs: the own fights can come from several
// stages and get a fixed title, a group's fights get the group's number.
void MagnificentMatchUIView::updateFightNode() {
    SetShown(m_tipNode, true);
    SetShown(m_matchNode, false);
    SetShown(m_tableNode, true);
    SetShown(m_groupTip, false);
    placeTable(true, 0.71f);
    setTipSingleState(true);
    if (m_tipLeft && mStore)
        m_tipLeft->SetText(mStore->getTableViewDataType() == kOwnFights
                               ? UiText(kOwnFightsText)
                               : TextFormat::Format(UiText(kGroupNumberText).c_str(), mStore->getCurrentGroup() + 1));
}

// Returns before it touches a panel when the match has no fights, so the present screen stays.
// Otherwise the title node is shown and the tip bar hidden; the bar's form is not changed, so
// onButtonClose has none to undo for this list.
void MagnificentMatchUIView::updateCupFightNode() {
    if (!mCupData || mCupData->getCupFightDataVec().empty()) return;
    SetShown(m_tipNode, false);
    SetShown(m_matchNode, false);
    SetShown(m_groupTip, false);
    SetShown(m_tableNode, true);
    SetShown(mCupTitleNode, true);
    updateCupTitleNode();
    placeTable(true, 0.71f);
}

// Writes the match's result above the list. Both names come from the first fight while the wins
// are counted per side over all fights, so the score fits only if the same player is the
// challenger in each fight of the match.
void MagnificentMatchUIView::updateCupTitleNode() {
    if (!mCupTitleNode || !mCupData) return;
    const auto fights = mCupData->getCupFightDataVec();
    if (fights.empty()) return;
    const std::string texts[3] = {fights.front()->getChallenger(), Score(fights, fights.size() - 1),
                                  fights.front()->getBeChallenger()};
    for (int i = 0; i < 3; ++i)
        if (auto* label = dynamic_cast<stage::TextLabel*>(mCupTitleNode->ChildByTag(i + 1))) label->SetText(texts[i]);
}

// Builds one player row. An index out of range or a photo id that is not in the hero table gives
// an empty node of full size, so the other rows keep their places and indexes.
stage::Node* MagnificentMatchUIView::getGroupNode(int row) {
    const stage::Size window = Window();
    const stage::Size size{0.95f * window.width, 0.16f * window.height};
    stage::Node* node = stage::Node::Create();
    node->SetContentSize(size);
    const GroupPlayerListData* list = mStore ? mStore->getCurrentGroupListData() : nullptr;
    const auto players = list ? list->getgroupPlayerVec() : std::vector<GroupPlayer*>{};
    if (row < 0 || row >= static_cast<int>(players.size())) return node;
    const GroupPlayer& player = *players[static_cast<std::size_t>(row)];
    const DBRecord hero = TableRowByKey(kHeroTable, player.getPhotoId());
    if (!hero) return node;

    stage::Node* back = Stretched("ZV_CommonOneBg.png", size);
    back->SetAnchor({0.5f, 0.5f});
    back->SetPosition(size.width / 2, size.height / 2);
    node->AddChild(back);
    const stage::Point iconAt{0.13f * size.width, 0.5f * size.height};
    if (stage::Sprite* portrait = SpriteFrom(std::string("zhfx_") + hero.GetText(kHeroArtColumn, ""))) {
        portrait->SetPosition(iconAt);
        portrait->SetScale(0.7f);
        node->AddChild(portrait);
    }
    // The frame is added after the portrait at the same point, so it lies over it. The picture's
    // number is the quality less one: quality 5 uses ZV_Public_HeroIcon_4.png.
    if (stage::Sprite* frame =
            SpriteFrom(TextFormat::Format("ZV_Public_HeroIcon_%d.png", hero.GetInt(kHeroQualityColumn, 0) - 1))) {
        frame->SetPosition(iconAt);
        frame->SetScale(0.7f);
        node->AddChild(frame);
    }
    const float textX = 0.25f * window.width;
    node->AddChild(Label(player.getName(), 26, {textX, 0.75f * size.height}, {0, 0.5f}, {75, 155, 188}));
    node->AddChild(Label(TextFormat::Format("lv.%d", player.getLevel()), 20, {textX, 0.5f * size.height}, {0, 0.5f},
                         kWhite));
    node->AddChild(Label(TextFormat::Format(UiText(kPowerText).c_str(), player.getPower()), 20,
                         {textX, 0.25f * size.height}, {0, 0.5f}, kWhite));
    RowButton(node, tableClip(), {0.83f * size.width, 0.5f * size.height}, 1.0f, row, kLineUpText,
              [this](stage::Node* sender) { onPlayerPressed(sender); }, "onPlayerPressed");
    return node;
}

// A list of fights mixes two kinds of row, a heading marked by group -1 and a fight. Both have the
// same cell size, and a heading gets no replay button.
stage::Node* MagnificentMatchUIView::getFightNode(int row) {
    const stage::Size window = Window();
    const stage::Size cell = tableCellSizeForIndex(nullptr, 0);
    stage::Node* node = stage::Node::Create();
    node->SetContentSize(cell);
    const GroupMatchData* list = shownFightList();
    const auto fights = list ? list->getFightDataVec() : std::vector<FightMatchData*>{};
    if (row < 0 || row >= static_cast<int>(fights.size())) return node;
    const FightMatchData& fight = *fights[static_cast<std::size_t>(row)];
    const stage::Size backSize{0.95f * window.width, 0.13f * window.height};

    if (fight.getGroup() == -1) {
        stage::Node* back = Stretched("ZV_match_title_bg.png", backSize);
        back->SetAnchor({0.5f, 0});
        back->SetPosition(cell.width / 2, 8);
        node->AddChild(back);
        const stage::Size barSize{backSize.width * 0.9f, backSize.height * 0.4f};
        stage::Node* bar = Stretched("ZV_ND_textBG3.png", barSize);
        bar->SetAnchor({0.5f, 0.5f});
        bar->SetPosition(backSize.width / 2, 0.45f * backSize.height);
        back->AddChild(bar);
        const int type = fight.getRecordType();
        std::string text;
        // The record type indexes kStageCounts, so it is tested first; a type outside 0 to 8
        // leaves the heading without text. Types 0 to 5 use one wording, 6 to 8 the other. Both
        // get the count and its half, so a count of 16 would go in as 16 and 8.
        if (type >= 0 && type <= 8) {
            const int count = kStageCounts[type];
            text = TextFormat::Format(UiText(type <= 5 ? kStageText : kFinalsStageText).c_str(), count, count / 2);
        }
        bar->AddChild(Label(text, 24, {barSize.width / 2, barSize.height / 2}, {0.5f, 0.5f}, {109, 248, 203}));
        return node;
    }

    stage::Node* bar = FightBar(node, cell);
    const stage::Size barSize = bar->ContentSize();
    const float mid = barSize.height / 2;
    // The win mark is at the left end and the fail mark at the right in each row, which works
    // because the names below are ordered by result and not by who challenged.
    static const struct {
        const char* picture;
        float share;
    } kMarks[] = {{"ZV_win.png", 0.07f}, {"ZV_fail.png", 0.93f}};
    for (const auto& m : kMarks)
        if (stage::Sprite* mark = SpriteFrom(m.picture)) {
            mark->SetPosition(m.share * barSize.width, mid);
            bar->AddChild(mark);
        }
    // Half the width of the versus picture keeps the names clear of it. If it is 60 wide, the
    // winner's name ends 35 left of the middle and the loser's begins 35 right of it; without the
    // picture both keep a distance of 5.
    float vsHalf = 0;
    if (stage::Sprite* vs = SpriteFrom("ZV_vs.png")) {
        vs->SetPosition(barSize.width / 2, mid);
        vsHalf = vs->ContentSize().width / 2;
        bar->AddChild(vs);
    }
    const std::string winner = fight.getWin() ? fight.getChallenger() : fight.getBeChallenger();
    const std::string loser = fight.getWin() ? fight.getBeChallenger() : fight.getChallenger();
    bar->AddChild(Label(NameOrNone(winner), 24, {barSize.width / 2 - vsHalf - 5, mid}, {1, 0.5f}, kWhite));
    bar->AddChild(Label(NameOrNone(loser), 24, {barSize.width / 2 + vsHalf + 5, mid}, {0, 0.5f}, kWhite));
    node->AddChild(Label(TextFormat::Format(UiText(kWinnerText).c_str(), winner), 20,
                         {0.2f * cell.width, 0.3f * cell.height}, {0.5f, 0.5f}, kYellow));
    // A record index of -1 means there is no replay to ask for, so the row gets no button.
    if (fight.getRecordIndex() != -1) {
        RowButton(node, tableClip(), {0.87f * cell.width, 0.36f * cell.height}, 0.8f, row, kReplayText,
                  [this](stage::Node* sender) { onFightRecordPressed(sender); }, "onFightRecordPressed");
    }
    return node;
}

// Unlike getFightNode this keeps the challenger on the left whoever won. The score runs only up to
// this row: for win, loss, win the rows read "1 : 0", "1 : 1" and "2 : 1", and the title shows the
// last of them.
stage::Node* MagnificentMatchUIView::getCupFightNode(int row) {
    const stage::Size cell = tableCellSizeForIndex(nullptr, 0);
    stage::Node* node = stage::Node::Create();
    node->SetContentSize(cell);
    const auto fights = mCupData ? mCupData->getCupFightDataVec() : std::vector<FightMatchData*>{};
    if (row < 0 || row >= static_cast<int>(fights.size())) return node;
    const FightMatchData& fight = *fights[static_cast<std::size_t>(row)];
    stage::Node* bar = FightBar(node, cell);
    const stage::Size barSize = bar->ContentSize();
    const std::string texts[3] = {fight.getChallenger(), Score(fights, static_cast<std::size_t>(row)),
                                  fight.getBeChallenger()};
    static const stage::Point kAnchors[3] = {{1, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}};
    // The texts stand at 35, 50 and 65 percent of the bar. The anchors let the left name end and
    // the right name begin at its point, so long names grow away from the score.
    for (int i = 0; i < 3; ++i)
        bar->AddChild(Label(texts[i], 24, {(0.35f + 0.15f * static_cast<float>(i)) * barSize.width, barSize.height / 2},
                            kAnchors[i], i == 1 ? kOrange : kWhite));
    const std::string winner = fight.getWin() ? fight.getChallenger() : fight.getBeChallenger();
    node->AddChild(Label(TextFormat::Format(UiText(kCupWinnerText).c_str(), winner), 20,
                         {0.2f * cell.width, 0.3f * cell.height}, {0.5f, 0.5f}, kOrange));
    RowButton(node, tableClip(), {0.87f * cell.width, 0.36f * cell.height}, 0.8f, row, kReplayText,
              [this](stage::Node* sender) { onCupFightRecordPressed(sender); }, "onCupFightRecordPressed");
    return node;
}

// --- Presses -------------------------------------------------------------------------------------

void MagnificentMatchUIView::onRecordPressed(stage::Node* sender) {
    const int t = sender ? sender->Tag() : 0;
    const QualifierEnter* q = mStore ? mStore->getQualifierEnter() : nullptr;
    if (!q || t < 1 || t > kRecordButtons) return;
    const auto cup4 = q->getCup4Vec();
    const auto cup2 = q->getCup2Vec();
    const CupMatchData* cup = nullptr;
    // Tags 1 to 4 are the first knock-out stage, 5 and 6 the second, the last tag is the final.
    // The tag less the stage's first tag gives the match, so tag 6 means cup2[1].
    if (t <= 4 && static_cast<std::size_t>(t - 1) < cup4.size()) cup = cup4[static_cast<std::size_t>(t - 1)];
    else if (t >= 5 && t <= 6 && static_cast<std::size_t>(t - 5) < cup2.size()) cup = cup2[static_cast<std::size_t>(t - 5)];
    else if (t == kRecordButtons) cup = q->getChampionCupData();
    // The tag is kept beside the data because a replay request needs the stage, and
    // onCupFightRecordPressed works it out from this tag.
    mCupIndex = t;
    mCupData = cup;
    // The fights are part of the qualifier data, so nothing is asked here. Setting the data type
    // by hand sends the list through onDataUpdate like any other data. The table type must be set
    // before that, as the table reads it while it reloads.
    mStore->setDataType(kCupFights);
    mStore->setTableViewDataType(kCupFights);
    onDataUpdate(true);
    Click();
}

// The common end of both replay presses. The stage code is a group number or a knock-out code, and
// the record index names the fight. The battle source is set before the request goes out, so it is
// in place when the answer comes.
void MagnificentMatchUIView::sendReplay(int stageCode, const FightMatchData& fight) {
    if (DataPool* pool = Pool()) pool->battleSource = kReplaySource;
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->setEnterMusic(false);
    SendLogicPacket::askMagniMatchData(MagnificentMatchType(4), stageCode, fight.getRecordIndex(), 0);
    Click();
}

void MagnificentMatchUIView::onCupFightRecordPressed(stage::Node* sender) {
    const auto fights = mCupData ? mCupData->getCupFightDataVec() : std::vector<FightMatchData*>{};
    const int n = sender ? sender->Tag() : -1;
    if (n < 0 || n >= static_cast<int>(fights.size())) return;
    const int code = mCupIndex >= 1 && mCupIndex <= 4   ? kFirstStageCode
                     : mCupIndex >= 5 && mCupIndex <= 6 ? kSecondStageCode
                     : mCupIndex == kRecordButtons      ? kFinalCode
                                                        : -1;
    sendReplay(code, *fights[static_cast<std::size_t>(n)]);
}

void MagnificentMatchUIView::onFightRecordPressed(stage::Node* sender) {
    const GroupMatchData* list = shownFightList();
    const auto fights = list ? list->getFightDataVec() : std::vector<FightMatchData*>{};
    const int n = sender ? sender->Tag() : -1;
    if (n < 0 || n >= static_cast<int>(fights.size())) return;
    const FightMatchData& fight = *fights[static_cast<std::size_t>(n)];
    // mStore needs no test here: without a store shownFightList gives null, the list is empty and
    // the range test has already returned.
    int code = mStore->getCurrentGroup();
    // The player's own list can span several stages, so each fight tells its stage by its record
    // type. Types 6, 7 and 8 give the knock-out codes, other types the player's own group.
    if (mStore->getTableViewDataType() == kOwnFights) {
        const QualifierEnter* q = mStore->getQualifierEnter();
        switch (fight.getRecordType()) {
            case 6: code = kFirstStageCode; break;
            case 7: code = kSecondStageCode; break;
            case 8: code = kFinalCode; break;
            default: code = q ? q->getMyGroup() : -1; break;
        }
    }
    sendReplay(code, fight);
}

void MagnificentMatchUIView::onMyMatchPressed(stage::Node*) {
    // A player without a group, marked by -1, gets a message and no request goes out. Otherwise
    // only the request is sent here; the list opens later, when onDataUpdate finds the data type
    // kOwnFights.
    if (Shown(m_guessNode) || !mStore) return;
    const QualifierEnter* q = mStore->getQualifierEnter();
    if (!q || q->getMyGroup() == -1) {
        Tip(UiText(kNoGroupText));
        return;
    }
    SendLogicPacket::askMagniMatchData(MagnificentMatchType(6), 0, 0, 0);
    Click();
}

void MagnificentMatchUIView::onPlayerPressed(stage::Node* sender) {
    const GroupPlayerListData* list = mStore ? mStore->getCurrentGroupListData() : nullptr;
    const auto players = list ? list->getgroupPlayerVec() : std::vector<GroupPlayer*>{};
    // The players are read from the store at the press, not remembered from when the row was
    // built, so the tag is tested against the list as it is now.
    const int n = sender ? sender->Tag() : -1;
    if (n < 0 || n >= static_cast<int>(players.size())) return;
    if (DataPool* pool = Pool()) pool->compareFrom = kCompareFromTournament;
    SendLogicPacket::AskArenaDetail(players[static_cast<std::size_t>(n)]->getGuid(), 0, ASK_INFO_TYPE(kAskTournament));
    Click();
}
