// Test helper: real zip files made with minizip, from (name, content) pairs.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace testenv {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

// Writes a zip with the entries, in order (a name ending in '/' is a folder entry), deflated; throws
// when minizip fails.
void WriteZip(const std::string& path, const ZipEntries& entries);
// The bytes of such a zip (made in a temporary file).
std::string ZipBytes(const ZipEntries& entries);

}  // namespace testenv
