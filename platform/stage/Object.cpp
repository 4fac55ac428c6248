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
// from. Two literals of the same text share the named counter. A small table by address sits in
// front of the map, since a few dozen classes make nearly all constructions.
int& CountOf(const char* className) {
    struct Slot {
        const char* name = nullptr;
        int* count = nullptr;
    };
    static thread_local Slot recent[256];  // per thread: filling a slot never races
    Slot& slot = recent[(reinterpret_cast<std::uintptr_t>(className) >> 3) & 255];
    if (slot.name == className) return *slot.count;
    static auto* byAddress = new std::unordered_map<const char*, int*>;
    auto known = byAddress->find(className);
    if (known == byAddress->end()) {
        auto& counts = Counts();
        auto it = counts.find(std::string_view(className));
        if (it == counts.end()) it = counts.emplace(className, 0).first;
        known = byAddress->emplace(className, &it->second).first;
    }
    slot = Slot{className, known->second};
    return *slot.count;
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

void Object::Release() {
    assert(m_refs > 0 && "released more often than retained");
    if (--m_refs == 0) delete this;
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
