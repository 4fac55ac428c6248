// Allocation counting: the program's operator new and delete, counting per thread while asked to.
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
// Replaces global new and delete with malloc and free, and raises a per-thread tally while a
// counter lives on that thread. The tally is never reset: a counter keeps its starting value and
// reports the difference, so it belongs to one thread.
thread_local long t_allocations = 0;
// A depth, not a flag: when an inner counter ends, 2 drops to 1 and the outer one still counts.
thread_local int t_counting = 0;

void* Allocate(std::size_t size) {
    if (t_counting > 0) ++t_allocations;
    // malloc(0) may return null, which would pass for exhausted memory, so zero asks for one byte.
    void* memory = std::malloc(size ? size : 1);
    if (!memory) throw std::bad_alloc();
    return memory;
}
}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace testenv {

AllocationCounter::AllocationCounter() : m_start(t_allocations) {
    ++t_counting;
}
AllocationCounter::~AllocationCounter() {
    --t_counting;
}
long AllocationCounter::Count() const {
    return t_allocations - m_start;
}

}  // namespace testenv
