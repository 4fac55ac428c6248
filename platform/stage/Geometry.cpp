// Affine transform arithmetic.
#include "Geometry.h"

#include <algorithm>
#include <cmath>

namespace stage {

// Composes, inverts and applies 2-D affine transforms, with Then running its argument first and
// this transform second.
Affine Affine::Then(const Affine& m) const {
    Affine r;
    r.a = a * m.a + c * m.b;
    r.b = b * m.a + d * m.b;
    r.c = a * m.c + c * m.d;
    r.d = b * m.c + d * m.d;
    r.tx = a * m.tx + c * m.ty + tx;
    r.ty = b * m.tx + d * m.ty + ty;
    return r;
}

bool Affine::Invert(Affine& out) const {
    const float det = a * d - b * c;
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return false;
    const float k = 1.0f / det;
    // The result must go to another object than this one: out.a is written before a is read for
    // out.d.
    out.a = d * k;
    out.b = -b * k;
    out.c = -c * k;
    out.d = a * k;
    out.tx = (c * ty - d * tx) * k;
    out.ty = (b * tx - a * ty) * k;
    return true;
}

Rect Affine::ApplyToRect(const Rect& r) const {
    // All four corners count, since a turn can make any of them the extreme: a quarter turn (x, y)
    // -> (-y, x) takes 0..2 by 0..1 to -1..0 by 0..2.
    const Point corners[4] = {Apply(Point{r.MinX(), r.MinY()}), Apply(Point{r.MaxX(), r.MinY()}),
                              Apply(Point{r.MinX(), r.MaxY()}), Apply(Point{r.MaxX(), r.MaxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect{Point{minX, minY}, Size{maxX - minX, maxY - minY}};
}

}  // namespace stage
