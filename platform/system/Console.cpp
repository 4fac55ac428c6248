// Console log with an optional capture for tests.
#include "Console.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace sys {
namespace {

// Routes each log line: a thread with an active ConsoleHold collects it in that hold's vector;
// otherwise it goes to stderr while echo is on, and to the newest ConsoleCapture. Holds and
// captures each remember the one before them, so they must be destroyed in reverse order of
// creation.
std::mutex g_captureMutex;
ConsoleCapture* g_capture = nullptr;
std::atomic<bool> g_echo{true};
thread_local std::vector<std::string>* t_held = nullptr;

}  // namespace

void SetConsoleEcho(bool on) {
    g_echo = on;
}

void ConsoleWrite(const std::string& line) {
    // A held line skips both echo and capture.
    if (t_held) {
        t_held->push_back(line);
        return;
    }
    if (g_echo) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    // Stays locked through Add, so the capture's destructor cannot complete while a line is going
    // in.
    std::lock_guard<std::mutex> lock(g_captureMutex);
    if (g_capture) g_capture->Add(line);
}

void ConsoleLog(const char* format, ...) {
    char buffer[4096];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    // Longer text is cut to 4095 characters; failed formatting writes an empty line.
    if (n < 0) buffer[0] = '\0';
    ConsoleWrite(buffer);
}

ConsoleHold::ConsoleHold(std::vector<std::string>& lines) : m_previous(t_held) {
    t_held = &lines;
}

ConsoleHold::~ConsoleHold() {
    t_held = m_previous;
}

ConsoleCapture::ConsoleCapture() {
    std::lock_guard<std::mutex> lock(g_captureMutex);
    m_previous = g_capture;
    g_capture = this;
}

ConsoleCapture::~ConsoleCapture() {
    std::lock_guard<std::mutex> lock(g_captureMutex);
    g_capture = m_previous;
}

void ConsoleCapture::Add(const std::string& line) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.push_back(line);
}

std::vector<std::string> ConsoleCapture::Lines() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
}

int ConsoleCapture::Count(const std::string& text) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    int n = 0;
    for (const auto& line : m_lines) {
        // Counts lines, not occurrences: a line holding the text twice adds one.
        if (line.find(text) != std::string::npos) ++n;
    }
    return n;
}

void ConsoleCapture::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.clear();
}

}  // namespace sys
