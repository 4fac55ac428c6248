// Loopback HTTP server on cpp-httplib: a path table, hit counts and four ways to misbehave.
#include "LoopbackHttpServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <algorithm>
#include <stdexcept>

namespace testhttp {
namespace {

// A fresh key and a one-hour certificate for 127.0.0.1 that signs itself.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (!key || !cert) throw std::runtime_error("loopback HTTP server: no key or certificate");
    // X.509 versions count from zero, so 2 marks a version 3 certificate.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // The offsets are seconds from now: valid at once and until 3600 seconds later.
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer equals subject and the signing key is the certificate's own, which makes it
    // self-signed.
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
    auto server = std::make_unique<httplib::SSLServer>(cert, key);  // takes its own references
    // Drops only the local references; the server goes on using its own.
    X509_free(cert);
    EVP_PKEY_free(key);
    if (!server->is_valid()) throw std::runtime_error("loopback HTTP server: TLS set-up failed");
    return server;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Scheme scheme)
    : m_scheme(scheme),
      m_server(scheme == Scheme::Http ? std::make_unique<httplib::Server>() : MakeSelfSignedServer()) {
    // In seconds: an idle kept-alive connection holds its worker thread about this long at most,
    // which keeps shutdown short.
    m_server->set_keep_alive_timeout(1);
    // One pattern takes every GET path and the table is looked up per request, so routes can be
    // added or changed while the server runs.
    m_server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Route route;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto it = m_routes.find(request.path);
            if (it == m_routes.end()) {
                // Counted apart from m_routes, so that asking for an unknown path doesn't create a
                // route for it.
                ++m_missHits[request.path];
                route.how = Misbehaviour::NotFound;
            } else {
                ++it->second.hits;
                // A copy, so the answer is built without the lock and a later Serve or Misbehave
                // doesn't alter it.
                route = it->second;
            }
        }
        switch (route.how) {
            case Misbehaviour::None:
                response.set_content(route.body, route.contentType);
                return;
            case Misbehaviour::NoLength: {
                // The provider runs after this handler has returned and the local route is gone,
                // so it captures its own copy of the body.
                const std::string body = route.body;
                response.set_chunked_content_provider(
                    route.contentType, [body](size_t offset, httplib::DataSink& sink) {
                        // The offset is what has been sent so far: a 10000-byte body goes out as
                        // 4096, 4096 and 1808 bytes, then the call at offset 10000 ends it. An
                        // empty body ends on the first call.
                        if (offset < body.size()) {
                            const size_t n = std::min<size_t>(4096, body.size() - offset);
                            return sink.write(body.data() + offset, n);
                        }
                        sink.done();
                        return true;
                    });
                return;
            }
            case Misbehaviour::NotFound:
                response.status = 404;
                response.set_content("not found", "text/plain");
                return;
            case Misbehaviour::CloseMidBody:
            case Misbehaviour::Stall: {
                // A body of at least two bytes, so that half of it is sent and half is missing.
                std::string body = route.body.size() < 2 ? std::string("xx") : route.body;
                const bool stall = route.how == Misbehaviour::Stall;
                response.set_content_provider(
                    body.size(), route.contentType,
                    [this, body, stall](size_t offset, size_t, httplib::DataSink& sink) {
                        // The full size is announced but half is written, rounded down: 2 of 5
                        // bytes. The next call comes with a non-zero offset and falls through to
                        // the stall or the early end.
                        if (offset == 0) return sink.write(body.data(), body.size() / 2);
                        if (stall) WaitForRelease();
                        return false;  // ends the answer early: the connection is closed
                    });
                return;
            }
        }
    });
    // Binding happens before the thread starts, so the port is known, and a failure can throw,
    // while there is no thread to join yet.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0) throw std::runtime_error("loopback HTTP server: no port");
    // The constructor then waits until the server reports that it runs, so a caller can send
    // requests at once and the destructor's stop() finds a running server.
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running()) std::this_thread::yield();
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // Must come first: a worker still blocked in WaitForRelease would keep the server from
    // finishing, and the join below would never return.
    ReleaseStalls();
    m_server->stop();
    if (m_thread.joinable()) m_thread.join();
}

std::string LoopbackHttpServer::Origin() const {
    return (m_scheme == Scheme::Http ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(m_port);
}

void LoopbackHttpServer::Serve(const std::string& path, const std::string& body,
                               const std::string& contentType) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Creates the route or reuses it; the hit count of an existing one is kept, while an earlier
    // misbehaviour is cleared. Call Misbehave after Serve, not before.
    Route& route = m_routes[path];
    route.body = body;
    route.contentType = contentType;
    route.how = Misbehaviour::None;
}

void LoopbackHttpServer::Misbehave(const std::string& path, Misbehaviour how) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Keeps the body set by Serve; a path not served before gets a route with an empty body.
    m_routes[path].how = how;
}

int LoopbackHttpServer::Hits(const std::string& path) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_routes.find(path);
    // The route's own count is the answer once a route exists; misses are consulted only for paths
    // without one.
    if (it != m_routes.end()) return it->second.hits;
    auto miss = m_missHits.find(path);
    return miss == m_missHits.end() ? 0 : miss->second;
}

void LoopbackHttpServer::ReleaseStalls() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the lock so that a waiter can't check the flag, miss the notification and then
        // sleep for good. It is never reset, so later stalled answers end right after their first
        // half.
        m_releaseStalls = true;
    }
    m_released.notify_all();
}

void LoopbackHttpServer::WaitForRelease() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate covers spurious wake-ups and a release that came before the wait began.
    m_released.wait(lock, [this] { return m_releaseStalls; });
}

}  // namespace testhttp
