// The member options pop-up over the member list: expel, appoint a secretary and transfer the
// headship, each offered by the own role's permissions, for the member it was opened for.
#pragma once

#include <string>

#include "BaseView.h"
#include "ModalDialogDelegate.h"
#include "UI.h"
#include "XGuid.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"

namespace stage {
class TextLabel;
}  // namespace stage

class FactionOptionMemberUIView final : public BaseView, public ModalDialogDelegate {
public:
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr int kTitleText = 24075;
    static constexpr int kKickCaptionText = 24078, kAppointCaptionText = 24077, kTransferCaptionText = 24076;
    static constexpr int kTransferAskText = 24101, kDialogTitleText = 13727;
    static constexpr int kDialogTag = 100;
    static constexpr int kDialogZ = 100;

    static FactionOptionMemberUIView* create() { return BaseView::Make<FactionOptionMemberUIView>(); }
    FactionOptionMemberUIView();

    // Takes the member picked on the list: a new member list frees that record while the pop-up is
    // open, so the pop-up keeps its GUID.
    bool init();
    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // Captions, and the buttons by the own role.
    void LayoutLoaded() override;

    void onButtonClose(stage::Node* sender);
    void onButtonKick(stage::Node* sender);
    void onButtonKick1(stage::Node* sender);
    // Asks first; the confirm sends.
    void onButtonKick2(stage::Node* sender);
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    bool hasMember() const { return m_hasMember; }
    X_GUID member() const { return m_member; }

    stage::Ptr<stage::TextLabel> mOptiontTitle, mOptionLB1, mOptionLB2, mOptionLB3;
    stage::Ptr<stage::MenuButton> m_btnKick, m_btnKick1, m_btnKick2;

private:
    ~FactionOptionMemberUIView() override = default;

    bool m_hasMember = false;
    X_GUID m_member;
};

class FactionOptionMemberUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class FactionOptionMemberUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "FactionOptionMember";
    // The loader's registered name.
    static constexpr const char* kViewClass = "FactionOptionMemberUI";
    static constexpr int kGroup = 4;

    FactionOptionMemberUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
};
