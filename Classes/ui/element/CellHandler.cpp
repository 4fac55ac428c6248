// Pictures of the icon cells: a cached frame wins over an image file of the same name.
#include "CellHandler.h"

#include "MenuEx.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"

// Turns picture names into sprites and buttons for the icon cells and fits a button into its cell.
// An empty name is never looked up and gives null.
bool CellFrameCached(const std::string& name) {
    return !name.empty() && stage::Stage::Shared().SpriteFrames().Find(name) != nullptr;
}

stage::Sprite* CellSprite(const std::string& name) {
    if (name.empty()) return nullptr;
    if (CellFrameCached(name)) return stage::Sprite::CreateFromFrameName(name);
    return stage::Sprite::CreateFromFile(name);
}

stage::MenuButton* CellButton(const std::string& name) {
    if (name.empty()) return nullptr;
    if (CellFrameCached(name)) return stage::MenuButton::CreateFromFrames(name, name);
    return stage::MenuButton::CreateFromFiles(name, name);
}

// `face` must not be null, so callers check CellButton's result first. Scaling does not count: a
// 100 by 100 face at scale 0.7 sits at (50, 50) and the cell still measures 100 by 100.
MenuPEx* MountCellFace(stage::Node* cell, stage::MenuButton* face, int z) {
    const stage::Size size = face->ContentSize();
    face->SetPosition(size.width / 2, size.height / 2);
    MenuPEx* menu = MenuPEx::create();
    menu->AddChild(face);
    menu->SetPosition(0, 0);
    cell->AddChild(menu, z);
    cell->SetContentSize(size);
    return menu;
}
