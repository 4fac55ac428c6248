// Figures of the network tick, each beside its floor: a small packet's whole cost in the packet loop
// (peek, registry, pool, reset, decode, handler, return) against copying its bytes, and receiving a
// 2 MB stream from loopback TCP into the input ring against a plain recv loop on the same socket.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "GameLog.h"
#include "PacketClientFactoryManager.h"
#include "PacketExecute.h"
#include "PacketLoop.h"
#include "ReceivedPacketList.h"
#include "Result/GCGameResultPacket.h"
#include "SocketClient.h"
#include "SocketInterface.h"
#include "SocketServer.h"
#include "SocketStream.h"
#include "system/Console.h"

namespace {

// One benchmark iteration handles this many packets, so main divides the reported time by it to
// get the cost of one.
constexpr int kPacketsPerRun = 1024;
constexpr int kStreamBytes = 2 * 1024 * 1024;
constexpr int kSocketBuffer = 0x190000;  // what the connection asks for

// One generic result packet (id 5, 60-byte body) as the server frames it.
std::string ResultFrame() {
    // The frame is produced by the stream's own WritePacket and then copied out of the output
    // ring, with no connection made. That keeps the benchmark's bytes in step with the framing
    // code.
    GCGameResultPacket packet;
    packet.m_code = 7;
    packet.m_value = 3;
    SocketClient socket;
    SocketStream stream;
    stream.Init(&socket, 64, 1 << 20, 256, 1 << 20);
    stream.WritePacket(&packet);
    OutputStream& out = *stream.GetOutputStream();
    std::string frame(static_cast<std::size_t>(out.Length()), '\0');
    out.Peek(frame.data(), out.Length());
    return frame;
}

// Each iteration feeds 1,024 frames with the clock paused and then times one Run that should use
// them all. The stream, registry and loop are built once, so their set-up is not in the figure.
void BM_PacketLoopSmallPacket(benchmark::State& state) {
    const std::string frame = ResultFrame();
    std::string batch;
    for (int i = 0; i < kPacketsPerRun; ++i) batch += frame;
    SocketClient socket;
    SocketStream stream;
    stream.Init(&socket, SOCKET_INPUT_SIZE, SOCKET_INPUT_MAX, 64, 64);
    PacketClientFactoryManager registry;
    registry.Init();
    PacketLoop loop;
    // Goes through the real execute step, so the handler's work is part of the per-packet time.
    const PacketLoop::Dispatch dispatch = [](short id, Packet* packet) {
        return PacketExecute::ExecutePacket(id, packet);
    };
    const bool stop = false;
    InputStream& input = *stream.GetInputStream();
    for (auto _ : state) {
        state.PauseTiming();
        input.Feed(batch.data(), static_cast<int>(batch.size()));
        state.ResumeTiming();
        benchmark::DoNotOptimize(loop.Run(stream, registry, dispatch, stop));
    }
    // The per-packet figure divides by the full batch, so it holds only if nothing stays in the
    // ring. One check after the last iteration is enough, as no iteration empties the ring by
    // hand.
    if (input.Length() != 0) state.SkipWithError("the loop left packets behind");
    state.SetItemsProcessed(state.iterations() * kPacketsPerRun);
    registry.Release();
}
BENCHMARK(BM_PacketLoopSmallPacket);

// The floor for the packet loop: the same batch, read frame by frame in the same order, with
// nothing done to the bytes but the copy.
void BM_MemcpySmallPacket(benchmark::State& state) {
    const std::string frame = ResultFrame();
    std::string batch;
    for (int i = 0; i < kPacketsPerRun; ++i) batch += frame;
    std::vector<char> target(frame.size());
    for (auto _ : state) {
        // The same pause as the loop's feeding, so both carry the same timing overhead.
        state.PauseTiming();
        state.ResumeTiming();
        for (int i = 0; i < kPacketsPerRun; ++i) {
            std::memcpy(target.data(), batch.data() + static_cast<std::size_t>(i) * frame.size(),
                        frame.size());
            // Every copy lands in the same small target, so without this barrier the compiler
            // could drop all but the last.
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * kPacketsPerRun);
}
BENCHMARK(BM_MemcpySmallPacket);

// A loopback connection whose server end writes kStreamBytes each time the receiver asks.
class LoopbackStream {
public:
    // Port 0 lets the system choose a free port, which GetPort then gives to the client. The
    // connection can complete in the listen queue before Accept, so one thread can do both ends.
    LoopbackStream() : m_payload(static_cast<std::size_t>(kStreamBytes), '\x42') {
        m_listener.Create("127.0.0.1", 0);
        m_client.Create("127.0.0.1", m_listener.GetPort());
        m_client.Connect();
        m_listener.Accept(m_server);
        // Set only once the connection is made. From here a receive with no data returns at once,
        // and the waiting is left to WaitReadable.
        m_client.SetNonBlocking(1);
        m_client.SetReceiveBufferSize(kSocketBuffer);
        m_server.SetSendBufferSize(kSocketBuffer);
        // Started last, because Serve sends on m_server, which has to be accepted first.
        m_sender = std::thread([this] { Serve(); });
    }
    ~LoopbackStream() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Set under the lock so the sender can't miss it between testing its condition and
            // going to sleep. The join then keeps the members alive until the thread is done with
            // them.
            m_quit = true;
        }
        m_wake.notify_all();
        m_sender.join();
    }

    SocketClient& Client() { return m_client; }
    // Each call adds one whole stream of kStreamBytes. The receiver must read exactly that many
    // before the next request, or the remainder would be counted in the next measurement.
    void RequestStream() {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_requests;
        m_wake.notify_all();
    }
    void WaitReadable() {
        // Waits with no time limit. An error or a closed connection also ends the wait, and the
        // receive that follows then reports it.
        pollfd watch{m_client.GetSocket(), POLLIN, 0};
        ::poll(&watch, 1, -1);
    }

private:
    void Serve() {
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                // The condition is tested before sleeping, so a request made earlier is still
                // served, and a wake-up without cause goes back to sleep. Quitting wins over
                // requests still waiting.
                m_wake.wait(lock, [this] { return m_quit || m_requests > 0; });
                if (m_quit) return;
                --m_requests;
            }
            int sent = 0;
            while (sent < kStreamBytes) {
                // A send may take only part of the data, so the loop goes on from where it
                // stopped. The lock is not held here, which lets the receiver file a request
                // meanwhile. MSG_NOSIGNAL turns a closed peer into an error return instead of a
                // signal that would end the process.
                const int n = m_server.Send(m_payload.data() + sent, kStreamBytes - sent, MSG_NOSIGNAL);
                if (n <= 0) return;
                sent += n;
            }
        }
    }

    SocketServer m_listener;
    SocketClient m_client;
    Socket m_server;
    std::string m_payload;
    // Empty until the constructor's body fills it, by which time the mutex, condition and flags
    // declared below exist.
    std::thread m_sender;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    // A count, not a flag, so two requests in quick succession give two streams. Guarded by
    // m_mutex, as is m_quit.
    int m_requests = 0;
    bool m_quit = false;
};

// Every pair timed, over all repetitions: seconds of each side and the pair's ratio.
struct PairSamples {
    std::vector<double> ring, plain, ratio;
} g_pairs;

// Picks the nearest sample without interpolating: with 11 values, 0.1 gives index 1 and 0.9 gives
// index 9. The vector is a copy, so sorting it leaves the caller's pairs in order. An empty one
// gives 0.
double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

LoopbackStream& SharedStream() {
    // Made at the first call, so a run filtered to the packet benchmarks opens no connection. The
    // stream benchmarks share it one after another, each relying on the one before to have read
    // its streams to the end.
    static LoopbackStream stream;
    return stream;
}

void BM_ReceiveIntoInputRing(benchmark::State& state) {
    LoopbackStream& loopback = SharedStream();
    InputStream ring;
    ring.Init(SOCKET_INPUT_SIZE, SOCKET_INPUT_MAX);
    for (auto _ : state) {
        // Emptied before the request, so the length after the loop can be checked against exactly
        // one stream.
        ring.CleanUp();
        loopback.RequestStream();
        int total = 0;
        while (total < kStreamBytes) {
            loopback.WaitReadable();
            // A result of 0 adds nothing and leads to another wait; only a negative one counts as
            // failure.
            const int got = ring.Reveive(loopback.Client());
            if (got < 0) {
                state.SkipWithError("receive failed");
                return;
            }
            total += got;
        }
        if (ring.Length() != kStreamBytes) state.SkipWithError("the ring does not hold the stream");
    }
    state.SetBytesProcessed(state.iterations() * kStreamBytes);
}
BENCHMARK(BM_ReceiveIntoInputRing)->Unit(benchmark::kMillisecond);

void BM_ReceivePlainRecv(benchmark::State& state) {
    LoopbackStream& loopback = SharedStream();
    std::vector<char> buffer(static_cast<std::size_t>(kStreamBytes));
    const int fd = loopback.Client().GetSocket();
    for (auto _ : state) {
        loopback.RequestStream();
        int total = 0;
        while (total < kStreamBytes) {
            loopback.WaitReadable();
            // The offset and the remaining length move together, so the writes end at the buffer's
            // last byte at the latest, however the stream is cut up.
            const int got = SocketInterface::socket_recv(fd, buffer.data() + total, kStreamBytes - total, 0);
            // Tested before the failure check, so a receive that finds no data yet is tried again.
            // What remains at or below zero is an error or a closed connection.
            if (got == SOCKET_WOULD_BLOCK) continue;
            if (got <= 0) {
                state.SkipWithError("recv failed");
                return;
            }
            total += got;
        }
    }
    state.SetBytesProcessed(state.iterations() * kStreamBytes);
}
BENCHMARK(BM_ReceivePlainRecv)->Unit(benchmark::kMillisecond);

// One stream received into the input ring, then one through the plain recv loop, timed apart, pair
// after pair: the machine's speed swings hit both sides of a pair alike. Prints the ratio of the
// medians and the spread of the pairs' own ratios.
void BM_ReceiveRingThenPlainInPairs(benchmark::State& state) {
    LoopbackStream& loopback = SharedStream();
    InputStream ring;
    ring.Init(SOCKET_INPUT_SIZE, SOCKET_INPUT_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(kStreamBytes));
    const int fd = loopback.Client().GetSocket();
    using Clock = std::chrono::steady_clock;
    std::vector<double> ringSeconds, plainSeconds, ratios;
    for (auto _ : state) {
        ring.CleanUp();
        // The clock starts before the request, so waking the sender and its sending count too. The
        // plain side below is timed the same way, which keeps the pair comparable.
        const auto ringStart = Clock::now();
        loopback.RequestStream();
        for (int total = 0; total < kStreamBytes;) {
            loopback.WaitReadable();
            const int got = ring.Reveive(loopback.Client());
            if (got < 0) {
                state.SkipWithError("receive failed");
                return;
            }
            total += got;
        }
        // One reading ends the ring's time and starts the plain loop's, so nothing falls between
        // the two.
        const auto plainStart = Clock::now();
        loopback.RequestStream();
        for (int total = 0; total < kStreamBytes;) {
            loopback.WaitReadable();
            const int got = SocketInterface::socket_recv(fd, buffer.data() + total, kStreamBytes - total, 0);
            if (got == SOCKET_WOULD_BLOCK) continue;
            if (got <= 0) {
                state.SkipWithError("recv failed");
                return;
            }
            total += got;
        }
        const auto end = Clock::now();
        ringSeconds.push_back(std::chrono::duration<double>(plainStart - ringStart).count());
        plainSeconds.push_back(std::chrono::duration<double>(end - plainStart).count());
        // Above 1 the ring was the slower side of this pair: 1.2 ms against 1.0 ms gives 1.2.
        ratios.push_back(ringSeconds.back() / plainSeconds.back());
    }
    const double ringMedian = Quantile(ringSeconds, 0.5), plainMedian = Quantile(plainSeconds, 0.5);
    state.counters["ring_ms"] = ringMedian * 1e3;
    state.counters["plain_ms"] = plainMedian * 1e3;
    state.counters["ratio_of_medians"] = plainMedian > 0 ? ringMedian / plainMedian : 0.0;
    state.counters["pair_ratio_p10"] = Quantile(ratios, 0.1);
    state.counters["pair_ratio_p90"] = Quantile(ratios, 0.9);
    // The library calls this function several times, with growing iteration counts and for each
    // repetition. The local vectors cover one call, so the pairs are added here for main's closing
    // line.
    g_pairs.ring.insert(g_pairs.ring.end(), ringSeconds.begin(), ringSeconds.end());
    g_pairs.plain.insert(g_pairs.plain.end(), plainSeconds.begin(), plainSeconds.end());
    g_pairs.ratio.insert(g_pairs.ratio.end(), ratios.begin(), ratios.end());
    // Two streams pass in each iteration, one per side.
    state.SetBytesProcessed(state.iterations() * 2 * kStreamBytes);
}
BENCHMARK(BM_ReceiveRingThenPlainInPairs)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps each benchmark's time per iteration, in nanoseconds, for the side-by-side lines: the median
// when the run is repeated, else the last repetition.
class SideBySideReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // A failed run stores nothing, so Ns later gives 0 for it.
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type != Run::RT_Iteration && !median) continue;
            // The name without the aggregate's suffix, so single runs and their median share one
            // key.
            const std::string name = run.run_name.str();
            // Once a median is stored, a single run of the same name no longer replaces it;
            // without one, the latest single run stands.
            if (!median && m_fromMedian.count(name)) continue;
            if (median) m_fromMedian.insert(name);
            // The adjusted time is per iteration in the run's own unit. The two multipliers bring
            // it to nanoseconds: 5 ms becomes 5 * 1e9 / 1e3 = 5,000,000.
            m_ns[name] = run.GetAdjustedRealTime() *
                         benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                         benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Ns(const std::string& name) const {
        auto found = m_ns.find(name);
        // A benchmark that was filtered out or failed reads as 0, which is why the ratios in main
        // test the divisor first.
        return found == m_ns.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> m_ns;
    std::set<std::string> m_fromMedian;
};

}  // namespace

int main(int argc, char** argv) {
    sys::SetConsoleEcho(false);
    benchmark::Initialize(&argc, argv);
    SideBySideReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // The stored time covers a batch of 1,024 packets; the stream figures below are for one whole
    // stream and stay undivided.
    const double loop = reporter.Ns("BM_PacketLoopSmallPacket") / kPacketsPerRun;
    const double copy = reporter.Ns("BM_MemcpySmallPacket") / kPacketsPerRun;
    const double ring = reporter.Ns("BM_ReceiveIntoInputRing");
    const double plain = reporter.Ns("BM_ReceivePlainRecv");
    std::printf(
        "\nsmall packet (67 bytes), per packet: packet loop %.1f ns, memcpy %.1f ns (loop = %.1f x memcpy)\n",
        loop, copy, copy > 0 ? loop / copy : 0.0);
    std::printf("2 MB loopback stream: into the input ring %.3f ms, plain recv loop %.3f ms (ratio %.2f)\n",
                ring / 1e6, plain / 1e6, plain > 0 ? ring / plain : 0.0);
    // Left out when the paired benchmark gave no samples. These figures are in seconds, hence the
    // factor 1e3 to milliseconds, where the lines above divide nanoseconds by 1e6.
    if (!g_pairs.ratio.empty()) {
        const double ringMedian = Quantile(g_pairs.ring, 0.5), plainMedian = Quantile(g_pairs.plain, 0.5);
        std::printf(
            "2 MB loopback stream in %zu alternating pairs: ring %.3f ms, plain recv %.3f ms (medians), "
            "ratio of "
            "medians %.2f, pair ratios p10 %.2f, median %.2f, p90 %.2f\n",
            g_pairs.ratio.size(), ringMedian * 1e3, plainMedian * 1e3,
            plainMedian > 0 ? ringMedian / plainMedian : 0.0, Quantile(g_pairs.ratio, 0.1),
            Quantile(g_pairs.ratio, 0.5), Quantile(g_pairs.ratio, 0.9));
    }
    benchmark::Shutdown();
    return 0;
}
