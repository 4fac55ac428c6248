// The member options: binding, the buttons by role, the requests for the member opened for and the
// transfer question.
#include "guild/FactionOptionMemberUIView.h"

#include <utility>

#include "EventSystem.h"
#include "FactionPoolData.h"
#include "GameLog.h"
#include "Guild/FactionMember.h"
#include "ModalDialogView.h"
#include "SendPacket.h"
#include "campaign/CampaignLookups.h"
#include "guild/GuildRules.h"
#include "stage/TextLabel.h"

using campaignui::Click;
using campaignui::Push;
using campaignui::UiText;

namespace {

// Offers three actions on one guild member: expel, appoint and transfer the leadership. init
// copies the selected member's GUID out of the guild pool, and the requests use that copy.
// LayoutLoaded enables each button by the player's own permission. Expelling and appointing send
// their request at once, while the transfer opens a dialog and sends from dialogDidClick.
constexpr const char* kSourceFile = "jni/../../Classes/ui/FactionOptionMemberUIView";

}  // namespace

FactionOptionMemberUIView::FactionOptionMemberUIView() {
    TrackAs("FactionOptionMemberUIView");
}

bool FactionOptionMemberUIView::init() {
    const FactionPoolData* guilds = guildrules::Guilds();
    // The selection must be set in the pool before the view is created, as it is read only here.
    // Keeping the GUID instead of the pointer means a later change of selection, or of the record
    // behind it, cannot redirect a request. With nothing selected the view still opens.
    if (guilds && guilds->selectMember) {
        m_hasMember = true;
        m_member = guilds->selectMember->m_guid;
    }
    return true;
}

stage::MenuButton::Handler FactionOptionMemberUIView::ResolveSelector(const std::string& selector) {
    using Member = void (FactionOptionMemberUIView::*)(stage::Node*);
    // Pointers to members name no particular view, so one static table can serve all instances;
    // the returned lambda adds this. It must therefore not be called after the view is gone. An
    // unknown selector yields an empty handler.
    static const std::pair<const char*, Member> handlers[] = {
        {"onButtonClose", &FactionOptionMemberUIView::onButtonClose},
        {"onButtonKick", &FactionOptionMemberUIView::onButtonKick},
        {"onButtonKick1", &FactionOptionMemberUIView::onButtonKick1},
        {"onButtonKick2", &FactionOptionMemberUIView::onButtonKick2},
    };
    for (const auto& [name, member] : handlers)
        if (selector == name)
            return [this, member = member](stage::Node* sender) { (this->*member)(sender); };
    return {};
}

bool FactionOptionMemberUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    // Unlike the handler table, this one and the next hold addresses of this view's own fields and
    // must not be static: a static table would keep binding into the first view ever built.
    const std::pair<const char*, stage::Ptr<stage::TextLabel>*> labels[] = {
        {"mOptiontTitle", &mOptiontTitle},
        {"mOptionLB1", &mOptionLB1},
        {"mOptionLB2", &mOptionLB2},
        {"mOptionLB3", &mOptionLB3},
    };
    for (const auto& [key, member] : labels)
        if (name == key) return assignMember(*member, node, key, f);
    const std::pair<const char*, stage::Ptr<stage::MenuButton>*> buttons[] = {
        {"m_btnKick", &m_btnKick},
        {"m_btnKick1", &m_btnKick1},
        {"m_btnKick2", &m_btnKick2},
    };
    for (const auto& [key, member] : buttons)
        if (name == key) return assignMember(*member, node, key, f);
    return false;
}

void FactionOptionMemberUIView::LayoutLoaded() {
    const std::pair<stage::TextLabel*, int> captions[] = {
        {mOptiontTitle.Get(), kTitleText},
        {mOptionLB1.Get(), kKickCaptionText},
        {mOptionLB2.Get(), kAppointCaptionText},
        {mOptionLB3.Get(), kTransferCaptionText},
    };
    // A label the layout did not bind is null and is skipped, as are unbound buttons below.
    for (const auto& [label, id] : captions) {
        if (!label) continue;
        label->SetFontName(kFont);
        label->SetText(UiText(id));
    }
    const std::pair<stage::MenuButton*, int> buttons[] = {
        {m_btnKick.Get(), FactionPoolData::kExpelMember},
        {m_btnKick1.Get(), FactionPoolData::kAppointSecretary},
        {m_btnKick2.Get(), FactionPoolData::kTransferHead},
    };
    // Permissions are read once, when the layout is loaded. A change of role while the view is
    // open shows only after it is opened again.
    for (const auto& [button, code] : buttons)
        if (button) button->SetEnabled(guildrules::OwnHasPermission(code));
}

void FactionOptionMemberUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_FACTION_OPTION_MEMBER_CLOSE);
    Click();
}

void FactionOptionMemberUIView::onButtonKick(stage::Node*) {
    Click();
    if (m_hasMember) SendLogicPacket::ASKKickFactionMember(m_member);
}

void FactionOptionMemberUIView::onButtonKick1(stage::Node*) {
    Click();
    if (m_hasMember) SendLogicPacket::ASKAppointFactionSec(m_member);
}

// Nothing is sent here. The view passes itself as the dialog's delegate, and the answer comes back
// through dialogDidClick, which also tests m_hasMember; with no member the question still appears,
// but confirming it sends nothing.
void FactionOptionMemberUIView::onButtonKick2(stage::Node*) {
    Click();
    ModalDialogView* dialog = ModalDialogView::createDialog(UiText(kTransferAskText), UiText(kDialogTitleText), this,
                                                            DIALOG_MODEL_CONFIRM_CANCEL, false);
    if (!dialog) return;
    dialog->setUserValue(kDialogTag);
    // dialogDidClick knows its dialog by this tag, not by the user value set above; without the
    // tag a confirmed transfer would be ignored.
    dialog->SetTag(kDialogTag);
    AddChild(dialog, kDialogZ);
}

void FactionOptionMemberUIView::dialogDidClick(int button, ModalDialogView* dialog) {
    if (!dialog) return;
    // Only button 0 on the tagged dialog sends the transfer; any other answer just closes it. The
    // tag is read before closeDialogView, and the dialog is not touched after that call.
    if (dialog->Tag() == kDialogTag && button == 0 && m_hasMember) SendLogicPacket::ASKTransferFactionHead(m_member);
    dialog->closeDialogView();
    Click();
}

stage::LayoutReader::Factory FactionOptionMemberUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(FactionOptionMemberUIView::create()); };
}

// --- FactionOptionMemberUI -------------------------------------------------------------------------

FactionOptionMemberUI::FactionOptionMemberUI() {
    m_mutexGroup = kGroup;
}

void FactionOptionMemberUI::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_FACTION_OPTION_MEMBER_SHOW);
    m_careEvents.push_back(GAME_EVENT_FACTION_OPTION_MEMBER_CLOSE);
}

void FactionOptionMemberUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // The middle slot is kNoEvent because this screen has no refresh event: it listens for show
    // and close alone.
    TakeScreenEvent(event, {GAME_EVENT_FACTION_OPTION_MEMBER_SHOW, kNoEvent, GAME_EVENT_FACTION_OPTION_MEMBER_CLOSE});
}

void FactionOptionMemberUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<FactionOptionMemberUIView>(kLayoutFile, kViewClass); });
}
