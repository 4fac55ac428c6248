// Figures of the fight replay: the copy of a full fight record into the replay's own record beside a
// memcpy of the same bytes, and tickRound over 20 full rounds per round against the 22.2 ms frame;
// each with the spread of its repetitions.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BattleData.h"
#include "BenchKit.h"
#include "FightRecordKit.h"
#include "system/Console.h"

namespace {

using benchkit::kFrameNs;
constexpr int kWireBytes = 2319057;  // a full record on the wire
constexpr int kRepetitions = 10;

// The copy a handler makes of a pooled packet's record: a new heap record, copied in place.
void BM_CopyRecordToNewRecord(benchmark::State& state) {
    const auto source = fightkit::FullRecord();
    for (auto _ : state) {
        auto copy = CopyFightRecord(*source);
        benchmark::DoNotOptimize(copy.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<long long>(sizeof(cFightInfo)) * state.iterations());
}

// The same bytes into a new heap block with memcpy.
void BM_MemcpyToNewBlock(benchmark::State& state) {
    const std::vector<char> source(sizeof(cFightInfo), 'x');
    for (auto _ : state) {
        std::unique_ptr<char[]> copy(new char[sizeof(cFightInfo)]);
        std::memcpy(copy.get(), source.data(), sizeof(cFightInfo));
        benchmark::DoNotOptimize(copy.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<long long>(sizeof(cFightInfo)) * state.iterations());
}

// The record copied over a record that already exists (its pages are mapped).
void BM_CopyRecordIntoRecord(benchmark::State& state) {
    const auto source = fightkit::FullRecord();
    auto target = std::make_unique<cFightInfo>();
    for (auto _ : state) {
        *target = *source;
        benchmark::DoNotOptimize(target.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<long long>(sizeof(cFightInfo)) * state.iterations());
}

// memcpy between two mapped blocks of the record's size, and of its wire size.
void BM_MemcpyMapped(benchmark::State& state) {
    const auto bytes = static_cast<size_t>(state.range(0));
    const std::vector<char> source(bytes, 'x');
    std::vector<char> target(bytes);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), bytes);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<long long>(bytes) * state.iterations());
}

// One iteration replays the whole record: 20 rounds of 6 + 6 fighters with 20 impacts each and 12
// attacks.
void BM_TickRound20FullRounds(benchmark::State& state) {
    sys::SetConsoleEcho(false);
    BattleData battle;
    battle.Initial();
    auto record = fightkit::FullRecord();
    fightkit::NameFightersInRounds(*record);
    battle.PrepareData(std::move(record));
    for (auto _ : state) {
        battle.SetcurRound(0);
        int rounds = 0;
        while (battle.tickRound()) ++rounds;
        benchmark::DoNotOptimize(rounds);
    }
    battle.Release();
}

BENCHMARK(BM_CopyRecordToNewRecord)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);
BENCHMARK(BM_MemcpyToNewBlock)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);
BENCHMARK(BM_CopyRecordIntoRecord)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);
BENCHMARK(BM_MemcpyMapped)
    ->Arg(static_cast<long long>(sizeof(cFightInfo)))
    ->Arg(kWireBytes)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions);
BENCHMARK(BM_TickRound20FullRounds)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);

// Keeps the mean and standard deviation of every benchmark for the summary after the table.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    struct Figure {
        double meanNs = 0;
        double stddevNs = 0;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate) continue;
            const double ns = benchkit::RunNs(run);
            const std::string& args = run.run_name.args;
            Figure& figure = m_figures[run.run_name.function_name + (args.empty() ? "" : "/" + args)];
            if (run.aggregate_name == "mean") figure.meanNs = ns;
            if (run.aggregate_name == "stddev") figure.stddevNs = ns;
        }
    }

    void PrintSummary() const {
        const Figure toNew = Get("BM_CopyRecordToNewRecord");
        const Figure memNew = Get("BM_MemcpyToNewBlock");
        const Figure into = Get("BM_CopyRecordIntoRecord");
        const Figure memRecord = Get("BM_MemcpyMapped/" + std::to_string(sizeof(cFightInfo)));
        const Figure memWire = Get("BM_MemcpyMapped/" + std::to_string(kWireBytes));
        const Figure tick = Get("BM_TickRound20FullRounds");
        std::printf("\nfull record: %d bytes on the wire, %zu bytes in memory\n", kWireBytes,
                    sizeof(cFightInfo));
        std::printf(
            "copy into a new heap record: %8.1f us +- %.1f | memcpy into a new block: %8.1f us +- %.1f"
            " (copy = %.2f x memcpy)\n",
            toNew.meanNs / 1e3, toNew.stddevNs / 1e3, memNew.meanNs / 1e3, memNew.stddevNs / 1e3,
            Ratio(toNew, memNew));
        std::printf(
            "copy into a mapped record:   %8.1f us +- %.1f | memcpy, mapped, same bytes: %6.1f us +- %.1f"
            " (copy = %.2f x memcpy); memcpy of the wire bytes: %.1f us +- %.1f\n",
            into.meanNs / 1e3, into.stddevNs / 1e3, memRecord.meanNs / 1e3, memRecord.stddevNs / 1e3,
            Ratio(into, memRecord), memWire.meanNs / 1e3, memWire.stddevNs / 1e3);
        std::printf("a new heap record is %.1f%% of the 22.2 ms frame, once per fight\n",
                    100.0 * toNew.meanNs / kFrameNs);
        const double perRound = tick.meanNs / 20.0;
        std::printf("tickRound per full round: %.2f us +- %.2f = %.4f%% of the 22.2 ms frame\n",
                    perRound / 1e3, tick.stddevNs / 20.0 / 1e3, 100.0 * perRound / kFrameNs);
    }

private:
    Figure Get(const std::string& name) const {
        auto found = m_figures.find(name);
        return found == m_figures.end() ? Figure{} : found->second;
    }
    static double Ratio(const Figure& a, const Figure& b) { return b.meanNs > 0 ? a.meanNs / b.meanNs : 0.0; }

    std::map<std::string, Figure> m_figures;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
