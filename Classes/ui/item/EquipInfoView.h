// The equipment detail pop-up: strengthening level, name, icon, refine bonuses, attributes, stars,
// description, and the suit with the pieces the wearer has on.
#pragma once

#include <string>
#include <vector>

#include "DBRecord.h"
#include "stage/Layer.h"

class ItemEquip;

class EquipInfoView : public stage::Layer {
public:
    static constexpr int kTouchPriority = -129;
    static constexpr int kCloseMenuPriority = -130;
    static constexpr int kLangUi = 1;

    // Null when the equipment is null.
    static EquipInfoView* createWithItemEquip(ItemEquip* equip);
    EquipInfoView();

    // The attribute text: the non-zero totals, then the table's extra attributes.
    static void getStrengthenQuality(const ItemEquip* equip, std::string& out);
    // The "Equipsuit.tab" row whose column 0 is the id; a null record when none.
    static DBRecord getDataFromEquipSuitTable(int suitId);
    // The bonus texts of 2..6 pieces worn; other counts leave `out` empty.
    static void getVectorFromEquipSuitTable(const DBRecord& row, int pieces, std::vector<std::string>& out);

    stage::Node* getPanel() const { return m_panel.Get(); }
    // Suit pieces the wearer has on that the view lit.
    int getWornCount() const { return m_wornCount; }

    bool OnTouch(const stage::TouchEvent& touch) override;

private:
    bool init(ItemEquip* equip);
    // Adds the suit's name, pieces and bonus lines below `top`.
    void addSuit(const DBRecord& suit, int suitId, float top, int quality);

    ItemEquip* m_equip = nullptr;  // owned by the ObjectManager
    stage::Ptr<stage::Node> m_panel;
    int m_wornCount = 0;
};
