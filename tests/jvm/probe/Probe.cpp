// Test-only natives built into the probe copy of the library (never into libgame.so).
#include <jni.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "DataPool.h"
#include "Game.h"
#include "GameLog.h"
#include "MainGame.h"
#include "MainTick.h"
#include "ServerListData.h"
#include "SettingData.h"
#include "host/JniBackend.h"
#include "main.h"
#include "stage/Stage.h"
#include "system/Audio.h"
#include "system/Console.h"
#include "system/FileUtils.h"
#include "system/KeyValueStore.h"

extern "C" void Java_com_sarvane_game_DesktopRenderer_release(JNIEnv*, jclass);

namespace {

std::vector<std::string> g_steps;
std::unique_ptr<sys::ConsoleCapture> g_console;

using Ints = std::vector<int>;
using Texts = std::vector<std::string>;
using Wrapper = std::function<std::optional<std::string>(const Ints&, const Texts&)>;

struct Entry {
    std::size_t ints;
    std::size_t texts;
    Wrapper call;
};

// A void wrapper: its result is "no text".
template <class F>
Wrapper Void(F call) {
    return [call](const Ints& i, const Texts& t) {
        call(i, t);
        return std::optional<std::string>();
    };
}

template <class F>
Wrapper Text(F call) {
    return [call](const Ints& i, const Texts& t) { return std::optional<std::string>(call(i, t)); };
}

const std::map<std::string, Entry>& Wrappers() {
    using I = const Ints&;
    using T = const Texts&;
    // clang-format off
    static const std::map<std::string, Entry> wrappers = {
        {"getSdcardPath", {0, 0, Text([](I, T) { return getSdcardPath(); })}},
        {"SDKLogin", {0, 0, Void([](I, T) { SDKLogin(); })}},
        {"isFirstRun", {0, 0, Text([](I, T) { return std::string(isFirstRun() ? "true" : "false"); })}},
        {"copyFileToSDCard", {0, 0, Void([](I, T) { copyFileToSDCard(); })}},
        {"callSetupAPK", {0, 1, Void([](I, T t) { callSetupAPK(t[0]); })}},
        {"getUID", {0, 0, Text([](I, T) { return getUID(); })}},
        {"getUserName", {0, 0, Text([](I, T) { return getUserName(); })}},
        {"GetPhoneMIEI", {0, 0, Text([](I, T) { return GetPhoneMIEI(); })}},
        {"GetPlayerLevel", {1, 0, Void([](I i, T) { GetPlayerLevel(i[0]); })}},
        {"buyGold", {4, 4, Void([](I i, T t) { buyGold(i[0], t[0], t[1], t[2], i[1], t[3], i[2], i[3]); })}},
        {"SubmitExtendData", {2, 3, Void([](I i, T t) { SubmitExtendData(t[0], t[1], i[0], i[1], t[2]); })}},
        {"CreatePlayer", {1, 2, Void([](I i, T t) { CreatePlayer(i[0], t[0], t[1]); })}},
        {"updateErrorDialog", {0, 0, Void([](I, T) { updateErrorDialog(); })}},
        {"playVideo", {0, 1, Void([](I, T t) { playVideo(t[0]); })}},
    };
    // clang-format on
    return wrappers;
}

void Throw(JNIEnv* env, const std::string& message) {
    jclass type = env->FindClass("java/lang/IllegalArgumentException");
    if (type) env->ThrowNew(type, message.c_str());  // our own ASCII text
}

jbyteArray ToBytes(JNIEnv* env, const std::optional<std::string>& text);

// Lines as byte[][] of their UTF-8 bytes: the tests see exactly what the library holds.
jobjectArray ToJava(JNIEnv* env, const std::vector<std::string>& lines) {
    jclass bytesClass = env->FindClass("[B");
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(lines.size()), bytesClass, nullptr);
    env->DeleteLocalRef(bytesClass);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        jbyteArray line = ToBytes(env, lines[i]);
        env->SetObjectArrayElement(array, static_cast<jsize>(i), line);
        env->DeleteLocalRef(line);
    }
    return array;
}

std::string FromBytes(JNIEnv* env, jbyteArray bytes) {
    if (!bytes) return {};
    std::string out(static_cast<std::size_t>(env->GetArrayLength(bytes)), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(out.size()), reinterpret_cast<jbyte*>(out.data()));
    return out;
}

jbyteArray ToBytes(JNIEnv* env, const std::optional<std::string>& text) {
    if (!text) return nullptr;
    jbyteArray bytes = env->NewByteArray(static_cast<jsize>(text->size()));
    env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(text->size()),
                            reinterpret_cast<const jbyte*>(text->data()));
    return bytes;
}

std::string Flag(bool on) {
    return on ? "1" : "0";
}

// The wrapper and its arguments from a Probe call; false (with an exception thrown) when they do not fit.
bool Prepare(JNIEnv* env, jstring name, jintArray ints, jobjectArray texts, const Entry*& entry,
             Ints& numbers, Texts& words) {
    const std::string wrapper = host::FromJavaString(env, name);
    const auto found = Wrappers().find(wrapper);
    if (found == Wrappers().end()) {
        Throw(env, "no wrapper " + wrapper);
        return false;
    }
    numbers.assign(ints ? static_cast<std::size_t>(env->GetArrayLength(ints)) : 0, 0);
    if (!numbers.empty()) env->GetIntArrayRegion(ints, 0, static_cast<jsize>(numbers.size()), numbers.data());
    const jsize textCount = texts ? env->GetArrayLength(texts) : 0;
    for (jsize i = 0; i < textCount; ++i) {
        auto bytes = static_cast<jbyteArray>(env->GetObjectArrayElement(texts, i));
        words.push_back(FromBytes(env, bytes));
        env->DeleteLocalRef(bytes);
    }
    if (numbers.size() != found->second.ints || words.size() != found->second.texts) {
        Throw(env, "wrong argument count for " + wrapper);
        return false;
    }
    entry = &found->second;
    return true;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_sarvane_game_testing_Probe_reset(JNIEnv* env, jclass, jstring settingsFile) {
    Java_com_sarvane_game_DesktopRenderer_release(env, nullptr);
    Game::ReleaseSingleton();
    Game::sm_sdardPath.clear();
    Game::sm_SelectServer = -1;
    GameLog::deleteGameLog();
    stage::Stage::ResetShared();
    sys::AudioEngine::ResetShared();
    sys::FileUtils::ResetShared();
    sys::KeyValueStore::ResetShared();
    const std::string settings = host::FromJavaString(env, settingsFile);
    if (!settings.empty()) sys::KeyValueStore::Shared().Open(settings);
    g_steps.clear();
    Game::SetStepObserver([](const char* step) { g_steps.emplace_back(step); });
    g_console.reset();
    g_console = std::make_unique<sys::ConsoleCapture>();
}

JNIEXPORT void JNICALL Java_com_sarvane_game_testing_Probe_setSetting(JNIEnv* env, jclass, jstring key,
                                                                      jboolean on) {
    SettingData::Set(host::FromJavaString(env, key), on == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_com_sarvane_game_testing_Probe_setContentScale(JNIEnv*, jclass, jfloat factor) {
    stage::Stage::Shared().SetContentScaleFactor(factor);
}

JNIEXPORT void JNICALL Java_com_sarvane_game_testing_Probe_playMusic(JNIEnv* env, jclass, jstring file) {
    sys::AudioEngine::Shared().PlayMusic(host::FromJavaString(env, file), true);
}

JNIEXPORT jobjectArray JNICALL Java_com_sarvane_game_testing_Probe_state(JNIEnv* env, jclass) {
    stage::Stage& stage = stage::Stage::Shared();
    Game* game = Game::GetSingletonPtr();
    MainGame* mainGame = MainGame::GetSingletonPtr();
    const bool tick = game && game->GetMainTick() &&
                      stage.GetScheduler().IsScheduled(game->GetMainTick(), "MainTick::updateLogic");
    const std::vector<std::string> lines = {
        "paused=" + Flag(stage.IsPaused()),
        "animating=" + Flag(stage.IsAnimating()),
        "hasView=" + Flag(stage.HasView()),
        "frameWidth=" + std::to_string(stage.FrameSize().width),
        "frameHeight=" + std::to_string(stage.FrameSize().height),
        "contentScale=" + std::to_string(stage.ContentScaleFactor()),
        "application=" + Flag(stage::Application::Current() != nullptr),
        "game=" + Flag(game != nullptr),
        "tickScheduled=" + Flag(tick),
        "mainState=" + (mainGame ? std::to_string(mainGame->GetGameMainProState()) : std::string("none")),
        "sdPath=" + Game::sm_sdardPath,
        "logFolder=" + GameLog::shareGameLog()->Folder(),
        "logName=" + GameLog::shareGameLog()->BaseName(),
        "musicPaused=" + Flag(sys::AudioEngine::Shared().IsMusicPaused()),
    };
    return ToJava(env, lines);
}

JNIEXPORT jobjectArray JNICALL Java_com_sarvane_game_testing_Probe_takeSteps(JNIEnv* env, jclass) {
    std::vector<std::string> steps;
    steps.swap(g_steps);
    return ToJava(env, steps);
}

JNIEXPORT jobjectArray JNICALL Java_com_sarvane_game_testing_Probe_takeConsole(JNIEnv* env, jclass) {
    std::vector<std::string> lines;
    if (g_console) {
        lines = g_console->Lines();
        g_console->Clear();
    }
    return ToJava(env, lines);
}

JNIEXPORT jbyteArray JNICALL Java_com_sarvane_game_testing_Probe_call(JNIEnv* env, jclass, jstring name,
                                                                      jintArray ints, jobjectArray texts) {
    const Entry* entry = nullptr;
    Ints numbers;
    Texts words;
    if (!Prepare(env, name, ints, texts, entry, numbers, words)) return nullptr;
    return ToBytes(env, entry->call(numbers, words));
}

JNIEXPORT void JNICALL Java_com_sarvane_game_testing_Probe_callMany(JNIEnv* env, jclass, jstring name,
                                                                    jintArray ints, jobjectArray texts,
                                                                    jint times) {
    const Entry* entry = nullptr;
    Ints numbers;
    Texts words;
    if (!Prepare(env, name, ints, texts, entry, numbers, words)) return;
    for (jint i = 0; i < times; ++i) entry->call(numbers, words);
}

JNIEXPORT jbyteArray JNICALL Java_com_sarvane_game_testing_Probe_update(JNIEnv* env, jclass, jstring step,
                                                                        jbyteArray text) {
    const std::string name = host::FromJavaString(env, step);
    const std::string bytes = FromBytes(env, text);
    Game* game = Game::GetSingletonPtr();
    DataPool* pool = DataPool::GetSingletonPtr();
    if (!game || !pool) {
        Throw(env, "update steps need a started game");
        return nullptr;
    }
    if (name == "serverList") {
        return ToBytes(
            env, std::to_string(pool->getServerListData()->loadFromDownload(bytes.data(), bytes.size())));
    }
    if (name == "select") {
        SettingData::SetStr(SettingData::SELECTSERVER, bytes);
        Game::sm_SelectServer = std::atoi(bytes.c_str());
        return ToBytes(env, std::string());
    }
    if (name == "checkBin") return ToBytes(env, std::string(game->CheckBinVersion() ? "1" : "0"));
    if (name == "updateBin") {
        game->CheckBinUpData();
        return ToBytes(env, std::string());
    }
    Throw(env, "no update step " + name);
    return nullptr;
}

JNIEXPORT jbyteArray JNICALL Java_com_sarvane_game_testing_Probe_callOnNewThread(JNIEnv* env, jclass,
                                                                                 jstring name) {
    const std::string wrapper = host::FromJavaString(env, name);
    const auto found = Wrappers().find(wrapper);
    if (found == Wrappers().end() || found->second.ints || found->second.texts) {
        Throw(env, "no argument-less wrapper " + wrapper);
        return nullptr;
    }
    std::optional<std::string> result;
    std::thread worker([&] { result = found->second.call({}, {}); });
    worker.join();
    return ToBytes(env, result);
}

}  // extern "C"
