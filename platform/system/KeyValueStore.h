// The engine's persistent string dictionary, kept in one file that is replaced atomically.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace sys {

class KeyValueStore {
public:
    // The process-wide store; it lives in the writable folder until Open names another file.
    static KeyValueStore& Shared();
    // Forgets the shared store's contents and file (tests start clean).
    static void ResetShared();

    // Uses this file from now on and loads what it holds (a missing file is an empty store).
    void Open(const std::string& path);
    const std::string& Path() const { return m_path; }

    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetString(const std::string& key, const std::string& value);
    bool Has(const std::string& key) const { return m_values.count(key) != 0; }
    void Remove(const std::string& key);

    // Writes the whole store to a temporary file and renames it over the store file, so a crash
    // leaves either the old or the new content. Returns false when the file could not be written.
    bool Flush();

    // Test seam: called after the temporary file is complete and before the rename; returning
    // false stops there, as a crash at that moment would.
    static void SetBeforeRenameHook(std::function<bool()> hook);

private:
    void Load();

    std::string m_path;
    std::map<std::string, std::string> m_values;
    bool m_opened = false;
};

}  // namespace sys
