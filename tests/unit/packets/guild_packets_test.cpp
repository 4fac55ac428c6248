// The guild packets byte by byte: the guild record's wire order with its memory-only post, the
// member and application records, the text request per kind, and the lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Guild/CGFactionCreatePacket.h"
#include "Guild/CGModifyFactionNamePacket.h"
#include "Guild/GCEventFactionPacket.h"
#include "Guild/GCFactionCreatePacket.h"
#include "Guild/GCFactionViewMemsPacket.h"
#include "Guild/GCListFactionAppliesPacket.h"
#include "Guild/GCListFactionPacket.h"
#include "Guild/GCTransferFactionHeadPacket.h"
#include "NetTestKit.h"

namespace {

using nettest::Le32;
using nettest::Le64;
using nettest::Repeat;
using nettest::Zeros;

// A guild record as the wire carries it, 291 bytes, every field distinct.
std::string GuildBytes(const std::string& message151) {
    // message151 must arrive already padded to exactly 151 bytes; nothing here pads or cuts it,
    // and a shorter one would shift all that follows. With it in place the rank starts at 8 + 151
    // = 159, the head guid at 175, the name at 219 and the slogan at 259, which ends at 291.
    return Le64(0x0807060504030201ull) + message151 + Le32(9100) /* rank */ + Le32(7) /* level */ +
           Le32(33) /* third value */ + Le32(24) /* members */ + Le64(0x00000000DEADBEEFull) /* head */ +
           "Brannoc" + Zeros(25) /* head name */ + Le32(44) /* fourth value */ + "Stormhold" +
           Zeros(23) /* name */ + Le64(123456789012ull) /* shown */ + "Onward" + Zeros(26) /* slogan */;
}

// Counterpart of GuildBytes: each literal here repeats one written there, so the two must change
// together. The message is a parameter because callers vary it, and it is given without its zero
// padding since View() is expected to stop at the text's end.
void ExpectGuild(const FactionBaseData& f, const std::string& message) {
    EXPECT_EQ(f.m_guid.Value(), 0x0807060504030201ull);
    EXPECT_EQ(f.m_message.View(), message);
    EXPECT_EQ(f.m_rank, 9100);
    EXPECT_EQ(f.m_level, 7);
    EXPECT_EQ(f.m_value3, 33);
    // 8 guid bytes, 151 message bytes and three 4-byte values come first: 8 + 151 + 12 = 171.
    EXPECT_EQ(f.m_memberCount, 24) << "the value at wire offset 171";
    EXPECT_EQ(f.m_head.Value(), 0xDEADBEEFull);
    EXPECT_STREQ(f.m_headName.c_str(), "Brannoc");
    EXPECT_EQ(f.m_value4, 44);
    EXPECT_STREQ(f.m_name.c_str(), "Stormhold");
    EXPECT_EQ(f.m_shownValue, 123456789012ll);
    EXPECT_STREQ(f.m_slogan.c_str(), "Onward");
}

// The text is 12 characters, so 139 zeros bring it to the field's 151 bytes. Reading, checking the
// members and writing back to the same bytes covers both directions of the record.
TEST(GuildPacketsTest, TheGuildRecordTravelsIn291Bytes) {
    const std::string message = "Raid at nine";
    const std::string body = GuildBytes(message + Zeros(151 - 12));
    ASSERT_EQ(body.size(), 291u);
    nettest::Codec codec;
    auto packet = std::make_unique<GCFactionCreatePacket>();
    ASSERT_TRUE(codec.Read(*packet, body));
    EXPECT_EQ(packet->GetSize(), 291);
    ExpectGuild(packet->m_faction, message);
    EXPECT_EQ(packet->m_faction.m_post, 0) << "the post never comes from the wire";

    // The post is the client's own: set or not, the bytes stay the same.
    packet->m_faction.m_post = 2;
    // The post is now 2 instead of the 0 seen after reading, so a transfer that carried it would
    // make this body differ from the one read.
    EXPECT_EQ(codec.Body(*packet), body);
}

// With all 151 bytes used there is no zero to end the text. The next wire byte is the low byte of
// the rank, 0x8C of 9100 = 0x238C, so a reader hunting for a terminator would run on into it;
// length, c_str() and View() must all stop at 151.
TEST(GuildPacketsTest, AMessageFillingItsArrayEndsAtItsWidth) {
    const std::string message = Repeat('m', 151);
    nettest::Codec codec;
    auto packet = std::make_unique<GCEventFactionPacket>();
    ASSERT_TRUE(codec.Read(*packet, GuildBytes(message) + Le32(2)));
    // The 291-byte record plus the 4-byte state.
    EXPECT_EQ(packet->GetSize(), 295);
    EXPECT_EQ(packet->m_faction.m_message.Length(), 151);
    EXPECT_EQ(std::string(packet->m_faction.m_message.c_str()), message);
    ExpectGuild(packet->m_faction, message);
    EXPECT_EQ(packet->m_state, 2) << "the state follows the record";
}

TEST(GuildPacketsTest, TheTextRequestCarriesOnlyTheTextOfItsKind) {
    // Kinds 1 and 3 add a 32-byte text and kind 2 a 151-byte one, for bodies of 36, 155 and 36
    // bytes. The values on either side of that range, 0 and 4, and the negative -1 send the kind
    // alone and still succeed.
    const struct {
        int kind;
        std::string body;
    } cases[] = {
        {1, Le32(1) + "Stormhold" + Zeros(23)},
        {2, Le32(2) + "Welcome all" + Zeros(140)},
        {3, Le32(3) + "Onward" + Zeros(26)},
        {0, Le32(0)},
        {4, Le32(4)},
        {-1, Le32(-1)},
    };
    for (const auto& c : cases) {
        CGModifyFactionNamePacket request;
        // All three texts are filled whatever the kind, so a text that does not belong to the kind
        // would show up as extra or wrong bytes.
        request.m_name.Set("Stormhold");
        request.m_message.Set("Welcome all");
        request.m_slogan.Set("Onward");
        request.m_kind = c.kind;
        nettest::Codec codec;
        bool ok = false;
        EXPECT_EQ(codec.Body(request, &ok), c.body) << c.kind;
        EXPECT_TRUE(ok);

        // The server side reads each kind back into the same array.
        auto read = std::make_unique<CGModifyFactionNamePacket>();
        // Writing the freshly read packet again gives the same body only if the text landed in the
        // array that this kind writes from.
        ASSERT_TRUE(codec.Read(*read, c.body)) << c.kind;
        EXPECT_EQ(read->GetSize(), static_cast<int>(c.body.size()));
        EXPECT_EQ(codec.Body(*read), c.body) << c.kind;
    }
}

// Set() keeps the last of the 32 bytes for the zero, so 40 letters become 31. The body's 40 bytes
// are 32 of name plus 8 of guid and have nothing to do with the 40 letters passed in.
TEST(GuildPacketsTest, AFoundingNameIsCutToItsArrayWithATerminatingZero) {
    CGFactionCreatePacket request;
    request.m_name.Set(std::string(40, 'g').c_str());
    nettest::Codec codec;
    const std::string body = codec.Body(request);
    ASSERT_EQ(body.size(), 40u);
    EXPECT_EQ(body.substr(0, 32), Repeat('g', 31) + Zeros(1));
    EXPECT_EQ(body.substr(32), Le64(~0ull)) << "the guid is always none";
}

TEST(GuildPacketsTest, MembersAndApplicationsSitAtTheirOffsets) {
    const std::string member = Le64(0x51) + Le64(0x52) + Le32(3) /* post */ + Le32(60) /* level */ + Le32(5) +
                               Le64(777777) /* shown */ + Repeat('k', 32) /* name, full */ + Le32(61) +
                               Le32(62) + Le32(63) + Le32(64) + Le32(65) + Le32(66) +
                               Le32(88) /* third key */ + Le32(1005) /* portrait */ + Le32(1) /* online */;
    // 8 + 8 + 3 * 4 + 8 + 32 + 6 * 4 + 3 * 4 = 104, with the name at offset 36 and the six values
    // from 68.
    ASSERT_EQ(member.size(), 104u);
    nettest::Codec codec;
    auto members = std::make_unique<GCFactionViewMemsPacket>();
    ASSERT_TRUE(codec.Read(*members, Le32(1) + member));
    EXPECT_EQ(members->GetSize(), 108);
    const FactionMember& m = members->m_members[0];
    EXPECT_EQ(m.m_guid.Value(), 0x51u);
    EXPECT_EQ(m.m_secondGuid.Value(), 0x52u);
    EXPECT_EQ(m.m_post, 3);
    EXPECT_EQ(m.m_level, 60);
    EXPECT_EQ(m.m_value, 5);
    EXPECT_EQ(m.m_shownValue, 777777);
    // A name read from the wire may use all 32 bytes without a zero, unlike one stored through
    // Set(), which stops at 31.
    EXPECT_EQ(m.m_name.View(), Repeat('k', 32));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m.m_values[i], 61 + i);
    EXPECT_EQ(m.m_thirdKey, 88);
    EXPECT_EQ(m.m_portrait, 1005);
    EXPECT_EQ(m.m_online, 1);
    // The count was 1, so the second entry keeps its default.
    EXPECT_EQ(members->m_members[1].m_portrait, -1);
    EXPECT_EQ(codec.Body(*members), Le32(1) + member);

    // The third guid starts at 8 + 8 + 32 + 4 = 52, which is no multiple of 8. Fields follow each
    // other without padding, so a plain struct copy would not match these bytes.
    const std::string apply = Le64(0x61) + Le64(0x62) + "Tamsin" + Zeros(26) + Le32(1700000000) + Le64(0x63) +
                              Le32(41) + Le32(6) + Le64(55555) + Le32(1007);
    ASSERT_EQ(apply.size(), 80u);
    auto applies = std::make_unique<GCListFactionAppliesPacket>();
    ASSERT_TRUE(codec.Read(*applies, Le32(1) + apply));
    EXPECT_EQ(applies->GetSize(), 84);
    const FactionApply& a = applies->m_applies[0];
    EXPECT_EQ(a.m_applicant.Value(), 0x61u);
    EXPECT_EQ(a.m_secondGuid.Value(), 0x62u);
    EXPECT_STREQ(a.m_name.c_str(), "Tamsin");
    EXPECT_EQ(a.m_time, 1700000000);
    EXPECT_EQ(a.m_thirdGuid.Value(), 0x63u);
    EXPECT_EQ(a.m_level, 41);
    EXPECT_EQ(a.m_value, 6);
    EXPECT_EQ(a.m_shownValue, 55555);
    EXPECT_EQ(a.m_portrait, 1007);
    EXPECT_EQ(codec.Body(*applies), Le32(1) + apply);
}

TEST(GuildPacketsTest, TheGuildListIsItsCountAndThatManyRecords) {
    nettest::Codec codec;
    auto empty = std::make_unique<GCListFactionPacket>();
    ASSERT_TRUE(codec.Read(*empty, Le32(0)));
    EXPECT_EQ(empty->GetSize(), 4);
    EXPECT_EQ(codec.Body(*empty), Le32(0));

    const std::string message = "hi" + Zeros(149);
    const std::string body = Le32(2) + GuildBytes(message) + GuildBytes(message);
    auto list = std::make_unique<GCListFactionPacket>();
    ASSERT_TRUE(codec.Read(*list, body));
    EXPECT_EQ(list->GetSize(), 4 + 2 * 291);
    // The second record begins at 4 + 291 = 295. Both records are alike, so a first record read
    // with the wrong width would shift this one and fail here.
    ExpectGuild(list->m_factions[1], "hi");
    EXPECT_TRUE(list->m_factions[2].m_guid.IsNone());
}

TEST(GuildPacketsTest, ANewHeadCarriesPostNameAndGuidInThatOrder) {
    // 4 bytes of post, 32 of name and 8 of guid make the 44 expected below.
    const std::string body = Le32(1) + "Ilse" + Zeros(28) + Le64(0x4242);
    nettest::Codec codec;
    auto packet = std::make_unique<GCTransferFactionHeadPacket>();
    ASSERT_TRUE(codec.Read(*packet, body));
    EXPECT_EQ(packet->GetSize(), 44);
    EXPECT_EQ(packet->m_post, 1);
    EXPECT_STREQ(packet->m_headName.c_str(), "Ilse");
    EXPECT_EQ(packet->m_head.Value(), 0x4242u);
}

}  // namespace
