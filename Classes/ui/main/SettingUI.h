// The settings panel: five switches kept in the settings store, the invite-code and gift-code inputs
// with their send buttons, and the reward pop-up when items arrive while it is open.
#pragma once

#include <string>

#include "BaseView.h"
#include "ModalDialogDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/TextInput.h"

namespace stage {
// Splits the settings panel into a view, which holds the layout members and the two code inputs,
// and a controller, which listens to game events and creates and refreshes that view. The view is
// itself the listener for both text inputs and the delegate of the modal dialog, so typing,
// sending and dialog clicks all arrive at one object. The active input number and the entered code
// are the state these calls share. The loader gives the layout reader a factory for the view.
class Sprite;
class TextLabel;
}  // namespace stage

class SettingUIView final : public BaseView, public stage::TextInputListener, public ModalDialogDelegate {
public:
    static constexpr int kInviteInput = 0;
    static constexpr int kGiftInput = 1;
    // Lies outside the input numbers 0 and 1, so it can never be mistaken for one of the two
    // inputs.
    static constexpr int kNoInput = -1;
    static constexpr int kInviteLength = 8;
    static constexpr int kGiftLength = 32;
    static constexpr int kGiftKind = 1;
    static constexpr int kPopUpZ = 10;

    static SettingUIView* create() { return BaseView::Make<SettingUIView>(); }
    SettingUIView();

    // Does not run BaseView::init and cannot fail.
    bool init() { return true; }
    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    void InputBegan(stage::TextInput& input) override;
    void InputReturned(stage::TextInput& input) override;

    void onDataUpdate(bool full);
    // The reward pop-up of the gained goods' use-item awards.
    void onTip();
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    void backButton(stage::Node* sender);
    void onButtonSettingMusic(stage::Node* sender);
    void onButtonSettingAudio(stage::Node* sender);
    void onButtonBlankScreen(stage::Node* sender);
    void onButtonNight(stage::Node* sender);
    void onButtonSettingAppReConn(stage::Node* sender);
    void onButtonGiftCode(stage::Node* sender);
    void onButtonInvite(stage::Node* sender);

    int getActiveInput() const { return m_activeInput; }
    const std::string& getEnteredCode() const { return m_enteredCode; }
    // Hands out a plain pointer while the view keeps its own handle, so it is null as long as that
    // handle is empty.
    stage::TextInput* getInviteInput() const { return m_inviteInput.Get(); }
    stage::TextInput* getGiftInput() const { return m_giftInput.Get(); }

    stage::Ptr<stage::TextLabel> m_setTitle;
    stage::Ptr<stage::MenuButton> m_musicBtn, m_audioBtn, m_blankScreenBtn, m_nightBtn, m_btnInvite,
        m_btnGift;
    stage::Ptr<stage::Sprite> m_inviteBg, m_giftCodeBg;
    stage::Ptr<stage::TextLabel> m_inviteTipsTxt, m_giftCodeTipsTxt, m_musicTipsTxt, m_otherTipsTxt,
        m_behindTipsTxt, m_inviteInputBtnTxt, m_giftCodeInputBtnTxt, m_musicSetTxt, m_musicOpenBtnTxt,
        m_effectSetTxt, m_effectOpenBtnTxt, m_blankScreenTxt, m_blankScreenBtnTxt, m_nitghtTxt,
        m_nitghtBtnTxt, m_behindTxt, m_behindBtnTxt;

private:
    // Private, so outside code can neither delete a view directly nor put one on the stack.
    ~SettingUIView() override;

    void initEditBox();
    // Sends the entered code when `input` is the active one; an empty code tips.
    void sendCode(int input);

    stage::Ptr<stage::TextInput> m_inviteInput;
    stage::Ptr<stage::TextInput> m_giftInput;
    // No input is active in a new view, so a send for either input finds no match at first.
    int m_activeInput = kNoInput;
    std::string m_enteredCode;
};

class SettingUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class SettingUI final : public UI {
public:
    SettingUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
    void onTip();
};
