// The write-mail screen: the recipient line, the content area with its label, the send checks, the
// friend picker, and the controller that shows, refreshes and closes it.
#pragma once

#include <string>

#include "BaseView.h"
#include "ChatData.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/NineSlice.h"
#include "stage/TextInput.h"
#include "stage/TextLabel.h"

class MainNavgView;
class MainStatusView;

class MailView final : public BaseView, public stage::TextInputListener {
public:
    static constexpr std::size_t kMaxCharacters = 50;
    static constexpr int kFromChat = 0;
    static constexpr const char* kContentName = "mailContent";
    static constexpr const char* kRecipientName = "mailRecipient";

    static MailView* create() { return BaseView::Make<MailView>(); }
    MailView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // onNodeLoaded.
    void LayoutLoaded() override;
    void InputBegan(stage::TextInput& input) override;
    void InputReturned(stage::TextInput& input) override;

    void onDataUpdate(bool refresh);
    void onButtonClose(stage::Node* sender);
    void onButtonSendMessage(stage::Node* sender);
    void onButtonGoodFriends(stage::Node* sender);

    stage::TextInput* recipient() const { return m_recipient.Get(); }
    stage::TextInput* content() const { return m_content.Get(); }
    stage::TextLabel* contentLabel() const { return m_contentLabel.Get(); }
    const Record& chatRecord() const { return m_record; }

    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<stage::NineSlice> contentBg;
    stage::Ptr<stage::TextLabel> receiveLabel, titleLabel, friendLB, mSendLB;

private:
    ~MailView() override;

    // The typed content, empty while the label shows the prompt.
    std::string typedContent() const;
    bool fromChat() const;

    Record m_record;  // the chat message answered; a default record when not opened from chat
    stage::Ptr<stage::TextInput> m_content;
    stage::Ptr<stage::TextInput> m_recipient;
    stage::Ptr<stage::TextLabel> m_contentLabel;
};

class MailViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class MailUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "mail";
    static constexpr const char* kViewClass = "MailView";
    static constexpr int kGroup = 3;

    MailUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
