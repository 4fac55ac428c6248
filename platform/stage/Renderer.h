// Draws node trees into pictures with cairo, as the phone's engine would draw them on screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Geometry.h"

namespace stage {

class Node;

// A drawn frame: RGBA bytes, rows from the top, four bytes a pixel, not premultiplied.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool Empty() const { return width <= 0 || height <= 0; }
    // The pixel at column x and row y counted from the top; transparent black outside.
    Color4 At(int x, int y) const;
    // True when every pixel has the same value (an empty picture too).
    bool IsBlank() const;
    // Writes a PNG file; false (console line) when it cannot.
    bool WritePng(const std::string& path) const;
    // Reads a PNG file; an empty picture (console line) when it cannot.
    static Picture ReadPng(const std::string& path);
};

// Draws trees as the visit walks them: hidden nodes with their subtrees are left out; children of
// negative z are drawn before their parent, the others after it, in draw order; every node draws
// in its parents' transforms, with colour and opacity multiplied down the tree. Sprites and
// nine-slices show their texture files when the search paths hold a PNG of that name, else a box
// with a thin outline and the frame name; labels are drawn in DejaVu Sans. A node kind it does not
// know draws its children only. It keeps decoded files (by where they were found, so a newly
// installed file in front of the search paths is read) and the font between frames.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // A black picture of width x height pixels with `roots` drawn over it in order; `worldToPixels`
    // maps the roots' parent space (y up) to pixels (y down). An empty picture for sizes that are
    // not positive or larger than kMaxSide.
    Picture Render(int width, int height, const Affine& worldToPixels, const std::vector<const Node*>& roots);

    static constexpr int kMaxSide = 8192;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace stage
