// Bench helper: the frame budget the figures are measured against, a run's time in nanoseconds,
// the wire frame of a packet, and the median and spread of repeated runs for side-by-side lines.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Packet.h"
#include "SocketClient.h"
#include "SocketStream.h"

namespace benchkit {

// One frame at 45 frames a second: 22.2 ms.
constexpr double kFrameNs = 1e9 / 45.0;

inline double NsPerUnit(benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kSecond:
            return 1e9;
        case benchmark::kMillisecond:
            return 1e6;
        case benchmark::kMicrosecond:
            return 1e3;
        default:
            return 1.0;
    }
}

// A reported run's real time per iteration, in nanoseconds whatever unit it was printed in.
inline double RunNs(const benchmark::BenchmarkReporter::Run& run) {
    return run.GetAdjustedRealTime() * NsPerUnit(run.time_unit);
}

// The bytes a packet goes out as: header and body, as the output ring holds them.
inline std::string PacketFrame(Packet& packet) {
    SocketClient socket;
    SocketStream stream;
    stream.Init(&socket, 64, 64, 1 << 16, 1 << 30);
    stream.WritePacket(&packet);
    OutputStream& out = *stream.GetOutputStream();
    std::string frame(static_cast<size_t>(out.Length()), '\0');
    out.Peek(frame.data(), out.Length());
    return frame;
}

// Adds the fastest and slowest repetition to a repeated benchmark's aggregates: ->Apply(WithSpread).
inline void WithSpread(benchmark::internal::Benchmark* bench) {
    bench
        ->ComputeStatistics(
            "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics(
            "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

// Keeps the median, fastest and slowest repetition of every repeated benchmark (see WithSpread), in
// nanoseconds per iteration, for the lines printed after the table.
class SpreadReporter : public benchmark::ConsoleReporter {
public:
    struct Figure {
        double medianNs = 0;
        double minNs = 0;
        double maxNs = 0;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.error_occurred) continue;
            Figure& figure = m_figures[run.run_name.function_name];
            if (run.aggregate_name == "median") figure.medianNs = RunNs(run);
            if (run.aggregate_name == "min") figure.minNs = RunNs(run);
            if (run.aggregate_name == "max") figure.maxNs = RunNs(run);
        }
    }

    // By the benchmark's function name; zeros for one that did not run.
    Figure Get(const std::string& name) const {
        auto found = m_figures.find(name);
        return found == m_figures.end() ? Figure{} : found->second;
    }

    static double Ratio(const Figure& a, const Figure& b) {
        return b.medianNs > 0 ? a.medianNs / b.medianNs : 0.0;
    }

private:
    std::map<std::string, Figure> m_figures;
};

}  // namespace benchkit
