// Tests for the message box, the purchase dialog and the gift-code dialog, through the screen driver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataBase.h"
#include "DataBaseSystem.h"
#include "DataPool.h"
#include "DialogBuyView.h"
#include "EventSystem.h"
#include "GiftExchangeView.h"
#include "MenuEx.h"
#include "ModalDialogView.h"
#include "ModalDialogViewUI.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "PushedEvents.h"
#include "ScreenKit.h"
#include "stage/Menu.h"
#include "stage/Stage.h"
#include "stage/TextInput.h"
#include "stage/TextLabel.h"

namespace {

using stage::Point;

// clang-format off
const char* const kLang =
    "id\ttext\tok\n"
    "INT\tSTRING\tINT\n"
    "10\taction points full\t1\n"
    "526\t<%s>\t1\n"
    "1012\tnot enough gems\t1\n"
    "1013\tnot enough gold\t1\n";
const char* const kUiLang =
    "id\ttext\tok\n"
    "INT\tSTRING\tINT\n"
    "13102\tOK\t1\n"
    "13107\tCancel\t1\n"
    "15012\tBuy \t1\n"
    "15013\t?\t1\n";
// CommonItem.tab: id, name, cells 2..16, price (cell 17).
const char* const kCommonItems =
    "id\tname\tc2\tc3\tc4\tc5\tc6\tc7\tc8\tc9\tc10\tc11\tc12\tc13\tc14\tc15\tc16\tprice\n"
    "INT\tSTRING\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\n"
    "4001\tPotion\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t8\n"
    "4002\tScroll\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t8\n"
    "4003\tCrown\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t2000000000\n";
// Shopnew.tab: id, kind (1: sold), item id, cells 3 and 4, price (cell 5).
const char* const kShop =
    "id\tkind\titem\tc3\tc4\tprice\n"
    "INT\tINT\tINT\tINT\tINT\tINT\n"
    "1\t0\t4001\t0\t0\t99\n"
    "2\t1\t4001\t0\t0\t5\n"
    "3\t1\t4001\t0\t0\t7\n";
// clang-format on

// Hears the buttons; may close the dialog itself, as many screens do.
class Answers final : public ModalDialogDelegate {
public:
    // Notes the parent before closing, because closeDialogView takes the dialog off its parent.
    // Read afterwards, openWhenTold would be false for every delegate that closes the dialog
    // itself.
    void dialogDidClick(int button, ModalDialogView* dialog) override {
        clicks.push_back(button);
        openWhenTold = dialog->Parent() != nullptr;
        if (closeOnClick) dialog->closeDialogView();
    }
    // The button indices in the order heard: 0 for confirm, 1 for cancel.
    std::vector<int> clicks;
    bool openWhenTold = false;
    bool closeOnClick = false;
};

// Fixture with the text and item tables registered, the main scene entered and a host screen on
// top. Dialogs are added to m_host, and m_beneath is the button that shows whether a touch gets
// past them.
class DialogTest : public testenv::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        stage::Stage::Shared().Assets().SetPermissive(true);  // every picture exists, 64 x 64
        // Table 21 holds the message texts, such as the tips and the brackets put round an item
        // name. Table 22 holds the button captions and the two halves of the purchase prompt.
        m_tables.Register(21, kLang);
        m_tables.Register(22, kUiLang);
        // 4004's name is longer than the prompt may show.
        m_tables.Register(DialogBuyView::kCommonItemTable,
                          std::string(kCommonItems) + "4004\t" + std::string(1500, 'x') +
                              "\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t8\n");
        m_tables.Register(DialogBuyView::kShopnewTable, kShop);
        StartRegistry();
        // The scene is entered before the host screen is made, so m_host and its button come on
        // top of it.
        Enter(SceneManger::SCENE_STATUS_MAIN);
        // A screen on top, with a button of its own at the lower left.
        m_host = BaseView::Make<BaseView>();
        m_beneath = ShowWithButton(m_host, stage::Size{100, 100}, Point{60, 60});
    }
    void TearDown() override {
        // m_Buytype is a static member and outlives the fixture, so gold is put back for whichever
        // test runs next.
        DialogBuyView::m_Buytype = EM_SHOP_MONEY_GOLD;
        ScreenTest::TearDown();
    }
    // Makes a dialog and hangs it on the host screen. The last argument of createDialog is false
    // because true leaves the button menu out. The default tag of -1 differs from the action-point
    // tag, so confirming such a dialog must push no purchase event.
    ModalDialogView* Open(DialogModel model, ModalDialogDelegate* delegate, int tag = -1) {
        ModalDialogView* dialog = ModalDialogView::createDialog("Text", "Title", delegate, model, false);
        dialog->SetTag(tag);
        m_host->AddChild(dialog);
        return dialog;
    }
    ::testing::AssertionResult Press(stage::Node* dialog, const char* button) {
        // Looks the button up below the given dialog only, so a button of the same name elsewhere
        // on the stage is not pressed. A missing button is reported as a failure with its name
        // instead of passing null to the driver.
        stage::Node* node = dialog->FindByName(button);
        if (!node) return ::testing::AssertionFailure() << "no button " << button;
        return m_driver.TapNode(node);
    }
    // Returns the data of the player's own object, creating that object on first use. Later calls
    // find the existing one, so money set in one case stays until the next case overwrites it.
    PlayerData& Player() {
        ObjectManager* objects = DataPool::GetSingleton()->getObjectManager();
        if (!objects->getSelf()) objects->CreateObject(OBJECT_TYPE_SELF, X_GUID(0x5E1F));
        return *objects->getSelf()->GetPlayerData();
    }

    BaseView* m_host = nullptr;
    stage::MenuButton* m_beneath = nullptr;
};

// Drives the dialog purely by events: show opens it with the argument as its text, close hides it
// and drops the view. The tag and the two-button model checked here are what tell this dialog from
// a plain message box.
TEST_F(DialogTest, EventsOpenAndCloseTheActionPointDialog) {
    Push(GAME_EVENT_MODAL_DIALOG_SHOW, {"Buy 60 action points?"});
    auto* controller = Controller<ModalDialogViewUI>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->isShow(), 1);
    auto* dialog = dynamic_cast<ModalDialogView*>(controller->getView());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Tag(), ModalDialogView::kActionPointTag);
    EXPECT_EQ(dialog->getModel(), DIALOG_MODEL_CONFIRM_CANCEL);
    EXPECT_EQ(m_driver.LabelText("content"), "Buy 60 action points?");
    EXPECT_NE(dialog->FindByName("cancel"), nullptr);
    EXPECT_EQ(ShowList().back(), "ModalDialogViewUI");
    Push(GAME_EVENT_MODAL_DIALOG_CLOSE);
    EXPECT_EQ(controller->isShow(), 0);
    EXPECT_EQ(controller->getView(), nullptr);
    Push(GAME_EVENT_MODAL_DIALOG_CLOSE);  // closed already: nothing
    // Objects are counted after one more step, so the test allows a closed dialog to last until
    // the frame is over but no longer.
    m_driver.Step();
    EXPECT_EQ(stage::Object::LiveCount("ModalDialogView"), 0);
}

TEST_F(DialogTest, ConfirmAndCancelByModel) {
    // One press on a fresh dialog. The field told lists the indices the delegate must hear, and
    // stays empty when no delegate is given; closed says whether that single press must take the
    // dialog off its parent.
    struct Case {
        const char* what;
        DialogModel model;
        bool delegate;
        const char* button;
        std::vector<int> told;
        bool closed;
    };
    // Model 0 closes by itself on confirm, while models 1 and 2 stay open and leave closing to the
    // delegate. Cancel closes the dialog whether or not anybody is told.
    const Case cases[] = {
        {"model 0 confirm", DIALOG_MODEL_CONFIRM, true, "confirm", {0}, true},
        {"model 1 confirm", DIALOG_MODEL_CONFIRM_CANCEL, true, "confirm", {0}, false},
        {"model 2 confirm", DIALOG_MODEL_CONFIRM_LOW, true, "confirm", {0}, false},
        {"model 1 cancel", DIALOG_MODEL_CONFIRM_CANCEL, true, "cancel", {1}, true},
        {"model 1, nobody told", DIALOG_MODEL_CONFIRM_CANCEL, false, "confirm", {}, false},
        {"model 2, nobody told", DIALOG_MODEL_CONFIRM_LOW, false, "confirm", {}, false},
        {"cancel, nobody told", DIALOG_MODEL_CONFIRM_CANCEL, false, "cancel", {}, true},
    };
    for (const Case& c : cases) {
        // The listener is declared inside the loop, so each case starts with no clicks. It is
        // destroyed at the end of the pass, which is why the dialog holding a pointer to it is
        // closed before then.
        Answers answers;
        ModalDialogView* dialog = Open(c.model, c.delegate ? &answers : nullptr);
        EXPECT_TRUE(Press(dialog, c.button)) << c.what;
        EXPECT_EQ(answers.clicks, c.told) << c.what;
        if (!c.told.empty()) {
            EXPECT_TRUE(answers.openWhenTold) << c.what << ": told before closing";
        }
        // The raw pointer may still be read here because no step has run since the press. After
        // m_driver.Step() a closed dialog is gone, as the live count at the end confirms.
        EXPECT_EQ(dialog->Parent() == nullptr, c.closed) << c.what;
        // Clears away the dialogs that the press left open. For those already closed this is a
        // second close in the same frame, which must do nothing.
        dialog->closeDialogView();
        m_driver.Step();
    }
    EXPECT_TRUE(testenv::PushedEvents().Ids().empty()) << "no purchase without the tag";
    EXPECT_EQ(stage::Object::LiveCount("ModalDialogView"), 0);
}

TEST_F(DialogTest, ButtonsStandByModel) {
    // The last row passes a value that matches none of the three models above it. Such a dialog
    // still gets its button menu, but an empty one, so its y is not used.
    const struct {
        DialogModel model;
        std::vector<const char*> buttons;
        float y;  // below the text plate, in text-plate heights
    } cases[] = {
        {DIALOG_MODEL_CONFIRM, {"confirm"}, 0.7f},
        {DIALOG_MODEL_CONFIRM_CANCEL, {"confirm", "cancel"}, 0.7f},
        {DIALOG_MODEL_CONFIRM_LOW, {"confirm"}, 0.8f},
        {static_cast<DialogModel>(5), {}, 0.0f},
    };
    // On a stage 960 high the plate stands at 480 + 33.6 = 513.6 and is 201.6 high. A button at
    // 0.7 plate heights is therefore expected at 513.6 - 141.12 = 372.48, and the low one at 0.8
    // at 352.32.
    const float plateY = 480 + 0.1f * 0.35f * 960;
    const float plateH = 0.6f * 0.35f * 960;
    for (const auto& c : cases) {
        ModalDialogView* dialog = Open(c.model, nullptr);
        // Must hold before the next lines, which dereference the menu. It also shows that a model
        // without buttons yields an empty menu and not a null one.
        ASSERT_NE(dialog->getButtonMenu(), nullptr);
        EXPECT_EQ(stage::Stage::Shared().Touches().PriorityOf(*dialog->getButtonMenu()), 11);
        EXPECT_EQ(dialog->getButtonMenu()->Buttons().size(), c.buttons.size()) << c.model;
        for (const char* name : c.buttons) {
            stage::Node* button = dialog->FindByName(name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_NEAR(button->Position().y, plateY - c.y * plateH, 1e-3) << c.model << " " << name;
        }
        dialog->closeDialogView();
    }
    // With the last argument true there is no menu at all, so getButtonMenu() returns null and
    // callers have to allow for that.
    ModalDialogView* bare = ModalDialogView::createDialog("Text", "", nullptr, DIALOG_MODEL_CONFIRM, true);
    EXPECT_EQ(bare->getButtonMenu(), nullptr);
    // This overload takes its own captions, which must replace the OK and Cancel of the text
    // table.
    ModalDialogView* own = ModalDialogView::createDialog("Text", "", nullptr, "Yes", "No", true,
                                                         DIALOG_MODEL_CONFIRM_CANCEL, false);
    m_host->AddChild(own);
    EXPECT_EQ(static_cast<stage::TextLabel*>(own->FindByName("confirmLabel"))->Text(), "Yes");
    EXPECT_EQ(static_cast<stage::TextLabel*>(own->FindByName("cancelLabel"))->Text(), "No");
}

TEST_F(DialogTest, EveryTouchIsSwallowedAndACancelledPressFiresNothing) {
    m_driver.Tap(Point{60, 60});
    // Sets the baseline: the button beneath does react at this point. Without it, the unchanged
    // count of 1 after the dialog opens could just as well mean that the tap had missed.
    ASSERT_EQ(m_beneath->Activations(), 1u) << "the screen's button works before the dialog";
    Answers answers;
    ModalDialogView* dialog = Open(DIALOG_MODEL_CONFIRM_CANCEL, &answers);
    EXPECT_EQ(stage::Stage::Shared().Touches().PriorityOf(*dialog), ModalDialogView::kTouchPriority);
    m_driver.Tap(Point{60, 60});  // outside the dialog's buttons
    EXPECT_EQ(m_beneath->Activations(), 1u);

    stage::MenuButton* confirm = static_cast<stage::MenuButton*>(dialog->FindByName("confirm"));
    // Press without release keeps the touch down, so the button shows as selected but has not
    // fired. Cancel then ends the touch without a release: the selection must go and the delegate
    // must hear nothing.
    m_driver.Press(stage::testing::ScreenDriver::CentreOf(*confirm));
    EXPECT_TRUE(confirm->IsSelected());
    m_driver.Cancel();
    EXPECT_FALSE(confirm->IsSelected());
    EXPECT_TRUE(answers.clicks.empty());
    EXPECT_TRUE(Press(dialog, "confirm")) << "the next touch is the dialog's again";
    // Exactly one click is recorded, so the cancelled press was neither kept nor delivered late.
    EXPECT_EQ(answers.clicks, std::vector<int>{0});
}

// Cancel closes the dialog by itself after telling the delegate, so a delegate that also closes it
// makes closeDialogView run twice within one press. The dialog has to survive its own callback and
// must be released once.
TEST_F(DialogTest, ADelegateThatClosesOnCancelLeavesTheSecondCloseHarmless) {
    Answers answers;
    answers.closeOnClick = true;
    ModalDialogView* dialog = Open(DIALOG_MODEL_CONFIRM_CANCEL, &answers);
    EXPECT_TRUE(Press(dialog, "cancel"));
    EXPECT_EQ(answers.clicks, std::vector<int>{1});
    EXPECT_EQ(dialog->Parent(), nullptr);
    m_driver.Step();
    EXPECT_EQ(stage::Object::LiveCount("ModalDialogView"), 0);
    // The same point that the open dialog swallowed now reaches the button beneath, so the
    // dialog's touch handling went away together with the dialog.
    m_driver.Tap(Point{60, 60});
    EXPECT_EQ(m_beneath->Activations(), 1u) << "the screen beneath is touchable again";
}

TEST_F(DialogTest, WithoutItsArtTheDialogStillHasItsWayOut) {
    // From here on a picture that does not exist is no longer made up, so the dialog has to be
    // built without its art.
    stage::Stage::Shared().Assets().SetPermissive(false);
    Answers answers;
    ModalDialogView* dialog = Open(DIALOG_MODEL_CONFIRM_CANCEL, &answers);
    EXPECT_EQ(dialog->FindByName("content") != nullptr, true);
    // The width matters because an open dialog swallows every touch: buttons without an area could
    // not be hit, and the player would be stuck behind the dialog.
    for (const stage::MenuButton* button : dialog->getButtonMenu()->Buttons())
        EXPECT_GT(button->ContentSize().width, 0.0f) << "a blank stands in for the missing picture";
    EXPECT_TRUE(Press(dialog, "cancel"));
    EXPECT_EQ(answers.clicks, std::vector<int>{1});
    EXPECT_EQ(dialog->Parent(), nullptr);
}

// The limit counts characters, not bytes. The kept text is nine letters plus one three-byte
// character, 12 bytes in all; a limit of ten bytes would have cut that last character apart.
TEST_F(DialogTest, GiftCodesKeepTenCharacters) {
    GiftExchangeView* dialog = GiftExchangeView::createDialog("Gift", nullptr, DIALOG_MODEL_CONFIRM_CANCEL);
    ASSERT_NE(dialog, nullptr);
    m_host->AddChild(dialog);
    // Twelve characters, the tenth of three bytes.
    ASSERT_TRUE(m_driver.Type(dialog->getInput(),
                              "ABCDEFGHI\xE2\x82\xAC"
                              "KL"));
    EXPECT_EQ(dialog->getText(), "ABCDEFGHI\xE2\x82\xAC");
    EXPECT_TRUE(Press(dialog, "cancel"));
    EXPECT_EQ(dialog->Parent(), nullptr);
}

// --- The purchase dialog -------------------------------------------------------------------------

class PurchaseTest : public DialogTest {
protected:
    // Opens the purchase dialog on the host screen. The delegate defaults to null, since most of
    // these tests read only the dialog's own labels and numbers.
    DialogBuyView* Buy(int tableId, EM_SHOP_MONEY_TYPE type, ModalDialogDelegate* delegate = nullptr) {
        DialogBuyView* dialog = DialogBuyView::createDialog(tableId, delegate, type);
        m_host->AddChild(dialog);
        return dialog;
    }
    // The label's text starts with a space, as in \" 5\", so expected values must carry it too.
    std::string Total(DialogBuyView* dialog) {
        return static_cast<stage::TextLabel*>(dialog->FindByName("total"))->Text();
    }
};

TEST_F(PurchaseTest, PriceComesFromTheShopRowElseTheItemRowAndNoTableIsWritten) {
    // For 4001 the first shop row is skipped because its kind is 0, and of the two sold rows the
    // earlier one wins: 5, not 99 or 7. 4002 and 4003 have no shop row and take cell 17 of the
    // item table. 9999 is in neither table and gives -1.
    const struct {
        int item;
        long long price;
    } cases[] = {{4001, 5}, {4002, 8}, {4003, 2000000000}, {9999, -1}};
    for (const auto& c : cases) {
        DialogBuyView* dialog = Buy(c.item, EM_SHOP_MONEY_GOLD);
        EXPECT_EQ(dialog->unitPrice(), c.price) << c.item;
        EXPECT_EQ(dialog->getMatNum(), 1);
        EXPECT_EQ(dialog->getTableID(), c.item);
        dialog->closeDialogView();
    }
    DialogBuyView* potion = Buy(4001, EM_SHOP_MONEY_GOLD);
    EXPECT_EQ(Total(potion), " 5");
    // Three table texts meet here: the name goes through the bracket format to become <Potion>,
    // and the two prompt halves are put round it.
    EXPECT_EQ(static_cast<stage::TextLabel*>(potion->FindByName("prompt"))->Text(), "Buy <Potion>?");
    // Item 4004 has a name of 1,500 letters. In brackets it is cut to 1,024 bytes, which leaves
    // the opening bracket and 1,023 letters and loses the closing bracket. The question mark
    // survives because it is added after the cut.
    DialogBuyView* crown = Buy(4004, EM_SHOP_MONEY_GOLD);
    EXPECT_EQ(static_cast<stage::TextLabel*>(crown->FindByName("prompt"))->Text(),
              "Buy <" + std::string(1023, 'x') + "?")
        << "the formatted name keeps 1,024 bytes";
    // Read after dialogs for 4001 have shown the shop price of 5. Cell 17 must still be 8: the
    // shop price belongs to the dialog and must not be written into the shared item table.
    const DBRecord row = DataBaseSystem::GetSingleton()
                             ->GetDataBase(DialogBuyView::kCommonItemTable)
                             ->GetRecordByIndexKey(4001);
    EXPECT_EQ(row.GetInt(17, -1), 8) << "the item's own price stays as loaded";
}

TEST_F(PurchaseTest, QuantityStepsAgainstThePlayersMoney) {
    // One run of button presses on a new dialog, whose quantity starts at 1. The fields quantity
    // and tip are the state after the last press.
    struct Case {
        const char* what;
        EM_SHOP_MONEY_TYPE type;
        int item;
        long long money;
        std::vector<const char*> presses;
        int quantity;
        const char* tip;  // null: none
    };
    // A step the player cannot pay for is refused whole: with 54 gold at 5 each, plus 10 stays at
    // 1 and does not climb to the affordable 10. Steps down stop at 1. In the gold case near the
    // limit, 4,000,000,000 cut to 32 signed bits would be -294,967,296 and look affordable.
    // Without a price every quantity is allowed: 1 + 10 + 1 = 12.
    const Case cases[] = {
        {"up to 7, minus 10",
         EM_SHOP_MONEY_GOLD,
         4001,
         1000,
         {"add1", "add1", "add1", "add1", "add1", "add1", "sub10"},
         1,
         nullptr},
        {"minus 1 at 1", EM_SHOP_MONEY_GOLD, 4001, 1000, {"sub1"}, 1, nullptr},
        {"plus 10, gold for exactly 11", EM_SHOP_MONEY_GOLD, 4001, 55, {"add10"}, 11, nullptr},
        {"plus 10, one unit short of gold", EM_SHOP_MONEY_GOLD, 4001, 54, {"add10"}, 1, "not enough gold"},
        {"plus 10, gems for exactly 11", EM_SHOP_MONEY_GEM, 4002, 88, {"add10"}, 11, nullptr},
        {"plus 10, one unit short of gems", EM_SHOP_MONEY_GEM, 4002, 87, {"add10"}, 1, "not enough gems"},
        // 2,000,000,000 x 2 overflows an int: the check must still refuse.
        {"near the limit, gold", EM_SHOP_MONEY_GOLD, 4003, 2147483647, {"add1"}, 1, "not enough gold"},
        {"near the limit, gems", EM_SHOP_MONEY_GEM, 4003, 4000000000LL, {"add1"}, 2, nullptr},
        {"no price at all", EM_SHOP_MONEY_GOLD, 9999, 0, {"add10", "add1"}, 12, nullptr},
    };
    for (const Case& c : cases) {
        // Gold is kept as an int and gems as an unsigned, so the 4,000,000,000 of the last gem
        // case fits only the second.
        if (c.type == EM_SHOP_MONEY_GOLD) {
            Player().SetGold(static_cast<int>(c.money));
        } else {
            Player().SetGem(static_cast<unsigned>(c.money));
        }
        DialogBuyView* dialog = Buy(c.item, c.type);
        for (const char* press : c.presses) EXPECT_TRUE(Press(dialog, press)) << c.what << " " << press;
        EXPECT_EQ(dialog->getMatNum(), c.quantity) << c.what;
        EXPECT_EQ(static_cast<stage::TextLabel*>(dialog->FindByName("quantity"))->Text(),
                  std::to_string(c.quantity))
            << c.what;
        // An unknown price of -1 counts as 0 in the total, so 12 pieces of item 9999 show 0 and
        // not -12. The variable is a long long, which lets 2,000,000,000 x 2 be worked out without
        // overflow.
        const long long price = dialog->unitPrice() < 0 ? 0 : dialog->unitPrice();
        EXPECT_EQ(Total(dialog), " " + std::to_string(price * c.quantity)) << c.what;
        // Taken before the tick below, while a tip pushed by the presses is still waiting in the
        // queue.
        const testenv::PushedEvents pushed;
        if (c.tip) {
            EXPECT_EQ(pushed.ArgsOf(GAME_EVENT_TIP_UPDATA), std::vector<std::string>{c.tip}) << c.what;
        } else {
            EXPECT_FALSE(pushed.Has(GAME_EVENT_TIP_UPDATA)) << c.what;
        }
        // Delivers what is queued, so that a tip from this case is not found by the next one,
        // which may expect none.
        EventSystem::GetSingleton()->Tick(0);
        dialog->closeDialogView();
        m_driver.Step();
    }
}

TEST_F(PurchaseTest, HoldingPlusRepeatsEveryThreeTenthsAndConfirmGoesToTheDelegate) {
    Player().SetGold(1000);
    Answers answers;
    answers.closeOnClick = true;
    DialogBuyView* dialog = Buy(4001, EM_SHOP_MONEY_GOLD, &answers);
    // mTime is static and thus shared by all hold menus; opening the dialog sets it to the
    // dialog's own interval.
    EXPECT_EQ(MenuHoldEx::mTime, DialogBuyView::kRepeatSeconds);
    stage::Node* plus = dialog->FindByName("add1");
    m_driver.Press(stage::testing::ScreenDriver::CentreOf(*plus));
    // In one second the repeat comes at 0.3, 0.6 and 0.9, which takes the quantity from 1 to 4.
    // The release adds the last one to make 5, and at 5 gold each the 1,000 gold never gets in the
    // way.
    m_driver.RunFor(1.0f);
    m_driver.Release(stage::testing::ScreenDriver::CentreOf(*plus));
    EXPECT_EQ(dialog->getMatNum(), 5) << "three while held, one on release";
    EXPECT_TRUE(Press(dialog, "confirm"));
    EXPECT_EQ(answers.clicks, std::vector<int>{0});
    EXPECT_EQ(dialog->Parent(), nullptr);
    // The static interval would otherwise stay at the dialog's value for the tests that follow.
    MenuHoldEx::mTime = 0.1f;
}

}  // namespace
