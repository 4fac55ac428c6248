// The test fight-record builder writes what the replay's readers read: the blob form and the battle
// data with its fighters' art and names from the tables.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "BattleData.h"
#include "FightRecordBuilder.h"
#include "ModelTables.h"
#include "TestEnv.h"

namespace {

class FightRecordBuilderTest : public testenv::CleanTest {};

// Follows one small fight through three forms: the record in memory, the blob read back, and the
// battle's own fighters. Each form is checked on values that differ from the defaults.
TEST_F(FightRecordBuilderTest, ARecordReadsBackThroughTheBlobAndTheBattleData) {
    fightkit::RecordBuilder b;
    fightkit::FighterArgs knightArgs;
    knightArgs.hp = 800;
    knightArgs.maxHp = 1000;
    knightArgs.mp = 100;
    knightArgs.art = "knight.jpg";
    knightArgs.name = "Knight";
    knightArgs.quality = 4;
    const X_GUID knight = b.AddFighter(true, 2, knightArgs);
    fightkit::FighterArgs goblinArgs;
    goblinArgs.art = "goblin.png";
    goblinArgs.name = "Goblin";
    const X_GUID goblin = b.AddFighter(false, 0, goblinArgs);
    const X_GUID imp = b.AddFighter(false, 1);
    EXPECT_EQ(b.AddRound(), 0);
    // State gives the fighter's entry in the latest round, so this goes to round 0 and the HP of
    // 500 set further down goes to round 1.
    b.State(goblin).stun = 1;
    b.AddLastingImpact(goblin, 77, 40, -5);
    cAttackInfo& attack = b.AddAttack(knight);
    cSkillAttack& use = b.AddSkillUse(attack, 101, goblin);
    // The goblin takes two HP changes, 250 and 30, which makes one extra hit, and the 30 is found
    // at hpDelta[0][1]. The imp is the second target, so its values stand at index 1.
    b.AddImpact(use, 7, {{goblin, {250, 30}, true, true}, {imp, {0}, false, false, true}});
    EXPECT_EQ(b.AddRound(), 1);
    b.State(knight).hp = 500;

    std::unique_ptr<cFightInfo> record = b.Build();
    EXPECT_EQ(record->attackerCount, 1);
    EXPECT_EQ(record->defenderCount, 2);
    EXPECT_EQ(record->attackers[0].position, 2);
    EXPECT_EQ(record->rounds[1].defenderInfos[0].stun, 1) << "a round starts as the round before";
    EXPECT_EQ(record->rounds[1].defenderInfos[0].impactCount, 0) << "... without its lasting impacts";
    // The 500 set in round 1 does not reach back into round 0.
    EXPECT_EQ(record->rounds[0].attackerInfos[0].hp, 800);
    const cImpactInfo& impact = record->rounds[0].attacks[0].skills[0].impacts[0];
    EXPECT_EQ(impact.targetCount, 2);
    EXPECT_EQ(impact.extraHits, 1);
    EXPECT_EQ(impact.hpDelta[0][1], 30);
    EXPECT_EQ(impact.hit[1], 0);
    EXPECT_EQ(impact.bigNumber[0], 1);

    // The blob form carries it whole.
    std::vector<char> blob(FIGHT_BLOB_BUFFER_SIZE);
    int pos = 0;
    // Serialize moves pos from 0 to the end of what it wrote, and that length is what the reader
    // gets.
    ASSERT_TRUE(record->Serialize(blob.data(), static_cast<int>(blob.size()), pos, 1));
    auto read = std::make_unique<cFightInfo>();
    ASSERT_TRUE(ReadFightBlob(*read, blob.data(), pos));
    EXPECT_EQ(read->rounds[0].attacks[0].skills[0].impacts[0].targets[1], imp);
    EXPECT_EQ(read->rounds[1].attackerInfos[0].hp, 500);

    // The battle data finds every fighter by side and position, with its art and name.
    testenv::ModelTables tables;
    b.WriteTables(tables);
    tables.RegisterAll();
    BattleData battle;
    battle.Initial();
    // Build can be called again: this second record goes to the battle, while the first stays
    // alive for the references taken from it.
    battle.PrepareData(b.Build());
    ASSERT_TRUE(battle.tickRound());
    const BattleObject* first = battle.GetPool()->GetAttackFighters().at(0);
    EXPECT_EQ(first->GetName(), "Knight");
    // The table holds "knight.jpg"; the body picture gets a prefix and another extension.
    EXPECT_EQ(first->GetBody(), "zhp_knight.png");
    EXPECT_EQ(first->GetMP(), 100);
    EXPECT_EQ(first->GetQuality(), 4);
    const BattleObject* monster = battle.GetPool()->GetDefenseFighters().at(0);
    EXPECT_TRUE(monster->isMonster());
    EXPECT_EQ(monster->GetName(), "Goblin");
    EXPECT_EQ(monster->GetStun(), 1);
    // The lasting impact exists in round 0 alone, so finding it shows that the first tick enters
    // round 0 and not round 1.
    ASSERT_EQ(monster->GetImpact().size(), 1u);
    battle.Release();
}

// Fills each count to its limit and expects the next addition to throw. Overflow must not pass
// silently, because the record holds fixed-size arrays.
TEST_F(FightRecordBuilderTest, CountsStopAtTheirCapacity) {
    fightkit::RecordBuilder b;
    for (int i = 0; i < cFightInfo::kSideCapacity; ++i) b.AddFighter(true, i);
    EXPECT_THROW(b.AddFighter(true, 6), std::length_error);
    const X_GUID defender = b.AddFighter(false, 0);
    b.AddRound();
    // The defending side has room for more, so it is the existing round that forbids this fighter.
    EXPECT_THROW(b.AddFighter(false, 1), std::logic_error);
    EXPECT_THROW(b.State(X_GUID(1)), std::invalid_argument);
    cAttackInfo& attack = b.AddAttack(defender);
    cSkillAttack& use = b.AddSkillUse(attack, 1, defender);
    EXPECT_THROW(b.AddImpact(use, 1, {{defender, {1, 2, 3, 4, 5}}}), std::length_error);
    EXPECT_THROW(b.AddImpact(use, 1, std::vector<fightkit::Hit>(7, fightkit::Hit{defender})),
                 std::length_error);
    // Starts at 1 because one round has already been added.
    for (int r = 1; r < cFightInfo::kRoundCapacity; ++r) b.AddRound();
    EXPECT_THROW(b.AddRound(), std::length_error);
}

}  // namespace
