// Handler of the recharge bill (GCRetChargePacket): starts the purchase in the host through the SDK bridge.
#include <string>

#include "DataBaseSystem.h"
#include "GameLog.h"
#include "HandlerSupport.h"
#include "PacketHandlers.h"
#include "PlayerData.h"
#include "SdkHandler.h"
#include "system/Console.h"

namespace {
// Looks up the billed charge id in the charge table and passes price, item name, role, zone and
// bill number to the SDK bridge. The role id comes from the packet, while the role name comes from
// the own player and stays empty if that player is not there.
constexpr int kChargeTable = 26;  // ChargeNew.tab
}

int GCRetChargePacketHandler::Execute(GCRetChargePacket* packet, Player*) {
    if (!packet) return 0;
    const unsigned billNo = packet->m_billNumber;
    const int chargeId = packet->m_chargeId;
    const int zone = packet->m_zone;
    const std::string roleId = std::string(packet->m_roleId.View());
    std::string roleName;
    if (ObjectSelf* self = handlers::Self()) {
        if (PlayerData* player = self->GetPlayerData()) roleName = player->getName();
    }

    DataBaseSystem* tables = DataBaseSystem::GetSingletonPtr();
    const DataBase* charges = tables ? tables->GetDataBase(kChargeTable) : nullptr;
    const DBRecord row = charges ? charges->GetRecordByIndexKey(chargeId) : DBRecord();
    // A missing table system, a missing table and an unknown id all end as an empty record; the
    // purchase is then not started, yet the packet counts as handled.
    if (!row) {
        sys::ConsoleLog("gc  ----   !pDataFile,id=%d", chargeId);
        return 1;
    }
    // Integer division drops the remainder: a stored 600 gives 6, and so does 650.
    const int price = row.GetInt(0, 0) / 100;
    const std::string itemName = row.GetText(5, "");
    sys::ConsoleLog("gc  ----   price=%d,name=%s,roleid=%s,roleName=%s,zone=%d,billNo=%u,id=%d", price,
                    itemName.c_str(), roleId.c_str(), roleName.c_str(), zone, billNo, chargeId);
    GAME_LOG(1, "gc  ----   price=%d,name=%s,roleid=%s,roleName=%s,zone=%d,billNo=%u,id=%d", price,
             itemName.c_str(), roleId.c_str(), roleName.c_str(), zone, billNo, chargeId);
    SdkHandler::rechageFunc(price, itemName, roleId, roleName, zone, billNo, chargeId);
    return 1;
}
