// The development game server's magic book over real loopback TCP: the record read back, heroes given
// up level by level, the small chest taken, refusals answered with the record unchanged; each answer
// decoded by the client's registry.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DevServerClient.h"
#include "DevServerProcess.h"
#include "DevServerTest.h"
#include "Hero/CGAskHeroListPacket.h"
#include "Hero/GCHeroDeletePacket.h"
#include "Hero/GCNewHeroListPacket.h"
#include "MagicBook/CGMagicBookPacket.h"
#include "MagicBook/GCMagicBookPacket.h"
#include "TestEnv.h"

namespace {

using nettest::ServerFrame;

// The development data set's book 1: three slots whose level-0 heroes are 50911..50913 (kinds
// 911..913); every later level takes the book hero 50901, of which the role holds three copies.
constexpr int kBookHero = 50901;
constexpr int kRecord = GCMagicBookPacket::kPacketID;
constexpr int kDelete = GCHeroDeletePacket::kPacketID;

X_GUID Copy(int copy) {
    return X_GUID{0x0000000400000001ull + static_cast<std::uint64_t>(copy)};
}

struct Slot {
    int kind;
    int level;
    int chest;
    bool operator==(const Slot& other) const {
        return kind == other.kind && level == other.level && chest == other.chest;
    }
};

std::ostream& operator<<(std::ostream& out, const Slot& slot) {
    return out << "{" << slot.kind << ", " << slot.level << ", " << slot.chest << "}";
}

class DevBookTest : public nettest::DevServerTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DevServerTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(Connect());
        ASSERT_NO_FATAL_FAILURE(CreateTesterRole());
    }

    void Exchange(Packet& request, const std::vector<int>& ids,
                  const std::function<void(std::size_t, Packet&)>& check = nullptr) {
        ASSERT_TRUE(m_client->Send(request));
        for (std::size_t i = 0; i < ids.size(); ++i) {
            std::optional<ServerFrame> answer = m_client->Next();
            ASSERT_TRUE(answer.has_value()) << "answer " << i;
            ASSERT_EQ(answer->id, ids[i]) << "answer " << i;
            m_registry.Take(*answer, [&](Packet& p) {
                if (check) check(i, p);
            });
        }
    }

    // A request's fields, made into the packet when it is sent.
    struct Ask {
        int kind = CGMagicBookPacket::kKindData;
        int book = 1;
        X_GUID hero;
        int smallHero = 0;
    };
    static Ask GiveUp(X_GUID hero, int book = 1) {
        return {CGMagicBookPacket::kKindDecompose, book, hero, 0};
    }
    static Ask TakeSmall(int hero) { return {CGMagicBookPacket::kKindTake, 1, X_GUID{}, hero}; }

    // Sends the request; its last answer must be the record, whose book 1 is returned.
    std::vector<Slot> Book(const Ask& fields, const std::vector<int>& ids = {kRecord}) {
        CGMagicBookPacket ask;
        ask.m_kind = fields.kind;
        ask.m_decomposeValue = fields.book;
        ask.m_item = fields.hero;
        ask.m_takeValue = fields.book;
        ask.m_takeKind = CGMagicBookPacket::kTakeSmall;
        ask.m_takeSmallValue = fields.smallHero;
        std::vector<Slot> slots;
        Exchange(ask, ids, [&](std::size_t i, Packet& p) {
            if (i + 1 != ids.size()) {
                const auto& gone = dynamic_cast<GCHeroDeletePacket&>(p);
                ASSERT_EQ(gone.HeroCount(), 1);
                EXPECT_EQ(gone.m_heroes[0].m_hero, fields.hero);
                // The position the hero list gave it, which the client removes it by.
                for (int copy = 0; copy < 3; ++copy) {
                    if (Copy(copy) == fields.hero) {
                        EXPECT_EQ(gone.m_heroes[0].m_position, copy + 3);
                    }
                }
                return;
            }
            const MagicBooks& book = dynamic_cast<GCMagicBookPacket&>(p).m_books.m_books[0];
            for (int s = 0; s < book.m_pageCount; ++s)
                slots.push_back(
                    {book.m_pages[s].m_value1, book.m_pages[s].m_value2, book.m_pages[s].m_value3});
        });
        return slots;
    }

};

TEST_F(DevBookTest, TheRoleHoldsThreeCopiesOfTheBookHero) {
    CGAskHeroListPacket ask;
    ask.m_containerType = 0;
    Exchange(ask, {GCNewHeroListPacket::kPacketID}, [](std::size_t, Packet& p) {
        const auto& list = dynamic_cast<GCNewHeroListPacket&>(p);
        // The starting, second and third heroes come first; the starting hero's copies follow.
        ASSERT_EQ(list.HeroCount(), 12);
        for (int copy = 0; copy < 3; ++copy) {
            EXPECT_EQ(list.m_heroes[copy + 3].m_attr.m_tableId, kBookHero);
            EXPECT_EQ(list.m_heroes[copy + 3].m_attr.m_guid, Copy(copy));
            EXPECT_EQ(list.m_heroes[copy + 3].m_position, copy + 3);
        }
    });
}

TEST_F(DevBookTest, HeroesFillTheFirstSlotThatTakesThemAndChestsAreTakenOnce) {
    EXPECT_EQ(Book(Ask{}), (std::vector<Slot>{{911, 0, 1}, {912, 0, 1}, {913, 0, 1}}));

    struct Case {
        const char* name;
        Ask ask;
        std::vector<int> answers;
        std::vector<Slot> book;
    };
    const Case cases[] = {
        {"copy 0 fills slot 1's level 1",
         GiveUp(Copy(0)),
         {kDelete, kRecord},
         {{911, 1, 1}, {912, 0, 1}, {913, 0, 1}}},
        {"copy 0 is gone", GiveUp(Copy(0)), {kRecord}, {{911, 1, 1}, {912, 0, 1}, {913, 0, 1}}},
        {"another book takes nothing",
         GiveUp(Copy(1), 2),
         {kRecord},
         {{911, 1, 1}, {912, 0, 1}, {913, 0, 1}}},
        {"slot 1's chest", TakeSmall(50911), {kRecord}, {{911, 1, 2}, {912, 0, 1}, {913, 0, 1}}},
        {"slot 1's chest again", TakeSmall(50911), {kRecord}, {{911, 1, 2}, {912, 0, 1}, {913, 0, 1}}},
        {"no slot starts with that hero",
         TakeSmall(kBookHero),
         {kRecord},
         {{911, 1, 2}, {912, 0, 1}, {913, 0, 1}}},
        {"copy 1 fills slot 1's level 2",
         GiveUp(Copy(1)),
         {kDelete, kRecord},
         {{911, 2, 2}, {912, 0, 1}, {913, 0, 1}}},
        {"copy 2 goes on to slot 2",
         GiveUp(Copy(2)),
         {kDelete, kRecord},
         {{911, 2, 2}, {912, 1, 1}, {913, 0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Book(c.ask, c.answers), c.book);
    }
}

}  // namespace
