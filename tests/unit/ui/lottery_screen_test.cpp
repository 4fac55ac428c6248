// The recruiting lottery over the test game server: the counters and markers of a refresh, the draws
// and their single or grid result, what frees the controls, results the tables do not know, and the
// tutorial steps it hosts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GuideData.h"
#include "Hero/CGRecruitHeroNewPacket.h"
#include "Hero/GCRecruitReturnPacket.h"
#include "ModelFixtures.h"
#include "Player/GCRetHumanDetailAttrPacket.h"
#include "PlayerScreenFixture.h"
#include "Result/GCGameResultPacket.h"
#include "SelfBagData.h"
#include "guidelinesLayer.h"
#include "shop/niuDanUIView.h"
#include "stage/Skeleton.h"
#include "stage/Sprite.h"

namespace {

constexpr int kHeroTable = 1;
constexpr int kEquipTable = 5;
// 901 and 902 get hero rows in SetUp. 903 gets none, so a result carrying it must be shown without
// table data.
constexpr int kFiveStars = 901, kFourStars = 902, kNoRow = 903;
constexpr int kHelmet = 10050001;

class LotteryTest : public playertest::PlayerScreenTest {
protected:
    // Rows and guide steps are registered before the base SetUp, and the screen is opened after it
    // by pushing the show event and stepping once. The closing ASSERT makes gtest skip the test
    // body when no view came up.
    void SetUp() override {
        // Column 0 is the row id, column 5 the star count the draw test expects back, and column
        // 50 the picture, which the result shows as a frame with zhp_ in front.
        m_tables.Row(kHeroTable,
                     {{0, std::to_string(kFiveStars)}, {2, "Sable"}, {5, "5"}, {50, "sable.jpg"}});
        m_tables.Row(kHeroTable, {{0, std::to_string(kFourStars)}, {2, "Ash"}, {5, "4"}, {50, "ash.jpg"}});
        // Equipment keeps its star count in column 37 instead, so the helmet must come out with
        // three stars.
        m_tables.Row(kEquipTable,
                     {{0, std::to_string(kHelmet)}, {1, "Helmet"}, {3, "helmet.png"}, {37, "3"}});
        // Steps 10 and 27 point at the result's OK, 26 at the first hero draw; one group each.
        m_tables.GuideStep(10, 1, "NiuDan").GuideStep(26, 2, "NiuDan").GuideStep(27, 3, "NiuDan");
        PlayerScreenTest::SetUp();
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/shop/",
                                               true);
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/phone/", true);
        Self();
        Push(GAME_EVENT_NIUDAN_SHOW);
        m_driver.Step();
        ASSERT_NE(View(), nullptr);
    }
    // The %d is filled by the screen: with one ticket in the bag text 14004 reads "Hero tickets
    // 1".
    playertest::Texts UiTexts() const override {
        return {{14004, "Hero tickets %d"}, {14010, "Equipment tickets %d"}, {14013, "OK"}, {14014, "Again"}};
    }

    // The view is looked up on each call, so it can be null and no test holds a pointer to a
    // screen that has closed.
    niuDanUIView* View() const { return ViewOf<niuDanUIView, niuDanUI>(); }
    // Delivers a draw's answer and lets the result armature run out.
    void Answer(int kind, std::vector<std::pair<int, int>> results) {
        // Ids and counts go into parallel arrays at the same index. Nothing checks the size here;
        // the callers pass at most ten results.
        GCRecruitReturnPacket answer;
        answer.m_resultKind = kind;
        answer.m_result.m_count = static_cast<int>(results.size());
        for (std::size_t i = 0; i < results.size(); ++i) {
            answer.m_result.m_tableIds[i] = results[i].first;
            answer.m_result.m_counts[i] = results[i].second;
        }
        // A failed ASSERT in a helper leaves the helper alone, and the test body carries on. After
        // a normal return the armature exists but the overlay does not yet, so callers must still
        // advance time with Settle or StepBy.
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(answer)));
        Tick();
        Run();
    }
    // Two seconds outlast the result armature, whose 90 frames take 1.5 s, so the overlay has been
    // built afterwards.
    void Settle() { m_driver.StepBy(2.0f); }
    void Rows(const std::vector<nettest::RequestRow>& rows) { nettest::RequestTest::Run(rows); }
    void GameResult(int code) {
        GCGameResultPacket packet;
        packet.m_code = code;
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(packet)));
        Tick();
        Run();
    }
    // Returns the frames sent during the tap. An empty list means no request went out, whether the
    // button was disabled or its handler declined.
    nettest::Frames Tap(const char* selector) {
        return FramesOf([&] { (void)m_driver.TapNode(selector); });  // a disabled button takes no tap
    }
    static nettest::Expect Draws(int kind, int method) {
        // Kind and method are captured by value because the checker runs after this function has
        // returned.
        return nettest::Sends<CGRecruitHeroNewPacket>([kind, method](const CGRecruitHeroNewPacket& p) {
            EXPECT_EQ(p.m_kind, kind);
            EXPECT_EQ(p.m_method, method);
        });
    }
    // The nodes under the overlay named by their picture.
    std::vector<const stage::Sprite*> Pictures(const std::string& name) const {
        std::vector<const stage::Sprite*> found;
        // A null overlay may be the starting entry: the null check in the loop drops it and the
        // result is empty. The walk takes the last child first, so callers should rely on how many
        // pictures are found and not on their order.
        std::vector<const stage::Node*> open{View()->overlay()};
        while (!open.empty()) {
            const stage::Node* node = open.back();
            open.pop_back();
            if (!node) continue;
            if (auto* sprite = dynamic_cast<const stage::Sprite*>(node);
                sprite && sprite->FrameName() == name)
                found.push_back(sprite);
            for (const auto& child : node->Children()) open.push_back(child.Get());
        }
        return found;
    }
    // True needs both bars, so expecting false shows that at least one of them is disabled, not
    // that both are.
    bool BarsEnabled() const { return View()->mMainNavg->m_enabled && View()->mMainStatus->m_enabled; }
};

TEST_F(LotteryTest, ARefreshShowsTheDrawsToTheNextTenthAndTheTicketMarkers) {
    auto detail = std::make_unique<GCRetHumanDetailAttrPacket>();
    detail->m_player = Self().GetGUID();
    detail->m_mask.SetBit(34);
    // Each value is written as four bytes, lowest first: 27 becomes 27, 0, 0, 0 at offsets 296 to
    // 299.
    for (const auto& [offset, value] : {std::pair{284, 20}, std::pair{296, 27}})
        for (int i = 0; i < 4; ++i) detail->m_block[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    Item* ticket = ItemAt(niuDanUIView::kHeroTicket, 0x7001, EM_ITEM_CONTAINER_GOODS, 0);
    ASSERT_NE(ticket, nullptr);
    SelfBagData& bag = *Pool().getSelfBagData();
    // The bag gets its size before the ticket goes into slot 0.
    bag.SetBagSize(EM_ITEM_CONTAINER_GOODS, 4);
    bag.AddItemToBag(0, EM_ITEM_CONTAINER_GOODS, ticket, false);
    ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(*detail)));
    Tick();
    Push(GAME_EVENT_NIUDAN_UPDATA);
    // The labels count the draws left to the next multiple of ten. 27 draws leave 3, and 20 leave
    // a full 10, not 0.
    EXPECT_EQ(View()->m_numLabel1->Text(), "10");
    EXPECT_EQ(View()->m_numLabel2->Text(), "3");
    EXPECT_EQ(View()->m_hasShuMaDan->Text(), "Hero tickets 1");
    ASSERT_NE(View()->marker(0), nullptr);
    EXPECT_EQ(View()->marker(1), nullptr) << "no equipment ticket";
    ASSERT_NE(View()->marker(2), nullptr);

    // Taking the ticket out of the bag is followed by the update event, and the markers are read
    // after that refresh.
    Pool().getSelfBagData()->DelItemFromBag(0, EM_ITEM_CONTAINER_GOODS, false);
    Push(GAME_EVENT_NIUDAN_UPDATA);
    EXPECT_EQ(View()->marker(0), nullptr) << "the last hero ticket went";
    EXPECT_NE(View()->marker(2), nullptr) << "the recharge marker stays";
}

// The cases share one open screen, so each has to end with the overlay gone, the controls free and
// the heroes tab in front.
TEST_F(LotteryTest, ADrawSendsOnceAndItsSingleResultShowsPictureBadgeAndStars) {
    struct Case {
        const char* name;
        const char* button;
        int kind, method;
        int id, copies;
        int stars;
        // Tells whether a cost picture is expected in the overlay; the method 2 case has none.
        bool costRow;
    };
    const Case cases[] = {
        {"hero, one copy, five stars", "onButtonJL1", 0, 0, kFiveStars, 1, 5, true},
        {"hero, three copies, four stars", "onButtonJL2", 0, 1, kFourStars, 3, 4, true},
        {"equipment by method 2: no cost row", "onButtonZB3", 1, 2, kHelmet, 1, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The equipment buttons are reached through their own tab, which is opened before the draw
        // is checked.
        if (c.kind == 1) {
            ASSERT_TRUE(m_driver.TapNode("onButtonQFZB"));
        }
        Rows({{c.name, [&] { m_driver.TapNode(c.button); }, Draws(c.kind, c.method), {}}});
        EndWaiting();
        // No answer has arrived yet, so the draw is still pending and its button must send nothing
        // more.
        EXPECT_TRUE(Tap(c.button).empty()) << "a second press draws nothing";
        EXPECT_FALSE(View()->controlsEnabled());
        EXPECT_FALSE(BarsEnabled());

        Answer(c.kind, {{c.id, c.copies}});
        ASSERT_NE(View()->resultArmature(), nullptr);
        EXPECT_EQ(View()->overlay(), nullptr) << "not before the armature has played";
        Settle();
        ASSERT_NE(View()->overlay(), nullptr);
        // The badge's picture name carries the number of copies. A single copy gets no badge at
        // all, which the crit1 check on the next line pins down.
        EXPECT_EQ(Pictures("ZV_niuDan_crit3.png").size(), c.copies == 3 ? 1u : 0u);
        EXPECT_EQ(Pictures("ZV_niuDan_crit1.png").size(), 0u);
        const std::vector<const stage::Sprite*> stars = Pictures("ZV_star.png");
        ASSERT_EQ(stars.size(), static_cast<std::size_t>(c.stars));
        // Stars are spread evenly around x = 0, so an odd number puts exactly one star on the
        // centre and an even number none: 5 % 2 = 1, 4 % 2 = 0, 3 % 2 = 1. The comparison adds 0
        // or 1 for each star.
        int centred = 0;
        for (const stage::Sprite* star : stars) centred += star->Position().x == 0.0f;
        EXPECT_EQ(centred, c.stars % 2);
        // Any one of the three currency pictures counts as a cost row, so the check does not
        // depend on which currency a draw uses.
        const bool hasCost = !Pictures("ZV_MStatusSp_Egg.png").empty() ||
                             !Pictures("ZV_MStatusSp_Gem.png").empty() ||
                             !Pictures("ZV_zhuangBeiShiTou.png").empty();
        EXPECT_EQ(hasCost, c.costRow);

        ASSERT_TRUE(m_driver.Activate("onButtonOK"));
        EXPECT_EQ(View()->overlay(), nullptr);
        EXPECT_EQ(View()->resultArmature(), nullptr);
        EXPECT_TRUE(View()->controlsEnabled());
        EXPECT_TRUE(BarsEnabled());
        // Back to the heroes tab, where the next case's button may be.
        ASSERT_TRUE(m_driver.TapNode("onButtonZHJL"));
    }
}

TEST_F(LotteryTest, TenResultsStandInRowsOfFourFourAndTwoAndAppearInTurn) {
    Rows({{"ten heroes", [&] { m_driver.TapNode("onButtonJL3"); }, Draws(0, 2), {}}});
    std::vector<std::pair<int, int>> ten(10, {kFiveStars, 1});
    Answer(0, ten);
    m_driver.StepBy(2.0f);
    ASSERT_NE(View()->overlay(), nullptr);
    // The overlay holds other children too. Cells are told apart by their z order one above the
    // overlay, by not being sprites and by having children of their own.
    std::vector<const stage::Node*> cells;
    for (const auto& child : View()->overlay()->Children())
        if (!dynamic_cast<const stage::Sprite*>(child.Get()) && child->ChildCount() > 0 &&
            child->LocalZ() == niuDanUIView::kOverlayZ + 1)
            cells.push_back(child.Get());
    ASSERT_EQ(cells.size(), 10u);
    std::vector<float> rows;
    // A row is counted each time y changes from one cell to the next, so this relies on the cells
    // being added row by row.
    for (const stage::Node* cell : cells)
        if (rows.empty() || rows.back() != cell->Position().y) rows.push_back(cell->Position().y);
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(cells[0]->Position().y, cells[3]->Position().y);
    EXPECT_NE(cells[3]->Position().y, cells[4]->Position().y);
    EXPECT_EQ(cells[8]->Position().y, cells[9]->Position().y);
    // The last two cells begin under the second column, so the ninth cell shares its x with the
    // second.
    EXPECT_EQ(cells[8]->Position().x, cells[1]->Position().x) << "the last row starts at 3/8";
    // Cell i waits 0.2 i s: just after the overlay is built only the first has grown.
    Push(GAME_EVENT_NIUDAN_TOUCH);
    // The handler is called directly, after the touch event has freed the controls, and must
    // repeat the same kind and method.
    Rows({{"ten again", [&] { View()->onButtonAgain(nullptr); }, Draws(0, 2), {}}});
    Answer(0, ten);
    m_driver.StepBy(1.5f);  // the armature's 90 frames
    // This is 1.6 s after the answer. The overlay is at most about 0.1 s old, while the tenth cell
    // waits 9 x 0.2 = 1.8 s, so its scale is still 0.
    m_driver.StepBy(0.1f);
    ASSERT_NE(View()->overlay(), nullptr);
    // The cells gathered before belong to the first overlay, which the second draw has replaced.
    cells.clear();
    for (const auto& child : View()->overlay()->Children())
        if (child->LocalZ() == niuDanUIView::kOverlayZ + 1) cells.push_back(child.Get());
    ASSERT_EQ(cells.size(), 10u);
    EXPECT_GT(cells[0]->ScaleX(), 0.0f);
    EXPECT_EQ(cells[9]->ScaleX(), 0.0f);
}

// The screen must remember the kind and method of the draw itself. If it took the kind from the
// visible tab, the repeat here would go out as a hero draw.
TEST_F(LotteryTest, AgainAfterATabSwitchRepeatsTheLastDrawWithTheControlsOff) {
    Rows({{"equipment",
           [&] {
               m_driver.TapNode("onButtonQFZB");
               m_driver.TapNode("onButtonZB2");
           },
           Draws(1, 1),
           {}}});
    Answer(1, {{kHelmet, 1}});
    Settle();
    View()->onButtonZHJL(nullptr);  // the heroes tab, as the tutorial or a late tap could
    Rows({{"again", [&] { ASSERT_TRUE(m_driver.Activate("onButtonAgain")); }, Draws(1, 1), {}}});
    // Pressing again removes the old result at once and locks the screen until the new answer
    // comes.
    EXPECT_EQ(View()->overlay(), nullptr);
    EXPECT_FALSE(View()->controlsEnabled());
    EXPECT_FALSE(BarsEnabled());
}

TEST_F(LotteryTest, WhatFreesTheControlsOfADraw) {
    struct Case {
        const char* name;
        std::function<void()> after;
        // False means the event leaves the draw pending, and the five second limit has to free the
        // controls instead.
        bool freed;
    };
    // The first two are answers that cannot be shown: three results are neither a single nor a
    // grid of ten, and kind 4 is not accepted. They must free the screen although no overlay with
    // an OK button appears.
    const Case cases[] = {
        {"an answer of three results",
         [&] {
             Answer(0, {{kFiveStars, 1}, {kFiveStars, 1}, {kFiveStars, 1}});
         },
         true},
        {"an answer of kind 4",
         [&] {
             Answer(4, {{kFiveStars, 1}});
         },
         true},
        {"a refusal of code 86", [&] { GameResult(86); }, true},
        {"event 158", [&] { Push(GAME_EVENT_NIUDAN_TOUCH); }, true},
        {"five seconds without an answer", [&] { m_driver.StepBy(5.1f); }, true},
        {"another refusal", [&] { GameResult(700); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rows({{c.name, [&] { m_driver.TapNode("onButtonJL1"); }, Draws(0, 0), {}}});
        EndWaiting();
        // Without this check a case could pass because the draw never locked the controls.
        ASSERT_FALSE(View()->controlsEnabled());
        c.after();
        EXPECT_EQ(View()->controlsEnabled(), c.freed);
        EXPECT_EQ(BarsEnabled(), c.freed);
        if (!c.freed) {
            // The refusal with code 700 does not cancel the time limit, so 5.1 s later the
            // controls are free and the next case can draw.
            m_driver.StepBy(5.1f);
            EXPECT_TRUE(View()->controlsEnabled()) << "freed after five seconds";
        }
        EXPECT_EQ(View()->overlay(), nullptr);
    }
}

TEST_F(LotteryTest, ResultsTheTablesOrTheCountsDoNotCoverStillGiveAnOverlayWithOk) {
    Rows({{"one", [&] { m_driver.TapNode("onButtonJL1"); }, Draws(0, 0), {}}});
    // This draw leaves a count of 3 behind for its single result, which the kind 2 answer below
    // picks up.
    Answer(0, {{kFiveStars, 3}});
    Settle();
    ASSERT_TRUE(m_driver.Activate("onButtonOK"));
    // Kind 2 keeps the one earlier count: nine of the ten have none.
    Rows({{"ten", [&] { m_driver.TapNode("onButtonJL3"); }, Draws(0, 2), {}}});
    // The sevens are there to be ignored: a crit7 badge would mean that the counts of a kind 2
    // answer were read.
    std::vector<std::pair<int, int>> ten(10, {kFourStars, 7});
    // One unknown id in the middle must cost only its own picture, leaving 9 of 10, and must not
    // stop the entries after it.
    ten[5].first = kNoRow;
    Answer(2, ten);
    Settle();
    ASSERT_NE(View()->overlay(), nullptr);
    EXPECT_EQ(Pictures("ZV_niuDan_crit3.png").size(), 1u) << "the first keeps the earlier count";
    EXPECT_EQ(Pictures("ZV_niuDan_crit7.png").size(), 0u) << "kind 2 brings no counts";
    EXPECT_EQ(Pictures("zhp_ash.jpg").size(), 9u) << "the entry without a row has no picture";
    ASSERT_TRUE(m_driver.Activate("onButtonOK"));
    EXPECT_TRUE(View()->controlsEnabled());
}

TEST_F(LotteryTest, TutorialStepsPointAtTheFirstHeroDrawOrTheResultsOk) {
    struct Case {
        int group;
        int step;
        bool drawFirst;  // the step points at the result's OK
    };
    // The groups passed here count from 0, while SetUp numbered them from 1: step 26 was
    // registered in group 2 and is chosen with 1.
    for (const Case& c : {Case{1, 26, false}, Case{0, 10, true}, Case{2, 27, true}}) {
        SCOPED_TRACE(c.step);
        Pool().getGuideData()->SetTipGroup(c.group);
        Run();
        ASSERT_EQ(Pool().getGuideData()->getCurStep(), c.step);
        if (!c.drawFirst) {
            ASSERT_NE(View()->guide(), nullptr);
            // The guide's callback stands for a tap in its hole and must reach the real draw
            // handler, which is why a request is expected.
            Rows({{"the hole", [&] { View()->guide()->guideMenuItemCallback(nullptr); }, Draws(0, 0), {}}});
            EndWaiting();
            // Ends the pending draw without an answer, so that the next case can send its own.
            Push(GAME_EVENT_NIUDAN_TOUCH);
            continue;
        }
        Rows({{"a draw", [&] { View()->onButtonJL1(nullptr); }, Draws(0, 0), {}}});
        Answer(0, {{kFiveStars, 1}});
        Settle();
        ASSERT_NE(View()->overlay(), nullptr);
        ASSERT_NE(View()->guide(), nullptr) << "hooked again once the overlay is built";
        // The same callback now has a different target: with the result open it presses OK, which
        // closes the overlay and frees the controls.
        View()->guide()->guideMenuItemCallback(nullptr);
        EXPECT_EQ(View()->overlay(), nullptr) << "the hole was the result's OK";
        EXPECT_TRUE(View()->controlsEnabled());
    }
}

}  // namespace
