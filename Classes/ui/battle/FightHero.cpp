// The fighter node: its build, entrance, motions and marks.
#include "battle/FightHero.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "BattleObject.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "LoadPvrCczImage.h"
#include "SoundSystem.h"
#include "battle/StatusBar.h"
#include "stage/Actions.h"
#include "stage/ComposedActions.h"
#include "stage/Skeleton.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

namespace act = stage::act;

constexpr const char* kBarBackground = "ZV_Fightt_Bar_Bg.png";
constexpr const char* kLifeBar = "ZV_Fightt_Bar_Hp.png";
constexpr const char* kShadow = "ZV_Fight_Yingzi.png";
constexpr const char* kRageGlow = "nuqitexiao";
constexpr const char* kStunMark = "xuanyun";
constexpr int kReferenceClass = 2;  // the pedestal pictures the bars line up with
constexpr float kNameFontSize = 18.0f;

// Gives null, with a log line naming the part, when the picture cannot be made. Each caller copes
// in its own way: the body and bar backgrounds fall back to an empty node, while the shadow is
// left out.
stage::Sprite* Picture(const char* file, const char* member) {
    stage::Sprite* sprite = LoadPvrCczImage::GetSingleton()->CreateSprite(file);
    if (!sprite) GAME_LOG(0, "%s: no picture %s", member, file);
    return sprite;
}

// For ever: move by `offset` over `seconds` and back.
stage::Action* Bob(float seconds, stage::Point offset) {
    // Both moves are relative and cancel out, so a cycle ends where it began and can run alongside
    // other relative moves. `seconds` is one way: 0.55 gives a 1.1 second cycle.
    return act::Forever(act::Sequence({act::MoveBy(seconds, offset), act::MoveBy(seconds, offset * -1.0f)}));
}

float Height(const stage::Node* node) {
    return node ? node->ContentSize().height : 0.0f;
}

}  // namespace

FightHero* FightHero::creatItem(BattleObject* fighter) {
    if (!fighter) {
        GAME_LOG(0, "fight hero without a fighter");
        return nullptr;
    }
    FightHero* hero = stage::Create<FightHero>();
    // Must be set before initt, which reads the picture, quality, HP, MP and name from it.
    hero->m_fighter = fighter;
    hero->initt();
    return hero;
}

FightHero::FightHero() {
    TrackAs("FightHero");
}

// Builds every part hidden: body and pedestal at scale zero, bars, shadow and name invisible.
// playActionHero then reveals the body, and DiItemback the rest. The body comes first because the
// other positions derive from its own.
void FightHero::initt() {
    const stage::Size window = stage::Stage::Shared().WindowSize();
    // A window 768 wide gives 0.7. The motions scale the body relative to this value, so it has to
    // be set before any of them runs.
    m_baseScale = window.width * 0.7f / 768.0f;
    const float s0 = m_baseScale;

    stage::Sprite* body = Picture(m_fighter->GetBody().c_str(), "heroBady");
    // The empty sprite keeps m_body non-null, which the motions and marks rely on without
    // checking.
    m_body = body ? body : stage::Sprite::Create();
    m_body->SetAnchor(stage::Point{0.5f, 0.0f});
    m_body->SetPosition(0.0f, -0.04f * window.height);
    m_body->SetScale(0.0f);
    AddChild(m_body.Get(), kBodyZ);
    const stage::Point bodyAt = m_body->Position();
    // In a 768 by 1000 window the body sits at y -40 and the ground at -40 * 0.7 = -28.
    const stage::Point groundAt{bodyAt.x, bodyAt.y * s0};

    m_pedestal = stage::Node::Create();
    m_pedestal->SetScale(0.0f);
    AddChild(m_pedestal.Get(), 1);
    GameHelper::addHeroSubbase(m_pedestal.Get(), groundAt, m_fighter->GetQuality(),
                               m_fighter->GetColor() / 10, -1, stage::Point{0.5f, 0.5f}, 1.0f);

    m_barNode = stage::Node::Create();
    m_barNode->SetVisible(false);
    AddChild(m_barNode.Get(), 2);

    // The pedestal pictures once more, never shown: the bars hang below the last of them.
    const std::string references[] = {"ZV_Down_Di.png",
                                      "ZV_Herobadydown_" + std::to_string(kReferenceClass) + ".png",
                                      "ZV_Down_" + std::to_string(kReferenceClass) + ".png"};
    stage::Sprite* reference = nullptr;
    for (const std::string& file : references) {
        reference = LoadPvrCczImage::GetSingleton()->CreateSprite(file.c_str());
        if (!reference) continue;
        reference->SetPosition(groundAt);
        reference->SetVisible(false);
        AddChild(reference);
    }
    // Both branches give the ground height. What a missing third picture changes is the offset
    // below, because Height of null is 0 and the bars then hang at the ground itself.
    const float referenceY = reference ? reference->Position().y : groundAt.y;

    stage::Sprite* lifeBg = Picture(kBarBackground, "pHpbg");
    // A plain node stands in for a missing background so that the bar still has a parent.
    m_lifeBg = lifeBg ? static_cast<stage::Node*>(lifeBg) : stage::Node::Create();
    m_lifeBg->SetPosition(bodyAt.x, referenceY - Height(reference) * 0.4f);
    m_barNode->AddChild(m_lifeBg.Get());
    const float lifeBgHeight = Height(m_lifeBg.Get());

    stage::Sprite* rageBg = Picture(kBarBackground, "pMpbg");
    m_rageBg = rageBg ? static_cast<stage::Node*>(rageBg) : stage::Node::Create();
    // Both backgrounds use the same picture, so a step of 1.1 heights leaves a gap of a tenth: 22
    // down for a height of 20.
    m_rageBg->SetPosition(bodyAt.x, m_lifeBg->Position().y - lifeBgHeight * 1.1f);
    m_barNode->AddChild(m_rageBg.Get());

    const float barY = lifeBgHeight * 0.5f * m_lifeBg->ScaleY();
    m_lifeBar = StatusBar::createWith(kLifeBar);
    if (m_lifeBar) {
        m_lifeBar->SetPosition(1.0f, barY);
        m_lifeBar->SetScaleY(1.0f);
        const std::int64_t maxHp = m_fighter->GetMaxHP();
        // The division is done in double, as whole numbers would give 0 for anything short of
        // full: 750 of 1000 becomes 0.75. A maximum of zero or less shows an empty bar instead of
        // dividing by it.
        m_lifeBar->setLen(maxHp > 0 ? static_cast<float>(static_cast<double>(m_fighter->GetHP()) /
                                                         static_cast<double>(maxHp))
                                    : 0.0f);
        m_lifeBg->AddChild(m_lifeBar.Get());
    } else {
        GAME_LOG(0, "bloodBar: no picture %s", kLifeBar);
    }

    const int mp = m_fighter->GetMP();
    // Picture and length both come from the same MP: 250 takes the picture for above 200 and a
    // length of 0.5.
    m_rageBar = StatusBar::createWith(ragePicture(mp));
    if (m_rageBar) {
        m_rageBar->SetPosition(0.0f, barY);
        m_rageBar->SetScaleY(1.0f);
        m_rageBar->setLen(rageLength(mp));
        m_rageBg->AddChild(m_rageBar.Get());
    } else {
        GAME_LOG(0, "magicBar: no picture %s", ragePicture(mp));
    }

    const stage::Point shadowAt{m_lifeBg->Position().x, m_lifeBg->Position().y - lifeBgHeight * 3.0f};
    m_shadow = Picture(kShadow, "yingzi");
    if (m_shadow) {
        m_shadow->SetPosition(shadowAt);
        m_shadow->SetVisible(false);
        AddChild(m_shadow.Get(), -1);
    }

    m_name = stage::TextLabel::Create(m_fighter->GetName(), "Microsoft YaHei", kNameFontSize);
    GameHelper::setFontColor(m_name.Get(), m_fighter->GetQuality());
    m_name->SetPosition(shadowAt);
    m_name->SetVisible(false);
    AddChild(m_name.Get());
}

// After `delay` the body shoots up thin and tall, settles at its base scale, and only then calls
// DiItemback, two entrance steps later. The rise and fall of 20 cancel out, so the body ends at
// its built position apart from the bob.
void FightHero::playActionHero(float delay) {
    const float s0 = m_baseScale;
    const float step = kEntranceStep;
    m_body->RunAction(act::Sequence({
        act::Delay(delay),
        act::Together(
            {act::ScaleTo(step, s0 * 0.1f, s0 * 2.0f), act::MoveBy(step, stage::Point{0.0f, 20.0f})}),
        act::Together({act::ScaleTo(step, s0), act::MoveBy(step, stage::Point{0.0f, -20.0f})}),
        act::Call([this](stage::Node*) { DiItemback(); }),
    }));
    // Runs beside the entrance from the start, the delay included.
    m_body->RunAction(Bob(0.55f, stage::Point{0.0f, -10.0f}));
}

void FightHero::DiItemback() {
    m_barNode->SetVisible(true);
    m_pedestal->RunAction(act::ScaleTo(kEntranceStep, 0.75f));
    m_pedestal->RunAction(Bob(0.85f, stage::Point{0.0f, -5.0f}));
    if (m_shadow) {
        m_shadow->SetVisible(true);
        m_shadow->RunAction(
            act::Forever(act::Sequence({act::ScaleTo(0.5f, 0.85f), act::ScaleTo(0.5f, 1.0f)})));
    }
    m_name->SetVisible(true);
    // MP is read afresh here, at the end of the entrance. The glow starts from 100, a full first
    // bar.
    if (m_fighter->GetMP() > 99) playNuqiEff(true);
}

// Returns the motion's length so that the caller can time what follows. It is read before the
// hand-over, so the pointer is not used afterwards. Motions already running, such as the endless
// bob, are not stopped.
float FightHero::RunOnBody(stage::Action* motion) {
    const float seconds = motion->Duration();
    m_body->RunAction(motion);
    return seconds;
}

float FightHero::attctHit(int kind) {
    const float s0 = m_baseScale;
    // Testing against 0 also catches negative odd kinds, whose remainder is -1. Either branch
    // takes 0.5 seconds.
    if (kind % 2 != 0) {
        return RunOnBody(act::Together({
            act::Sequence({act::ScaleTo(0.45f, 0.5f, s0 * 1.7f), act::ScaleTo(0.05f, s0)}),
            act::Turn(0.5f, 1.0f, 0.0f, -360.0f),
        }));
    }
    return RunOnBody(act::Sequence(
        {act::ScaleTo(0.22f, s0 * 1.4f), act::ScaleTo(0.23f, s0 * 0.8f), act::ScaleTo(0.05f, s0)}));
}

float FightHero::beAttctHit() {
    const float s0 = m_baseScale;
    // Clears any angle left by an attack turn that was cut short.
    m_body->SetRotation(0.0f);
    return RunOnBody(act::Sequence({
        act::Together({act::ScaleTo(0.1f, s0 * 0.9f), act::MoveBy(0.1f, stage::Point{10.0f, 0.0f})}),
        act::Together({act::ScaleTo(0.1f, s0), act::MoveBy(0.1f, stage::Point{-10.0f, 0.0f})}),
    }));
}

// Ten pulses make one second, alternating 0.8 and 0.9 of the base scale. The last has index 9, so
// the body ends at 0.9 of the base, not at the base itself.
float FightHero::skillHit() {
    const float s0 = m_baseScale;
    m_body->SetScale(s0);
    std::vector<stage::Action*> pulses;
    for (int i = 0; i < 10; ++i) pulses.push_back(act::ScaleTo(0.1f, s0 * (i % 2 == 0 ? 0.8f : 0.9f)));
    return RunOnBody(act::Sequence(pulses));
}

// The argument is ignored; the motion always takes 0.9 seconds.
float FightHero::resurrection(float) {
    const float s0 = m_baseScale;
    return RunOnBody(
        act::Sequence({act::ScaleTo(0.2f, s0 * 1.8f), act::Delay(0.5f), act::ScaleTo(0.2f, s0)}));
}

float FightHero::playDodge() {
    const float s0 = m_baseScale;
    return RunOnBody(act::Sequence({act::ScaleTo(0.1f, s0 * 2.0f, s0 * 0.9f), act::ScaleTo(0.1f, s0)}));
}

// m_rageGlow doubles as the on flag: repeated calls with the same value change nothing, and a
// failed load leaves it null so that a later call tries again.
void FightHero::playNuqiEff(bool on) {
    if (!on) {
        if (m_rageGlow) m_rageGlow->RemoveFromParent(true);
        m_rageGlow.Reset();
        return;
    }
    if (m_rageGlow) return;
    stage::Skeleton* glow = stage::Skeleton::Create(kRageGlow);
    if (!glow) {
        GAME_LOG(0, "no armature %s", kRageGlow);
        return;
    }
    glow->PlayIndex(0);
    // The glow is a child of the hero, not of the body, so it stays at this point while the body
    // bobs.
    glow->SetPosition(m_body->Position());
    glow->SetAnchor(stage::Point{0.5f, 0.0f});
    AddChild(glow, m_body->LocalZ() + 50);
    m_rageGlow = glow;
}

void FightHero::playStun(bool on) {
    if (!on) {
        if (m_stunMark) m_stunMark->RemoveFromParent(true);
        m_stunMark.Reset();
        return;
    }
    if (m_stunMark) return;
    // Played after the check above, so a fighter already marked does not sound again.
    SoundSystem::GetSingleton()->playEffect("stun.wav");
    stage::Skeleton* mark = stage::Skeleton::Create(kStunMark);
    if (!mark) {
        GAME_LOG(0, "no armature %s", kStunMark);
        return;
    }
    mark->PlayIndex(0);
    const stage::Point bodyAt = m_body->Position();
    // The body is anchored at its foot, so this is 40% of its present drawn height: 84 above the
    // foot for a height of 300 at scale 0.7.
    mark->SetPosition(bodyAt.x, bodyAt.y + Height(m_body.Get()) * 0.5f * m_body->ScaleY() * 0.8f);
    mark->SetScale(0.8f);
    AddChild(mark, m_body->LocalZ() + 50);
    m_stunMark = mark;
}

// The limits belong to the lower picture: 100 and 200 keep it, 101 and 201 move on. This matches
// rageLength, where those values are a full bar.
const char* FightHero::ragePicture(int mp) {
    if (mp > 200) return "ZV_Fight_Bar_Hp.png";
    if (mp > 100) return "ZV_Fightt_Bar_Nq.png";
    return "ZV_Fightt_Bar_Mp.png";
}

float FightHero::rageLength(int mp) {
    // Widened before taking the magnitude, so even the lowest int is handled; -30 gives 0.3.
    std::int64_t n = std::llabs(static_cast<long long>(mp));
    // Subtracting 1 first keeps whole hundreds full: 200 gives 100, not 0, while 201 gives 1.
    if (n > 100) n = (n - 1) % 100 + 1;  // each hundred above the first starts again
    return static_cast<float>(n) / 100.0f;
}
