// Test helper: the one recording host backend; it notes every call and gives the answers it was told.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "host/HostCalls.h"

namespace testenv {

// How to use:
//
//   testenv::RecordingHost& host = testenv::RecordingHost::Install();
//   host.Answer("GetPhoneMIEI", host::Result{true, "359881234567890"});
//   ... code under test ...
//   ASSERT_EQ(host.Calls().size(), 1u);
//
// Install makes it the current backend; the host seam owns it until the next host::SetBackend
// (CleanTest's reset included), so take the reference afresh in each test. Calls may come from
// worker threads (the update workers), so every access is locked and readers get copies.
class RecordingHost final : public host::Backend {
public:
    struct Call {
        std::string method;
        std::string signature;
        std::vector<host::Arg> args;
    };

    static RecordingHost& Install();

    // The answer to calls of one method; every other method gets the default answer, which is
    // "found, no text" until AnswerOthers changes it.
    void Answer(const std::string& method, host::Result result);
    void AnswerOthers(host::Result result);

    std::vector<Call> Calls() const;
    // The calls of one method, in call order.
    std::vector<Call> CallsOf(const std::string& method) const;
    // Number of calls of one method.
    int Count(const std::string& method) const;

    host::Result CallStatic(const char* method, const char* signature,
                            const std::vector<host::Arg>& args) override;

private:
    mutable std::mutex m_mutex;
    std::vector<Call> m_calls;
    std::map<std::string, host::Result> m_answers;
    host::Result m_default{true, {}};
};

}  // namespace testenv
