// Event queue: the event table, equality, dedupe, the tick walk and handler changes during dispatch.
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EventSystem.h"

namespace {

using Args = std::vector<std::string>;

// A registered listener: writes "<label>:<id>[:args]" to the shared log, then runs its action.
struct Probe {
    std::string label;
    // Record dereferences this without a check, so a probe has to go through NewProbe, which sets
    // it, before it is registered.
    std::vector<std::string>* log = nullptr;
    // Record reads this at call time, so a test may set, replace or clear it after the probe is
    // registered. An empty action is skipped.
    std::function<void(const tGameEventData&)> action;
};

// The one handler function used for every probe: the user value carries the probe's address, so
// one function serves many listeners. An event 47 with arguments "a" and "b" reaching the probe
// "tip" is logged as "tip:47:a:b".
void Record(const tGameEventData* event, std::uint64_t user) {
    Probe* probe = reinterpret_cast<Probe*>(user);
    std::string entry = probe->label + ":" + std::to_string(event->define->id);
    for (const std::string& arg : event->args) entry += ":" + arg;
    // The entry goes into the log before the action runs. An event that the action dispatches at
    // once is therefore logged after the entry of the event that caused it.
    probe->log->push_back(entry);
    if (probe->action) probe->action(*event);
}

// The address doubles as the listener's identity: the same probe gives the same value each time,
// which is what lets an unregister call match an earlier registration. The probe must not move or
// die while it is registered.
std::uint64_t User(Probe& probe) {
    return reinterpret_cast<std::uint64_t>(&probe);
}

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_events = EventSystem::GetSingleton();
        // Ids have no definition before Initial, so registrations and pushes would be refused
        // without this call.
        m_events->Initial();
    }
    void TearDown() override {
        // The handlers hold raw probe addresses. The event system is released here, while m_probes
        // is still alive, because the fixture's members are destroyed only after TearDown.
        m_events->Release();
        EventSystem::ReleaseSingleton();
    }

    // A probe that logs to the test's log; it lives as long as the test.
    Probe& NewProbe(const std::string& label) {
        // Each probe has its own heap allocation, so growing the vector moves only the pointers
        // and the addresses already handed out by User stay valid.
        m_probes.push_back(std::make_unique<Probe>());
        Probe& probe = *m_probes.back();
        probe.label = label;
        probe.log = &m_log;
        return probe;
    }
    // Creates a probe and registers it in one step. The reference is returned so that a test can
    // attach an action afterwards.
    Probe& Listen(int id, const std::string& label) {
        Probe& probe = NewProbe(label);
        EXPECT_TRUE(m_events->RegisterEventFunctionHandle(id, Record, User(probe)));
        return probe;
    }
    // Swapping empties the shared log, so each expectation sees only what was logged since the
    // previous call.
    std::vector<std::string> TakeLog() {
        std::vector<std::string> out;
        out.swap(m_log);
        return out;
    }

    EventSystem* m_events = nullptr;
    std::vector<std::string> m_log;
    std::vector<std::unique_ptr<Probe>> m_probes;
};

TEST_F(EventSystemTest, TableDefinesEveryIdWithItsRegisteredName) {
    for (int id = 0; id < GAME_EVENT_MAX; ++id) {
        const tGameEventDefine* define = m_events->GetEventDefine(id);
        // An assertion that stops the test, because the next lines dereference the pointer.
        ASSERT_NE(define, nullptr) << id;
        EXPECT_EQ(define->id, id);
        EXPECT_EQ(define->flags, 0);
        EXPECT_FALSE(define->name.empty()) << id;
    }
    struct Case {
        int number;
        int id;
        const char* name;
    };
    // Each row ties a literal number to an enumerator and to the stored name. Names are compared
    // exactly, down to spelling and punctuation, so tidying a name in the table breaks this test.
    const Case cases[] = {
        {0, GAME_EVENT_UPDATAUI_SHOW, "GAME_EVENT_UPDATAUI_SHOW"},
        {19, GAME_EVENT_RUNE_PLAER_SHOW, "GAME_EVENT_RUNE_PLAER_SHOW"},
        {24, GAME_EVENT_RUNEUP_COLSE, "GAME_EVENT_RUNEUP_COLSE"},
        {47, GAME_EVENT_TIP_UPDATA, "GAME_EVENT_TIP_UPDATA"},
        {75, GAME_EVNET_LVL_UPGRADE_SHOW, "GAME_EVNET_LVL_UPGRADE_SHOW"},
        {83, GAME_EVNET_USER_LOGIN_CLOSE, "GAME_EVNET_USER_LOGIN_CLOSE"},
        {85, GAME_EVENT_PLACARD_SHOW, "GAME_EVENT_PLACARD_SHOW,"},
        {92, GAME_EVENTT_EQUIPMENTTUJIAN_CLOSE, "GAME_EVENTT_EQUIPMENTTUJIAN_CLOSE"},
        {96, GAME_EVENT_EQUIP_FEFINE_SHOW, "GAME_EVENT_EQUIP_FEFINE_SHOW"},
        {135, GAME_EVENT_ITEM_BABY_TIPS, "GAME_EVENT_ITEM_BABY_TIPS"},
        {183, GAME_EVENT_MAIL_SHOW, "GAME_EVENT_MAIL_SHOW"},
        {188, GAME_EVENT_TOURNAMENT_SHOW, "GAME_EVENT_MAIL_SHOW"},
        {189, GAME_EVENT_TOURNAMENT_UPDATE, "GAME_EVENT_MAIL_UPDATE"},
        {190, GAME_EVENT_TOURNAMENT_CLOSE, "GAME_EVENT_MAIL_CLOSE"},
        {193, GAME_EVENT_THREE_VS_THREE_CLSOE, "GAME_EVENT_THREE_VS_THREE_CLSOE"},
        {265, GAME_EVENT_POWER_STORE_BONUSES_CLOSE, "GAME_EVENT_POWER_STORE_BONUSES_CLOSE"},
    };
    for (const Case& c : cases) {
        // Checks the enumerator against the literal, so inserting an event in the middle of the
        // enum, which shifts the later values, shows up here.
        EXPECT_EQ(c.id, c.number) << c.name;
        EXPECT_EQ(m_events->GetEventDefine(c.number)->name, c.name);
    }

    // Only the tournament screen's three events repeat a name, each that of the mail screen's.
    std::map<std::string, std::vector<int>> byName;
    // Ids are visited upwards, so each list comes out ascending and can be compared directly with
    // lists such as {185, 190}.
    for (int id = 0; id < GAME_EVENT_MAX; ++id) byName[m_events->GetEventDefine(id)->name].push_back(id);
    std::map<std::string, std::vector<int>> repeated;
    for (const auto& [name, list] : byName) {
        if (list.size() > 1) repeated[name] = list;
    }
    EXPECT_EQ(repeated, (std::map<std::string, std::vector<int>>{{"GAME_EVENT_MAIL_CLOSE", {185, 190}},
                                                                 {"GAME_EVENT_MAIL_SHOW", {183, 188}},
                                                                 {"GAME_EVENT_MAIL_UPDATE", {184, 189}}}));
}

// "0".."n-1", reversed if asked; `repeat` replaces the last entry to make a repeat.
Args Numbers(int n, bool reversed, const char* repeat = nullptr) {
    Args out;
    // With n = 3 this gives "0", "1", "2", or "2", "1", "0" when reversed.
    for (int i = 0; i < n; ++i) out.push_back(std::to_string(reversed ? n - 1 - i : i));
    // Needs n of at least 1, since back() on an empty vector is undefined. For n = 20, replacing
    // the last entry of the forward list with "0" leaves "0" twice and no "19"; replacing that of
    // the reversed list with "19" leaves "19" twice and no "0". Both lists keep 20 entries, so
    // length alone cannot tell them apart.
    if (repeat) out.back() = repeat;
    return out;
}

TEST_F(EventSystemTest, EqualityIgnoresOrderButCountsRepeatsAndDedupesPushes) {
    struct Case {
        const char* name;
        int firstId;
        Args first;
        int secondId;
        Args second;
        bool equal;
    };
    // The {"a"} against {"a", "a"} row catches a comparison that only asks whether each string
    // occurs on the other side, and {"a", "a", "b"} against {"a", "b", "b"} catches one that adds
    // a length check to that. The 20-entry rows repeat the idea on longer lists.
    const Case cases[] = {
        {"order does not matter", 47, {"a", "b"}, 47, {"b", "a"}, true},
        {"a repeat is not the same list", 47, {"a"}, 47, {"a", "a"}, false},
        {"same strings, other repeats", 47, {"a", "a", "b"}, 47, {"a", "b", "b"}, false},
        {"no arguments on both", 3, {}, 3, {}, true},
        {"an empty string is an argument", 3, {""}, 3, {}, false},
        {"case matters", 47, {"a"}, 47, {"A"}, false},
        {"same arguments, other id", 47, {"x"}, 46, {"x"}, false},
        {"the shared-name events stay apart", 183, {}, 188, {}, false},
        {"long lists in any order", 47, Numbers(20, false), 47, Numbers(20, true), true},
        {"long lists, other repeats", 47, Numbers(20, false, "0"), 47, Numbers(20, true, "19"), false},
    };
    for (const Case& c : cases) {
        const tGameEventData a{m_events->GetEventDefine(c.firstId), c.first};
        const tGameEventData b{m_events->GetEventDefine(c.secondId), c.second};
        EXPECT_EQ(a == b, c.equal) << c.name;
        // Compared in both directions, because a check that walks only one side's arguments could
        // give different answers when the operands are swapped.
        EXPECT_EQ(b == a, c.equal) << c.name;

        m_events->PushEvent(c.firstId, c.first);
        m_events->PushEvent(c.secondId, c.second);
        // The queue has to agree with operator==: an equal second push is dropped and leaves one
        // event, an unequal one leaves two.
        EXPECT_EQ(m_events->QueuedCount(), c.equal ? 1u : 2u) << c.name;
        // Drains the queue, so the next case is not deduplicated against this one's events. No
        // handler is registered here, and the events are still removed.
        m_events->Tick(0);
        EXPECT_EQ(m_events->QueuedCount(), 0u);
    }
}

TEST_F(EventSystemTest, RepeatedTipShowsOnceAndDifferentTipsShowInPushOrder) {
    Listen(GAME_EVENT_TIP_UPDATA, "tip");
    m_events->PushEvent(GAME_EVENT_TIP_UPDATA, {"Not enough gold"});
    m_events->PushEvent(GAME_EVENT_TIP_UPDATA, {"Not enough gold"});
    m_events->Tick(16);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"tip:47:Not enough gold"}));

    m_events->PushEvent(GAME_EVENT_TIP_UPDATA, {"second"});
    m_events->PushEvent(GAME_EVENT_TIP_UPDATA, {"first"});
    m_events->Tick(16);
    // "second" comes before "first", which shows that the walk follows push order and does not
    // sort by argument.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"tip:47:second", "tip:47:first"}));
    m_events->Tick(16);
    EXPECT_TRUE(TakeLog().empty()) << "the queue is cleared after its walk";
}

TEST_F(EventSystemTest, EventPushedDuringTickRunsInTheSameTickAfterTheEarlierOnes) {
    Probe& first = Listen(GAME_EVENT_MAINPAGE_SHOW, "main");
    first.action = [this](const tGameEventData&) {
        // Runs while the queue is being walked. The new event is appended behind the login event
        // that was already waiting, hence the order main, login, tip, and it does not wait for
        // another Tick.
        m_events->PushEvent(GAME_EVENT_TIP_UPDATA, {"from handler"});
    };
    Listen(GAME_EVENT_TIP_UPDATA, "tip");
    Listen(GAME_EVENT_LOGIN_SHOW, "login");

    m_events->PushEvent(GAME_EVENT_MAINPAGE_SHOW);
    m_events->PushEvent(GAME_EVENT_LOGIN_SHOW);
    m_events->Tick(16);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"main:3", "login:57", "tip:47:from handler"}));
    EXPECT_EQ(m_events->QueuedCount(), 0u);
}

TEST_F(EventSystemTest, PushEqualToAnEventThatAlreadyRanThisTickIsDropped) {
    Listen(GAME_EVENT_TIP_UPDATA, "tip");
    Probe& login = Listen(GAME_EVENT_LOGIN_SHOW, "login");
    login.action = [this](const tGameEventData&) {
        // Events that already ran stay in the queue until the walk ends, so the duplicate check
        // still finds the tip {"a", "b"} and, as order does not count, drops this one. It also
        // keeps handlers that push each other's events from looping within one tick as long as the
        // arguments repeat.
        m_events->PushEvent(GAME_EVENT_TIP_UPDATA, {"b", "a"});  // equal to the tip that already ran
        m_events->PushEvent(GAME_EVENT_TIP_UPDATA, {"c"});       // new: runs in this tick
    };

    m_events->PushEvent(GAME_EVENT_TIP_UPDATA, {"a", "b"});
    m_events->PushEvent(GAME_EVENT_LOGIN_SHOW);
    m_events->Tick(16);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"tip:47:a:b", "login:57", "tip:47:c"}));

    login.action = nullptr;
    // The earlier walk has cleared the queue, so there is nothing left to be equal to.
    m_events->PushEvent(GAME_EVENT_TIP_UPDATA, {"a", "b"});
    m_events->Tick(16);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"tip:47:a:b"})) << "the next tick takes it again";
}

TEST_F(EventSystemTest, ProcessNowRunsAtOnceEvenWithAnEqualEventQueuedAndLeavesTheQueue) {
    Listen(GAME_EVENT_BATTLEFIELD_CLOSE, "close");
    m_events->PushEvent(GAME_EVENT_BATTLEFIELD_CLOSE, {"x"});
    // Goes straight to the handlers: it is neither dropped because of the equal queued event nor
    // added to the queue, so one log entry appears and the count stays at 1.
    m_events->PushEventAndProcessNow(GAME_EVENT_BATTLEFIELD_CLOSE, {"x"});
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"close:6:x"}));
    EXPECT_EQ(m_events->QueuedCount(), 1u);
    m_events->PushEventAndProcessNow(GAME_EVENT_BATTLEFIELD_CLOSE, {"x"});
    EXPECT_EQ(TakeLog().size(), 1u) << "no duplicate check against earlier calls either";

    m_events->Tick(16);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"close:6:x"})) << "the queued one still runs";
}

TEST_F(EventSystemTest, UnknownIdsDoNothingAndCannotBeRegistered) {
    Probe& probe = NewProbe("unknown");
    // 266 is the first number past the last defined id, 265. The negative and extreme values catch
    // a bounds check that tests only the upper end or that overflows.
    for (int id : {266, -1, 1000, INT_MIN, INT_MAX}) {
        EXPECT_FALSE(m_events->RegisterEventFunctionHandle(id, Record, User(probe))) << id;
        EXPECT_FALSE(m_events->UnRegisterEventFunctionHandle(id, Record, User(probe))) << id;
        EXPECT_EQ(m_events->GetEventDefine(id), nullptr) << id;
        m_events->PushEvent(id, {"a"});
        m_events->PushEventAndProcessNow(id, {"a"});
        // Checked inside the loop, so that a wrongly accepted push is reported with the id that
        // caused it.
        EXPECT_EQ(m_events->QueuedCount(), 0u) << id;
    }
    m_events->Tick(16);
    EXPECT_TRUE(TakeLog().empty());

    // After Release no id has a definition until the next Initial.
    m_events->Release();
    // Registration needs a definition, so even a valid id is refused between Release and Initial.
    EXPECT_FALSE(m_events->RegisterEventFunctionHandle(GAME_EVENT_TIP_UPDATA, Record, User(probe)));
    m_events->PushEvent(GAME_EVENT_TIP_UPDATA);
    EXPECT_EQ(m_events->QueuedCount(), 0u);
    m_events->Initial();
    EXPECT_TRUE(m_events->RegisterEventFunctionHandle(GAME_EVENT_TIP_UPDATA, Record, User(probe)));
}

TEST_F(EventSystemTest, HandlersRunInRegistrationOrderAndUnregisterRemovesEveryEqualPair) {
    Probe& a = NewProbe("a");
    Probe& b = NewProbe("b");
    EventSystem& ev = *m_events;
    ASSERT_TRUE(ev.RegisterEventFunctionHandle(GAME_EVENT_TIP_UPDATA, Record, User(a)));
    ASSERT_TRUE(ev.RegisterEventFunctionHandle(GAME_EVENT_TIP_UPDATA, Record, User(b)));
    // A null function is accepted, so the call returns true, but dispatch passes over it: the log
    // below holds three entries for four registrations.
    ASSERT_TRUE(ev.RegisterEventFunctionHandle(GAME_EVENT_TIP_UPDATA, nullptr, User(a)));  // skipped
    ASSERT_TRUE(ev.RegisterEventFunctionHandle(GAME_EVENT_TIP_UPDATA, Record, User(a)));
    ev.PushEventAndProcessNow(GAME_EVENT_TIP_UPDATA);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a:47", "b:47", "a:47"}))
        << "a pair registered twice runs twice";

    // One call removes both registrations of a, the first and the last, and leaves b in between.
    EXPECT_TRUE(ev.UnRegisterEventFunctionHandle(GAME_EVENT_TIP_UPDATA, Record, User(a)));
    ev.PushEventAndProcessNow(GAME_EVENT_TIP_UPDATA);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"b:47"}));
    EXPECT_TRUE(ev.UnRegisterEventFunctionHandle(GAME_EVENT_TIP_UPDATA, Record, User(a)))
        << "absent pair: still true";
    // This id has no handlers, so the dispatch runs nothing although b is still registered for the
    // other tip event.
    ev.PushEventAndProcessNow(GAME_EVENT_TIP_SHOW);
    EXPECT_TRUE(TakeLog().empty()) << "handlers belong to their own id";
}

// Changes that handlers make to the handler lists and the queue while an event is being dispatched.
TEST_F(EventSystemTest, HandlerChangesDuringDispatchNeverSkipRepeatOrCrash) {
    // Being constexpr, it can be used inside the nested lambdas without appearing in their capture
    // lists.
    constexpr int kTip = GAME_EVENT_TIP_UPDATA;
    struct Case {
        const char* name;
        // Registers the probes; the first dispatch is a Tick of one queued tip, the second one more.
        std::function<void(EventSystem&)> arrange;
        // The whole log of the first tick, in call order. The second tick's log shows what the
        // changes made during the first one left behind.
        std::vector<std::string> firstTick;
        std::vector<std::string> secondTick;
    };
    auto reg = [](EventSystem& ev, int id, Probe& p) { ev.RegisterEventFunctionHandle(id, Record, User(p)); };
    const Case cases[] = {
        {"a handler unregisters a later one: it is not called any more",
         [&](EventSystem& ev) {
             Probe& a = NewProbe("a");
             Probe& b = NewProbe("b");
             Probe& c = NewProbe("c");
             // Capturing a reference by reference binds to the probe and the event system
             // themselves, not to the locals, so the action stays valid after arrange has
             // returned. On the second tick b is already gone and the repeated unregister changes
             // nothing.
             a.action = [&ev, &b](const tGameEventData&) {
                 ev.UnRegisterEventFunctionHandle(kTip, Record, User(b));
             };
             reg(ev, kTip, a);
             reg(ev, kTip, b);
             reg(ev, kTip, c);
         },
         {"a:47", "c:47"},
         {"a:47", "c:47"}},
        {"a handler unregisters itself: the next one is not skipped",
         [&](EventSystem& ev) {
             Probe& a = NewProbe("a");
             Probe& b = NewProbe("b");
             // Removing the running entry must not shift b into a position the walk has already
             // passed. The running closure belongs to the probe, not to the handler list, so
             // unregistering does not destroy it.
             a.action = [&ev, &a](const tGameEventData&) {
                 ev.UnRegisterEventFunctionHandle(kTip, Record, User(a));
             };
             reg(ev, kTip, a);
             reg(ev, kTip, b);
         },
         {"a:47", "b:47"},
         {"b:47"}},
        {"a handler unregisters an earlier one: nothing repeats",
         [&](EventSystem& ev) {
             Probe& a = NewProbe("a");
             Probe& b = NewProbe("b");
             Probe& c = NewProbe("c");
             // Removing an entry before the current one moves the later ones forward if the list
             // is compacted at once. A walk by index would then skip c, and one that starts over
             // would repeat b.
             b.action = [&ev, &a](const tGameEventData&) {
                 ev.UnRegisterEventFunctionHandle(kTip, Record, User(a));
             };
             reg(ev, kTip, a);
             reg(ev, kTip, b);
             reg(ev, kTip, c);
         },
         {"a:47", "b:47", "c:47"},
         {"b:47", "c:47"}},
        {"handlers registered during a dispatch join from the next event on, the list growing a lot",
         [&](EventSystem& ev) {
             Probe& a = NewProbe("a");
             Probe& late = NewProbe("late");
             // The flag lives in the closure, which is why the lambda is mutable. It makes the
             // registrations happen in the first tick only, so the second log shows late exactly
             // once.
             a.action = [&ev, &late, registered = false](const tGameEventData&) mutable {
                 if (registered) return;
                 registered = true;
                 // A hundred null handlers with differing user values log nothing but make the
                 // list grow from inside its own dispatch. A reference or iterator into the list
                 // kept across the call would dangle if its storage moved.
                 for (int i = 0; i < 100; ++i)
                     ev.RegisterEventFunctionHandle(kTip, nullptr, static_cast<unsigned>(i));
                 ev.RegisterEventFunctionHandle(kTip, Record, User(late));
             };
             reg(ev, kTip, a);
         },
         {"a:47"},
         {"a:47", "late:47"}},
        {"a handler runs the same event at once from inside its dispatch",
         [&](EventSystem& ev) {
             Probe& a = NewProbe("a");
             Probe& b = NewProbe("b");
             // The outer event logs "a:47"; a then removes itself and dispatches a nested event,
             // which reaches only b as "b:47:nested"; back in the outer dispatch b still gets its
             // turn as "b:47".
             a.action = [&ev, &a](const tGameEventData& e) {
                 // Only the outer event has no arguments, so this ends the recursion should a
                 // still be called for the nested one.
                 if (!e.args.empty()) return;
                 ev.UnRegisterEventFunctionHandle(kTip, Record, User(a));
                 ev.PushEventAndProcessNow(kTip, {"nested"});
             };
             reg(ev, kTip, a);
             reg(ev, kTip, b);
         },
         {"a:47", "b:47:nested", "b:47"},
         {"b:47"}},
        {"a handler that ticks from inside the tick changes nothing",
         [&](EventSystem& ev) {
             Probe& a = NewProbe("a");
             // The event being handled is still in the queue, so an inner Tick that walked it
             // again would call this action without end.
             a.action = [&ev](const tGameEventData&) { ev.Tick(0); };
             reg(ev, kTip, a);
         },
         {"a:47"},
         {"a:47"}},
    };
    for (const Case& c : cases) {
        // Must come before m_probes.clear(): the handlers of the previous case hold the addresses
        // of the probes about to be destroyed.
        m_events->Initial();
        m_probes.clear();
        c.arrange(*m_events);
        m_events->PushEvent(kTip);
        m_events->Tick(16);
        EXPECT_EQ(TakeLog(), c.firstTick) << c.name;
        // Equal to the first push, yet accepted, because the first Tick cleared the queue.
        m_events->PushEvent(kTip);
        m_events->Tick(16);
        EXPECT_EQ(TakeLog(), c.secondTick) << c.name;
        EXPECT_EQ(m_events->QueuedCount(), 0u) << c.name;
    }
}

TEST_F(EventSystemTest, HandlersPushingManyEventsDuringTheWalkSeeThemAllInOrder) {
    Probe& fan = Listen(GAME_EVENT_MAINPAGE_SHOW, "fan");
    fan.action = [this](const tGameEventData&) {
        // The arguments differ, so none of the 500 is dropped as a duplicate. The queue grows many
        // times over while its first event is still being dispatched.
        for (int i = 0; i < 500; ++i) m_events->PushEvent(GAME_EVENT_TIP_UPDATA, {std::to_string(i)});
    };
    // Reads the event it is handed after the queue has grown under it.
    Listen(GAME_EVENT_MAINPAGE_SHOW, "after");
    Probe& tip = Listen(GAME_EVENT_TIP_UPDATA, "tip");
    tip.action = [this](const tGameEventData& e) {
        // Fires for the last of the 500 tips only, so the login event joins the queue at its very
        // end, during the same walk.
        if (e.args.at(0) == "499") m_events->PushEvent(GAME_EVENT_LOGIN_SHOW, {"tail"});
    };
    Listen(GAME_EVENT_LOGIN_SHOW, "login");

    m_events->PushEvent(GAME_EVENT_MAINPAGE_SHOW, {"keep"});
    m_events->Tick(16);
    const std::vector<std::string> log = TakeLog();
    // Two handlers for the first event, 500 tips and one login make 503. Asserted because the
    // fixed indexes below depend on it.
    ASSERT_EQ(log.size(), 503u);
    EXPECT_EQ(log[0], "fan:3:keep");
    EXPECT_EQ(log[1], "after:3:keep");
    // The offset of 2 skips the entries of fan and after.
    for (int i = 0; i < 500; ++i) EXPECT_EQ(log[2 + i], "tip:47:" + std::to_string(i));
    EXPECT_EQ(log.back(), "login:57:tail");
    EXPECT_EQ(m_events->QueuedCount(), 0u);
}

}  // namespace
