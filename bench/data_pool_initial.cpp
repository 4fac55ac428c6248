// Cost of DataPool::Initial (run at every reconnect) over a full-size synthetic table set, previews
// included, and its share of the 22.2 ms frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "BenchKit.h"
#include "DataBase.h"
#include "DataBaseSystem.h"
#include "DataPool.h"
#include "ObjectManager.h"
#include "system/Console.h"

namespace {

using benchkit::kFrameNs;

// Plain table text of `rows` rows with `cells` INT columns; the given cells are texts, and a cell in
// `wide` starts an LLONG column.
std::string Table(int rows, int cells, const std::string& textCells, const std::string& wideCells,
                  int firstId, int skillIds = 0) {
    auto has = [](const std::string& list, int cell) {
        return list.find("," + std::to_string(cell) + ",") != std::string::npos;
    };
    std::string titles, types;
    for (int c = 0; c < cells; ++c) {
        titles += (c ? "\t" : "") + std::string("c") + std::to_string(c);
        types += c ? "\t" : "";
        types += has(wideCells, c) ? "LLONG" : has(textCells, c) ? "STRING" : "INT";
        if (has(wideCells, c)) ++c;
    }
    std::string text = titles + "\n" + types + "\n";
    for (int r = 0; r < rows; ++r) {
        std::string line = std::to_string(firstId + r);
        for (int c = 1; c < cells; ++c) {
            line += '\t';
            if (has(textCells, c))
                line += "text" + std::to_string(r);
            else if (skillIds && (c == 43 || c == 44))
                line += std::to_string(1 + (r * 2 + c - 43) % skillIds);
            else
                line += std::to_string((r * 7 + c) % 100);
            if (has(wideCells, c)) ++c;
        }
        text += line + "\n";
    }
    return text;
}

void Register(int index, const std::string& text) {
    auto table = std::make_unique<DataBase>(index);
    table->CreateDBFromMemory(text.data(), text.size());
    DataBaseSystem::GetSingleton()->AddDataBase(index, std::move(table));
}

void BM_DataPoolInitial(benchmark::State& state) {
    sys::SetConsoleEcho(false);
    Register(1, Table(1100, 51, ",2,3,50,", ",12,15,", 1, 1000));  // heroes: ids 1..1100, 999 previews
    Register(10, Table(1000, 40, ",2,4,39,", "", 1));              // skills
    Register(5, Table(1500, 38, ",1,2,3,", ",6,9,", 10000001));    // equipment
    Register(4, Table(1500, 24, ",1,2,3,4,5,", "", 12000001));     // counted goods
    Register(7, Table(20, 5, ",4,", "", 0));                       // refine rows
    Register(53, Table(20, 11, "", "", 0));                        // star-up rows
    DataPool* pool = DataPool::GetSingleton();
    for (auto _ : state) {
        pool->Initial();
        benchmark::DoNotOptimize(pool->getObjectManager()->FindFakeHero(999));
        state.PauseTiming();
        pool->Release();
        state.ResumeTiming();
    }
    DataPool::ReleaseSingleton();
    DataBaseSystem::ReleaseSingleton();
}
BENCHMARK(BM_DataPoolInitial)->Unit(benchmark::kMillisecond);

// Reference: a plain loop that only reads the id of every row the previews are made from.
void BM_PreviewRowsScan(benchmark::State& state) {
    sys::SetConsoleEcho(false);
    Register(1, Table(1100, 51, ",2,3,50,", ",12,15,", 1, 1000));
    Register(5, Table(1500, 38, ",1,2,3,", ",6,9,", 10000001));
    Register(4, Table(1500, 24, ",1,2,3,4,5,", "", 12000001));
    for (auto _ : state) {
        long long sum = 0;
        for (int index : {1, 5, 4}) {
            const DataBase* table = DataBaseSystem::GetSingleton()->GetDataBase(index);
            for (int line = 0; line < table->GetRecordsNum(); ++line)
                sum += table->GetRecordByLineNum(line).GetInt(0, -1);
        }
        benchmark::DoNotOptimize(sum);
    }
    DataBaseSystem::ReleaseSingleton();
}
BENCHMARK(BM_PreviewRowsScan)->Unit(benchmark::kMillisecond);

// Prints each result's share of the frame budget below the usual table.
class FrameShareReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name == "cv") continue;  // a ratio, not a time
            const double ns = benchkit::RunNs(run);
            std::printf("%s: %.3f ms per run = %.1f%% of the 22.2 ms frame\n", run.benchmark_name().c_str(),
                        ns / 1e6, 100.0 * ns / kFrameNs);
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
