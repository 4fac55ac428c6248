// The fight record in its two forms: full records read back equal, the hand-laid byte order of both
// forms, counts at and above their capacities, short and measured blobs, and the pooled packet.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Fight/GCFightInfoPacket.h"
#include "FightInfo.h"
#include "FightRecordKit.h"
#include "NetTestKit.h"
#include "PacketClientFactoryManager.h"
#include "system/Console.h"

namespace {

using fightkit::FullRecord;
using nettest::Le32;
using nettest::Le64;

// The path of the first field in which two records differ, "" when they are equal throughout
// (elements beyond the counts included).
class Differ {
public:
    // Stays empty until a comparison fails. It is never reset, so each comparison of two records
    // needs a new Differ, as in FirstDifference.
    std::string First() const { return m_first; }

    // Loops run to the capacities, not the counts, so a value left behind in an unused place is
    // reported too. "First" means first in this walk, which is not the byte order: attackers[0] is
    // followed by defenders[0], then attackers[1].
    void Record(const cFightInfo& a, const cFightInfo& b) {
        Same(a.attackerCount, b.attackerCount, "attackerCount");
        Same(a.defenderCount, b.defenderCount, "defenderCount");
        for (int i = 0; i < cFightInfo::kSideCapacity; ++i) {
            Fighter(a.attackers[i], b.attackers[i], Part("attackers", i));
            Fighter(a.defenders[i], b.defenders[i], Part("defenders", i));
        }
        Same(a.defenderKind, b.defenderKind, "defenderKind");
        Same(a.roundCount, b.roundCount, "roundCount");
        for (int r = 0; r < cFightInfo::kRoundCapacity; ++r)
            Round(a.rounds[r], b.rounds[r], Part("rounds", r));
        Same(a.duration, b.duration, "duration");
        Same(a.result, b.result, "result");
    }

private:
    // One level of the path; the part is named only when a difference is found below it.
    struct Part {
        // Keeps the pointer without copying the text, so the name has to outlive the Part. The
        // callers here pass string literals.
        Part(const char* name, int index) : name(name), index(index) {}
        const char* name;
        int index;
    };
    // Ties one path level to a C++ scope: the constructor pushes it and the destructor pops it, so
    // m_path names exactly the elements being compared at that moment, whichever way the comparing
    // method ends.
    class Scope {
    public:
        Scope(Differ& differ, Part part) : m_differ(differ) { differ.m_path.push_back(part); }
        ~Scope() { m_differ.m_path.pop_back(); }

    private:
        Differ& m_differ;
    };

    // The check on m_first makes the first difference win, and later ones leave the path as it is.
    // The default index of -1 means a plain field, and 0 or more adds a subscript to the name.
    template <class T>
    void Same(const T& a, const T& b, const char* field, int index = -1) {
        if (m_first.empty() && !(a == b)) Found(field, index);
    }
    // Chosen over the template for a pair of floats. It compares bits, not values: a NaN equals a
    // NaN of the same bits, while 0.0f and -0.0f differ. That is the right test for a field that
    // must travel unchanged.
    void Same(float a, float b, const char* field) {
        if (m_first.empty() && std::memcmp(&a, &b, sizeof a) != 0) Found(field, -1);
    }
    // Joins the levels from the outermost in, then the field. A wrong skillId inside the nested
    // scopes gives "rounds[2].attacks[0].skills[1].skillId", and a wrong second target ends in
    // "targets[1]".
    void Found(const char* field, int index) {
        for (const Part& part : m_path)
            m_first += std::string(part.name) + "[" + std::to_string(part.index) + "].";
        m_first += field;
        if (index >= 0) m_first += "[" + std::to_string(index) + "]";
    }

    void Fighter(const cFObjectData& a, const cFObjectData& b, Part part) {
        Scope scope(*this, part);
        Same(a.guid, b.guid, "guid");
        Same(a.tableId, b.tableId, "tableId");
        Same(a.quality, b.quality, "quality");
        Same(a.color, b.color, "color");
        Same(a.profession, b.profession, "profession");
        Same(a.level, b.level, "level");
        Same(a.position, b.position, "position");
        Same(a.extra, b.extra, "extra");
    }
    void Info(const cFObjectInfo& a, const cFObjectInfo& b, Part part) {
        Scope scope(*this, part);
        Same(a.guid, b.guid, "guid");
        Same(a.hp, b.hp, "hp");
        Same(a.maxHp, b.maxHp, "maxHp");
        Same(a.mp, b.mp, "mp");
        Same(a.maxMp, b.maxMp, "maxMp");
        Same(a.fightDistance, b.fightDistance, "fightDistance");
        Same(a.attackSpeed, b.attackSpeed, "attackSpeed");
        Same(a.spare, b.spare, "spare");
        Same(a.impactCount, b.impactCount, "impactCount");
        for (int i = 0; i < cFObjectInfo::kImpactCapacity; ++i) {
            Same(a.impactIds[i], b.impactIds[i], "impactIds", i);
            Same(a.impactHurt[i], b.impactHurt[i], "impactHurt", i);
            Same(a.magicDelta[i], b.magicDelta[i], "magicDelta", i);
        }
        Same(a.resurrection, b.resurrection, "resurrection");
        Same(a.stun, b.stun, "stun");
    }
    void Impact(const cImpactInfo& a, const cImpactInfo& b, Part part) {
        Scope scope(*this, part);
        Same(a.source, b.source, "source");
        Same(a.impactId, b.impactId, "impactId");
        Same(a.targetCount, b.targetCount, "targetCount");
        Same(a.extraHits, b.extraHits, "extraHits");
        for (int t = 0; t < cImpactInfo::kTargetCapacity; ++t) {
            Same(a.targets[t], b.targets[t], "targets", t);
            // The bound is inclusive because a target has one hit more than kMaxExtraHits. Both
            // subscripts are packed into one number, target times ten plus hit: "hpDelta of
            // hit[23]" is target 2, hit 3.
            for (int h = 0; h <= cImpactInfo::kMaxExtraHits; ++h)
                Same(a.hpDelta[t][h], b.hpDelta[t][h], "hpDelta of hit", t * 10 + h);
            Same(a.targetValue[t], b.targetValue[t], "targetValue", t);
            Same(a.bigNumber[t], b.bigNumber[t], "bigNumber", t);
            Same(a.stunned[t], b.stunned[t], "stunned", t);
            Same(a.hit[t], b.hit[t], "hit", t);
        }
    }
    void Skill(const cSkillAttack& a, const cSkillAttack& b, Part part) {
        Scope scope(*this, part);
        Same(a.skillId, b.skillId, "skillId");
        Same(a.target, b.target, "target");
        Same(a.param, b.param, "param");
        Same(a.impactCount, b.impactCount, "impactCount");
        for (int i = 0; i < cSkillAttack::kImpactCapacity; ++i)
            Impact(a.impacts[i], b.impacts[i], Part("impacts", i));
    }
    void Attack(const cAttackInfo& a, const cAttackInfo& b, Part part) {
        Scope scope(*this, part);
        Same(a.attacker, b.attacker, "attacker");
        Same(a.skillOnly, b.skillOnly, "skillOnly");
        Same(a.skillCount, b.skillCount, "skillCount");
        for (int s = 0; s < cAttackInfo::kSkillCapacity; ++s)
            Skill(a.skills[s], b.skills[s], Part("skills", s));
        Same(a.target, b.target, "target");
        Same(a.hitLabel, b.hitLabel, "hitLabel");
        Same(a.hitDamage, b.hitDamage, "hitDamage");
        Same(a.reboundDamage, b.reboundDamage, "reboundDamage");
        Same(a.lifeGain, b.lifeGain, "lifeGain");
        Same(a.noHit, b.noHit, "noHit");
        Same(a.spare, b.spare, "spare");
    }
    void Round(const cFightRoundInfo& a, const cFightRoundInfo& b, Part part) {
        Scope scope(*this, part);
        Same(a.attackerInfoCount, b.attackerInfoCount, "attackerInfoCount");
        Same(a.defenderInfoCount, b.defenderInfoCount, "defenderInfoCount");
        Same(a.attackCount, b.attackCount, "attackCount");
        for (int i = 0; i < cFightRoundInfo::kInfoCapacity; ++i) {
            Info(a.attackerInfos[i], b.attackerInfos[i], Part("attackerInfos", i));
            Info(a.defenderInfos[i], b.defenderInfos[i], Part("defenderInfos", i));
        }
        for (int i = 0; i < cFightRoundInfo::kAttackCapacity; ++i)
            Attack(a.attacks[i], b.attacks[i], Part("attacks", i));
    }

    // The elements being compared, outermost first. Only Scope changes it, which keeps pushes and
    // pops paired.
    std::vector<Part> m_path;
    std::string m_first;
};

// Returns a path instead of a bool so that a failed EXPECT_EQ against "" prints which field went
// wrong.
std::string FirstDifference(const cFightInfo& a, const cFightInfo& b) {
    Differ differ;
    differ.Record(a, b);
    return differ.First();
}

// The sum with all counts at capacity: an effect is 16 + 6 * 8 + 6 * 52 = 376 bytes, a skill use
// 20 + 4 * 376 = 1524, an attack 60 + 6 * 1524 = 9204, a fighter state 56 + 20 * 20 = 456, and a
// round 12 + 12 * 456 + 12 * 9204 = 115932. Twenty rounds plus 417 bytes for the twelve fighters
// and the record's own fields make 2319057.
constexpr int kFullRecordBytes = 2319057;

// The blob form of a record; empty when Serialize refuses it.
std::string BlobOf(cFightInfo& record) {
    // Two passes over the same method: with a null buffer Serialize only advances the position,
    // which gives the size to allocate, and the second call fills the buffer. The last argument is
    // the direction, 1 to write and 0 to read.
    int length = 0;
    if (!record.Serialize(nullptr, 0, length, 1)) return std::string();
    std::string blob(static_cast<size_t>(length), '\0');
    int pos = 0;
    // The written length must equal the measured one. A mismatch also gives an empty string, so
    // callers see a disagreement between the two passes as a refusal.
    if (!record.Serialize(blob.data(), length, pos, 1) || pos != length) return std::string();
    return blob;
}

// The stream form of a record, as the body of a fight packet; empty when the write fails.
std::string StreamOf(const cFightInfo& record) {
    // A full record carries more than two million bytes of fields, so packets and records in these
    // tests are made on the heap and not as locals.
    auto packet = std::make_unique<GCFightInfoPacket>();
    packet->m_fightInfo = record;
    nettest::Codec codec;
    bool ok = false;
    std::string body = codec.Body(*packet, &ok);
    // The empty string can stand for failure because a written record is never empty: with all
    // counts at 0 it still takes 21 bytes.
    return ok ? body : std::string();
}

class FightInfoTest : public ::testing::Test {
protected:
    // Refused blobs are reported on the console, and several tests provoke refusals on purpose.
    // The echo setting outlives a single test, so TearDown has to turn it back on; gtest runs
    // TearDown even after a failed ASSERT.
    void SetUp() override { sys::SetConsoleEcho(false); }
    void TearDown() override { sys::SetConsoleEcho(true); }
};

TEST_F(FightInfoTest, AFullRecordReadsBackEqualInStreamForm) {
    const auto record = FullRecord();
    const std::string body = StreamOf(*record);
    ASSERT_EQ(static_cast<int>(body.size()), kFullRecordBytes);

    auto packet = std::make_unique<GCFightInfoPacket>();
    nettest::Codec codec;
    ASSERT_TRUE(codec.Read(*packet, body));
    EXPECT_EQ(packet->GetSize(), kFullRecordBytes);
    EXPECT_EQ(FirstDifference(*record, packet->m_fightInfo), "");
}

TEST_F(FightInfoTest, AFullRecordReadsBackEqualInBlobForm) {
    auto record = FullRecord();
    std::string blob = BlobOf(*record);
    ASSERT_EQ(static_cast<int>(blob.size()), kFullRecordBytes);

    auto read = std::make_unique<cFightInfo>();
    int pos = 0;
    EXPECT_TRUE(read->Serialize(blob.data(), static_cast<int>(blob.size()), pos, 0));
    EXPECT_EQ(pos, kFullRecordBytes);
    EXPECT_EQ(FirstDifference(*record, *read), "");
    // The blob differs from the stream only in where the attack targets go.
    EXPECT_NE(blob, StreamOf(*record));
}

// One round with one attack of one skill use with one effect on one target, laid out by hand.
struct SmallRecord {
    std::unique_ptr<cFightInfo> record = std::make_unique<cFightInfo>();

    // Nearly all fields get a value of their own, so two neighbours swapped in the transfer change
    // the bytes. Expected repeats these values by hand, so a change here needs the same change
    // there.
    SmallRecord() {
        cFightInfo& f = *record;
        f.attackerCount = 1;
        f.attackers[0].guid = X_GUID(0x1111);
        f.attackers[0].tableId = 2;
        f.attackers[0].quality = 3;
        f.attackers[0].color = 4;
        f.attackers[0].profession = 5;
        f.attackers[0].level = 6;
        f.attackers[0].position = 7;
        f.attackers[0].extra = 8;
        f.defenderCount = 0;
        f.defenderKind = 9;
        f.roundCount = 1;
        cFightRoundInfo& round = f.rounds[0];
        round.attackerInfoCount = 1;
        cFObjectInfo& info = round.attackerInfos[0];
        info.guid = X_GUID(0x2222);
        info.hp = 100;
        info.maxHp = 200;
        info.mp = 10;
        info.maxMp = 20;
        info.fightDistance = 30;
        info.attackSpeed = 40;
        info.spare = 50;
        info.impactCount = 1;
        info.impactIds[0] = 60;
        // Negative on purpose: it must arrive as a sign-extended 64-bit value, which Expected
        // spells as Le64 of -70 cast to unsigned.
        info.impactHurt[0] = -70;
        info.magicDelta[0] = 80;
        info.resurrection = 1;
        info.stun = 0;
        round.defenderInfoCount = 0;
        round.attackCount = 1;
        cAttackInfo& attack = round.attacks[0];
        attack.attacker = X_GUID(0x3333);
        attack.target = X_GUID(0x4444);
        attack.skillOnly = 11;
        attack.skillCount = 1;
        cSkillAttack& skill = attack.skills[0];
        skill.skillId = 12;
        skill.target = X_GUID(0x5555);
        skill.param = 13;
        skill.impactCount = 1;
        cImpactInfo& impact = skill.impacts[0];
        impact.source = 14;
        impact.impactId = 15;
        impact.targetCount = 1;
        impact.targets[0] = X_GUID(0x6666);
        impact.extraHits = 2;
        impact.hpDelta[0][0] = 16;
        // Hit 3 lies beyond extraHits, which is 2, yet its 17 is expected in the bytes: the four
        // hit values of a place travel whatever extraHits says.
        impact.hpDelta[0][3] = 17;
        impact.targetValue[0] = 18;
        impact.bigNumber[0] = 19;
        // Place 5 lies beyond targetCount, which is 1. The count limits only the target guids; the
        // six places after them are always transferred whole.
        impact.stunned[5] = 20;
        impact.hit[5] = 21;
        attack.hitLabel = 22;
        attack.hitDamage = 23;
        attack.reboundDamage = 24;
        attack.spare = 25;
        attack.lifeGain = 26;
        attack.noHit = 27;
        f.duration = 1.5f;
        f.result = 1;
    }

    // The bytes of both forms; only the attack's target guid moves.
    static std::string Expected(bool blob) {
        // Profession is the one single-byte field here, which makes the fighter 8 + 3 * 4 + 1 + 3
        // * 4 = 33 bytes.
        std::string fighter =
            Le64(0x1111) + Le32(2) + Le32(3) + Le32(4) + "\x05" + Le32(6) + Le32(7) + Le32(8);
        std::string info = Le64(0x2222) + Le64(100) + Le64(200) + Le32(10) + Le32(20) + Le32(30) + Le32(40) +
                           Le32(50) + Le32(1) + Le32(60) + Le64(static_cast<unsigned long long>(-70)) +
                           Le64(80) + Le32(1) + Le32(0);
        std::string places;
        for (int t = 0; t < 6; ++t) {
            // A place is four hit values, targetValue and bigNumber, 5 * 8 + 4 = 44 bytes, then
            // stunned and hit for another 8. Places 1 to 4 are therefore 52 zero bytes each.
            places +=
                t == 0 ? Le64(16) + Le64(0) + Le64(0) + Le64(17) + Le64(18) + Le32(19) : nettest::Zeros(44);
            places += t == 5 ? Le32(20) + Le32(21) : nettest::Zeros(8);
        }
        std::string impact = Le32(14) + Le32(15) + Le32(1) + Le64(0x6666) + Le32(2) + places;
        std::string skill = Le32(12) + Le64(0x5555) + Le32(13) + Le32(1) + impact;
        // Spare goes between reboundDamage and lifeGain here, unlike the order in which Differ
        // visits these fields. Differ's order says nothing about the layout.
        std::string tail = Le32(22) + Le64(23) + Le64(24) + Le32(25) + Le64(26) + Le32(27);
        // The blob has the target guid after the skill uses, the stream directly after the
        // attacker. Both have the same length, so size alone cannot tell the forms apart.
        std::string attack = blob ? Le64(0x3333) + Le32(11) + Le32(1) + skill + Le64(0x4444) + tail
                                  : Le64(0x3333) + Le64(0x4444) + Le32(11) + Le32(1) + skill + tail;
        std::string round = Le32(1) + info + Le32(0) + Le32(1) + attack;
        float duration = 1.5f;
        std::string durationBytes(4, '\0');
        std::memcpy(durationBytes.data(), &duration, 4);
        // The defender kind is one byte. Appending it as a C string works only because it is not
        // zero; a zero byte would end the literal and add nothing.
        return Le32(1) + fighter + Le32(0) + "\x09" + Le32(1) + round + durationBytes + Le32(1);
    }
};

TEST_F(FightInfoTest, BothFormsFollowTheirFieldOrderByteForByte) {
    SmallRecord small;
    const std::string stream = SmallRecord::Expected(false);
    const std::string blob = SmallRecord::Expected(true);
    // A 33-byte fighter, a 76-byte fighter state with one impact, an effect of 24 bytes and six
    // 52-byte target places.
    ASSERT_EQ(stream.size(), 4u + 33 + 4 + 1 + 4 + (4 + 76 + 4 + 4 + (60 + 20 + 336)) + 8);
    EXPECT_EQ(StreamOf(*small.record), stream);
    EXPECT_EQ(BlobOf(*small.record), blob);

    auto packet = std::make_unique<GCFightInfoPacket>();
    nettest::Codec codec;
    ASSERT_TRUE(codec.Read(*packet, stream));
    EXPECT_EQ(FirstDifference(*small.record, packet->m_fightInfo), "");

    // Serialize uses one buffer parameter for both directions, so reading also gets a writable
    // copy of the const string.
    std::string bytes = blob;
    auto read = std::make_unique<cFightInfo>();
    int pos = 0;
    ASSERT_TRUE(read->Serialize(bytes.data(), static_cast<int>(bytes.size()), pos, 0));
    EXPECT_EQ(FirstDifference(*small.record, *read), "");

    // Stream bytes read as a blob put the target guid into the skill-use fields.
    auto wrong = std::make_unique<cFightInfo>();
    std::string streamBytes = stream;
    pos = 0;
    // The return value is left unchecked; the misplaced fields are the point. The eight bytes of
    // 0x4444 are taken as skillOnly 0x4444 and skillCount 0, so no skill use is read and the
    // target comes from the next two numbers, 11 and 1, as 0x10000000B.
    wrong->Serialize(streamBytes.data(), static_cast<int>(streamBytes.size()), pos, 0);
    EXPECT_NE(wrong->rounds[0].attacks[0].target, X_GUID(0x4444));
}

TEST_F(FightInfoTest, ARecordWithoutRoundsEndsThirteenBytesAfterItsFighters) {
    auto record = std::make_unique<cFightInfo>();
    record->attackerCount = 2;
    record->defenderCount = 3;
    record->defenderKind = 1;
    record->roundCount = 0;
    record->result = 1;
    const std::string body = StreamOf(*record);
    EXPECT_EQ(static_cast<int>(body.size()), 4 + 2 * 33 + 4 + 3 * 33 + 13);
    // The thirteen bytes are the defender kind (1), the round count (4), the duration (4, all zero
    // for 0.0f) and the result (4).
    EXPECT_EQ(body.substr(body.size() - 13), std::string("\x01", 1) + Le32(0) + Le32(0) + Le32(1));
    EXPECT_EQ(BlobOf(*record), body) << "without attacks both forms are the same";
}

// A count under test: where it sits in a record whose other counts are 0 (and its parents 1).
struct CountCase {
    const char* name;
    int capacity;
    // Sets the count and its parents but no elements, so it can also be called with capacity + 1
    // without touching a place past an array's end.
    std::function<void(cFightInfo&, int)> set;
    // Both offsets hold only while the counts in front are 0 or 1 as set here. From attackCount's
    // end at 25, the stream has attacker, target and skillOnly before skillCount: 25 + 8 + 8 + 4 =
    // 45. The blob has no target there, so this and the deeper counts sit 8 bytes earlier.
    int streamOffset;
    int blobOffset;
};

// Parents of the deeper counts: one round, one attack, one skill use, one effect.
cAttackInfo& OneAttack(cFightInfo& f) {
    f.roundCount = 1;
    f.rounds[0].attackCount = 1;
    return f.rounds[0].attacks[0];
}
cImpactInfo& OneImpact(cFightInfo& f) {
    cAttackInfo& attack = OneAttack(f);
    attack.skillCount = 1;
    attack.skills[0].impactCount = 1;
    return attack.skills[0].impacts[0];
}

const std::vector<CountCase>& CountCases() {
    static const std::vector<CountCase> cases = {
        {"attackerCount", 6, [](cFightInfo& f, int n) { f.attackerCount = n; }, 0, 0},
        {"defenderCount", 6, [](cFightInfo& f, int n) { f.defenderCount = n; }, 4, 4},
        {"roundCount", 20, [](cFightInfo& f, int n) { f.roundCount = n; }, 9, 9},
        {"attackerInfoCount", 6,
         [](cFightInfo& f, int n) {
             f.roundCount = 1;
             f.rounds[0].attackerInfoCount = n;
         },
         13, 13},
        {"defenderInfoCount", 6,
         [](cFightInfo& f, int n) {
             f.roundCount = 1;
             f.rounds[0].defenderInfoCount = n;
         },
         17, 17},
        {"attackCount", 12,
         [](cFightInfo& f, int n) {
             f.roundCount = 1;
             f.rounds[0].attackCount = n;
         },
         21, 21},
        {"info impactCount", 20,
         [](cFightInfo& f, int n) {
             // The state starts at 17, after attackerInfoCount, and 44 bytes of its fields precede
             // its impact count: 17 + 44 = 61. No attack is involved, so both forms agree.
             f.roundCount = 1;
             f.rounds[0].attackerInfoCount = 1;
             f.rounds[0].attackerInfos[0].impactCount = n;
         },
         61, 61},
        {"skillCount", 6, [](cFightInfo& f, int n) { OneAttack(f).skillCount = n; }, 45, 37},
        {"skill impactCount", 4,
         [](cFightInfo& f, int n) {
             // In the stream the skill use starts at 49, and its id, target and param take 16
             // bytes: 49 + 16 = 65.
             cAttackInfo& attack = OneAttack(f);
             attack.skillCount = 1;
             attack.skills[0].impactCount = n;
         },
         65, 57},
        {"targetCount", 6, [](cFightInfo& f, int n) { OneImpact(f).targetCount = n; }, 77, 69},
        {"extraHits", 3, [](cFightInfo& f, int n) { OneImpact(f).extraHits = n; }, 81, 73},
    };
    return cases;
}

// Overwrites four bytes in place, so the length stays and only the count lies. The string is taken
// by value, which leaves the caller's copy usable.
std::string Patched(std::string bytes, int offset, int value) {
    bytes.replace(static_cast<size_t>(offset), 4, Le32(value));
    return bytes;
}

TEST_F(FightInfoTest, EveryCountTakesItsCapacityAndRefusesOneMoreInBothFormsAndDirections) {
    for (const CountCase& c : CountCases()) {
        SCOPED_TRACE(c.name);
        auto atCapacity = std::make_unique<cFightInfo>();
        c.set(*atCapacity, c.capacity);
        const std::string stream = StreamOf(*atCapacity);
        std::string blob = BlobOf(*atCapacity);
        ASSERT_FALSE(stream.empty());
        ASSERT_FALSE(blob.empty());
        // Proves the offsets before they are used for patching. With a wrong offset Patched would
        // damage some other field, and the refusals below would no longer show anything about this
        // count.
        ASSERT_EQ(stream.substr(static_cast<size_t>(c.streamOffset), 4), Le32(c.capacity)) << "stream offset";
        ASSERT_EQ(blob.substr(static_cast<size_t>(c.blobOffset), 4), Le32(c.capacity)) << "blob offset";

        {  // read, at capacity and one above
            auto packet = std::make_unique<GCFightInfoPacket>();
            nettest::Codec codec;
            EXPECT_TRUE(codec.Read(*packet, stream));
            EXPECT_EQ(FirstDifference(*atCapacity, packet->m_fightInfo), "");
            EXPECT_FALSE(codec.Read(*packet, Patched(stream, c.streamOffset, c.capacity + 1)));

            auto read = std::make_unique<cFightInfo>();
            int pos = 0;
            EXPECT_TRUE(read->Serialize(blob.data(), static_cast<int>(blob.size()), pos, 0));
            std::string over = Patched(blob, c.blobOffset, c.capacity + 1);
            over += nettest::Zeros(1 << 16);  // plenty of bytes: the count alone refuses
            read = std::make_unique<cFightInfo>();
            pos = 0;
            EXPECT_FALSE(read->Serialize(over.data(), static_cast<int>(over.size()), pos, 0));
            // The refused count itself has been consumed, hence the 4: for skillCount the position
            // stops at 37 + 4 = 41.
            EXPECT_EQ(pos, c.blobOffset + 4) << "nothing after the refused count moves";
        }
        {  // write one above
            auto over = std::make_unique<cFightInfo>();
            c.set(*over, c.capacity + 1);
            EXPECT_EQ(StreamOf(*over), "");
            int length = 0;
            // The measuring pass checks counts as well, so an oversized record is refused before a
            // buffer is allocated for it.
            EXPECT_FALSE(over->Serialize(nullptr, 0, length, 1));
            // A megabyte is far more than these nearly empty records need, so lack of room cannot
            // be the cause of the refusal.
            std::vector<char> buffer(1 << 20);
            int pos = 0;
            EXPECT_FALSE(over->Serialize(buffer.data(), static_cast<int>(buffer.size()), pos, 1));
        }
    }
}

TEST_F(FightInfoTest, ANegativeCountMovesNoElements) {
    auto record = std::make_unique<cFightInfo>();
    record->attackerCount = -3;
    record->roundCount = -1;
    record->result = 1;
    const std::string body = StreamOf(*record);
    // The negative counts go out as they are, not clamped to 0, and no elements follow them. The
    // zero kind byte is built by length and character because a literal would stop at it.
    EXPECT_EQ(body, Le32(-3) + Le32(0) + std::string(1, '\0') + Le32(-1) + Le32(0) + Le32(1));
    auto packet = std::make_unique<GCFightInfoPacket>();
    nettest::Codec codec;
    ASSERT_TRUE(codec.Read(*packet, body));
    EXPECT_EQ(packet->m_fightInfo.result, 1);
}

TEST_F(FightInfoTest, AShortBlobIsReportedAndKeepsTheUnreadFieldsCleared) {
    SmallRecord small;
    std::string blob = BlobOf(*small.record);
    ASSERT_FALSE(blob.empty());
    // Has to exist before the read below, since it is what the message is looked up in afterwards.
    sys::ConsoleCapture console;
    auto read = std::make_unique<cFightInfo>();
    int pos = 0;
    // The blob has 558 bytes and the read is told 557. Duration ends at 554 and result would need
    // the bytes up to 558, so the position stays at 554 and the fields before it have been read.
    EXPECT_FALSE(read->Serialize(blob.data(), static_cast<int>(blob.size()) - 1, pos, 0));
    EXPECT_EQ(pos, static_cast<int>(blob.size()) - 4) << "stops at the field that does not fit";
    EXPECT_EQ(read->result, 0) << "the last field keeps its cleared value";
    EXPECT_EQ(read->duration, 1.5f);
    EXPECT_EQ(read->rounds[0].attacks[0].noHit, 27);
    EXPECT_TRUE(console.Contains("fight record blob refused"));

    // A buffer too small to write into refuses as well, without writing past its end.
    std::vector<char> small4(4 + 1, '\x7f');
    pos = 0;
    EXPECT_FALSE(small.record->Serialize(small4.data(), 4, pos, 1));
    EXPECT_EQ(small4[4], '\x7f');
}

TEST_F(FightInfoTest, ANullBufferMeasuresAndAnUnknownDirectionMovesNothing) {
    SmallRecord small;
    const int length = static_cast<int>(SmallRecord::Expected(true).size());
    for (int write : {0, 1}) {
        // Starting at 10 shows that measuring adds to the position instead of setting it: the
        // result is 10 + 558 = 568. Without a buffer the read direction also goes by the counts
        // the record already has.
        int pos = 10;
        EXPECT_TRUE(small.record->Serialize(nullptr, 0, pos, write)) << write;
        EXPECT_EQ(pos, 10 + length) << write;
    }
    std::string blob = BlobOf(*small.record);
    auto read = std::make_unique<cFightInfo>();
    int pos = 0;
    EXPECT_FALSE(read->Serialize(blob.data(), static_cast<int>(blob.size()), pos, 2));
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(read->attackerCount, 0);

    // Each part has the same blob transfer.
    cFObjectData fighter = small.record->attackers[0];
    char bytes[33];
    pos = 0;
    ASSERT_TRUE(fighter.Serialize(bytes, 33, pos, 1));
    // The fighter starts at byte 4, after attackerCount.
    EXPECT_EQ(std::string(bytes, 33), SmallRecord::Expected(true).substr(4, 33));
}

TEST_F(FightInfoTest, ACleanRecordHasZeroNumbersAndNoneGuids) {
    SmallRecord small;
    small.record->CleanUp();
    const cFightInfo& f = *small.record;
    EXPECT_EQ(f.attackerCount, 0);
    EXPECT_EQ(f.result, 0);
    EXPECT_TRUE(f.attackers[0].guid.IsNone());
    EXPECT_EQ(f.attackers[0].tableId, 0);
    EXPECT_TRUE(f.rounds[0].attacks[0].target.IsNone());
    // The last place of each nested array, each index being its capacity minus one, so a cleanup
    // that stops early at some level shows here.
    EXPECT_TRUE(f.rounds[19].attacks[11].skills[5].impacts[3].targets[5].IsNone());
    // This hit held 17 and the impactHurt below held -70 before CleanUp, so these zeros come from
    // clearing.
    EXPECT_EQ(f.rounds[0].attacks[0].skills[0].impacts[0].hpDelta[0][3], 0);
    EXPECT_EQ(f.rounds[0].attackerInfos[0].impactHurt[0], 0);
}

TEST_F(FightInfoTest, APooledFightPacketReusedForASmallerRecordHoldsNothingOfTheLastOne) {
    PacketClientFactoryManager registry;
    ASSERT_TRUE(registry.Init());
    nettest::Codec codec;
    // The cast relies on id 100 giving a fight packet. The packet is borrowed from the registry
    // and goes back through RemovePacket; it is not deleted here.
    auto* first = static_cast<GCFightInfoPacket*>(registry.CreatePacket(100));
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(codec.Read(*first, StreamOf(*FullRecord())));
    ASSERT_TRUE(registry.RemovePacket(first));

    auto* again = static_cast<GCFightInfoPacket*>(registry.CreatePacket(100));
    // Getting the same address back proves that the packet is reused. With a different object the
    // comparison below would say nothing about leftovers.
    ASSERT_EQ(again, first);
    SmallRecord small;
    ASSERT_TRUE(codec.Read(*again, SmallRecord::Expected(false)));
    // The full record had filled the places this small one does not use. Because Differ looks past
    // the counts, anything left in them, say in rounds[19], would be named.
    EXPECT_EQ(FirstDifference(*small.record, again->m_fightInfo), "");
    // The packet is handed back before Release, so none is outstanding when the registry shuts
    // down.
    ASSERT_TRUE(registry.RemovePacket(again));
    registry.Release();
}

}  // namespace
