// The pop-up that shows what the player has just received: one to three draw or compose results,
// a money amount, or a list of rewards; it pops in and closes by its one button.
#pragma once

#include <string>
#include <vector>

#include "ModalDialogView.h"

class MenuEx;

// One draw or compose result: what the two values mean depends on the result (for a hero the
// first is its level step and the second its level; for an item the first is its count and the
// second its strengthening). A table id of 0 or less means none.
struct GoodsItem {
    int first = 0;
    int second = 0;
    int tableId = 0;
};

class CommonPopView : public ModalDialogView {
public:
    static constexpr int kCloseMenuPriority = 9;
    static constexpr float kPopIn = 0.2f;
    static constexpr int kTitleText = 10727;
    static constexpr int kCloseText = 13102;
    static constexpr int kLevelText = 10700;
    static constexpr int kCountText = 13419;
    static constexpr int kMedalText = 13609;
    static constexpr int kGoldText = 13604;
    static constexpr int kGemText = 13605;
    static constexpr int kBigGold = 500000;  // from here the gold is written short, in quality 7
    static constexpr std::size_t kRowPlaces = 4;
    static constexpr std::size_t kGridPlaces = 12;  // three rows of four
    static constexpr std::size_t kResultPlaces = 3;

    // Kinds of the mixed reward list.
    enum RewardKind : int {
        REWARD_MEDAL = 0,
        REWARD_GOLD = 1,
        REWARD_GEM = 2,
        REWARD_ITEM = 5,
        REWARD_HERO = 6,
    };

    // `count` identical draw results of one table id (a hero when `kind` is non-zero).
    static CommonPopView* createDialog(int tableId, int kind, int count, int mode);
    // Draw or compose results, each with its own table id.
    static CommonPopView* createDialog(std::vector<GoodsItem> results, int kind, int count, int mode);
    // A reward list of currencies (ids 0, 1, 2) and items (ids from 10001); id -1 leaves a place empty.
    static CommonPopView* createDialog(std::vector<int> ids, std::vector<int> amounts,
                                       ModalDialogDelegate* delegate);
    // The mixed reward list by kind; a non-zero mode lets the panel grow with the entries.
    static CommonPopView* createDialog(std::vector<int> ids, std::vector<int> amounts, std::vector<int> kinds,
                                       ModalDialogDelegate* delegate, int mode);
    CommonPopView();

    using ModalDialogView::initDialog;
    bool initDialog();
    bool initlist();
    bool initNewList();

    stage::Node* getPanel() const { return m_panel.Get(); }
    MenuEx* getCloseMenu() const { return m_closeMenu.Get(); }
    const std::vector<int>& getRewardIds() const { return m_rewardIds; }
    const std::vector<int>& getRewardAmounts() const { return m_rewardAmounts; }
    const std::vector<int>& getRewardKinds() const { return m_rewardKinds; }
    int getMode() const { return m_mode; }

protected:
    ~CommonPopView() override = default;
    stage::Menu* offerTouch(const stage::TouchEvent& touch) override;

private:
    // The panel of height `share` of the window, its title and its pop-in.
    void buildFrame(float share);
    void addCloseButton(float y);
    // A frame of a quality at `at` with an icon on it and a label under it; returns the frame's box
    // height (scaled).
    void addReward(stage::Point at, float scale, int quality, const std::string& icon,
                   const std::string& label, const stage::Color3* colour, int labelQuality, float fontSize);
    void addHeroResult(float x, const GoodsItem& result, int tableId);
    void addItemResult(float x, const GoodsItem& result, int tableId);
    void addMoneyResult();
    void addListEntry(stage::Point at, float scale, int kind, int id, int amount, bool fixedColour);
    static const std::vector<float>& Places(std::size_t count, bool wide);

    stage::Ptr<MenuEx> m_closeMenu;  // inside the panel
    stage::Ptr<stage::Node> m_panel;
    int m_mode = 0;
    int m_count = 0;
    int m_kind = 0;
    int m_tableId = 0;
    [[maybe_unused]] int m_spare1 = 0;  // three values that no layout reads
    [[maybe_unused]] int m_spare2 = 0;
    [[maybe_unused]] int m_spare3 = 0;
    std::vector<GoodsItem> m_results;
    std::vector<int> m_rewardIds;
    std::vector<int> m_rewardAmounts;
    std::vector<int> m_rewardKinds;
};
