// Fuzz target: arbitrary pattern bytes against a fixed set of typed arguments.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "TextFormat.h"
#include "system/Console.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (sys::SetConsoleEcho(false), true);
    (void)quiet;
    const std::string pattern(reinterpret_cast<const char*>(data), size);  // cut at the first zero byte by c_str

    const std::string text = "\xE6\x97\xA5\xE6\x9C\xAC text";
    const FormatArg args[] = {FormatArg(-42),   FormatArg(4000000000u), FormatArg(-1234567890123LL),
                              FormatArg(3.5),   FormatArg(text),        FormatArg('c'),
                              FormatArg(1e308), FormatArg(static_cast<const char*>(nullptr))};
    constexpr std::size_t kCount = sizeof args / sizeof args[0];

    std::string out;
    const bool fits = TextFormat::TryFormatList(out, pattern.c_str(), args, kCount);
    const std::string shown = TextFormat::FormatList(pattern.c_str(), args, kCount);
    if (!fits && shown != pattern.c_str()) std::abort();  // a refused pattern comes back as it stands
    if (fits && shown != out) std::abort();
    // Each mark adds at most one argument's text plus the widest field, so the output stays bounded.
    if (shown.size() > pattern.size() * (TextFormat::kMaxField + 400) + 1) std::abort();

    // The same pattern with fewer arguments must never read past them.
    TextFormat::FormatList(pattern.c_str(), args, size % (kCount + 1));
    return 0;
}
