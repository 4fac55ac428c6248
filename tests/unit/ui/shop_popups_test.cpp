// The new-feature pop-up (the line it picks, the go-to by level and kind) and the gift-pack detail
// (the pack it shows, the failure panel, the close), over the test game server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Arena/CGArenaAskEnterPacket.h"
#include "GoldFactory/CGAskPlantInfoPacket.h"
#include "GoldFactoryData.h"
#include "PlayerScreenFixture.h"
#include "Tower/CGStairAskPacket.h"
#include "WorldBoss/CGWorldBossAskPacket.h"
#include "shop/NewSystemUIView.h"
#include "shop/giftDetailUIView.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace {

// These numbers are the keys under which the fixture defines its tables, and Row() must use the
// same key as Define().
constexpr int kNewSystemTable = 44;
constexpr int kGiftTable = 23;

class PopupTest : public playertest::PlayerScreenTest {
protected:
    // Every table is defined and filled before the base set-up runs. A derived fixture changes the
    // feature lines through AddLines instead of repeating this order.
    void SetUp() override {
        m_tables.Define(kNewSystemTable, {"NewSystem.tab", 6, {}, {5}, {}});
        m_tables.Define(kGiftTable, {"GiftPack.tab", 9, {}, {}, {}});
        // Pack 12 holds 300 gems in column 3, 40 cheese in column 5 and 5000 gold in column 8. The
        // amounts all differ, so a label reading the wrong column shows.
        m_tables.Row(kGiftTable, {{0, "12"}, {3, "300"}, {5, "40"}, {8, "5000"}});
        // A virtual call made from SetUp, not from a constructor, so the override of the derived
        // fixture is the one that runs.
        AddLines();
        PlayerScreenTest::SetUp();
        Self();
    }
    // Feature lines (kind, opening level, picture).
    virtual void AddLines() {
        for (const auto& [kind, level] : std::vector<std::pair<int, int>>{{1, 10}, {2, 20}, {3, 30}})
            Line(kind, level);
    }
    // The picture's name is made from the level: Line(2, 20) gives "feature20.png". A test can
    // therefore tell from the picture alone which line was chosen.
    void Line(int kind, int level) {
        m_tables.Row(kNewSystemTable, {{0, std::to_string(kind)},
                                       {1, std::to_string(level)},
                                       {5, "feature" + std::to_string(level) + ".png"}});
    }
    playertest::Texts LangTexts() const override {
        return {{520, "Gold"}, {591, "Cheese"}, {644, "Gems"}, {731, "Gift pack"}, {732, "No pack"}};
    }
    // The qualified name picks the Run that takes request rows. The plain Run() in the tests is
    // the one without arguments.
    void Rows(const std::vector<nettest::RequestRow>& rows) { nettest::RequestTest::Run(rows); }

    NewSystemUIView* Feature() const { return ViewOf<NewSystemUIView, NewSystemUI>(); }
    giftDetailUIView* Gift() const { return ViewOf<giftDetailUIView, giftDetailUI>(); }
    // The feature pop-up shown for a player of that level.
    NewSystemUIView* OpenFeature(int level) {
        // The level has to be set before the show event, because the pop-up chooses its line by
        // the player's level.
        Player().SetLevel(static_cast<std::int16_t>(level));
        Push(GAME_EVENT_NEW_SYSTEM_SHOW);
        m_driver.Step();
        return Feature();
    }
    // Whether a sprite of the pop-up shows the picture.
    bool Shows(const std::string& picture) const {
        // Walks the whole tree with its own stack. With no pop-up open the stack starts with a
        // null, which the loop skips, so the answer is false instead of a crash.
        std::vector<const stage::Node*> open{Feature()};
        while (!open.empty()) {
            const stage::Node* node = open.back();
            open.pop_back();
            if (!node) continue;
            if (auto* sprite = dynamic_cast<const stage::Sprite*>(node);
                sprite && sprite->FrameName() == picture)
                return true;
            for (const auto& child : node->Children()) open.push_back(child.Get());
        }
        return false;
    }
    std::vector<std::string> Labels() const { return m_driver.LabelTexts(); }
    bool HasLabel(const std::string& text) const {
        for (const std::string& label : Labels())
            if (label == text) return true;
        return false;
    }
};

TEST_F(PopupTest, TheFeaturePopupPicksOneLineForThePictureAndTheGoTo) {
    struct Case {
        int level;
        int line;
    };
    for (const Case& c : {Case{13, 0}, Case{30, 2}, Case{35, 2}}) {
        SCOPED_TRACE(c.level);
        NewSystemUIView* view = OpenFeature(c.level);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->line(), c.line);
        EXPECT_TRUE(Shows("feature" + std::to_string(10 * (c.line + 1)) + ".png"));
        Push(GAME_EVENT_NEW_SYSTEM_CLOSE);
        m_driver.Step();
    }
    // Below level 30 the go-to closes and hands the tutorial back to the main page.
    ASSERT_NE(OpenFeature(13), nullptr);
    // Run() handles what the opening left in the queue, so the list read below holds only the
    // events of the go-to.
    Run();
    testenv::PushedEvents pushed;
    ASSERT_TRUE(m_driver.Activate("onButtonGoTo"));
    // The order counts: the pop-up's close is pushed before the tutorial event.
    EXPECT_EQ(pushed.Ids(), (playertest::Ids{GAME_EVENT_NEW_SYSTEM_CLOSE, GAME_EVNET_GUIDE_SHOW}));
    EXPECT_EQ(pushed.ArgsOf(GAME_EVNET_GUIDE_SHOW), std::vector<std::string>{"MainPage"});
}

class FeatureLinesTest : public PopupTest {
protected:
    void AddLines() override {
        // The two lines differ in kind as well as in level, so choosing the line of 40 would show
        // both in the picture and in what the go-to does.
        Line(1, 30);
        Line(3, 40);
    }
};

TEST_F(FeatureLinesTest, ALevel31PlayerSeesAndGoesToTheLineOf30) {
    NewSystemUIView* view = OpenFeature(31);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->line(), 0);
    EXPECT_TRUE(Shows("feature30.png"));
    Run();
    playertest::Ids pushed;
    Rows({{"go to feature 30",
           [&] {
               ASSERT_TRUE(m_driver.Activate("onButtonGoTo"));
               pushed = Pushed();
           },
           nettest::Nothing,
           {}}});
    EXPECT_EQ(pushed, playertest::Ids{GAME_EVENT_ADVENTURE_SHOW}) << "kind 1, not line 40's arena";
}

class FeatureKindsTest : public PopupTest {
protected:
    void AddLines() override {
        // Kinds 1 to 6 open at levels 40, 50 and so on up to 90, and each kind lands at index kind
        // - 1.
        for (int kind = 1; kind <= 6; ++kind) Line(kind, 30 + 10 * kind);
    }
};

TEST_F(FeatureKindsTest, TheGoToActsByTheLinesKind) {
    // Builds the expectation for a world boss request. Feature kind 2 asks for boss 1 and feature
    // kind 6 for boss 2, so the argument is the boss's number and not the feature's.
    auto boss = [](int kind) {
        return nettest::Sends<CGWorldBossAskPacket>([kind](const CGWorldBossAskPacket& p) {
            EXPECT_EQ(p.m_askType, CGWorldBossAskPacket::ASK_ENTER);
            EXPECT_EQ(p.m_first, kind);
            EXPECT_EQ(p.m_second, -1);
        });
    };
    struct Case {
        const char* name;
        int kind;
        // Decides whether the factory data counts as received. Without it the go-to asks the
        // server first; the factory's show event is pushed in both cases.
        bool factoryReceived;
        nettest::Expect expect;
        playertest::Ids pushed;
        int bossKind;  // -1: not changed
    };
    const Case cases[] = {
        {"1 opens the adventure", 1, false, nettest::Nothing, {GAME_EVENT_ADVENTURE_SHOW}, -1},
        {"2 the first world boss", 2, false, boss(1), {}, 1},
        {"3 the arena",
         3,
         false,
         nettest::Sends<CGArenaAskEnterPacket>([](const CGArenaAskEnterPacket&) {}),
         {},
         -1},
        {"4 the tower",
         4,
         false,
         nettest::Sends<CGStairAskPacket>([](const CGStairAskPacket& p) {
             EXPECT_EQ(p.m_kind, 0);
             EXPECT_EQ(p.m_value, -1);
         }),
         {},
         -1},
        {"5 the own factory, asked for",
         5,
         false,
         nettest::Sends<CGAskPlantInfoPacket>([](const CGAskPlantInfoPacket& p) { EXPECT_EQ(p.m_kind, 0); }),
         {GAME_EVENT_GOLDFACTORY_SHOW},
         -1},
        {"5 the own factory, received", 5, true, nettest::Nothing, {GAME_EVENT_GOLDFACTORY_SHOW}, -1},
        {"6 the second world boss", 6, false, boss(2), {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(OpenFeature(30 + 10 * c.kind - 3), nullptr);
        ASSERT_EQ(Feature()->line(), c.kind - 1);
        ASSERT_NE(Player().getGoldFactoryData(), nullptr);
        Player().getGoldFactoryData()->setisInit(c.factoryReceived ? 1 : 0);
        // Both fields get values that the go-to would have to overwrite: -1 shows an untouched
        // boss kind, and a non-null mark shows whether visitFactory was cleared.
        Pool().bossKind = -1;
        Pool().visitFactory = reinterpret_cast<ObjectPlayer*>(&Pool());  // any non-null mark
        Run();
        playertest::Ids pushed;
        Rows({{c.name,
               [&] {
                   // The pushed events are read inside the action, directly after the handler, and
                   // kept in a variable that outlives the row.
                   Feature()->onButtonGoTo(nullptr);
                   pushed = Pushed();
               },
               c.expect,
               {}}});
        EXPECT_EQ(pushed, c.pushed);
        EXPECT_EQ(Pool().bossKind, c.bossKind);
        if (c.kind == 5) {
            EXPECT_EQ(Pool().visitFactory, nullptr);
        }
        // The mark is not a real player, so it is taken out before the next events are handled and
        // nothing can follow it.
        Pool().visitFactory = nullptr;
        Push(GAME_EVENT_NEW_SYSTEM_CLOSE);
        m_driver.Step();
    }
}

TEST_F(PopupTest, TheGiftDetailShowsThePackItIsGivenAndClosesOnATap) {
    auto show = [&](std::vector<std::string> args) {
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_GIFTDETAIL_SHOW, args);
        m_driver.Step();
    };
    // Closing uses the same event as showing, with "close" in place of an id. The counter must
    // then be back at 0, which would reveal a view that outlived its close.
    auto closeAndCount = [&] {
        show({"close"});
        m_driver.Step();
        EXPECT_EQ(Gift(), nullptr);
        EXPECT_EQ(giftDetailUIView::count, 0);
    };
    // The second round passes no id and still shows pack 12, the id that the controller keeps from
    // the round before.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"12"}, std::vector<std::string>{}}) {
        SCOPED_TRACE(args.empty() ? "no argument" : "12");
        show(args);
        ASSERT_NE(Gift(), nullptr);
        EXPECT_EQ(giftDetailUIView::count, 1);
        EXPECT_TRUE(HasLabel("Gold : 5000"));
        EXPECT_TRUE(HasLabel("Cheese : 40"));
        EXPECT_TRUE(HasLabel("Gems : 300"));
        EXPECT_TRUE(HasLabel("Gift pack"));
        closeAndCount();
        EXPECT_EQ(Controller<giftDetailUI>()->giftId(), 12) << "the close keeps the id";
    }

    // No row has the id 77. The frame appears without amounts, which is a different case from the
    // failure panel that "-1" brings up.
    show({"77"});
    ASSERT_NE(Gift(), nullptr);
    EXPECT_TRUE(HasLabel("Gift pack")) << "the frame";
    EXPECT_FALSE(HasLabel("Gold : 0"));
    EXPECT_FALSE(Gift()->isFailurePanel());
    // The pack's panel has no button: a tap anywhere closes it.
    Run();
    m_driver.Tap({320, 200});
    // The queue is read before Run(), while the close pushed by the tap is still waiting in it.
    // Running first would leave nothing to compare.
    EXPECT_EQ(testenv::PushedEvents().ArgsOf(GAME_EVENT_GIFTDETAIL_SHOW), std::vector<std::string>{"close"});
    Run();
    m_driver.Step();
    EXPECT_EQ(Gift(), nullptr);
    EXPECT_EQ(giftDetailUIView::count, 0);

    show({"-1"});
    ASSERT_NE(Gift(), nullptr);
    EXPECT_TRUE(Gift()->isFailurePanel());
    EXPECT_TRUE(HasLabel("No pack"));
    ClearAudio();
    // Unlike the pack's panel, the failure panel has a button, so it is closed through its
    // selector, and that press makes the click sound.
    ASSERT_TRUE(m_driver.Activate("onButtonOK"));
    EXPECT_EQ(Clicks(), 1);
    Run();
    m_driver.Step();
    EXPECT_EQ(Gift(), nullptr);
    EXPECT_EQ(giftDetailUIView::count, 0);
}

}  // namespace

namespace {

class EmptyFeatureTableTest : public PopupTest {
protected:
    // Leaves the table defined but without rows. No line can be chosen then, so line() is -1 and
    // no go-to button is made.
    void AddLines() override {}
    playertest::Texts UiTexts() const override { return {{NewSystemUIView::kTitleText, "New feature"}}; }
};

TEST_F(EmptyFeatureTableTest, ShowsTheFrameAndTitleOnly) {
    NewSystemUIView* view = OpenFeature(20);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->line(), -1);
    EXPECT_TRUE(HasLabel("New feature"));
    EXPECT_TRUE(m_driver.ButtonsFor("onButtonGoTo").empty());
}

}  // namespace
