// DevHttpHost: routes of the server-list and update hosts on cpp-httplib; any other path is a 404.
#include "DevHttpHost.h"

#include <httplib.h>

#include <chrono>

namespace devserver {
namespace {

constexpr const char* kText = "text/plain";
constexpr int kStartWaitMs = 5000;
// A version file answers the version its name carries. Version texts are short and plain; a name
// outside this pattern is no version file and gets the 404 of every unknown path.
constexpr const char* kResourceVersionPath =
    R"(/farnock/android/res/server\d+/version-([0-9A-Za-z._-]{0,64})\.txt)";
constexpr const char* kApplicationVersionPath =
    R"(/farnock/android/pkg/platform97/version_([0-9A-Za-z._-]{1,64})\.txt)";

// The notice board of a server, which the login screen fetches from the update host.
constexpr const char* kPlacardPath = R"(/farnock/android/res/server\d+/placardData\.xml)";
constexpr const char* kPlacard =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<placards>\n"
    "  <server ID=\"all\">\n"
    "    <notice><id>1</id><content>Welcome to the development server.</content></notice>\n"
    "  </server>\n"
    "</placards>\n";

// The routes are patterns: a fixed path matches only itself once its dots are escaped.
std::string Exactly(const std::string& path) {
    std::string pattern;
    for (char c : path) {
        if (c == '.') pattern += '\\';
        pattern += c;
    }
    return pattern;
}

}  // namespace

DevHttpHost::DevHttpHost() : m_server(std::make_unique<httplib::Server>()) {
    m_server->set_keep_alive_timeout(1);  // so Stop never waits long on an idle client
    m_port = m_server->bind_to_any_port("127.0.0.1");
}

DevHttpHost::~DevHttpHost() {
    Stop();
}

std::string DevHttpHost::Origin() const {
    return "http://127.0.0.1:" + std::to_string(m_port);
}

std::string DevHttpHost::ServerList(int gamePort, const std::string& origin) {
    return "id\tname\tip\tport\tspare\tupdate\tstate\tcombine\n"
           "INT\tSTRING\tSTRING\tINT\tSTRING\tSTRING\tINT\tINT\n" +
           std::to_string(kServerId) + "\tDevelopment\t127.0.0.1\t" + std::to_string(gamePort) + "\t-\t" +
           origin + "\t1\t-1\n";
}

void DevHttpHost::Start(int gamePort) {
    if (m_port <= 0 || m_thread.joinable()) return;
    const std::string list = ServerList(gamePort, Origin());
    m_server->Get(Exactly(kStatusPath), [](const httplib::Request&, httplib::Response& response) {
        response.set_content("0", kText);  // server mode 0: the list of channel 97
    });
    m_server->Get(Exactly(kServerListPath), [list](const httplib::Request&, httplib::Response& response) {
        response.set_content(list, kText);
    });
    auto version = [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.matches[1].str(), kText);
    };
    m_server->Get(kResourceVersionPath, version);
    m_server->Get(kApplicationVersionPath, version);
    m_server->Get(kPlacardPath, [](const httplib::Request&, httplib::Response& response) {
        response.set_content(kPlacard, "application/xml");
    });
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // stop() does nothing until the loop runs, so Start returns only once it does.
    for (int waited = 0; !m_server->is_running() && waited < kStartWaitMs; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void DevHttpHost::Stop() {
    if (!m_thread.joinable()) return;
    m_server->stop();
    m_thread.join();
}

}  // namespace devserver
