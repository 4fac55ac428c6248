// Cost of scrolling a list of 200 item cells by finger for 5 s at 45 frames per second: each frame's
// touch and stage step, and each touch phase, beside the 22.2 ms a frame may take.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "GlobalData.h"
#include "ItemBtn.h"
#include "stage/Scene.h"
#include "stage/Stage.h"
#include "stage/TablePane.h"
#include "stage/TouchRouter.h"
#include "system/Console.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kCells = 200;
constexpr float kFrame = 1.0f / 45.0f;
// 225 frames at 45 per second make the 5 s, so a change to kFrame needs this count changed with
// it.
constexpr int kFrames = 225;  // 5 s
constexpr int kRuns = 7;
constexpr double kBudgetMs = 1000.0 / 45.0;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// One item cell per row, made again whenever a row comes into view, as list screens do.
class ItemRows final : public stage::TableSource {
public:
    // The source always reports kCells rows, so what the table holds at once is decided by the
    // pane's size, not here: 700 / 110 means about seven rows in view.
    std::size_t CellCount(stage::TablePane&) override { return kCells; }
    stage::Size CellSize(stage::TablePane&, std::size_t) override { return stage::Size{600, 110}; }
    stage::TableCell* CellAt(stage::TablePane& table, std::size_t index) override {
        // A cell the table has let go is taken before a new one is created. It may still carry the
        // item of its former row, so its children are removed before the new item goes in.
        stage::TableCell* cell = table.DequeueCell();
        if (!cell) cell = stage::TableCell::Create();
        cell->RemoveAllChildren();
        // Counts calls, reused cells included, so the figure tells how often a row's item was
        // built rather than how many cells exist.
        ++made;
        const int i = static_cast<int>(index);
        // The arguments vary with the row, so neighbouring cells differ: the first runs from 2 to
        // 7 and the one after the image from 0 to 12. On a null result the cell is still returned,
        // just empty.
        ItemBtn* item =
            ItemBtn::createInst(2 + i % 6, "item.png", i % 13, 12010000 + i, i % 4, -1, i % 5 == 0, true);
        if (item) {
            item->SetPosition(300, 55);
            // Same origin and size as the table placed in ScrollOnce (20, 130 and 600 x 700). Move
            // or resize the one and the other has to follow.
            item->setViewRect(stage::Rect{{20, 130}, {600, 700}});
            cell->AddChild(item);
        }
        return cell;
    }
    std::size_t made = 0;
};

struct Percentiles {
    double median = 0, p95 = 0, max = 0;
};

// Takes its samples by value, so the sort leaves the caller's order alone. The median is the upper
// middle one: index 3 of 7. For 225 frames the 95th percentile is index 225 * 95 / 100 = 213,
// while for 7 values it is index 6, the same as the maximum. No samples give zeros.
Percentiles Of(std::vector<double> values) {
    Percentiles out;
    if (values.empty()) return out;
    std::sort(values.begin(), values.end());
    out.median = values[values.size() / 2];
    out.p95 = values[std::min(values.size() - 1, values.size() * 95 / 100)];
    out.max = values.back();
    return out;
}

struct Run {
    // Milliseconds. A run of 225 frames yields 15 began, 168 moved and 14 ended samples, because
    // the fifteenth stroke starts in the last frame and goes no further.
    std::vector<double> frames, began, moved, ended;
    std::size_t liveCells = 0;
    std::size_t made = 0;
};

Run ScrollOnce() {
    stage::Stage::ResetShared();
    stage::Stage& stage = stage::Stage::Shared();
    stage.SetFrameSize(640, 960);
    stage::AssetCatalog& art = stage.Assets();
    for (int q = 0; q <= 7; ++q)
        art.AddImage("ZV_Public_HeroIcon_" + std::to_string(q) + ".png", stage::Size{100, 100});
    art.AddImage("item.png", stage::Size{90, 90});
    art.AddFont("n_qianghuadengji.fnt", stage::Size{12, 20});
    GlobalData::GetSingleton()->m_scale = 1.0f;

    stage::Scene* scene = stage::Scene::Create();
    stage.ReplaceScene(scene);
    stage.Step(0);
    // The table is handed a pointer to this local source, so the stage is reset at the end of the
    // function while the source is still alive.
    ItemRows rows;
    stage::TablePane* table = stage::TablePane::Create(&rows, stage::Size{600, 700});
    table->SetPosition(20, 130);
    scene->AddChild(table);
    table->Reload();

    Run run;
    stage::TouchRouter& router = stage.Touches();
    float y = 300;
    float step = 30;
    int strokeFrame = 0;
    int stroke = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        // The frame's time spans the touch and the stage step, and with them the small cost of the
        // inner clock reads.
        const Clock::time_point start = Clock::now();
        // Strokes of 12 moves and 4 still frames; eight strokes one way, then eight the other.
        if (strokeFrame == 0) {
            // Twelve moves of 30 cover 360, so a stroke runs from 300 to 660, and after the turn
            // from 660 back to 300. Both directions use the same stretch of the pane.
            y = step > 0 ? 300.0f : 660.0f;
            const Clock::time_point t = Clock::now();
            router.Dispatch(stage::TouchPhase::Began, 0, stage::Point{320, y});
            run.began.push_back(Ms(Clock::now() - t));
        } else if (strokeFrame <= 12) {
            // Frames 1 to 12 of a stroke move the finger and the twelfth also lifts it. Frames 13
            // to 15 send no touch, so they time the stage step alone.
            y += step;
            const Clock::time_point t = Clock::now();
            router.Dispatch(stage::TouchPhase::Moved, 0, stage::Point{320, y});
            run.moved.push_back(Ms(Clock::now() - t));
            if (strokeFrame == 12) {
                const Clock::time_point e = Clock::now();
                router.Dispatch(stage::TouchPhase::Ended, 0, stage::Point{320, y});
                run.ended.push_back(Ms(Clock::now() - e));
            }
        }
        stage.Step(kFrame);
        run.frames.push_back(Ms(Clock::now() - start));
        if (++strokeFrame == 16) {
            strokeFrame = 0;
            // The turn comes after 8 strokes of 16 frames, at frame 128. The 97 frames left hold
            // six whole strokes the other way and the start of a seventh.
            if (++stroke % 8 == 0) step = -step;
        }
    }
    // Both counts are read before the reset below, which ends the use of the table.
    run.liveCells = table->LiveCellCount();
    run.made = rows.made;
    stage::Stage::ResetShared();
    GlobalData::ReleaseSingleton();
    return run;
}

// A plain reference on the same machine at the same moment: copying 1 MiB.
double MemcpyMs() {
    // Static buffers keep allocation and first filling out of the timed copies.
    static std::vector<char> from(1 << 20, 'x'), to(1 << 20);
    std::vector<double> times;
    for (int i = 0; i < 21; ++i) {
        const Clock::time_point t = Clock::now();
        std::memcpy(to.data(), from.data(), from.size());
        // The volatile read makes the copy's result count as used, so the compiler can't drop it.
        // The index reaches at most 20 * 997 = 19,940, well inside the buffer.
        volatile char sink = to[static_cast<std::size_t>(i) * 997];
        (void)sink;
        times.push_back(Ms(Clock::now() - t));
    }
    return Of(times).median;
}

}  // namespace

int main() {
    sys::SetConsoleEcho(false);
    std::vector<double> frameMedians, frameP95, frameMax, began, moved, ended, copies;
    std::size_t live = 0, made = 0;
    for (int r = 0; r < kRuns; ++r) {
        const Run run = ScrollOnce();
        const Percentiles frames = Of(run.frames);
        // Each run is reduced to single figures first, and the final table takes the median over
        // the runs, so one disturbed run shifts the range but hardly the median.
        frameMedians.push_back(frames.median);
        frameP95.push_back(frames.p95);
        frameMax.push_back(frames.max);
        began.push_back(Of(run.began).median);
        moved.push_back(Of(run.moved).median);
        ended.push_back(Of(run.ended).median);
        // Measured right after each run, so the reference meets much the same machine speed as the
        // scrolling it is compared with.
        copies.push_back(MemcpyMs());
        live = run.liveCells;
        made = run.made;
    }
    // Needs at least one run, since the smallest value is read without a check. The brackets hold
    // the lowest and highest of the per-run figures.
    auto line = [](const char* what, const std::vector<double>& perRun, double memcpyMs) {
        const Percentiles p = Of(perRun);
        std::printf(
            "%-22s median %8.4f ms  (runs %8.4f .. %8.4f)  %6.2f%% of the 22.2 ms frame  %7.2f x memcpy 1 "
            "MiB\n",
            what, p.median, *std::min_element(perRun.begin(), perRun.end()), p.max,
            100.0 * p.median / kBudgetMs, p.median / memcpyMs);
    };
    const double memcpyMs = Of(copies).median;
    std::printf(
        "%zu item cells in a table, %d frames at 45 fps per run, %d runs, %zu rows live, %zu cells made per "
        "run\n",
        kCells, kFrames, kRuns, live, made);
    std::printf("memcpy 1 MiB: median %.4f ms (runs %.4f .. %.4f)\n", memcpyMs,
                *std::min_element(copies.begin(), copies.end()),
                *std::max_element(copies.begin(), copies.end()));
    line("frame (median)", frameMedians, memcpyMs);
    line("frame (95th percentile)", frameP95, memcpyMs);
    // Here the median column is the median of the runs' worst frames; the single slowest frame of
    // all is the upper end of the range.
    line("frame (worst)", frameMax, memcpyMs);
    line("touch began", began, memcpyMs);
    line("touch moved", moved, memcpyMs);
    line("touch ended", ended, memcpyMs);
    return 0;
}
