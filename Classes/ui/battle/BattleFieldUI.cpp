// The battle screen's controller and view: the field's set-up, the start sequence, the round
// machine, the normal hit with its counter and the skill uses of every attack.
#include "battle/BattleFieldUI.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "BattleData.h"
#include "BattleObject.h"
#include "BothFightNameData.h"
#include "CopyScene.h"
#include "CopySceneManager.h"
#include "DataBase.h"
#include "DataBaseSystem.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "FightInfo.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "Impact.h"
#include "LoadPvrCczImage.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "OwnPlayer.h"
#include "PlayerData.h"
#include "Skill.h"
#include "SoundSystem.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "UISystem.h"
#include "UtilTools.h"
#include "VIPData.h"
#include "battle/FightHero.h"
#include "battle/FightTips.h"
#include "battle/SkillAnimation.h"
#include "battle/SkillBullet.h"
#include "battle/StatusBar.h"
#include "element/MenuEx.h"
#include "stage/Actions.h"
#include "stage/Animation.h"
#include "stage/Layer.h"
#include "stage/Menu.h"
#include "stage/Skeleton.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

namespace act = stage::act;

// Plays a recorded fight on screen. After initUI has placed everything and the start animation is
// over, update drives battleUpdate, which takes a round through its lasting effects, its attacks
// one by one and a pause. An attack runs its skill uses in skillUpdate, then perhaps a normal hit
// in normalHitUpdate; both are step machines that advance a little per frame. Shown HP and MP live
// in lists kept by side and index, reloaded from the fighters at the start of a round. endFight
// closes the show, whether the rounds ran out or the player skipped.
constexpr float kPi = 3.14159265358979f;
constexpr int kTipZ = 300;
constexpr int kEffectZ = 100;
constexpr int kMaskZ = 50;
constexpr const char* kStartArmature = "kaishizhandou";
constexpr const char* kDeathArmature = "NewAnimation1";
constexpr const char* kReviveArmature = "fuhuotexiao";
constexpr const char* kFrog = "zhp_qingwa.png";
constexpr float kArmatureFps = 60.0f;

// Places are fractions of the window. The first row of either side is the one nearer the middle:
// 0.32 for the attackers below, 0.62 for the defenders above.
const float kColumnX[3] = {0.2f, 0.5f, 0.8f};
const float kAttackerRowY[2] = {0.32f, 0.12f};
const float kDefenderRowY[2] = {0.62f, 0.82f};

// Art and sound names use both an empty text and "-1" for none.
bool Shows(const std::string& name) {
    return !name.empty() && name != "-1";
}

// Column and row of a line-up position; positions outside 0..5 stand in the nearest place.
int Column(int position) {
    // Position 4 gives column 1 and, below, row 1; a position of 7 is first held to 5 and gives
    // column 2, row 1.
    return std::clamp(position, 0, 5) % 3;
}
int Row(int position) {
    return std::clamp(position, 0, 5) / 3;
}

float Height(const stage::Node* node) {
    return node ? node->ContentSize().height : 0.0f;
}

// The fighter's hand point: its position plus its body's, half the body's height up.
stage::Point HandPoint(FightHero* node) {
    stage::Point at = node->Position();
    if (const stage::Sprite* body = node->getBody()) {
        // The body's position is relative to the fighter's node, so the two are added to get a
        // point in the field.
        at = at + body->Position();
        at.y += Height(body) * 0.5f * body->ScaleY();
    }
    return at;
}

float Distance(stage::Point a, stage::Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Looked up afresh at each use instead of being kept, and null without a data pool, so callers
// test it.
BattleData* Battle() {
    DataPool* pool = DataPool::GetSingletonPtr();
    return pool ? pool->getBattleData() : nullptr;
}

void Push(GAME_EVENT_ID id) {
    if (EventSystem* events = EventSystem::GetSingletonPtr()) events->PushEvent(id);
}

SoundSystem* Sound() {
    return SoundSystem::GetSingletonPtr();
}

// A name that stands for none, or a missing sound system, is passed over silently.
void PlaySound(const std::string& name) {
    if (Shows(name) && Sound()) Sound()->playEffect(name);
}

// Counts read from a record are held to their arrays.
int Bounded(int count, int capacity) {
    // A count of -3 becomes 0 and one beyond the capacity becomes the capacity, so loops over the
    // record's arrays stay inside them.
    return std::clamp(count, 0, capacity);
}

struct ElementArt {
    const char* armature;
    const char* sound;
};
// Two entries to an element, in the order of the skill kinds 1 to 16 and read at kind - 1. Kind 3
// takes the third entry and kind 4 the fourth, both with the same sound; the even kinds are those
// that darken the field.
const ElementArt kElements[16] = {
    {"fengxitexiaoxiao", "zs_feng.wav"},  {"fengxitexiao", "zs_feng.wav"},
    {"huoxitexiaoxiao", "zs_huo.wav"},    {"huoxitexiao", "zs_huo.wav"},
    {"leidianxiaoguoxiao", "zs_lei.wav"}, {"leidianxiaoguo", "zs_lei.wav"},
    {"duxitexiaoxiao", "zs_du.wav"},      {"duxitexiao2", "zs_du.wav"},
    {"anxitexiaoxiao", "zs_an.wav"},      {"anxitexiao", "zs_an.wav"},
    {"gangxitexiaoxiao", "zs_yan.wav"},   {"gangxitexiao", "zs_yan.wav"},
    {"guangtexiaoxiao", "zs_guang.wav"},  {"guangxitexiao", "zs_guang.wav"},
    {"shuixitexiaoxiao", "zs_bing.wav"},  {"shuixitexiao", "zs_bing.wav"},
};

}  // namespace

// Stops the battle music before the closing sound. A battle that is no longer there counts as
// lost.
void loseOrWin() {
    SoundSystem* sound = Sound();
    if (!sound) return;
    sound->pauseBackgroundMusic(true);
    const BattleData* battle = Battle();
    sound->playEffect(battle && battle->isWin() ? "win_music.mp3" : "lose_music.mp3");
}

// Shared by all battle views; an empty source means std::rand.
BattleFieldUIView::RandomSource BattleFieldUIView::sm_random;

void BattleFieldUIView::setRandomSource(RandomSource source) {
    sm_random = std::move(source);
}

int BattleFieldUIView::Random(int bound) {
    // A bound of 0 or 1 leaves one answer, and returning here also keeps the modulo below from
    // dividing by zero.
    if (bound <= 1) return 0;
    const int value = sm_random ? sm_random(bound) : std::rand() % bound;
    // A source set from outside may return anything; the clamp makes the result a valid index, 0
    // to 2 for a bound of 3.
    return std::clamp(value, 0, bound - 1);
}

// --- Life cycle -----------------------------------------------------------------------------------

BattleFieldUIView* BattleFieldUIView::create(cFightInfo* record) {
    BattleFieldUIView* view = stage::Create<BattleFieldUIView>();
    // The record is set before init, and a failed init yields null.
    view->m_record = record;
    return view->init() ? view : nullptr;
}

BattleFieldUIView::BattleFieldUIView() : m_tipShelf(std::make_shared<FightTipsShelf>()) {
    TrackAs("BattleFieldUIView");
    SetName("BattleFieldUIView");
}

BattleFieldUIView::~BattleFieldUIView() = default;

bool BattleFieldUIView::init() {
    // Nearly all placing in this view is a fraction of this size, so it is taken before anything
    // is built.
    m_win = stage::Stage::Shared().WindowSize();
    m_critical = false;
    return BaseView::init();
}

void BattleFieldUIView::OnEnter() {
    BaseView::OnEnter();
    // Updates begin on entering, before initUI has run; the empty handles and the start timer have
    // to hold until then.
    ScheduleUpdate([this](float dt) { update(dt); });
}

void BattleFieldUIView::OnEnterFinished() {
    BaseView::OnEnterFinished();
    // The order matters: initUI works out the highest speed the player may use, and the speed
    // button built at the end is limited by it.
    initUI();
    Push(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
    AddBattle_AccelerateMenu();
}

// Ends whatever could still call into the view: delayed actions, the frame update and the wait for
// the mask.
void BattleFieldUIView::OnExit() {
    StopAllActions();
    UnscheduleUpdate();
    Unschedule("removeMasked");
    // The scheduler is shared by the whole stage, so a fight left at double speed would otherwise
    // leave the next screen running at double speed.
    stage::Stage::Shared().GetScheduler().SetTimeScale(1.0f);
    BaseView::OnExit();
}

// --- Speed-up and skip ----------------------------------------------------------------------------

int BattleFieldUIView::AccelerateMaxLevel = 1;
// Static, so it carries on from one view to the next; update sets it back when it adds the delayed
// skip button.
float BattleFieldUIView::sm_skipTimer = 0.0f;

namespace {

// A player without VIP data is treated as level 0.
int VipLevel(const PlayerData& player) {
    const VIPData* vip = player.getVIPData();
    return vip ? vip->getVipLvl() : 0;
}

const DataBase* AccelerateTable() {
    return TableByIndex(BattleFieldUIView::kAccelerateTable);
}

// A missing table and a missing row both give an empty record, which callers test before reading.
DBRecord SpeedRow(int level) {
    const DataBase* table = AccelerateTable();
    return table ? table->GetRecordByIndexKey(level) : DBRecord();
}

// The chosen speed is kept by the controller and not by the view, so it is still there when the
// view is rebuilt. The controller is found by its type among the registered screens.
BattleFieldUI* FieldController() {
    UISystem* registry = UISystem::GetSingletonPtr();
    if (!registry) return nullptr;
    for (const auto& ui : registry->getAllUI())
        if (auto* field = dynamic_cast<BattleFieldUI*>(ui.get())) return field;
    return nullptr;
}

void PushTip(const std::string& text) {
    if (EventSystem* events = EventSystem::GetSingletonPtr())
        events->PushEvent(GAME_EVENT_TIP_UPDATA, {text});
}

}  // namespace

// The factor stands in column 2 of the speed row; without a row the fight runs at normal speed.
float BattleFieldUIView::SpeedScale(int level) {
    const DBRecord row = SpeedRow(level);
    const float scale = row ? row.GetFloat(2, 1.0f) : 1.0f;
    // A row of 0 or less would freeze the field.
    return scale > 0.0f ? scale : 1.0f;
}

// Finds the highest speed level open to the player. If the player or the table is missing, the
// former value stays.
void BattleFieldUIView::calcAccelerateLevel() {
    const PlayerData* player = OwnPlayer();
    const DataBase* table = AccelerateTable();
    if (!player || !table) return;
    for (int i = 0; i < table->GetRecordsNum(); ++i) {
        const DBRecord row = table->GetRecordByLineNum(i);
        // The last row that fits wins, so the rows are expected in rising order of the player
        // level in column 3. With rows asking for 1, 20 and 40, a player of level 25 gets the
        // second row's speed level.
        if (row && player->GetLevel() >= row.GetInt(3, 0)) AccelerateMaxLevel = row.GetInt(0, 1);
    }
}

void BattleFieldUIView::AddBattle_AccelerateMenu() {
    BattleFieldUI* controller = FieldController();
    if (!controller) return;
    // A level chosen earlier may lie above the present limit and is lowered to it first.
    if (controller->getSpeedLevel() > AccelerateMaxLevel) controller->setSpeedLevel(AccelerateMaxLevel);
    const DBRecord row = SpeedRow(controller->getSpeedLevel());
    if (!row) return;
    // Set before the button is built, so the speed holds even when there is no picture for the
    // button.
    stage::Stage::Shared().GetScheduler().SetTimeScale(SpeedScale(controller->getSpeedLevel()));
    // Takes the former button away so that two do not lie on top of each other.
    if (m_accelerateBtn) m_accelerateBtn->RemoveFromParent(true);
    TouchButtonEx* button =
        TouchButtonEx::create(row.GetText(1, ""), this, &BattleFieldUIView::menuBattle_AccelerateCallback);
    if (!button) {
        GAME_LOG(0, "mpAccelerateEx");
        return;
    }
    const stage::Size size = button->ContentSize();
    // Half a button in from the right and lower edges, which puts its corner in the window's
    // corner if the node is placed by its centre.
    button->SetPosition(m_win.width - size.width * 0.5f, size.height * 0.5f);
    button->SetVisible(true);
    AddChild(button, 10);
    m_accelerateBtn = button;
}

void BattleFieldUIView::menuBattle_AccelerateCallback(stage::Node*) {
    const PlayerData* player = OwnPlayer();
    BattleFieldUI* controller = FieldController();
    if (!player || !controller) return;
    // VIP levels 0 and 1 get a tip instead of a change of speed.
    if (VipLevel(*player) <= 1) {
        PushTip(UtilTools::GET_TEXT_FROM_LANG(kVipText, 0));
        return;
    }
    // Steps up and wraps to 1: with a limit of 3 the levels run 1, 2, 3, 1.
    int level = controller->getSpeedLevel() + 1;
    if (level > AccelerateMaxLevel) level = 1;
    controller->setSpeedLevel(level);
    const DBRecord row = SpeedRow(level);
    if (!row) return;
    const std::string picture = row.GetText(1, "");
    if (auto* button = dynamic_cast<stage::Sprite*>(m_accelerateBtn.Get())) {
        // The picture is first sought among the loaded frames and then as a file of its own.
        if (!button->SetFrameByName(picture)) {
            GAME_LOG(0, "heroAttributeSprite");
            if (!button->SetFile(picture)) GAME_LOG(0, "heroAttributetex");
        }
    }
    stage::Stage::Shared().GetScheduler().SetTimeScale(SpeedScale(level));
    // A short swell to 1.2 and back answers the tap.
    if (m_accelerateBtn)
        m_accelerateBtn->RunAction(act::Sequence({act::ScaleTo(0.2f, 1.2f), act::ScaleTo(0.3f, 1.0f)}));
}

void BattleFieldUIView::AddBattle_breakMenu() {
    ++m_skipButtons;
    stage::MenuButton* item = stage::MenuButton::CreateFromFrames("m_guide_mask.png", "m_guide_mask.png");
    // Without the mask picture a bare button still carries the handler, so skipping does not
    // depend on the art.
    if (!item) item = stage::MenuButton::Create();
    item->SetHandler([this](stage::Node* sender) { menuBattle_breakCallback(sender); });
    // The item sits at the menu's origin, so the menu's position alone decides where the button
    // is.
    item->SetPosition(0.0f, 0.0f);
    stage::Menu* menu = stage::Menu::Create({item});
    menu->SetPosition(0.5f * m_win.width, item->ContentSize().height * 0.5f);
    AddChild(menu, 20);

    stage::Sprite* picture = stage::Sprite::CreateFromFrameName("battle_break0.png");
    if (!picture) return;
    // The moving picture is a separate child of the view. Its place comes from the button by way
    // of world coordinates, so the menu has to be added and positioned first.
    picture->SetPosition(ToNodeSpace(item->ToWorldSpace(stage::Point{0.0f, 0.0f})));
    picture->SetTag(kSkipTag);
    AddChild(picture, 21);
    // Four frames of 0.3 seconds make a cycle of 1.2 seconds.
    stage::Animation* frames = stage::Animation::CreateFromFrameNames(
        {"battle_break0.png", "battle_break1.png", "battle_break2.png", "m_guide_mask.png"}, 0.3f);
    if (frames) picture->RunAction(act::Forever(act::Animate(frames)));
}

void BattleFieldUIView::menuBattle_breakCallback(stage::Node*) {
    // A tap that arrives after the end must not end the fight a second time.
    if (m_finished) return;
    DataPool* pool = DataPool::GetSingletonPtr();
    if (!pool) return;
    // Only source 0, the campaign, sets conditions; fights from other sources can be skipped at
    // once.
    if (pool->battleSource == 0) {
        const PlayerData* player = OwnPlayer();
        if (!player) return;
        const CopySceneManager* campaign = pool->getCopySceneManager();
        const CopyScene* stageShown =
            campaign ? campaign->current[CopySceneManager::TypeSlot(pool->getsceneType())].scene : nullptr;
        // A stage that cannot be found is treated like one with a status of 1 or less: no skip.
        if (!stageShown || stageShown->getStatus() <= 1) {
            PushTip(UtilTools::GET_TEXT_FROM_LANG(kUnpassedSkipText, 1));
            return;
        }
        // Either is enough: the player level reaching the configured one, or a VIP level of 2 or
        // more.
        if (!m_levelAllowsSkip && VipLevel(*player) <= 1) {
            GameHelper::getConfigValue(CONFIG_BATTLE_SKIP_LEVEL);
            PushTip(UtilTools::GET_TEXT_FROM_LANG(kLevelSkipText, 0));
            return;
        }
    }
    // The record's own result is shown; nothing goes to the server.
    endFight();
}

// --- Set-up ---------------------------------------------------------------------------------------

void BattleFieldUIView::initUI() {
    BattleData* battle = Battle();
    // A new field plays the record from its first round: the replay's close and show pass through a
    // rebuild of this screen when the result screen leaves, which would otherwise use up a round.
    if (battle) {
        // Zeroed before the tick, so that the tick leads to the first round and not on from where
        // an earlier showing stopped.
        battle->SetcurRound(0);
        battle->tickRound();
    }
    // Goes in ahead of the fighters, the first of whom is added at z 0.
    placeBackground();

    const BattleObjectPool* pool = battle ? battle->GetPool() : nullptr;
    const std::size_t attackers = pool ? pool->GetAttackFighters().size() : 0;
    const std::size_t defenders = pool ? pool->GetDefenseFighters().size() : 0;
    // The larger side sets the timing, because the fighters come in by pairs, one from each side.
    const int n = static_cast<int>(std::max(attackers, defenders));
    // Nothing counts this timer down. Being above zero is what holds update back from the rounds,
    // until startUpdate2 sets it to zero.
    m_startTimer = 0.5f + 0.25f * static_cast<float>(n);
    // With six on the larger side the start animation begins after 0.5 + 1.2 = 1.7 seconds.
    RunAction(act::Sequence({act::Delay(0.5f + 0.2f * static_cast<float>(n)),
                             act::Call([this](stage::Node* sender) { startUpdate(sender); })}));
    addFighters();
    addLabels();

    m_roundActive = false;
    m_normalHitStep = 0;
    // The first round waits out a full gap after the start sequence, like the later ones.
    m_roundTimer = m_roundGap;
    // An index of -1 stands for the part of a round before its first attack, when the lasting
    // effects are shown.
    m_attackIndex = -1;
    m_attackPhase = -1;
    // Below zero means the effects of this round have not been shown yet; see buffUpdate.
    m_buffTimer = -1.0f;

    // Reads round 0 until battleUpdate first writes the real number.
    m_roundLabel = stage::TextLabel::Create(
        TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(kRoundText, 0), 0), kFont, 24.0f);
    m_roundLabel->SetName("roundLabel");
    // Anchored at its upper right corner, so a longer number grows to the left and stays in the
    // window.
    m_roundLabel->SetAnchor(stage::Point{1.0f, 1.0f});
    m_roundLabel->SetPosition(0.97f * m_win.width, m_win.height);
    AddChild(m_roundLabel.Get(), 20);

    m_skipLevel = GameHelper::getConfigValue(CONFIG_BATTLE_SKIP_LEVEL);
    const PlayerData* player = OwnPlayer();
    // A configured level of 0 or less opens the skip to nobody by level; the VIP level can still
    // open it.
    m_levelAllowsSkip = m_skipLevel > 0 && player && player->GetLevel() >= m_skipLevel;
    // The skip button shows from the start of every fight; the delayed build below then finds it
    // added and never makes a second one.
    const DataPool* data = DataPool::GetSingletonPtr();
    const bool tower = data && data->battleSource == 9;
    m_skipButtonAdded = tower;
    m_skipDelayAllowed = !tower;
    // Has to come before AddBattle_AccelerateMenu, which OnEnterFinished calls once this method
    // returns.
    calcAccelerateLevel();
    AddBattle_breakMenu();
    m_skipButtonAdded = true;
}

// Chooses the picture by the source of the battle, and for a campaign stage by the stage's own
// data. The picture named first serves whenever no branch finds a better one.
void BattleFieldUIView::placeBackground() {
    std::string picture = "bg_lingjianxiaolu.png";
    const DataPool* pool = DataPool::GetSingletonPtr();
    const int source = pool ? pool->battleSource : 0;
    // The ladder's three sources, for a challenge and for the two kinds of replay, share one
    // picture.
    if (source == 1 || source == 11 || source == 12) {
        picture = "bg_gongdian.png";
    } else if (source == 9) {
        picture = "bg_xingji.png";
    } else if (source == 13) {
        picture = pool->bossKind == 1 ? "bg_luoxuanshan.png" : "bg_yulecheng.png";
    } else if (CopySceneManager* scenes = pool ? pool->getCopySceneManager() : nullptr;
               scenes && scenes->battleSceneId != -1) {
        CopySceneGroup* group = nullptr;
        if (const CopyScene* stage = scenes->findCopySceneByID(scenes->battleSceneId, group)) {
            const std::string image = stage->getImg();
            // A stage whose image is "-1" or empty keeps the default picture.
            if (Shows(image)) picture = image;
            const std::string music = stage->getBackgroundMusic();
            if (!music.empty() && Sound()) {
                // The music already playing is paused before the stage's own begins; a stage
                // without music leaves it running.
                Sound()->pauseBackgroundMusic(true);
                Sound()->playBackgroundMusic(music, true);
            }
        }
    }
    stage::Sprite* background = LoadPvrCczImage::GetSingleton()->CreateSprite(picture.c_str());
    // A missing picture is logged and the fight goes on without a background.
    if (!background) {
        GAME_LOG(0, "spriteBK: no picture %s", picture.c_str());
        return;
    }
    background->SetName("spriteBK");
    background->SetPosition(0.5f * m_win.width, 0.5f * m_win.height);
    // The art is laid out for 640 by 960 and each axis is stretched on its own: a window of 768 by
    // 1024 gives 1.2 across and about 1.07 up.
    background->SetScale(m_win.width / 640.0f, m_win.height / 960.0f);
    AddChild(background);
}

// Makes the nodes and the lists that go with them. The first attacker and the first defender enter
// together after 0.2 seconds, the second pair after 0.45, the third after 0.7.
void BattleFieldUIView::addFighters() {
    const BattleData* battle = Battle();
    const BattleObjectPool* pool = battle ? battle->GetPool() : nullptr;
    if (!pool) return;
    const std::vector<BattleObject*>& attackers = pool->GetAttackFighters();
    const std::vector<BattleObject*>& defenders = pool->GetDefenseFighters();
    const std::size_t n = std::max(attackers.size(), defenders.size());
    float delay = 0.2f;
    // One call adds to all of a side's lists or, without a node, to none, so an index means the
    // same fighter in each list. A revival round of -1 matches no round, so a first revival is
    // open.
    auto add = [&](BattleObject* fighter, bool side, int z) {
        FightHero* node = FightHero::creatItem(fighter);
        if (!node) return;
        const float y =
            side ? kAttackerRowY[Row(fighter->GetPosition())] : kDefenderRowY[Row(fighter->GetPosition())];
        node->SetPosition(kColumnX[Column(fighter->GetPosition())] * m_win.width, y * m_win.height);
        AddChild(node, z);
        (side ? m_attackHpBars : m_defendHpBars).push_back(node->getLifeBar());
        (side ? m_attackMpBars : m_defendMpBars).push_back(node->getRageBar());
        node->playActionHero(delay);
        (side ? m_attackers : m_defenders).emplace_back(node);
        (side ? m_attackMaxHp : m_defendMaxHp).push_back(fighter->GetMaxHP());
        (side ? m_attackHp : m_defendHp).push_back(fighter->GetHP());
        (side ? m_attackMaxMp : m_defendMaxMp).push_back(fighter->GetMaxMP());
        (side ? m_attackMp : m_defendMp).push_back(fighter->GetMP());
        (side ? m_attackRevived : m_defendRevived).push_back(-1);
    };
    for (std::size_t i = 0; i < n; ++i, delay += 0.25f) {
        // Attackers rise in z with their index while defenders fall: six defenders get 6 down to
        // 1. removeMasked restores these same orders.
        if (i < attackers.size()) add(attackers[i], true, static_cast<int>(i));
        if (i < defenders.size()) add(defenders[i], false, static_cast<int>(defenders.size() - i));
    }
}

void BattleFieldUIView::addLabels() {
    const DataPool* pool = DataPool::GetSingletonPtr();
    if (!pool) return;
    const int source = pool->battleSource;
    // Campaign fights show the stage's recommended level; without a stage the text stands alone.
    if (source == 0) {
        const CopySceneManager* scenes = pool->getCopySceneManager();
        const CopyScene* stage = scenes ? scenes->current[0].scene : nullptr;
        std::string text = UtilTools::GET_TEXT_FROM_LANG(kRecommendText, 1);
        if (stage) text += std::to_string(stage->getRecommendLevel());
        stage::TextLabel* label = stage::TextLabel::Create(text, kFont, 24.0f);
        label->SetName("recommendLabel");
        label->SetAnchor(stage::Point{0.0f, 1.0f});
        label->SetPosition(0.03f * m_win.width, m_win.height);
        AddChild(label);
    }
    // Fights between two players show both names, the first at the bottom where the attackers
    // stand and the second at the top.
    if (source == 1 || source == 11 || source == 12 || source == 14 || source == 15) {
        const BothFightNameData* names = pool->getBothFightNameData();
        if (!names) return;
        const struct {
            std::string text;
            stage::Point anchor;
            float y;
            const char* name;
        } labels[2] = {{std::string(names->m_firstName.View()), {0.0f, 0.0f}, 20.0f, "firstName"},
                       {std::string(names->m_secondName.View()), {0.0f, 1.0f}, m_win.height, "secondName"}};
        for (const auto& l : labels) {
            stage::TextLabel* label = stage::TextLabel::Create(l.text, kFont, 24.0f);
            label->SetName(l.name);
            label->SetColor(stage::Color3{50, 220, 50});
            label->SetAnchor(l.anchor);
            label->SetPosition(0.03f * m_win.width, l.y);
            // Far above effects and tips, so the names stay readable.
            AddChild(label, 10000);
        }
    }
}

void BattleFieldUIView::startUpdate(stage::Node*) {
    stage::Skeleton* start = stage::Skeleton::Create(kStartArmature);
    float seconds = 0.0f;
    if (start) {
        start->SetName(kStartArmature);
        start->PlayIndex(0);
        // An animation of 90 frames lasts 1.5 seconds at 60 frames a second. Without the animation
        // the time stays 0 and the fight starts straight away.
        seconds = static_cast<float>(start->CurrentFrames()) / kArmatureFps;
        start->SetPosition(0.5f * m_win.width, 0.5f * m_win.height);
        start->SetScale(0.8f);
        AddChild(start, 100);
    } else {
        GAME_LOG(0, "no armature %s", kStartArmature);
    }
    RunAction(act::Sequence(
        {act::Delay(seconds), act::Call([this](stage::Node* sender) { startUpdate2(sender); })}));
}

// Opens the gate in update. playFuHuoEff also ends in this call, when both values are already as
// set here and nothing changes.
void BattleFieldUIView::startUpdate2(stage::Node*) {
    m_started = true;
    m_startTimer = 0.0f;
}

// --- The round machine ----------------------------------------------------------------------------

void BattleFieldUIView::update(float dt) {
    // Guards against a last update after the end.
    if (m_finished) return;
    sm_skipTimer += dt;
    if (!m_skipButtonAdded && m_skipDelayAllowed) {
        int delay = GameHelper::getConfigValue(CONFIG_BATTLE_SKIP_DELAY);
        // A negative setting stands for none and is replaced by five seconds.
        if (delay < 0) delay = 5;
        if (sm_skipTimer >= static_cast<float>(delay)) {
            AddBattle_breakMenu();
            m_skipButtonAdded = true;
            sm_skipTimer = 0.0f;
        }
    }
    if (m_startTimer <= 0.0f) battleUpdate(dt);
}

// Null before the first attack, after the last one and without a battle; attackUpdate takes null
// as an attack that is over.
const cAttackInfo* BattleFieldUIView::currentAttack() const {
    const BattleData* battle = Battle();
    if (!battle || m_attackIndex < 0) return nullptr;
    const auto& attacks = battle->getRoundAttackData();
    return m_attackIndex < static_cast<int>(attacks.size()) ? attacks[m_attackIndex] : nullptr;
}

// One frame of the round machine. An active round is in one of three parts told by the attack
// index: -1 for the lasting effects, a valid index for that attack, and past the end for closing
// the round.
void BattleFieldUIView::battleUpdate(float dt) {
    BattleData* battle = Battle();
    if (!battle) {
        // Without battle data there is nothing left to play, so the fight goes to its end instead
        // of standing still.
        endFight();
        return;
    }
    // Runs down in every part of the round, since normalHitUpdate uses this same timer for the
    // waits between its steps.
    m_roundTimer -= dt;
    if (m_roundLabel) {
        m_roundLabel->SetText(
            TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(kRoundText, 0), battle->GetcurRound()));
    }
    const int attacks = static_cast<int>(battle->getRoundAttackData().size());
    if (m_roundActive) {
        if (m_attackIndex < 0) {
            // The first attack begins on the frame after the effects are over.
            if (buffUpdate(dt)) {
                m_buffTimer = -1.0f;
                m_attackIndex = 0;
            }
        } else if (m_attackIndex < attacks) {
            if (attackUpdate(dt)) {
                ++m_attackIndex;
                // The phase goes back to -1 so that the next attack looks up its own fighters.
                m_attackPhase = -1;
            }
        } else {
            // The gap is set again here, because the normal hits have used the timer for
            // themselves.
            m_roundTimer = m_roundGap;
            m_roundActive = false;
            // A false tick means there is no further round.
            if (!battle->tickRound()) endFight();
        }
        return;
    }
    if (m_roundTimer > 0.0f) return;
    startRound(dt);
}

// Opens a round: the shown values are taken again from the fighters, those who have died are
// hidden, and a round without attacks is finished on the spot.
void BattleFieldUIView::startRound(float dt) {
    BattleData* battle = Battle();
    m_attackIndex = -1;
    m_attackPhase = -1;
    m_roundActive = true;
    m_normalHitStep = 0;
    const BattleObjectPool* pool = battle->GetPool();
    for (bool side : {true, false}) {
        const std::vector<BattleObject*>& fighters =
            side ? pool->GetAttackFighters() : pool->GetDefenseFighters();
        auto& hpList = side ? m_attackHp : m_defendHp;
        auto& maxHpList = side ? m_attackMaxHp : m_defendMaxHp;
        auto& mpList = side ? m_attackMp : m_defendMp;
        auto& maxMpList = side ? m_attackMaxMp : m_defendMaxMp;
        // Filled from scratch, so differences between the shown values and the record do not build
        // up from round to round.
        hpList.clear(), maxHpList.clear(), mpList.clear(), maxMpList.clear();
        for (std::size_t i = 0; i < fighters.size(); ++i) {
            BattleObject* fighter = fighters[i];
            hpList.push_back(fighter->GetHP());
            maxHpList.push_back(fighter->GetMaxHP());
            mpList.push_back(fighter->GetMP());
            maxMpList.push_back(fighter->GetMaxMP());
            // The living and those already marked dead need nothing more.
            if (fighter->GetHP() > 0 || fighter->isDeadShown()) continue;
            // With both flags set the fighter comes back, so its node stays in view.
            if (fighter->GetResurrection() == 1 && fighter->GetIsResurrection() == 1) continue;
            // Marked in the fighter itself, so later rounds pass it over.
            fighter->SetDeadShown(true);
            if (FightHero* node = nodeAt(side, static_cast<int>(i))) node->SetVisible(false);
        }
        // A fighter the record lost keeps a place, so the lists stay by side index.
        const std::size_t nodes = (side ? m_attackers : m_defenders).size();
        // Padding goes by the number of nodes: five fighters left for six nodes give a sixth entry
        // with 0 HP.
        hpList.resize(std::max(hpList.size(), nodes), 0), maxHpList.resize(hpList.size(), 0);
        mpList.resize(hpList.size(), 0), maxMpList.resize(hpList.size(), 0);
    }
    // From here on the round has no attacks: its effects are started once, their wait is dropped,
    // and with the round timer at 0 the next round can open on the following frame.
    if (!battle->getRoundAttackData().empty()) return;
    buffUpdate(dt);
    m_buffTimer = -1.0f;
    m_roundTimer = 0.0f;
    m_roundActive = false;
    if (!battle->tickRound()) endFight();
}

// Reached from the skip button as well as from the rounds, and the flag lets the first call alone
// through.
void BattleFieldUIView::endFight() {
    if (m_finished) return;
    m_finished = true;
    UnscheduleUpdate();
    // The result screen runs on the same scheduler and must not inherit the fight's speed.
    stage::Stage::Shared().GetScheduler().SetTimeScale(1.0f);
    const BattleData* battle = Battle();
    // Chosen as in loseOrWin, so the sound that is preloaded is the one played next.
    const char* sound = battle && battle->isWin() ? "win_music.mp3" : "lose_music.mp3";
    if (Sound()) Sound()->preloadEffect(sound);
    loseOrWin();
    Push(GAME_EVENT_FIGHTRESULT_SHOW);
}

// Null for an index outside the side's list, so callers can pass an index they have not checked.
FightHero* BattleFieldUIView::nodeAt(bool side, int index) const {
    const auto& list = side ? m_attackers : m_defenders;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}

// Searches the attackers, then the defenders. Side and index are written only on a find, so
// callers give them a start value where that matters.
FightHero* BattleFieldUIView::findNode(const X_GUID& guid, bool& side, int& index) const {
    for (bool s : {true, false}) {
        const auto& list = s ? m_attackers : m_defenders;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i]->getFighter() && list[i]->getFighter()->GetGUID() == guid) {
                side = s;
                index = static_cast<int>(i);
                return list[i].Get();
            }
        }
    }
    return nullptr;
}

// Makes an effect without placing or starting it: the caller adds it to a parent and then calls
// playAnimation. The result is null, with a duration of 0, when the name stands for none or no
// animation can be made.
stage::Node* BattleFieldUIView::playEffect(const std::string& name, float scale, float frameDelay, bool loop,
                                           bool keep, float startDelay, float& duration) {
    duration = 0.0f;
    if (!Shows(name)) return nullptr;
    SkillAnimation* effect =
        SkillAnimation::createWith(loadSkillFrames(name), scale, frameDelay, loop, keep, startDelay);
    if (!effect) return nullptr;
    effect->SetName(name);
    duration = effect->getDuration();
    return effect;
}

// Tips are children of the view and not of a fighter, so they stay visible when the fighter is
// hidden.
void BattleFieldUIView::showTip(int kind, std::int64_t value, float delay, bool big, stage::Point at) {
    FightTips* tip = m_tipShelf->take(kind, value, delay, big);
    if (!tip) {
        GAME_LOG(0, "fightTips: no tip of kind %d", kind);
        return;
    }
    tip->SetName("fightTips");
    tip->SetPosition(at);
    AddChild(tip, kTipZ);
}

// Shows the lasting effects on its first call of a round, then counts down on later calls and
// returns true once the time is up.
bool BattleFieldUIView::buffUpdate(float dt) {
    if (m_buffTimer >= 0.0f) {
        m_buffTimer -= dt;
        return m_buffTimer < 0.0f;
    }
    // Zero even when no effect follows, so the next call falls below zero and ends the wait.
    m_buffTimer = 0.0f;
    // Effects gathered since the last round's start go away here, among them those that hitTargets
    // left looping.
    for (const stage::Ptr<stage::Node>& effect : m_effects) effect->RemoveFromParent(true);
    m_effects.clear();
    // Undoes the shrinking of fighters who were turned into a frog; whoever still is one gets
    // shrunk again below.
    for (const auto& node : m_attackers) node->SetScale(1.0f);
    for (const auto& node : m_defenders) node->SetScale(1.0f);
    for (bool side : {true, false}) {
        bool sideShown = false;
        const auto& nodes = side ? m_attackers : m_defenders;
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            FightHero* node = nodes[k].Get();
            const BattleObject* fighter = node->getFighter();
            if (!fighter) continue;
            const std::vector<Impact>& impacts = fighter->GetImpact();
            const std::vector<std::int64_t>& hurt = fighter->GetImpactHurt();
            // Hit effects of one fighter follow each other: with lengths of 0.5 and 0.3 seconds
            // they start at 0 and 0.5 and end at 0.8. Each fighter starts again from 0.
            float c = 0.0f;
            for (std::size_t l = 0; l < impacts.size(); ++l) {
                const Impact& impact = impacts[l];
                const int type = impact.GetType();
                // An effect of type 1 covers the whole side and is shown once for it, however many
                // fighters carry it. The skip also leaves out the hit effect of the repeats.
                if (sideShown && type == 1) continue;
                float a = 0.0f, fx = 0.0f, fy = 0.0f, unused = 0.0f;
                impact.GetEffectParam(a, fx, fy);
                if (stage::Node* effect = playEffect(impact.GetEffect(), a, impact.GetEffectPlaySpeed(), true,
                                                     true, 0.0f, unused)) {
                    if (type == 1) {
                        // The height lies midway between the side's two rows: 0.22 between 0.12
                        // and 0.32, and 0.72 between 0.62 and 0.82.
                        effect->SetPosition(0.5f * m_win.width, (side ? 0.22f : 0.72f) * m_win.height);
                        AddChild(effect, kEffectZ);
                        sideShown = true;
                    } else {
                        effect->SetPosition(fx * m_win.width, fy * m_win.height);
                        node->AddChild(effect, kEffectZ);
                        if (type == 2) {
                            if (stage::Sprite* frog = LoadPvrCczImage::GetSingleton()->CreateSprite(kFrog)) {
                                // The factor of 10 offsets the node's scale of 0.1: in a window
                                // 768 wide the frog gets 7, which the shrunken fighter brings back
                                // to 0.7, apart from any scale of the effect itself.
                                frog->SetScale(m_win.width * 0.7f / 768.0f * 10.0f);
                                effect->AddChild(frog);
                            }
                            node->SetScale(0.1f);
                        }
                    }
                    // The cast holds because playEffect makes nothing but SkillAnimation nodes.
                    static_cast<SkillAnimation*>(effect)->playAnimation();
                    PlaySound(impact.GetEffectSound());
                    m_effects.emplace_back(effect);
                }
                impact.GetHitEffectParam(a, fx, fy);
                float duration = 0.0f;
                stage::Node* hit = playEffect(impact.GetHitEffect(), a, impact.GetHitEffectPlaySpeed(), false,
                                              true, c, duration);
                // Without a hit effect the fighter's next effect keeps the same start time and no
                // HP change is shown for this one.
                if (!hit) continue;
                hit->SetPosition(fx * m_win.width, fy * m_win.height);
                node->AddChild(hit, kEffectZ);
                static_cast<SkillAnimation*>(hit)->playAnimation();
                PlaySound(impact.GetHitEffectSound());
                // The hurt values go by the same index as the impacts but may be fewer.
                if (l < hurt.size()) bloodTips(side, static_cast<int>(k), hurt[l], c, false);
                const float e = c + duration;
                // The wait lasts until the latest of the one-time effects has ended; repeating
                // ones do not hold up the round.
                if (impact.isPlayOnce()) m_buffTimer = std::max(m_buffTimer, e);
                m_effects.emplace_back(hit);
                c = e;
            }
        }
    }
    // The showing call itself does not finish the step, so at least one more frame passes.
    return false;
}

// Takes one attack from its set-up at phase -1 through its skill uses at phase 0 to the normal hit
// at phase 1. True means the attack is over.
bool BattleFieldUIView::attackUpdate(float dt) {
    const cAttackInfo* attack = currentAttack();
    if (!attack) return true;
    if (m_attackPhase < 0) {
        const int skills = Bounded(attack->skillCount, cAttackInfo::kSkillCapacity);
        X_GUID target = attack->target;
        // A target of all ones stands for none. Such an attack, or one made of skills alone, aims
        // at the target of its first skill use.
        if (attack->skillOnly != 0 || target == X_GUID(~0ull)) {
            target = skills > 0 ? attack->skills[0].target : X_GUID(~0ull);
        }
        m_attackNode = findNode(attack->attacker, m_attackSide, m_attackerIndex);
        m_targetNode = findNode(target, m_targetSide, m_targetIndex);
        // If either fighter cannot be found the attack is passed over, so the steps after this can
        // rely on both nodes.
        if (!m_attackNode || !m_targetNode) {
            m_attackNode.Reset(), m_targetNode.Reset();
            return true;
        }
        const int column = Column(m_targetNode->getFighter()->GetPosition());
        // A spot in the target's column just across the middle of the field: 0.4 of the height
        // when a defender is the target, 0.6 when it is an attacker.
        m_attackSpot =
            stage::Point{kColumnX[column] * m_win.width, (m_targetSide ? 0.6f : 0.4f) * m_win.height};
        m_sideCentre = stage::Point{0.5f * m_win.width, (m_targetSide ? 0.22f : 0.72f) * m_win.height};
        // Taken before any skill moves the attacker, as this is where it is sent back to.
        m_homePoint = m_attackNode->Position();
        m_targetPoint = m_targetNode->Position();
        m_frontPoint = m_targetPoint;
        // A tenth of the height towards the attacker: from 0.32 against a target at 0.62 the front
        // point is 0.52.
        m_frontPoint.y += (m_homePoint.y > m_targetPoint.y ? 0.1f : -0.1f) * m_win.height;
        m_attackPhase = 0;
        m_normalHitStep = 0;
        // One flag for the whole attack, so its own heal and damage appear once however many uses
        // it has.
        m_selfChangesShown = false;
        resetSlots();
    }
    if (m_attackPhase == 0) {
        // An attack without skill uses is through here on its first call, as none finished equals
        // none to do.
        if (skillUpdate(dt)) {
            m_normalHitStep = 0;
            m_attackPhase = 1;
        }
        return false;
    }
    // Attacks of skills alone, or marked as having no hit, end without the normal hit.
    if (attack->skillOnly != 0 || attack->noHit != 0) return true;
    return normalHitUpdate(dt);
}

// Plays the plain blow as numbered steps: 1 the swing, 2 and 3 the projectile, 4 the blow landing,
// 6 to 8 the same for a counter, 9 the wait for both fighters to come to rest.
bool BattleFieldUIView::normalHitUpdate(float) {
    const cAttackInfo* attack = currentAttack();
    FightHero* attacker = m_attackNode.Get();
    FightHero* target = m_targetNode.Get();
    if (!attack || !attacker || !target) return true;
    // The fighter's profession serves as the skill number of its plain attack.
    const int skill = attacker->getFighter()->GetProfession();
    // A reference to the round's own timer, which battleUpdate lowers each frame; that is why no
    // step subtracts time here.
    float& timer = m_roundTimer;
    // Step 0 does not wait, so time left over from before the hit cannot delay it.
    if (m_normalHitStep != 0 && timer > 0.0f) return false;
    switch (m_normalHitStep) {
        case 0:
            timer = 0.0f;
            m_normalHitStep = 1;
            break;
        case 1:
            skillAttack(m_attackSide, skill, attacker);
            timer = 0.0f;
            if (attack->hitLabel != 0) {
                m_critical = true;
                showTip(FightTips::kCritical, 0, 0.0f, false, attacker->Position());
            }
            m_normalHitStep = 2;
            break;
        case 2:
        case 6: {
            // The normal hit's projectile, and the counter's on the way back.
            const bool counter = m_normalHitStep == 6;
            FightHero* from = counter ? target : attacker;
            FightHero* to = counter ? attacker : target;
            // In a counter the target is the one attacking, so its profession selects the art.
            const int flying = counter ? target->getFighter()->GetProfession() : skill;
            timer = 0.0f;
            // Other effect types have no projectile, and the timer left at 0 lets the hit land
            // without a flight.
            if (Skill::GetEffectType(flying) == 2) {
                float a = 0.0f, fx = 0.0f, fy = 0.0f, unused = 0.0f;
                Skill::GetEffectParam(flying, a, fx, fy);
                stage::Node* art = playEffect(Skill::GetEffect(flying), a, Skill::GetEffectPlaySpeed(flying),
                                              true, false, 0.0f, unused);
                if (art) {
                    // Speeds are in window heights a second: 0.5 in a window 960 high gives 480
                    // points a second.
                    SkillBullet* bullet = SkillBullet::createWith(
                        from->Position(), to->Position(), Skill::GetEffectSpeed(flying) * m_win.height, art,
                        kPi / 2.0f, flying);
                    if (bullet) {
                        AddChild(bullet, kEffectZ);
                        static_cast<SkillAnimation*>(art)->playAnimation();
                        // The next steps wait for the projectile to arrive.
                        timer = bullet->getFlightTime();
                    }
                }
            }
            m_normalHitStep = counter ? 7 : 3;
            break;
        }
        case 3:
            timer = 0.0f;
            m_normalHitStep = 4;
            break;
        case 4:
            // The timer is set before the HP change, because bloodTips may replace it with a
            // longer wait for a revival.
            timer = skillBeHit(skill, target);
            showTip(FightTips::kDodge, 0, 0.0f, false, target->Position());
            bloodTips(m_targetSide, m_targetIndex, attack->hitDamage, 0.0f, false);
            // Only a plain hit is answered: the counter shows the damage the attacker takes.
            m_normalHitStep = attack->skillCount <= 0 && attack->reboundDamage > 0 ? 6 : 9;
            break;
        case 7:
            timer = 0.0f;
            m_normalHitStep = 8;
            break;
        case 8:
            timer = skillBeHit(target->getFighter()->GetProfession(), attacker);
            // The rebound damage goes to the attacker's own side and index.
            bloodTips(m_attackSide, m_attackerIndex, attack->reboundDamage, 0.0f, false);
            m_normalHitStep = 9;
            break;
        default:
            // Hit motions may outlast the timer, so the attack ends only when neither fighter has
            // an action running.
            if (attacker->RunningActionCount() == 0 && target->RunningActionCount() == 0) {
                m_normalHitStep = 0;
                return true;
            }
            break;
    }
    return false;
}

// --- HP and MP ------------------------------------------------------------------------------------

void BattleFieldUIView::bloodTips(bool side, int index, std::int64_t value, float delay, bool big) {
    // Positive values are damage and negative ones healing: at 100 HP a value of 30 leaves 70, and
    // -50 is held to the maximum. A value of 0 shows nothing.
    if (value == 0) return;
    auto& hpList = side ? m_attackHp : m_defendHp;
    const auto& maxList = side ? m_attackMaxHp : m_defendMaxHp;
    FightHero* node = nodeAt(side, index);
    if (!node || index >= static_cast<int>(hpList.size()) || index >= static_cast<int>(maxList.size()))
        return;
    const std::int64_t maxHp = maxList[index];
    std::int64_t hp = hpList[index];
    // Saturating: a hostile record's values must not overflow.
    if (value > 0 && hp < INT64_MIN + value)
        hp = INT64_MIN;
    else if (value < 0 && hp > INT64_MAX + value)
        hp = INT64_MAX;
    else
        hp -= value;
    // Limited at the top only; anything at or below zero counts as dead further down.
    hp = std::min(hp, maxHp);
    hpList[index] = hp;
    StatusBar* bar = node->getLifeBar();
    if (hp > 0) {
        if (bar && maxHp > 0)
            bar->setLen(static_cast<float>(static_cast<double>(hp) / static_cast<double>(maxHp)));
    } else {
        // The node is hidden at once; a revival shows it again later, and otherwise the death
        // animation takes its place.
        if (bar) bar->SetVisible(false);
        node->SetVisible(false);
        BattleObject* fighter = node->getFighter();
        const BattleData* battle = Battle();
        const int round = battle ? battle->GetcurRound() : 0;
        auto& revived = side ? m_attackRevived : m_defendRevived;
        // A fighter may rise once in a round. The round number is remembered, so a second death in
        // the same round is final for that round.
        const bool spent = index < static_cast<int>(revived.size()) && revived[index] == round;
        if (fighter && fighter->GetResurrection() == 1 && !spent) {
            // normalHitUpdate waits on this timer, so its next step leaves time for the revival.
            m_roundTimer = 1.0f;
            // A counted reference keeps the node alive until the delayed call runs.
            stage::Ptr<FightHero> keep(node);
            RunAction(act::Sequence({act::Delay(kResurrectionDelay),
                                     act::Call([this, keep](stage::Node*) { playFuHuoEff(keep.Get()); })}));
            // Full HP is entered now and not when the fighter reappears, so hits in between count
            // from the full value.
            hpList[index] = maxHp;
            if (index < static_cast<int>(revived.size())) revived[index] = round;
        } else if (stage::Skeleton* death = stage::Skeleton::Create(kDeathArmature)) {
            death->SetName(kDeathArmature);
            // Picks one of three death motions at random.
            death->PlayIndex(static_cast<std::size_t>(Random(3)));
            stage::Point at = node->Position();
            if (const stage::Sprite* body = node->getBody()) {
                at = at + body->Position();
                at.y += Height(body) * 0.5f * m_win.width * 0.7f / 768.0f;
            }
            death->SetPosition(at);
            death->SetScale(0.5f);
            AddChild(death);
        }
    }
    // Read from the node even when it is hidden. Big numbers start 80 points above it and ordinary
    // ones 20.
    const stage::Point at = node->Position();
    showTip(FightTips::kHpChange, value, delay, big, stage::Point{at.x, at.y + (big ? 80.0f : 20.0f)});
}

// Brings a fallen fighter back into view with its effect, sound and full life bar. The HP list is
// left alone, since bloodTips has already filled it.
void BattleFieldUIView::playFuHuoEff(FightHero* fighter) {
    if (!fighter) return;
    fighter->SetVisible(true);
    if (stage::Skeleton* revive = stage::Skeleton::Create(kReviveArmature)) {
        revive->SetName(kReviveArmature);
        revive->PlayIndex(0);
        stage::Point at = fighter->Position();
        if (const stage::Sprite* body = fighter->getBody()) {
            at = at + body->Position();
            at.y += Height(body) * 0.5f * body->ScaleY();
        }
        revive->SetPosition(at);
        revive->SetScale(0.8f);
        // One above the fighter, so the effect covers it.
        AddChild(revive, fighter->LocalZ() + 1);
    }
    PlaySound("fuHuo.wav");
    const float f = fighter->resurrection(0.0f);
    fighter->playStun(false);
    // The bar was hidden when the HP ran out, so it has to be shown again as well as filled.
    if (StatusBar* bar = fighter->getLifeBar()) {
        bar->SetVisible(true);
        bar->setLen(1.0f);
    }
    RunAction(
        act::Sequence({act::Delay(f), act::Call([this](stage::Node* sender) { startUpdate2(sender); })}));
    const std::int64_t maxHp = fighter->getFighter() ? fighter->getFighter()->GetMaxHP() : 0;
    const stage::Point at = fighter->Position();
    // Negative, as in bloodTips, because the tip reports a gain.
    showTip(FightTips::kHpChange, -static_cast<std::int64_t>(static_cast<int>(maxHp)), 0.0f, true,
            stage::Point{at.x, at.y + 80.0f});
}

// Changes the shown MP of one fighter along with its bar and its full-rage effect.
void BattleFieldUIView::magicUpdate(bool side, int index, int delta) {
    auto& mpList = side ? m_attackMp : m_defendMp;
    const auto& maxList = side ? m_attackMaxMp : m_defendMaxMp;
    FightHero* node = nodeAt(side, index);
    if (!node || index >= static_cast<int>(mpList.size()) || index >= static_cast<int>(maxList.size()))
        return;
    // Added in a wider type, so a large value from the record cannot overflow before it is
    // limited.
    const long long sum = static_cast<long long>(mpList[index]) + delta;
    // Held to the maximum and then to zero: 90 + 25 with a maximum of 100 gives 100, and 30 - 100
    // gives 0.
    const int mp = static_cast<int>(std::max<long long>(std::min<long long>(sum, maxList[index]), 0));
    mpList[index] = mp;
    if (StatusBar* bar = node->getRageBar()) {
        // Picture and length both come from the new value, so they change together.
        bar->setFrame(FightHero::ragePicture(mp));
        bar->setLen(FightHero::rageLength(mp));
    }
    // The effect runs from 100 MP upwards and is switched off below that.
    node->playNuqiEff(mp >= 100);
}

// --- Skill uses -----------------------------------------------------------------------------------

void BattleFieldUIView::resetSlots() {
    // The special mark is not part of this; changeMSkillActionStep clears it when the opening is
    // over.
    for (SkillSlot& slot : m_slots) {
        slot.step = 0;
        slot.timer = 0.0f;
        slot.arrivals.clear();
    }
}

// Advances all uses of the attack side by side, each in its own slot with its own timer: 0
// opening, 1 cast, 2 launch, 3 pause, 4 arrival, 9 rest. True once every use has come to rest.
bool BattleFieldUIView::skillUpdate(float dt) {
    const cAttackInfo* attack = currentAttack();
    FightHero* attacker = m_attackNode.Get();
    if (!attack || !attacker) return true;
    // The bound keeps both the record's skill array and the slots within range.
    const int uses = Bounded(attack->skillCount, cAttackInfo::kSkillCapacity);
    int finished = 0;
    for (int i = 0; i < uses; ++i) {
        const cSkillAttack& use = attack->skills[i];
        SkillSlot& slot = m_slots[i];
        const int skill = use.skillId;
        slot.timer -= dt;
        // Taken before the switch, so a step that sets a new timer is not left in the same frame.
        const bool due = slot.timer <= 0.0f;
        switch (slot.step) {
            case 0: {
                // The opening is started once; while it runs the answer is -1 and the slot stays
                // at step 0. The delayed changeMSkillActionStep is what moves it on to step 1.
                if (playerSpecialAnimate(*attack, use, i, attacker) == -1.0f) break;
                const int cast = Skill::GetCastPostion(skill);
                // Cast positions 1, 2 and 3 move the attacker to the middle spot, to just in front
                // of the target or to the centre of the target's side; with others it stays at
                // home.
                if (cast >= 1 && cast <= 3) {
                    if (stage::Node* parent = attacker->Parent())
                        parent->ReorderChild(attacker, attacker->LocalZ() + 1);
                    attacker->SetPosition(cast == 1 ? m_attackSpot : cast == 2 ? m_frontPoint : m_sideCentre);
                } else {
                    slot.timer = 0.0f;
                }
                break;
            }
            case 1:
                if (!due) break;
                slot.step = 2;
                skillAttack(m_attackSide, skill, attacker);
                slot.timer = 0.0f;
                // One extra hit anywhere in the use is enough for the tip, and the loop stops
                // there so that it appears once.
                for (int j = 0; j < Bounded(use.impactCount, cSkillAttack::kImpactCapacity); ++j) {
                    if (use.impacts[j].extraHits > 0) {
                        showTip(FightTips::kDoubleAttack, 0, 0.0f, false, attacker->Position());
                        break;
                    }
                }
                break;
            case 2: {
                if (!due) break;
                slot.step = 3;
                // Measured after the attacker may have moved, so that effects start from where it
                // now stands.
                const stage::Point r = HandPoint(attacker);
                slot.arrivals.clear();
                float a = 0.0f, fx = 0.0f, fy = 0.0f;
                Skill::GetEffectParam(skill, a, fx, fy);
                const int type = Skill::GetEffectType(skill);
                const float speed = Skill::GetEffectSpeed(skill) * m_win.height;
                // A target named by several impacts gets one projectile and one arrival;
                // hitTargets later applies all its impacts together.
                std::set<FightHero*> seen;
                bool launched = false;
                for (int j = 0; j < Bounded(use.impactCount, cSkillAttack::kImpactCapacity); ++j) {
                    const cImpactInfo& impact = use.impacts[j];
                    for (int k = 0; k < Bounded(impact.targetCount, cImpactInfo::kTargetCapacity); ++k) {
                        bool side = false;
                        int index = -1;
                        FightHero* target = findNode(impact.targets[k], side, index);
                        if (!target || !seen.insert(target).second) continue;
                        const stage::Point q = target->Position();
                        float arrival = 0.0f, unused = 0.0f;
                        // A line joins both points at once, so its arrival time stays 0.
                        if (type == 1) {
                            stage::Node* art =
                                playEffect(Skill::GetEffect(skill), a, Skill::GetEffectPlaySpeed(skill), true,
                                           false, 0.0f, unused);
                            if (art) {
                                // Despite its name, unused holds the effect's length here, as
                                // playEffect has just written it.
                                if (SkillLine* line = SkillLine::createWith(q, r, art, unused, kPi / 2.0f)) {
                                    line->SetPosition(fx * m_win.width, fy * m_win.height);
                                    AddChild(line, kEffectZ);
                                    static_cast<SkillAnimation*>(art)->playAnimation();
                                }
                            }
                        } else if (type == 2) {
                            stage::Node* art =
                                playEffect(Skill::GetEffect(skill), a, Skill::GetEffectPlaySpeed(skill), true,
                                           false, 0.0f, unused);
                            if (art) {
                                // If no projectile can be made the arrival stays 0 and the hit
                                // still takes place.
                                if (SkillBullet* bullet =
                                        SkillBullet::createWith(r, q, speed, art, kPi / 2.0f, skill)) {
                                    AddChild(bullet, kEffectZ);
                                    static_cast<SkillAnimation*>(art)->playAnimation();
                                    arrival = bullet->getFlightTime();
                                }
                            }
                        } else if (type == 3) {
                            // One projectile serves all targets. It flies towards the window's
                            // edge on the far side, at the height of no single target, and takes
                            // the first target's column.
                            if (!launched) {
                                launched = true;
                                // Upwards to the top edge when the target stands higher than the
                                // attacker, else down to the bottom edge.
                                const stage::Point end{q.x, r.y < q.y ? m_win.height : 0.0f};
                                stage::Node* art =
                                    playEffect(Skill::GetEffect(skill), a, Skill::GetEffectPlaySpeed(skill),
                                               true, false, 0.0f, unused);
                                if (art) {
                                    if (SkillBullet* bullet =
                                            SkillBullet::createWith(r, end, speed, art, kPi / 2.0f, skill)) {
                                        AddChild(bullet, kEffectZ);
                                        static_cast<SkillAnimation*>(art)->playAnimation();
                                    }
                                }
                            }
                            // Without a speed there is no flight: the effect is there at once.
                            arrival = speed > 0.0f ? Distance(q, r) / speed : 0.0f;
                        }
                        // Keyed by the target's node; step 4 counts the times down.
                        slot.arrivals.emplace(target, arrival);
                    }
                }
                slot.timer = 0.0f;
                break;
            }
            case 3:
                if (!due) break;
                slot.step = 4;
                slot.timer = 0.0f;
                break;
            case 4: {
                if (!due) break;
                // The flight times start to run here, and all are lowered before the landed ones
                // are sorted out.
                for (auto& arrival : slot.arrivals) arrival.second -= dt;
                // Starts at 0 on every frame, so the wait after the use comes from the hits of its
                // last frame.
                float reaction = 0.0f;
                hitTargets(slot, use, skill, reaction);
                // The slot stays at this step until the last target has been reached.
                if (!slot.arrivals.empty()) break;
                // The attacker's own heal and damage belong to the attack, not to each use.
                if (!m_selfChangesShown) {
                    m_selfChangesShown = true;
                    if (attack->lifeGain > 0)
                        bloodTips(m_attackSide, m_attackerIndex, -attack->lifeGain, 0.0f, true);
                    if (attack->reboundDamage > 0)
                        bloodTips(m_attackSide, m_attackerIndex, attack->reboundDamage, 0.0f, false);
                }
                slot.step = 9;
                slot.timer = reaction;
                // Copied for the delayed call, since the next attack writes its own home point
                // into the member.
                const stage::Point home = m_homePoint;
                attacker->RunAction(
                    act::Sequence({act::Delay(kReturnHomeSeconds),
                                   act::Call([home](stage::Node* node) { node->SetPosition(home); })}));
                break;
            }
            default: {
                FightHero* target = m_targetNode.Get();
                // The trip home is itself an action of the attacker, so the use does not count as
                // finished before it is over.
                if (attacker->RunningActionCount() == 0 && (!target || target->RunningActionCount() == 0) &&
                    due)
                    ++finished;
                break;
            }
        }
    }
    if (attack->noHit != 0) attacker->playStun(false);
    // With zero uses this is true at once.
    return finished == uses;
}

// Applies the use to those targets whose flight time has run out. Targets still waiting are left
// in the slot for a later frame.
void BattleFieldUIView::hitTargets(SkillSlot& slot, const cSkillAttack& use, int skill, float& reaction) {
    std::set<FightHero*> reached;
    for (auto it = slot.arrivals.begin(); it != slot.arrivals.end();) {
        if (it->second <= 0.0f) {
            reached.insert(it->first);
            // The erase returns the next entry, which keeps the walk valid while entries are
            // removed.
            it = slot.arrivals.erase(it);
        } else {
            ++it;
        }
    }
    for (int j = 0; j < Bounded(use.impactCount, cSkillAttack::kImpactCapacity) && !reached.empty(); ++j) {
        const cImpactInfo& impact = use.impacts[j];
        const int id = impact.impactId;
        // The first hit is counted in: 2 extra hits make 3 numbers, shown at 0, 1 and 2 gaps.
        const int hits = Bounded(impact.extraHits, cImpactInfo::kMaxExtraHits) + 1;
        for (int k = 0; k < Bounded(impact.targetCount, cImpactInfo::kTargetCapacity); ++k) {
            bool side = false;
            int index = -1;
            FightHero* target = findNode(impact.targets[k], side, index);
            // Passes over targets that cannot be found, that are still being flown to, or that
            // were handled on an earlier frame.
            if (!target || reached.count(target) == 0) continue;
            float a = 0.0f, fx = 0.0f, fy = 0.0f, unused = 0.0f;
            Impact::GetEffectParam(id, a, fx, fy);
            const int type = Impact::GetType(id);
            // An effect that is not one-time loops on after the attack and stays until buffUpdate
            // clears the list.
            stage::Node* effect = playEffect(Impact::GetEffect(id), a, Impact::GetEffectPlaySpeed(id),
                                             !Impact::isPlayOnce(id), true, 0.0f, unused);
            if (type == 1) {
                if (effect) {
                    effect->SetPosition(m_sideCentre);
                    AddChild(effect, kEffectZ);
                    static_cast<SkillAnimation*>(effect)->playAnimation();
                    m_effects.emplace_back(effect);
                }
                // A side-wide impact stands for the whole use: nobody else is hit.
                slot.arrivals.clear();
                // With nobody left in the list the outer loop stops too; the break below leaves
                // just the loop over targets.
                reached.clear();
                break;
            }
            if (effect) {
                effect->SetPosition(fx * m_win.width, fy * m_win.height);
                target->AddChild(effect, kEffectZ);
                if (type == 2) {
                    if (stage::Sprite* frog = LoadPvrCczImage::GetSingleton()->CreateSprite(kFrog)) {
                        frog->SetScale(m_win.width * 0.7f / 768.0f * 10.0f);
                        effect->AddChild(frog);
                    }
                    // Remains this small until the next round's buffUpdate sets the scale back to
                    // 1.
                    target->SetScale(0.1f);
                }
                static_cast<SkillAnimation*>(effect)->playAnimation();
                PlaySound(Impact::GetEffectSound(id));
                m_effects.emplace_back(effect);
            }
            for (int c = 0; c < hits; ++c)
                bloodTips(side, index, impact.hpDelta[k][c], kExtraHitGap * static_cast<float>(c),
                          impact.bigNumber[k] != 0);
            // A miss gets its tip and motion in addition to whatever change the record holds.
            if (impact.hit[k] == 0) {
                showTip(FightTips::kDodge, 0, 0.0f, false, target->Position());
                target->playDodge();
            }
            if (impact.stunned[k] != 0) target->playStun(true);
            // Being struck adds 25 MP for each impact that reaches the target.
            magicUpdate(side, index, 25);
            // Overwritten by each target in turn, so the caller gets the time of the last one.
            reaction = skillBeHit(skill, target);
        }
    }
}

float BattleFieldUIView::playerSpecialAnimate(const cAttackInfo&, const cSkillAttack& use, int slot,
                                              FightHero* attacker) {
    // The slot number is an index into the slots, so a wrong one is refused before its first use.
    if (slot < 0 || slot >= kSkillSlots) return 0.0f;
    // A 2 marks an opening that is still running, and -1 tells skillUpdate to leave the slot as it
    // is.
    if (m_slots[slot].special == 2) return -1.0f;
    if (!attacker) return 0.0f;
    const int kind = Skill::isSkill(use.skillId);
    // There is one such animation for the whole field, so a new opening replaces the one before.
    if (m_specialArmature) m_specialArmature->RemoveFromParent(true);
    m_specialArmature.Reset();
    if (kind >= 1 && kind <= 16) {
        const ElementArt& art = kElements[kind - 1];
        m_specialArmature = stage::Skeleton::Create(art.armature);
        if (m_specialArmature) m_specialArmature->SetName(art.armature);
        PlaySound(art.sound);
    }
    attacker->playStun(false);
    // The attack's own side and index serve as a fallback; findNode overwrites them when it finds
    // the fighter.
    bool side = m_attackSide;
    int index = m_attackerIndex;
    if (attacker->getFighter()) findNode(attacker->getFighter()->GetGUID(), side, index);
    float d = 0.0f;
    // Even kinds, with 0 among them, darken the field and take 100 MP; odd ones go on without
    // delay and bring 50.
    if (kind % 2 == 0) {
        if (m_mask) m_mask->RemoveFromParent(true);
        // Begins fully transparent and fades to 200 of 255 over the first half of the motion.
        m_mask = stage::ColorLayer::Create(stage::Color4{0, 0, 0, 0});
        m_mask->SetName("battleMask");
        AddChild(m_mask.Get(), kMaskZ);
        // Raised to 100, above the mask at 50, so that the attacker stands out while the others
        // are darkened.
        ReorderChild(attacker, kMaskZ + 50);
        d = attacker->skillHit();
        m_mask->RunAction(act::FadeTo(d * 0.5f, 200));
        // A later darkening restarts the one-second wait: a second schedule would keep the first's time.
        Unschedule("removeMasked");
        ScheduleOnce(
            "removeMasked", [this](float elapsed) { removeMasked(elapsed); }, kMaskSeconds);
        magicUpdate(side, index, -100);
    } else {
        magicUpdate(side, index, 50);
    }
    if (m_specialArmature) {
        m_specialArmature->PlayIndex(0);
        m_specialArmature->SetPosition(HandPoint(attacker));
        m_specialArmature->SetScale(0.8f);
        // Read after the reordering: on a darkened field the attacker is at 100 and the animation
        // goes to 150.
        AddChild(m_specialArmature.Get(), attacker->LocalZ() + 50);
    }
    // Marked before the delayed call is queued, so the next frame does not start the opening
    // again.
    m_slots[slot].special = 2;
    // The slot number is captured by value, so several openings can be under way and each moves
    // its own slot.
    RunAction(act::Sequence(
        {act::Delay(d), act::Call([this, slot](stage::Node*) { changeMSkillActionStep(slot); })}));
    return d;
}

// Ends an opening. The mark is cleared and the step raised together, so skillUpdate goes to the
// cast and does not open again.
void BattleFieldUIView::changeMSkillActionStep(int slot) {
    if (slot < 0 || slot >= kSkillSlots) return;
    m_slots[slot].special = 0;
    m_slots[slot].step = 1;
    m_slots[slot].timer = 0.0f;
}

// The mask is just hidden; the next darkening removes it and makes a new one. The fighters return
// to the z-orders that addFighters gave them, which also lowers an attacker raised for its cast.
void BattleFieldUIView::removeMasked(float) {
    if (m_mask) m_mask->SetVisible(false);
    for (std::size_t i = 0; i < m_attackers.size(); ++i)
        ReorderChild(m_attackers[i].Get(), static_cast<int>(i));
    for (std::size_t i = 0; i < m_defenders.size(); ++i)
        ReorderChild(m_defenders[i].Get(), static_cast<int>(m_defenders.size() - i));
}

// Plays the attacker's motion and the cast effect beside it. The result is the longer of the two
// times.
float BattleFieldUIView::skillAttack(bool side, int skill, FightHero* node) {
    if (!node) return 0.0f;
    const int logic = Skill::GetEffectLogicType(skill);
    // Skills of logic type 1 or 3 whose hurt effect is "-1" show nothing at all, not even the
    // motion.
    if ((logic == 1 || logic == 3) && Skill::GetBeHurtEffect(skill) == "-1") return 0.0f;
    float d = actionAttack(skill, node);
    float a = 0.0f, fx = 0.0f, fy = 0.0f, duration = 0.0f;
    Skill::GetShotEffectParam(skill, a, fx, fy);
    if (stage::Node* cast = playEffect(Skill::GetCastEffect(skill), a, Skill::GetShotEffectPlaySpeed(skill),
                                       false, false, 0.0f, duration)) {
        // Skill offsets are written for the lower side facing up; for a defender the vertical
        // offset is mirrored and the picture turned round.
        if (!side) {
            fy = -fy;
            cast->SetRotation(180.0f);
        }
        const stage::Point at = node->Position();
        cast->SetPosition(at.x + fx * m_win.width, at.y + fy * m_win.height);
        AddChild(cast, kEffectZ);
        static_cast<SkillAnimation*>(cast)->playAnimation();
        d = std::max(d, duration);
    }
    return d;
}

// The struck fighter's motion and hit effect. The longer of the two is returned, and callers wait
// that long before going on.
float BattleFieldUIView::skillBeHit(int skill, FightHero* node) {
    if (!node) return 0.0f;
    const int logic = Skill::GetEffectLogicType(skill);
    if ((logic == 1 || logic == 3) && Skill::GetBeHurtEffect(skill) == "-1") return 0.0f;
    float d = actionBeHit(Skill::GetBeHurtAction(skill), node);
    const std::string effect = Skill::GetBeHurtEffect(skill);
    float a = 0.0f, fx = 0.0f, fy = 0.0f, duration = 0.0f;
    Skill::GetHitEffectParam(skill, a, fx, fy);
    if (stage::Node* hit =
            playEffect(effect, a, Skill::GetHitEffectPlaySpeed(skill), false, false, 0.0f, duration)) {
        PlaySound(Skill::GetHitEffectSound(skill));
        const stage::Point at = node->Position();
        // The offset is used as it stands for both sides, unlike that of the cast effect.
        hit->SetPosition(at.x + fx * m_win.width, at.y + fy * m_win.height);
        AddChild(hit, kEffectZ);
        static_cast<SkillAnimation*>(hit)->playAnimation();
        d = std::max(d, duration);
    }
    return d;
}

float BattleFieldUIView::actionAttack(int skill, FightHero* node) {
    const int kind = Skill::isSkill(skill);
    // Odd kinds pick motion 0 or 1 at random. Even kinds and plain attacks, whose kind is not
    // above 0, use motion 2.
    const int motion = kind > 0 && kind % 2 != 0 ? Random(2) : 2;
    return node ? node->attctHit(motion) : 0.0f;
}

// The action number is not used: all hits share one reaction.
float BattleFieldUIView::actionBeHit(int, FightHero* node) {
    return node ? node->beAttctHit() : 0.0f;
}

// Collects an effect's pictures by number, from "<name>_00000.png" up to 32 of them, after loading
// the sheet. A name that stands for none gives an empty list.
std::vector<stage::SpriteFrame*> BattleFieldUIView::loadSkillFrames(const std::string& name) {
    std::vector<stage::SpriteFrame*> frames;
    if (!Shows(name)) return frames;
    LoadPvrCczImage* loader = LoadPvrCczImage::GetSingleton();
    loader->loadPng(name.c_str(), true);
    for (int i = 0; i < 32; ++i) {
        const std::string frame = TextFormat::Format("%s_%05d.png", name.c_str(), i);
        stage::SpriteFrame* found = loader->getSpriteFrameByName(frame.c_str());
        // The first missing number ends the list: pictures 0 to 4 and 6 give five frames.
        if (!found) break;
        frames.push_back(found);
    }
    return frames;
}

// --- Controller -----------------------------------------------------------------------------------

BattleFieldUI::BattleFieldUI() {
    m_layoutName = "";
    m_mutexGroup = 9;
    m_isFront = true;
}

// Asks for the show and close events; OnGameEvent sorts them out.
void BattleFieldUI::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_BATTLEFIELD_SHOW);
    m_careEvents.push_back(GAME_EVENT_BATTLEFIELD_CLOSE);
}

void BattleFieldUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // The middle place is the update event, and this screen has none.
    TakeScreenEvent(event, {GAME_EVENT_BATTLEFIELD_SHOW, kNoEvent, GAME_EVENT_BATTLEFIELD_CLOSE});
}

void BattleFieldUI::OnCreate() {
    // A view that already exists is kept, so a repeated call does not restart the fight.
    if (m_view) return;
    // Made without a record: the rounds come from the data pool's battle data, which initUI and
    // battleUpdate look up themselves.
    m_view = BattleFieldUIView::create(nullptr);
}
