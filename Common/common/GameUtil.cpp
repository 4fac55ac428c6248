// Bit flags of the shared code.
#include "GameUtil.h"

#include "Assert.h"

namespace {

bool ValidBit(int bit) {
    if (bit >= 0 && bit <= 31) return true;
    try {
        __assert__("GameUtil.cpp", __LINE__, __PRETTY_FUNCTION__, "0");
    } catch (int) {
    }
    return false;
}

}  // namespace

bool IsUpdateFlagSet(unsigned mask, int bit) {
    if (!ValidBit(bit)) return false;
    return (mask & (1u << bit)) != 0;
}

void SetUpdateFlag(unsigned& mask, int bit, bool on) {
    if (!ValidBit(bit)) return;
    if (on) {
        mask |= 1u << bit;
    } else {
        mask &= ~(1u << bit);
    }
}
