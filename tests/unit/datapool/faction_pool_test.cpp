// Guild store: the own guild's states and texts, the augury values, the applied guilds and the lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DataPool.h"
#include "FactionPoolData.h"
#include "Guild/GCApplyInfoChangedPacket.h"
#include "Guild/GCAskFactionAugurInfoPacket.h"
#include "Guild/GCEventApplyCountPacket.h"
#include "Guild/GCEventFactionPacket.h"
#include "Guild/GCFactionAcceptApplyPacket.h"
#include "Guild/GCFactionAugurPacket.h"
#include "Guild/GCFactionCreatePacket.h"
#include "Guild/GCFactionViewMemsPacket.h"
#include "Guild/GCListFactionAppliesPacket.h"
#include "Guild/GCListFactionPacket.h"
#include "Guild/GCModifyFactionKouHaoPacket.h"
#include "Guild/GCModifyFactionMsgPacket.h"
#include "Guild/GCModifyFactionNamePacket.h"
#include "Guild/GCTakeFactionAugurPacket.h"
#include "Guild/GCTransferFactionHeadPacket.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "TestEnv.h"

namespace {

// Feeds hand-filled guild packets to a FactionPoolData and reads the outcome back through its
// getters. SetUp initialises the shared store, and Create gives it an own guild, which the text
// changes need before they have any effect. The store keeps its own copies, so a packet may be
// changed, sent again or freed after the call. The signed-in player comes from the DataPool
// singleton, which the event test therefore initialises before it makes that player head.
class FactionPoolTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        guilds.Initial();
    }
    // Makes the player head of a guild of that name.
    void Create(const char* name) {
        // The packet is freed when Create returns, yet the tests read the guild's name later, so
        // the store cannot be pointing into it.
        auto packet = std::make_unique<GCFactionCreatePacket>();
        packet->m_faction.m_name.Set(name);
        packet->m_faction.m_guid = X_GUID(77);
        guilds.OnFactionCreateData(packet.get());
    }
    FactionPoolData guilds;
};

TEST_F(FactionPoolTest, TheOwnGuildFollowsItsEvents) {
    auto applied = std::make_unique<GCApplyInfoChangedPacket>();
    // The count is limited to the array's size: 9 becomes 5, index 4 holds the last guid, 104, and
    // index 5 gives an empty one.
    applied->m_count = 9;  // above the five the packet holds
    for (int i = 0; i < GCApplyInfoChangedPacket::kCapacity; ++i) applied->m_factions[i] = X_GUID(100 + i);
    guilds.OnApplyInfoChanged(applied.get());
    EXPECT_EQ(guilds.getAppliedCount(), 5);
    EXPECT_EQ(guilds.getAppliedGuid(4), X_GUID(104));
    EXPECT_TRUE(guilds.getAppliedGuid(5).IsNone());
    // A negative count is taken as 0.
    applied->m_count = -2;
    guilds.OnApplyInfoChanged(applied.get());
    EXPECT_EQ(guilds.getAppliedCount(), 0);
    // Two applied guilds are set again so that the creation below has something to empty.
    applied->m_count = 2;
    guilds.OnApplyInfoChanged(applied.get());

    Create("Hall");
    EXPECT_EQ(guilds.getFactionState(), 2);
    EXPECT_EQ(guilds.getAppliedCount(), 0) << "a creation empties the applied list";
    ASSERT_NE(guilds.getMyFaction(), nullptr);
    EXPECT_EQ(guilds.getMyFaction()->m_name.View(), "Hall");

    auto accepted = std::make_unique<GCFactionAcceptApplyPacket>();
    accepted->m_faction.m_name.Set("Other");
    // Create emptied the applied list, so it is refilled first; otherwise the check that an
    // acceptance keeps it would have nothing to keep.
    guilds.OnApplyInfoChanged(applied.get());
    guilds.OnFactionAcceptApplyData(accepted.get());
    EXPECT_EQ(guilds.getFactionState(), 0);
    EXPECT_EQ(guilds.getAppliedCount(), 2) << "an acceptance keeps the applied guilds";
    EXPECT_EQ(guilds.getMyFaction()->m_name.View(), "Other");

    auto event = std::make_unique<GCEventFactionPacket>();
    // The state is taken from the packet as it is, and unlike an acceptance this event empties the
    // applied list.
    event->m_state = 5;
    guilds.OnEventFactionData(event.get());
    EXPECT_EQ(guilds.getFactionState(), 5);
    EXPECT_EQ(guilds.getAppliedCount(), 0);

    auto count = std::make_unique<GCEventApplyCountPacket>();
    // Kind 1 writes the apply count and leaves the member count at 0.
    count->m_kind = 1;
    count->m_value = 3;
    guilds.OnEventApplyCount(count.get());
    EXPECT_EQ(guilds.getApplyCount(), 3);
    EXPECT_EQ(guilds.getMyFaction()->m_memberCount, 0);
    count->m_kind = 2;
    count->m_value = 17;
    guilds.OnEventApplyCount(count.get());
    EXPECT_EQ(guilds.getApplyCount(), 3);
    EXPECT_EQ(guilds.getMyFaction()->m_memberCount, 17) << "any other kind writes the member count";

    auto transfer = std::make_unique<GCTransferFactionHeadPacket>();
    transfer->m_headName.Set("Newhead");
    transfer->m_head = X_GUID(55);
    transfer->m_post = 4;
    // Creating the guild again puts the state back to 2, so the 0 after the transfer is a real
    // change.
    Create("Hall");
    guilds.OnTransferFactionHead(transfer.get());
    EXPECT_EQ(guilds.getFactionState(), 0);
    EXPECT_EQ(guilds.getMyFaction()->m_headName.View(), "Newhead");
    EXPECT_EQ(guilds.getMyFaction()->m_head, X_GUID(55));
    EXPECT_EQ(guilds.getMyFaction()->m_post, 4);

    // The signed-in player becomes head.
    DataPool::GetSingleton()->Initial();
    // The overload without a packet reads the new head's name and guid from the signed-in player,
    // so this object has to exist in the pool's manager before the call.
    auto* self = static_cast<ObjectSelf*>(
        DataPool::GetSingleton()->getObjectManager()->CreateObject(OBJECT_TYPE_SELF, X_GUID(0x5E1F)));
    self->GetPlayerData()->setName("Me");
    guilds.OnTransferFactionHead();
    EXPECT_EQ(guilds.getFactionState(), 2);
    EXPECT_EQ(guilds.getMyFaction()->m_headName.View(), "Me");
    EXPECT_EQ(guilds.getMyFaction()->m_head, X_GUID(0x5E1F));
    EXPECT_EQ(guilds.getMyFaction()->m_post, 2);
}

TEST_F(FactionPoolTest, TextsAreBoundedAndNeedAnOwnGuild) {
    auto name = std::make_unique<GCModifyFactionNamePacket>();
    const std::string forty(40, 'g');
    // Only 32 of the 40 letters are copied, which fills the field with no room for a terminator.
    // The name read back below has 31 letters.
    name->m_name.SetBytes(forty.data(), 32);  // the field full, no zero byte
    auto message = std::make_unique<GCModifyFactionMsgPacket>();
    // The percent signs have to come through unchanged, which they would not if the message were
    // used as a format string.
    message->m_message.Set("%s%d notice");
    auto slogan = std::make_unique<GCModifyFactionKouHaoPacket>();
    slogan->m_slogan.Set("onward");

    // The same packets are sent before and after Create, so the guild alone makes the difference.
    guilds.OnModifyFactionNameData(name.get());
    guilds.OnModifyFactionMsgData(message.get());
    guilds.OnModifyFactionKouHaoData(slogan.get());
    guilds.OnTransferFactionHead();
    EXPECT_EQ(guilds.getMyFaction(), nullptr) << "without a guild nothing changes";
    EXPECT_EQ(guilds.getFactionState(), 2);

    Create("Hall");
    guilds.OnModifyFactionNameData(name.get());
    guilds.OnModifyFactionMsgData(message.get());
    guilds.OnModifyFactionKouHaoData(slogan.get());
    EXPECT_EQ(guilds.getMyFaction()->m_name.View(), std::string(31, 'g'));
    EXPECT_EQ(guilds.getMyFaction()->m_message.View(), "%s%d notice") << "plain text";
    EXPECT_EQ(guilds.getMyFaction()->m_slogan.View(), "onward");
    // Null packets are ignored: the guild made above stays, with its slogan intact.
    guilds.OnModifyFactionNameData(nullptr);
    guilds.OnFactionCreateData(nullptr);
    EXPECT_EQ(guilds.getMyFaction()->m_slogan.View(), "onward");
}

TEST_F(FactionPoolTest, AuguryValuesTakeTheirPlaces) {
    auto info = std::make_unique<GCAskFactionAugurInfoPacket>();
    // The packets use separate number ranges, 10 to 16, 20 to 23 and 30 to 35, so each result
    // shows which packet and position it came from.
    for (int i = 0; i < 7; ++i) info->m_values[i] = 10 + i;
    auto augur = std::make_unique<GCFactionAugurPacket>();
    for (int i = 0; i < 4; ++i) augur->m_values[i] = 20 + i;
    auto take = std::make_unique<GCTakeFactionAugurPacket>();
    for (int i = 0; i < 6; ++i) take->m_values[i] = 30 + i;

    // Indexes count from 0. The info packet fills index i from its value i + 1, so its first
    // value, 10, goes to none of them. The augur packet writes indexes 1 to 4, with its last two
    // values crossed over: 20, 21, 23, 22. The take packet always writes its sixth value, 35, to
    // index 0; only with a seventh value of 1 does it also write 34 to index 1 and 31, 32, 33 to
    // indexes 2 to 4.
    const struct {
        const char* what;
        int seventh;  // of the take packet
        int augury[6];
    } cases[] = {
        {"info", 0, {11, 12, 13, 14, 15, 16}},
        {"augur", 0, {11, 20, 21, 23, 22, 16}},
        {"take, seventh 0", 0, {35, 12, 13, 14, 15, 16}},
        {"take, seventh 1", 1, {35, 34, 31, 32, 33, 16}},
    };
    for (const auto& c : cases) {
        // A new store for each case, filled from info first, so places a packet leaves alone show
        // the info values.
        FactionPoolData store;
        store.OnAskFactionAugurInfo(info.get());
        // As a std::string, == compares the text; on the const char* it would compare addresses.
        const std::string what = c.what;
        if (what == "augur") store.OnFactionAugur(augur.get());
        if (what.rfind("take", 0) == 0) {
            take->m_values[6] = c.seventh;
            store.OnTakeFactionAugur(take.get());
        }
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(store.getAugury(i), c.augury[i]) << c.what << ", augury " << i + 1;
    }
    guilds.OnAskFactionAugurInfo(info.get());
    guilds.Release();
    EXPECT_EQ(guilds.getAugury(4), 0);
    EXPECT_EQ(guilds.getAugury(5), 16) << "Release clears augury 1 to 5 only";
    // Index 6 lies past the six places and reads as 0.
    EXPECT_EQ(guilds.getAugury(6), 0);
}

TEST_F(FactionPoolTest, ListsAreReplacedAndANewMemberListDropsTheSelection) {
    auto list = std::make_unique<GCListFactionPacket>();
    list->m_count = 3;
    // The rank records the position in the packet, so the check on index 2 also proves that the
    // order is kept.
    for (int i = 0; i < 3; ++i) list->m_factions[i].m_rank = i;
    guilds.OnListFactionData(list.get());
    ASSERT_EQ(guilds.getFactionList().size(), 3u);
    EXPECT_EQ(guilds.getFactionList()[2]->m_rank, 2);
    list->m_count = 0;
    guilds.OnListFactionData(list.get());
    EXPECT_TRUE(guilds.getFactionList().empty()) << "a list of 0 guilds";
    list->m_count = GCListFactionPacket::kCapacity + 5;  // read within the array
    guilds.OnListFactionData(list.get());
    EXPECT_EQ(guilds.getFactionList().size(), static_cast<size_t>(GCListFactionPacket::kCapacity));

    auto members = std::make_unique<GCFactionViewMemsPacket>();
    members->m_count = 2;
    members->m_members[1].m_name.Set("second");
    guilds.OnFactionMemsData(members.get());
    // The selection is a plain pointer to a record owned by the member list.
    guilds.selectMember = guilds.getMemberList()[1];
    // The same packet again still replaces every record, so the old selection has to be nulled
    // even though the member is listed again.
    guilds.OnFactionMemsData(members.get());
    EXPECT_EQ(guilds.selectMember, nullptr) << "its record was deleted";
    EXPECT_EQ(guilds.getMemberList()[1]->m_name.View(), "second");
    // Selected anew, because Release has to drop the selection along with the records as well.
    guilds.selectMember = guilds.getMemberList()[0];
    guilds.Release();
    EXPECT_EQ(guilds.selectMember, nullptr);
    EXPECT_TRUE(guilds.getMemberList().empty());

    auto applies = std::make_unique<GCListFactionAppliesPacket>();
    applies->m_count = 1;
    applies->m_applies[0].m_name.Set("asker");
    guilds.OnFactionAppliesData(applies.get());
    ASSERT_EQ(guilds.getApplyList().size(), 1u);
    EXPECT_EQ(guilds.getApplyList()[0]->m_name.View(), "asker");
}

}  // namespace
