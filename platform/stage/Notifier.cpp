// Notification observers and synchronous posts.
#include "Notifier.h"

#include <algorithm>

#include "Object.h"
#include "system/Console.h"

namespace stage {

// Keeps registrations in a list and calls the matching handlers directly from Post. Removing only
// marks an entry; Compact erases the marked ones once m_posting shows that no post is running.
// Post loops over its own list of shared entries, so handlers may observe, remove or post again
// meanwhile.
void Notifier::Observe(Object* observer, const std::string& name, Handler handler) {
    if (!observer) {
        sys::ConsoleLog("stage: a null observer of \"%s\" was refused", name.c_str());
        return;
    }
    for (const auto& entry : m_entries) {
        // Entries marked removed do not count as duplicates, so an observer can drop a name and
        // take it again within one post.
        if (!entry->removed && entry->observer == observer && entry->name == name) return;
    }
    auto entry = std::make_shared<Entry>();
    entry->observer = observer;
    entry->name = name;
    entry->handler = std::move(handler);
    m_entries.push_back(std::move(entry));
}

void Notifier::Remove(Object* observer, const std::string& name) {
    for (auto& entry : m_entries) {
        if (entry->observer == observer && entry->name == name) entry->removed = true;
    }
    Compact();
}

void Notifier::RemoveAll(Object* observer) {
    for (auto& entry : m_entries) {
        if (entry->observer == observer) entry->removed = true;
    }
    Compact();
}

void Notifier::Post(const std::string& name, Object* payload) {
    std::vector<std::shared_ptr<Entry>> targets;
    for (const auto& entry : m_entries) {
        if (!entry->removed && entry->name == name) targets.push_back(entry);
    }
    if (targets.empty()) return;
    Ptr<Object> keepPayload(payload);
    // A count, not a flag, since a handler may post too: the inner post goes from 1 to 2 and back,
    // and Compact waits until the outer one reaches 0.
    ++m_posting;
    for (const auto& entry : targets) {
        if (entry->removed) continue;
        // Keeps the observer alive to the end of this pass even if its handler drops the last
        // other reference.
        Ptr<Object> keepObserver(entry->observer);
        Handler call = entry->handler;  // the entry may be dropped while it runs
        if (call) call(payload);
    }
    --m_posting;
    Compact();
}

std::size_t Notifier::ObserverCount(const std::string& name) const {
    return std::count_if(m_entries.begin(), m_entries.end(),
                         [&](const auto& e) { return !e->removed && e->name == name; });
}

void Notifier::Clear() {
    for (auto& entry : m_entries) entry->removed = true;
    Compact();
}

void Notifier::Compact() {
    if (m_posting > 0) return;
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), [](const auto& e) { return e->removed; }),
                    m_entries.end());
}

}  // namespace stage
