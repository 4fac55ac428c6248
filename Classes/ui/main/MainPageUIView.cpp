// The main page: binding, the build, the city, the badges, the drop-down, the tutorial hook and the
// feature buttons.
#include "MainPageUIView.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "AchievementData.h"
#include "DataBase.h"
#include "DataBaseSystem.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "FactionPoolData.h"
#include "GameLog.h"
#include "GuideData.h"
#include "LoadPvrCczImage.h"
#include "LoginDayData.h"
#include "MagicBook/PowerMallRecords.h"
#include "MagicBookData.h"
#include "MailData.h"
#include "MessageTipData.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "OwnPlayer.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "SoundSystem.h"
#include "TextFormat.h"
#include "UISystem.h"
#include "UtilTools.h"
#include "VIPData.h"
#include "guidelinesLayer.h"
#include "shop/SecretStoreUIView.h"
#include "shop/taskInfoUIView.h"
#include "stage/Stage.h"

namespace {

// Passed to assignMember with each bound member's name. It is only a label in this file; nothing
// here opens it as a path.
constexpr const char* kSourceFile = "jni/../../Classes/ui/MainPageUIView";

// The notice kinds the page reads from the red-dot counters.
constexpr std::size_t kBagKind = 0, kHeroKind = 1, kBagKind2 = 2, kEquipKind = 5;
// One more than the highest index read, kEquipKind at 5. A shorter list is treated as having no
// usable counts, which keeps the indexing below in bounds.
constexpr std::size_t kNoticeKindsNeeded = 6;

// One animated piece of the city. The movement is an index for PlayIndex and is cast to an
// unsigned type, so it must not be negative. The z value orders a piece among the children of its
// own parent, so values of rows with different parents do not compare directly.
struct Armature {
    const char* name;
    int movement;
    bool onView;  // else on "effectsNode"
    int z;
};
// One skeleton can fill several rows with different movements, as city_back does. The title has to
// stay last, because kTitleIndex is worked out from the count. The count and the rows must also
// change together: extra rows do not compile, while missing ones leave zero-filled entries with a
// null name.
const Armature kCity[MainPageUIView::kArmatureCount] = {
    {"city_back", 0, true, -1},
    {"city_back", 2, false, 0},
    {"city_back", 4, false, 0},
    {"city_back", 1, false, 0},
    {"city_back", 3, false, 1},
    {"cityElectromagnetic", 0, false, 0},
    {"citybank", 0, false, 4},
    {"cityVictoria", 0, false, 0},
    {"cityufo", 0, false, 2},
    {"citymajorcity", 0, false, 0},
    {"cityElectricstoragetower", 0, false, 3},
    {"citymail", 0, false, 0},
    {"cityGonghui", 0, false, 0},
    {"cityEnergytowe", 0, false, 0},
    {"cityship", 0, false, 0},
    {"titleNew", 1, true, MainPageUIView::kTitleZ},
};
constexpr int kTitleIndex = MainPageUIView::kArmatureCount - 1;

// The singleton may be null, so the callers in this file test the result before using it.
DataPool* Pool() {
    return DataPool::GetSingletonPtr();
}

// Without an event system the event is dropped silently, so a caller gets no sign that the screen
// it asked for will not open.
void Push(int id) {
    if (EventSystem* events = EventSystem::GetSingletonPtr()) events->PushEvent(id);
}

void Click(int effect = 0) {
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playClickEffect(effect, false);
}

// Missing pool or guild data counts as having no guild. The guild button then opens the join
// screen, and the task badge leaves the guild tasks out.
bool HasOwnGuild() {
    const DataPool* pool = Pool();
    const FactionPoolData* guilds = pool ? pool->getFactionPoolData() : nullptr;
    return guilds && guilds->getMyFaction();
}

// Returns its own vector, empty when there is no pool or no tip data. Callers must check the size
// before indexing.
std::vector<int> NoticeCounts() {
    const DataPool* pool = Pool();
    const MessageTipData* tips = pool ? pool->getMessageTipData() : nullptr;
    return tips ? tips->getBagTipNumVec() : std::vector<int>{};
}

// What the closed drop-down's button shows.
int DropDownSum(const std::vector<int>& counts) {
    // A list that is too short gives 0 instead of a partial sum.
    if (counts.size() < kNoticeKindsNeeded) return 0;
    // Entries 3 and 4 are not part of the sum. Counts of {2, 1, 0, 9, 9, 3} give 2 + 0 + 3 + 1 =
    // 6.
    return counts[kBagKind] + counts[kBagKind2] + counts[kEquipKind] + counts[kHeroKind];
}

// Where a slot's badge goes: up and right of its node, in world space.
stage::Point BadgeSpot(const stage::Node* node, float shareX) {
    // A missing node still yields a point, so the caller's list keeps one entry for each slot and
    // later slots do not shift.
    if (!node) return stage::Point{};
    const stage::Size size = node->ContentSize();
    // Position is measured in the parent's space, so the offset is added there and the parent does
    // the conversion. A node at (100, 50) sized 60 by 40 with a share of 0.5 gives (130, 70). A
    // node with no parent returns that local point unchanged.
    const stage::Point local{node->Position().x + shareX * size.width,
                             node->Position().y + 0.5f * size.height};
    return node->Parent() ? node->Parent()->ToWorldSpace(local) : local;
}

using Handler = void (MainPageUIView::*)(stage::Node*);
struct Selector {
    const char* name;
    Handler handler;
};
// The names must match the selector strings in the layout exactly. The two onButtonJumpTo handlers
// are not listed, because in this file they are reached through the guide hooks.
const Selector kSelectors[] = {
    {"onButtonRW", &MainPageUIView::onButtonRWCallback},
    {"onButtonCJ", &MainPageUIView::onButtonCJCallback},
    {"onButtonDL", &MainPageUIView::onButtonDLCallback},
    {"onButtonHD", &MainPageUIView::onButtonHDCallback},
    {"onButtonVIP", &MainPageUIView::onButtonVIPCallback},
    {"onButtonCZ", &MainPageUIView::onButtonCZCallback},
    {"onButtonZLSC", &MainPageUIView::onButtonZLSCCallback},
    {"onButtonBB", &MainPageUIView::onButtonBBCallback},
    {"onButtonCK", &MainPageUIView::onButtonCKCallback},
    {"onButtonJL", &MainPageUIView::onButtonJLCallback},
    {"onButtonZB", &MainPageUIView::onButtonZBCallback},
    {"onButtonPHB", &MainPageUIView::onButtonPHBCallback},
    {"onButtonMB", &MainPageUIView::onButtonMBCallback},
    {"onButtonUSER", &MainPageUIView::onButtonUSERCallback},
    {"onButtonSERVICE", &MainPageUIView::onButtonSERVICECallback},
    {"onButtonMarket", &MainPageUIView::onButtonMarketCallback},
    {"onButtonNiuDan", &MainPageUIView::onButtonNiuDanCallback},
    {"onButtonYouXiang", &MainPageUIView::onButtonYouXiangCallback},
    {"onButtonGongHui", &MainPageUIView::onButtonGongHuiCallback},
    {"onButtonLianJin", &MainPageUIView::onButtonLianJinCallback},
    {"onButtonHeCheng", &MainPageUIView::onButtonHeChengCallback},
    {"onButtonJingLingWang", &MainPageUIView::onButtonJingLingWangCallback},
};

// Guide steps whose overlay the page hosts, with the handler its hole calls (null: none).
const guidelinesLayer::Hook<MainPageUIView> kGuideHooks[] = {
    {1, nullptr},
    {6, nullptr},
    {24, nullptr},
    {41, nullptr},
    {75, nullptr},
    {90, nullptr},
    {94, nullptr},
    {98, nullptr},
    {102, nullptr},
    {106, nullptr},
    {2, &MainPageUIView::onButtonDLCallback},
    {7, &MainPageUIView::onButtonNiuDanCallback},
    {25, &MainPageUIView::onButtonNiuDanCallback},
    {42, &MainPageUIView::onButtonMarketCallback},
    {76, &MainPageUIView::onButtonMarketCallback},
    {91, &MainPageUIView::onButtonJumpToAdventureUI},
    {95, &MainPageUIView::onButtonJumpToActivityQiYuUI},
    {99, &MainPageUIView::onButtonJumpToActivityQiYuUI},
    {103, &MainPageUIView::onButtonJumpToActivityQiYuUI},
    {107, &MainPageUIView::onButtonLianJinCallback},
};

}  // namespace

MainPageUIView::MainPageUIView() {
    TrackAs("MainPageUIView");
}

// Searches the table by name and wraps the member function in a closure. The closure holds a plain
// pointer to this view, so it must not be called once the view is destroyed.
stage::MenuButton::Handler MainPageUIView::ResolveSelector(const std::string& selector) {
    for (const Selector& entry : kSelectors) {
        if (selector == entry.name) {
            const Handler handler = entry.handler;
            return [this, handler](stage::Node* sender) { (this->*handler)(sender); };
        }
    }
    // An unknown selector gives an empty handler, not a default action.
    return {};
}

// Compares the name with each known member, grouped by type, and passes the matching slot to
// assignMember, whose result is returned. A new layout member needs an entry here, or its pointer
// stays unset and the code that tests it skips its work.
bool MainPageUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    // The table holds addresses of this view's own members, so it is built on each call and cannot
    // be a shared static like kSelectors.
    const std::pair<const char*, stage::Ptr<stage::MenuButton>*> buttons[] = {
        {"onButtonRW", &m_onButtonRW},           {"onButtonCJ", &m_onButtonCJ},
        {"onButtonDL", &m_onButtonDL},           {"onButtonHD", &m_onButtonHD},
        {"onButtonVIP", &m_onButtonVIP},         {"onButtonCZ", &m_onButtonCZ},
        {"onButtonZLSC", &m_onButtonZLSC},       {"onButtonBB", &m_onButtonBB},
        {"onButtonCK", &m_onButtonCK},           {"onButtonJL", &m_onButtonJL},
        {"onButtonZB", &m_onButtonZB},           {"onButtonPHB", &m_onButtonPHB},
        {"onButtonMB", &m_onButtonMB},           {"onButtonUSER", &m_onButtonUSER},
        {"onButtonSERVICE", &m_onButtonSERVICE}, {"marketItem", &m_marketItem},
        {"niuDanItem", &m_niuDanItem},           {"youXiangItem", &m_youXiangItem},
        {"gongHuiItem", &m_gongHuiItem},         {"lianJingItem", &m_lianJingItem},
        {"heChengItem", &m_heChengItem},         {"jingLingWang", &m_jingLingWang},
    };
    for (const auto& [member, slot] : buttons)
        if (name == member) return assignMember(*slot, node, member, f);
    const std::pair<const char*, stage::Ptr<stage::TextLabel>*> labels[] = {{"planePos", &m_planePos},
                                                                            {"victoriaPos", &m_victoriaPos},
                                                                            {"UFOPos", &m_UFOPos},
                                                                            {"majorPos", &m_majorPos}};
    for (const auto& [member, slot] : labels)
        if (name == member) return assignMember(*slot, node, member, f);
    const std::pair<const char*, stage::Ptr<stage::Sprite>*> sprites[] = {
        {"mail", &m_mail},
        {"factory", &m_factory},
        {"bless", &m_bless},
        {"faction", &m_faction},
        {"rankListSP", &m_rankListSP},
        {"mMagicBookSP", &m_mMagicBookSP},
        {"mMagicUSERSP", &m_mMagicUSERSP},
        {"mMagicSERVICESP", &m_mMagicSERVICESP},
    };
    for (const auto& [member, slot] : sprites)
        if (name == member) return assignMember(*slot, node, member, f);
    if (name == "menuNode") return assignMember(m_menuNode, node, "menuNode", f);
    if (name == "effectsNode") return assignMember(m_effectsNode, node, "effectsNode", f);
    // Reached when the name belongs to none of the members above, which tells the caller that
    // nothing was bound.
    return false;
}

void MainPageUIView::OnEnter() {
    BaseView::OnEnter();
    // The touch filter passes only nodes inside the front screen, never the screen itself, so the
    // page takes its touches through a full-window child registered at priority 0.
    if (!m_touches) {
        // Created once only: if the page is entered again, m_touches is already set and no second
        // touch child is added.
        m_touches = stage::Create<PageTouches>(this);
        AddChild(m_touches.Get(), kTouchZ);
    }
}

void MainPageUIView::OnExit() {
    // The touch child leaves the stage with the page, which ends its registration.
    BaseView::OnExit();
}

// The settings work together with OnTouch, where returning true for the Began phase claims the
// touch. The page pointer is used to forward touches, so the page has to outlive this child's use
// of it.
PageTouches::PageTouches(MainPageUIView* page) : m_page(page) {
    TrackAs("PageTouches");
    SetTouchMode(stage::TouchMode::Targeted);
    SetTouchPriority(0);
    SetSwallowTouches(true);
}

// The page makes the decision. With no page the touch is left unclaimed.
bool PageTouches::OnTouch(const stage::TouchEvent& touch) {
    return m_page ? m_page->OnTouch(touch) : false;
}

bool MainPageUIView::OnTouch(const stage::TouchEvent& touch) {
    // The buttons' menus sit in front; any other tap closes the drop-down.
    if (touch.phase == stage::TouchPhase::Began) {
        if (m_menuNode) m_menuNode->SetVisible(false);
        return true;
    }
    // The closing was done at Began, so the later phases have nothing left to do.
    return false;
}

// Finishes the page once its members are bound: city, badges, badge timer and background. It reads
// the button and sprite pointers, so it must run after BindMember has filled them.
void MainPageUIView::LayoutLoaded() {
    onDataUpdate(false);
    if (DataPool* pool = Pool()) pool->navgPage = -1;
    // onButtonBBCallback toggles visibility, so the menu has to start hidden for the first tap to
    // open it.
    if (m_menuNode) m_menuNode->SetVisible(false);
    playEffects();

    // The position in this array is the slot number, so the order must agree with the kSlot
    // constants. Swapping two entries would show one feature's count beside another feature's
    // button.
    const stage::Node* anchors[kBadgeCount] = {
        m_onButtonCK.Get(),   m_onButtonJL.Get(), m_onButtonZB.Get(),  m_onButtonRW.Get(),
        m_onButtonCJ.Get(),   m_onButtonDL.Get(), m_onButtonVIP.Get(), m_onButtonBB.Get(),
        m_onButtonZLSC.Get(), m_mail.Get(),       m_bless.Get(),       m_faction.Get(),
    };
    std::vector<stage::Point> points;
    // Every slot adds a point, even one whose node is missing, so points always holds kBadgeCount
    // entries. For a node 90 wide, the 0.33 share moves the badge 29.7 to the right and the 0.5
    // share moves it 45.
    for (int slot = 0; slot < kBadgeCount; ++slot)
        points.push_back(BadgeSpot(anchors[slot], slot <= kSlotPowerMall ? 0.33f : 0.5f));
    m_badges = MessageTipView::create(kBadgeCount, points);
    if (m_badges) {
        // The points are already in world space, so the badge layer must add no offset of its own.
        // They are worked out once here, so a button moved later would leave its badge behind.
        m_badges->SetPosition(0.0f, 0.0f);
        AddChild(m_badges.Get(), kBadgeZ);
    }

    // The repeated refresh picks up pool changes that reach the page without an update event, such
    // as new mail or a purchase.
    Schedule(
        kBadgeTimer, [this](float) { updateNumTip(); }, kBadgeSeconds);
    SendLogicPacket::ASKUINoticeData();

    const stage::Size window = stage::Stage::Shared().WindowSize();
    // The background is optional: if the sprite cannot be made, the problem is logged and the page
    // runs without it.
    if (stage::Sprite* background = LoadPvrCczImage::GetSingleton()->CreateSprite(kBackground)) {
        background->SetPosition(window.width / 2.0f, window.height / 2.0f);
        // Doubles the image around the window's centre, so a 480 by 320 picture covers 960 by 640.
        background->SetScale(2.0f);
        AddChild(background, kBackgroundZ);
    } else {
        GAME_LOG(0, "main page: %s is missing", kBackground);
    }
}

void MainPageUIView::playEffects() {
    // Clears the earlier pieces first, so that a second call does not stack new copies on top of
    // them in this node.
    if (m_effectsNode) m_effectsNode->RemoveAllChildren(true);
    const stage::Size window = stage::Stage::Shared().WindowSize();
    for (int i = 0; i < kArmatureCount; ++i) {
        const Armature& city = kCity[i];
        // The title hangs on the view itself, so clearing the effects node does not remove it.
        // Without this test a second call would add another title.
        if (i == kTitleIndex && m_armatures[i]) continue;  // one title per view
        // If the effects node is not bound, its rows get a null parent and are skipped, while the
        // rows placed on the view are still built.
        stage::Node* parent = city.onView ? static_cast<stage::Node*>(this) : m_effectsNode.Get();
        stage::Skeleton* armature = stage::Skeleton::Create(city.name);
        if (!armature || !parent) {
            // The slot is emptied so that it does not go on naming a piece from an earlier call.
            // One missing piece does not stop the rest of the city.
            m_armatures[i] = nullptr;
            if (!armature) GAME_LOG(0, "main page: no armature %s", city.name);
            continue;
        }
        float y = window.height / 2.0f;
        // Windows taller than 960 move the title further from the bottom: at 1136 the centre of
        // 568 becomes 624.8. At exactly 960 it stays at 480.
        if (i == kTitleIndex && window.height / 960.0f > 1.0f) y *= 1.1f;
        armature->SetPosition(window.width / 2.0f, y);
        armature->PlayIndex(static_cast<std::size_t>(city.movement));
        parent->AddChild(armature, city.z);
        m_armatures[i] = armature;
    }
}

// Counts the table rows whose required power the player has reached and whose id is not among the
// purchases. Missing mall data or a missing table gives 0.
int MainPageUIView::PowerMallCount() {
    const DataPool* pool = Pool();
    const MagicBookData* books = pool ? pool->getMagicBookData() : nullptr;
    const _POWERMALL_LOAD* mall = books ? books->getMallData() : nullptr;
    if (!mall) return 0;
    const DataBaseSystem* tables = DataBaseSystem::GetSingletonPtr();
    const DataBase* table = tables ? tables->GetDataBase(kPowerMallTable) : nullptr;
    if (!table) return 0;
    const PlayerData* player = OwnPlayer();
    // With no player the power is 0, so only rows that require 0 or less are counted.
    const std::int64_t power = player ? player->GetCombatPower() : 0;
    // The count comes from loaded data, so it is limited to the array's capacity before it bounds
    // the scan of m_purchases. A negative count becomes 0.
    const int owned = std::clamp(mall->m_purchaseCount, 0, _POWERMALL_LOAD::kPurchaseCapacity);
    int count = 0;
    for (int line = 0; line < table->GetRecordsNum(); ++line) {
        const DBRecord row = table->GetRecordByLineNum(line);
        // An unreadable row is skipped and does not end the count.
        if (!row) continue;
        // Stopping here relies on the rows being in rising order of column 1. With requirements of
        // 100, 500 and 900 and a power of 600, two rows are reached; if one of them is already
        // owned, the result is 1. An out-of-order high requirement would hide every row after it.
        if (static_cast<std::int64_t>(row.GetInt(1, 0)) > power) break;
        const int id = row.GetInt(0, 0);
        bool have = false;
        for (int i = 0; i < owned && !have; ++i) have = mall->m_purchases[i].m_value == id;
        if (!have) ++count;
    }
    return count;
}

// Recomputes the counts from the pool and writes them to the badge slots. It leaves the bag, hero
// and equipment slots alone, because onButtonBBCallback sets those when the drop-down opens or
// closes.
void MainPageUIView::updateNumTip() {
    // There are no badges until LayoutLoaded has created them, and there are none later if that
    // creation failed.
    if (!m_badges) return;
    DataPool* pool = Pool();
    if (!pool) return;

    const LoginDayData* days = pool->getLoginDayData();
    // This badge is a flag, not an amount: 1 when an award can be taken, otherwise 0.
    m_badges->setTipNum(kSlotSignIn, days && days->isCangetAward() ? 1 : 0);

    // The shop's VIP tab shows the same count.
    if (pool->getAchievementData()) m_badges->setTipNum(kSlotVip, SecretStoreUIView::VipGiftCount());

    // Set, never cleared by a refresh: a new view starts with it hidden.
    if (days && (days->isQianBox() || days->isQian())) m_badges->setTipNum(kSlotBless, 1);

    // Messages with status 0 count as unread. Each true test adds 1 and a null entry adds nothing,
    // so statuses 0, 1, 0 give 2. Without mail data the slot is set to 0.
    int unread = 0;
    if (const MailData* mails = pool->getMailData())
        for (const auto* message : mails->getMessageList()) unread += message && message->getStatus() == 0;
    m_badges->setTipNum(kSlotMail, unread);

    const MessageTipData* tips = pool->getMessageTipData();
    int tasks = tips ? tips->getTaskNum() : 0;
    // Guild tasks count only for a player in a guild: 3 own tasks and 2 guild tasks show 5 for a
    // member and 3 for anyone else.
    if (tips && HasOwnGuild()) tasks += tips->getTaskFactionNum();
    m_badges->setTipNum(kSlotTasks, tasks);
    m_badges->setTipNum(kSlotAchieve, tips ? tips->getAchieveNum() : 0);
    m_badges->setTipNum(kSlotDropDown, DropDownSum(NoticeCounts()));

    const FactionPoolData* guilds = pool->getFactionPoolData();
    m_badges->setTipNum(kSlotFaction, guilds ? guilds->getApplyCount() : 0);
    m_badges->setTipNum(kSlotPowerMall, PowerMallCount());
}

void MainPageUIView::UpdateStates(bool full) {
    if (!full) return;
    if (mMainNavg) {
        mMainNavg->onDataUpdate(true);
        mMainNavg->m_enabled = true;
    }
    if (mMainStatus) mMainStatus->onDataUpdate(true);
}

// Only a full update does any work. The call with false from LayoutLoaded returns at once, at a
// point where the badges do not exist yet.
void MainPageUIView::onDataUpdate(bool full) {
    if (!full) return;
    UpdateStates(true);
    if (mMainStatus) {
        mMainStatus->onDataUpdate(true);
        mMainStatus->SetLocalZ(kStatusZ);
    }
    if (mMainNavg) {
        mMainNavg->onDataUpdate(true);
        mMainNavg->m_enabled = true;
    }
    updateNumTip();
    guidFUNC();
}

// kGuideHooks decides which steps this page answers. Step 7, for example, leads to
// onButtonNiuDanCallback, just as a tap on that button does. The button handlers ignore their
// sender, so the guide can call them without a real button.
void MainPageUIView::guidFUNC() {
    guidelinesLayer::hostGuide(this, kGuideHooks, m_overlay);
}

// --- The feature buttons --------------------------------------------------------------------------

void MainPageUIView::onButtonRWCallback(stage::Node*) {
    SendLogicPacket::AskAchievement();
    // Set before the push, so the task screen finds the value whether the event is handled at once
    // or later.
    taskInfoUIView::CURRENT_LAYER_TYPE = 1;
    Push(GAME_EVENT_TASKINFO_SHOW);
    Click();
}

void MainPageUIView::onButtonCJCallback(stage::Node*) {
    SendLogicPacket::AskAchievement();
    Push(GAME_EVENT_ACHIEVEMENTVIEW_SHOW);
    Click();
}

void MainPageUIView::onButtonDLCallback(stage::Node*) {
    Push(GAME_EVENT_COLLECTION_ACTIVITY_SHOW);
    Click();
}

void MainPageUIView::onButtonHDCallback(stage::Node*) {
    Push(GAME_EVENT_NEWACTIVITY_SHOW);
    SendLogicPacket::AskHuoDong(static_cast<ASK_HUODONG_TYPE>(1));
    Click();
}

void MainPageUIView::onButtonVIPCallback(stage::Node*) {
    // This button and the CZ button open the same screen and differ only in this value, 2 here and
    // 3 there. It is set before the push so that the screen can read it when it opens.
    SecretStoreUIView::s_beginType = 2;
    Push(GAME_EVENT_SECRETSTORE_SHOW);
}

void MainPageUIView::onButtonCZCallback(stage::Node*) {
    SecretStoreUIView::s_beginType = 3;
    Push(GAME_EVENT_SECRETSTORE_SHOW);
}

void MainPageUIView::onButtonZLSCCallback(stage::Node*) {
    Push(GAME_EVENT_POWER_STORE_SHOW);
    Click();
}

void MainPageUIView::onButtonBBCallback(stage::Node*) {
    if (m_menuNode) m_menuNode->SetVisible(!m_menuNode->IsVisible());
    const std::vector<int> counts = NoticeCounts();
    // Read after the toggle, so it describes the new state. Without a menu node it is false and
    // the closed branch runs.
    const bool open = m_menuNode && m_menuNode->IsVisible();
    if (m_badges) {
        if (open) {
            // If the counts are not usable, the three slots keep what they showed before.
            if (counts.size() >= kNoticeKindsNeeded) {
                // Splits the closed button's sum over the three entries. Counts of {2, 1, 0, 9, 9,
                // 3} show 2 for the bag, 1 for heroes and 3 for equipment, which together make the
                // same 6.
                m_badges->setTipNum(kSlotBag, counts[kBagKind] + counts[kBagKind2]);
                m_badges->setTipNum(kSlotHeroes, counts[kHeroKind]);
                m_badges->setTipNum(kSlotEquip, counts[kEquipKind]);
            }
        } else {
            // The badges are children of the badge layer, not of the menu, so hiding the menu does
            // not hide them. They have to be set to 0 here.
            m_badges->setTipNum(kSlotBag, 0);
            m_badges->setTipNum(kSlotHeroes, 0);
            m_badges->setTipNum(kSlotEquip, 0);
            m_badges->setTipNum(kSlotDropDown, DropDownSum(counts));
        }
    }
    Click(9);
}

void MainPageUIView::onButtonCKCallback(stage::Node*) {
    Push(GAME_EVENT_BAGOWN_SHOW);
    Click();
}

void MainPageUIView::onButtonJLCallback(stage::Node*) {
    // The argument has the same value as kHeroKind, the kind whose count this button's badge
    // shows. The equipment button does the same with 5, the value of kEquipKind.
    SendLogicPacket::ASKClearUINoticeData(1);
    if (DataPool* pool = Pool()) {
        // The pool carries the settings for the next screen, so both fields are written before the
        // event is pushed. Clearing pickHero drops any choice left from an earlier use.
        pool->pickHero = nullptr;
        pool->replaceType = 4;
    }
    Push(GAME_EVENT_HEROREPLACE_SHOW);
    Click();
}

void MainPageUIView::onButtonZBCallback(stage::Node*) {
    SendLogicPacket::ASKClearUINoticeData(5);
    if (DataPool* pool = Pool()) {
        pool->navgPage = 10;
        pool->equipListType = 0;
    }
    Push(GAME_EVENT_EQUIP_LIST_SHOW);
    Click();
}

void MainPageUIView::onButtonPHBCallback(stage::Node*) {
    Push(GAME_EVENT_MULTI_RANK_LIST_SHOW);
    Click();
}

void MainPageUIView::onButtonMBCallback(stage::Node*) {
    // The screen is asked for before its data is requested, so it must cope with opening before
    // the answer arrives.
    Push(GAME_EVENT_MAGIC_BOOK_GATE_SHOW);
    SendLogicPacket::ASKMagicBookData();
    Click();
}

void MainPageUIView::onButtonUSERCallback(stage::Node*) {
    Click();
}

void MainPageUIView::onButtonSERVICECallback(stage::Node*) {
    Click();
}

void MainPageUIView::onButtonMarketCallback(stage::Node*) {
    Push(GAME_EVENT_SECRETSTORE_SHOW);
    Click();
}

void MainPageUIView::onButtonNiuDanCallback(stage::Node*) {
    if (DataPool* pool = Pool()) pool->navgPage = -1;
    Push(GAME_EVENT_NIUDAN_SHOW);
    Click();
}

void MainPageUIView::onButtonYouXiangCallback(stage::Node*) {
    Push(GAME_EVENT_MESSAGE_SHOW);
    Click();
}

void MainPageUIView::onButtonGongHuiCallback(stage::Node*) {
    // The choice is made at each tap, so joining or leaving a guild changes the target as soon as
    // the pool data does.
    Push(HasOwnGuild() ? GAME_EVENT_FACTION_MAINUI_SHOW : GAME_EVENT_FACTION_JOIN_SHOW);
}

void MainPageUIView::onButtonLianJinCallback(stage::Node*) {
    const int required = MainNavgView::UnlockLevel(kFactoryLine, kFactoryDefaultLevel);
    const PlayerData* player = OwnPlayer();
    // With no player the level is 0, which keeps the feature locked whenever a positive level is
    // required.
    const int level = player ? player->GetLevel() : 0;
    // The required level itself is enough: with 20 required, level 19 gets the tip with the number
    // filled in, and level 20 opens the screen.
    if (level < required) {
        if (EventSystem* events = EventSystem::GetSingletonPtr())
            events->PushEvent(GAME_EVENT_TIP_UPDATA,
                              {TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(kLockedText, 1), required)});
    } else {
        // Cleared before the request and the push, so the screen does not open with a factory left
        // from an earlier visit.
        if (DataPool* pool = Pool()) pool->visitFactory = nullptr;
        SendLogicPacket::ASKGoldFactory(0, X_GUID());
        Push(GAME_EVENT_GOLDFACTORY_SHOW);
    }
    Click();
}

void MainPageUIView::onButtonHeChengCallback(stage::Node*) {
    Push(GAME_EVENT_COMPOSE_SHOW);
    if (DataPool* pool = Pool()) pool->composeType = 0;
    Click();
}

void MainPageUIView::onButtonJingLingWangCallback(stage::Node*) {
    Push(GAME_EVENT_ACTIVITY_QIYU_DAOZEI_SHOW);
    Click();
}

// Serves guide step 91, whose overlay calls it directly.
void MainPageUIView::onButtonJumpToAdventureUI(stage::Node*) {
    Push(GAME_EVENT_ADVENTURE_SHOW);
    Click();
}

// Shared by guide steps 95, 99 and 103.
void MainPageUIView::onButtonJumpToActivityQiYuUI(stage::Node*) {
    Push(GAME_EVENT_ACTIVITY_QIYU_SHOW);
    Click();
}

stage::LayoutReader::Factory MainPageUIViewLoader::loader() {
    // The lambda captures nothing, so the factory can be stored and called at any time. The cast
    // fixes its return type as the general node pointer.
    return [] { return static_cast<stage::Node*>(MainPageUIView::create()); };
}

// --- MainPageUI -----------------------------------------------------------------------------------

MainPageUI::MainPageUI() {
    m_layoutName = kLayoutFile;
}

// OnGameEvent acts on the first three of these ids. An id added there has to be registered here as
// well.
void MainPageUI::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_MAINPAGE_SHOW);
    m_careEvents.push_back(GAME_EVENT_MAINPAGE_UPDATA);
    m_careEvents.push_back(GAME_EVNET_GUIDE_SHOW);
    m_careEvents.push_back(GAME_EVENT_CHATMESSAGE_UPDATA);
}

void MainPageUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // The chat update is registered and ignored.
    if (TakeScreenEvent(event, {GAME_EVENT_MAINPAGE_SHOW, GAME_EVENT_MAINPAGE_UPDATA, kNoEvent})) return;
    // TakeGuideStep runs only for the guide event, because the id is tested first. The page is
    // shown or refreshed only if that call accepts the step.
    if (event->define->id == GAME_EVNET_GUIDE_SHOW && TakeGuideStep(event)) ShowOrRefresh();
}

void MainPageUI::OnCreate() {
    // Builds the view from the layout, with the class name telling the reader which type to make.
    // UpData relies on this being a MainPageUIView.
    BuildView([] { return BaseView::CreateFromLayout<MainPageUIView>(kLayoutFile, kViewClass); });
}

void MainPageUI::UpData() {
    // The check must stay ahead of the cast, which is unchecked and assumes that m_view holds the
    // view built in OnCreate.
    if (!CanRefresh()) return;
    static_cast<MainPageUIView*>(m_view)->onDataUpdate(true);
}
