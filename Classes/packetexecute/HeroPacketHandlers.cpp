// Handlers of the hero packets: hero lists, one hero's attributes, removals, moves and decompositions.
#include <string>
#include <utility>
#include <vector>

#include "GetGoods.h"
#include "GoodFriendData.h"
#include "HandlerSupport.h"
#include "Item.h"
#include "ObjectHero.h"
#include "OtherHeroData.h"
#include "PacketHandlers.h"
#include "RecruitData.h"
#include "SendPacket.h"
#include "system/Console.h"

namespace {

// Applies hero packets to the objects the ObjectManager holds and then tells the screens through
// events. A hero list is routed by its purpose to a friend's line-up, another team's comparison
// data or a player's own container, while a detail packet changes just the fields named in its
// mask. Decomposing heroes stores the gains, asks for the hero list again and raises a reset flag;
// TakeContainer consumes that flag by emptying container 0 before it files the next list. Heroes
// are obtained by GUID through the manager, so lists and containers hold plain pointers to them.
ObjectHero* CreateHero(ObjectManager& objects, X_GUID guid) {
    Object* object = objects.CreateObject(OBJECT_TYPE_HERO, guid);
    return object ? static_cast<ObjectHero*>(object) : nullptr;
}

// The heroes of a list that is not the owner's container (a friend's, another player's team).
std::vector<ObjectHero*> ShownHeroes(ObjectManager& objects, const GCNewHeroListPacket& packet) {
    // Keeps the packet's order but leaves out heroes that could not be created, so the result can
    // be shorter than HeroCount.
    std::vector<ObjectHero*> heroes;
    for (int i = 0; i < packet.HeroCount(); ++i) {
        const HeroAttrData& record = packet.m_heroes[i].m_attr;
        ObjectHero* hero = CreateHero(objects, record.m_guid);
        if (!hero) continue;
        // The flags are those TakeContainer passes for a player who is not the own one: false for
        // own, true for foreign.
        hero->setServerData(&record, false, true);
        heroes.push_back(hero);
    }
    return heroes;
}

// Empties all 256 places of container 0 (the manager keeps the heroes).
void EmptyHeroList(ObjectPlayer& owner) {
    // The size is raised to all 256 places before the walk, whatever an earlier list had set;
    // TakeContainer sets the listed size afterwards.
    owner.SetHeroVectorSize(ObjectPlayer::kHeroSlots, EM_HERO_CONTAINER_NORMAL);
    for (int pos = 0; pos < ObjectPlayer::kHeroSlots; ++pos) {
        if (ObjectHero* hero = owner.getHero(static_cast<unsigned>(pos), EM_HERO_CONTAINER_NORMAL))
            owner.Del_Hero(pos, hero->GetGUID(), EM_HERO_CONTAINER_NORMAL, 0);
    }
}

// Files a list under its owner: the own player when the GUIDs match, otherwise a player object
// obtained for the owner's GUID. Returns 0 when no owner can be found or made, and then no hero is
// touched.
int TakeContainer(ObjectManager& objects, const GCNewHeroListPacket& packet) {
    ObjectSelf* self = objects.getSelf();
    // Before the own player exists this is false, so the list is treated as another player's and
    // needs a valid owner GUID.
    const bool isSelf = self && self->GetGUID() == packet.m_owner;
    ObjectPlayer* owner = self;
    if (!isSelf && !packet.m_owner.IsValid()) return 0;  // nobody to file the heroes under
    if (!isSelf) {
        Object* object = objects.CreateObject(OBJECT_TYPE_PLAYER, packet.m_owner);
        owner = object ? static_cast<ObjectPlayer*>(object) : nullptr;
    }
    if (!owner) return 0;
    const auto container = static_cast<EM_HERO_CONTAINER_TYPE>(packet.m_containerType);
    // Only container 0 is ever emptied, either because the packet asks for it or because a
    // decomposition raised the reset flag. Without emptying, heroes absent from the new list would
    // stay in their old places. The flag is lowered at once, so it works for one list only.
    if (container == EM_HERO_CONTAINER_NORMAL && (owner->GetResetHeroList() || packet.m_clear != 0)) {
        EmptyHeroList(*owner);
        owner->SetResetHeroList(false);
    }
    // Has to follow the emptying, which sets the size to 256; in the other order the listed size
    // would be lost.
    owner->SetHeroVectorSize(packet.m_containerSize, container);
    for (int i = 0; i < packet.HeroCount(); ++i) {
        const HeroListEntry& entry = packet.m_heroes[i];
        ObjectHero* hero = CreateHero(objects, entry.m_attr.m_guid);
        if (!hero) continue;
        hero->setServerData(&entry.m_attr, isSelf, !isSelf);
        // The place comes from the entry and not from the loop index, so a list may leave gaps or
        // cover part of a container.
        owner->Add_Hero(entry.m_position, container, hero, 0);
    }
    if (container == EM_HERO_CONTAINER_NORMAL) {
        handlers::Push(GAME_EVENT_MAINPAGE_UPDATA);
        handlers::Pool().pickHero = nullptr;
    }
    return 1;
}

// Replaces the line-up of the first friend whose GUID is the packet's owner and selects that
// friend. With no match no hero is created and the selection stays, though compareFrom has already
// been set to 0.
void TakeFriendLineUp(ObjectManager& objects, const GCNewHeroListPacket& packet) {
    DataPool& pool = handlers::Pool();
    pool.compareFrom = 0;
    GoodFriendData* friends = pool.getGoodFriendData();
    if (!friends) return;
    for (FriendInfo* info : friends->getFriendList()) {
        if (!info || info->guid != packet.m_owner) continue;
        info->lineup = ShownHeroes(objects, packet);
        friends->setSelectInfo(info);
        return;
    }
}

void TakeOtherTeam(ObjectManager& objects, const GCNewHeroListPacket& packet) {
    DataPool& pool = handlers::Pool();
    // Maps the purpose to the source the comparison remembers: 1 gives 1, 6 gives 5 and 7 gives 6.
    // Purposes 4 and 5 also arrive here and leave the earlier value in place.
    switch (packet.m_purpose) {
        case 1:
            pool.compareFrom = 1;
            break;
        case 6:
            pool.compareFrom = 5;
            break;
        case 7:
            pool.compareFrom = 6;
            break;
        default:
            break;
    }
    if (OtherHeroData* other = pool.getOtherHeroData()) {
        other->heroes = ShownHeroes(objects, packet);
        other->fightValue = packet.m_teamPower;
        other->level = packet.m_ownerValue;
        // Going through std::string guarantees the terminating null that a C string needs.
        other->name.Set(std::string(packet.m_ownerName.View()).c_str());
    }
    // Pushed after the team is stored, because the comparison it opens is about that data.
    handlers::Push(GAME_EVENT_TEAMCOMPARE_SHOW);
}

void ApplyEquipAndRunes(ObjectHero& hero, const GCHeroDetailAttrPacket& packet) {
    const BitFlag64& mask = packet.m_mask;
    // Bit 20 stands for the whole equipment block: all slots are written from the packet, not just
    // changed ones. Bit 21 does the same for the three rune stones.
    if (mask.isSetBit(20)) {
        hero.setShowUpdata();
        for (int slot = 0; slot < GCHeroDetailAttrPacket::kEquipSlots; ++slot)
            hero.SetEquip(slot, packet.m_equips[slot], true);
        handlers::Push({GAME_EVENT_HEROINFO_UPDATA, GAME_EVENT_HEROTEAMLIST_UPDATAHERO});
    }
    if (mask.isSetBit(21)) {
        for (int slot = 0; slot < 3; ++slot) hero.SetRuneStone(slot, packet.m_runeStones[slot], 1, 0, true);
        handlers::Push(GAME_EVENT_RUNE_TIP);
    }
}

}  // namespace

int GCNewHeroListPacketHandler::Execute(GCNewHeroListPacket* packet, Player*) {
    if (!packet) return 0;
    ObjectManager* objects = handlers::Objects();
    if (!objects) return 0;
    // Purpose 2 is a friend's line-up, 1 and 4 to 7 are another team, and 3 is accepted without
    // any change. Every other value is taken as a container list, the one branch here that can
    // still return 0.
    switch (packet->m_purpose) {
        case 2:
            TakeFriendLineUp(*objects, *packet);
            return 1;
        case 1:
        case 4:
        case 5:
        case 6:
        case 7:
            TakeOtherTeam(*objects, *packet);
            return 1;
        case 3:
            return 1;
        default:
            return TakeContainer(*objects, *packet);
    }
}

// Updates one hero in place. A field whose mask bit is clear keeps its value: with only bits 3 and
// 13 set, level and HP change and the rest stays.
int GCHeroDetailAttrPacketHandler::Execute(GCHeroDetailAttrPacket* packet, Player*) {
    if (!packet) return 0;
    ObjectManager* objects = handlers::Objects();
    if (!objects) return 0;
    ObjectSelf* self = objects->getSelf();
    const bool isSelf = self && self->GetGUID() == packet->m_owner;
    if (!packet->m_hero.IsValid()) return 0;
    Object* object = objects->FindInstance(OBJECT_TYPE_HERO, packet->m_hero);
    // A hero of another player is created on demand, while an own hero must already exist; an
    // unknown one makes the handler return 0.
    if (!object && !isSelf) object = objects->CreateObject(OBJECT_TYPE_HERO, packet->m_hero);
    if (!object) return 0;
    ObjectHero& hero = *static_cast<ObjectHero*>(object);

    const BitFlag64& mask = packet->m_mask;
    if (mask.isSetBit(0)) hero.SetTableID(packet->m_tableId);
    // Must run before the position step, which reads the container type back from the hero when it
    // adds it to its new place.
    if (mask.isSetBit(1)) hero.SetContainerType(static_cast<EM_HERO_CONTAINER_TYPE>(packet->m_containerType));
    if (mask.isSetBit(2)) {
        // Only the player's own container follows, and only a real move: the old slot empties first.
        const int old = hero.GetPos();
        // The old position is read first because this call overwrites it. For an own hero going
        // from 4 to 9, place 4 is emptied and place 9 filled; with an old position of -1 there is
        // nothing to empty and it is only added.
        hero.SetPos(packet->m_position);
        if (isSelf && old != packet->m_position) {
            if (old >= 0 && old < ObjectPlayer::kHeroSlots)
                self->Del_Hero(old, hero.GetGUID(), EM_HERO_CONTAINER_NORMAL, 0);
            self->Add_Hero(packet->m_position, hero.GetContainerType(), &hero, 0);
        }
    }
    if (mask.isSetBit(3)) hero.SetLevel(packet->m_level);
    if (mask.isSetBit(4)) hero.SetExp(packet->m_exp);
    if (mask.isSetBit(7)) hero.SetQuality(packet->m_quality);
    if (mask.isSetBit(22)) hero.SetColor(packet->m_color);
    if (mask.isSetBit(8)) hero.SetStatus(packet->m_status);
    if (mask.isSetBit(9)) hero.SetPhysicAttack(packet->m_physicalAttack);
    if (mask.isSetBit(10)) hero.SetMagicAttack(static_cast<int>(packet->m_magicAttack));
    if (mask.isSetBit(11)) hero.SetPhysicDefense(packet->m_physicalDefence);
    if (mask.isSetBit(12)) hero.SetMagicDefense(packet->m_magicDefence);
    if (mask.isSetBit(13)) hero.SetHP(packet->m_hp);
    if (mask.isSetBit(17)) hero.SetHit(packet->m_hit);
    if (mask.isSetBit(18)) hero.SetDodge(packet->m_dodge);
    if (mask.isSetBit(19)) {
        const int count = packet->SkillCount();
        // The count is set before the skills are written one by one, so the list has its new
        // length first.
        hero.SetSkillCount(count);
        for (int i = 0; i < count; ++i) hero.SetSkill(i, packet->m_skills[i]);
    }
    ApplyEquipAndRunes(hero, *packet);
    if (mask.isSetBit(23)) hero.SetGrowRate(packet->m_growRate);
    if (mask.isSetBit(35)) hero.SetAwakeLevel(packet->m_awakeLevel);
    // A negative dower value is ignored even when its bit is set, leaving the earlier one; 0 is
    // applied. The same holds for the dower HP.
    if (mask.isSetBit(24) && packet->m_dowerAttack >= 0)
        hero.setDowerAtk(static_cast<float>(packet->m_dowerAttack));
    if (mask.isSetBit(25) && packet->m_dowerHp >= 0) hero.setDowerHp(static_cast<float>(packet->m_dowerHp));
    if (mask.isSetBit(26)) hero.SetArmor(packet->m_armour);
    if (mask.isSetBit(27)) hero.SetPenetra(packet->m_penetration);
    if (mask.isSetBit(28)) hero.SetCrit(packet->m_critical);
    if (mask.isSetBit(29)) hero.SetToughness(packet->m_toughness);
    if (mask.isSetBit(30)) hero.SetVampire(packet->m_vampire);
    if (mask.isSetBit(31)) hero.SetRebound(packet->m_rebound);
    if (mask.isSetBit(32)) hero.SetStun(packet->m_stun);
    if (mask.isSetBit(33)) hero.SetResStun(packet->m_stunResistance);
    if (mask.isSetBit(15)) hero.SetEnergy(packet->m_energy);
    if (mask.isSetBit(16)) hero.SetEnergyMax(packet->m_maxEnergy);
    if (mask.isSetBit(34)) hero.setNewHeroFightValue(packet->m_fightValue);
    // Set on each packet that reaches this point, whatever the mask held, and before the events
    // that send screens to the hero.
    hero.SetDataReady(true);

    // Other players' heroes are updated without these events, since the screens named here are
    // refreshed for the own player's heroes only.
    if (isSelf) {
        handlers::Push({GAME_EVENT_MAINPAGE_UPDATA, GAME_EVENT_HEROUPGRADE_UPDATA,
                        GAME_EVENT_SMALLFRIEND_UPDATA, GAME_EVENT_HEROINFO_UPDATA,
                        GAME_EVENT_HERO_EVOLVE_UPDATA, GAME_EVENT_CONSICE_MAIN_UPDATE});
    }
    return 1;
}

int GCHeroDeletePacketHandler::Execute(GCHeroDeletePacket* packet, Player*) {
    if (!packet) return 0;
    ObjectSelf* self = handlers::Self();
    if (!self) return 0;
    const auto container = static_cast<EM_HERO_CONTAINER_TYPE>(packet->m_containerType);
    // The last argument is 1 here, whereas emptying the list or moving a hero passes 0, the form
    // in which the hero object is kept.
    for (int i = 0; i < packet->HeroCount(); ++i)
        self->Del_Hero(packet->m_heroes[i].m_position, packet->m_heroes[i].m_hero, container, 1);
    handlers::Push({GAME_EVENT_HERO_EVOLVE_UPDATA, GAME_EVENT_COMPOSE_UPDATA});
    return 1;
}

int GCHeroPosChangePacketHandler::Execute(GCHeroPosChangePacket* packet, Player*) {
    if (!packet) return 0;
    ObjectSelf* self = handlers::Self();
    if (!self) return 0;
    const auto source = static_cast<EM_HERO_CONTAINER_TYPE>(packet->m_sourceContainer);
    const auto target = static_cast<EM_HERO_CONTAINER_TYPE>(packet->m_targetContainer);
    // Entries are applied in packet order, so a later one works on the places as the earlier ones
    // left them.
    for (int i = 0; i < packet->EntryCount(); ++i) {
        const GCHeroPosChangePacket::Entry& entry = packet->m_heroes[i];
        self->SwapHero(entry.m_oldPosition, source, entry.m_newPosition, target);
    }
    handlers::Push(GAME_EVENT_MAINPAGE_UPDATA);
    return 1;
}

int GCRecruitReturnPacketHandler::Execute(GCRecruitReturnPacket* packet, Player*) {
    if (!packet) return 0;
    if (RecruitData* recruit = handlers::Pool().getRecruitData()) {
        const RecruitReturnData& result = packet->m_result;
        const int n = result.Count();
        const int kind = packet->m_resultKind;
        recruit->setCount(n);
        // Table ids and counts are copied with the same length n, so index i of both lists belongs
        // to the same draw.
        recruit->setTableID(std::vector<int>(result.m_tableIds, result.m_tableIds + n));
        // Kinds 2 and 3 list what was drawn without counts and keep the shown type.
        if (kind != 2 && kind != 3) {
            recruit->setNum(std::vector<int>(result.m_counts, result.m_counts + n));
            recruit->setReturnType(kind);
        }
    }
    sys::ConsoleLog("GCRecruitReturnPacketHandler::Execute");
    handlers::Push(GAME_EVENT_ITEM_BABY_TIPS);
    return 1;
}

// Builds two views of the gains: GetGoods receives each entry as it came, and the merged list
// holds one sum per table id. Entries 101 x2, 205 x1, 101 x3 make three addResolveItem calls, but
// merge to 101 x5, 205 x1.
int GCDecomposeHeroPacketHandler::Execute(GCDecomposeHeroPacket* packet, Player*) {
    if (!packet) return 0;
    ObjectManager* objects = handlers::Objects();
    ObjectSelf* self = handlers::Self();
    if (!objects || !self) return 0;
    auto goods = std::make_unique<GetGoods>();
    std::vector<std::pair<int, int>> merged;
    for (int i = 0; i < packet->ItemCount(); ++i) {
        const TableIdCount& entry = packet->m_items[i];
        // Checked before the cast below, which would turn a negative id into a huge unsigned one.
        if (entry.m_tableId < 0) continue;
        Item* item = objects->FindFakeItem(static_cast<unsigned>(entry.m_tableId), ObjectManager::common);
        if (!item) continue;
        goods->addResolveItem(item, entry.m_count, EM_ITEM_CONTAINER_TYPE(0));
        bool found = false;
        // A linear search keeps the ids in order of first appearance, which a sorted map would
        // not.
        for (auto& pair : merged) {
            if (pair.first != entry.m_tableId) continue;
            pair.second += entry.m_count;
            found = true;
            break;
        }
        if (!found) merged.emplace_back(entry.m_tableId, entry.m_count);
    }
    DataPool& pool = handlers::Pool();
    pool.decomposeGoods = std::move(merged);
    goods->gold = packet->m_gold;
    pool.setGetGoods(std::move(goods));
    SendLogicPacket::askHeros(EM_HERO_CONTAINER_NORMAL);
    // Works together with TakeContainer: the next list for container 0 empties it first, so the
    // decomposed heroes do not linger beside the new ones.
    self->SetResetHeroList(true);
    return 1;
}
