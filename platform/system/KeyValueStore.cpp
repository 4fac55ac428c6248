// Key/value store: tab-separated escaped lines, written to a temporary file and renamed into place.
#include "KeyValueStore.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include <unistd.h>

#include "Console.h"
#include "FileUtils.h"

namespace sys {
namespace {

// Keeps string pairs in memory and moves them to and from one file. Open empties the map and loads
// the file; GetString, SetString and Remove touch only the map, so a change reaches the disk only
// through Flush. Escape and Unescape must stay exact opposites, because they keep tabs and line
// ends inside a text apart from the separators. No lock is taken around the map or this hook, so
// callers must not use them from two threads at once.
std::function<bool()> g_beforeRename;

std::string Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

// Reads left to right and takes each backslash together with the character after it, so an escaped
// backslash followed by t gives a backslash and a t, not a tab. An unknown escape yields its
// second character, and a lone backslash at the end is kept.
std::string Unescape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\' && i + 1 < text.size()) {
            char n = text[++i];
            c = n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        }
        out += c;
    }
    return out;
}

std::unique_ptr<KeyValueStore>& SharedSlot() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

}  // namespace

// The path is fixed when the store is first made; a later change of the writable folder does not
// move it.
KeyValueStore& KeyValueStore::Shared() {
    auto& slot = SharedSlot();
    if (!slot) {
        slot = std::make_unique<KeyValueStore>();
        slot->Open(FileUtils::Shared().WritablePath() + "settings.kv");
    }
    return *slot;
}

void KeyValueStore::ResetShared() { SharedSlot().reset(); }

void KeyValueStore::SetBeforeRenameHook(std::function<bool()> hook) { g_beforeRename = std::move(hook); }

// Values set but not flushed are lost here, also when the same path is opened again.
void KeyValueStore::Open(const std::string& path) {
    m_path = path;
    m_values.clear();
    m_opened = true;
    Load();
}

void KeyValueStore::Load() {
    std::ifstream in(m_path, std::ios::binary);
    if (!in) return;
    std::string line;
    while (std::getline(in, line)) {
        // Escape leaves no raw tab in a key, so the first tab is the separator. When a key occurs
        // twice, the later line wins.
        size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;  // a damaged line costs only itself
        m_values[Unescape(line.substr(0, tab))] = Unescape(line.substr(tab + 1));
    }
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? fallback : it->second;
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) { m_values[key] = value; }

void KeyValueStore::Remove(const std::string& key) { m_values.erase(key); }

bool KeyValueStore::Flush() {
    if (!m_opened || m_path.empty()) return false;
    std::ostringstream body;
    for (const auto& [key, value] : m_values) body << Escape(key) << '\t' << Escape(value) << '\n';
    const std::string text = body.str();
    // A temporary name of this writer alone: two writers of one store never interleave in one file;
    // the rename decides whose complete content stays.
    static std::atomic<unsigned> s_writes{0};
    const std::string temp = m_path + ".tmp." + std::to_string(::getpid()) + "." +
                             std::to_string(s_writes.fetch_add(1, std::memory_order_relaxed));

    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        ConsoleLog("key/value store: cannot write %s", temp.c_str());
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // The call stands before "&& ok" so that it runs even after an earlier failure; in the same
    // way fclose below releases the file in every case.
    ok = std::fflush(f) == 0 && ok;
    // The bytes must be on the disk before the rename, or a power loss could leave the new name on
    // an incomplete file.
    ok = ::fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        std::remove(temp.c_str());
        ConsoleLog("key/value store: write of %s failed", temp.c_str());
        return false;
    }
    // The temporary file stays behind here, as it would after a real crash.
    if (g_beforeRename && !g_beforeRename()) return false;
    if (std::rename(temp.c_str(), m_path.c_str()) != 0) {
        std::remove(temp.c_str());
        ConsoleLog("key/value store: cannot replace %s", m_path.c_str());
        return false;
    }
    return true;
}

}  // namespace sys
