// Bench helper: the frame budget the figures are measured against, a run's time in nanoseconds,
// and the wire frame of a packet.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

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

}  // namespace benchkit
