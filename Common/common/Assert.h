// Assertions of the shared code: a failed check prints its message and throws the int 1, which the
// caller (an XStdio function, or the network layer around packet code) turns into a failure result.
#pragma once

[[noreturn]] void __assert__(const char* file, unsigned line, const char* function, const char* expression);
[[noreturn]] void __assertex__(const char* file, unsigned line, const char* function, const char* expression,
                               const char* message);
[[noreturn]] void __assertspecial__(const char* file, unsigned line, const char* function, const char* expression,
                                    const char* format, ...) __attribute__((format(printf, 5, 6)));
[[noreturn]] void __show__(char* text);

// Checks a condition of shared code; on failure raises the assertion with the expression's text.
#define X_ASSERT(expr) \
    ((expr) ? static_cast<void>(0) : __assert__(__FILE__, __LINE__, __PRETTY_FUNCTION__, #expr))
