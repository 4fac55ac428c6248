// The adventure screen: spends the day's adventure tries one at a time or in a one-key run, plays
// the scene for each result, floats the experience and gold banners, stamps the multiplier and
// shows the item found; with no try left it offers try items, a purchase or the recharge page.
#pragma once

#include <string>

#include "BaseView.h"
#include "ModalDialogDelegate.h"
#include "UI.h"
#include "guidelinesLayer.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/Skeleton.h"
#include "stage/TextLabel.h"

class AdventureData;
class Item;
class MainNavgView;
class MainStatusView;

class AdventureUIView final : public BaseView, public ModalDialogDelegate {
public:
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr const char* kSceneFile = "tanxianchangjing/tanxianchangjing.ExportJson";
    static constexpr const char* kBusFile = "bus/bus.ExportJson";
    static constexpr const char* kScene = "tanxianchangjing";
    static constexpr const char* kPanelSound = "ZV_tanXian_panel.wav";
    static constexpr const char* kExpBanner = "ZV_Adu_ExpBg.png";
    static constexpr const char* kGoldBanner = "ZV_Adu_GoldBg.png";
    static constexpr const char* kExpIcon = "ZV_SceneExp.png";
    static constexpr const char* kGoldIcon = "ZV_SceneGold.png";
    static constexpr int kSceneTag = 100;
    static constexpr int kBlockerTag = 110;
    static constexpr int kBlockerPriority = -1280;
    static constexpr int kItemZ = 999;
    static constexpr int kIdleMovement = 6;
    static constexpr float kSceneSpeed = 2.0f;
    // The movements of the results, by the movement counter.
    static constexpr int kResultMovements[] = {0, 2, 5};
    static constexpr int kRestText = 13303, kTriesText = 13304, kOneKeyText = 13305, kVipOpenText = 13306;
    static constexpr int kExpText = 13307, kGoldText = 13308, kVipLowText = 13317;
    static constexpr int kOneKeyVipText = 28221;  // its number is the VIP level that opens one-key
    static constexpr int kBuyText = 10007;
    static constexpr int kTryItemClass = 3;
    static constexpr int kTryItemMode = 2;  // the owned-items popup's adventure mode
    static constexpr int kVipBuyColumn = 5, kVipTriesColumn = 10;
    static constexpr int kCommonQualityColumn = 21, kEquipQualityColumn = 37;
    static constexpr int kGuideWithHole = 92, kGuideWithoutHole = 93;

    // One-key mode on. Class-wide, so it lives between views; cleared whenever a run must stop.
    static bool _isSel;

    static AdventureUIView* create() { return BaseView::Make<AdventureUIView>(); }
    // Registers the scene's armatures.
    AdventureUIView();
    bool init() { return BaseView::init(); }

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    void onDataUpdate(bool refresh);
    void UpdateStates(bool refresh);
    void initUI();
    void onUpdate(float dt);
    void onTip();
    // After the labels of an answer: a try whose answer brought no result (no 136 before it) ends.
    void endTryWithoutResult();
    void StopArmature(stage::Skeleton& armature, stage::MovementEvent event, const std::string& movement);
    void addEffect();
    void itemIsBaoji();
    void itemback();
    void addItemLayer(const Item* item, int quality);
    void cleanupConent(float dt);
    void playEffectSchedule(float dt);
    void guidFUNC();
    void onButtonAdv(stage::Node* sender);
    void onButtonOne(stage::Node* sender);
    void dialogDidClick(int button, ModalDialogView* dialog) override;
    // The item pop-up's confirm: nothing more to do.
    void onSetTouch(stage::Node*) {}
    // The touch blocker's own press.
    void onButtonBook(stage::Node* sender);

    // The quality of a gained-goods record's item: by its kind, from its table row; never negative.
    static int RecordQuality(const Item& item, int container);
    int movementCounter() const { return m_movementCounter; }
    stage::Node* contentNode() const { return m_content.Get(); }
    stage::Node* blockerHolder() const { return m_blockerHolder.Get(); }
    stage::Menu* blocker() const { return m_blocker.Get(); }
    stage::Skeleton* scene() const { return m_scene.Get(); }

    // Layout members.
    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<stage::TextLabel> m_time, m_advNum, m_advOne, m_vipOpen;
    stage::Ptr<stage::Node> m_buyTime;
    stage::Ptr<stage::MenuButton> m_btnAdventure, m_btnAdv;
    stage::Ptr<stage::Node> m_effNode;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    ~AdventureUIView() override = default;

    // The end of a try: the blocker goes and the adventure button takes presses again.
    void endTry();
    void askTry(int op);
    void setOneKey(bool on);
    void refreshStatus();
    int triesLimit() const;

    stage::Ptr<stage::Node> m_content;        // banners, stamp and item pop-up; new at each refresh
    stage::Ptr<stage::Node> m_blockerHolder;  // new at each refresh
    stage::Ptr<stage::Menu> m_blocker;        // the full-window touch blocker while a try runs
    AdventureData* m_data = nullptr;          // the pool's store, not owned
    stage::Ptr<stage::Skeleton> m_scene;      // a child of "effNode"
    int m_movementCounter = 0;
    // A result's movement is playing: only its completion brings the banners.
    bool m_resultDue = false;
    // A try was asked for and its result has not come yet.
    bool m_tryOut = false;
    stage::Ptr<guidelinesLayer> m_guideLayer;
};

class AdventureUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class AdventureUI final : public UI {
public:
    static constexpr const char* kLayoutName = "AdventureUI";
    static constexpr const char* kLayoutFile = "Adventure";
    static constexpr const char* kViewClass = "AdventureUIView";
    static constexpr int kGroup = 0;

    AdventureUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
