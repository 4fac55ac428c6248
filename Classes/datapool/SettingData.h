// Named settings over the engine's key/value store. (Foundation placeholder: reads and stores booleans.)
#pragma once

#include <string>

class SettingData {
public:
    static inline const std::string SOUND = "Sound";
    static inline const std::string AUDIO = "Audio";
    static inline const std::string BACKGROUND = "BackGround";
    static inline const std::string SELECTSERVER = "ServerId";

    static void Init() {}
    // True exactly when the stored text is "true".
    static bool Get(const std::string& key);
    // Stores "true" or "false" and flushes the store.
    static void Set(const std::string& key, bool value);
    static std::string GetStr(const std::string& key, const std::string& fallback = "");
};
