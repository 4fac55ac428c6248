// Handler of the role list (GCRetRolelistPacket): asks for the role's data, or goes to role creation.
#include "HandlerSupport.h"
#include "Login/CGAskUserDataPacket.h"
#include "MainGame.h"
#include "NetworkSystem.h"
#include "PacketHandlers.h"
#include "system/Console.h"

int GCRetRolelistPacketHandler::Execute(GCRetRolelistPacket* packet, Player*) {
    if (!packet) return 0;
    sys::ConsoleLog("---------------------------GCRetRolelistPacketHandler::Execute");
    ObjectManager* objects = handlers::Objects();
    if (packet->HasRole() && !objects) return 0;  // a role, but no object manager to file it in
    handlers::Push(GAME_EVENT_LOGIN_CLOSE);

    if (packet->HasRole()) {
        objects->CreateObject(OBJECT_TYPE_SELF, packet->m_role);
        CGAskUserDataPacket ask;
        ask.m_role = packet->m_role;
        ask.m_zero = 0;
        if (NetworkSystem* network = NetworkSystem::GetSingletonPtr()) network->SendPacket(&ask);
        sys::ConsoleLog("---------------------------GCRetRolelistPacketHandler   CGAskUserDataPacket");
        handlers::Pool().enterState = 0;
        return 1;
    }

    handlers::Push(GAME_EVNET_USER_LOGIN_CLOSE);
    MainGame::GetSingleton()->SetGameMainProState(MainGame::CREATE_ROLE);
    sys::ConsoleLog("---------------------------GCRetRolelistPacketHandler   RUING_IN_SELECTPLAYER");
    return 1;
}
