// Test helper: the recording host backend.
#include "RecordingHost.h"

#include <memory>

namespace testenv {

// Stands in for the host side: Install hands a new recorder to the host seam, and CallStatic then
// logs each call and looks up its answer by method name.
RecordingHost& RecordingHost::Install() {
    auto backend = std::make_unique<RecordingHost>();
    RecordingHost& installed = *backend;
    // The reference is taken beforehand because `backend` is null after the move.
    host::SetBackend(std::move(backend));
    return installed;
}

std::vector<RecordingHost::Call> RecordingHost::CallsOf(const std::string& method) const {
    std::vector<Call> calls;
    for (const Call& call : m_calls) {
        if (call.method == method) calls.push_back(call);
    }
    return calls;
}

host::Result RecordingHost::CallStatic(const char* method, const char* signature,
                                       const std::vector<host::Arg>& args) {
    // Logged before the lookup, so calls without a set answer are recorded too.
    m_calls.push_back({method, signature, args});
    auto answer = m_answers.find(method);
    return answer != m_answers.end() ? answer->second : m_default;
}

}  // namespace testenv
