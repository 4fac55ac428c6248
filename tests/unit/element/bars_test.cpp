// The status and navigation bars inside a screen, over the test game server: what the status bar
// shows of the own player, where its buttons lead (the action-point purchase with its two dialogs),
// and what each navigation button opens, resets and asks the server for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AdventureData.h"
#include "AudioCalls.h"
#include "BarHostView.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "Friend/CGAskFriendListPacket.h"
#include "GoodFriendData.h"
#include "HandBookData.h"
#include "LoadPvrCczImage.h"
#include "MenuEx.h"
#include "ModalDialogView.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "PushedEvents.h"
#include "RequestKit.h"
#include "SceneManger.h"
#include "ScreenDriver.h"
#include "SelfBagData.h"
#include "Service/CGBuyActionPointPacket.h"
#include "Service/GCHandbookPacket.h"
#include "SoundSystem.h"
#include "UI.h"
#include "UISystem.h"
#include "VIPData.h"
#include "item/RuneUIView.h"
#include "shop/SecretStoreUIView.h"
#include "stage/Actions.h"
#include "stage/Stage.h"
#include "system/Audio.h"
#include "system/FileUtils.h"

namespace {

constexpr int kLangUITable = 22;
constexpr int kMutexTable = 13;
constexpr int kNewSystemTable = 44;
constexpr int kSmallTonic = 12010003;  // gives action points; used while the book counts fewer than 5
constexpr int kBigTonic = 12010004;    // gives action points; cell 26 is negative
constexpr int kBread = 12010005;       // no action points
constexpr int kHeadHero = 7;           // portrait "zhfx_mage", cached
constexpr int kPlainHead = 8;          // portrait "zhfx_rogue", only a file
constexpr int kAdventureUnlock = 8;    // "NewSystem.tab" line 0; line 1 is missing (default 10)

using Ids = std::vector<int>;

// Puts a host screen with both bars into the main scene, with table rows written for these tests.
// A test sets up the player and the stores, calls Refresh to fill and enable the bars, presses a
// button through the driver or calls its handler, and then compares the queued events, the dialogs
// and the frames the server got.
class BarsTest : public nettest::RequestTest {
protected:
    void SetUp() override {
        using testenv::ModelTables;
        m_tables.Define(testenv::kCommonItemTable, {"CommonItem.tab", 27, {}, {1, 2, 3, 4, 5}, {}});
        m_tables.Define(kLangUITable, {"LangUI.tab", 3, {}, {1}, {}});
        m_tables.Define(kNewSystemTable, {"NewSystem.tab", 2, {}, {}, {}});
        m_tables.Define(kMutexTable, {"UIMutexTable.tab", 11, {}, {}, {}});
        for (int group : {0, 3, 6}) m_tables.Row(kMutexTable, {{0, std::to_string(group)}});
        // Text 1100 is the unit that shortened amounts end with: 2500000 gold reads "250wan".
        for (const auto& [id, text] :
             std::vector<std::pair<int, const char*>>{{1100, "wan"}, {1201, "System"}})
            m_tables.Row(testenv::kLangTable, {{0, std::to_string(id)}, {1, text}, {2, "1"}});
        // The two texts with %d are filled by the bars: 10006 with the purchases still left today,
        // 10018 with the level that opens a page.
        for (const auto& [id, text] :
             std::vector<std::pair<int, const char*>>{{10006, "Buy %d more times?"},
                                                      {13311, "Energy"},
                                                      {13315, "Raise your VIP level?"},
                                                      {13316, "Recharge"},
                                                      {21001, "Later"},
                                                      {10018, "Opens at level %d"}})
            m_tables.Row(kLangUITable, {{0, std::to_string(id)}, {1, text}, {2, "1"}});
        // Level 5 takes 1000 experience, the full length of the experience bar in these tests.
        m_tables.Row(testenv::kHumanLevelTable, {{0, "5"}, {1, "1000"}});
        // Cell 4 is the number of action-point purchases a day and cell 11 the maximum shown
        // behind the slash: VIP 1 may buy 3 times, and VIP 3 shows "40/150" for 40 points.
        m_tables.Row(testenv::kVipTable, {{0, "1"}, {4, "3"}, {11, "120"}});
        m_tables.Row(testenv::kVipTable, {{0, "3"}, {4, "5"}, {11, "150"}});
        // Cell 50 is the end of the portrait's name: "mage" leads to "zhfx_mage".
        m_tables.Row(testenv::kHeroAttrTable, {{0, std::to_string(kHeadHero)}, {2, "Mage"}, {50, "mage"}});
        m_tables.Row(testenv::kHeroAttrTable, {{0, std::to_string(kPlainHead)}, {2, "Rogue"}, {50, "rogue"}});
        // Cell 26 is compared with the item's count in the goods book: with 5 here, a count of 4
        // still lets the button use the item and a count of 5 does not.
        m_tables.Row(testenv::kCommonItemTable,
                     {{0, std::to_string(kSmallTonic)}, {1, "Small"}, {8, "2"}, {26, "5"}});
        m_tables.Row(testenv::kCommonItemTable,
                     {{0, std::to_string(kBigTonic)}, {1, "Big"}, {8, "2"}, {26, "-1"}});
        m_tables.Row(testenv::kCommonItemTable, {{0, std::to_string(kBread)}, {1, "Bread"}, {8, "3"}});
        m_tables.Row(kNewSystemTable, {{0, "1"}, {1, std::to_string(kAdventureUnlock)}});
        // The rows above are written before the base fixture starts, and none are added after it.
        // Keep new rows above this call.
        nettest::RequestTest::SetUp();

        stage::Stage& stage = stage::Stage::Shared();
        stage.Assets().SetPermissive(true);
        stage.Assets().AddImage("bars.png", stage::Size{256, 256});
        // The VIP frames are numbered level minus one, so these two serve levels 1 and 3.
        // "zhfx_rogue" is left out on purpose of the test below, which needs a portrait that has
        // no cached frame.
        stage.Assets().AddSheet("bars.plist", {{"ZV_vip_0.png", {{0, 0}, {20, 20}}},
                                               {"ZV_vip_2.png", {{20, 0}, {20, 20}}},
                                               {"zhfx_mage", {{40, 0}, {80, 80}}}});
        // This is what makes the frames cached; the sheet of the chat bubble is only put among the
        // assets.
        stage.SpriteFrames().AddSheet("bars.plist", "bars.png");
        stage.Assets().AddImage("chat_bubble.pvr.ccz", stage::Size{128, 32});
        std::vector<stage::SheetFrame> bubbles;
        // Four 32-pixel frames side by side: frame 3 starts at x = 96 and ends at 128, the width
        // of the image.
        for (int i = 0; i < 4; ++i)
            bubbles.push_back({"chat_bubble_" + std::to_string(i) + ".png", {{32.0f * i, 0}, {32, 32}}});
        stage.Assets().AddSheet("chat_bubble.plist", bubbles);
        // The first two folders hold the game's own layouts, so these tests run against the real
        // bars; the two fixture folders add the test layouts and skeletons.
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/main/",
                                               true);
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/arena/",
                                               true);
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_FIXTURE_DIR) + "/layouts/", true);
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_FIXTURE_DIR) + "/skeletons/", true);
        ASSERT_TRUE(stage.Skeletons().AddFile("titleNew/titleNew.ExportJson"));

        SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_STATUS_MAIN);
        m_driver.Step();
        m_host = BaseView::CreateFromLayout<BarHostView>("BarHost", "BarHostView");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use m_host
        // and both bars without checking them again.
        ASSERT_NE(m_host, nullptr);
        SceneManger::GetSingleton()->AddChildToScene(m_host, true, false);
        ASSERT_TRUE(m_host->mMainStatus);
        ASSERT_TRUE(m_host->mMainNavg);
        // A static outlives each test, so it is reset here. The tests expect 3 once the shop was
        // asked for, and -1 as long as it was not.
        SecretStoreUIView::s_beginType = -1;
    }

    MainStatusView& Status() { return *m_host->mMainStatus; }
    MainNavgView& Navg() { return *m_host->mMainNavg; }
    // Goes through the own player's object on each call, so a test that destroys that object must
    // take its reference beforehand.
    PlayerData& Player() { return *Self().GetPlayerData(); }
    DataPool& Pool() { return *DataPool::GetSingleton(); }
    void Refresh() { m_host->onDataUpdate(true); }
    // Runs the queued events away, so the next check sees only what follows, and closes the screens
    // they opened, so the bars are in front again.
    void Drain() {
        // Processing the queue can open screens, so it comes before the closing.
        EventSystem::GetSingleton()->Tick(0);
        // A copy of the list, since hiding a screen may change the original during the loop. It is
        // walked from the last entry to the first.
        const std::vector<UI*> shown = UISystem::GetSingleton()->getShowList();
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) (*it)->Show(0);
        // Requests raise the loading overlay, which is no part of what a test wants to see, so it
        // is closed at once and not through the queue.
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
        SceneManger::GetSingleton()->SetFrontNode(m_host);
    }
    // The events queued since, leaving out the loading overlay's, which requests raise.
    static Ids Pushed() {
        // Keeps the order in which the events were pushed, so a comparison with an Ids list also
        // checks that, for example, the convoy closes before the next screen shows. Call Drain
        // between two checks, or the second also sees the events of the first.
        Ids ids;
        for (int id : testenv::PushedEvents().Ids())
            if (id != GAME_EVENT_DYNAMIC_LOAD_SHOW && id != GAME_EVENT_DYNAMIC_LOAD_CLOSE) ids.push_back(id);
        return ids;
    }
    static int Clicks() { return testenv::ButtonClicks(); }
    // Looks only at the direct children of the status bar, where the dialogs are added. Returns
    // the last one found, or null if there is none.
    ModalDialogView* Dialog() {
        ModalDialogView* found = nullptr;
        for (const auto& child : Status().Children())
            if (auto* dialog = dynamic_cast<ModalDialogView*>(child.Get())) found = dialog;
        return found;
    }
    // Dialog() cannot tell one dialog from two, so this count is what catches a doubled one.
    int Dialogs() {
        int n = 0;
        for (const auto& child : Status().Children())
            if (dynamic_cast<ModalDialogView*>(child.Get())) ++n;
        return n;
    }
    // Replaces the contents of the goods bag; the index in the list becomes the slot. The bag gets
    // 8 slots, so pass at most 8 ids. An empty list leaves an empty bag.
    void PutInBag(const std::vector<int>& tableIds) {
        SelfBagData& bag = *Pool().getSelfBagData();
        bag.ClearBag(EM_ITEM_CONTAINER_GOODS, false);
        bag.SetBagSize(EM_ITEM_CONTAINER_GOODS, 8);
        // Each call starts 16 further on, so guids do not repeat between calls: the first call
        // counts from 0x1700, the second from 0x1710.
        std::uint64_t guid = 0x1700 + m_items;
        for (std::size_t i = 0; i < tableIds.size(); ++i) {
            Item* item = ItemAt(tableIds[i], guid++, EM_ITEM_CONTAINER_GOODS, static_cast<int>(i));
            bag.AddItemToBag(static_cast<unsigned>(i), EM_ITEM_CONTAINER_GOODS, item, false);
        }
        m_items += 16;
    }
    // The goods book becomes exactly these (id, count) entries; none empties it.
    void Book(const std::vector<std::pair<int, int>>& entries) {
        HandBookData& book = *Pool().getHandBookData();
        // Released first, so entries of an earlier case cannot remain. With no entries the
        // function ends here and no packet is loaded.
        book.Release();
        if (entries.empty()) return;
        auto packet = std::make_unique<GCHandbookPacket>();
        packet->m_count = 1;
        packet->m_books[0].m_kind = 0;
        packet->m_books[0].m_count = static_cast<int>(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            packet->m_books[0].m_entries[i].m_tableId = entries[i].first;
            packet->m_books[0].m_entries[i].m_count = entries[i].second;
        }
        book.load(packet.get());
    }
    // Counts over all frames collected since the test began, not since the last call. A request
    // needs CollectFrames or Tick before it can be counted.
    int Sent(short id) const {
        int n = 0;
        for (const nettest::ClientFrame& frame : ServerFrames())
            if (frame.id == id) ++n;
        return n;
    }

    stage::testing::ScreenDriver m_driver;
    BarHostView* m_host = nullptr;  // the scene owns it
    std::uint64_t m_items = 0;
};

// --- Status bar -------------------------------------------------------------------------------

TEST_F(BarsTest, WithoutTheOwnPlayerTheStatusBarKeepsItsContents) {
    Refresh();
    EXPECT_EQ(Status().m_goldNum->Text(), "0") << "as the layout wrote it";
    // The text "0" would also fit a player without gold, so the absent portrait is the stronger
    // sign that nothing was filled in.
    EXPECT_EQ(Status().m_titleBg->ChildByTag(MainStatusView::kPortraitTag), nullptr);

    Player().SetGold(1234);
    Refresh();
    EXPECT_EQ(Status().m_goldNum->Text(), "1234");
    // Taken before the object is destroyed, because Player() would have to go through it.
    PlayerData& parked = Player();
    Pool().getObjectManager()->DestroyObject(&Self());
    ASSERT_EQ(Pool().getObjectManager()->getSelf(), nullptr);
    // A value the bar must not pick up: without the own player a refresh leaves 1234 standing.
    parked.SetGold(99);
    Refresh();
    EXPECT_EQ(Status().m_goldNum->Text(), "1234");
}

TEST_F(BarsTest, TheStatusBarShowsTheOwnPlayer) {
    Player().setName("Aria");
    Player().SetLevel(5);
    // Large amounts are shown in units of 10000: 2500000 / 10000 = 250, followed by the unit text.
    Player().SetGold(2500000);
    Player().SetGem(77);
    Player().setBadge(12);
    Player().SetActionPoint(40);
    Player().SetHeroTableId(kHeadHero);
    // Decides two things below: the badge frame, 3 - 1 = 2, and the action-point maximum, 150 from
    // the VIP row.
    Player().getVIPData()->setVipLvl(3);
    Refresh();

    EXPECT_EQ(Status().m_level->Text(), "5");
    EXPECT_EQ(Status().m_level->Color(), (stage::Color3{0, 236, 255}));
    EXPECT_EQ(Status().m_name->Text(), "Aria");
    EXPECT_EQ(Status().m_name->FontName(), "Microsoft YaHei");
    EXPECT_FLOAT_EQ(Status().m_name->FontSize(), 20.0f);
    EXPECT_EQ(Status().m_goldNum->Text(), "250wan");
    EXPECT_EQ(Status().m_gemNum->Text(), "77");
    EXPECT_EQ(Status().m_hzTxt->Text(), "12");
    EXPECT_EQ(Status().m_pointTxt->Text(), "40/150");
    EXPECT_TRUE(Status().m_vipIcon->IsVisible());
    EXPECT_EQ(Status().m_vipIcon->FrameName(), "ZV_vip_2.png") << "level minus one";
    EXPECT_FLOAT_EQ(Status().m_vipIcon->ScaleX(), 1.0f);
    EXPECT_EQ(Status().m_fightPoint->FontFile(), "n_combat.fnt");

    // The title animations: one in the effect node, one on the bar, each made once.
    ASSERT_TRUE(Status().m_title1);
    ASSERT_TRUE(Status().m_title2);
    EXPECT_EQ(Status().m_title1->Parent(), Status().m_effectNode.Get());
    EXPECT_EQ(Status().m_title1->LocalZ(), 100);
    EXPECT_EQ(Status().m_title1->CurrentMovement(), "shine");
    EXPECT_EQ(Status().m_title2->Parent(), &Status());
    EXPECT_EQ(Status().m_title2->LocalZ(), 200);
    EXPECT_EQ(Status().m_title2->CurrentMovement(), "idle");
    // Kept to compare after the second refresh: the same address means that the animation was not
    // made again.
    const stage::Skeleton* first = Status().m_title1.Get();

    // The portrait button is rebuilt on every refresh, never doubled.
    Refresh();
    EXPECT_EQ(Status().m_title1.Get(), first);
    // Counted by hand, because ChildByTag returns one node and would hide a second portrait with
    // the same tag.
    int portraits = 0;
    for (const auto& child : Status().m_titleBg->Children())
        if (child->Tag() == MainStatusView::kPortraitTag) ++portraits;
    EXPECT_EQ(portraits, 1);
    // Fetched after the refresh, since each refresh replaces the portrait menu and a pointer from
    // before it would point at the old one.
    auto* menu = dynamic_cast<MenuEx*>(Status().m_titleBg->ChildByTag(MainStatusView::kPortraitTag));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getTouchPriority(), 9);
    ASSERT_EQ(menu->Buttons().size(), 1u);
    stage::MenuButton* portrait = menu->Buttons()[0];
    EXPECT_FLOAT_EQ(portrait->ScaleX(), 0.65f);
    EXPECT_EQ(portrait->Position().x, Status().m_playerIcon->Position().x);
    ASSERT_TRUE(m_driver.TapNode(portrait));
    EXPECT_EQ(Pushed(), Ids{GAME_EVENT_USER_INFO_SHOW});

    // Without VIP the badge hides; a portrait that is not cached comes from its file.
    Drain();
    Player().getVIPData()->setVipLvl(0);  // counts as level 1: frame 0
    Player().SetHeroTableId(kPlainHead);
    Refresh();
    EXPECT_EQ(Status().m_vipIcon->FrameName(), "ZV_vip_0.png");
    // The refresh above built a new menu, so it has to be looked up again. The rogue portrait has
    // no frame in the cached sheet; an image here shows that the other way of loading it worked.
    menu = dynamic_cast<MenuEx*>(Status().m_titleBg->ChildByTag(MainStatusView::kPortraitTag));
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu->Buttons()[0]->NormalImage(), nullptr);
}

TEST_F(BarsTest, ExperienceAndFightPowerFollowTheirRules) {
    struct Exp {
        int exp;  // of 1000 at level 5
        bool shows;
        float width;
    };
    // The experience bar is measured against the needs of the current level, so the level must be
    // one that has a row.
    Player().SetLevel(5);
    Refresh();
    EXPECT_FALSE(Status().m_vipIcon->IsVisible()) << "no VIP level yet";
    // The full width is 90: 500 of 1000 gives 45, and 999 gives 89.91. Small values are raised to
    // 4.5, so 10 does not shrink to 0.9, and 50 lands on 4.5 exactly. Above the maximum the width
    // stays at 90, and with 0 the bar is hidden.
    for (const Exp& c : {Exp{0, false, 0}, Exp{10, true, 4.5f}, Exp{50, true, 4.5f}, Exp{500, true, 45.0f},
                         Exp{999, true, 89.91f}, Exp{1500, true, 90.0f}}) {
        Player().SetExp(c.exp);
        Refresh();
        EXPECT_EQ(Status().m_expPross->IsVisible(), c.shows) << c.exp;
        // A hidden bar has no width worth checking.
        if (!c.shows) continue;
        EXPECT_NEAR(Status().m_expPross->PreferredSize().width, c.width, 0.01f) << c.exp;
        EXPECT_FLOAT_EQ(Status().m_expPross->PreferredSize().height, 10.0f);
        EXPECT_FLOAT_EQ(Status().m_expPross->GetInsets().top, 8.0f);
        EXPECT_FLOAT_EQ(Status().m_expPross->GetInsets().bottom, 8.0f);
        EXPECT_FLOAT_EQ(Status().m_expPross->GetInsets().left, 0.0f);
    }

    struct Power {
        long long power;
        const char* shown;
    };
    // Shortening starts at 1000000; 999999 is still written out. The remainder is dropped, so
    // 123456789 becomes 12345 units. The last value does not fit into 32 bits and shows that the
    // power is not cut on its way to the label.
    for (const Power& c : {Power{0, "0"}, Power{999999, "999999"}, Power{1000000, "100wan"},
                           Power{123456789, "12345wan"}, Power{50000000000LL, "5000000wan"}}) {
        Player().SetCombatPower(c.power);
        Refresh();
        EXPECT_EQ(Status().m_fightPoint->Text(), c.shown) << c.power;
    }
}

TEST_F(BarsTest, TheActionPointButtonUsesAnItemOrOffersAPurchaseOrTheShop) {
    struct Case {
        const char* name;
        std::vector<int> bag;
        std::vector<std::pair<int, int>> book;
        int bought;     // purchases today; the VIP row allows 3
        Ids events;     // pushed by the tap
        int dialogTag;  // 0: no dialog
        const char* content;
    };
    // An item that gives action points is used if the book lists it and either its cell 26 is
    // negative or its book count is below that cell. Otherwise the button offers a purchase while
    // any are left today, and the shop once the limit is reached. The first case stands apart:
    // with such an item in the bag but an empty book, the tap only clicks.
    const Case cases[] = {
        {"items and an empty book: only the click", {kSmallTonic}, {}, 0, {}, 0, ""},
        {"negative cell 26 in the book",
         {kBread, kBigTonic},
         {{kBigTonic, 500}},
         0,
         {GAME_EVENT_USEITEM_SHOW},
         0,
         ""},
        {"book count below cell 26", {kSmallTonic}, {{kSmallTonic, 4}}, 0, {GAME_EVENT_USEITEM_SHOW}, 0, ""},
        {"book count reached: buy", {kSmallTonic}, {{kSmallTonic, 5}}, 1, {}, 10, "Buy 2 more times?"},
        {"an item the book lacks: buy", {kSmallTonic}, {{kBread, 1}}, 0, {}, 10, "Buy 3 more times?"},
        {"no action-point items: buy", {kBread}, {{kBread, 1}}, 2, {}, 10, "Buy 1 more times?"},
        {"limit reached: the shop", {}, {}, 3, {}, 100, "Raise your VIP level?"},
    };
    // VIP 1 allows 3 purchases a day, so the dialog offers 3 - bought: after 1 it says 2, after 2
    // it says 1, and after 3 the shop dialog comes instead.
    Player().getVIPData()->setVipLvl(1);
    for (const Case& c : cases) {
        PutInBag(c.bag);
        Book(c.book);
        Player().getVIPData()->setPhysicalTimes(c.bought);
        // Set to a value the button does not write, so the 1 expected below proves that the item
        // was really chosen in this round.
        Pool().useItemType = 3;
        // Comes after the setup, so that events raised by filling the bag and the book are not
        // taken for those of the tap.
        Drain();
        const int clicks = Clicks();
        ASSERT_TRUE(m_driver.Activate("GemAddBtn")) << c.name;
        EXPECT_EQ(Pushed(), c.events) << c.name;
        EXPECT_EQ(Clicks(), clicks + 1) << c.name;
        EXPECT_EQ(Pool().useItemType, c.events.empty() ? 3 : 1) << c.name;
        ModalDialogView* dialog = Dialog();
        // The tag tells the two dialogs apart, 10 for the purchase and 100 for the shop; 0 stands
        // for no dialog.
        EXPECT_EQ(dialog ? dialog->Tag() : 0, c.dialogTag) << c.name;
        if (!dialog) continue;
        EXPECT_EQ(Dialogs(), 1) << c.name;
        EXPECT_EQ(dialog->LocalZ(), 100);
        EXPECT_EQ(dialog->getContent(), c.content) << c.name;
        EXPECT_EQ(dialog->getTitle(), "Energy");
        EXPECT_EQ(dialog->getModel(), DIALOG_MODEL_CONFIRM_CANCEL);
        // Only the shop dialog is checked for button texts of its own.
        if (c.dialogTag == 100) {
            EXPECT_EQ(m_driver.LabelText("confirmLabel"), "Recharge");
            EXPECT_EQ(m_driver.LabelText("cancelLabel"), "Later");
        }
        // Closing it also clears the way for the next case, whose count of one dialog would
        // otherwise include this one.
        ASSERT_TRUE(m_driver.TapNode(dialog->FindByName("cancel"))) << c.name;
        EXPECT_EQ(Dialogs(), 0) << c.name;
    }
    Drain();
    EXPECT_EQ(Sent(CGBuyActionPointPacket::kPacketID), 0) << "cancel buys nothing";
}

TEST_F(BarsTest, ConfirmingTheDialogsBuysOrOpensTheRechargeShopOnce) {
    Player().getVIPData()->setVipLvl(1);
    Player().SetActionPoint(10);
    // With nothing to use in the bag the button goes straight to the purchase, and with no
    // purchase made yet that is the dialog with tag 10.
    PutInBag({});

    // Below the limit: the purchase goes to the server, and the dialog goes.
    ASSERT_TRUE(m_driver.Activate("GemAddBtn"));
    ASSERT_NE(Dialog(), nullptr);
    ASSERT_EQ(Dialog()->Tag(), 10);
    ASSERT_TRUE(m_driver.TapNode(Dialog()->FindByName("confirm")));
    EXPECT_EQ(Dialogs(), 0);
    // The request travels to the server first, so its frame has to be collected before it can be
    // counted.
    ASSERT_TRUE(CollectFrames(1));
    EXPECT_EQ(Sent(CGBuyActionPointPacket::kPacketID), 1);
    // Buying must leave the shop alone; only the dialog at the limit opens it.
    EXPECT_EQ(SecretStoreUIView::s_beginType, -1);

    // At the limit: the shop opens at the recharge tab.
    Player().getVIPData()->setPhysicalTimes(3);
    // The purchase raised the loading overlay; this removes it and the events so far before the
    // button is pressed again.
    Drain();
    ASSERT_TRUE(m_driver.Activate("GemAddBtn"));
    ASSERT_NE(Dialog(), nullptr);
    ASSERT_EQ(Dialog()->Tag(), 100);
    ASSERT_TRUE(m_driver.TapNode(Dialog()->FindByName("confirm")));
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_EQ(SecretStoreUIView::s_beginType, 3);
    EXPECT_EQ(Pushed(), Ids{GAME_EVENT_SECRETSTORE_SHOW});
    // The dialogs left the bar when they were confirmed; after one more frame neither object may
    // still be alive, so nothing keeps a hidden reference to them.
    m_driver.Step();
    EXPECT_EQ(stage::Object::LiveCount("ModalDialogView"), 0);
    // Gives a second purchase the chance to arrive. The total must stay at the 1 from the first
    // dialog.
    Tick();
    EXPECT_EQ(Sent(CGBuyActionPointPacket::kPacketID), 1);

    // A null dialog is ignored.
    Status().dialogDidClick(0, nullptr);
}

TEST_F(BarsTest, TheOtherStatusButtonsAndTheEnabledFlag) {
    // The message button clears the bar's new-message mark, whether or not the bar is enabled.
    stage::Sprite* mark = stage::Sprite::Create();
    Status().AddChild(mark, 0, MainStatusView::kMessageMarkTag);
    // The blinking never ends by itself and would switch the mark visible again, so the button has
    // to stop the action as well as hide the mark.
    mark->RunAction(stage::act::Forever(stage::act::Blink(1.0f, 2)));
    Status().m_enabled = false;
    ASSERT_TRUE(m_driver.Activate("onChart"));
    EXPECT_FALSE(mark->IsVisible());
    EXPECT_EQ(mark->RunningActionCount(), 0u);
    EXPECT_EQ(Pushed(), Ids{GAME_EVENT_MESSAGE_SHOW});
    Drain();

    // The shop and the purchase wait for the flag.
    const int clicks = Clicks();
    // Activate succeeds even though the bar is disabled: the handler is reached and returns
    // without doing anything. That is why the effects are checked one by one below.
    ASSERT_TRUE(m_driver.Activate("PointAddBtn"));
    ASSERT_TRUE(m_driver.Activate("GemAddBtn"));
    EXPECT_TRUE(Pushed().empty());
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_EQ(Clicks(), clicks);
    EXPECT_EQ(SecretStoreUIView::s_beginType, -1);

    Status().m_enabled = true;
    ASSERT_TRUE(m_driver.Activate("PointAddBtn"));
    EXPECT_EQ(SecretStoreUIView::s_beginType, 3);
    EXPECT_EQ(Pushed(), Ids{GAME_EVENT_SECRETSTORE_SHOW});
    EXPECT_EQ(Clicks(), clicks + 1);
}

// --- Navigation bar ---------------------------------------------------------------------------

TEST_F(BarsTest, EachPageButtonOpensItsScreenByTag) {
    struct Case {
        const char* name;
        int tag;
        int level;
        bool convoy;        // the convoy screen is the input handler
        bool friendsReady;  // the friends store was initialised
        Ids events;
        std::string tip;
        int friendRequests;
    };
    // Built from the constant that also fills the table row, so both change together; it reads
    // "Opens at level 8".
    const std::string lockedAdventure = "Opens at level " + std::to_string(kAdventureUnlock);
    // The adventure is tried one level below its unlock and exactly at it, so the limit itself
    // already opens the page. The encounters have no row of their own and do the same around 10,
    // with levels 9 and 10.
    const Case cases[] = {
        {"town", 1, 5, false, false, {GAME_EVENT_MAINPAGE_SHOW}, "", 0},
        {"team", 2, 5, false, false, {GAME_EVENT_HEROTEAMLIST_SHOW}, "", 0},
        {"campaign", 3, 5, false, false, {GAME_EVENT_LEVESCENE_SHOW}, "", 0},
        {"adventure locked",
         4,
         kAdventureUnlock - 1,
         false,
         false,
         {GAME_EVENT_TIP_UPDATA},
         lockedAdventure,
         0},
        {"adventure", 4, kAdventureUnlock, false, false, {GAME_EVENT_ADVENTURE_SHOW}, "", 0},
        {"adventure locked from the convoy",
         4,
         1,
         true,
         false,
         {GAME_EVENT_CONVOY_CLOSE, GAME_EVENT_TIP_UPDATA},
         lockedAdventure,
         0},
        {"encounters locked (default 10)",
         5,
         9,
         false,
         false,
         {GAME_EVENT_TIP_UPDATA},
         "Opens at level 10",
         0},
        {"encounters", 5, 10, false, false, {GAME_EVENT_ACTIVITY_QIYU_SHOW}, "", 0},
        {"friends, not asked yet", 6, 5, false, false, {GAME_EVENT_GOODFRIEND_SHOW}, "", 1},
        {"friends, known", 6, 5, false, true, {GAME_EVENT_GOODFRIEND_SHOW}, "", 0},
        {"friends from the convoy",
         6,
         5,
         true,
         true,
         {GAME_EVENT_CONVOY_CLOSE, GAME_EVENT_GOODFRIEND_SHOW},
         "",
         0},
        {"no such tag", 9, 5, false, false, {}, "", 0},
    };
    // The navigation bar starts disabled and would ignore each press; the host's refresh enables
    // it.
    Refresh();
    // Sums up the expected friend requests, since the frames are collected once after the loop and
    // not in each round.
    int asked = 0;
    for (const Case& c : cases) {
        Player().SetLevel(static_cast<std::int16_t>(c.level));
        Pool().getGoodFriendData()->setIsinit(c.friendsReady ? 1 : 0);
        Drain();
        if (c.convoy) {
            // Processed at once, not queued: the convoy must already be the input handler when the
            // button is pressed, and its opening must not appear among the pushed events.
            EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_CONVOY_SHOW);
            ASSERT_EQ(UISystem::GetSingleton()->getCurrentHanlerUi()->getLayoutName(), "ConvoyUI") << c.name;
        }
        // These values differ from the ones a page button resets them to, so an unchanged one is
        // noticed. The friends' tab is the exception: only tag 6 sets it back to 0, and with the
        // other tags it must keep its 2.
        Pool().setteamType(TEAM_TYPE_SECOND);
        Pool().runeListIndex = 4;
        Pool().friendTab = 2;
        RuneUIView::_selectType = 1;
        const int clicks = Clicks();
        // The handler goes by the tag of its sender alone, so a loose button that is in no layout
        // will do. It also allows tag 9, which opens nothing but still clicks and resets.
        stage::MenuButton* sender = stage::MenuButton::Create();
        sender->SetTag(c.tag);
        Navg().onNavg1(sender);
        EXPECT_EQ(Pushed(), c.events) << c.name;
        const std::vector<std::string> args = testenv::PushedEvents().ArgsOf(GAME_EVENT_TIP_UPDATA);
        // Cases without a tip push no such event, so the list of arguments can be empty and must
        // not be indexed then.
        EXPECT_EQ(args.empty() ? "" : args[0], c.tip) << c.name;
        EXPECT_EQ(Clicks(), clicks + 1) << c.name;
        EXPECT_EQ(Pool().getteamType(), TEAM_TYPE_FIRST) << c.name;
        EXPECT_EQ(Pool().runeListIndex, 0) << c.name;
        EXPECT_EQ(RuneUIView::_selectType, 0) << c.name;
        EXPECT_EQ(Pool().friendTab, c.tag == 6 ? 0 : 2) << c.name;
        EXPECT_TRUE(SoundSystem::GetSingleton()->getEnterMusic()) << c.name;
        asked += c.friendRequests;
    }
    // Only the case where the friends store is not yet initialised asks the server, so one frame
    // is awaited here.
    ASSERT_TRUE(CollectFrames(static_cast<std::size_t>(asked)));
    // Waiting for the expected number would not notice a surplus request; one more round lets it
    // arrive before the exact count.
    Tick();
    EXPECT_EQ(Sent(CGAskFriendListPacket::kPacketID), asked);
}

TEST_F(BarsTest, TheNavigationBarIgnoresTapsUntilItsScreenRefreshes) {
    const int clicks = Clicks();
    // The button is found and its handler runs, but no refresh has enabled the bar yet, so there
    // is neither an event nor a click.
    ASSERT_TRUE(m_driver.Activate("onNavg3"));
    ASSERT_TRUE(m_driver.Activate("onChatPressed"));
    EXPECT_TRUE(Pushed().empty());
    EXPECT_EQ(Clicks(), clicks);

    Refresh();
    ASSERT_TRUE(m_driver.Activate("onNavg3"));
    EXPECT_EQ(Pushed(), Ids{GAME_EVENT_LEVESCENE_SHOW}) << "the selector dispatches by the button's tag";
    Drain();
    // The flag can be taken back after a refresh and works at once. The next refresh of the host
    // would set it again.
    Navg().m_enabled = false;  // a screen may block the bar for a while
    ASSERT_TRUE(m_driver.Activate("onNavg1"));
    EXPECT_TRUE(Pushed().empty());
}

TEST_F(BarsTest, TheBadgesCountActionPointsAndAdventures) {
    // Badge 0 carries the action points and badge 1 the adventures left; a badge whose number is 0
    // is hidden.
    Player().SetActionPoint(7);
    Pool().getAdventureData()->setResidueTimes(0);
    Refresh();
    MessageTipView& badges = *Navg().m_badges;
    EXPECT_TRUE(badges.getBadge(0)->IsVisible());
    EXPECT_EQ(badges.getNumber(0)->Text(), "7");
    EXPECT_FALSE(badges.getBadge(1)->IsVisible());

    Pool().getAdventureData()->setResidueTimes(3);
    Player().SetActionPoint(0);
    // Called on the bar itself and with false: the badges follow the new values even when no full
    // refresh is asked for.
    Navg().onDataUpdate(false);
    EXPECT_FALSE(badges.getBadge(0)->IsVisible());
    EXPECT_EQ(badges.getNumber(1)->Text(), "3");
    EXPECT_TRUE(badges.getBadge(1)->IsVisible());

    // Without the own player badge 0 keeps its number.
    Player().SetActionPoint(9);
    // Brings the 9 into the badge while the player still exists; the call after the destruction
    // must then leave it as it is.
    Navg().updateNumTip();
    Pool().getObjectManager()->DestroyObject(&Self());
    Navg().updateNumTip();
    EXPECT_EQ(badges.getNumber(0)->Text(), "9");
}

TEST_F(BarsTest, TheChatBubbleAnimatesOnNewChatUntilTheBarIsGone) {
    Refresh();
    stage::Notifier& notes = stage::Stage::Shared().Notifications();
    // A borrowed pointer, valid only while the bar lives; it is not used again after the screen
    // has been removed below.
    stage::Sprite* bubble = Navg().m_bubble.Get();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->FrameName(), "chat_bubble_3.png");
    EXPECT_EQ(bubble->RunningActionCount(), 0u);

    notes.Post(MainNavgView::CHAT_RECEIVE_MESSAGE);
    EXPECT_EQ(bubble->RunningActionCount(), 1u);
    notes.Post(MainNavgView::CHAT_RECEIVE_MESSAGE);
    // No time passes between the two posts, so the running times below count from the restart.
    EXPECT_EQ(bubble->RunningActionCount(), 1u) << "restarted, not doubled";
    m_driver.RunFor(0.35f);
    EXPECT_EQ(bubble->FrameName(), "chat_bubble_1.png");
    // This makes 1.35 s in all. With four equal frames of 0.3 s, for example, 0.35 s falls into
    // the second frame and 1.35 s into the fifth, which is frame 0 again.
    m_driver.RunFor(1.0f);
    EXPECT_EQ(bubble->FrameName(), "chat_bubble_0.png") << "it loops";

    // The chat button stops it and opens the chat; from the convoy it hides the convoy first.
    Drain();
    // Opened at once, so that the convoy is the current input handler when the chat button is
    // pressed.
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_CONVOY_SHOW);
    UI* convoy = UISystem::GetSingleton()->getCurrentHanlerUi();
    ASSERT_NE(convoy->getView(), nullptr);
    const int clicks = Clicks();
    Navg().onChatPressed(Navg().m_chatBtn.Get());
    EXPECT_EQ(bubble->RunningActionCount(), 0u);
    // The convoy is hidden but not closed: unlike the page buttons, the chat button pushes no
    // close event, so the screen still exists behind the chat.
    EXPECT_EQ(Pushed(), Ids{GAME_EVENT_CHATMESSAGE_SHOW});
    EXPECT_FALSE(convoy->getView()->IsVisible());
    EXPECT_EQ(Clicks(), clicks) << "no click sound";

    // Once the bar's screen is gone, a post reaches nothing (the convoy, which has a bar of its own,
    // goes too).
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_CONVOY_CLOSE);
    // The scene owns the host, so taking it out lets the host and its bars go. The convoy was
    // closed before this because its own navigation bar would keep the counts below above zero.
    SceneManger::GetSingleton()->RemoveChildFormScene(m_host, true);
    // Status() and Navg() go through this pointer and must not be used from here on.
    m_host = nullptr;
    // The counts are taken after one more frame, when the removed nodes have been released.
    m_driver.Step();
    EXPECT_EQ(stage::Object::LiveCount("MainNavgView"), 0);
    EXPECT_EQ(notes.ObserverCount(MainNavgView::CHAT_RECEIVE_MESSAGE), 0u);
    // If the bar had left its observer behind, this post would call into a destroyed object.
    notes.Post(MainNavgView::CHAT_RECEIVE_MESSAGE);
}

}  // namespace
