// Settings (placeholder until the settings land).
#include "SettingData.h"

#include "system/KeyValueStore.h"

bool SettingData::Get(const std::string& key) {
    return sys::KeyValueStore::Shared().GetString(key) == "true";
}

void SettingData::Set(const std::string& key, bool value) {
    sys::KeyValueStore::Shared().SetString(key, value ? "true" : "false");
    sys::KeyValueStore::Shared().Flush();
}

std::string SettingData::GetStr(const std::string& key, const std::string& fallback) {
    return sys::KeyValueStore::Shared().GetString(key, fallback);
}
