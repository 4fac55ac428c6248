// The development game server as a child process: spawn with its output on a pipe, line collection, stop.
#include "DevServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

// Handed to posix_spawn so that the child inherits this process's environment.
extern char** environ;

namespace nettest {
namespace {

using Clock = std::chrono::steady_clock;

int MillisLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

std::string DevServerProcess::ProgramPath() {
#ifdef GAME_DEVSERVER
    return GAME_DEVSERVER;
#else
    return std::string(GAME_BINARY_DIR) + "/tools/devserver/devserver";
#endif
}

// The ports are written only when the whole line fits, so a failed parse leaves the caller's
// values alone.
bool DevServerProcess::ParseReadyLine(const std::string& line, int& httpPort, int& tcpPort) {
    int http = 0;
    int tcp = 0;
    int used = 0;
    // %n stores how many characters were consumed and is not counted in the result, hence 2.
    // "devserver http=8080 tcp=9000" uses all 28; with " x" appended, 28 differs from 30 and the
    // line is refused.
    if (std::sscanf(line.c_str(), "devserver http=%d tcp=%d%n", &http, &tcp, &used) != 2) return false;
    if (static_cast<std::size_t>(used) != line.size() || http <= 0 || http > 65535 || tcp <= 0 || tcp > 65535)
        return false;
    httpPort = http;
    tcpPort = tcp;
    return true;
}

DevServerProcess::DevServerProcess(int timeoutMs) {
    int pipeEnds[2];
    // Close-on-exec keeps both pipe ends out of the spawned program; the copy that dup2 puts on
    // its standard output stays open.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    const std::string program = ProgramPath();
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    // With the parent's write end closed, the pipe reports its end once no child process holds it
    // any more.
    m_out = pipeEnds[0];
    if (spawned != 0) return;
    m_pid = pid;
    // Without a valid ready line the ports stay -1 and Running() is false, yet m_pid is set, so
    // the destructor still stops the child.
    if (WaitForLine("devserver ", 0, timeoutMs)) ParseReadyLine(m_lines.front(), m_httpPort, m_tcpPort);
}

DevServerProcess::~DevServerProcess() {
    if (m_pid > 0) Stop();
    if (m_out >= 0) ::close(m_out);
}

bool DevServerProcess::ReadSome(int waitMs) {
    if (m_out < 0) return false;
    pollfd watch{m_out, POLLIN, 0};
    // A quiet pipe also returns true: the result says whether the pipe is still open, not whether
    // anything arrived.
    if (::poll(&watch, 1, waitMs) <= 0) return true;
    char buffer[4096];
    const ssize_t got = ::read(m_out, buffer, sizeof buffer);
    if (got <= 0) return false;
    m_partial.append(buffer, static_cast<std::size_t>(got));
    // A read can end in the middle of a line: "ab\ncd" adds the line "ab" and keeps "cd" until its
    // newline comes.
    for (std::size_t end; (end = m_partial.find('\n')) != std::string::npos;) {
        m_lines.push_back(m_partial.substr(0, end));
        m_partial.erase(0, end + 1);
    }
    return true;
}

void DevServerProcess::Collect() {
    pollfd watch{m_out, POLLIN, 0};
    // The poll comes first because ReadSome returns true on a quiet pipe and would keep this loop
    // going.
    while (m_out >= 0 && ::poll(&watch, 1, 0) > 0 && ReadSome(0)) {
    }
}

bool DevServerProcess::WaitForLine(const std::string& text, std::size_t from, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // Lines collected earlier count as well, from index `from` on. The index survives the rounds,
    // so each line is searched once.
    std::size_t checked = from;
    for (;;) {
        for (; checked < m_lines.size(); ++checked) {
            if (m_lines[checked].find(text) != std::string::npos) return true;
        }
        if (MillisLeft(deadline) == 0 || !ReadSome(std::min(MillisLeft(deadline), 50))) return false;
    }
}

int DevServerProcess::Stop(int signal, int timeoutMs) {
    // Also guards the kill below, where a pid of -1 would address every process the user may
    // signal.
    if (m_pid <= 0) return -1;
    ::kill(m_pid, signal);
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // Keeps reading while the child shuts down; a child blocked on a full pipe would never exit.
    while (MillisLeft(deadline) > 0 && ReadSome(std::min(MillisLeft(deadline), 50))) {
    }
    int status = 0;
    pid_t done = 0;
    // The pipe can close shortly before the child can be reaped, so this polls for what is left of
    // the deadline.
    while ((done = ::waitpid(m_pid, &status, WNOHANG)) == 0 && MillisLeft(deadline) > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (done != m_pid) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return -1;
    }
    // Once reaped, the pid may be reused by the system; -1 keeps a second Stop and the destructor
    // from signalling it.
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace nettest
