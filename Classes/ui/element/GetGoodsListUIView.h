// The reward list pop-up: gold, gems, experience and the items of one gained-goods record, one row
// each (a scrolling list from three rows), with a title and one confirm button.
#pragma once

#include <memory>

#include "BaseView.h"
#include "CellHandler.h"
#include "GetGoods.h"
#include "stage/TablePane.h"

namespace stage {
class ColorLayer;
class Menu;
class MenuButton;
class NineSlice;
class Sprite;
class TextLabel;
}  // namespace stage

class GetGoodsListUIView : public BaseView, public stage::TableSource, public stage::TableListener {
public:
    static constexpr int kTouchPriority = -129;
    static constexpr int kTableZ = 999999;
    static constexpr int kTitleText = 545;  // language texts
    static constexpr int kGoldText = 912;
    static constexpr int kGemText = 913;
    static constexpr int kExpText = 914;
    static constexpr const char* kFont = "Microsoft YaHei";

    // Takes the record: the pop-up destroys it. `owner` is the screen it lies over (not owned).
    // The caller adds the pop-up to its view.
    static GetGoodsListUIView* createGoodsList(std::unique_ptr<GetGoods> goods, BaseView* owner);
    GetGoodsListUIView();

    void initGoodsList();
    // Null does nothing.
    void setTitleText(const char* text);
    // With a handler, the confirm button runs it on the target instead of the pop-up's own confirm.
    template <class T>
    void setSelector(T* target, void (T::*handler)(stage::Node*)) {
        m_customConfirm.Set(target, handler);
    }
    // The confirm's label picture, and its frames: normal and pressed, or grey when not enabled
    // (a grey button still reacts).
    void setEnsureBtn(const char* picture, bool enabled);
    void closeGoodsListView();
    // The own confirm: a tutorial step of the owner's controller moves on, then the pop-up closes.
    void onButtonEnsure(stage::Node* sender);

    // The pop-up's own quality colours for its labels; other qualities leave the colour as it is.
    static void setFontColor(stage::Node* label, int quality);

    int numberOfCellsInTableView() const { return m_rows < 0 ? 0 : 2 * m_rows; }
    stage::Size tableCellSizeForIndex(std::size_t index) const;
    stage::TableCell* tableCellAtIndex(stage::TablePane& table, std::size_t index);
    void tableCellTouched(stage::TableCell& cell);

    std::size_t CellCount(stage::TablePane&) override {
        return static_cast<std::size_t>(numberOfCellsInTableView());
    }
    stage::Size CellSize(stage::TablePane&, std::size_t index) override {
        return tableCellSizeForIndex(index);
    }
    stage::TableCell* CellAt(stage::TablePane& table, std::size_t index) override {
        return tableCellAtIndex(table, index);
    }
    void CellTouched(stage::TablePane&, stage::TableCell& cell) override { tableCellTouched(cell); }

    int getRows() const { return m_rows; }
    int getAmountRows() const { return m_amountRows; }
    bool isScrolling() const { return m_scrolling; }
    stage::Size getPopupSize() const { return m_size; }
    stage::TablePane* getTable() const { return m_table.Get(); }
    stage::MenuButton* getEnsureButton() const { return m_ensureBtn.Get(); }
    const GetGoods* getGoods() const { return m_goods.get(); }
    BaseView* getOwner() const { return m_owner; }

    bool OnTouch(const stage::TouchEvent& touch) override;

protected:
    ~GetGoodsListUIView() override;

private:
    void addItem(stage::Node* cell, int row, stage::Point centre);
    void itemInfo(stage::Node* cell, stage::Point centre, const char* icon, bool fromSheet,
                  const std::string& name, int number, const Item* item, int container);
    void confirmPressed(stage::Node* sender);

    stage::Ptr<stage::NineSlice> m_background;
    stage::Ptr<stage::TextLabel> m_title;
    stage::Ptr<stage::Menu> m_menu;
    stage::Ptr<stage::TablePane> m_table;  // a child while there are rewards
    std::unique_ptr<GetGoods> m_goods;
    BaseView* m_owner = nullptr;  // not owned: the screen beneath; forgotten when the pop-up closes
    stage::Ptr<stage::ColorLayer> m_dimLayer;
    stage::Size m_size;
    int m_rows = 0;
    int m_amountRows = 0;
    bool m_menuOwnsTouch = false;
    bool m_tableOwnsTouch = false;
    bool m_scrolling = false;
    stage::Ptr<stage::MenuButton> m_ensureBtn;
    stage::Ptr<stage::Sprite> m_ensureLabel;
    CellHandler m_customConfirm;  // its target is the screen that set it, beneath the pop-up
    float m_scale = 1.0f;
};
