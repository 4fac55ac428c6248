// Whole-file reads for the resource service.
#include "ResourceSystem.h"

#include <cstdio>
#include <utility>

#include "system/Console.h"
#include "system/FileUtils.h"

namespace {

// unique_ptr does not call its deleter for a null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::size_t ResourceSystem::LoadResource(const std::string& path, std::unique_ptr<char[]>& buffer) {
    sys::ConsoleLog("ResourceSystem::LoadResource");
    // Emptied first, so that each early return below leaves no old bytes with the caller.
    buffer.reset();
    const std::string fullPath = sys::FileUtils::Shared().FullPathFor(path);
    sys::ConsoleLog("ResourceSystem::LoadResource = %s, %s", path.c_str(), fullPath.c_str());
    if (fullPath.empty()) return 0;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fullPath.c_str(), "rb"));
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return 0;
    const long size = std::ftell(file.get());
    // ftell gives -1 on failure; an empty file ends here too.
    if (size <= 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) return 0;
    const std::size_t length = static_cast<std::size_t>(size);
    // The trailing parentheses zero the whole array: a 10-byte file gets 12 bytes, the last two
    // staying zero.
    std::unique_ptr<char[]> bytes(new char[length + 2]());
    if (std::fread(bytes.get(), 1, length, file.get()) != length) return 0;
    buffer = std::move(bytes);
    return length;
}

void ResourceSystem::UnloadResource(std::unique_ptr<char[]>& buffer, std::size_t) {
    buffer.reset();
}
