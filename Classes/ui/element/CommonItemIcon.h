// An item icon with a name-and-count caption, lit or unlit.
#pragma once

#include <string>

#include "CellHandler.h"
#include "stage/Sprite.h"

class MenuPEx;
namespace stage {
class MenuButton;
class TextLabel;
}  // namespace stage

class CommonItemIcon : public stage::Sprite {
public:
    static constexpr std::uint8_t kUnlit = 166;

    // Null when the face picture cannot be made. The two unnamed arguments are accepted and not used.
    static CommonItemIcon* creatItem(int quality, std::string iconName, std::string name, int count,
                                     int unused1, bool lit, bool unused2, int maximum);
    CommonItemIcon();

    template <class T>
    void setSelector(T* target, void (T::*handler)(stage::Node*)) {
        m_handler.Set(target, handler);
    }
    // Colours the face, the icon and the caption, each when present.
    void set3Color(stage::Color3 colour);

    stage::MenuButton* getFace() const { return m_face.Get(); }
    stage::Sprite* getIcon() const { return m_icon.Get(); }
    stage::TextLabel* getCaption() const { return m_caption.Get(); }
    bool isLit() const { return m_lit; }

    void ItemBtnCallBack(stage::Node* sender);

private:
    bool init(int quality, std::string iconName, std::string name, int count, int unused1, bool lit,
              bool unused2, int maximum);

    int m_quality = 0;
    std::string m_iconName;
    std::string m_name;
    int m_count = 0;
    int m_unusedNumber = 0;
    bool m_unusedFlag = false;
    bool m_lit = true;
    bool m_tapEnabled = true;
    stage::Ptr<stage::MenuButton> m_face;
    stage::Ptr<stage::Sprite> m_icon;
    stage::Ptr<stage::TextLabel> m_caption;
    CellHandler m_handler;
    stage::Ptr<MenuPEx> m_menu;
    int m_maximum = 0;
};
