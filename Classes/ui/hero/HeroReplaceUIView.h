// The hero picker: one table of the player's heroes that suit the use the opener chose (add to the
// battle line-up, replace a line-up hero, pick advance material, fill a companion slot, choose a hero
// to level up), the current hero's row above it, and what a pick or a take-out sends.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "BaseView.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "guidelinesLayer.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

class ObjectHero;

class HeroReplaceUIView final : public BaseView, public TableViewExDelegate {
public:
    // The uses, by DataPool::replaceType.
    enum Use : int { kAddToLineup = 0, kReplace = 1, kMaterial = 2, kCompanion = 3, kLevelUp = 4 };

    static constexpr int kCurrentRowTag = 54654;
    // Row geometry, as fractions of the window.
    static constexpr float kRowX = 0.03f, kRowWidth = 0.94f, kRowHeight = 0.15f;
    static constexpr float kCurrentRowY = 0.6045f;
    static constexpr float kTableY = 0.1385f, kShortTable = 0.461f, kTallTable = 0.616f;
    static constexpr int kGuideStep = 31;
    static constexpr int kGuidePosition = 1;  // the container position whose row hosts the step

    // UI texts.
    static constexpr int kLevelUpText = 10209, kAdvanceText = 10210;
    static constexpr int kAttackText = 10600, kHpText = 10601;
    static constexpr int kPickText = 10602, kTitleText = 10603, kCompanionTitleText = 10604;
    static constexpr int kCompanionPickText = 10605, kShareText = 10606, kShareNoteText = 10607;
    static constexpr int kTakeOutText = 10608, kBookText = 10609;
    static constexpr int kCountText = 11000, kLevelUpTitleText = 11148;
    static constexpr int kMaterialPickText = 12000, kLastHeroText = 12001;

    static HeroReplaceUIView* create() { return BaseView::Make<HeroReplaceUIView>(); }
    HeroReplaceUIView();
    bool init();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override {}

    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}
    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void onDataUpdate(bool full);

    // The candidates of the pool's use, in its order.
    void loadHeroList();
    // Line-up order: line-up 0, then the companions, then the rest; quality, grow rate, level and
    // table id, highest first. False when either is null.
    static bool sortHeroLeft(const ObjectHero* a, const ObjectHero* b);
    // Material order: grow rate and level ascending, table id descending.
    static bool sortHeroEvolve(const ObjectHero* a, const ObjectHero* b);
    // Whether a hero of the kind stands in line-up 0 (matrix 0) or among the companions (1).
    static bool checkFightHero(int kind, int matrix);

    void loadTableCellGeneral(stage::Node* node, stage::Size size, ObjectHero* hero);
    void loadTableCellFriend(stage::Node* node, stage::Size size, ObjectHero* hero, bool current);

    void onButtonTouchEvent(stage::Node* sender);
    void onButtonExitTeamA(stage::Node* sender);
    void onButtonExitTeam(stage::Node* sender);
    void onButtonEvolve(stage::Node* sender);
    void onButtonClose(stage::Node* sender);
    void onButtonBook(stage::Node* sender);
    void guidFUNC(stage::Node* button);

    // Not owned: the object manager's heroes.
    const std::vector<ObjectHero*>& candidates() const { return m_candidates; }
    ObjectHero* currentHero() const { return m_current; }
    int pickCaption() const { return m_pickCaption; }
    stage::TablePane* table() const { return m_table.Get(); }
    guidelinesLayer* overlay() const { return guidelinesLayer::hostedBy(this, m_overlay.Get()); }

    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<stage::TextLabel> titleTxt, haveHeroNum, heroBookBtnName;
    stage::Ptr<stage::Node> heroBookBtn;

private:
    ~HeroReplaceUIView() override;

    int use() const;
    // The table view's rectangle, for the rows' clip menus; empty before the table exists.
    stage::Rect tableRect() const;
    // The row's background and clip menu; the menu is returned.
    stage::Menu* rowFrame(stage::Node* node, stage::Size size);
    // The icon and the name every row starts with.
    void rowHero(stage::Node* node, stage::Point c, ObjectHero* hero);
    // A row button carrying its hero, calling `handler`, captioned with UI text `caption`.
    stage::MenuButton* rowButton(stage::Menu* menu, const char* file, const char* selected, const char* selector,
                                 void (HeroReplaceUIView::*handler)(stage::Node*), ObjectHero* hero,
                                 int caption, float captionSize);

    std::vector<ObjectHero*> m_candidates;
    ObjectHero* m_current = nullptr;
    int m_pickCaption = kPickText;
    stage::Ptr<stage::TablePane> m_table;
    stage::Ptr<guidelinesLayer> m_overlay;  // kept: an ended step takes it off this view
};

class HeroReplaceUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class HeroReplaceUI final : public UI {
public:
    static constexpr const char* kLayoutName = "HeroReplace";
    static constexpr const char* kLayoutFile = "HeroReplace";
    static constexpr const char* kViewClass = "HeroReplaceUIView";
    static constexpr int kGroup = 3;

    HeroReplaceUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
