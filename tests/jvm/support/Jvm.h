// One real Java VM per test program (class path and library fixed at build time) and the small
// helpers the tests use to drive it.
#pragma once

#include <jni.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "TempDir.h"

namespace jvmtest {

// The calling thread's env. The first call creates the VM (-Xcheck:jni) and loads the library under
// test through the host class's load(String), which runs the library's load hook.
JNIEnv* Env();
JavaVM* Vm();
// Path of the library the VM loaded.
const char* LibraryPath();

// The VM's own diagnostics printed since the last take.
std::string TakeVmMessages();
// What the VM's JNI checks complained about since the last take (misuse of JNI, such as a call
// with an exception pending or local references piling up); "" when nothing.
std::string TakeJniComplaints();

// A pending Java exception as "Type: message", cleared; "" when none is pending.
std::string TakeException();

// Class by JNI name (global reference, cached); a failed test and null when absent.
jclass Class(const char* name);

jvalue Int(int value);
jvalue Float(float value);
jvalue Bool(bool value);
jvalue Ref(jobject value);

// Static calls; a Java exception they leave fails the test and is cleared.
void CallVoid(const char* cls, const char* method, const char* signature,
              std::initializer_list<jvalue> args = {});
jobject CallObject(const char* cls, const char* method, const char* signature,
                   std::initializer_list<jvalue> args = {});

// Java strings and arrays built and read without the library's converter (UTF-16 units as given).
jstring NewString(const std::u16string& text);
std::u16string ReadString(jstring text);
jbyteArray NewBytes(const std::string& bytes);
std::string ReadBytes(jbyteArray bytes);  // "" for null
jintArray NewInts(const std::vector<int>& values);
jobjectArray NewByteArrays(const std::vector<std::string>& texts);
std::vector<std::string> ReadByteArrays(jobjectArray arrays);
std::vector<std::vector<std::u16string>> ReadStringTable(jobjectArray rows);

using testenv::TempDir;

// ---- The probe library's test natives and the host's record ----

namespace probe {
void Reset(const std::string& settingsFile);
void SetSetting(const char* key, bool on);
void SetContentScale(float factor);
void PlayMusic(const char* file);
std::map<std::string, std::string> State();
std::vector<std::string> TakeSteps();
std::vector<std::string> TakeConsole();
// The wrapper's text result as UTF-8 bytes; `isVoid` tells a void wrapper (null result) apart.
std::string Call(const char* wrapper, const std::vector<int>& ints = {},
                 const std::vector<std::string>& texts = {}, bool* isVoid = nullptr);
// The same call `times` times inside one native call.
void CallMany(const char* wrapper, const std::vector<int>& ints, const std::vector<std::string>& texts,
              int times);
std::string CallOnNewThread(const char* wrapper);
// One step of the update flow (see Probe.update).
std::string Update(const char* step, const std::string& text = "");
}  // namespace probe

namespace hostclass {
// Every call the host class recorded: the method name, then its arguments as Java text.
std::vector<std::vector<std::u16string>> Calls();
void ClearCalls();
// The desktop host's own answers again.
void ResetReplies();
// Sets what a String method of the desktop host answers; `null` makes it answer null.
void SetReply(const char* method, const std::u16string& reply, bool null = false);
}  // namespace hostclass

// Number of lines containing `text`.
int Count(const std::vector<std::string>& lines, const std::string& text);

}  // namespace jvmtest
