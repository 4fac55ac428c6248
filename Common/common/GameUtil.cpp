// Bit flags, sleeping and thread ids of the shared code.
#include "GameUtil.h"

#include <sys/select.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "Assert.h"

namespace {

// Provides range-checked bit flags, a sleep that outlasts signals, and the kernel's thread id.
// Both flag functions ask this check first, because shifting a 32-bit value by a negative amount
// or by 32 or more is undefined.
bool ValidBit(int bit) {
    if (bit >= 0 && bit <= 31) return true;
    try {
        // An int thrown by the assertion is swallowed below, so the caller just gets false.
        __assert__("GameUtil.cpp", __LINE__, __PRETTY_FUNCTION__, "0");
    } catch (int) {
    }
    return false;
}

}  // namespace

bool IsUpdateFlagSet(unsigned mask, int bit) {
    if (!ValidBit(bit)) return false;
    return (mask & (1u << bit)) != 0;
}

void SetUpdateFlag(unsigned& mask, int bit, bool on) {
    if (!ValidBit(bit)) return;
    if (on) {
        mask |= 1u << bit;
    } else {
        mask &= ~(1u << bit);
    }
}

void MySleep(unsigned ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::microseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return;
        // Whole seconds and the remainder go in separately: 2500 ms starts as at most 2 s and
        // 500000 us.
        timeval wait{static_cast<time_t>(left.count() / 1000000),
                     static_cast<suseconds_t>(left.count() % 1000000)};
        if (::select(0, nullptr, nullptr, nullptr, &wait) == 0 || errno != EINTR) return;
    }
}

unsigned long MyGetCurrentThreadID() {
    return static_cast<unsigned long>(::syscall(SYS_gettid));
}
