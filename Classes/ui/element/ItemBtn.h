// An item cell: quality frame, icon and counts; a tap runs the screen's handler and opens the item's
// detail pop-up.
#pragma once

#include <string>

#include "CellHandler.h"
#include "stage/Sprite.h"

class MenuPEx;
namespace stage {
class MenuButton;
}  // namespace stage

class ItemBtn : public stage::Sprite {
public:
    static constexpr int kNoneText = 11603;
    static constexpr int kPopupZ = 99;
    static constexpr std::uint8_t kGrey = 166;

    // Null when the face picture cannot be made.
    static ItemBtn* createInst(int quality, std::string image, int count, int itemId, int secondNumber,
                               int infoKind, bool grey, bool showCount);
    ItemBtn();

    template <class T>
    void setSelector(T* target, void (T::*handler)(stage::Node*)) {
        m_handler.Set(target, handler);
    }
    // Touches that begin outside the rectangle (world points) are ignored.
    void setViewRect(stage::Rect rect);
    // Scale = s x the game scale.
    void setSize(float s);
    // Whether a tap opens the item's detail pop-up after the handler (on by default).
    void setOpenDetail(bool open) { m_openDetail = open; }
    bool isOpenDetail() const { return m_openDetail; }

    int getQuality() const { return m_quality; }
    int getCount() const { return m_count; }
    int getItemId() const { return m_itemId; }
    int getInfoKind() const { return m_infoKind; }
    int getSecondNumber() const { return m_secondNumber; }
    bool isGrey() const { return m_grey; }
    stage::MenuButton* getFace() const { return m_face.Get(); }
    stage::Sprite* getIcon() const { return m_icon.Get(); }
    MenuPEx* getMenu() const { return m_menu.Get(); }

    void ItemBtnCallBack(stage::Node* sender);

private:
    bool init(int quality, std::string image, int count, int itemId, int secondNumber, int infoKind,
              bool grey, bool showCount);
    void openDetail();

    int m_quality = 0;
    std::string m_image;
    int m_count = 0;
    int m_itemId = 0;
    int m_infoKind = 0;  // kept for callers; the cell does not use it
    int m_secondNumber = 0;
    bool m_grey = false;
    bool m_showCount = false;
    bool m_openDetail = true;
    stage::Ptr<stage::Sprite> m_icon;
    stage::Ptr<stage::MenuButton> m_face;
    CellHandler m_handler;
    stage::Ptr<MenuPEx> m_menu;
};
