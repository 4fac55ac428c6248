// One fighter on the battle screen: its body on a pedestal, life and rage bars, shadow and name, the
// motions the replay asks for (each returning its duration) and the rage glow and stun marks.
#pragma once

#include <string>

#include "stage/Node.h"

class BattleObject;
class StatusBar;

namespace stage {
class Skeleton;
class Sprite;
class TextLabel;
}  // namespace stage

// Every motion acts on the body; the node itself is only placed, shown, hidden and reordered by the
// replay, so it runs no action of its own. Body scales are relative to the base scale
// s0 = window width × 0.7 / 768.
class FightHero : public stage::Node {
public:
    static constexpr int kBodyZ = 30;
    static constexpr float kEntranceStep = 0.2f;  // each of the two entrance phases

    // A built fighter node owned by the release pool; null without a fighter.
    static FightHero* creatItem(BattleObject* fighter);
    FightHero();

    // Builds body, pedestal, bars, shadow and name, all invisible until the entrance.
    void initt();
    // The entrance after `delay` seconds; the bars, shadow and name show when it has ended.
    void playActionHero(float delay);
    // The end of the entrance.
    void DiItemback();

    // Motions; each returns its duration in seconds (of stage time).
    float attctHit(int kind);
    float beAttctHit();
    float skillHit();
    float resurrection(float unused);
    float playDodge();

    // Switching on or off twice changes nothing.
    void playNuqiEff(bool on);
    void playStun(bool on);

    // The rage bar's picture and length for an MP: each hundred above the first has its colour.
    static const char* ragePicture(int mp);
    static float rageLength(int mp);

    BattleObject* getFighter() const { return m_fighter; }
    float getBaseScale() const { return m_baseScale; }
    stage::Sprite* getBody() const { return m_body.Get(); }
    stage::Node* getPedestal() const { return m_pedestal.Get(); }
    stage::Node* getBarNode() const { return m_barNode.Get(); }
    stage::Node* getLifeBarBackground() const { return m_lifeBg.Get(); }
    stage::Node* getRageBarBackground() const { return m_rageBg.Get(); }
    StatusBar* getLifeBar() const { return m_lifeBar.Get(); }
    StatusBar* getRageBar() const { return m_rageBar.Get(); }
    stage::Sprite* getShadow() const { return m_shadow.Get(); }
    stage::TextLabel* getNameLabel() const { return m_name.Get(); }
    stage::Skeleton* getRageGlow() const { return m_rageGlow.Get(); }
    stage::Skeleton* getStunMark() const { return m_stunMark.Get(); }

protected:
    ~FightHero() override = default;

private:
    // Runs the motion on the body and hands back its length.
    float RunOnBody(stage::Action* motion);

    BattleObject* m_fighter = nullptr;  // not owned: the battle data's pool holds it for the fight
    float m_baseScale = 1.0f;
    // Children, held so a missing picture never leaves a dangling member.
    stage::Ptr<stage::Sprite> m_body;  // an empty sprite when the picture is missing
    stage::Ptr<stage::Node> m_pedestal;
    stage::Ptr<stage::Node> m_barNode;
    stage::Ptr<stage::Node> m_lifeBg;  // an empty node when the picture is missing
    stage::Ptr<stage::Node> m_rageBg;
    stage::Ptr<StatusBar> m_lifeBar;
    stage::Ptr<StatusBar> m_rageBar;
    stage::Ptr<stage::Sprite> m_shadow;
    stage::Ptr<stage::TextLabel> m_name;
    stage::Ptr<stage::Skeleton> m_rageGlow;
    stage::Ptr<stage::Skeleton> m_stunMark;
};
