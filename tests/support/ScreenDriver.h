// Plays a person's taps, drags and typing against whatever is on stage, steps the stage at a chosen
// frame length (the game's 45 frames per second by default), and reads back what the screen shows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/Geometry.h"

namespace stage {
class MenuButton;
class Node;
class Scene;
class TextInput;
}  // namespace stage

namespace stage::testing {

// Every look-up searches the running scene, then the notification node (depth first, draw order),
// by node name. Touches are in world points (the running scene's space) and go through the stage's
// touch router, so priorities, swallowing, the filter and visibility all apply as on a phone.
// Actions that fail (no such node, a button that did not fire) give a failed AssertionResult that
// says why, for ASSERT_TRUE / EXPECT_TRUE.
class ScreenDriver {
public:
    static constexpr float kFrameSeconds = 1.0f / 45.0f;

    // --- Time --------------------------------------------------------------------------------
    // The running scene; when none runs, a new scene is asked for and one step swaps it in.
    Scene* EnsureScene();
    // Adds `view` to the running scene (made if needed) at z.
    void Show(Node* view, int z = 0);
    // Frames of the chosen length (kFrameSeconds unless set).
    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` have passed.
    void RunFor(float seconds);
    // The length of the frames Step and RunFor give; a length that is not positive is refused.
    void SetFrameLength(float seconds);
    float FrameLength() const { return m_frame; }
    // One frame of its own length, whatever the chosen one.
    void StepBy(float seconds);
    // Seconds this driver has stepped.
    double Elapsed() const { return m_elapsed; }

    // --- Touches -----------------------------------------------------------------------------
    void Press(Point at, int finger = 0);
    void Move(Point to, int finger = 0);
    void Release(Point at, int finger = 0);
    void Cancel(int finger = 0);
    // Press and release at one point, no frame in between.
    void Tap(Point at);
    // Taps the centre of the node's box (whatever lies on top gets it).
    ::testing::AssertionResult TapNode(const std::string& name);
    ::testing::AssertionResult TapNode(Node* node);
    // Press at `from`, `steps` moves evenly spaced up to `to`, release at `to`.
    void Drag(Point from, Point to, int steps = 4);
    // Taps the first button bound to `selector` that is visible in the tree; succeeds only when
    // that made its handler run.
    ::testing::AssertionResult Activate(const std::string& selector);

    // --- Typing ------------------------------------------------------------------------------
    // Taps the input open when its keyboard is not up, then types. Fails when the input is not
    // found or its keyboard does not open (hidden, disabled, covered).
    ::testing::AssertionResult Type(const std::string& inputName, const std::string& text);
    ::testing::AssertionResult Type(TextInput* input, const std::string& text);
    ::testing::AssertionResult PressReturn(const std::string& inputName);
    ::testing::AssertionResult PressReturn(TextInput* input);

    // --- Looking -----------------------------------------------------------------------------
    Node* Find(const std::string& name) const;
    template <class T>
    T* FindAs(const std::string& name) const {
        return dynamic_cast<T*>(Find(name));
    }
    std::vector<Node*> FindAll(const std::string& name) const;
    // Buttons bound to a selector by a layout, in tree order.
    std::vector<MenuButton*> ButtonsFor(const std::string& selector) const;
    // The text of a label, bitmap-font label or text input; empty when there is none of that name.
    std::string LabelText(const std::string& name) const;
    // Texts of every label and bitmap-font label on stage in tree order (visible ones only unless
    // asked otherwise).
    std::vector<std::string> LabelTexts(bool visibleOnly = true) const;
    // Found, on stage, and it and all its ancestors visible.
    bool VisibleInTree(const std::string& name) const;
    static bool VisibleInTree(const Node* node);
    // A sprite's frame name, or that of the picture a button shows now; empty otherwise.
    std::string FrameName(const std::string& name) const;
    // Whether a button (or menu, or text input) of that name is enabled; false when there is none.
    bool IsEnabled(const std::string& name) const;
    // The running scene and the notification node, as Node::Dump lines.
    std::string Dump() const;

    static Point CentreOf(const Node& node);

private:
    double m_elapsed = 0.0;
    float m_frame = kFrameSeconds;
};

}  // namespace stage::testing
