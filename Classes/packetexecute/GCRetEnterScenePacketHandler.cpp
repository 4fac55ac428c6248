// Handler of entering the game (GCRetEnterScenePacket): the first requests, the main run state and the
// notice board, or the close of a reconnect that the loading overlay started.
#include "HandlerSupport.h"
#include "LoginData.h"
#include "MainGame.h"
#include "PacketHandlers.h"
#include "PlacardData.h"
#include "SdkHandler.h"
#include "SendPacket.h"
#include "system/Console.h"

// Finishes entering the game according to the pool's enterState. State 2 ends the session and
// returns to the login screen; any other state becomes 1, the start-up requests are sent and the
// run state changes to MAIN. Both paths need a result of 0.
int GCRetEnterScenePacketHandler::Execute(GCRetEnterScenePacket* packet, Player*) {
    if (!packet) return 0;
    sys::ConsoleLog("---------------------------GCRetEnterScenePacketHandler");
    // A nonzero result leaves enterState unchanged and sends no requests, though the packet counts
    // as handled.
    if (packet->m_result != 0) return 1;

    DataPool& pool = handlers::Pool();
    if (pool.enterState == 2) {
        SendLogicPacket::ASKCloseGame();
        // Leaving state 2 here keeps the next successful answer from taking this closing path
        // again.
        pool.enterState = -1;
        handlers::Push(GAME_EVENT_LOGIN_SHOW);
        return 1;
    }

    pool.enterState = 1;
    sys::ConsoleLog("---------------------------GCRetEnterScenePacketHandler   EM_ENTER_SCENE_SUCCESS");
    SendLogicPacket::HeartBeat();
    SendLogicPacket::askHumanDetail();
    SendLogicPacket::ASKVIPData();
    SendLogicPacket::askPacket(EM_ITEM_CONTAINER_GOODS);
    SendLogicPacket::askPacket(EM_ITEM_CONTAINER_EQUIP);
    SendLogicPacket::askPacket(EM_ITEM_CONTAINER_RUNE);
    SendLogicPacket::askHeros(EM_HERO_CONTAINER_NORMAL);
    SendLogicPacket::AskAchievement();
    SendLogicPacket::OpenMailBox();
    SendLogicPacket::AskHuoDong(static_cast<ASK_HUODONG_TYPE>(0));
    MainGame::GetSingleton()->SetGameMainProState(MainGame::MAIN);
    SdkHandler::inGameShowToolBar();
    SdkHandler::requestShopInfo();
    handlers::Push(GAME_EVENT_PLACARD_SHOW);
    SendLogicPacket::AskQuest();
    SendLogicPacket::ASKHandBook();
    SendLogicPacket::ASKFriendList();
    // Placard and login data are optional: if either is null, only its own mark is left out and
    // entering still completes.
    if (PlacardData* board = pool.GetPlacardData()) board->SetClosing(1);
    if (LoginData* login = pool.getLoginData()) login->setJustEntered(1);
    return 1;
}
