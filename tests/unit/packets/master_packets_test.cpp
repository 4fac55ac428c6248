// The championship packets: the request's kinds and the answer's parts by sub-code and result code.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Master/CGActivityDesirePacket.h"
#include "NetTestKit.h"

namespace {

using nettest::Le32;
using nettest::Le64;
using nettest::Zeros;

template <class T>
std::string Write(T& packet, bool* ok = nullptr) {
    nettest::Codec codec;
    return codec.Body(packet, ok);
}

TEST(MasterRequestTest, TheKindSelectsTheFieldsThatFollow) {
    const std::string guid = Le64(0x3131);
    const struct {
        std::int32_t kind;
        std::string tail;
    } cases[] = {
        {0, ""}, {1, ""}, {2, Le32(21)}, {3, ""},       {4, Le32(44)}, {5, guid + Le32(500)},
        {6, ""}, {7, ""}, {8, guid},     {9, Le32(21)}, {10, ""},      {-1, ""},
    };
    for (const auto& c : cases) {
        CGActivityDesirePacket packet;
        packet.m_kind = c.kind;
        packet.m_group = 21;
        packet.m_battle = 44;
        packet.m_player = X_GUID(0x3131);
        packet.m_bet = 500;
        EXPECT_EQ(Write(packet), Le32(c.kind) + c.tail) << c.kind;
    }
    CGActivityDesirePacket fresh;
    fresh.m_kind = CGActivityDesirePacket::kKindGuessChampion;
    EXPECT_EQ(Write(fresh), Le32(5) + Le64(~0ull) + Le32(0)) << "defaults: guid none, bet 0";
}

}  // namespace
