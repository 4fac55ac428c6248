// The recruiting lottery: two draw pages (heroes, equipment) of three draw buttons each, a tab to the
// recharge shop, both bars, and the animated overlay that shows what the last draw gave.
#pragma once

#include <string>
#include <vector>

#include "BaseView.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "ModalDialogDelegate.h"
#include "UI.h"
#include "guidelinesLayer.h"
#include "stage/GlyphLabel.h"
#include "stage/Menu.h"
#include "stage/Skeleton.h"
#include "stage/TextLabel.h"

class PlayerData;

class niuDanUIView final : public BaseView, public ModalDialogDelegate {
public:
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr const char* kSheet = "ZV_quan";
    static constexpr const char* kResultArmature = "yaojiangji";
    static constexpr const char* kMarkerArmature = "niudantexiao";
    static constexpr const char* kPanelSound = "ZV_zhaoMu_panel.wav";
    static constexpr int kHeroTicket = 12091011;
    static constexpr int kEquipTicket = 12091010;
    static constexpr int kOverlayTag = 10000;
    static constexpr int kOverlayZ = 30;
    static constexpr int kResultArmatureZ = 25;
    static constexpr int kMarkerZ = 10;
    // Without a result a draw's controls come back after this much stage time on the view.
    static constexpr float kDrawWaitSeconds = 5.0f;
    enum Tab { kHeroTab = 1, kEquipTab = 2, kRechargeTab = 3 };
    enum Kind { kHeroKind = 0, kEquipKind = 1 };

    static niuDanUIView* create() { return BaseView::Make<niuDanUIView>(); }
    niuDanUIView();

    // Loads the glow's sprite sheet.
    bool init();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;
    void dialogDidClick(int, ModalDialogView*) override {}

    void onDataUpdate(bool refresh);
    // Presents the recruit store's result (event 135).
    void OnTip();
    void touchNo();
    void touchYes();

    void onButtonZHJL(stage::Node* sender);
    void onButtonQFZB(stage::Node* sender);
    void onButtonCZ(stage::Node* sender);
    void onButtonJL1(stage::Node*) { draw(kHeroKind, 0); }
    void onButtonJL2(stage::Node*) { draw(kHeroKind, 1); }
    void onButtonJL3(stage::Node*) { draw(kHeroKind, 2); }
    void onButtonZB1(stage::Node*) { draw(kEquipKind, 0); }
    void onButtonZB2(stage::Node*) { draw(kEquipKind, 1); }
    void onButtonZB3(stage::Node*) { draw(kEquipKind, 2); }
    void onButtonOK(stage::Node* sender);
    void onButtonAgain(stage::Node* sender);
    void onButtonJumpToTeamList(stage::Node* sender);

    // What tests and the play road read.
    stage::Node* overlay() const { return m_overlay.Get(); }
    stage::Skeleton* resultArmature() const { return m_resultArmature.Get(); }
    stage::Skeleton* marker(int i) const { return m_markers[i].Get(); }
    int currentTab() const { return m_tab; }
    int lastKind() const { return m_lastKind; }
    int lastMethod() const { return m_lastMethod; }
    bool controlsEnabled() const { return m_controlsEnabled; }
    guidelinesLayer* guide() const { return guidelinesLayer::hostedBy(this, m_guide.Get()); }

    // Layout members.
    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<stage::TextLabel> m_tabCaptions[3];   // "zhaoHuanJL", "qiFuZB", "chongZhi"
    stage::Ptr<stage::TextLabel> m_costCaptions[6];  // "xiaoHao", "xiaoHao1" .. "xiaoHao5"
    stage::Ptr<stage::TextLabel> m_costValues[6];    // "xiaoHaoChange" .. "xiaoHao5Change"
    stage::Ptr<stage::TextLabel> m_hasShuMaDan, m_hasZhuangBeiShiTou;
    stage::Ptr<stage::GlyphLabel> m_numLabel1, m_numLabel2;
    stage::Ptr<stage::Node> m_jingLingNode, m_zhuangBeiNode;
    stage::Ptr<stage::MenuButton> m_tabButtons[3];  // "onButtonZHJL", "onButtonQFZB", "onButtonCZ"
    stage::Ptr<stage::MenuButton>
        m_drawButtons[6];  // "onButtonJL1".."onButtonJL3", "onButtonZB1".."onButtonZB3"

private:
    ~niuDanUIView() override = default;
    void OnExit() override;

    void draw(int kind, int method);
    // The request, with the wait after which the controls come back without a result.
    void sendDraw(int kind, int method);
    void selectTab(int tab);
    void refreshMarkers(PlayerData* player);
    void buildOverlay();
    void removeOverlay();
    // The results of one and of ten entries.
    void buildSingle(stage::Node* parent, int kind);
    void buildGrid(stage::Node* parent, int kind);
    // One result: its table id and copy count.
    struct Entry {
        int tableId = 0;
        int copies = 1;
    };
    Entry entryAt(std::size_t i) const;
    // A result's picture, badge, stars, name and (single layout) glow in `cell`.
    void addEntry(stage::Node* cell, int kind, const Entry& entry, bool grid);
    void addGlow(stage::Node* icon, float iconHeight);
    void addCostRow(stage::Node* parent, int kind, int method, bool grid);
    void guideHook();

    stage::Ptr<stage::Node> m_overlay;
    stage::Ptr<stage::Skeleton> m_resultArmature;
    stage::Ptr<stage::Skeleton> m_markers[3];  // hero ticket, equipment ticket, recharge
    stage::Ptr<guidelinesLayer> m_guide;
    int m_tab = kHeroTab;
    int m_lastKind = -1;
    int m_lastMethod = -1;
    bool m_controlsEnabled = true;
};

class niuDanUI final : public UI {
public:
    static constexpr const char* kGuideName = "NiuDan";
    static constexpr const char* kLayoutFile = "HeroZhaomu";
    static constexpr const char* kViewClass = "niuDanUIView";

    niuDanUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
