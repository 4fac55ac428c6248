// The guild options: binding, the captions and buttons by role, and the leave or dismiss question.
#include "guild/FactionOptionUIView.h"

#include <utility>

#include "EventSystem.h"
#include "FactionPoolData.h"
#include "ModalDialogView.h"
#include "SendPacket.h"
#include "campaign/CampaignLookups.h"
#include "guild/FactionCreateUIView.h"
#include "guild/FactionModifyMsgUIView.h"
#include "guild/GuildRules.h"
#include "stage/TextLabel.h"

using campaignui::Click;
using campaignui::Push;
using campaignui::UiText;

namespace {

// Drives the guild options pop-up and turns its buttons into events and packets. LayoutReader
// first asks ResolveSelector and BindMember for handlers and members, then LayoutLoaded fills the
// captions and enables the buttons by role. Leaving is a two-step path: onButtonExitFaction opens
// a tagged dialog, and dialogDidClick sends the packet. The controller at the end shows and closes
// the view on its two events.
constexpr const char* kSourceFile = "jni/../../Classes/ui/FactionOptionUIView";

// Reads the role afresh on each call and keeps nothing. Without guild data the answer is false, so
// captions, question and packet take the leaving path rather than the dismissal.
bool OwnIsHead() {
    const FactionPoolData* guilds = guildrules::Guilds();
    return guilds && guilds->getFactionState() == FactionPoolData::kStateHead;
}

}  // namespace

FactionOptionUIView::FactionOptionUIView() {
    TrackAs("FactionOptionUIView");
}

stage::MenuButton::Handler FactionOptionUIView::ResolveSelector(const std::string& selector) {
    using Member = void (FactionOptionUIView::*)(stage::Node*);
    static const std::pair<const char*, Member> handlers[] = {
        {"onButtonClose", &FactionOptionUIView::onButtonClose},
        {"onButtonExitFaction", &FactionOptionUIView::onButtonExitFaction},
        {"onButtonChangeName", &FactionOptionUIView::onButtonChangeName},
        {"onButtonChangeKouHao", &FactionOptionUIView::onButtonChangeKouHao},
    };
    // The init-capture copies the method pointer out of the structured binding, which C++17 does
    // not let a lambda capture directly. An unknown selector falls through to an empty handler.
    for (const auto& [name, member] : handlers)
        if (selector == name)
            return [this, member = member](stage::Node* sender) { (this->*member)(sender); };
    return {};
}

bool FactionOptionUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    const std::pair<const char*, stage::Ptr<stage::TextLabel>*> labels[] = {
        {"mOptiontTitle", &mOptiontTitle},
        {"mOptionLB1", &mOptionLB1},
        {"mOptionLB2", &mOptionLB2},
        {"mOptionLB3", &mOptionLB3},
    };
    for (const auto& [key, member] : labels)
        if (name == key) return assignMember(*member, node, key, f);
    if (name == "m_btnName") return assignMember(m_btnName, node, "m_btnName", f);
    if (name == "m_btnKouHao") return assignMember(m_btnKouHao, node, "m_btnKouHao", f);
    return false;
}

void FactionOptionUIView::LayoutLoaded() {
    // Labels may be null when the layout lacks them, so the loop below skips those instead of
    // failing. The first option's caption depends on the role at load time and is not redrawn
    // later by this class.
    const std::pair<stage::TextLabel*, int> captions[] = {
        {mOptiontTitle.Get(), kTitleText},
        {mOptionLB1.Get(), OwnIsHead() ? kDismissText : kLeaveText},
        {mOptionLB2.Get(), kSloganCaptionText},
        {mOptionLB3.Get(), kRenameCaptionText},
    };
    for (const auto& [label, id] : captions) {
        if (!label) continue;
        label->SetFontName(kFont);
        label->SetText(UiText(id));
    }
    if (m_btnName) m_btnName->SetEnabled(guildrules::OwnHasPermission(FactionPoolData::kRename));
    if (m_btnKouHao) m_btnKouHao->SetEnabled(guildrules::OwnHasPermission(FactionPoolData::kEditSlogan));
}

void FactionOptionUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_FACTION_OPTION_CLOSE);
    Click();
}

void FactionOptionUIView::onButtonExitFaction(stage::Node*) {
    // The same dialog serves both questions; the text is chosen by role, and the view passes
    // itself as the delegate so that the answer arrives in dialogDidClick.
    ModalDialogView* dialog =
        ModalDialogView::createDialog(UiText(OwnIsHead() ? kDismissAskText : kLeaveAskText),
                                      UiText(kDialogTitleText), this, DIALOG_MODEL_CONFIRM_CANCEL, false);
    if (!dialog) return;
    dialog->setUserValue(kDialogTag);
    dialog->SetTag(kDialogTag);
    AddChild(dialog, kDialogZ);
}

void FactionOptionUIView::dialogDidClick(int button, ModalDialogView* dialog) {
    if (!dialog) return;
    // Button 0 is the confirming one. The role is looked up again here, so the packet follows the
    // role held at the press, not a value remembered from the question.
    if (dialog->Tag() == kDialogTag && button == 0) {
        if (OwnIsHead()) {
            SendLogicPacket::ASKFactionDismiss();
        } else {
            SendLogicPacket::ASKQuitFaction();
        }
    }
    // Reached for either answer: a cancel sends nothing but still closes the dialog.
    dialog->closeDialogView();
    Click();
}

void FactionOptionUIView::onButtonChangeName(stage::Node*) {
    // Static state shared with the screen about to open; it is set before the event is pushed so
    // that it is in place when that event is handled.
    FactionCreateUIView::CREATE_LAYER_TYPE = FactionCreateUIView::kRename;
    Push(GAME_EVENT_FACTION_CREATE_SHOW);
    Click();
}

void FactionOptionUIView::onButtonChangeKouHao(stage::Node*) {
    FactionModifyMsgUIView::CREATE_LAYER_TYPE = FactionModifyMsgUIView::kSlogan;
    Push(GAME_EVENT_FACTION_MODIFY_MSG_SHOW);
    Click();
}

stage::LayoutReader::Factory FactionOptionUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(FactionOptionUIView::create()); };
}

// --- FactionOptionUI -------------------------------------------------------------------------------

FactionOptionUI::FactionOptionUI() {
    m_mutexGroup = kGroup;
}

void FactionOptionUI::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_FACTION_OPTION_SHOW);
    m_careEvents.push_back(GAME_EVENT_FACTION_OPTION_CLOSE);
}

void FactionOptionUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // The middle slot is the refresh event; this screen has none, hence kNoEvent.
    TakeScreenEvent(event, {GAME_EVENT_FACTION_OPTION_SHOW, kNoEvent, GAME_EVENT_FACTION_OPTION_CLOSE});
}

void FactionOptionUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<FactionOptionUIView>(kLayoutFile, kViewClass); });
}
