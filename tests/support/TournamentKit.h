// Test helper: tournament data areas written byte by byte, as the server packs them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace tourneykit {

// A data area of an exact size (so that a read past it is caught), written at byte offsets.
class Area {
public:
    explicit Area(int size) : m_bytes(static_cast<size_t>(size), '\0') {}
    Area& Int(int at, std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            m_bytes[static_cast<size_t>(at + i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
        return *this;
    }
    Area& Int64(int at, std::int64_t v) {
        for (int i = 0; i < 8; ++i)
            m_bytes[static_cast<size_t>(at + i)] =
                static_cast<char>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF);
        return *this;
    }
    Area& Name(int at, const std::string& name) {
        std::memcpy(&m_bytes[static_cast<size_t>(at)], name.data(), std::min<size_t>(name.size(), 32));
        return *this;
    }
    Area& Entry(int at, std::uint64_t guid, const std::string& name, int photo, int group) {
        return Int64(at, static_cast<std::int64_t>(guid))
            .Name(at + 8, name)
            .Int(at + 40, photo)
            .Int(at + 44, group);
    }
    Area& Player(int at, std::uint64_t guid, const std::string& name, int group, int level,
                 std::int64_t power) {
        Int64(at, static_cast<std::int64_t>(guid)).Name(at + 8, name).Int(at + 40, 3).Int(at + 44, group);
        return Int(at + 48, level).Int64(at + 56, power);
    }
    Area& Fight(int at, int index, int type, const std::string& challenger = "a", int win = 1) {
        Int(at, 0).Name(at + 4, challenger).Name(at + 36, "b").Int(at + 68, win);
        return Int(at + 72, index).Int(at + 76, type);
    }
    // Every fight slot of an area marked unused.
    Area& NoFights(int at, int count) {
        for (int i = 0; i < count; ++i) Int(at + i * 80 + 76, -1);
        return *this;
    }
    const char* Data() const { return m_bytes.data(); }
    int Size() const { return static_cast<int>(m_bytes.size()); }

private:
    std::vector<char> m_bytes;
};

}  // namespace tourneykit
