// devserver: the development game server on loopback, for playing and testing the login road and the
// campaign by hand.
// Its first line names its ports ("devserver http=PORT tcp=PORT"); SIGTERM or SIGINT ends it cleanly.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "CampaignTables.h"
#include "DevGameServer.h"
#include "DevHttpHost.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
int g_wakeWrite = -1;

void OnStopSignal(int) {
    g_stop = 1;
    const char byte = 's';
    const int saved = errno;
    (void)!::write(g_wakeWrite, &byte, 1);  // wakes the poll loop; a full pipe is awake already
    errno = saved;
}

bool InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    return ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0;
}

}  // namespace

int main() {
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::fprintf(stderr, "devserver: no wake-up pipe\n");
        return 1;
    }
    g_wakeWrite = wake[1];
    // A client that goes away mid-write must not end the server.
    ::signal(SIGPIPE, SIG_IGN);
    if (!InstallStopSignals()) {
        std::fprintf(stderr, "devserver: cannot handle SIGTERM and SIGINT\n");
        return 1;
    }

    // The campaign's tables are read before the ready line, so that its problems come first.
    devserver::CampaignTables tables;
    std::vector<std::string> problems;
    tables.Load(GAME_DEV_TABLE_TEXTS, problems);
    for (const std::string& problem : problems) std::fprintf(stderr, "devserver: %s\n", problem.c_str());

    devserver::DevGameServer game(stdout, tables);
    devserver::DevHttpHost http;
    if (game.Port() <= 0 || http.Port() <= 0) {
        std::fprintf(stderr, "devserver: no free port on 127.0.0.1\n");
        return 1;
    }
    http.Start(game.Port());
    std::printf("devserver http=%d tcp=%d\n", http.Port(), game.Port());
    std::fflush(stdout);

    while (!g_stop) game.Step(1000, wake[0]);

    http.Stop();
    std::printf("devserver stopped\n");
    std::fflush(stdout);
    ::close(wake[0]);
    ::close(wake[1]);
    return 0;
}
