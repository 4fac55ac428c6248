// The gift-code dialog: a message box with a box to type a code of at most 10 characters.
#pragma once

#include <string>

#include "ModalDialogView.h"

namespace stage {
class TextInput;
}

class GiftExchangeView : public ModalDialogView {
public:
    static constexpr int kMaxCodeLength = 10;  // characters, not bytes

    // Null when it cannot be built; confirm and cancel as in the message box.
    static GiftExchangeView* createDialog(const std::string& title, ModalDialogDelegate* delegate,
                                          DialogModel model);
    GiftExchangeView();

    using ModalDialogView::initDialog;
    virtual bool initDialog();

    // The code typed so far.
    std::string getText() const;
    stage::TextInput* getInput() const { return m_input.Get(); }

protected:
    ~GiftExchangeView() override = default;

private:
    stage::Ptr<stage::TextInput> m_input;
};
