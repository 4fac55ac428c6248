// DevHttpHost: the development server's HTTP side on 127.0.0.1, the server-list host and the update
// host in one: the server status, the server list naming the TCP side, version files that never
// offer an update, and a notice board of one notice for every server.
#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace devserver {

class DevHttpHost {
public:
    // The paths the client's build asks for: client version "1.11.0", channel 97.
    static constexpr const char* kStatusPath = "/farnock/Server/android/Status/v1.11.0.txt";
    static constexpr const char* kServerListPath = "/farnock/Server/android/97/Selectserver.tab";
    static constexpr int kServerId = 1;

    // Binds a free port; Port() is not above 0 when that failed.
    DevHttpHost();
    // Stops serving and joins the server's thread.
    ~DevHttpHost();
    DevHttpHost(const DevHttpHost&) = delete;
    DevHttpHost& operator=(const DevHttpHost&) = delete;

    int Port() const { return m_port; }
    // "http://127.0.0.1:PORT": the update host the server list names.
    std::string Origin() const;

    // Starts answering, with a server list whose one server plays on `gamePort`.
    void Start(int gamePort);
    void Stop();

    // The server-list file: one open server (state 1) at 127.0.0.1:gamePort updated from `origin`.
    static std::string ServerList(int gamePort, const std::string& origin);

private:
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = -1;
};

}  // namespace devserver
