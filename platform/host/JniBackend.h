// The host-call backend over a live Java VM: static methods of the host class through JNI.
#pragma once

#include <jni.h>

#include <string>

#include "HostCalls.h"

namespace host {

// Keeps the VM the library was loaded into (JNI_OnLoad).
void KeepJavaVm(JavaVM* vm);

// The calling thread's JNIEnv. A thread the VM does not know is attached as a daemon and detached
// again when it ends. Null without a kept VM or when attaching fails.
JNIEnv* CurrentEnv();

// Clears a pending Java exception; true when there was one. With `describe`, its stack trace goes
// to the error stream first.
bool ClearPendingException(JNIEnv* env, bool describe);

// Java strings as UTF-8 and back, through our own UTF-16 conversion (4-byte characters survive,
// ill-formed bytes become U+FFFD). A null string reads as "". NewJavaString returns null (with no
// exception left pending) when the VM is out of memory or the text is too long for a Java string.
std::string FromJavaString(JNIEnv* env, jstring text);
jstring NewJavaString(JNIEnv* env, const std::string& text);

class JniBackend final : public Backend {
public:
    // `hostClass` is a global reference owned by the caller, which keeps it alive while this
    // backend is installed; null means the host class could not be found (every call is unresolved).
    explicit JniBackend(jclass hostClass) : m_hostClass(hostClass) {}

    // Resolves the static method, converts the arguments, calls it and converts a String result.
    // Unresolved: found = false. A method that throws: found = true with the neutral (empty) result.
    // No Java exception is left pending either way, and every local reference made is deleted.
    Result CallStatic(const char* method, const char* signature, const std::vector<Arg>& args) override;

private:
    jclass m_hostClass;  // not owned
};

}  // namespace host
