// The gift-code dialog.
#include "GiftExchangeView.h"

#include "LoadPvrCczImage.h"
#include "stage/NineSlice.h"
#include "stage/Stage.h"
#include "stage/TextInput.h"

// Lays a text input over the message box's plate and hands out what was typed through getText().
// Title, delegate and model are stored before initDialog(), since the base reads title and model
// while building.
GiftExchangeView* GiftExchangeView::createDialog(const std::string& title, ModalDialogDelegate* delegate,
                                                 DialogModel model) {
    GiftExchangeView* dialog = stage::Create<GiftExchangeView>();
    dialog->m_title = title;
    dialog->m_delegate = delegate;
    dialog->m_model = model;
    return dialog->initDialog() ? dialog : nullptr;
}

GiftExchangeView::GiftExchangeView() {
    TrackAs("GiftExchangeView");
}

bool GiftExchangeView::initDialog() {
    // The two false arguments ask for buttons, with the stock texts.
    if (!ModalDialogView::initDialog(false, false)) return false;
    const stage::Size window = stage::Stage::Shared().WindowSize();
    const stage::Size box{0.6f * window.width, 0.05f * window.height};
    stage::NineSlice* background =
        LoadPvrCczImage::GetSingleton()->CreatScale9Sprite("ZV_Heroinfo_WordBg.png");
    m_input = stage::TextInput::Create(box, background);
    m_input->SetName("code");
    m_input->SetFont(kFont, kFontSize);
    m_input->SetMaxLength(kMaxCodeLength);
    // The base centres its plate 0.1 x 0.35 h = 0.035 h above the middle; the same offset centres
    // the input on it.
    m_input->SetPosition(0.5f * window.width, 0.5f * window.height + 0.035f * window.height);
    AddChild(m_input.Get(), 3);
    return true;
}

std::string GiftExchangeView::getText() const {
    return m_input ? m_input->Text() : std::string();
}
