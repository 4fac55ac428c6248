// What a view implements to hear which button of a modal dialog was pressed.
#pragma once

class ModalDialogView;

class ModalDialogDelegate {
public:
    // Button 0 confirm, 1 cancel.
    virtual void dialogDidClick(int button, ModalDialogView* dialog) = 0;

protected:
    ~ModalDialogDelegate() = default;
};
