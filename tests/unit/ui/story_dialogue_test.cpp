// Tests for the story dialogue layer: lines by tap, the speaker's side, the end of a conversation
// and the opener's callback, through the screen driver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataPool.h"
#include "DialogData.h"
#include "DialogLayer.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "ScreenKit.h"
#include "stage/Menu.h"
#include "stage/Stage.h"

namespace {

using stage::Point;

// Both text tables are tab-separated with a line of column names, a line of column types and then
// the rows. "Elder" is the name the speaker label is expected to show when a line's side is not 1.
const char* const kLang =
    "id\ttext\tok\n"
    "INT\tSTRING\tINT\n"
    "1531\tElder\t1\n";
const char* const kUiLang =
    "id\ttext\tok\n"
    "INT\tSTRING\tINT\n"
    "13007\tTap to go on\t1\n";
// The dialogue rows below must fill these ten columns in order. The row for "First" reads: id 1,
// picture zhp_a.png, side 1, conversation 5, end 3.
const char* const kDialogHeader =
    "id\tc1\tportrait\tside\tc4\tc5\ttext\tconversation\tc8\tend\n"
    "INT\tINT\tSTRING\tINT\tINT\tINT\tSTRING\tINT\tINT\tINT\n";

// The screen that opens a conversation: it counts its callbacks and may close itself in one.
class Opener : public BaseView {
public:
    // The removal comes last, so the count and the sender are already stored when the opener
    // leaves its parent.
    void onDialogEnd(stage::Node* sender) {
        ++calls;
        lastSender = sender;
        if (closeOnEnd) RemoveFromParent(true);
    }
    int calls = 0;
    stage::Node* lastSender = nullptr;
    bool closeOnEnd = false;
};

// The player is on side 1 under the name "Aster", and the opener is a screen with a live button,
// so a touch that passes through the dialogue would show up in the button's activations.
class StoryDialogueTest : public testenv::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        stage::Stage::Shared().Assets().SetPermissive(true);
        m_tables.Register(21, kLang);
        m_tables.Register(22, kUiLang);
        // Conversation 5: three lines ending at 3. Conversation 6: sides 1, 2 and 7.
        // Conversation 7: two lines whose end marker is never reached.
        m_tables.Register(DialogData::kDialogTable, std::string(kDialogHeader) +
                                                        "1\t0\tzhp_a.png\t1\t0\t0\tFirst\t5\t0\t3\n"
                                                        "2\t0\tzhp_b.png\t2\t0\t0\tSecond\t5\t0\t3\n"
                                                        "3\t0\tzhp_a.png\t1\t0\t0\tThird\t5\t0\t3\n"
                                                        "4\t0\tzhp_a.png\t1\t0\t0\tMine\t6\t0\t9\n"
                                                        "5\t0\tzhp_b.png\t2\t0\t0\tTheirs\t6\t0\t9\n"
                                                        "6\t0\tzhp_c.png\t7\t0\t0\tOdd\t6\t0\t9\n"
                                                        "7\t0\tzhp_a.png\t1\t0\t0\tOne\t7\t0\t99\n"
                                                        "8\t0\tzhp_a.png\t1\t0\t0\tTwo\t7\t0\t-1\n");
        // The rows are registered before this call, and the player object is created before its
        // name is set through getSelf().
        DataPool::GetSingleton()->getDialogData()->Initial();
        ObjectManager* objects = DataPool::GetSingleton()->getObjectManager();
        objects->CreateObject(OBJECT_TYPE_SELF, X_GUID(0x5E1F));
        objects->getSelf()->GetPlayerData()->setName("Aster");
        Enter(SceneManger::SCENE_STATUS_MAIN);

        m_opener = BaseView::Make<Opener>();
        // The button sits at the point the tests tap later. It doubles as the sender handed to the
        // dialogue, which the callback must return unchanged.
        m_beneath = ShowWithButton(m_opener, stage::Size{100, 100}, Point{60, 60});
    }

    // firstLine is an offset into the conversation, not a row id. The layer becomes a child of the
    // opener, so it leaves the tree together with it. A null layer is passed back without being
    // added.
    DialogLayer* Open(int conversation, int firstLine = 0) {
        DialogLayer* layer = DialogLayer::createLayer(firstLine, m_opener, &Opener::onDialogEnd, m_beneath,
                                                      false, conversation);
        if (layer) m_opener->AddChild(layer);
        return layer;
    }

    Opener* m_opener = nullptr;
    stage::MenuButton* m_beneath = nullptr;
};

TEST_F(StoryDialogueTest, EveryTapShowsTheNextLineAndTheLastCallsBack) {
    DialogLayer* layer = Open(5);
    ASSERT_NE(layer, nullptr);
    // This reference keeps the layer alive after the last tap has taken it off the opener, so that
    // its parent can still be read. It has to be dropped before the live count, which would
    // otherwise find one layer.
    stage::Ptr<DialogLayer> watch(layer);
    EXPECT_EQ(m_driver.LabelText("line"), "First");
    EXPECT_EQ(m_driver.LabelText("continueHint"), "Tap to go on");

    // Anywhere counts, the button beneath included, and nothing beneath is touched.
    m_driver.Tap(Point{60, 60});
    EXPECT_EQ(m_driver.LabelText("line"), "Second");
    // The touch is released far from where it began and still counts as one tap. The press and the
    // move alone leave "Second" standing.
    m_driver.Press(Point{600, 900});
    m_driver.Move(Point{300, 300});
    EXPECT_EQ(m_driver.LabelText("line"), "Second") << "only a finished touch advances";
    m_driver.Release(Point{300, 300});
    EXPECT_EQ(m_driver.LabelText("line"), "Third");
    EXPECT_EQ(m_opener->calls, 0);

    // "Third" has id 3, which equals the conversation's end value, so this tap finishes the
    // dialogue instead of looking for a fourth line.
    m_driver.Tap(Point{60, 60});
    EXPECT_EQ(m_opener->calls, 1);
    EXPECT_EQ(m_opener->lastSender, m_beneath);
    EXPECT_EQ(layer->Parent(), nullptr);
    EXPECT_EQ(m_beneath->Activations(), 0u);
    watch.Reset();
    m_driver.Step();
    EXPECT_EQ(stage::Object::LiveCount("DialogLayer"), 0);

    // Gone: the next tap reaches the screen again.
    m_driver.Tap(Point{60, 60});
    // The one activation comes from the tap just made. The earlier taps at the same point were
    // kept by the dialogue.
    EXPECT_EQ(m_beneath->Activations(), 1u);
    EXPECT_EQ(m_opener->calls, 1);
}

TEST_F(StoryDialogueTest, TheSpeakerStandsBySide) {
    // taps is the total since the conversation opened, so the cases must stay in rising order. The
    // two portrait places mirror each other around the middle: 166.4 and 473.6 on a width of 640.
    // Side 7 takes the other speaker's name and name side, as side 2 does, but its portrait stays
    // at x 0.
    const struct {
        int taps;
        const char* speaker;
        bool left;
        float portraitX;
    } cases[] = {
        {0, "Aster", true, 0.26f * 640},
        {1, "Elder", false, 0.74f * 640},
        {2, "Elder", false, 0.0f},
    };
    DialogLayer* layer = Open(6);
    ASSERT_NE(layer, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taps);
        for (int i = layer->getCurrentLine(); i < c.taps; ++i) m_driver.Tap(Point{320, 700});
        EXPECT_EQ(m_driver.LabelText("speaker"), c.speaker);
        const stage::Node* name = m_driver.Find("speaker");
        const stage::Node* box = m_driver.Find("dialogBox");
        ASSERT_NE(name, nullptr);
        ASSERT_NE(box, nullptr);
        // This compares the name with the box and not with a fixed number, so the box may move
        // without breaking the test.
        EXPECT_EQ(name->Position().x < box->Position().x, c.left);
        const stage::Node* portrait = m_driver.Find("portrait");
        ASSERT_NE(portrait, nullptr);
        EXPECT_FLOAT_EQ(portrait->Position().x, c.portraitX);
    }
}

TEST_F(StoryDialogueTest, AConversationEndsAtItsLastRowWithoutAReachableMarker) {
    // When no row matches, the dialogue still opens with an empty text, and one tap ends it.
    // Conversation 7 shows "One" and "Two", and the second tap calls back although neither end
    // value, 99 or -1, matches a row of it.
    const struct {
        const char* what;
        int conversation;
        int firstLine;
        std::vector<std::string> lines;  // shown before each tap; the tap after the last calls back
    } cases[] = {
        {"marker past the rows", 7, 0, {"One", "Two"}},
        {"first line past the rows", 7, 4, {""}},
        {"no such conversation", 42, 0, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one opener, so its count starts again for each of them.
        m_opener->calls = 0;
        DialogLayer* layer = Open(c.conversation, c.firstLine);
        ASSERT_NE(layer, nullptr);
        for (const std::string& line : c.lines) {
            EXPECT_EQ(m_opener->calls, 0);
            EXPECT_EQ(layer->getCurrentText(), line);
            m_driver.Tap(Point{320, 700});
        }
        EXPECT_EQ(m_opener->calls, 1);
        EXPECT_EQ(layer->Parent(), nullptr);
        m_driver.Step();
    }
    // Conversation 5 has rows, so the null result comes from the negative first line alone.
    EXPECT_EQ(DialogLayer::createLayer(-1, m_opener, &Opener::onDialogEnd, nullptr, false, 5), nullptr);
    EXPECT_EQ(DialogLayer::createLayer(-3, m_opener, &Opener::onDialogEnd, nullptr, false, 5), nullptr);
}

// The opener removes itself while the dialogue is still inside its own callback, and the dialogue
// is its child, so both leave the tree during that call.
TEST_F(StoryDialogueTest, ACallbackThatClosesTheOpenerRunsClean) {
    m_opener->closeOnEnd = true;
    Open(7);
    m_driver.Tap(Point{320, 700});
    m_driver.Tap(Point{320, 700});
    EXPECT_EQ(m_opener->calls, 1);
    EXPECT_EQ(m_opener->Parent(), nullptr);
    // The pointer is given up before the frames run, because the removed opener may be destroyed
    // in them. The live count goes by class name and needs no pointer.
    m_opener = nullptr;
    m_driver.Step(2);
    EXPECT_EQ(stage::Object::LiveCount("DialogLayer"), 0);
}

}  // namespace
