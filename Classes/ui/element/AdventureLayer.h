// The full-screen dialogue shown when an adventure event yields an item: a guide portrait, the
// item with its name and count, its description and one confirm button that hands control back
// to the adventure screen.
#pragma once

#include <utility>

#include "BaseView.h"
#include "CellHandler.h"

class Item;

namespace stage {
class ColorLayer;
class Menu;
class MenuButton;
class TextLabel;
}  // namespace stage

class AdventureLayer : public BaseView {
public:
    static constexpr int kTouchPriority = -129;
    static constexpr int kDescriptionTable = 56;  // "AdventureItemDec.tab"
    static constexpr int kNoDescriptionText = 13310;
    static constexpr int kConfirmText = 13309;
    static constexpr float kEntrySeconds = 0.3f;
    static constexpr int kItemZ = 88;

    // Null for event id -1 or without an item. The bool is accepted and not used.
    template <class T>
    static AdventureLayer* createLayer(int eventId, T* target, void (T::*handler)(stage::Node*),
                                       stage::Node* sender, bool unused, const Item* item, int quality) {
        CellHandler confirm;
        confirm.Set(target, handler);
        return createLayer(eventId, std::move(confirm), sender, unused, item, quality);
    }
    static AdventureLayer* createLayer(int eventId, CellHandler confirm, stage::Node* sender, bool unused,
                                       const Item* item, int quality);
    AdventureLayer();

    virtual void initLayer(const Item* item, int quality);
    // The confirm button: the adventure screen's handler, then the layer goes.
    void guideMenuItemCallback(stage::Node* sender);
    // The end of the entry animation: the confirm button and its label appear.
    void visibleItem(stage::Node* sender);

    int getEventId() const { return m_eventId; }
    stage::MenuButton* getConfirmButton() const { return m_confirm.Get(); }

    bool OnTouch(const stage::TouchEvent& touch) override;

protected:
    ~AdventureLayer() override = default;

private:
    stage::Ptr<stage::Node> m_root;  // a child
    stage::Ptr<stage::ColorLayer> m_dimLayer;
    stage::Ptr<stage::Menu> m_menu;
    bool m_menuOwnsTouch = false;
    int m_eventId = -1;
    CellHandler m_handler;            // its target is the adventure screen's view, which holds this layer
    stage::Node* m_sender = nullptr;  // not owned: a node of that view
    stage::Ptr<stage::MenuButton> m_confirm;
    stage::Ptr<stage::TextLabel> m_confirmLabel;
};
