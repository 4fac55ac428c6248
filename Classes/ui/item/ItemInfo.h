// The item detail pop-up: the current item's name, icon, stars and description above everything, until
// its close button is pressed.
#pragma once

#include "BaseView.h"
#include "stage/Menu.h"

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

private:
    stage::MenuButton* makeCloseButton() const;

    stage::Ptr<stage::Menu> m_menu;   // holds the close button
    stage::Ptr<stage::Node> m_panel;  // a child of the pop-up
    bool m_menuTookTouch = false;
};
