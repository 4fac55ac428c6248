// Run states: entering a state, connecting to the role list, leaving a battle.
#include "MainGame.h"

#include <string>

#include "BattleData.h"
#include "CopySceneManager.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "Game.h"
#include "GameEventDefine.h"
#include "GameLog.h"
#include "Login/CGAskRolelistPacket.h"
#include "LoginData.h"
#include "ModalDialogView.h"
#include "NetworkSystem.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "SceneManger.h"
#include "SendPacket.h"
#include "SettingData.h"
#include "SoundSystem.h"
#include "UI.h"
#include "UISystem.h"
#include "UtilTools.h"
#include "system/Console.h"

namespace {

// Drives the client between its run states: it switches scenes, pushes the events that open
// screens, and handles the outcome of a connect attempt. ConnectServer enters the connecting state
// and hands over to the network; ConnectServerDone then either asks for the role list or shows an
// error dialog whose delegate logs off through Game. Most transitions go through
// SetGameMainProState, but a failed connect and the end of a battle write the state value directly
// because they need different follow-up steps. Services are looked up at each use, and a missing
// one makes its step drop out silently.
void Push(int id, const std::vector<std::string>& args = {}) {
    if (EventSystem* events = EventSystem::GetSingletonPtr()) events->PushEvent(id, args);
}

void PushNow(int id) {
    if (EventSystem* events = EventSystem::GetSingletonPtr()) events->PushEventAndProcessNow(id);
}

void Enter(SceneManger::SCENE_STATUS scene) {
    if (SceneManger* scenes = SceneManger::GetSingletonPtr()) scenes->EnterScene(scene);
}

// Walks from pool to object manager to player to record, giving null as soon as one link is
// missing, so a caller has a single pointer to test.
PlayerData* SelfRecord(DataPool* pool) {
    ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    ObjectSelf* self = objects ? objects->getSelf() : nullptr;
    return self ? self->GetPlayerData() : nullptr;
}

}  // namespace

void NetErrorModalDialogDelegate::dialogDidClick(int, ModalDialogView*) {
    if (Game* game = Game::GetSingletonPtr()) game->logOffCallBack();
}

void MainGame::Initial() {
    // -1 matches none of the run states, so no state counts as entered until the first
    // SetGameMainProState.
    m_state = -1;
    m_delegate.reset();
}

void MainGame::Release() {
    m_delegate.reset();
}

ModalDialogDelegate* MainGame::getDelegate() {
    // Ownership stays here and dialogs get a raw pointer, so a dialog must not use it after
    // Initial or Release has destroyed the delegate.
    if (!m_delegate) m_delegate = std::make_unique<NetErrorModalDialogDelegate>();
    return m_delegate.get();
}

void MainGame::SetGameMainProState(int state) {
    // Stored before anything is shown, so code that runs during the scene change or an immediately
    // processed event already reads the new state.
    m_state = state;

    // The screen on top is told which scene comes, so it does not count the scene change as its exit.
    SceneManger::SCENE_STATUS next = SceneManger::SCENE_STATUS_NONE;
    // CONNECTING, LOGIN and CREATE_ROLE bring no scene of their own, so for them the value stays
    // NONE and the top view is not notified.
    if (state == LOGO) next = SceneManger::SCENE_STATUS_LOGIN;
    if (state == MAIN) next = SceneManger::SCENE_STATUS_MAIN;
    if (state == BATTLE) next = SceneManger::SCENE_STATUS_BATTLE;
    if (next != SceneManger::SCENE_STATUS_NONE) {
        UISystem* ui = UISystem::GetSingletonPtr();
        UI* last = ui ? ui->getLastShown() : nullptr;
        if (last && last->getView()) last->getView()->setSceneStatus(next, false);
    }

    switch (state) {
        case LOGO:
            Enter(SceneManger::SCENE_STATUS_LOGIN);
            PushNow(GAME_EVENT_LOGO_SHOW);
            break;
        case LOGIN:
            if (SoundSystem* sound = SoundSystem::GetSingletonPtr())
                sound->playBackgroundMusic(std::string("logo") + ".mp3", true);
            Push(GAME_EVENT_LOGIN_SHOW);
            break;
        case CREATE_ROLE:
            Push(GAME_EVENT_SELECTROLE_SHOW);
            break;
        case MAIN:
            // The order matters: the login screen is told to close before its scene is replaced,
            // and the main page is shown once the main scene has been entered. Both events are
            // processed at once so that they fall on the right side of the scene change.
            PushNow(GAME_EVNET_USER_LOGIN_CLOSE);
            Enter(SceneManger::SCENE_STATUS_MAIN);
            PushNow(GAME_EVENT_MAINPAGE_SHOW);
            break;
        case BATTLE:
            Enter(SceneManger::SCENE_STATUS_BATTLE);
            break;
        // CONNECTING ends here: it changes the stored value and shows nothing.
        default:
            break;
    }
}

void MainGame::ConnectServer(const char* address, int port) {
    sys::ConsoleLog("MainGame::ConnectServer %s:%d", address ? address : "", port);
    SetGameMainProState(CONNECTING);
    if (NetworkSystem* network = NetworkSystem::GetSingletonPtr()) network->ConnectServer(address, port);
}

void MainGame::ConnectServerDone(int connected) {
    NetworkSystem* network = NetworkSystem::GetSingletonPtr();
    if (!network) return;
    if (connected) {
        SettingData::onEnterServer(Game::sm_SelectServer);
        // The network is put into its working state before the role-list request is sent through
        // it.
        network->SetNetworkState(NetworkSystem::NET_DATA_WORKING);
        AskRolelist();
        return;
    }
    network->SetNetworkState(NetworkSystem::NET_NOT_CONNECTED);
    network->DisconnectServer();
    // Entering LOGO properly would switch to the login scene right away, before the player has
    // seen the message.
    m_state = LOGO;  // the value only: the dialog's button enters it through the log-off

    SceneManger* scenes = SceneManger::GetSingletonPtr();
    // The dialog needs a scene to hang on. Without one the method ends with the connection closed
    // and the state at LOGO, but no message.
    if (!scenes || !scenes->GetCurrentScene()) return;
    ModalDialogView* dialog = ModalDialogView::createDialog(
        UtilTools::GET_TEXT_FROM_LANG(kConnectFailedText, 0), "", getDelegate(), DIALOG_MODEL_CONFIRM, false);
    if (dialog) scenes->AddChildToScene(dialog, true, false);
}

void MainGame::AskRolelist() {
    DataPool* pool = DataPool::GetSingletonPtr();
    LoginData* login = pool ? pool->getLoginData() : nullptr;
    if (!login) return;
    sys::ConsoleLog("-------------------------MainGame::AskRolelist()");

    const std::string userId = login->getUserId();
    // An empty id ends the attempt before a packet is built; the player gets the text as a tip and
    // the connection is left open.
    if (userId.empty()) {
        // The text comes from a table an update may replace: it is an argument, never the format.
        const char* text = UtilTools::GET_TEXT_FROM_LANG(kNoUserIdText, 0);
        GAME_LOG(0, "%s", text);
        Push(GAME_EVENT_TIP_UPDATA, {text});
        return;
    }

    CGAskRolelistPacket packet;
    packet.m_userId.Set(userId.c_str());
    packet.m_zero = 0;
    packet.m_serverId = Game::sm_SelectServer;
    packet.m_version.Set(kClientVersion);
    packet.m_channel = kChannel;
    sys::ConsoleLog("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!%s", userId.c_str());
    if (NetworkSystem* network = NetworkSystem::GetSingletonPtr()) network->SendPacket(&packet);
}

void MainGame::EndBattle(bool) {
    // Written directly instead of through SetGameMainProState, which would also show the main
    // page. Here the battle's source picks the screen, and only source 15 asks for the main page.
    m_state = MAIN;
    Enter(SceneManger::SCENE_STATUS_MAIN);

    DataPool* pool = DataPool::GetSingletonPtr();
    if (!pool) return;
    switch (pool->battleSource) {
        case 1:
        case 11:
        case 12:
            // Arena ladder, reports, duel: the arena screen is asked for again.
            SendLogicPacket::ASKEnterArena();
            break;
        case 2:
            if (pool->backToRuneHub) {
                // A one-time flag: cleared on use, so the next rune battle returns to the other
                // rune screen unless the flag is set again.
                pool->backToRuneHub = false;
                Push(GAME_EVENT_RUNE_SHOW);
            } else {
                Push(GAME_EVENT_RUNE_PLAER_SHOW);
            }
            break;
        case 6:
            break;
        case 7:
            Push(GAME_EVENT_ACTIVITY_QIYU_DAOZEI_SHOW);
            break;
        case 8:
            Push(GAME_EVENT_HERO_EVOLVE_SHOW);
            // The picked hero belongs to the finished fight; clearing the pointer keeps it from
            // carrying over into a later one.
            pool->pickHero = nullptr;
            break;
        case 9:
            // The tower screen's show event is pushed ahead of the event that moves within it.
            Push(GAME_EVENT_LOSTTOWER_SHOW);
            Push(GAME_EVENT_LOSTTOWER_GOTO);
            break;
        case 10:
            Push(GAME_EVENT_CONVOY_SHOW);
            pool->convoyEntry = 2;
            break;
        case 13:
            SendLogicPacket::ASKBossData(CGWorldBossAskPacket::ASK_ENTER, pool->bossKind, -1);
            break;
        case 14:
            SendLogicPacket::askMagniMatchData(static_cast<MagnificentMatchType>(1), 0, 0, 0);
            break;
        case 15:
            Push(GAME_EVENT_MAINPAGE_SHOW);
            SendLogicPacket::ASKMasterClientGlobalInfo();
            break;
        // Sources without a case, 0 or 3 for example, count as campaign fights and return to the
        // level list, with an extra tip when a new group was reached.
        default: {
            Push(GAME_EVENT_LEVELLIST_SHOW);
            CopySceneManager* campaign = pool->getCopySceneManager();
            if (campaign && campaign->newGroupReached) Push(GAME_EVENT_LEVELLIST_TIPS);
            break;
        }
    }

    if (PlayerData* player = SelfRecord(pool); player && player->GetLevelUp()) {
        // Reset before the event is pushed, so one level-up is announced once and not again after
        // the next battle.
        player->SetLevelUp(false);
        Push(GAME_EVNET_LVL_UPGRADE_SHOW);
    }
    // Comes last, after the return screen has been chosen, and is reached from every source
    // because the cases above break instead of returning. A new case has to do the same, or the
    // battle's data would stay behind.
    if (BattleData* battle = pool->getBattleData()) battle->DestroyBattleData();
}
