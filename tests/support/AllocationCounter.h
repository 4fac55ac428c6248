// Counts the heap allocations the current thread makes while a counter is alive.
#pragma once

namespace testenv {

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // Allocations by operator new on this thread since the counter was made.
    long Count() const;

private:
    long m_start;
};

}  // namespace testenv
