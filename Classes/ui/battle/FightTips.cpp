// Floating combat tips: their text, font, picture, pop and drift, and their clock.
#include "battle/FightTips.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <limits>
#include <string>

#include "GameLog.h"
#include "LoadPvrCczImage.h"
#include "stage/Actions.h"
#include "stage/ComposedActions.h"
#include "stage/GlyphLabel.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"

namespace {

constexpr float kPopSeconds = 0.09f;
constexpr float kBigPause = 0.05f, kPause = 0.03f;

// -v without overflow: the most negative value has no positive twin, so it becomes the largest.
std::int64_t Negated(std::int64_t v) {
    return v == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -v;
}

std::string NumberForm(std::int64_t v) {
    char text[32];
    std::snprintf(text, sizeof text, "%+" PRId64, v);
    return text;
}

// Thousands towards zero, with a K.
std::string ThousandsForm(std::int64_t v) {
    char text[32];
    std::snprintf(text, sizeof text, "%+" PRId64 "%s", v / 1000, "K");
    return text;
}

stage::Node* Label(const std::string& text, const char* font) {
    stage::GlyphLabel* label = stage::GlyphLabel::Create(text, font);
    if (!label) GAME_LOG(0, "tips: no font %s", font);
    return label;
}

stage::Node* Picture(const char* name) {
    stage::Sprite* sprite = LoadPvrCczImage::GetSingleton()->CreateSprite(name);
    if (!sprite) GAME_LOG(0, "tips: no picture %s", name);
    return sprite;
}

const char* PictureOf(int kind) {
    switch (kind) {
        case FightTips::kCritical:
            return "bigAttack.png";
        case FightTips::kDodge:
            return "dodgeText.png";
        case FightTips::kDoubleAttack:
            return "doubleAttack.png";
        case FightTips::kCounter:
            return "fightBack.png";
        default:
            return nullptr;
    }
}

}  // namespace

FightTips* FightTips::createWith(int kind, std::int64_t value, float delay, bool big) {
    FightTips* tip = stage::Create<FightTips>();
    tip->SetVisible(false);
    tip->m_delayLeft = delay;
    tip->m_lifeLeft = delay + kLifeAfterDelay;

    namespace act = stage::act;
    const float pause = big ? kBigPause : kPause;
    stage::Node* content = nullptr;
    stage::Action* motion = nullptr;
    switch (kind) {
        case kHpChange: {
            const std::int64_t shown = Negated(value);
            const bool large = value >= kThousandsFrom || value <= -kThousandsFrom;
            const char* font = value < 0 ? "n_green.fnt" : (big ? "n_red.fnt" : "n_largeYellow.fnt");
            content = Label(large ? ThousandsForm(shown) : NumberForm(shown), font);
            motion = act::Sequence({act::ScaleTo(kPopSeconds, 2.0f), act::Delay(pause),
                                    act::ScaleTo(kPopSeconds, 0.5f), act::Delay(pause),
                                    act::ScaleTo(kPopSeconds, 0.8f)});
            break;
        }
        case kMpChange: {
            const std::int64_t shown = Negated(value);
            content = Label(value >= kThousandsFrom ? ThousandsForm(shown) : NumberForm(shown), "n_blue.fnt");
            if (content) content->SetScale(2.0f);
            motion = act::Sequence({act::ScaleBy(kPopSeconds, big ? 6.0f : 4.0f), act::Delay(pause),
                                    act::ScaleTo(kPopSeconds, big ? 3.2f : 1.6f)});
            break;
        }
        case kCritical:
        case kDodge:
        case kDoubleAttack:
        case kCounter: {
            content = Picture(PictureOf(kind));
            const float rise = stage::Stage::Shared().WindowSize().height * 0.1f;
            motion = act::MoveBy(kLifeAfterDelay, stage::Point{0.0f, rise});
            break;
        }
        case kGain: {
            const char* font = value < 2 ? "n_red.fnt" : "n_largeYellow.fnt";
            content = Label(value >= kThousandsFrom ? ThousandsForm(value) : NumberForm(value), font);
            motion = act::Sequence(
                {act::ScaleBy(kPopSeconds, 3.0f), act::Delay(kPause), act::ScaleTo(kPopSeconds, 1.2f)});
            break;
        }
        default:
            break;
    }
    if (content) {
        tip->m_content = content;
        tip->AddChild(content);
        // The pop or drift starts when the tip shows.
        content->RunAction(act::Sequence({act::Delay(std::max(delay, 0.0f)), motion}));
    }
    return tip;
}

FightTips::FightTips() {
    TrackAs("FightTips");
}

void FightTips::update(float dt) {
    m_lifeLeft -= dt;
    m_delayLeft -= dt;
    if (m_delayLeft < 0.0f && !IsVisible()) SetVisible(true);
    if (m_lifeLeft < 0.0f) {
        UnscheduleUpdate();
        RemoveFromParent(true);
    }
}

void FightTips::OnEnter() {
    stage::Node::OnEnter();
    ScheduleUpdate([this](float dt) { update(dt); });
}

void FightTips::OnExit() {
    UnscheduleUpdate();
    stage::Node::OnExit();
}
