// The table reader as it stood before its one-pass form, kept as the reference the new reader is
// checked against: two passes, the C library's number parsers, a node-based text map, a key sort.
#pragma once

#include <string>
#include <vector>

namespace reftable {

struct Parsed {
    int result = 0;
    int fieldCount = 0;
    int recordSize = 0;
    int recordCount = 0;
    std::string records;  // recordCount * recordSize bytes
    std::vector<char> pool;
    std::vector<std::string> console;
};

// Parses [text, text + size) as table `id`; overlong record lines are skipped whole, as then.
Parsed Parse(unsigned id, const std::string& text);

}  // namespace reftable
