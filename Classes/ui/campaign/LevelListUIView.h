// The chapter level list: one row per stage of the shown chapter with its fight and sweep buttons,
// the sweep result panel and the chapter chest under the list.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "BaseView.h"
#include "FightWipeOutData.h"
#include "ModalDialogDelegate.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "guidelinesLayer.h"
#include "stage/Layer.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

class CopyScene;
class CopySceneGroup;
class DialogLayer;
class MainNavgView;
class MainStatusView;
class ModalDialogView;

class LevelListUIView final : public BaseView, public ModalDialogDelegate, public TableViewExDelegate {
public:
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr const char* kRoundSheet = "Round";
    static constexpr const char* kFightArmatureFile = "fightBtn/fightBtn.ExportJson";
    static constexpr const char* kFightArmature = "fightBtn";

    // Dialog tags.
    static constexpr int kNextChapterDialog = 203;
    static constexpr int kChestDialog = 204;
    static constexpr int kRewardListDialog = 205;
    static constexpr int kSweepDialog = 206;
    static constexpr int kDialogZ = 99;

    // Node tags and z-orders.
    static constexpr int kFightArmatureTag = 100;
    static constexpr int kWipeOutChildTag = 110;  // the sweep panel's child that its close removes
    static constexpr int kTableZ = 51;
    static constexpr int kWipeOutZ = 50;
    static constexpr int kStatusBarZ = 1000;

    static constexpr int kSweepTimes = 10;
    static constexpr float kWipeTickSeconds = 0.8f;
    static constexpr int kSweepMinVip = 3;
    static constexpr int kNoChallengesText = 1512;  // general text
    static constexpr int kVipTooLowText = 13016;    // UI text
    static constexpr int kSweepQuestionText = 13032;
    static constexpr int kDialogTitleText = 13727;

    // Rows and table, as fractions of the window.
    static constexpr float kTableWidth = 0.98f, kTableHeight = 0.55f;
    static constexpr float kTableX = 0.01f, kTableY = 0.235f;
    static constexpr float kRowHeight = 0.136f;
    static constexpr float kRowScroll = 0.135f;  // the scroll per stage above the newest one

    static LevelListUIView* create() { return BaseView::Make<LevelListUIView>(); }
    // Registers the fight button's armature.
    LevelListUIView();

    // Loads the "Round" sheet.
    bool init();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    void dialogDidClick(int button, ModalDialogView* dialog) override;

    // The table's source and listener.
    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}
    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;

    void onDataUpdate(bool rebuild);
    void initUI();
    // The chapter's place in the manager's list of every chapter: the last entry with its id, 0 when none.
    int getIndexByGroup(const CopySceneGroup* chapter) const;

    // Row `index` of the stage table into an emptied cell.
    void buildStageRow(stage::TableCell* cell, int index);
    // Row `index` of the sweep round table into an emptied cell.
    void buildRoundRow(stage::TableCell* cell, int index);
    // The framed backdrop of a stage row or a sweep round, centred at `centre` of the cell.
    static void addRowBackdrop(stage::TableCell* cell, stage::Point centre);

    // The stage is the sender's user data.
    void rushCallBack(stage::Node* sender);
    // The fight after the story dialogue, for the fight stage.
    void itemCallBack(stage::Node* sender);
    void onButtonWipeOut(stage::Node* sender);
    void closetButton(stage::Node* sender);
    void onButtonJumpToHeroTeamList(stage::Node* sender);
    // The tutorial overlay of the controller's step around `button`; the int is not read.
    void guidFUNC(int unused, stage::Node* button = nullptr);

    // The chapter chest and the chapter-cleared prompt.
    void successfulScene();
    bool isCanGetAward() const;
    void GetAward(stage::Node* sender);
    void onTip(stage::Node* sender);
    void onAwardTipResult();
    void GotoNext(stage::Node* sender);
    void StayHere(stage::Node* sender);
    // The answers of dialogs 204, 205 and 203 (0 confirm, 1 cancel); the dialog is already closed.
    void onChestAnswer(int button);
    void onRewardListAnswer(int button);
    void onNextChapterAnswer(int button);
    void showChestQuestion();
    void showNextChapterQuestion();

    // The sweep result panel.
    void onTipResult();
    void wipingOut(float dt);
    // The end of the panel's tick: the note on why fewer rounds were played and the close controls.
    void showWipeOutEnd();
    void closeWipeOutNode(stage::Node* sender);

    // State, for the controller and tests.
    CopySceneGroup* chapter() const { return m_chapter; }
    CopyScene* currentStage() const { return m_currentStage; }
    CopyScene* fightStage() const { return m_fightStage; }
    DialogLayer* storyLayer() const { return m_storyLayer; }
    int newestIndex() const { return m_newestIndex; }
    bool sweepMode() const { return m_sweepMode; }
    const std::vector<FightAward>& sweepRounds() const { return m_sweepRounds; }
    int shownRounds() const { return m_shownRounds; }
    int pointCounter() const { return m_pointCounter; }
    // The overlay while it is still this view's (an ended step takes itself away).
    guidelinesLayer* guideLayer() const { return guidelinesLayer::hostedBy(this, m_guideLayer.Get()); }
    stage::TablePane* table() const { return m_table.Get(); }
    stage::Node* rewardNode() const { return m_rewardNode.Get(); }

    // Layout members.
    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<stage::TextLabel> m_titleTxt;      // "titleTxt": the chapter name
    stage::Ptr<stage::TextLabel> m_decTxt;        // "decTxt"
    stage::Ptr<stage::Node> m_centerNode;         // "CenterNode": holds the reward node
    stage::Ptr<stage::MenuButton> m_btnGetAward;  // "btnGetAward"
    stage::Ptr<stage::TextLabel> m_btnTxt;        // "btnTxt": on the chest button
    stage::Ptr<stage::TextLabel> m_award[3];      // "award0".."award2": the reward texts
    stage::Ptr<stage::Sprite> m_item[3];          // "item0".."item2": where the reward pictures go
    stage::Ptr<stage::Node> m_wipeOutNode;        // "_wipeOutNode": the sweep panel
    stage::Ptr<stage::TextLabel> m_wipeTitTxt;    // "wipeTitTxt"
    stage::Ptr<stage::TextLabel> m_sureTitTxt;    // "sureTitTxt"
    stage::Ptr<stage::TextLabel> m_pointTxt;      // "pointTxt": why fewer rounds were played
    stage::Ptr<stage::MenuButton> m_wipeSure;     // "wipeSure"
    stage::Ptr<stage::Menu> m_wipeMenu;           // "wipeMenu"
    stage::Ptr<stage::Node> m_awardNode;          // "_awardNode": the layout's reward panel
    stage::Ptr<stage::TextLabel> m_sceneName, m_sceneDec, m_gemnum, m_gemnum1, m_boxnum, m_mlable;
    stage::Ptr<stage::Sprite> m_boxbg, m_gembg, m_gembg1;
    stage::Ptr<stage::Menu> m_menu;            // "_menu"
    stage::Ptr<stage::ColorLayer> m_mlayer;    // "_mlayer"
    stage::Ptr<stage::Layer> m_action;         // "mAction"
    stage::Ptr<stage::TextLabel> m_groupname;  // "groupname"

protected:
    // Unloads the "Round" sheet, then the base's exit.
    void OnExit() override;

private:
    ~LevelListUIView() override = default;

    // The fight steps after the story: action points, the frontier flag, the request.
    void fight(CopyScene* stage);
    // The status bar's purchase flow when the stage costs more action points than the player has.
    bool lacksActionPoints(const CopyScene* stage);

    stage::Ptr<stage::TablePane> m_table;  // rebuilt on every refresh
    stage::Ptr<stage::Node> m_rewardNode;  // in "CenterNode"; the chest's pictures
    CopySceneGroup* m_chapter = nullptr;   // not owned: the campaign model's
    CopyScene* m_currentStage = nullptr;   // not owned: the campaign model's
    CopyScene* m_fightStage = nullptr;     // not owned: the stage whose fight was tapped last
    DialogLayer* m_storyLayer = nullptr;   // a child of this view while the story runs
    int m_newestIndex = 0;                 // in the reversed stage list
    bool m_sweepMode = false;
    std::vector<FightAward> m_sweepRounds;
    int m_shownRounds = 0;
    int m_pointCounter = 0;
    stage::Ptr<guidelinesLayer> m_guideLayer;  // kept: an ended step takes it off this view
};

class LevelListUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class LevelListUI final : public UI {
public:
    static constexpr const char* kLayoutName = "copyscene";
    static constexpr const char* kLayoutFile = "LevelList";
    static constexpr const char* kViewClass = "LevelListUIView";
    static constexpr int kGroup = 0;

    LevelListUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
    // The chapter-cleared prompt when one is pending.
    void getTip();
    // The chest result.
    void onTip();
    // The sweep result.
    void onTipWipe();

private:
    LevelListUIView* view() const;
    bool canUpdate() const;
};
