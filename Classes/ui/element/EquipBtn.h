// An equipment cell: its face in a list-friendly menu, the quality frame, completion and strengthening
// levels.
#pragma once

#include <string>

#include "CellHandler.h"
#include "stage/Sprite.h"

class MenuPEx;
namespace stage {
class GlyphLabel;
class MenuButton;
}  // namespace stage

class EquipBtn : public stage::Sprite {
public:
    // Null when the face picture cannot be made.
    static EquipBtn* createInst(int quality, std::string image, int completionLevel);
    EquipBtn();

    template <class T>
    void setSelector(T* target, void (T::*handler)(stage::Node*)) {
        m_handler.Set(target, handler);
    }
    // Touches that begin outside the rectangle (world points) are ignored.
    void setViewRect(stage::Rect rect);
    // n <= 0 changes nothing.
    void addStrengLevel(int n);

    int getQuality() const { return m_quality; }
    int getCompletionLevel() const { return m_completionLevel; }
    stage::MenuButton* getFace() const { return m_face.Get(); }
    stage::Sprite* getFrame() const { return m_frame.Get(); }
    stage::GlyphLabel* getStrengLabel() const { return m_strengLabel.Get(); }
    MenuPEx* getMenu() const { return m_menu.Get(); }

    void equipBtnCallBack(stage::Node* sender);

private:
    bool init(int quality, std::string image, int completionLevel);

    int m_quality = 0;
    std::string m_image;
    int m_completionLevel = 0;
    stage::Ptr<stage::MenuButton> m_face;
    stage::Ptr<stage::Sprite> m_frame;
    stage::Ptr<stage::GlyphLabel> m_strengLabel;
    CellHandler m_handler;
    stage::Ptr<MenuPEx> m_menu;
};
