// The console log (the phone's system log); tests capture its lines.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace sys {

// Writes one console line (printf pattern; the pattern must be our own text, never outside data).
void ConsoleLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Writes one console line as given.
void ConsoleWrite(const std::string& line);

// While alive, every console line is also kept here. Captures nest; the newest one receives.
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::vector<std::string> Lines() const;
    // Number of lines that contain the text.
    int Count(const std::string& text) const;
    bool Contains(const std::string& text) const { return Count(text) > 0; }
    void Clear();

private:
    friend void ConsoleWrite(const std::string& line);
    void Add(const std::string& line);

    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    ConsoleCapture* m_previous;
};

// While alive, the console lines of the thread that made it are kept here instead of written, so a
// worker's lines can be written later in a chosen order. Holds nest per thread.
class ConsoleHold {
public:
    explicit ConsoleHold(std::vector<std::string>& lines);
    ~ConsoleHold();
    ConsoleHold(const ConsoleHold&) = delete;
    ConsoleHold& operator=(const ConsoleHold&) = delete;

private:
    std::vector<std::string>* m_previous;
};

// Console lines are echoed to stderr unless silenced (tests silence them to keep output short).
void SetConsoleEcho(bool on);

}  // namespace sys
