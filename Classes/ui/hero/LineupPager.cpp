// The line-up pager: shown heroes, page strip, head icons and the selection between them.
#include "hero/LineupPager.h"

#include <string>

#include "DataPool.h"
#include "GameLog.h"
#include "ObjectHero.h"
#include "PlayerData.h"
#include "ScrollViewPageDelegate.h"
#include "hero/HeroLookups.h"
#include "stage/Menu.h"

namespace heroui {

// Keeps the strip of hero pages and the head icons on one selected index, m_current, whether the
// change comes from an icon tap or from a finished scroll. The shown heroes and the index have to
// be set before the strip is built, since PagePicture reads the list and the strip opens at the
// index. Selecting does not write the index back to the data pool; that takes a call to
// WriteIndex. Icon calls for an empty slot or one outside 0..5 do nothing.
std::vector<ObjectHero*> LineupPager::LineupHeroes(unsigned matrix) {
    std::vector<ObjectHero*> heroes;
    const PlayerData* player = OwnPlayer();
    if (!player) return heroes;
    // Empty positions close up: with positions 0, 2 and 5 filled, the list has indexes 0, 1 and 2.
    for (unsigned slot = 0; slot < kSlots; ++slot)
        if (ObjectHero* hero = player->getFightHeroWithIdx(slot, matrix)) heroes.push_back(hero);
    return heroes;
}

ObjectHero* LineupPager::ShownAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_shown.size()) return nullptr;
    return m_shown[static_cast<std::size_t>(index)];
}

ScrollViewPage* LineupPager::BuildStrip(stage::Node* parent, ScrollViewPageDelegate* delegate, int pages) {
    if (!parent || pages < 1) return nullptr;
    ScrollViewPage* strip = ScrollViewPage::create(m_geometry.pageSize);
    strip->createContainer(delegate, pages, m_geometry.pageSize);
    strip->SetOffset({0.0f, 0.0f});
    strip->SetAxis(stage::ScrollAxis::Horizontal);
    strip->SetPosition(m_geometry.position);
    parent->AddChild(strip, m_geometry.z);
    strip->directToPage(m_current);
    m_strip = strip;
    return strip;
}

stage::MenuButton* LineupPager::PagePicture(int index, float scale) const {
    const ObjectHero* hero = ShownAt(index);
    if (!hero) return nullptr;
    const std::string body = hero->GetBody();
    stage::MenuButton* picture = campaignui::ButtonFrom(body, body);
    if (!picture) {
        GAME_LOG(0, "hero page: no picture %s", body.c_str());
        return nullptr;
    }
    picture->SetScale(scale);
    picture->SetAnchor({0.5f, 0.0f});
    picture->SetPosition(0.5f * Window().width, 0);
    SetNumber(picture, index);
    return picture;
}

void LineupPager::RemoveStrip() {
    // The removal goes through m_strip, so it is cleared only afterwards; a strip already off its
    // parent is just forgotten.
    if (m_strip && m_strip->Parent()) m_strip->Parent()->RemoveChild(m_strip.Get(), true);
    m_strip = nullptr;
}

void LineupPager::SetStripTouch(bool on) {
    if (m_strip) m_strip->SetTouchMode(on ? stage::TouchMode::Targeted : stage::TouchMode::None);
}

void LineupPager::ClearIcons() {
    for (stage::Ptr<HeroIcon>& icon : m_icons) icon = nullptr;
}

void LineupPager::SetIcon(int slot, HeroIcon* icon) {
    if (InSlots(slot)) m_icons[static_cast<std::size_t>(slot)] = icon;
}

HeroIcon* LineupPager::Icon(int slot) const {
    return InSlots(slot) ? m_icons[static_cast<std::size_t>(slot)].Get() : nullptr;
}

void LineupPager::Highlight(int slot) {
    if (HeroIcon* icon = Icon(slot)) icon->setShowStatus(1, m_tint);
}

void LineupPager::Dim(int slot) {
    if (HeroIcon* icon = Icon(slot)) icon->setShowStatus(0, m_tint);
}

void LineupPager::DimAll() {
    for (int slot = 0; slot < kSlots; ++slot) Dim(slot);
}

void LineupPager::OpenAtPoolIndex() {
    const DataPool* pool = Pool();
    const int index = pool ? pool->lineupIndex : 0;
    // A stored 7 or -1 opens at 0, as does a missing pool.
    m_current = InSlots(index) ? index : 0;
}

bool LineupPager::SelectByTap(int index) {
    // Without this return a tap on the current icon would highlight it and then dim it again,
    // because previous and index would be the same slot.
    if (index == m_current) return false;
    const int previous = m_current;
    m_current = index;
    Highlight(index);
    Dim(previous);
    if (m_strip) m_strip->scrollToPage(index, kTapScroll);
    return true;
}

void LineupPager::SelectByScrollEnd(int index) {
    m_clicked = false;
    // Dimming covers the new slot too, so the highlight has to come after it; an index outside
    // 0..5 leaves no icon highlighted.
    DimAll();
    m_current = index;
    Highlight(index);
}

void LineupPager::WriteIndex() const {
    if (!InSlots(m_current)) return;
    if (DataPool* pool = Pool()) pool->lineupIndex = m_current;
}

}  // namespace heroui
