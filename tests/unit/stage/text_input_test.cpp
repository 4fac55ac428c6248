// Text inputs: the length limit in UTF-8 characters, the listener sequence, opening the keyboard
// by a tap, and the recorded keyboard settings.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenDriver.h"
#include "TestEnv.h"
#include "stage/NineSlice.h"
#include "stage/Scene.h"
#include "stage/Stage.h"
#include "stage/TextInput.h"
#include "stage/TextLabel.h"

namespace {

using Lines = std::vector<std::string>;
using stage::TextInput;

// Turns each callback into one line, prefixed with the input's name so that several boxes can
// share a log and their relative order stays visible. InputReturned gets no text argument, so it
// reads the text from the input, which shows that the text is still there after editing ended.
class Recorder : public stage::TextInputListener {
public:
    void InputBegan(TextInput& input) override { lines.push_back(input.Name() + " began"); }
    void InputChanged(TextInput& input, const std::string& text) override {
        lines.push_back(input.Name() + " changed " + text);
    }
    void InputEnded(TextInput& input) override { lines.push_back(input.Name() + " ended"); }
    void InputReturned(TextInput& input) override {
        lines.push_back(input.Name() + " returned " + input.Text());
    }

    // Empties the log while handing it over, so each expectation covers only what happened since
    // the previous Take.
    Lines Take() {
        Lines taken;
        taken.swap(lines);
        return taken;
    }
    Lines lines;
};

class TextInputTest : public testenv::CleanTest {
protected:
    // Frame and design resolution are equal, so the points in the tests map one to one to the
    // screen. The background image has to be registered before Input() builds a NineSlice from it.
    void SetUp() override {
        testenv::CleanTest::SetUp();
        stage::Stage::Shared().SetFrameSize(640, 960);
        stage::Stage::Shared().SetDesignResolution(640, 960, stage::ResolutionPolicy::ShowAll);
        stage::Stage::Shared().Assets().AddImage("ZV_chatedit_bg.png", stage::Size{40, 40});
        m_scene = m_driver.EnsureScene();
    }

    // A 400 x 50 box centred at `at`.
    TextInput* Input(const std::string& name, stage::Point at = stage::Point{320, 100}) {
        // At the default position the box covers x 120..520 and y 75..125, which decides the taps
        // below: (320, 200) misses it and (150, 110) hits it.
        TextInput* input =
            TextInput::Create(stage::Size{400, 50}, stage::NineSlice::CreateFromFile("ZV_chatedit_bg.png"));
        input->SetName(name);
        input->SetPosition(at);
        input->SetListener(&m_recorder);
        m_scene->AddChild(input);
        return input;
    }

    stage::testing::ScreenDriver m_driver;
    stage::Scene* m_scene = nullptr;
    Recorder m_recorder;
};

TEST_F(TextInputTest, TypingStopsAtTheLimitInWholeCharacters) {
    // `before` is set directly, `typed` goes through Type, and `after` is the text expected then.
    // Setting a text does not cut it: "abcd" stays whole under a limit of 2, and only further
    // typing is refused. A limit of 0 means no limit.
    struct Case {
        const char* title;
        int limit;
        std::string before, typed, after;
    };
    const std::vector<Case> cases = {
        {"ASCII cut at the limit", 5, "abc", "defg", "abcde"},
        {"a three-byte character counts once", 3, "",
         "a\xE5\x85\xB3"
         "b\xE5\x85\xB3",
         "a\xE5\x85\xB3"
         "b"},
        {"two characters of six bytes fit a limit of two", 2, "", "\xE5\x85\xB3\xE5\x85\xB3\xE5\x85\xB3",
         "\xE5\x85\xB3\xE5\x85\xB3"},
        {"a four-byte character is never split", 2, "x", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
         "x\xF0\x9F\x98\x80"},
        {"no limit", 0, "", std::string(300, 'z'), std::string(300, 'z')},
        {"a text set beyond the limit takes no more", 2, "abcd", "e", "abcd"},
        {"exactly at the limit", 3, "ab", "c", "abc"},
    };
    for (const Case& c : cases) {
        TextInput* input = Input("box");
        input->SetMaxLength(c.limit);
        input->SetText(c.before);
        // Drops whatever the set-up calls logged, so the count below belongs to Type alone.
        m_recorder.Take();
        // Type reports whether the text changed, not whether everything fitted: "defg" after "abc"
        // with limit 5 has room for two characters, gives "abcde" and still returns true.
        const bool changed = input->Type(c.typed);
        EXPECT_EQ(input->Text(), c.after) << c.title;
        EXPECT_EQ(changed, c.before != c.after) << c.title;
        const Lines heard = m_recorder.Take();
        // A whole typed string is announced once with the final text, not once per character, and
        // a refused one is not announced.
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "box changed " + c.after), changed ? 1 : 0)
            << c.title;
        input->RemoveFromParent();
    }
    // The three-byte character, the stray byte and the letter count one each. The literal is split
    // because "a" is a hex digit and would otherwise join the escape before it.
    EXPECT_EQ(TextInput::CountCharacters("\xE5\x85\xB3\xFF"
                                         "a"),
              3u)
        << "a stray byte counts one";
}

TEST_F(TextInputTest, TheListenerHearsBeganChangedEndedReturned) {
    TextInput* input = Input("chat");
    input->SetReturnKey(stage::ReturnKey::Send);
    ASSERT_TRUE(m_driver.Type("chat", "hi"));
    // Typing into a box that is already being edited continues the same session, hence a single
    // "began" and a single keyboard opening for both calls.
    ASSERT_TRUE(m_driver.Type("chat", "!"));
    EXPECT_TRUE(input->EraseLast());
    ASSERT_TRUE(m_driver.PressReturn("chat"));
    // The end is reported before the return, so a listener handling the return already finds the
    // input out of editing.
    EXPECT_EQ(m_recorder.Take(), (Lines{"chat began", "chat changed hi", "chat changed hi!",
                                        "chat changed hi", "chat ended", "chat returned hi"}));
    EXPECT_FALSE(input->IsEditing());
    EXPECT_EQ(TextInput::Editing(), nullptr);
    EXPECT_EQ(input->KeyboardOpenings(), 1);
    EXPECT_EQ(input->GetReturnKey(), stage::ReturnKey::Send);
    EXPECT_FALSE(m_driver.PressReturn("chat")) << "no keyboard is open any more";

    // The player leaves the box by tapping elsewhere: it ends without a return.
    ASSERT_TRUE(m_driver.Type("chat", "\xE5\x85\xB3"));
    input->EndEditing();
    // The text "hi" survived the first session, so the new character is appended to it.
    EXPECT_EQ(m_recorder.Take(), (Lines{"chat began", "chat changed hi\xE5\x85\xB3", "chat ended"}));
    // Erasing works without an open keyboard, and here it removes three bytes at once.
    EXPECT_TRUE(input->EraseLast());
    EXPECT_EQ(input->Text(), "hi") << "erasing takes the whole last character";
}

TEST_F(TextInputTest, ATapOpensTheKeyboardOnlyOnAVisibleEnabledBox) {
    TextInput* input = Input("name");
    input->SetMaxLength(6);
    input->SetInputFlag(stage::InputFlag::CapitalSentences);
    m_driver.Tap(stage::Point{320, 200});
    EXPECT_FALSE(input->IsEditing()) << "a tap beside the box";
    input->SetEnabled(false);
    // The driver's Type fails when the box cannot be opened. Neither this attempt nor the hidden
    // one may reach the listener, since the Take further down expects a single "began".
    EXPECT_FALSE(m_driver.Type("name", "x"));
    input->SetEnabled(true);
    input->SetVisible(false);
    EXPECT_FALSE(m_driver.Type("name", "x"));
    input->SetVisible(true);
    m_driver.Tap(stage::Point{150, 110});
    EXPECT_TRUE(input->IsEditing());
    EXPECT_EQ(TextInput::Editing(), input);
    EXPECT_EQ(input->GetInputFlag(), stage::InputFlag::CapitalSentences);
    EXPECT_EQ(m_recorder.Take(), (Lines{"name began"}));

    // One box edits at a time.
    TextInput* other = Input("other", stage::Point{320, 400});
    m_driver.Tap(stage::Point{320, 400});
    // The old box is closed before the new one opens, so at no time do two boxes report that they
    // are editing.
    EXPECT_EQ(m_recorder.Take(), (Lines{"name ended", "other began"}));
    EXPECT_FALSE(input->IsEditing());
    EXPECT_EQ(TextInput::Editing(), other);

    // Leaving the stage closes the keyboard quietly.
    other->RemoveFromParent();
    EXPECT_EQ(TextInput::Editing(), nullptr);
    // Unlike EndEditing, removal sends no "ended", so a listener cannot rely on that callback for
    // its clean-up.
    EXPECT_TRUE(m_recorder.Take().empty());
}

TEST_F(TextInputTest, ThePlaceholderShowsWhileTheTextIsEmpty) {
    TextInput* input = Input("mail");
    input->SetFont("Microsoft YaHei", 24);
    input->SetPlaceholderFont("Microsoft YaHei", 20);
    input->SetPlaceholder("Write here");
    EXPECT_EQ(input->ShownText(), "Write here");
    // ShownText falls back to the placeholder, while the driver's LabelText gives the entered
    // text, which is empty here.
    EXPECT_EQ(m_driver.LabelText("mail"), "");
    input->SetText("Hello");
    EXPECT_EQ(input->ShownText(), "Hello");
    EXPECT_EQ(m_driver.LabelText("mail"), "Hello");
    const std::vector<std::string> shown = m_driver.LabelTexts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Hello"), shown.end());
    input->SetText("");
    EXPECT_EQ(input->ShownText(), "Write here");
    // The box keeps the size given to Create whatever its text and fonts are.
    EXPECT_EQ(input->ContentSize(), (stage::Size{400, 50}));
}

}  // namespace
