// Shape nodes.
#include "ShapeNode.h"

#include "system/Console.h"

namespace stage {

// Keeps polygons in the order of the DrawPolygon calls and counts them for its description;
// nothing here renders.
ShapeNode* ShapeNode::Create() { return stage::Create<ShapeNode>(); }

ShapeNode::ShapeNode() { TrackAs("ShapeNode"); }

bool ShapeNode::DrawPolygon(const std::vector<Point>& points, Color4 fill, float borderWidth, Color4 border) {
    if (points.size() < 3) {
        sys::ConsoleLog("stage: a polygon of %zu points was refused", points.size());
        return false;
    }
    // The points are copied, so the caller's vector may change afterwards.
    m_polygons.push_back(Polygon{points, fill, borderWidth, border});
    return true;
}

std::string ShapeNode::Describe() const { return "polygons=" + std::to_string(m_polygons.size()); }

}  // namespace stage
