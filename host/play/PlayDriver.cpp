// The desktop play mode's driver: the entry, campaign and magic book roads played without a player, and
// the native that starts it.
#include "PlayDriver.h"

#include <jni.h>

#include <chrono>
#include <functional>
#include <vector>
#include <set>
#include <utility>

#include "BaseView.h"
#include "CopySceneManager.h"
#include "DataPool.h"
#include "DynamicLoadingUI.h"
#include "EventSystem.h"
#include "MagicBook/MagicBookRecords.h"
#include "MainGame.h"
#include "ObjectHero.h"
#include "OwnPlayer.h"
#include "PlayerData.h"
#include "ModalDialogView.h"
#include "RecruitData.h"
#include "SceneManger.h"
#include "SendPacket.h"
#include "UI.h"
#include "UISystem.h"
#include "UtilTools.h"
#include "campaign/CampaignLookups.h"
#include "campaign/leveSceneUIView.h"
#include "element/DialogLayer.h"
#include "element/HeroIcon.h"
#include "element/LogicTouchItem.h"
#include "hero/EquipmentConsiceUIView.h"
#include "hero/HeroReplaceUIView.h"
#include "hero/HeroToEvolveUIView.h"
#include "hero/HeroToUpgradeUIView.h"
#include "hero/HeroLookups.h"
#include "hero/HeroteamListUIView.h"
#include "hero/SmallFriendUIView.h"
#include "hero/TeamListUIView.h"
#include "entry/placardUIView.h"
#include "hero/MagicBookLookups.h"
#include "hero/MagicBookMainUIView.h"
#include "hero/OtherHeroInfoUIView.h"
#include "hero/TeamCompareUIView.h"
#include "OtherHeroData.h"
#include "ObjectSelf.h"
#include "ObjectManager.h"
#include "host/JniBackend.h"
#include "shop/niuDanUIView.h"
#include "stage/AssetCatalog.h"
#include "stage/Menu.h"
#include "stage/Object.h"
#include "stage/Scene.h"
#include "stage/Stage.h"
#include "stage/TouchRouter.h"
#include "system/Console.h"

namespace {

// After a tap the road waits this long before the next one: the screen answers within a few frames,
// and a tap that did not reach its button is tried again then.
constexpr double kTapRetryMs = 1000;
// Shorter than the retry wait because a story tap is not checked for an answer: the Fight step
// sends one, waits this long and sends the next while a dialogue layer is still there. Ten lines
// take about 3 s.
constexpr double kStoryTapMs = 300;  // the story dialogue's lines, tapped through at this pace
// A screen of the road that shows without the button the road needs for this long: the data or the
// screen it needs is not there (no campaign answers from the server, say); the run fails there.
constexpr double kStallMs = 3000;
// Counted from m_stepAtMs, which Advance() sets on entering the Battle step, so the opening of the
// battle is not what gets pictured.
constexpr double kBattleShotMs = 1000;  // into the battle, its picture with shots on

// Text ids (kind, id) the screens read that the development tables lack; each is named once.
std::set<std::pair<int, int>>& MissingTexts() {
    // Built at the first call, so the order in which the program's static objects start does not
    // matter. The set does more than avoid repeated log lines: End() turns a successful run into a
    // failed one when it is not empty.
    static std::set<std::pair<int, int>> missing;
    return missing;
}

// Installed as the missing-text hook by preparePlay. The hook hands over (id, kind) while the set
// stores (kind, id). insert().second is true for a new pair alone, so NoteMissingText(57, 1) logs
// LangUI.txt once and a repeat is silent; NoteMissingText(57, 2) is a different pair and logs
// Lang.txt.
void NoteMissingText(int id, int kind) {
    if (MissingTexts().insert({kind, id}).second)
        sys::ConsoleLog("play: text %d is missing from the development table %s", id,
                        kind == 1 ? "LangUI.txt" : "Lang.txt");
}

// The wording goes into the deadline failure in Poll(), where it tells at which step the run stood
// still. A new Road value needs a case here, or that message shows a question mark.
const char* StepName(PlayDriver::Road step) {
    using Road = PlayDriver::Road;
    // There is no default on purpose of the fallback below: compilers that check switches over
    // enumerations can then point at a step that was left out.
    switch (step) {
        case Road::Board:
            return "the notice board";
        case Road::Map:
            return "the main page's way to the chapter map";
        case Road::Chapter:
            return "the chapter map";
        case Road::Fight:
            return "the level list's fight";
        case Road::Battle:
            return "the battle and its result";
        case Road::List:
            return "the level list after the fight";
        case Road::Back:
            return "the chapter map again";
        case Road::Lineup:
            return "the line-up detail";
        case Road::Picture:
            return "the line-up detail's hero picture";
        case Road::Detail:
            return "the hero detail";
        case Road::Again:
            return "the line-up detail again";
        case Road::GrowUp:
            return "the line-up detail's level-up button";
        case Road::GrowBatch:
            return "the level-up screen's batch and confirm";
        case Road::GrowLeave:
            return "the level-up screen's cancel";
        case Road::GrowEvolve:
            return "the line-up detail's advance button";
        case Road::GrowAdvance:
            return "the advance screen's advance";
        case Road::GrowBack:
            return "the advance screen's close";
        case Road::GrowAwake:
            return "the line-up detail's awakening button";
        case Road::GrowAwaken:
            return "the awakening screen's awaken";
        case Road::GrowClose:
            return "the awakening screen's close";
        case Road::LineupAdd:
            return "the line-up detail's add icon";
        case Road::LineupPick:
            return "the hero picker's pick for line-up 0";
        case Road::LineupTeam:
            return "the line-up detail's formation button";
        case Road::LineupDrag:
            return "the formation's drag";
        case Road::LineupBack:
            return "the formation's way back";
        case Road::LineupHead:
            return "the line-up detail's replace";
        case Road::LineupOut:
            return "the hero picker's take-out from line-up 0";
        case Road::LineupFriend:
            return "the line-up detail's companions button";
        case Road::FriendSlot:
            return "the companions' slot 1";
        case Road::FriendPick:
            return "the hero picker's pick for companion slot 1";
        case Road::FriendOpen:
            return "the companions' filled slot 1";
        case Road::FriendOut:
            return "the hero picker's take-out from companion slot 1";
        case Road::FriendLeave:
            return "the companions' way to the main page";
        case Road::RankPage:
            return "the main page's ranking button";
        case Road::RankRows:
            return "the ranking's rows";
        case Road::Compare:
            return "the line-up comparison";
        case Road::OtherHero:
            return "the rival's hero detail";
        case Road::CompareBack:
            return "the line-up comparison again";
        case Road::RankBack:
            return "the ranking again";
        case Road::BookPage:
            return "the main page's book button";
        case Road::BookGate:
            return "the book chooser's entry";
        case Road::BookSlot:
            return "the book's slot to fill";
        case Road::BookList:
            return "the hero choice";
        case Road::BookGiveUp:
            return "the book's give-up";
        case Road::BookChest:
            return "the slot's small chest";
        case Road::BookClose:
            return "the book's closes";
        case Road::Home:
            return "the way back to the main page";
        case Road::Lottery:
            return "the main page's lottery button";
        case Road::Draw:
            return "the lottery's draw";
        case Road::Result:
            return "the draw's result";
        case Road::Leave:
            return "the lottery's way back";
        case Road::Done:
            return "the end";
    }
    return "?";
}

// The first node under `node`, depth first in draw order, that `match` accepts.
stage::Node* FindUnder(stage::Node* node, const std::function<bool(stage::Node&)>& match) {
    // A null start is accepted so that callers can pass the view of a screen that does not show:
    // the search finds nothing, the tap helpers take the null result, and the poll passes without
    // a tap.
    if (!node) return nullptr;
    // The node itself is tested before its children, so a match on a parent hides matches below
    // it. Invisible nodes are visited as well; whoever needs a visible one tests that in `match`
    // or leaves it to TapWhenShown().
    if (match(*node)) return node;
    for (const stage::Ptr<stage::Node>& child : node->Children()) {
        if (stage::Node* found = FindUnder(child.Get(), match)) return found;
    }
    return nullptr;
}

// Asked for anew at each use, because the running scene changes between login, main page and
// battle; a stored pointer would go stale.
stage::Node* RunningScene() {
    return stage::Stage::Shared().RunningScene();
}

// The search stops at the first node with the name, whatever its class, and the cast follows. A
// name therefore has to belong to the button itself; a plain node of that name found earlier gives
// null.
stage::MenuButton* ButtonNamed(const std::string& name) {
    return dynamic_cast<stage::MenuButton*>(
        FindUnder(RunningScene(), [&name](stage::Node& node) { return node.Name() == name; }));
}

// Buttons a layout wires by selector carry no name of their own; code-made ones carry their
// selector's name too.
stage::MenuButton* ButtonCalling(const std::string& selector, stage::Node* under = RunningScene()) {
    // The class test is part of the match here, so nodes that are not buttons are passed over and
    // the search goes on. The default for `under` is evaluated at each call and means the current
    // scene, while an explicit null means nothing to search and gives null. A hidden button
    // matches too.
    return dynamic_cast<stage::MenuButton*>(FindUnder(under, [&selector](stage::Node& node) {
        auto* button = dynamic_cast<stage::MenuButton*>(&node);
        return button && button->SelectorName() == selector;
    }));
}

// Gives the screen's controller, shown or not. Null stands both for a UI system that does not
// exist yet and for a layout it does not know, and callers treat the two alike.
UI* Screen(const char* layout) {
    UISystem* ui = UISystem::GetSingletonPtr();
    return ui ? ui->getWndControl(layout) : nullptr;
}

// The screen's view when the screen shows and its view is on stage.
BaseView* ShownView(const char* layout) {
    // Three things have to hold: the controller says it shows, it has a view, and that view is on
    // stage. Testing one alone would let a step act on a screen that is still being put up or is
    // already leaving.
    UI* screen = Screen(layout);
    BaseView* view = screen && screen->isShow() ? screen->getView() : nullptr;
    return view && view->IsRunning() ? view : nullptr;
}

// Finds a controller by its class instead of its layout name, for screens without a layout name or
// whose name another screen shares. The first controller the cast accepts wins, so a class derived
// from T counts as well.
template <class T>
T* Controller() {
    UISystem* ui = UISystem::GetSingletonPtr();
    if (!ui) return nullptr;
    for (const std::unique_ptr<UI>& screen : ui->getAllUI()) {
        if (auto* typed = dynamic_cast<T*>(screen.get())) return typed;
    }
    return nullptr;
}

// The waiting indicator is up while a request has no answer yet; it swallows every touch.
bool Waiting() {
    // A missing loading screen counts as not waiting, so the road is not held up before that
    // screen is created. The tap, drag and story paths ask this before sending a touch; a touch
    // sent meanwhile would be spent on the indicator.
    const DynamicLoadingUI* loading = Controller<DynamicLoadingUI>();
    return loading && loading->isShow();
}

// Null until the data pool exists; PlayedStage() and ReportStages() carry that null on instead of
// dereferencing it.
CopySceneManager* Campaign() {
    DataPool* pool = DataPool::GetSingletonPtr();
    return pool ? pool->getCopySceneManager() : nullptr;
}

// The stage the road fights: the played chapter's newest stage (the first one on a new account), else
// its first stage; null while the model has none.
CopyScene* PlayedStage() {
    // The choice follows the model's state at the moment of the call. With statuses 2, 2, 1, 0 the
    // third stage is returned; with no status 1 at all the first one is. After a won fight the
    // answer can differ, which is why the Fight step keeps the id in m_stageId.
    CopySceneManager* campaign = Campaign();
    CopySceneGroup* chapter = campaign ? campaign->getCopySceneGroupById(PlayDriver::kChapter) : nullptr;
    if (!chapter || chapter->getScenes().empty()) return nullptr;
    for (const auto& stage : chapter->getScenes()) {
        if (stage->getStatus() == 1) return stage.get();
    }
    return chapter->getScenes().front().get();
}

// The chapter's button on the shown map.
stage::MenuButton* ChapterButton(stage::Node* map) {
    // The map's items are matched by the id of the chapter they carry, not by position, so the
    // order in which they are drawn does not matter. An item without a chapter is skipped before
    // its id is read.
    auto* item = dynamic_cast<SceneItem*>(FindUnder(map, [](stage::Node& node) {
        auto* chapter = dynamic_cast<SceneItem*>(&node);
        return chapter && chapter->chapter() && chapter->chapter()->getId() == PlayDriver::kChapter;
    }));
    return item ? item->button() : nullptr;
}

// The fight button of the list's row whose stage is `stage`.
stage::MenuButton* FightButton(stage::Node* list, const CopyScene* stage) {
    // Rows share one selector, so the stage pointer kept as the button's user data tells them
    // apart. It is compared by identity: `stage` has to be the model's own object, not a copy. The
    // null test keeps a button without user data from matching a null stage.
    return dynamic_cast<stage::MenuButton*>(FindUnder(list, [stage](stage::Node& node) {
        auto* button = dynamic_cast<stage::MenuButton*>(&node);
        return button && button->SelectorName() == PlayDriver::kFightSelector && stage &&
               button->UserData() == stage;
    }));
}

// The chapter-cleared prompt's questions (the chest's, then the next chapter's) over the list.
ModalDialogView* Prompt(stage::Node* list) {
    // Class and tag both have to fit, so another kind of modal dialog standing over the list is
    // not answered as if it were one of these questions.
    return dynamic_cast<ModalDialogView*>(FindUnder(list, [](stage::Node& node) {
        return dynamic_cast<ModalDialogView*>(&node) && (node.Tag() == 203 || node.Tag() == 204);
    }));
}

}  // namespace

// The target under which the scheduler knows the driver: Start() schedules Poll() with it, and
// UnscheduleAll() with the same object stops the polling. It holds no state of the run.
class PlayDriver::Hook : public stage::Object {
public:
    Hook() { TrackAs("PlayDriver::Hook"); }
};

// The times come in seconds and are kept in milliseconds, the unit of the clock: 1.5 becomes 1500.
// A clock passed in must therefore count milliseconds, and must not go below zero, since a
// negative time marks "not yet" in m_mainAtMs and m_shownAtMs. Nothing runs before Start().
PlayDriver::PlayDriver(double deadlineSeconds, double playSeconds, EndFunction onEnd, ClockFunction clock)
    : m_deadlineMs(deadlineSeconds * 1000.0),
      m_playMs(playSeconds * 1000.0),
      m_onEnd(std::move(onEnd)),
      m_clock(std::move(clock)) {
    // The steady clock does not jump when the system time is set, so waits and the deadline keep
    // their length. Its starting point is arbitrary, which is why the log prints differences from
    // m_startMs.
    if (!m_clock) {
        m_clock = [] {
            using namespace std::chrono;
            return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
        };
    }
}

// The event handlers and the scheduled lambda hold a bare pointer to this driver. Both ties have
// to be cut here, or the next event or frame would call into freed memory. The handlers are
// removed with the same function and pointer they were registered with.
PlayDriver::~PlayDriver() {
    if (m_tipsHeard) {
        if (EventSystem* events = EventSystem::GetSingletonPtr())
        {
            events->UnRegisterEventFunctionHandle(GAME_EVENT_LEVELLIST_TIPS, OnChapterTips,
                                                  reinterpret_cast<std::uintptr_t>(this));
            events->UnRegisterEventFunctionHandle(GAME_EVENT_TIP_UPDATA, OnTip, reinterpret_cast<std::uintptr_t>(this));
        }
    }
    // Unscheduling comes before the release because the hook is the key the scheduler knows the
    // update by. Release() then gives back the reference the driver holds from `new`.
    if (m_hook) {
        stage::Stage::Shared().GetScheduler().UnscheduleAll(m_hook);
        m_hook->Release();
    }
}

double PlayDriver::Now() const {
    return m_clock();
}

// Sets the zero point for the deadline and for the times in the log, then ties the driver to the
// frame loop and to the events. It returns at once; the road is walked by the polls that follow.
void PlayDriver::Start() {
    m_startMs = Now();
    sys::ConsoleLog("play: driving the road (walked within %.0f s, then %.1f s on its last screen)",
                    m_deadlineMs / 1000.0, m_playMs / 1000.0);
    if (!m_hook) m_hook = new Hook();
    // The frame time handed to the lambda is ignored, since the waits are measured with m_clock. A
    // poll must therefore not assume how much time has passed since the one before.
    stage::Stage::Shared().GetScheduler().ScheduleUpdate(m_hook, 0, [this](float) { Poll(); });
    EventSystem* events = EventSystem::GetSingletonPtr();
    // The flag keeps a second Start() from registering the handlers twice, which would count one
    // tip as two. It is taken from the first registration and stands for both in the destructor.
    // Without an event system nothing is heard, and the awakening step, which needs a tip, ends in
    // a stall.
    if (!m_tipsHeard && events) {
        m_tipsHeard = events->RegisterEventFunctionHandle(GAME_EVENT_LEVELLIST_TIPS, OnChapterTips,
                                                          reinterpret_cast<std::uintptr_t>(this));
        events->RegisterEventFunctionHandle(GAME_EVENT_TIP_UPDATA, OnTip, reinterpret_cast<std::uintptr_t>(this));
    }
}

// The event system passes the driver back as an integer, so the pointer is rebuilt from it. The
// count and the log line record the event; the road itself moves on by what the screens show.
void PlayDriver::OnChapterTips(const tGameEventData*, std::uint64_t self) {
    auto* driver = reinterpret_cast<PlayDriver*>(static_cast<std::uintptr_t>(self));
    if (driver->m_ended) return;
    ++driver->m_chapterTips;
    sys::ConsoleLog("play: GAME_EVENT_LEVELLIST_TIPS: the fight opened the next chapter");
}

// Counts one particular tip for the GrowAwaken step. Other tips come through the same event and
// are told apart by their text.
void PlayDriver::OnTip(const tGameEventData* event, std::uint64_t self) {
    auto* driver = reinterpret_cast<PlayDriver*>(static_cast<std::uintptr_t>(self));
    if (driver->m_ended || !event || event->args.empty()) return;
    // The tip the awakening screen gives once its animation of a new stage has played.
    const std::string awakened = campaignui::UiText(EquipmentConsiceUIView::kAwakenedTip);
    // The text is looked up in the table and may be missing there. Without the test for empty, a
    // tip with empty text would then count as the awakening's.
    if (!awakened.empty() && event->args.front() == awakened) ++driver->m_awakenedTips;
}

// One round per stage update, in a fixed order: note a new run state, tap through login and role
// creation, finish a requested close, walk the road, and last check the deadline. The Done branch
// returns before the deadline check, so the time spent on the last screen does not count against
// the time allowed for walking.
void PlayDriver::Poll() {
    if (m_ended) return;
    MainGame* mainGame = MainGame::GetSingletonPtr();
    // -1 stands for a game object that does not exist yet. It takes part in the comparison below
    // like a real state, and the deadline message shows it if the game never came up.
    const int state = mainGame ? mainGame->GetGameMainProState() : -1;
    if (state != m_lastState) {
        m_lastState = state;
        sys::ConsoleLog("play: run state %d after %.2f s", state, (Now() - m_startMs) / 1000.0);
        switch (state) {
            case MainGame::LOGIN:
                // The login screen builds itself; its enter item is tapped once it shows.
                m_enterTaps = 0;
                // Lifts the retry wait left by a tap on the screen before, so the enter item can
                // be tapped on the first poll that finds it. The tap count starts again too, which
                // lets a later return to the login state be handled like the first.
                m_nextTapMs = 0;
                break;
            case MainGame::CREATE_ROLE:
                // The role creation screen builds itself with a proposed name; its next button is
                // tapped once it shows.
                m_nextTaps = 0;
                // Same reset as for the login: a tap sent there less than a second ago must not
                // delay this screen's button.
                m_nextTapMs = 0;
                break;
            case MainGame::MAIN:
                // The main state is entered again after a battle; the test keeps the time of the
                // first entry. From then on m_mainAtMs also opens the road below, and stays set
                // while the battle runs.
                if (m_mainAtMs < 0) {
                    m_mainAtMs = Now();
                    sys::ConsoleLog("play: main state reached in %.2f s", (m_mainAtMs - m_startMs) / 1000.0);
                }
                break;
            default:
                break;
        }
    }

    const double now = Now();
    // TapWhenShown() adds 1 when the tap reached the item and 0 otherwise. The lookup and the tap
    // are thus repeated on later polls until one has worked, and then stop.
    if (state == MainGame::LOGIN && m_enterTaps == 0)
        m_enterTaps += TapWhenShown(ButtonNamed(kEnterItemName), "the enter item", "tap-enter-item.png", now);
    // Looked up by selector, since a button wired by a layout has no name to search for. The
    // counting is the same as for the enter item.
    if (state == MainGame::CREATE_ROLE && m_nextTaps == 0)
        m_nextTaps += TapWhenShown(ButtonCalling(kNextSelector), "next", "tap-next.png", now);
    // m_closeSent was set in an earlier poll, so a frame lies between the request and the end of
    // the run. Ending in the same poll would stop the frames before the request was written.
    if (m_closeSent) {
        // The network tick of this frame has written the close request; nothing else is done.
        End(0, "closed the game after " + std::to_string(static_cast<int>(m_playMs)) +
                   " ms on the road's last screen");
        return;
    }
    // Once the main state was reached the road is walked in other states too, since the Battle
    // step runs in one. The step can become Done inside this call, so the next test stands on its
    // own instead of being an else.
    if (m_mainAtMs >= 0 && m_road != Road::Done) WalkRoad(now);
    if (m_road == Road::Done) {
        // With m_playMs at 5000 the first poll at least 5 s after Done writes the report and asks
        // for the close. Until then the polls return here and leave the last screen alone.
        if (now - m_doneAtMs >= m_playMs) {
            // Asks for the most specific screen first and falls back to the main page, so the
            // report names the screen the road actually ended on.
            if (ShownView(kLineupLayout))
                ReportScene(kLineupLayout, "the line-up detail");
            else if (ShownView(kMapLayout))
                ReportScene(kMapLayout, "the chapter map");
            else if (ShownView(kListLayout))
                ReportScene(kListLayout, "the level list");
            else
                ReportScene(kMainPageLayout, "the main page");
            SendLogicPacket::ASKCloseGame();
            // Makes the next poll take the End() branch above and keeps the close request from
            // being sent a second time.
            m_closeSent = true;
        }
        return;
    }
    // Counted from Start(), so login, role creation and battle all use up the same allowance.
    // Steps that wait without Stalled(), such as a battle whose result does not come, are bounded
    // by this check alone.
    if (now - m_startMs >= m_deadlineMs) {
        End(1, "the road was not walked within " + std::to_string(static_cast<int>(m_deadlineMs / 1000.0)) +
                   " s; the last run state was " + std::to_string(m_lastState) + ", the road's step " +
                   StepName(m_road));
    }
}

// The single way from one step to the next. It frees the next tap, clears the stall timer and
// starts the step's own clock, so nothing timed on the old screen reaches into the new step.
// m_changeSent and m_bookTapped are left as they are; the walkers that use them clear them
// themselves.
void PlayDriver::Advance(Road next, const char* line) {
    m_road = next;
    m_nextTapMs = 0;
    m_shownAtMs = -1;
    m_stepAtMs = Now();
    // Starts the stay on the last screen that Poll() measures against m_playMs.
    if (next == Road::Done) m_doneAtMs = m_stepAtMs;
    sys::ConsoleLog("play: %s after %.2f s", line, (Now() - m_startMs) / 1000.0);
}

// True tells the caller to do nothing more in this poll, both while the wait still runs and after
// it has failed the run. The wait counts from the step's first poll that was not ready: if that
// was at 1000, a poll at 3500 waits on and one at 4000 calls End(1).
bool PlayDriver::Stalled(bool ready, double now, const char* why) {
    if (ready) return false;
    if (m_shownAtMs < 0) m_shownAtMs = now;
    if (now - m_shownAtMs < kStallMs) return true;
    End(1, std::string(why) + "; the campaign road stops here");
    return true;
}

// Handles one step per call and sends at most one tap. The steps share a pattern: first look
// whether the screen the last tap should open is there, and advance on that evidence; otherwise
// tap the button that opens it. A tap that was lost is so repeated, and a screen that is already
// open is not tapped for.
void PlayDriver::WalkRoad(double now) {
    const int state = m_lastState;
    switch (m_road) {
        case Road::Board: {
            // The enter answer asks for the notice board; it shows over the main page once.
            const placardUI* board = Controller<placardUI>();
            // The controller can exist outside the main state; nothing is judged before that
            // state, since the board belongs over the main page.
            if (state != MainGame::MAIN) return;
            if (board && board->isShow()) {
                m_boardCloses += TapWhenShown(ButtonCalling(kBoardCloseSelector), "the notice board's close",
                                              "tap-board-close.png", now);
                return;
            }
            // Either a close tap got through, or fristShow has gone false without a board in
            // sight. While it is still true and no board shows, the step waits, because a board
            // appearing later would cover the button the next step taps.
            if (m_boardCloses > 0 || !placardUI::fristShow) Advance(Road::Map, "the main page shows");
            return;
        }
        case Road::Map: {
            if (ShownView(kMapLayout)) {
                Advance(Road::Chapter, "the chapter map shows");
                return;
            }
            BaseView* mainPage = ShownView(kMainPageLayout);
            // The search starts at the main page's view, since other screens carry a navigation
            // bar with the same selectors.
            if (state == MainGame::MAIN && mainPage)
                m_roadTaps += TapWhenShown(ButtonCalling(kNavFightSelector, mainPage),
                                           "the navigation bar's fight", "tap-nav-fight.png", now);
            return;
        }
        case Road::Chapter: {
            if (ShownView(kListLayout)) {
                Advance(Road::Fight, "the level list shows");
                return;
            }
            BaseView* map = ShownView(kMapLayout);
            // No map in view is not counted as a stall: the screen may still be changing. The
            // stall timer starts with a map that shows without an enabled button for the chapter.
            if (!map) return;
            stage::MenuButton* chapter = ChapterButton(map);
            if (Stalled(chapter && chapter->IsEnabled(), now, "the chapter map has no open chapter 1"))
                return;
            m_roadTaps += TapWhenShown(chapter, "chapter 1", "tap-chapter.png", now);
            return;
        }
        case Road::Fight: {
            // Tested before the list, because the list leaves the stage when the battle begins and
            // the lines below would then just return.
            if (state == MainGame::BATTLE) {
                Advance(Road::Battle, "the battle plays");
                return;
            }
            BaseView* list = ShownView(kListLayout);
            if (!list) return;
            CopyScene* stage = PlayedStage();
            if (Stalled(stage != nullptr, now, "chapter 1 has no stages")) return;
            if (FindUnder(list,
                          [](stage::Node& node) { return dynamic_cast<DialogLayer*>(&node) != nullptr; })) {
                // The story before the chapter's last stage: each tap shows its next line.
                if (now < m_nextTapMs || Waiting()) return;
                // The middle of the window, for example (480, 320) in a window of 960 by 640.
                const stage::Size window = stage::Stage::Shared().WindowSize();
                const stage::Point at{window.width / 2.0f, window.height / 2.0f};
                sys::ConsoleLog("play: tapping the story dialogue at (%.0f, %.0f) after %.2f s", at.x, at.y,
                                (now - m_startMs) / 1000.0);
                // A press and a release at the same point, with the same touch number, make one
                // tap. The Ended phase must follow, or the touch would stay down for the later
                // ones.
                stage::Stage::Shared().Touches().Dispatch(stage::TouchPhase::Began, 0, at);
                stage::Stage::Shared().Touches().Dispatch(stage::TouchPhase::Ended, 0, at);
                m_nextTapMs = now + kStoryTapMs;
                ++m_roadTaps;
                return;
            }
            // Kept from the first choice on. After the fight PlayedStage() may name the next
            // stage, while the report and the message about a lost fight need the one that was
            // played.
            if (m_stageId < 0) m_stageId = stage->getId();
            stage::MenuButton* fight = FightButton(list, stage);
            if (Stalled(fight && fight->IsEnabled(), now,
                        "the level list has no open fight on chapter 1's newest stage"))
                return;
            m_roadTaps += TapWhenShown(fight, "the newest stage's fight", "tap-fight.png", now);
            return;
        }
        case Road::Battle: {
            // State and list are both needed: the state alone can change before the list is back
            // on stage. The stages are reported here because the model now holds the fight's
            // outcome.
            if (state == MainGame::MAIN && ShownView(kListLayout)) {
                Advance(Road::List, "the level list shows again");
                ReportStages();
                return;
            }
            BaseView* result = ShownView(kResultLayout);
            if (!result) {
                // The battle as it plays: a pop-up in front of it would leave it out of the shots.
                stage::Stage& stage = stage::Stage::Shared();
                // Taken once per run, and just when a shot folder is set; the flag keeps the later
                // polls of the same battle from writing the file again.
                if (!m_battleShot && now - m_stepAtMs >= kBattleShotMs && !stage.ShotFolder().empty()) {
                    m_battleShot = true;
                    stage.RenderToFile(stage.ShotFolder() + "battle.png");
                }
                return;
            }
            // The search by selector also finds a button that is hidden, so its presence alone
            // proves nothing. Only when it is on stage and visible does it mean a lost fight, and
            // the run then ends instead of tapping a confirm that is not shown.
            stage::MenuButton* lost = ButtonCalling("onReturnPressed", result);
            if (lost && lost->IsRunning() && lost->isVisibleTransfer(false)) {
                End(1, "the fight on stage " + std::to_string(m_stageId) + " was lost");
                return;
            }
            m_roadTaps += TapWhenShown(ButtonCalling(kWinSelector, result), "the fight result's confirm",
                                       "tap-result.png", now);
            return;
        }
        case Road::List: {
            // The map in view proves that the list's close has worked. What follows goes from
            // front to back: level-up pop-up, question, the list's own panel, then the close.
            // Whatever lies on top has to be answered first, as it would take the tap meant for
            // the list.
            if (ShownView(kMapLayout)) {
                Advance(Road::Back, "the chapter map shows again");
                return;
            }
            BaseView* list = ShownView(kListLayout);
            if (!list) return;
            if (BaseView* levelUp = ShownView(kLevelUpLayout)) {
                // A fight that raised the level: the player confirms the pop-up over the list first.
                m_roadTaps += TapWhenShown(ButtonCalling(kWinSelector, levelUp), "the level-up pop-up's OK",
                                           "tap-level-up.png", now);
                return;
            }
            // The cancel is searched under the prompt, not under the whole list, so a button of
            // the same name elsewhere is not hit. Two questions in a row are handled by two polls,
            // as the prompt is looked up afresh.
            if (ModalDialogView* prompt = Prompt(list)) {
                // The chapter-cleared questions: the player stays on this chapter's list.
                auto* stay = dynamic_cast<stage::MenuButton*>(
                    FindUnder(prompt, [](stage::Node& node) { return node.Name() == "cancel"; }));
                m_roadTaps +=
                    TapWhenShown(stay, "the chapter-cleared question's cancel", "tap-prompt.png", now);
                return;
            }
            // The chapter-cleared panel of the list's own: stay on this chapter.
            stage::MenuButton* stay = ButtonCalling(kStaySelector, list);
            // The panel's button can be found while the panel is hidden. Without the visibility
            // test this branch would return on such polls and the list would not be closed.
            if (stay && stay->IsRunning() && stay->isVisibleTransfer(false)) {
                m_roadTaps += TapWhenShown(stay, "the chapter-cleared panel's stay", "tap-stay.png", now);
                return;
            }
            m_roadTaps += TapWhenShown(ButtonCalling(kListCloseSelector, list), "the level list's close",
                                       "tap-close.png", now);
            return;
        }
        case Road::Back: {
            // Opening the line-up detail ends the campaign part; from here WalkLineup() takes over
            // with the same kind of steps.
            if (ShownView(kLineupLayout)) {
                Advance(Road::Lineup, "the line-up detail shows");
                return;
            }
            BaseView* map = ShownView(kMapLayout);
            if (map)
                m_roadTaps += TapWhenShown(ButtonCalling(kNavLineupSelector, map), "the navigation bar's line-up",
                                           "tap-lineup.png", now);
            return;
        }
        case Road::Lineup:
        case Road::Picture:
        case Road::Detail:
        case Road::Again:
            WalkLineup(now);
            return;
        case Road::GrowUp:
        case Road::GrowBatch:
        case Road::GrowLeave:
        case Road::GrowEvolve:
        case Road::GrowAdvance:
        case Road::GrowBack:
        case Road::GrowAwake:
        case Road::GrowAwaken:
        case Road::GrowClose:
            WalkGrowth(now);
            return;
        case Road::LineupAdd:
        case Road::LineupPick:
        case Road::LineupTeam:
        case Road::LineupDrag:
        case Road::LineupBack:
        case Road::LineupHead:
        case Road::LineupOut:
        case Road::LineupFriend:
        case Road::FriendSlot:
        case Road::FriendPick:
        case Road::FriendOpen:
        case Road::FriendOut:
        case Road::FriendLeave:
            WalkLineupChanges(now);
            return;
        case Road::RankPage:
        case Road::RankRows:
        case Road::Compare:
        case Road::OtherHero:
        case Road::CompareBack:
        case Road::RankBack:
            WalkRankings(now);
            return;
        case Road::Home:
        case Road::Lottery:
        case Road::Draw:
        case Road::Result:
        case Road::Leave:
            WalkLottery(now);
            return;
        case Road::Done:
            return;
        // The steps from BookPage to BookClose come here. A new Road value without a case of its
        // own would land here as well, be ignored by WalkBooks(), and leave the run standing until
        // the deadline.
        default:
            WalkBooks(now);
            return;
    }
}

namespace {

// The shown button under `under` calling the selector; null when none shows.
stage::MenuButton* ShownButtonCalling(const std::string& selector, stage::Node* under) {
    // Visibility belongs to the match here, so a hidden button earlier in draw order does not end
    // the search and a visible one behind it is still found. ButtonCalling() would return the
    // hidden one, and the tap would be refused on each poll.
    return dynamic_cast<stage::MenuButton*>(FindUnder(under, [&selector](stage::Node& node) {
        auto* button = dynamic_cast<stage::MenuButton*>(&node);
        return button && button->SelectorName() == selector && button->isVisibleTransfer(false);
    }));
}

// Slot i's button on the book screen (tag 10000 + i).
stage::MenuButton* SlotButton(stage::Node* book, int slot) {
    // The slots share one selector, so the tag picks the slot: slot 3 carries the tag base plus 3.
    // Null means that the book screen draws no such slot.
    return dynamic_cast<stage::MenuButton*>(FindUnder(book, [slot](stage::Node& node) {
        auto* button = dynamic_cast<stage::MenuButton*>(&node);
        return button && button->SelectorName() == PlayDriver::kSlotSelector &&
               button->Tag() == MagicBookMainUIView::kSlotTagBase + slot;
    }));
}

// The record of the book's slot i (1-based); null before the record came or for no such slot.
const MagicBook* BookSlotRecord(int slot) {
    // Slots count from 1 and the keys from 0, so slot 1 reads keys[0]. With four keys, slots 0 and
    // 5 give null. The keys are read anew at each call, since the record can be replaced by an
    // answer from the server.
    const std::vector<int> keys = magicbook::SlotKeys(PlayDriver::kBook);
    if (slot < 1 || slot > static_cast<int>(keys.size())) return nullptr;
    return magicbook::SlotRecord(PlayDriver::kBook, keys[static_cast<std::size_t>(slot - 1)]);
}

}  // namespace

namespace {

// The comparison's view while it shows: its guide name is the chapter map's, so it is found by class.
TeamCompareUIView* ShownComparison() {
    // The static cast rests on the controller having been found by its class, which builds this
    // kind of view. The tests for shown and on stage are those of ShownView().
    const TeamCompareUI* screen = Controller<TeamCompareUI>();
    auto* view = screen && screen->isShow() ? static_cast<TeamCompareUIView*>(screen->getView()) : nullptr;
    return view && view->IsRunning() ? view : nullptr;
}

// The comparison's hero rows of one side, in row order.
std::vector<TeamItem*> ComparisonRows(TeamCompareUIView& compare, bool other) {
    // The parity of the tag tells the side: with tags 0, 1, 2, 3, asking for the rival gives rows
    // 1 and 3, and asking for the own side gives 0 and 2. Direct children alone are looked at, in
    // their stored order.
    std::vector<TeamItem*> rows;
    if (!compare.actionNode) return rows;
    for (const stage::Ptr<stage::Node>& child : compare.actionNode->Children()) {
        auto* row = dynamic_cast<TeamItem*>(child.Get());
        if (row && (row->Tag() % 2 == 1) == other) rows.push_back(row);
    }
    return rows;
}

// A ranked player's portrait whose GUID is not the player's own; null when the ranking lists none.
stage::MenuButton* RivalPortrait(stage::Node* ranking) {
    // Without the player's own object there is no GUID to compare, and the first portrait that has
    // one is accepted. Since the selector is tested before the GUID is read, user data of another
    // type on some other button is not dereferenced.
    const DataPool* pool = DataPool::GetSingletonPtr();
    const ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    const ObjectSelf* self = objects ? objects->getSelf() : nullptr;
    return dynamic_cast<stage::MenuButton*>(FindUnder(ranking, [self](stage::Node& node) {
        auto* button = dynamic_cast<stage::MenuButton*>(&node);
        const auto* guid = button ? static_cast<const X_GUID*>(button->UserData()) : nullptr;
        return button && button->SelectorName() == PlayDriver::kLookInfoSelector && guid &&
               (!self || *guid != self->GetGUID());
    }));
}

}  // namespace

// Goes in through ranking, comparison and the rival's hero, and comes back out in reverse. The
// four screens are looked up once at the top, because a step needs both the screen it taps and the
// one it waits for, and null simply means not shown.
void PlayDriver::WalkRankings(double now) {
    BaseView* mainPage = ShownView(kMainPageLayout);
    BaseView* ranking = ShownView(kRankingLayout);
    TeamCompareUIView* compare = ShownComparison();
    auto* detail = dynamic_cast<OherHeroInfoUIView*>(ShownView(kOtherHeroLayout));
    switch (m_road) {
        case Road::RankPage: {
            if (ranking) {
                Advance(Road::RankRows, "the ranking shows");
                return;
            }
            if (mainPage) {
                m_roadTaps += TapWhenShown(ButtonCalling(kRankingSelector, mainPage), "the main page's ranking",
                                           "tap-ranking.png", now);
                return;
            }
            // The line-up detail (or another screen with the navigation bar): its home button.
            m_roadTaps += TapWhenShown(ShownButtonCalling(kNavHomeSelector, RunningScene()),
                                       "the navigation bar's home", "tap-nav-home.png", now);
            return;
        }
        case Road::RankRows: {
            if (compare) {
                // Both sides are counted from the rows on screen, so the step checks that the
                // rival's line-up was drawn, not just that the screen opened. An empty rival side
                // is given the stall time, as the rows may follow the screen; the own side is
                // merely logged.
                const std::size_t own = ComparisonRows(*compare, false).size();
                const std::size_t other = ComparisonRows(*compare, true).size();
                if (Stalled(other > 0, now, "the comparison shows no hero of the rival")) return;
                sys::ConsoleLog("play: the comparison shows %zu own and %zu other heroes", own, other);
                Advance(Road::Compare, "the comparison shows");
                return;
            }
            if (!ranking) return;
            stage::MenuButton* rival = RivalPortrait(ranking);
            if (Stalled(rival != nullptr, now, "the ranking lists no rival")) return;
            m_roadTaps += TapWhenShown(rival, "the rival's portrait", "tap-rank-portrait.png", now);
            return;
        }
        case Road::Compare: {
            if (detail) {
                const DataPool* pool = DataPool::GetSingletonPtr();
                const OtherHeroData* other = pool ? pool->getOtherHeroData() : nullptr;
                // May be null when the detail shows without a hero; the log then says so and the
                // road goes on.
                ObjectHero* hero = detail->heroInView();
                sys::ConsoleLog("play: %s's %s in view", other ? other->name.c_str() : "?",
                                hero ? hero->GetName(-1).c_str() : "no hero");
                Advance(Road::OtherHero, "the rival's hero detail shows");
                return;
            }
            if (!compare) return;
            // The rows are collected in this poll because the screen may have rebuilt them.
            // front() on an empty vector is undefined, hence the test before it.
            const std::vector<TeamItem*> rows = ComparisonRows(*compare, true);
            stage::MenuButton* first = rows.empty() ? nullptr : ButtonCalling(kCompareRowSelector, rows.front());
            if (Stalled(first != nullptr, now, "the comparison's rival row has no details button")) return;
            m_roadTaps += TapWhenShown(first, "the rival's first hero", "tap-compare-row.png", now);
            return;
        }
        case Road::OtherHero: {
            // The detail being gone is not enough: between two screens neither may be on stage.
            // The step waits until the comparison is seen again.
            if (!detail) {
                if (compare) Advance(Road::CompareBack, "the comparison shows again");
                return;
            }
            // The ranking's close uses the same selector, so the search is confined to the
            // detail's view; from the scene's root it could find the ranking's button underneath.
            m_roadTaps += TapWhenShown(ButtonCalling(kRankCloseSelector, detail), "the rival's hero detail's close",
                                       "tap-other-close.png", now);
            return;
        }
        case Road::CompareBack: {
            if (compare) {
                m_roadTaps += TapWhenShown(ButtonCalling(kCompareCloseSelector, compare), "the comparison's close",
                                           "tap-compare-close.png", now);
                return;
            }
            // Both screens have to be on stage: the ranking lies over the main page, and the next
            // step closes it and expects the main page behind it.
            if (ranking && mainPage) Advance(Road::RankBack, "the main page and the ranking show again");
            return;
        }
        case Road::RankBack: {
            if (ranking) {
                m_roadTaps += TapWhenShown(ButtonCalling(kRankCloseSelector, ranking), "the ranking's close",
                                           "tap-rank-close.png", now);
                return;
            }
            if (mainPage) Advance(Road::BookPage, "the other players' line-ups are walked");
            return;
        }
        default:
            return;
    }
}

// Opens a book, looks for a slot that can be filled, puts a hero in, gives him up, takes the small
// chest and closes again. m_bookSlot is the candidate slot, m_bookLevel its level before the
// change, and m_bookTapped says that a request is out, so the step waits for the new record
// instead of tapping again.
void PlayDriver::WalkBooks(double now) {
    const std::string slot = "book " + std::to_string(kBook) + " slot " + std::to_string(m_bookSlot);
    switch (m_road) {
        case Road::BookPage: {
            if (ShownView(kBookGateLayout)) {
                Advance(Road::BookGate, "the book chooser shows");
                return;
            }
            if (BaseView* mainPage = ShownView(kMainPageLayout)) {
                m_roadTaps += TapWhenShown(ButtonCalling(kBookSelector, mainPage), "the main page's book",
                                           "tap-book.png", now);
                return;
            }
            // The chapter map (or another screen with the navigation bar): its home button.
            m_roadTaps += TapWhenShown(ShownButtonCalling(kNavHomeSelector, RunningScene()),
                                       "the navigation bar's home", "tap-nav-home.png", now);
            return;
        }
        case Road::BookGate: {
            if (ShownView(kBookLayout)) {
                Advance(Road::BookSlot, "book 1 shows");
                return;
            }
            BaseView* gate = ShownView(kBookGateLayout);
            if (!gate) return;
            // The entry is not tapped before the record has come, since the book's slots and
            // levels are read from it later on.
            if (Stalled(magicbook::Record() != nullptr, now, "the book chooser got no book record")) return;
            m_roadTaps += TapWhenShown(ButtonCalling(kBookEntrySelector, gate), "the book chooser's entry",
                                       "tap-book-entry.png", now);
            return;
        }
        case Road::BookSlot: {
            if (ShownView(kBookListLayout)) {
                Advance(Road::BookList, "the hero choice shows");
                return;
            }
            BaseView* book = ShownView(kBookLayout);
            // The pause after a tap matters here beyond avoiding double taps: the code below
            // passes to the next slot when it sees no add button. Judged right after the tap, a
            // good slot could be skipped before its panel was built.
            if (!book || now < m_nextTapMs) return;
            // Fails the run when the candidates are used up. With five keys, m_bookSlot reaches 6
            // after the fifth slot was passed over, and no later poll can bring it back.
            if (Stalled(m_bookSlot <= static_cast<int>(magicbook::SlotKeys(kBook).size()), now,
                        "book 1 has no slot whose next level a free hero can fill"))
                return;
            // Another slot's panel is open, or none: the slot is tapped first, and a later poll,
            // with the index matching, looks for the add button.
            if (MagicBookMainUIView::CREATE_LAYER_INDEX != m_bookSlot) {
                stage::MenuButton* button = SlotButton(book, m_bookSlot);
                if (!button) {
                    ++m_bookSlot;  // not in the table: the slot list ends before it
                    return;
                }
                m_roadTaps += TapWhenShown(button, slot.c_str(), "tap-book-slot.png", now);
                return;
            }
            // No visible add button means this slot cannot be filled now. The retry pause has
            // already run out at this point, so the next poll can tap the following slot at once.
            stage::MenuButton* add = ShownButtonCalling(kAddSelector, book);
            if (!add) {
                ++m_bookSlot;
                return;
            }
            // The level is read before the hero choice opens, so that BookGiveUp can tell the
            // server's answer from the old record. -1 marks a slot without a record.
            const MagicBook* record = BookSlotRecord(m_bookSlot);
            m_bookLevel = record ? magicbook::LevelOf(*record) : -1;
            m_roadTaps += TapWhenShown(add, "the slot's add", "tap-book-add.png", now);
            return;
        }
        case Road::BookList: {
            BaseView* book = ShownView(kBookLayout);
            BaseView* list = ShownView(kBookListLayout);
            // The closed list alone does not prove a choice. The visible give-up button on the
            // book does, as it stands for the hero now placed in the slot.
            if (!list) {
                if (book && ShownButtonCalling(kGiveUpSelector, book))
                    Advance(Road::BookGiveUp, "book 1 shows the chosen hero");
                return;
            }
            // The same selector serves the slots on the book behind the list; the search under the
            // list's view keeps the two apart.
            stage::MenuButton* select = ShownButtonCalling(kSlotSelector, list);
            if (Stalled(select != nullptr, now, "the hero choice offers no hero")) return;
            m_roadTaps += TapWhenShown(select, "the hero choice's select", "tap-book-select.png", now);
            return;
        }
        case Road::BookGiveUp: {
            BaseView* book = ShownView(kBookLayout);
            if (!book) return;
            const MagicBook* record = BookSlotRecord(m_bookSlot);
            // Exactly one level more than before counts as the answer: from level 2 the record has
            // to say 3. m_bookTapped is part of the test so that a record changed for some other
            // reason, before the tap, does not pass for it.
            if (m_bookTapped && record && magicbook::LevelOf(*record) == m_bookLevel + 1) {
                sys::ConsoleLog("play: %s level %d to %d", slot.c_str(), m_bookLevel, m_bookLevel + 1);
                m_bookTapped = false;
                Advance(Road::BookChest, "book 1 shows the slot one level higher");
                return;
            }
            if (m_bookTapped) {
                // The result of Stalled() does not matter here, because the poll ends either way;
                // the call runs the timer and fails the run when the record stays unchanged too
                // long.
                Stalled(false, now, "the give-up brought no record with the slot one level higher");
                return;
            }
            // Set by the outcome of the tap: a tap that did not reach the button leaves it false
            // and is tried again, and one that did is not repeated, so the request goes out once.
            m_bookTapped = TapWhenShown(ShownButtonCalling(kGiveUpSelector, book), "the book's give-up",
                                        "tap-book-give-up.png", now);
            m_roadTaps += m_bookTapped;
            return;
        }
        case Road::BookChest: {
            BaseView* book = ShownView(kBookLayout);
            if (!book) return;
            const MagicBook* record = BookSlotRecord(m_bookSlot);
            const int chest = record ? magicbook::SmallChestOf(*record) : -1;
            // A slot whose chest is not waiting to be taken needs no tap, and the road goes
            // straight on. This is tested before the first tap alone; afterwards the same state is
            // the expected answer and is handled below.
            if (!m_bookTapped && chest != magicbook::kChestToTake) {
                sys::ConsoleLog("play: %s small chest already taken", slot.c_str());
                Advance(Road::BookClose, "the slot's chest is done");
                return;
            }
            // Taken as done from the record, not from the tap: the chest's state must have changed
            // to taken. The flag is cleared here because Advance() leaves it alone.
            if (m_bookTapped && chest == magicbook::kChestTaken) {
                sys::ConsoleLog("play: %s small chest taken", slot.c_str());
                m_bookTapped = false;
                Advance(Road::BookClose, "the slot's chest is done");
                return;
            }
            if (m_bookTapped) {
                Stalled(false, now, "the small chest's request brought no record with the chest taken");
                return;
            }
            m_bookTapped = TapWhenShown(ShownButtonCalling(kSmallChestSelector, book),
                                        "the slot's small chest", "tap-book-chest.png", now);
            m_roadTaps += m_bookTapped;
            return;
        }
        case Road::BookClose: {
            // The book lies over its chooser, so it is closed first and the chooser on a later
            // poll. Both closes share a selector, which is why the search starts at the view that
            // is on top.
            BaseView* top = ShownView(kBookLayout);
            const char* what = "the book's close";
            if (!top) {
                top = ShownView(kBookGateLayout);
                what = "the book chooser's close";
            }
            if (top) {
                m_roadTaps +=
                    TapWhenShown(ButtonCalling(kBookCloseSelector, top), what, "tap-book-close.png", now);
                return;
            }
            if (ShownView(kMainPageLayout)) Advance(Road::Home, "the magic book road is walked");
            return;
        }
        default:
            return;
    }
}

// Draws once in the lottery and returns to the main page, which makes the road Done. The view is
// cast with a check, so `lottery` is null both when the screen does not show and when its view is
// of another class.
void PlayDriver::WalkLottery(double now) {
    BaseView* mainPage = ShownView(kMainPageLayout);
    auto* lottery = dynamic_cast<niuDanUIView*>(ShownView(kLotteryLayout));
    switch (m_road) {
        case Road::Home: {
            if (mainPage) {
                Advance(Road::Lottery, "the main page shows again");
                return;
            }
            // Needed when another screen is still in front. After the book steps the main page
            // normally shows already, and the test above passes without a tap.
            stage::MenuButton* home = ButtonCalling(kNavHomeSelector);
            if (Stalled(home != nullptr, now, "no navigation bar leads to the main page")) return;
            m_roadTaps += TapWhenShown(home, "the navigation bar's main page", "tap-nav-home.png", now);
            return;
        }
        case Road::Lottery: {
            if (lottery) {
                Advance(Road::Draw, "the lottery shows");
                return;
            }
            // A main page that is not in view gives a null button here and so runs the stall timer
            // as well, unlike the steps that return early while their screen is missing.
            stage::MenuButton* open = ButtonCalling(kLotterySelector, mainPage);
            if (Stalled(open != nullptr, now, "the main page has no lottery button")) return;
            m_roadTaps += TapWhenShown(open, "the main page's lottery", "tap-lottery.png", now);
            return;
        }
        case Road::Draw: {
            // The overlay is the layer that carries the draw's result; its presence shows that the
            // answer came, so no second draw is tapped.
            if (lottery && lottery->overlay()) {
                Advance(Road::Result, "the draw's result shows");
                return;
            }
            stage::MenuButton* draw = lottery ? ButtonCalling(kDrawSelector, lottery) : nullptr;
            if (Stalled(draw != nullptr, now, "the lottery has no hero draw")) return;
            m_roadTaps += TapWhenShown(draw, "the first hero draw", "tap-draw.png", now);
            return;
        }
        case Road::Result: {
            stage::MenuButton* ok = lottery && lottery->overlay()
                                        ? ButtonCalling(kResultOkSelector, lottery->overlay())
                                        : nullptr;
            if (Stalled(ok != nullptr, now, "the draw's result has no OK")) return;
            const DataPool* pool = DataPool::GetSingletonPtr();
            const RecruitData* recruit = pool ? pool->getRecruitData() : nullptr;
            // Ids and numbers are copied before the tap. The OK button's handler runs inside
            // TapWhenShown() and may change the data, while the log line is meant to tell what the
            // shown result was.
            const std::vector<int> ids = recruit ? recruit->getTableID() : std::vector<int>{};
            const std::vector<int> copies = recruit ? recruit->getNum() : std::vector<int>{};
            if (!TapWhenShown(ok, "the result's OK", "tap-result-ok.png", now)) return;
            ++m_roadTaps;
            // Empty lists are logged as -1 and 0 instead of being read. The ending follows the
            // number: 1 gives "copy", while 0 and 3 give "copies".
            sys::ConsoleLog("play: the draw gave %d, %d cop%s", ids.empty() ? -1 : ids[0],
                            copies.empty() ? 0 : copies[0], !copies.empty() && copies[0] == 1 ? "y" : "ies");
            Advance(Road::Leave, "the lottery's controls are back");
            return;
        }
        case Road::Leave: {
            if (mainPage) {
                Advance(Road::Done, "the main page shows after the lottery");
                return;
            }
            // The lottery has a navigation bar of its own, and the search stays within it. The
            // main page coming into view afterwards is what completes the road.
            stage::MenuButton* home = lottery ? ButtonCalling(kNavHomeSelector, lottery) : nullptr;
            if (Stalled(home != nullptr, now, "the lottery's navigation bar has no main page")) return;
            m_roadTaps += TapWhenShown(home, "the lottery's main page", "tap-lottery-home.png", now);
            return;
        }
        default:
            return;
    }
}

void PlayDriver::WalkLineup(double now) {
    // An unchecked cast: it relies on this layout's view being of that class. Null passes through,
    // and the steps below test for it.
    auto* lineup = static_cast<HeroteamListUIView*>(ShownView(kLineupLayout));
    BaseView* detail = ShownView(kDetailLayout);
    switch (m_road) {
        case Road::Lineup: {
            if (!lineup) return;
            const int shown = static_cast<int>(lineup->pager().Shown().size());
            ObjectHero* starting = shown > 0 ? lineup->pager().Shown()[0] : nullptr;
            // The timer runs until the pager holds enough heroes and the first entry is set, as
            // the screen may show before its heroes do. Past this point `starting` can be
            // dereferenced.
            if (Stalled(shown >= kLineupHeroes && starting, now, "the line-up detail shows fewer than two heroes"))
                return;
            if (lineup->currentIndex() != 0) {
                // A head icon is not a menu button and has no activation count, so the answer is
                // judged by its effect: the pager's current index becoming 0. The step advances on
                // a later poll.
                HeroIcon* icon = lineup->pager().Icon(0);
                m_roadTaps += TapWhenShown(icon, "the starting hero's head icon", "tap-hero-icon.png", now,
                                           [lineup] { return lineup->currentIndex() == 0; });
                return;
            }
            // The pieces the starting hero wears, and how many of them carry the set ring.
            int worn = 0;
            // A comparison adds 1 or 0, which makes the loop count the filled slots.
            for (int slot = 0; slot < ObjectHero::kEquipSlots; ++slot) worn += starting->GetEquip(slot, true) != nullptr;
            // Rings are counted as children with the ring's tag on the equipment layer. Two worn
            // pieces with two rings log "both ringed"; two pieces with one ring, or a single
            // ringed piece, log "not all ringed". The result is reported and does not stop the
            // road.
            int ringed = 0;
            if (stage::Node* layer = lineup->equipLayer())
                for (const auto& child : layer->Children())
                    ringed += child->Tag() == HeroteamListUIView::kSetRingTag;
            sys::ConsoleLog("play: the line-up detail shows %d heroes; the starting hero wears %d pieces of one "
                            "set, %s",
                            shown, worn, ringed == worn && worn >= 2 ? "both ringed" : "not all ringed");
            Advance(Road::Picture, "the starting hero is in view");
            return;
        }
        case Road::Picture: {
            if (detail) {
                Advance(Road::Detail, "the hero detail shows");
                return;
            }
            if (!lineup) return;
            // The search is limited to the first hero's page, since the pages of the others hold
            // pictures with the same selector. Without a strip the page is null and nothing is
            // tapped.
            stage::Node* page = lineup->pager().Strip() ? lineup->pager().Strip()->pageNode(0) : nullptr;
            m_roadTaps += TapWhenShown(ButtonCalling(kPictureSelector, page), "the starting hero's picture",
                                       "tap-picture.png", now);
            return;
        }
        case Road::Detail: {
            // Waits for the line-up detail as well, because the next step works on it at once.
            if (!detail) {
                if (lineup) Advance(Road::Again, "the line-up detail shows again");
                return;
            }
            m_roadTaps += TapWhenShown(ButtonCalling(kDetailCloseSelector, detail), "the hero detail's close",
                                       "tap-detail-close.png", now);
            return;
        }
        case Road::Again:
            if (lineup) Advance(Road::GrowUp, "the campaign road is walked");
            return;
        default:
            return;
    }
}

// Three screens follow one pattern: open from the line-up detail, send a change, wait for the
// server's answer, close. m_growFrom keeps the value before the change and m_changeSent says that
// it is under way; the answer is recognised by the hero's value no longer being the kept one.
void PlayDriver::WalkGrowth(double now) {
    auto* lineup = static_cast<HeroteamListUIView*>(ShownView(kLineupLayout));
    auto* levelUp = static_cast<HeroToUpgradeUIView*>(ShownView(kLevelUpScreen));
    auto* advance = static_cast<HeroToEvolveUIView*>(ShownView(kAdvanceScreen));
    auto* awake = static_cast<EquipmentConsiceUIView*>(ShownView(kAwakeScreen));
    // Wraps Advance() to clear the flags of the finished step. Left set, m_changeSent would make
    // the next screen wait for the answer to a change that was not sent there.
    const auto next = [this](Road step, const char* line) {
        m_changeSent = false;
        m_bookTapped = false;
        m_growFrom = -1;
        Advance(step, line);
    };
    // A growth screen closed: the line-up detail in front again.
    const auto back = [&](BaseView* screen, Road step, const char* line) {
        // Moves on once the screen is gone and the line-up detail is back. The close steps call it
        // before their tap; as the tap needs the screen, a poll does one or the other.
        if (!screen && lineup) next(step, line);
    };
    // From the line-up detail with the starting hero in view, the button opening a growth screen.
    const auto open = [&](BaseView* screen, const char* selector, const char* what, const char* shot, Road step,
                          const char* line) {
        if (screen) {
            next(step, line);
            return;
        }
        if (!lineup) return;
        // Another hero may be in view when the detail comes back. The icon is tapped first and the
        // button on a later poll, when the index is 0, so that the growth screen opens for the
        // starting hero.
        if (lineup->currentIndex() != 0) {
            m_roadTaps += TapWhenShown(lineup->pager().Icon(0), "the starting hero's head icon", "tap-hero-icon.png",
                                       now, [lineup] { return lineup->currentIndex() == 0; });
            return;
        }
        m_roadTaps += TapWhenShown(ButtonCalling(selector, lineup), what, shot, now);
    };
    switch (m_road) {
        case Road::GrowUp:
            open(levelUp, kLevelUpSelector, "the line-up detail's level-up", "tap-hero-level-up.png", Road::GrowBatch,
                 "the level-up screen shows");
            return;
        case Road::GrowBatch: {
            if (!levelUp) return;
            ObjectHero* hero = levelUp->hero();
            // Tested first, because after the confirm the old conditions, such as a filled unit
            // list, no longer need to hold. Three signs are required together: the hero's level
            // changed, the screen shows that level, and fewer units are listed. From level 5 with
            // 12 units, level 7 shown with 4 units left passes.
            if (m_changeSent) {
                // Rebuilt from the answer: the hero's new level shown with fewer units.
                const bool rebuilt = hero && hero->GetLevel() != m_growFrom && levelUp->shownLevel() == hero->GetLevel() &&
                                     levelUp->units().size() < m_growUnits;
                if (Stalled(rebuilt, now, "the level-up screen is not rebuilt with the hero's new level")) return;
                sys::ConsoleLog("play: level-up: %s level %d to %d", m_growName.c_str(), m_growFrom,
                                hero->GetLevel());
                next(Road::GrowLeave, "the level-up is answered");
                return;
            }
            if (Stalled(hero && !levelUp->units().empty(), now, "the level-up screen lists no experience units")) return;
            // Nothing is ticked yet, so the batch button comes before the confirm. m_bookTapped
            // serves here as the mark that it was tapped: if the selection is still empty then, a
            // second tap would not help and the stall timer decides.
            if (levelUp->selected().empty()) {
                if (m_bookTapped) {
                    Stalled(false, now, "the level-up screen's batch ticks no unit");
                    return;
                }
                m_bookTapped = TapWhenShown(ButtonCalling(kBatchSelector, levelUp), "the level-up screen's batch",
                                            "tap-batch.png", now);
                m_roadTaps += m_bookTapped;
                return;
            }
            // Taken before the confirm is tapped, since the tap may already change the hero. If
            // the tap misses, the next poll simply takes the values again.
            m_growFrom = hero->GetLevel();
            m_growName = hero->GetName(-1);
            m_growUnits = levelUp->units().size();
            m_changeSent = TapWhenShown(ButtonCalling(kConfirmSelector, levelUp), "the level-up screen's confirm",
                                        "tap-confirm.png", now);
            m_roadTaps += m_changeSent;
            return;
        }
        case Road::GrowLeave:
            // Acts just when the screen is gone; the two taps that follow need it in view, so
            // nothing is tapped after the step has moved on.
            back(levelUp, Road::GrowEvolve, "the level-up screen closed");
            // The question lies over the screen and would catch a tap on its close, so it is
            // answered first. Its tag is looked up as a direct child of the screen, and a screen
            // that does not show gives no question.
            if (stage::Node* question = levelUp ? levelUp->ChildByTag(HeroToUpgradeUIView::kShopDialogTag) : nullptr) {
                // The last units used: the screen asks whether to go to the shop; the player stays.
                auto* stay = dynamic_cast<stage::MenuButton*>(
                    FindUnder(question, [](stage::Node& node) { return node.Name() == "cancel"; }));
                m_roadTaps += TapWhenShown(stay, "the empty bag's question's cancel", "tap-bag-question.png", now);
                return;
            }
            if (levelUp)
                m_roadTaps += TapWhenShown(ButtonCalling(kLevelUpCloseSelector, levelUp), "the level-up screen's cancel",
                                           "tap-level-up-close.png", now);
            return;
        case Road::GrowEvolve:
            open(advance, kAdvanceOpenSelector, "the line-up detail's advance", "tap-advance-open.png", Road::GrowAdvance,
                 "the advance screen shows");
            return;
        case Road::GrowAdvance: {
            if (!advance) return;
            ObjectHero* hero = advance->hero();
            // The grow rate can change while the animation still runs. The step waits until the
            // animation node is gone as well, since closing earlier would cut it off.
            if (m_changeSent) {
                // The answer's rebuild came and the burst played to its end.
                const bool done = hero && hero->GetGrowRate() != m_growFrom && !advance->armature();
                if (Stalled(done, now, "the advance screen does not show the answered advance")) return;
                sys::ConsoleLog("play: advance: %s grow rate %d to %d", m_growName.c_str(), m_growFrom,
                                hero->GetGrowRate());
                next(Road::GrowBack, "the advance is answered");
                return;
            }
            if (Stalled(hero && advance->material(), now, "the advance screen offers no material")) return;
            // Read before the tap, for the comparison in the branch above and for the log line
            // "from ... to ...".
            m_growFrom = hero->GetGrowRate();
            m_growName = hero->GetName(-1);
            m_changeSent = TapWhenShown(ButtonCalling(kAdvanceSelector, advance), "the advance screen's advance",
                                        "tap-advance.png", now);
            m_roadTaps += m_changeSent;
            return;
        }
        case Road::GrowBack:
            back(advance, Road::GrowAwake, "the advance screen closed");
            if (advance)
                m_roadTaps += TapWhenShown(ButtonCalling(kAdvanceCloseSelector, advance), "the advance screen's close",
                                           "tap-advance-close.png", now);
            return;
        case Road::GrowAwake:
            open(awake, kAwakeOpenSelector, "the line-up detail's awakening", "tap-awake-open.png", Road::GrowAwaken,
                 "the awakening screen shows");
            return;
        case Road::GrowAwaken: {
            if (!awake) return;
            const DataPool* pool = DataPool::GetSingletonPtr();
            // The hero is taken from the data pool's selection rather than from the screen, so it
            // can be null while the screen shows; both branches below include that in their stall
            // test.
            ObjectHero* hero = pool ? pool->selectHero : nullptr;
            if (m_changeSent) {
                // Two separate signs: the hero's stage changed in the model, and OnTip() heard the
                // tip that follows the animation. The first alone would pass before the screen had
                // finished showing it.
                const bool done = hero && hero->GetAwakeLevel() != m_growFrom && m_awakenedTips > 0;
                if (Stalled(done, now, "the awakening screen does not tell of the answered awakening")) return;
                sys::ConsoleLog("play: awakening: %s stage %d to %d", m_growName.c_str(), m_growFrom,
                                hero->GetAwakeLevel());
                next(Road::GrowClose, "the awakening is answered");
                return;
            }
            if (Stalled(hero && awake->nextStage(), now, "the awakening screen offers no next stage")) return;
            m_growFrom = hero->GetAwakeLevel();
            m_growName = hero->GetName(-1);
            // Cleared before the tap and not after it, so a tip left from earlier does not count,
            // while one raised during the tap still does.
            m_awakenedTips = 0;
            m_changeSent = TapWhenShown(ButtonCalling(kAwakeSelector, awake), "the awakening screen's awaken",
                                        "tap-awake.png", now);
            m_roadTaps += m_changeSent;
            return;
        }
        case Road::GrowClose:
            // Leads into the line-up changes, which are walked from the same line-up detail.
            back(awake, Road::LineupAdd, "the hero growth is walked");
            if (awake)
                m_roadTaps += TapWhenShown(ButtonCalling(kAwakeCloseSelector, awake), "the awakening screen's close",
                                           "tap-awake-close.png", now);
            return;
        default:
            return;
    }
}

namespace {

// The view of a shown screen that has no layout name, when it is on stage.
template <class View, class Screen>
View* ShownViewOf() {
    // The view is cast without a check, so View has to be the class that Screen builds; a
    // mismatched pair of template arguments would compile and then misbehave.
    Screen* screen = Controller<Screen>();
    BaseView* view = screen && screen->isShow() ? screen->getView() : nullptr;
    return view && view->IsRunning() ? static_cast<View*>(view) : nullptr;
}

// Null is simply not the third hero, which lets callers pass empty slots, missing user data and
// empty selections without a test of their own.
bool IsThirdHero(const ObjectHero* hero) {
    return hero && hero->GetTableID() == PlayDriver::kThirdHero;
}

// The first node under `under` of the class whose user data number `accept` takes.
template <class T>
T* NumberedUnder(stage::Node* under, const std::function<bool(int)>& accept) {
    // The class is tested first, so the number is read from nodes of class T alone and `accept`
    // does not see others. The outer cast then cannot fail on a node that was found.
    return dynamic_cast<T*>(FindUnder(under, [&accept](stage::Node& node) {
        return dynamic_cast<T*>(&node) && accept(heroui::NumberOf(&node));
    }));
}

// The picker's pick button of the third hero's row.
stage::MenuButton* ThirdHeroPick(stage::Node* picker) {
    // The rows share the pick selector; the hero kept as user data tells them apart. The selector
    // test comes before the cast, so user data of another type is not read as a hero.
    return dynamic_cast<stage::MenuButton*>(FindUnder(picker, [](stage::Node& node) {
        auto* button = dynamic_cast<stage::MenuButton*>(&node);
        return button && button->SelectorName() == PlayDriver::kPickSelector &&
               IsThirdHero(static_cast<const ObjectHero*>(button->UserData()));
    }));
}

// The position in the pager, from 0; -1 when he is not shown. Callers test for the negative value
// before using it as an index.
int ThirdHeroIndex(const std::vector<ObjectHero*>& shown) {
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (IsThirdHero(shown[i])) return static_cast<int>(i);
    return -1;
}

// Companion slot 1 on the screen is index 0 in the player's data. Null means an empty slot as well
// as a player that does not exist yet.
ObjectHero* CompanionOne() {
    const PlayerData* player = OwnPlayer();
    return player ? player->GetFriendTroops(0) : nullptr;
}

// For a node of 100 by 60 the local point (50, 30) is carried into stage coordinates, the ones in
// which touches are dispatched.
stage::Point WorldCentre(const stage::Node& node) {
    const stage::Size size = node.ContentSize();
    return node.ToWorldSpace(stage::Point{size.width / 2.0f, size.height / 2.0f});
}

}  // namespace

// Puts the third hero into line-up 0, drags him to another position, takes him out, then does the
// same with companion slot 1, so the line-up ends as it began. m_changeSent splits a changing step
// in two: before it the button is tapped, after it the answer is awaited on the rebuilt screen.
void PlayDriver::WalkLineupChanges(double now) {
    auto* lineup = static_cast<HeroteamListUIView*>(ShownView(kLineupLayout));
    auto* picker = static_cast<HeroReplaceUIView*>(ShownView(kPickerLayout));
    auto* formation = ShownViewOf<TeamListUIView, TeamListUI>();
    auto* companions = ShownViewOf<SmallFriendUIView, SmallFriendUI>();
    // Clears the mark of the finished change together with the step; otherwise the next step would
    // begin by waiting for an answer.
    const auto advance = [this](Road next, const char* line) {
        m_changeSent = false;
        Advance(next, line);
    };
    switch (m_road) {
        case Road::LineupAdd: {
            if (picker) {
                advance(Road::LineupPick, "the hero picker shows");
                return;
            }
            if (!lineup) return;
            // Icons carry a number, and one ending in 2 is taken for an open position: 2, 12 and
            // 32 match, 11 does not. The first match in draw order is used.
            HeroIcon* add = NumberedUnder<HeroIcon>(lineup->iconLayer(), [](int n) { return n % 10 == 2; });
            if (Stalled(add != nullptr, now, "the line-up detail offers no open position")) return;
            // The icon gives no activation count. The tap counts as answered when the pool holds
            // what the picker is opened with: the add-to-line-up purpose and no selected hero, as
            // the position is empty.
            m_roadTaps += TapWhenShown(add, "the line-up detail's first add icon", "tap-add-icon.png", now, [] {
                const DataPool* pool = DataPool::GetSingletonPtr();
                return pool && pool->replaceType == HeroReplaceUIView::kAddToLineup && !pool->selectHero;
            });
            return;
        }
        case Road::LineupPick: {
            if (m_changeSent) {
                // While the picker still shows, or the detail does not, the count is 0, so an old
                // view cannot pass for the answer. With two heroes before the pick, three
                // afterwards mean that the server's line-up was drawn.
                const int shown = lineup && !picker ? static_cast<int>(lineup->pager().Shown().size()) : 0;
                if (Stalled(shown == 3, now, "line-up 0 does not show the third hero after the pick")) return;
                sys::ConsoleLog("play: line-up 0 holds %d heroes", shown);
                advance(Road::LineupTeam, "the third hero stands in line-up 0");
                return;
            }
            if (!picker) return;
            stage::MenuButton* pick = ThirdHeroPick(picker);
            if (Stalled(pick != nullptr, now, "the hero picker does not list the third hero")) return;
            m_changeSent = TapWhenShown(pick, "the third hero's pick", "tap-pick.png", now);
            m_roadTaps += m_changeSent;
            return;
        }
        case Road::LineupTeam: {
            if (formation) {
                advance(Road::LineupDrag, "the formation shows");
                return;
            }
            if (lineup)
                m_roadTaps += TapWhenShown(ButtonCalling(kFormationSelector, lineup), "the line-up detail's formation",
                                           "tap-formation.png", now);
            return;
        }
        case Road::LineupDrag: {
            if (!formation) return;
            const TeamListUIView::Head& moved = formation->head(kThirdPosition);
            // Tested before any drag, and again on later polls, because the redrawn formation is
            // the proof of the move. The hero and the head's own position both have to fit.
            if (IsThirdHero(moved.hero) && moved.position == kThirdPosition) {
                // Redrawn from the stored line-up: head 3 is built at position 3 only from the answer.
                sys::ConsoleLog("play: the formation moved %s to position %d", moved.hero->GetName(-1).c_str(),
                                kThirdPosition);
                advance(Road::LineupBack, "the formation shows the answer");
                return;
            }
            // A drag was sent already. It is not repeated, as a second one could move the heroes
            // anew while the first answer is still on its way; the stall timer bounds the wait.
            if (m_changeSent) {
                Stalled(false, now, "the formation is not redrawn with the third hero at position 3");
                return;
            }
            // The head is searched over all positions, because where the third hero stands before
            // the drag depends on the position he was given when added.
            const TeamListUIView::Head* third = nullptr;
            for (int i = 0; i < TeamListUIView::kPositions; ++i)
                if (IsThirdHero(formation->head(i).hero)) third = &formation->head(i);
            // The marker of the target position supplies the point to drag to, so the gesture
            // follows the layout instead of fixed coordinates.
            stage::Sprite* marker = formation->mPos[kThirdPosition].Get();
            if (Stalled(third && third->head && marker, now, "the formation shows no head of the third hero")) return;
            m_changeSent = DragWhenShown(third->head.Get(), WorldCentre(*marker), "the third hero's head",
                                         "drag-head.png", now);
            return;
        }
        case Road::LineupBack: {
            // Once the formation's view has left: the line-up detail is rebuilt then.
            const TeamListUI* team = Controller<TeamListUI>();
            if (lineup && team && !team->getView()) {
                advance(Road::LineupHead, "the formation closed over the line-up detail");
                return;
            }
            if (formation)
                m_roadTaps += TapWhenShown(ButtonCalling(kFormationListSelector, formation), "the formation's list",
                                           "tap-formation-list.png", now);
            return;
        }
        case Road::LineupHead: {
            if (picker) {
                advance(Road::LineupOut, "the hero picker shows the current hero");
                return;
            }
            if (!lineup) return;
            // Looked up again rather than remembered, since the move in the formation can change
            // the order in which the detail lists the heroes.
            const int index = ThirdHeroIndex(lineup->pager().Shown());
            if (Stalled(index >= 0, now, "the line-up detail does not show the third hero")) return;
            // The replace button concerns the hero in view, so the third one is brought there
            // first; otherwise the picker would offer to take out another hero.
            if (lineup->currentIndex() != index) {
                m_roadTaps += TapWhenShown(lineup->pager().Icon(index), "the third hero's head icon", "tap-third-icon.png",
                                           now, [lineup, index] { return lineup->currentIndex() == index; });
                return;
            }
            m_roadTaps += TapWhenShown(ButtonCalling(kReplaceSelector, lineup), "the line-up detail's replace",
                                       "tap-replace.png", now);
            return;
        }
        case Road::LineupOut: {
            if (m_changeSent) {
                // The counterpart of the count after the pick: two heroes again, read from the
                // detail once the picker has closed.
                const int shown = lineup && !picker ? static_cast<int>(lineup->pager().Shown().size()) : 0;
                if (Stalled(shown == 2, now, "line-up 0 still holds the third hero after its take-out")) return;
                sys::ConsoleLog("play: line-up 0 holds %d heroes", shown);
                advance(Road::LineupFriend, "the third hero left line-up 0");
                return;
            }
            if (!picker) return;
            // The take-out is searched in the row of the current hero alone. Without that row
            // there is no button, and the stall test below reports it.
            stage::Node* row = picker->ChildByTag(HeroReplaceUIView::kCurrentRowTag);
            stage::MenuButton* out = row ? ButtonCalling(kTakeOutSelector, row) : nullptr;
            if (Stalled(out != nullptr, now, "the hero picker offers no take-out")) return;
            m_changeSent = TapWhenShown(out, "the current hero's take-out", "tap-take-out.png", now);
            m_roadTaps += m_changeSent;
            return;
        }
        case Road::LineupFriend: {
            if (companions) {
                advance(Road::FriendSlot, "the companions show");
                return;
            }
            if (lineup)
                m_roadTaps += TapWhenShown(ButtonCalling(kCompanionsSelector, lineup), "the line-up detail's companions",
                                           "tap-companions.png", now);
            return;
        }
        case Road::FriendSlot:
        case Road::FriendOpen: {
            // One block serves both visits to the slot, first empty and then filled. They differ
            // in the icon looked for, in the selection expected after the tap and in the step that
            // follows.
            const bool filled = m_road == Road::FriendOpen;
            if (picker) {
                advance(filled ? Road::FriendOut : Road::FriendPick, "the hero picker shows for companion slot 1");
                return;
            }
            if (!companions) return;
            // The numbers tell the states of slot 1 apart: 11 is the empty frame and 12 the slot
            // with a hero. Asking for the wrong state finds no icon, so a slot that was not
            // redrawn ends in a stall instead of a wrong tap.
            const int number = filled ? 12 : 11;
            HeroIcon* slot = NumberedUnder<HeroIcon>(companions->friendLayer(), [number](int n) { return n == number; });
            if (Stalled(slot != nullptr, now, filled ? "companion slot 1 shows no hero" : "companion slot 1 is not open"))
                return;
            m_roadTaps += TapWhenShown(slot, filled ? "companion slot 1's hero" : "companion slot 1's frame",
                                       filled ? "tap-companion.png" : "tap-companion-slot.png", now, [filled] {
                                           const DataPool* pool = DataPool::GetSingletonPtr();
                                           const bool picked = pool && pool->replaceType == HeroReplaceUIView::kCompanion &&
                                                               pool->selectPos == 1;
                                           // `picked` is false without a pool, so the pool is not
                                           // dereferenced then. A filled slot must hand over the
                                           // third hero, an empty one no hero at all.
                                           return picked && (filled ? IsThirdHero(pool->selectHero) : !pool->selectHero);
                                       });
            return;
        }
        case Road::FriendPick:
        case Road::FriendOut: {
            const bool out = m_road == Road::FriendOut;
            if (m_changeSent) {
                // The reverse of the numbers in the slot's own step, as this is the state after
                // the change: a pick should leave the filled icon 12, a take-out the empty frame
                // 11.
                const int number = out ? 11 : 12;
                const bool redrawn = companions && !picker &&
                                     NumberedUnder<HeroIcon>(companions->friendLayer(), [number](int n) { return n == number; });
                ObjectHero* held = CompanionOne();
                // Screen and model both have to agree. The icon alone does not say whose it is,
                // and the model alone does not show that the companions were redrawn.
                const bool done = redrawn && (out ? held == nullptr : IsThirdHero(held));
                if (Stalled(done, now, out ? "companion slot 1 still holds the third hero" : "companion slot 1 does not hold the third hero"))
                    return;
                if (out) {
                    sys::ConsoleLog("play: companion slot 1 is empty");
                    advance(Road::FriendLeave, "the line-up changes are undone");
                } else {
                    // `held` is not null here: this branch is reached when `done` was true, and
                    // for a pick that required the third hero.
                    sys::ConsoleLog("play: companion slot 1 holds %s", held->GetName(-1).c_str());
                    advance(Road::FriendOpen, "the third hero is companion 1");
                }
                return;
            }
            if (!picker) return;
            stage::Node* row = picker->ChildByTag(HeroReplaceUIView::kCurrentRowTag);
            // Taking out uses the current hero's row, picking uses the third hero's row in the
            // list; the missing-row case gives null and is left to the stall test.
            stage::MenuButton* button = out ? (row ? ButtonCalling(kCompanionOutSelector, row) : nullptr) : ThirdHeroPick(picker);
            if (Stalled(button != nullptr, now, out ? "the hero picker offers no take-out" : "the hero picker does not list the third hero"))
                return;
            m_changeSent = TapWhenShown(button, out ? "the companion's take-out" : "the third hero's pick for slot 1",
                                        out ? "tap-companion-out.png" : "tap-companion-pick.png", now);
            m_roadTaps += m_changeSent;
            return;
        }
        case Road::FriendLeave: {
            if (m_changeSent) {
                // The main page in front, the screen that takes the input.
                const UISystem* ui = UISystem::GetSingletonPtr();
                const UI* front = ui ? ui->getCurrentHanlerUi() : nullptr;
                // `front` is tested on its own first, because the lookup of the main page can be
                // null too and two nulls would compare as equal.
                if (Stalled(front && front == Screen(kMainPageLayout), now, "the main page does not come to the front"))
                    return;
                advance(Road::RankPage, "the line-up changes are walked");
                return;
            }
            // The companions' own bar: the screens under it keep bars of their own.
            if (!companions) return;
            m_changeSent = TapWhenShown(ButtonCalling(kNavHomeSelector, companions), "the navigation bar's home",
                                        "tap-nav-home.png", now);
            m_roadTaps += m_changeSent;
            return;
        }
        default:
            return;
    }
}

// True means that the gesture was sent, not that it had an effect: a drag has no counter to
// compare, so the caller looks at the redrawn formation instead. The conditions for being shown
// are those of TapWhenShown().
bool PlayDriver::DragWhenShown(stage::Node* node, stage::Point to, const char* what, const char* shot, double now) {
    if (now < m_nextTapMs) return false;
    if (!node || !node->IsRunning() || !node->isVisibleTransfer(false) || Waiting()) return false;
    stage::Stage& stage = stage::Stage::Shared();
    // Holds a reference for the length of the gesture, since a handler may remove the dragged node
    // from the stage while touches are still to be sent.
    const stage::Ptr<stage::Node> keep(node);
    const stage::Point from = WorldCentre(*node);
    sys::ConsoleLog("play: dragging %s from (%.0f, %.0f) to (%.0f, %.0f) after %.2f s", what, from.x, from.y, to.x, to.y,
                    (now - m_startMs) / 1000.0);
    if (!stage.ShotFolder().empty()) stage.RenderToFile(stage.ShotFolder() + shot);
    // The moves are spread evenly: from x 100 to 300 they land at 150, 200, 250 and 300. Jumping
    // straight to the end would give a handler that follows the finger no path to follow.
    constexpr int kMoves = 4;
    stage.Touches().Dispatch(stage::TouchPhase::Began, 0, from);
    for (int i = 1; i <= kMoves; ++i) {
        const float t = static_cast<float>(i) / kMoves;
        stage.Touches().Dispatch(stage::TouchPhase::Moved, 0, {from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)});
    }
    stage.Touches().Dispatch(stage::TouchPhase::Ended, 0, to);
    // Set after the gesture was sent. A call refused further up leaves the time alone, so it is
    // tried again on the next poll and not a second later.
    m_nextTapMs = now + kTapRetryMs;
    return true;
}

bool PlayDriver::TapWhenShown(stage::MenuButton* item, const char* what, const char* shot, double now) {
    // A disabled button, or one in a disabled menu, would swallow the tap without acting. Refusing
    // here sends no touch and starts no retry pause. A null item passes on and is refused by the
    // general form.
    if (item && !item->IsEnabled()) return false;
    auto* menu = dynamic_cast<stage::Menu*>(item ? item->Parent() : nullptr);
    if (menu && !menu->IsEnabled()) return false;
    // The button counts its activations; a count that differs after the tap shows that the touch
    // reached this very button and not something lying over it. The number is read before the
    // touch is sent.
    const unsigned before = item ? item->Activations() : 0;
    return TapWhenShown(item, what, shot, now, [item, before] { return item->Activations() != before; });
}

// The general form, used directly for nodes that are not menu buttons. `answered` is asked once,
// right after the release, so it has to test something the handler changes during the dispatch
// itself and not something that waits for the server.
bool PlayDriver::TapWhenShown(stage::Node* node, const char* what, const char* shot, double now,
                              const std::function<bool()>& answered) {
    if (now < m_nextTapMs) return false;
    // Shown: on stage with every ancestor visible.
    if (!node || !node->IsRunning() || !node->isVisibleTransfer(false)) return false;
    // A finger would only meet the waiting indicator: wait with the player until the answer came.
    if (Waiting()) return false;

    stage::Stage& stage = stage::Stage::Shared();
    const stage::Ptr<stage::Node> keep(node);  // its handler may take it off stage
    const stage::Size size = node->ContentSize();
    // The middle of the node carried into stage coordinates. It is computed before the press, as
    // the handler may move the node or take it away.
    const stage::Point at = node->ToWorldSpace(stage::Point{size.width / 2.0f, size.height / 2.0f});
    sys::ConsoleLog("play: tapping %s at (%.0f, %.0f) after %.2f s", what, at.x, at.y,
                    (now - m_startMs) / 1000.0);
    // The screen as the finger finds it: the shots show only screen changes, and a screen may be
    // complete only now.
    if (!stage.ShotFolder().empty()) stage.RenderToFile(stage.ShotFolder() + shot);
    // Handlers run inside these two calls, so screens can be closed and data replaced by the time
    // they return. Callers that need the old values read them before the tap.
    stage.Touches().Dispatch(stage::TouchPhase::Began, 0, at);
    stage.Touches().Dispatch(stage::TouchPhase::Ended, 0, at);
    // The screen answers the tap within a few frames; a second tap only when it did not.
    m_nextTapMs = now + kTapRetryMs;
    if (answered()) return true;
    // A missed tap returns false, so the caller's count stays as it was and a later poll, once the
    // pause has run out, taps again.
    sys::ConsoleLog("play: the tap did not reach %s; tapping again in %.0f s", what, kTapRetryMs / 1000.0);
    return false;
}

void PlayDriver::ReportStages() {
    CopySceneManager* campaign = Campaign();
    CopySceneGroup* chapter = campaign ? campaign->getCopySceneGroupById(kChapter) : nullptr;
    // Found by the id kept in the Fight step, since PlayedStage() may already name the next one.
    // Null covers both a missing chapter and an unknown id.
    const CopyScene* played = chapter ? chapter->getCopySceneById(m_stageId) : nullptr;
    const CopyScene* next = nullptr;
    if (chapter) {
        const auto& stages = chapter->getScenes();
        // Written as i + 1 < size() so that an empty list is not entered; size() - 1 would wrap
        // round to a huge unsigned number. For the last stage `next` stays null, and the line says
        // so.
        for (std::size_t i = 0; i + 1 < stages.size(); ++i) {
            if (stages[i].get() == played) next = stages[i + 1].get();
        }
    }
    if (!played) {
        sys::ConsoleLog("play: stage %d is not in chapter %d", m_stageId, kChapter);
        return;
    }
    std::string line = "play: stage " + std::to_string(played->getId()) + " status " +
                       std::to_string(played->getStatus()) + " with " + std::to_string(played->getStar()) +
                       " stars";
    if (next)
        line += "; stage " + std::to_string(next->getId()) + " status " + std::to_string(next->getStatus());
    else
        line += "; the chapter's last stage";
    sys::ConsoleLog("%s", line.c_str());
}

void PlayDriver::ReportScene(const char* layout, const char* what) {
    SceneManger* scenes = SceneManger::GetSingletonPtr();
    stage::Scene* running = scenes ? scenes->GetCurrentScene() : nullptr;
    UI* screen = Screen(layout);
    bool inScene = false;
    // Climbs from the view through its parents to see whether the running scene is among them. A
    // screen can say it shows while its view hangs elsewhere, and the line then tells "shown
    // outside it".
    for (const stage::Node* node = screen && screen->getView() ? screen->getView() : nullptr; node;
         node = node->Parent()) {
        inScene = inScene || node == running;
    }
    const stage::Node* view = screen ? screen->getView() : nullptr;
    // Reports without judging: a missing scene manager prints -1, and a missing view leaves its
    // class name out, so the line can be written whatever state the road ended in.
    sys::ConsoleLog("play: scene %d running, %s %s%s%s",
                    scenes ? static_cast<int>(scenes->GetCurrentStatus()) : -1, what,
                    view ? view->ClassName() : "", view ? " " : "",
                    inScene  ? "shown in it"
                    : screen ? "shown outside it"
                             : "not shown");
}

void PlayDriver::End(int code, const std::string& why) {
    // The first ending wins. The flag is set before the callback runs, so a call coming back from
    // there, or a stall and the deadline in one poll, cannot report twice. Poll() and the event
    // handlers test the same flag.
    if (m_ended) return;
    m_ended = true;
    // Stops further polls. The hook itself stays until the destructor, as this can be running
    // inside the scheduler's call to it.
    if (m_hook) stage::Stage::Shared().GetScheduler().UnscheduleAll(m_hook);
    sys::ConsoleLog("play: %s", why.c_str());
    sys::ConsoleLog("play: %zu pictures the screens asked for are not in the package; each stands as a box",
                    stage::Stage::Shared().Assets().StandInCount());
    // A road that was walked still fails with code 1 when texts were missing. A run that failed
    // already keeps its own code and reason, since that is the more useful message. The set
    // belongs to the process, so it also holds what earlier runs recorded.
    if (code == 0 && !MissingTexts().empty()) {
        const std::string missing = std::to_string(MissingTexts().size()) +
                                    " text ids read on the road are missing from the development tables";
        sys::ConsoleLog("play: %s", missing.c_str());
        if (m_onEnd) m_onEnd(1, missing);
        return;
    }
    if (m_onEnd) m_onEnd(code, why);
}

// ---- The play copy's native ----

namespace {

// Lives for the process and is never destroyed at exit: the stage it is scheduled on may be gone by
// then. It has unscheduled itself once the run ended.
PlayDriver* g_driver = nullptr;
jclass g_renderer = nullptr;  // global reference, taken at the first call

// Tells the host's renderer how the run ended; it stops its frames then.
void ReportEnd(int code, const std::string& why) {
    JNIEnv* env = host::CurrentEnv();
    // Without a Java environment on this thread, or before play() stored the class, nobody can be
    // told and the call is dropped.
    if (!env || !g_renderer) return;
    jmethodID ended = env->GetStaticMethodID(g_renderer, "playEnded", "(ILjava/lang/String;)V");
    // A failed method lookup leaves an exception pending, and most JNI calls are not allowed until
    // it is cleared. The clearing stands first in the condition so that it runs in either case.
    if (host::ClearPendingException(env, false) || !ended) {
        sys::ConsoleLog("play: the host has no playEnded; the run ends by its own deadline");
        return;
    }
    jstring text = env->NewStringUTF(why.c_str());
    // A static call, matching the stored class and the signature looked up above: an int and a
    // string, no result. An exception thrown by the Java side is cleared afterwards so that it
    // does not surface in the native code that continues.
    env->CallStaticVoidMethod(g_renderer, ended, static_cast<jint>(code), text);
    host::ClearPendingException(env, true);
    // Local references last until the native method returns to Java, so the string is given back
    // here. It can be null when it could not be created.
    if (text) env->DeleteLocalRef(text);
}

}  // namespace

// Before start-up: the package carries no art yet, so every picture the screens ask for stands as a
// box of the catalogue's default size; the enter item then has a place a tap can reach.
extern "C" JNIEXPORT void JNICALL Java_com_sarvane_game_DesktopRenderer_preparePlay(JNIEnv*, jclass) {
    stage::Stage::Shared().Assets().SetPermissive(true);
    stage::Stage::Shared().SpriteFrames().SetStandIns(true);
    sys::ConsoleLog("play: no art in the package; pictures stand as boxes");
    // Feeds the set that End() consults. Texts read before this call are not recorded, so it has
    // to come before the screens are built.
    UtilTools::SetMissingTextHook(NoteMissingText);
}

extern "C" JNIEXPORT void JNICALL Java_com_sarvane_game_DesktopRenderer_play(JNIEnv* env, jclass renderer,
                                                                             jdouble deadlineSeconds,
                                                                             jdouble playSeconds) {
    // The class handed in is a local reference, valid during this call alone, while ReportEnd()
    // needs it many frames later. The global reference is made once and reused by later calls.
    if (!g_renderer) g_renderer = static_cast<jclass>(env->NewGlobalRef(renderer));
    // A driver from an earlier call is removed before the new one is made: its destructor takes it
    // off the scheduler and the events, so two drivers do not tap at the same time. Deleting null
    // does nothing.
    delete g_driver;
    g_driver = new PlayDriver(deadlineSeconds, playSeconds, ReportEnd);
    g_driver->Start();
}
