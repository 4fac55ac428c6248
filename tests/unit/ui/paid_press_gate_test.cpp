// Paid presses held until their answer: a small view whose one button sends a request through its
// gate to the test game server, what frees the next press, and the profile's rename press.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BaseView.h"
#include "PaidPressGate.h"
#include "PlayerScreenFixture.h"
#include "Result/GCGameResultPacket.h"
#include "SelfBagData.h"
#include "SendPacket.h"
#include "main/PlayerInformationUI.h"
#include "stage/Menu.h"
#include "stage/TextInput.h"
#include "system/Console.h"

namespace {

// One paid button in the middle of the window; each press that passes asks for the notice data.
class GatedView final : public BaseView {
public:
    static constexpr const char* kButton = "paidButton";
    static GatedView* create() { return BaseView::Make<GatedView>(); }

    // Builds the button by hand, without a layout file. The picture is an empty node, so its
    // content size is what gives the button an area to tap.
    bool init() {
        stage::Node* picture = stage::Node::Create();
        picture->SetContentSize(stage::Size{200, 80});
        stage::MenuButton* button = stage::MenuButton::Create(picture);
        button->SetName(kButton);
        button->SetPosition(320, 480);
        button->SetHandler([this](stage::Node*) {
            // Pass() both decides and takes hold: the press it lets through closes the gate for
            // the following ones. The request goes out on true alone.
            if (m_gate.Pass()) SendLogicPacket::ASKUINoticeData();
        });
        stage::Menu* menu = stage::Menu::Create();
        menu->AddChild(button);
        AddChild(menu);
        return true;
    }

    // The gate is tied to the view it is given, whose stage time drives the time-out. The text is
    // the name that turns up in the console line about a held press.
    PaidPressGate m_gate{this, "test paid button"};
};

class PaidPressGateTest : public playertest::PlayerScreenTest {
protected:
    void SetUp() override {
        PlayerScreenTest::SetUp();
        ShowView();
    }
    void ShowView() {
        m_view = GatedView::create();
        m_driver.Show(m_view.Get(), 5);
        m_driver.Step();
    }
    // The parent and m_view both refer to the view, so both have to let go before it can be
    // destroyed. The step afterwards lets the stage run once without it.
    void LeaveView() {
        m_view->RemoveFromParent();
        m_view = nullptr;
        m_driver.Step();
    }
    // Requests the presses sent; the waiting overlay is taken down afterwards.
    std::size_t Sent(const std::function<void()>& presses) {
        // Frames are counted before the overlay goes. Taking it down matters for the next press:
        // with the overlay out of the way, the gate is the one thing left that can stop it.
        const auto frames = FramesOf(presses);
        EndWaiting();
        return frames.size();
    }
    std::size_t Press() {
        // The ASSERT stands inside a lambda because the gtest macro returns without a value, which
        // Press() with its std::size_t result could not do.
        return Sent([this] { ASSERT_TRUE(m_driver.TapNode(GatedView::kButton)); });
    }
    // A generic result from the server, handled.
    void Result() {
        // Takes the whole way from the server's frame through the handler, rather than calling the
        // gate directly.
        GCGameResultPacket result;
        result.m_code = 0;
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(result)));
        Tick();
        Run();
    }

    stage::Ptr<GatedView> m_view;
};

TEST_F(PaidPressGateTest, OnePressWaitsForItsAnswer) {
    sys::ConsoleCapture console;
    EXPECT_EQ(Press(), 1u);
    EXPECT_TRUE(m_view->m_gate.IsHeld());
    EXPECT_EQ(Press(), 0u) << "the waiting indicator down, the answer still out";
    EXPECT_EQ(console.Count("paid press held: test paid button"), 1);

    // Stands for the arrival of the answer. Of the two taps that follow, one is sent and the other
    // adds the second console line.
    m_view->m_gate.Open();
    const std::size_t twoTaps = Sent([this] {
        ASSERT_TRUE(m_driver.TapNode(GatedView::kButton));
        ASSERT_TRUE(m_driver.TapNode(GatedView::kButton));
    });
    EXPECT_EQ(twoTaps, 1u) << "two taps in one frame, before the overlay comes up";
    EXPECT_EQ(console.Count("paid press held: test paid button"), 2);
}

TEST_F(PaidPressGateTest, WhatFreesTheNextPress) {
    const struct {
        const char* name;
        std::function<void()> free;
    } cases[] = {
        {"the answer's event", [this] { m_view->m_gate.Open(); }},
        {"a generic result", [this] { Result(); }},
        {"15 s of the view's stage time", [this] { m_driver.RunFor(PaidPressGate::kTimeout + 0.05f); }},
        {"the view left and shown anew",
         [this] {
             LeaveView();
             ShowView();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first proves that the gate is held, one press sent and one refused, so the
        // final press can pass only because of c.free().
        ASSERT_EQ(Press(), 1u);
        ASSERT_EQ(Press(), 0u);
        c.free();
        EXPECT_EQ(Press(), 1u);
        // The last press holds the gate again; opening it lets the next case start from a free
        // one.
        m_view->m_gate.Open();
    }
}

TEST_F(PaidPressGateTest, HeldUntilTheWholeTimeOutOrALaterResult) {
    Result();  // before the press: not its answer
    ASSERT_EQ(Press(), 1u);
    EXPECT_EQ(Press(), 0u) << "a result that came before the press does not free it";

    // The time counts from the press that was sent: 14 s and then 1.05 s make 15.05 s. The refused
    // presses in between must not start it anew, or the last press would still be held.
    m_driver.RunFor(PaidPressGate::kTimeout - 1.0f);
    EXPECT_EQ(Press(), 0u) << "short of the time-out";
    m_driver.RunFor(1.05f);
    EXPECT_EQ(Press(), 1u) << "15 s in all";
}

TEST_F(PaidPressGateTest, AGateGoneWithItsViewLeavesNoTimer) {
    ASSERT_EQ(Press(), 1u);
    LeaveView();
    // Runs beyond the moment at which the old gate's timer would have fired, with its view already
    // gone.
    m_driver.RunFor(PaidPressGate::kTimeout + 1.0f);  // ASan: the timer went with the view
    ShowView();
    EXPECT_FALSE(m_view->m_gate.IsHeld());
}

// The profile's rename spends a card per request: its press waits for the player's data update.
class RenameGateTest : public playertest::PlayerScreenTest {
protected:
    void SetUp() override {
        // The card's table row is written ahead of the base SetUp(), while the bag is filled after
        // it, through the pool.
        m_tables.Row(testenv::kCommonItemTable,
                     {{0, std::to_string(PlayerInformationUIView::kRenameCard)}, {1, "Rename card"}});
        PlayerScreenTest::SetUp();
        SelfBagData& bag = *Pool().getSelfBagData();
        // The bag gets its size first, then the card at place 0.
        bag.SetBagSize(EM_ITEM_CONTAINER_GOODS, 4);
        Item* card = ItemAt(PlayerInformationUIView::kRenameCard, 0x4401, EM_ITEM_CONTAINER_GOODS, 0);
        bag.AddItemToBag(0, EM_ITEM_CONTAINER_GOODS, card, false);
    }
    // Confirms the typed name and counts the requests, with the waiting overlay taken down so a
    // second confirm meets the gate alone.
    std::size_t Confirm() {
        const auto frames = FramesOf([this] { ASSERT_TRUE(m_driver.Activate("onButtonChangeOK")); });
        EndWaiting();
        return frames.size();
    }
};

TEST_F(RenameGateTest, TheUpdateFreesTheRenameAlsoBehindAnotherScreen) {
    Push(GAME_EVENT_USER_INFO_SHOW);
    auto* view = ViewOf<PlayerInformationUIView, PlayerInformationUI>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(m_driver.Activate("onButtonChangeName"));
    // A name has to be typed and accepted with return before the confirm button has something to
    // send.
    ASSERT_TRUE(m_driver.Type(view->getNameInput(), "Nova"));
    ASSERT_TRUE(view->getNameInput()->PressReturn());
    ASSERT_EQ(Confirm(), 1u);
    EXPECT_EQ(Confirm(), 0u) << "one card for one intent";

    // Another screen becomes the current one, which the check on the current handler makes sure
    // of. The update must still reach the profile's gate, or the rename would stay held when the
    // player comes back.
    Push(GAME_EVENT_SETTING_SHOW);
    ASSERT_NE(UISystem::GetSingleton()->getCurrentHanlerUi(), Controller<PlayerInformationUI>());
    Push(GAME_EVENT_USER_INFO_UPDATA);
    EXPECT_FALSE(view->m_renameGate.IsHeld());
}

}  // namespace
