// The development game server (tools/devserver) run as a child process: started, its ports read from
// its first line, its output lines collected, and stopped by a signal.
//
// Use:
//   nettest::DevServerProcess server;                 // starts it; Running() says whether it came up
//   server.HttpPort(); server.TcpPort(); server.Origin();
//   ... talk to it ...
//   int status = server.Stop();                       // SIGTERM, then the exit code (-1: killed)
//   server.Lines();                                   // every line it printed, the first one included
// It prints a line per packet: a long run must Collect now and then, or a full pipe stalls it.
#pragma once

#include <signal.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace nettest {

class DevServerProcess {
public:
    // The program built with the tests.
    static std::string ProgramPath();
    // Parses "devserver http=PORT tcp=PORT"; false for any other line.
    static bool ParseReadyLine(const std::string& line, int& httpPort, int& tcpPort);

    // Starts the program and waits (at most `timeoutMs`) for its first line.
    explicit DevServerProcess(int timeoutMs = 10000);
    // Stops it (SIGTERM) when still running.
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    bool Running() const { return m_pid > 0 && m_httpPort > 0; }
    int HttpPort() const { return m_httpPort; }
    int TcpPort() const { return m_tcpPort; }
    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(m_httpPort); }

    // Collects what it has printed so far, without waiting.
    void Collect();
    // Collects until a line holding `text` appears after the first `from` lines; false on time-out.
    bool WaitForLine(const std::string& text, std::size_t from = 0, int timeoutMs = 10000);
    const std::vector<std::string>& Lines() const { return m_lines; }

    // Sends `signal`, collects the rest of its output and reaps it: its exit code, or -1 when a signal
    // ended it or it did not end within `timeoutMs` (then it is killed).
    int Stop(int signal = SIGTERM, int timeoutMs = 10000);

private:
    // Reads what is there, waiting at most `waitMs` for the first byte; false once the pipe is closed.
    bool ReadSome(int waitMs);

    pid_t m_pid = -1;
    int m_out = -1;  // the read end of its standard output
    int m_httpPort = -1;
    int m_tcpPort = -1;
    std::string m_partial;
    std::vector<std::string> m_lines;
};

}  // namespace nettest
