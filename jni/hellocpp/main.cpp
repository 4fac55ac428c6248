// Wrappers of the host's static methods; each falls back to its neutral result when the host lacks it.
#include "main.h"

#include <vector>

#include "host/HostCalls.h"
#include "system/Console.h"

namespace {

using host::Arg;

constexpr const char* kSourceName = "jni/hellocpp/main";

host::Result Call(const char* method, const char* signature, std::vector<Arg> args, int line) {
    host::Result result = host::CurrentBackend().CallStatic(method, signature, args);
    if (!result.found) sys::ConsoleLog("%s %d: error to get methodInfo", kSourceName, line);
    return result;
}

std::string CallText(const char* method, int line) {
    host::Result result = Call(method, "()Ljava/lang/String;", {}, line);
    return result.found ? result.text : std::string();
}

}  // namespace

std::string getSdcardPath() { return CallText("getSDPath", __LINE__); }

void SDKLogin() { Call("SDKLogin", "()V", {}, __LINE__); }

bool isFirstRun() {
    sys::ConsoleLog("------------------------------------------------------------isFirstRun ");
    return CallText("isFirstRun", __LINE__) == "ok";
}

void copyFileToSDCard() { Call("copyFileToSDCard", "()V", {}, __LINE__); }

void callSetupAPK(const std::string& path) { Call("setupAPK", "(Ljava/lang/String;)V", {Arg::Text(path)}, __LINE__); }

std::string getUID() { return CallText("getUID", __LINE__); }

std::string getUserName() { return CallText("getUserName", __LINE__); }

std::string GetPhoneMIEI() { return CallText("GetPhoneMIEI", __LINE__); }

void GetPlayerLevel(int level) { Call("GetPlayerLevel", "(I)V", {Arg::Int(level)}, __LINE__); }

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

void updateErrorDialog() { Call("updateErrorDialog", "()V", {}, __LINE__); }

void playVideo(const std::string& name) { Call("playVideo", "(Ljava/lang/String;)V", {Arg::Text(name)}, __LINE__); }
