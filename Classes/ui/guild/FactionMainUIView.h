// The guild hall: the own guild's name, level, members, notice and the player's contribution, the
// badge of pending applications, and the ways to the members, shop, divination, notice editor and
// guild options.
#pragma once

#include <string>

#include "BaseView.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"

class MessageTipView;
namespace stage {
class TextLabel;
}  // namespace stage

class FactionMainUIView final : public BaseView {
public:
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr int kMembersText = 24095;
    static constexpr int kDevoteText = 24045;
    static constexpr int kGemTempleText = 24046;
    static constexpr int kStoreText = 24047;
    static constexpr int kEditText = 24048;
    static constexpr int kCompleteText = 24107;
    static constexpr int kTechText = 24106;
    static constexpr int kContributionDetail = 46;  // the player's guild contribution
    static constexpr int kBadgeZ = 10;

    static FactionMainUIView* create() { return BaseView::Make<FactionMainUIView>(); }
    FactionMainUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // The application badge over the members button.
    void LayoutLoaded() override;
    // Every opening refreshes from the store.
    void OnEnter() override;

    // Nothing without the flag or an own guild.
    void onDataUpdate(bool refresh);

    void onButtonClose(stage::Node* sender);
    void onButtonActive(stage::Node* sender);
    void onButtonMember(stage::Node* sender);
    void onButtonOption(stage::Node* sender);
    void onButtonModifyMsg(stage::Node* sender);
    void onButtonStore(stage::Node* sender);
    void onButtonAugur(stage::Node* sender);

    MessageTipView* badge() const { return m_badge.Get(); }

    stage::Ptr<stage::TextLabel> m_factionName, m_memberCount, m_factionLevel, m_factionDevote, m_gemTemple,
        m_factionStore, m_complete, m_tech, m_editBtnLB, m_msgStrLB;
    stage::Ptr<stage::MenuButton> m_editBtn, m_optMember;

private:
    ~FactionMainUIView() override = default;

    stage::Ptr<MessageTipView> m_badge;
};

class FactionMainUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class FactionMainUI final : public UI {
public:
    static constexpr const char* kGuideName = "FactionMain";
    static constexpr const char* kLayoutFile = "FactionMain";
    static constexpr const char* kViewClass = "FactionMainUIView";
    static constexpr int kGroup = 2;

    FactionMainUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    // A full refresh while shown and in front.
    void UpdateData();
};
