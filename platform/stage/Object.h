// Reference-counted base of every stage object, the per-frame release pool and live counts per class.
#pragma once

#include <cassert>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace stage {

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void Retain() { ++m_refs; }
    // Drops one reference; the object is deleted when none is left. Inline: every counted pointer
    // that goes calls it, thousands of times a frame.
    void Release() {
        assert(m_refs > 0 && "released more often than retained");
        if (--m_refs == 0) delete this;
    }
    // Hands one reference to the release pool, which drops it at the end of the frame.
    Object* Autorelease();
    int RefCount() const { return m_refs; }

    // Name used for live counts: the one the most derived constructor gave to TrackAs.
    virtual const char* ClassName() const { return m_tracked ? m_tracked : "Object"; }

    // Live objects by class name (tests check that a torn-down screen leaves none).
    static std::map<std::string, int> LiveCounts();
    static int LiveCount(const std::string& className);
    static int LiveTotal();

protected:
    virtual ~Object();
    // Counts the object under its class name; every class calls it in its constructor, so the
    // most derived one wins. The name is a literal: it is kept, and its address finds the count.
    void TrackAs(const char* className);

private:
    int m_refs = 1;
    const char* m_tracked = nullptr;
    int* m_count = nullptr;  // m_tracked's live count, kept so destruction looks nothing up
};

// Drops the references handed over by Autorelease; drained once per frame by the stage.
class ReleasePool {
public:
    static ReleasePool& Shared();
    void Add(Object* object) { m_objects.push_back(object); }
    void Drain();
    std::size_t Size() const { return m_objects.size(); }

private:
    std::vector<Object*> m_objects;
};

// Owning smart pointer over the intrusive count.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(T* object) : m_object(object) {  // NOLINT: implicit from raw pointer retains
        if (m_object) m_object->Retain();
    }
    Ptr(const Ptr& other) : Ptr(other.m_object) {}
    Ptr(Ptr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U>
    Ptr(const Ptr<U>& other) : Ptr(other.Get()) {}
    ~Ptr() { Reset(); }

    Ptr& operator=(Ptr other) {
        std::swap(m_object, other.m_object);
        return *this;
    }

    void Reset() {
        if (m_object) std::exchange(m_object, nullptr)->Release();
    }
    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const Ptr& other) const { return m_object == other.m_object; }
    bool operator!=(const Ptr& other) const { return m_object != other.m_object; }

private:
    T* m_object = nullptr;
};

// Creates an object owned by the release pool: it lives until the frame ends unless retained.
template <class T, class... Args>
T* Create(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->Autorelease();
    return object;
}

}  // namespace stage
