// The scrambling of stored table files, shared by the reader and the packing tool.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// A stored table file is the table text with every byte scrambled, followed by a nine-byte trailer:
// the marker and its zero byte, each scrambled with the key byte alone. This hides the tables from
// casual reading and catches a file packed with other settings; it protects nothing.
namespace tablecodec {

constexpr std::size_t kTrailerSize = 9;

enum class Result { Ok, TooShort, BadTrailer };

// The trailer marker: eight characters and their terminating zero.
const std::array<char, kTrailerSize>& Marker();

// The pass text the key byte is made from.
std::string PassText();

// The key byte: the seed with every pass-text character (the bit pattern OR-ed into it) XOR-ed in.
std::uint8_t KeyByte(const std::string& pass);

// The stored file for plain table text.
std::string Scramble(const std::string& plain, const std::string& pass);

// De-scrambles stored bytes in place. On Ok, `length` becomes the text length (stored length - 9);
// otherwise the bytes and `length` are untouched. A file of 9 bytes or fewer is not a table.
Result Unscramble(char* data, std::size_t& length, const std::string& pass);

}  // namespace tablecodec
