// A host backend for tests that records every call the game makes into the host and answers neutrally.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/HostCalls.h"

namespace testenv {

class RecordingHost final : public host::Backend {
public:
    struct Call {
        std::string method;
        std::string signature;
        std::vector<host::Arg> args;
    };

    // Installs a recorder as the host backend; it stays installed until the next SetBackend.
    static RecordingHost& Install() {
        auto owned = std::make_unique<RecordingHost>();
        RecordingHost& recorder = *owned;
        host::SetBackend(std::move(owned));
        return recorder;
    }

    host::Result CallStatic(const char* method, const char* signature,
                            const std::vector<host::Arg>& args) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back({method, signature, args});
        return host::Result{true, {}};
    }

    std::vector<Call> Calls() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }
    // Number of calls of one method.
    int Count(const std::string& method) const {
        std::lock_guard<std::mutex> lock(m_mutex);
        int n = 0;
        for (const Call& call : m_calls) n += call.method == method ? 1 : 0;
        return n;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Call> m_calls;
};

}  // namespace testenv
