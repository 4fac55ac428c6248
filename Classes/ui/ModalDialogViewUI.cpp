// The message box controller.
#include "ModalDialogViewUI.h"

#include "EventSystem.h"
#include "ModalDialogView.h"
#include "UISystem.h"

// Turns the show and close events into a confirm-and-cancel box. The text is stored before
// Show(1), because OnCreate builds the box from it; a show event without arguments gives an empty
// text. A close event is dropped while nothing is shown.
ModalDialogViewUI::ModalDialogViewUI() {
    m_layoutName = "ModalDialogView";
    m_mutexGroup = 6;
    m_isFront = true;
}

void ModalDialogViewUI::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_MODAL_DIALOG_SHOW);
    m_careEvents.push_back(GAME_EVENT_MODAL_DIALOG_CLOSE);
}

void ModalDialogViewUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    switch (event->define->id) {
        case GAME_EVENT_MODAL_DIALOG_SHOW:
            m_message = event->args.empty() ? std::string() : event->args.front();
            Show(1);
            break;
        case GAME_EVENT_MODAL_DIALOG_CLOSE:
            if (isShow()) Show(0);
            break;
        default:
            break;
    }
}

void ModalDialogViewUI::OnCreate() {
    // An existing view is kept along with the text it was built with.
    if (m_view) return;
    ModalDialogView* dialog =
        ModalDialogView::createDialog(m_message, "", nullptr, DIALOG_MODEL_CONFIRM_CANCEL, false);
    if (!dialog) return;
    // The box has no delegate to hear its confirm, so the tag is what marks it out.
    dialog->SetTag(ModalDialogView::kActionPointTag);
    m_view = dialog;
}

void ModalDialogViewUI::UpData() {
    const UISystem* registry = UISystem::GetSingletonPtr();
    if (!registry || !registry->isCanUpdate(this)) return;
}
