// Layout files: building the nodes of their lines, binding them through each file's root.
#include "LayoutReader.h"

#include <algorithm>
#include <climits>
#include <set>
#include <string_view>
#include <utility>

#include "GlyphLabel.h"
#include "LayoutText.h"
#include "NineSlice.h"
#include "Sprite.h"
#include "Stage.h"
#include "TextLabel.h"
#include "system/Console.h"
#include "system/FileUtils.h"

namespace stage {

using layout::Line;
using layout::ParseBool;
using layout::ParseFloat;
using layout::ParseFloats;
using layout::ParseInt;
using layout::Quote;
using layout::SplitCommas;

// Turns the lines of a layout file into a tree of nodes and ties named nodes and button selectors
// to the file's root. Read or ReadText resets the state of the read, then BuildFile parses the
// text, builds the tree depth first and binds at the end. BuildNode makes a node, applies its
// attributes and then builds its children; a sub line goes back through ReadFile for another file.
// The node count, the list of open files and the problem list are shared by all files of one read.
// Most faults are logged and worked around with a plain node, but exceeding the node budget gives
// up the whole read.
MenuButton::Handler LayoutBinder::ResolveSelector(const std::string&) { return MenuButton::Handler(); }
// False makes Bind report the name as an unknown member, so a root that binds has to return true
// for the names it takes.
bool LayoutBinder::BindMember(const std::string&, Node*) { return false; }
void LayoutBinder::LayoutLoaded() {}

// The state of one file while it is built. A sub-layout gets its own, so its names bind to its own
// root and not to the outer one. toBind points into lines, which therefore must not change after
// Parse.
struct LayoutReader::File {
    std::string label;
    std::vector<Line> lines;
    Node* root = nullptr;            // not owned: BuildFile holds it
    LayoutBinder* binder = nullptr;  // the root, when it binds
    std::set<std::string> consumed;  // "line:key" of attributes a built-in node was made from
    std::set<const Node*> standIns;  // plain nodes standing in for sub-layouts that failed
    // Nodes to bind once the file is built, in binding order. A binder keeps raw pointers, so a node
    // its parent refused (and everything inside it) leaves this list before it is released.
    std::vector<std::pair<const Line*, Node*>> toBind;
};

LayoutReader::LayoutReader() = default;
LayoutReader::~LayoutReader() = default;

// Registering a class name again replaces the earlier factory.
void LayoutReader::Register(const std::string& className, Factory factory) {
    m_factories[className] = std::move(factory);
}

// Maps a name to its .lay file: "ui/menu" and "ui/menu.ccbi" both become "ui/menu.lay". An empty
// result means refused. The loop compares whole path parts, so "a/../b" is refused while "a..b"
// passes.
std::string LayoutReader::LayoutFileFor(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        return std::string();
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t slash = name.find('/', start);
        const std::string part =
            name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..") return std::string();
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    auto endsWith = [&name](std::string_view suffix) {
        return name.size() >= suffix.size() &&
               name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    if (endsWith(".ccbi")) return name.substr(0, name.size() - 5) + ".lay";
    if (endsWith(".lay")) return name;
    return name + ".lay";
}

void LayoutReader::Problem(const std::string& text) {
    const std::string line = "layout " + text;
    m_problems.push_back(line);
    // The text goes in as an argument, since it can quote file content with percent signs in it.
    sys::ConsoleLog("%s", line.c_str());
}

// Gives "label:12: text", or "label: text" when the line is 0 because the problem concerns the
// whole file.
void LayoutReader::Problem(const File& file, int line, const std::string& text) {
    Problem(file.label + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + text);
}

// --- Reading ----------------------------------------------------------------------------------

Node* LayoutReader::Read(const std::string& name) {
    // One budget and one list of open files cover the file and its sub-layouts. A factory or
    // binder must not start another read on the same reader, as this would wipe what the outer
    // read still uses.
    m_problems.clear();
    m_open.clear();
    m_nodes = 0;
    m_overBudget = false;
    const std::string layFile = LayoutFileFor(name);
    if (layFile.empty()) {
        Problem(Quote(name) + ": refused, a layout name must stay inside the search folders");
        return nullptr;
    }
    return ReadFile(layFile, layFile);
}

// The label also enters the list of open files, so a sub line naming a file equal to the label
// counts as including itself.
Node* LayoutReader::ReadText(const std::string& text, const std::string& label) {
    m_problems.clear();
    m_open.clear();
    m_nodes = 0;
    m_overBudget = false;
    return BuildFile(text, label);
}

Node* LayoutReader::ReadFile(const std::string& layFile, const std::string& label) {
    std::string text;
    if (!sys::FileUtils::Shared().ReadWhole(layFile, text)) {
        Problem(label + ": no such file in the search paths");
        return nullptr;
    }
    return BuildFile(text, label);
}

// Returns null when the text does not parse, no root comes out or the node budget is exceeded. The
// parse comes before the label is pushed, so its early return leaves m_open balanced.
Node* LayoutReader::BuildFile(const std::string& text, const std::string& label) {
    File file;
    file.label = label;
    if (!Parse(text, file)) return nullptr;
    m_open.push_back(label);
    std::size_t index = 0;
    const Ptr<Node> root(BuildNode(file, index));
    m_open.pop_back();
    if (m_overBudget || !root) return nullptr;
    // Binding waits until the tree of this file is complete, so the binder gets no pointers from a
    // build that was given up, and LayoutLoaded finds its members set.
    for (const auto& [line, node] : file.toBind) Bind(file, *line, *node);
    if (file.binder) file.binder->LayoutLoaded();
    return root.Get();
}

bool LayoutReader::Parse(const std::string& text, File& file) {
    if (text.size() > kMaxFileBytes) {
        Problem(file, 0, "refused, larger than " + std::to_string(kMaxFileBytes) + " bytes");
        return false;
    }
    layout::Failure failure;
    if (layout::ParseLines(text, kMaxDepth, kMaxNodes, file.lines, failure)) return true;
    Problem(file, failure.line, failure.reason + "; the file is not used");
    return false;
}

// --- Building ---------------------------------------------------------------------------------

Node* LayoutReader::BuildNode(File& file, std::size_t& index) {
    // The index is shared by the whole recursion: each call takes one line and goes on through the
    // deeper lines after it. With depths 0, 1, 2, 1 the first child takes the lines of depth 1 and
    // 2, and the root then finds the last line as its second child.
    const Line& line = file.lines[index++];
    if (m_overBudget) return nullptr;
    // Counts across sub-layouts, where the sub line and the root of its file count as one each.
    // Exactly kMaxNodes nodes still pass.
    if (++m_nodes > kMaxNodes) {
        m_overBudget = true;
        Problem(file, line.number,
                "more than " + std::to_string(kMaxNodes) + " nodes in one read; nothing is used");
        return nullptr;
    }
    const Ptr<Node> node(MakeNode(file, line));
    if (!node) return nullptr;
    const bool isRoot = file.root == nullptr;
    // The first node made in the file is its root. It must be known before the children are built,
    // because they test file.root to see that they are not the root.
    if (isRoot) {
        file.root = node.Get();
        file.binder = dynamic_cast<LayoutBinder*>(node.Get());
    }
    Apply(file, line, *node);
    while (index < file.lines.size() && file.lines[index].depth > line.depth) {
        const int childLine = file.lines[index].number;
        // Marks the end of the list before the child adds itself and its descendants; cutting back
        // to it drops exactly that subtree if the parent refuses the child.
        const std::size_t bindMark = file.toBind.size();
        Node* child = BuildNode(file, index);
        if (m_overBudget) return nullptr;
        if (child && !node->AddChild(child)) {
            file.toBind.resize(bindMark);
            Problem(file, childLine,
                    std::string("a ") + node->ClassName() + " does not take a " + child->ClassName());
        }
    }
    // Added after its children, so inner nodes bind before the node around them. The root is left
    // out: it does the binding and is not bound to itself.
    if (!isRoot) file.toBind.emplace_back(&line, node.Get());
    return node.Get();
}

// Makes the bare node for a line. A registered class comes first; if it is unknown or makes
// nothing, the built-in node of the line's kind is used, and an unknown kind gives a plain node.
Node* LayoutReader::MakeNode(File& file, const Line& line) {
    if (line.kind == "sub") return MakeSub(file, line);
    if (const std::string* className = line.Get("class")) {
        auto it = m_factories.find(*className);
        if (it == m_factories.end()) {
            Problem(file, line.number,
                    "no class " + Quote(*className) + "; a plain " + line.kind + " stands in");
        } else if (Node* made = it->second()) {
            // Returns before anything is marked consumed, so Apply still gets the frame and file
            // attributes of a factory's node.
            return made;
        } else {
            Problem(file, line.number,
                    "class " + Quote(*className) + " made nothing; a plain " + line.kind + " stands in");
        }
    }
    // Marks an attribute as used up, for instance "12:frame", so that Apply neither sets it a
    // second time nor reports it as useless.
    auto consume = [&file, &line](const char* key) {
        file.consumed.insert(std::to_string(line.number) + ":" + key);
    };
    const std::string* frame = line.Get("frame");
    const std::string* image = line.Get("file");
    const std::string& kind = line.kind;
    if (kind == "root" || kind == "layer") return Layer::Create();
    if (kind == "node") return Node::Create();
    if (kind == "colorlayer") return ColorLayer::Create(Color4{0, 0, 0, 255});
    if (kind == "menu") return Menu::Create();
    if (kind == "label") return TextLabel::Create("", "", 20.0f);
    if (kind == "sprite") {
        consume("frame");
        consume("file");
        Sprite* sprite = nullptr;
        if (frame) sprite = Sprite::CreateFromFrameName(*frame);
        // The file is a fallback, tried when there is no frame attribute or its frame cannot be
        // had.
        if (!sprite && image) sprite = Sprite::CreateFromFile(*image);
        if (!sprite && (frame || image)) {
            Problem(file, line.number,
                    "no picture " + Quote(frame ? *frame : *image) + "; the sprite stays empty");
        }
        return sprite ? sprite : Sprite::Create();
    }
    if (kind == "nine") {
        consume("frame");
        consume("file");
        NineSlice* nine = nullptr;
        if (frame) nine = NineSlice::CreateFromFrameName(*frame);
        if (!nine && image) nine = NineSlice::CreateFromFile(*image);
        if (nine) return nine;
        Problem(file, line.number,
                "no picture " +
                    Quote(frame   ? *frame
                          : image ? *image
                                  : std::string()) +
                    " for a nine; a plain node stands in");
        return Node::Create();
    }
    if (kind == "glyphlabel") {
        consume("font");
        const std::string* font = line.Get("font");
        if (GlyphLabel* label = GlyphLabel::Create("", font ? *font : std::string())) return label;
        // The plain node is no label, so a text attribute on this line is reported by Apply as
        // well.
        Problem(file, line.number,
                "no bitmap font " + Quote(font ? *font : std::string()) + "; a plain node stands in");
        return Node::Create();
    }
    if (kind == "button") {
        consume("frame");
        consume("file");
        const bool fromFrames = frame != nullptr;
        const std::vector<std::string> names = SplitCommas(frame ? *frame : image ? *image : std::string());
        // A button without picture attributes is fine and stays silent; more than three pictures
        // are reported and none is used.
        if ((!frame && !image) || names.size() > 3) {
            if (names.size() > 3) Problem(file, line.number, "a button takes at most three pictures");
            return MenuButton::Create();
        }
        // Gives an empty string for pictures not listed: with "a,b" the third name is empty.
        auto name = [&names](std::size_t i) { return i < names.size() ? names[i] : std::string(); };
        MenuButton* button = fromFrames ? MenuButton::CreateFromFrames(name(0), name(1), name(2))
                                        : MenuButton::CreateFromFiles(name(0), name(1), name(2));
        if (button) return button;
        Problem(file, line.number, "no picture " + Quote(name(0)) + "; the button has none");
        return MenuButton::Create();
    }
    return Node::Create();
}

// Reads another file and returns its root as the node of this line. By then that file has bound
// its names and had its LayoutLoaded call, so the attributes of the sub line are applied on top
// afterwards.
Node* LayoutReader::MakeSub(File& file, const Line& line) {
    // Without this, Apply would take the layout's name for a picture file when the sub-layout's
    // root is a sprite or a button.
    file.consumed.insert(std::to_string(line.number) + ":file");
    auto standIn = [&file]() {
        Node* node = Node::Create();
        file.standIns.insert(node);
        return node;
    };
    const std::string* name = line.Get("file");
    if (!name) {
        Problem(file, line.number, "a sub without a file; a plain node stands in");
        return standIn();
    }
    const std::string layFile = LayoutFileFor(*name);
    if (layFile.empty()) {
        Problem(file, line.number,
                "sub-layout " + Quote(*name) + " refused, it must stay inside the search folders");
        return standIn();
    }
    // The list holds the files on the way down to this line, not all files read, so one sub-layout
    // may appear several times side by side. Names are compared in their .lay form, which makes
    // "a" and "a.ccbi" the same file.
    if (std::find(m_open.begin(), m_open.end(), layFile) != m_open.end()) {
        Problem(file, line.number,
                "sub-layout " + Quote(layFile) + " would include itself; a plain node stands in");
        return standIn();
    }
    // The list includes the outermost file, so the limit counts the levels below it: with a limit
    // of 2, a third file may still open and a fourth is refused.
    if (m_open.size() > static_cast<std::size_t>(kMaxSubDepth)) {
        Problem(file, line.number,
                "sub-layouts nested deeper than " + std::to_string(kMaxSubDepth) + " files");
        return standIn();
    }
    Node* sub = ReadFile(layFile, layFile);
    if (m_overBudget) return nullptr;
    if (sub) return sub;
    Problem(file, line.number, "sub-layout " + Quote(layFile) + " could not be read; a plain node stands in");
    return standIn();
}

// Sets the attributes of a line on its node. A bad value or an attribute that does not fit is
// reported and skipped, and the rest still apply. The casts find what the node really is, so a
// subclass made by a factory or a sub-layout's root takes the same attributes as a built-in node.
void LayoutReader::Apply(File& file, const Line& line, Node& node) {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    auto* label = dynamic_cast<TextLabel*>(&node);
    auto* glyphs = dynamic_cast<GlyphLabel*>(&node);
    auto* nine = dynamic_cast<NineSlice*>(&node);
    auto* button = dynamic_cast<MenuButton*>(&node);
    auto* menu = dynamic_cast<Menu*>(&node);
    const bool sub = line.kind == "sub";
    std::vector<float> numbers;
    for (const auto& [key, value] : line.attributes) {
        if (file.consumed.count(std::to_string(line.number) + ":" + key)) continue;
        auto bad = [&, &key = key, &value = value]() {
            Problem(file, line.number, "bad value " + Quote(value) + " for " + key + "; it is left out");
        };
        auto noUse = [&, &key = key]() {
            Problem(file, line.number, "attribute " + key + " does not apply to a " + node.ClassName());
        };
        long integer = 0;
        bool flag = false;
        if (key == "name") {
            node.SetName(value);
        } else if (key == "class") {
            // MakeNode turns to MakeSub before it looks at the class, so the attribute has no
            // effect on a sub.
            if (sub) Problem(file, line.number, "a sub takes its class from its own file");
        } else if (key == "selector") {
            // Just a check; Bind connects the selector once the file is built.
            if (!button) noUse();
        } else if (key == "tag") {
            // The bounds keep the long within int, so the cast below loses nothing.
            if (ParseInt(value, INT_MIN, INT_MAX, integer))
                node.SetTag(static_cast<int>(integer));
            else
                bad();
        } else if (key == "z") {
            if (ParseInt(value, INT_MIN, INT_MAX, integer))
                node.SetLocalZ(static_cast<int>(integer));
            else
                bad();
        } else if (key == "pos") {
            if (ParseFloats(value, 2, 2, numbers))
                node.SetPosition(numbers[0], numbers[1]);
            else
                bad();
        } else if (key == "anchor") {
            if (ParseFloats(value, 2, 2, numbers))
                node.SetAnchor(Point{numbers[0], numbers[1]});
            else
                bad();
        } else if (key == "scale") {
            if (!ParseFloats(value, 1, 2, numbers)) {
                bad();
            } else {
                // A single number scales both axes: "2" gives 2 by 2, "2,3" gives 2 by 3.
                node.SetScale(numbers[0], numbers.size() == 2 ? numbers[1] : numbers[0]);
            }
        } else if (key == "size") {
            if (!ParseFloats(value, 2, 2, numbers) || numbers[0] < 0.0f || numbers[1] < 0.0f) {
                bad();
            } else if (label) {
                label->SetDimensions(Size{numbers[0], numbers[1]});
            } else if (nine) {
                nine->SetPreferredSize(Size{numbers[0], numbers[1]});
            } else {
                node.SetContentSize(Size{numbers[0], numbers[1]});
            }
        } else if (key == "visible") {
            if (ParseBool(value, flag))
                node.SetVisible(flag);
            else
                bad();
        } else if (key == "enabled") {
            if (!ParseBool(value, flag)) {
                bad();
            } else if (button) {
                button->SetEnabled(flag);
            } else if (menu) {
                menu->SetEnabled(flag);
            } else {
                noUse();
            }
        } else if (key == "color") {
            const std::vector<std::string> parts = SplitCommas(value);
            std::vector<long> channels;
            for (const std::string& part : parts) {
                // Parts that fail are not added, so the counts differ and the whole colour is
                // refused: "255,300,0" has three parts but two channels.
                if (ParseInt(part, 0, 255, integer)) channels.push_back(integer);
            }
            if ((parts.size() != 3 && parts.size() != 4) || channels.size() != parts.size()) {
                bad();
            } else {
                node.SetColor(Color3{static_cast<std::uint8_t>(channels[0]),
                                     static_cast<std::uint8_t>(channels[1]),
                                     static_cast<std::uint8_t>(channels[2])});
                // Three channels leave the opacity as it was.
                if (channels.size() == 4) node.SetOpacity(static_cast<std::uint8_t>(channels[3]));
            }
        } else if (key == "text") {
            if (label)
                label->SetText(value);
            else if (glyphs)
                glyphs->SetText(value);
            else
                noUse();
        } else if (key == "font") {
            if (label)
                label->SetFontName(value);
            else
                noUse();
        } else if (key == "fontsize") {
            float size = 0.0f;
            if (!ParseFloat(value, size) || size < 0.0f)
                bad();
            else if (label)
                label->SetFontSize(size);
            else
                noUse();
        } else if (key == "frame" || key == "file") {
            // Only a node a factory made gets here: built-in nodes were made from these.
            const std::vector<std::string> names = SplitCommas(value);
            if (sprite) {
                const bool ok = key == "frame" ? sprite->SetFrameByName(value) : sprite->SetFile(value);
                if (!ok) Problem(file, line.number, "no picture " + Quote(value));
            } else if (button && names.size() <= 3) {
                MenuButton* made =
                    key == "frame" ? MenuButton::CreateFromFrames(names[0], names.size() > 1 ? names[1] : "",
                                                                  names.size() > 2 ? names[2] : "")
                                   : MenuButton::CreateFromFiles(names[0], names.size() > 1 ? names[1] : "",
                                                                 names.size() > 2 ? names[2] : "");
                if (!made) {
                    Problem(file, line.number, "no picture " + Quote(names[0]));
                } else {
                    // Move the pictures over from the stand-alone button made to hold them.
                    const Ptr<Node> normal(made->NormalImage()), selected(made->SelectedImage()),
                        disabled(made->DisabledImage());
                    // The Ptrs above keep the pictures alive while neither button holds them.
                    // Clearing first means that no picture sits in two buttons at once.
                    made->SetImages(nullptr, nullptr, nullptr);
                    button->SetImages(normal.Get(), selected.Get(), disabled.Get());
                }
            } else {
                noUse();
            }
        } else {
            Problem(file, line.number, "unknown attribute " + Quote(key) + "; it is left out");
        }
    }
}

// Connects one node to the file's root by its selector and its name. Null handlers and refused
// names are reported, and the node stays in the tree either way.
void LayoutReader::Bind(File& file, const Line& line, Node& node) {
    // The failed sub-layout has been reported already, and the binder should not get a plain node
    // in place of the one it expects.
    if (file.standIns.count(&node)) return;
    if (const std::string* selector = line.Get("selector")) {
        if (auto* button = dynamic_cast<MenuButton*>(&node)) {
            button->SetSelectorName(*selector);
            MenuButton::Handler handler;
            // Without a binder the handler stays empty, so a selector is reported even then,
            // whereas a name without a binder passes silently below.
            if (file.binder) handler = file.binder->ResolveSelector(*selector);
            if (handler) {
                button->SetHandler(std::move(handler));
            } else {
                Problem(file, line.number,
                        std::string(file.root->ClassName()) + " has no selector " + Quote(*selector));
            }
        }
    }
    if (const std::string* name = line.Get("name")) {
        if (file.binder && !file.binder->BindMember(*name, &node)) {
            Problem(file, line.number,
                    std::string(file.root->ClassName()) + " has no member " + Quote(*name));
        }
    }
}

}  // namespace stage
