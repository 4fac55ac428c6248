// The fight replay: preparing both sides from the record and the tables, stepping the rounds, the
// fighters' round states and change lists, the pool's reuse, and the record's lifetime.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "BattleData.h"
#include "Fight/GCFightInfoPacket.h"
#include "FightRecordKit.h"
#include "ModelTables.h"
#include "NetTestKit.h"
#include "PacketClientFactoryManager.h"
#include "TestEnv.h"

namespace {

using testenv::ModelTables;

// Replays fights from small hand-made records and from the full record of the test kit.
// PrepareData takes ownership of a record and fills both sides of the fighter pool from it and the
// tables; each tickRound then points the fighters at their entries of the next round and collects
// its attacks. Fighters hold pointers into the record, so ending, replacing or releasing a fight
// has to clear them before the record goes. The fixture registers its tables before Initial and
// releases the replay in TearDown.
constexpr int kMonsterTable = 15;
constexpr int kKnight = 11;  // a hero and a monster of the same id
constexpr int kAb = 12;      // a hero whose art text is two characters long

X_GUID Guid(std::uint64_t n) {
    // The offset keeps these GUIDs away from zero and from small counters: fighter 1 is 0x7701.
    return X_GUID(0x7700 + n);
}

// Two fighters a side (GUIDs 1, 2 attacking and 3, 4 defending), `rounds` rounds in which every
// fighter has its own state and round r has r % 3 attacks.
std::unique_ptr<cFightInfo> SmallRecord(int rounds, std::uint8_t defenderKind = 0) {
    auto record = std::make_unique<cFightInfo>();
    record->attackerCount = 2;
    record->defenderCount = 2;
    record->defenderKind = defenderKind;
    const int tableIds[4] = {kKnight, kAb, kKnight, kKnight};
    // Indices 0 and 1 are the attackers, 2 and 3 the defenders, which become places 0 and 1 of
    // their own side.
    for (int i = 0; i < 4; ++i) {
        cFObjectData& f = i < 2 ? record->attackers[i] : record->defenders[i - 2];
        f.guid = Guid(i + 1);
        f.tableId = tableIds[i];
        // Each field starts from a base of its own, so a value read from the wrong field or the
        // wrong fighter shows up in the comparison.
        f.quality = 3 + i;
        f.color = 5 + i;
        f.profession = static_cast<std::uint8_t>(40 + i);
        f.level = 60 + i;
        f.position = i % 2;
        f.extra = 90 + i;
    }
    record->roundCount = rounds;
    for (int r = 0; r < rounds; ++r) {
        cFightRoundInfo& round = record->rounds[r];
        round.attackerInfoCount = 2;
        round.defenderInfoCount = 2;
        for (int i = 0; i < 4; ++i) {
            cFObjectInfo& info = i < 2 ? round.attackerInfos[i] : round.defenderInfos[i - 2];
            info.guid = Guid(i + 1);
            // Round and fighter can both be read from the value: in round 0 the second defender, i
            // = 3, has 1003, and in round 1 it has 2003.
            info.hp = 1000 * (r + 1) + i;
            info.maxHp = 5000;
            info.mp = 10 * r + i;
            info.maxMp = 100;
            info.fightDistance = 3 + r;
            info.attackSpeed = 7 + r;
        }
        // The rounds have 0, 1, 2, 0 and so on attacks, so a record of one round has none.
        round.attackCount = r % 3;
        for (int a = 0; a < round.attackCount; ++a) round.attacks[a].attacker = Guid(1 + a);
    }
    record->result = 1;
    return record;
}

// The full record of the kit, each round naming the record's fighters.
std::unique_ptr<cFightInfo> FullNamedRecord() {
    // The rounds have to name the record's fighters, because a round entry finds its fighter by
    // GUID.
    auto record = fightkit::FullRecord();
    fightkit::NameFightersInRounds(*record);
    return record;
}

class BattleDataTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        // Column 1 holds the monster's name and column 29 its art text; for heroes the rows below
        // use cells 2 and 50. The monster and the first hero share id 11, so the name tells which
        // table was read.
        m_tables.Define(kMonsterTable, testenv::TableLayout{"FightMonster.tab", 31, {}, {1, 29}, {}});
        m_tables.Row(testenv::kHeroAttrTable, {{0, std::to_string(kKnight)}, {2, "Knight"}, {50, "x.jpg"}});
        m_tables.Row(testenv::kHeroAttrTable, {{0, std::to_string(kAb)}, {2, "Ab"}, {50, "ab"}});
        m_tables.Row(kMonsterTable, {{0, std::to_string(kKnight)}, {1, "Goblin"}, {29, "goblin.png"}});
        m_tables.RegisterAll();
        // Comes after RegisterAll, so the tables are in place before the replay starts.
        m_battle.Initial();
    }
    void TearDown() override {
        m_battle.Release();
        CleanTest::TearDown();
    }

    // Looks the fighter up in the pool on each call, so after another PrepareData it gives the
    // fighter of the new fight.
    BattleObject* Attacker(int i) const { return m_battle.GetPool()->GetAttackFighters().at(i); }
    BattleObject* Defender(int i) const { return m_battle.GetPool()->GetDefenseFighters().at(i); }

    ModelTables m_tables;
    BattleData m_battle;
};

TEST_F(BattleDataTest, ARecordWithoutRoundsEndsAtTheFirstStep) {
    m_battle.PrepareData(SmallRecord(0));
    EXPECT_TRUE(m_battle.OwnsData());
    EXPECT_EQ(m_battle.GetPool()->GetAttackFighters().size(), 2u);
    EXPECT_EQ(m_battle.GetPool()->GetDefenseFighters().size(), 2u);
    // With no rounds there is nothing to step to: the call reports false and the round number
    // stays 0.
    EXPECT_FALSE(m_battle.tickRound());
    EXPECT_EQ(m_battle.GetcurRound(), 0);
    EXPECT_TRUE(m_battle.getRoundAttackData().empty());
}

TEST_F(BattleDataTest, TwentyRoundsStepTwentyTimesAndTheLastRoundIsItsOwnNext) {
    m_battle.PrepareData(FullNamedRecord());
    // Refers to the record the replay owns. The checks below compare addresses inside it, so they
    // fail if a fighter holds a copy.
    const cFightInfo& record = *m_battle.GetData();
    ASSERT_EQ(m_battle.GetRound(), 20);
    EXPECT_TRUE(m_battle.isWin());
    for (int r = 0; r < 20; ++r) {
        SCOPED_TRACE("round " + std::to_string(r));
        ASSERT_TRUE(m_battle.tickRound());
        // The number is already one ahead of the round on show: after the first step it is 1 while
        // the fighters show rounds[0].
        EXPECT_EQ(m_battle.GetcurRound(), r + 1);
        const cFightRoundInfo& round = record.rounds[r];
        for (int i = 0; i < 6; ++i) {
            const BattleObject* attacker = Attacker(i);
            const BattleObject* defender = Defender(i);
            EXPECT_EQ(attacker->GetInfo(), &round.attackerInfos[i]);
            EXPECT_EQ(defender->GetInfo(), &round.defenderInfos[i]);
            // In the last round, r = 19, no later entry exists. The next state is then the current
            // one, which keeps the pointer inside the record.
            EXPECT_EQ(attacker->GetNextInfo(),
                      r < 19 ? &record.rounds[r + 1].attackerInfos[i] : attacker->GetInfo());
            EXPECT_EQ(defender->GetNextInfo(),
                      r < 19 ? &record.rounds[r + 1].defenderInfos[i] : defender->GetInfo());
            EXPECT_EQ(attacker->GetHP(), round.attackerInfos[i].hp);
            EXPECT_EQ(defender->GetMaxMP(), round.defenderInfos[i].maxMp);
            ASSERT_EQ(attacker->GetImpact().size(), 20u);
            EXPECT_EQ(attacker->GetImpact()[19].GetID(), round.attackerInfos[i].impactIds[19]);
            EXPECT_EQ(attacker->GetImpactHurt().size(), 20u);
        }
        const auto& attacks = m_battle.getRoundAttackData();
        ASSERT_EQ(attacks.size(), 12u);
        // The attack list holds pointers into the record too, in the record's order.
        for (int a = 0; a < 12; ++a) EXPECT_EQ(attacks[a], &round.attacks[a]);
    }
    // Steps twice past the end to show that the round number stays at 20 instead of running on.
    EXPECT_FALSE(m_battle.tickRound());
    EXPECT_FALSE(m_battle.tickRound());
    EXPECT_EQ(m_battle.GetcurRound(), 20);

    // The result screen's replay starts again from the first round.
    m_battle.SetcurRound(0);
    ASSERT_TRUE(m_battle.tickRound());
    EXPECT_EQ(Attacker(0)->GetInfo(), &record.rounds[0].attackerInfos[0]);
}

TEST_F(BattleDataTest, FightersTakeTheirValuesFromTheRecordAndTheirSide) {
    m_battle.PrepareData(SmallRecord(1));
    const cFightInfo& record = *m_battle.GetData();
    for (int i = 0; i < 4; ++i) {
        const BattleObject* fighter = i < 2 ? Attacker(i) : Defender(i - 2);
        const cFObjectData& data = i < 2 ? record.attackers[i] : record.defenders[i - 2];
        SCOPED_TRACE("fighter " + std::to_string(i));
        EXPECT_EQ(fighter->GetGUID(), data.guid);
        EXPECT_EQ(fighter->GettableId(), data.tableId);
        EXPECT_EQ(fighter->GetQuality(), data.quality);
        EXPECT_EQ(fighter->GetColor(), data.color);
        EXPECT_EQ(fighter->GetProfession(), data.profession);
        EXPECT_EQ(fighter->GetLevel(), data.level);
        EXPECT_EQ(fighter->GetPosition(), data.position);
        EXPECT_EQ(fighter->GetExtra(), data.extra);
        EXPECT_EQ(fighter->isAttackSide(), i < 2);
        // The index counts within a side, so the first defender has index 0 like the first
        // attacker.
        EXPECT_EQ(fighter->GetIndex(), i % 2);
        EXPECT_FALSE(fighter->isFree());
        EXPECT_EQ(m_battle.FindFighterByGUID(data.guid), fighter);
    }
    EXPECT_EQ(m_battle.FindFighterByGUID(Guid(99)), nullptr);
}

TEST_F(BattleDataTest, TheDefenderKindChoosesTheMonsterOrTheHeroTable) {
    // The art text shows the same choice: the body of the monster comes from goblin.png and that
    // of the hero from x.jpg, with the same table id 11 in all three cases.
    const struct {
        std::uint8_t kind;
        bool monster;
        const char* name;
        const char* body;
    } cases[] = {
        {0, true, "Goblin", "zhp_goblin.png"},
        {1, false, "Knight", "zhp_x.png"},
        {2, false, "Knight", "zhp_x.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("defender kind " + std::to_string(c.kind));
        // Each pass prepares over the fight before it, without ending that one first.
        m_battle.PrepareData(SmallRecord(1, c.kind));
        EXPECT_EQ(Defender(0)->isMonster(), c.monster);
        EXPECT_EQ(Defender(0)->GetName(), c.name);
        EXPECT_EQ(Defender(0)->GetBody(), c.body);
        // The attacking side is always the player's heroes.
        EXPECT_FALSE(Attacker(0)->isMonster());
        EXPECT_EQ(Attacker(0)->GetName(), "Knight");
    }
}

TEST_F(BattleDataTest, ArtNamesReplaceTheEndingOrKeepAShortText) {
    m_battle.PrepareData(SmallRecord(1));
    // Each picture has its own prefix. The body and the small icon turn x.jpg into x.png, while
    // the head keeps jpg. The text ab is too short to hold an ending, so it just gets the prefix.
    const struct {
        const BattleObject* fighter;
        const char* body;
        const char* small;
        const char* head;
    } cases[] = {
        {Attacker(0), "zhp_x.png", "zht_x.png", "zhf_x.jpg"},
        {Attacker(1), "zhp_ab", "zht_ab", "zhf_ab"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.fighter->GetBody(), c.body);
        EXPECT_EQ(c.fighter->GetSmallIcon(), c.small);
        EXPECT_EQ(c.fighter->GetHeadIcon(), c.head);
    }
}

TEST_F(BattleDataTest, BeforeTheFirstRoundAFighterHasNoState) {
    m_battle.PrepareData(SmallRecord(2));
    const BattleObject* fighter = Attacker(0);
    // Distance and speed start at 1 instead of 0, and the other values at 0 or empty.
    EXPECT_EQ(fighter->GetFightDistance(), 1);
    EXPECT_EQ(fighter->GetAttackSpeed(), 1);
    // The next distance is the distance plus the speed, here 1 + 1.
    EXPECT_EQ(fighter->GetNextFightDistance(), 2);
    EXPECT_EQ(fighter->GetHP(), 0);
    EXPECT_EQ(fighter->GetMaxHP(), 0);
    EXPECT_EQ(fighter->GetMP(), 0);
    EXPECT_EQ(fighter->GetResurrection(), 0);
    EXPECT_TRUE(fighter->GetImpact().empty());
    ASSERT_TRUE(m_battle.tickRound());
    EXPECT_EQ(fighter->GetFightDistance(), 3);
    EXPECT_EQ(fighter->GetAttackSpeed(), 7);
    // Again the sum, 3 + 7 = 10. It is not taken from the next round of the record, where the
    // distance is 4.
    EXPECT_EQ(fighter->GetNextFightDistance(), 10);
    EXPECT_EQ(fighter->GetHP(), 1000);
}

TEST_F(BattleDataTest, ARoundEntryOfAnUnknownFighterIsSkipped) {
    auto record = SmallRecord(1);
    // Nobody has this GUID, so the second attacker gets no entry for the round and keeps a null
    // state.
    record->rounds[0].attackerInfos[1].guid = Guid(99);
    record->rounds[0].defenderInfos[0].guid = Guid(1);  // an attacker's GUID on the defending side
    m_battle.PrepareData(std::move(record));
    ASSERT_TRUE(m_battle.tickRound());
    // The misplaced entry carries 1002. The attacker still shows 1000, so the entries of a side
    // are matched against the fighters of that side alone.
    EXPECT_EQ(Attacker(0)->GetHP(), 1000);
    EXPECT_EQ(Attacker(1)->GetInfo(), nullptr);
    EXPECT_EQ(Defender(0)->GetInfo(), nullptr);
    EXPECT_EQ(Defender(1)->GetHP(), 1003);
}

TEST_F(BattleDataTest, ChangeListsHoldOnlyTheNonZeroValuesOfTheRound) {
    auto record = SmallRecord(2);
    // The reference stays valid after the move further down, because moving the unique_ptr leaves
    // the record where it is.
    cFObjectInfo& info = record->rounds[0].attackerInfos[0];
    info.impactCount = 3;
    info.impactIds[0] = 5;
    info.impactIds[1] = 6;
    info.impactIds[2] = 7;
    info.impactIds[3] = 8;  // beyond the count: no impact
    info.impactHurt[1] = -40;
    info.impactHurt[15] = 25;  // every entry counts, not only those within the impact count
    info.magicDelta[0] = 3;
    m_battle.PrepareData(std::move(record));
    BattleObject* fighter = Attacker(0);

    ASSERT_TRUE(m_battle.tickRound());
    ASSERT_EQ(fighter->GetImpact().size(), 3u);
    EXPECT_EQ(fighter->GetImpact()[2].GetID(), 7);
    // The zero entries are skipped and the rest keep their array order, so the position in this
    // list is not the position in the record.
    EXPECT_EQ(fighter->GetImpactHurt(), (std::vector<std::int64_t>{-40, 25}));
    EXPECT_EQ(fighter->GetMagicDelta(), (std::vector<std::int64_t>{3}));

    // The second round has no changes. Empty lists show that they are rebuilt at each step and do
    // not pile up.
    ASSERT_TRUE(m_battle.tickRound());
    EXPECT_TRUE(fighter->GetImpact().empty());
    EXPECT_TRUE(fighter->GetImpactHurt().empty());
    EXPECT_TRUE(fighter->GetMagicDelta().empty());
}

TEST_F(BattleDataTest, ResurrectionIsWrittenIntoTheCurrentRound) {
    auto record = SmallRecord(1);
    record->rounds[0].attackerInfos[0].resurrection = 1;
    m_battle.PrepareData(std::move(record));
    BattleObject* fighter = Attacker(0);
    // Before the first step the fighter has no round entry to write to, so the call must do
    // nothing instead of following a null pointer.
    fighter->SetResurrection(5);  // no round yet: nothing to write
    EXPECT_EQ(fighter->GetResurrection(), 0);
    ASSERT_TRUE(m_battle.tickRound());
    EXPECT_EQ(fighter->GetResurrection(), 1);
    fighter->SetResurrection(0);
    // Read through the record, not the fighter, to show that the write went into the owned data.
    EXPECT_EQ(m_battle.GetData()->rounds[0].attackerInfos[0].resurrection, 0);
}

TEST_F(BattleDataTest, ThePoolReusesItsFightersFromFightToFight) {
    m_battle.PrepareData(FullNamedRecord());
    // Six fighters a side. The count covers the fighters the pool has made, whether in use or
    // free.
    ASSERT_EQ(m_battle.GetPool()->GetFighterCount(), 12);
    m_battle.DestroyBattleData();
    EXPECT_TRUE(m_battle.GetPool()->GetAttackFighters().empty());
    EXPECT_EQ(m_battle.GetData(), nullptr);
    // Without a record the step reports false instead of reading one.
    EXPECT_FALSE(m_battle.tickRound());

    m_battle.PrepareData(FullNamedRecord());
    EXPECT_EQ(m_battle.GetPool()->GetFighterCount(), 12);
    // A fight prepared over one that was never ended frees the old fighters first.
    m_battle.PrepareData(SmallRecord(3));
    // The small fight needs 4 fighters. Had the 12 of the unfinished fight stayed in use, the pool
    // would have had to make more.
    EXPECT_EQ(m_battle.GetPool()->GetFighterCount(), 12);
}

// A fighter a screen still holds reads no freed record after the replay ends, after the next fight
// replaces the record, and the replay's own release frees fighters and record together (ASan).
TEST_F(BattleDataTest, NoFighterReadsAFreedRecord) {
    enum class End { kDestroy, kNextFight, kRelease };
    for (End end : {End::kDestroy, End::kNextFight, End::kRelease}) {
        SCOPED_TRACE(static_cast<int>(end));
        m_battle.PrepareData(SmallRecord(3));
        ASSERT_TRUE(m_battle.tickRound());
        // A plain pointer that the pool owns. It stays readable after the first two endings
        // because the pool keeps freed fighters for reuse.
        BattleObject* held = Defender(1);
        switch (end) {
            case End::kDestroy:
                m_battle.DestroyBattleData();
                EXPECT_TRUE(held->isFree());
                break;
            case End::kNextFight:
                // The new fight has not been stepped yet, so a fighter it takes over must show no
                // round state either, neither an old nor a new one.
                m_battle.PrepareData(SmallRecord(1, 1));
                break;
            case End::kRelease:
                // Destroys the pool with its fighters, so the held pointer must not be read after
                // this.
                m_battle.Release();
                EXPECT_EQ(m_battle.GetPool(), nullptr);
                EXPECT_EQ(m_battle.GetData(), nullptr);
                // A released replay needs Initial again before it can take a record.
                m_battle.Initial();
                m_battle.PrepareData(SmallRecord(2));
                ASSERT_TRUE(m_battle.tickRound());
                EXPECT_EQ(Attacker(0)->GetHP(), 1000);
                // Goes on with the outer loop and so skips the checks below, which read the held
                // fighter.
                continue;
        }
        EXPECT_EQ(held->GetInfo(), nullptr);
        EXPECT_EQ(held->GetNextInfo(), nullptr);
        EXPECT_EQ(held->GetHP(), 0);
        EXPECT_EQ(held->GetFightDistance(), 1);
        // Has to be ignored: a write through an old round pointer would land in freed memory.
        held->SetResurrection(1);
        EXPECT_TRUE(m_battle.getRoundAttackData().empty());
    }
}

// The replay keeps its own copy of a record that arrived inside a pooled packet: the pool rebuilding
// the packet for the next record, and the network's release freeing it, change nothing it reads.
TEST_F(BattleDataTest, AReplayOfAPooledPacketsRecordOutlivesThePacket) {
    // A second record built in the same way serves as the reference, since the packet's record is
    // overwritten below.
    const auto expected = FullNamedRecord();
    std::string body;
    {
        auto writer = std::make_unique<GCFightInfoPacket>();
        writer->m_fightInfo = *expected;
        // Writing the packet to bytes and reading it back puts the record inside the pooled packet
        // as a received one would be.
        body = nettest::Write(*writer);
    }
    PacketClientFactoryManager registry;
    ASSERT_TRUE(registry.Init());
    nettest::Codec codec;
    auto* packet = static_cast<GCFightInfoPacket*>(registry.CreatePacket(GCFightInfoPacket::kPacketID));
    ASSERT_NE(packet, nullptr);
    ASSERT_TRUE(codec.Read(*packet, body));
    // The record is a member of the packet, which belongs to the registry, so it cannot be handed
    // over itself. PrepareData gets a copy it can own.
    m_battle.PrepareData(CopyFightRecord(packet->m_fightInfo));
    ASSERT_TRUE(registry.RemovePacket(packet));

    // The same pooled object takes the next fight's record.
    auto* next = static_cast<GCFightInfoPacket*>(registry.CreatePacket(GCFightInfoPacket::kPacketID));
    // The same address proves that the next read really writes over the memory the first record
    // came from.
    ASSERT_EQ(next, packet);
    auto small = std::make_unique<GCFightInfoPacket>();
    small->m_fightInfo = *SmallRecord(1);
    ASSERT_TRUE(codec.Read(*next, nettest::Write(*small)));
    ASSERT_TRUE(m_battle.tickRound());
    // The small record has two fighters a side, so the values of the sixth attacker can come from
    // the first record alone.
    EXPECT_EQ(Attacker(5)->GetHP(), expected->rounds[0].attackerInfos[5].hp);
    ASSERT_TRUE(registry.RemovePacket(next));

    registry.Release();
    // Steps into the second round after the packets are freed, so both the new pointers and the
    // values behind them must come from the replay's copy.
    ASSERT_TRUE(m_battle.tickRound());
    EXPECT_EQ(Defender(5)->GetMP(), expected->rounds[1].defenderInfos[5].mp);
    // The twelfth attack of the second round, again reached through a pointer into the copied
    // record.
    EXPECT_EQ(m_battle.getRoundAttackData()[11]->hitDamage, expected->rounds[1].attacks[11].hitDamage);
    EXPECT_EQ(Attacker(0)->GetName(), "");  // the kit's table ids have no rows
}

}  // namespace
