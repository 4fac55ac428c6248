// Scrambling and de-scrambling of stored table files with the build's table settings.
#include "TableCodec.h"

#include <cstring>

namespace tablecodec {
namespace {

static_assert(sizeof(GAME_TABLE_MARKER) == kTrailerSize, "the trailer marker is eight characters");
static_assert(GAME_TABLE_SEED >= 0 && GAME_TABLE_SEED <= 0xFF, "the key seed is one byte");
static_assert(GAME_TABLE_BITS >= 0 && GAME_TABLE_BITS <= 0xFF, "the bit pattern is one byte");

// Byte i of the text is scrambled with the key and the low byte of the text length.
std::uint8_t BodyMask(std::uint8_t key, std::size_t textLength) {
    return static_cast<std::uint8_t>(key ^ static_cast<std::uint8_t>(textLength % 256));
}

}  // namespace

const std::array<char, kTrailerSize>& Marker() {
    static const std::array<char, kTrailerSize> marker = [] {
        std::array<char, kTrailerSize> m{};
        std::memcpy(m.data(), GAME_TABLE_MARKER, kTrailerSize);
        return m;
    }();
    return marker;
}

std::string PassText() {
    return GAME_TABLE_PASS;
}

std::uint8_t KeyByte(const std::string& pass) {
    std::uint8_t key = GAME_TABLE_SEED;
    for (unsigned char c : pass) key ^= static_cast<std::uint8_t>(c | GAME_TABLE_BITS);
    return key;
}

std::string Scramble(const std::string& plain, const std::string& pass) {
    const std::uint8_t key = KeyByte(pass);
    const std::uint8_t mask = BodyMask(key, plain.size());
    std::string out;
    out.reserve(plain.size() + kTrailerSize);
    for (unsigned char c : plain) out.push_back(static_cast<char>(c ^ mask));
    for (char c : Marker()) out.push_back(static_cast<char>(static_cast<unsigned char>(c) ^ key));
    return out;
}

Result Unscramble(char* data, std::size_t& length, const std::string& pass) {
    if (!data || length <= kTrailerSize) return Result::TooShort;
    const std::uint8_t key = KeyByte(pass);
    const std::size_t textLength = length - kTrailerSize;
    // All nine bytes, the marker's zero included: a trailer is never read as a text.
    const auto* trailer = reinterpret_cast<const unsigned char*>(data + textLength);
    const auto& marker = Marker();
    for (std::size_t i = 0; i < kTrailerSize; ++i) {
        if (static_cast<char>(trailer[i] ^ key) != marker[i]) return Result::BadTrailer;
    }
    const std::uint8_t mask = BodyMask(key, textLength);
    auto* bytes = reinterpret_cast<unsigned char*>(data);
    // Eight bytes at a time, then the rest.
    const std::uint64_t wide = mask * UINT64_C(0x0101010101010101);
    std::size_t i = 0;
    for (; i + 8 <= textLength; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, sizeof word);
        word ^= wide;
        std::memcpy(bytes + i, &word, sizeof word);
    }
    for (; i < textLength; ++i) bytes[i] ^= mask;
    length = textLength;
    return Result::Ok;
}

}  // namespace tablecodec
