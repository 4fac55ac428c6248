// The tournament: the sign-up panel, the bracket of the eight group winners, the lists of a group,
// of the player's own fights and of one knock-out match with their replays, the bet on the champion
// and the rules, one panel at a time under a tip bar with the phase and its countdown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "BaseView.h"
#include "PaidPressGate.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/Node.h"
#include "stage/Sprite.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

class CupMatchData;
class FightMatchData;
class GroupData;
class GroupMatchData;
class MagnificentMatchData;
class MainNavgView;

namespace stage {
struct TouchEvent;
}  // namespace stage

class MagnificentMatchUIView final : public BaseView, public TableViewExDelegate {
public:
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr int kGroups = 8;
    static constexpr int kRecordButtons = 7;
    static constexpr int kFirstPlayerTag = 1;  // the guess panel's player items: tags 1..8
    static constexpr int kFirstStakeTag = 9;   // its stake items: tags 9..11
    static constexpr int kStakes = 3;
    static constexpr int kPortraitTag = 5;  // a head's portrait
    static constexpr int kChampionPortraitTag = 105;
    static constexpr int kHeroTable = 1;
    static constexpr int kMaxRuleBytes = 2047;
    // Stage codes of a knock-out replay request.
    static constexpr int kFirstStageCode = 84, kSecondStageCode = 42, kFinalCode = 21;
    // Participants of each record type, the stage headers' counts.
    static constexpr int kStageCounts[9] = {64, 32, 16, 8, 4, 2, 8, 4, 2};
    // Table data types and data types the view acts on.
    static constexpr int kOwnFights = 3, kGroupFights = 4, kGroupPlayers = 5, kCupFights = 6;

    static MagnificentMatchUIView* create() { return BaseView::Make<MagnificentMatchUIView>(); }
    MagnificentMatchUIView();
    bool init() { return BaseView::init(); }

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    // The list panel's table.
    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}
    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}

    // Refreshes the bars; with `flag`, the panel of the store's data type, which is then handled.
    void onDataUpdate(bool flag);

    // Panels.
    void updateReportNode();
    void setReportState();
    void updateMatchNode();
    void setHead(int index, const GroupData* group);
    void setChampionHead();
    void setLeftTip();
    void setTime(int seconds);
    void setTipSingleState(bool single);
    void timeTick(float dt);
    // The touch layer's beginning: a tap on a group head of the bracket.
    bool ccTouchBegan(const stage::TouchEvent& touch);
    void onHeadPressed(int index);

    // Lists.
    void updateGroupNode();
    void updateFightNode();
    void updateCupFightNode();
    void updateCupTitleNode();
    stage::Node* getGroupNode(int row);
    stage::Node* getFightNode(int row);
    stage::Node* getCupFightNode(int row);

    // Buttons of the layout.
    void onButtonClose(stage::Node* sender);
    void onGuessClose(stage::Node* sender);
    void onGuessPressed(stage::Node* sender);
    void onSelectPlayerPressed(stage::Node* sender);
    void onSelectGoldPressed(stage::Node* sender);
    void onGuessMoneyPressed(stage::Node* sender);
    void onRulePressed(stage::Node* sender);
    void onReportPressed(stage::Node* sender);
    void onMyMatchPressed(stage::Node* sender);
    void onRecordPressed(stage::Node* sender);
    // Buttons of the rows; the row is the sender's tag.
    void onPlayerPressed(stage::Node* sender);
    void onFightRecordPressed(stage::Node* sender);
    void onCupFightRecordPressed(stage::Node* sender);

    // The bet waits for its answer (the controller opens it on the bet reply).
    PaidPressGate& betGate() { return m_betGate; }

    // State, for the controller and tests.
    int countdown() const { return mCountdown; }
    int askCount() const { return mAskCount; }
    int guessPlayer() const { return mGuessPlayer; }
    int guessStake() const { return mGuessStake; }
    int cupIndex() const { return mCupIndex; }
    int panelBeforeRule() const { return mPanelBeforeRule; }
    stage::TablePane* tableView() const { return mTableView.Get(); }
    stage::Node* cupTitleNode() const { return mCupTitleNode.Get(); }
    stage::TextLabel* championNameLabel() const { return mChampionNameLabel.Get(); }
    stage::TextLabel* selfGroupLabel() const { return mSelfGroupLabel.Get(); }

    // Layout members.
    stage::Ptr<MainNavgView> mMainNavg;  // "mainNavg"
    stage::Ptr<stage::Node> m_matchNode, m_guessNode, m_tableNode, m_reportNode, m_ruleNode, m_tipNode;
    stage::Ptr<stage::Node> m_smallGuessNode;
    stage::Ptr<stage::TextLabel> mRuleLB, mMyBattleLB, m_groupTip, m_nameLabel, m_reportLabel, m_tipLeft,
        m_tipRight, m_titleLabel, m_reportBtnLabel, mSignRuleLB, mSignPrevLB, mGuessTitleLB, mGuessTopLB,
        mGuessMidLB, mGuessBotLB, mGuessBTNLB;
    stage::Ptr<stage::TextLabel> mDescLB[3];
    stage::Ptr<stage::Sprite> m_championFrame, m_championCompose, m_selfGroup, m_nameBg;
    stage::Ptr<stage::MenuButton> m_guessBtn, m_reportBtn, m_guessMoneyBtn;
    stage::Ptr<stage::Menu> m_guessMenu;
    stage::Ptr<stage::Node> m_group[kGroups];
    stage::Ptr<stage::Sprite> m_frame[kGroups], m_compose[kGroups], m_level[kGroups];
    stage::Ptr<stage::TextLabel> m_name[kGroups], m_text[kGroups], m_guessLabel[kGroups];
    stage::Ptr<stage::Sprite> m_level4[4], m_level2[2];
    stage::Ptr<stage::MenuButton> m_record[kRecordButtons];

protected:
    void OnExit() override;

private:
    ~MagnificentMatchUIView() override = default;

    template <class T>
    static void SetShown(const stage::Ptr<T>& node, bool visible) {
        if (node) node->SetVisible(visible);
    }
    template <class T>
    static bool Shown(const stage::Ptr<T>& node) {
        return node && node->IsVisible();
    }
    // The guess panel's item of a tag, or null.
    stage::MenuButton* guessItem(int tag) const;
    // The list that table data type 3 or 4 names: the own fights or the current group's; null else.
    GroupMatchData* shownFightList() const;
    // The bracket line's picture and the window's scale.
    void lightLine(stage::Sprite* line, const char* picture) const;
    // The table view's place and size for a list: `down` moves it 0.05 H below its first place.
    void placeTable(bool down, float heightShare);
    void sendReplay(int stageCode, const FightMatchData& fight);
    // The table's rectangle in world points: row buttons take touches only inside it.
    stage::Rect tableClip() const;

    MagnificentMatchData* mStore = nullptr;          // not owned: the data pool's
    const CupMatchData* mCupData = nullptr;          // not owned: a pairing of the store's bracket, made
                                                     // once per store and refilled in place
    stage::Ptr<stage::TablePane> mTableView;         // in "tableNode"
    stage::Ptr<stage::Node> mCupTitleNode;           // the title bar of a knock-out list
    stage::Ptr<stage::TextLabel> mChampionNameLabel;  // on "nameBg"
    stage::Ptr<stage::TextLabel> mSelfGroupLabel;     // on "selfGroup"
    int mPanelBeforeRule = 2;  // 1 sign-up panel, 2 bracket
    int mCountdown = -99;      // seconds; the timer idles while negative
    int mGuessPlayer = kFirstPlayerTag;
    int mGuessStake = kFirstStakeTag;
    int mCupIndex = -1;
    int mAskCount = 0;
    bool mTipSingle = false;  // the tip bar is moved down to its one-line form
    float mTipLeftX = 0.0f;   // the first positions of "tipLeft" and of the table view
    stage::Point mTablePos;
    PaidPressGate m_betGate{this, "tournament bet"};
};

class MagnificentMatchUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class MagnificentMatchUI final : public UI {
public:
    static constexpr const char* kLayoutName = "MagnificentMatchUI";  // also its guide name
    static constexpr const char* kLayoutFile = "MagniMatch";
    static constexpr const char* kViewClass = "MagnificentMatchUIView";
    static constexpr int kGroup = 0;

    MagnificentMatchUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;

private:
    MagnificentMatchUIView* view() const {
        return m_isShow ? static_cast<MagnificentMatchUIView*>(m_view) : nullptr;
    }
};
