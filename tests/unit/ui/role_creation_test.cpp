// The role creation screen over the test game server: the local name checks, the sex and name
// buttons, both ways of asking for the role and what the screen does with the server's answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AudioCalls.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "Login/CGCheckSameNamePacket.h"
#include "Login/CGCreateRolePacket.h"
#include "LoginData.h"
#include "PushedEvents.h"
#include "RecordingHost.h"
#include "RequestKit.h"
#include "Result/GCGameResultPacket.h"
#include "SceneManger.h"
#include "ScreenDriver.h"
#include "SettingData.h"
#include "UISystem.h"
#include "entry/selectRoleView.h"
#include "stage/Stage.h"
#include "system/Audio.h"
#include "system/FileUtils.h"

namespace {

// Runs the role creation screen against a test server that decodes the frames it sends, with a
// recording host, fixed random draws and small hand-made tables. Open() shows the screen through
// its event; the tests then type, press buttons or call the handlers, collect the outgoing frames
// with FramesOf() and check names, settings and tips. The creatingRole flag in the shared data
// pool links request and answer: it is set when a role is asked for and cleared by the server's
// refusal. Tips are checked either as events still in the queue or as texts already shown.
constexpr int kLangUITable = 22;
constexpr int kFilterTable = 24;
constexpr int kMutexTable = 13;
constexpr int kRandNameTable = 85;
constexpr int kTaken = 52;  // a game result of the role-name kind

using Names = std::vector<std::string>;

class RoleCreationTest : public nettest::RequestTest {
protected:
    void SetUp() override {
        m_tables.Define(kLangUITable, {"LangUI.tab", 3, {}, {1}, {}});
        m_tables.Define(kFilterTable, {"Filter.tab", 2, {}, {1}, {}});
        m_tables.Define(kMutexTable, {"UIMutexTable.tab", 11, {}, {}, {}});
        m_tables.Define(kRandNameTable, {"RandName.tab", 2, {}, {1}, {}});
        m_tables.Row(kMutexTable, {{0, "0"}});
        for (const auto& [id, text] : std::vector<std::pair<int, const char*>>{
                 {3015, "Enter a name"}, {569, "Forbidden word"}, {51, "No account"}, {52, "Name taken"}})
            m_tables.Row(testenv::kLangTable, {{0, std::to_string(id)}, {1, text}, {2, "1"}});
        // The %d in 22006 is filled with the number handed to the name check for display, as in
        // "At most 10".
        for (const auto& [id, text] : std::vector<std::pair<int, const char*>>{
                 {22005, "No blanks"}, {22006, "At most %d"}, {14013, "Confirm"}, {21001, "Later"}})
            m_tables.Row(kLangUITable, {{0, std::to_string(id)}, {1, text}, {2, "1"}});
        m_tables.Row(kFilterTable, {{0, "1"}, {1, "evil"}});
        // Keys 1 to 10 hold first halves and 11 to 20 second halves, with the choices split by
        // "|". A random name draws a key and a piece from both ranges.
        for (int key = 1; key <= 20; ++key)
            m_tables.Row(kRandNameTable,
                         {{0, std::to_string(key)}, {1, key <= 10 ? "Ash|Bree" : "wood|vale"}});
        // The tables are defined and filled before the base set-up runs; the host answers and the
        // scene come after it.
        nettest::RequestTest::SetUp();

        m_host = &testenv::RecordingHost::Install();
        m_host->Answer("getUID", host::Result{true, "user-7"});
        m_host->Answer("getUserName", host::Result{true, ""});
        // Returning the lower bound makes the drawn name predictable: key 1 and piece 0 give
        // "Ash", key 11 and piece 0 give "wood", together "Ashwood".
        LoginData::SetRandomSource([](int low, int) { return low; });

        stage::Stage& stage = stage::Stage::Shared();
        stage.Assets().SetPermissive(true);
        // Adds the game's own layout folder, so the screen and its buttons come from the real
        // entry layouts.
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/entry/",
                                               true);
        SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_STATUS_LOGIN);
        m_driver.Step();
    }
    void TearDown() override {
        // The random source is static and would outlive this test, so it is taken out again for
        // the tests that follow.
        LoginData::SetRandomSource(nullptr);
        nettest::RequestTest::TearDown();
    }

    // Finds the screen by its type among all registered ones. It returns a reference and has no
    // null to give back, so a missing screen throws.
    selectRoleUi& Ui() {
        for (const auto& ui : UISystem::GetSingleton()->getAllUI())
            if (auto* role = dynamic_cast<selectRoleUi*>(ui.get())) return *role;
        throw std::logic_error("no role screen");
    }
    // Null while the screen is closed, as the taken-name test checks at its end. The pointer is
    // fetched anew on each call and should not be kept across a close.
    SelectRoleView* View() { return static_cast<SelectRoleView*>(Ui().getView()); }
    // The event is processed before the call returns, so the view can be checked at once. A failed
    // check leaves Open() but not the calling test.
    void Open() {
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_SELECTROLE_SHOW);
        ASSERT_NE(View(), nullptr);
    }
    LoginData& Login() { return *DataPool::GetSingleton()->getLoginData(); }
    static int Clicks() { return testenv::ButtonClicks(); }

    // Runs the queued events away.
    static void Drain() { EventSystem::GetSingleton()->Tick(0); }
    // Reads tips still waiting in the queue without processing them; the text is the event's first
    // argument. Once the queue has run, this list is empty.
    static Names QueuedTips() {
        Names tips;
        for (const auto& event : testenv::PushedEvents().All())
            if (event.id == GAME_EVENT_TIP_UPDATA && !event.args.empty()) tips.push_back(event.args[0]);
        return tips;
    }
    static int Queued(int id) {
        int n = 0;
        for (int queued : testenv::PushedEvents().Ids()) n += queued == id;
        return n;
    }

    // Looks at the view's direct children, which is where an open monster pop-up is expected.
    std::vector<MonsterLayer*> Monsters() {
        std::vector<MonsterLayer*> found;
        for (const auto& child : View()->Children())
            if (auto* layer = dynamic_cast<MonsterLayer*>(child.Get())) found.push_back(layer);
        return found;
    }

    testenv::RecordingHost* m_host = nullptr;
    stage::testing::ScreenDriver m_driver;
};

TEST_F(RoleCreationTest, NameChecksInOrderWithTheirOneTip) {
    // Written as byte escapes because the checks depend on the exact UTF-8 lengths.
    const std::string wide3 = "\xE4\xB8\xAD";      // U+4E2D, three bytes
    const std::string wide4 = "\xF0\x9F\x98\x80";  // U+1F600, four bytes
    auto times = [](const std::string& piece, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += piece;
        return out;
    };
    struct Case {
        const char* name;
        std::string text;
        // limit decides whether the name passes, while shown just fills the tip: with 7 and 6,
        // thirteen letters fail and the tip says 6.
        int limit;
        int shown;
        std::string tip;  // "" when legal
    };
    // A letter counts half as much as a wide character, halves are rounded up and the result must
    // stay below the limit. With limit 10, 18 letters make 9 and pass, and 19 letters make 9.5,
    // rounded up to 10, and fail; nine 3-byte characters pass and ten fail.
    const Case cases[] = {
        {"empty", "", 10, 10, "Enter a name"},
        {"trailing blank", "Rowan ", 10, 10, "No blanks"},
        {"full-width blank", "Ro\xE3\x80\x80wan", 10, 10, "No blanks"},
        // U+9861 holds the byte pair of the old code page's blank and is an ordinary character.
        {"U+9861", "\xE9\xA1\xA1", 10, 10, ""},
        {"filtered word", "myevilname", 10, 10, "Forbidden word"},
        {"18 letters", times("a", 18), 10, 10, ""},
        {"19 letters", times("a", 19), 10, 10, "At most 10"},
        {"nine 3-byte", times(wide3, 9), 10, 10, ""},
        {"ten 3-byte", times(wide3, 10), 10, 10, "At most 10"},
        {"seven 4-byte", times(wide4, 7), 10, 10, ""},
        // Width 8 passes, but 32 bytes do not fit the request fields.
        {"eight 4-byte", times(wide4, 8), 10, 10, "At most 10"},
        {"12 letters, limit 7", times("a", 12), 7, 6, ""},
        {"13 letters, limit 7", times("a", 13), 7, 6, "At most 6"},
    };
    for (const Case& c : cases) {
        // Clears the tips of the case before, so the comparison below sees this case alone.
        Drain();
        const bool legal = SelectRoleView::nameLegal(c.text, c.limit, c.shown);
        EXPECT_EQ(legal, c.tip.empty()) << c.name;
        // Comparing the whole list shows that a refused name gives exactly one tip and a legal one
        // none.
        EXPECT_EQ(QueuedTips(), c.tip.empty() ? Names{} : Names{c.tip}) << c.name;
    }
}

TEST_F(RoleCreationTest, TypedNameGoesOutWithTheCheckThenTheRole) {
    Open();
    // The box opens with a proposed name in it, so it is emptied before the typing starts.
    View()->nameBox()->SetText("");
    ASSERT_TRUE(m_driver.Type(View()->nameBox(), "Rowan"));
    ASSERT_TRUE(m_driver.PressReturn(View()->nameBox()));
    EXPECT_EQ(View()->acceptedName(), "Rowan");
    View()->onReturnPressed(nullptr);  // its button lies on the hidden monster page
    EXPECT_TRUE(View()->m_roleNode->IsVisible());
    EXPECT_FALSE(View()->m_spriteNode->IsVisible());

    const int clicks = Clicks();
    // The order matters: the name check goes out first and the role request follows in the same
    // press, without waiting for the server's answer.
    const nettest::Frames frames = FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onNextPressed")); });
    ASSERT_EQ(frames.size(), 2u);
    CGCheckSameNamePacket check;
    ASSERT_TRUE(nettest::TestGameServer::Decode(frames[0], check));
    EXPECT_EQ(check.m_userId.View(), "user-7");
    EXPECT_EQ(check.m_roleName.View(), "Rowan");
    CGCreateRolePacket create;
    ASSERT_TRUE(nettest::TestGameServer::Decode(frames[1], create));
    EXPECT_EQ(create.m_heroTableId, 50070);
    // The head number follows the sex: 2 for male, the state on opening, and 1 for female. The
    // same number is saved as text under HEAD_ID.
    EXPECT_EQ(create.m_head, 2);
    EXPECT_EQ(create.m_roleName.View(), "Rowan");
    EXPECT_EQ(SettingData::GetStr(SettingData::HEAD_ID), "2");
    EXPECT_TRUE(DataPool::GetSingleton()->creatingRole);
    EXPECT_TRUE(View()->nameSubmitted());
    EXPECT_EQ(Clicks(), clicks + 1);

    // The refresh after the request hides both pages.
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_SELECTROLE_UPDATE);
    EXPECT_FALSE(View()->m_spriteNode->IsVisible());
    EXPECT_FALSE(View()->m_roleNode->IsVisible());
}

TEST_F(RoleCreationTest, SexButtonsAndTheRandomName) {
    Open();
    EXPECT_EQ(View()->acceptedName(), "Ashwood") << "the drawn name is proposed";
    EXPECT_TRUE(View()->m_maleBtn->IsSelected());

    int clicks = Clicks();
    ASSERT_TRUE(m_driver.Activate("onMalePressed"));
    EXPECT_EQ(Clicks(), clicks) << "male while male plays nothing";
    EXPECT_TRUE(View()->isMale());

    ASSERT_TRUE(m_driver.Activate("onFemalePressed"));
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_FALSE(View()->isMale());
    EXPECT_TRUE(View()->m_femaleBtn->IsSelected());
    EXPECT_FALSE(View()->m_maleBtn->IsSelected());

    // Draws whose upper bound is 20 give key 20 and all others give 1. That picks key 1, piece 1,
    // "Bree", and key 20, piece 1, "vale".
    LoginData::SetRandomSource([](int, int high) { return high == 20 ? 20 : 1; });
    ASSERT_TRUE(m_driver.Activate("onRandomPressed"));
    EXPECT_EQ(View()->acceptedName(), "Breevale");
    EXPECT_EQ(View()->nameBox()->Text(), "Breevale");
    EXPECT_EQ(SettingData::GetStr(SettingData::Name), "Breevale");

    const nettest::Frames frames = FramesOf([&] { View()->onNextPressed(nullptr); });
    ASSERT_EQ(frames.size(), 2u);
    CGCreateRolePacket create;
    ASSERT_TRUE(nettest::TestGameServer::Decode(frames[1], create));
    EXPECT_EQ(create.m_head, 1);
    EXPECT_EQ(create.m_roleName.View(), "Breevale");
    EXPECT_EQ(SettingData::GetStr(SettingData::HEAD_ID), "1");
}

TEST_F(RoleCreationTest, WithoutAUserIdNothingIsCreated) {
    // Replaces the fixture's answer before the screen opens, so the whole test runs with an empty
    // user id.
    m_host->Answer("getUID", host::Result{true, ""});
    Open();
    const nettest::Frames frames = FramesOf([&] { View()->onNextPressed(nullptr); });
    // The name check does not depend on the user id and still goes out; the role request is held
    // back and the tip takes its place.
    ASSERT_EQ(frames.size(), 1u) << "only the name check";
    EXPECT_EQ(Tips(), Names{"No account"});
    EXPECT_FALSE(DataPool::GetSingleton()->creatingRole);
}

TEST_F(RoleCreationTest, AnIllegalNameSendsNothing) {
    Open();
    // setName() takes the name unchecked; the blank is found when the next button is pressed,
    // before a frame is sent or a click is played.
    View()->setName("bad name");
    const int clicks = Clicks();
    EXPECT_TRUE(FramesOf([&] { View()->onNextPressed(nullptr); }).empty());
    EXPECT_EQ(Tips(), Names{"No blanks"});
    EXPECT_EQ(Clicks(), clicks);

    // A name refused at the return key gives the box the accepted name back.
    View()->setName("Rowan");
    View()->nameBox()->SetText("");
    ASSERT_TRUE(m_driver.Type(View()->nameBox(), "a b"));
    ASSERT_TRUE(m_driver.PressReturn(View()->nameBox()));
    EXPECT_EQ(View()->nameBox()->Text(), "Rowan");
    EXPECT_EQ(View()->acceptedName(), "Rowan");
}

TEST_F(RoleCreationTest, TheMonsterPopUpCreatesWithItsTemplateAndStays) {
    Open();
    // The pages are switched by hand because the monster buttons lie on the sprite page, and a
    // real tap needs them visible.
    View()->m_roleNode->SetVisible(false);
    View()->m_spriteNode->SetVisible(true);
    stage::MenuButton* bada = nullptr;
    for (stage::MenuButton* button : m_driver.ButtonsFor("onMonsterPressed"))
        if (button->Tag() == 3) bada = button;
    ASSERT_NE(bada, nullptr);
    ASSERT_TRUE(m_driver.TapNode(bada));
    ASSERT_EQ(Monsters().size(), 1u);
    MonsterLayer* layer = Monsters()[0];
    EXPECT_EQ(layer->monsterType(), 3);

    // The pop-up swallows touches: the next button under it stays silent.
    EXPECT_TRUE(FramesOf([&] { m_driver.Tap(stage::Point{320, 50}); }).empty());

    // The pop-up's menu tells its buttons apart by tag: 0 confirms and 1 cancels.
    stage::MenuButton* confirm = dynamic_cast<stage::MenuButton*>(layer->menu()->ChildByTag(0));
    ASSERT_NE(confirm, nullptr);
    // One packet is expected here, the role request itself; unlike the next button, the confirm
    // sends no name check first.
    const auto create =
        nettest::OnlyPacket<CGCreateRolePacket>(FramesOf([&] { ASSERT_TRUE(m_driver.TapNode(confirm)); }));
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->m_heroTableId, 50080);
    EXPECT_EQ(create->m_roleName.View(), "Ashwood") << "the name the login store holds";
    EXPECT_TRUE(DataPool::GetSingleton()->creatingRole);
    EXPECT_EQ(Monsters().size(), 1u) << "the confirm leaves it up";

    stage::MenuButton* cancel = dynamic_cast<stage::MenuButton*>(layer->menu()->ChildByTag(1));
    ASSERT_NE(cancel, nullptr);
    // The waiting indicator of the request goes when the server answers.
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
    ASSERT_TRUE(m_driver.TapNode(cancel));
    // The layer is looked for one frame after the cancel, which gives its removal time to take
    // effect.
    m_driver.Step();
    EXPECT_TRUE(Monsters().empty());
}

TEST_F(RoleCreationTest, ATakenNameTipsAndTheScreenStays) {
    Open();
    // The frames are not needed here; the press is made to set creatingRole, which the refusal
    // must clear again.
    FramesOf([&] { View()->onNextPressed(nullptr); });
    ASSERT_TRUE(DataPool::GetSingleton()->creatingRole);
    View()->m_roleNode->SetVisible(true);  // as before the refresh that hid it

    GCGameResultPacket result;
    result.m_code = kTaken;
    ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(result)));
    // Delivering hands over the bytes; the tick lets the game act on them before the checks.
    Tick();
    EXPECT_FALSE(DataPool::GetSingleton()->creatingRole);
    EXPECT_EQ(Ui().isShow(), 1);
    EXPECT_TRUE(View()->m_roleNode->IsVisible()) << "the refresh changes nothing";
    const Names labels = m_driver.LabelTexts();
    // The code 52 selects the language row with the same id, so its text must be among all the
    // labels on screen.
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Name taken"), labels.end());

    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_MAINPAGE_SHOW);
    EXPECT_EQ(Ui().isShow(), 0);
    // Showing the main page also drops the view, so View() gives null from here on.
    EXPECT_EQ(Ui().getView(), nullptr);
}

TEST_F(RoleCreationTest, TheStarDriftsAndWrapsAtTheWindowEdge) {
    Open();
    stage::Sprite& star = *View()->m_star;
    star.SetPosition(100.0f, 820.0f);
    m_driver.Step(10);
    // Ten frames at 0.2 each move the star from 100 to 102; its height stays the same.
    EXPECT_NEAR(star.Position().x, 102.0f, 1e-3);
    EXPECT_FLOAT_EQ(star.Position().y, 820.0f);
    // At the right edge it comes back from the left, one star's width out.
    star.SetScale(2.0f);
    star.SetPosition(640.0f, 820.0f);
    m_driver.Step();
    // The star wraps and still moves in the same frame, hence the 0.2: a content width of 30 would
    // give -60 + 0.2 = -59.8.
    EXPECT_NEAR(star.Position().x, -(star.ContentSize().width * 2.0f) + 0.2f, 1e-3);
}

}  // namespace
