// BitFlag64: the 64-bit presence mask of a delta packet, as two 32-bit words.
#pragma once

#include <cstdint>

class BitFlag64 {
public:
    // Bit n of word 0 for n up to 31, else bit n - 32 of word 1; false outside 0..63.
    bool isSetBit(int bit) const {
        if (bit < 0 || bit > 63) return false;
        return (m_words[bit / 32] >> (bit % 32)) & 1u;
    }
    void SetBit(int bit, bool on = true) {
        if (bit < 0 || bit > 63) return;
        const std::uint32_t mask = 1u << (bit % 32);
        m_words[bit / 32] = on ? (m_words[bit / 32] | mask) : (m_words[bit / 32] & ~mask);
    }

    // A packet moves the two words where and in the order its layout gives.
    std::uint32_t m_words[2] = {0, 0};  // word 0: bits 0..31, word 1: bits 32..63
};
