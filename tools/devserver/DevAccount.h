// DevAccount: the development server's one account, the role it holds once created, the role's
// purse, experience and level, its campaign progress, its magic book, its two line-ups, the growth of
// its heroes and the experience units in its goods bag.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "Player/GCRetHumanDetailAttrPacket.h"
#include "XGuid.h"

namespace devserver {

// One campaign stage as the role has played it.
struct StageProgress {
    std::uint8_t status = 0;  // 0 locked, 1 open, 2 passed
    std::uint8_t stars = 0;
    int challenges = 0;  // made on `day`
    long day = -1;
};

class DevAccount {
public:
    // The starting hero when a create request names no hero template.
    static constexpr std::int32_t kDefaultStartingHero = 50070;
    static constexpr X_GUID kRoleGuid{0x0000000100000001ull};
    static constexpr X_GUID kStartingHeroGuid{0x0000000200000001ull};
    // The second hero, next to the starting one in the line-up.
    static constexpr std::int32_t kSecondHero = 50090;
    static constexpr X_GUID kSecondHeroGuid{0x0000000200000002ull};
    // The third hero, of a kind of its own, in neither line-up at first.
    static constexpr std::int32_t kThirdHero = 50100;
    static constexpr X_GUID kThirdHeroGuid{0x0000000200000003ull};
    // Two pieces of one set in the equipment bag, worn by the starting hero (equip points 1 and 2).
    static constexpr std::int32_t kSetPieces[2] = {10050001, 10050002};
    static constexpr X_GUID kSetPieceGuids[2] = {X_GUID{0x0000000300000001ull}, X_GUID{0x0000000300000002ull}};
    // The record's fight power (bit 41) and companion bonus (bit 50, in tenths of a percent).
    static constexpr std::uint64_t kCombatPower = 1200;
    static constexpr std::int32_t kCompanionBonus = 50;
    // The role's action points before the tables give their maximum; nothing gives spent ones back on
    // this server.
    static constexpr int kDefaultActionPointMax = 100;
    static constexpr int kFirstLevel = 1;

    bool HasRole() const { return m_hasRole; }
    // The role's GUID, none while the account has no role.
    X_GUID Role() const { return m_hasRole ? kRoleGuid : X_GUID{}; }
    const std::string& Name() const { return m_name; }
    // The role's player record with its purse, experience, action points and, once it reached one, its
    // furthest normal chapter (the chapter map opens the chapters up to it). The level only `withLevel`:
    // the client takes every level it is sent after its first as a level-up.
    std::unique_ptr<GCRetHumanDetailAttrPacket> ProgressRecord(bool withLevel) const {
        auto player = std::make_unique<GCRetHumanDetailAttrPacket>();
        player->m_player = Role();
        if (withLevel) {
            player->m_mask.SetBit(1);
            player->m_level = static_cast<std::int16_t>(m_level);
        }
        player->m_mask.SetBit(3);
        player->m_exp = m_exp;
        player->m_mask.SetBit(6);
        player->m_gold = m_gold;
        player->m_mask.SetBit(7);
        player->m_gems = m_gems;
        player->m_mask.SetBit(9);
        player->m_actionPoints = ActionPoints();
        if (m_hasRole) {
            AddLineup(kBattleLineup, *player);
            AddLineup(kCompanions, *player);
            player->m_mask.SetBit(50);
            player->m_value50 = kCompanionBonus;
        }
        if (FurthestChapter() > 0) {
            player->m_mask.SetBit(59);
            player->m_maxNormalGroup = FurthestChapter();
        }
        return player;
    }
    std::int32_t StartingHero() const { return m_startingHero; }

    // --- line-ups
    // The line-up types of the requests: the battle line-up and the six companions.
    static constexpr int kBattleLineup = 0;
    static constexpr int kCompanions = 1;
    using Lineup = std::array<X_GUID, GCRetHumanDetailAttrPacket::kLineUpSize>;
    // The battle line-up starts with the starting and the second hero; the companions empty.
    const Lineup& LineupOf(int type) const { return type == kCompanions ? m_companions : m_battle; }
    void SetLineup(int type, const Lineup& lineup) { (type == kCompanions ? m_companions : m_battle) = lineup; }
    // The record a line-up change answers with: that line-up (bit 27 or 28) and the fight power (41).
    std::unique_ptr<GCRetHumanDetailAttrPacket> LineupRecord(int type) const {
        auto player = std::make_unique<GCRetHumanDetailAttrPacket>();
        player->m_player = Role();
        AddLineup(type, *player);
        return player;
    }
    // The heroes of the main container: the three heroes and the book hero's copies still held.
    bool OwnsHero(X_GUID guid) const {
        if (!m_hasRole || guid == X_GUID{}) return false;
        return guid == kStartingHeroGuid || guid == kSecondHeroGuid || guid == kThirdHeroGuid || HoldsBookHero(guid) ||
               HoldsStartingCopy(guid);
    }
    // In either line-up.
    bool InLineup(X_GUID guid) const {
        const auto holds = [guid](const Lineup& lineup) {
            return std::find(lineup.begin(), lineup.end(), guid) != lineup.end();
        };
        return guid != X_GUID{} && (holds(m_battle) || holds(m_companions));
    }

    // Makes the role; false (nothing changed) when the account has one already.
    bool MakeRole(const std::string& name, std::int32_t heroTableId) {
        if (m_hasRole) return false;
        m_hasRole = true;
        m_name = name;
        m_startingHero = heroTableId > 0 ? heroTableId : kDefaultStartingHero;
        return true;
    }

    // --- purse, experience and level
    int Level() const { return m_level; }
    int Exp() const { return m_exp; }
    int Gold() const { return m_gold; }
    // Adds a fight's rewards. Experience that reaches the level's need (`need(level)`, 0 for the last
    // level) raises the level and is spent; returns whether the level changed.
    template <class Need>
    bool Gain(int gold, int exp, const Need& need) {
        m_gold = SaturatingAdd(m_gold, gold);
        m_exp = SaturatingAdd(m_exp, exp);
        const int before = m_level;
        for (int next = need(m_level); next > 0 && m_exp >= next; next = need(m_level)) {
            m_exp -= next;
            ++m_level;
        }
        return m_level != before;
    }

    // --- campaign
    // Spent points stay spent when the maximum changes; the points never pass the maximum.
    void SetActionPointMax(int most) { m_actionPointMax = std::max(0, most); }
    int ActionPoints() const { return std::clamp(m_actionPointMax - m_pointsSpent, 0, m_actionPointMax); }
    void SpendActionPoints(int points) { m_pointsSpent += std::max(0, points); }

    // A stage the role never reached reads as locked.
    StageProgress Stage(int stageId) const {
        const auto found = m_stages.find(stageId);
        return found == m_stages.end() ? StageProgress{} : found->second;
    }
    // Opens a locked stage; a stage open or passed is kept.
    void OpenStage(int stageId) {
        StageProgress& stage = m_stages[stageId];
        if (stage.status == 0) stage.status = 1;
    }
    // Passes the stage with `stars`; stars already won are never taken back.
    void PassStage(int stageId, int stars) {
        StageProgress& stage = m_stages[stageId];
        stage.status = 2;
        stage.stars = static_cast<std::uint8_t>(std::max<int>(stage.stars, std::clamp(stars, 0, 3)));
    }
    // Challenges made on the stage on `day`: yesterday's count is not today's.
    int ChallengesOn(int stageId, long day) const {
        const StageProgress stage = Stage(stageId);
        return stage.day == day ? stage.challenges : 0;
    }
    void CountChallenges(int stageId, long day, int count) {
        StageProgress& stage = m_stages[stageId];
        if (stage.day != day) {
            stage.day = day;
            stage.challenges = 0;
        }
        stage.challenges += std::max(0, count);
    }

    bool ChestTaken(int chapterId) const { return m_chestsTaken.count(chapterId) > 0; }
    // False when the chapter's chest was taken before.
    bool TakeChest(int chapterId) { return m_chestsTaken.insert(chapterId).second; }

    // The furthest chapter of the main campaign the role has reached (0: none yet).
    int FurthestChapter() const { return m_furthestChapter; }
    void ReachChapter(int chapterId) { m_furthestChapter = std::max(m_furthestChapter, chapterId); }

    // --- magic books
    // The hero the book takes for its slots' later levels; the role holds kBookHeroCopies of it.
    static constexpr std::int32_t kBookHero = 50901;
    static constexpr int kBookHeroCopies = 3;
    static constexpr X_GUID BookHeroGuid(int copy) {
        return X_GUID{0x0000000400000001ull + static_cast<std::uint64_t>(copy)};
    }
    // Each copy keeps its position after the three heroes, so that its removal can name it.
    static constexpr int BookCopyPosition(int copy) { return 3 + copy; }
    // A slot's record; a slot never touched starts at level 0 with its small chest to be taken.
    struct BookSlotState {
        int level = 0;
        int smallChest = 1;
    };
    BookSlotState& BookSlot(int key) { return m_bookSlots[key]; }
    // The copies of the book hero the role still holds, in copy order.
    bool HoldsBookHero(X_GUID guid) const {
        for (int copy = 0; copy < kBookHeroCopies; ++copy)
            if (BookHeroGuid(copy) == guid) return m_givenUp.count(guid.Value()) == 0;
        return false;
    }
    void GiveUpBookHero(X_GUID guid) { m_givenUp.insert(guid.Value()); }

    // --- hero growth
    // Copies of the starting hero in the main container, at fixed positions after the other heroes:
    // what advances and awakenings consume.
    static constexpr int kStartingCopies = 6;
    static constexpr int kFirstCopyPosition = 20;
    static constexpr X_GUID StartingCopyGuid(int copy) {
        return X_GUID{0x0000000500000001ull + static_cast<std::uint64_t>(copy)};
    }
    bool HoldsStartingCopy(X_GUID guid) const {
        for (int copy = 0; copy < kStartingCopies; ++copy)
            if (StartingCopyGuid(copy) == guid) return m_givenUp.count(guid.Value()) == 0;
        return false;
    }
    // The copy's position in the main container; -1 for any other hero.
    static int CopyPosition(X_GUID guid) {
        for (int copy = 0; copy < kStartingCopies; ++copy)
            if (StartingCopyGuid(copy) == guid) return kFirstCopyPosition + copy;
        return -1;
    }
    void GiveUpStartingCopy(X_GUID guid) {
        if (HoldsStartingCopy(guid)) m_givenUp.insert(guid.Value());
    }
    // What growth changes of a hero; every hero starts at level 1 with nothing else.
    struct HeroGrowth {
        int level = 1;
        int exp = 0;
        int growRate = 0;
        int awakeLevel = 0;
    };
    // The starting hero and its copies grow; null for any other hero (or one no longer held).
    const HeroGrowth* Growth(X_GUID guid) const {
        if (!m_hasRole || (guid != kStartingHeroGuid && !HoldsStartingCopy(guid))) return nullptr;
        static const HeroGrowth ungrown;
        const auto found = m_growth.find(guid.Value());
        return found == m_growth.end() ? &ungrown : &found->second;
    }
    HeroGrowth* Growth(X_GUID guid) {
        if (!m_hasRole || (guid != kStartingHeroGuid && !HoldsStartingCopy(guid))) return nullptr;
        return &m_growth[guid.Value()];
    }

    // The experience item the goods bag holds: one stack of units, used up by level-ups.
    static constexpr std::int32_t kExpItem = 12010001;
    static constexpr X_GUID kExpItemGuid{0x0000000600000001ull};
    static constexpr int kExpItemUnits = 30;
    static constexpr int kExpItemPlace = 0;
    int ExpUnits() const { return m_hasRole ? m_expUnits : 0; }
    void SpendExpUnits(int units) { m_expUnits = std::max(0, m_expUnits - std::max(0, units)); }

private:
    void AddLineup(int type, GCRetHumanDetailAttrPacket& player) const {
        const Lineup& lineup = LineupOf(type);
        player.m_mask.SetBit(type == kCompanions ? 28 : 27);
        std::copy(lineup.begin(), lineup.end(), type == kCompanions ? player.m_friendTroops : player.m_mainLineUp);
        player.m_mask.SetBit(41);
        player.m_value41 = kCombatPower;
    }

    static int SaturatingAdd(int a, int b) {
        const long long sum = static_cast<long long>(a) + std::max(0, b);
        return static_cast<int>(std::min<long long>(sum, INT32_MAX));
    }

    bool m_hasRole = false;
    std::string m_name;
    std::int32_t m_startingHero = kDefaultStartingHero;
    int m_level = kFirstLevel;
    int m_exp = 0;
    int m_gold = 0;
    std::uint32_t m_gems = 0;
    int m_actionPointMax = kDefaultActionPointMax;
    int m_pointsSpent = 0;
    std::map<int, StageProgress> m_stages;
    std::set<int> m_chestsTaken;
    int m_furthestChapter = 0;
    std::map<int, BookSlotState> m_bookSlots;
    std::set<std::uint64_t> m_givenUp;  // book hero and starting hero copies no longer held
    std::map<std::uint64_t, HeroGrowth> m_growth;
    int m_expUnits = kExpItemUnits;
    Lineup m_battle{kStartingHeroGuid, kSecondHeroGuid};
    Lineup m_companions{};
};

}  // namespace devserver
