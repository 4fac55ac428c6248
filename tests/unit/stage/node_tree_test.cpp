// Node tree: z order, refused adds, look-ups, dump, deferred release and live counts per class.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestEnv.h"
#include "stage/Layer.h"
#include "stage/Node.h"
#include "stage/Scene.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"
#include "system/Console.h"

namespace {

using stage::Node;

class NodeTreeTest : public testenv::CleanTest {};

// Joins the names in the order of the child list. With one-letter names the result reads directly
// as the draw order, back to front.
std::string Order(const Node& parent) {
    std::string names;
    for (const auto& child : parent.Children()) names += child->Name();
    return names;
}

// The caller gets a bare pointer that it does not own: until a parent takes the node, only the
// pool keeps it alive, and only up to the end of the frame.
Node* Named(const std::string& name) {
    Node* node = Node::Create();
    node->SetName(name);
    return node;
}

TEST_F(NodeTreeTest, ChildrenDrawByLocalZThenArrival) {
    stage::Ptr<Node> parent(Node::Create());
    Node* a = Named("a");
    Node* b = Named("b");
    Node* c = Named("c");
    Node* d = Named("d");
    // Lower z comes first and equal z keeps the order of arrival: b at -1, then a and c at 0, then
    // d at 2.
    parent->AddChild(a, 0);
    parent->AddChild(b, -1);
    parent->AddChild(c, 0);
    parent->AddChild(d, 2);
    EXPECT_EQ(Order(*parent), "bacd");

    parent->ReorderChild(a, 0);
    EXPECT_EQ(Order(*parent), "bcad") << "a reordered node arrives again, behind its equals";
    // Setting the z on the child is enough to move it in its parent's list; no call to
    // ReorderChild is needed.
    d->SetLocalZ(-5);
    EXPECT_EQ(Order(*parent), "dbca");
    EXPECT_EQ(d->LocalZ(), -5);

    Node* e = Named("e");
    e->SetLocalZ(1);
    e->SetTag(7);
    parent->AddChild(e);
    EXPECT_EQ(Order(*parent), "dbcae") << "the one-argument add keeps the node's own z";
    EXPECT_EQ(parent->ChildByTag(7), e);
}

TEST_F(NodeTreeTest, AddsThatWouldBreakTheTreeAreRefused) {
    // The capture starts before the first add, so the count of four below also shows that the two
    // valid adds logged no refusal.
    sys::ConsoleCapture console;
    stage::Ptr<Node> root(Node::Create());
    Node* child = Node::Create();
    Node* grandchild = Node::Create();
    ASSERT_TRUE(root->AddChild(child));
    ASSERT_TRUE(child->AddChild(grandchild));

    struct Case {
        const char* name;
        Node* parent;
        Node* child;
    };
    stage::Ptr<Node> other(Node::Create());
    // Each row would damage the tree in its own way: the second would give one node two parents,
    // and the last two would close a loop that a walk up or down never leaves.
    const std::vector<Case> cases = {
        {"null child", root.Get(), nullptr},
        {"child that has a parent", other.Get(), grandchild},
        {"itself", child, child},
        {"an ancestor", grandchild, root.Get()},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.parent->AddChild(c.child)) << c.name;
    }
    // A refusal must leave the existing links as they were, for the refused child as well as for
    // the would-be parent.
    EXPECT_EQ(grandchild->Parent(), child);
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(console.Count("AddChild refused"), 4);

    // Removing a node that is not a child changes nothing.
    other->RemoveChild(grandchild);
    EXPECT_EQ(grandchild->Parent(), child);
}

TEST_F(NodeTreeTest, LookUpsSearchDepthFirstInDrawOrder) {
    stage::Ptr<Node> root(Node::Create());
    Node* late = Named("twin");
    Node* early = Named("branch");
    Node* deep = Named("twin");
    deep->SetTag(42);
    early->AddChild(deep);
    // The later twin is added first but has the higher z, so arrival order and draw order
    // disagree. That tells apart a search in draw order, which enters the branch first, from one
    // in order of arrival.
    root->AddChild(late, 1);
    root->AddChild(early, 0);

    EXPECT_EQ(root->ChildByName("twin"), late) << "direct children only";
    EXPECT_EQ(root->FindByName("twin"), deep) << "draw order: the z 0 branch comes first";
    EXPECT_EQ(root->FindByTag(42), deep);
    EXPECT_EQ(root->ChildByTag(42), nullptr);
    EXPECT_EQ(root->FindByName("none"), nullptr);
    EXPECT_FALSE(root->FindByName(""));
}

TEST_F(NodeTreeTest, DumpShowsTheTreeWithItsDetails) {
    // The dump below expects the layer at 640 by 960, the same as this frame size, so it is set
    // before the layer is created.
    stage::Stage::Shared().SetFrameSize(640, 960);
    stage::Stage::Shared().Assets().AddImage("icon.png", stage::Size{32, 16});
    stage::Ptr<stage::Layer> layer(stage::Layer::Create());
    layer->SetName("bag");
    stage::Sprite* icon = stage::Sprite::CreateFromFile("icon.png");
    icon->SetPosition(10, 20);
    icon->SetVisible(false);
    layer->AddChild(icon, 3, 9);
    stage::TextLabel* label = stage::TextLabel::Create("Hi", "Arial-BoldMT", 20);
    layer->AddChild(label);
    // The label prints first although it was added second, because its z 0 is below the icon's 3.
    // Tag, z and the hidden mark appear on the icon's line alone, where they were set; each level
    // indents by two spaces.
    EXPECT_EQ(layer->Dump(),
              "Layer name=\"bag\" pos=(0,0) size=(640,960)\n"
              "  TextLabel pos=(0,0) size=(20,24) text=\"Hi\"\n"
              "  Sprite tag=9 z=3 pos=(10,20) size=(32,16) hidden frame=\"icon.png\"\n");
}

TEST_F(NodeTreeTest, RemovedNodesLiveUntilTheFrameEndsAndCountPerClass) {
    stage::Stage::Shared().Assets().AddImage("a.png", stage::Size{4, 4});
    // Node counts are compared with this starting value, so nodes that already exist do not
    // disturb the result.
    const int before = Node::LiveNodes();
    stage::Scene* scene = stage::Scene::Create();
    stage::Stage::Shared().ReplaceScene(scene);
    stage::Layer* layer = stage::Layer::Create();
    scene->AddChild(layer);
    layer->AddChild(stage::Sprite::CreateFromFile("a.png"));
    layer->AddChild(stage::TextLabel::Create("x", "f", 10));
    // Ending the frame makes the pool drop its references from creation, which leaves the tree as
    // the only owner of the new nodes.
    stage::Stage::Shared().Step(0.016f);

    const auto live = stage::Object::LiveCounts();
    EXPECT_EQ(live.at("Scene"), 1);
    EXPECT_EQ(live.at("Layer"), 1);
    EXPECT_EQ(live.at("Sprite"), 1);
    EXPECT_EQ(live.at("TextLabel"), 1);
    EXPECT_EQ(Node::LiveNodes(), before + 4);

    // Removal hands the layer to the pool, so the pointer may still be read on the next lines.
    // After the following Step it dangles, and from there on the test looks at counts only.
    scene->RemoveChild(layer);
    EXPECT_EQ(stage::Object::LiveCount("Layer"), 1) << "deletion waits for the end of the frame";
    EXPECT_EQ(layer->Parent(), nullptr);
    stage::Stage::Shared().Step(0.016f);
    EXPECT_EQ(stage::Object::LiveCount("Layer"), 0);
    // The sprite and the label were never removed themselves; they go because the layer that owned
    // them is deleted.
    EXPECT_EQ(stage::Object::LiveCount("Sprite"), 0);
    EXPECT_EQ(stage::Object::LiveCount("TextLabel"), 0);

    stage::Stage::Shared().ReplaceScene(stage::Scene::Create());
    stage::Stage::Shared().Step(0.016f);
    EXPECT_EQ(stage::Object::LiveCount("Scene"), 1) << "only the new scene";
    EXPECT_EQ(Node::LiveNodes(), before + 1);
}

TEST_F(NodeTreeTest, ARemovedChildCanBeAddedAgainInTheSameFrame) {
    stage::Ptr<Node> first(Node::Create());
    stage::Ptr<Node> second(Node::Create());
    Node* child = Node::Create();
    first->AddChild(child);
    // This step clears the pool's reference from creation. What the pool holds afterwards comes
    // from the removal alone, so the final count tests the move between parents and nothing else.
    stage::Stage::Shared().Step(0.0f);
    first->RemoveChild(child);
    ASSERT_TRUE(second->AddChild(child));
    stage::Stage::Shared().Step(0.0f);
    EXPECT_EQ(child->Parent(), second.Get());
    EXPECT_EQ(child->RefCount(), 1) << "owned by its new parent alone";
}

TEST_F(NodeTreeTest, ARemovedChildLeavesTheOthersInOrderEachOwnedOnce) {
    struct RemoveCase {
        const char* name;
        std::string children;
        std::string removed;  // one after the other
        std::string left;
    };
    const std::vector<RemoveCase> cases = {
        {"the first", "abcde", "a", "bcde"},
        {"one in the middle", "abcde", "c", "abde"},
        {"the last", "abcde", "e", "abcd"},
        {"the only one", "a", "a", ""},
        {"oldest first, as floating numbers leave", "abcdef", "abc", "def"},
        {"every other one", "abcdef", "bdf", "ace"},
    };
    for (const RemoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        stage::Ptr<Node> parent(Node::Create());
        // These pointers keep the removed nodes alive past the end of the frame, so their counts
        // can still be read after the last step.
        std::vector<stage::Ptr<Node>> removed;
        for (char name : c.children) parent->AddChild(Named(std::string(1, name)));
        // Without this step the pool would still hold every new child, and the counts of 1 and 2
        // expected below would each be one too high.
        stage::Stage::Shared().Step(0.0f);
        for (char name : c.removed) {
            Node* child = parent->ChildByName(std::string(1, name));
            ASSERT_NE(child, nullptr);
            removed.emplace_back(child);
            parent->RemoveChild(child);
            EXPECT_EQ(child->Parent(), nullptr);
        }
        EXPECT_EQ(Order(*parent), c.left);
        // A count other than 1 here would mean that closing the gap in the list had dropped or
        // doubled a reference of a child that stayed.
        for (const auto& child : parent->Children()) {
            EXPECT_EQ(child->RefCount(), 1) << child->Name() << " is owned by its parent alone";
        }
        for (const auto& child : removed) {
            EXPECT_EQ(child->RefCount(), 2) << child->Name() << ": held here and by the pool until the frame ends";
        }
        stage::Stage::Shared().Step(0.0f);
        for (const auto& child : removed) EXPECT_EQ(child->RefCount(), 1) << child->Name();
    }
}

}  // namespace
