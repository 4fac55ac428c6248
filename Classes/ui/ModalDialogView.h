// The game's message box: a centred panel with a title, a text and up to two buttons that swallows
// every touch while it is up and tells its delegate which button was pressed.
#pragma once

#include <string>

#include "BaseView.h"
#include "ModalDialogDelegate.h"
#include "stage/Menu.h"

class MenuEx;

// The buttons of a dialog.
enum DialogModel : int {
    DIALOG_MODEL_CONFIRM = 0,         // one confirm button; the dialog closes itself on confirm
    DIALOG_MODEL_CONFIRM_CANCEL = 1,  // confirm and cancel; the delegate closes it on confirm
    DIALOG_MODEL_CONFIRM_LOW = 2,     // one confirm button placed lower; the delegate closes it
    // any other value: no buttons
};

class ModalDialogView : public BaseView {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kMenuPriority = 10;  // raised by one once made
    // The action-point dialog of the dialog controller: confirm without a delegate buys action points.
    static constexpr int kActionPointTag = 4632;
    static constexpr float kFontSize = 24.0f;
    static constexpr const char* kFont = "Microsoft YaHei";

    // Null when the dialog cannot be built. The caller adds it to a parent (usually its own view).
    static ModalDialogView* createDialog(const std::string& content, const std::string& title,
                                         ModalDialogDelegate* delegate, DialogModel model, bool noButtons);
    // The same with own button texts, used when `customTexts` is set.
    static ModalDialogView* createDialog(const std::string& content, const std::string& title,
                                         ModalDialogDelegate* delegate, const std::string& confirmText,
                                         const std::string& cancelText, bool customTexts, DialogModel model,
                                         bool noButtons);
    ModalDialogView();

    virtual bool initDialog(bool noButtons, bool customTexts);
    // A tutorial hook; nothing calls it.
    virtual void guidFUNC() {}

    // Removes the dialog from its parent with cleanup (a dialog without parent ignores it).
    void closeDialogView();
    void* getMyUserData() const { return UserData(); }

    void comfireMenuItemCallback(stage::Node* sender);
    void cancelMenuItemCallback(stage::Node* sender);

    DialogModel getModel() const { return m_model; }
    const std::string& getContent() const { return m_content; }
    const std::string& getTitle() const { return m_title; }
    ModalDialogDelegate* getDelegate() const { return m_delegate; }
    int getUserValue() const { return m_userValue; }
    void setUserValue(int value) { m_userValue = value; }
    stage::Menu* getButtonMenu() const { return m_buttonMenu.Get(); }

    bool OnTouch(const stage::TouchEvent& touch) override;

protected:
    ~ModalDialogView() override = default;

    // The menu a touch that began at this point goes to; null when none takes it. The purchase
    // dialog also offers it to its quantity buttons.
    virtual stage::Menu* offerTouch(const stage::TouchEvent& touch);

    // A picture through the sprite-sheet loader; a missing one is logged under `piece` and left out.
    stage::Node* addPicture(const char* file, const char* piece, bool stretched, stage::Point at,
                            stage::Size size, int z);
    // A button of the two pictures with its handler; a missing picture is logged and replaced by a
    // blank of `fallback` size, so the dialog keeps its way out.
    stage::MenuButton* makeButton(const char* normal, const char* selected, stage::Size fallback,
                                  void (ModalDialogView::*handler)(stage::Node*));
    stage::Node* addLabel(const std::string& text, float fontSize, stage::Point at, int z);
    static void playClick();

    stage::Ptr<stage::Menu> m_buttonMenu;  // a child: the dialog owns it; null until built
    bool m_menuClaimed = false;            // the button menu took the current touch
    DialogModel m_model = DIALOG_MODEL_CONFIRM;
    std::string m_content;
    std::string m_title;
    ModalDialogDelegate* m_delegate = nullptr;  // not owned; the opener outlives its dialog
    int m_userValue = 0;
    std::string m_confirmText;
    std::string m_cancelText;

private:
    stage::Ptr<stage::Menu> m_touchMenu;  // the menu holding the current touch
};
