// LoginChain: what the development server answers to each request of the login road and of the
// first data requests after entering the game.
#pragma once

#include <memory>
#include <string>

#include "DevAccount.h"
#include "SocketStream.h"

class Packet;

namespace devserver {

// What a request's handling sees of its connection.
class Connection {
public:
    virtual ~Connection() = default;
    // Frames one answer into the connection (and prints it).
    virtual void Send(Packet& packet) = 0;
    // Prints a line about the request being handled.
    virtual void Note(const std::string& text) = 0;
    // Ends the connection once this request is handled.
    virtual void Close() = 0;
};

// One whole request frame at the front of a stream's input ring.
struct Request {
    int id = -1;
    int length = 0;  // body bytes
    SocketStream* stream = nullptr;
};

// The request's body decoded whole into its class, or null (with a note) when it does not fit.
template <class P>
std::unique_ptr<P> TakeRequest(const Request& request, Connection& connection) {
    auto packet = std::make_unique<P>();  // some requests' answers are large; keep them all off the stack
    if (!request.stream->ReadPacket(packet.get()) || packet->GetSize() != request.length) {
        connection.Note("the body does not decode whole as its request; no answer");
        return nullptr;
    }
    return packet;
}

class LoginChain {
public:
    explicit LoginChain(DevAccount& account) : m_account(account) {}

    // Answers the request. The body is read only when the answer needs it or checks it; the caller
    // drops whatever of the frame is left afterwards.
    void Handle(const Request& request, Connection& connection);

private:
    void AnswerRoleList(Connection& connection);
    // The whole player record; the level only `withLevel`.
    void AnswerPlayer(bool withLevel, Connection& connection);
    void AnswerVip(Connection& connection);
    void AnswerItems(int container, Connection& connection);
    void AnswerHeroes(int container, Connection& connection);

    DevAccount& m_account;  // the process's account; owned by the server
};

}  // namespace devserver
