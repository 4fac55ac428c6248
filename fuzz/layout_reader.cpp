// Layout files over arbitrary bytes (layouts can come with downloaded resources): no crash, no
// hang, and a tree only for a file that starts with its root, within the node limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "stage/LayoutReader.h"
#include "stage/Object.h"
#include "stage/Stage.h"
#include "system/Console.h"

namespace {

std::size_t CountNodes(const stage::Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.Children()) count += CountNodes(*child);
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        sys::SetConsoleEcho(false);
        stage::Stage::Shared().SetDesignResolution(640, 960, stage::ResolutionPolicy::ShowAll);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    stage::LayoutReader reader;
    reader.Register("View", [] { return stage::Layer::Create(); });
    if (stage::Node* root = reader.ReadText(text, "fuzz.lay")) {
        if (text.find("root") == std::string::npos) std::abort();
        if (CountNodes(*root) > stage::LayoutReader::kMaxNodes) std::abort();
    }
    stage::ReleasePool::Shared().Drain();
    return 0;
}
