// Floating combat tips: their text, font, picture, pop and drift, and their clock.
#include "battle/FightTips.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

#include "GameLog.h"
#include "LoadPvrCczImage.h"
#include "stage/Actions.h"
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

// The value with its sign, "+0" for zero. Written by hand: a field shows hundreds of numbers a
// second, and a formatted print costs more than the rest of making the text.
std::string NumberForm(std::int64_t v) {
    char text[24];
    char* at = text;
    if (v >= 0) *at++ = '+';
    at = std::to_chars(at, text + sizeof text, v).ptr;
    return std::string(text, at);
}

// Thousands towards zero, with a K.
std::string ThousandsForm(std::int64_t v) { return NumberForm(v / 1000) + "K"; }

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

// What a tip of a kind shows: a label's text, font and first scale, or a picture.
struct Look {
    std::string text;
    const char* font = nullptr;
    const char* picture = nullptr;
    float scale = 1.0f;
};

Look LookOf(int kind, std::int64_t value, bool big) {
    Look look;
    switch (kind) {
        case FightTips::kHpChange: {
            const std::int64_t shown = Negated(value);
            const bool large = value >= FightTips::kThousandsFrom || value <= -FightTips::kThousandsFrom;
            look.font = value < 0 ? "n_green.fnt" : (big ? "n_red.fnt" : "n_largeYellow.fnt");
            look.text = large ? ThousandsForm(shown) : NumberForm(shown);
            break;
        }
        case FightTips::kMpChange: {
            const std::int64_t shown = Negated(value);
            look.font = "n_blue.fnt";
            look.text = value >= FightTips::kThousandsFrom ? ThousandsForm(shown) : NumberForm(shown);
            look.scale = 2.0f;
            break;
        }
        case FightTips::kCritical:
        case FightTips::kDodge:
        case FightTips::kDoubleAttack:
        case FightTips::kCounter:
            look.picture = PictureOf(kind);
            break;
        case FightTips::kGain:
            look.font = value < 2 ? "n_red.fnt" : "n_largeYellow.fnt";
            look.text = value >= FightTips::kThousandsFrom ? ThousandsForm(value) : NumberForm(value);
            break;
        default:
            break;
    }
    return look;
}

// The drift of a word, once the tip shows.
stage::Action* DriftAfter(float delay) {
    const float rise = stage::Stage::Shared().WindowSize().height * 0.1f;
    return stage::act::Sequence({stage::act::Delay(std::max(delay, 0.0f)),
                                 stage::act::MoveBy(FightTips::kLifeAfterDelay, stage::Point{0.0f, rise})});
}

// Look and place as a new node has them.
void ResetLook(stage::Node& node, stage::Point anchor) {
    node.SetVisible(true);
    node.SetColor(stage::Color3{});
    node.SetOpacity(255);
    node.SetPosition(stage::Point{});
    node.SetAnchor(anchor);
    node.SetScale(1.0f);
    node.SetRotation(0.0f);
    node.SetTag(stage::Node::kNoTag);
    node.SetName(std::string());
    node.SetUserData(nullptr);
}

}  // namespace

// The pop of a number as one action on its label: a wait for the tip's delay, then timed scale
// steps. Each step works as the stage's own scale and delay actions chained in a sequence do (the
// time one step leaves over flows into the next within the frame, a step takes the scale it finds
// when it begins), without an action object per step: a round of skill uses runs hundreds at once.
class FightTips::Pop final : public stage::Action {
public:
    enum class Change { kNone, kTo, kBy };
    struct Step {
        Change change;
        float seconds;
        float scale;  // the end scale, or the factor
    };
    static constexpr std::size_t kMaxSteps = 6;  // the delay and up to five changes

    // The pop of a kind and size, or null for a kind that does not pop.
    static Pop* of(int kind, bool big) {
        const float pause = big ? kBigPause : kPause;
        switch (kind) {
            case kHpChange:
                return stage::Create<Pop>(std::initializer_list<Step>{{Change::kTo, kPopSeconds, 2.0f},
                                                                      {Change::kNone, pause, 0.0f},
                                                                      {Change::kTo, kPopSeconds, 0.5f},
                                                                      {Change::kNone, pause, 0.0f},
                                                                      {Change::kTo, kPopSeconds, 0.8f}});
            case kMpChange:
                return stage::Create<Pop>(std::initializer_list<Step>{{Change::kBy, kPopSeconds, big ? 6.0f : 4.0f},
                                                                      {Change::kNone, pause, 0.0f},
                                                                      {Change::kTo, kPopSeconds, big ? 3.2f : 1.6f}});
            case kGain:
                return stage::Create<Pop>(std::initializer_list<Step>{{Change::kBy, kPopSeconds, 3.0f},
                                                                      {Change::kNone, kPause, 0.0f},
                                                                      {Change::kTo, kPopSeconds, 1.2f}});
            default:
                return nullptr;
        }
    }

    explicit Pop(std::initializer_list<Step> steps) {
        TrackAs("FightTipsPop");
        m_steps[0] = Step{Change::kNone, 0.0f, 0.0f};
        for (const Step& step : steps) {
            if (m_count == kMaxSteps) break;
            m_steps[m_count++] = step;
        }
    }

    // The wait before the first step.
    void setDelay(float seconds) {
        if (!std::isfinite(seconds)) GAME_LOG(0, "tips: a delay of %g s runs as 0 s", static_cast<double>(seconds));
        m_steps[0].seconds = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    }

    float Duration() const override {
        float total = 0.0f;
        for (std::size_t i = 0; i < m_count; ++i) total += m_steps[i].seconds;
        return total;
    }

protected:
    void OnStart() override {
        m_index = 0;
        m_begun = false;
    }

    float OnAdvance(float dt) override {
        while (m_index < m_count) {
            const Step& step = m_steps[m_index];
            if (!m_begun) {
                m_begun = true;
                m_elapsed = 0.0f;
                m_startX = Target()->ScaleX();
                m_startY = Target()->ScaleY();
            }
            m_elapsed += dt;
            if (m_elapsed < step.seconds) {
                apply(step, m_elapsed / step.seconds);
                return 0.0f;
            }
            dt = m_elapsed - step.seconds;
            m_elapsed = step.seconds;
            apply(step, 1.0f);
            ++m_index;
            m_begun = false;
        }
        Finish();
        return dt;
    }

private:
    // The same arithmetic as the stage's scale-to and scale-by actions.
    void apply(const Step& step, float t) {
        switch (step.change) {
            case Change::kTo:
                Target()->SetScale(m_startX + (step.scale - m_startX) * t, m_startY + (step.scale - m_startY) * t);
                break;
            case Change::kBy:
                Target()->SetScale(m_startX + (m_startX * step.scale - m_startX) * t,
                                   m_startY + (m_startY * step.scale - m_startY) * t);
                break;
            case Change::kNone:
                break;
        }
    }

    Step m_steps[kMaxSteps];  // [0] is the delay
    std::size_t m_count = 1;
    std::size_t m_index = 0;
    bool m_begun = false;
    float m_elapsed = 0.0f;
    float m_startX = 1.0f, m_startY = 1.0f;
};

FightTips* FightTips::createWith(int kind, std::int64_t value, float delay, bool big) {
    FightTips* tip = stage::Create<FightTips>();
    tip->SetVisible(false);
    tip->m_delayLeft = delay;
    tip->m_lifeLeft = delay + kLifeAfterDelay;
    tip->m_kind = kind;
    tip->m_big = big;

    const Look look = LookOf(kind, value, big);
    stage::Node* content = look.font ? Label(look.text, look.font) : look.picture ? Picture(look.picture) : nullptr;
    if (content) {
        content->SetScale(look.scale);
        tip->m_content = content;
        tip->AddChild(content);
        // The pop or drift starts when the tip shows.
        if (Pop* pop = Pop::of(kind, big)) {
            pop->setDelay(delay);
            tip->m_motion = pop;
        } else {
            tip->m_motion = DriftAfter(delay);
        }
        content->RunAction(tip->m_motion.Get());
    }
    return tip;
}

bool FightTips::refill(int kind, std::int64_t value, float delay) {
    auto* label = dynamic_cast<stage::GlyphLabel*>(m_content.Get());
    auto* pop = dynamic_cast<Pop*>(m_motion.Get());
    const Look look = LookOf(kind, value, m_big);
    if (!label || !look.font || kind != m_kind || !pop || pop->IsRunning() || label->Parent() != this ||
        ChildCount() != 1 || label->ChildCount() != 0)
        return false;
    if (label->FontFile() != look.font && !label->SetFontFile(look.font)) return false;
    ResetLook(*this, stage::Point{});
    SetContentSize(stage::Size{});
    SetVisible(false);
    ResetLook(*label, stage::Point{0.5f, 0.5f});
    label->SetScale(look.scale);
    if (label->Text() != look.text) label->SetText(look.text);
    m_delayLeft = delay;
    m_lifeLeft = delay + kLifeAfterDelay;
    pop->setDelay(delay);
    label->RunAction(pop);
    return true;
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
        if (std::shared_ptr<FightTipsShelf> shelf = m_shelf.lock()) shelf->put(this);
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

int FightTipsShelf::slotOf(int kind, bool big) {
    // Numbers only: a word picture is rare, and its drift depends on the window.
    if (kind != FightTips::kHpChange && kind != FightTips::kMpChange && kind != FightTips::kGain) return -1;
    return kind * 2 + (big ? 1 : 0);
}

FightTips* FightTipsShelf::take(int kind, std::int64_t value, float delay, bool big) {
    const int slot = slotOf(kind, big);
    if (slot >= 0) {
        std::vector<stage::Ptr<FightTips>>& spare = m_spare[slot];
        // From the front: the tips that went longest ago are the likeliest to be held by nothing
        // else by now. The last one fills the gap; which spare comes next does not matter.
        for (std::size_t i = 0; i < spare.size(); ++i) {
            if (spare[i]->RefCount() != 1) continue;
            stage::Ptr<FightTips> tip = std::move(spare[i]);
            if (i + 1 != spare.size()) spare[i] = std::move(spare.back());
            spare.pop_back();
            if (!tip->refill(kind, value, delay)) break;  // let go; a new one follows
            // Owned by the release pool, as a new tip is.
            tip->Retain();
            tip->Autorelease();
            return tip.Get();
        }
    }
    FightTips* tip = FightTips::createWith(kind, value, delay, big);
    if (tip) tip->m_shelf = weak_from_this();
    return tip;
}

void FightTipsShelf::put(FightTips* tip) {
    const int slot = slotOf(tip->m_kind, tip->m_big);
    if (slot < 0 || !tip->getContent() || m_spare[slot].size() >= kKeep) return;
    m_spare[slot].emplace_back(tip);
}

std::size_t FightTipsShelf::size() const {
    std::size_t total = 0;
    for (const auto& spare : m_spare) total += spare.size();
    return total;
}
