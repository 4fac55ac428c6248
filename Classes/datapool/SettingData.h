// The player's local choices and a few version and server records, kept in the key/value store.
#pragma once

#include <string>

// No state of its own: every read goes to the store and every change is flushed at once.
// Truth values are stored as the texts "true" and "false".
class SettingData {
public:
    static inline const std::string EXIT_CONFIG = "EXIT_CONFIG";  // first-start marker
    static inline const std::string SOUND = "Sound";
    static inline const std::string AUDIO = "Audio";
    static inline const std::string BLANKSCREEN = "BlankScreen";
    static inline const std::string NIGHT = "Night";
    static inline const std::string SAVE_PASSWORD = "SAVE_PASSWORD";
    static inline const std::string AUTO_LOGIN = "AUTO_LOGIN";
    static inline const std::string BACKGROUND = "BackGround";
    static inline const std::string AUTO_FIGHT = "AutoFight";
    static inline const std::string ACCOUNT = "ACCOUNT";
    // Always empty: the client stores no password.
    static inline const std::string PASSWORD = "PASSWORD";
    static inline const std::string IP = "Ip";
    static inline const std::string Name = "Name";
    static inline const std::string CURRENT_VERSION = "current-version-code";
    static inline const std::string DOWNLOADED_VERSION = "downloaded-version-code";
    static inline const std::string BIN_VERSION = "BinVersion";
    static inline const std::string AUTO_SERVER = "auto_server";
    static inline const std::string RECENT_SERVER = "recent_server";
    static inline const std::string HEAD_ID = "head_ID";
    static inline const std::string WINDOW_FRAME_RADIO = "windowFrameRadio";
    static inline const std::string SELECTSERVER = "ServerId";

    // The resource version a fresh or replaced application starts from.
    static inline const std::string kBaseResourceVersion = "0.9.0";

    // Start-up pass: first-start values, the per-start reset, the application-version check.
    static void Init();

    // True exactly when the stored text is "true"; a missing key is false.
    static bool Get(const std::string& key);
    // Stores the truth value and flushes; "Sound" and "Audio" also pause or resume music or effects.
    static void Set(const std::string& key, bool value);
    // Stores the text and flushes; choosing a server ("ServerId") turns "auto_server" off.
    static void SetStr(const std::string& key, const std::string& value);
    // The stored text; "2" for a missing key, "" for an empty key.
    static std::string GetString(const std::string& key);
    // The stored text or the fallback.
    static std::string GetStr(const std::string& key, const std::string& fallback = "");

    static std::string GetSelectServer();
    static std::string GetRecentServer();
    static std::string GetLoaclUserName();
    static std::string GetLoaclUserAccount();
    static std::string GetLoaclUserPassword();
    static std::string GetIp();

    // Files the server as the most recently entered one; keeps the last four, newest first.
    static void onEnterServer(int serverId);
};
