// The tower: the main page, the floor page with its three opponents and the courage bonuses, the
// day's and yesterday's ranking of each difficulty, the difficulty explanation and the reward draw.
#pragma once

#include <string>

#include "BaseView.h"
#include "ModalDialogDelegate.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "guidelinesLayer.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/Node.h"
#include "stage/NineSlice.h"
#include "stage/TextLabel.h"

class MainNavgView;
class StairBuyResultData;
class StairPrizeData;
class StairRandItemData;
class StairRetEnterData;

class LostTowerUIView final : public BaseView, public ModalDialogDelegate, public TableViewExDelegate {
public:
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr const char* kMarkSheet = "ZV_Compose_mark";

    // Button tags: the challenges, the attack and the life bonuses.
    static constexpr int kChallengeTag = 1000;
    static constexpr int kAttackTag = 1010;
    static constexpr int kLifeTag = 1020;
    static constexpr int kPortraitTag = 10000;
    static constexpr int kFrameTag = 10100;
    static constexpr int kStarTag = 10200;
    static constexpr int kRankLabelTag = 1100;  // 1100 to 1102 in every row
    static constexpr int kRankRows = 10;
    static constexpr int kDifficulties = 4;
    static constexpr int kLossDialogZ = 100;
    static constexpr int kRewardItemTag = 10300;
    static constexpr int kRewardMarkTag = 10400;
    static constexpr int kViewSound = 14;
    static constexpr int kMinCourage = 10;  // below it the buff page closes

    // Which group table a floor's opponents come from.
    static int GroupTableOf(int floor) { return floor != 0 && floor % 5 == 0 ? 67 : 66; }
    // The leading monster of `groupId` in the table: its first line with that group, else its last
    // line; 0 when the table is missing or empty.
    static int LeadingMonster(int table, int groupId);

    static LostTowerUIView* create() { return BaseView::Make<LostTowerUIView>(); }
    LostTowerUIView();
    bool init() { return BaseView::init(); }

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    // Table and scroll hooks: nothing is listed through them.
    stage::Size tableCellSizeForIndex(stage::TablePane*, std::size_t) override { return {}; }
    stage::TableCell* tableCellAtIndex(stage::TablePane*, std::size_t) override { return nullptr; }
    std::size_t numberOfCellsInTableView(stage::TablePane*) override { return 0; }
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}
    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}

    void onDataUpdate(bool refresh);
    void updateMainPage();
    void updateFloorPage();
    void guidFUNC();

    // The page buttons.
    void onButtonClose(stage::Node* sender);
    void onButtonStart(stage::Node* sender);
    void onButtonRank(stage::Node* sender);
    void onButtonDifficulty(stage::Node* sender);
    void onButtonChallege(stage::Node* sender);
    void onButtonInspire(stage::Node* sender);
    void onButtonCloseRank(stage::Node* sender);
    void onButtonDifficultyOne(stage::Node*) { showThirdNode(1); }
    void onButtonDifficultyTwo(stage::Node*) { showThirdNode(2); }
    void onButtonDifficultyThree(stage::Node*) { showThirdNode(3); }
    void onButtonDifficultyFour(stage::Node*) { showThirdNode(4); }
    void onButtonToday(stage::Node* sender);
    void onButtonYesterday(stage::Node* sender);
    void onButtonGJ(stage::Node* sender);
    void onButtonSM(stage::Node* sender);
    void onButtonCloseDifficulty(stage::Node* sender);
    void onButtonRewardOK(stage::Node* sender);
    void onButtonReward1(stage::Node*) { chooseReward(0); }
    void onButtonReward2(stage::Node*) { chooseReward(1); }
    void onButtonReward3(stage::Node*) { chooseReward(2); }
    void onButtonCloseFourth(stage::Node* sender);

    // Event 147: back from a fight.
    void gotoFloorPage();
    // The loss dialog of the last challenge.
    void showLossDialog();
    // Event 148: the reward draw page.
    void showRewardPage();
    // Event 149: the draw result arrived.
    void requestReady();
    // The end of the slots' opening animation.
    void rewardActionsCallback();
    // The ranking of difficulty `d` (1 to 4; another value draws nothing).
    void showThirdNode(int d);
    // Event 151: the ranking of the player's own difficulty.
    void showOwnRanking();

    bool started() const { return m_started; }
    bool buffOpen() const { return m_buffOpen; }
    int rankDifficulty() const { return m_rankDifficulty; }
    int rankDay() const { return m_rankDay; }
    int chosenSlot() const { return m_chosenSlot; }
    guidelinesLayer* guideLayer() const { return guidelinesLayer::hostedBy(this, m_guideLayer.Get()); }

    // Layout members.
    stage::Ptr<stage::Node> m_firstNode, m_secondNode, m_thirdNode, m_fourthNode, m_fifthNode, m_sixthNode,
        m_topNode;
    stage::Ptr<stage::TextLabel> m_topNodeTitle;
    stage::Ptr<stage::TextLabel> m_checkPoint, m_surplusLife, m_startText;
    stage::Ptr<stage::Node> m_star;
    stage::Ptr<stage::MenuButton> m_startGame, m_onbuttonRankings;
    stage::Ptr<stage::TextLabel> m_passNum, m_attackVal, m_lifeVal, m_courageVal;
    stage::Ptr<stage::Node> m_sprite[3];
    stage::Ptr<stage::MenuButton> m_challenge[3], m_onbuttonRank;
    stage::Ptr<stage::TextLabel> m_rankText, m_todayRank, m_yesterdayRank;
    stage::Ptr<stage::MenuButton> m_onbuttonToday, m_onbuttonYesterday, m_difButton[kDifficulties];
    stage::Ptr<stage::Node> m_rankRow[kRankRows];
    stage::Ptr<stage::MenuButton> m_attackButton[3], m_lifeButton[3];
    stage::Ptr<stage::TextLabel> m_fourthTitle;
    stage::Ptr<stage::Node> m_rewardSp[3], m_spriteNode[3];
    stage::Ptr<stage::MenuButton> m_rewardButton[3], m_onbuttonRewardOK;
    stage::Ptr<stage::TextLabel> m_rewardLabels[3], m_rewardLabel, m_rewardLabelNext, m_sixTopTitle;
    stage::Ptr<stage::TextLabel> m_difficultyText;
    stage::Ptr<stage::TextLabel> m_one[5], m_two[19], m_three[4], m_four[14], m_five[9];
    stage::Ptr<MainNavgView> mMainNavg;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    ~LostTowerUIView() override = default;

    void hideAllPages();
    void chooseReward(int slot);
    void showRewardResult();
    void setBuffButtons(bool enabled);

    bool m_started = false;
    bool m_buffOpen = false;
    StairRetEnterData* m_enter = nullptr;  // not owned: the data pool's
    StairBuyResultData* m_buy = nullptr;
    StairPrizeData* m_prize = nullptr;
    StairRandItemData* m_rand = nullptr;
    int m_chosenSlot = 0;
    int m_rankDifficulty = 1;
    int m_rankDay = 1;  // 1 today, 0 yesterday
    bool m_animationDone = false;
    bool m_resultArrived = false;
    stage::Ptr<guidelinesLayer> m_guideLayer;
};

class LostTowerUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class LostTowerUI final : public UI {
public:
    static constexpr const char* kLayoutName = "LostTowerUI";
    static constexpr const char* kLayoutFile = "LostTower";
    static constexpr const char* kViewClass = "LostTowerUIView";
    static constexpr int kGroup = 0;

    LostTowerUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;

private:
    LostTowerUIView* view() const { return m_isShow ? static_cast<LostTowerUIView*>(m_view) : nullptr; }
};
