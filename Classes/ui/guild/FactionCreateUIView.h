// The guild name pop-up: creating a guild for gems, or renaming the own guild with a rename card.
// The name is checked when typed and again on the button; one press waits for its answer.
#pragma once

#include <string>

#include "BaseView.h"
#include "PaidPressGate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/TextInput.h"

namespace stage {
class Sprite;
class TextLabel;
}  // namespace stage

class FactionCreateUIView final : public BaseView, public stage::TextInputListener {
public:
    static constexpr int kCreate = 1;
    static constexpr int kRename = 2;
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr int kCreateTitleText = 24036, kRenameTitleText = 24055;
    static constexpr int kDescText = 24037;
    static constexpr int kCreateButtonText = 24038, kRenameButtonText = 14013;
    static constexpr int kCardText = 24103, kNeedText = 24104;
    static constexpr int kPlaceholderText = 24042;

    // 1 creates a guild; any other value renames the own guild. Callers set it before the show.
    static int CREATE_LAYER_TYPE;

    static FactionCreateUIView* create() { return BaseView::Make<FactionCreateUIView>(); }
    FactionCreateUIView();

    bool init() { return true; }
    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // The texts of the type and the name box.
    void LayoutLoaded() override;
    // The screen shows nothing that changes.
    void onDataUpdate(bool) {}

    static bool nameLegal(const std::string& text);
    void InputReturned(stage::TextInput& input) override;

    void onButtonClose(stage::Node* sender);
    // Creates or renames with the name typed last, once it passes the check again.
    void onButtonCreate(stage::Node* sender);

    const std::string& nameToSend() const { return m_name; }
    stage::TextInput* nameBox() const { return m_nameBox.Get(); }
    PaidPressGate& gate() { return m_gate; }

    stage::Ptr<stage::TextLabel> mTitleLB, mDescLB, mPriceLB, mCreateLB, mCardLB, mCardTextLB, mNeedLB,
        mNeedTextLB;
    stage::Ptr<stage::Sprite> mGemSP, mNameEditSP;

private:
    ~FactionCreateUIView() override;

    void showCreate();
    void showRename();

    std::string m_name;  // the name that passed the check last
    stage::Ptr<stage::TextInput> m_nameBox;
    PaidPressGate m_gate{this, "guild name"};  // a creation costs gems, a rename a card
};

class FactionCreateUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class FactionCreateUI final : public UI {
public:
    static constexpr const char* kGuideName = "FactionCreate";
    static constexpr const char* kLayoutFile = "FactionCreate";
    // The layout's root class, under which the view's loader is registered.
    static constexpr const char* kViewClass = "FactionJoinUIView";
    static constexpr int kGroup = 3;

    FactionCreateUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpdateData();
};
