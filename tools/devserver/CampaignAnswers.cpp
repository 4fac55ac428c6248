// CampaignAnswers: stage lists, stage fights with their records, sweeps and chapter chests, checked
// against the campaign tables and the account's progress.
#include "CampaignAnswers.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>

#include "Copy/CGAskCopySceneListPacket.h"
#include "Copy/CGAskWipeOutPacket.h"
#include "Copy/GCRetCopySceneListPacket.h"
#include "Copy/GCUpdateCopyScenePacket.h"
#include "Copy/GCWipeOutResultPacket.h"
#include "Fight/CGAskFightPacket.h"
#include "Fight/GCFightInfoPacket.h"
#include "FightRecordWriter.h"
#include "Item/GCItemListNotifyPacket.h"
#include "Service/CGGetAchievementAwardPacket.h"

namespace devserver {
namespace {

// These status values are copied into the packets as they stand, so changing a number here also
// changes what the client reads.
constexpr std::uint8_t kLocked = 0;
constexpr std::uint8_t kPassed = 2;
// The stage update kinds: the end of a fight on the stage, and a stage that a fight opened.
constexpr int kFightEnded = 1;
constexpr int kStageOpened = 0;
// Chest reward ids up to this name a currency, whose award kind is the id itself; above it an item.
constexpr int kLastCurrencyId = 10000;
// An item award has this one kind and is told apart by its table id: reward 3 is sent as kind 3,
// reward 10001 as kind 5 with table id 10001.
constexpr std::uint8_t kItemAward = 5;
// The hero enters each recorded fight with this much health and takes no hit in it.
constexpr int kHeroHp = 1000;
constexpr std::uint64_t kFirstMonsterGuid = 0x0000000300000001ull;

// Whole days since the epoch: second 86399 is day 0 and second 86400 day 1. Daily challenge counts
// are kept against this number, so they start anew at midnight UTC.
long UtcDay() {
    return static_cast<long>(std::time(nullptr) / (24 * 60 * 60));
}

std::string Id(int id) {
    return std::to_string(id);
}

}  // namespace

// An empty function for the day falls back to the UTC clock; a caller who passes one controls when
// the daily limits start again.
CampaignAnswers::CampaignAnswers(DevAccount& account, const CampaignTables& tables,
                                 std::function<long()> today)
    : m_account(account),
      m_tables(tables),
      m_today(today ? std::move(today) : std::function<long()>(UtcDay)) {
    m_account.SetActionPointMax(m_tables.ActionPointMax());
    // Progress from earlier is kept. Only an account that has reached no chapter gets the first
    // stage opened, since a fight on a locked stage is refused and nothing else could be unlocked.
    // The chapter found must have at least one stage for front() to be valid.
    if (m_account.FurthestChapter() > 0) return;
    if (const ChapterRow* first = m_tables.FirstChapter(0)) {
        m_account.OpenStage(first->stages.front());
        m_account.ReachChapter(first->id);
    }
}

// The four request kinds are claimed by id. True comes back even when the packet cannot be read or
// the answer is refused, so it says whose request it was and not that a reply went out.
bool CampaignAnswers::Handle(const Request& request, Connection& connection) {
    switch (request.id) {
        case CGAskCopySceneListPacket::kPacketID:
            if (auto ask = TakeRequest<CGAskCopySceneListPacket>(request, connection))
                AnswerStageList(*ask, connection);
            return true;
        case CGAskFightPacket::kPacketID:
            if (auto ask = TakeRequest<CGAskFightPacket>(request, connection)) AnswerFight(*ask, connection);
            return true;
        case CGAskWipeOutPacket::kPacketID:
            if (auto ask = TakeRequest<CGAskWipeOutPacket>(request, connection))
                AnswerSweep(*ask, connection);
            return true;
        case CGGetAchievementAwardPacket::kPacketID:
            if (auto ask = TakeRequest<CGGetAchievementAwardPacket>(request, connection))
                AnswerChest(*ask, connection);
            return true;
        default:
            return false;
    }
}

void CampaignAnswers::AnswerStageList(const CGAskCopySceneListPacket& ask, Connection& connection) {
    auto list = std::make_unique<GCRetCopySceneListPacket>();
    list->m_groupId = ask.m_groupId;
    for (const ChapterRow& chapter : m_tables.Chapters()) {
        // The two arrays are indexed by id minus one, so chapter 1 uses element 0. An id outside
        // the range would write beyond them.
        if (chapter.id < 1 || chapter.id > GCRetCopySceneListPacket::kChapterValues) continue;
        list->m_awardTaken[chapter.id - 1] = m_account.ChestTaken(chapter.id) ? 1 : 0;
        list->m_chapterStars[chapter.id - 1] = ChapterProgress(chapter);
    }
    const ChapterRow* chapter = m_tables.FindChapter(ask.m_groupId);
    if (!chapter) {
        connection.Note("no chapter " + Id(ask.m_groupId) + " in the campaign tables; an empty stage list");
        // The chapter values filled above go out even for an unknown chapter; only the stages are
        // missing.
        connection.Send(*list);
        return;
    }
    // Read once for the whole list, so that all its counts belong to the same day even if midnight
    // passes meanwhile.
    const long today = m_today();
    for (int id : chapter->stages) {
        if (list->m_levelCount >= GCRetCopySceneListPacket::kLevelCapacity) {
            connection.Note("chapter " + Id(chapter->id) +
                            " has more stages than a list carries; the first " +
                            Id(GCRetCopySceneListPacket::kLevelCapacity) + " are sent");
            break;
        }
        const StageProgress progress = m_account.Stage(id);
        CopySceneLevel& level = list->m_levels[list->m_levelCount++];
        level.m_levelId = id;
        level.m_state.m_status = progress.status;
        level.m_state.m_stars = progress.stars;
        // The field is one byte wide. Without the cap, 256 challenges would wrap round and be sent
        // as 0.
        level.m_state.m_challenges =
            static_cast<std::uint8_t>(std::min(m_account.ChallengesOn(id, today), 255));
    }
    connection.Send(*list);
}

// All refusals come before the first change to the account, so a refused fight costs nothing and
// sends no packet, only a note. Once past them, the fight is recorded as won, the account is
// changed, and then the packets are built from the changed account.
void CampaignAnswers::AnswerFight(const CGAskFightPacket& ask, Connection& connection) {
    if (!m_account.HasRole()) {
        connection.Note("the account has no role to fight with; no answer");
        return;
    }
    if (ask.m_fightType != kStageFight) {
        connection.Note("a fight of kind " + Id(ask.m_fightType) + "; only stage fights are answered here");
        return;
    }
    const StageRow* stage = m_tables.FindStage(ask.m_target);
    if (!stage) {
        connection.Note("no stage " + Id(ask.m_target) + " in the campaign tables; no answer");
        return;
    }
    const long today = m_today();
    if (m_account.Stage(stage->id).status == kLocked) {
        connection.Note("stage " + Id(stage->id) + " is locked; no answer");
        return;
    }
    // A limit of 0 means unlimited. With a limit of 3, the third fight passes with 2 counted and
    // the fourth is refused with 3.
    if (stage->dailyLimit > 0 && m_account.ChallengesOn(stage->id, today) >= stage->dailyLimit) {
        connection.Note("stage " + Id(stage->id) + " has no challenges left today; no answer");
        return;
    }
    if (m_account.ActionPoints() < stage->actionCost) {
        connection.Note("too few action points for stage " + Id(stage->id) + "; no answer");
        return;
    }
    // A wrong group is only noted. The monsters come from the stage's own row, so the client does
    // not choose its opponent.
    if (ask.m_opponent.Value() != static_cast<std::uint64_t>(stage->monsterGroup))
        connection.Note("the fight names monster group " + std::to_string(ask.m_opponent.Value()) +
                        "; stage " + Id(stage->id) + " has " + Id(stage->monsterGroup));
    const std::vector<MonsterSpot> monsters = m_tables.MonsterGroup(stage->monsterGroup);
    // Tested before the points are spent, so that a stage without monsters costs nothing.
    if (monsters.empty()) {
        connection.Note("monster group " + Id(stage->monsterGroup) + " has no monsters; no answer");
        return;
    }

    // The role's hero against the group: one round in which the hero fells each monster with one hit.
    fightkit::RecordWriter writer;
    fightkit::FighterArgs hero;
    hero.hp = hero.maxHp = kHeroHp;
    const X_GUID heroGuid =
        writer.AddFighter(true, 0, hero, DevAccount::kStartingHeroGuid, m_account.StartingHero());
    std::vector<std::pair<X_GUID, long long>> defenders;
    for (const MonsterSpot& spot : monsters) {
        fightkit::FighterArgs monster;
        monster.hp = monster.maxHp = spot.hp;
        monster.quality = spot.quality;
        monster.level = spot.level;
        // Monster GUIDs only need to differ from the hero's within the record.
        const X_GUID guid(kFirstMonsterGuid + defenders.size());
        defenders.emplace_back(writer.AddFighter(false, spot.position, monster, guid, spot.monsterId),
                               spot.hp);
    }
    writer.AddRound();
    // The damage equals the monster's full health, so one hit is enough for each of them, whatever
    // its level.
    for (const auto& [guid, hp] : defenders) writer.AddAttack(heroGuid, guid).hitDamage = hp;
    writer.SetWin(true);

    // These changes come before the packets because the stage updates and the player's progress
    // are read back from the account.
    m_account.SpendActionPoints(stage->actionCost);
    m_account.CountChallenges(stage->id, today, 1);
    m_account.PassStage(stage->id, kWinStars);
    const bool levelled = Reward(stage->money, stage->exp);
    // Null when there is no further stage or it was open before, so winning an old stage again
    // usually sends a single stage update.
    const StageRow* opened = OpenNextStage(*stage);

    auto fight = std::make_unique<GCFightInfoPacket>();
    fight->m_fightInfo = writer.Record();
    connection.Send(*fight);
    SendStageUpdate(*stage, kFightEnded, true, connection);
    if (opened) SendStageUpdate(*opened, kStageOpened, false, connection);
    // After the stage updates: the client shows a level-up once the battle is over, not over it.
    SendPlayerProgress(levelled, connection);
}

void CampaignAnswers::AnswerSweep(const CGAskWipeOutPacket& ask, Connection& connection) {
    if (!m_account.HasRole()) {
        connection.Note("the account has no role to sweep with; no answer");
        return;
    }
    const StageRow* stage = m_tables.FindStage(ask.m_levelId);
    if (!stage) {
        connection.Note("no stage " + Id(ask.m_levelId) + " in the campaign tables; no answer");
        return;
    }
    // Sweeping skips the fight, so it is kept to stages already won with full stars.
    if (m_account.Stage(stage->id).stars < kWinStars) {
        connection.Note("stage " + Id(stage->id) + " has fewer than 3 stars and cannot be swept; no answer");
        return;
    }
    if (ask.m_sweeps <= 0) {
        connection.Note("a sweep of " + Id(ask.m_sweeps) + " rounds; no answer");
        return;
    }
    const long today = m_today();
    // The rounds are the smallest of four limits: those asked, those the packet can hold, those
    // the points pay for and those left today. Asking for 10 with 20 points at a cost of 6 gives
    // 3, and a daily limit of 5 with 3 already used brings it down to 2.
    int rounds = std::min(ask.m_sweeps, GCWipeOutResultPacket::kResultCapacity);
    // A free stage skips this step, which would otherwise divide by zero.
    if (stage->actionCost > 0) rounds = std::min(rounds, m_account.ActionPoints() / stage->actionCost);
    // The inner maximum keeps the result from going negative when the count already exceeds the
    // limit.
    if (stage->dailyLimit > 0)
        rounds = std::min(rounds, std::max(0, stage->dailyLimit - m_account.ChallengesOn(stage->id, today)));
    // The rounds may be 0 here. Nothing is spent then, but the client still gets a result without
    // rounds.
    m_account.SpendActionPoints(rounds * stage->actionCost);
    m_account.CountChallenges(stage->id, today, rounds);

    auto sweep = std::make_unique<GCWipeOutResultPacket>();
    sweep->m_kind = GCWipeOutResultPacket::kKindLevel;
    sweep->m_levelId = stage->id;
    sweep->m_groupId = stage->chapter;
    // The client files this as the stage's challenges today, as it does the stage list's count.
    sweep->m_countValue = m_account.ChallengesOn(stage->id, today);
    // Looked up once, as every round yields the same drops.
    const std::vector<int> drops = m_tables.Drops(stage->id);
    bool levelled = false;
    for (int r = 0; r < rounds; ++r) {
        // Reward must stand on the left of the "or". The other way round, a level gained in one
        // round would short-circuit the test, and the later rounds would go unpaid.
        levelled = Reward(stage->money, stage->exp) || levelled;
        PASS_AWARD_SCT& round = sweep->m_results[sweep->m_resultCount++];
        round.m_round = stage->money;  // the first value: money; the second: experience
        round.m_second = stage->exp;
        for (int item : drops) {
            // Drops beyond what a round can carry are left out of the result.
            if (round.m_itemCount >= PASS_AWARD_SCT::kItemCapacity) break;
            round.m_itemIds[round.m_itemCount] = item;
            round.m_itemCounts[round.m_itemCount] = 1;
            ++round.m_itemCount;
        }
    }
    if (rounds < ask.m_sweeps)
        connection.Note("a sweep of " + Id(rounds) + " of the " + Id(ask.m_sweeps) + " rounds asked");
    connection.Send(*sweep);
    SendPlayerProgress(levelled, connection);
}

void CampaignAnswers::AnswerChest(const CGGetAchievementAwardPacket& ask, Connection& connection) {
    // The second value tells the two uses of this request apart: 0 asks for a chapter chest, with
    // the chapter in the first value.
    if (ask.m_second != 0) {
        connection.Note("an achievement reward; only chapter chests are given here");
        return;
    }
    const ChapterRow* chapter = m_tables.FindChapter(ask.m_first);
    if (!chapter) {
        connection.Note("no chapter " + Id(ask.m_first) + " in the campaign tables; no chest");
        return;
    }
    if (!ChapterComplete(*chapter)) {
        connection.Note("chapter " + Id(chapter->id) + " is not complete at 3 stars; no chest");
        return;
    }
    // TakeChest both tests and marks the chest, so it comes last: called before the completeness
    // check, it would use up the chest of an unfinished chapter.
    if (!m_account.TakeChest(chapter->id)) {
        connection.Note("the chest of chapter " + Id(chapter->id) + " was taken before; no chest");
        return;
    }
    auto gains = std::make_unique<GCItemListNotifyPacket>();
    for (const auto& [id, count] : chapter->rewards) {
        if (gains->m_count >= 3) break;  // a chest holds three rewards
        Use_Item_Award& award = gains->m_awards[gains->m_count++];
        award.m_kind = id <= kLastCurrencyId ? static_cast<std::uint8_t>(id) : kItemAward;
        award.m_count = count;
        award.m_tableId = id;
        award.m_value = 0;
    }
    connection.Send(*gains);
}

// Status, stars and challenges are read from the account, so this must run after the fight has
// been booked. Gains go only with the stage that was fought; a stage just opened carries zero
// money and experience and no items.
void CampaignAnswers::SendStageUpdate(const StageRow& stage, int kind, bool withGains,
                                      Connection& connection) {
    const StageProgress progress = m_account.Stage(stage.id);
    auto update = std::make_unique<GCUpdateCopyScenePacket>();
    update->m_levelId = stage.id;
    update->m_groupId = stage.chapter;
    update->m_state.m_status = progress.status;
    update->m_state.m_stars = progress.stars;
    update->m_state.m_challenges =
        static_cast<std::uint8_t>(std::min(m_account.ChallengesOn(stage.id, m_today()), 255));
    update->m_gold = withGains ? stage.money : 0;
    update->m_gems = 0;
    update->m_exp = withGains ? stage.exp : 0;
    update->m_further = 0;
    if (withGains) {
        // The same drop list the sweep uses, one of each item.
        for (int item : m_tables.Drops(stage.id)) {
            CopySceneItem& gained = update->m_items[update->m_itemCount++];
            gained.m_tableId = item;
            gained.m_count = 1;
        }
    }
    update->m_kind = kind;
    update->m_badges = 0;
    update->m_last = 0;
    connection.Send(*update);
}

void CampaignAnswers::SendPlayerProgress(bool withLevel, Connection& connection) {
    connection.Send(*m_account.ProgressRecord(withLevel));
}

// The account asks for each level's need through the callback, so it can raise levels without
// knowing the tables. The result tells the caller whether to send the level with the progress.
bool CampaignAnswers::Reward(int gold, int exp) {
    return m_account.Gain(gold, exp, [this](int level) { return m_tables.LevelNeed(level); });
}

// The next stage is the following one in the chapter or, after the last, the first of the next
// chapter. With stages 11 and 12, winning 11 opens 12, and winning 12 opens the next chapter's
// first.
const StageRow* CampaignAnswers::OpenNextStage(const StageRow& stage) {
    const ChapterRow* chapter = m_tables.FindChapter(stage.chapter);
    if (!chapter) return nullptr;
    const auto at = std::find(chapter->stages.begin(), chapter->stages.end(), stage.id);
    // Stays -1 when no chapter follows; the lookup below then has to find no stage.
    int nextId = -1;
    // The first test protects the second, since stepping past end() is undefined.
    if (at != chapter->stages.end() && at + 1 != chapter->stages.end()) {
        nextId = *(at + 1);
    } else if (const ChapterRow* next = m_tables.NextChapter(*chapter)) {
        nextId = next->stages.front();
    }
    const StageRow* next = m_tables.FindStage(nextId);
    // A stage that is already open or passed is left alone, so winning the one before it again
    // does not reset its progress.
    if (!next || m_account.Stage(next->id).status != kLocked) return nullptr;
    m_account.OpenStage(next->id);
    // Only chapters of type 0 move the furthest chapter on; stages of other types open without
    // touching it.
    if (const ChapterRow* nextChapter = m_tables.FindChapter(next->chapter);
        nextChapter && nextChapter->type == 0)
        m_account.ReachChapter(nextChapter->id);
    return next;
}

bool CampaignAnswers::ChapterComplete(const ChapterRow& chapter) const {
    // Without this line a chapter with no stages would fall through the loop as complete and its
    // chest could be taken.
    if (chapter.stages.empty()) return false;
    for (int id : chapter.stages)
        if (m_account.Stage(id).stars < kWinStars) return false;
    return true;
}

// The tests run from best to least, as a complete chapter meets the lower ones too: 3 for full
// stars on all stages, 2 for a passed last stage, 1 for a star anywhere, 0 for none. Stars of 3, 1
// and 0 with the last stage unpassed give 1.
int CampaignAnswers::ChapterProgress(const ChapterRow& chapter) const {
    if (ChapterComplete(chapter)) return 3;
    // The emptiness test must come first, because back() on an empty list is undefined.
    if (!chapter.stages.empty() && m_account.Stage(chapter.stages.back()).status == kPassed) return 2;
    for (int id : chapter.stages)
        if (m_account.Stage(id).stars > 0) return 1;
    return 0;
}

}  // namespace devserver
