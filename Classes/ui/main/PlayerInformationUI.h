// The player's profile: the information page (head icon, values and the three refill countdowns),
// the invitation page, the renaming panel that spends a rename card, and the buttons to the avatar
// picker, the recharge shop, the settings, the notice board and the two sound switches.
#pragma once

#include <map>
#include <string>

#include "BaseView.h"
#include "PaidPressGate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/TextInput.h"

namespace stage {
class Menu;
class Sprite;
class TextLabel;
}  // namespace stage

class PlayerInformationUIView final : public BaseView, public stage::TextInputListener {
public:
    static constexpr int kPortraitTag = 100;
    static constexpr int kRenameCard = 12091017;
    static constexpr int kNameCharacters = 6;
    static constexpr int kNameWidthLimit = 7;  // the width at which a name is refused
    static constexpr int kNameWidthShown = 6;  // the width the refusal names
    static constexpr float kCountdownInterval = 1.0f;
    static constexpr const char* kCountdownKey = "profile.countdowns";
    // The label members, bound by these names.
    static const char* const kLabelNames[];

    static PlayerInformationUIView* create() { return BaseView::Make<PlayerInformationUIView>(); }
    PlayerInformationUIView();

    bool init() { return true; }
    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    void InputBegan(stage::TextInput& input) override;
    void InputReturned(stage::TextInput& input) override;

    void onDataUpdate(bool full);
    // The once-a-second refresh of the countdowns, in page mode 0.
    void update(float elapsed);

    void onButtonClose(stage::Node* sender);
    void onButtonChageIcon(stage::Node* sender);
    void onButtonRecharge(stage::Node* sender);
    void onButtonMusic(stage::Node* sender);
    void onButtonEffect(stage::Node* sender);
    void onButtonInvPol(stage::Node* sender);
    void onButtonSet(stage::Node* sender);
    void onButtonplacerd(stage::Node* sender);
    void onButtonCheckFriend(stage::Node* sender);
    void onButtonChangeName(stage::Node* sender);
    void onButtonChangeOK(stage::Node* sender);
    void onButtonBack(stage::Node* sender);

    // A bound label, or null.
    stage::TextLabel* Label(const std::string& name) const;
    int getPageMode() const { return m_pageMode; }
    int getCardCount() const { return m_cardCount; }
    const std::string& getNewName() const { return m_newName; }
    stage::TextInput* getNameInput() const { return m_nameInput.Get(); }

    stage::Ptr<stage::Node> m_infoNode, m_inviteNode, m_changeNameNode;
    stage::Ptr<stage::Sprite> m_playerIcon, m_changeSp;
    stage::Ptr<stage::MenuButton> m_btnInvite, m_musicMenuBtn, m_effectMenuBtn;
    stage::Ptr<stage::Menu> m_topMenu, m_infoMenu;
    // The rename spends a card at every request: held until the player's data update answers it.
    PaidPressGate m_renameGate{this, "profile rename"};

private:
    ~PlayerInformationUIView() override;

    void OnEnter() override;
    void OnExit() override;

    void loadUserInfoNode();
    void loadInviteNode();
    void refreshCountdowns();
    void setMenusEnabled(bool enabled);
    void dropNameInput();
    // Text of a label in the screens' font; a missing label is skipped.
    void Fill(const char* label, const std::string& text);

    std::map<std::string, stage::Ptr<stage::TextLabel>> m_labels;
    stage::Ptr<stage::TextInput> m_nameInput;
    std::string m_newName;
    int m_cardCount = 0;
    int m_pageMode = 0;
};

class PlayerInformationUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class PlayerInformationUI final : public UI {
public:
    PlayerInformationUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
