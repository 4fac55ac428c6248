// Handler of the generic result (GCGameResultPacket): the code's text as a tip, then the code's follow-up.
#include <string>

#include "DataBaseSystem.h"
#include "FactionPoolData.h"
#include "GameLog.h"
#include "GoodFriendData.h"
#include "HandlerSupport.h"
#include "LoginData.h"
#include "ObjectHero.h"
#include "PacketHandlers.h"
#include "PaidPressGate.h"
#include "SdkHandler.h"
#include "main.h"
#include "system/Console.h"

namespace {

// Turns a server result code into a tip, then into the model changes and events that belong to
// that code. Execute frees the waiting paid presses, sends code 123 straight to its event, shows
// the code's text unless it is held back, and then runs the switch. The evolve cases store the
// hero in the pool's selectHero before they push the evolve event, so listeners find the hero in
// place. Codes without a case end after the tip.
constexpr int kHeroTable = 1;

// Returns null when there is no object manager or no object was created, so callers must test the
// result. The cast is unchecked and relies on CreateObject giving an ObjectHero for the hero type.
ObjectHero* CreateHero(X_GUID guid) {
    ObjectManager* objects = handlers::Objects();
    if (!objects) return nullptr;
    Object* object = objects->CreateObject(OBJECT_TYPE_HERO, guid);
    return object ? static_cast<ObjectHero*>(object) : nullptr;
}

// The faction data is released before the close events go out, and the events are pushed even when
// the pool has no faction data.
void CloseFactionScreens() {
    if (FactionPoolData* faction = handlers::Pool().getFactionPoolData()) faction->Release();
    handlers::Push({GAME_EVENT_FACTION_OPTION_CLOSE, GAME_EVENT_FACTION_MEMBER_CLOSE,
                    GAME_EVENT_FACTION_MAINUI_CLOSE, GAME_EVENT_FACTION_OPTION_MEMBER_CLOSE,
                    GAME_EVENT_FACTION_STORE_CLOSE, GAME_EVENT_TASKINFO_UPDATA,
                    GAME_EVENT_FACTION_AUGUR_CLOSE});
}

// Code 85: the preview hero of the table id, else the own hero of that id.
void SelectHeroOfTable(int tableId) {
    DataBaseSystem* tables = DataBaseSystem::GetSingletonPtr();
    // Only the presence of the hero table is tested here; without it the current selection stays
    // as it was.
    if (!tables || !tables->GetDataBase(kHeroTable)) return;
    ObjectManager* objects = handlers::Objects();
    // A negative id must not reach the cast, where -1 would become the largest unsigned value; it
    // skips the preview lookup and goes on to the own heroes.
    ObjectHero* hero =
        objects && tableId >= 0 ? objects->FindFakeHero(static_cast<unsigned>(tableId)) : nullptr;
    if (!hero) {
        if (ObjectSelf* self = handlers::Self()) hero = self->getHeroWithTableid(tableId);
    }
    if (!hero) return;
    handlers::Pool().selectHero = hero;
    handlers::Pool().heroInfoBackFlag = 0;
}

}  // namespace

int GCGameResultPacketHandler::Execute(GCGameResultPacket* packet, Player*) {
    if (!packet) return 0;
    // Every result, refusals above all, frees the paid presses that waited before it.
    PaidPressGate::ResultArrived();
    const int code = packet->m_code;
    const int value = packet->m_value;
    if (code == 123) {
        // Returns before the text lookup, so this code never shows a tip here.
        handlers::Push(GAME_EVENT_USER_INFO_BUY_ACTION);
        return 1;
    }

    const std::string text = handlers::Text(code, 0);
    // Codes whose general tip is held back. Code 12 is quiet only with value 1; with value 0 its
    // text is shown. Code 2010 has no case below, so it passes without a tip or a follow-up.
    const bool ownTip = code == 1560 || (code == 12 && value == 1) || code == 79 || code == 2010;
    if (!text.empty() && !ownTip) handlers::TipText(text);

    DataPool& pool = handlers::Pool();
    switch (code) {
        case 8:
        case 14:
        case 36:
        case 44:
        case 86:
            handlers::Push(GAME_EVENT_NIUDAN_TOUCH);
            break;
        case 12:
            SdkHandler::onGameVersionError(value == 1);
            break;
        case 47:
            // Values 1 to 3 add a second tip after the code's own text; with 0 or 4 only the first
            // one appears.
            if (value >= 1 && value <= 3) handlers::TipText(handlers::Text(10619, 1));
            break;
        case 50:
            if (LoginData* login = pool.getLoginData()) {
                // The login name is saved before the player is created from the same login data.
                login->SaveLoginName();
                CreatePlayer(login->getServerId(), login->GetServerName(), login->getLoginName());
            }
            break;
        case 51:
        case 52:
        case 53:
        case 54:
        case 55:
            // The creating flag is cleared before the event, so the role screen refreshes with
            // creation no longer pending.
            pool.creatingRole = false;
            handlers::Push(GAME_EVENT_SELECTROLE_UPDATE);
            break;
        case 79:
            pool.isNewSystem = 1;
            GAME_LOG(0, "DataPool::GetSingleton()->isNewSystem = XTRUE; level=%d", value);
            break;
        case 85:
            SelectHeroOfTable(value);
            break;
        case 91:
            sys::ConsoleLog("111111111111111111111111");
            // The picked hero is dropped even when the GUID is invalid or no hero can be created;
            // selectHero and the event need a real hero.
            pool.pickHero = nullptr;
            if (packet->m_guid.IsValid()) {
                if (ObjectHero* hero = CreateHero(packet->m_guid)) {
                    pool.selectHero = hero;
                    handlers::Push(GAME_EVENT_HERO_EVOLVE_UPDATA);
                }
            }
            break;
        case 96:
            sys::ConsoleLog("000000000000");
            break;
        case 204:
        case 207:
            handlers::Push(GAME_EVENT_USER_INFO_TIPS, {std::to_string(value)});
            break;
        case 206:
            // Sends the fixed text -1 in place of the packet's value, unlike codes 204 and 207.
            handlers::Push(GAME_EVENT_USER_INFO_TIPS, {"-1"});
            break;
        case 1560: {
            // A none GUID names no hero: the shared preview hero must not become the evolved one.
            ObjectHero* hero = packet->m_guid.IsValid() ? CreateHero(packet->m_guid) : nullptr;
            if (!hero) {
                // The general tip was held back for this code, so the text is shown here when
                // there is no hero to present.
                handlers::TipText(text);
                break;
            }
            pool.selectHero = hero;
            pool.pickHero = nullptr;
            if (pool.evolveMode == 0) pool.evolveHeroFlag = 1;
            handlers::Push(GAME_EVENT_HERO_EVOLVE_UPDATA);
            break;
        }
        case 1561: {
            // Set before the GUID is checked, so the flag stays raised even if no hero can be
            // selected.
            pool.evolveBackFlag = 1;
            if (!packet->m_guid.IsValid()) break;
            ObjectHero* hero = CreateHero(packet->m_guid);
            if (!hero) break;
            pool.selectHero = hero;
            if (pool.evolveMode == 1) pool.evolveBackFlag = 1;
            handlers::Push(GAME_EVENT_HERO_EVOLVE_UPDATA);
            break;
        }
        case 2020:
            // The old search results are released before the event, so the friend screen does not
            // redraw them.
            if (GoodFriendData* friends = pool.getGoodFriendData()) friends->ReleaseSearch();
            handlers::Push(GAME_EVENT_GOODFRIEND_UPDATA);
            break;
        case 2012:
        case 2017:
        case 2018:
        case 2022:
        case 2023:
            handlers::Push(GAME_EVENT_GOODFRIEND_UPDATA);
            break;
        case 2021:
            handlers::Push(GAME_EVENT_MESSAGE_UPDATA);
            break;
        case 2076:
            handlers::Push(GAME_EVENT_RANKLIST_SHOW);
            break;
        case 2227:
        case 2232:
            CloseFactionScreens();
            break;
        case 2228:
            handlers::Push(GAME_EVENT_FACTION_MEMBER_APPLY);
            break;
        case 2229:
            // The apply count is set outright, not adjusted: this code makes it 0 and code 2237
            // makes it 1, whatever it was before.
            if (FactionPoolData* faction = pool.getFactionPoolData()) faction->setApplyCount(0);
            break;
        case 2236:
            if (FactionPoolData* faction = pool.getFactionPoolData()) faction->OnTransferFactionHead();
            break;
        case 2237:
            if (FactionPoolData* faction = pool.getFactionPoolData()) faction->setApplyCount(1);
            break;
        default:
            break;
    }
    return 1;
}
