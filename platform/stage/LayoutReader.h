// Builds node trees from our own text layout files (".lay"), hands the named nodes and the button
// selectors to the file's root, and lets the game make its own view classes by class name.
//
// The game asks for compiled layouts by their packaged names ("Bag.ccbi"). We do not read that
// format: a request for "X.ccbi" reads the text file "X.lay", found through the search paths.
//
// Format. UTF-8 text, one node per line. Blank lines and lines whose first non-blank character is
// '#' are comments. A line is its indentation (two spaces per level, no tabs), a kind, and
// attributes `key=value` separated by spaces; a value is a bare word without spaces or quotes, or
// a quoted string ("..." with \" \\ and \n escapes). A '#' where an attribute would start begins a
// comment. The first node line is the file's root (kind `root`, no indentation); every other line
// is one level deeper than its parent's, at most kMaxDepth levels.
//
//   root       the file's root; a layer covering the window unless `class` names a factory
//   node       a plain node              layer   a layer covering the window
//   colorlayer a layer filled with `color` (r,g,b,a)
//   sprite     a picture: `frame` (a cached sprite frame) or `file` (an image file)
//   nine       a stretched picture: `frame` or `file`, `size` is the drawn size
//   label      text: `text`, `font`, `fontsize`; `size` sets the label's dimensions
//   glyphlabel text in a bitmap font: `text`, `font` (the font file)
//   menu       holds buttons only          button  `frame` or `file`: up to three comma-separated
//              names (normal,selected,disabled), `selector`, `enabled`
//   sub        another layout file (`file`), built with its own root; it takes no children
//
// Attributes for every kind: name, class, tag, pos=x,y, anchor=x,y, size=w,h, scale=s or sx,sy,
// z, visible=true|false, color=r,g,b or r,g,b,a (0..255; the fourth value is the opacity).
// `enabled=true|false` applies to menus and buttons. Positions and sizes are in points of the
// parent's space; y grows upwards.
//
// Binding. A file's root that implements LayoutBinder takes the file's nodes. After a node's whole
// subtree is built (so children before their parent, siblings in file order), the reader first
// resolves the node's `selector` (buttons) and then binds its `name`, both through the root of the
// file the line belongs to; a sub-layout's own nodes go to the sub-layout's root, and the
// sub-layout's root itself is bound, under the name on its `sub` line, by the outer file. When a
// file is complete its root hears LayoutLoaded, so a sub-layout's root hears it before the outer
// file binds it. The binding happens once the file's tree is built: a node its parent does not take
// (a menu takes buttons only) is released, so neither it nor anything inside it is bound. A `class` node is made by the factory registered under that name, then given its
// attributes; an unregistered class falls back to the kind's own node.
//
// Errors. A broken file (bad indentation, an unknown kind, a broken attribute, a repeated
// attribute, no root or a second one, too deep or too big) gives no tree at all. Unknown names
// (class, selector, member, frame, file, attribute) and bad values are console lines starting with
// "layout " and are skipped. Sub-layouts that are missing, broken, too deeply nested or that would
// include themselves leave a plain node in their place.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Menu.h"

namespace stage {

namespace layout {
struct Line;
}  // namespace layout

// Implemented by the root of a layout file (a screen's view) to take the file's nodes.
class LayoutBinder {
public:
    // The handler for a button's selector name; an empty handler when the name is unknown.
    virtual MenuButton::Handler ResolveSelector(const std::string& selector);
    // Takes a named node; false when the name is not one of the binder's members.
    virtual bool BindMember(const std::string& name, Node* node);
    // The whole file is built and bound.
    virtual void LayoutLoaded();

protected:
    ~LayoutBinder() = default;
};

class LayoutReader {
public:
    // Makes a new node, owned by the release pool (null when it cannot).
    using Factory = std::function<Node*()>;

    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxSubDepth = 8;
    static constexpr std::size_t kMaxFileBytes = 1 << 20;
    static constexpr std::size_t kMaxNodes = 10000;

    LayoutReader();
    ~LayoutReader();
    LayoutReader(const LayoutReader&) = delete;
    LayoutReader& operator=(const LayoutReader&) = delete;

    // Registers a class name for `class` attributes; a later registration replaces the earlier.
    void Register(const std::string& className, Factory factory);
    bool IsRegistered(const std::string& className) const { return m_factories.count(className) != 0; }

    // Reads the layout file for `name` ("X.ccbi" or "X.lay"; other names get ".lay" added) through
    // the search paths. The root is owned by the release pool. Null when the file is missing, its
    // name leaves the search folders, or it is broken.
    Node* Read(const std::string& name);
    // The same from text; `label` names it in console lines.
    Node* ReadText(const std::string& text, const std::string& label);

    // The console lines of the last read, in order (tests check that a layout reads cleanly).
    const std::vector<std::string>& Problems() const { return m_problems; }

    // "X.ccbi" -> "X.lay"; empty when the name is empty, absolute, or climbs out with "..".
    static std::string LayoutFileFor(const std::string& name);

private:
    using Line = layout::Line;
    struct File;

    Node* ReadFile(const std::string& layFile, const std::string& label);
    Node* BuildFile(const std::string& text, const std::string& label);
    bool Parse(const std::string& text, File& file);
    Node* BuildNode(File& file, std::size_t& index);
    Node* MakeNode(File& file, const Line& line);
    Node* MakeSub(File& file, const Line& line);
    void Apply(File& file, const Line& line, Node& node);
    void Bind(File& file, const Line& line, Node& node);
    void Problem(const File& file, int line, const std::string& text);
    void Problem(const std::string& text);

    std::map<std::string, Factory> m_factories;
    std::vector<std::string> m_problems;
    std::vector<std::string> m_open;  // files being read, outermost first
    std::size_t m_nodes = 0;
    bool m_overBudget = false;
};

}  // namespace stage
