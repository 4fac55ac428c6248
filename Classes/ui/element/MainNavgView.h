// The bottom navigation bar most screens embed: six page buttons, the chat button with its bubble
// that animates when chat arrives, and two number badges.
#pragma once

#include <string>

#include "BaseView.h"
#include "MessageTipView.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"

class MainNavgView final : public BaseView {
public:
    // Posted by the chat handler when a message arrives; the bar observes it.
    static constexpr const char* CHAT_RECEIVE_MESSAGE = "CHAT_RECEIVE_MESSAGE";
    static constexpr const char* kConvoyLayout = "ConvoyUI";
    static constexpr int kZOrder = 20;
    static constexpr int kNewSystemTable = 44;  // "NewSystem.tab"
    static constexpr int kAdventureLine = 0, kAdventureDefaultLevel = 5;
    static constexpr int kQiYuLine = 1, kQiYuDefaultLevel = 10;
    static constexpr int kLockedText = 10018;
    static constexpr float kBubbleFrameSeconds = 0.3f;

    static MainNavgView* create() { return BaseView::Make<MainNavgView>(); }
    MainNavgView();

    bool init() { return BaseView::init(); }

    // Layout binding: the callbacks and members of the bar's layout file.
    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // Observes the chat notification and builds the bubble and the badges.
    void LayoutLoaded() override;

    void onDataUpdate(bool refresh);
    // Badge 0: the own player's action points; badge 1: the adventures left.
    void updateNumTip();
    void chatReceiveMessage(stage::Object* payload);

    // One handler for the six page buttons: what it opens follows the sender's tag.
    void onNavg1(stage::Node* sender);
    void onChatPressed(stage::Node* sender);

    // The unlock level of a "NewSystem.tab" line (cell 1), the default without the row.
    static int UnlockLevel(int line, int fallback);

    // Every button does nothing while this is false; hosting screens set it when they refresh.
    bool m_enabled = false;

    // Layout members (each binding holds its node).
    stage::Ptr<stage::Sprite> m_town;               // "_town": bound and kept
    stage::Ptr<stage::Sprite> m_maoxian;            // "_maoxian": bound and kept
    stage::Ptr<stage::Sprite> m_zhaomu;             // "_zhaomu": bound and kept
    stage::Ptr<stage::Sprite> m_fight;              // "_fight": bound and kept
    stage::Ptr<stage::MenuButton> m_chatBtn;        // "chatBtn"
    stage::Ptr<stage::MenuButton> m_adventure;      // "adventure": carries badge 0
    stage::Ptr<stage::MenuButton> m_boatAdventure;  // "boatAdventure": carries badge 1

    stage::Ptr<stage::Sprite> m_bubble;   // a child of the chat button
    stage::Ptr<MessageTipView> m_badges;  // a child of the bar

private:
    ~MainNavgView() override;

    static void push(int id, const std::vector<std::string>& args = {});
};

// The layout reader's maker of the bar.
class MainNavgViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};
