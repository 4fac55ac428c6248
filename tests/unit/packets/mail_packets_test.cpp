// The mail box and mission packets byte by byte: the 416-byte mail whatever its texts hold, texts
// that fill their arrays, the box's size from 0 to 100 mails, and the mission list.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Mail/GCMailOpenPacket.h"
#include "Mail/GCMissionListPacket.h"
#include "NetTestKit.h"

namespace {

using nettest::Le32;
using nettest::Le64;
using nettest::Repeat;
using nettest::Zeros;

// One mail as the wire carries it.
std::string MailBytes(int index, const std::string& title64, const std::string& text256) {
    // Each carried byte differs from its neighbours, from 0xA0 up to 0xBF, so a block read one
    // byte off shows at both ends.
    std::string carried;
    for (int i = 0; i < 32; ++i) carried += static_cast<char>(0xA0 + i);
    // The 13 characters of the sender's name are padded with 19 zeros to 32. The mail is then 20 +
    // 32 + 8 + 64 + 256 + 4 + 32 = 416 bytes, but only if the caller passes title and text already
    // padded to 64 and 256.
    return Le32(index) + Le32(1) /* type */ + Le32(0) /* status */ + Le64(0x7777) + "Quartermaster" +
           Zeros(19) + Le32(20240512) + Le32(183005) + title64 + text256 + Le32(4) /* system sub-type */ +
           carried;
}

TEST(MailPacketsTest, AMailIsItsFieldsInOrderAndTheBlockAfterThem) {
    const std::string title = Repeat('T', 64);  // fills its array
    const std::string text = "Your reward is attached." + Zeros(256 - 24);
    const std::string mail = MailBytes(17, title, text);
    ASSERT_EQ(mail.size(), 416u);
    // Owner guid 8, count 4 and one mail of 416 make the 428 bytes that GetSize() must report.
    const std::string body = Le64(0x1234) + Le32(1) + mail;

    nettest::Codec codec;
    auto packet = std::make_unique<GCMailOpenPacket>();
    ASSERT_TRUE(codec.Read(*packet, body));
    EXPECT_EQ(packet->GetSize(), 428);
    const MailBoxData& box = packet->m_box;
    EXPECT_EQ(box.m_owner.Value(), 0x1234u);
    EXPECT_EQ(box.m_count, 1);
    const Mail& m = box.m_mails[0];
    EXPECT_EQ(m.m_index, 17);
    EXPECT_EQ(m.m_type, 1);
    EXPECT_EQ(m.m_status, 0);
    EXPECT_EQ(m.m_sender.Value(), 0x7777u);
    EXPECT_STREQ(m.m_senderName.c_str(), "Quartermaster");
    EXPECT_EQ(m.m_date, 20240512);
    EXPECT_EQ(m.m_time, 183005);
    EXPECT_EQ(m.m_title.Length(), 64) << "a full title stops at its width";
    // The wire has no terminator after a full title; the next byte belongs to the text. The reader
    // has to end the string itself, or this comparison would run on into other data.
    EXPECT_EQ(std::string(m.m_title.c_str()), title);
    EXPECT_STREQ(m.m_text.c_str(), "Your reward is attached.");
    EXPECT_EQ(m.m_systemSubType, 4);
    // The comparison needs an unsigned element type: a signed char would hold -96 here, not 160.
    EXPECT_EQ(m.m_carried[0], 0xA0);
    EXPECT_EQ(m.m_carried[31], 0xBF);
    EXPECT_EQ(codec.Body(*packet), body);
}

TEST(MailPacketsTest, TheBoxGrowsBy416BytesAMail) {
    const struct {
        int count;
        int size;
    } cases[] = {{0, 12}, {1, 428}, {100, 41612}};
    for (const auto& c : cases) {
        auto packet = std::make_unique<GCMailOpenPacket>();
        packet->m_box.m_count = c.count;
        // Titles alternate between empty and short. The size must not follow them, because a text
        // always takes its full width on the wire.
        for (int i = 0; i < c.count; ++i) {
            packet->m_box.m_mails[i].m_index = i;
            packet->m_box.m_mails[i].m_title.Set(i % 2 ? "short" : "");
        }
        nettest::Codec codec;
        bool ok = false;
        const std::string body = codec.Body(*packet, &ok);
        ASSERT_TRUE(ok) << c.count;
        EXPECT_EQ(static_cast<int>(body.size()), c.size) << c.count;

        auto read = std::make_unique<GCMailOpenPacket>();
        ASSERT_TRUE(codec.Read(*read, body)) << c.count;
        EXPECT_EQ(read->GetSize(), c.size);
        // An empty box has no last mail, and count - 1 would index -1.
        if (c.count > 0) {
            EXPECT_EQ(read->m_box.m_mails[c.count - 1].m_index, c.count - 1);
        }
    }
}

TEST(MailPacketsTest, MissionsAreIdStateAndFiveProgressValues) {
    // A mission is seven 32-bit values, 28 bytes, so the list is 4 + 2 * 28 = 60. Here only the
    // first and last progress values are non-zero, which pins both ends of the array.
    const std::string first = Le32(3001) + Le32(1) + Le32(4) + Le32(0) + Le32(0) + Le32(0) + Le32(9);
    const std::string second = Le32(3002) + Le32(2) + Le32(10) + Le32(11) + Le32(12) + Le32(13) + Le32(14);
    const std::string body = Le32(2) + first + second;
    nettest::Codec codec;
    auto list = std::make_unique<GCMissionListPacket>();
    ASSERT_TRUE(codec.Read(*list, body));
    EXPECT_EQ(list->GetSize(), 60);
    EXPECT_EQ(list->m_missions[0].m_id, 3001);
    EXPECT_EQ(list->m_missions[0].m_state, 1);
    EXPECT_EQ(list->m_missions[0].m_progress[0], 4);
    EXPECT_EQ(list->m_missions[0].m_progress[4], 9);
    EXPECT_EQ(list->m_missions[1].m_id, 3002);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list->m_missions[1].m_progress[i], 10 + i);
    // Entries past the received count keep their default id of -1.
    EXPECT_EQ(list->m_missions[2].m_id, -1);
    EXPECT_EQ(codec.Body(*list), body);
}

}  // namespace
