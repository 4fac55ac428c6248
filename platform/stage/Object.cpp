// Reference counting, the release pool and live counts.
#include "Object.h"

#include <cassert>
#include <cstdint>
#include <string_view>
#include <unordered_map>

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

}  // namespace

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
