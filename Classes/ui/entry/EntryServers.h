// What the logo and login screens share about the server data: the list and status URLs, the
// default server choice with its random source, and the token that tells a late answer its view went.
#pragma once

#include <functional>
#include <memory>
#include <string>

class ServerListData;

namespace entry {

// The list request's URL for a server mode: 0 the channel's list, 1 the test list; any other mode
// gives "" (the request is still sent and fails).
std::string ServerListUrl(int mode);
std::string ServerStatusUrl();

// The 48-bit linear congruential generator the default choice draws from (the classic lrand48
// recurrence), so a seed always gives the same choice.
class Rand48 {
public:
    void seed(long value);
    // 31 random bits.
    long next();

private:
    unsigned long long m_state = 0x1234ABCD330EULL;
};

// The draw behind the default choice: the seeded generator unless a test put in its own source.
long NextRandom();
void SeedRandom(long value);
// An empty function brings back the generator.
void SetRandomSource(std::function<long()> source);

// The current time in milliseconds, the seed both screens start from.
long MillisecondsNow();

// True when the stored "ServerId" is in the list; it is then stored again.
bool HaveHistoryServerId(const ServerListData& list);
// The default choice when no stored server is valid: a random server of state 1 (ids in ascending
// order), else the lowest id; -1 for an empty list.
int DefaultServerId(const ServerListData& list);
// Makes the id the chosen server and stores it.
void SetServerId(int id);

// A view's liveness, shared with the callbacks it hands out: cleared when the view leaves the stage,
// so an answer that arrives later does nothing.
using AliveToken = std::shared_ptr<bool>;
inline AliveToken MakeAliveToken() {
    return std::make_shared<bool>(true);
}

}  // namespace entry
