// Reference counting, the release pool and live counts.
#include "Object.h"

#include <cassert>
#include <cstdint>
#include <atomic>
#include <new>
#include <thread>
#include <string_view>
#include <unordered_map>

#if defined(__SANITIZE_ADDRESS__)
#define STAGE_POISON_SPARE_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STAGE_POISON_SPARE_BLOCKS 1
#endif
#endif
#ifdef STAGE_POISON_SPARE_BLOCKS
#include <sanitizer/asan_interface.h>
#endif

namespace stage {
namespace {

// Transparent comparison: every node construction and deletion looks names up here, and should
// not build a string each time. Never destroyed: objects that other statics still hold at process
// exit count themselves out after every destructor of this file has run.
std::map<std::string, int, std::less<>>& Counts() {
    static auto* counts = new std::map<std::string, int, std::less<>>;
    return *counts;
}

// Class names are literals that live as long as the program: a name's address finds its counter
// without comparing text, which every construction would otherwise do once per class it derives
// from. Two literals of the same text share the named counter. A table by address sits in front of
// the map, since a few dozen classes make nearly all constructions; the address is spread over the
// table by a multiplicative hash (literals of one file sit close together, and neighbours must not
// evict each other on every construction).
struct RecentName {
    const char* name;
    int* count;
};
constexpr unsigned kRecentBits = 10;
thread_local RecentName t_recent[1u << kRecentBits];  // per thread: filling a slot never races

RecentName& RecentSlot(const char* className) {
    const std::uint64_t spread = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(className)) *
                                 0x9E3779B97F4A7C15ull;
    return t_recent[spread >> (64 - kRecentBits)];
}

// Out of line, so the common case above keeps no registers to save.
__attribute__((noinline)) int& CountOfMissed(const char* className) {
    static auto* byAddress = new std::unordered_map<const char*, int*>;
    auto known = byAddress->find(className);
    if (known == byAddress->end()) {
        auto& counts = Counts();
        auto it = counts.find(std::string_view(className));
        if (it == counts.end()) it = counts.emplace(className, 0).first;
        known = byAddress->emplace(className, &it->second).first;
    }
    RecentSlot(className) = RecentName{className, known->second};
    return *known->second;
}

int& CountOf(const char* className) {
    const RecentName& slot = RecentSlot(className);
    return slot.name == className ? *slot.count : CountOfMissed(className);
}

// Freed object blocks by size class (16 bytes apart, up to 512). The lists sit outside the blocks,
// so a block waiting here can be poisoned whole under the address sanitizer: an object used after
// its release is reported even though its memory was not given back. Objects are made and freed
// on several threads (a worker's callbacks), hence the lock: a spin lock, since it is held for a
// push or a pop and a mutex's calls cost more than the rest of a take. Never destroyed: objects
// that other statics hold are freed at exit, after this file's statics may be gone.
class BlockPool {
public:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kLargest = 512;

    static BlockPool& Shared() {
        static auto* pool = new BlockPool;
        return *pool;
    }
    static bool Pooled(std::size_t size) { return size != 0 && size <= kLargest; }
    static std::size_t ClassOf(std::size_t size) { return (size - 1) / kGrain; }
    static std::size_t BlockSize(std::size_t size) { return (ClassOf(size) + 1) * kGrain; }

    void* Take(std::size_t size) {
        std::vector<void*>& spare = m_spare[ClassOf(size)];
        void* block = nullptr;
        {
            Guard guard(m_busy);
            if (!spare.empty()) {
                block = spare.back();
                spare.pop_back();
            }
        }
        if (!block) return ::operator new(BlockSize(size));
#ifdef STAGE_POISON_SPARE_BLOCKS
        ASAN_UNPOISON_MEMORY_REGION(block, BlockSize(size));
#endif
        return block;
    }

    void Put(void* block, std::size_t size) {
#ifdef STAGE_POISON_SPARE_BLOCKS
        ASAN_POISON_MEMORY_REGION(block, BlockSize(size));
#endif
        Guard guard(m_busy);
        m_spare[ClassOf(size)].push_back(block);
    }

    std::size_t Spare() {
        Guard guard(m_busy);
        std::size_t total = 0;
        for (const auto& spare : m_spare) total += spare.size();
        return total;
    }

private:
    class Guard {
    public:
        explicit Guard(std::atomic<bool>& busy) : m_busy(busy) {
            while (m_busy.exchange(true, std::memory_order_acquire)) std::this_thread::yield();
        }
        ~Guard() { m_busy.store(false, std::memory_order_release); }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        std::atomic<bool>& m_busy;
    };

    std::atomic<bool> m_busy{false};
    std::vector<void*> m_spare[kLargest / kGrain];
};

}  // namespace

void* Object::operator new(std::size_t size) {
    if (!BlockPool::Pooled(size)) return ::operator new(size);
    return BlockPool::Shared().Take(size);
}

void Object::operator delete(void* block, std::size_t size) {
    if (!block) return;
    if (!BlockPool::Pooled(size)) {
        ::operator delete(block);
        return;
    }
    BlockPool::Shared().Put(block, size);
}

std::size_t Object::SpareBlocks() { return BlockPool::Shared().Spare(); }

Object::Object() { TrackAs("Object"); }

Object::~Object() {
    if (m_count) --*m_count;
}

void Object::TrackAs(const char* className) {
    if (m_count) --*m_count;
    m_tracked = className;
    m_count = &CountOf(className);
    ++*m_count;
}

Object* Object::Autorelease() {
    ReleasePool::Shared().Add(this);
    return this;
}

std::map<std::string, int> Object::LiveCounts() {
    std::map<std::string, int> live;
    for (const auto& [name, count] : Counts()) {
        if (count != 0) live[name] = count;
    }
    return live;
}

int Object::LiveCount(const std::string& className) {
    auto it = Counts().find(className);
    return it == Counts().end() ? 0 : it->second;
}

int Object::LiveTotal() {
    int total = 0;
    for (const auto& entry : Counts()) total += entry.second;
    return total;
}

ReleasePool& ReleasePool::Shared() {
    static ReleasePool pool;
    return pool;
}

void ReleasePool::Drain() {
    // A release may autorelease more objects; those wait for the next drain. The two lists trade
    // buffers instead of growing a fresh one each frame; a drain started by a release (nested)
    // takes a list of its own.
    // The spare list is never destroyed: a drain also runs from destructors at exit, after the
    // thread's and the file's own objects may be gone. The pool is one for the process.
    static std::vector<Object*>& spare = *new std::vector<Object*>();
    static bool draining = false;
    std::vector<Object*> own;
    const bool nested = draining;
    std::vector<Object*>& objects = nested ? own : spare;
    draining = true;
    objects.swap(m_objects);
    for (Object* object : objects) object->Release();
    objects.clear();
    if (!nested) draining = false;
}

}  // namespace stage
