// The championship guess screen: the bet of a stake of gold on one of the eight group winners.
#pragma once

#include <string>

#include "BaseView.h"
#include "PaidPressGate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/TextLabel.h"

class MainNavgView;

class MasterClientGuessUIView final : public BaseView {
public:
    static constexpr int kGroups = 8;
    static constexpr int kStakes = 3;
    static constexpr int kFirstPlayerTag = 1;  // the player items: tags 1..8 (group index + 1)
    static constexpr int kFirstStakeTag = 9;   // the stake items: tags 9..11 (stake label 1..3)

    static MasterClientGuessUIView* create() { return BaseView::Make<MasterClientGuessUIView>(); }
    MasterClientGuessUIView();
    bool init() { return BaseView::init(); }

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    void onDataUpdate(bool flag);
    void onButtonClose(stage::Node* sender);
    void onSelectPlayerPressed(stage::Node* sender);
    void onSelectGoldPressed(stage::Node* sender);
    void onGuessMoneyPressed(stage::Node* sender);

    stage::MenuButton* pickedPlayer() const { return mPickedPlayer.Get(); }
    stage::MenuButton* pickedStake() const { return mPickedStake.Get(); }
    // The bet waits for its answer; the bet answer's handler counts as that answer.
    PaidPressGate& betGate() { return m_betGate; }

    // Layout members.
    stage::Ptr<MainNavgView> mMainNavg;  // "mainNavg"
    stage::Ptr<stage::TextLabel> mTitleLB, mSelLB, mGoldLB, mDescLB, mGuessLB;
    stage::Ptr<stage::TextLabel> mPriceLB[kStakes];     // "mPriceLB1".."mPriceLB3"
    stage::Ptr<stage::TextLabel> guessLabel[kGroups];   // "guessLabel1".."guessLabel8"

private:
    ~MasterClientGuessUIView() override = default;

    // The picked items: the layout's, held while this view stands; none at first.
    stage::Ptr<stage::MenuButton> mPickedPlayer, mPickedStake;
    PaidPressGate m_betGate{this, "championship bet"};
};

class MasterClientGuessUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class MasterClientGuessUI final : public UI {
public:
    static constexpr const char* kLayoutName = "MasterClientGuessUI";  // also its guide name
    static constexpr const char* kLayoutFile = "MasterClientGuess";
    static constexpr const char* kViewClass = "MasterClientGuessUIView";
    static constexpr int kGroup = 3;

    MasterClientGuessUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
