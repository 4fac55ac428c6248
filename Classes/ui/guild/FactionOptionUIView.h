// The guild options: leaving the guild (dismissing it, for the head), renaming and the slogan, each
// offered by the own role's permissions.
#pragma once

#include <string>

#include "BaseView.h"
#include "ModalDialogDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"

namespace stage {
class TextLabel;
}  // namespace stage

class FactionOptionUIView final : public BaseView, public ModalDialogDelegate {
public:
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr int kTitleText = 24052;
    static constexpr int kLeaveText = 24053, kDismissText = 24080;
    static constexpr int kSloganCaptionText = 24054, kRenameCaptionText = 24055;
    static constexpr int kDialogTitleText = 13727;
    static constexpr int kDismissAskText = 24099, kLeaveAskText = 24100;
    static constexpr int kDialogTag = 100;
    static constexpr int kDialogZ = 100;

    static FactionOptionUIView* create() { return BaseView::Make<FactionOptionUIView>(); }
    FactionOptionUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // Captions and buttons by the own role.
    void LayoutLoaded() override;

    void onButtonClose(stage::Node* sender);
    // Asks first: the dismissal for the head, leaving for anyone else.
    void onButtonExitFaction(stage::Node* sender);
    void onButtonChangeName(stage::Node* sender);
    void onButtonChangeKouHao(stage::Node* sender);
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    stage::Ptr<stage::TextLabel> mOptiontTitle, mOptionLB1, mOptionLB2, mOptionLB3;
    stage::Ptr<stage::MenuButton> m_btnName, m_btnKouHao;

private:
    ~FactionOptionUIView() override = default;
};

class FactionOptionUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class FactionOptionUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "FactionOption";
    static constexpr const char* kViewClass = "FactionOptionUIView";
    static constexpr int kGroup = 3;

    FactionOptionUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
};
