// The screen registry.
#include "UISystem.h"

#include <algorithm>

#include "BaseView.h"
#include "DataBase.h"
#include "DataBaseSystem.h"
#include "DynamicLoadingUI.h"
#include "EventSystem.h"
#include "ModalDialogViewUI.h"
#include "NoticeUi.h"
#include "PlaceholderScreens.h"
#include "main/PlayerInformationUI.h"
#include "main/PlayerPhotoSetUI.h"
#include "main/SettingUI.h"
#include "main/VIPPrivilegeUI.h"
#include "SceneManger.h"
#include "TipUi.h"
#include "battle/FightResultUI.h"
#include "UI.h"
#include "battle/BattleFieldUI.h"
#include "entry/UpdataUi.h"
#include "entry/loginUi.h"
#include "entry/logoUi.h"
#include "entry/placardUIView.h"
#include "entry/selectRoleView.h"
#include "guild/FactionCreateUIView.h"
#include "guild/FactionJoinUIView.h"
#include "guild/FactionMainUIView.h"
#include "guild/FactionMemberUIView.h"
#include "guild/FactionModifyMsgUIView.h"
#include "guild/FactionOptionMemberUIView.h"
#include "guild/FactionOptionUIView.h"
#include "guild/GoldFactoryUIView.h"
#include "guild/GoodFriendsUIView.h"
#include "guild/FactionStoreUIView.h"
#include "guild/FactionAugurUIView.h"
#include "main/MainPageUIView.h"
#include "main/UserUpgradeUIView.h"
#include "arena/ActivityQiYuUIView.h"
#include "arena/ActivityQiYuZeiUIView.h"
#include "arena/AdventureUIView.h"
#include "arena/BattleReportUIView.h"
#include "arena/ConvoyUIView.h"
#include "arena/LostTowerUIView.h"
#include "arena/MagnificentMatchUIView.h"
#include "arena/MasterClientFinalUIView.h"
#include "arena/MasterClientGroupUIView.h"
#include "arena/MasterClientGuessUIView.h"
#include "arena/MasterClientListUIView.h"
#include "arena/MasterClientMainUIView.h"
#include "arena/MasterClientRuleUIView.h"
#include "arena/MasterClientSignUIView.h"
#include "arena/RankListUIView.h"
#include "arena/ThreeVSThreeUIView.h"
#include "campaign/LevelListUIView.h"
#include "campaign/leveSceneUIView.h"
#include "guild/ChatMessageUIView.h"
#include "guild/MailView.h"
#include "guild/MessageUIView.h"
#include "hero/EquipmentConsiceUIView.h"
#include "hero/HeroInfoUIView.h"
#include "hero/HeroReplaceUIView.h"
#include "hero/HeroToEvolveUIView.h"
#include "hero/HeroToUpgradeUIView.h"
#include "hero/HeroteamListUIView.h"
#include "hero/MagicBookGateUIView.h"
#include "hero/MagicBookMainUIView.h"
#include "hero/MagicBookSelListUIView.h"
#include "hero/MultiRankListUIView.h"
#include "hero/OtherHeroInfoUIView.h"
#include "hero/SmallFriendUIView.h"
#include "hero/TeamCompareUIView.h"
#include "hero/TeamListUIView.h"
#include "item/BagOwnUIView.h"
#include "item/BagUIView.h"
#include "item/ComposeUIView.h"
#include "item/EquipStrengUIView.h"
#include "item/EquipmentCellUIView.h"
#include "item/EquipmentListUIView.h"
#include "item/EquipmentRefineUIView.h"
#include "item/EquipmentTujianUIView.h"
#include "item/RunePlayerUIView.h"
#include "item/RuneSelectUIView.h"
#include "item/RuneUIView.h"
#include "item/RuneUpUIView.h"
#include "shop/CollectionToActivitiesUIView.h"
#include "shop/NewActivityUIView.h"
#include "shop/AchievementEffUIView.h"
#include "shop/AchievementNewUIView.h"
#include "shop/NewSystemUIView.h"
#include "shop/PowerStoreBonusesUIView.h"
#include "shop/PowerStoreUIView.h"
#include "shop/SecretStoreUIView.h"
#include "shop/giftDetailUIView.h"
#include "shop/niuDanUIView.h"
#include "shop/taskInfoUIView.h"
#include "system/Console.h"

namespace {

// Owns the screen controllers and settles which of them are on stage and which one takes input.
// Initial creates them from the factory table and has each register its events; a later event
// comes in through OnGameEvent, and the controller's Show calls back into onUIShowHide and
// CheckMutex. The show list, bottom to top, is the state they share, and the input handler is
// derived from it. m_currentHandler keeps the last derived handler, so that CleanShowList can tell
// when a closing screen has uncovered another one.
template <class T>
UI* Make() {
    return new T();
}

using Factory = UI* (*)();

// Creation order; event handlers of one id run in this order.
constexpr Factory kControllers[] = {
    Make<DynamicLoadingUI>,
    Make<ModalDialogViewUI>,
    Make<logoUi>,
    Make<selectRoleUi>,
    Make<loginUi>,
    Make<MainPageUI>,
    Make<BattleFieldUI>,
    Make<SecretStoreUI>,
    Make<BagOwnUI>,
    Make<HeroToUpgradeUI>,
    Make<RuneUI>,
    Make<RuneSelectUI>,
    Make<RunePlayerUI>,
    Make<RuneUpUI>,
    Make<SettingUI>,
    Make<PlayerPhotoSetUI>,
    Make<LevelListUI>,
    Make<MessageUI>,
    Make<RankListUI>,
    Make<FightResultUI>,
    Make<TipUi>,
    Make<AchievementEffUI>,
    Make<PlayerInformationUI>,
    Make<NewActivityUi>,
    Make<NoticeUi>,
    Make<UserUpgradeUI>,
    Make<ConvoyUI>,
    Make<BattleReportUI>,
    Make<ChatMessageUI>,
    Make<UpdataUi>,
    Make<taskInfoUI>,
    Make<userLoginUI>,
    Make<placardUI>,
    Make<VIPPrivilegeUI>,
    Make<giftDetailUI>,
    Make<EquipStrengUi>,
    Make<EquipmentRefineUI>,
    Make<EquipmentListUI>,
    Make<OtherHeroInfoUI>,
    Make<HeroInfoUI>,
    Make<HeroToEvolveUI>,
    Make<TeamListUI>,
    Make<CollectionToActivitiesUI>,
    Make<ActivityQiYuUI>,
    Make<ActivityQiYuZeiUI>,
    Make<AchievementNewUI>,
    Make<LostTowerUI>,
    Make<leveSceneUI>,
    Make<HeroteamListUI>,
    Make<HeroReplaceUI>,
    Make<BagUI>,
    Make<EquipmentCellUI>,
    Make<EquipmentTujianUI>,
    Make<niuDanUI>,
    Make<SmallFriendUI>,
    Make<AdventureUI>,
    Make<ComposeUI>,
    Make<GoodFriendsUI>,
    Make<TeamCompareUI>,
    Make<GoldFactoryUI>,
    Make<MailUI>,
    Make<NewSystemUI>,
    Make<MagnificentMatchUI>,
    Make<ThreeVSThreeUI>,
    Make<FactionJoinUI>,
    Make<FactionCreateUI>,
    Make<FactionMainUI>,
    Make<FactionOptionUI>,
    Make<FactionMemberUI>,
    Make<FactionOptionMemberUI>,
    Make<FactionModifyMsgUI>,
    Make<FactionStoreUI>,
    Make<FactionAugurUI>,
    Make<MasterClientSignUI>,
    Make<MasterClientMainUI>,
    Make<MasterClientListUI>,
    Make<MasterClientGuessUI>,
    Make<MasterClientGroupUI>,
    Make<MasterClientRuleUI>,
    Make<MasterClientFinalUI>,
    Make<MagicBookGateUI>,
    Make<MagicBookMainUI>,
    Make<MagicBookSelListUI>,
    Make<MultiRankListUI>,
    Make<EquipmentConsiceUI>,
    Make<PowerStoreUI>,
    Make<PowerStoreBonusesUI>,
};
// A controller added to or dropped from the table needs kControllerCount changed with it, or the
// build stops here.
static_assert(sizeof(kControllers) / sizeof(kControllers[0]) == UISystem::kControllerCount);

constexpr int kZCap = 256;
constexpr int kZCapped = 254;

}  // namespace

UISystem::UISystem() = default;

UISystem::~UISystem() {
    Release();
}

void UISystem::Initial() {
    m_allUI.clear();
    m_showList.clear();
    m_currentHandler = nullptr;
    m_lastShown = nullptr;
    m_switching = false;
    for (Factory make : kControllers) {
        std::unique_ptr<UI> ui(make());
        // Called after construction because CareEvent is virtual: from UI's own constructor the
        // call could not reach the derived class. The event system is given the controller's
        // address, which stays the same when the unique_ptr moves into the vector.
        ui->Init();
        m_allUI.push_back(std::move(ui));
    }
}

void UISystem::Release() {
    // Emptied first: a view that exits while the controllers go must find none of them.
    std::vector<std::unique_ptr<UI>> all = std::move(m_allUI);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before any
    // controller is released.
    m_allUI.clear();
    m_showList.clear();
    m_currentHandler = nullptr;
    m_lastShown = nullptr;
    m_switching = false;
    for (std::unique_ptr<UI>& ui : all) {
        ui->Release();
        ui.reset();
    }
}

void UISystem::OnGameEvent(const tGameEventData* event, std::uint64_t userValue) {
    if (!event || !event->define || userValue == 0) return;
    // The value was made from a UI pointer in RegisterGameEvent, so it has to be cast back to
    // exactly that type and not to a derived class.
    reinterpret_cast<UI*>(userValue)->OnGameEvent(event);
}

void UISystem::removeFromShowList(const UI* ui) {
    auto it = std::find(m_showList.begin(), m_showList.end(), ui);
    if (it != m_showList.end()) m_showList.erase(it);
}

void UISystem::onUIShowHide(UI* ui, int show) {
    if (!ui) return;
    // Removing first keeps each controller in the list at most once, and a controller shown again
    // moves to the top.
    removeFromShowList(ui);
    if (show) {
        m_showList.push_back(ui);
        // Recomputed for a show only. After a hide the old handler stays recorded, which lets
        // CleanShowList notice that another screen has come on top.
        m_currentHandler = getCurrentHanlerUi();
    }
    BaseView* view = ui->getView();
    if (!view) return;
    SceneManger* scenes = SceneManger::GetSingleton();
    if (show) {
        // Runs after the push above, because UpData may refresh only the current handler, and
        // before the view joins the scene, so the view is already filled when it appears.
        ui->OnShow();
        m_lastShown = ui;
        scenes->AddChildToScene(view, ui->isFront(), false);
    } else {
        scenes->RemoveChildFormScene(view, true);
        // Comes last, as it drops the controller's pointer to the view that the line above still
        // needs.
        ui->ReleaseUI();
    }
}

bool UISystem::mutexRow(int group, int cells[kMutexGroups]) const {
    const DataBaseSystem* tables = DataBaseSystem::GetSingletonPtr();
    const DataBase* table = tables ? tables->GetDataBase(kMutexTable) : nullptr;
    const DBRecord row = table ? table->GetRecordByIndexKey(group) : DBRecord();
    if (!row) return false;
    // Column 0 is skipped: the cell for group 0 is read from column 1, and the one for group 9
    // from column 10.
    for (int j = 0; j < kMutexGroups; ++j) cells[j] = row.GetInt(j + 1, 0);
    return true;
}

// Reads the row of the screen's own group, one cell per group. Take a screen of group 2 whose row
// holds 1 at group 5, 2 at group 7 and 0 at its own place: a shown screen of group 5 refuses it;
// otherwise the other shown screens of groups 2 and 7 are hidden and it may open. A screen with a
// group outside 0 to 9 is let through without a look at the table.
int UISystem::CheckMutex(const UI* ui) {
    if (!ui) return 0;
    const int group = ui->getMutexGroup();
    if (group < 0 || group >= kMutexGroups) return 1;

    // The shown screens are copied out by group first, because Show(0) further down erases from
    // m_showList and would upset a loop over it.
    std::vector<UI*> byGroup[kMutexGroups];
    for (UI* shown : m_showList) {
        // Show has already put the asking screen in the list, so it is left out here; otherwise it
        // would hide itself.
        if (shown == ui || !shown->isShow()) continue;
        const int g = shown->getMutexGroup();
        if (g >= 0 && g < kMutexGroups) byGroup[g].push_back(shown);
    }

    int cells[kMutexGroups];
    if (!mutexRow(group, cells)) {
        sys::ConsoleLog("UISystem: \"UIMutexTable.tab\" has no row for group %d; the screen stays closed",
                        group);
        return 0;
    }
    // All refusals are checked before anything is hidden, so a refused screen leaves the others as
    // they were.
    for (int j = 0; j < kMutexGroups; ++j) {
        if (j != group && cells[j] == 1 && !byGroup[j].empty()) return 0;
    }
    // In the screen's own column, -1 lets screens of one group stand side by side; any other value
    // closes the earlier ones.
    if (cells[group] != -1) {
        for (UI* other : byGroup[group]) other->Show(0);
    }
    for (int j = 0; j < kMutexGroups; ++j) {
        if (j == group || cells[j] != 2) continue;
        for (UI* other : byGroup[j]) other->Show(0);
    }
    return 1;
}

UI* UISystem::getCurrentHanlerUi() const {
    for (auto it = m_showList.rbegin(); it != m_showList.rend(); ++it) {
        if ((*it)->isFront()) return *it;
    }
    // With no front screen in the list, the bottom-most one stands in as handler even though its
    // front flag is off.
    return m_showList.empty() ? nullptr : m_showList.front();
}

bool UISystem::isCanUpdate(const UI* ui) const {
    const UI* handler = getCurrentHanlerUi();
    return !handler || handler == ui;
}

void UISystem::CleanShowList(const UI* ui) {
    removeFromShowList(ui);
    // During a rebuild or a refusal the view leaves only for a moment or by intent, so the screen
    // beneath must not be rebuilt.
    if (m_switching) return;
    UI* handler = getCurrentHanlerUi();
    // If the bag closes above the main page, the handler changes from bag to main page and the
    // main page is rebuilt with current data. If a screen beneath the handler closes, the handler
    // is the same and nothing is rebuilt.
    if (handler && handler != m_currentHandler) {
        m_currentHandler = handler;
        handler->Show(1);
    }
}

void UISystem::clearShowLayout() {
    for (UI* ui : m_showList) {
        // ReleaseUI does not touch m_showList, so the loop stays valid; the list is emptied in one
        // go afterwards.
        if (ui->getView()) ui->ReleaseUI();
    }
    m_showList.clear();
    m_currentHandler = nullptr;
}

bool UISystem::isMain() const {
    if (m_showList.empty()) return false;
    // Looks at the very top entry, not at the input handler, so a non-front screen lying over the
    // main page makes the answer false.
    const UI* top = m_showList.back();
    return top->isFront() && top->getLayoutName() == kMainLayout;
}

void UISystem::onFrontUI(UI* ui) {
    // A controller that is not shown is ignored; pushing it would list a screen that has no view.
    if (!ui || std::find(m_showList.begin(), m_showList.end(), ui) == m_showList.end()) return;
    removeFromShowList(ui);
    m_showList.push_back(ui);
    m_currentHandler = getCurrentHanlerUi();
    SceneManger::GetSingleton()->FrontChild(ui->getView(), ui->isFront());
}

UI* UISystem::getWndControl(const std::string& name) const {
    // Searches from the bottom and returns the first match. Many controllers have an empty layout
    // name, so an empty argument finds the lowest of those.
    for (UI* ui : m_showList) {
        if (ui->getLayoutName() == name) return ui;
    }
    return nullptr;
}

void UISystem::adjustLayerZ(stage::Node* node) {
    for (UI* ui : m_showList) {
        BaseView* view = ui->getView();
        if (!view || view == node) continue;
        const int z = view->LocalZ();
        // A z of 10 becomes 9 and 255 becomes 254; 256 and anything above it drop straight to 254,
        // which brings all capped views to the same level.
        const int lowered = z >= kZCap ? kZCapped : z - 1;
        if (stage::Node* parent = view->Parent()) {
            // With a parent the change goes through ReorderChild, so that the parent learns of the
            // new order; a view without one just stores the value.
            parent->ReorderChild(view, lowered);
        } else {
            view->SetLocalZ(lowered);
        }
    }
}

UI* UISystem::findController(const void* userData) const {
    if (!userData) return nullptr;
    for (const std::unique_ptr<UI>& ui : m_allUI) {
        // The pointer is only compared, not followed, so user data left over from a deleted
        // controller gives null instead of a bad access.
        if (ui.get() == userData) return ui.get();
    }
    return nullptr;
}

bool UISystem::isPlaced(const UI* ui) const {
    const BaseView* view = ui ? ui->getView() : nullptr;
    return view && view->Parent();
}

void UISystem::refuse(UI* ui) {
    ui->m_isShow = 0;
    // The earlier value is put back afterwards, because a refusal can happen while an outer call
    // has the flag set.
    const bool switching = m_switching;
    m_switching = true;  // taking the refused view away must not rebuild the handler beneath
    onUIShowHide(ui, 0);
    m_switching = switching;
    ui->ReleaseUI();
    // CleanShowList skipped its handler update while the flag was set, so it is done here, without
    // rebuilding that screen.
    m_currentHandler = getCurrentHanlerUi();
    // The handler may be the bottom-most fallback without the front flag; its view must not become
    // the front node, so null is passed then.
    BaseView* front = m_currentHandler && m_currentHandler->isFront() ? m_currentHandler->getView() : nullptr;
    SceneManger::GetSingleton()->SetFrontNode(front);
}
