// The battle screen: builds the field from the prepared fight record and replays it round by round
// (buffs, skill uses, normal hits, deaths and resurrections) until the result screen takes over.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BaseView.h"
#include "UI.h"
#include "XGuid.h"
#include "stage/Geometry.h"

struct cAttackInfo;
struct cFightInfo;
struct cSkillAttack;
class BattleObject;
class FightTipsShelf;
class FightHero;
class StatusBar;

namespace stage {
class ColorLayer;
class Skeleton;
class SpriteFrame;
class TextLabel;
}  // namespace stage

// The end-of-fight sound: the music pauses and the win or lose effect plays.
void loseOrWin();

class BattleFieldUIView : public BaseView {
public:
    static constexpr int kSkillSlots = 6;
    static constexpr float kRoundGap = 0.5f;
    static constexpr float kMaskSeconds = 1.0f;
    static constexpr float kReturnHomeSeconds = 0.3f;
    static constexpr float kResurrectionDelay = 0.2f;
    static constexpr float kExtraHitGap = 0.25f;
    static constexpr int kRoundText = 574;        // general text, "%d" of the rounds loaded
    static constexpr int kRecommendText = 13008;  // UI text before the recommended level
    static constexpr const char* kFont = "Microsoft YaHei";

    // Gives 0 .. bound-1; tests seed it so the death armature and the odd-kind motion are known.
    using RandomSource = std::function<int(int bound)>;
    static void setRandomSource(RandomSource source);

    // The view owned by the release pool; `record` is kept but never read (the replay reads the
    // data pool's battle data).
    static BattleFieldUIView* create(cFightInfo* record);
    BattleFieldUIView();
    bool init();

    void initUI();
    void startUpdate(stage::Node* sender);
    void startUpdate2(stage::Node* sender);
    void draw() {}
    void update(float dt);

    // The round machine and its parts.
    void battleUpdate(float dt);
    bool buffUpdate(float dt);
    bool attackUpdate(float dt);
    bool skillUpdate(float dt);
    bool normalHitUpdate(float dt);

    // HP change (positive damage, negative healing) of a fighter of a side (true: attacker side).
    void bloodTips(bool side, int index, std::int64_t value, float delay, bool big);
    void magicUpdate(bool side, int index, int delta);
    void playFuHuoEff(FightHero* fighter);

    float playerSpecialAnimate(const cAttackInfo& attack, const cSkillAttack& use, int slot,
                               FightHero* attacker);
    void changeMSkillActionStep(int slot);
    void removeMasked(float elapsed);
    float skillAttack(bool side, int skill, FightHero* node);
    float skillBeHit(int skill, FightHero* node);
    float actionAttack(int skill, FightHero* node);
    float actionBeHit(int action, FightHero* node);
    // Frames "<name>_00000.png" .. up to 31 of the sheet "<name>", ending at the first missing one.
    static std::vector<stage::SpriteFrame*> loadSkillFrames(const std::string& name);

    // Speed-up and skip.
    static constexpr int kAccelerateTable = 35;  // "Accelerate.tab"
    static constexpr int kSkipTag = 1002;
    static constexpr int kVipText = 714;             // general text: changing the speed needs VIP
    static constexpr int kLevelSkipText = 696;       // general text: skipping needs the level or VIP
    static constexpr int kUnpassedSkipText = 13009;  // UI text: an unpassed stage is never skipped
    static int AccelerateMaxLevel;                   // the highest speed level the player may use
    void calcAccelerateLevel();
    void AddBattle_AccelerateMenu();
    void menuBattle_AccelerateCallback(stage::Node* sender);
    void AddBattle_breakMenu();
    void menuBattle_breakCallback(stage::Node* sender);
    // The time scale of a speed row: column 2, or 1.0 when that is not above 0.
    static float SpeedScale(int level);
    bool levelAllowsSkip() const { return m_levelAllowsSkip; }
    int skipButtonsAdded() const { return m_skipButtons; }
    stage::Node* getAccelerateButton() const { return m_accelerateBtn.Get(); }

    // --- Reading the field (tests and the result screen) -----------------------------------------
    const cFightInfo* getRecord() const { return m_record; }
    const std::vector<stage::Ptr<FightHero>>& fighters(bool side) const {
        return side ? m_attackers : m_defenders;
    }
    const std::vector<std::int64_t>& hp(bool side) const { return side ? m_attackHp : m_defendHp; }
    const std::vector<std::int64_t>& maxHp(bool side) const { return side ? m_attackMaxHp : m_defendMaxHp; }
    const std::vector<int>& mp(bool side) const { return side ? m_attackMp : m_defendMp; }
    const std::vector<int>& maxMp(bool side) const { return side ? m_attackMaxMp : m_defendMaxMp; }
    const std::vector<StatusBar*>& hpBars(bool side) const { return side ? m_attackHpBars : m_defendHpBars; }
    const std::vector<StatusBar*>& mpBars(bool side) const { return side ? m_attackMpBars : m_defendMpBars; }
    float getStartTimer() const { return m_startTimer; }
    bool isStarted() const { return m_started; }
    bool isFinished() const { return m_finished; }
    bool isCritical() const { return m_critical; }
    int getAttackIndex() const { return m_attackIndex; }
    int getNormalHitStep() const { return m_normalHitStep; }
    int getSkillStep(int slot) const { return m_slots[slot].step; }
    stage::ColorLayer* getMask() const { return m_mask.Get(); }
    stage::TextLabel* getRoundLabel() const { return m_roundLabel.Get(); }

protected:
    ~BattleFieldUIView() override;
    void OnEnter() override;
    void OnEnterFinished() override;
    void OnExit() override;

private:
    struct SkillSlot {
        int step = 0;
        float timer = 0.0f;
        int special = 0;
        std::multimap<FightHero*, float> arrivals;
    };

    void startRound(float dt);
    void loadNextRoundOrEnd();
    void endFight();
    // The attack record being played, or null.
    const cAttackInfo* currentAttack() const;
    FightHero* findNode(const X_GUID& guid, bool& side, int& index) const;
    FightHero* nodeAt(bool side, int index) const;
    // Hits every target the use's effect has reached, impact record by impact record; a side-wide
    // impact ends the use's hits.
    void hitTargets(SkillSlot& slot, const cSkillAttack& use, int skill, float& reaction);
    void resetSlots();
    // Plays a lasting or hit effect of `frames`; null when there is nothing to show.
    stage::Node* playEffect(const std::string& name, float scale, float frameDelay, bool loop, bool keep,
                            float startDelay, float& duration);
    // A floating tip of a kind at a point of the view.
    void showTip(int kind, std::int64_t value, float delay, bool big, stage::Point at);
    void placeBackground();
    void addFighters();
    void addLabels();
    static int Random(int bound);

    cFightInfo* m_record = nullptr;  // never read: the replay reads the data pool's battle data
    stage::Size m_win;

    std::vector<stage::Ptr<FightHero>> m_attackers, m_defenders;
    std::vector<StatusBar*> m_attackHpBars, m_defendHpBars;  // inside the fighter nodes
    std::vector<StatusBar*> m_attackMpBars, m_defendMpBars;
    std::vector<std::int64_t> m_attackHp, m_defendHp;
    std::vector<std::int64_t> m_attackMaxHp, m_defendMaxHp;
    std::vector<int> m_attackMp, m_defendMp;
    std::vector<int> m_attackMaxMp, m_defendMaxMp;
    // Per fighter, the round whose resurrection this playback has spent (-1: none): the record
    // stays as received, so a replay of it resurrects again.
    std::vector<int> m_attackRevived, m_defendRevived;
    stage::Ptr<stage::TextLabel> m_roundLabel;

    float m_roundGap = kRoundGap;
    float m_startTimer = 1.0f;
    bool m_started = false;
    bool m_finished = false;
    bool m_critical = false;

    // Replay state.
    bool m_roundActive = false;
    float m_roundTimer = 0.0f;
    int m_attackIndex = -1;
    int m_attackPhase = -1;
    float m_buffTimer = -1.0f;
    int m_normalHitStep = 0;
    stage::Ptr<FightHero> m_attackNode, m_targetNode;
    bool m_attackSide = true, m_targetSide = false;
    int m_attackerIndex = -1, m_targetIndex = -1;
    bool m_selfChangesShown = false;  // the attacker's own heal and damage of this attack
    stage::Point m_homePoint, m_targetPoint, m_frontPoint, m_attackSpot, m_sideCentre;
    std::vector<stage::Ptr<stage::Node>> m_effects;  // lasting effects of the round
    std::shared_ptr<FightTipsShelf> m_tipShelf;      // finished number tips, shown again

    // Skill uses.
    SkillSlot m_slots[kSkillSlots];
    stage::Ptr<stage::ColorLayer> m_mask;
    stage::Ptr<stage::Skeleton> m_specialArmature;

    // Skip and speed.
    int m_skipLevel = -1;
    bool m_levelAllowsSkip = false;
    bool m_skipButtonAdded = false;
    bool m_skipDelayAllowed = true;
    int m_skipButtons = 0;
    stage::Ptr<stage::Node> m_accelerateBtn;
    // Frame times counted for the delayed skip button, shared by every battle.
    static float sm_skipTimer;

    static RandomSource sm_random;
};

class BattleFieldUI final : public UI {
public:
    BattleFieldUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;

    int getSpeedLevel() const { return m_speedLevel; }
    void setSpeedLevel(int level) { m_speedLevel = level; }

private:
    int m_speedLevel = 1;  // survives from one battle to the next
};
