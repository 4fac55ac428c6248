// Node transforms, hit tests, visibility up the tree, searches and the tree dump.
#include <cmath>
#include <cstdio>
#include <limits>

#include "Node.h"

namespace stage {
namespace {

// Builds a node's transform from its position, rotation, scale and anchor on each call, then
// combines it with those of its ancestors to convert points between node and world space. Hit
// tests use the inverse, and a transform without one yields NaN coordinates. Visibility and
// ancestry checks walk up through m_parent, while searches and the dump go down through
// m_children.
Point Nowhere() {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    return Point{nan, nan};
}

// %g keeps six significant digits and drops trailing zeros: 1.50 prints as 1.5, 1234567 as
// 1.23457e+06.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

Affine Node::NodeToParent() const {
    constexpr float kDegToRad = 3.14159265358979f / 180.0f;
    const float radians = m_rotation * kDegToRad;
    const float cosR = std::cos(radians);
    const float sinR = std::sin(radians);
    const Point anchorAt{m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
    // position * rotation (clockwise) * scale * shift by the anchor point
    Affine m;
    m.a = cosR * m_scaleX;
    m.b = -sinR * m_scaleX;
    m.c = sinR * m_scaleY;
    m.d = cosR * m_scaleY;
    // Chosen so that the anchor point lands on m_position: with width 100, anchor 0.5, scale 2, no
    // rotation and position 200, tx is 200 - 2 * 50 = 100, and local x 50 maps back to 200.
    m.tx = m_position.x - (m.a * anchorAt.x + m.c * anchorAt.y);
    m.ty = m_position.y - (m.b * anchorAt.x + m.d * anchorAt.y);
    return m;
}

Affine Node::NodeToWorld() const {
    Affine m = NodeToParent();
    for (const Node* p = m_parent; p; p = p->m_parent) m = p->NodeToParent().Then(m);
    return m;
}

Point Node::ToNodeSpace(Point world) const {
    Affine inverse;
    if (!NodeToWorld().Invert(inverse)) return Nowhere();
    return inverse.Apply(world);
}

Point Node::ToWorldSpace(Point local) const { return NodeToWorld().Apply(local); }

Point Node::ToNodeSpaceAR(Point world) const {
    const Point local = ToNodeSpace(world);
    return Point{local.x - m_anchor.x * m_contentSize.width, local.y - m_anchor.y * m_contentSize.height};
}

Point Node::ToWorldSpaceAR(Point local) const {
    return ToWorldSpace(Point{local.x + m_anchor.x * m_contentSize.width, local.y + m_anchor.y * m_contentSize.height});
}

// In the parent's coordinates, and from this node's own content size alone: children that stick
// out do not widen it.
Rect Node::BoundingBox() const { return NodeToParent().ApplyToRect(Rect{Point{}, m_contentSize}); }

bool Node::ContainsWorldPoint(Point world) const {
    // NaN from a collapsed transform compares false, so nothing hits it.
    return Rect{Point{}, m_contentSize}.Contains(ToNodeSpace(world));
}

bool Node::isVisibleTransfer(bool stop) const {
    if (!m_visible) return false;
    // `stop` limits the answer to this node's own flag; the recursion passes false, so otherwise
    // one hidden ancestor is enough to hide it.
    if (stop || !m_parent) return true;
    return m_parent->isVisibleTransfer(false);
}

bool Node::isChildTransfer(const Node* node) const {
    if (!node) return false;
    for (const Node* p = m_parent; p; p = p->m_parent) {
        if (p == node) return true;
    }
    return false;
}

// Depth first: a child's whole subtree is searched before its next sibling, so a deep match can
// win over a shallower one. This node itself is not tested, and the result is not retained for the
// caller.
Node* Node::FindByName(const std::string& name) const {
    for (const Ptr<Node>& child : m_children) {
        if (child->m_name == name) return child.Get();
        if (Node* found = child->FindByName(name)) return found;
    }
    return nullptr;
}

Node* Node::FindByTag(int tag) const {
    for (const Ptr<Node>& child : m_children) {
        if (child->m_tag == tag) return child.Get();
        if (Node* found = child->FindByTag(tag)) return found;
    }
    return nullptr;
}

std::string Node::Dump() const {
    std::string out;
    DumpInto(out, 0);
    return out;
}

// Writes the node's line before its children's, each level two spaces deeper; an empty name,
// kNoTag and a zero z are left out.
void Node::DumpInto(std::string& out, int depth) const {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += ClassName();
    if (!m_name.empty()) out += " name=\"" + m_name + "\"";
    if (m_tag != kNoTag) out += " tag=" + std::to_string(m_tag);
    if (m_localZ != 0) out += " z=" + std::to_string(m_localZ);
    out += " pos=(" + Number(m_position.x) + "," + Number(m_position.y) + ")";
    out += " size=(" + Number(m_contentSize.width) + "," + Number(m_contentSize.height) + ")";
    if (!m_visible) out += " hidden";
    const std::string extra = Describe();
    if (!extra.empty()) out += " " + extra;
    out += "\n";
    for (const Ptr<Node>& child : m_children) child->DumpInto(out, depth + 1);
}

}  // namespace stage

