// Test helper: the recording host backend.
#include "RecordingHost.h"

#include <memory>

namespace testenv {

RecordingHost& RecordingHost::Install() {
    auto backend = std::make_unique<RecordingHost>();
    RecordingHost& installed = *backend;
    host::SetBackend(std::move(backend));
    return installed;
}

void RecordingHost::Answer(const std::string& method, host::Result result) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers[method] = std::move(result);
}

void RecordingHost::AnswerOthers(host::Result result) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_default = std::move(result);
}

std::vector<RecordingHost::Call> RecordingHost::Calls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

std::vector<RecordingHost::Call> RecordingHost::CallsOf(const std::string& method) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Call> calls;
    for (const Call& call : m_calls) {
        if (call.method == method) calls.push_back(call);
    }
    return calls;
}

int RecordingHost::Count(const std::string& method) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    int n = 0;
    for (const Call& call : m_calls) n += call.method == method ? 1 : 0;
    return n;
}

host::Result RecordingHost::CallStatic(const char* method, const char* signature,
                                       const std::vector<host::Arg>& args) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back({method, signature, args});
    auto answer = m_answers.find(method);
    return answer != m_answers.end() ? answer->second : m_default;
}

}  // namespace testenv
