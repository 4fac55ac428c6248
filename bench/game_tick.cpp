// Cost of one frame tick of the root object with every service present and idle, and its share of
// the 22.2 ms frame.
#include <cstdio>

#include <benchmark/benchmark.h>

#include "BenchKit.h"
#include "Game.h"
#include "system/Console.h"

namespace {

using benchkit::kFrameNs;

void BM_GameTickIdle(benchmark::State& state) {
    sys::SetConsoleEcho(false);
    Game* game = Game::GetSingleton();
    game->Initial();
    for (auto _ : state) {
        game->Tick(22);
    }
    Game::ReleaseSingleton();
}
BENCHMARK(BM_GameTickIdle);

// Prints each result's share of the frame budget below the usual table.
class FrameShareReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const double ns = benchkit::RunNs(run);
            std::printf("%s: %.1f ns per tick = %.5f%% of the 22.2 ms frame\n", run.benchmark_name().c_str(), ns,
                        100.0 * ns / kFrameNs);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FrameShareReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
