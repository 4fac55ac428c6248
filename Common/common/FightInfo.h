// cFightInfo: the server's record of one whole fight (fighters, rounds, attacks, skill uses and
// their effects), moved through a packet body (stream form) or a byte buffer (blob form).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

#include "FieldCoder.h"
#include "XGuid.h"

// The buffer in which the arena packets carry a record in its blob form.
constexpr int FIGHT_BLOB_BUFFER_SIZE = 1048576;
// The record bytes such a buffer holds for a received length: 0 for a negative one, never more than
// the buffer.
constexpr int FightBlobHeld(std::int32_t length) {
    return length < 0 ? 0 : (length > FIGHT_BLOB_BUFFER_SIZE ? FIGHT_BLOB_BUFFER_SIZE : length);
}

// Reads the blob form from a byte buffer, advancing `pos`; a field that does not fit whole stops
// the transfer there (pos stays at that field).
class FightBlobReader final : public FieldCoder<FightBlobReader, true> {
public:
    FightBlobReader(const char* buffer, int size, int& pos) : m_buffer(buffer), m_size(size), m_pos(pos) {}
    bool MoveBytes(char* data, int length) {
        if (!m_buffer || m_pos < 0 || length > m_size - m_pos) return false;
        std::memcpy(data, m_buffer + m_pos, static_cast<size_t>(length));
        m_pos += length;
        return true;
    }

private:
    const char* m_buffer;
    int m_size;
    int& m_pos;
};

// Writes the blob form into a byte buffer, advancing `pos`; without a buffer it only advances `pos`,
// which measures the blob.
class FightBlobWriter final : public FieldCoder<FightBlobWriter, false> {
public:
    FightBlobWriter(char* buffer, int size, int& pos) : m_buffer(buffer), m_size(size), m_pos(pos) {}
    bool MoveBytes(char* data, int length) {
        if (m_pos < 0) return false;
        if (m_buffer) {
            if (length > m_size - m_pos) return false;
            std::memcpy(m_buffer + m_pos, data, static_cast<size_t>(length));
        }
        m_pos += length;
        return true;
    }

private:
    char* m_buffer;
    int m_size;
    int& m_pos;
};

namespace fightinfo {
// The blob form differs from the stream form in one place: where an attack's normal-hit target goes.
template <class IO>
constexpr bool kBlobOrder = std::is_same_v<IO, FightBlobReader> || std::is_same_v<IO, FightBlobWriter>;

// Rebuilds a record in place with its member defaults (some records are megabytes: no temporary).
template <class T>
void Clear(T& record) {
    static_assert(std::is_trivially_destructible_v<T>);
    ::new (static_cast<void*>(&record)) T();
}
}  // namespace fightinfo

// One fighter as the fight starts; 33 bytes.
struct cFObjectData {
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(guid);
        io.Int(tableId);
        io.Int(quality);
        io.Int(color);
        io.Int(profession);
        io.Int(level);
        io.Int(position);
        io.Int(extra);
    }
    void CleanUp() { fightinfo::Clear(*this); }
    bool Serialize(char* buffer, int size, int& pos, int write);

    X_GUID guid;               // the key by which rounds and attacks name the fighter
    std::int32_t tableId = 0;  // hero table id for a player's fighter, monster id for a monster
    std::int32_t quality = 0;
    std::int32_t color = 0;
    std::uint8_t profession = 0;  // also the skill id of the fighter's normal attack
    std::int32_t level = 0;
    std::int32_t position = 0;  // place 0..5 in its side's line-up
    std::int32_t extra = 0;
};

// One fighter's state at the start of a round; 52 bytes and 20 per impact.
struct cFObjectInfo {
    static constexpr int kImpactCapacity = 20;

    template <class IO>
    void Transfer(IO& io) {
        io.Guid(guid);
        io.Int(hp);
        io.Int(maxHp);
        io.Int(mp);
        io.Int(maxMp);
        io.Int(fightDistance);
        io.Int(attackSpeed);
        io.Int(spare);
        io.Int(impactCount);
        // The three impact arrays travel interleaved, one triple per impact.
        const int impacts = io.Counted(impactCount, kImpactCapacity);
        for (int i = 0; i < impacts; ++i) {
            io.Int(impactIds[i]);
            io.Int(impactHurt[i]);
            io.Int(magicDelta[i]);
        }
        io.Int(resurrection);
        io.Int(stun);
    }
    void CleanUp() { fightinfo::Clear(*this); }
    bool Serialize(char* buffer, int size, int& pos, int write);

    X_GUID guid;
    std::int64_t hp = 0;
    std::int64_t maxHp = 0;
    std::int32_t mp = 0;
    std::int32_t maxMp = 0;
    std::int32_t fightDistance = 0;
    std::int32_t attackSpeed = 0;
    std::int32_t spare = 0;  // not read by the client
    std::int32_t impactCount = 0;
    std::int32_t impactIds[kImpactCapacity] = {};
    std::int64_t impactHurt[kImpactCapacity] = {};  // hit points each impact changes this round
    std::int64_t magicDelta[kImpactCapacity] = {};  // energy each impact changes this round
    std::int32_t resurrection = 0;                  // 1: comes back to life when it falls this round
    std::int32_t stun = 0;
};

// One effect of a skill use on up to six targets; 376 bytes with six targets.
struct cImpactInfo {
    static constexpr int kTargetCapacity = 6;
    static constexpr int kMaxExtraHits = 3;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(source);
        io.Int(impactId);
        io.Int(targetCount);
        io.Elements(targets, targetCount);
        io.Int(extraHits);
        io.Counted(extraHits, kMaxExtraHits);  // checked only: all four hits of a place always travel
        // Six target places, whatever the target count.
        for (int t = 0; t < kTargetCapacity; ++t) {
            io.Array(hpDelta[t]);
            io.Int(targetValue[t]);
            io.Int(bigNumber[t]);
            io.Int(stunned[t]);
            io.Int(hit[t]);
        }
    }
    void CleanUp() { fightinfo::Clear(*this); }
    bool Serialize(char* buffer, int size, int& pos, int write);

    std::int32_t source = 0;  // not read by the client
    std::int32_t impactId = 0;
    X_GUID targets[kTargetCapacity];
    std::int32_t targetCount = 0;
    std::int32_t extraHits = 0;                                     // hits after the first, 0..3
    std::int64_t hpDelta[kTargetCapacity][kMaxExtraHits + 1] = {};  // per target and hit; negative heals
    std::int64_t targetValue[kTargetCapacity] = {};                 // not read by the client
    std::int32_t bigNumber[kTargetCapacity] = {};
    std::int32_t stunned[kTargetCapacity] = {};
    std::int32_t hit[kTargetCapacity] = {};  // 0: the target dodges
};

// One skill use within an attack; 20 bytes and the effects.
struct cSkillAttack {
    static constexpr int kImpactCapacity = 4;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(skillId);
        io.Guid(target);
        io.Int(param);
        io.List(impactCount, impacts);
    }
    void CleanUp() { fightinfo::Clear(*this); }
    bool Serialize(char* buffer, int size, int& pos, int write);

    std::int32_t skillId = 0;
    X_GUID target;           // also the normal hit's target when the attack names none
    std::int32_t param = 0;  // not read by the client
    cImpactInfo impacts[kImpactCapacity];
    std::int32_t impactCount = 0;
};

// One fighter's action in a round; 60 bytes and the skill uses.
struct cAttackInfo {
    static constexpr int kSkillCapacity = 6;

    template <class IO>
    void Transfer(IO& io) {
        io.Guid(attacker);
        if constexpr (!fightinfo::kBlobOrder<IO>) io.Guid(target);
        io.Int(skillOnly);
        io.List(skillCount, skills);
        if constexpr (fightinfo::kBlobOrder<IO>) io.Guid(target);  // the blob puts it after the skills
        io.Int(hitLabel);
        io.Int(hitDamage);
        io.Int(reboundDamage);
        io.Int(spare);
        io.Int(lifeGain);
        io.Int(noHit);
    }
    void CleanUp() { fightinfo::Clear(*this); }
    bool Serialize(char* buffer, int size, int& pos, int write);

    X_GUID attacker;
    std::int32_t skillOnly = 0;  // non-zero: no normal hit after the skills
    cSkillAttack skills[kSkillCapacity];
    std::int32_t skillCount = 0;
    X_GUID target;  // the normal hit's target; none: the first skill use's target
    std::int32_t hitLabel = 0;
    std::int64_t hitDamage = 0;
    std::int64_t reboundDamage = 0;  // hit points the attacker loses
    std::int64_t lifeGain = 0;       // hit points the attacker regains
    std::int32_t noHit = 0;
    std::int32_t spare = 0;  // not read by the client
};

// One round: both sides' fighters at its start and its actions in order.
struct cFightRoundInfo {
    static constexpr int kInfoCapacity = 6;
    static constexpr int kAttackCapacity = 12;

    template <class IO>
    void Transfer(IO& io) {
        io.List(attackerInfoCount, attackerInfos);
        io.List(defenderInfoCount, defenderInfos);
        io.List(attackCount, attacks);
    }
    void CleanUp() { fightinfo::Clear(*this); }
    bool Serialize(char* buffer, int size, int& pos, int write);

    cFObjectInfo attackerInfos[kInfoCapacity];
    std::int32_t attackerInfoCount = 0;
    cFObjectInfo defenderInfos[kInfoCapacity];
    std::int32_t defenderInfoCount = 0;
    cAttackInfo attacks[kAttackCapacity];
    std::int32_t attackCount = 0;
};

// The whole fight: 2,319,057 bytes with every count at its capacity. Keep it on the heap.
struct cFightInfo {
    static constexpr int kSideCapacity = 6;
    static constexpr int kRoundCapacity = 20;

    template <class IO>
    void Transfer(IO& io) {
        io.List(attackerCount, attackers);
        io.List(defenderCount, defenders);
        io.Int(defenderKind);
        io.List(roundCount, rounds);
        io.Float(duration);
        io.Int(result);
    }
    void CleanUp() { fightinfo::Clear(*this); }
    // The blob form from or to `buffer` starting at `pos`, which advances: `write` 0 reads the buffer
    // into the record, 1 writes the record into it; a null buffer only advances `pos` by the record's
    // length. False for a count above its capacity, a field that does not fit in `size` bytes, or
    // another `write`; the fields after the failure keep their values (cleared in a fresh record).
    bool Serialize(char* buffer, int size, int& pos, int write);

    cFObjectData attackers[kSideCapacity];  // the player's side
    std::int32_t attackerCount = 0;
    cFObjectData defenders[kSideCapacity];
    std::int32_t defenderCount = 0;
    std::uint8_t defenderKind = 0;  // 0: the defenders are monsters; else heroes of a player
    cFightRoundInfo rounds[kRoundCapacity];
    std::int32_t roundCount = 0;
    float duration = 0.0f;    // not read by the client
    std::int32_t result = 0;  // 1: the attacking side won
};

// Reads a fight record that a packet carries in blob form: the record is cleared first and the
// received length is held to the buffer. False when the blob is refused or short.
inline bool ReadFightBlob(cFightInfo& record, char* buffer, std::int32_t length) {
    record.CleanUp();
    int pos = 0;
    return record.Serialize(buffer, FightBlobHeld(length), pos, 0);
}
