// The formation: the battle line-up as six positions on a board, each hero a draggable head. A drop
// onto another position moves or swaps the heroes and sends the whole new line-up; a short touch opens
// the hero detail.
#pragma once

#include <array>
#include <string>

#include "BaseView.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

class LogicTouchItem;
class ObjectHero;

class TeamListUIView final : public BaseView {
public:
    static constexpr int kPositions = 6;
    static constexpr int kHeadPriority = 10;
    static constexpr int kDragZ = 10;       // added to a head's z-order while it is held
    static constexpr float kTapShare = 50;  // a drag shorter than min(width, height) / this is a tap
    static constexpr int kLevelZ = 999;
    static constexpr int kPowerText = 16018;
    static constexpr int kGoBattleText = 24123;

    // One head of the board; head i starts at position i.
    struct Head {
        stage::Ptr<LogicTouchItem> head;  // null for an empty position
        int position = -1;               // the position it stands on now; -1 without a head
        ObjectHero* hero = nullptr;      // not owned
    };

    static TeamListUIView* create() { return BaseView::Make<TeamListUIView>(); }
    TeamListUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;
    void onDataUpdate(bool full);

    void heroItemTouchBeginHook(stage::Node* head);
    void heroItemTouchMoveHook(stage::Node* head);
    void heroItemTouchEndHook(stage::Node* head);
    void heroNullTouchEndHook(stage::Node* sender);
    void onButtonTeam(stage::Node* sender);
    void onButtonList(stage::Node* sender);

    const Head& head(int i) const { return m_heads[static_cast<std::size_t>(i)]; }
    bool moved() const { return m_moved; }

    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<stage::TextLabel> allBtnTxt, goBattleBtnTxt, fightnum;
    stage::Ptr<stage::Node> mAction, mAction1;
    std::array<stage::Ptr<stage::Sprite>, kPositions> mPos, bg;
    std::array<stage::Ptr<stage::TextLabel>, kPositions> name, line;

private:
    ~TeamListUIView() override = default;

    // Puts head i on the marker of the position.
    void placeOn(Head& head, int position);

    std::array<Head, kPositions> m_heads;
    bool m_moved = false;
    stage::Point m_start;
};

class TeamListUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class TeamListUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "Team";
    static constexpr const char* kViewClass = "TeamListUIView";
    static constexpr int kGroup = 2;

    TeamListUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
