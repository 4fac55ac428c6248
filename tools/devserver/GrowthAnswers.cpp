// GrowthAnswers: each request checked against what the account holds; a refusal is a note and no answer.
#include "GrowthAnswers.h"

#include <algorithm>
#include <functional>
#include <string>

#include "Hero/CGHeroAwakePacket.h"
#include "Hero/CGUpGrowRateHeroPacket.h"
#include "Hero/GCHeroDeletePacket.h"
#include "Hero/GCHeroDetailAttrPacket.h"
#include "Item/CGUseItemPacket.h"
#include "Item/GCItemDeletePacket.h"
#include "Item/GCItemInfoPacket.h"
#include "Result/GCGameResultPacket.h"

namespace devserver {
namespace {

constexpr int kGoodsContainer = 0;
// The same number as the goods container but a different field: this one goes into the hero
// removal packet, while the goods number goes into item packets.
constexpr int kHeroContainer = 0;
// The detail record's fields growth changes.
constexpr int kLevelBit = 3;
// These are bit positions handed to SetBit, not ready-made masks. Each bit set below is paired
// with a write to its field.
constexpr int kExpBit = 4;
constexpr int kGrowRateBit = 23;
constexpr int kAwakeBit = 35;

// Grow rates a spare for an awakening may have.
bool SpareGrowRate(int g) {
    // An exact match, not a range: 10 passes, while 9 and 11 fail.
    return g == 0 || g == 10 || g == 20;
}

}  // namespace

// True means the request's id belongs here, not that it succeeded. A body that does not decode or
// a refused request also returns true, so the caller does not offer it to another handler.
bool GrowthAnswers::Handle(const Request& request, Connection& connection) {
    switch (request.id) {
        case CGUseItemPacket::kPacketID:
            if (auto ask = TakeRequest<CGUseItemPacket>(request, connection)) UseItems(*ask, connection);
            return true;
        case CGUpGrowRateHeroPacket::kPacketID:
            if (auto ask = TakeRequest<CGUpGrowRateHeroPacket>(request, connection)) Advance(*ask, connection);
            return true;
        case CGHeroAwakePacket::kPacketID:
            if (auto ask = TakeRequest<CGHeroAwakePacket>(request, connection)) Awaken(*ask, connection);
            return true;
        default:
            return false;
    }
}

// Turns experience units into levels for one hero. All checks come before the first write, so a
// refused request leaves both the hero and the stack as they were. The answer is the hero's new
// detail followed by the new state of the stack.
void GrowthAnswers::UseItems(const CGUseItemPacket& ask, Connection& connection) {
    DevAccount::HeroGrowth* growth = nullptr;
    const HeroRow* row = Growing(ask.m_hero, growth, connection);
    if (!row) return;
    if (ask.m_container != kGoodsContainer) {
        connection.Note("only goods are used on heroes here; no answer");
        return;
    }
    // The count comes from the request, so it is clamped to the capacity before it bounds the
    // loop. A negative count becomes 0 and ends in the refusal for zero units.
    const int count = std::clamp(ask.m_count, 0, CGUseItemPacket::kItemCapacity);
    long long units = 0;
    for (int i = 0; i < count; ++i) {
        const CGUseItemPacket::Entry& entry = ask.m_items[i];
        if (entry.m_item != DevAccount::kExpItemGuid || entry.m_useCount <= 0) {
            connection.Note("entry " + std::to_string(i) + " names no experience units of the role's; no answer");
            return;
        }
        // Several entries may name the same stack. Their sum is what gets compared with the units
        // held, so entries of 4, 4 and 4 need 12 units.
        units += entry.m_useCount;
    }
    if (units == 0 || units > m_account.ExpUnits()) {
        connection.Note(std::to_string(units) + " units asked, " + std::to_string(m_account.ExpUnits()) +
                        " held; no answer");
        return;
    }
    // The product is computed in 64 bits, so a large use does not overflow before the loop below
    // breaks it into levels.
    const long long gained = units * m_tables.UnitExp(DevAccount::kExpItem);
    // The level stops at the cap, the player's level plus the hero's own margin, or at the last level.
    const int cap = m_account.Level() + row->levelsAbovePlayer;
    long long exp = growth->exp + gained;
    int level = growth->level;
    // Each pass pays for one level and looks up the need of the next. With 50 experience, 300
    // gained and needs of 100 and then 200, 350 becomes 250 and then 50, two levels higher,
    // provided the cap allows both. A need of 0 marks the last level and stops the loop.
    for (int need = m_tables.HeroLevelNeed(level, row->quality); level < cap && need > 0 && exp >= need;
         need = m_tables.HeroLevelNeed(level, row->quality)) {
        exp -= need;
        ++level;
    }
    // The loop's own need is out of scope here, so it is looked up again for the level reached. A
    // hero stopped by the cap keeps at most one full level's worth: 800 left against a need of 500
    // is stored as 500. At the last level the need is 0, and so is the stored experience.
    const int need = m_tables.HeroLevelNeed(level, row->quality);
    if (level >= cap || need == 0) exp = std::min<long long>(exp, need);
    growth->level = level;
    growth->exp = static_cast<int>(std::min<long long>(exp, INT32_MAX));
    // The units are spent before the packets are built, because the stack sent below reads its
    // count from the account. All units asked for are spent, even when the cap cut off part of
    // their experience.
    m_account.SpendExpUnits(static_cast<int>(units));

    SendDetail(ask.m_hero, connection, [&](GCHeroDetailAttrPacket& hero) {
        hero.m_mask.SetBit(kLevelBit);
        hero.m_level = growth->level;
        hero.m_mask.SetBit(kExpBit);
        hero.m_exp = growth->exp;
    });
    // What is left decides the packet: a remaining stack is sent again with its new count, while
    // an emptied one is removed by place and guid.
    if (m_account.ExpUnits() > 0) {
        GCItemInfoPacket stack;
        stack.m_container = kGoodsContainer;
        stack.m_item = DevAccount::kExpItemGuid;
        stack.m_mask = GCItemInfoPacket::kOwner;
        stack.m_tableId = DevAccount::kExpItem;
        stack.m_place = DevAccount::kExpItemPlace;
        stack.m_count = static_cast<std::uint16_t>(m_account.ExpUnits());
        connection.Send(stack);
    } else {
        GCItemDeletePacket gone;
        gone.m_container = kGoodsContainer;
        gone.m_count = 1;
        gone.m_items[0].m_place = DevAccount::kExpItemPlace;
        gone.m_items[0].m_item = DevAccount::kExpItemGuid;
        connection.Send(gone);
    }
    connection.Note(std::to_string(units) + " units used: level " + std::to_string(growth->level) + ", experience " +
                    std::to_string(growth->exp) + "; " + std::to_string(m_account.ExpUnits()) + " left");
}

// Raises the grow rate by one step at the price of one spare copy. The account changes only after
// all checks have passed. The removal, the new detail and the result code then go out in that
// order.
void GrowthAnswers::Advance(const CGUpGrowRateHeroPacket& ask, Connection& connection) {
    DevAccount::HeroGrowth* growth = nullptr;
    const HeroRow* row = Growing(ask.m_hero, growth, connection);
    if (!row) return;
    if (ask.m_operation != CGUpGrowRateHeroPacket::OPERATION_NONE ||
        ask.m_materialKind != CGUpGrowRateHeroPacket::kMaterialHeroes) {
        connection.Note("only advances with heroes are answered here; no answer");
        return;
    }
    // Checked before the material is looked at, so a hero already at its row's maximum does not
    // cost a copy.
    if (growth->growRate >= row->growMax) {
        connection.Note("the hero's grow rate is at its most; no answer");
        return;
    }
    const int count = std::clamp(ask.m_materialCount, 0, CGUpGrowRateHeroPacket::kMaterialCapacity);
    if (count != 1) {
        connection.Note("an advance takes one hero, not " + std::to_string(count) + "; no answer");
        return;
    }
    // The material: a copy the role holds, ungrown, in no line-up, not the advanced hero itself.
    const X_GUID material = ask.m_materials[0].m_guid;
    const DevAccount::HeroGrowth* spent = m_account.Growth(material);
    // The material must differ from the hero being advanced, or the hero would be consumed by its
    // own advance. The null test on the growth record stands before the reads of its level and
    // grow rate.
    if (material == ask.m_hero || !m_account.HoldsStartingCopy(material) || m_account.InLineup(material) || !spent ||
        spent->level > 1 || spent->growRate > 0) {
        connection.Note("the material is no spare copy of the role's; no answer");
        return;
    }
    m_account.GiveUpStartingCopy(material);
    ++growth->growRate;

    // The removal needs only the guid, from which the position is worked out, so it can be sent
    // after the copy was given up.
    SendGone(material, connection);
    SendDetail(ask.m_hero, connection, [&](GCHeroDetailAttrPacket& hero) {
        hero.m_mask.SetBit(kGrowRateBit);
        hero.m_growRate = growth->growRate;
    });
    GCGameResultPacket result;
    result.m_code = kAdvanced;
    result.m_guid = ask.m_hero;
    connection.Send(result);
    connection.Note("advanced to grow rate " + std::to_string(growth->growRate));
}

// Moves the hero up one awakening stage and consumes one spare copy, which the server picks
// itself; in Advance the request names the material. Success is answered with the removal and the
// new detail, without a result packet.
void GrowthAnswers::Awaken(const CGHeroAwakePacket& ask, Connection& connection) {
    DevAccount::HeroGrowth* growth = nullptr;
    const HeroRow* row = Growing(ask.m_hero, growth, connection);
    if (!row) return;
    // Stages are looked up one at a time: a hero at stage 2 asks for row 3, and a null row means
    // there is no further stage.
    const AwakeStageRow* next = m_tables.AwakeStage(row->kind, growth->awakeLevel + 1);
    if (!next) {
        connection.Note("no awakening stage after " + std::to_string(growth->awakeLevel) + "; no answer");
        return;
    }
    // This server keeps no badges or goods other than experience units.
    if (next->gold > m_account.Gold() || next->badges > 0 || (next->item >= 0 && next->itemCount > 0)) {
        connection.Note("the stage costs more than the role holds; no answer");
        return;
    }
    // Only copies of the starting hero can be spent; a stage asking for another hero finds none.
    X_GUID spare{};
    // The first suitable copy by index is taken, and finding it ends the loop. If the stage asks
    // for another hero, the body does not run, the guid stays empty and the request is refused
    // below.
    for (int copy = 0; copy < DevAccount::kStartingCopies && spare == X_GUID{} &&
                       next->spareHero == m_account.StartingHero();
         ++copy) {
        const X_GUID guid = DevAccount::StartingCopyGuid(copy);
        const DevAccount::HeroGrowth* other = m_account.Growth(guid);
        // Skips the hero being awakened, copies without a growth record and copies standing in a
        // line-up.
        if (guid == ask.m_hero || !other || m_account.InLineup(guid)) continue;
        // Looser than the material test in Advance, which wants grow rate 0: here a copy at 10 or
        // 20 qualifies too, as long as it is unlevelled and not awakened.
        if (other->level <= 1 && other->awakeLevel == 0 && SpareGrowRate(other->growRate)) spare = guid;
    }
    if (spare == X_GUID{}) {
        connection.Note("no spare hero for the stage; no answer");
        return;
    }
    m_account.GiveUpStartingCopy(spare);
    ++growth->awakeLevel;

    SendGone(spare, connection);
    SendDetail(ask.m_hero, connection, [&](GCHeroDetailAttrPacket& hero) {
        hero.m_mask.SetBit(kAwakeBit);
        hero.m_awakeLevel = growth->awakeLevel;
    });
    connection.Note("awakened to stage " + std::to_string(growth->awakeLevel));
}

// The growth pointer is written even when the lookup fails. Callers need to test only the returned
// row, because a row is looked up only when the growth record exists.
const HeroRow* GrowthAnswers::Growing(X_GUID hero, DevAccount::HeroGrowth*& growth, Connection& connection) {
    // Every hero that grows here is the starting hero or one of its copies: one row for all.
    growth = m_account.Growth(hero);
    const HeroRow* row = growth ? m_tables.FindHero(m_account.StartingHero()) : nullptr;
    if (!row) connection.Note("no hero of the role's that grows; no answer");
    return row;
}

// The fill callback runs before this returns, so callers can pass lambdas that capture their
// locals by reference. It has to set both the mask bit and the field for each value it changes.
void GrowthAnswers::SendDetail(X_GUID hero, Connection& connection,
                               const std::function<void(GCHeroDetailAttrPacket&)>& fill) {
    GCHeroDetailAttrPacket detail;
    detail.m_owner = m_account.Role();
    detail.m_hero = hero;
    fill(detail);
    connection.Send(detail);
}

void GrowthAnswers::SendGone(X_GUID hero, Connection& connection) {
    GCHeroDeletePacket gone;
    gone.m_containerType = kHeroContainer;
    gone.m_count = 1;
    gone.m_heroes[0].m_position = static_cast<std::uint8_t>(DevAccount::CopyPosition(hero));
    gone.m_heroes[0].m_hero = hero;
    connection.Send(gone);
}

}  // namespace devserver
