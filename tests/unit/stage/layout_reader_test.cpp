// Layout files: a screen with a sub-layout bound in the documented order, misspelt names, missing
// and broken files, skipped bad values, factories, and the mapping of layout names.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenDriver.h"
#include "TestEnv.h"
#include "stage/GlyphLabel.h"
#include "stage/Layer.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/NineSlice.h"
#include "stage/Scene.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"
#include "system/Console.h"
#include "system/FileUtils.h"

namespace {

using Lines = std::vector<std::string>;
using stage::LayoutReader;
using stage::MenuButton;
using stage::Node;
using stage::Point;

// Feeds layout files and texts to the reader and checks the node tree, the list of problems and
// the order in which the views are called back. The reader makes the views itself through
// registered factories, so a test cannot hand them a log; they write to this shared one instead,
// which the fixture empties before each test. A read first parses the text, then builds nodes and
// binds selectors and names to the root of the file they stand in. A broken text therefore gives
// null and an untouched log, while a bad value or an unknown name costs only that detail and
// leaves a problem line.
Lines g_log;

// Binds members by name and kind, as a screen's view does; a node of the wrong kind stays unbound.
template <class T>
bool Take(Node* node, T*& member) {
    // The result is true even if the cast fails: the name is known, so the reader reports no
    // missing member, and the pointer is simply null.
    member = dynamic_cast<T*>(node);
    return true;
}

// Root class of the sub-layout. As a binder of its own it receives the names and selectors of its
// own file, and the outer view does not see them.
class StatusView : public stage::Layer, public stage::LayoutBinder {
public:
    // The tracked name is the class name that shows in problem lines and live counts.
    StatusView() { TrackAs("StatusView"); }
    MenuButton::Handler ResolveSelector(const std::string& selector) override {
        g_log.push_back("StatusView select " + selector);
        if (selector == "onAdd") return [](Node*) { g_log.push_back("StatusView onAdd"); };
        // An empty handler tells the reader that the selector is unknown, just as false does for a
        // member name.
        return {};
    }
    bool BindMember(const std::string& name, Node* node) override {
        // Logged before the name is looked up, so a name that the view does not know shows in the
        // log too.
        g_log.push_back("StatusView bind " + name);
        if (name == "GoldNum") return Take(node, gold);
        return false;
    }
    void LayoutLoaded() override { g_log.push_back("StatusView loaded"); }

    stage::TextLabel* gold = nullptr;
};

class DemoView : public stage::Layer, public stage::LayoutBinder {
public:
    DemoView() { TrackAs("DemoView"); }
    MenuButton::Handler ResolveSelector(const std::string& selector) override {
        g_log.push_back("DemoView select " + selector);
        if (selector == "onButtonGood" || selector == "onButtonPeifang") {
            // The selector is captured by value because the handler is called long after this
            // function's reference argument has gone.
            return [selector](Node* sender) { g_log.push_back(selector + " from " + sender->Name()); };
        }
        return {};
    }
    bool BindMember(const std::string& name, Node* node) override {
        g_log.push_back("DemoView bind " + name);
        if (name == "mStatus") return Take(node, status);
        if (name == "mPanel") return Take(node, panel);
        if (name == "mTitle") return Take(node, title);
        if (name == "mIcon") return Take(node, icon);
        if (name == "mMenu") return Take(node, menu);
        if (name == "btnGood") return Take(node, good);
        if (name == "btnPeifang") return Take(node, recipes);
        // False makes the reader report that the class has no such member, with file and line.
        return false;
    }
    void LayoutLoaded() override { g_log.push_back("DemoView loaded"); }

    // Plain pointers into the view's own tree: they own nothing, and stay null when a name is
    // missing, misspelt, of another kind or refused by its parent.
    StatusView* status = nullptr;
    Node* panel = nullptr;
    stage::TextLabel* title = nullptr;
    stage::Sprite* icon = nullptr;
    stage::Menu* menu = nullptr;
    MenuButton* good = nullptr;
    MenuButton* recipes = nullptr;
};

class LayoutReaderTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        testenv::CleanTest::SetUp();
        // The log is global and would otherwise still hold the lines of the test before.
        g_log.clear();
        stage::Stage& stage = stage::Stage::Shared();
        stage.SetFrameSize(640, 960);
        stage.SetDesignResolution(640, 960, stage::ResolutionPolicy::ShowAll);
        stage.Assets().AddImage("ui.png", stage::Size{256, 256});
        stage.Assets().AddImage("add.png", stage::Size{40, 40});
        // The sheet also has a picture for a disabled tab; the demo layout gives its disabled
        // button none, which is what the driver check relies on.
        stage.Assets().AddSheet("ui.plist", {{"icon.png", stage::Rect{{0, 0}, {64, 64}}},
                                             {"tab.png", stage::Rect{{64, 0}, {120, 50}}},
                                             {"tab_sel.png", stage::Rect{{64, 50}, {120, 50}}},
                                             {"tab_off.png", stage::Rect{{64, 100}, {120, 50}}}});
        // Declaring the sheet is not enough: the reader looks up frames in the cache, so the sheet
        // must be loaded before a layout is read.
        stage.SpriteFrames().AddSheet("ui.plist", "ui.png");
        sys::FileUtils::Shared().SetSearchPaths({std::string(GAME_FIXTURE_DIR) + "/layouts/"});
        // The reader makes a node through the factory registered for the class that a layout line
        // names.
        m_reader.Register("DemoView", [] { return stage::Create<DemoView>(); });
        m_reader.Register("StatusView", [] { return stage::Create<StatusView>(); });
    }

    LayoutReader m_reader;
    stage::testing::ScreenDriver m_driver;
};

TEST_F(LayoutReaderTest, AScreenWithASubLayoutIsBoundInTheDocumentedOrder) {
    // The name is asked for with its .ccbi ending; the reader opens the matching .lay file.
    auto* view = dynamic_cast<DemoView*>(m_reader.Read("BagDemo.ccbi"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(m_reader.Problems().empty()) << ::testing::PrintToString(m_reader.Problems());
    // Children before parents, siblings in file order; for each node its selector, then its name;
    // each file's root hears that it is loaded once its own file is done.
    EXPECT_EQ(g_log, (Lines{"StatusView bind GoldNum", "StatusView select onAdd", "StatusView loaded",
                            "DemoView bind mStatus", "DemoView bind mTitle", "DemoView bind mIcon",
                            "DemoView bind mPanel", "DemoView select onButtonGood", "DemoView bind btnGood",
                            "DemoView select onButtonPeifang", "DemoView bind btnPeifang",
                            "DemoView bind mMenu", "DemoView loaded"}));
    // Emptied here so that the log further down holds nothing but what the buttons do.
    g_log.clear();

    ASSERT_NE(view->status, nullptr);
    ASSERT_NE(view->status->gold, nullptr) << "the sub-layout's own members went to its own root";
    // At y = 880 with a height of 80 the status bar ends at 960, the top of the design area.
    EXPECT_EQ(view->status->Position(), (Point{0, 880})) << "the sub line places the sub-layout's root";
    EXPECT_EQ(view->status->LocalZ(), 5);
    EXPECT_EQ(view->status->ContentSize(), (stage::Size{640, 80}));
    ASSERT_NE(view->title, nullptr);
    // The quotes inside the text are written with a backslash in the file and come out plain.
    EXPECT_EQ(view->title->Text(), "Bag \"goods\"");
    EXPECT_EQ(view->title->FontName(), "Microsoft YaHei");
    EXPECT_FLOAT_EQ(view->title->FontSize(), 24);
    EXPECT_EQ(view->title->Color(), (stage::Color3{255, 255, 0}));
    EXPECT_EQ(view->title->Parent(), view->panel);
    ASSERT_NE(view->icon, nullptr);
    EXPECT_EQ(view->icon->FrameName(), "icon.png");
    EXPECT_EQ(view->icon->Anchor(), (Point{0, 1}));
    EXPECT_FLOAT_EQ(view->icon->ScaleX(), 0.7f);
    EXPECT_EQ(view->icon->LocalZ(), 3);
    EXPECT_EQ(view->icon->Tag(), 7);
    ASSERT_NE(view->good, nullptr);
    ASSERT_NE(view->recipes, nullptr);
    EXPECT_EQ(view->good->Tag(), 1);
    EXPECT_FALSE(view->recipes->IsEnabled());
    // The disabled button is counted as well: disabling does not take it out of the menu.
    EXPECT_EQ(view->menu->Buttons().size(), 2u);
    EXPECT_EQ(view->Name(), "ignored") << "the root is named but not bound";

    // Played through the driver as a person would.
    m_driver.Show(view);
    EXPECT_EQ(m_driver.FrameName("btnGood"), "tab.png");
    EXPECT_EQ(m_driver.FrameName("btnPeifang"), "tab.png") << "no disabled picture: the normal one shows";
    EXPECT_FALSE(m_driver.IsEnabled("btnPeifang"));
    EXPECT_EQ(m_driver.LabelText("GoldNum"), "0");
    EXPECT_TRUE(m_driver.Activate("onButtonGood"));
    EXPECT_FALSE(m_driver.Activate("onButtonPeifang")) << "a disabled button never fires";
    EXPECT_FALSE(m_driver.Activate("onNothing"));
    // The selector belongs to the sub-layout, so the driver searches the whole tree below the
    // shown view and not just one file's nodes.
    EXPECT_TRUE(m_driver.Activate("onAdd"));
    EXPECT_EQ(g_log, (Lines{"onButtonGood from btnGood", "StatusView onAdd"}));
    // Only the panel is hidden. The icon inside counts as hidden through its parent, while the
    // button stands outside the panel and stays visible.
    view->panel->SetVisible(false);
    EXPECT_FALSE(m_driver.VisibleInTree("mIcon"));
    EXPECT_TRUE(m_driver.VisibleInTree("btnGood"));
}

TEST_F(LayoutReaderTest, AMisspeltNameIsAConsoleLineAndLeavesTheMemberEmpty) {
    sys::ConsoleCapture console;
    auto* view = dynamic_cast<DemoView*>(m_reader.Read("Misspelt.ccbi"));
    ASSERT_NE(view, nullptr) << "a misspelt name is no reason to lose the screen";
    EXPECT_EQ(view->title, nullptr);
    // Each problem starts with the file and the line number of the node concerned, so a misspelt
    // name can be found without searching.
    EXPECT_EQ(m_reader.Problems(),
              (Lines{"layout Misspelt.lay:2: DemoView has no member \"mTitel\"",
                     "layout Misspelt.lay:4: DemoView has no selector \"onButtonGod\""}));
    EXPECT_EQ(console.Count("layout Misspelt.lay"), 2) << "screen tests catch it by the console line";
    // The button is still there, named by its selector, but fires nothing.
    m_driver.Show(view);
    EXPECT_FALSE(m_driver.Activate("onButtonGod"));
}

TEST_F(LayoutReaderTest, MissingAndRefusedFilesGiveNull) {
    sys::ConsoleCapture console;
    struct Case {
        const char* name;
        const char* problem;
    };
    // The refused names are turned away for their form, before any file is looked for. The second
    // would even lead back into the search folder and is still refused.
    const std::vector<Case> cases = {
        {"Nowhere.ccbi", "layout Nowhere.lay: no such file"},
        {"../layouts/BagDemo.ccbi", "must stay inside the search folders"},
        {"/etc/hostname", "must stay inside the search folders"},
        {"", "must stay inside the search folders"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_reader.Read(c.name), nullptr) << c.name;
        // Each read starts a new list of problems, so there is one per case, while the console
        // gathers all four.
        ASSERT_EQ(m_reader.Problems().size(), 1u) << c.name;
        EXPECT_NE(m_reader.Problems()[0].find(c.problem), std::string::npos) << m_reader.Problems()[0];
    }
    EXPECT_EQ(console.Count("layout "), 4);
}

TEST_F(LayoutReaderTest, ABrokenFileGivesNoTreeAtAll) {
    struct Case {
        const char* title;
        std::string text;
        const char* problem;
    };
    // Each text has one fault in its structure or spelling. Indentation is two spaces a level, so
    // three spaces are refused as odd and four directly below the root as a skipped level.
    const std::vector<Case> cases = {
        {"empty", "", "no root"},
        {"only comments", "# nothing\n\n   # more\n", "no root"},
        {"first node not the root", "node\n", "the first node must be the root"},
        {"root indented", "  root\n", "the first node must be the root"},
        {"two roots", "root\nroot\n", "a second node without indentation"},
        {"root below the root", "root\n  root\n", "root below the root"},
        {"odd indentation", "root\n   node\n", "multiple of two"},
        {"tab in the indentation", "root\n\tnode\n", "tab"},
        {"a level skipped", "root\n    node\n", "more than one level"},
        {"unknown kind", "root\n  widget name=x\n", "unknown kind \"widget\""},
        {"kind in capitals", "root\n  Sprite\n", "unknown kind"},
        {"attribute without value", "root\n  node name\n", "not key=value"},
        {"attribute glued to the kind", "root\n  node\"x\"\n", "separated by spaces"},
        {"unterminated quote", "root\n  label text=\"abc\n", "does not end"},
        {"unknown escape", "root\n  label text=\"a\\tb\"\n", "unknown escape"},
        {"quote inside a bare value", "root\n  label text=a\"b\n", "quote inside"},
        {"attribute given twice", "root\n  node tag=1 tag=2\n", "given twice"},
        {"a sub with children", "root\n  sub file=StatusBar.ccbi\n    node\n", "a sub takes no children"},
        {"too deep",
         [] {
             std::string text = "root\n";
             // The text is built from the limit itself, one level deeper than allowed, so the case
             // still holds when the limit changes.
             for (int depth = 1; depth <= LayoutReader::kMaxDepth + 1; ++depth)
                 text += std::string(depth * 2, ' ') + "node\n";
             return text;
         }(),
         "nested deeper"},
    };
    sys::ConsoleCapture console;
    for (const Case& c : cases) {
        EXPECT_EQ(m_reader.ReadText(c.text, "broken.lay"), nullptr) << c.title;
        // Exactly one line: the reader stops at the first fault and does not list what follows
        // from it.
        ASSERT_EQ(m_reader.Problems().size(), 1u) << c.title;
        EXPECT_NE(m_reader.Problems()[0].find(c.problem), std::string::npos)
            << c.title << ": " << m_reader.Problems()[0];
        EXPECT_NE(m_reader.Problems()[0].find("the file is not used"), std::string::npos) << c.title;
    }
    // The sub case names StatusBar.ccbi, whose view would have logged its calls, so this also
    // shows that no sub-layout is read for a broken file.
    EXPECT_TRUE(g_log.empty()) << "nothing of a broken file reaches a binder";
}

TEST_F(LayoutReaderTest, UnknownNamesAndBadValuesAreSkipped) {
    struct Case {
        const char* title;
        std::string line;  // one child of a plain root
        const char* problem;
        std::function<void(Node&)> check;
    };
    // Where a bad attribute is followed by a tag, the tag must still arrive: one bad value does
    // not spoil the rest of the line. A refused value leaves the default, such as tag -1, scale 1
    // or visible.
    const std::vector<Case> cases = {
        {"unknown attribute", "node name=a colour=1,2,3 tag=4", "unknown attribute \"colour\"",
         [](Node& n) { EXPECT_EQ(n.Tag(), 4); }},
        {"bad number", "node name=a pos=1,x tag=5", "bad value \"1,x\" for pos",
         [](Node& n) {
             EXPECT_EQ(n.Position(), (Point{0, 0}));
         }},
        {"too few numbers", "node name=a anchor=0.5", "bad value \"0.5\" for anchor", [](Node&) {}},
        {"not finite", "node name=a scale=inf", "bad value", [](Node& n) { EXPECT_EQ(n.ScaleX(), 1.0f); }},
        {"tag out of range", "node name=a tag=99999999999", "bad value",
         [](Node& n) { EXPECT_EQ(n.Tag(), -1); }},
        {"colour channel out of range", "node name=a color=1,2,300", "bad value", [](Node&) {}},
        {"negative size", "node name=a size=-1,5", "bad value", [](Node&) {}},
        {"not a boolean", "node name=a visible=no", "bad value", [](Node& n) { EXPECT_TRUE(n.IsVisible()); }},
        {"unknown class falls back to the kind", "label name=a class=Fancy text=hi", "no class \"Fancy\"",
         [](Node& n) { EXPECT_EQ(dynamic_cast<stage::TextLabel&>(n).Text(), "hi"); }},
        {"missing frame leaves an empty sprite", "sprite name=a frame=gone.png", "no picture \"gone.png\"",
         [](Node& n) { EXPECT_NE(dynamic_cast<stage::Sprite*>(&n), nullptr); }},
        {"missing nine picture: a plain node", "nine name=a file=gone.png size=10,10", "no picture",
         [](Node& n) {
             EXPECT_EQ(n.ContentSize(), (stage::Size{10, 10}));
         }},
        {"attribute for another kind", "node name=a text=hi", "attribute text does not apply", [](Node&) {}},
        {"selector on a label", "label name=a selector=onX", "attribute selector does not apply",
         [](Node&) {}},
        {"a sub without a file", "sub name=a", "a sub without a file", [](Node&) {}},
        {"a sub-layout that is missing", "sub name=a file=Absent.ccbi", "could not be read", [](Node&) {}},
        {"control characters stay out of the console line", "label name=a class=\"x\\ny\"",
         "no class \"x?y\"", [](Node&) {}},
    };
    for (const Case& c : cases) {
        // The line becomes the single child of a plain root, indented by one level. The name
        // passed in is used for the messages only.
        Node* root = m_reader.ReadText("root\n  " + c.line + "\n", "soft.lay");
        ASSERT_NE(root, nullptr) << c.title;
        // The expected text is looked for among all problems, because one cause can give several
        // lines: a missing sub-layout is reported for the file and again for the sub.
        bool found = false;
        for (const std::string& problem : m_reader.Problems())
            found = found || problem.find(c.problem) != std::string::npos;
        EXPECT_TRUE(found) << c.title << ": " << ::testing::PrintToString(m_reader.Problems());
        // Even a sub that could not be read leaves a node under its given name, so code that looks
        // for it finds something.
        Node* node = root->FindByName("a");
        ASSERT_NE(node, nullptr) << c.title;
        c.check(*node);
    }
}

TEST_F(LayoutReaderTest, EveryKindBuildsItsNode) {
    // Every glyph is 12 wide and 20 high, so the text 42 below must measure 24x20.
    stage::Stage::Shared().Assets().AddFont("tip.fnt", stage::Size{12, 20});
    // The doubled backslash in the label line reaches the reader as a backslash and an n, which it
    // turns into a line break; hence the two lines checked below.
    Node* root = m_reader.ReadText(
        "root size=300,200\n"
        "  colorlayer name=dim color=0,0,0,128 size=640,960\n"
        "  layer name=plain\n"
        "  nine name=bg frame=tab.png size=200,80\n"
        "  glyphlabel name=num font=tip.fnt text=42\n"
        "  label name=box text=\"two\\nlines\" size=100,0\n"
        "  sprite name=pic file=add.png visible=false\n"
        "  menu name=m enabled=false\n"
        "    button name=b file=add.png\n",
        "kinds.lay");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(m_reader.Problems().empty()) << ::testing::PrintToString(m_reader.Problems());
    EXPECT_EQ(root->ContentSize(), (stage::Size{300, 200}));
    auto* dim = dynamic_cast<stage::ColorLayer*>(root->FindByName("dim"));
    ASSERT_NE(dim, nullptr);
    // A colour layer's fourth number is its opacity.
    EXPECT_EQ(dim->Opacity(), 128);
    EXPECT_NE(dynamic_cast<stage::Layer*>(root->FindByName("plain")), nullptr);
    auto* nine = dynamic_cast<stage::NineSlice*>(root->FindByName("bg"));
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->PreferredSize(), (stage::Size{200, 80}));
    auto* glyphs = dynamic_cast<stage::GlyphLabel*>(root->FindByName("num"));
    ASSERT_NE(glyphs, nullptr);
    EXPECT_EQ(glyphs->ContentSize(), (stage::Size{24, 20}));
    auto* box = dynamic_cast<stage::TextLabel*>(root->FindByName("box"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->LineCount(), 2u);
    // The width was given as 100 and is kept whatever the text would need.
    EXPECT_FLOAT_EQ(box->ContentSize().width, 100);
    // A hidden node is still built and can be found by name.
    EXPECT_FALSE(root->FindByName("pic")->IsVisible());
    auto* menu = dynamic_cast<stage::Menu*>(root->FindByName("m"));
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->IsEnabled());
    EXPECT_EQ(menu->Buttons().size(), 1u);
}

TEST_F(LayoutReaderTest, SubLayoutsThatFailLeaveAPlainNodeAndAreNotBound) {
    auto* view = dynamic_cast<DemoView*>(m_reader.Read("Loop.ccbi"));
    ASSERT_NE(view, nullptr);
    // Both subs fail, yet each leaves a plain node in its place, so the view keeps its number of
    // children.
    EXPECT_EQ(view->ChildCount(), 2u);
    EXPECT_EQ(view->status, nullptr);
    EXPECT_EQ(view->panel, nullptr) << "the stand-ins are not handed to the binder";
    // No bind line comes before the loaded line: the view is told that it is loaded, but never
    // hears of the two failed subs.
    EXPECT_EQ(g_log, (Lines{"DemoView loaded"}));
    // The sub that includes itself gives one line. The absent one gives two, first for the missing
    // file and then for the sub that needed it.
    ASSERT_EQ(m_reader.Problems().size(), 3u) << ::testing::PrintToString(m_reader.Problems());
    EXPECT_NE(m_reader.Problems()[0].find("would include itself"), std::string::npos);
    EXPECT_NE(m_reader.Problems()[1].find("Absent.lay: no such file"), std::string::npos);
    EXPECT_NE(m_reader.Problems()[2].find("could not be read"), std::string::npos);
}

// Found by the layout fuzz target: a view kept a member that the menu had refused and the release
// pool then deleted.
TEST_F(LayoutReaderTest, NodesTheirParentRefusesAreNotBoundNorAnythingInsideThem) {
    auto* view = dynamic_cast<DemoView*>(
        m_reader.ReadText("root class=DemoView\n"
                          "  menu name=mMenu\n"
                          "    label name=mTitle text=lost\n"
                          "    node name=mPanel\n"
                          "      sprite name=mIcon frame=icon.png\n"
                          "    sub file=StatusBar.ccbi name=mStatus\n"
                          "    button name=btnGood frame=tab.png selector=onButtonGood\n",
                          "refused.lay"));
    ASSERT_NE(view, nullptr);
    // Nothing else owns the view yet. Without this reference the drain below would delete it along
    // with the refused nodes.
    const stage::Ptr<Node> keep(view);
    stage::ReleasePool::Shared().Drain();  // the refused nodes are gone now
    // These pointers would lead to deleted nodes if they had been bound. The icon was accepted by
    // its own parent, but that parent was refused, so it must stay unbound too.
    EXPECT_EQ(view->title, nullptr);
    EXPECT_EQ(view->panel, nullptr);
    EXPECT_EQ(view->icon, nullptr);
    EXPECT_EQ(view->status, nullptr);
    ASSERT_NE(view->menu, nullptr);
    ASSERT_NE(view->good, nullptr);
    EXPECT_EQ(view->good->Parent(), view->menu);
    // The refused sub-layout still bound its own nodes to its own root, which went with it.
    EXPECT_EQ(g_log, (Lines{"StatusView bind GoldNum", "StatusView select onAdd", "StatusView loaded",
                            "DemoView select onButtonGood", "DemoView bind btnGood", "DemoView bind mMenu",
                            "DemoView loaded"}));
    // Only the label, the node and the sub are refused by the menu; the sprite inside the refused
    // node gets no line of its own.
    int refusals = 0;
    for (const std::string& problem : m_reader.Problems())
        refusals += problem.find("does not take") != std::string::npos ? 1 : 0;
    EXPECT_EQ(refusals, 3) << ::testing::PrintToString(m_reader.Problems());
}

TEST_F(LayoutReaderTest, FactoriesMakeClassNodesAnywhere) {
    // A class local to the test; its tracked name tells a Badge from the plain Node the reader
    // makes otherwise.
    struct Badge : stage::Node {
        Badge() { TrackAs("Badge"); }
    };
    int made = 0;
    // The counter is captured by reference to show how often the reader calls the factory.
    m_reader.Register("Badge", [&made] {
        ++made;
        return stage::Create<Badge>();
    });
    // A registered factory may return null; the reader then reports it and builds the node from
    // its kind, so the name "second" can still be found.
    m_reader.Register("Broken", [] { return nullptr; });
    EXPECT_TRUE(m_reader.IsRegistered("Badge"));
    Node* root = m_reader.ReadText(
        "root\n"
        "  node name=first class=Badge pos=3,4\n"
        "  node name=second class=Broken\n",
        "classes.lay");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_STREQ(root->FindByName("first")->ClassName(), "Badge");
    EXPECT_EQ(root->FindByName("first")->Position(), (Point{3, 4}));
    EXPECT_STREQ(root->FindByName("second")->ClassName(), "Node");
    // One problem only: the working factory and its attributes gave none.
    ASSERT_EQ(m_reader.Problems().size(), 1u);
    EXPECT_NE(m_reader.Problems()[0].find("made nothing"), std::string::npos);
}

TEST_F(LayoutReaderTest, TooManyNodesInOneReadGiveNothing) {
    std::string text = "root\n";
    // The root counts as well, so this text has one node more than the limit.
    for (std::size_t i = 0; i < LayoutReader::kMaxNodes; ++i) text += "  node\n";
    EXPECT_EQ(m_reader.ReadText(text, "huge.lay"), nullptr);
    ASSERT_EQ(m_reader.Problems().size(), 1u);
    EXPECT_NE(m_reader.Problems()[0].find("more than"), std::string::npos);
    // Seven characters are one line of two spaces, "node" and a line break. Cutting them off
    // leaves the root and one node fewer, exactly the limit.
    text.resize(text.size() - 7);
    EXPECT_NE(m_reader.ReadText(text, "big.lay"), nullptr) << "exactly the limit is fine";
}

TEST_F(LayoutReaderTest, TheNodeLimitCountsTheSubLayoutsOfARead) {
    // Each file is within the limit; the screen built from them is not.
    std::string many = "root\n";
    // One file has half the limit plus ten nodes and its root. Two copies together are more than
    // 20 over the limit.
    for (std::size_t i = 0; i < LayoutReader::kMaxNodes / 2 + 10; ++i) many += "  node\n";
    m_dir.Write("Many.lay", many);
    m_dir.Write("Twice.lay",
                "root class=DemoView\n  sub file=Many.ccbi name=mStatus\n  sub file=Many.ccbi\n");
    // The search folder is replaced, so both names, and the subs inside Twice.lay, are now found
    // only among the files just written.
    sys::FileUtils::Shared().SetSearchPaths({m_dir.Path()});
    // The file alone must read well, which shows that the failure below comes from the sum and not
    // from the file.
    EXPECT_NE(m_reader.Read("Many.ccbi"), nullptr);
    EXPECT_EQ(m_reader.Read("Twice.ccbi"), nullptr);
    ASSERT_EQ(m_reader.Problems().size(), 1u);
    EXPECT_NE(m_reader.Problems()[0].find("in one read"), std::string::npos) << m_reader.Problems()[0];
    // The root here is a DemoView with a sub named mStatus, so binding at any point would have
    // left a line.
    EXPECT_TRUE(g_log.empty()) << "binding waits for the whole file, so nothing of it reaches a binder";
}

TEST_F(LayoutReaderTest, LayoutNamesMapToOurFiles) {
    struct Case {
        const char* name;
        const char* file;
    };
    // An empty result means refused. The ending .ccbi is replaced, a missing one is added and .lay
    // stays. Two dots are refused only as a whole path part, so x..y passes while a/../../Bag does
    // not; absolute paths, backslashes and empty names are refused too.
    for (const Case& c : std::vector<Case>{{"Bag.ccbi", "Bag.lay"},
                                           {"ui/Chat.ccbi", "ui/Chat.lay"},
                                           {"Bag.lay", "Bag.lay"},
                                           {"Bag", "Bag.lay"},
                                           {"x..y.ccbi", "x..y.lay"},
                                           {"../Bag.ccbi", ""},
                                           {"a/../../Bag.ccbi", ""},
                                           {"/abs/Bag.ccbi", ""},
                                           {"a\\b.ccbi", ""},
                                           {"", ""}}) {
        EXPECT_EQ(LayoutReader::LayoutFileFor(c.name), c.file) << c.name;
    }
}

}  // namespace
