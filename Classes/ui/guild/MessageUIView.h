// The mail box: system and private mails behind two tabs with their unread counts, the opened-mail
// pop-up with its attachments and its claim-or-delete button, the answers to friend requests, and
// the controller that shows and refreshes it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "BaseView.h"
#include "ModalDialogDelegate.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

class MainNavgView;
class MainStatusView;
class Message;
class MessageTipView;

// One mail's row. It keeps the mail's server index, never the message: the store reuses its
// message objects for the next box.
class MailCell final : public stage::Node {
public:
    static MailCell* create(int mailIndex);
    int mailIndex() const { return m_mailIndex; }
    // The index of the mail whose row holds the node; -1 outside a row.
    static int IndexOf(const stage::Node* node);

private:
    int m_mailIndex = -1;
};

class MessageUIView final : public BaseView, public TableViewExDelegate, public ModalDialogDelegate {
public:
    static constexpr int kSystemTab = 0;
    static constexpr int kPrivateTab = 2;
    static constexpr int kFriendRequest = 3;
    static constexpr int kAcceptTag = 0;
    static constexpr int kRefuseTag = 1;
    static constexpr int kAccept = 2;  // ReadMailByIndex answers
    static constexpr int kRefuse = 1;
    static constexpr int kClaim = -1;
    static constexpr int kLastShownKind = 11;

    static MessageUIView* create() { return BaseView::Make<MessageUIView>(); }
    MessageUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // onNodeLoaded.
    void LayoutLoaded() override;

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}
    void dialogDidClick(int, ModalDialogView*) override {}

    void onDataUpdate(bool refresh);
    void updataBtn();
    void updateTipNum();
    void updataMailConnet(const Message& mail);
    void addMailGoods(const std::vector<int>& ids, const std::vector<int>& counts, int status);
    // The text with its first backslash-n written as a line break.
    static std::string parseString(const std::string& text);
    // The mail of that server index in the store's current box; null when it is gone.
    static Message* FindMail(int mailIndex);

    void onButtonSystem(stage::Node* sender);
    void onButtonPrivate(stage::Node* sender);
    void onButtonClosePop(stage::Node* sender);
    void onButtonClose(stage::Node* sender);
    void onButtonGetAward(stage::Node* sender);
    void onButtonOpenMail(stage::Node* sender);
    void onButtonWriteMail(stage::Node* sender);
    void onButtonDelMail(stage::Node* sender);
    void onButtonAgreeOrRefuseFriend(stage::Node* sender);

    int currentTab() const { return m_tab; }
    int openedMail() const { return m_opened; }
    const std::vector<int>& systemList() const { return m_systemList; }
    const std::vector<int>& privateList() const { return m_privateList; }
    stage::TablePane* table() const { return m_table.Get(); }
    MessageTipView* badges() const { return m_badges.Get(); }

    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<stage::MenuButton> systemBtn, privateBtn, writeMailBtn;
    stage::Ptr<stage::Node> mainNode, popNode;
    stage::Ptr<stage::TextLabel> systemTxt, privateTxt, getAwardTxt, popTitTxt, contentTxt, writeTxt;
    stage::Ptr<stage::Sprite> itemPos0, itemPos1;

private:
    ~MessageUIView() override;

    void selectTab(int tab);
    void closePop();
    stage::Node* systemCell(const Message& mail) const;
    stage::Node* privateCell(const Message& mail) const;
    const std::vector<int>& shownList() const;

    int m_tab = kSystemTab;
    std::vector<int> m_mails;  // server indices of the store's list, in its order
    std::vector<int> m_systemList;
    std::vector<int> m_privateList;
    int m_opened = -1;  // server index of the mail in the pop-up
    stage::Ptr<stage::TablePane> m_table;
    stage::Ptr<stage::Node> m_holder;
    stage::Ptr<MessageTipView> m_badges;
};

class MessageUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class MessageUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "Message";
    static constexpr const char* kViewClass = "MessageUIView";
    static constexpr int kGroup = 6;

    MessageUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
