// Handlers of the campaign packets: chapter lists, stage results and sweeps reach the campaign model.
#include <algorithm>

#include "CopyScene.h"
#include "CopySceneGroup.h"
#include "CopySceneManager.h"
#include "FightWipeOutData.h"
#include "GameLog.h"
#include "HandlerSupport.h"
#include "NewGoodsData.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PacketHandlers.h"
#include "PlayerData.h"
#include "TextFormat.h"
#include "system/Console.h"

using namespace handlers;

namespace {

constexpr int kPassed = 2;
constexpr int kFullChapterStars = 30;
constexpr int kFrontierIgnoredGroup = 1000;

PlayerData* OwnPlayerData() {
    ObjectManager* objects = Pool().getObjectManager();
    ObjectSelf* self = objects ? objects->getSelf() : nullptr;
    return self ? self->GetPlayerData() : nullptr;
}

// The chest state of a chapter: 3 full, 2 finished, 1 started, 0 untouched.
int ChapterProgress(const CopySceneGroup& group, const CopyScene* scene, int status) {
    int sum = 0;
    for (const auto& s : group.getScenes()) sum += s->getStar();
    if (sum >= kFullChapterStars) return 3;
    const auto& scenes = group.getScenes();
    if (!scenes.empty() && scene && scenes.back().get() == scene && status == kPassed) return 2;
    return sum > 0 ? 1 : 0;
}

// A stage's reported state as the screens read it: a status byte outside 0..2 is a stage not open
// (its fight button would otherwise be live). Stars above three are kept, since the chapter's chest
// state sums them, but logged like the status.
CopySceneLevelState SaneState(int groupId, int levelId, const CopySceneLevelState& state) {
    CopySceneLevelState sane = state;
    if (sane.m_status > kPassed) sane.m_status = 0;
    if (sane.m_status != state.m_status || state.m_stars > 3)
        sys::ConsoleLog("copy scene %d/%d: odd state (status %d, stars %d), status read as %d", groupId,
                        levelId, state.m_status, state.m_stars, sane.m_status);
    return sane;
}

// Kind 4: one line naming the first amount of at least 1 (gold, the further amount, gems, the last
// amount, badges); no such amount, no tip.
void RewardLineTip(const GCUpdateCopyScenePacket& p) {
    const std::pair<int, int> amounts[] = {
        {p.m_gold, 520}, {p.m_further, 591}, {p.m_gems, 517}, {p.m_last, 987}, {p.m_badges, 3016}};
    for (const auto& [amount, unit] : amounts) {
        if (amount < 1) continue;
        Tip(LangText(946) + " " + UtilTools::IntToString(amount) + " " + LangText(unit));
        return;
    }
}

// Kinds 2 and 3: what a chapter chest gave, for the reward pop-up.
void ChestReward(const GCUpdateCopyScenePacket& p) {
    if (NewGoodsData* goods = Pool().getNewGoodsData()) {
        goods->Release();
        if (p.m_gold > 0) goods->setGoldNum(p.m_gold);
        if (p.m_gems > 0) goods->setGemNum(p.m_gems);
        if (p.m_badges > 0) goods->setHzNum(p.m_badges);
        // The count is set to the list length and each kept pair adds one more; the chest pop-up
        // reads it that way.
        goods->setCount(p.ItemCount());
        for (int i = 0; i < p.ItemCount(); ++i)
            goods->addGoosItem(0, 0, p.m_items[i].m_tableId, p.m_items[i].m_count);
    }
    Push(GAME_EVENT_ACHIEVEMENTVIEW_TIPS);
    Push(GAME_EVENT_COLLECTION_ACTIVITY_TIPS);
}

// A sweep counted in rounds keeps one result per round; the server's total is held to this many so a
// huge total cannot stall the client.
constexpr int kMaxSweepRounds = 100;

void LevelSweep(const GCWipeOutResultPacket& p, FightWipeOutData* sweep) {
    if (sweep) sweep->Release();
    if (CopySceneManager* copies = Pool().getCopySceneManager())
        copies->SetCopyScene(copies->getCopySceneGroupById(p.m_groupId), p.m_levelId, kPassed, 3,
                             p.m_countValue);
    if (sweep) {
        sweep->setCount(p.ResultCount());
        for (int i = 0; i < p.ResultCount(); ++i) sweep->addGoosItem(&p.m_results[i]);
    }
    sys::ConsoleLog("GCWipeOutResultPacketHandler::Execute");
    Push(GAME_EVENT_SAODANG_TIP);
}

void RoundSweep(const GCWipeOutResultPacket& p, FightWipeOutData* sweep) {
    int rounds = p.m_countValue < 0 ? 0 : p.m_countValue;
    if (rounds > kMaxSweepRounds) {
        sys::ConsoleLog("GCWipeOutResultPacketHandler: sweep of %d rounds held to %d", rounds,
                        kMaxSweepRounds);
        rounds = kMaxSweepRounds;
    }
    if (sweep) {
        sweep->Release();
        sweep->setCount(rounds);
        for (int r = 1; r <= rounds; ++r) {
            PASS_AWARD_SCT result;
            result.CleanUp();
            for (int i = 0; i < p.ResultCount(); ++i) {
                if (p.m_results[i].m_round != r) continue;
                result = p.m_results[i];
                result.m_round = 0;
                break;
            }
            sweep->addGoosItem(&result);
        }
        sweep->noteRoundSweep();
    }
    Push(GAME_EVENT_RUNE_TIP);
}

}  // namespace

int GCRetCopySceneListPacketHandler::Execute(GCRetCopySceneListPacket* packet, Player*) {
    if (!packet) return 0;
    CopySceneManager* copies = Pool().getCopySceneManager();
    CopySceneGroup* group = copies ? copies->getCopySceneGroupById(packet->m_groupId) : nullptr;
    if (!group) return 0;
    group->loaded = true;
    for (int i = 0; i < packet->LevelCount(); ++i) {
        const CopySceneLevel& level = packet->m_levels[i];
        if (!group->getCopySceneById(level.m_levelId)) {
            sys::ConsoleLog("GCRetCopySceneListPacket: chapter %d has no stage %d", packet->m_groupId,
                            level.m_levelId);
            continue;
        }
        const CopySceneLevelState state = SaneState(packet->m_groupId, level.m_levelId, level.m_state);
        copies->SetCopyScene(group, level.m_levelId, state.m_status, state.m_stars, state.m_challenges);
    }
    std::copy(std::begin(packet->m_chapterStars), std::end(packet->m_chapterStars), copies->chapterStars);
    std::copy(std::begin(packet->m_awardTaken), std::end(packet->m_awardTaken), copies->chapterAwardTaken);
    if (copies->selectOnList) {
        // A chapter type outside 0..2 shares entry 2, as the furthest-chapter record does.
        const int t = CopySceneManager::TypeSlot(group->getType());
        copies->current[t].group = group;
        if (group == copies->playerMaxGroup[t]) copies->current[t].scene = group->getMaxEnable();
        if (!copies->newestGroup[t] || copies->newestGroup[t]->getId() < group->getId())
            copies->newestGroup[t] = group;
    }
    Push(GAME_EVENT_LEVELLIST_UPDATA);
    return 1;
}

int GCUpdateCopyScenePacketHandler::Execute(GCUpdateCopyScenePacket* packet, Player*) {
    if (!packet) return 0;
    const int kind = packet->m_kind;
    if (kind == 2 || kind == 3) {
        ChestReward(*packet);
        return 1;
    }
    if (kind == 4) {
        RewardLineTip(*packet);
        return 1;
    }
    CopySceneManager* copies = Pool().getCopySceneManager();
    CopySceneGroup* group = copies ? copies->getCopySceneGroupById(packet->m_groupId) : nullptr;
    if (!group) return 0;
    const CopySceneLevelState state = SaneState(packet->m_groupId, packet->m_levelId, packet->m_state);
    group->loaded = true;
    copies->SetCopyScene(group, packet->m_levelId, state.m_status, state.m_stars, state.m_challenges);

    CopyScene* scene = group->getCopySceneById(packet->m_levelId);
    const int groupId = packet->m_groupId;
    // Only chapters 1..200 have a chest state; a larger id would write past the table.
    if (groupId >= 1 && groupId <= CopySceneManager::kChapterSlots)
        copies->chapterStars[groupId - 1] = ChapterProgress(*group, scene, state.m_status);
    if (scene) scene->SetFightResult(packet->m_gold, packet->m_exp, packet->m_items, packet->ItemCount());

    const int t = CopySceneManager::TypeSlot(group->getType());
    if (groupId != kFrontierIgnoredGroup && copies->trackFrontier) {
        copies->current[t].scene = scene;
        CopySceneGroup* newest = copies->newestGroup[t];
        if (newest && (groupId <= 0 || groupId <= newest->getId())) {
            copies->current[t].group = group;
            if (group == copies->playerMaxGroup[t]) copies->current[t].scene = group->getMaxEnable();
        } else {
            copies->newestGroup[t] = group;
            copies->newGroupReached = true;
        }
    }
    if (state.m_status == kPassed) {
        copies->lastPassedScene = scene;
        if (kind == 1) copies->current[t].scene = scene;
    }
    Push(GAME_EVENT_LEVELLIST_UPDATA);
    PlayerData* player = OwnPlayerData();
    if (kind == 1 && player && player->GetLevelUp()) {
        player->SetLevelUp(false);
        Push(GAME_EVNET_LVL_UPGRADE_SHOW);
    }
    Push(GAME_EVENT_LEVESCENE_UPDATA);
    return 1;
}

int GCWipeOutResultPacketHandler::Execute(GCWipeOutResultPacket* packet, Player*) {
    if (!packet) return 0;
    FightWipeOutData* sweep = Pool().getFightWipeOutData();
    if (packet->m_kind == GCWipeOutResultPacket::kKindLevel) {
        LevelSweep(*packet, sweep);
    } else if (packet->m_kind == GCWipeOutResultPacket::kKindRounds) {
        RoundSweep(*packet, sweep);
    }
    return 1;
}
