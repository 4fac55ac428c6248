// Red-dot badges.
#include "MessageTipView.h"

#include <algorithm>

#include "GameLog.h"
#include "LoadPvrCczImage.h"
#include "TextFormat.h"

// Builds a set of badges and later switches them on or off by a count. create refuses a negative n
// and hands the rest to init, which fills two parallel lists, with the number label as a child of
// its dot. The setters check the index first, so a call for a badge that was not built does
// nothing. Both lists must grow together, since one index reads both.
MessageTipView* MessageTipView::create(int n, const std::vector<stage::Point>& positions) {
    if (n < 0) return nullptr;
    MessageTipView* view = stage::Create<MessageTipView>();
    return view->init(n, positions) ? view : nullptr;
}

MessageTipView::MessageTipView() {
    TrackAs("MessageTipView");
}

bool MessageTipView::init(int n, const std::vector<stage::Point>& positions) {
    // The smaller of the two wins: n = 5 with 3 positions builds 3 badges, and indices 3 and 4 are
    // then out of range.
    const int count = std::min(n, static_cast<int>(positions.size()));
    if (count < n) GAME_LOG(0, "MessageTipView: %d badges asked for, %d positions given", n, count);
    for (int i = 0; i < count; ++i) {
        stage::Sprite* badge = LoadPvrCczImage::GetSingleton()->CreateSprite(kBadge);
        if (!badge) {
            // The count still works on a badge without picture.
            GAME_LOG(0, "%s is missing", kBadge);
            badge = stage::Sprite::Create();
        }
        badge->SetPosition(positions[static_cast<std::size_t>(i)]);
        badge->SetVisible(false);
        badge->SetScale(kBadgeScale);
        AddChild(badge);
        stage::GlyphLabel* number = stage::GlyphLabel::Create("0", kFont);
        if (number) {
            // The label lives in the badge's own unscaled space, so half the content size is the
            // centre. The badge's scale also applies to the number: 0.7 * 0.6 = 0.42 of the font's
            // size.
            const stage::Size size = badge->ContentSize();
            number->SetPosition(size.width / 2.0f, size.height / 2.0f);
            number->SetScale(kNumberScale);
            badge->AddChild(number);
        }
        m_badges.emplace_back(badge);
        // Added even when null, so that the numbers stay in step with the badges.
        m_numbers.emplace_back(number);
    }
    return true;
}

stage::Sprite* MessageTipView::getBadge(int index) const {
    return inRange(index) ? m_badges[static_cast<std::size_t>(index)].Get() : nullptr;
}

stage::GlyphLabel* MessageTipView::getNumber(int index) const {
    return inRange(index) ? m_numbers[static_cast<std::size_t>(index)].Get() : nullptr;
}

void MessageTipView::setTipNum(int index, int count) {
    if (!inRange(index)) return;
    getBadge(index)->SetVisible(count > 0);
    if (stage::GlyphLabel* number = getNumber(index))
        number->SetText(TextFormat::Format("%d", std::max(count, 0)));
}

void MessageTipView::setTip(int index, int count, int hideNumber) {
    if (!inRange(index)) return;
    getBadge(index)->SetVisible(count > 0);
    stage::GlyphLabel* number = getNumber(index);
    if (!number) return;
    if (hideNumber != 0) {
        number->SetVisible(false);
    } else {
        number->SetText(TextFormat::Format("%d", std::max(count, 0)));
    }
}
