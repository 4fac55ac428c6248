// The screen driver: stepping, touches through the router, typing, and looking at the tree.
#include "ScreenDriver.h"

#include <cmath>
#include <functional>

#include "stage/GlyphLabel.h"
#include "stage/Menu.h"
#include "stage/Scene.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextInput.h"
#include "stage/TextLabel.h"
#include "stage/TouchRouter.h"

namespace stage::testing {
namespace {

// Lists the trees that the look-ups and Dump read, the running scene before the notification node,
// so a name present in both is found in the scene first. Either one may be null and is then left
// out; with neither, the list is empty and a search simply finds nothing.
std::vector<Node*> Roots() {
    std::vector<Node*> roots;
    Stage& stage = Stage::Shared();
    if (Node* scene = stage.RunningScene()) roots.push_back(scene);
    if (Node* top = stage.NotificationNode()) roots.push_back(top);
    return roots;
}

// Every node on stage, depth first in draw order, roots included.
void Walk(const std::function<bool(Node&)>& visit) {
    // The visitor answers false to stop, and that false travels up through every level and past
    // the remaining root as well; it does not merely skip one branch. The visitors here only read
    // or collect, and callers act on the result once the walk is over, so no tap changes the tree
    // during the iteration.
    std::function<bool(Node&)> walk = [&](Node& node) {
        if (!visit(node)) return false;
        for (const Ptr<Node>& child : node.Children()) {
            if (!walk(*child)) return false;
        }
        return true;
    };
    for (Node* root : Roots()) {
        if (!walk(*root)) return;
    }
}

std::string Describe(const Node& node) {
    return std::string(node.ClassName()) + (node.Name().empty() ? std::string() : " \"" + node.Name() + "\"");
}

}  // namespace

// --- Time -------------------------------------------------------------------------------------

Scene* ScreenDriver::EnsureScene() {
    Stage& stage = Stage::Shared();
    // A replaced scene runs only after the next step, hence the Step before the pointer is read.
    // That frame counts in Elapsed(), so the first Show on an empty stage also moves time on by
    // one frame.
    if (!stage.RunningScene()) {
        stage.ReplaceScene(Scene::Create());
        Step();
    }
    return stage.RunningScene();
}

void ScreenDriver::Show(Node* view, int z) {
    const Ptr<Node> keep(view);  // a view fresh from the release pool must outlive the first step
    if (Scene* scene = EnsureScene()) scene->AddChild(view, z);
}

void ScreenDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) StepBy(m_frame);
}

// The driver's other time methods all end here, which keeps Elapsed() equal to what this driver
// stepped. Frames given straight to Stage::Shared() are not counted.
void ScreenDriver::StepBy(float seconds) {
    Stage::Shared().Step(seconds);
    m_elapsed += seconds;
}

void ScreenDriver::SetFrameLength(float seconds) {
    // RunFor divides by this length, so zero must never get in. A refused length leaves the
    // previous one in force.
    if (seconds > 0.0f) m_frame = seconds;
}

// Part frames are rounded up: at 1/45 s, 0.5 s is 22.5 frames and steps 23, while 1.0 s steps 45.
// Zero or negative seconds step nothing.
void ScreenDriver::RunFor(float seconds) {
    // The small margin keeps 1.0 s from turning into 46 frames through rounding.
    const int frames = static_cast<int>(std::ceil(static_cast<double>(seconds) / m_frame - 1e-4));
    Step(frames > 0 ? frames : 0);
}

// --- Touches ----------------------------------------------------------------------------------

void ScreenDriver::Press(Point at, int finger) {
    // Sends the touch without stepping a frame, so whatever the screen does on the stage clock
    // waits for the next Step. Move, Release and Cancel must be given the same finger number to
    // continue this touch.
    Stage::Shared().Touches().Dispatch(TouchPhase::Began, finger, at);
}

void ScreenDriver::Move(Point to, int finger) {
    Stage::Shared().Touches().Dispatch(TouchPhase::Moved, finger, to);
}

void ScreenDriver::Release(Point at, int finger) {
    Stage::Shared().Touches().Dispatch(TouchPhase::Ended, finger, at);
}

void ScreenDriver::Cancel(int finger) {
    Stage::Shared().Touches().Cancel(finger);
}

void ScreenDriver::Tap(Point at) {
    // Both halves use finger 0, so a test that holds another touch during a tap has to hold it
    // with a different finger.
    Press(at);
    Release(at);
}

Point ScreenDriver::CentreOf(const Node& node) {
    // The centre is taken in the node's own space and then converted: a 100 x 40 box gives (50,
    // 20) before the conversion. It holds for the node's place at this moment, so a moving node
    // needs a fresh call.
    const Size size = node.ContentSize();
    return node.ToWorldSpace(Point{size.width / 2.0f, size.height / 2.0f});
}

::testing::AssertionResult ScreenDriver::TapNode(const std::string& name) {
    Node* node = Find(name);
    if (!node) return ::testing::AssertionFailure() << "no node named \"" << name << "\" on stage";
    return TapNode(node);
}

::testing::AssertionResult ScreenDriver::TapNode(Node* node) {
    if (!node) return ::testing::AssertionFailure() << "no node to tap";
    // Success means only that the touch was sent, not that the node reacted. Activate is the call
    // that checks for a reaction.
    Tap(CentreOf(*node));
    return ::testing::AssertionSuccess();
}

void ScreenDriver::Drag(Point from, Point to, int steps) {
    Press(from);
    // At least one move is made, which also keeps the division below away from zero.
    const int count = steps > 0 ? steps : 1;
    // Counting starts at 1 because Press has already covered `from`. From x = 0 to x = 100 in 4
    // steps the moves land on 25, 50, 75 and 100, and the release repeats the last point.
    for (int i = 1; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        Move(from + (to - from) * t);
    }
    Release(to);
}

::testing::AssertionResult ScreenDriver::Activate(const std::string& selector) {
    const std::vector<MenuButton*> buttons = ButtonsFor(selector);
    if (buttons.empty()) return ::testing::AssertionFailure() << "no button bound to \"" << selector << "\"";
    for (MenuButton* button : buttons) {
        // Several buttons may share a selector, so hidden ones are passed over. The first visible
        // one decides the result: if it does not fire, the later ones are not tried.
        if (!VisibleInTree(button)) continue;
        // The handler may take its own button off the stage; this reference keeps the button alive
        // so that its counter and state can still be read after the tap.
        const Ptr<MenuButton> keep(button);
        // Comparing the counter before and after shows whether this very tap fired the button,
        // including when something on top took the touch.
        const unsigned before = button->Activations();
        Tap(CentreOf(*button));
        if (button->Activations() != before) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the button bound to \"" << selector << "\" did not fire ("
                                             << (button->IsEnabled() ? "enabled" : "disabled")
                                             << (button->HasHandler() ? "" : ", no handler") << ")";
    }
    return ::testing::AssertionFailure() << "no button bound to \"" << selector << "\" is visible";
}

// --- Typing -----------------------------------------------------------------------------------

::testing::AssertionResult ScreenDriver::Type(const std::string& inputName, const std::string& text) {
    // Only the first node of that name is looked at. If it is another kind of node, the cast gives
    // null and the call fails even when a text input of the same name comes later.
    auto* input = FindAs<TextInput>(inputName);
    if (!input)
        return ::testing::AssertionFailure() << "no text input named \"" << inputName << "\" on stage";
    return Type(input, text);
}

::testing::AssertionResult ScreenDriver::Type(TextInput* input, const std::string& text) {
    if (!input) return ::testing::AssertionFailure() << "no text input";
    // The keyboard is opened by a real tap, so an input that a finger could not reach stays closed
    // and the second check reports it. An input already being edited is not tapped again.
    if (!input->IsEditing()) Tap(CentreOf(*input));
    if (!input->IsEditing()) {
        return ::testing::AssertionFailure()
               << "the keyboard of " << Describe(*input) << " did not open (hidden, disabled or covered)";
    }
    input->Type(text);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ScreenDriver::PressReturn(const std::string& inputName) {
    auto* input = FindAs<TextInput>(inputName);
    if (!input)
        return ::testing::AssertionFailure() << "no text input named \"" << inputName << "\" on stage";
    return PressReturn(input);
}

::testing::AssertionResult ScreenDriver::PressReturn(TextInput* input) {
    // Unlike Type, this does not tap the input open; editing must have begun before.
    if (!input || !input->PressReturn())
        return ::testing::AssertionFailure() << "no keyboard is open for that input";
    return ::testing::AssertionSuccess();
}

// --- Looking ----------------------------------------------------------------------------------

Node* ScreenDriver::Find(const std::string& name) const {
    Node* found = nullptr;
    Walk([&](Node& node) {
        // True means keep looking, so the walk ends at the first match. Hidden nodes match too,
        // and the pointer is not retained: hold it in a Ptr if the node may leave the stage.
        if (node.Name() != name) return true;
        found = &node;
        return false;
    });
    return found;
}

std::vector<Node*> ScreenDriver::FindAll(const std::string& name) const {
    std::vector<Node*> found;
    Walk([&](Node& node) {
        if (node.Name() == name) found.push_back(&node);
        return true;
    });
    return found;
}

std::vector<MenuButton*> ScreenDriver::ButtonsFor(const std::string& selector) const {
    std::vector<MenuButton*> buttons;
    Walk([&](Node& node) {
        auto* button = dynamic_cast<MenuButton*>(&node);
        // Hidden and disabled buttons are included; Activate does its own visibility check.
        if (button && button->SelectorName() == selector) buttons.push_back(button);
        return true;
    });
    return buttons;
}

std::string ScreenDriver::LabelText(const std::string& name) const {
    Node* node = Find(name);
    // Find may have returned null. A dynamic_cast of null is null, so a missing name falls through
    // all the casts to the empty string.
    if (auto* label = dynamic_cast<TextLabel*>(node)) return label->Text();
    if (auto* glyphs = dynamic_cast<GlyphLabel*>(node)) return glyphs->Text();
    if (auto* input = dynamic_cast<TextInput*>(node)) return input->Text();
    return std::string();
}

std::vector<std::string> ScreenDriver::LabelTexts(bool visibleOnly) const {
    std::vector<std::string> texts;
    Walk([&](Node& node) {
        // Returning false here would end the whole walk, not just this branch. The children of a
        // hidden node are therefore still visited, and each fails the same check because of its
        // ancestor.
        if (visibleOnly && !VisibleInTree(&node)) return true;
        if (auto* label = dynamic_cast<TextLabel*>(&node)) texts.push_back(label->Text());
        if (auto* glyphs = dynamic_cast<GlyphLabel*>(&node)) texts.push_back(glyphs->Text());
        return true;
    });
    return texts;
}

bool ScreenDriver::VisibleInTree(const Node* node) {
    return node && node->IsRunning() && node->isVisibleTransfer(false);
}

bool ScreenDriver::VisibleInTree(const std::string& name) const {
    return VisibleInTree(Find(name));
}

std::string ScreenDriver::FrameName(const std::string& name) const {
    Node* node = Find(name);
    // A button is swapped for the picture it shows now, so its state decides the name. A picture
    // that is not a Sprite gives the empty string.
    if (auto* button = dynamic_cast<MenuButton*>(node)) node = button->ShownImage();
    if (auto* sprite = dynamic_cast<Sprite*>(node)) return sprite->FrameName();
    return std::string();
}

bool ScreenDriver::IsEnabled(const std::string& name) const {
    Node* node = Find(name);
    // A missing node also answers false, so a test expecting "disabled" should first make sure
    // that the name is found.
    if (auto* button = dynamic_cast<MenuButton*>(node)) return button->IsEnabled();
    if (auto* menu = dynamic_cast<Menu*>(node)) return menu->IsEnabled();
    if (auto* input = dynamic_cast<TextInput*>(node)) return input->IsEnabled();
    return false;
}

std::string ScreenDriver::Dump() const {
    std::string out;
    for (Node* root : Roots()) out += root->Dump();
    return out;
}

}  // namespace stage::testing
