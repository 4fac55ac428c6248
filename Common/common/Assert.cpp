// Assertion functions.
#include "Assert.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
// Turns a failed check into bracketed text and an exception: the entry points format into stack
// buffers and end in __show__, with __assertspecial__ passing through __assertex__ on the way.
// Text beyond 1023 characters is cut off, not overrun.
constexpr int kBufferSize = 1024;
}

void __show__(char* text) {
    std::printf("Assert:%s", text);
    // Flushed before the throw, so the text is out even if nothing catches the int and the process
    // ends.
    std::fflush(stdout);
    throw 1;
}

void __assert__(const char* file, unsigned line, const char* function, const char* expression) {
    char buffer[kBufferSize];
    std::memset(buffer, 0, sizeof buffer);
    std::snprintf(buffer, sizeof buffer, "[%s][%u][%s][%s]\n", file ? file : "", line, function ? function : "",
                  expression ? expression : "");
    __show__(buffer);
}

void __assertex__(const char* file, unsigned line, const char* function, const char* expression,
                  const char* message) {
    char buffer[kBufferSize];
    std::memset(buffer, 0, sizeof buffer);
    std::snprintf(buffer, sizeof buffer, "[%s][%u][%s][%s]\n[%s]\n", file ? file : "", line,
                  function ? function : "", expression ? expression : "", message ? message : "");
    __show__(buffer);
}

void __assertspecial__(const char* file, unsigned line, const char* function, const char* expression,
                       const char* format, ...) {
    char message[kBufferSize];
    std::memset(message, 0, sizeof message);
    if (format) {
        va_list args;
        va_start(args, format);
        std::vsnprintf(message, sizeof message, format, args);
        // Must come before __assertex__, which leaves by throwing and never returns here.
        va_end(args);
    }
    __assertex__(file, line, function, expression, message);
}
