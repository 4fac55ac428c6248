// JNI backend of the host-call seam.
#include "JniBackend.h"

#include <atomic>
#include <cstring>
#include <limits>
#include <vector>

#include "Utf16.h"
#include "system/Console.h"

namespace host {
namespace {

std::atomic<JavaVM*> g_vm{nullptr};

// Detaches a thread that CurrentEnv attached, when the thread ends.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

enum class Type { Void, Int, Text, Unsupported };

// One parameter or the return type at `p`; advances past it.
Type ParseType(const char*& p) {
    if (*p == 'V') {
        ++p;
        return Type::Void;
    }
    if (*p == 'I') {
        ++p;
        return Type::Int;
    }
    static constexpr char kString[] = "Ljava/lang/String;";
    if (std::strncmp(p, kString, sizeof kString - 1) == 0) {
        p += sizeof kString - 1;
        return Type::Text;
    }
    return Type::Unsupported;
}

// Parameter types and return type of a signature with only int and String parameters and a void or
// String result (all the host's methods have); false for anything else.
bool ParseSignature(const char* signature, std::vector<Type>& params, Type& result) {
    const char* p = signature;
    if (*p++ != '(') return false;
    while (*p && *p != ')') {
        const Type type = ParseType(p);
        if (type == Type::Unsupported || type == Type::Void) return false;
        params.push_back(type);
    }
    if (*p++ != ')') return false;
    result = ParseType(p);
    return (result == Type::Void || result == Type::Text) && *p == '\0';
}

}  // namespace

void KeepJavaVm(JavaVM* vm) {
    g_vm = vm;
}

JNIEnv* CurrentEnv() {
    JavaVM* vm = g_vm;
    if (!vm) return nullptr;
    void* env = nullptr;
    const jint status = vm->GetEnv(&env, JNI_VERSION_1_4);
    if (status == JNI_OK) return static_cast<JNIEnv*>(env);
    if (status != JNI_EDETACHED) return nullptr;
    if (vm->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) {
        sys::ConsoleLog("host: could not attach this thread to the Java VM");
        return nullptr;
    }
    t_attached.vm = vm;
    return static_cast<JNIEnv*>(env);
}

bool ClearPendingException(JNIEnv* env, bool describe) {
    if (!env->ExceptionCheck()) return false;
    if (describe) env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

std::string FromJavaString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (!units) {
        ClearPendingException(env, false);
        return {};
    }
    static_assert(sizeof(jchar) == sizeof(char16_t), "jchar is one UTF-16 unit");
    std::string out = Utf16ToUtf8(
        std::u16string_view(reinterpret_cast<const char16_t*>(units), static_cast<std::size_t>(length)));
    env->ReleaseStringChars(text, units);
    return out;
}

jstring NewJavaString(JNIEnv* env, const std::string& text) {
    const std::u16string units = Utf8ToUtf16(text);
    if (units.size() > static_cast<std::size_t>(std::numeric_limits<jsize>::max())) return nullptr;
    jstring result =
        env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (!result) ClearPendingException(env, false);
    return result;
}

Result JniBackend::CallStatic(const char* method, const char* signature, const std::vector<Arg>& args) {
    Result result;
    std::vector<Type> params;
    Type returns = Type::Void;
    if (!ParseSignature(signature, params, returns) || params.size() != args.size()) {
        sys::ConsoleLog("host: call %s%s does not fit its %zu argument(s)", method, signature, args.size());
        return result;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool fits =
            params[i] == Type::Int ? args[i].kind == Arg::Kind::Int : args[i].kind == Arg::Kind::Text;
        if (!fits) {
            sys::ConsoleLog("host: argument %zu of %s%s has the wrong kind", i + 1, method, signature);
            return result;
        }
    }
    JNIEnv* env = CurrentEnv();
    if (!env || !m_hostClass) return result;
    if (ClearPendingException(env, true)) {
        sys::ConsoleLog("host: a Java exception was pending before %s; cleared", method);
    }

    // Every local reference made below dies with this frame.
    if (env->PushLocalFrame(static_cast<jint>(args.size()) + 4) != 0) {
        ClearPendingException(env, false);
        sys::ConsoleLog("host: no room for local references to call %s", method);
        return result;
    }
    jmethodID id = env->GetStaticMethodID(m_hostClass, method, signature);
    if (ClearPendingException(env, false) || !id) {
        env->PopLocalFrame(nullptr);
        return result;
    }
    result.found = true;

    std::vector<jvalue> values(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i].kind == Arg::Kind::Int) {
            values[i].i = args[i].number;
            continue;
        }
        values[i].l = NewJavaString(env, args[i].text);
        if (!values[i].l) {
            sys::ConsoleLog("host: out of memory for argument %zu of %s", i + 1, method);
            env->PopLocalFrame(nullptr);
            return result;
        }
    }

    const jvalue* argv = values.empty() ? nullptr : values.data();
    jstring text = nullptr;
    if (returns == Type::Void) {
        env->CallStaticVoidMethodA(m_hostClass, id, argv);
    } else {
        text = static_cast<jstring>(env->CallStaticObjectMethodA(m_hostClass, id, argv));
    }
    if (ClearPendingException(env, true)) {
        sys::ConsoleLog("host: %s%s threw; using its neutral result", method, signature);
        result.text.clear();
    } else if (text) {
        result.text = FromJavaString(env, text);
    }
    env->PopLocalFrame(nullptr);
    return result;
}

}  // namespace host
