// The activities screen: the icon strip, the gold lottery with its paid draw, the two daily stamina
// gifts, and the panel of a timed activity (header with countdown and progress, one row per step
// with its rewards and claim or exchange button); the controller that shows and refreshes it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "BaseView.h"
#include "DBRecord.h"
#include "ModalDialogDelegate.h"
#include "PaidPressGate.h"
#include "ScrollViewPageDelegate.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/NineSlice.h"
#include "stage/Skeleton.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

class CommonItemIcon;
class MainNavgView;
class MessageTipView;
class ScrollViewEx;
struct HuoDongSingle;

// "hh:mm:ss" below 25 hours, else "<days><dayWord> hh:mm:ss".
std::string ConvertMillisecondToTime3String(long long milliseconds, const std::string& dayWord);

// Reward drawing shared by the activity panel and the daily login award.
namespace activityui {

constexpr const char* kFont = "Microsoft YaHei";
constexpr int kFirstItemId = 10001;  // ids from here on are item table ids; 0, 1, 2 are currencies

// Draws the reward (id, count) with its quality frame and "%s*%d" caption centred at `at` on `row`;
// false (nothing drawn) for -1, for ids 3 to 10000 and ids of no item. `white` lights an item's icon,
// else it is greyed.
bool AddReward(stage::Node& row, int id, int count, stage::Point at, bool white);
// The step's entry of a "|" list column; -1 when the list is shorter.
int StepValue(const DBRecord& row, int column, int step);
std::vector<int> ListOf(const DBRecord& row, int column);

}  // namespace activityui

class NewActivityUIView final : public BaseView,
                                public ModalDialogDelegate,
                                public ScrollViewPageDelegate,
                                public TableViewExDelegate {
public:
    static constexpr int kActivityTable = 25;  // "HuoDong.tab"
    static constexpr int kVipTable = 40;
    static constexpr int kVipLotteryColumn = 6;
    static constexpr int kFirstGift = 1, kSecondGift = 2;  // table ids of the two stamina gifts
    static constexpr int kRechargeDialogTag = 100;
    static constexpr int kHolderTag = 1;
    static constexpr int kHeaderTag = 5;
    static constexpr int kRewardZ = 10;
    static constexpr float kIconSlot = 85.0f, kIconStep = 127.5f, kIconScale = 1.1f;
    // Columns of "HuoDong.tab".
    enum Column {
        kTitleCol = 3, kDescCol = 4, kTargetCol = 6, kCostIdCol = 8, kCostCountCol = 9, kLimitCol = 10,
        kGoldCol = 12, kGemCol = 13, kItemId9Col = 15, kItemCount9Col = 16, kItemId5Col = 17,
        kItemCount5Col = 18, kStepLineCol = 21, kTarget34Col = 22, kIconCol = 23, kProgressCol = 24,
        kKindsCol = 25,
    };
    // Texts.
    static constexpr int kClaimText = 13002, kClaimedText = 13003, kOverText = 13908, kNotOpenText = 13929;
    static constexpr int kDrawCaptionText = 13903, kLeftText = 13900, kCostText = 13901, kGetText = 13902;
    static constexpr int kNoDrawsText = 13921, kGiftDescText = 13905, kGiftDesc1Text = 13904;
    static constexpr int kGiftTimeText = 13906, kGiftTime1Text = 13907;
    static constexpr int kRechargeText = 13922, kRechargeTitleText = 13727, kConfirmText = 13316, kCancelText = 21001;
    static constexpr int kWonText = 13920, kPointsText = 13923, kVipTipText = 13930;
    static constexpr int kHeaderText = 13915, kDayWordText = 13926, kReachText = 13910, kGetAwardText = 15007;
    static constexpr int kExchangeLeftText = 13912, kUnlimitedText = 13913, kExchangeText = 13914;
    static constexpr int kBadgeText = 13609, kGoldText = 13604, kGemText = 13605;

    static NewActivityUIView* create() { return BaseView::Make<NewActivityUIView>(); }
    // Registers the armatures and loads the glow sheet.
    NewActivityUIView();
    // Loads the "Round" sheet.
    bool init();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // onNodeLoaded.
    void LayoutLoaded() override;
    void OnEnter() override;
    void OnExit() override;

    void initUI();
    void onDataUpdate(bool full);
    void updataActivityByType(int type);
    void updataZhaocai(int stillCoin);
    void updataGetPoint();
    void updataOtherActivity();
    void updataActivityDecById();
    void loadActivityIcon();
    void onButtonChangeActivity(stage::Node* icon);
    void onButtonZhaocai(stage::Node* sender);
    void onButtonGetPointTime(stage::Node* sender);
    void onButtonGetAward(stage::Node* button);
    void onTip();
    void onTipAward();
    void onupdata(float dt);
    void updateTipNum();
    bool isShowPointEff() const;
    int getDayAct() const;
    int getCostNum(int type, int id, int days) const;
    static bool CheckItemIsEnough(int id, int count);
    void loadActAwardItem(stage::Node* row, int step, const std::vector<float>& positionSet, bool white);
    void addSingleAwardItem(const std::vector<int>& ids, const std::vector<int>& counts, stage::Node* row,
                            const std::vector<float>& positionSet, bool white);
    void loadActivityToTypeOne(stage::Node* row, int step);
    void loadActivityToTypeTwo(stage::Node* row, int step);
    void loadActivityToTypeThree(stage::Node* row, int step);
    void loadActivityToTypeFour(stage::Node* row, int step);
    void loadActivityToTypeFive(stage::Node* row, int step);

    void dialogDidClick(int button, ModalDialogView* dialog) override;
    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}
    // The strip is a plain scroll view: no pages.
    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}
    void scrollViewInitPage(stage::Node*, int) override {}
    void scrollViewClick(stage::Point, stage::Point, stage::Node*, int) override {}
    void scrollViewScrollEnd(stage::Node*, int) override {}

    int getCurrentType() const { return currentType; }
    int getCurrentTableId() const { return currentTableId; }
    int getClickedStep() const { return m_clickedStep; }
    int isAwaitingReward() const { return m_awaitingReward; }
    int getFirstGiftFlag() const { return m_firstGift; }
    int getSecondGiftFlag() const { return m_secondGift; }
    const std::vector<stage::Ptr<CommonItemIcon>>& icons() const { return m_icons; }
    const std::vector<int>& iconTableIds() const { return m_iconTableIds; }
    MessageTipView* badge() const { return m_badge.Get(); }
    ScrollViewEx* strip() const { return m_strip.Get(); }
    stage::TablePane* stepTable() const { return m_table.Get(); }
    stage::TextLabel* countdownLabel() const { return m_countdown.Get(); }
    stage::TextLabel* goldLabel() const { return m_goldLabel.Get(); }
    stage::TextLabel* gemLabel() const { return m_gemLabel.Get(); }
    stage::Skeleton* stillCoin() const { return m_coin.Get(); }
    stage::Node* glow() const { return m_glow.Get(); }

    // Layout members.
    stage::Ptr<MainNavgView> mMainVavg;
    stage::Ptr<stage::Node> zhaocaiNode, effNode, getPointNode, pointEffNode, otherNode, topNode;
    stage::Ptr<stage::TextLabel> zhaocaiBtnTxt, shengyuNum, shengyuTxt, costGemTxt, getGoldTxt, buytimeTxt;
    stage::Ptr<stage::Node> ccsprite9;
    stage::Ptr<stage::MenuButton> btnPointTime, btnPointTime1;
    stage::Ptr<stage::TextLabel> btnTimeTxt, btnTimeTxt1, pointDecTxt, pointDecTxt1, pointNumTxt, pointTimeTxt,
        pointTime1Txt, otherActTit;
    stage::Ptr<stage::Sprite> pointBg;

    // The paid draw: one request until its result (event 64), a generic result or 15 s.
    PaidPressGate m_drawGate{this, "gold lottery draw"};

private:
    ~NewActivityUIView() override;

    // The selected activity's lines, read from the store each time: the next list answer frees the
    // lines it held before.
    std::vector<HuoDongSingle*> Lines() const;
    // limit and draws used of the lottery; (0, 30) without an own player.
    void DrawFigures(int& limit, int& used) const;
    void loadTargetRow(stage::Node* row, int step, int targetColumn);
    stage::MenuButton* addRowButton(stage::Node& row, stage::Point at, float scale, int step, int captionText,
                                    int captionZ);

    int currentType = -1;
    int currentTableId = -1;
    std::size_t m_cellCount = 0;
    int m_clickedStep = 0;
    int m_awaitingReward = 0;
    int m_firstGift = 0;
    int m_secondGift = 0;
    int m_drawsUsed = 0;
    std::vector<stage::Ptr<CommonItemIcon>> m_icons;
    std::vector<int> m_iconTableIds;  // user data of each icon slot
    stage::Ptr<MessageTipView> m_badge;
    stage::Ptr<ScrollViewEx> m_strip;
    stage::Ptr<stage::TablePane> m_table;
    stage::Ptr<stage::TextLabel> m_countdown;
    stage::Ptr<stage::Skeleton> m_coin;
    stage::Ptr<stage::TextLabel> m_goldLabel, m_gemLabel;
    stage::Ptr<stage::Node> m_glow;
};

class NewActivityUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class NewActivityUi final : public UI {
public:
    static constexpr const char* kLayoutFile = "NewActivity";
    static constexpr const char* kViewClass = "NewActivityUIView";
    static constexpr int kGroup = 0;

    NewActivityUi();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;

private:
    std::vector<int> m_unused;  // kept; nothing fills it
};
