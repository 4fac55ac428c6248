// Test helper: the one recording host backend; it notes every call and gives the answers it was told.
#pragma once

#include <map>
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
// (CleanTest's reset included), so take the reference afresh in each test.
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
    void Answer(const std::string& method, host::Result result) { m_answers[method] = std::move(result); }
    void AnswerOthers(host::Result result) { m_default = std::move(result); }

    const std::vector<Call>& Calls() const { return m_calls; }
    // The calls of one method, in call order.
    std::vector<Call> CallsOf(const std::string& method) const;

    host::Result CallStatic(const char* method, const char* signature,
                            const std::vector<host::Arg>& args) override;

private:
    std::vector<Call> m_calls;
    std::map<std::string, host::Result> m_answers;
    host::Result m_default{true, {}};
};

}  // namespace testenv
