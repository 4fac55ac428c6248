// A real HTTP server on 127.0.0.1 (ephemeral port) that serves paths from a table and misbehaves on demand.
#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace testhttp {

enum class Misbehaviour {
    None,          // serve the body
    NotFound,      // answer 404 with a short text
    CloseMidBody,  // announce the whole length, send half of the body, close the connection
    Stall,         // announce the whole length, send half of the body, then go silent until released
    NoLength,      // serve the body in chunks, with no Content-Length
};

// Http serves plain HTTP; SelfSignedTls serves HTTPS with a certificate that no authority signed,
// which a verifying client must refuse.
enum class Scheme { Http, SelfSignedTls };

class LoopbackHttpServer {
public:
    // Binds and starts serving; throws when no port could be bound.
    explicit LoopbackHttpServer(Scheme scheme = Scheme::Http);
    // Releases stalled answers, stops and joins the server.
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int Port() const { return m_port; }
    // "http://127.0.0.1:<port>" (or https), the form an update-host entry of a server list takes.
    std::string Origin() const;
    std::string Url(const std::string& path) const { return Origin() + path; }

    // Serves `body` at `path` (an exact path, query ignored); a path without a route answers 404.
    void Serve(const std::string& path, const std::string& body,
               const std::string& contentType = "application/octet-stream");
    void Misbehave(const std::string& path, Misbehaviour how);
    // Requests that reached a path so far.
    int Hits(const std::string& path) const;
    // Lets every stalled answer end (by closing its connection).
    void ReleaseStalls();

private:
    struct Route {
        std::string body;
        std::string contentType = "application/octet-stream";
        Misbehaviour how = Misbehaviour::None;
        int hits = 0;
    };

    void WaitForRelease();

    Scheme m_scheme;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_releaseStalls = false;
    std::map<std::string, Route> m_routes;
    std::map<std::string, int> m_missHits;
};

}  // namespace testhttp
