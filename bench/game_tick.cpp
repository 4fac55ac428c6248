// Cost of one frame tick of the root object with every service present and idle, and its share of
// the 22.2 ms frame.
#include <cstdio>

#include <benchmark/benchmark.h>

#include "Game.h"
#include "system/Console.h"

namespace {

constexpr double kFrameNs = 1e9 / 45.0;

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
            const double ns = run.GetAdjustedRealTime() * NsPerUnit(run.time_unit);
            std::printf("%s: %.1f ns per tick = %.5f%% of the 22.2 ms frame\n", run.benchmark_name().c_str(), ns,
                        100.0 * ns / kFrameNs);
        }
    }

private:
    static double NsPerUnit(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kSecond: return 1e9;
            case benchmark::kMillisecond: return 1e6;
            case benchmark::kMicrosecond: return 1e3;
            default: return 1.0;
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
