// The rune raid list: the players and raid targets from whom the sought rune material may be won, one
// raid or ten at a time, the offer to buy raids, and the panel that reveals a ten-raid sweep round by
// round.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "BaseView.h"
#include "FightWipeOutData.h"
#include "ModalDialogDelegate.h"
#include "RuneData.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "XGuid.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/TextLabel.h"

class MainNavgView;
class MainStatusView;

class RunePlayerUIView final : public BaseView, public ModalDialogDelegate, public TableViewExDelegate {
public:
    // Dialog tags.
    static constexpr int kBuyDialog = 50;
    static constexpr int kRechargeDialog = 51;
    static constexpr int kTenRaidDialog = 52;

    static constexpr int kBattleSource = 2;
    static constexpr int kRaidKind = 4;      // a player: the fight names the sought item
    static constexpr int kTargetKind = 5;    // a raid target of the second kind: the fight names a count
    static constexpr int kTenRaids = 10;
    static constexpr int kVipBuyColumn = 17;  // of the VIP row: raids that may be bought a day
    static constexpr float kRevealSeconds = 0.8f;
    static constexpr const char* kRevealTimer = "runeSweepReveal";
    static constexpr int kHolderZ = 4;

    static RunePlayerUIView* create() { return BaseView::Make<RunePlayerUIView>(); }
    RunePlayerUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override { onNodeLoaded(); }
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}
    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;

    void onNodeLoaded();
    void onDataUpdata(bool refresh);
    // The answer to this list's own ten raids opens the sweep panel; any other sweep notice is not it.
    void onTipTen();
    // The last raid's awards, those whose fourth value is 0, in the shared pop-up.
    void onTipAward();
    // One round more of the sweep shown.
    void updata(float elapsed);
    // The win-chance word of a target's kind for the sought material's quality.
    static void getFontNode(int kindFlag, int quality, stage::TextLabel* label);

    void onButtonClose(stage::Node* sender);
    void onButtonChange(stage::Node* sender);
    void closeWipeOutNode(stage::Node* sender);
    void onButtonBattle(stage::Node* sender);
    void onButtonBattleTen(stage::Node* sender);

    // State, for the controller and tests.
    const std::vector<RuneLootInfo>& targets() const { return m_targets; }
    bool sweepMode() const { return m_sweepMode; }
    const std::vector<FightAward>& sweepRounds() const { return m_sweepRounds; }
    int shownRounds() const { return m_shownRounds; }
    int sweepCounter() const { return m_sweepCounter; }
    stage::TablePane* table() const { return m_table.Get(); }

    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<stage::TextLabel> m_FriendTxt, m_wipeTitTxt, m_pointTxt, m_sureTitTxt;
    stage::Ptr<stage::Node> m_wipeOutNode;
    stage::Ptr<stage::MenuButton> m_wipeSure;

private:
    ~RunePlayerUIView() override = default;

    void buildTargetRow(stage::TableCell& cell, const RuneLootInfo& target);
    void buildRoundRow(stage::TableCell& cell, std::size_t index);
    // The fight against the target; `count` is the table id, 1 or 10 as the kind asks.
    static void raid(X_GUID target, int kind, int count);
    // The tapped row's target while raids are left (after the click sound); else the buy offer, null.
    const RuneLootInfo* raidableTarget(stage::Node* sender);
    void offerPurchase();
    void addDialog(ModalDialogView* dialog, int tag, int z);
    void endReveal();
    void showBars(bool shown);

    std::vector<RuneLootInfo> m_targets;
    std::vector<FightAward> m_sweepRounds;
    bool m_sweepMode = false;
    int m_shownRounds = 0;
    int m_sweepCounter = 0;
    // The target of the open ten-raid dialog, by value: the next list reply replaces the rows.
    X_GUID m_tenRaidTarget;
    // A ten-raid confirm waits for the round-sweep answer that follows the noted count.
    bool m_sweepAsked = false;
    unsigned m_sweepMark = 0;
    stage::Ptr<stage::Node> m_holder;
    stage::Ptr<stage::TablePane> m_table;
};

class RunePlayerLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class RunePlayerUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "RunePlayer";
    static constexpr const char* kViewClass = "RunePlayerUIView";
    static constexpr int kGroup = 3;

    RunePlayerUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
    void onTipTen();
};
