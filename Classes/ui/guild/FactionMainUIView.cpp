// The guild hall: binding, the application badge, the refresh from the store and the buttons.
#include "guild/FactionMainUIView.h"

#include <optional>
#include <utility>

#include "EventSystem.h"
#include "FactionPoolData.h"
#include "Guild/FactionBaseData.h"
#include "MessageTipView.h"
#include "PlayerData.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "campaign/CampaignLookups.h"
#include "guild/FactionModifyMsgUIView.h"
#include "guild/GuildRules.h"
#include "stage/TextLabel.h"

using campaignui::Click;
using campaignui::Push;
using campaignui::UiText;

namespace {

// Fills the guild hall from the guild store and turns its buttons into game events. BindMember and
// ResolveSelector connect the layout's nodes and selectors to the view, and LayoutLoaded, which
// needs the bound members button, places the badge. Entering the view pushes the update event;
// FactionMainUI receives it and calls onDataUpdate if a refresh is possible, so the texts are set
// on that path and not during binding. The button methods change no guild data themselves.
constexpr const char* kSourceFile = "jni/../../Classes/ui/FactionMainUIView";

// "Lv. 10 (500/2000)"; the target is empty at the top level (next experience 0) or without a row.
std::string LevelText(const FactionBaseData& guild) {
    const std::optional<int> next = guildrules::NextLevelExperience(guild.m_level);
    // The optional is tested before it is read, as an empty one has no value to compare. At level
    // 10 with m_value3 at 500 and no target the text is "Lv. 10 (500/)": the slash stays.
    const std::string target = next && *next != 0 ? TextFormat::Format("%d", *next) : std::string();
    return TextFormat::Format("Lv. %d (%d/%s)", guild.m_level, guild.m_value3, target);
}

}  // namespace

FactionMainUIView::FactionMainUIView() {
    TrackAs("FactionMainUIView");
}

stage::MenuButton::Handler FactionMainUIView::ResolveSelector(const std::string& selector) {
    using Member = void (FactionMainUIView::*)(stage::Node*);
    static const std::pair<const char*, Member> handlers[] = {
        {"onButtonClose", &FactionMainUIView::onButtonClose},
        {"onButtonActive", &FactionMainUIView::onButtonActive},
        {"onButtonMember", &FactionMainUIView::onButtonMember},
        {"onButtonOption", &FactionMainUIView::onButtonOption},
        {"onButtonModifyMsg", &FactionMainUIView::onButtonModifyMsg},
        {"onButtonStore", &FactionMainUIView::onButtonStore},
        {"onButtonAugur", &FactionMainUIView::onButtonAugur},
    };
    // The handler captures a bare this, so it must not run after the view is gone.
    for (const auto& [name, member] : handlers)
        if (selector == name)
            return [this, member = member](stage::Node* sender) { (this->*member)(sender); };
    return {};
}

bool FactionMainUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    // Built on each call, unlike the static handler table, because it holds addresses of this
    // view's own members.
    const std::pair<const char*, stage::Ptr<stage::TextLabel>*> labels[] = {
        {"m_factionName", &m_factionName},   {"m_memberCount", &m_memberCount},
        {"m_factionLevel", &m_factionLevel}, {"m_factionDevote", &m_factionDevote},
        {"m_gemTemple", &m_gemTemple},       {"m_factionStore", &m_factionStore},
        {"m_complete", &m_complete},         {"m_tech", &m_tech},
        {"m_editBtnLB", &m_editBtnLB},       {"m_msgStrLB", &m_msgStrLB},
    };
    for (const auto& [key, member] : labels)
        if (name == key) return assignMember(*member, node, key, f);
    if (name == "m_editBtn") return assignMember(m_editBtn, node, "m_editBtn", f);
    if (name == "m_optMember") return assignMember(m_optMember, node, "m_optMember", f);
    return false;
}

void FactionMainUIView::LayoutLoaded() {
    // Without the button there is no place for a badge; m_badge stays empty and onDataUpdate
    // passes over it.
    if (!m_optMember) return;
    const stage::Size size = m_optMember->ContentSize();
    // A quarter of the button's size right of and above its position: a 200 by 80 button at (300,
    // 100) gives (350, 120).
    const stage::Point local =
        m_optMember->Position() + stage::Point{0.25f * size.width, 0.25f * size.height};
    const stage::Node* parent = m_optMember->Parent();
    // Position is relative to the parent, so the parent has to convert the point to world space.
    const stage::Point at = parent ? parent->ToWorldSpace(local) : local;
    m_badge = MessageTipView::create(1, {at});
    if (!m_badge) return;
    // The offset is already in the point given to create, so the badge node itself stays at the
    // origin.
    m_badge->SetPosition(0.0f, 0.0f);
    AddChild(m_badge.Get(), kBadgeZ);
}

void FactionMainUIView::OnEnter() {
    BaseView::OnEnter();
    // Sent as an event and not called directly, so that it passes the CanRefresh test in
    // FactionMainUI::UpdateData.
    Push(GAME_EVENT_FACTION_MAINUI_UPDATE);
}

void FactionMainUIView::onDataUpdate(bool refresh) {
    if (!refresh) return;
    const FactionPoolData* guilds = guildrules::Guilds();
    const FactionBaseData* guild = guilds ? guilds->getMyFaction() : nullptr;
    // With no store or no own guild the previous texts and button states stay as they were.
    if (!guild) return;
    // Slot 0 belongs to the single point handed to the badge in LayoutLoaded.
    if (m_badge) m_badge->setTipNum(0, guilds->getApplyCount());

    const PlayerData* player = campaignui::OwnPlayer();
    const int contribution = player ? player->GetDetailInt(kContributionDetail) : 0;
    const std::pair<stage::TextLabel*, std::string> texts[] = {
        {m_factionName.Get(), std::string(guild->m_name.View())},
        {m_memberCount.Get(), guildrules::MembersText(kMembersText, *guild)},
        {m_factionLevel.Get(), LevelText(*guild)},
        {m_factionDevote.Get(),
         TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(kDevoteText, 1), contribution)},
        {m_gemTemple.Get(), UiText(kGemTempleText)},
        {m_factionStore.Get(), UiText(kStoreText)},
        {m_complete.Get(), UiText(kCompleteText)},
        {m_tech.Get(), UiText(kTechText)},
        {m_editBtnLB.Get(), UiText(kEditText)},
        {m_msgStrLB.Get(), std::string(guild->m_message.View())},
    };
    for (const auto& [label, text] : texts) {
        // A label the layout did not bind is skipped; the others are still filled.
        if (!label) continue;
        label->SetFontName(kFont);
        label->SetText(text);
    }
    // The caption and the button are separate nodes, so both follow the permission. It is asked on
    // each refresh, so a changed right shows at the next update.
    const bool mayEdit = guilds->ownHasPermission(FactionPoolData::kEditNotice);
    if (m_editBtnLB) m_editBtnLB->SetVisible(mayEdit);
    if (m_editBtn) m_editBtn->SetVisible(mayEdit);
}

void FactionMainUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_FACTION_MAINUI_CLOSE);
    Click();
}

void FactionMainUIView::onButtonActive(stage::Node*) {
    Click();
}

void FactionMainUIView::onButtonMember(stage::Node*) {
    Push(GAME_EVENT_FACTION_MEMBER_SHOW);
    Click();
}

void FactionMainUIView::onButtonOption(stage::Node*) {
    Push(GAME_EVENT_FACTION_OPTION_SHOW);
    Click();
}

void FactionMainUIView::onButtonModifyMsg(stage::Node*) {
    // Set before the event goes out: the type is a static of the editor's class and does not
    // travel with the event.
    FactionModifyMsgUIView::CREATE_LAYER_TYPE = FactionModifyMsgUIView::kNotice;
    Push(GAME_EVENT_FACTION_MODIFY_MSG_SHOW);
    Click();
}

void FactionMainUIView::onButtonStore(stage::Node*) {
    Push(GAME_EVENT_FACTION_STORE_SHOW);
    Click();
}

void FactionMainUIView::onButtonAugur(stage::Node*) {
    Push(GAME_EVENT_FACTION_AUGUR_SHOW);
    Click();
}

stage::LayoutReader::Factory FactionMainUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(FactionMainUIView::create()); };
}

// --- FactionMainUI ---------------------------------------------------------------------------------

FactionMainUI::FactionMainUI() {
    m_layoutName = kGuideName;
    m_mutexGroup = kGroup;
}

void FactionMainUI::CareEvent() {
    // This list and OnGameEvent belong together: an id added here needs its handling there.
    m_careEvents.push_back(GAME_EVENT_FACTION_MAINUI_SHOW);
    m_careEvents.push_back(GAME_EVENT_FACTION_MAINUI_UPDATE);
    m_careEvents.push_back(GAME_EVENT_FACTION_MAINUI_CLOSE);
}

void FactionMainUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // The refresh is taken out first; show and close go to the shared handling, with kNoEvent in
    // the slot between them.
    if (event->define->id == GAME_EVENT_FACTION_MAINUI_UPDATE) {
        UpdateData();
        return;
    }
    TakeScreenEvent(event, {GAME_EVENT_FACTION_MAINUI_SHOW, kNoEvent, GAME_EVENT_FACTION_MAINUI_CLOSE});
}

void FactionMainUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<FactionMainUIView>(kLayoutFile, kViewClass); });
}

void FactionMainUI::UpdateData() {
    if (!CanRefresh()) return;
    // The cast holds because OnCreate builds the view as a FactionMainUIView.
    static_cast<FactionMainUIView*>(m_view)->onDataUpdate(true);
}
