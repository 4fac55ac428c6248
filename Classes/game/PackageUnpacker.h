// Unpacks a downloaded resource package (a zip file) into a folder, refusing entries that would leave it.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>

namespace packageunpack {

// Longest entry name the unpacker takes (the name buffer holds 512 bytes with its terminating zero).
constexpr std::size_t kMaxNameLength = 511;

// True when an entry name stays inside the target folder: not empty, not absolute, no ".." component,
// no backslash and no zero byte (`length` is the name's length as the zip records it).
bool IsSafeEntryName(const char* name, std::size_t length);

// Unpacks every entry of `zipPath` below `targetFolder` (which ends with '/'). Every name is checked
// before anything is written, so a package with one bad name writes nothing. A name ending in '/' is a
// folder; a file's missing parent folders are made. Files are written in chunks of 8192 bytes. Returns
// false, with a console line, on the first failure; a set `cancel` stops at the next chunk. When the zip
// cannot be opened or read, it is deleted.
bool Unpack(const std::string& zipPath, const std::string& targetFolder, const std::atomic<bool>* cancel);

}  // namespace packageunpack
