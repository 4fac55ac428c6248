// The library's border with the Java host: the exported entry points and the wrappers of the host's
// static methods (each falls back to its neutral result when the host lacks it).
#include "main.h"

#include <jni.h>

#include <memory>
#include <vector>

#include "Game.h"
#include "GameApplication.h"
#include "GameLog.h"
#include "ResourceCheck.h"
#include "SdkHandler.h"
#include "SendPacket.h"
#include "SoundSystem.h"
#include "host/HostCalls.h"
#include "host/JniBackend.h"
#include "stage/Stage.h"
#include "system/Console.h"

namespace {

using host::Arg;

constexpr const char* kSourceName = "jni/hellocpp/main";
constexpr const char* kHostClass = "com/sarvane/game/game";

// Global reference to the host class, taken once the library is loaded; lives for the process.
jclass g_hostClass = nullptr;

// The one application object, made by the renderer start-up. It lives for the process and is never
// destroyed at exit (the VM may be gone by then); the renderer's release deletes it in an orderly way.
GameApplication* g_application = nullptr;

host::Result Call(const char* method, const char* signature, std::vector<Arg> args, int line) {
    host::Result result = host::CurrentBackend().CallStatic(method, signature, args);
    if (!result.found) sys::ConsoleLog("%s %d: error to get methodInfo", kSourceName, line);
    return result;
}

std::string CallText(const char* method, int line) {
    host::Result result = Call(method, "()Ljava/lang/String;", {}, line);
    return result.found ? result.text : std::string();
}

void PauseMusic(bool pause) {
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->pauseBackgroundMusic(pause);
}

}  // namespace

// ---- Exported to the host ----

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    host::KeepJavaVm(vm);
    jclass previous = g_hostClass;
    if (JNIEnv* env = host::CurrentEnv()) {
        jclass local = env->FindClass(kHostClass);
        if (host::ClearPendingException(env, false) || !local) {
            sys::ConsoleLog("JNI_OnLoad: host class %s not found; host calls get their neutral results",
                            kHostClass);
            g_hostClass = nullptr;
        } else {
            g_hostClass = static_cast<jclass>(env->NewGlobalRef(local));
            env->DeleteLocalRef(local);
        }
        host::SetBackend(std::make_unique<host::JniBackend>(g_hostClass));
        if (previous) env->DeleteGlobalRef(previous);
    }
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_sarvane_game_game_pauseGame(JNIEnv*, jclass) {
    sys::ConsoleLog("Java_com_sarvane_game_game_pauseGame");
    GAME_LOG(1, "pauseGame.............");
    stage::Stage& stage = stage::Stage::Shared();
    if (stage.IsPaused()) return;
    sys::ConsoleLog("----------------------------pauseGame-------------start--------");
    stage.StopAnimation();
    PauseMusic(true);
    stage.Pause();
    sys::ConsoleLog("----------------------------pauseGame--------------end-------");
}

JNIEXPORT void JNICALL Java_com_sarvane_game_game_resumeGame(JNIEnv*, jclass) {
    sys::ConsoleLog("Java_com_sarvane_game_game_resumeGame");
    GAME_LOG(1, "resumeGame.............");
    stage::Stage& stage = stage::Stage::Shared();
    if (!stage.IsPaused()) return;
    sys::ConsoleLog("---------------------resumeGame-----------start----------------");
    stage.Resume();
    stage.StartAnimation();
    PauseMusic(false);
    sys::ConsoleLog("---------------------resumeGame-----------end----------------");
}

JNIEXPORT void JNICALL Java_com_sarvane_game_game_exit(JNIEnv*, jclass) {
    sys::ConsoleLog("Java_com_sarvane_game_game_nativeexit");
    GAME_LOG(1, "Exit.............");
    SendLogicPacket::ASKCloseGame();
}

JNIEXPORT void JNICALL Java_com_sarvane_game_game_firstFinish(JNIEnv*, jclass) {
    if (ResourceCheck* check = ResourceCheck::GetSingletonPtr()) check->onSuccess();
}

JNIEXPORT void JNICALL Java_com_sarvane_game_game_setPercent(JNIEnv*, jclass, jint percent) {
    if (ResourceCheck* check = ResourceCheck::GetSingletonPtr()) check->onProgress(percent);
}

JNIEXPORT void JNICALL Java_com_sarvane_game_game_setSdkLoginStatus(JNIEnv*, jclass, jint status) {
    sys::ConsoleLog("Java_com_sarvane_game_game_setSdkLoginStatus");
    GAME_LOG(1, "setSdkLoginStatus.............");
    SdkHandler::SetSdkLoginStatus(status != 0);
}

JNIEXPORT void JNICALL Java_com_sarvane_game_game_LoginGame(JNIEnv*, jclass) {
    sys::ConsoleLog("Java_com_sarvane_game_game_LoginGame");
    GAME_LOG(1, "LoginGame.............");
    SdkHandler::loginPressDown();
}

// The desktop renderer names the server-list host before start-up (play and the tests pass their own
// server's); false when the address is refused and the build's default stays.
JNIEXPORT jboolean JNICALL Java_com_sarvane_game_DesktopRenderer_setServerListHost(JNIEnv* env, jclass,
                                                                                   jstring address) {
    if (!address) return JNI_FALSE;
    const char* text = env->GetStringUTFChars(address, nullptr);
    if (!text) return JNI_FALSE;
    const bool accepted = Game::setServerListHost(text);
    env->ReleaseStringUTFChars(address, text);
    return accepted ? JNI_TRUE : JNI_FALSE;
}

// The renderer start-up entry, called by the host's renderer with the surface size once its surface
// exists. A recreated surface finds the view in place and changes nothing.
JNIEXPORT void JNICALL Java_com_sarvane_game_DesktopRenderer_surfaceCreated(JNIEnv*, jclass, jint width,
                                                                            jint height) {
    stage::Stage& stage = stage::Stage::Shared();
    if (stage.HasView()) return;
    stage.SetFrameSize(static_cast<float>(width), static_cast<float>(height));
    if (!g_application) g_application = new GameApplication();
    const std::string path = getSdcardPath();
    sys::ConsoleLog("main set sdpath is: %s", path.c_str());
    Game::sm_sdardPath = path;
    g_application->Run();
}

// The renderer's frame: one stage step of dt seconds.
JNIEXPORT void JNICALL Java_com_sarvane_game_DesktopRenderer_drawFrame(JNIEnv*, jclass, jfloat dt) {
    stage::Stage::Shared().Step(dt >= 0.0f ? dt : 0.0f);  // also turns NaN into 0
}

JNIEXPORT void JNICALL Java_com_sarvane_game_DesktopRenderer_enterBackground(JNIEnv*, jclass) {
    if (g_application) g_application->ApplicationDidEnterBackground();
}

JNIEXPORT void JNICALL Java_com_sarvane_game_DesktopRenderer_enterForeground(JNIEnv*, jclass) {
    if (g_application) g_application->ApplicationWillEnterForeground();
}

// The orderly end: the application object goes, and with it the root object and every service.
JNIEXPORT void JNICALL Java_com_sarvane_game_DesktopRenderer_release(JNIEnv*, jclass) {
    delete g_application;
    g_application = nullptr;
}

}  // extern "C"

// ---- Calls into the host ----

std::string getSdcardPath() {
    return CallText("getSDPath", __LINE__);
}

void SDKLogin() {
    Call("SDKLogin", "()V", {}, __LINE__);
}

bool isFirstRun() {
    sys::ConsoleLog("------------------------------------------------------------isFirstRun ");
    return CallText("isFirstRun", __LINE__) == "ok";
}

void copyFileToSDCard() {
    Call("copyFileToSDCard", "()V", {}, __LINE__);
}

void callSetupAPK(const std::string& path) {
    Call("setupAPK", "(Ljava/lang/String;)V", {Arg::Text(path)}, __LINE__);
}

std::string getUID() {
    return CallText("getUID", __LINE__);
}

std::string getUserName() {
    return CallText("getUserName", __LINE__);
}

std::string GetPhoneMIEI() {
    return CallText("GetPhoneMIEI", __LINE__);
}

void GetPlayerLevel(int level) {
    Call("GetPlayerLevel", "(I)V", {Arg::Int(level)}, __LINE__);
}

void buyGold(int price, const std::string& itemName, const std::string& roleId, const std::string& roleName,
             int zone, const std::string& billNumber, int itemId, int channel) {
    Call("buyGold", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;II)V",
         {Arg::Int(price), Arg::Text(itemName), Arg::Text(roleId), Arg::Text(roleName), Arg::Int(zone),
          Arg::Text(billNumber), Arg::Int(itemId), Arg::Int(channel)},
         __LINE__);
}

void SubmitExtendData(const std::string& userId, const std::string& roleName, int level, int serverId,
                      const std::string& serverName) {
    Call("SubmitExtendData", "(Ljava/lang/String;Ljava/lang/String;IILjava/lang/String;)V",
         {Arg::Text(userId), Arg::Text(roleName), Arg::Int(level), Arg::Int(serverId), Arg::Text(serverName)},
         __LINE__);
}

void CreatePlayer(int serverId, const std::string& serverName, const std::string& loginName) {
    Call("CreatePlyaer", "(ILjava/lang/String;Ljava/lang/String;)V",
         {Arg::Int(serverId), Arg::Text(serverName), Arg::Text(loginName)}, __LINE__);
}

void updateErrorDialog() {
    Call("updateErrorDialog", "()V", {}, __LINE__);
}

void playVideo(const std::string& name) {
    Call("playVideo", "(Ljava/lang/String;)V", {Arg::Text(name)}, __LINE__);
}
