// The timed-modes hub: one picture button per mode the player's level has opened, with the server's
// red dots on the first four, and the tutorial steps that lead into a mode.
#pragma once

#include <cstddef>
#include <string>

#include "BaseView.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "guidelinesLayer.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

class MainNavgView;
class MainStatusView;

class ActivityQiYuUIView final : public BaseView, public TableViewExDelegate {
public:
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr const char* kCellPicture = "ZV_FB_jingjichang.png";
    static constexpr const char* kGlowArmatureFile = "fubentexiao/fubentexiao.ExportJson";
    static constexpr const char* kGlowArmature = "fubentexiao";
    static constexpr int kModeTable = 61;  // "CopyGroup.tab"
    static constexpr int kTitleText = 25104;
    static constexpr int kBadgeZ = 2;
    static constexpr int kBadgedCells = 4;
    // The red-dot flag each of the first cells shows.
    static constexpr int kCellFlags[kBadgedCells] = {6, 3, 4, 7};

    // Mode tags of table 61's column 0.
    enum Mode : int {
        kFirstBoss = 1,
        kArena = 2,
        kTower = 3,
        kSecondBoss = 4,
        kTournament = 5,
        kRuneRaids = 6,
        kChampionship = 7,
    };

    static ActivityQiYuUIView* create() { return BaseView::Make<ActivityQiYuUIView>(); }
    // Registers the cells' glow armature.
    ActivityQiYuUIView();
    bool init() { return BaseView::init(); }

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}
    void tableCellTouched(stage::TablePane* table, stage::TableCell* cell) override;
    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane*) override { return static_cast<std::size_t>(m_shown); }

    void onDataUpdate(bool refresh);
    void onButtonCopyGroup(stage::Node* sender);
    void onButtonBack(stage::Node* sender);
    void guidFUNC();
    // The tutorial hole's action, by the tutorial's current step.
    void onButtonPlayCopyScene(stage::Node* sender);

    int shownRows() const { return m_shown; }
    stage::TablePane* table() const { return m_table.Get(); }
    guidelinesLayer* guideLayer() const { return guidelinesLayer::hostedBy(this, m_guideLayer.Get()); }

    // Layout members.
    stage::Ptr<MainStatusView> mMainStatused;
    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<stage::TextLabel> m_titleLB;

private:
    ~ActivityQiYuUIView() override = default;

    stage::Ptr<stage::TablePane> m_table;  // rebuilt on every refresh
    int m_shown = 0;
    stage::Ptr<guidelinesLayer> m_guideLayer;
};

class ActivityQiYuUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class ActivityQiYuUI final : public UI {
public:
    static constexpr const char* kLayoutName = "ActivityQiYuUI";
    static constexpr const char* kLayoutFile = "ActivityQiYu";
    static constexpr const char* kViewClass = "ActicityQiYu";  // as the layout spells it
    static constexpr int kGroup = 0;

    ActivityQiYuUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
