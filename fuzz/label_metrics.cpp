// Label metrics over arbitrary bytes (label texts come from the server and the tables): no
// crash, no read past the text, and counts that agree with the measured size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "stage/TextMetrics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto lines = stage::text::CountLines(text);
    std::size_t characters = 0;
    for (const auto& line : lines) characters += line.Characters();
    const std::size_t newlines = lines.empty() ? 0 : lines.size() - 1;
    if (characters + newlines > size) std::abort();  // a character is at least one byte
    const stage::Size measured = stage::text::Measure(text, 10.0f);
    if (measured.width < 0.0f || measured.width > 10.0f * static_cast<float>(size)) std::abort();
    if (measured.height != 12.0f * static_cast<float>(lines.size())) std::abort();
    return 0;
}
