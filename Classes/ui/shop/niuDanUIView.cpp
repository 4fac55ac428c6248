// The recruiting lottery: binding, the tabs and draws, the refresh, the result overlay, the controls
// and the tutorial steps.
#include "niuDanUIView.h"

#include <algorithm>
#include <cstdio>

#include "DataPool.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "GuideData.h"
#include "LoadPvrCczImage.h"
#include "PlayerData.h"
#include "RecruitData.h"
#include "SelfBagData.h"
#include "SendPacket.h"
#include "ShopLookups.h"
#include "SoundSystem.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "UISystem.h"
#include "battle/AnimationeEffects.h"
#include "main/PlayerScreenKit.h"
#include "shop/SecretStoreUIView.h"
#include "stage/Actions.h"
#include "stage/Animation.h"
#include "stage/Layer.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"

namespace {

namespace act = stage::act;
using playerscreen::UiText;

// Runs a lottery screen from the press of a draw button to the reveal of what came out. A press
// locks the controls, records kind and method and sends the request; the result event leads to
// OnTip, which plays a skeleton and then has the overlay built from the recruit store. The
// overlay's buttons either free the controls or repeat the recorded draw. A timer frees them when
// no result comes. The controller at the end turns game events into these calls and opens or
// refreshes the view.
constexpr const char* kSourceFile = "jni/../../Classes/ui/niuDanUIView";
constexpr const char* kResultArmatureFile = "yaojiangji/yaojiangji.ExportJson";
constexpr const char* kMarkerArmatureFile = "niudantexiao/niudantexiao.ExportJson";
constexpr const char* kDrawWaitTimer = "drawWait";
constexpr const char* kPresentTimer = "present";

constexpr int kHeroTable = 1;
constexpr int kEquipTable = 5;
constexpr int kHeroNameCell = 2, kHeroQualityCell = 5, kHeroArtCell = 50;
constexpr int kEquipNameCell = 1, kEquipIconCell = 3, kEquipQualityCell = 37;

// UI texts.
constexpr int kTabTexts[3] = {24124, 24125, 13316};
constexpr int kCostCaptionText = 14017;
// Entry i fills the label named by kCostValueNames[i], so the two lists must keep the same order.
// The gem costs in the result overlay reuse entries 1 to 4.
constexpr int kCostValueTexts[6] = {28222, 28223, 28224, 28226, 28227, 28225};
constexpr int kHeroTicketText = 14004, kEquipTicketText = 14010;
constexpr int kTitleText = 14015, kOkText = 14013, kAgainOneText = 14014, kAgainTenText = 14016;
constexpr int kLeftText = 14018;
constexpr int kHeroGemCostOne = 28223, kEquipGemCostOne = 28226;
constexpr int kHeroGemCostTen = 28224, kEquipGemCostTen = 28227;

// These names are matched exactly against the layout's member names, and the index found is the
// slot in the member array: "xiaoHao3" becomes m_costCaptions[3].
constexpr const char* kCostCaptionNames[6] = {"xiaoHao",  "xiaoHao1", "xiaoHao2",
                                              "xiaoHao3", "xiaoHao4", "xiaoHao5"};
constexpr const char* kCostValueNames[6] = {"xiaoHaoChange",  "xiaoHao1Change", "xiaoHao2Change",
                                            "xiaoHao3Change", "xiaoHao4Change", "xiaoHao5Change"};
constexpr const char* kTabCaptionNames[3] = {"zhaoHuanJL", "qiFuZB", "chongZhi"};
constexpr const char* kTabButtonNames[3] = {"onButtonZHJL", "onButtonQFZB", "onButtonCZ"};
constexpr const char* kDrawButtonNames[6] = {"onButtonJL1", "onButtonJL2", "onButtonJL3",
                                             "onButtonZB1", "onButtonZB2", "onButtonZB3"};

// The grid's rows: entries from `first` on start at x = W * x0 in steps of W / 4, at these heights.
struct GridRow {
    std::size_t first;
    float x0;
    float equipY;
    float heroY;
};
// The rows take 4, 4 and 2 entries. The last one starts at 3/8, so its two cells stand at 3/8 and
// 5/8 of the width, centred under the fuller rows. Rows must stay in rising order of `first` for
// the search in buildGrid.
constexpr GridRow kGridRows[3] = {
    {0, 1.0f / 8, 0.7933f, 0.7403f}, {4, 1.0f / 8, 0.5492f, 0.4992f}, {8, 3.0f / 8, 0.3052f, 0.2602f}};

// Pairs tutorial steps with the handlers of the buttons they concern. Steps 11 and 28 are listed
// without a handler, and steps 10 and 27 need the OK button, which exists only while a result
// overlay is up.
constexpr guidelinesLayer::Hook<niuDanUIView> kGuideHooks[] = {
    {8, &niuDanUIView::onButtonQFZB},
    {9, &niuDanUIView::onButtonZB1},
    {10, &niuDanUIView::onButtonOK},
    {27, &niuDanUIView::onButtonOK},
    {11, nullptr},
    {28, nullptr},
    {12, &niuDanUIView::onButtonJumpToTeamList},
    {29, &niuDanUIView::onButtonJumpToTeamList},
    {26, &niuDanUIView::onButtonJL1},
};

stage::Size Window() {
    return stage::Stage::Shared().WindowSize();
}

DataPool* Pool() {
    return DataPool::GetSingletonPtr();
}

const RecruitData* Recruit() {
    const DataPool* pool = Pool();
    return pool ? pool->getRecruitData() : nullptr;
}

// A missing pool or bag reads as no tickets, which also takes the marker off that ticket's tab.
int TicketCount(int tableId) {
    const DataPool* pool = Pool();
    const SelfBagData* bag = pool ? pool->getSelfBagData() : nullptr;
    return bag ? bag->getItemNumByTableId(tableId) : 0;
}

// The guide step the tutorial store holds now (-1 without it).
int CurrentGuideStep() {
    const DataPool* pool = Pool();
    const GuideData* guide = pool ? pool->getGuideData() : nullptr;
    return guide ? guide->getCurStep() : -1;
}

// Steps 10 and 27 are hooked to onButtonOK. Its button is made in buildOverlay, so the ordinary
// refresh leaves these steps alone and the overlay hosts their guide itself.
bool PointsAtTheResult(int step) {
    return step == 10 || step == 27;
}

stage::TextLabel* Label(const std::string& text, float size, stage::Point at) {
    stage::TextLabel* label = stage::TextLabel::Create(text, niuDanUIView::kFont, size);
    label->SetPosition(at);
    return label;
}

// ContentSize leaves the node's own scale out, so layout sums use this instead: 100 by 80 at scale
// 1.5 gives 150 by 120.
stage::Size Scaled(const stage::Node& node) {
    const stage::Size size = node.ContentSize();
    return {size.width * node.ScaleX(), size.height * node.ScaleY()};
}

void SetText(stage::TextLabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

niuDanUIView::niuDanUIView() {
    TrackAs("niuDanUIView");
    stage::SkeletonCatalog& skeletons = stage::Stage::Shared().Skeletons();
    // Registered before any refresh or result can ask for these skeletons by name.
    skeletons.AddFile(kResultArmatureFile);
    skeletons.AddFile(kMarkerArmatureFile);
}

bool niuDanUIView::init() {
    if (!BaseView::init()) return false;
    if (LoadPvrCczImage* images = LoadPvrCczImage::GetSingletonPtr()) images->loadPvrCcz(kSheet, false);
    return true;
}

void niuDanUIView::OnExit() {
    // Gives back the sheet that init loaded; the two calls must name the same sheet.
    if (LoadPvrCczImage* images = LoadPvrCczImage::GetSingletonPtr()) images->removePvrCcz(kSheet);
    BaseView::OnExit();
}

// Turns a selector name from the layout into a call on this view; an unknown name gives an empty
// handler. The overlay's OK and Again buttons are not listed because buildOverlay sets their
// handlers directly.
stage::MenuButton::Handler niuDanUIView::ResolveSelector(const std::string& selector) {
    using Method = void (niuDanUIView::*)(stage::Node*);
    const std::pair<const char*, Method> handlers[] = {
        {"onButtonZHJL", &niuDanUIView::onButtonZHJL}, {"onButtonQFZB", &niuDanUIView::onButtonQFZB},
        {"onButtonCZ", &niuDanUIView::onButtonCZ},     {"onButtonJL1", &niuDanUIView::onButtonJL1},
        {"onButtonJL2", &niuDanUIView::onButtonJL2},   {"onButtonJL3", &niuDanUIView::onButtonJL3},
        {"onButtonZB1", &niuDanUIView::onButtonZB1},   {"onButtonZB2", &niuDanUIView::onButtonZB2},
        {"onButtonZB3", &niuDanUIView::onButtonZB3},
    };
    for (const auto& [name, method] : handlers)
        if (selector == name)
            return [this, method = method](stage::Node* sender) { (this->*method)(sender); };
    return {};
}

// Stores a named layout node in the matching member and returns what assignMember reports. A name
// that matches nothing gives false. Members may stay null, so the rest of the view tests them
// before use.
bool niuDanUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    for (int i = 0; i < 3; ++i) {
        if (name == kTabCaptionNames[i]) return assignMember(m_tabCaptions[i], node, kTabCaptionNames[i], f);
        if (name == kTabButtonNames[i]) return assignMember(m_tabButtons[i], node, kTabButtonNames[i], f);
    }
    for (int i = 0; i < 6; ++i) {
        if (name == kCostCaptionNames[i])
            return assignMember(m_costCaptions[i], node, kCostCaptionNames[i], f);
        if (name == kCostValueNames[i]) return assignMember(m_costValues[i], node, kCostValueNames[i], f);
        if (name == kDrawButtonNames[i]) return assignMember(m_drawButtons[i], node, kDrawButtonNames[i], f);
    }
    if (name == "hasShuMaDan") return assignMember(m_hasShuMaDan, node, "hasShuMaDan", f);
    if (name == "hasZhuangBeiShiTou")
        return assignMember(m_hasZhuangBeiShiTou, node, "hasZhuangBeiShiTou", f);
    if (name == "numLabel1") return assignMember(m_numLabel1, node, "numLabel1", f);
    if (name == "numLabel2") return assignMember(m_numLabel2, node, "numLabel2", f);
    if (name == "jingLingNode") return assignMember(m_jingLingNode, node, "jingLingNode", f);
    if (name == "zhuangBeiNode") return assignMember(m_zhuangBeiNode, node, "zhuangBeiNode", f);
    return false;
}

void niuDanUIView::LayoutLoaded() {
    for (int i = 0; i < 3; ++i) {
        if (m_tabCaptions[i]) {
            m_tabCaptions[i]->SetFontName(kFont);
            m_tabCaptions[i]->SetFontSize(22.0f);
            m_tabCaptions[i]->SetText(UiText(kTabTexts[i]));
        }
        if (m_tabButtons[i]) m_tabButtons[i]->SetScale(0.8f);
    }
    for (int i = 0; i < 6; ++i) {
        if (m_costCaptions[i]) {
            m_costCaptions[i]->SetFontName(kFont);
            m_costCaptions[i]->SetText(UiText(kCostCaptionText));
        }
        if (m_costValues[i]) m_costValues[i]->SetFontName(kFont);
    }
    for (stage::TextLabel* label : {m_hasShuMaDan.Get(), m_hasZhuangBeiShiTou.Get()})
        if (label) label->SetFontName(kFont);
    // Picks the opening page once the nodes are bound, since the selection acts on the tab buttons
    // and the two page nodes.
    selectTab(kHeroTab);
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->pauseAllEffects(true);
    // The sound starts a second after the layout is loaded, and the singleton is looked up again
    // then because it may have gone in between.
    ScheduleOnce(
        "panelSound",
        [](float) {
            if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playEffect(kPanelSound);
        },
        1.0f);
}

// Tab numbers run one ahead of the array index: tab 2 selects m_tabButtons[1] and unselects the
// other two. The page nodes follow, except for the recharge tab, which only moves the mark.
void niuDanUIView::selectTab(int tab) {
    m_tab = tab;
    for (int i = 0; i < 3; ++i) {
        if (!m_tabButtons[i]) continue;
        if (i + 1 == tab)
            m_tabButtons[i]->Select();
        else
            m_tabButtons[i]->Unselect();
    }
    if (tab == kRechargeTab) return;  // the pages stay as they were
    if (m_jingLingNode) m_jingLingNode->SetVisible(tab == kHeroTab);
    if (m_zhuangBeiNode) m_zhuangBeiNode->SetVisible(tab == kEquipTab);
}

void niuDanUIView::onButtonZHJL(stage::Node*) {
    selectTab(kHeroTab);
}

void niuDanUIView::onButtonQFZB(stage::Node*) {
    selectTab(kEquipTab);
}

void niuDanUIView::onButtonCZ(stage::Node*) {
    // Set before the event is pushed, so the value is in place whenever the store screen handles
    // it.
    SecretStoreUIView::s_beginType = 3;
    playerscreen::Push(GAME_EVENT_SECRETSTORE_SHOW);
    playerscreen::Click(0);
    selectTab(kRechargeTab);
}

void niuDanUIView::draw(int kind, int method) {
    // One draw per press: the controls stay off until its result (or a refusal) frees them.
    if (!m_controlsEnabled) return;
    // Kept for onButtonAgain, which repeats this pair, and for the cost row under the result.
    m_lastKind = kind;
    m_lastMethod = method;
    // Locking comes before sending: it clears m_controlsEnabled, so a second press returns at the
    // top of this method.
    touchNo();
    sendDraw(kind, method);
    playerscreen::Click(kind == kEquipKind ? 9 : 0);
}

// Sends the request without looking at m_controlsEnabled, so that onButtonAgain can use it while
// the controls are still locked. Callers must have locked them first.
void niuDanUIView::sendDraw(int kind, int method) {
    // A refusal answers with a tip only: without a result the controls come back after a while.
    ScheduleOnce(
        kDrawWaitTimer,
        [this](float) {
            // With a skeleton or overlay on screen the result did arrive, and its own buttons will
            // free the controls.
            if (!m_overlay && !m_resultArmature) touchYes();
        },
        kDrawWaitSeconds);
    SendLogicPacket::ASKHeroCard(static_cast<EM_ERCRUIT_TYPE>(kind),
                                 static_cast<EM_RECRUIT_METHOD_TYPE>(method));
}

void niuDanUIView::onButtonOK(stage::Node*) {
    // The pressed button belongs to the overlay, so the sender may no longer exist after this call
    // and must not be used.
    removeOverlay();
    touchYes();
}

// Goes to sendDraw and not to draw, because the controls are still locked from the first draw and
// draw would return at once. The lock simply carries over to the repeated request.
void niuDanUIView::onButtonAgain(stage::Node*) {
    removeOverlay();
    // A negative value means there is no draw to repeat, so the screen is freed as with OK.
    if (m_lastKind < 0 || m_lastMethod < 0) {
        touchYes();
        return;
    }
    sendDraw(m_lastKind, m_lastMethod);
    playerscreen::Click(0);
}

void niuDanUIView::onButtonJumpToTeamList(stage::Node*) {
    playerscreen::Push(GAME_EVENT_HEROTEAMLIST_SHOW);
    playerscreen::Click(0);
}

void niuDanUIView::touchNo() {
    if (mMainNavg) mMainNavg->m_enabled = false;
    if (mMainStatus) mMainStatus->m_enabled = false;
    for (auto& button : m_tabButtons)
        if (button) button->SetEnabled(false);
    for (auto& button : m_drawButtons)
        if (button) button->SetEnabled(false);
    // Besides stopping draw, this flag keeps a data refresh from switching the navigation bar back
    // on in the middle of a draw.
    m_controlsEnabled = false;
}

void niuDanUIView::touchYes() {
    // Once the controls are free the wait is over; a timer left running could free them too early
    // during the next draw.
    Unschedule(kDrawWaitTimer);
    if (mMainNavg) mMainNavg->m_enabled = true;
    if (mMainStatus) mMainStatus->m_enabled = true;
    for (auto& button : m_tabButtons)
        if (button) button->SetEnabled(true);
    for (auto& button : m_drawButtons)
        if (button) button->SetEnabled(true);
    m_controlsEnabled = true;
    // Marks the current tab again after the enabling above, whatever that did to the button's
    // look. The range test protects the index: tabs 1 to 3 become slots 0 to 2.
    if (m_tab >= kHeroTab && m_tab <= kRechargeTab && m_tabButtons[m_tab - 1])
        m_tabButtons[m_tab - 1]->Select();
}

void niuDanUIView::onDataUpdate(bool) {
    if (mMainStatus) mMainStatus->onDataUpdate(true);
    if (mMainNavg) {
        mMainNavg->onDataUpdate(true);
        // A refresh can arrive while a draw is pending, so the bar is switched on only if the
        // controls are not locked.
        if (m_controlsEnabled) mMainNavg->m_enabled = true;
    }
    for (int i = 0; i < 6; ++i) SetText(m_costValues[i].Get(), UiText(kCostValueTexts[i]));
    PlayerData* player = playerscreen::OwnPlayer();
    // Without a player the costs are already filled in, but the counters, ticket texts, markers
    // and guide keep their earlier state.
    if (!player) return;
    // Draws left in the current round of ten: counter 0 gives 10, 7 gives 3, 19 gives 1 and 20
    // gives 10 again, so a counter from 0 up never shows 0.
    auto left = [](int counter) { return std::to_string(10 - counter % 10); };
    if (m_numLabel1) m_numLabel1->SetText(left(player->getRecruitNum1()));
    if (m_numLabel2) m_numLabel2->SetText(left(player->getRecruitNum2()));
    SetText(m_hasShuMaDan.Get(),
            TextFormat::Format(UiText(kHeroTicketText).c_str(), TicketCount(kHeroTicket)));
    SetText(m_hasZhuangBeiShiTou.Get(),
            TextFormat::Format(UiText(kEquipTicketText).c_str(), TicketCount(kEquipTicket)));
    refreshMarkers(player);
    // Steps that point at the result are hosted by buildOverlay, when their button exists.
    if (!PointsAtTheResult(CurrentGuideStep())) guideHook();
}

void niuDanUIView::refreshMarkers(PlayerData*) {
    // The first two tabs are marked while their tickets last; the third is marked at all times.
    const bool wanted[3] = {TicketCount(kHeroTicket) > 0, TicketCount(kEquipTicket) > 0, true};
    for (int i = 0; i < 3; ++i) {
        stage::TextLabel* caption = m_tabCaptions[i].Get();
        if (!wanted[i]) {
            if (m_markers[i]) m_markers[i]->RemoveFromParent(true);
            m_markers[i] = nullptr;
            continue;
        }
        // An existing marker is kept, so repeated refreshes neither stack markers nor restart the
        // animation.
        if (m_markers[i] || !caption || !caption->Parent()) continue;
        stage::Skeleton* marker = stage::Skeleton::Create(kMarkerArmature);
        if (!marker) continue;
        marker->PlayIndex(i == 2 ? 1 : 0);
        // The marker becomes a sibling of the caption, so the caption's position can be used
        // unchanged.
        marker->SetPosition(caption->Position());
        caption->Parent()->AddChild(marker, kMarkerZ);
        m_markers[i] = marker;
    }
}

void niuDanUIView::OnTip() {
    // The result is here, so the wait for it ends. The controls are locked again on the next line
    // because that wait may already have run out and freed them.
    Unschedule(kDrawWaitTimer);
    touchNo();
    const RecruitData* recruit = Recruit();
    const int count = recruit ? recruit->getCount() : 0;
    const int type = recruit ? recruit->getReturnType() : -1;
    // Only one or ten heroes or pieces of equipment can be shown: anything else frees the screen.
    if ((count != 1 && count != 10) || (type != kHeroKind && type != kEquipKind)) {
        GAME_LOG(0, "lottery: result of %d entries, type %d, is not shown", count, type);
        touchYes();
        return;
    }
    // A skeleton still on screen from an earlier result is kept and not added twice.
    if (!m_resultArmature) {
        if (stage::Skeleton* armature = stage::Skeleton::Create(kResultArmature)) {
            armature->PlayIndex(0);
            const stage::Size window = Window();
            armature->SetPosition(window.width / 2, window.height / 2);
            AddChild(armature, kResultArmatureZ);
            m_resultArmature = armature;
        }
    }
    // The overlay waits for the length of the animation: 90 frames at a rate of 60 would be 1.5
    // seconds. Without a skeleton the count is 0 and the delay is zero.
    const int frames = m_resultArmature ? m_resultArmature->CurrentFrames() : 0;
    ScheduleOnce(
        kPresentTimer, [this](float) { buildOverlay(); },
        static_cast<float>(frames) / stage::SkeletonCatalog::kFramesPerSecond);
}

void niuDanUIView::removeOverlay() {
    // Cancelled first, so a reveal still waiting cannot bring an overlay back after the removal.
    Unschedule(kPresentTimer);
    if (m_overlay) {
        m_overlay->RemoveAllChildren(true);
        m_overlay->RemoveFromParent(true);
        m_overlay = nullptr;
    }
    if (m_resultArmature) {
        m_resultArmature->RemoveFromParent(true);
        m_resultArmature = nullptr;
    }
}

// Reads result i from two parallel lists, the table ids and the copy counts. Each index is checked
// against its own list, so a short or missing list leaves that field at the Entry default.
niuDanUIView::Entry niuDanUIView::entryAt(std::size_t i) const {
    Entry entry;
    const RecruitData* recruit = Recruit();
    if (!recruit) return entry;
    const std::vector<int> ids = recruit->getTableID();
    const std::vector<int> copies = recruit->getNum();
    if (i < ids.size()) entry.tableId = ids[i];
    // Kinds 2 and 3 keep the earlier counts: past their end a result counts once.
    if (i < copies.size()) entry.copies = copies[i];
    return entry;
}

// Reads the recruit store again when the timer fires, so it shows what the store holds at that
// moment. Ten entries become a grid, anything else a single picture; OnTip has let through only
// counts of one and ten.
void niuDanUIView::buildOverlay() {
    const RecruitData* recruit = Recruit();
    if (!recruit) return;
    const int kind = recruit->getReturnType();
    const bool ten = recruit->getCount() == 10;
    // The result may be presented again while an overlay is up, so the old one is taken off before
    // m_overlay is overwritten.
    if (m_overlay) {
        m_overlay->RemoveAllChildren(true);
        m_overlay->RemoveFromParent(true);
    }
    const stage::Size window = Window();
    stage::Node* overlay = stage::Node::Create();
    overlay->SetPosition(0, 0);
    AddChild(overlay, kOverlayZ, kOverlayTag);
    m_overlay = overlay;
    if (stage::NineSlice* back = shopui::NineNamed("ZV_public_kong.png")) {
        back->SetPreferredSize(window);
        back->SetPosition(window.width / 2, window.height / 2);
        overlay->AddChild(back, kOverlayZ);
    }
    overlay->AddChild(stage::ColorLayer::Create(stage::Color4{0, 0, 0, 200}, window.width, window.height),
                      kOverlayZ);

    // A grid's first row reaches about 0.79 of the height, so its title moves up to 0.94; a single
    // result has room for it at 0.8.
    stage::TextLabel* title =
        Label(UiText(kTitleText), 32, {window.width / 2, window.height * (ten ? 15.0f / 16 : 4.0f / 5)});
    if (ten) title->SetColor(stage::Color3{255, 215, 0});
    overlay->AddChild(title, kOverlayZ + 2);

    stage::MenuButton* ok = shopui::ButtonNamed("ZV_Public_Btn_Common.png", "ZV_Public_Btn_Common_Sel.png");
    stage::MenuButton* again =
        shopui::ButtonNamed("ZV_Public_Btn_Com_Yellow.png", "ZV_Public_Btn_Com_Yellow_Sel.png");
    // The menu is built only when both buttons exist, since each is placed from the same measured
    // width.
    if (ok && again) {
        ok->SetSelectorName("onButtonOK");
        ok->SetHandler([this](stage::Node* sender) { onButtonOK(sender); });
        again->SetSelectorName("onButtonAgain");
        again->SetHandler([this](stage::Node* sender) { onButtonAgain(sender); });
        // With an OK button 200 wide the centres lie at -120 and 120, which leaves 40 between two
        // buttons of equal width.
        const float half = ok->ContentSize().width / 2;
        ok->SetPosition(-(half + 20), 0);
        again->SetPosition(20 + half, 0);
        stage::Menu* menu = stage::Menu::Create({ok, again});
        // The buttons are placed relative to this point, while their captions are children of the
        // overlay and add it themselves: a menu at x 480 with OK at -120 puts that caption at 360.
        const stage::Point at{window.width / 2, window.height / (ten ? 7.0f : 6.0f)};
        menu->SetPosition(at);
        overlay->AddChild(menu, kOverlayZ + 3);
        // Captions beside the menu, not in it, so a tap on a caption reaches its button.
        overlay->AddChild(Label(UiText(kOkText), 24, {at.x + ok->Position().x, at.y}), kOverlayZ + 4);
        overlay->AddChild(
            Label(UiText(ten ? kAgainTenText : kAgainOneText), 24, {at.x + again->Position().x, at.y}),
            kOverlayZ + 4);
    } else {
        GAME_LOG(0, "lottery: no pictures for the result buttons");
    }

    if (ten)
        buildGrid(overlay, kind);
    else
        buildSingle(overlay, kind);

    if (PointsAtTheResult(CurrentGuideStep())) {
        // The old guide host is removed and its pointer cleared before hooking, so the guide is
        // set up afresh now that the OK button exists.
        RemoveChildByTag(guidelinesLayer::kHostTag, true);
        m_guide = nullptr;
        guideHook();
    }
}

void niuDanUIView::buildSingle(stage::Node* parent, int kind) {
    const stage::Size window = Window();
    stage::Node* result = stage::Node::Create();
    result->SetPosition(window.width / 2, window.height / 2);
    // Starts at nothing, overshoots to 1.2 and settles at 1, taking 0.4 seconds. The cost row goes
    // to the parent instead, so it does not grow along.
    result->SetScale(0.0f);
    result->RunAction(act::Sequence({act::ScaleTo(0.2f, 1.2f), act::ScaleTo(0.2f, 1.0f)}));
    parent->AddChild(result, kOverlayZ + 1);
    addEntry(result, kind, entryAt(0), false);
    addCostRow(parent, kind, m_lastMethod, false);
}

void niuDanUIView::buildGrid(stage::Node* parent, int kind) {
    const stage::Size window = Window();
    const stage::Point origin = stage::Stage::Shared().VisibleOrigin();
    std::vector<stage::Node*> cells;
    for (std::size_t i = 0; i < 10; ++i) {
        // The last row whose first entry is not past i wins. For i = 9 that is the row starting at
        // 8, so x is 3/8 + 1/4 = 5/8 of the width.
        const GridRow* row = &kGridRows[0];
        for (const GridRow& r : kGridRows)
            if (i >= r.first) row = &r;
        stage::Node* cell = stage::Node::Create();
        const float x = origin.x + window.width * (row->x0 + 0.25f * static_cast<float>(i - row->first));
        // Hero pictures in the grid stand on the cell's origin while equipment is centred on it,
        // so the hero rows use lower heights.
        const float y = origin.y + window.height * (kind == kEquipKind ? row->equipY : row->heroY);
        cell->SetPosition(x, y);
        cell->SetScale(0.0f);
        parent->AddChild(cell, kOverlayZ + 1);
        addEntry(cell, kind, entryAt(i), true);
        cells.push_back(cell);
    }
    // The cells pop up one after another, 0.2 seconds apart: the first starts at once, the tenth
    // after 1.8 seconds and is done at 2.3.
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i]->RunAction(act::Sequence(
            {act::Delay(0.2f * static_cast<float>(i)), act::ScaleTo(0.2f, 1.2f), act::ScaleTo(0.3f, 1.0f)}));
    addCostRow(parent, kind, m_lastMethod, true);
}

// Draws one result around the cell's origin: picture, copies badge, stars and name. The picture's
// branch sets `size` and `bottom`, and all that follows is placed from them. Without a table row
// there is no picture or name, and both values stay 0.
void niuDanUIView::addEntry(stage::Node* cell, int kind, const Entry& entry, bool grid) {
    const bool equip = kind == kEquipKind;
    const DBRecord row = TableRowByKey(equip ? kEquipTable : kHeroTable, entry.tableId);
    if (!row) GAME_LOG(0, "lottery: result %d has no table row", entry.tableId);
    const int quality = row.GetInt(equip ? kEquipQualityCell : kHeroQualityCell, 0);

    // The picture: its scaled size and the y of its bottom edge in the cell.
    stage::Sprite* picture = nullptr;
    stage::Size size{};
    float bottom = 0;
    if (equip) {
        picture = row ? shopui::SpriteNamed(row.GetText(kEquipIconCell, "")) : nullptr;
        if (picture) {
            picture->SetScale(grid ? 1.0f : 1.5f);
            cell->AddChild(picture, 20);
            std::string frameName;
            GameHelper::getItemFrameColor(quality, frameName);
            if (stage::Sprite* frame = shopui::SpriteNamed(frameName.c_str())) {
                // The frame takes the picture's scale, so it fits both in the grid and at the
                // larger single size.
                frame->SetScale(picture->ScaleX());
                cell->AddChild(frame, 21);
            }
            size = Scaled(*picture);
            bottom = -size.height / 2;
        }
    } else {
        picture = row ? shopui::SpriteNamed((std::string("zhp_") + row.GetText(kHeroArtCell, "")).c_str())
                      : nullptr;
        if (picture) {
            if (grid) {
                picture->SetScale(0.38f);
                // Anchored at its foot, the picture stands on the origin, which is why its bottom
                // is 0 here and half its height lower when shown alone.
                picture->SetAnchor({0.5f, 0.0f});
            }
            cell->AddChild(picture, 20);
            size = Scaled(*picture);
            bottom = grid ? 0.0f : -size.height / 2;
            // In the grid the base sits a little below the feet: a scaled height of 200 puts it at
            // -18.
            const float groundY = grid ? bottom - 0.09f * size.height : bottom;
            GameHelper::addHeroSubbase(cell, {0.0f, groundY}, quality, 0, -1, {0.5f, 0.0f},
                                       grid ? 0.7f : 1.0f);
        }
    }
    const float lower = equip || grid ? 0.07f * size.height : 0.0f;  // the extra drop below the picture

    if (picture && entry.copies > 1) {
        char name[48];
        // Five copies ask for ZV_niuDan_crit5.png. The longest name a 32-bit count can give needs
        // 29 bytes with its end mark, so it fits the buffer.
        std::snprintf(name, sizeof name, "ZV_niuDan_crit%d.png", entry.copies);
        if (stage::Sprite* badge = shopui::SpriteNamed(name)) {
            const stage::Size b = badge->ContentSize();
            const float scale = badge->ScaleX();
            // The badge goes to the picture's lower right for equipment. A 150 by 150 picture with
            // an unscaled 70 by 40 badge gives x = 75 - 20 = 55 and y = 10 - 75 = -65. Grid heroes
            // need no drop, as their bottom is already at 0.
            float x = 0;
            float y = b.height * 0.25f * scale;
            if (equip) {
                x = size.width / 2 - b.width / 3.5f * scale;
                y -= size.height / 2;
            } else if (grid) {
                x = size.width / 2 - b.width / 2.2f * scale;
            } else {
                x = b.width * scale / 2;
                y -= size.height / 2;
            }
            badge->SetPosition(x, y);
            cell->AddChild(badge, 30);
        }
    }

    // Stays 0 when the star picture is missing, so the stars and the name move closer to the
    // picture.
    float starHeight = 0;
    if (const stage::Sprite* star = stage::Sprite::CreateFromFile("ZV_star.png"))
        starHeight = star->ContentSize().height;  // measured only: the release pool takes it
    // For a centred equipment picture 150 high with stars 20 high: -75 - 2 - 10 - 10.5 = -97.5.
    GameHelper::addStarToHeroOrItem(cell, {0.0f, bottom - 2.0f - starHeight / 2 - lower}, quality, 1);

    if (row) {
        stage::TextLabel* name =
            Label(row.GetText(equip ? kEquipNameCell : kHeroNameCell, ""), 25, {0.0f, 0.0f});
        GameHelper::setFontColor(name, quality);
        const float gap = grid ? starHeight / 2 : starHeight;
        // Placed only now because its height has to be measured first. With the same picture shown
        // alone and a name 30 high: -75 - 12 - 20 - 15 - 10.5 = -132.5.
        name->SetPosition(0.0f, bottom - 12.0f - gap - name->ContentSize().height / 2 - lower);
        cell->AddChild(name, 30);
    }
    // The height goes in unscaled, since addGlow multiplies it by the icon's scale itself.
    if (picture && !grid) addGlow(picture, picture->ContentSize().height);
}

void niuDanUIView::addGlow(stage::Node* icon, float iconHeight) {
    const float rise = iconHeight * icon->ScaleY();
    // The 0.4 second wait equals the pop-up time in buildSingle, so the glow begins when the
    // picture has settled. Calling this for each sequence gives each one its own action objects.
    auto fadeIn = [] { return std::vector<stage::Action*>{act::Delay(0.4f), act::FadeIn(0.5f)}; };
    auto sequence = [&](std::vector<stage::Action*> tail) {
        std::vector<stage::Action*> steps = fadeIn();
        steps.insert(steps.end(), tail.begin(), tail.end());
        return act::Sequence(steps);
    };
    stage::Sprite* glow = shopui::SpriteNamed("ZV_1111.png");
    if (!glow) return;
    glow->SetAnchor({0.5f, 0.0f});
    glow->SetPosition(icon->ContentSize().width / 2, 0.0f);
    // Starts invisible, so nothing shows during the wait and the fade-in has something to do. The
    // ring, shine and sparks start the same way.
    glow->SetOpacity(0);
    icon->AddChild(glow, 30);
    // Fully visible after 0.9 seconds, held until 2.4 and gone at 2.9.
    glow->RunAction(sequence({act::Delay(1.5f), act::FadeOut(0.5f)}));
    // The bottom centre in the glow's own coordinates, as the parts that use it are children of
    // the glow and not of the icon.
    const stage::Point foot{glow->ContentSize().width / 2, 0.0f};

    if (stage::Sprite* ring = shopui::SpriteNamed("ZV_quan_0.png")) {
        ring->SetScale(1.0f, 0.5f);
        ring->SetPosition(foot);
        ring->SetOpacity(0);
        glow->AddChild(ring);
        stage::Animation* frames = AnimationeEffects::GainAnimationPvrCcz(kSheet, 0.1f, 0, -1, -1);
        // Without an animation the ring still fades in and straight out again, so it does not stay
        // on the picture.
        if (frames) {
            frames->SetRestoreOriginalFrame(true);
            ring->RunAction(sequence({act::Animate(frames), act::FadeOut(0.5f)}));
        } else {
            GAME_LOG(0, "animation");
            ring->RunAction(sequence({act::FadeOut(0.5f)}));
        }
    }
    if (stage::Sprite* shine = shopui::SpriteNamed("ZV_3333.png")) {
        shine->SetPosition(foot);
        shine->SetOpacity(0);
        glow->AddChild(shine);
        shine->RunAction(sequence({act::Delay(1.5f), act::FadeOut(0.5f)}));
    }
    // The early spark climbs from 0.9 to 1.9 seconds and is gone at 2.4. The late one runs half a
    // second behind and ends at 2.9 together with the glow.
    for (const bool late : {true, false}) {
        stage::Sprite* spark = shopui::SpriteNamed("ZV_4444.png");
        if (!spark) continue;
        spark->SetPosition(foot);
        spark->SetOpacity(0);
        glow->AddChild(spark);
        std::vector<stage::Action*> tail;
        if (late) tail.push_back(act::Delay(0.5f));
        tail.push_back(act::MoveBy(1.0f, {0.0f, rise}));
        tail.push_back(act::FadeOut(0.5f));
        spark->RunAction(sequence(tail));
    }
}

void niuDanUIView::addCostRow(stage::Node* parent, int kind, int method, bool grid) {
    PlayerData* player = playerscreen::OwnPlayer();
    if (!player) return;
    // For a single result the price depends on the recorded draw. If that draw was of another
    // kind, had method 2 or is unknown, no row is shown.
    if (!grid && (m_lastKind != kind || method == 2 || method < 0)) return;
    const bool equip = kind == kEquipKind;
    // Ten results are priced in gems, and so is a single one drawn with method 1. A remaining
    // single draw shows the ticket icon of its kind, "X1" and the tickets left.
    const bool gems = grid || method == 1;
    const char* iconName = gems    ? "ZV_MStatusSp_Gem.png"
                           : equip ? "ZV_zhuangBeiShiTou.png"
                                   : "ZV_MStatusSp_Egg.png";
    std::string value = "X1";
    if (gems)
        value = UiText(grid ? (equip ? kEquipGemCostTen : kHeroGemCostTen)
                            : (equip ? kEquipGemCostOne : kHeroGemCostOne));
    std::string held;
    if (gems)
        GameHelper::getNumber(held, player->GetGem());
    else
        held = std::to_string(TicketCount(equip ? kEquipTicket : kHeroTicket));

    const stage::Size window = Window();
    stage::Sprite* icon = shopui::SpriteNamed(iconName);
    if (!icon) return;
    // Lies below the buttons: on a window 640 high the row is at about 58 under a menu at 91 for
    // ten, and at 71 under 107 for one.
    icon->SetPosition(window.width / 2, window.height / (grid ? 11.0f : 9.0f));
    parent->AddChild(icon, kOverlayZ + 2);
    const stage::Size size = Scaled(*icon);
    stage::TextLabel* caption =
        Label(UiText(kCostCaptionText), 18, {icon->Position().x - size.width / 2, icon->Position().y});
    // The caption ends at the icon's left edge and the amount begins at its right edge, so longer
    // texts grow outwards and not over the icon.
    caption->SetAnchor({1.0f, 0.5f});
    parent->AddChild(caption, kOverlayZ + 2);
    stage::TextLabel* amount = Label(value, 18, {icon->Position().x + size.width / 2, icon->Position().y});
    amount->SetAnchor({0.0f, 0.5f});
    parent->AddChild(amount, kOverlayZ + 2);
    parent->AddChild(
        Label(UiText(kLeftText) + held, 18, {icon->Position().x, icon->Position().y - size.height}),
        kOverlayZ + 2);
}

// Called by onDataUpdate for ordinary steps and by buildOverlay for the two steps that need the
// result on screen.
void niuDanUIView::guideHook() {
    guidelinesLayer::hostGuide(this, kGuideHooks, m_guide);
}

// --- niuDanUI -------------------------------------------------------------------------------------

niuDanUI::niuDanUI() {
    m_layoutName = kGuideName;
    m_mutexGroup = 0;
}

void niuDanUI::CareEvent() {
    // An event handled in OnGameEvent must be listed here as well; the first three are those
    // passed to TakeScreenEvent.
    for (GAME_EVENT_ID id : {GAME_EVENT_NIUDAN_SHOW, GAME_EVENT_NIUDAN_UPDATA, GAME_EVENT_NIUDAN_CLOSE,
                             GAME_EVENT_NIUDAN_TOUCH, GAME_EVENT_ITEM_BABY_TIPS, GAME_EVNET_GUIDE_SHOW})
        m_careEvents.push_back(id);
}

void niuDanUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // The show, update and close events end here once taken, so the switch deals with the other
    // three.
    if (TakeScreenEvent(event, {GAME_EVENT_NIUDAN_SHOW, GAME_EVENT_NIUDAN_UPDATA, GAME_EVENT_NIUDAN_CLOSE}))
        return;
    auto* view = static_cast<niuDanUIView*>(m_view);
    switch (event->define->id) {
        case GAME_EVENT_NIUDAN_TOUCH:
            // Frees the controls from outside the view, but only while the screen is shown and its
            // view exists.
            if (m_isShow && view) view->touchYes();
            break;
        case GAME_EVENT_ITEM_BABY_TIPS:
            if (m_isShow && view) view->OnTip();
            break;
        case GAME_EVNET_GUIDE_SHOW:
            // Needs no shown view, unlike the two cases above, since this call can also open the
            // screen.
            if (TakeGuideStep(event)) ShowOrRefresh();
            break;
        default:
            break;
    }
}

void niuDanUI::OnCreate() {
    // The layout's nodes and selectors reach the view through BindMember and ResolveSelector, so
    // names in the layout must match the lists there.
    BuildView([] { return BaseView::CreateFromLayout<niuDanUIView>(kLayoutFile, kViewClass); });
}

void niuDanUI::UpData() {
    if (!CanRefresh()) return;
    static_cast<niuDanUIView*>(m_view)->onDataUpdate(true);
}
