// A node that draws filled polygons; they are kept, and drawn when a picture is (Renderer).
#pragma once

#include <vector>

#include "Node.h"

namespace stage {

class ShapeNode : public Node {
public:
    struct Polygon {
        std::vector<Point> points;  // in the node's space
        Color4 fill;
        float borderWidth = 0.0f;
        Color4 border;
    };

    static ShapeNode* Create();
    ShapeNode();

    // Polygons of fewer than three points are refused with a console line.
    bool DrawPolygon(const std::vector<Point>& points, Color4 fill, float borderWidth, Color4 border);
    void Clear() { m_polygons.clear(); }
    const std::vector<Polygon>& Polygons() const { return m_polygons; }

protected:
    std::string Describe() const override;

private:
    std::vector<Polygon> m_polygons;
};

}  // namespace stage
