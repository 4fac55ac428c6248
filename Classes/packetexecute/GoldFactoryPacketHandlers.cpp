// Handlers of the gold factory packets: a whole factory, one land's changes and the recharge tips.
#include "GoldFactory/LandInfo.h"
#include "GoldFactoryData.h"
#include "HandlerSupport.h"
#include "ModelValues.h"
#include "ObjectManager.h"
#include "ObjectPlayer.h"
#include "ObjectSelf.h"
#include "PacketHandlers.h"
#include "PlayerData.h"
#include "TextFormat.h"

using namespace handlers;

namespace {

// Applies gold factory packets to the factory data that hangs on a player's PlayerData, either the
// own player's or another's. Packets carry presence bits, and a field whose bit is clear leaves
// the stored value alone. A whole factory is taken by TakeOwnFactory or TakeOthersFactory, which
// share TakeLandsAndGuards, while a single land is changed in place after its index passes this
// range check. Both paths end with the same update event; the recharge answer only shows a tip.
bool IsLandIndex(int index) {
    return index >= 0 && index < GoldFactoryData::kLands;
}

// The parts both kinds of factory take alike.
void TakeLandsAndGuards(GoldFactoryData& factory, const GCPlantInfoPacket& p) {
    // The stored lands are released only when the packet brings new ones, so a packet with just
    // raids or timers keeps the present lands.
    if (p.Has(GCPlantInfoPacket::kLands)) {
        factory.Relese();
        // Six lands travel whatever the count; each is filed under its place in the list.
        for (int i = 0; i < GCPlantInfoPacket::kLandCapacity; ++i) {
            // The packet is const, so the land is copied before its index is overwritten; the
            // index sent by the server is not used.
            LandInfo land = p.m_lands[i];
            land.m_landIndex = i;
            factory.setLandInfo(&land);
        }
    }
    if (p.Has(GCPlantInfoPacket::kRaids))
        for (int i = 0; i < p.RaidCount(); ++i) factory.setPvPInfo(&p.m_raids[i]);
}

void TakeTimers(GoldFactoryData& factory, const GCPlantInfoPacket& p) {
    if (p.Has(GCPlantInfoPacket::kRecharge)) factory.setChongnengNum(p.m_rechargeCount);
    // The merge time arrives in seconds and is converted to a millisecond countdown before it is
    // stored.
    if (p.Has(GCPlantInfoPacket::kMergeTime)) factory.setRongheTime(SecondsToCountdownMs(p.m_mergeSeconds));
    if (p.Has(GCPlantInfoPacket::kMergeCount)) factory.setRongheNum(p.m_mergeCount);
}

void TakeOthersFactory(ObjectPlayer& owner, const GCPlantInfoPacket& p) {
    PlayerData* data = owner.GetPlayerData();
    GoldFactoryData* factory = data ? data->getGoldFactoryData() : nullptr;
    // A player without factory data takes nothing, not even the received name kept in the pool.
    if (!factory) return;
    factory->setPlayerGuid(p.m_owner);
    if (p.Has(GCPlantInfoPacket::kProducer)) factory->setGuid(p.m_producer);
    if (p.Has(GCPlantInfoPacket::kListPos)) factory->setListPos(p.m_listPos);
    if (p.Has(GCPlantInfoPacket::kLandCount)) factory->setFactoryNum(p.m_landCount);
    TakeLandsAndGuards(*factory, p);
    if (p.Has(GCPlantInfoPacket::kName)) {
        const std::string name(p.m_name.View());
        factory->setName(name.c_str());
        Pool().setReciveName(name);
    }
    if (p.Has(GCPlantInfoPacket::kRecharge)) factory->setChongnengNum(p.m_rechargeCount);
    if (p.Has(GCPlantInfoPacket::kGainBonus)) factory->setGainAdd(p.m_gainBonus);
    if (p.Has(GCPlantInfoPacket::kMergeTime)) factory->setRongheTime(SecondsToCountdownMs(p.m_mergeSeconds));
    if (p.Has(GCPlantInfoPacket::kMergeCount)) factory->setRongheNum(p.m_mergeCount);
}

void TakeOwnFactory(GoldFactoryData& factory, const GCPlantInfoPacket& p) {
    if (!factory.isInit()) factory.setisInit(1);
    if (p.Has(GCPlantInfoPacket::kProducer)) factory.setGuid(p.m_producer);
    if (p.Has(GCPlantInfoPacket::kListPos)) factory.setListPos(p.m_listPos);
    if (p.Has(GCPlantInfoPacket::kGainBonus)) factory.setGainAdd(p.m_gainBonus);
    if (p.Has(GCPlantInfoPacket::kLandCount)) {
        const int n = p.m_landCount;
        factory.setFactoryNum(n);
        // The newly opened land becomes idle; only a real list place is touched.
        const auto lands = factory.getLandinfoList();
        // The count doubles as the index of the land just opened: a count of 3 marks lands[3], the
        // fourth land. A count of 6 or more, a negative count or one beyond the list marks none.
        if (n >= 0 && n <= 5 && n < static_cast<int>(lands.size()))
            lands[static_cast<size_t>(n)]->landState = 0;
    }
    // Runs after the idle mark, so a land list in the same packet has the last word on every
    // land's state.
    TakeLandsAndGuards(factory, p);
    factory.setName(Pool().getReciveName().c_str());
    TakeTimers(factory, p);
}

// Walks from the object manager to the own player's factory and returns null as soon as one link
// is missing.
GoldFactoryData* OwnFactory() {
    ObjectManager* objects = Pool().getObjectManager();
    ObjectSelf* self = objects ? objects->getSelf() : nullptr;
    PlayerData* data = self ? self->GetPlayerData() : nullptr;
    return data ? data->getGoldFactoryData() : nullptr;
}

}  // namespace

int GCPlantInfoPacketHandler::Execute(GCPlantInfoPacket* packet, Player*) {
    if (!packet) return 0;
    DataPool* pool = &Pool();
    if (packet->m_otherPlayer != 0) {
        ObjectManager* objects = pool->getObjectManager();
        // The owner is created through the object manager from its GUID; the checked cast gives
        // null if the object is not an ObjectPlayer.
        auto* owner =
            objects ? dynamic_cast<ObjectPlayer*>(objects->CreateObject(OBJECT_TYPE_PLAYER, packet->m_owner))
                    : nullptr;
        if (owner) {
            TakeOthersFactory(*owner, *packet);
            // The visited owner is set after its data has been taken and before the event, so the
            // screen opens on filled data.
            pool->visitFactory = owner;
        }
    } else if (GoldFactoryData* factory = OwnFactory()) {
        TakeOwnFactory(*factory, *packet);
    }
    // Pushed even if no factory could be filled, so listeners must cope with unchanged data.
    Push(GAME_EVENT_GOLDFACTORY_UPDATA);
    return 1;
}

int GCLandInfoPacketHandler::Execute(GCLandInfoPacket* packet, Player*) {
    if (!packet) return 0;
    // The store answers land 0 for an index it does not hold: refuse such an index before anything.
    if (!IsLandIndex(packet->m_landIndex)) return 1;
    ObjectManager* objects = Pool().getObjectManager();
    if (!objects) return 1;
    ObjectPlayer* owner = objects->getSelf();
    // The own player is used directly if the GUID matches; any other owner is obtained by GUID
    // from the object manager.
    if (!owner || !(owner->GetGUID() == packet->m_owner))
        owner = dynamic_cast<ObjectPlayer*>(objects->CreateObject(OBJECT_TYPE_PLAYER, packet->m_owner));
    PlayerData* data = owner ? owner->GetPlayerData() : nullptr;
    GoldFactoryData* factory = data ? data->getGoldFactoryData() : nullptr;
    FactoryInfo* land = factory ? factory->getLandInfo(packet->m_landIndex) : nullptr;
    // A missing owner, factory or land ends here as handled, with no event.
    if (!land) return 1;
    const GCLandInfoPacket& p = *packet;
    if (p.Has(GCLandInfoPacket::kProduceType)) land->produceType = p.m_produceType;
    if (p.Has(GCLandInfoPacket::kYield)) land->yieldNum = p.m_yieldNum;
    if (p.Has(GCLandInfoPacket::kBonusRate)) land->bonusRate = p.m_bonusRate;
    // An end time of 0 means no cooldown and is stored as 0 without going through the conversion.
    if (p.Has(GCLandInfoPacket::kEndTime))
        land->coolDownMs = p.m_endTime == 0 ? 0 : GoldFactoryData::getCoolDownMs(p.m_endTime);
    if (p.Has(GCLandInfoPacket::kProduceIndex)) land->produceIndex = p.m_produceIndex;
    if (p.Has(GCLandInfoPacket::kLandState)) {
        land->landState = p.m_landState;
        // State 1 empties the land after the fields above were applied, so it overrides them: a
        // packet with a yield of 50 and state 1 leaves yieldNum at 0.
        if (p.m_landState == 1) {
            land->produceType = land->produceIndex = land->produceTime = land->produceTotal = 0;
            land->bonusRate = land->spare = land->yieldNum = 0;
            land->coolDownMs = 0;
            land->remainMs = 0;
        }
    }
    // Must stay after the reset for state 1, so that production times sent in the same packet
    // survive it.
    if (p.Has(GCLandInfoPacket::kProduceTimes)) {
        land->produceTime = p.m_produceTime;
        land->produceTotal = p.m_produceTotal;
        // m_produceTime only decides whether a countdown runs; its length comes from
        // m_produceTotal. With a total of 600, a time of 0 stores 0, and a time of 1 stores 600
        // seconds as milliseconds.
        factory->setRemaintime(p.m_produceTime != 0 ? SecondsToCountdownMs(p.m_produceTotal) : 0,
                               p.m_landIndex);
    }
    Push(GAME_EVENT_GOLDFACTORY_UPDATA);
    return 1;
}

int GCPlantPIPInfoPacketHandler::Execute(GCPlantPIPInfoPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCRechargePowerPacketHandler::Execute(GCRechargePowerPacket* packet, Player*) {
    if (!packet) return 0;
    // Kinds 1 and 2 each have their own text; any other kind falls back to text id 0.
    const int textId = packet->m_kind == 1 ? 13733 : (packet->m_kind == 2 ? 13734 : 0);
    const std::string pattern = UiText(textId);
    // The value is cast to int so that the argument has a fixed type for the pattern, and the
    // finished text is bounded before it becomes a tip.
    Tip(Bounded(TextFormat::Format(pattern.c_str(), static_cast<int>(packet->m_value))));
    return 1;
}
