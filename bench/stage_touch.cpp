// Cost of what a tap, a list drag and a screen build spend in the stand-in: dispatching a touch
// through many filtered handlers, dragging a long table, and reading a screen's layout text.
#include <string>

#include <benchmark/benchmark.h>

#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/Scene.h"
#include "stage/Stage.h"
#include "stage/TablePane.h"
#include "stage/TouchRouter.h"
#include "system/Console.h"

namespace {

// The design size equals the frame size, so the touch points below need no scaling to match node
// positions.
void Prepare() {
    sys::SetConsoleEcho(false);
    stage::Stage::ResetShared();
    stage::Stage::Shared().SetFrameSize(640, 960);
    stage::Stage::Shared().SetDesignResolution(640, 960, stage::ResolutionPolicy::ShowAll);
    stage::Stage::Shared().Assets().AddImage("btn.png", stage::Size{100, 40});
}

// The zero-length step lets the stage take the scene up before the callers add their nodes to it.
stage::Scene* RunScene() {
    stage::Scene* scene = stage::Scene::Create();
    stage::Stage::Shared().ReplaceScene(scene);
    stage::Stage::Shared().Step(0);
    return scene;
}

// `menus` menus of four buttons each under two screens, the front node filter on, one tap that
// lands on the last menu's first button.
void BM_TapThroughMenus(benchmark::State& state) {
    Prepare();
    stage::Scene* scene = RunScene();
    stage::Layer* screens[2] = {stage::Layer::Create(), stage::Layer::Create()};
    scene->AddChild(screens[0]);
    scene->AddChild(screens[1]);
    const int menus = static_cast<int>(state.range(0));
    int fired = 0;
    for (int m = 0; m < menus; ++m) {
        stage::Menu* menu = stage::Menu::Create();
        // Every third menu gets priority -128 and the others 10, so the router has handlers of two
        // priorities. The last menu, m = 9 or 99 for the registered sizes, is one of those at
        // -128.
        menu->SetTouchPriority(m % 3 == 0 ? -128 : 10);
        for (int b = 0; b < 4; ++b) {
            stage::MenuButton* button = stage::MenuButton::CreateFromFiles("btn.png");
            // Buttons stand 120 points apart, but menus only 9 apart with an image 40 high, so
            // neighbouring menus overlap.
            button->SetPosition(60.0f + 120.0f * b, 20.0f + 9.0f * m);
            // The handler keeps a reference to a local counter, so the stage and its menus have to
            // be gone before this function returns; the reset at the end sees to that.
            button->SetHandler([&fired](stage::Node*) { ++fired; });
            menu->AddChild(button);
        }
        screens[m % 2]->AddChild(menu);
    }
    stage::TouchRouter& router = stage::Stage::Shared().Touches();
    router.SetFilter(stage::TouchRouter::FrontNodeFilter(8796));
    // Menus alternate between the two screens, so this picks the one that holds the last menu: for
    // 10 menus, 9 % 2 = 1. The tap point is that menu's first button, at y = 20 + 9 * 9 = 101.
    router.SetFrontNode(screens[(menus - 1) % 2]);
    const stage::Point at{60.0f, 20.0f + 9.0f * (menus - 1)};
    for (auto _ : state) {
        // Began and Ended share one touch id and one point, so each round is a complete tap that
        // leaves no touch open for the next.
        router.Dispatch(stage::TouchPhase::Began, 0, at);
        router.Dispatch(stage::TouchPhase::Ended, 0, at);
    }
    state.counters["handlers"] = static_cast<double>(router.HandlerCount());
    benchmark::DoNotOptimize(fired);
    stage::Stage::ResetShared();
}
BENCHMARK(BM_TapThroughMenus)->Arg(10)->Arg(100);

// Minimal source for the table: every row has the same size and no content, so the figures show
// the table's own work.
class Rows final : public stage::TableSource {
public:
    explicit Rows(std::size_t count) : m_count(count) {}
    std::size_t CellCount(stage::TablePane&) override { return m_count; }
    stage::Size CellSize(stage::TablePane&, std::size_t) override { return stage::Size{600, 130}; }
    // Reuses a cell that has scrolled out if the table has one and creates a new one otherwise.
    // The row index plays no part, as all the cells are alike.
    stage::TableCell* CellAt(stage::TablePane& table, std::size_t) override {
        stage::TableCell* cell = table.DequeueCell();
        return cell ? cell : stage::TableCell::Create();
    }

private:
    std::size_t m_count;
};

// A finger dragging a list of `rows` rows up and down by 40 points per event (about two rows
// change per event).
void BM_DragLongTable(benchmark::State& state) {
    Prepare();
    stage::Scene* scene = RunScene();
    // The table is given a pointer to this local object, so it has to outlive the table; the stage
    // is reset while it is still in scope.
    Rows rows(static_cast<std::size_t>(state.range(0)));
    stage::TablePane* table = stage::TablePane::Create(&rows, stage::Size{600, 700});
    scene->AddChild(table);
    table->Reload();
    stage::TouchRouter& router = stage::Stage::Shared().Touches();
    float y = 100.0f;
    float step = 40.0f;
    // The touch begins before the loop and ends after it, so only the moves are timed.
    router.Dispatch(stage::TouchPhase::Began, 0, stage::Point{300, y});
    for (auto _ : state) {
        // The test comes before the move, so y swings between 20 and 660. From 100 it climbs to
        // 660, turns and goes to 620; at 20 it turns again and goes to 60. Both are back inside
        // the limits, so it cannot turn twice in a row.
        if (y > 650.0f || y < 50.0f) step = -step;
        y += step;
        router.Dispatch(stage::TouchPhase::Moved, 0, stage::Point{300, y});
    }
    router.Dispatch(stage::TouchPhase::Ended, 0, stage::Point{300, y});
    // The view is 700 points high and a row 130, so about 5.4 rows fit; the count shows how many
    // cells are kept for them.
    state.counters["live"] = static_cast<double>(table->LiveCellCount());
    stage::Stage::ResetShared();
}
// The two lengths show whether the cost of a drag event depends on the number of rows.
BENCHMARK(BM_DragLongTable)->Arg(50)->Arg(5000);

// A layout text of `nodes` nodes in panels of ten, with labels, sprites and buttons.
std::string LayoutText(int nodes) {
    std::string text = "root class=View\n";
    for (int i = 0; i < nodes; ++i) {
        // Every tenth node is a panel, indented by two spaces under the root; the nine after it
        // are indented by four and so belong to it. 100 nodes make 10 panels and 90 children.
        if (i % 10 == 0) {
            text += "  node name=panel" + std::to_string(i) + " pos=10,10\n";
            continue;
        }
        // The kind depends on i itself, not on the place within the panel, so the mix shifts from
        // panel to panel: 1 is a sprite, 2 a plain node, 3 a label.
        switch (i % 3) {
            case 0:
                text += "    label name=l" + std::to_string(i) +
                        " text=\"Lv 12\" font=\"Microsoft YaHei\" fontsize=20\n";
                break;
            case 1:
                text += "    sprite name=s" + std::to_string(i) + " file=btn.png pos=5,5 scale=0.7\n";
                break;
            default: text += "    node name=n" + std::to_string(i) + " size=100,40 anchor=0.5,0.5\n"; break;
        }
    }
    return text;
}

void BM_ReadLayout(benchmark::State& state) {
    Prepare();
    const std::string text = LayoutText(static_cast<int>(state.range(0)));
    stage::LayoutReader reader;
    // The name has to match the class given in the text's root line, which is what asks for this
    // factory.
    reader.Register("View", [] { return stage::Layer::Create(); });
    for (auto _ : state) {
        benchmark::DoNotOptimize(reader.ReadText(text, "bench.lay"));
        // Draining in every round counts the emptying of the release pool as part of the read and
        // keeps one round's objects from waiting into the next.
        stage::ReleasePool::Shared().Drain();
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    stage::Stage::ResetShared();
}
BENCHMARK(BM_ReadLayout)->Arg(100)->Arg(400);

}  // namespace
