// Points, sizes, rectangles, 2-D affine transforms and colours used by the scene graph.
#pragma once

#include <cstdint>

namespace stage {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

inline Point operator+(Point a, Point b) { return Point{a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return Point{a.x - b.x, a.y - b.y}; }
inline Point operator*(Point a, float k) { return Point{a.x * k, a.y * k}; }
inline bool operator==(Point a, Point b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(Point a, Point b) { return !(a == b); }

struct Size {
    float width = 0.0f;
    float height = 0.0f;
};

inline bool operator==(Size a, Size b) { return a.width == b.width && a.height == b.height; }
inline bool operator!=(Size a, Size b) { return !(a == b); }

struct Rect {
    Point origin;
    Size size;

    float MinX() const { return origin.x; }
    float MinY() const { return origin.y; }
    float MaxX() const { return origin.x + size.width; }
    float MaxY() const { return origin.y + size.height; }
    // Edges count as inside, so a point on the border of a button hits it.
    bool Contains(Point p) const { return p.x >= MinX() && p.x <= MaxX() && p.y >= MinY() && p.y <= MaxY(); }
};

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    Point Apply(Point p) const { return Point{a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this after `inner`: (this * inner)(p) == this(inner(p)).
    Affine Then(const Affine& inner) const;
    // False (and `out` untouched) when the transform collapses the plane, e.g. at scale 0.
    bool Invert(Affine& out) const;
    // Axis-aligned bounds of a transformed rectangle.
    Rect ApplyToRect(const Rect& r) const;
};

struct Color3 {
    std::uint8_t r = 255, g = 255, b = 255;
};

inline bool operator==(Color3 x, Color3 y) { return x.r == y.r && x.g == y.g && x.b == y.b; }
inline bool operator!=(Color3 x, Color3 y) { return !(x == y); }

struct Color4 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

}  // namespace stage
