// Sockets over real loopback TCP: would-block and close results, reset peers, refused and
// malformed connects, descriptor ownership and options.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <string>

#include "NetTestKit.h"
#include "SocketClient.h"
#include "SocketInterface.h"
#include "SocketServer.h"

namespace {

using nettest::LoopbackPair;

// Checks the socket classes and the thin SocketInterface wrappers against real kernel sockets on
// the loopback address. Failures travel by two routes: the return value, and a last error kept by
// SocketInterface that the tests read as a code and as a name. Since that error outlives the call
// that set it, the loops that repeat failing calls clear it before each attempt. Other tests look
// at the descriptor itself through fcntl or getsockopt, because a wrapper's own answer would not
// show what the kernel holds.
TEST(SocketTest, ReceiveGivesWouldBlockWhenEmptyAndZeroAfterPeerClose) {
    LoopbackPair pair;
    ASSERT_TRUE(pair.Ok());
    ASSERT_TRUE(pair.Client().SetNonBlocking(1));
    char buffer[16];
    // Depends on the non-blocking mode set above; a blocking socket would wait here for ever. The
    // result differs from 0, which is kept for a closed peer.
    EXPECT_EQ(pair.Client().Receive(buffer, sizeof buffer, 0), SOCKET_WOULD_BLOCK);

    ASSERT_TRUE(nettest::SendAll(pair.Server(), "abc"));
    // TCP may hand over the three bytes in parts, so the test waits for all of them before a
    // single Receive is expected to return 3.
    ASSERT_TRUE(nettest::WaitForBytes(pair.Client(), 3));
    EXPECT_EQ(pair.Client().Receive(buffer, sizeof buffer, 0), 3);

    pair.CloseServer();
    // The peer's close also makes the socket readable. Without this wait the Receive could run
    // before the close arrives and report would-block.
    ASSERT_TRUE(nettest::WaitReadable(pair.Client()));
    EXPECT_EQ(pair.Client().Receive(buffer, sizeof buffer, 0), 0);
}

// Blocks SIGPIPE for the test's thread so that one raised would stay pending where we can see it.
class SigpipeWatch {
public:
    // Adds SIGPIPE to the calling thread's mask and saves the old one. A SIGPIPE from a send goes
    // to the sending thread, so the watch must live on the thread that sends.
    SigpipeWatch() {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &set, &m_old);
    }
    ~SigpipeWatch() {
        // Drop anything raised so unblocking cannot kill the test run.
        if (Pending()) {
            sigset_t set;
            sigemptyset(&set);
            sigaddset(&set, SIGPIPE);
            int taken = 0;
            // Takes the pending signal off the queue. It runs only when one is pending, since
            // sigwait would otherwise block.
            sigwait(&set, &taken);
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    // Reads the pending set without consuming it. Comparing with 1 also keeps an error result of
    // -1 from counting as pending.
    bool Pending() const {
        sigset_t pending;
        sigpending(&pending);
        return sigismember(&pending, SIGPIPE) == 1;
    }

private:
    // The mask as it was before the constructor; restoring it whole keeps SIGPIPE blocked if it
    // already was.
    sigset_t m_old;
};

TEST(SocketTest, SendToAResetPeerFailsWithItsErrorAndRaisesNoSigpipe) {
    // Declared before the pair, so it is destroyed after it and still covers the closing of the
    // sockets.
    SigpipeWatch watch;
    LoopbackPair pair;
    ASSERT_TRUE(pair.Ok());
    pair.CloseServer(/*reset=*/true);
    // The reset has to reach the client first; a send that overtakes it could succeed.
    ASSERT_TRUE(nettest::WaitReadable(pair.Client()));

    // The first send after the reset reports it; the next one meets the broken pipe.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Clearing each time makes sure the second pass checks its own error and not the one left
        // by the first.
        SocketInterface::ClearSocketErrorCode();
        EXPECT_EQ(pair.Client().Send("x", 1, 0), SOCKET_ERROR) << attempt;
        const std::string name = SocketInterface::GetSocketErrorDescription();
        EXPECT_TRUE(name == "ECONNRESET" || name == "EPIPE") << name;
        EXPECT_TRUE(SocketInterface::GetSocketErrorCode() == ECONNRESET ||
                    SocketInterface::GetSocketErrorCode() == EPIPE);
    }
    // The sends pass flags of 0, so keeping SIGPIPE away is the job of the code beneath Send, not
    // of its caller.
    EXPECT_FALSE(watch.Pending());
}

TEST(SocketTest, ConnectToAClosedPortIsRefused) {
    int port = 0;
    {
        // Port 0 lets the system pick a free port. Leaving the block destroys the listener, so the
        // number is known but nothing listens on it.
        SocketServer listener;
        ASSERT_TRUE(listener.Create("127.0.0.1", 0));
        port = listener.GetPort();
    }
    SocketClient client;
    // Create only makes the socket and stores the address; whether anyone listens there comes out
    // in Connect.
    ASSERT_TRUE(client.Create("127.0.0.1", port));
    EXPECT_FALSE(client.Connect());
    EXPECT_EQ(SocketInterface::GetSocketErrorCode(), ECONNREFUSED);
    EXPECT_STREQ(SocketInterface::GetSocketErrorDescription(), "ECONNREFUSED");
}

// The listener is up for every case, so a failure comes from the host text and not from a closed
// port. Names are not resolved, and short forms, a part above 255, a trailing blank and IPv6 text
// are all refused.
TEST(SocketTest, OnlyDottedIPv4HostsConnect) {
    SocketServer listener;
    ASSERT_TRUE(listener.Create("127.0.0.1", 0));
    const struct {
        const char* host;
        bool connects;
    } cases[] = {
        {"127.0.0.1", true},  {"localhost", false},  {"", false},    {"127.0.0", false},
        {"256.0.0.1", false}, {"127.0.0.1 ", false}, {"::1", false},
    };
    for (const auto& c : cases) {
        SocketClient client;
        // Create accepts any text; the bad address is reported by Connect, as EINVAL.
        ASSERT_TRUE(client.Create(c.host, listener.GetPort()));
        EXPECT_EQ(client.Connect(), c.connects) << c.host;
        if (!c.connects) {
            EXPECT_STREQ(SocketInterface::GetSocketErrorDescription(), "EINVAL") << c.host;
        }
    }
}

// The 30 characters given are cut to the first 23 without an error. Close then clears the host
// text, the port and the descriptor together.
TEST(SocketTest, HostTextKeepsAtMost23Characters) {
    SocketClient client;
    ASSERT_TRUE(client.Create("123456789012345678901234567890", 80));
    EXPECT_EQ(std::string(client.GetHostText()), "12345678901234567890123");
    client.Close();
    EXPECT_STREQ(client.GetHostText(), "");
    EXPECT_EQ(client.GetHostPort(), 0);
    EXPECT_FALSE(client.IsSocketValid());
    client.Close();  // nothing left to close: only the fields are cleared
    EXPECT_FALSE(client.IsSocketValid());
}

// F_GETFD fails only when the number names no open descriptor, so the answer holds for pipes as
// well as sockets.
bool DescriptorOpen(int fd) {
    return ::fcntl(fd, F_GETFD) != -1;
}

// The system hands out the lowest free descriptor number, so the second socket receives the one
// just released. Had the first kept its number after Close, closing it again would cut off the
// second.
TEST(SocketTest, ClosingTwiceNeverClosesAnotherDescriptor) {
    SocketClient first;
    ASSERT_TRUE(first.Create("127.0.0.1", 1));
    const int number = first.GetSocket();
    first.Close();

    SocketClient second;
    ASSERT_TRUE(second.Create("127.0.0.1", 1));
    ASSERT_EQ(second.GetSocket(), number) << "the descriptor number is reused";
    first.Close();
    first.SocketClose();
    EXPECT_TRUE(second.IsSocketValid());
    EXPECT_TRUE(DescriptorOpen(number));
    EXPECT_FALSE(second.IsSockError());
}

TEST(SocketTest, ADescriptorThatIsNoLongerASocketIsForgottenNotClosed) {
    Socket socket;
    ASSERT_TRUE(socket.CreateSocket());
    const int number = socket.GetSocket();
    ::close(number);  // closed behind the socket's back ...
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);  // ... and its number now names a pipe
    // Confirms the reuse that the test relies on: the pipe's read end took the lowest free number,
    // the one the Socket object still holds.
    ASSERT_EQ(pipeEnds[0], number);

    EXPECT_TRUE(socket.IsSockError());
    socket.SocketClose();
    EXPECT_FALSE(socket.IsSocketValid());
    // SocketClose dropped the number but left the descriptor open, because by now it belongs to
    // the pipe.
    EXPECT_TRUE(DescriptorOpen(pipeEnds[0]));
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
}

TEST(SocketTest, LingerAndNoDelayOptions) {
    Socket socket;
    ASSERT_TRUE(socket.CreateSocket());
    // Reads the option back from the kernel, so the checks do not depend on anything the wrapper
    // remembers.
    auto linger = [&] {
        ::linger value{};
        socklen_t size = sizeof value;
        ::getsockopt(socket.GetSocket(), SOL_SOCKET, SO_LINGER, &value, &size);
        return value;
    };
    ASSERT_TRUE(socket.SetLinger(5));
    EXPECT_EQ(linger().l_onoff, 1);
    EXPECT_EQ(linger().l_linger, 5);
    // Zero switches lingering off. It does not mean lingering for zero seconds, which would make a
    // close reset the connection.
    ASSERT_TRUE(socket.SetLinger(0));
    EXPECT_EQ(linger().l_onoff, 0);

    EXPECT_TRUE(socket.SetNonDelay(1));
    EXPECT_TRUE(socket.SetNonBlocking(1));
    EXPECT_NE(::fcntl(socket.GetSocket(), F_GETFL) & O_NONBLOCK, 0);
    EXPECT_TRUE(socket.SetNonBlocking(0));
    EXPECT_EQ(::fcntl(socket.GetSocket(), F_GETFL) & O_NONBLOCK, 0);
    EXPECT_TRUE(socket.SetReceiveBufferSize(0x190000));
    // Checked only as positive, since the kernel may adjust the requested size and report a
    // different number.
    EXPECT_GT(socket.GetReceiveBufferSize(), 0);
    EXPECT_EQ(socket.GetSockError(), 0);
}

// The failure value depends on the wrapper: receive and send give SOCKET_ERROR, socket_create
// gives -1, and those that answer yes or no give 0. The error name is what tells the causes apart.
TEST(SocketTest, WrappersReportFailuresByName) {
    char byte = 0;
    int option = 0;
    socklen_t size = sizeof option;
    const struct {
        const char* what;
        std::function<int()> call;
        int expected;
        const char* name;
    } cases[] = {
        {"recv on no descriptor", [&] { return SocketInterface::socket_recv(-1, &byte, 1, 0); }, SOCKET_ERROR,
         "EBADF"},
        {"send on no descriptor", [&] { return SocketInterface::socket_send(-1, &byte, 1, 0); }, SOCKET_ERROR,
         "EBADF"},
        {"option of no descriptor",
         [&] { return SocketInterface::socket_getsockopt(-1, SOL_SOCKET, SO_ERROR, &option, &size); }, 0,
         "EBADF"},
        {"flags of no descriptor", [] { return SocketInterface::setsocketnonblocking(-1, 1); }, 0, "EBADF"},
        {"pending bytes of no descriptor", [] { return SocketInterface::socket_available(-1); }, 0, "EBADF"},
        {"close of no descriptor", [] { return SocketInterface::socket_close(-1); }, 0, "EBADF"},
        {"unknown protocol", [] { return SocketInterface::socket_create(AF_INET, SOCK_STREAM, 99); }, -1,
         "EPROTONOSUPPORT"},
        {"connect with a bad address length (a value connect does not list)",
         [] {
             // A real socket is needed here, so that the failure comes from the address length of
             // 1 and not from a bad descriptor.
             Socket socket;
             socket.CreateSocket();
             sockaddr_in address{};
             return SocketInterface::socket_connect(socket.GetSocket(), reinterpret_cast<sockaddr*>(&address),
                                                    1);
         },
         0, "UNKNOWN"},
    };
    for (const auto& c : cases) {
        SocketInterface::ClearSocketErrorCode();
        EXPECT_EQ(c.call(), c.expected) << c.what;
        EXPECT_NE(SocketInterface::GetSocketErrorCode(), 0) << c.what;
        EXPECT_STREQ(SocketInterface::GetSocketErrorDescription(), c.name) << c.what;
    }
}

TEST(SocketTest, DatagramWrappersMoveBytesAndReportWouldBlockAndErrors) {
    const int a = SocketInterface::socket_create(AF_INET, SOCK_DGRAM, 0);
    const int b = SocketInterface::socket_create(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(SocketInterface::socket_bind(b, reinterpret_cast<sockaddr*>(&address), sizeof address), 1);
    socklen_t size = sizeof address;
    // The bind asked for port 0, so the port chosen by the system is read back into `address`,
    // which then serves as the destination of the send.
    ASSERT_EQ(::getsockname(b, reinterpret_cast<sockaddr*>(&address), &size), 0);
    ASSERT_EQ(SocketInterface::setsocketnonblocking(b, 1), 1);

    char buffer[16] = {};
    sockaddr_in from{};
    socklen_t fromSize = sizeof from;
    EXPECT_EQ(SocketInterface::socket_recvfrom(b, buffer, sizeof buffer, 0,
                                               reinterpret_cast<sockaddr*>(&from), &fromSize),
              SOCKET_WOULD_BLOCK);
    EXPECT_EQ(SocketInterface::socket_sendto(a, "hello", 5, 0, reinterpret_cast<sockaddr*>(&address),
                                             sizeof address),
              5);
    // Waits up to five seconds for the datagram; b is non-blocking, so receiving too early would
    // give would-block again.
    pollfd watch{b, POLLIN, 0};
    ASSERT_EQ(::poll(&watch, 1, 5000), 1);
    EXPECT_EQ(SocketInterface::socket_recvfrom(b, buffer, sizeof buffer, 0,
                                               reinterpret_cast<sockaddr*>(&from), &fromSize),
              5);
    EXPECT_EQ(std::string(buffer, 5), "hello");
    // Socket a was never bound, yet the receiver learns its loopback address from the datagram.
    EXPECT_EQ(from.sin_addr.s_addr, htonl(INADDR_LOOPBACK));

    SocketInterface::ClearSocketErrorCode();
    EXPECT_EQ(
        SocketInterface::socket_sendto(-1, "x", 1, 0, reinterpret_cast<sockaddr*>(&address), sizeof address),
        SOCKET_ERROR);
    EXPECT_STREQ(SocketInterface::GetSocketErrorDescription(), "EBADF");
    EXPECT_EQ(SocketInterface::socket_recvfrom(-1, buffer, 1, 0, nullptr, nullptr), SOCKET_ERROR);
    EXPECT_STREQ(SocketInterface::GetSocketErrorDescription(), "EBADF");
    EXPECT_EQ(SocketInterface::socket_recvfrom(b, buffer, -1, 0, nullptr, nullptr), SOCKET_ERROR)
        << "a negative length is refused before the call";

    unsigned long argument = 7;
    EXPECT_EQ(SocketInterface::socket_ioctlsocket(a, 0, &argument), 1);
    EXPECT_EQ(argument, 7u) << "does nothing";
    SocketInterface::socket_close(a);
    SocketInterface::socket_close(b);
}

}  // namespace
