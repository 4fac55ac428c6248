// Whole-file reads into memory, for callers that want a file's bytes with two zero bytes after them.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "Singleton.h"

class ResourceSystem : public Singleton<ResourceSystem> {
public:
    void Initial() {}
    void Release() {}

    // Reads the whole file (a bare name through the search paths, or a path) into a new buffer of its
    // length + 2 bytes, the last two zero, and returns the length. A missing, unreadable or empty file
    // gives 0 and leaves `buffer` empty.
    std::size_t LoadResource(const std::string& path, std::unique_ptr<char[]>& buffer);
    // Frees a buffer of LoadResource.
    void UnloadResource(std::unique_ptr<char[]>& buffer, std::size_t length);
};
