// The development game server's hero growth over real loopback TCP, on the development data set: the
// goods bag's experience units used on the starting hero, advances with copies of it, awakenings stage by
// stage; refusals get no answer and change nothing. Each answer is decoded by the client's registry, and
// the hero list read back after every request shows what the account holds.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DevAccount.h"
#include "DevServerClient.h"
#include "DevServerProcess.h"
#include "DevServerTest.h"
#include "Hero/CGAskHeroListPacket.h"
#include "Hero/CGHeroAwakePacket.h"
#include "Hero/CGUpGrowRateHeroPacket.h"
#include "Hero/GCHeroDeletePacket.h"
#include "Hero/GCHeroDetailAttrPacket.h"
#include "Hero/GCNewHeroListPacket.h"
#include "Item/CGUseItemPacket.h"
#include "Item/GCItemDeletePacket.h"
#include "Item/GCItemInfoPacket.h"
#include "Result/GCGameResultPacket.h"
#include "TestEnv.h"

namespace {

using devserver::DevAccount;
using nettest::ServerFrame;

// The ids come from the packet classes, so the answer lists in the cases below follow the client's
// own numbering instead of repeating literals.
constexpr int kDetail = GCHeroDetailAttrPacket::kPacketID;
constexpr int kItemInfo = GCItemInfoPacket::kPacketID;
constexpr int kItemGone = GCItemDeletePacket::kPacketID;
constexpr int kHeroGone = GCHeroDeletePacket::kPacketID;
constexpr int kResult = GCGameResultPacket::kPacketID;
constexpr X_GUID kHero = DevAccount::kStartingHeroGuid;

X_GUID Copy(int copy) {
    return DevAccount::StartingCopyGuid(copy);
}

// Turns each count into an entry of its own, all naming the same bag place and item, so {4, 6}
// asks for ten units in two entries of one request. It appends through m_count, which has to start
// at zero in a new packet, and the counts must fit into m_items. Passing another GUID keeps the
// place but names an item the bag does not hold.
std::unique_ptr<Packet> UseUnits(std::vector<int> counts, X_GUID item = DevAccount::kExpItemGuid) {
    auto ask = std::make_unique<CGUseItemPacket>();
    ask->m_container = 0;
    for (int count : counts) {
        CGUseItemPacket::Entry& entry = ask->m_items[ask->m_count++];
        entry.m_place = DevAccount::kExpItemPlace;
        entry.m_item = item;
        entry.m_useCount = count;
    }
    ask->m_hero = kHero;
    return ask;
}

// Offers exactly one hero as material. The position is worked out from the GUID by the same
// CopyPosition that later checks the deletion answer. The refusal cases pass the hero itself or
// the second hero through here too, so those requests differ from a valid one only in the material
// named.
std::unique_ptr<Packet> AdvanceWith(X_GUID material) {
    auto ask = std::make_unique<CGUpGrowRateHeroPacket>();
    ask->m_value = 0;
    ask->m_hero = kHero;
    ask->m_materialKind = CGUpGrowRateHeroPacket::kMaterialHeroes;
    ask->m_materials[0] = {DevAccount::CopyPosition(material), material, CGUpGrowRateHeroPacket::kEntryHero};
    ask->m_materialCount = 1;
    return ask;
}

std::unique_ptr<Packet> Awaken() {
    auto ask = std::make_unique<CGHeroAwakePacket>();
    ask->m_hero = kHero;
    ask->m_value = 0;
    return ask;
}

// What the hero list says of the starting hero, and which copies are still held.
struct Held {
    // The four numbers are listed in the order the cases write them: {6, 150, 1, 0, ...} is level
    // 6 with 150 experience, one advance and no awakening.
    int level, exp, growRate, awakeLevel;
    std::vector<int> copies;
    // The copies are compared as a sequence, so the order in which they stand in the hero list
    // counts as well as which ones are there.
    bool operator==(const Held& o) const {
        return level == o.level && exp == o.exp && growRate == o.growRate && awakeLevel == o.awakeLevel &&
               copies == o.copies;
    }
};

// gtest finds this operator through the type's namespace and prints both values with it when a
// comparison fails.
std::ostream& operator<<(std::ostream& out, const Held& h) {
    out << "{level " << h.level << ", exp " << h.exp << ", grow " << h.growRate << ", awake " << h.awakeLevel
        << ", copies";
    for (int c : h.copies) out << " " << c;
    return out << "}";
}

class DevGrowthTest : public nettest::DevServerTest {
protected:
    // A fatal failure inside a helper only leaves that helper, so each call is wrapped to stop the
    // set-up there. The order matters: the server has to run before the connection, and the role
    // is needed before a case can use its heroes.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DevServerTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(Connect());
        ASSERT_NO_FATAL_FAILURE(CreateTesterRole());
    }

    // Sends the request and takes its answers, which must be `ids`; then reads the hero list back (a
    // request without answer shows as the list coming first).
    Held Exchange(Packet& request, const std::vector<int>& ids, const std::function<void(Packet&)>& check) {
        EXPECT_TRUE(m_client->Send(request));
        for (std::size_t i = 0; i < ids.size(); ++i) {
            std::optional<ServerFrame> answer = m_client->Next();
            // The function returns a value, which gtest's ASSERT macros do not allow, so a missing
            // answer is recorded by hand and ends the exchange with an all-zero Held. No case
            // expects level 0, so the comparison in the test fails as well.
            if (!answer) {
                ADD_FAILURE() << "no answer " << i;
                return {};
            }
            EXPECT_EQ(answer->id, ids[i]) << "answer " << i;
            m_registry.Take(*answer, check);
        }
        // The list request doubles as a marker: an answer beyond the expected ids would arrive
        // before the list and fail the id check below.
        CGAskHeroListPacket list;
        list.m_containerType = 0;
        EXPECT_TRUE(m_client->Send(list));
        std::optional<ServerFrame> answer = m_client->Next();
        if (!answer || answer->id != GCNewHeroListPacket::kPacketID) {
            ADD_FAILURE() << "the hero list does not come next";
            return {};
        }
        // Starts from zeros, so a list without the starting hero shows as level 0 rather than as
        // leftover values.
        Held held{};
        m_registry.Take(*answer, [&](Packet& p) {
            const auto& heroes = dynamic_cast<GCNewHeroListPacket&>(p);
            for (int i = 0; i < heroes.m_heroCount; ++i) {
                const HeroAttrData& hero = heroes.m_heroes[i].m_attr;
                // This assigns the whole struct, with an empty copies vector. The copies are
                // therefore gathered in a second pass; in a single loop, copies standing before
                // the hero in the list would be wiped.
                if (hero.m_guid == kHero) held = {hero.m_level, hero.m_exp, hero.m_growRate, hero.m_awakeLevel, {}};
            }
            for (int i = 0; i < heroes.m_heroCount; ++i)
                for (int copy = 0; copy < DevAccount::kStartingCopies; ++copy)
                    if (heroes.m_heroes[i].m_attr.m_guid == Copy(copy)) held.copies.push_back(copy);
        });
        return held;
    }

};

// The development set: 30 units of 30 experience; the starting hero (quality 2) needs 50 x level to the
// next level; six copies of it; four awakening stages of its kind, each taking a copy.
TEST_F(DevGrowthTest, UnitsCopiesAndStagesAreSpentOnlyByRequestsTheAccountCanPay) {
    const std::vector<int> allCopies = {0, 1, 2, 3, 4, 5};
    struct Case {
        const char* name;
        // The requests are built only when their case runs, and Awaken can stand here directly
        // because it takes no arguments.
        std::function<std::unique_ptr<Packet>()> request;
        std::vector<int> answers;  // empty: refused
        Held held;
    };
    // The cases share one account and run in order, each starting from what the one before left,
    // so moving or removing one changes the rest. Ten units give 300 = 50 + 100 + 150, which is
    // level 4 with nothing over. The last twenty give 600: 200 for level 5, 250 for level 6, and
    // 150 remain. The fourth awakening is refused while copies 4 and 5 are still held, so a lack
    // of copies is not the reason.
    const Case cases[] = {
        {"ten units in two entries: levels 1 to 4 at 50, 100 and 150",
         [] { return UseUnits({4, 6}); }, {kDetail, kItemInfo}, {4, 0, 0, 0, allCopies}},
        {"more units than the bag holds", [] { return UseUnits({21}); }, {}, {4, 0, 0, 0, allCopies}},
        {"units of an item the bag does not hold", [] { return UseUnits({1}, X_GUID{0x77}); }, {},
         {4, 0, 0, 0, allCopies}},
        {"no units", [] { return UseUnits({0}); }, {}, {4, 0, 0, 0, allCopies}},
        {"the last twenty: 600 more, to level 6 with 150", [] { return UseUnits({20}); }, {kDetail, kItemGone},
         {6, 150, 0, 0, allCopies}},
        {"a unit of the emptied stack", [] { return UseUnits({1}); }, {}, {6, 150, 0, 0, allCopies}},
        {"an advance with copy 0", [] { return AdvanceWith(Copy(0)); }, {kHeroGone, kDetail, kResult},
         {6, 150, 1, 0, {1, 2, 3, 4, 5}}},
        {"copy 0 again, no longer held", [] { return AdvanceWith(Copy(0)); }, {}, {6, 150, 1, 0, {1, 2, 3, 4, 5}}},
        {"the hero as its own material", [] { return AdvanceWith(kHero); }, {}, {6, 150, 1, 0, {1, 2, 3, 4, 5}}},
        {"the second hero, no copy", [] { return AdvanceWith(DevAccount::kSecondHeroGuid); }, {},
         {6, 150, 1, 0, {1, 2, 3, 4, 5}}},
        {"stage 1 takes copy 1", Awaken, {kHeroGone, kDetail}, {6, 150, 1, 1, {2, 3, 4, 5}}},
        {"stage 2 takes copy 2", Awaken, {kHeroGone, kDetail}, {6, 150, 1, 2, {3, 4, 5}}},
        {"stage 3 takes copy 3", Awaken, {kHeroGone, kDetail}, {6, 150, 1, 3, {4, 5}}},
        {"no stage after the last", Awaken, {}, {6, 150, 1, 3, {4, 5}}},
    };
    // Lives outside the loop because deletions come from several cases; each one overwrites it,
    // and the last value is checked after the loop.
    X_GUID lastGone{};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Packet> request = c.request();
        const Held held = Exchange(*request, c.answers, [&](Packet& p) {
            // Picks the checks by the answer's real type. A type without a branch, such as the
            // item deletion, is checked by its id alone in Exchange.
            if (auto* hero = dynamic_cast<GCHeroDetailAttrPacket*>(&p)) {
                EXPECT_EQ(hero->m_hero, kHero);
                EXPECT_EQ(hero->m_owner, DevAccount::kRoleGuid);
            } else if (auto* stack = dynamic_cast<GCItemInfoPacket*>(&p)) {
                EXPECT_EQ(stack->m_item, DevAccount::kExpItemGuid);
                // One case expects this packet, the first: 30 units less the 10 used. Another case
                // answering with a stack would need its own number here.
                EXPECT_EQ(stack->GetCommonItemCount(), 20);
            } else if (auto* gone = dynamic_cast<GCHeroDeletePacket*>(&p)) {
                // Guards the index below. In a lambda it leaves only the lambda, and the case goes
                // on to the hero list.
                ASSERT_EQ(gone->HeroCount(), 1);
                lastGone = gone->m_heroes[0].m_hero;
                EXPECT_EQ(gone->m_heroes[0].m_position, DevAccount::CopyPosition(lastGone));
            } else if (auto* result = dynamic_cast<GCGameResultPacket*>(&p)) {
                EXPECT_EQ(result->m_code, 1560);
                EXPECT_EQ(result->m_guid, kHero);
            }
        });
        // A mismatch does not stop the loop, but later cases build on this state, so the first
        // failing case is the one to read.
        EXPECT_EQ(held, c.held);
    }
    // The last hero taken must be the one stage 3 spent, which ties the deletion answers to the
    // copies missing from the list.
    EXPECT_EQ(lastGone, Copy(3));
}

}  // namespace
