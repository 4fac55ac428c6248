// The test programs' Java VM and helpers.
#include "Jvm.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>

namespace jvmtest {
namespace {

JavaVM* g_vm = nullptr;
std::mutex g_messagesMutex;
std::string g_messages;

jint JNICALL CollectVmMessage(FILE* stream, const char* format, va_list args) {
    char buffer[2048];
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (n > 0) {
        std::lock_guard<std::mutex> lock(g_messagesMutex);
        g_messages += buffer;
    }
    return std::vfprintf(stream, format, args);
}

// Tears the VM down after the last test.
class VmEnvironment final : public ::testing::Environment {
public:
    void TearDown() override {
        if (g_vm) g_vm->DestroyJavaVM();
        g_vm = nullptr;
    }
};
::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new VmEnvironment);

void CreateVm() {
    std::string classPath = std::string("-Djava.class.path=") + JVM_CLASS_PATH;
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("-Xmx96m"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("-XX:-UsePerfData"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&CollectVmMessage)},
    };
    JavaVMInitArgs init{};
    init.version = JNI_VERSION_1_8;
    init.nOptions = static_cast<jint>(sizeof options / sizeof options[0]);
    init.options = options;
    init.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&env), &init) != JNI_OK) {
        std::fprintf(stderr, "could not create the Java VM\n");
        std::abort();
    }
    jclass loader = env->FindClass(JVM_LOADER_CLASS);
    jmethodID load = loader ? env->GetStaticMethodID(loader, "load", "(Ljava/lang/String;)V") : nullptr;
    if (!load) {
        env->ExceptionDescribe();
        std::fprintf(stderr, "no %s.load(String) on the class path %s\n", JVM_LOADER_CLASS, JVM_CLASS_PATH);
        std::abort();
    }
    const std::string library = LibraryPath();
    jstring path = NewString(std::u16string(library.begin(), library.end()));
    env->CallStaticVoidMethod(loader, load, path);
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        std::abort();
    }
    env->DeleteLocalRef(path);
    env->DeleteLocalRef(loader);
}

std::string Narrow(const std::u16string& text) {
    std::string out;
    for (char16_t unit : text) out.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
    return out;
}

}  // namespace

JNIEnv* Env() {
    if (!g_vm) CreateVm();
    void* env = nullptr;
    if (g_vm->GetEnv(&env, JNI_VERSION_1_8) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

JavaVM* Vm() {
    Env();
    return g_vm;
}

const char* LibraryPath() {
    return JVM_LIBRARY;
}

std::string TakeVmMessages() {
    std::lock_guard<std::mutex> lock(g_messagesMutex);
    std::string out;
    out.swap(g_messages);
    return out;
}

std::string TakeJniComplaints() {
    const std::string messages = TakeVmMessages();
    std::string complaints;
    std::size_t start = 0;
    while (start < messages.size()) {
        std::size_t end = messages.find('\n', start);
        if (end == std::string::npos) end = messages.size();
        const std::string line = messages.substr(start, end - start);
        if (line.rfind("WARNING", 0) == 0 &&
            (line.find("JNI") != std::string::npos || line.find("native method") != std::string::npos)) {
            complaints += line + "\n";
        }
        start = end + 1;
    }
    return complaints;
}

std::string TakeException() {
    JNIEnv* env = Env();
    if (!env->ExceptionCheck()) return {};
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    jclass type = env->GetObjectClass(thrown);
    jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        text = nullptr;
    }
    std::string out = text ? Narrow(ReadString(text)) : std::string("exception");
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(type);
    env->DeleteLocalRef(thrown);
    return out;
}

jclass Class(const char* name) {
    static std::map<std::string, jclass> cache;
    auto found = cache.find(name);
    if (found != cache.end()) return found->second;
    JNIEnv* env = Env();
    jclass local = env->FindClass(name);
    if (!local) {
        ADD_FAILURE() << "no class " << name << ": " << TakeException();
        return nullptr;
    }
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    cache[name] = global;
    return global;
}

jvalue Int(int value) {
    jvalue v;
    v.i = value;
    return v;
}

jvalue Float(float value) {
    jvalue v;
    v.f = value;
    return v;
}

jvalue Bool(bool value) {
    jvalue v;
    v.z = value ? JNI_TRUE : JNI_FALSE;
    return v;
}

jvalue Ref(jobject value) {
    jvalue v;
    v.l = value;
    return v;
}

namespace {

jmethodID Method(jclass type, const char* cls, const char* method, const char* signature) {
    if (!type) return nullptr;
    jmethodID id = Env()->GetStaticMethodID(type, method, signature);
    if (!id) ADD_FAILURE() << "no static " << cls << "." << method << signature << ": " << TakeException();
    return id;
}

}  // namespace

void CallVoid(const char* cls, const char* method, const char* signature,
              std::initializer_list<jvalue> args) {
    jclass type = Class(cls);
    jmethodID id = Method(type, cls, method, signature);
    if (!id) return;
    std::vector<jvalue> values(args);
    Env()->CallStaticVoidMethodA(type, id, values.data());
    const std::string thrown = TakeException();
    EXPECT_EQ(thrown, "") << cls << "." << method << " left an exception";
}

jobject CallObject(const char* cls, const char* method, const char* signature,
                   std::initializer_list<jvalue> args) {
    jclass type = Class(cls);
    jmethodID id = Method(type, cls, method, signature);
    if (!id) return nullptr;
    std::vector<jvalue> values(args);
    jobject result = Env()->CallStaticObjectMethodA(type, id, values.data());
    const std::string thrown = TakeException();
    EXPECT_EQ(thrown, "") << cls << "." << method << " left an exception";
    return result;
}

jstring NewString(const std::u16string& text) {
    return Env()->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
}

std::u16string ReadString(jstring text) {
    if (!text) return {};
    JNIEnv* env = Env();
    std::u16string out(static_cast<std::size_t>(env->GetStringLength(text)), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(out.size()), reinterpret_cast<jchar*>(out.data()));
    return out;
}

jbyteArray NewBytes(const std::string& bytes) {
    JNIEnv* env = Env();
    jbyteArray array = env->NewByteArray(static_cast<jsize>(bytes.size()));
    env->SetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()),
                            reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

std::string ReadBytes(jbyteArray bytes) {
    if (!bytes) return {};
    JNIEnv* env = Env();
    std::string out(static_cast<std::size_t>(env->GetArrayLength(bytes)), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(out.size()), reinterpret_cast<jbyte*>(out.data()));
    return out;
}

jintArray NewInts(const std::vector<int>& values) {
    JNIEnv* env = Env();
    jintArray array = env->NewIntArray(static_cast<jsize>(values.size()));
    std::vector<jint> copy(values.begin(), values.end());
    env->SetIntArrayRegion(array, 0, static_cast<jsize>(copy.size()), copy.data());
    return array;
}

jobjectArray NewByteArrays(const std::vector<std::string>& texts) {
    JNIEnv* env = Env();
    jclass bytesClass = env->FindClass("[B");
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(texts.size()), bytesClass, nullptr);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        jbyteArray element = NewBytes(texts[i]);
        env->SetObjectArrayElement(array, static_cast<jsize>(i), element);
        env->DeleteLocalRef(element);
    }
    env->DeleteLocalRef(bytesClass);
    return array;
}

std::vector<std::string> ReadByteArrays(jobjectArray arrays) {
    std::vector<std::string> out;
    if (!arrays) return out;
    JNIEnv* env = Env();
    const jsize n = env->GetArrayLength(arrays);
    for (jsize i = 0; i < n; ++i) {
        auto element = static_cast<jbyteArray>(env->GetObjectArrayElement(arrays, i));
        out.push_back(ReadBytes(element));
        env->DeleteLocalRef(element);
    }
    return out;
}

std::vector<std::vector<std::u16string>> ReadStringTable(jobjectArray rows) {
    std::vector<std::vector<std::u16string>> out;
    if (!rows) return out;
    JNIEnv* env = Env();
    const jsize n = env->GetArrayLength(rows);
    for (jsize i = 0; i < n; ++i) {
        auto row = static_cast<jobjectArray>(env->GetObjectArrayElement(rows, i));
        std::vector<std::u16string> cells;
        const jsize m = env->GetArrayLength(row);
        for (jsize j = 0; j < m; ++j) {
            auto cell = static_cast<jstring>(env->GetObjectArrayElement(row, j));
            cells.push_back(ReadString(cell));
            env->DeleteLocalRef(cell);
        }
        env->DeleteLocalRef(row);
        out.push_back(std::move(cells));
    }
    return out;
}

namespace probe {

constexpr const char* kProbe = "com/sarvane/game/testing/Probe";

jstring Ascii(const std::string& text) {
    return NewString(std::u16string(text.begin(), text.end()));
}

void Reset(const std::string& settingsFile) {
    jstring path = Ascii(settingsFile);
    CallVoid(kProbe, "reset", "(Ljava/lang/String;)V", {Ref(path)});
    Env()->DeleteLocalRef(path);
}

void SetSetting(const char* key, bool on) {
    jstring name = Ascii(key);
    CallVoid(kProbe, "setSetting", "(Ljava/lang/String;Z)V", {Ref(name), Bool(on)});
    Env()->DeleteLocalRef(name);
}

void SetContentScale(float factor) {
    CallVoid(kProbe, "setContentScale", "(F)V", {Float(factor)});
}

void PlayMusic(const char* file) {
    jstring name = Ascii(file);
    CallVoid(kProbe, "playMusic", "(Ljava/lang/String;)V", {Ref(name)});
    Env()->DeleteLocalRef(name);
}

std::vector<std::string> Lines(const char* method) {
    auto array = static_cast<jobjectArray>(CallObject(kProbe, method, "()[[B"));
    std::vector<std::string> lines = ReadByteArrays(array);
    Env()->DeleteLocalRef(array);
    return lines;
}

std::map<std::string, std::string> State() {
    std::map<std::string, std::string> state;
    for (const std::string& line : Lines("state")) {
        const auto eq = line.find('=');
        state[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return state;
}

std::vector<std::string> TakeSteps() {
    return Lines("takeSteps");
}

std::vector<std::string> TakeConsole() {
    return Lines("takeConsole");
}

std::string Call(const char* wrapper, const std::vector<int>& ints, const std::vector<std::string>& texts,
                 bool* isVoid) {
    JNIEnv* env = Env();
    jstring name = Ascii(wrapper);
    jintArray numbers = NewInts(ints);
    jobjectArray words = NewByteArrays(texts);
    auto result = static_cast<jbyteArray>(
        CallObject(kProbe, "call", "(Ljava/lang/String;[I[[B)[B", {Ref(name), Ref(numbers), Ref(words)}));
    if (isVoid) *isVoid = result == nullptr;
    std::string out = ReadBytes(result);
    env->DeleteLocalRef(result);
    env->DeleteLocalRef(words);
    env->DeleteLocalRef(numbers);
    env->DeleteLocalRef(name);
    return out;
}

void CallMany(const char* wrapper, const std::vector<int>& ints, const std::vector<std::string>& texts,
              int times) {
    JNIEnv* env = Env();
    jstring name = Ascii(wrapper);
    jintArray numbers = NewInts(ints);
    jobjectArray words = NewByteArrays(texts);
    CallVoid(kProbe, "callMany", "(Ljava/lang/String;[I[[BI)V",
             {Ref(name), Ref(numbers), Ref(words), Int(times)});
    env->DeleteLocalRef(words);
    env->DeleteLocalRef(numbers);
    env->DeleteLocalRef(name);
}

std::string CallOnNewThread(const char* wrapper) {
    jstring name = Ascii(wrapper);
    auto result =
        static_cast<jbyteArray>(CallObject(kProbe, "callOnNewThread", "(Ljava/lang/String;)[B", {Ref(name)}));
    std::string out = ReadBytes(result);
    Env()->DeleteLocalRef(result);
    Env()->DeleteLocalRef(name);
    return out;
}

std::string Update(const char* step, const std::string& text) {
    jstring name = Ascii(step);
    jbyteArray bytes = NewBytes(text);
    auto result = static_cast<jbyteArray>(
        CallObject(kProbe, "update", "(Ljava/lang/String;[B)[B", {Ref(name), Ref(bytes)}));
    std::string out = ReadBytes(result);
    Env()->DeleteLocalRef(result);
    Env()->DeleteLocalRef(bytes);
    Env()->DeleteLocalRef(name);
    return out;
}

}  // namespace probe

namespace hostclass {

constexpr const char* kHost = "com/sarvane/game/game";

std::vector<std::vector<std::u16string>> Calls() {
    auto rows = static_cast<jobjectArray>(CallObject(kHost, "calls", "()[[Ljava/lang/String;"));
    auto table = ReadStringTable(rows);
    Env()->DeleteLocalRef(rows);
    return table;
}

void ClearCalls() {
    CallVoid(kHost, "clearCalls", "()V");
}

void ResetReplies() {
    CallVoid(kHost, "resetReplies", "()V");
}

void SetReply(const char* method, const std::u16string& reply, bool null) {
    jstring name = probe::Ascii(method);
    jstring text = null ? nullptr : NewString(reply);
    CallVoid(kHost, "setReply", "(Ljava/lang/String;Ljava/lang/String;)V", {Ref(name), Ref(text)});
    if (text) Env()->DeleteLocalRef(text);
    Env()->DeleteLocalRef(name);
}

}  // namespace hostclass

int Count(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    for (const auto& line : lines) {
        if (line.find(text) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace jvmtest
