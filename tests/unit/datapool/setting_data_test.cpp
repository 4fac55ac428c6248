// Settings: first start, the version reset, server history, the server choice and the empty password.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "SettingData.h"
#include "TestEnv.h"
#include "system/KeyValueStore.h"

namespace {

class SettingDataTest : public testenv::CleanTest {
protected:
    sys::KeyValueStore& Store() { return sys::KeyValueStore::Shared(); }

    // What a new process would read: the shared store dropped and opened again from its file.
    std::string Reloaded(const std::string& key) {
        sys::KeyValueStore fresh;
        fresh.Open(m_dir.File("settings.kv"));
        return fresh.GetString(key, "<missing>");
    }

    void Seed(const std::vector<std::pair<std::string, std::string>>& values) {
        for (const auto& [key, value] : values) Store().SetString(key, value);
        ASSERT_TRUE(Store().Flush());
    }
};

TEST_F(SettingDataTest, FreshStoreHoldsTheFirstStartValuesOnDisk) {
    SettingData::Init();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"EXIT_CONFIG", "true"},
        {"Sound", "true"},
        {"Audio", "true"},
        {"BlankScreen", "true"},
        {"Night", "true"},
        {"SAVE_PASSWORD", "true"},
        {"AUTO_LOGIN", "true"},
        {"BackGround", "true"},
        {"AutoFight", "false"},
        {"ACCOUNT", ""},
        {"PASSWORD", ""},
        {"Ip", "127.0.0.1"},
        {"Name", ""},
        {"current-version-code", "0.9.0"},
        {"downloaded-version-code", ""},
        {"BinVersion", "1.11.0"},
        {"auto_server", "true"},
        {"recent_server", ""},
        {"head_ID", "2"},
        {"windowFrameRadio", "1.0"},
        {"ServerId", ""},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(Reloaded(key), value) << key;

    EXPECT_TRUE(SettingData::Get(SettingData::SOUND));
    EXPECT_FALSE(SettingData::Get(SettingData::AUTO_FIGHT));
    EXPECT_EQ(SettingData::GetString(SettingData::HEAD_ID), "2");
    EXPECT_EQ(SettingData::GetRecentServer(), "");
    EXPECT_EQ(SettingData::GetIp(), "127.0.0.1");
}

TEST_F(SettingDataTest, LaterStartsKeepThePlayersChoicesAndClearTheDownloadedVersion) {
    SettingData::Init();
    SettingData::Set(SettingData::SOUND, false);
    SettingData::SetStr(SettingData::HEAD_ID, "5");
    SettingData::SetStr("current-version-code", "1.0.3");
    SettingData::SetStr("downloaded-version-code", "1.0.4");

    SettingData::Init();
    EXPECT_EQ(Reloaded("Sound"), "false");
    EXPECT_EQ(Reloaded("head_ID"), "5");
    EXPECT_EQ(Reloaded("current-version-code"), "1.0.3");
    EXPECT_EQ(Reloaded("downloaded-version-code"), "");
}

TEST_F(SettingDataTest, AnotherApplicationVersionResetsOnlyTheTwoVersionKeys) {
    const std::vector<std::pair<std::string, std::string>> kept = {
        {"EXIT_CONFIG", "true"}, {"Sound", "false"},     {"ServerId", "12"},
        {"recent_server", "3|4"}, {"head_ID", "7"},      {"auto_server", "false"},
    };
    Seed(kept);
    Seed({{"BinVersion", "1.10.2"}, {"current-version-code", "1.10.9"}});

    SettingData::Init();
    EXPECT_EQ(Reloaded("BinVersion"), "1.11.0");
    EXPECT_EQ(Reloaded("current-version-code"), "0.9.0");
    for (const auto& [key, value] : kept) EXPECT_EQ(Reloaded(key), value) << key;
    EXPECT_EQ(Reloaded("AutoFight"), "<missing>") << "first-start values are not written again";
}

TEST_F(SettingDataTest, SameApplicationVersionKeepsTheResourceVersion) {
    Seed({{"EXIT_CONFIG", "true"}, {"BinVersion", "1.11.0"}, {"current-version-code", "1.0.7"}});
    SettingData::Init();
    EXPECT_EQ(Reloaded("current-version-code"), "1.0.7");
}

TEST_F(SettingDataTest, EnteredServersKeepTheLastFourNewestFirst) {
    struct Case {
        std::string before;
        int id;
        std::string after;
    };
    const Case cases[] = {
        {"", 4, "4"},
        {"4", 4, "4"},
        {"7|3|9|2", 9, "9|7|3|2"},
        {"9|7|3|2", 5, "5|9|7|3"},
        {"||7||3|", 1, "1|7|3"},
        {"1|2|3|4|5|6", 6, "6|1|2|3"},
    };
    for (const Case& c : cases) {
        Seed({{"recent_server", c.before}});
        SettingData::onEnterServer(c.id);
        EXPECT_EQ(Reloaded("recent_server"), c.after) << "\"" << c.before << "\" + " << c.id;
    }

    // The documented sequence, step by step.
    Seed({{"recent_server", "7|3|9|2"}});
    SettingData::onEnterServer(9);
    SettingData::onEnterServer(5);
    EXPECT_EQ(SettingData::GetRecentServer(), "5|9|7|3");
}

TEST_F(SettingDataTest, ChoosingAServerTurnsAutomaticChoiceOff) {
    SettingData::Init();
    ASSERT_TRUE(SettingData::Get("auto_server"));
    SettingData::SetStr("Name", "Orla");
    EXPECT_TRUE(SettingData::Get("auto_server")) << "other keys leave it alone";

    SettingData::SetStr(SettingData::SELECTSERVER, "12");
    EXPECT_FALSE(SettingData::Get("auto_server"));
    EXPECT_EQ(Reloaded("auto_server"), "false");
    EXPECT_EQ(SettingData::GetSelectServer(), "12");
    EXPECT_EQ(Reloaded("ServerId"), "12");
}

TEST_F(SettingDataTest, PasswordNeverHoldsAPassword) {
    SettingData::Init();
    SettingData::SetStr(SettingData::PASSWORD, "hunter2");
    EXPECT_EQ(SettingData::GetLoaclUserPassword(), "");
    EXPECT_EQ(Reloaded("PASSWORD"), "");
    EXPECT_EQ(m_dir.Read("settings.kv").find("hunter2"), std::string::npos);

    // A store written by an older client is cleaned at start.
    Seed({{"PASSWORD", "letmein"}});
    SettingData::Init();
    EXPECT_EQ(Reloaded("PASSWORD"), "");
    EXPECT_EQ(m_dir.Read("settings.kv").find("letmein"), std::string::npos);
}

TEST_F(SettingDataTest, ReadsOfMissingAndOddValues) {
    Seed({{"a", "TRUE"}, {"b", "1"}, {"c", "true"}, {"t", "text"}});
    EXPECT_FALSE(SettingData::Get("a"));
    EXPECT_FALSE(SettingData::Get("b"));
    EXPECT_TRUE(SettingData::Get("c"));
    EXPECT_FALSE(SettingData::Get("missing"));

    EXPECT_EQ(SettingData::GetString("t"), "text");
    EXPECT_EQ(SettingData::GetString("missing"), "2");
    EXPECT_EQ(SettingData::GetString(""), "");
    EXPECT_EQ(SettingData::GetSelectServer(), "");
    EXPECT_EQ(SettingData::GetLoaclUserName(), "");
    EXPECT_EQ(SettingData::GetLoaclUserAccount(), "");
}

TEST_F(SettingDataTest, EveryChangeIsOnDiskAtOnce) {
    SettingData::Set("Night", false);
    EXPECT_EQ(Reloaded("Night"), "false");
    SettingData::SetStr("windowFrameRadio", "1.5");
    EXPECT_EQ(Reloaded("windowFrameRadio"), "1.5");
    SettingData::onEnterServer(8);
    EXPECT_EQ(Reloaded("recent_server"), "8");
}

}  // namespace
