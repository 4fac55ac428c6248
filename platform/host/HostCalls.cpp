// Host-call seam and its default backend.
#include "HostCalls.h"

#include "system/Console.h"

namespace host {
namespace {

std::unique_ptr<Backend>& Slot() {
    static std::unique_ptr<Backend> slot = std::make_unique<NoHostBackend>();
    return slot;
}

}  // namespace

Result NoHostBackend::CallStatic(const char* method, const char* signature, const std::vector<Arg>& args) {
    sys::ConsoleLog("host call %s%s with %zu argument(s): no host attached", method, signature, args.size());
    Result result;
    result.found = true;  // neutral: an empty text, or nothing for a void method
    return result;
}

Backend& CurrentBackend() { return *Slot(); }

void SetBackend(std::unique_ptr<Backend> backend) {
    Slot() = backend ? std::move(backend) : std::make_unique<NoHostBackend>();
}

}  // namespace host
