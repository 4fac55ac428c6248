// Socket behaviour across threads: each thread's own last error, and a receive interrupted by a
// signal that goes on waiting instead of reporting a failure.
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "NetTestKit.h"
#include "SocketClient.h"
#include "SocketInterface.h"
#include "SocketServer.h"

namespace {

TEST(SocketThreadsTest, EachThreadKeepsItsOwnLastError) {
    char byte = 0;
    SocketInterface::socket_recv(-1, &byte, 1, 0);
    ASSERT_STREQ(SocketInterface::GetSocketErrorDescription(), "EBADF");

    int port = 0;
    {
        SocketServer listener;
        ASSERT_TRUE(listener.Create("127.0.0.1", 0));
        port = listener.GetPort();
    }
    std::string seenByConnectThread;
    std::thread connector([&] {
        EXPECT_EQ(SocketInterface::GetSocketErrorCode(), 0) << "a new thread starts clean";
        SocketClient client;
        client.Create("127.0.0.1", port);
        EXPECT_FALSE(client.Connect());
        seenByConnectThread = SocketInterface::GetSocketErrorDescription();
    });
    connector.join();
    EXPECT_EQ(seenByConnectThread, "ECONNREFUSED");
    EXPECT_STREQ(SocketInterface::GetSocketErrorDescription(), "EBADF") << "untouched by the other thread";
    EXPECT_EQ(SocketInterface::GetSocketErrorCode(), EBADF);
}

std::atomic<int> g_signals{0};
void CountSignal(int) {
    ++g_signals;
}

// The scheduler state of a thread ('S' while it sleeps in a call).
char ThreadState(pid_t tid) {
    std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    size_t close = all.rfind(')');
    return close != std::string::npos && close + 2 < all.size() ? all[close + 2] : '?';
}

TEST(SocketThreadsTest, AnInterruptedReceiveGoesOnWaiting) {
    struct sigaction action {};
    action.sa_handler = CountSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: the interrupted recv returns EINTR to its caller
    struct sigaction previous {};
    ASSERT_EQ(sigaction(SIGUSR1, &action, &previous), 0);
    g_signals = 0;

    nettest::LoopbackPair pair;
    ASSERT_TRUE(pair.Ok());
    std::atomic<pid_t> tid{0};
    std::atomic<bool> returned{false};
    int result = 0;
    std::thread receiver([&] {
        tid = static_cast<pid_t>(::syscall(SYS_gettid));
        char buffer[8];
        result = pair.Client().Receive(buffer, sizeof buffer, 0);  // blocking
        returned = true;
    });
    while (tid == 0) std::this_thread::yield();
    // Wait until it sleeps in the receive, interrupt it, and wait until it sleeps again (or returned).
    while (ThreadState(tid) != 'S') std::this_thread::yield();
    pthread_kill(receiver.native_handle(), SIGUSR1);
    while (g_signals == 0) std::this_thread::yield();
    while (!returned && ThreadState(tid) != 'S') std::this_thread::yield();
    EXPECT_FALSE(returned) << "the interrupted receive must not come back as a failure";

    ASSERT_TRUE(nettest::SendAll(pair.Server(), "ok"));
    receiver.join();
    EXPECT_EQ(result, 2);
    sigaction(SIGUSR1, &previous, nullptr);
}

}  // namespace
