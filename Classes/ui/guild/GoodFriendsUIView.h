// The friends screen: the friend list, adding friends, taking stamina and deleting friends behind
// four tabs, the stamina badge, the recipient picker of the write-mail screen, and its controller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "BaseView.h"
#include "GoodFriendData.h"
#include "ModalDialogDelegate.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/NineSlice.h"
#include "stage/TablePane.h"
#include "stage/TextInput.h"
#include "stage/TextLabel.h"

class MainNavgView;
class MainStatusView;
class MessageTipView;

class GoodFriendsUIView final : public BaseView,
                                public TableViewExDelegate,
                                public stage::TextInputListener,
                                public ModalDialogDelegate {
public:
    static constexpr int kListTab = 0;
    static constexpr int kAddTab = 1;
    static constexpr int kTakeTab = 2;
    static constexpr int kDeleteTab = 3;
    static constexpr int kSearchLabelTag = 1201;
    static constexpr int kSearchBoxTag = 1202;
    static constexpr int kDeleteDialogTag = 10;
    static constexpr int kSearchCharacters = 8;
    static constexpr const char* kPanelSound = "ZV_friend_panel.wav";
    static constexpr const char* kRoundSheet = "Round";

    static GoodFriendsUIView* create() { return BaseView::Make<GoodFriendsUIView>(); }
    GoodFriendsUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // onNodeLoaded.
    void LayoutLoaded() override;
    void OnExit() override;

    void onDataUpdate(bool refresh);
    // The badge: friends with stamina to take that was not taken yet.
    void updateNumTip();
    void updataBtn();
    // Redraws the row whose stamina button was pressed last, from the store's new entry.
    void onTip();

    // The absence since a last logout: whole days from 24 hours on, whole hours from 1 hour on,
    // else the minutes within the hour, each followed by its unit.
    static std::string ConvertMillisecondToTimeeString(std::int64_t ms, const std::string& dayUnit,
                                                       const std::string& hourUnit,
                                                       const std::string& minuteUnit);
    // Online before offline, then higher level first.
    static bool sortFriend(const FriendInfo& a, const FriendInfo& b);

    void onButtonClose(stage::Node* sender);
    void onbuttonCloseTeam(stage::Node* sender);
    void onButtonFriend(stage::Node* sender);
    void onButtonAdd(stage::Node* sender);
    void onButtonGetPoint(stage::Node* sender);
    void onButtonDel(stage::Node* sender);
    void onButtonSearch(stage::Node* sender);
    void onButtonChange(stage::Node* sender);
    void onButtonGetAndSend(stage::Node* sender);
    // Row buttons: the sender's tag is the row's index into the shown list.
    void onButtonLookInfo(stage::Node* sender);
    void onButtonInvite(stage::Node* sender);
    void onButtonSendPoint(stage::Node* sender);
    void onButtonGet(stage::Node* sender);
    void onButtonDelFriend(stage::Node* sender);
    void onButtonLookFactory(stage::Node* sender);
    void onButtonWriteMail(stage::Node* sender);

    void dialogDidClick(int button, ModalDialogView* dialog) override;

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}

    void InputBegan(stage::TextInput& input) override;
    void InputReturned(stage::TextInput& input) override;

    bool isWrite() const { return m_isWrite; }
    const std::vector<FriendInfo>& shownFriends() const { return m_shown; }
    stage::TablePane* table() const { return m_table.Get(); }
    stage::TextInput* searchBox() const { return m_searchBox.Get(); }
    stage::TextLabel* searchLabel() const { return m_searchLabel.Get(); }
    MessageTipView* badge() const { return m_badge.Get(); }
    int lastPressed() const { return m_lastIndex; }

    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<stage::TextLabel> FriendTxt, AddTxt, GetPointTxt, DelTxt, totalNumTxt, timeTxt, timeNumTxt,
        getAndSendTxt, changeTxt, searchTxt;
    stage::Ptr<stage::Node> addNode, getNode;
    stage::Ptr<stage::MenuButton> FriendBtn, AddFriendBtn, GetPointBtn, DelFriendBtn, getAndSendBtn;
    stage::Ptr<stage::NineSlice> editBg;

private:
    ~GoodFriendsUIView() override;

    void buildCell(stage::TableCell* cell, std::size_t index);
    // The shown entry a row's node stands for; null for a stale index.
    const FriendInfo* rowFriend(const stage::Node* sender) const;
    void setTabButtons(stage::MenuButton* selected);
    void addSearchBox();
    void removeSearchBox();
    void takeTab(int tab);
    int takesLeft() const;
    int friendLimit() const;

    bool m_isWrite = false;
    // Copies: a full friend list or a deletion frees the store's entries under the rows.
    std::vector<FriendInfo> m_shown;
    int m_lastIndex = -1;
    // The friend the open delete dialog asks about, kept by value for its confirm.
    X_GUID m_deleteGuid;
    int m_deletePos = -1;
    stage::Ptr<stage::Node> m_holder;
    stage::Ptr<stage::TablePane> m_table;
    stage::Ptr<stage::TextInput> m_searchBox;
    stage::Ptr<stage::TextLabel> m_searchLabel;
    stage::Ptr<MessageTipView> m_badge;
};

class GoodFriendsUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class GoodFriendsUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "GoodFriend";
    static constexpr const char* kViewClass = "GoodFriendsUIView";
    static constexpr int kGroup = 0;

    GoodFriendsUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
