// The eight goods slots of a shop page (the mystery shop, the guild shop, the power mall): the
// layout's "%d" members of each slot, the buy buttons' tags, and the goods picture of a slot.
#pragma once

#include <array>
#include <string>

#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace stage {
class Node;
}  // namespace stage

class GoodsSlots {
public:
    static constexpr int kSlots = 8;
    static constexpr int kGoodsItem = 0;
    static constexpr int kGoodsEquipment = 1;
    static constexpr int kGoodsHero = 2;

    // The member names of one slot family; each is a pattern with one "%d" (1 .. 8).
    struct Names {
        const char* picture;     // sprite that holds the goods picture
        const char* priceIcon;   // sprite: the price's currency
        const char* name;        // label
        const char* price;       // label
        const char* button;      // menu item, tagged tagBase + slot
        const char* caption;     // label over the button
        const char* background;  // sprite
    };
    struct Slot {
        stage::Ptr<stage::Sprite> picture, priceIcon, background;
        stage::Ptr<stage::TextLabel> name, price, caption;
        stage::Ptr<stage::MenuButton> button;
    };

    // `file` names the source in the console line of a member of the wrong kind.
    GoodsSlots(Names names, int tagBase, const char* file);

    // Takes a member of the family; false for any other name. A member of the wrong kind is logged
    // and left unbound.
    bool Bind(const std::string& name, stage::Node* node);
    // Tags the buttons tagBase .. tagBase + 7.
    void TagButtons();
    // The slot (0 .. 7) of a button's tag; -1 for a tag outside the family.
    int SlotOfTag(int tag) const;

    Slot& at(int slot) { return m_slots[static_cast<std::size_t>(slot)]; }
    const Slot& at(int slot) const { return m_slots[static_cast<std::size_t>(slot)]; }
    int tagBase() const { return m_tagBase; }

    // The goods picture of (id, kind) centred in `holder` with the quality frame over it, and the name
    // in `name` coloured by quality: kind 0 table 4 "CommonItem.tab", 1 table 5 "Equip.tab", 2 table 1
    // "HeroAttr.tab" (a hero's picture is its portrait). False, drawing nothing, for another kind or an
    // id without a row.
    // `scan` finds the row by reading the table's lines for column 0 (a table with a repeated key
    // still gives its later rows) instead of by its key index.
    static bool DrawGoods(stage::Sprite* holder, stage::TextLabel* name, int id, int kind, bool scan = false);
    // "ZV_Public_HeroIcon_%d.png" of quality - 1, 4 for a quality of 0 or less.
    static std::string FrameOf(int quality);

private:
    Names m_names;
    int m_tagBase;
    const char* m_file;
    std::array<Slot, kSlots> m_slots;
};
