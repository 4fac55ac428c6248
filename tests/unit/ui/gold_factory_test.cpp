// The gold factory over the test game server: the land widget of each state, the progress and the
// local countdown, the energy items with their yield and the gem dialog, the land panel's bonuses,
// the confirm dialogs that outlive a refresh, the producer change, the record panel and its times,
// the tutorial's shortcut, and the visits to friends' factories with their arrows, help and fusion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Friend/CGAskFriendInteractPacket.h"
#include "GoldFactory/CGAskLandLockPacket.h"
#include "GoldFactory/CGAskPlantInfoPacket.h"
#include "GoldFactory/CGAskRechargePowerPacket.h"
#include "GoldFactory/CGAskSetGuardPacket.h"
#include "GoldFactory/CGAskStartPlantPacket.h"
#include "GoldFactory/GCPlantInfoPacket.h"
#include "GoldFactoryData.h"
#include "GoodFriendData.h"
#include "ModalDialogView.h"
#include "ObjectHero.h"
#include "ObjectPlayer.h"
#include "PlayerScreenFixture.h"
#include "SocialKit.h"
#include "TestGameServer.h"
#include "battle/StatusBar.h"
#include "guild/GoldFactoryUIView.h"
#include "stage/Skeleton.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

using nettest::Frames;
using socialkit::FriendLine;

constexpr int kFactoryLevel = 22;  // table 44, line 4
constexpr std::uint64_t kProducerGuid = 0x9001;
constexpr std::uint64_t kOwner = 0x5001;

// One land as the server sends it.
struct Land {
    // -1 is locked, 1 idle, 2 producing and 3 done. The tests fill this struct by position, as in
    // Land{2, 1, 0, 300, 600}, so a field inserted or moved here shifts their data without an
    // error.
    int state = 1;
    // 1 is gold and 2 is a badge; 0 means that nothing is being produced.
    int kind = 0;
    // Counts from 0 and indexes the item array of the kind: kind 2 with star 3 is hzArr[3], whose
    // name is "Badge 4".
    int star = 0;
    // Together with total this gives the progress: 150 seconds left of 600 is 75 percent.
    int secondsLeft = 0;
    int total = 0;
    // In percent, and added to the other bonuses before the yield is multiplied.
    int bonus = 0;
    int yield = 0;
    int helpTime = 0;
};

// Fixture for the factory page. Factory builds the server's packet from a list of lands, OpenOwn
// shows the page and delivers it, and TapLand and Confirm return the frames that an action sends.
class GoldFactoryTest : public playertest::PlayerScreenTest {
protected:
    void SetUp() override {
        // Five stars of each kind, with base yields 10 to 50 and qualities 1 to 5.
        for (int i = 0; i < 5; ++i) {
            Energy(GoldFactoryUIView::goldArr[i], "Gold " + std::to_string(i + 1), 10 * (i + 1), i + 1);
            Energy(GoldFactoryUIView::hzArr[i], "Badge " + std::to_string(i + 1), 10 * (i + 1), i + 1);
        }
        socialkit::FactoryTables(m_tables, kFactoryLevel, 2, 30, 150);  // the third land: level 30, 150 gems
        PlayerScreenTest::SetUp();
        // The armatures' movements come from their description files; a registration by an earlier
        // test of this process, made without these search paths, is given up first.
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/phone/");
        for (const char* file : {"yingxiongzhantai/yingxiongzhantai.ExportJson", "lianjinglu/lianjinglu_2.ExportJson",
                                 "lianxunzhang/lianxunzhang.ExportJson"})
            while (stage::Stage::Shared().Skeletons().RemoveFile(file)) {
            }
        // Yields of gold depend on this level: the first gold item gives 1240 at level 20.
        Player().SetLevel(20);
        // No visit is under way and no friend is chosen, so the page starts as the player's own.
        // The visit tests set both themselves.
        Pool().visitFactory = nullptr;
        Pool().getGoodFriendData()->setGuid(X_GUID());
    }
    // Cell 11 is the base yield, cell 15 the price in gems that the dialog names, and cell 21 the
    // quality.
    void Energy(int id, const std::string& name, int base, int quality) {
        m_tables.Row(testenv::kCommonItemTable, {{0, std::to_string(id)}, {1, name}, {3, "energy.png"},
                                                 {11, std::to_string(base)}, {15, "40"},
                                                 {21, std::to_string(quality)}});
    }
    playertest::Texts UiTexts() const override {
        return {{13700, "My factory"},   {13705, "Unlock"},         {13706, "Finish"},
                {13718, "Yields %d"},    {13721, "Free"},           {13724, "Have "},
                {13726, "Buy %s for %d?"}, {13727, "Factory"},      {13729, "Finish now?"},
                {13730, "Unlock for %d at level %d?"},              {13731, "Total"},
                {13735, "%s's factory"}, {13736, "Help"},           {13737, "Bonus %d"},
                {13738, "Fuse ready"},   {13739, "Fuse in %s"},     {13743, "%s raided land %d (%d)"},
                {13746, "No fusions"},   {13747, "%s came by (%d)"}, {13748, "Wait %s"},
                {13749, "No friends to visit"}, {13745, "Mine"}};
    }

    GoldFactoryUIView* View() { return ViewOf<GoldFactoryUIView, GoldFactoryUI>(); }
    template <class P>
    void Answer(P& packet) {
        // Delivered as an encoded frame, so the packet passes through the client's own decoding
        // before the page sees it.
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(packet)));
        Tick();
        Run();
    }
    static std::unique_ptr<GCPlantInfoPacket> Factory(const std::vector<Land>& lands, int open, bool other,
                                                      std::uint64_t owner, std::uint64_t producer = 0) {
        auto p = std::make_unique<GCPlantInfoPacket>();
        // The mask names the parts that the packet carries. Raids are not among them, so a test
        // that fills m_raids has to add that bit itself.
        p->m_mask = GCPlantInfoPacket::kLands | GCPlantInfoPacket::kLandCount | GCPlantInfoPacket::kProducer |
                    GCPlantInfoPacket::kGainBonus | GCPlantInfoPacket::kMergeCount | GCPlantInfoPacket::kName |
                    GCPlantInfoPacket::kListPos;
        p->m_owner = X_GUID(owner);
        p->m_otherPlayer = other ? 1 : 0;
        // A producer of 0 stands for none and becomes the default guid.
        p->m_producer = producer ? X_GUID(producer) : X_GUID();
        p->m_listPos = 4;
        p->m_landCount = open;
        // The factory's own part of the bonus. It comes on top of three times the producer's
        // quality: with quality 4, 10 + 12 makes 22.
        p->m_gainBonus = 10;
        // The count of the factory in the packet. On a visit the page must show the player's own
        // count instead, which the fusion test checks with 0.
        p->m_mergeCount = 2;
        p->m_name.Set(other ? "Bea" : "");
        // The packet is filled for six lands at most; further entries in the list are ignored, and
        // a shorter list leaves the rest at their defaults.
        for (std::size_t i = 0; i < lands.size() && i < 6; ++i) {
            LandInfo& l = p->m_lands[i];
            l.m_landState = lands[i].state;
            l.m_produceType = lands[i].kind;
            l.m_produceIndex = lands[i].star;
            l.m_produceTime = lands[i].secondsLeft;
            l.m_produceTotal = lands[i].total;
            l.m_bonusRate = lands[i].bonus;
            l.m_yieldNum = lands[i].yield;
            l.m_coolDownStart = lands[i].helpTime;
        }
        return p;
    }
    GoldFactoryUIView* OpenOwn(const std::vector<Land>& lands, int open = 2, std::uint64_t producer = 0) {
        // The page is opened first and gets its data from the packet afterwards, the order in
        // which a player sees it.
        Push(GAME_EVENT_GOLDFACTORY_SHOW);
        Answer(*Factory(lands, open, false, Self().GetGUID().Value(), producer));
        return View();
    }
    ObjectHero* OwnHero(std::uint64_t guid, int pos, int quality) {
        ObjectHero* hero = Hero(guid, pos);
        hero->SetQuality(quality);
        // The container grows to ten places when the position lies beyond its end, so pos must
        // stay below 10.
        if (Self().GetHeroVectorSize(EM_HERO_CONTAINER_NORMAL) <= pos)
            Self().SetHeroVectorSize(10, EM_HERO_CONTAINER_NORMAL);
        Self().Add_Hero(pos, EM_HERO_CONTAINER_NORMAL, hero, 0);
        return hero;
    }
    // Asked anew by its callers, and null when either the page or the dialog is gone.
    ModalDialogView* Dialog() { return View() ? View()->openDialog() : nullptr; }
    Frames Confirm() {
        // Calls the confirm callback directly. Without a dialog the ASSERT leaves just the lambda,
        // the frames stay empty and the caller's check for a packet fails too.
        return FramesOf([&] {
            ModalDialogView* dialog = Dialog();
            ASSERT_NE(dialog, nullptr);
            dialog->comfireMenuItemCallback(nullptr);
        });
    }
    Frames TapLand(int index) {
        return FramesOf([&] {
            // Activates the picture of the land, not its button. What follows depends on the
            // state: an idle land opens the energy panel, a producing one the info panel, and a
            // done one is collected.
            GoldFactoryItem* land = View()->landItem(index);
            ASSERT_NE(land, nullptr);
            EXPECT_TRUE(land->image()->Activate());
        });
    }
    // The view's one-second tick, as the scheduler runs it.
    void Second() { m_driver.RunFor(1.02f); }
    std::string Text(stage::Node* node) {
        auto* label = dynamic_cast<stage::TextLabel*>(node);
        // A node that is missing or is no label gives an empty string.
        return label ? label->Text() : std::string();
    }
};

TEST_F(GoldFactoryTest, EachLandStateShowsItsControls) {
    struct Case {
        const char* name;
        Land land;
        int index;  // against 2 open lands
        bool imageEnabled;
        bool button;
        const char* caption;
    };
    // With two lands open, index 2 is the one next in line and offers "Unlock", while index 3
    // shows no button. A done land has none either, because it is collected by tapping its
    // picture.
    const Case cases[] = {
        {"locked", {-1}, 3, false, false, ""},
        {"the next to unlock", {-1}, 2, false, true, "Unlock"},
        {"idle", {1}, 0, true, false, ""},
        {"producing", {2, 1, 2, 300, 600}, 0, true, true, "Finish"},
        {"done", {3, 2, 1, 0, 600}, 0, true, false, ""},
    };
    for (const Case& c : cases) {
        // Starts from two idle lands and four locked ones; the land of the case then replaces one
        // of them.
        std::vector<Land> lands(6, Land{-1});
        lands[0] = Land{1};
        lands[1] = Land{1};
        lands[static_cast<std::size_t>(c.index)] = c.land;
        GoldFactoryUIView* view = OpenOwn(lands);
        ASSERT_NE(view, nullptr) << c.name;
        GoldFactoryItem* land = view->landItem(c.index);
        ASSERT_NE(land, nullptr) << c.name;
        EXPECT_EQ(land->image()->IsEnabled(), c.imageEnabled) << c.name;
        EXPECT_EQ(land->button()->IsVisible(), c.button) << c.name;
        if (c.button) {
            EXPECT_EQ(land->caption()->Text(), c.caption) << c.name;
        }
        stage::Skeleton* armature = land->armature();
        // While the armature plays, the picture is fully transparent but stays enabled, so it
        // still takes the tap. Hiding it instead would need another way to receive taps.
        const bool animated = c.land.state == 3 || (c.land.state == 2 && c.land.secondsLeft > 0);
        EXPECT_EQ(armature != nullptr && armature->IsVisible(), animated) << c.name;
        EXPECT_EQ(land->image()->Opacity(), animated ? 0 : 255) << c.name;
        // Closes the page, so that each case begins with newly built widgets.
        Push(GAME_EVENT_GOLDFACTORY_CLOSE);
    }
}

TEST_F(GoldFactoryTest, ProgressCountsDownAndADoneLandPlaysOnce) {
    // The first land has 150 of 600 seconds left: (600 - 150) / 600 is 0.75. The second has a
    // total of 0, which cannot be divided by and has to read as complete.
    GoldFactoryUIView* view = OpenOwn({Land{2, 1, 0, 150, 600}, Land{2, 2, 0, 30, 0}});
    ASSERT_NE(view, nullptr);
    GoldFactoryItem* running = view->landItem(0);
    EXPECT_EQ(running->percent()->Text(), "75.00%");
    EXPECT_FLOAT_EQ(running->bar()->getRatio(), 0.75f);
    EXPECT_TRUE(running->frame()->IsVisible());
    EXPECT_EQ(view->landItem(1)->percent()->Text(), "100.00%") << "no length reads as done";

    // The store's countdown reaches 0; the next second turns the land to done.
    Player().getGoldFactoryData()->getLandInfo(0)->remainMs = 0;
    Second();
    // The land turns to done on the client's own tick; no packet arrives in between.
    EXPECT_EQ(running->land()->landState, 3);
    EXPECT_FALSE(running->button()->IsVisible());
    EXPECT_FALSE(running->frame()->IsVisible());
    stage::Skeleton* furnace = running->armature();
    ASSERT_NE(furnace, nullptr);
    EXPECT_TRUE(furnace->IsVisible());
    EXPECT_EQ(furnace->CurrentMovement(), "done");
    // The tick comes every second, so a movement started anew each time would never get past its
    // beginning. A time that keeps growing shows that it plays through.
    const double played = furnace->Elapsed();
    Second();
    EXPECT_GT(furnace->Elapsed(), played) << "the done movement is not started again";
}

TEST_F(GoldFactoryTest, EnergyItemsYieldByLevelAndAskForGemsOnlyWhenMissing) {
    // Both items have a base of 10, yet gold gives far more at level 20, while the badge item
    // gives just its base.
    EXPECT_EQ(EnergyItem::yieldOf(GoldFactoryUIView::goldArr[0], 20, 10), 1240);
    EXPECT_EQ(EnergyItem::yieldOf(GoldFactoryUIView::hzArr[0], 20, 10), 10);
    GoldFactoryUIView* view = OpenOwn({Land{1}, Land{1}});
    ASSERT_NE(view, nullptr);
    // The tap also remembers land 1 as the target, which is why the requests below carry 1 in
    // m_third.
    EXPECT_TRUE(TapLand(1).empty());
    ASSERT_TRUE(view->energyNode->IsVisible());
    EXPECT_EQ(m_driver.LabelText("energyYield"), "Yields 1240") << "gold of star 1 at level 20";
    EXPECT_FALSE(view->mainMenu->IsEnabled()) << "an open panel stops the page's buttons";
    // The page's own menu is stopped as soon as the panel opens; the menus of the lands are
    // checked after the next tick.
    Second();
    EXPECT_FALSE(view->landItem(0)->image()->Parent()->IsRunning() &&
                 static_cast<stage::Menu*>(view->landItem(0)->image()->Parent())->IsEnabled())
        << "and the lands' menus";

    struct Case {
        int id;
        int star;
        int kind;
        bool asks;
    };
    // The first item of each kind starts at once. The test puts none of the higher ones in the
    // player's bag, so those ask for 40 gems first and send nothing until confirmed.
    const Case cases[] = {
        {GoldFactoryUIView::goldArr[0], 0, 1, false},
        {GoldFactoryUIView::hzArr[0], 0, 2, false},
        {GoldFactoryUIView::goldArr[3], 3, 1, true},
        {GoldFactoryUIView::hzArr[2], 2, 2, true},
    };
    for (const Case& c : cases) {
        auto* energy = dynamic_cast<EnergyItem*>(view->energyNode->FindByName("energy" + std::to_string(c.id)));
        ASSERT_NE(energy, nullptr) << c.id;
        Frames frames = FramesOf([&] { EXPECT_TRUE(energy->button()->Activate()); });
        if (c.asks) {
            EXPECT_TRUE(frames.empty()) << c.id;
            ASSERT_NE(Dialog(), nullptr) << c.id;
            EXPECT_EQ(Dialog()->getContent(),
                      "Buy " + std::string(c.kind == 1 ? "Gold " : "Badge ") + std::to_string(c.star + 1) + " for 40?");
            // From here on, both paths hold the frames of the actual request and share the checks
            // below.
            frames = Confirm();
        }
        const auto sent = nettest::OnlyPacket<CGAskStartPlantPacket>(frames);
        ASSERT_NE(sent, nullptr) << c.id;
        // The first field selects the action: 0 starts a production here, and other tests expect 1
        // for finishing early and 2 for collecting.
        EXPECT_EQ(sent->m_first, 0);
        EXPECT_EQ(sent->m_second, c.id);
        EXPECT_EQ(sent->m_third, 1) << "the tapped land";
        EXPECT_EQ(sent->m_fourth, c.kind);
        EXPECT_EQ(sent->m_fifth, c.star);
        EndWaiting();
    }
}

TEST_F(GoldFactoryTest, TheLandPanelAddsTheProducerTheFactoryAndTheLandBonuses) {
    // The hero must be owned before the packet arrives, so that the producer's guid can be matched
    // with him.
    OwnHero(kProducerGuid, 0, 5);
    GoldFactoryUIView* view = OpenOwn({Land{2, 1, 1, 300, 600, 20, 100}, Land{1}}, 2, kProducerGuid);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->producer(), nullptr);
    EXPECT_TRUE(TapLand(0).empty());
    ASSERT_TRUE(view->infoNode->IsVisible());
    // The producer gives 3 x 5 = 15 and the factory 10, together 25.
    EXPECT_EQ(view->infoAdd0NumTxt->Text(), "25%") << "3 x quality 5 + the factory's 10";
    EXPECT_EQ(view->infoAdd1NumTxt->Text(), "20%");
    // The percentages are added before they are applied: 100 x (1 + 0.25 + 0.20) = 145. Applied
    // one after the other they would give 150.
    EXPECT_EQ(Text(view->infoNode->FindByName("infoTotal")), "X 145");
    EXPECT_EQ(Text(view->infoNode->FindByName("infoYield")), "X 100");
    ASSERT_NE(view->infoItem(), nullptr);
    EXPECT_FLOAT_EQ(view->infoItem()->button()->ScaleX(), 1.5f);
}

TEST_F(GoldFactoryTest, ConfirmDialogsSendWhatTheyWereOpenedFor) {
    std::vector<Land> lands(6, Land{-1});
    lands[0] = Land{2, 2, 3, 300, 600};
    lands[1] = Land{1};
    GoldFactoryUIView* view = OpenOwn(lands);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(FramesOf([&] { EXPECT_TRUE(view->landItem(0)->button()->Activate()); }).empty());
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->getContent(), "Finish now?");
    // A refresh removes every land widget under the open dialog.
    Answer(*Factory(lands, 2, false, Self().GetGUID().Value()));
    // The request must still describe land 0 with its kind 2 and star 3, although the widget that
    // opened the dialog is gone. The dialog's action can therefore not rely on a pointer to that
    // widget.
    auto sent = nettest::OnlyPacket<CGAskStartPlantPacket>(Confirm());
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->m_first, 1);
    EXPECT_EQ(sent->m_second, GoldFactoryUIView::hzArr[3]);
    EXPECT_EQ(sent->m_third, 0);
    EXPECT_EQ(sent->m_fourth, 2);
    EXPECT_EQ(sent->m_fifth, 3);
    EndWaiting();

    // The page is asked for its third land again, because the refresh has replaced the widgets.
    EXPECT_TRUE(FramesOf([&] { EXPECT_TRUE(View()->landItem(2)->button()->Activate()); }).empty());
    ASSERT_NE(Dialog(), nullptr);
    // 150 gems and level 30 are the values given for the third land in SetUp.
    EXPECT_EQ(Dialog()->getContent(), "Unlock for 150 at level 30?");
    const auto unlock = nettest::OnlyPacket<CGAskLandLockPacket>(Confirm());
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->m_land, 2);
    EndWaiting();

    // A cancel sends nothing and closes.
    EXPECT_TRUE(FramesOf([&] { EXPECT_TRUE(View()->landItem(0)->button()->Activate()); }).empty());
    ModalDialogView* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(FramesOf([&] { dialog->cancelMenuItemCallback(nullptr); }).empty());
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(GoldFactoryTest, ADoneLandIsCollected) {
    GoldFactoryUIView* view = OpenOwn({Land{3, 1, 2, 0, 600}, Land{1}});
    ASSERT_NE(view, nullptr);
    // No dialog and no panel come between: the tap on a done land sends the request right away.
    const auto sent = nettest::OnlyPacket<CGAskStartPlantPacket>(TapLand(0));
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->m_first, 2);
    // Star 2 counts from 0, so this is the third gold item.
    EXPECT_EQ(sent->m_second, GoldFactoryUIView::goldArr[2]);
    EXPECT_EQ(sent->m_third, 0);
}

TEST_F(GoldFactoryTest, TheProducerIsPlacedAndTakenAway) {
    // The producer has the higher quality, 4 against 2, and sits at position 3. That tells the
    // order by quality from the order by position when the list is checked.
    ObjectHero* hero = OwnHero(kProducerGuid, 3, 4);
    OwnHero(kProducerGuid + 1, 1, 2);
    GoldFactoryUIView* view = OpenOwn({Land{1}, Land{1}}, 2, kProducerGuid);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->producer(), hero);
    EXPECT_TRUE(m_driver.VisibleInTree("producerBox0"));
    EXPECT_EQ(m_driver.LabelText("producerBonus"), "Bonus 22") << "gain 10 + 3 x quality 4";

    ASSERT_TRUE(m_driver.Activate("onButtonSelect"));
    ASSERT_TRUE(view->selectNode->IsVisible());
    // Two heroes are owned, but the one at work is left out, so one remains.
    EXPECT_EQ(view->heroList().size(), 1u) << "the producer is not listed";
    auto* remove = dynamic_cast<stage::MenuButton*>(view->selectNode->FindByName("removeButton"));
    ASSERT_NE(remove, nullptr);
    auto sent = nettest::OnlyPacket<CGAskSetGuardPacket>(FramesOf([&] { EXPECT_TRUE(remove->Activate()); }));
    ASSERT_NE(sent, nullptr);
    // Removing uses the same packet as choosing, with the empty guid and position -1 in place of a
    // hero.
    EXPECT_EQ(sent->m_guid, X_GUID(X_GUID::kNone));
    EXPECT_EQ(sent->m_first, 4);
    EXPECT_EQ(sent->m_second, -1);
    // The page changes at once; no answer from the server has been delivered yet. The same holds
    // for the choice at the end.
    EXPECT_EQ(view->producer(), nullptr);
    EXPECT_FALSE(view->selectNode->IsVisible());
    EndWaiting();

    ASSERT_TRUE(m_driver.Activate("onButtonSelect"));
    // With no producer at work, both heroes can be chosen.
    EXPECT_EQ(view->heroList().size(), 2u);
    EXPECT_EQ(view->heroList().front(), hero) << "higher quality first";
    // Builds the rows from the new list before the first one is fetched.
    view->heroTable()->Reload();
    stage::TableCell* row = view->heroTable()->CellAtIndex(0);
    ASSERT_NE(row, nullptr);
    auto* choose = dynamic_cast<stage::MenuButton*>(row->FindByName("chooseButton"));
    ASSERT_NE(choose, nullptr);
    sent = nettest::OnlyPacket<CGAskSetGuardPacket>(FramesOf([&] { EXPECT_TRUE(choose->Activate()); }));
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->m_guid, X_GUID(kProducerGuid));
    EXPECT_EQ(sent->m_first, 4);
    // The chosen hero's position among the player's heroes, not his row in the list, which is 0.
    EXPECT_EQ(sent->m_second, 3);
    EXPECT_EQ(view->producer(), hero);
}

TEST_F(GoldFactoryTest, RecordTimesAndTexts) {
    struct Case {
        int t;
        const char* shown;
    };
    // The number is read as a string: padded to nine digits, 101530 becomes 000101530, and the
    // pairs from position 3 on are 10, 15 and 30. The last part runs to the end, so a tenth digit
    // stays in it, as in 530.
    const Case cases[] = {
        {101530, "10:15:30"},       // six digits: padded before cutting
        {1029101530, "91:01:530"},  // positions 3, 5 and 7 as they stand
        {229101530, "10:15:30"},
        {2012291015, "29:10:15"},   // from two thousand million on: positions 4, 6 and 8
        {0, "00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(GoldFactoryUIView::getHMS(c.t), c.shown) << c.t;

    auto packet = Factory({Land{1}, Land{1}}, 2, false, Self().GetGUID().Value());
    // Added to the mask, since without the bit the raids would not count as part of the packet.
    packet->m_mask |= GCPlantInfoPacket::kRaids;
    packet->m_raidCount = 2;
    packet->m_raids[0].m_name.Set("Old");
    packet->m_raids[0].m_date = 20261228;
    packet->m_raids[0].m_time = 90000;
    packet->m_raids[0].m_result = 0;
    packet->m_raids[1].m_name.Set("New");
    packet->m_raids[1].m_date = 20261229;
    packet->m_raids[1].m_time = 101530;
    // Lands count from 0 in the packet and from 1 in the text, so 2 is shown as land 3.
    packet->m_raids[1].m_landIndex = 2;
    // The result picks the sentence: 1 reads as a raid on a land, 0 as somebody who merely came
    // by.
    packet->m_raids[1].m_result = 1;
    Push(GAME_EVENT_GOLDFACTORY_SHOW);
    Answer(*packet);
    ASSERT_TRUE(m_driver.Activate("onButtonRecord"));
    std::vector<std::string> texts;
    for (stage::Node* node : m_driver.FindAll("recordText")) texts.push_back(Text(node));
    // The packet holds the older entry first, but the panel shows the newest on top and numbers
    // the rows from there.
    EXPECT_EQ(texts, (std::vector<std::string>{"New raided land 3 (1)", "Old came by (2)"}));
    std::vector<std::string> times;
    for (stage::Node* node : m_driver.FindAll("recordTime")) times.push_back(Text(node));
    ASSERT_EQ(times.size(), 2u);
    // Searches for the time alone, since the label may hold more than that.
    EXPECT_NE(times[0].find("10:15:30"), std::string::npos) << times[0];
}

TEST_F(GoldFactoryTest, TheTutorialsSecondStepStartsTheFirstGoldItem) {
    GoldFactoryUIView* view = OpenOwn({Land{1}, Land{1}});
    ASSERT_NE(view, nullptr);
    // Called without opening the energy panel first, so the step has to supply land 0 and the item
    // by itself.
    const auto sent = nettest::OnlyPacket<CGAskStartPlantPacket>(FramesOf([&] { view->onButtonFactoryTwo(nullptr); }));
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->m_first, 0);
    EXPECT_EQ(sent->m_second, 12081001);
    EXPECT_EQ(sent->m_third, 0);
    EXPECT_EQ(sent->m_fourth, 1);
    EXPECT_EQ(sent->m_fifth, 0);
    EndWaiting();
    // The first step sends nothing; it opens the panel just as a tap on an idle land does.
    EXPECT_TRUE(FramesOf([&] { view->onButtonFactoryOne(nullptr); }).empty());
    EXPECT_TRUE(view->energyNode->IsVisible()) << "the first step taps land 0";
}

// --- visits ----------------------------------------------------------------------------------------

class GoldFactoryVisitTest : public GoldFactoryTest {
protected:
    void Friends(const std::vector<FriendLine>& lines) { Answer(*socialkit::FriendList(lines)); }
    static FriendLine Visitable(std::uint64_t guid, const std::string& name, int level, bool factory = false) {
        FriendLine line;
        line.guid = guid;
        line.name = name;
        // The low byte of the guid again serves as position, so 0xD4 is expected at position 0xD4.
        line.position = static_cast<int>(guid & 0xFF);
        line.level = level;
        line.factory = factory;
        return line;
    }
    // Marks the packet as another player's, which gives the owner the name "Bea" and turns the
    // page into a visit.
    GoldFactoryUIView* OpenVisit(std::uint64_t owner, const std::vector<Land>& lands, std::uint64_t producer = 0) {
        Push(GAME_EVENT_GOLDFACTORY_SHOW);
        Answer(*Factory(lands, 2, true, owner, producer));
        return View();
    }
    std::uint64_t Step(const char* arrow) {
        // Returns the owner whose factory was asked for, or 0 when the arrow did not send exactly
        // that one request.
        const Frames frames = FramesOf([&] { EXPECT_TRUE(View()->mainMenu->FindByName(arrow) &&
                                                         static_cast<stage::MenuButton*>(
                                                             View()->mainMenu->FindByName(arrow))->Activate()); });
        const auto ask = nettest::OnlyPacket<CGAskPlantInfoPacket>(frames);
        EndWaiting();
        if (!ask) return 0;
        EXPECT_EQ(ask->m_kind, 1);
        // The pool must already name the new friend. No answer is delivered between steps, so the
        // next step finds its place through this guid.
        EXPECT_EQ(Pool().getGoodFriendData()->getGuid(), ask->m_owner);
        return ask->m_owner.Value();
    }
};

TEST_F(GoldFactoryVisitTest, TheArrowsStepThroughVisitableFriendsInTheirOrder) {
    // D has the highest level but no factory and therefore comes last. E has a factory but is one
    // level short of 22 and is left out.
    Friends({Visitable(0xA1, "A", 60, true), Visitable(0xB2, "B", 50, true), Visitable(0xC3, "C", 40, true),
             Visitable(0xD4, "D", 70), Visitable(0xE5, "E", kFactoryLevel - 1, true)});
    Pool().getGoodFriendData()->setGuid(X_GUID(0xB2));
    GoldFactoryUIView* view = OpenVisit(0xB2, {Land{1}, Land{1}});
    ASSERT_NE(view, nullptr);
    std::vector<std::uint64_t> order;
    for (const FriendInfo& f : view->visitList()) order.push_back(f.guid.Value());
    EXPECT_EQ(order, (std::vector<std::uint64_t>{0xA1, 0xB2, 0xC3, 0xD4}))
        << "factory friends first, then by level; E is below the level";
    // Starting from B, the steps reach C and D and then wrap round to A; going back from A wraps
    // to D.
    EXPECT_EQ(Step("nextFriend"), 0xC3u);
    EXPECT_EQ(Step("nextFriend"), 0xD4u);
    EXPECT_EQ(Step("nextFriend"), 0xA1u);
    EXPECT_EQ(Step("lastFriend"), 0xD4u);
    EXPECT_EQ(Pool().getGoodFriendData()->getPos(), 0xD4);
    // With no current friend to start from, there is no place in the list to step on from.
    Pool().getGoodFriendData()->setGuid(X_GUID());
    EXPECT_EQ(Step("nextFriend"), 0xA1u) << "an invalid current friend gives the first";
}

TEST_F(GoldFactoryVisitTest, NoVisitableFriendIsATip) {
    // The single friend is at level 21, so the list of visits is empty although the player has a
    // friend.
    Friends({Visitable(0xE5, "E", kFactoryLevel - 1)});
    GoldFactoryUIView* view = OpenOwn({Land{1}, Land{1}});
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->visitList().empty());
    const Frames frames = FramesOf([&] {
        // The arrow can still be pressed with an empty list; it answers with a tip and no request.
        EXPECT_TRUE(static_cast<stage::MenuButton*>(view->mainMenu->FindByName("nextFriend"))->Activate());
    });
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(Tips(), (std::vector<std::string>{"No friends to visit"}));
}

TEST_F(GoldFactoryVisitTest, HelpWaitsForTheCooldownAndGoesToTheOwner) {
    GoldFactoryUIView* view = OpenVisit(kOwner, {Land{2, 1, 0, 300, 600}, Land{2, 2, 0, 300, 600}});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->factortTitTxt->Text(), "Bea's factory");
    EXPECT_TRUE(view->btnMyfactory->IsVisible());
    // The visited factory has its own data in the pool, apart from the player's, so this cooldown
    // does not touch the player's lands.
    GoldFactoryData& visited = *Pool().visitFactory->GetPlayerData()->getGoldFactoryData();
    visited.getLandInfo(0)->coolDownMs = 100000;
    // Makes the page read the changed store; the view and its widgets are fetched again
    // afterwards.
    Push(GAME_EVENT_GOLDFACTORY_UPDATA);
    view = View();
    GoldFactoryItem* cooling = view->landItem(0);
    EXPECT_EQ(cooling->caption()->Text(), "Help");
    EXPECT_TRUE(cooling->button()->IsVisible());
    // On the page a cooling land keeps its button, disabled and without the waiting time. The info
    // panel does the opposite: it hides the button and shows the time.
    EXPECT_FALSE(cooling->button()->IsEnabled()) << "100 s of cooldown left";
    EXPECT_FALSE(cooling->coolDown()->IsVisible());

    EXPECT_TRUE(TapLand(0).empty());
    GoldFactoryItem* panel = view->infoItem();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->coolDown()->IsVisible());
    // 100000 ms are 100 seconds, or one minute and forty seconds.
    EXPECT_EQ(panel->coolDown()->Text(), "Wait 01:40");
    EXPECT_FALSE(panel->button()->IsVisible());
    // An open panel stops the menus of the lands, so it is closed before the button of land 1 is
    // used.
    view->onButtonCloseInfo(nullptr);

    // Land 1 has no cooldown, so its help goes out at once, addressed to the owner of the visited
    // factory.
    const auto help = nettest::OnlyPacket<CGAskRechargePowerPacket>(
        FramesOf([&] { EXPECT_TRUE(View()->landItem(1)->button()->Activate()); }));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->m_first, 1);
    EXPECT_EQ(help->m_guid, X_GUID(kOwner));
    EXPECT_EQ(help->m_third, 1);
}

TEST_F(GoldFactoryVisitTest, FusionNeedsAProducerAndACountLeft) {
    Pool().getGoodFriendData()->setGuid(X_GUID(kOwner));
    // This position is expected back as m_value in the fusion request.
    Pool().getGoodFriendData()->setPos(7);
    Hero(kProducerGuid, 0);  // the visited producer's data has come
    for (int count : {0, 2}) {
        // The packet always carries a count of 2, so the 0 shown in the first pass can come from
        // nowhere but the player's own data.
        Player().getGoldFactoryData()->setRongheNum(count);
        GoldFactoryUIView* view = OpenVisit(kOwner, {Land{1}, Land{1}}, kProducerGuid);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->producer(), nullptr);
        EXPECT_EQ(view->jiyinNumTxt->Text(), std::to_string(count)) << "the own count";
        // In the own factory this button opens the choice of producer; on a visit it asks for a
        // fusion.
        const Frames frames = FramesOf([&] { EXPECT_TRUE(m_driver.Activate("onButtonSelect")); });
        EXPECT_TRUE(frames.empty());
        if (count == 0) {
            EXPECT_EQ(Tips(), (std::vector<std::string>{"No fusions"}));
            EXPECT_EQ(Dialog(), nullptr);
            // Without a fusion left there is a tip and no dialog, so the checks below do not
            // apply.
            continue;
        }
        ASSERT_NE(Dialog(), nullptr);
        EXPECT_EQ(Dialog()->Tag(), GoldFactoryUIView::kFusionTag);
        const auto sent = nettest::OnlyPacket<CGAskFriendInteractPacket>(Confirm());
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(sent->m_kind, 2);
        EXPECT_EQ(sent->m_value, 7);
        EXPECT_EQ(sent->m_friend, X_GUID(kOwner));
    }
}

TEST_F(GoldFactoryVisitTest, BackToTheOwnFactory) {
    GoldFactoryUIView* view = OpenVisit(kOwner, {Land{1}, Land{1}});
    ASSERT_NE(view, nullptr);
    ASSERT_NE(Pool().visitFactory, nullptr);
    const auto ask = nettest::OnlyPacket<CGAskPlantInfoPacket>(
        FramesOf([&] { EXPECT_TRUE(m_driver.Activate("onButtonMyfactory")); }));
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->m_kind, 0);
    // The visit ends with the tap, before the server has answered.
    EXPECT_EQ(Pool().visitFactory, nullptr);
    EndWaiting();
    // The title and the button are checked after the player's own packet has come.
    Answer(*Factory({Land{1}, Land{1}}, 2, false, Self().GetGUID().Value()));
    EXPECT_EQ(View()->factortTitTxt->Text(), "My factory");
    EXPECT_FALSE(View()->btnMyfactory->IsVisible());
}

}  // namespace
