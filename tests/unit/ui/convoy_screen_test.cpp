// The world boss fight screen over the test game server: the entry phases, the blood bar, the
// refresh by kind of message, the attack and its paid skip, auto attack, encouragement, the rules
// panel, the floating damage numbers, the reports and the leave request.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ItemKit.h"
#include "ItemScreenReaders.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "PushedEvents.h"
#include "Result/GCGameResultPacket.h"
#include "SettingData.h"
#include "SoundSystem.h"
#include "WorldBoss/CGWorldBossAskPacket.h"
#include "WorldBoss/GCWorldBossAskEnterRetEnter.h"
#include "WorldBoss/GCWorldBossBegin.h"
#include "WorldBoss/GCWorldBossFightBroadcast.h"
#include "WorldBoss/GCWorldBossGuwuResult.h"
#include "WorldBossData.h"
#include "arena/ConvoyUIView.h"
#include "stage/GlyphLabel.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "system/FileUtils.h"

namespace {

// The number under which AddRows defines the boss table, so that the screen reads the two rows
// written there.
constexpr int kBossTable = 64;

// The defaults describe a running fight with 800 of 1000 blood, no cool-down and no encouragement
// yet. Tests fill the fields by position, as in {0, 600, 800, 1000, 30}, so a new field belongs at
// the end.
struct Entry {
    // Seconds until the boss begins: 65 gives a countdown of 00:01:05, and 0 means that it has
    // begun.
    int begin = 0;
    // With 0 here the boss has left, whatever blood remains.
    int end = 600;
    std::int64_t current = 800;
    std::int64_t total = 1000;
    int coolDown = 0;
    // The player's own encouragement id, with -1 for none. The screen sends it back as the second
    // value of its report and leave requests.
    int ownId = -1;
    std::int64_t damage = 50;
};

// Drives the boss screen from the server's side. Open delivers an entry answer whose handler shows
// the view, Announce stands for a later change in the store, and AskOf catches the one request
// that a tap or a stretch of time sends out. Random positions and counts come from m_draws, so
// they can be worked out by hand. Close ends a case and swallows the leave request that goes with
// it.
class ConvoyScreenTest : public itemtest::ItemScreenTest {
protected:
    void AddRows() override {
        m_tables.Define(kBossTable, {"WorldBoss.tab", 7, {}, {6}, {}});
        // The key is the boss kind. Columns 3 and 4 hold clock times as hour * 100 + minute, so
        // 930 is 09:30, and column 6 holds the name that goes into the texts.
        m_tables.Row(kBossTable, {{0, "1"}, {3, "930"}, {4, "1000"}, {6, "Duke"}});
        m_tables.Row(kBossTable, {{0, "2"}, {3, "2000"}, {4, "2130"}, {6, "Clown"}});
        // The placeholders have to match the arguments they are formatted with: damage needs %lld,
        // since one test goes up to 5000000000. The bar in \"one|two\" turns into a line break on
        // the panel.
        for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{
                 {20006, "Boss %s"}, {20010, "Rank %d"}, {20011, "Damage %lld %.1f%%"}, {20008, "Wait"},
                 {20009, "Attack"}, {20003, "Cheer"}, {20004, "Cheered"}, {20012, "Only once"},
                 {20021, "Rules"}, {20022, "%s left"}, {20013, "Times:"}, {20014, "%s wakes"},
                 {20015, "Hit it"}, {20016, "Prizes:"}, {20017, "gold"}, {20018, "badges"},
                 {25149, "+%d%%"}, {25150, "%d gold"}, {25152, "%d gems"}, {25151, "max %d"},
                 {25148, "one|two"}, {20001, "Arrives in"}, {20002, "Bonus"}, {20025, "Last report"},
                 {20026, "This report"}, {25153, "Auto"}, {25154, "10 gems skip the wait"}, {25119, "Cheer on"},
                 {25147, "Every attack gains"}})
            UiText(id, text);
        m_tables.GuideStep(ConvoyUIView::kGuideStep, 1, "ConvoyUI");
        LangText(2, "No gems");
        LangText(3, "No gold");
    }

    void SetUp() override {
        itemtest::ItemScreenTest::SetUp();
        if (HasFatalFailure()) return;
        // The damage numbers are drawn with this font, so it has to be known before the first of
        // them is made.
        stage::Stage::Shared().Assets().AddFont(HurtNode::kFontFile, stage::Size{10, 14});
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/phone/", true);
        // With the setting left on, an entry would attack by itself and add requests that the
        // other tests don't expect.
        SettingData::Set(SettingData::AUTO_FIGHT, false);
        // Hands out the queued draws from the front and 0.0 once they have run out. The lambda
        // holds this fixture, which is why TearDown has to take it out again.
        ConvoyUIView::setRandomSource([this] {
            if (m_draws.empty()) return 0.0;
            const double r = m_draws.front();
            m_draws.pop_front();
            return r;
        });
        Pool().bossKind = 1;
        Pool().getWorldBossData()->init();
        // Enough for the dearest tier, 980 gems, and for the 3000 gold of the first; tests about
        // prices set their own sums.
        Player().SetGem(1000);
        Player().SetGold(10000);
    }
    void TearDown() override {
        // The source must go before the fixture does, or a later draw would call into a destroyed
        // object.
        ConvoyUIView::setRandomSource(nullptr);
        itemtest::ItemScreenTest::TearDown();
    }

    PlayerData& Player() { return *Self().GetPlayerData(); }
    WorldBossData& Boss() { return *Pool().getWorldBossData(); }

    // The entry answer as the server writes it; its handler shows the screen.
    ConvoyUIView* Open(const Entry& e) {
        auto packet = std::make_unique<GCWorldBossAskEnterRetEnter>();
        packet->m_beginTime = e.begin;
        packet->m_endTime = e.end;
        packet->m_currentHp = e.current;
        packet->m_totalHp = e.total;
        packet->m_reviveCooldown = e.coolDown;
        packet->m_encourageId = e.ownId;
        packet->m_damage = e.damage;
        // Fixed for all entries: the tests find these two again as \"LV:7\" and \"Rank 3\".
        packet->m_bossLevel = 7;
        packet->m_rank = 3;
        packet->m_totalEncourage = 10;
        // The view exists only after the frame has been read and its handler's event has run, so
        // both steps come before the view is fetched.
        Deliver(nettest::TestGameServer::FrameOf(*packet));
        Tick();
        Settle();
        return ViewOf<ConvoyUIView, ConvoyUI>();
    }
    // Hides the screen; its leave request is read here, not by a later request's check.
    void Close() {
        // FramesOf is used here for its side effect of taking the frames; its result is dropped on
        // purpose.
        FramesOf([this] {
            Push(GAME_EVENT_CONVOY_CLOSE);
            Settle();
        });
    }
    // What a store change of that kind shows, as its handler announces it.
    void Announce(WorldBossData::WorldBossDataType type) {
        // The kind has to be set before the event, because the refresh picks its work by it and
        // then puts it back to DATA_NONE.
        Boss().setWorldBossDataType(type);
        Push(GAME_EVENT_CONVOY_UPDATE);
    }
    // The one boss request a call sent, or null.
    std::unique_ptr<CGWorldBossAskPacket> AskOf(const std::function<void()>& call) {
        return nettest::OnlyPacket<CGWorldBossAskPacket>(FramesOf(call));
    }
    // A null node counts as not shown, so a missing binding fails the check without a crash.
    static bool Shown(const stage::Ptr<stage::Node>& node) { return node && node->IsVisible(); }
    static std::string Picture(const ConvoyUIView& view) {
        return view.bloodBar() ? view.bloodBar()->GetSprite()->FrameName() : "(no bar)";
    }

    // Consumed in order by whatever draws next: two for a damage number, x and then y, and one for
    // a call of addData.
    std::deque<double> m_draws;
};

// Exactly one boss request of that type and values (the call runs once).
#define EXPECT_ASK(call, type, first, second)         \
    do {                                              \
        const auto sent_ = (call);                    \
        ASSERT_NE(sent_, nullptr);                    \
        EXPECT_EQ(sent_->m_askType, type);            \
        EXPECT_EQ(sent_->m_first, first);             \
        EXPECT_EQ(sent_->m_second, second);           \
    } while (0)

TEST_F(ConvoyScreenTest, TheLoadStepDrawsTheKindsBossAndThePanelTexts) {
    // Both kinds go through the same checks, so name, armature and background are shown to follow
    // the kind and not a default.
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        Pool().bossKind = kind;
        ConvoyUIView* view = Open({});
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->bossKind(), kind);
        EXPECT_EQ(view->m_titleLabel->Text(), kind == 1 ? "Boss Duke" : "Boss Clown");
        ASSERT_NE(view->armature(), nullptr);
        EXPECT_EQ(view->armature()->ArmatureName(), kind == 1 ? "bossgongjueshou" : "BOSSxiaochou");
        EXPECT_TRUE(view->armature()->IsPlaying()) << "its movement comes from the .skel file";
        EXPECT_EQ(view->m_spriteBG->Frame()->Name(), kind == 1 ? "bg_luoxuanshan.png" : "bg_yulecheng.png");
        EXPECT_EQ(view->m_spriteBG->ContentSize().width, 640);
        EXPECT_EQ(view->m_mGWDescLB->Text(), "one\ntwo");
        // Index 2 is the third tier. The prices below it are those that the encouragement test
        // checks at their limits, 3000 gold and 98 gems.
        EXPECT_EQ(view->m_mGWAttLB[2]->Text(), "+30%");
        EXPECT_EQ(view->m_mGWCoinLB[0]->Text(), "3000 gold");
        EXPECT_EQ(view->m_mGWCoinLB[1]->Text(), "98 gems");
        EXPECT_EQ(view->m_mGWBottomLB[2]->Text(), "max 10000");
        EXPECT_EQ(view->m_level->Text(), "LV:7");
        EXPECT_EQ(view->bloodBar()->Type(), stage::FillType::Bar);
        EXPECT_EQ(view->bloodBar()->Rate().y, 0.0f);
        Close();
    }
    // A kind without a row keeps the kind of before the layout and an empty title.
    Pool().bossKind = 9;
    ConvoyUIView* view = Open({});
    ASSERT_NE(view, nullptr);
    // The view is made and shown all the same; without a row the kind stays at its starting value
    // of -1.
    EXPECT_EQ(view->bossKind(), -1);
    EXPECT_EQ(view->m_titleLabel->Text(), "");
}

TEST_F(ConvoyScreenTest, TheEntryPicksThePhase) {
    const struct {
        const char* name;
        Entry entry;
        bool fighting;
        const char* time;
        // Outside the fight the label shows a full bar whatever the entry says: 400 of 1000 during
        // the countdown still reads 1000/1000.
        const char* blood;
        // The share is the damage over the total, 50 / 1000 = 5.0%. It is held at 0.0% while the
        // boss is untouched and when the total is 0, where there is nothing to divide by.
        const char* hurt;
    } cases[] = {
        {"a countdown", {65, 600, 400, 1000}, false, "00:01:05", "1000/1000", ""},
        {"the boss fights", {0, 600, 400, 1000}, true, "", "400/1000", "Damage 50 5.0%"},
        {"untouched: no share", {0, 600, 1000, 1000}, true, "", "1000/1000", "Damage 50 0.0%"},
        {"before the boss exists", {0, 600, 10, 0}, true, "", "10/0", "Damage 50 0.0%"},
        {"the boss is dead", {0, 600, 0, 1000}, false, "", "1000/1000", ""},
        {"the boss left", {0, 0, 500, 1000}, false, "", "1000/1000", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConvoyUIView* view = Open(c.entry);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->fighting(), c.fighting);
        EXPECT_EQ(Shown(view->m_fightNode), c.fighting);
        EXPECT_EQ(view->m_time->IsVisible(), !c.fighting);
        EXPECT_EQ(view->m_timeTip->IsVisible(), !c.fighting);
        // An empty expectation skips the text check, so the dead and the departed boss are checked
        // for a visible label but not for its words.
        if (*c.time) {
            EXPECT_EQ(view->m_time->Text(), c.time);
        }
        EXPECT_EQ(view->m_blood->Text(), c.blood);
        EXPECT_EQ(view->m_hurtLabel->Text(), c.hurt);
        EXPECT_EQ(view->m_rank->Text(), c.fighting ? "Rank 3" : "");
        // The entry's refresh has put the kind back, so a later update can't repeat it.
        EXPECT_EQ(Boss().getWorldBossDataType(), WorldBossData::DATA_NONE);
        Close();
    }
    ConvoyUIView* view = Open({3661, 600});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_time->Text(), "01:01:01");
    // A little over two seconds: two ticks have surely passed and a third has not, so 3661 has
    // become 3659.
    m_driver.RunFor(2.05f);
    EXPECT_EQ(view->m_time->Text(), "01:00:59") << "the countdown ticks each second";
}

TEST_F(ConvoyScreenTest, TheBloodBarFollowsTheShareLeft) {
    ConvoyUIView* view = Open({});
    ASSERT_NE(view, nullptr);
    const struct {
        std::int64_t current, total;
        // The value is clamped below: -5 gives 0 in the bar and in the text. A total of 0 gives 0
        // percent too, without a division.
        float percent;
        // The upper limit of a stage belongs to it: 76 is still green, but exactly 75 is yellow,
        // 50 orange and 25 red.
        const char* picture;
        const char* text;
    } cases[] = {
        {76, 100, 76, "ZV_progress_green.png", "76/100"},
        {75, 100, 75, "ZV_progress_yellow.png", "75/100"},
        {50, 100, 50, "ZV_progress_orange.png", "50/100"},
        {25, 100, 25, "ZV_progress_red.png", "25/100"},
        {-5, 100, 0, "ZV_progress_red.png", "0/100"},
        {5, 0, 0, "ZV_progress_red.png", "5/0"},
        // × 100 would pass 2^63 in 64-bit integers.
        {500000000000000000LL, 1000000000000000000LL, 50, "ZV_progress_orange.png",
         "500000000000000000/1000000000000000000"},
        {1000, 1000, 100, "ZV_progress_green.png", "1000/1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        view->setBossBlood(c.current, c.total);
        EXPECT_EQ(view->bloodBar()->Percent(), c.percent);
        EXPECT_EQ(Picture(*view), c.picture);
        EXPECT_EQ(view->m_blood->Text(), c.text);
    }
    // Within one stage the picture stays as it is.
    view->bloodBar()->GetSprite()->SetFile("marker.png");
    // The last case left the bar full and green, and 80 is green as well, so the marker picture
    // must survive. Then 60 falls into the yellow stage and replaces it.
    view->setBossBlood(80, 100);
    EXPECT_EQ(Picture(*view), "marker.png");
    view->setBossBlood(60, 100);
    EXPECT_EQ(Picture(*view), "ZV_progress_yellow.png");
}

TEST_F(ConvoyScreenTest, EachKindOfMessageThenNone) {
    struct Case {
        WorldBossData::WorldBossDataType type;
        // Puts into the store what the message would have brought, since the announcement itself
        // carries no more than the kind.
        std::function<void()> arrange;
        std::vector<int> pushed;
        std::string tip;
        // Null for the two kinds that close the screen, where the events pushed are what counts.
        std::function<void(ConvoyUIView&)> check;
    };
    const std::vector<Case> cases = {
        {WorldBossData::DATA_ENTER, [this] { Boss().getWorldBossEnter()->load(GCWorldBossAskEnterRetEnter()); },
         {}, "", [](ConvoyUIView& v) { EXPECT_EQ(v.m_level->Text(), "LV:0"); }},
        {WorldBossData::DATA_FIGHT, [] {}, {}, "", [](ConvoyUIView& v) { EXPECT_EQ(v.m_level->Text(), "LV:7"); }},
        {WorldBossData::DATA_ENCOURAGE_RESULT,
         [this] {
             // An answer to the player's own encouragement sets both the id and the total, so the
             // button text changes along with the bonus.
             GCWorldBossGuwuResult own;
             own.m_encourageId = 2;
             own.m_totalEncourage = 15;
             Boss().getWorldBossEncourage()->load(own);
         },
         {}, "",
         [](ConvoyUIView& v) {
             EXPECT_EQ(v.m_attack->Text(), "+15%");
             EXPECT_EQ(v.m_encourage->Text(), "Cheered");
             EXPECT_EQ(v.ownEncourageId(), 2);
             EXPECT_NE(v.m_attack->ActionByTag(ConvoyUIView::kPulseTag), nullptr) << "it pulses";
         }},
        {WorldBossData::DATA_ENCOURAGE_TOTAL, [this] { Boss().setTotalEncourage(20); }, {}, "",
         [](ConvoyUIView& v) {
             // The total alone has changed: the bonus follows it, but the player's own id is still
             // -1 and the button keeps inviting.
             EXPECT_EQ(v.m_attack->Text(), "+20%");
             EXPECT_EQ(v.m_encourage->Text(), "Cheer");
         }},
        {WorldBossData::DATA_RANK, [this] { Boss().setRank(4); }, {}, "",
         [](ConvoyUIView& v) { EXPECT_EQ(v.m_rank->Text(), "Rank 4"); }},
        {WorldBossData::DATA_BEGIN, [] {}, {}, "", [](ConvoyUIView& v) {
             EXPECT_TRUE(v.fighting());
             EXPECT_TRUE(v.m_fightNode->IsVisible());
             EXPECT_EQ(v.m_fightLabel->Text(), "Attack");
         }},
        {WorldBossData::DATA_END, [] {}, {GAME_EVENT_TIP_UPDATA, GAME_EVENT_CONVOY_CLOSE, GAME_EVENT_ACTIVITY_QIYU_SHOW},
         "Duke left", nullptr},
        {WorldBossData::DATA_REPORT, [] {}, {GAME_EVENT_BATTLE_REPORT_SHOW, GAME_EVENT_CONVOY_CLOSE}, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Starts in the countdown, so that DATA_BEGIN has a phase to change. Each case gets its
        // own view, because two of the kinds close it.
        ConvoyUIView* view = Open({65});
        ASSERT_NE(view, nullptr);
        c.arrange();
        Announce(c.type);
        const testenv::PushedEvents pushed;
        EXPECT_EQ(pushed.Ids(), c.pushed);
        const std::vector<std::string> tip = pushed.ArgsOf(GAME_EVENT_TIP_UPDATA);
        EXPECT_EQ(tip.empty() ? "" : tip[0], c.tip);
        if (c.check) c.check(*view);
        // This holds for the kinds that close the screen as well: a message is used once.
        EXPECT_EQ(Boss().getWorldBossDataType(), WorldBossData::DATA_NONE);
        Close();
    }
}

TEST_F(ConvoyScreenTest, AttackReadyOrPaidOnCoolDown) {
    ConvoyUIView* view = Open({0, 600, 800, 1000, 30});
    ASSERT_NE(view, nullptr);
    stage::MenuButton* fight = view->m_fightBtn.Get();
    ASSERT_NE(fight, nullptr);
    // The tag is the button's state, and it decides whether a tap attacks for free or pays for
    // skipping the wait.
    ASSERT_EQ(fight->Tag(), ConvoyUIView::kFightCooling);
    EXPECT_EQ(view->m_fightLabel->Text(), "Wait");
    EXPECT_TRUE(view->m_restartLabel->IsVisible());
    EXPECT_EQ(view->m_restartLabel->Text(), "00:00:30");

    // One gem below the price of 10. The battle source is set to 0 first, so the check after the
    // tap shows that a refused attack leaves it alone.
    Player().SetGem(9);
    Pool().battleSource = 0;
    EXPECT_EQ(AskOf([&] { fight->Activate(); }), nullptr);
    EXPECT_EQ(Tips(), std::vector<std::string>{"No gems"});
    EXPECT_EQ(Pool().battleSource, 0);

    Player().SetGem(10);
    // The second value is 1 for a paid attack; the free one at the end of this test sends 0.
    // Exactly 10 gems are enough.
    EXPECT_ASK(AskOf([&] { fight->Activate(); }), CGWorldBossAskPacket::ASK_ATTACK, 1, 1);
    EXPECT_EQ(Pool().battleSource, 13);
    EXPECT_FALSE(SoundSystem::GetSingleton()->getEnterMusic());
    EXPECT_EQ(AskOf([&] { fight->Activate(); }), nullptr) << "held until the fight or a refusal";
    // A refusal (a generic result) lets the next tap pay again.
    GCGameResultPacket refusal;
    Deliver(nettest::TestGameServer::FrameOf(refusal));
    Tick();
    Pool().battleSource = 0;
    // The cool-down is still running, so this attack is paid as well, and the 10 gems set above
    // still pass the check.
    EXPECT_ASK(AskOf([&] { fight->Activate(); }), CGWorldBossAskPacket::ASK_ATTACK, 1, 1);
    EXPECT_EQ(Pool().battleSource, 13);

    // Once the cool-down has run out the button attacks for free.
    m_driver.RunFor(30.05f);
    // Slightly more than the 30 seconds of cool-down have run, so the last tick has surely changed
    // the tag and hidden the timer.
    EXPECT_EQ(fight->Tag(), ConvoyUIView::kFightReady);
    EXPECT_FALSE(view->m_restartLabel->IsVisible());
    Pool().battleSource = 0;
    EXPECT_ASK(AskOf([&] { fight->Activate(); }), CGWorldBossAskPacket::ASK_ATTACK, 1, 0);
    EXPECT_EQ(Pool().battleSource, 13);
}

TEST_F(ConvoyScreenTest, AutoAttackAtTheEndOfTheCoolDown) {
    // One case where the attack goes out and three that each break one condition: the setting, the
    // visible view, the running fight.
    const struct {
        const char* name;
        bool on, hidden;
        int begin;
        bool attacks;
    } cases[] = {
        {"on and fighting", true, false, 0, true},
        {"off", false, false, 0, false},
        {"the view hidden", true, true, 0, false},
        {"not fighting yet", true, false, 90, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before Open, since the view takes the setting over when it is shown.
        SettingData::Set(SettingData::AUTO_FIGHT, c.on);
        ConvoyUIView* view = Open({c.begin, 600, 800, 1000, 2});
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->autoFight(), c.on);
        EXPECT_EQ(view->m_autoFightBtn->IsSelected(), c.on);
        if (c.hidden) view->SetVisible(false);
        // The cool-down of 2 seconds ends within this stretch. An attack shortly after entry would
        // fall inside it, so the request found here is the one made at its end.
        auto ask = AskOf([&] { m_driver.RunFor(2.05f); });
        EXPECT_EQ(ask != nullptr, c.attacks);
        if (ask) {
            EXPECT_EQ(ask->m_askType, CGWorldBossAskPacket::ASK_ATTACK);
            // The wait is over by then, so the automatic attack is a free one and spends no gems.
            EXPECT_EQ(ask->m_second, 0);
        }
        Close();
    }
    // The toggle is stored and, switched on while ready, attacks at once.
    SettingData::Set(SettingData::AUTO_FIGHT, false);
    ConvoyUIView* view = Open({});
    ASSERT_NE(view, nullptr);
    stage::MenuButton* toggle = view->m_autoFightBtn.Get();
    EXPECT_ASK(AskOf([&] { toggle->Activate(); }), CGWorldBossAskPacket::ASK_ATTACK, 1, 0);
    EXPECT_TRUE(SettingData::Get(SettingData::AUTO_FIGHT));
    EXPECT_TRUE(toggle->IsSelected());
    // Switching off sends nothing; it just stores the new setting.
    EXPECT_EQ(AskOf([&] { toggle->Activate(); }), nullptr);
    EXPECT_FALSE(SettingData::Get(SettingData::AUTO_FIGHT));
    // An entry during the fight with the toggle on attacks half a second later.
    SettingData::Set(SettingData::AUTO_FIGHT, true);
    Close();
    ASSERT_NE(Open({}), nullptr);
    // Just past the half second, with no tap at all.
    EXPECT_ASK(AskOf([&] { m_driver.RunFor(0.6f); }), CGWorldBossAskPacket::ASK_ATTACK, 1, 0);
}

TEST_F(ConvoyScreenTest, EncouragementTiersCheckTheirPrice) {
    // Each price is tried one below and exactly at the limit: 98 and 980 gems, 3000 gold. The
    // other currency is 0 in these rows, which shows that a tier asks for one of them alone.
    const struct {
        int tier;
        unsigned gems;
        int gold;
        const char* tip;
    } cases[] = {
        {2, 97, 0, "No gems"}, {2, 98, 0, nullptr},        {3, 979, 0, "No gems"},
        {3, 980, 0, nullptr},  {1, 0, 2999, "No gold"},    {1, 0, 3000, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tier << "/" << c.gems << "/" << c.gold);
        Player().SetGem(c.gems);
        Player().SetGold(c.gold);
        ConvoyUIView* view = Open({});
        ASSERT_NE(view, nullptr);
        view->onButtonGW(nullptr);
        ASSERT_TRUE(view->m_encourageNode->IsVisible());
        // The handler takes the tier from its sender's tag, so a bare button with a tag can stand
        // for the one on the panel.
        stage::MenuButton* button = stage::MenuButton::Create();
        button->SetTag(c.tier);
        auto ask = AskOf([&] { view->onEncourage(button); });
        if (c.tip) {
            EXPECT_EQ(ask, nullptr);
            EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
            // After a refusal the panel stays open for another choice; after a request it closes.
            EXPECT_TRUE(view->m_encourageNode->IsVisible());
        } else {
            // The tier is sent counted from 0, so tier 3 goes out as 2. The macro keeps the packet
            // in a variable of its own, so the unique_ptr has to be moved into it.
            EXPECT_ASK(std::move(ask), CGWorldBossAskPacket::ASK_ENCOURAGE, 1, c.tier - 1);
            EXPECT_FALSE(view->m_encourageNode->IsVisible());
        }
        Close();
    }
}

TEST_F(ConvoyScreenTest, EncouragingIsHeldUntilItsAnswerAndThenOnce) {
    ConvoyUIView* view = Open({});
    ASSERT_NE(view, nullptr);
    stage::MenuButton* tier2 = stage::MenuButton::Create();
    tier2->SetTag(2);
    EXPECT_ASK(AskOf([&] { view->onEncourage(tier2); }), CGWorldBossAskPacket::ASK_ENCOURAGE, 1, 1);
    // The first request closed the panel, so it is opened again to try a second one while the
    // answer is still out.
    view->onButtonGW(nullptr);
    EXPECT_EQ(AskOf([&] { view->onEncourage(tier2); }), nullptr) << "the panel reopened before the answer";
    // The answer: encouraged, the gate open; the panel now only tips.
    GCWorldBossGuwuResult own;
    own.m_encourageId = 4;
    own.m_totalEncourage = 25;
    // The store is filled first and the kind announced after it, as the refresh reads the id and
    // the total from the store.
    Boss().getWorldBossEncourage()->load(own);
    Announce(WorldBossData::DATA_ENCOURAGE_RESULT);
    EXPECT_FALSE(view->m_encourageGate.IsHeld());
    EXPECT_EQ(view->m_attack->Text(), "+25%");
    // The panel is still open from the second try. It is hidden by hand, so that the last check
    // can tell whether the button opened it again.
    view->m_encourageNode->SetVisible(false);
    EXPECT_EQ(AskOf([&] { view->onButtonGW(nullptr); }), nullptr);
    EXPECT_EQ(Tips(), std::vector<std::string>{"Only once"});
    EXPECT_FALSE(view->m_encourageNode->IsVisible());
}

TEST_F(ConvoyScreenTest, TheRulesPanelAndTheClose) {
    // The number splits into hours by / 100 and minutes by % 100, both padded to two digits: 930
    // gives 09 and 30, and 5 gives 00 and 05.
    EXPECT_EQ(NoticeLayer::TimeSpan(930, 1000), "09 : 30 - 10 : 00");
    EXPECT_EQ(NoticeLayer::TimeSpan(5, 2359), "00 : 05 - 23 : 59");
    ConvoyUIView* view = Open({});
    ASSERT_NE(view, nullptr);
    stage::MenuButton* rule = itemtest::ButtonUnder(view, "onButtonRule");
    stage::MenuButton* close = itemtest::ButtonUnder(view, "onButtonClose");
    ASSERT_NE(rule, nullptr);
    ASSERT_NE(close, nullptr);
    rule->Activate();
    rule->Activate();
    ASSERT_NE(view->notice(), nullptr);
    EXPECT_EQ(view->m_noticeNode->Children().size(), 1u) << "one panel at a time";
    EXPECT_EQ(view->m_titleLabel->Text(), "Rules");
    std::vector<std::string> lines;
    for (stage::TextLabel* line : view->notice()->lines()) lines.push_back(line->Text());
    EXPECT_EQ(lines, (std::vector<std::string>{"Times:", "09 : 30 - 10 : 00", "Duke wakes", "Hit it", "Prizes:",
                                               "gold", "badges"}));
    // Touches inside the panel stop there, except on its right edge where the close cross lies.
    const stage::Rect box = view->notice()->panel()->BoundingBox();
    stage::TouchEvent touch;
    // The box is in the notice layer's own coordinates while a touch is in world ones, hence the
    // conversion. This point lies 20 inside the lower left corner.
    touch.location = view->notice()->ToWorldSpace({box.origin.x + 20, box.origin.y + 20});
    EXPECT_TRUE(view->notice()->OnTouch(touch));
    touch.location = view->notice()->ToWorldSpace({box.origin.x + box.size.width - 20, box.origin.y + 20});
    // False lets the touch go on to the button behind the panel's right edge.
    EXPECT_FALSE(view->notice()->OnTouch(touch));

    testenv::PushedEvents pushed;
    // The same button closes in two stages: with the panel open it removes the panel and restores
    // the boss title, and without it the screen closes and the activity screen follows.
    close->Activate();
    EXPECT_EQ(view->notice(), nullptr);
    EXPECT_EQ(view->m_titleLabel->Text(), "Boss Duke");
    EXPECT_TRUE(pushed.Ids().empty()) << "the first close takes only the panel";
    close->Activate();
    EXPECT_EQ(pushed.Ids(), (std::vector<int>{GAME_EVENT_CONVOY_CLOSE, GAME_EVENT_ACTIVITY_QIYU_SHOW}));
}

TEST_F(ConvoyScreenTest, ReportsAndLeaving) {
    ConvoyUIView* view = Open({0, 600, 800, 1000, 0, 6});
    ASSERT_NE(view, nullptr);
    // The 6 is the own id from the entry above. Which report was asked for is also kept in the
    // store, as the next check shows.
    EXPECT_ASK(AskOf([&] { view->onButtonCurrentInfo(nullptr); }), CGWorldBossAskPacket::ASK_REPORT, 1, 6);
    EXPECT_EQ(Boss().getReportType(), WorldBossData::REPORT_CURRENT);
    EXPECT_ASK(AskOf([&] { view->onButtonBeforeInfo(nullptr); }), CGWorldBossAskPacket::ASK_LAST_REPORT, 1, 6);
    EXPECT_EQ(Boss().getReportType(), WorldBossData::REPORT_PREVIOUS);
    // Leaving, also by a rebuild, tells the server.
    EXPECT_ASK(AskOf([&] { Open({0, 600, 800, 1000, 0, 6}); }), CGWorldBossAskPacket::ASK_LEAVE, 1, 6);
    // Pushed directly and not through Close, which would take the leave request away before it
    // could be checked. The view pointer from the start is not used after the rebuild.
    EXPECT_ASK(AskOf([&] { Push(GAME_EVENT_CONVOY_CLOSE); Settle(); }), CGWorldBossAskPacket::ASK_LEAVE, 1, 6);
    EXPECT_EQ(Controller<ConvoyUI>()->isShow(), 0);
}

TEST_F(ConvoyScreenTest, BroadcastsFloatAsDamageNumbersUntilTheBossDies) {
    ConvoyUIView* view = Open({0, 600, 800, 1000});
    ASSERT_NE(view, nullptr);
    // The second damage does not fit into 32 bits, so it has to pass through the packet, the store
    // and the label at full width.
    for (const auto& [name, damage, after] :
         std::vector<std::tuple<const char*, std::int64_t, std::int64_t>>{{"Ann", 100, 700}, {"Bob", 5000000000LL, 300}}) {
        auto hit = std::make_unique<GCWorldBossFightBroadcast>();
        hit->m_attackerName.Set(name);
        hit->m_damage = damage;
        hit->m_hpAfter = after;
        Deliver(nettest::TestGameServer::FrameOf(*hit));
    }
    Tick();
    Settle();
    ASSERT_EQ(Boss().getFightVec().size(), 2u) << "nothing drawn before the step";
    // Two draws for each number, x and then y. Ann's 0.0 and 0.5 give 0.25 of the width, 160, and
    // 0.575 of the height, 552. Bob's 0.999 and 0.0 give nearly 0.8 of the width and 0.4 of the
    // height, 384.
    m_draws = {0.0, 0.5, 0.999, 0.0};
    m_driver.RunFor(0.5f);
    EXPECT_TRUE(Boss().getFightVec().empty());
    const std::vector<HurtNode*> numbers = itemtest::NodesUnder<HurtNode>(view);
    ASSERT_EQ(numbers.size(), 2u);
    // The order in which the nodes are found is not relied on; the name tells which number is
    // which.
    const auto* first = numbers[0]->nameLabel()->Text() == "Ann" ? numbers[0] : numbers[1];
    const auto* second = first == numbers[0] ? numbers[1] : numbers[0];
    EXPECT_FLOAT_EQ(first->Position().x, 0.25f * 640);
    EXPECT_FLOAT_EQ(first->Position().y, 0.575f * 960);
    EXPECT_NEAR(second->Position().x, (0.25 + 0.55 * 0.999) * 640, 0.01);
    EXPECT_FLOAT_EQ(second->Position().y, 0.4f * 960);
    EXPECT_EQ(dynamic_cast<stage::GlyphLabel*>(second->valueLabel())->Text(), "-5000000000");
    EXPECT_EQ(view->m_blood->Text(), "300/1000") << "the last line's blood";
    m_driver.RunFor(1.3f);
    EXPECT_TRUE(itemtest::NodesUnder<HurtNode>(view).empty()) << "each number takes itself away";

    // A line that leaves no blood ends the fight display and the step, also for a later start.
    Boss().pushFightData(WorldBossFight("Cid", 300, -20));
    // The line holds -20 left, which is shown as 0 and ends the fight phase just as exactly 0
    // would.
    m_driver.RunFor(0.5f);
    EXPECT_EQ(view->m_blood->Text(), "0/1000");
    EXPECT_FALSE(view->fighting());
    EXPECT_TRUE(view->m_time->IsVisible());
    Announce(WorldBossData::DATA_BEGIN);
    EXPECT_TRUE(view->fighting());
    Boss().pushFightData(WorldBossFight("Dan", 1, 5));
    m_driver.RunFor(1.0f);
    // A whole second is twice the time that emptied the store above, yet the line is still there,
    // though the fight is shown as running again.
    EXPECT_EQ(Boss().getFightVec().size(), 1u) << "the step does not come back in this view";
}

TEST_F(ConvoyScreenTest, AddDataAppendsADrawnCountOfTheGivenLines) {
    // A draw of 0.75 takes 7 of 12 lines and a draw of 0.0 takes none. With 0.95 the 3 lines given
    // are the limit in one case, and with 6 already held just 5 more are added.
    const struct {
        std::size_t held, given;
        double draw;
        std::size_t after;
    } cases[] = {{0, 12, 0.75, 7}, {0, 3, 0.95, 3}, {6, 12, 0.95, 11}, {0, 12, 0.0, 0}};
    ConvoyUIView* view = Open({65});
    ASSERT_NE(view, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << "+" << c.given << "@" << c.draw);
        // The cases share one view and one store, so what an earlier case left there has to go
        // first.
        Boss().clearFightVec();
        for (std::size_t i = 0; i < c.held; ++i) Boss().pushFightData(WorldBossFight("held", 1, 1));
        std::vector<WorldBossFight> lines;
        for (std::size_t i = 0; i < c.given; ++i) lines.emplace_back("P" + std::to_string(i), 1, 1);
        m_draws = {c.draw};
        view->addData(lines);
        const std::vector<WorldBossFight> now = Boss().getFightVec();
        EXPECT_EQ(now.size(), c.after);
        // Guards the index below, for a draw may add no line and leave nothing at that place.
        if (now.size() > c.held) {
            EXPECT_EQ(now[c.held].getName(), "P0") << "the caller's lines, in order";
        }
    }
}

TEST_F(ConvoyScreenTest, TheTutorialStepHasOneOverlayThroughRefreshes) {
    // The step has to be set on the controller before the screen opens, because the overlay is
    // expected on the first view.
    Controller<ConvoyUI>()->setGuideStep(ConvoyUIView::kGuideStep);
    ConvoyUIView* view = Open({});
    ASSERT_NE(view, nullptr);
    guidelinesLayer* overlay = view->guideLayer();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getStepId(), ConvoyUIView::kGuideStep);
    EXPECT_EQ(overlay->LocalZ(), guidelinesLayer::kHostZ);
    Announce(WorldBossData::DATA_RANK);
    ASSERT_NE(view->guideLayer(), nullptr);
    EXPECT_NE(view->guideLayer(), overlay) << "each refresh builds the overlay anew";
    std::size_t overlays = 0;
    // Adds 1 for each child with the overlay's tag. A refresh that left the old overlay in place
    // would make it 2.
    for (const auto& child : view->Children()) overlays += child->Tag() == guidelinesLayer::kHostTag;
    EXPECT_EQ(overlays, 1u);
}

}  // namespace
