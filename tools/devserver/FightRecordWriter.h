// FightRecordWriter: writes a small fight record fighter by fighter and round by round (fighters by
// side and position, round states, attacks with their skill uses, impacts and hits); the development
// server answers fights with it and the tests build their records with it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FightInfo.h"
#include "XGuid.h"

namespace fightkit {

// A fighter's start: its record entry and its first round state.
struct FighterArgs {
    std::int64_t hp = 1000;
    std::int64_t maxHp = 1000;
    std::int32_t mp = 0;
    std::int32_t maxMp = 300;
    std::string art = "hero.jpg";  // as the hero or monster table holds it
    std::string name = "Hero";
    int quality = 1;
    int color = 10;
    std::uint8_t profession = 1;  // also the normal attack's skill id
    int level = 1;
};

// One target of an impact: its hit point changes (first hit, then up to three extra hits) and flags.
struct Hit {
    X_GUID target;
    std::vector<std::int64_t> hp = {0};  // per hit; positive is damage, negative healing
    bool big = false;
    bool stunned = false;
    bool dodged = false;
};

// How to use:
//
//   fightkit::RecordWriter b;
//   const X_GUID knight = b.AddFighter(true, 0, {.. HP, MP, art ..});
//   const X_GUID goblin = b.AddFighter(false, 0);
//   b.AddRound();                                   // every fighter in its start state
//   b.State(goblin).stun = 1;
//   cAttackInfo& a = b.AddAttack(knight, goblin);
//   b.AddImpact(b.AddSkillUse(a, 101, goblin), 7, {{goblin, {250}, true}});
//   std::unique_ptr<cFightInfo> record = b.Build();
//
// Counts never pass their capacity: adding beyond it throws std::length_error, so a caller that asks
// for too much fails loudly instead of writing past an array.
class RecordWriter {
public:
    static constexpr int kFirstTableId = 9100;

    struct Fighter {
        bool attackSide;
        int index;  // in its side's list
        FighterArgs args;
        X_GUID guid;
        int tableId;
    };

    RecordWriter();

    // A fighter at `position` (0..5) of the attacking (the player's) or the defending side; its GUID
    // and table id are fresh numbers. Fighters may be added before the first round only.
    X_GUID AddFighter(bool attackSide, int position, const FighterArgs& args = FighterArgs());
    // The same with the fighter's own GUID and table id (a role's hero, a table's monster).
    X_GUID AddFighter(bool attackSide, int position, const FighterArgs& args, const X_GUID& guid,
                      int tableId);
    // Defenders are monsters unless set (the record's defender kind).
    void SetDefendersAreHeroes(bool heroes) { m_record->defenderKind = heroes ? 1 : 0; }
    void SetWin(bool win) { m_record->result = win ? 1 : 0; }

    // A new round in which every fighter starts as it started the round before, without its lasting
    // impacts (the first round: as it was added); returns the round's index.
    int AddRound();
    // The fighter's state in the last round. Throws std::invalid_argument for an unknown GUID.
    cFObjectInfo& State(const X_GUID& fighter);
    // An impact in force on the fighter in the last round, with its HP and MP changes.
    void AddLastingImpact(const X_GUID& fighter, int impactId, std::int64_t hurt, std::int64_t magic);

    // An attack of the last round; a null target leaves the normal hit's target to the first skill use.
    cAttackInfo& AddAttack(const X_GUID& attacker, const X_GUID& target = X_GUID());
    cSkillAttack& AddSkillUse(cAttackInfo& attack, int skillId, const X_GUID& target);
    // An impact of the use on its targets (at most six, at most four hits each).
    cImpactInfo& AddImpact(cSkillAttack& use, int impactId, const std::vector<Hit>& hits);

    // A copy of the record so far (records are large: on the heap).
    std::unique_ptr<cFightInfo> Build() const;
    const cFightInfo& Record() const { return *m_record; }
    // The fighters in the order they were added.
    const std::vector<Fighter>& Fighters() const { return m_fighters; }

private:
    const Fighter& Find(const X_GUID& guid) const;

    std::unique_ptr<cFightInfo> m_record;
    std::vector<Fighter> m_fighters;
};

}  // namespace fightkit
