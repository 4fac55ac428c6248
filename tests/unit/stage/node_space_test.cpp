// Node transforms between world and node space, bounding boxes, hit tests, visibility up the tree.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "TestEnv.h"
#include "stage/Node.h"

namespace {

using stage::Node;
using stage::Point;
using stage::Size;

class NodeSpaceTest : public testenv::CleanTest {};

struct SpaceCase {
    const char* name;
    Point position;
    Point anchor;
    Size size;
    float scaleX, scaleY, rotation;
    Point world;
    Point local;
};

// The expected values follow one path: take the anchor point (anchor times size) off the local
// point, scale, turn clockwise, add the position. In the last case the anchor point is (10,5), so
// local (20,5) lies 10 to its right; scale 2 makes that (20,0), the quarter turn (0,-20), and
// position (50,50) puts it at world (50,30).
TEST_F(NodeSpaceTest, WorldAndNodeSpaceFollowAnchorScaleAndRotation) {
    const std::vector<SpaceCase> cases = {
        {"identity", {0, 0}, {0, 0}, {10, 10}, 1, 1, 0, {3, 4}, {3, 4}},
        {"anchor puts the centre on the position", {100, 50}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, {80, 40}, {0, 0}},
        {"anchor, far corner", {100, 50}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, {120, 60}, {40, 20}},
        {"scale grows around the anchor", {100, 100}, {0.5f, 0.5f}, {10, 10}, 2, 2, 0, {90, 90}, {0, 0}},
        {"rotation is clockwise", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, {0, -1}, {1, 0}},
        {"all three", {50, 50}, {0.5f, 0.5f}, {20, 10}, 2, 1, 90, {50, 30}, {20, 5}},
    };
    for (const SpaceCase& c : cases) {
        stage::Ptr<Node> node(Node::Create());
        node->SetPosition(c.position);
        node->SetAnchor(c.anchor);
        node->SetContentSize(c.size);
        node->SetScale(c.scaleX, c.scaleY);
        node->SetRotation(c.rotation);
        const Point local = node->ToNodeSpace(c.world);
        EXPECT_NEAR(local.x, c.local.x, 1e-3) << c.name;
        EXPECT_NEAR(local.y, c.local.y, 1e-3) << c.name;
        // The way back starts from the expected local point, not the computed one, so an error in
        // one direction cannot cancel an error in the other.
        const Point back = node->ToWorldSpace(c.local);
        EXPECT_NEAR(back.x, c.world.x, 1e-3) << c.name;
        EXPECT_NEAR(back.y, c.world.y, 1e-3) << c.name;
    }
}

TEST_F(NodeSpaceTest, ParentsTransformsCompose) {
    stage::Ptr<Node> parent(Node::Create());
    parent->SetPosition(100, 0);
    parent->SetScale(2);
    Node* child = Node::Create();
    child->SetPosition(10, 10);
    child->SetAnchor(Point{0.5f, 0.5f});
    child->SetContentSize(Size{4, 4});
    parent->AddChild(child);

    // The anchor point of the 4 by 4 child is (2,2), so (3,3) lies (1,1) past it. That is (11,11)
    // in the parent, then doubled and moved by 100 to world (122,22).
    const Point world = child->ToWorldSpace(Point{3, 3});
    EXPECT_NEAR(world.x, 100 + 2 * (10 + 1), 1e-4);
    EXPECT_NEAR(world.y, 2 * (10 + 1), 1e-4);
    // The AR calls measure from the anchor point instead of the lower left corner. World (120,20)
    // is the parent's 100 plus twice the child's position, which is where the anchor point sits.
    const Point ar = child->ToNodeSpaceAR(Point{120, 20});
    EXPECT_NEAR(ar.x, 0, 1e-4) << "the anchor point sits on the child's position";
    EXPECT_NEAR(ar.y, 0, 1e-4);
    const Point arWorld = child->ToWorldSpaceAR(Point{1, 0});
    EXPECT_NEAR(arWorld.x, 122, 1e-4);
    EXPECT_NEAR(arWorld.y, 20, 1e-4);
}

TEST_F(NodeSpaceTest, BoundingBoxAndHitTest) {
    stage::Ptr<Node> node(Node::Create());
    node->SetPosition(50, 50);
    node->SetAnchor(Point{0.5f, 0.5f});
    node->SetContentSize(Size{20, 10});
    node->SetScale(2, 1);
    node->SetRotation(90);
    // Scaling makes the 20 by 10 box 40 by 10, and the turn makes it 10 wide and 40 high; centred
    // on (50,50) it spans 45..55 by 30..70.
    const stage::Rect box = node->BoundingBox();
    EXPECT_NEAR(box.origin.x, 45, 1e-3);
    EXPECT_NEAR(box.origin.y, 30, 1e-3);
    EXPECT_NEAR(box.size.width, 10, 1e-3);
    EXPECT_NEAR(box.size.height, 40, 1e-3);

    struct Hit {
        Point world;
        bool inside;
    };
    // The edge itself counts as inside, as (50,30) shows; one unit below it misses, and x 56 is
    // just past the right edge at 55.
    for (const Hit& h : std::vector<Hit>{{{50, 50}, true}, {{50, 30}, true}, {{50, 29}, false}, {{56, 50}, false}}) {
        EXPECT_EQ(node->ContainsWorldPoint(h.world), h.inside) << h.world.x << "," << h.world.y;
    }

    node->SetScale(0);  // a pop-in starts at scale 0: nothing can hit it, nothing breaks
    EXPECT_FALSE(node->ContainsWorldPoint(Point{50, 50}));
    // A scale of 0 cannot be inverted, so the conversion gives NaN rather than a usable
    // coordinate.
    EXPECT_TRUE(std::isnan(node->ToNodeSpace(Point{50, 50}).x));
}

TEST_F(NodeSpaceTest, VisibilityAndAncestryUpTheTree) {
    stage::Ptr<Node> root(Node::Create());
    Node* middle = Node::Create();
    Node* leaf = Node::Create();
    Node* sibling = Node::Create();
    root->AddChild(middle);
    root->AddChild(sibling);
    middle->AddChild(leaf);

    EXPECT_TRUE(leaf->isVisibleTransfer(false));
    middle->SetVisible(false);
    EXPECT_FALSE(leaf->isVisibleTransfer(false)) << "a hidden parent hides the leaf";
    EXPECT_TRUE(leaf->isVisibleTransfer(true)) << "stop looks at the node only";
    EXPECT_FALSE(middle->isVisibleTransfer(true));
    // The middle node is shown again first, so the next false can come only from the root, two
    // levels above the leaf.
    middle->SetVisible(true);
    root->SetVisible(false);
    EXPECT_FALSE(leaf->isVisibleTransfer(false));

    struct Ancestry {
        const char* name;
        const Node* node;
        bool expected;
    };
    const std::vector<Ancestry> cases = {
        {"parent", middle, true}, {"grandparent", root.Get(), true}, {"itself", leaf, false},
        {"sibling of the parent", sibling, false}, {"null", nullptr, false},
    };
    for (const Ancestry& c : cases) EXPECT_EQ(leaf->isChildTransfer(c.node), c.expected) << c.name;
    EXPECT_FALSE(root->isChildTransfer(middle)) << "a node without parent has no ancestor";
}

}  // namespace
