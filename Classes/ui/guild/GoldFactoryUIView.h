// The gold factory: the six lands with their production timers, the energy items that start a
// production, the land and producer panels, the record of friends' doings, the explanation, the
// visits to friends' factories with their help and fusion, and the controller.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "BaseView.h"
#include "GoodFriendData.h"
#include "ModalDialogDelegate.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

class GoldFactoryData;
class GoldFactoryUIView;
class MainNavgView;
class MenuEx;
class ModalDialogView;
class ObjectHero;
class StatusBar;
struct FactoryInfo;
namespace stage {
class Skeleton;
}  // namespace stage

// One land: its picture (a tap asks the view what to do), the action button with its caption, the
// help cooldown, the stars and the progress bar of a running production. Page mode 1, land-panel
// mode 2.
class GoldFactoryItem final : public stage::Sprite {
public:
    static constexpr int kPageMode = 1;
    static constexpr int kPanelMode = 2;
    static constexpr int kGoldArmatureTag = 110;
    static constexpr int kBadgeArmatureTag = 120;

    // The land belongs to the factory's store, which keeps its six lands for its whole life.
    static GoldFactoryItem* creatItem(int landIndex, FactoryInfo* land, int mode, GoldFactoryUIView* view);
    GoldFactoryItem();

    void setSelector(GoldFactoryUIView* target, void (GoldFactoryUIView::*callback)(GoldFactoryItem*)) {
        m_target = target;
        m_callback = callback;
    }
    void onUpdata();
    // The action button: unlock, finish now, or help while visiting.
    void onButtonBack(stage::Node* sender);
    bool isEnough() const { return false; }

    int landIndex() const { return m_landIndex; }
    FactoryInfo* land() const { return m_land; }
    int mode() const { return m_mode; }
    stage::MenuButton* image() const { return m_image.Get(); }
    stage::MenuButton* button() const { return m_button.Get(); }
    stage::TextLabel* caption() const { return m_caption.Get(); }
    stage::TextLabel* coolDown() const { return m_coolDown.Get(); }
    stage::TextLabel* percent() const { return m_percent.Get(); }
    StatusBar* bar() const { return m_bar.Get(); }
    stage::Sprite* frame() const { return m_frame.Get(); }
    stage::Skeleton* armature() const;
    // Both menus react only while no panel of the view is open.
    void setMenusEnabled(bool enabled);

private:
    ~GoldFactoryItem() override = default;

    void initt();
    void onImage(stage::Node* sender);
    void showAction(bool shown);
    // (duration - remaining) / duration; a production of no length reads as done.
    float progress() const;
    void updateProgress();
    void updateCoolDown();

    int m_landIndex = 0;
    FactoryInfo* m_land = nullptr;
    int m_mode = kPageMode;
    bool m_visiting = false;
    bool m_donePlayed = false;
    GoldFactoryUIView* m_view = nullptr;  // the view holds its widgets and outlives them
    GoldFactoryUIView* m_target = nullptr;
    void (GoldFactoryUIView::*m_callback)(GoldFactoryItem*) = nullptr;
    stage::Ptr<MenuEx> m_imageMenu;
    stage::Ptr<MenuEx> m_buttonMenu;
    stage::Ptr<stage::MenuButton> m_image;
    stage::Ptr<stage::MenuButton> m_button;
    stage::Ptr<stage::TextLabel> m_caption;
    stage::Ptr<stage::TextLabel> m_coolDown;
    stage::Ptr<stage::Sprite> m_frame;
    stage::Ptr<StatusBar> m_bar;
    stage::Ptr<stage::TextLabel> m_percent;
    stage::Ptr<stage::Skeleton> m_gold;
    stage::Ptr<stage::Skeleton> m_badge;
};

// One energy item of the energy panel: icon, name, yield and its button (free, from the bag, or
// for gems).
class EnergyItem final : public stage::Sprite {
public:
    static EnergyItem* creatItem(int itemId, int starIndex, int landIndex);
    EnergyItem();

    void setSelector(GoldFactoryUIView* target, void (GoldFactoryUIView::*callback)(EnergyItem*)) {
        m_target = target;
        m_callback = callback;
    }
    // The free first star, or one in the bag.
    bool isEnough() const;
    // Gold of level L with the item's cell 11 base: (L + L(L + 1) / 100) x base + 1000; a badge
    // item yields its base.
    static int yieldOf(int itemId, int level, int base);

    int itemId() const { return m_itemId; }
    int starIndex() const { return m_starIndex; }
    int landIndex() const { return m_landIndex; }
    int price() const { return m_price; }
    const std::string& itemName() const { return m_name; }
    int yield() const { return m_yield; }
    stage::MenuButton* button() const { return m_button.Get(); }

private:
    ~EnergyItem() override = default;

    void initt();
    void onChosen(stage::Node* sender);

    int m_itemId = 0;
    int m_starIndex = 0;
    int m_landIndex = 0;
    int m_price = 0;
    int m_yield = 0;
    std::string m_name;
    GoldFactoryUIView* m_target = nullptr;
    void (GoldFactoryUIView::*m_callback)(EnergyItem*) = nullptr;
    stage::Ptr<stage::MenuButton> m_button;
};

class GoldFactoryUIView final : public BaseView, public TableViewExDelegate, public ModalDialogDelegate {
public:
    static const int goldArr[5];
    static const int hzArr[5];
    static constexpr int kLands = 6;
    static constexpr int kEnergyItems = 5;
    static constexpr int kFinishTag = 2;
    static constexpr int kUnlockTag = 0;
    static constexpr int kFusionTag = 999;
    static constexpr int kDialogZ = 100;
    static constexpr int kRecordListTag = 100;
    static constexpr int kStandTag = 123;
    static constexpr int kBoxTag = 150;  // the producer's four boxes, 150..153
    static constexpr int kTutorialStepPending = 109;
    static constexpr const char* kStandArmature = "yingxiongzhantai";
    static constexpr const char* kGoldArmature = "lianjinglu_2";
    static constexpr const char* kBadgeArmature = "lianxunzhang";

    static GoldFactoryUIView* create() { return BaseView::Make<GoldFactoryUIView>(); }
    GoldFactoryUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // onNodeLoaded.
    void LayoutLoaded() override;
    void OnEnter() override;
    void OnExit() override;

    void initUI();
    void onDataUpdate(bool refresh);
    void addFactoryItem();
    void UpdateStates();
    void onupdata(float dt);
    void guidFUNC();
    void onTip();

    // --- lands, energy and the land panel
    void addEnergyItem(GoldFactoryItem* item);
    void onButtonEnergyItem(EnergyItem* item);
    void updataInfoNode(FactoryInfo* land, int landIndex);
    // What a land's action button asks: a dialog for unlocking or finishing, a help while visiting.
    void onLandAction(GoldFactoryItem* item);
    // The energy item of a kind (1 gold, 2 badges) and star index; 0 outside them.
    static int energyItemOf(int kind, int starIndex);

    // --- the producer
    void addSelectHero(bool flag);
    void loadAllHeroList();
    void pushOrpopHero(stage::Node* sender);

    // The record time: the number padded to nine digits, then cut into hours, minutes and seconds.
    static std::string getHMS(int t);

    // --- visits
    static bool sortFriend(const FriendInfo& a, const FriendInfo& b);
    void onButtonNextFriendGoldInfo(stage::Node* sender);
    void onButtonLastFriendGoldInfo(stage::Node* sender);

    void onButtonGoods(stage::Node* sender);
    void onButtonMyfactory(stage::Node* sender);
    void onButtonExplain(stage::Node* sender);
    void onButtonRecord(stage::Node* sender);
    void onButtonSelect(stage::Node* sender);
    void onButtonEnergy(stage::Node* sender);
    void onButtonCloseEnergy(stage::Node* sender);
    void onButtonCloseSelect(stage::Node* sender);
    void onButtonCloseRecord(stage::Node* sender);
    void onButtonCloseExplain(stage::Node* sender);
    void onButtonCloseInfo(stage::Node* sender);
    void onButtonFactoryOne(stage::Node* sender);
    void onButtonFactoryTwo(stage::Node* sender);

    void dialogDidClick(int button, ModalDialogView* dialog) override;

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}

    // The factory on show: the visited player's while visiting, else the own one; null without.
    GoldFactoryData* shownFactory() const;
    bool visiting() const;
    GoldFactoryItem* landItem(int index) const;
    GoldFactoryItem* infoItem() const { return m_infoItem.Get(); }
    ObjectHero* producer() const { return m_producer; }
    const std::vector<ObjectHero*>& heroList() const { return m_heroList; }
    const std::vector<FriendInfo>& visitList() const { return m_visitList; }
    int visitIndex() const { return m_visitIndex; }
    stage::TablePane* heroTable() const { return m_heroTable.Get(); }
    ModalDialogView* openDialog() const;

    stage::Ptr<MainNavgView> mMainVavg;
    stage::Ptr<stage::Node> mainNode, recordNode, explainNode, selectNode, energyNode, infoNode;
    stage::Ptr<stage::Sprite> item[kLands];
    stage::Ptr<stage::Sprite> itembg[kEnergyItems], hzbg[kEnergyItems], infoPic[5];
    stage::Ptr<stage::MenuButton> selectBtn, btnMyfactory;
    stage::Ptr<stage::TextLabel> myFactoryTxt, jiyinTxt, jiyinNumTxt, timesTxt, timesNumTxt, goldTxt, hzTxt, gemTxt,
        factortTitTxt, explainTxt, recordTxt, recordTitTxt, explainTitTxt, ruleTxt, rule1Txt, decTxt, dec1Txt,
        selectTitTxt, energyTitTxt, goldTitTxt, goldDecTxt, goldTimeTxt, hzTitTxt, hzDecTxt, hzTimeTxt, infoTitTxt,
        infoNameTxt, infoNumTxt, infoAdd0Txt, infoAdd1Txt, infoTimeTxt, infoTimeNumTxt, infoAdd0NumTxt,
        infoAdd1NumTxt;
    stage::Ptr<stage::NineSlice> recordBg;
    stage::Ptr<stage::Node> layerRecord;
    stage::Ptr<stage::Menu> recordMenu, explainMeun, selectMenu, energyMenu, infoMenu, mainMenu;

private:
    ~GoldFactoryUIView() override;

    // A request a confirm dialog sends: the values are taken when it opens, as the widgets that
    // opened it may be rebuilt under it.
    struct Pending {
        int tag = -1;
        int operation = 0;
        int itemId = 0;
        int land = 0;
        int kind = 0;
        int star = 0;
    };
    ModalDialogView* openConfirm(const std::string& content, int tag, stage::Node* parent, const Pending& pending);
    void showPanel(stage::Node* panel, bool shown);
    bool anyPanelOpen() const;
    void buildHeroTable();
    void buildHeroCell(stage::TableCell* cell, ObjectHero* hero, std::size_t index);
    void buildVisitList();
    // The index in the visit list of the current friend, searched from its GUID.
    int stepVisit(int step);
    void visit(int index);
    ObjectHero* ownHero(X_GUID guid) const;
    int ownFusionCount() const;

    stage::Ptr<GoldFactoryItem> m_lands[kLands];
    stage::Ptr<GoldFactoryItem> m_infoItem;
    ObjectHero* m_producer = nullptr;  // owned by the object manager
    std::vector<ObjectHero*> m_heroList;
    // Copies: the friend list the arrows step through, fixed for the view's life.
    std::vector<FriendInfo> m_visitList;
    int m_visitIndex = 0;
    stage::Ptr<stage::TextLabel> m_fusionLabel;
    stage::Ptr<stage::Skeleton> m_stand;
    stage::Ptr<stage::TablePane> m_heroTable;
    stage::Ptr<stage::Node> m_guideLayer;
    stage::Ptr<stage::Node> m_dialog;
    Pending m_pending;
    stage::Point m_selectAt;
};

class GoldFactoryUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class GoldFactoryUI final : public UI {
public:
    static constexpr const char* kGuideName = "GoldFactoryUI";
    static constexpr const char* kLayoutFile = "GoldFactory";
    static constexpr const char* kViewClass = "GoldFactoryUIView";
    static constexpr int kGroup = 0;

    GoldFactoryUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
