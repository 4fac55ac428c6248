// Hand-built wire bytes for the hero, player and item packet tests: small integers, texts in their
// fields, and one whole hero record written out field by field.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "NetTestKit.h"
#include "Packet.h"

namespace heroitem {

using nettest::Le16;
using nettest::Le32;
using nettest::Le64;
using nettest::Zeros;

inline const std::string kNone = Le64(~0ull);
inline const std::string kMinus1 = Le32(-1);

inline std::string U8(int value) {
    return std::string(1, static_cast<char>(value & 0xFF));
}

// A text in a field of `width` bytes, zero-filled.
inline std::string TextField(const std::string& text, int width) {
    return text.substr(0, static_cast<size_t>(width)) +
           Zeros(width - static_cast<int>(text.size() < static_cast<size_t>(width) ? text.size() : width));
}

// One hero record as the server writes it: 288 bytes plus 4 per skill. Equipment slot k holds guid
// 0x100 + k with values k and 10 * k; the skills are tableId * 10 + i.
inline std::string HeroRecord(std::uint64_t guid, int tableId, int skillCount, int awakeLevel) {
    std::string bytes = Le64(guid) + Le64(0xA0A0) + Le32(tableId) + Le32(30) /* level */ +
                        Le32(1200) /* exp */ + Le32(4) /* grow rate */ + Le32(1) + Le32(0) /* status */ +
                        Le64(500) /* physical attack */ + Le64(600) /* magic attack */ + Le32(70) + Le32(80) +
                        Le64(9000) /* hp */ + Le64(0) + Le32(100) /* energy */ + Le32(200) +
                        Le32(90) /* hit */ + Le32(15) /* dodge */ + Le32(skillCount);
    for (int i = 0; i < skillCount; ++i) bytes += Le32(tableId * 10 + i);
    for (int slot = 0; slot < 6; ++slot) bytes += Le64(0x100 + slot) + Le32(slot) + Le32(10 * slot);
    for (int rune = 0; rune < 4; ++rune) bytes += Le64(0x200 + rune);
    bytes += Le32(0) + Le32(33) /* dower attack */ + Le32(0) + Le32(44) /* dower hp */;
    for (int k = 0; k < 8; ++k) bytes += Le32(50 + k);  // armour .. stun resistance
    bytes += Le64(123456789) /* fight value */ + Le32(awakeLevel);
    return bytes;
}

// Reads `body` as a fresh packet of type T; the packet and whether the read was accepted.
template <class T>
std::unique_ptr<T> ReadAs(const std::string& body, bool* ok) {
    nettest::Codec codec;
    auto packet = std::make_unique<T>();
    *ok = codec.Read(*packet, body);
    return packet;
}

}  // namespace heroitem
