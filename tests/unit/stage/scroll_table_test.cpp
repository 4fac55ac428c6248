// Scroll panes (dragging, clamping, timed offsets) and table panes (rows made only in view, the
// reuse queue, reload, updating one row, taps on cells).
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenDriver.h"
#include "TestEnv.h"
#include "stage/Menu.h"
#include "stage/Scene.h"
#include "stage/ScrollPane.h"
#include "stage/Stage.h"
#include "stage/TablePane.h"
#include "stage/TouchRouter.h"
#include "system/Console.h"

namespace {

using Lines = std::vector<std::string>;
using stage::Point;
using stage::Size;

// The fixture is itself the scroll listener and counts the calls in m_scrolled. Frame and design
// resolution are both 640 x 960, so a drag of 100 points is 100 points on the stage and expected
// offsets can be worked out by plain addition.
class ScrollTest : public testenv::CleanTest, public stage::ScrollListener {
protected:
    void SetUp() override {
        testenv::CleanTest::SetUp();
        stage::Stage::Shared().SetFrameSize(640, 960);
        stage::Stage::Shared().SetDesignResolution(640, 960, stage::ResolutionPolicy::ShowAll);
        m_scene = m_driver.EnsureScene();
    }

    void PaneScrolled(stage::ScrollPane&) override { ++m_scrolled; }

    // A 200 x 300 view at (100, 100) onto a 400 x 1000 container.
    stage::ScrollPane* Pane(stage::ScrollAxis axis) {
        stage::ScrollPane* pane = stage::ScrollPane::Create(Size{200, 300});
        // Offsets are negative or zero: the lowest is view minus container, 200 - 400 = -200
        // across and 300 - 1000 = -700 up. At y = -700 the top of the container shows, at y = 0
        // its bottom.
        pane->SetScrollSize(Size{400, 1000});
        pane->SetAxis(axis);
        pane->SetPosition(100, 100);
        pane->SetListener(this);
        m_scene->AddChild(pane);
        return pane;
    }

    stage::testing::ScreenDriver m_driver;
    stage::Scene* m_scene = nullptr;
    int m_scrolled = 0;
};

// The expected offset is start plus finger movement on the pane's own axis, held within the
// bounds. From -50, a drag up by 240 would give 190 and stops at 0; from -650, a drag down by 280
// would give -930 and stops at -700.
TEST_F(ScrollTest, ADragMovesTheContainerOneToOneWithinItsBounds) {
    struct Case {
        const char* title;
        stage::ScrollAxis axis;
        Point start, from, to, expected;
    };
    const std::vector<Case> cases = {
        {"vertical drag up shows what lies below",
         stage::ScrollAxis::Vertical,
         {0, -700},
         {150, 150},
         {150, 250},
         {0, -600}},
        {"vertical pane ignores sideways movement",
         stage::ScrollAxis::Vertical,
         {0, -700},
         {150, 150},
         {120, 180},
         {0, -670}},
        {"clamped at the top end", stage::ScrollAxis::Vertical, {0, -50}, {150, 150}, {150, 390}, {0, 0}},
        {"clamped at the bottom end",
         stage::ScrollAxis::Vertical,
         {0, -650},
         {150, 390},
         {150, 110},
         {0, -700}},
        {"horizontal pane",
         stage::ScrollAxis::Horizontal,
         {-100, -700},
         {250, 150},
         {170, 300},
         {-180, -700}},
        {"horizontal clamp at the right end",
         stage::ScrollAxis::Horizontal,
         {-150, 0},
         {290, 150},
         {110, 150},
         {-200, 0}},
        {"both axes", stage::ScrollAxis::Both, {-100, -300}, {150, 150}, {180, 100}, {-70, -350}},
    };
    for (const Case& c : cases) {
        stage::ScrollPane* pane = Pane(c.axis);
        pane->SetOffset(c.start);
        // A start outside the bounds would be clamped and make the expected value meaningless, so
        // the test stops here instead of going on.
        ASSERT_EQ(pane->Offset(), c.start) << c.title;
        m_driver.Drag(c.from, c.to, 3);
        EXPECT_EQ(pane->Offset(), c.expected) << c.title;
        // Twenty more frames after the release would show any movement that carries on by itself.
        m_driver.Step(20);
        EXPECT_EQ(pane->Offset(), c.expected) << c.title << ": no inertia";
        // Panes do not swallow touches, so one left in place would lie under the next case's drag
        // too.
        pane->RemoveFromParent();
    }
}

TEST_F(ScrollTest, OffsetsStayWithinTheBoundsAndTouchesMustBeginInTheView) {
    stage::ScrollPane* pane = Pane(stage::ScrollAxis::Both);
    EXPECT_EQ(pane->MinOffset(), (Point{-200, -700}));
    pane->SetOffset(Point{50, -5000});
    EXPECT_EQ(pane->Offset(), (Point{0, -700}));
    // View minus container would be +100 and +200 here; the lower bound stops at 0 instead. The
    // current offset is brought into the new bounds at once, without another SetOffset.
    pane->SetScrollSize(Size{100, 100});
    EXPECT_EQ(pane->MinOffset(), (Point{0, 0})) << "a container smaller than the view does not scroll";
    EXPECT_EQ(pane->Offset(), (Point{0, 0}));
    pane->SetScrollSize(Size{400, 1000});

    pane->SetOffset(Point{-10, -10});
    m_driver.Drag(Point{50, 150}, Point{150, 250});  // starts left of the view
    EXPECT_EQ(pane->Offset(), (Point{-10, -10}));
    pane->SetVisible(false);
    m_driver.Drag(Point{150, 150}, Point{150, 250});
    EXPECT_EQ(pane->Offset(), (Point{-10, -10})) << "a hidden pane takes no touch";
    pane->SetVisible(true);
    // The finger goes down by 10, taking y from -10 to -20, and the cancel neither undoes that nor
    // leaves the pane dragging.
    m_driver.Press(Point{150, 150});
    m_driver.Move(Point{150, 140});
    m_driver.Cancel();
    EXPECT_EQ(pane->Offset(), (Point{-10, -20})) << "a cancel leaves the container where it is";
    EXPECT_FALSE(pane->IsDragging());
}

// A timed move must still be under way on the last frame before its time is up and exactly on
// target one frame later. At time scale 2 each frame counts double, so 0.3 s takes 6.75 frames:
// six fall short and the seventh lands.
TEST_F(ScrollTest, ATimedOffsetLandsOnTime) {
    struct Case {
        float timeScale;
        int framesBefore;  // 0.3 s at 45 frames per second is 13.5 frames
    };
    for (const Case& c : {Case{1.0f, 13}, Case{2.0f, 6}}) {
        stage::Stage::Shared().GetScheduler().SetTimeScale(c.timeScale);
        stage::ScrollPane* pane = Pane(stage::ScrollAxis::Vertical);
        pane->SetOffset(Point{0, -700});
        // Placing the pane may have called the listener, so the count is cleared to cover just the
        // timed move: 14 calls at scale 1 and 7 at scale 2.
        m_scrolled = 0;
        pane->SetOffset(Point{0, -100}, 0.3f);
        EXPECT_TRUE(pane->IsMovingToOffset());
        m_driver.Step(c.framesBefore);
        EXPECT_GT(pane->Offset().y, -700.0f) << c.timeScale;
        EXPECT_LT(pane->Offset().y, -100.0f) << c.timeScale;
        m_driver.Step();
        EXPECT_EQ(pane->Offset(), (Point{0, -100})) << c.timeScale;
        EXPECT_FALSE(pane->IsMovingToOffset());
        EXPECT_EQ(m_scrolled, c.framesBefore + 1) << "the listener hears every step";

        pane->SetOffset(Point{0, -5000}, 0.3f);
        // RunFor counts unscaled seconds, hence the division. It gives 13.5 or 6.75 frames, which
        // must be rounded up for the move to finish.
        m_driver.RunFor(0.3f / c.timeScale);
        EXPECT_EQ(pane->Offset(), (Point{0, -700})) << "the target is clamped";

        pane->SetOffset(Point{0, 0}, 1.0f);
        // Three frames into a move of one second the pane is still on its way, so the next ten
        // frames would shift it if the press had not stopped it.
        m_driver.Step(3);
        m_driver.Press(Point{150, 150});
        const Point grabbed = pane->Offset();
        m_driver.Step(10);
        EXPECT_EQ(pane->Offset(), grabbed) << "a finger on the pane stops a timed offset";
        // The touch is ended before the pane goes, so the next time scale starts with no finger
        // down.
        m_driver.Cancel();
        pane->RemoveFromParent();
    }
}

TEST_F(ScrollTest, APaneDoesNotSwallowSoButtonsInsideStillWork) {
    stage::ScrollPane* pane = Pane(stage::ScrollAxis::Vertical);
    EXPECT_EQ(stage::Stage::Shared().Touches().PriorityOf(*pane), 0);
    EXPECT_FALSE(stage::Stage::Shared().Touches().SwallowsFor(*pane));
    stage::Stage::Shared().Assets().AddImage("row.png", Size{100, 40});
    stage::Menu* menu = stage::Menu::Create();
    menu->SetTouchPriority(10);
    stage::MenuButton* button = stage::MenuButton::CreateFromFiles("row.png");
    button->SetPosition(100, 20);
    int fired = 0;
    button->SetHandler([&](stage::Node*) { ++fired; });
    menu->AddChild(button);
    pane->Container()->AddChild(menu);
    // At offset 0 the container's origin sits on the view's corner at (100, 100), so the button's
    // position (100, 20) is (200, 120) on the stage, where the tap lands.
    pane->SetOffset(Point{0, 0});
    m_driver.Tap(Point{200, 120});
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(pane->TouchMoved());
}

// Rows of the given heights; logs the rows it is asked to make.
class Rows : public stage::TableSource, public stage::TableListener {
public:
    std::size_t CellCount(stage::TablePane&) override { return heights.size(); }
    // The index is not checked against heights, so after the list gets shorter the table has to be
    // reloaded before it asks for rows again.
    Size CellSize(stage::TablePane&, std::size_t index) override { return Size{200, heights[index]}; }
    stage::TableCell* CellAt(stage::TablePane& table, std::size_t index) override {
        made.push_back(index);
        // The hook runs while the table is waiting for its cell, which lets a test call back into
        // the table at that moment.
        if (onCell) onCell(table, index);
        // A null result means the reuse queue is empty, and only then is a new cell made.
        stage::TableCell* cell = table.DequeueCell();
        if (cell) {
            ++reused;
        } else {
            cell = stage::TableCell::Create();
        }
        // A reused cell still carries the name of its former row, so the name is set on both
        // paths.
        cell->SetName("row" + std::to_string(index));
        return cell;
    }
    void CellTouched(stage::TablePane&, stage::TableCell& cell) override { touched.push_back(cell.Index()); }
    // The name is logged, not the index: it still tells which row the cell served, because CellAt
    // renames it only when it is used again.
    void CellRecycled(stage::TablePane&, stage::TableCell& cell) override { recycled.push_back(cell.Name()); }

    std::vector<float> heights;
    std::vector<std::size_t> made;
    std::vector<std::size_t> touched;
    Lines recycled;
    int reused = 0;
    std::function<void(stage::TablePane&, std::size_t)> onCell;
};

// The table sits at the scene's origin, so touch points on the stage are also points in its view.
// m_rows serves as both source and listener, and a test can change its heights before or after the
// table is made.
class TableTest : public ScrollTest {
protected:
    // A 200 x 100 table at (0, 0) over ten rows of 40.
    stage::TablePane* Table(stage::FillOrder order = stage::FillOrder::TopDown) {
        // Heights a test has set beforehand are kept; the ten default rows go in only when there
        // are none.
        if (m_rows.heights.empty()) m_rows.heights.assign(10, 40.0f);
        stage::TablePane* table = stage::TablePane::Create(&m_rows, Size{200, 100});
        table->SetTableListener(&m_rows);
        table->SetFillOrder(order);
        m_scene->AddChild(table);
        // The reload comes last, so the first rows are laid out with the chosen fill order.
        table->Reload();
        return table;
    }
    // Hands over the log and leaves it empty, so each call covers just the rows requested since
    // the one before. Some tests call it only to drop earlier entries.
    std::vector<std::size_t> Made() {
        std::vector<std::size_t> made;
        made.swap(m_rows.made);
        return made;
    }

    Rows m_rows;
};

using Indices = std::vector<std::size_t>;

TEST_F(TableTest, OnlyTheRowsInViewAreMadeAndLeavingRowsAreReused) {
    stage::TablePane* table = Table();
    EXPECT_EQ(table->ScrollSize(), (Size{200, 400}));
    EXPECT_EQ(table->Offset(), (Point{0, -300})) << "a top-down table starts at its top";
    // At offset -300 the view covers 300..400 of the container. Row 0 lies at 360..400, row 1 at
    // 320..360, and row 2 at 280..320, which is half in view and so is made too.
    EXPECT_EQ(Made(), (Indices{0, 1, 2}));
    EXPECT_EQ(table->LiveIndices(), (Indices{0, 1, 2}));
    EXPECT_EQ(table->CellAtIndex(0)->Position(), (Point{0, 360}));
    stage::TableCell* first = table->CellAtIndex(0);

    // Drag the list up by 50 in one move: rows 1..3 are in view, row 0 leaves before row 3 comes.
    m_driver.Drag(Point{100, 20}, Point{100, 70}, 1);
    EXPECT_EQ(table->Offset(), (Point{0, -250}));
    // The view now covers 250..350. Row 0 begins at 360 and is out; row 3 spans 240..280 and comes
    // in.
    EXPECT_EQ(table->LiveIndices(), (Indices{1, 2, 3}));
    EXPECT_EQ(m_rows.recycled, Lines{"row0"});
    EXPECT_EQ(Made(), (Indices{3}));
    EXPECT_EQ(table->CellAtIndex(3), first) << "the cell of row 0 came back for row 3";
    EXPECT_EQ(m_rows.reused, 1);
    EXPECT_EQ(first->Index(), 3u);

    // Exactly on a row edge: a row that only touches the view is not in it.
    table->SetOffset(Point{0, -260});
    // The view covers 260..360 and row 0 begins exactly at 360, so it stays out.
    EXPECT_EQ(table->LiveIndices(), (Indices{1, 2, 3}));
    table->SetOffset(Point{0, 0});
    EXPECT_EQ(table->LiveIndices(), (Indices{7, 8, 9}));
    // The jump replaced all the live rows at once, and still no fourth cell was needed because the
    // leaving cells are queued before new rows are asked for.
    EXPECT_EQ(table->QueuedCellCount() + table->LiveCellCount(), 3u) << "three cells serve every row";
}

TEST_F(TableTest, ReloadAsksAgainAndKeepsTheOffsetUpdateRemakesOneRow) {
    stage::TablePane* table = Table();
    table->SetOffset(Point{0, -200});
    Made();
    m_rows.heights.assign(6, 40.0f);
    table->Reload();
    EXPECT_EQ(table->ScrollSize(), (Size{200, 240}));
    // Six rows are 240 long, so the lowest offset is 100 - 240 = -140 and the old -200 no longer
    // fits.
    EXPECT_EQ(table->Offset(), (Point{0, -140})) << "kept, clamped to the shorter table";
    EXPECT_EQ(Made(), (Indices{0, 1, 2}));
    EXPECT_EQ(table->CellCount(), 6u);

    table->UpdateCell(1);
    EXPECT_EQ(Made(), (Indices{1}));
    // Row 5 lies at 0..40 while the view covers 140..240.
    table->UpdateCell(5);
    EXPECT_TRUE(Made().empty()) << "a row out of view is not made";

    m_rows.heights.clear();
    table->Reload();
    EXPECT_EQ(table->LiveCellCount(), 0u);
    // With no rows left, the cells wait in the queue for later use and are no longer children of
    // the container.
    EXPECT_EQ(table->QueuedCellCount(), 3u);
    EXPECT_EQ(table->Container()->ChildCount(), 0u);
}

TEST_F(TableTest, FillOrderAndAxisPlaceTheRows) {
    m_rows.heights = {20, 30, 20};
    stage::TablePane* shortTable = Table();
    // The rows add up to 70, less than the view's 100. Filling from the top puts row 0 at 100 - 20
    // = 80, row 1 at 50 and row 2 at 30.
    EXPECT_EQ(shortTable->ScrollSize(), (Size{200, 100})) << "a short table is as long as its view";
    EXPECT_EQ(shortTable->CellAtIndex(0)->Position(), (Point{0, 80})) << "and starts at its top";
    EXPECT_EQ(shortTable->CellAtIndex(2)->Position(), (Point{0, 30}));
    shortTable->RemoveFromParent();

    m_rows.heights.assign(10, 40.0f);
    stage::TablePane* bottomUp = Table(stage::FillOrder::BottomUp);
    // Bottom-up, row 0 lies at 0 and later rows stack above it, so the starting offset is 0 and
    // row 2 is at 80.
    EXPECT_EQ(bottomUp->Offset(), (Point{0, 0}));
    EXPECT_EQ(bottomUp->LiveIndices(), (Indices{0, 1, 2}));
    EXPECT_EQ(bottomUp->CellAtIndex(2)->Position(), (Point{0, 80}));
    bottomUp->RemoveFromParent();

    // Built by hand because the helper reloads before a caller could set the axis.
    stage::TablePane* across = stage::TablePane::Create(&m_rows, Size{100, 50});
    across->SetAxis(stage::ScrollAxis::Horizontal);
    m_scene->AddChild(across);
    across->Reload();
    across->SetOffset(Point{-130, 0});
    // The source's sizes are 200 x 40: the width counts across.
    EXPECT_EQ(across->LiveIndices(), (Indices{0, 1}));
    EXPECT_EQ(across->CellAtIndex(1)->Position(), (Point{200, 0}));
}

TEST_F(TableTest, ATapOnACellTellsTheListenerADragDoesNot) {
    stage::TablePane* table = Table();
    m_driver.Tap(Point{100, 50});  // row 1 spans 20..60 of the view
    EXPECT_EQ(m_rows.touched, (Indices{1}));
    // The finger moves only 4 points and stays within row 1, so it is the movement that rules out
    // a tap, not leaving the cell.
    m_driver.Drag(Point{100, 50}, Point{100, 54});
    EXPECT_EQ(m_rows.touched, (Indices{1})) << "a drag is no tap, even a short one";
    // Press and release are at the same point, so comparing the two ends would not do: the table
    // has to remember that the finger moved in between.
    m_driver.Press(Point{100, 50});
    m_driver.Move(Point{100, 60});
    m_driver.Move(Point{100, 50});
    m_driver.Release(Point{100, 50});
    EXPECT_EQ(m_rows.touched, (Indices{1})) << "a finger that moved and came back is no tap";
    table->SetVisible(false);
    m_driver.Tap(Point{100, 50});
    EXPECT_EQ(m_rows.touched, (Indices{1}));
}

TEST_F(TableTest, TheSourceCannotReloadFromInsideAndBadSizesCountAsZero) {
    // The capture has to exist before Table(), whose reload is what writes the messages.
    sys::ConsoleCapture console;
    m_rows.heights = {40, -5, std::numeric_limits<float>::quiet_NaN(), 40};
    int inside = 0;
    // Both calls are refused with a message each, hence two lines per request below. If Reload
    // were carried out here, it would ask for a cell, run this hook and reload again without end.
    m_rows.onCell = [&](stage::TablePane& table, std::size_t) {
        ++inside;
        table.Reload();
        table.UpdateCell(0);
    };
    stage::TablePane* table = Table();
    // Both bad heights count as 0, so the rows add up to 80 and the size is raised to the view's
    // 100.
    EXPECT_EQ(table->ScrollSize(), (Size{200, 100}));
    EXPECT_EQ(console.Count("bad size"), 2);
    EXPECT_EQ(console.Count("from inside"), 2 * inside);
    // Rows 1 and 2 both sit at 60 with no length. That is within the view and not on its edge, so
    // they get cells like the others.
    EXPECT_EQ(table->LiveIndices(), (Indices{0, 1, 2, 3})) << "rows of length 0 inside the view count";
}

}  // namespace
