// The line-up pager the hero screens share: the shown heroes of a line-up, the page strip with one
// hero per page, the six head icons with their selected and tinted states, and the selection by
// icon tap and by page scroll, which tells the data pool the line-up index shown.
#pragma once

#include <array>
#include <vector>

#include "HeroIcon.h"
#include "ScrollViewEx.h"
#include "stage/Geometry.h"
#include "stage/Node.h"

class ObjectHero;
class ScrollViewPageDelegate;
namespace stage {
class MenuButton;
}  // namespace stage

namespace heroui {

class LineupPager {
public:
    static constexpr int kSlots = 6;
    static constexpr float kTapScroll = 0.05f;  // seconds of the strip's move to a tapped hero

    // Where the strip stands: its page size (also its view size), position and z-order on its parent.
    struct Geometry {
        stage::Size pageSize;
        stage::Point position;
        int z = 1;
    };

    LineupPager(stage::Color3 tint, Geometry geometry) : m_tint(tint), m_geometry(geometry) {}

    // The ready heroes of the line-up's positions 0..5 in position order, empty positions left out.
    static std::vector<ObjectHero*> LineupHeroes(unsigned matrix);

    void SetShown(std::vector<ObjectHero*> shown) { m_shown = std::move(shown); }
    const std::vector<ObjectHero*>& Shown() const { return m_shown; }
    // The shown hero at the index; null outside the list.
    ObjectHero* ShownAt(int index) const;

    // The strip of `pages` pages, filled by the delegate, added to the parent and shown at the
    // current index without animation. Null (nothing added) for no pages or no parent.
    ScrollViewPage* BuildStrip(stage::Node* parent, ScrollViewPageDelegate* delegate, int pages);
    // The page's hero picture as a menu item (the hero's body picture at the scale, standing on the
    // page's bottom centre, the page index as its user data); null without a shown hero there or
    // without the picture, which is logged.
    stage::MenuButton* PagePicture(int index, float scale) const;
    // Takes the strip off its parent (with clean-up) and forgets it.
    void RemoveStrip();
    ScrollViewPage* Strip() const { return m_strip.Get(); }
    // Whether the strip takes touches (off while a panel covers the page).
    void SetStripTouch(bool on);

    void ClearIcons();
    void SetIcon(int slot, HeroIcon* icon);
    HeroIcon* Icon(int slot) const;
    // Status 1 (white) for the slot's icon; status 0 with the tint for `Dim`.
    void Highlight(int slot);
    void Dim(int slot);
    void DimAll();

    int Current() const { return m_current; }
    void SetCurrent(int index) { m_current = index; }
    // Opens at the pool's line-up index when it holds 0..5, else at 0.
    void OpenAtPoolIndex();
    // An icon tap: a new index is highlighted, the old one dimmed and the strip moves there.
    // True when the index changed.
    bool SelectByTap(int index);
    // A settled page: every icon dimmed, the index taken and highlighted.
    void SelectByScrollEnd(int index);
    // The pool's line-up index := the current one, only while that is 0..5.
    void WriteIndex() const;

    // Set by a tap on the strip without a drag, cleared when a scroll ends.
    bool Clicked() const { return m_clicked; }
    void SetClicked(bool clicked) { m_clicked = clicked; }

private:
    static bool InSlots(int slot) { return slot >= 0 && slot < kSlots; }

    stage::Color3 m_tint;
    Geometry m_geometry;
    std::vector<ObjectHero*> m_shown;         // owned by the ObjectManager
    std::array<stage::Ptr<HeroIcon>, kSlots> m_icons;  // children of the view's icon layer
    stage::Ptr<ScrollViewPage> m_strip;
    int m_current = 0;
    bool m_clicked = false;
};

}  // namespace heroui
