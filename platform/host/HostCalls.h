// The seam through which the game calls static methods of the Java host class.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace host {

// One argument of a host call: an int or a UTF-8 text.
struct Arg {
    enum class Kind { Int, Text };
    Kind kind;
    int number = 0;
    std::string text;

    static Arg Int(int value) { return Arg{Kind::Int, value, {}}; }
    static Arg Text(std::string value) { return Arg{Kind::Text, 0, std::move(value)}; }
};

// What a call returned: a text for methods returning String, nothing for void methods.
struct Result {
    bool found = false;   // false: the method could not be resolved (the caller uses its neutral result)
    std::string text;
};

class Backend {
public:
    virtual ~Backend() = default;
    // Calls the static method `method` with JNI signature `signature` on the host class.
    virtual Result CallStatic(const char* method, const char* signature, const std::vector<Arg>& args) = 0;
};

// Without a host (tests, tools), each call is a console line and the neutral result.
class NoHostBackend final : public Backend {
public:
    Result CallStatic(const char* method, const char* signature, const std::vector<Arg>& args) override;
};

Backend& CurrentBackend();
// Installs a backend (JNI_OnLoad installs the JNI one); null restores the default.
void SetBackend(std::unique_ptr<Backend> backend);

}  // namespace host
