// The strengthening screen: the gold and cap checks before a request, the playback of the server's
// steps, the attribute lines, the arrows over the wearer's pieces and the tutorial's press.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AudioCalls.h"
#include "EquipmentScreenFixture.h"
#include "GuideData.h"
#include "Item/CGEquipStrenPacket.h"
#include "Item/GCEquipStrenPacket.h"
#include "UtilTools.h"
#include "battle/FightTips.h"
#include "stage/GlyphLabel.h"

namespace {

using namespace equiptest;

// Covers both directions of a strengthening. Presses go out through the view's handlers, and the
// tests compare the tips and the request. Answers come in as a packet from the test server, and
// the steps it carries are shown one at a time as frames advance. The pool's selectEquip ties the
// parts together: most tests set it before Open, and the arrows move it. Once Settle has let
// events run, the view is looked up again instead of being reused.
class EquipStrengTest : public EquipScreenTest {
protected:
    EquipStrengUIView* Open() {
        Push(GAME_EVENT_EQUIP_STRENG_SHOW);
        m_driver.Step();
        auto* view = ViewOf<EquipStrengUIView, EquipStrengUi>();
        EXPECT_NE(view, nullptr);
        return view;
    }
    EquipStrengUi& Ui() { return *Controller<EquipStrengUi>(); }
    // The server's answer of these steps (level reached, extra levels) for the piece.
    void Answer(const ItemEquip& piece, const std::vector<std::pair<int, int>>& steps) {
        // The steps go into two parallel arrays, the level reached in m_values2 and the extra
        // levels in m_values3, with m_count as the used length. A failed delivery leaves only this
        // helper, so the caller checks HasFatalFailure itself.
        auto packet = std::make_unique<GCEquipStrenPacket>();
        packet->m_equip = piece.GetGUID();
        packet->m_stren.m_count = static_cast<int>(steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            packet->m_stren.m_values2[i] = steps[i].first;
            packet->m_stren.m_values3[i] = steps[i].second;
        }
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(*packet)));
        Tick();
    }
    static std::string GainTip(const EquipStrengUIView& view) {
        // The tip is a child of the view found by its tag, and its text sits in the tip's content.
        // If either is absent the cast gives null and the result is an empty string.
        auto* tip = dynamic_cast<FightTips*>(view.ChildByTag(EquipStrengUIView::kGainTipTag));
        auto* label = tip ? dynamic_cast<stage::GlyphLabel*>(tip->getContent()) : nullptr;
        return label ? label->Text() : "";
    }
};

TEST_F(EquipStrengTest, ThePressesCheckGoldAndTheLevelCapFirst) {
    struct Case {
        const char* name;
        int gold;
        int level;
        int vip;
        int star;  // the piece's strengthen level; the next level costs int(0.02n^4 - 0.5n^3 + 12n^2 - 20n +
                   // 25)
        bool automatic;
        int tip;   // the UI text shown, or 0
        int kind;  // the 440 request's kind, or -1 for none
    };
    // The first level costs int(0.02 - 0.5 + 12 - 20 + 25) = int(16.52) = 16, and the gold has to
    // be above it: 16 is refused, 17 goes through. The cap is the player's level plus the VIP
    // bonus, 30 + 5 = 35, and a piece that has reached it is refused. With a negative bonus the
    // cap stays at 30 instead of sinking below the level.
    const Case cases[] = {
        {"gold equal to the cost", 16, 30, kVipBonus5, 0, false, 10002, -1},
        {"gold above the cost", 17, 30, kVipBonus5, 0, false, 0, 0},
        {"below the cap of level and VIP bonus", 1000000, 30, kVipBonus5, 34, false, 0, 0},
        {"at the cap", 1000000, 30, kVipBonus5, 35, false, 10914, -1},
        {"a negative bonus counts nothing", 1000000, 30, kVipNoBonus, 30, false, 10914, -1},
        {"a negative bonus: below the level", 1000000, 30, kVipNoBonus, 29, false, 0, 0},
        {"automatic", 1000000, 30, kVipBonus5, 3, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        itemtest::ResetBag(EM_ITEM_CONTAINER_EQUIP, 0);
        ItemEquip* piece = Piece(kHelm, 0, c.star);
        SetPlayer(c.gold, c.level, c.vip);
        Pool().selectEquip = piece;
        EquipStrengUIView* view = Open();
        ASSERT_NE(view, nullptr);
        const nettest::Frames frames = FramesOf([&] {
            if (c.automatic)
                view->equipStrengAutoBtnOnce(nullptr);
            else
                view->equipStrengBtnOnce(nullptr);
        });
        EXPECT_EQ(Tips(), c.tip ? std::vector<std::string>{UtilTools::GET_TEXT_FROM_LANG(c.tip, 1)}
                                : std::vector<std::string>{});
        if (c.kind < 0) {
            nettest::Nothing(frames);
        } else {
            nettest::Sends<CGEquipStrenPacket>([&](const CGEquipStrenPacket& sent) {
                EXPECT_EQ(sent.m_equip, piece->GetGUID());
                // The value is 1 for both buttons; only the type tells a single press from the
                // automatic one.
                EXPECT_EQ(sent.m_value, 1);
                EXPECT_EQ(sent.m_type, c.kind);
            })(frames);
        }
    }
}

TEST_F(EquipStrengTest, TheCostTurnsRedBelowTheFormulaAtTheNextLevel) {
    struct Case {
        int star;  // the next level n = star + 1 is judged: int(0.02n^4 - 0.5n^3 + 12n^2 - 20n + 25)
        int gold;
        bool red;
    };
    // At n = 6 the formula gives int(25.92 - 108 + 432 - 120 + 25) = int(254.92) = 254. Gold equal
    // to the cost is not red, whereas the press asks for more than the cost, so the two
    // comparisons differ at equality.
    for (const Case& c : {Case{0, 16, false}, Case{0, 15, true}, Case{5, 254, false}, Case{5, 253, true}}) {
        SCOPED_TRACE(testing::Message() << c.star << " " << c.gold);
        itemtest::ResetBag(EM_ITEM_CONTAINER_EQUIP, 0);
        Pool().selectEquip = Piece(kHelm, 0, c.star);
        SetPlayer(c.gold);
        EquipStrengUIView* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Text(view->m_goldTxtNum.Get()), std::to_string(Pool().selectEquip->GetstrengPayNum(-1)));
        const stage::Color3 colour = view->m_goldTxtNum->Color();
        EXPECT_EQ(colour.r == 225 && colour.g == 0 && colour.b == 0, c.red);
    }
}

TEST_F(EquipStrengTest, AnAnswerPlaysItsStepsBackOneByOne) {
    // The piece already stands at 11, the level of the last step, so only the playback can make
    // the label show 6, 9 or 10.
    ItemEquip* piece = Piece(kHelm, 0, 11);
    SetPlayer(1000000);
    Pool().selectEquip = piece;
    EquipStrengUIView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Text(view->m_equipLvNum.Get()), "Lv 11") << "no playback: the level itself";
    EXPECT_EQ(view->effect(), nullptr);

    // Steps reaching 6, 9, 10 and 11; the second gains two extra levels.
    Answer(*piece, {{6, 0}, {9, 2}, {10, 0}, {11, 0}});
    ASSERT_FALSE(HasFatalFailure());
    Settle();
    view = ViewOf<EquipStrengUIView, EquipStrengUi>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(piece->getStrenShow(), 0) << "cleared at the first refresh";
    EXPECT_EQ(Pool().selectEquip, piece);

    struct Shown {
        double at;
        std::string level;
        std::string tip;
    };
    std::vector<Shown> shown;
    sys::AudioEngine::Shared().ClearCalls();
    // Frames of 0.05 s fix the time of a step to about one frame, which the tolerance of 0.06
    // below allows for.
    m_driver.SetFrameLength(0.05f);
    const double start = m_driver.Elapsed();
    bool refreshed = false;
    int index = view->stepIndex();
    // The steps are 0.8 s apart and the last is due at 2.5, so running to 3.5 leaves room for a
    // repeated or fifth step to show up in the list.
    while (m_driver.Elapsed() - start < 3.5) {
        m_driver.Step();
        const double now = m_driver.Elapsed() - start;
        if (!refreshed && now >= 1.0) {
            // A later refresh neither restarts the playback nor repeats a step.
            refreshed = true;
            // One second falls between the second step at 0.9 and the third at 1.7, so a restart
            // would shift or add entries.
            Push(GAME_EVENT_EQUIP_STRENG_UPDATA);
            ASSERT_EQ((ViewOf<EquipStrengUIView, EquipStrengUi>()), view);
        }
        if (view->stepIndex() != index) {
            index = view->stepIndex();
            shown.push_back({now, Text(view->m_equipLvNum.Get()), GainTip(*view)});
            EXPECT_NE(view->effect(), nullptr) << "each step plays the effect";
        }
    }
    // The tip is one plus the extra levels: the step to 9 has two extra and shows +3, which is
    // also the distance from 6.
    const std::vector<Shown> expected = {
        {0.1, "Lv 6", "+1"}, {0.9, "Lv 9", "+3"}, {1.7, "Lv 10", "+1"}, {2.5, "Lv 11", "+1"}};
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(shown[i].at, expected[i].at, 0.06);
        EXPECT_EQ(shown[i].level, expected[i].level);
        EXPECT_EQ(shown[i].tip, expected[i].tip);
    }
    EXPECT_EQ(testenv::AudioCalls("ge_btn_heroEvolve"), 4) << "click sound 5 with each step";
}

TEST_F(EquipStrengTest, TheAttributeLinesFollowWhatThePieceCarries) {
    struct Case {
        int piece;
        std::string one, two;  // "" for a hidden line
    };
    // Attack and HP come first and grow by a tenth for the next level, 100 to 110 and 500 to 550.
    // Extras take the lines left free and keep their value, so the boots show Atk and then Speed,
    // while the mail with HP alone hides its second line.
    const Case cases[] = {
        {kHelm, "Atk 100 -> 110", "HP 500 -> 550"},
        {kRing, "Speed:9 -> 9", "Crit:12% -> 12%"},  // neither: the extras, unchanged, the percent form
        {kBoots, "Atk 60 -> 66", "Speed:9 -> 9"},    // the extra with id 0 is no line
        {kMail, "HP 500 -> 550", ""},
    };
    SetPlayer(1000000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        itemtest::ResetBag(EM_ITEM_CONTAINER_EQUIP, 0);
        Pool().selectEquip = Piece(c.piece, 0);
        EquipStrengUIView* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->m_equipOne->IsVisible() ? Text(view->m_equipOne.Get()) : "", c.one);
        EXPECT_EQ(view->m_equipTwo->IsVisible() ? Text(view->m_equipTwo.Get()) : "", c.two);
    }
    EXPECT_EQ(EquipStrengUIView::getDesID(1), 10701);
    EXPECT_EQ(EquipStrengUIView::getDesID(2), 10702);
    EXPECT_EQ(EquipStrengUIView::getDesID(3), -1);
}

TEST_F(EquipStrengTest, TheArrowsStepThroughTheWearersPieces) {
    ItemEquip* mail = Piece(kMail, 0);
    ItemEquip* ring = Piece(kRing, 1);
    ItemEquip* loose = Piece(kHelm, 2);
    // The wearer's list leaves the helm out, so the arrows must not land on it although it lies in
    // the same bag.
    Wearer({ring, mail});
    SetPlayer(1000000);
    Pool().selectEquip = mail;
    EquipStrengUIView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->m_directionMenu->IsVisible());
    const struct {
        void (EquipStrengUIView::*press)(stage::Node*);
        ItemEquip* to;
    } presses[] = {{&EquipStrengUIView::onButtonDirectionRight, ring},
                   {&EquipStrengUIView::onButtonDirectionRight, mail},
                   {&EquipStrengUIView::onButtonDirectionLeft, ring},
                   {&EquipStrengUIView::onButtonDirectionLeft, mail}};
    // With two worn pieces the presses also wrap around: two to the right from the mail come back
    // to it, and so do two to the left.
    for (const auto& p : presses) {
        (view->*p.press)(nullptr);
        EXPECT_EQ(Pool().selectEquip, p.to);
        EXPECT_EQ(view->piece(), p.to);
    }

    // A piece in the bag has no arrows, and a press changes nothing.
    Pool().selectEquip = loose;
    view->onDataUpdate(true);
    EXPECT_FALSE(view->m_directionMenu->IsVisible());
    // Called directly, past the hidden menu, so the handler itself has to cope with a piece that
    // nobody wears.
    view->onButtonDirectionRight(nullptr);
    EXPECT_EQ(Pool().selectEquip, loose);
}

TEST_F(EquipStrengTest, TheTutorialPressWorksOnTheBagsFirstPiece) {
    itemtest::ResetBag(EM_ITEM_CONTAINER_EQUIP, 3);
    // Slot 0 stays empty, so the bag's first piece means the first one found and not the content
    // of slot 0.
    ItemEquip* first = Piece(kMail, 1);
    Piece(kHelm, 2);
    SetPlayer(1000000, 1);  // the first tutorial steps are for the first levels
    Pool().selectEquip = nullptr;
    // The tutorial's own way in: its store starts step 65 and names this screen (event 78).
    GuideData& guide = *Pool().getGuideData();
    guide.Initial();
    // No show event is pushed by the test: setting the group starts the tutorial, and Settle gives
    // the screen time to open.
    guide.SetTipGroup(1);  // the section of group 2
    Settle();
    EquipStrengUIView* view = ViewOf<EquipStrengUIView, EquipStrengUi>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Ui().getGuideStep(), 65);
    EXPECT_EQ(view->piece(), first);
    EXPECT_EQ(Text(view->m_equipName.Get()), first->GetEName(-1));
    guidelinesLayer* overlay = view->guideLayer();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getStepId(), 65);
    // The tap on the overlay's hole must cause the same request as a single press, for the piece
    // the screen chose while nothing was selected.
    nettest::Sends<CGEquipStrenPacket>([&](const CGEquipStrenPacket& sent) {
        EXPECT_EQ(sent.m_equip, first->GetGUID());
        EXPECT_EQ(sent.m_type, CGEquipStrenPacket::STREN_ONCE);
    })(FramesOf([&] { EXPECT_TRUE(m_driver.TapNode("guideHole")); }));
    Settle();
    ASSERT_NE(view->guideLayer(), nullptr);
    EXPECT_EQ(view->guideLayer()->getStepId(), 66) << "the tutorial moved on to its next step here";
    // Exactly one overlay may remain, so the layer of step 65 has to go when that of step 66
    // comes.
    EXPECT_EQ(Overlays(*view), 1);

    // With nothing in the bag the press sends nothing, and the screen stays empty.
    itemtest::ResetBag(EM_ITEM_CONTAINER_EQUIP, 3);
    view->onDataUpdate(true);
    EXPECT_EQ(view->piece(), nullptr);
    nettest::Nothing(FramesOf([&] { view->equipStrengBtnOnce(nullptr); }));

    // Step 66 has no hole action; 67's opens the campaign map.
    Piece(kHelm, 0);
    for (const int step : {66, 67}) {
        SCOPED_TRACE(step);
        // The step is set before the refresh, so that the layer fetched next belongs to it.
        Ui().setGuideStep(step);
        view->onDataUpdate(true);
        guidelinesLayer* layer = view->guideLayer();
        ASSERT_NE(layer, nullptr);
        std::vector<int> pushed;
        FramesOf([&] {
            layer->guideMenuItemCallback(nullptr);
            pushed = Pushed();
        });
        EXPECT_EQ(std::count(pushed.begin(), pushed.end(), GAME_EVENT_LEVESCENE_SHOW), step == 67 ? 1 : 0);
    }
}

}  // namespace
