// The chat screen: the world and guild channels as message cells under minute headings, the line
// the player sends, the pop-up of another player's head (friend, mail, line-up, close), and the
// controller that shows and refreshes it.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "BaseView.h"
#include "ChatData.h"
#include "ModalDialogDelegate.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/Layer.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/TextInput.h"
#include "stage/TextLabel.h"

// The pop-up over another player's head: their name and four actions. It swallows every touch
// while it shows, so nothing under it reacts.
class ChatLayer final : public stage::Layer, public stage::LayoutBinder {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kCompareFromChat = 2;
    static constexpr int kCompareKind = 3;  // the answer is the other player's hero list

    static ChatLayer* create();
    ChatLayer();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;
    bool OnTouch(const stage::TouchEvent& touch) override;

    void load(const Record& record);
    const Record& record() const { return m_record; }

    void onFriendClick(stage::Node* sender);
    void onSendEmailClick(stage::Node* sender);
    void onTeamCompareClick(stage::Node* sender);
    void onDialogCloseClick(stage::Node* sender);

    stage::Ptr<stage::TextLabel> playerName, add_friend_lb, send_msg_lb, view_info_lb;

private:
    ~ChatLayer() override = default;

    Record m_record;
};

class ChatLayerLoader {
public:
    static stage::LayoutReader::Factory loader();
};

// One message: the sender's head (own heads on the right), name, number and text.
class ChatCell final : public stage::Node {
public:
    using HeadClick = void (BaseView::*)(stage::Node*);

    // Null when the record's head hero has no row in the hero table.
    static ChatCell* create(int index, const Record& record);
    bool init(int index, const Record& record);
    void setTarget(BaseView* target, HeadClick callback);
    void headClick(stage::Node* item);

    stage::MenuButton* head() const { return m_head.Get(); }
    bool isOwn() const { return m_own; }

private:
    BaseView* m_target = nullptr;  // not owned: the view whose table holds the cell
    HeadClick m_callback = nullptr;
    stage::Ptr<stage::MenuButton> m_head;
    bool m_own = false;
};

class ChatMessageUIView final : public BaseView,
                                public TableViewExDelegate,
                                public stage::TextInputListener,
                                public ModalDialogDelegate {
public:
    static constexpr int kWorldTab = 1;
    static constexpr int kGuildTab = 2;
    static constexpr int kWorldTabTag = 10001;
    static constexpr int kWorldChannel = 1;
    static constexpr int kGuildChannel = 4;
    static constexpr std::size_t kMaxCharacters = 50;
    static constexpr int kSendPause = 2;         // server seconds between two lines
    static constexpr float kPauseReset = 2.0f;   // stage seconds until a refused line may go
    static constexpr int kDialogZ = 10;
    static constexpr int kPopZ = 20;
    static constexpr const char* kInputName = "chatInput";
    static constexpr const char* kGmInputNames[2] = {"gmInput0", "gmInput1"};

    // The tab on show and the tab the last refresh showed; they outlive the view so the screen
    // reopens on the tab last chosen.
    static inline int CURRENT_LAYER_TYPE = kWorldTab;
    static inline int CURRENT_LAYER_TYPE_PRE = kWorldTab;

    static ChatMessageUIView* create() { return BaseView::Make<ChatMessageUIView>(); }
    ChatMessageUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // onNodeLoaded.
    void LayoutLoaded() override;

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}
    void InputReturned(stage::TextInput& input) override;
    // The dialogs only inform.
    void dialogDidClick(int, ModalDialogView*) override {}

    void onDataUpdate(bool refresh);
    void sendMsg();
    void headClick(stage::Node* item);
    // Lets the next line go after a refused one.
    void enterIntoSceneList();
    static int changToMinute(const Record& record);
    bool needTimeNode(const Record& record, std::size_t index) const;
    stage::Node* createTimeNode(const Record& record) const;

    void onSendClick(stage::Node* sender);
    void onCloseClick(stage::Node* sender);
    void onGmClick(stage::Node* sender);
    void onCommitPressed(stage::Node*) {}
    void onButtonType(stage::Node* sender);

    const std::vector<Record>& shownList() const;
    int lastSendTime() const { return m_lastSendTime; }
    stage::TablePane* table() const { return m_table.Get(); }
    stage::TextInput* input() const { return m_input.Get(); }
    ChatLayer* pop() const { return m_pop.Get(); }

    stage::Ptr<stage::Node> chatNode, GMNode;
    stage::Ptr<stage::TextLabel> titleTextLB, chatSendLB, mWorldLB, mFactionLB;
    stage::Ptr<stage::MenuButton> mWorldBTN, mFactionBTN;
    stage::Ptr<stage::Sprite> mRedPointSP1, mRedPointSP2;

private:
    using MinuteMap = std::map<int, std::vector<int>>;

    ~ChatMessageUIView() override;

    // Appends the channel's new records to the list and regroups them; false when nothing changed
    // and the tab was already on show.
    static bool Follow(int channel, int tab, std::vector<Record>& list, MinuteMap& minutes);
    void showDialog(int generalText, int value);

    std::vector<Record> m_worldList;
    MinuteMap m_worldMinutes;
    std::vector<Record> m_guildList;
    MinuteMap m_guildMinutes;
    int m_lastSendTime = 0;
    stage::Ptr<stage::TablePane> m_table;
    stage::Ptr<stage::TextInput> m_input;
    stage::Ptr<stage::TextInput> m_gmInputs[2];
    stage::Ptr<ChatLayer> m_pop;
};

class ChatMessageUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class ChatMessageUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "ChatMessage";
    static constexpr const char* kViewClass = "ChatMessageUIView";
    static constexpr int kGroup = 6;

    ChatMessageUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
