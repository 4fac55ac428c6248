// Named notifications: observers register for a name, a post calls them at once, in the order
// they registered.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace stage {

class Object;

class Notifier {
public:
    using Handler = std::function<void(Object* payload)>;

    Notifier() = default;
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

    // `observer` is not retained: it removes itself before it goes (nodes do so on their own).
    // Observing a name twice keeps the first registration. A null observer is refused.
    void Observe(Object* observer, const std::string& name, Handler handler);
    void Remove(Object* observer, const std::string& name);
    void RemoveAll(Object* observer);

    // Calls every observer of `name`. Observer and payload are retained during each call. An
    // observer removed during a post is not called again, not even later in the same post; one
    // added during a post is first called by the next post.
    void Post(const std::string& name, Object* payload = nullptr);

    std::size_t ObserverCount(const std::string& name) const;
    void Clear();

private:
    struct Entry {
        Object* observer;  // not owned
        std::string name;
        Handler handler;
        bool removed = false;
    };

    void Compact();

    std::vector<std::shared_ptr<Entry>> m_entries;
    int m_posting = 0;
};

}  // namespace stage
