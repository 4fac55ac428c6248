// PlayDriver: plays the client by itself for the desktop's play mode, doing the player's taps: the
// entry road (the login screen's enter item, the role creation screen's next, the notice board's
// close) to the main state, then the campaign road (the chapter map, chapter 1, the fight on its newest
// stage, the battle, the result, the level list, back to the map), then the line-up detail (the starting
// hero, its picture, the hero detail and back), then the starting hero's growth (a level-up with experience
// units, an advance with a copy of it, an awakening), then the line-up changes (a third hero added through the
// hero picker, moved on the formation, taken out again, then into companion slot 1 and out again), then
// the rankings (the rival's line-up compared, one of its heroes and back), then the magic book road (one level of a slot filled
// with a hero, its small chest), then one lottery draw, then closes the game.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "stage/Geometry.h"

namespace stage {
class MenuButton;
class Node;
}  // namespace stage
struct tGameEventData;

class PlayDriver {
public:
    // How the run ended: exit code 0 with the road walked, non-zero otherwise, and a line why.
    using EndFunction = std::function<void(int code, const std::string& why)>;
    // Milliseconds of a steady clock; tests give their own.
    using ClockFunction = std::function<double()>;

    // The campaign road in the main state, in order.
    enum class Road {
        Board,    // the notice board shows over the main page: its close
        Map,      // the main page: the navigation bar's fight button opens the chapter map
        Chapter,  // the chapter map: chapter 1's button opens its level list
        Fight,    // the level list: the newest stage's fight button (and the story, when one plays)
        Battle,   // the battle plays; the fight result screen's way out
        List,     // the level list again: the stage passed; its close leads back to the map
        Back,     // the chapter map again: its navigation bar's line-up button opens the line-up detail
        Lineup,   // the line-up detail: the starting hero's head icon unless it is in view
        Picture,  // the line-up detail: the starting hero's picture opens the hero detail
        Detail,   // the hero detail: its close leads back to the line-up detail
        Again,    // the line-up detail again
        // The starting hero's growth, from the line-up detail and back to it:
        GrowUp,       // the starting hero's head icon unless it is in view; its level-up button
        GrowBatch,    // the level-up screen: its page's batch tick and the confirm, until the rebuild shows the level
        GrowLeave,    // the level-up screen's cancel, back to the line-up detail
        GrowEvolve,   // the line-up detail's advance button
        GrowAdvance,  // the advance screen: its advance, until the answer's rebuild and the burst's end
        GrowBack,     // the advance screen's close, back to the line-up detail
        GrowAwake,    // the line-up detail's awakening button
        GrowAwaken,   // the awakening screen: its awaken, until the awakened tip
        GrowClose,    // the awakening screen's close, back to the line-up detail
        // The line-up changes, each ending with the line-ups they began with:
        LineupAdd,     // the line-up detail's first add icon opens the hero picker
        LineupPick,    // the picker: the third hero's pick, until line-up 0 shows three heroes
        LineupTeam,    // the line-up detail's formation button
        LineupDrag,    // the formation: the third hero's head onto the empty position 3, until redrawn there
        LineupBack,    // the formation's list button, back to the line-up detail
        LineupHead,    // the line-up detail: the third hero's head icon, then its replace button
        LineupOut,     // the picker: the current hero's take-out, until two heroes remain
        LineupFriend,  // the line-up detail's companions button
        FriendSlot,    // the companions: slot 1's frame opens the picker
        FriendPick,    // the picker: the third hero's pick, until slot 1 holds it
        FriendOpen,    // the companions: slot 1's hero opens the picker
        FriendOut,     // the picker: the companion's take-out, until slot 1 is empty
        FriendLeave,   // the companions' navigation bar home, until the main page shows
        // The other players' line-ups, after the earlier hero steps:
        RankPage,     // the line-up detail's home, then the main page's ranking button
        RankRows,     // the ranking, once its rows came: the rival's portrait
        Compare,      // the comparison with the rival's heroes: the first of them
        OtherHero,    // the rival's hero detail: its close
        CompareBack,  // the comparison again: its close, back to the main page and the ranking
        RankBack,     // the ranking again: its close, back to the main page
        // The magic book road, after the earlier steps:
        BookPage,    // the navigation bar's home unless the main page shows; its book button
        BookGate,    // the book chooser, once the book record came: its entry into book 1
        BookSlot,    // book 1: the first slot whose panel offers its add button, and that button
        BookList,    // the hero choice: its candidate's select
        BookGiveUp,  // book 1 again, on the same slot: its give-up, until the record shows the level
        BookChest,   // the slot's small chest, when it is to be taken
        BookClose,   // the book's and the chooser's closes, back to the main page
        Home,     // back to the main page through the navigation bar shown
        Lottery,  // the main page's lottery button
        Draw,     // the lottery: its first hero draw
        Result,   // the draw's result overlay: its OK
        Leave,    // the lottery's navigation bar back to the main page
        Done,     // the road is walked; the game is closed after the play seconds
    };

    // `deadlineSeconds`: the whole road must be walked within this time of Start; `playSeconds`: how
    // long the last screen of the road stays before the game is closed.
    PlayDriver(double deadlineSeconds, double playSeconds, EndFunction onEnd, ClockFunction clock = {});
    ~PlayDriver();
    PlayDriver(const PlayDriver&) = delete;
    PlayDriver& operator=(const PlayDriver&) = delete;

    // Polls the run state once per stage frame from now on.
    void Start();
    // Puts the road at `step` once the main state is there (tests walk one part of the road).
    void StartAt(Road step) { m_road = step; }
    // One poll: the tap the current state's screen waits for once it shows, the deadline. The frame hook
    // calls it; tests may too.
    void Poll();

    bool Ended() const { return m_ended; }
    int LastState() const { return m_lastState; }
    Road Step() const { return m_road; }
    // Taps on the enter item that reached it since the login state was last entered.
    int EnterTaps() const { return m_enterTaps; }
    // Taps on the role creation screen's next button since the role creation state was last entered.
    int NextTaps() const { return m_nextTaps; }
    // Taps on the notice board's close button in the main state.
    int BoardCloses() const { return m_boardCloses; }
    // Taps that reached their button on the campaign road (map, chapter, fight, story, result, close).
    int RoadTaps() const { return m_roadTaps; }
    // Times GAME_EVENT_LEVELLIST_TIPS came while the driver ran: the fight opened the next chapter.
    int ChapterTips() const { return m_chapterTips; }

    // The name the login view gives its enter item.
    static constexpr const char* kEnterItemName = "enter item";
    // The selectors the road's buttons call.
    static constexpr const char* kNextSelector = "onNextPressed";
    static constexpr const char* kBoardCloseSelector = "onButtonClose";
    static constexpr const char* kNavFightSelector = "onNavg3";
    static constexpr const char* kChapterSelector = "titleCallBack";
    static constexpr const char* kFightSelector = "rushCallBack";
    static constexpr const char* kWinSelector = "onButtonSurewin";
    static constexpr const char* kListCloseSelector = "onbuttonClose";
    static constexpr const char* kStaySelector = "onButtonStay";
    static constexpr const char* kNavHomeSelector = "onNavg1";
    static constexpr const char* kBookSelector = "onButtonMB";
    static constexpr const char* kBookEntrySelector = "onButtonBookEntry";
    static constexpr const char* kSlotSelector = "onButtonSelect";  // the slots' and the hero list's
    static constexpr const char* kAddSelector = "onButtonAdd";
    static constexpr const char* kGiveUpSelector = "onButtonDecompose";
    static constexpr const char* kSmallChestSelector = "onButtonChest";
    static constexpr const char* kBookCloseSelector = "onButtonClose";
    static constexpr const char* kLotterySelector = "onButtonNiuDan";
    static constexpr const char* kDrawSelector = "onButtonJL1";
    static constexpr const char* kResultOkSelector = "onButtonOK";
    static constexpr const char* kNavLineupSelector = "onNavg2";
    static constexpr const char* kPictureSelector = "heroInfoCallBack";
    static constexpr const char* kDetailCloseSelector = "onButtonColse";
    static constexpr const char* kRankingSelector = "onButtonPHB";
    static constexpr const char* kLookInfoSelector = "onButtonLookInfo";
    static constexpr const char* kCompareRowSelector = "itemback";
    static constexpr const char* kCompareCloseSelector = "onbuttonCloseTeam";
    static constexpr const char* kRankCloseSelector = "onButtonClose";  // the ranking's and the hero detail's
    // The layout names of the road's screens.
    static constexpr const char* kMainPageLayout = "MainPage";
    static constexpr const char* kMapLayout = "leveSceneUI";
    static constexpr const char* kListLayout = "copyscene";
    static constexpr const char* kResultLayout = "battleresult";
    static constexpr const char* kBookGateLayout = "MagicBookGate";
    static constexpr const char* kBookLayout = "MagicBookMain";
    static constexpr const char* kBookListLayout = "MagicBookSelList";
    // The book the road fills.
    static constexpr int kBook = 1;
    static constexpr const char* kLotteryLayout = "NiuDan";
    static constexpr const char* kLineupLayout = "teamList";
    static constexpr const char* kDetailLayout = "heroInfo";
    static constexpr const char* kRankingLayout = "MultiRankList";
    static constexpr const char* kOtherHeroLayout = "OtherHeroInfo";
    // The line-up the road looks at: this many heroes, the starting one wearing two set pieces.
    static constexpr int kLineupHeroes = 2;
    static constexpr const char* kLevelUpLayout = "userUpgrade";
    // The line-up changes: the hero they add, move and take out (not in either line-up at first), the
    // empty position the formation moves it to, and the selectors they tap.
    static constexpr int kThirdHero = 50100;
    static constexpr int kThirdPosition = 3;
    static constexpr const char* kPickerLayout = "HeroReplace";
    static constexpr const char* kPickSelector = "onButtonTouchEvent";
    static constexpr const char* kFormationSelector = "onButtonTeam";
    static constexpr const char* kFormationListSelector = "onButtonList";
    static constexpr const char* kReplaceSelector = "onButtonReplace";
    static constexpr const char* kTakeOutSelector = "onButtonExitTeamA";
    static constexpr const char* kCompanionsSelector = "onButtonFriend";
    static constexpr const char* kCompanionOutSelector = "onButtonExitTeam";
    // The growth screens' names and the selectors the growth steps tap.
    static constexpr const char* kLevelUpScreen = "heroUpgrade";
    static constexpr const char* kAdvanceScreen = "heroToEvolve";
    static constexpr const char* kAwakeScreen = "EquipmentConsice";
    static constexpr const char* kLevelUpSelector = "onButtonUp";
    static constexpr const char* kBatchSelector = "onButtonBatch";
    static constexpr const char* kConfirmSelector = "onButtonConfirm";
    static constexpr const char* kLevelUpCloseSelector = "onButtonCancel";
    static constexpr const char* kAdvanceOpenSelector = "onButtonJinHua";
    static constexpr const char* kAdvanceSelector = "onButtonEvolve";
    static constexpr const char* kAdvanceCloseSelector = "onbuttonClose";
    static constexpr const char* kAwakeOpenSelector = "onButtonAwake";
    static constexpr const char* kAwakeSelector = "onButtonConsice";
    static constexpr const char* kAwakeCloseSelector = "onButtonClose";
    // The chapter the road plays.
    static constexpr int kChapter = 1;

private:
    // Taps `item` at its place, as a finger would, when it is shown and can be touched; true when the
    // tap reached it. `shot` names the picture taken just before, with shots on.
    bool TapWhenShown(stage::MenuButton* item, const char* what, const char* shot, double now);
    // The same for any touch node (a head icon, say): the tap reached it when `answered` holds after
    // it. Buttons count their own activations.
    bool TapWhenShown(stage::Node* node, const char* what, const char* shot, double now,
                      const std::function<bool()>& answered);
    // The line-up detail's steps of the road.
    void WalkLineup(double now);
    // The growth steps: level-up, advance and awakening of the starting hero.
    void WalkGrowth(double now);
    // The line-up changes' steps: the picker, the formation and the companions.
    void WalkLineupChanges(double now);
    // Drags `node` to the world point `to` through the stage's touches (press, moves, release) when it
    // shows; true when the drag went out. `shot` names the picture taken just before, with shots on.
    bool DragWhenShown(stage::Node* node, stage::Point to, const char* what, const char* shot, double now);
    // The other players' line-ups: the ranking, the rival's line-up compared, one of its heroes.
    void WalkRankings(double now);
    // The campaign road's step for this poll.
    void WalkRoad(double now);
    // The magic book road's step for this poll.
    void WalkBooks(double now);
    // The lottery's steps of the road: one draw and back to the main page.
    void WalkLottery(double now);
    void Advance(Road next, const char* line);
    // True while the step's screen shows without what the step needs; once that lasted too long the
    // run ends non-zero there, with a line why.
    bool Stalled(bool ready, double now, const char* why);
    // One line on the last screen of the road: the running scene and whether the screen is in it.
    void ReportScene(const char* layout, const char* what);
    // The level list's line on the played stage and the one after it.
    void ReportStages();
    void End(int code, const std::string& why);
    double Now() const;
    static void OnChapterTips(const tGameEventData* event, std::uint64_t self);
    static void OnTip(const tGameEventData* event, std::uint64_t self);

    double m_deadlineMs;
    double m_playMs;
    EndFunction m_onEnd;
    ClockFunction m_clock;
    double m_startMs = 0;
    int m_lastState = -1;
    int m_enterTaps = 0;
    int m_nextTaps = 0;
    int m_boardCloses = 0;
    int m_roadTaps = 0;
    int m_chapterTips = 0;
    Road m_road = Road::Board;
    int m_stageId = -1;         // the stage the road fights
    double m_nextTapMs = 0;     // a tap that did not reach its button is tried again then
    double m_mainAtMs = -1;     // when the main state came, -1 before
    double m_doneAtMs = -1;     // when the road was walked, -1 before
    double m_shownAtMs = -1;    // when the step's screen showed without what the step needs
    double m_stepAtMs = -1;     // when the road's step began
    int m_bookSlot = 1;         // the book's slot the road looks at, 1-based
    int m_bookLevel = -2;       // that slot's level when its give-up was tapped, -2 before
    bool m_bookTapped = false;  // the step's one tap (give-up, chest, batch) went out
    bool m_battleShot = false;  // the battle's picture was taken
    bool m_changeSent = false;  // the line-up change's tap or drag went out; its answer is awaited
    int m_growFrom = -1;        // the growth step's value (level, grow rate, stage) before its request
    std::size_t m_growUnits = 0;  // the level-up screen's units before its confirm
    std::string m_growName;       // the hero's name before the growth step's request
    int m_awakenedTips = 0;     // tips that told of an awakening since the driver started
    bool m_closeSent = false;   // the run ends at the next poll, once the request is on its way
    bool m_ended = false;
    bool m_tipsHeard = false;  // the handlers for the chapter tips and the tips are registered
    class Hook;
    Hook* m_hook = nullptr;  // the frame-update target, one reference held
};
