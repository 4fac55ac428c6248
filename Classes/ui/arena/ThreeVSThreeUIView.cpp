// The three-versus-three shell: binding, the sample head icons, close; its controller.
#include "arena/ThreeVSThreeUIView.h"

#include "LogicTouchItem.h"
#include "EventSystem.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "campaign/CampaignLookups.h"

namespace {

using campaignui::Click;
using campaignui::Push;
using campaignui::Window;

// Binds the three-versus-three layout to its view and shows two fixed sample fighters. The
// controller takes three events, show, update and close, and builds the view from the layout;
// UpData then passes a refresh on to it. While the layout loads, the view is asked by name for its
// button handlers and members, and both look-ups go through small name tables. The close button
// does its work through events and does not touch the controller.
constexpr const char* kSourceFile = "jni/../../Classes/ui/ThreeVSThreeUIView";
constexpr float kRowWidth = 0.98f, kRowHeight = 0.135f;

// The sample slots each refresh shows.
struct SampleHead {
    float x, y;  // fractions of the window
    int hero, level, power;
    const char* name;
    int slot;
    bool blueSide, movable;
};
// The first sample stands a third of the way across and up the window, the second two thirds, so
// they keep their places at any window size.
constexpr SampleHead kSamples[] = {
    {1.0f / 3, 1.0f / 3, 30100, 33, 123456, "testA", 2, true, true},
    {2.0f / 3, 2.0f / 3, 50100, 25, 987654, "testB", 1, false, true},
};
constexpr int kHeadPriority = 10;

}  // namespace

ThreeVSThreeUIView::ThreeVSThreeUIView() { TrackAs("ThreeVSThreeUIView"); }

// Gives the layout's selector names their member functions; an unknown name gets an empty handler.
stage::MenuButton::Handler ThreeVSThreeUIView::ResolveSelector(const std::string& selector) {
    using Member = void (ThreeVSThreeUIView::*)(stage::Node*);
    static const struct {
        const char* name;
        Member handler;
    } kSelectors[] = {
        {"onButtonClose", &ThreeVSThreeUIView::onButtonClose},
        {"onButtonSports", &ThreeVSThreeUIView::onButtonSports},
        {"onButtonRanking", &ThreeVSThreeUIView::onButtonRanking},
        {"onButtonOwnReport", &ThreeVSThreeUIView::onButtonOwnReport},
        {"onButtonThreeReport", &ThreeVSThreeUIView::onButtonThreeReport},
        {"onButtonRule", &ThreeVSThreeUIView::onButtonRule},
        {"onButtonUpdateTeam", &ThreeVSThreeUIView::onButtonUpdateTeam},
        {"onButtonGameStart", &ThreeVSThreeUIView::onButtonGameStart},
        {"onButtonUpdateMatch", &ThreeVSThreeUIView::onButtonUpdateMatch},
        {"onButtonCloseRule", &ThreeVSThreeUIView::onButtonCloseRule},
    };
    for (const auto& entry : kSelectors)
        if (selector == entry.name) {
            // The member pointer is copied into the handler. The handler also holds this view's
            // plain pointer and so must not be called after the view is gone.
            const Member handler = entry.handler;
            return [this, handler](stage::Node* sender) { (this->*handler)(sender); };
        }
    return {};
}

// True or false comes from assignMember for a known name, and false for a name that is in none of
// the tables. A new layout member needs a field and an entry here.
bool ThreeVSThreeUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    // These tables hold addresses of this view's own fields, so unlike the selector table they
    // cannot be static.
    const struct {
        const char* name;
        stage::Ptr<stage::Node>* member;
    } panels[] = {{"topNode", &m_topNode},           {"sportsNode", &m_sportsNode},
                  {"rankingNode", &m_rankingNode},   {"ownReportNode", &m_ownReportNode},
                  {"threeReportNode", &m_threeReportNode}, {"endNode", &m_endNode},
                  {"ruleNode", &m_ruleNode}};
    for (const auto& p : panels)
        if (name == p.name) return assignMember(*p.member, node, p.name, f);
    const struct {
        const char* name;
        stage::Ptr<stage::MenuButton>* member;
    } tabs[] = {{"sportsBtn", &m_sportsBtn},
                {"rankingBtn", &m_rankingBtn},
                {"ownReportBtn", &m_ownReportBtn},
                {"threeReportBtn", &m_threeReportBtn}};
    for (const auto& t : tabs)
        if (name == t.name) return assignMember(*t.member, node, t.name, f);
    const struct {
        const char* name;
        stage::Ptr<stage::TextLabel>* member;
    } labels[] = {{"rankingNum", &m_rankingNum},       {"integralNum", &m_integralNum},
                  {"countNum", &m_countNum},           {"updateTeamLabel", &m_updateTeamLabel},
                  {"updateMatchLabel", &m_updateMatchLabel}, {"ownForce", &m_ownForce},
                  {"otherForce", &m_otherForce}};
    for (const auto& l : labels)
        if (name == l.name) return assignMember(*l.member, node, l.name, f);
    if (name == "updateTeamSp1") return assignMember(m_updateTeamSp1, node, "updateTeamSp1", f);
    if (name == "updateTeamSp2") return assignMember(m_updateTeamSp2, node, "updateTeamSp2", f);
    return false;
}

// A row takes 98% of the window's width and 13.5% of its height: 627.2 by 129.6 in a window of 640
// by 960.
stage::Size ThreeVSThreeUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    return {kRowWidth * window.width, kRowHeight * window.height};
}

// An empty cell satisfies the interface; the table reports no rows.
stage::TableCell* ThreeVSThreeUIView::tableCellAtIndex(stage::TablePane*, std::size_t) {
    return stage::TableCell::Create();
}

// Brings both bars up to date and adds the sample heads; a call with false changes nothing.
void ThreeVSThreeUIView::onDataUpdate(bool refresh) {
    if (!refresh) return;
    // The two bars are layout members and may be unbound, hence the tests.
    if (mMainNavg) {
        mMainNavg->m_enabled = true;
        mMainNavg->onDataUpdate(true);
    }
    if (mMainStatus) mMainStatus->onDataUpdate(true);
    const stage::Size window = Window();
    for (const SampleHead& sample : kSamples) {
        // A local copy is needed because createWithFile is given the name through a non-const
        // pointer, which the constant table cannot supply. The copy lives until the end of this
        // turn of the loop.
        std::string name = sample.name;
        TVTHeadIcon* head = TVTHeadIcon::createWithFile<ThreeVSThreeUIView>(
            this, &ThreeVSThreeUIView::heroItemTouchBegin, &ThreeVSThreeUIView::heroItemTouchMove,
            &ThreeVSThreeUIView::heroItemTouchEnd, sample.hero, sample.level, sample.power, name.data(),
            sample.slot, X_GUID(), sample.blueSide, sample.movable, kHeadPriority);
        // One icon that cannot be made does not stop the next.
        if (!head) continue;
        head->SetPosition(sample.x * window.width, sample.y * window.height);
        AddChild(head, kHeadIconZ);
    }
}

// The close event is pushed ahead of the main page's, so this screen's closing is asked for before
// the other's showing.
void ThreeVSThreeUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_THREE_VS_THREE_CLSOE);
    Push(GAME_EVENT_MAINPAGE_SHOW);
    Click();
}

// The layout reader works with plain nodes, so the factory hands the new view over as its base
// type.
stage::LayoutReader::Factory ThreeVSThreeUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(ThreeVSThreeUIView::create()); };
}

// --- ThreeVSThreeUI -------------------------------------------------------------------------------

ThreeVSThreeUI::ThreeVSThreeUI() { m_mutexGroup = kGroup; }

// Lists the events this controller wants to hear; OnGameEvent names the same three, and the two
// lists must be kept in step.
void ThreeVSThreeUI::CareEvent() {
    for (GAME_EVENT_ID id :
         {GAME_EVENT_THREE_VS_THREE_SHOW, GAME_EVENT_THREE_VS_THREE_UPDATE, GAME_EVENT_THREE_VS_THREE_CLSOE})
        m_careEvents.push_back(id);
}

void ThreeVSThreeUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // The order carries the meaning: show first, then update, then close.
    TakeScreenEvent(event,
                    {GAME_EVENT_THREE_VS_THREE_SHOW, GAME_EVENT_THREE_VS_THREE_UPDATE, GAME_EVENT_THREE_VS_THREE_CLSOE});
}

// The view is made through its layout file and class name rather than by its own create, so that
// its members get bound.
void ThreeVSThreeUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<ThreeVSThreeUIView>(kLayoutFile, kViewClass); });
}

void ThreeVSThreeUI::UpData() {
    // The cast relies on OnCreate, which builds no other kind of view for this controller.
    if (CanRefresh()) static_cast<ThreeVSThreeUIView*>(m_view)->onDataUpdate(true);
}
