// The request functions of heroes and the line-up.
#include <cstddef>
#include <memory>

#include "Hero/CGAskHeroListPacket.h"
#include "Hero/CGDecomposeHeroPacket.h"
#include "Hero/CGHeroAwakePacket.h"
#include "Hero/CGInheritanceHeroPacket.h"
#include "Hero/CGRecruitHeroNewPacket.h"
#include "Hero/CGRecruitHeroPacket.h"
#include "Hero/CGTrainHeroPacket.h"
#include "ItemEquip.h"
#include "LineUp/CGReplaceFightHeroPacket.h"
#include "LineUp/CGSetMatrixObjectPacket.h"
#include "ObjectHero.h"
#include "SendPacket.h"
#include "Service/CGAskSkillLevelUpPacket.h"
#include "Service/CGRockHeroPacket.h"

namespace {

// Limits how many entries SetMatrixHeros looks at: places 0 to 5 are read and a seventh hero is
// ignored.
constexpr int kLineUpPlaces = 6;
// Also the array length in the signature of WornPieces, so a packet's m_equips must have exactly
// this many elements or the call will not compile.
constexpr int kWornSlots = 6;
constexpr int kMissingHeroText = 82;
constexpr int kSameHeroText = 815;

// Fills the worn pieces of slots 0..5 in server order, skipping empty slots; returns how many.
int WornPieces(const ObjectHero& hero, BagPlaceGuid (&out)[kWornSlots]) {
    // The server-order list is only read here; GetEquip rebuilds nothing for it.
    ObjectHero& readable = const_cast<ObjectHero&>(hero);
    // Counts the filled entries and doubles as the next write index, so the output has no gaps.
    // With pieces in slots 0, 2 and 5, entries 0, 1 and 2 are filled and 3 is returned. Entries
    // past the count are left untouched, so readers must go by the count.
    int count = 0;
    for (int slot = 0; slot < kWornSlots; ++slot) {
        const ItemEquip* equip = readable.GetEquip(slot, false);
        if (!equip) continue;
        out[count].m_position = equip->GetItemVectorPos();
        out[count].m_guid = equip->GetGUID();
        ++count;
    }
    return count;
}

}  // namespace

void SendLogicPacket::askHeros(EM_HERO_CONTAINER_TYPE container) {
    // Any container but the normal one is ignored silently; no request goes out for it.
    if (container != EM_HERO_CONTAINER_NORMAL) return;
    CGAskHeroListPacket packet;
    packet.m_containerType = EM_HERO_CONTAINER_NORMAL;
    Send(packet);
}

void SendLogicPacket::ASKHeroCard(EM_ERCRUIT_TYPE kind, EM_RECRUIT_METHOD_TYPE method) {
    CGRecruitHeroNewPacket packet;
    packet.m_kind = kind;
    packet.m_method = method;
    Send(packet);
}

// Sends the whole line-up as a list of {place, hero} pairs. Empty places are left out instead of
// being sent as blanks, so each entry has to carry its own place index.
void SendLogicPacket::SetMatrixHeros(const std::vector<const ObjectHero*>& heroes,
                                     EN_HUMAN_MATRIX_TYPE type) {
    CGSetMatrixObjectPacket packet;
    // The place index, not a container position: the server learns which place each hero takes.
    for (std::size_t place = 0; place < heroes.size() && place < kLineUpPlaces; ++place) {
        const ObjectHero* hero = heroes[place];
        // Skipping a hero advances the place but not the packet's count. For {A, null, B} the
        // entries are {0, A} and {2, B} with a count of 2, so B keeps its place.
        if (!hero || !hero->IsDataReady()) continue;
        packet.m_places[packet.m_count].m_position = static_cast<std::int32_t>(place);
        packet.m_places[packet.m_count].m_guid = hero->GetGUID();
        ++packet.m_count;
    }
    packet.m_matrixType = type;
    Send(packet);
}

// The order of the two heroes matters: each fills its own pair of fields, and the worn pieces are
// taken from the first hero only. Nothing is sent unless both are present.
void SendLogicPacket::AskReplaceFightHero(const ObjectHero* first, const ObjectHero* second,
                                          EN_HUMAN_MATRIX_TYPE type) {
    if (!first || !second) return;
    CGReplaceFightHeroPacket packet;
    packet.m_secondPosition = second->GetPos();
    packet.m_second = second->GetGUID();
    packet.m_firstPosition = first->GetPos();
    packet.m_first = first->GetGUID();
    packet.m_matrixType = type;
    // WornPieces writes straight into the packet's array, and its result must be stored as the
    // count for the entries to be meaningful.
    packet.m_equipCount = WornPieces(*first, packet.m_equips);
    Send(packet);
}

// The second hero is ignored. The request describes the first one by position, id and worn pieces.
void SendLogicPacket::ASKHeroTrain(const ObjectHero* hero, const ObjectHero* unused, int back) {
    (void)unused;
    if (!hero) return;
    CGTrainHeroPacket packet;
    packet.m_position = hero->GetPos();
    packet.m_hero = hero->GetGUID();
    packet.m_equipCount = WornPieces(*hero, packet.m_equips);
    // Reduces any non-zero argument to 1, so 5 and -1 both go out as 1.
    packet.m_flag = back != 0 ? 1 : 0;
    Send(packet);
}

// Uses the same packet class as ASKHeroJinJie but sets m_operation and adds no materials, whereas
// that function does the reverse.
void SendLogicPacket::ASKHeroEvolve(CGUpGrowRateHeroPacket::OperationType operation, X_GUID hero, int value) {
    auto packet = std::make_unique<CGUpGrowRateHeroPacket>();
    packet->m_value = value;
    packet->m_hero = hero;
    packet->m_operation = operation;
    Send(*packet);
}

// The kind decides which of the two lists is read; the other is ignored, and an unknown kind reads
// neither. The target hero's own id among the hero materials abandons the whole request, even if
// valid materials were collected before it.
void SendLogicPacket::ASKHeroJinJie(int value, X_GUID hero, int kind, std::vector<const ObjectHero*> heroes,
                                    std::vector<const Item*> items) {
    auto packet = std::make_unique<CGUpGrowRateHeroPacket>();
    packet->m_value = value;
    packet->m_hero = hero;
    packet->m_materialKind = kind;
    auto append = [&packet](int position, X_GUID guid, std::int32_t entryKind) {
        // Materials beyond the packet's capacity are dropped silently and the rest still go out.
        // The test must come before the increment below, which would otherwise index past the
        // array.
        if (packet->m_materialCount >= CGUpGrowRateHeroPacket::kMaterialCapacity) return;
        CGUpGrowRateHeroPacket::Material& entry = packet->m_materials[packet->m_materialCount++];
        entry.m_position = position;
        entry.m_guid = guid;
        entry.m_kind = entryKind;
    };
    if (kind == CGUpGrowRateHeroPacket::kMaterialHeroes) {
        for (const ObjectHero* material : heroes) {
            // Heroes without an id are skipped before the comparison with the target, so an empty
            // entry can never match a target that has no id either and cancel the request.
            if (!material || material->GetGUID().IsNone()) continue;
            // A hero cannot be consumed by its own advance.
            if (material->GetGUID() == hero) return;
            append(material->GetPos(), material->GetGUID(), CGUpGrowRateHeroPacket::kEntryHero);
        }
    } else if (kind == CGUpGrowRateHeroPacket::kMaterialItems) {
        for (const Item* item : items)
            if (item) append(item->GetItemVectorPos(), item->GetGUID(), CGUpGrowRateHeroPacket::kEntryItem);
    }
    // With no usable material, whether from empty lists, null entries or an unknown kind, nothing
    // is sent.
    if (packet->m_materialCount > 0) Send(*packet);
}

void SendLogicPacket::ASKHeroAwake(X_GUID hero, int value) {
    CGHeroAwakePacket packet;
    packet.m_hero = hero;
    packet.m_value = value;
    Send(packet);
}

void SendLogicPacket::RecruitHero(EM_RECRUIT_HERO_TYPE type, const ObjectHero* hero) {
    CGRecruitHeroPacket packet;
    packet.m_type = type;
    // The hero is attached for this one type only. For other types a passed hero is ignored, and
    // with a null hero the request still goes out with those fields as constructed.
    if (type == CGRecruitHeroPacket::kTypeWithHero && hero) {
        packet.m_position = hero->GetPos();
        packet.m_hero = hero->GetGUID();
    }
    Send(packet);
}

void SendLogicPacket::SkillUpgrade(const ObjectHero* hero, int skill, const std::vector<Item*>& items,
                                   const std::vector<int>& counts) {
    if (!hero) return;
    CGAskSkillLevelUpPacket packet;
    packet.m_hero = hero->GetGUID();
    packet.m_skill = skill;
    // The packet names each consumed item once; an item goes in when it has a count to use.
    for (std::size_t i = 0; i < items.size() && i < counts.size(); ++i) {
        // The two lists are matched by index, so a skipped item skips its count too. Counts {1, 0,
        // 3} put the first and third items in the packet, and items past the end of the shorter
        // list are not considered.
        if (!items[i] || counts[i] <= 0 || packet.m_itemCount >= CGAskSkillLevelUpPacket::kItemCapacity)
            continue;
        packet.m_items[packet.m_itemCount++] = items[i]->GetGUID();
    }
    Send(packet);
}

void SendLogicPacket::ASKHeroResolve(std::vector<const ObjectHero*> heroes) {
    if (heroes.empty()) return;
    auto packet = std::make_unique<CGDecomposeHeroPacket>();
    for (const ObjectHero* hero : heroes) {
        // Once the packet is full the remaining heroes are passed over, so the request covers the
        // first kHeroCapacity usable ones.
        if (!hero || packet->m_count >= CGDecomposeHeroPacket::kHeroCapacity) continue;
        packet->m_heroes[packet->m_count].m_position = hero->GetPos();
        packet->m_heroes[packet->m_count].m_guid = hero->GetGUID();
        ++packet->m_count;
    }
    Send(*packet);
}

// Checks for a missing hero before the comparison, which reads both ids. Unlike the other requests
// here, a refusal is shown to the player through Tip.
void SendLogicPacket::ASKHeroInherit(ObjectHero* giver, ObjectHero* receiver,
                                     EM_INHERITANCE_HERO_VALUE value) {
    if (!giver || !receiver) {
        Tip(kMissingHeroText);
        return;
    }
    // The pointer test settles the plain case, and the id test also catches two separate objects
    // that stand for the same hero.
    if (giver == receiver || giver->GetGUID() == receiver->GetGUID()) {
        Tip(kSameHeroText);
        return;
    }
    CGInheritanceHeroPacket packet;
    packet.m_giverPosition = giver->GetPos();
    packet.m_giver = giver->GetGUID();
    packet.m_receiverPosition = receiver->GetPos();
    packet.m_receiver = receiver->GetGUID();
    packet.m_value = value;
    Send(packet);
}

void SendLogicPacket::RockHer(int value) {
    CGRockHeroPacket packet;
    packet.m_value = value;
    Send(packet);
}

void SendLogicPacket::SetGoddessMatrix() {}
