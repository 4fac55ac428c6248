// The item detail pop-up: the current item's name, icon, stars and description above everything, until
// its close button is pressed.
#pragma once

#include "BaseView.h"
#include "XGuid.h"
#include "stage/Menu.h"

class Item;

class ItemInfo : public BaseView {
public:
    static constexpr int kTouchPriority = -129;

    // Null when the data pool holds no current item.
    static ItemInfo* createItemInfo();
    ItemInfo();

    virtual bool initDialog(bool animate);
    // Removes the pop-up from its parent.
    void closeView();
    void closeCallback(stage::Node* sender);

    stage::Menu* getMenu() const { return m_menu.Get(); }
    stage::Node* getPanel() const { return m_panel.Get(); }

    bool OnTouch(const stage::TouchEvent& touch) override;
    void OnExit() override;

    // The current item the pop-up's opener replaced, kept as values: the pointer is compared, never
    // read, since the item may be freed while the pop-up shows.
    struct Selection {
        Item* pointer = nullptr;
        X_GUID guid;
        int tableId = 0;
        bool preview = false;
    };
    static Selection Keep(Item* item);
    // The kept item when the manager still files it under the same pointer, else null.
    static Item* StillFiled(const Selection& kept);
    // On leaving the stage the pop-up puts the kept item back as the current one.
    void restoreOnExit(const Selection& kept);

private:
    stage::MenuButton* makeCloseButton() const;

    stage::Ptr<stage::Menu> m_menu;   // holds the close button
    stage::Ptr<stage::Node> m_panel;  // a child of the pop-up
    bool m_menuTookTouch = false;
    bool m_restore = false;
    Selection m_kept;
};
