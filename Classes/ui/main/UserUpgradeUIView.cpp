// The level-up pop-up: binding, the texts and animations, the tutorial step and the confirm.
#include "UserUpgradeUIView.h"

#include "DataPool.h"
#include "EventSystem.h"
#include "GuideData.h"
#include "SoundSystem.h"
#include "UISystem.h"
#include "UtilTools.h"
#include "guidelinesLayer.h"
#include "stage/Actions.h"

namespace {

// Shows the level-up pop-up and handles its confirm. The controller turns game events into
// creating or refreshing the view; the layout reader then binds the named nodes and buttons, and
// LayoutLoaded fills the texts and starts the animations through onDataUpdate. A later refresh
// goes through UpData to the same onDataUpdate. The confirm leaves by events alone: it pushes the
// close event, which the controller itself listens for, and updates the shared DataPool.
constexpr const char* kSourceFile = "jni/../../Classes/ui/UserUpgradeUIView";
// The tutorial steps handed to hostGuide for this pop-up.
constexpr int kGuideSteps[] = {23, 40, 71};

std::string UiText(int id) {
    return UtilTools::GET_TEXT_FROM_LANG(id, 1);
}

}  // namespace

UserUpgradeUIView::UserUpgradeUIView() {
    TrackAs("UserUpgradeUIView");
}

stage::MenuButton::Handler UserUpgradeUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onButtonSurewin") return [this](stage::Node* sender) { onButtonSurewin(sender); };
    // An empty handler tells the caller that the name belongs to no button of this view.
    return {};
}

// Looks the name up in three tables, one per node type, because assignMember needs a slot of the
// right type. The tables hold addresses of this object's members, so they are built on each call.
// A new layout member needs an entry here or it stays null.
bool UserUpgradeUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    const std::pair<const char*, stage::Ptr<stage::Node>*> nodes[] = {
        {"_nodeAward", &m_nodeAward}, {"_nodeBg", &m_nodeBg}, {"_nodeStar", &m_nodeStar}};
    for (const auto& [member, slot] : nodes)
        if (name == member) return assignMember(*slot, node, member, f);
    const std::pair<const char*, stage::Ptr<stage::TextLabel>*> labels[] = {
        {"ExpTxt", &m_ExpTxt}, {"GoldTxt", &m_GoldTxt}, {"btnTxt4", &m_btnTxt4}, {"AwardTxt", &m_AwardTxt}};
    for (const auto& [member, slot] : labels)
        if (name == member) return assignMember(*slot, node, member, f);
    const std::pair<const char*, stage::Ptr<stage::Sprite>*> sprites[] = {
        {"effwin", &m_effwin},
        {"HeroLeft", &m_HeroLeft},
        {"HeroCenter", &m_HeroCenter},
        {"HeroCenter2", &m_HeroCenter2},
        {"HeroRight", &m_HeroRight},
        {"HeroRight2", &m_HeroRight2},
        {"win0", &m_win0},
        {"win1", &m_win1},
        {"winSun0", &m_winSun0},
        {"winSun1", &m_winSun1},
        {"upgradeStar0", &m_upgradeStar0},
        {"upgradeStar1", &m_upgradeStar1},
        {"upgradeStar2", &m_upgradeStar2},
    };
    for (const auto& [member, slot] : sprites)
        if (name == member) return assignMember(*slot, node, member, f);
    return false;
}

void UserUpgradeUIView::LayoutLoaded() {
    if (m_btnTxt4) {
        m_btnTxt4->SetFontName(kFont);
        m_btnTxt4->SetText(UiText(kConfirmText));
    }
    if (m_AwardTxt) {
        m_AwardTxt->SetFontName(kFont);
        m_AwardTxt->SetText(UiText(kAwardText));
    }
    // Comes last, once the members are bound, since onDataUpdate skips whatever is still null.
    onDataUpdate(true);
}

// Runs on load and again on each refresh, so a refresh replays the entrance animations.
void UserUpgradeUIView::onDataUpdate(bool) {
    namespace act = stage::act;
    if (m_ExpTxt) m_ExpTxt->SetText(UiText(kExpText));
    if (m_GoldTxt) m_GoldTxt->SetText(UiText(kGoldText));
    if (m_nodeBg) {
        // The scale is set first because ScaleTo starts from the current one; without it a refresh
        // would find the node already at 1.0 and show no movement.
        m_nodeBg->SetScale(1.15f);
        m_nodeBg->RunAction(act::ScaleTo(0.2f, 1.0f));
    }
    if (m_nodeAward) {
        m_nodeAward->SetScale(1.15f);
        // Waits 0.25 s, so the award part settles just after the background, which is done at 0.2
        // s.
        m_nodeAward->RunAction(act::Sequence({act::Delay(0.25f), act::ScaleTo(0.1f, 1.0f)}));
    }
    // Each refresh adds one more endless turn, as the pop-up always did.
    if (m_effwin) m_effwin->RunAction(act::Forever(act::RotateBy(1.0f, kTurnDegreesPerSecond)));
    // Builds a new action on each call, since a running action belongs to one node. From the
    // starting scale 2.0 it dips to 0.95, swells to 1.3 and rests at 1.0, 0.4 s in all.
    auto burst = [] {
        return act::Sequence({act::ScaleTo(0.1f, 0.95f), act::ScaleTo(0.2f, 1.3f), act::ScaleTo(0.1f, 1.0f)});
    };
    if (m_win0) {
        m_win0->SetScale(2.0f);
        m_win0->RunAction(burst());
    }
    if (m_win1) {
        m_win1->SetScale(2.0f);
        // Starts 0.1 s after m_win0, so the two bursts follow each other and this one ends at 0.5
        // s.
        m_win1->RunAction(act::Sequence({act::Delay(0.1f), burst()}));
    }

    guidelinesLayer::hostGuide(this, kGuideSteps, &UserUpgradeUIView::onButtonSurewin, m_overlay);
}

void UserUpgradeUIView::onButtonSurewin(stage::Node*) {
    EventSystem* events = EventSystem::GetSingletonPtr();
    if (events) events->PushEvent(GAME_EVNET_LVL_UPGRADE_CLOSE);
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playClickEffect(0, false);
    DataPool* pool = DataPool::GetSingletonPtr();
    if (!pool) return;
    pool->navgPage = kNavPage;
    if (pool->isNewSystem) {
        // Cleared before the event is pushed, so a second confirm does not announce the same
        // feature again.
        pool->isNewSystem = 0;
        if (events) events->PushEvent(GAME_EVENT_NEW_SYSTEM_SHOW);
    }
}

stage::LayoutReader::Factory UserUpgradeUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(UserUpgradeUIView::create()); };
}

// --- UserUpgradeUI --------------------------------------------------------------------------------

UserUpgradeUI::UserUpgradeUI() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

void UserUpgradeUI::CareEvent() {
    m_careEvents.push_back(GAME_EVNET_LVL_UPGRADE_SHOW);
    m_careEvents.push_back(GAME_EVNET_LVL_UPGRADE_UPDATA);
    m_careEvents.push_back(GAME_EVNET_LVL_UPGRADE_CLOSE);
    // Lets a tutorial step that starts on its own bring up or refresh this pop-up.
    m_careEvents.push_back(GAME_EVNET_GUIDE_SHOW);
}

void UserUpgradeUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    if (TakeScreenEvent(event, {GAME_EVNET_LVL_UPGRADE_SHOW, GAME_EVNET_LVL_UPGRADE_UPDATA,
                                GAME_EVNET_LVL_UPGRADE_CLOSE}))
        return;
    // TakeGuideStep is asked only for the guide event, and the pop-up appears only if it accepts
    // the step.
    if (event->define->id == GAME_EVNET_GUIDE_SHOW && TakeGuideStep(event)) ShowOrRefresh();
}

void UserUpgradeUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<UserUpgradeUIView>(kLayoutFile, kViewClass); });
}

void UserUpgradeUI::UpData() {
    if (!CanRefresh()) return;
    // The unchecked cast relies on OnCreate building nothing but a UserUpgradeUIView.
    static_cast<UserUpgradeUIView*>(m_view)->onDataUpdate(true);
}
