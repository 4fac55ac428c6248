// The world boss fight screen: its load step, the refresh by kind of server message, the timers, the
// floating damage numbers, the encouragement and attack presses and the rules panel; the controller.
#include "arena/ConvoyUIView.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "DataPool.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "MainNavgView.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "SettingData.h"
#include "SoundSystem.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "campaign/CampaignLookups.h"
#include "stage/Actions.h"
#include "stage/GlyphLabel.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"

namespace {

using campaignui::Click;
using campaignui::OwnPlayer;
using campaignui::Pool;
using campaignui::Push;
using campaignui::SpriteFrom;
using campaignui::Tip;
using campaignui::UiText;
using campaignui::Window;

constexpr const char* kSourceFile = "jni/../../Classes/ui/ConvoyUIView";
// The keys name the view's timers; playFight uses kFightKey again to stop its own.
constexpr const char* kTimeTickKey = "ConvoyUIView:timeTick";
constexpr const char* kFightKey = "ConvoyUIView:fight";
constexpr const char* kAutoKey = "ConvoyUIView:autoFight";
// Both arrays are indexed by ArtOf, so a backdrop and its armature must keep the same position.
constexpr const char* kBackdrops[2] = {"bg_luoxuanshan.png", "bg_yulecheng.png"};
constexpr const char* kArmatures[2] = {"bossgongjueshou", "BOSSxiaochou"};
constexpr int kNameColumn = 6, kStartColumn = 3, kEndColumn = 4;
constexpr int kNoGemsText = 2, kNoGoldText = 3;  // general texts
constexpr int kBattleSource = 13;

// The encouragement tiers: the gems or the gold each needs (one of them 0).
struct Tier {
    int gems;
    int gold;
};
// Indexed by the pressed button's tag less one. LayoutLoaded writes the same 3000, 98 and 980 into
// the panel's texts, so a changed price must be changed in both places.
constexpr Tier kTiers[3] = {{0, 3000}, {98, 0}, {980, 0}};

const stage::Color3 kCyan{0, 255, 255}, kYellow{255, 255, 0}, kRed{255, 0, 0};

WorldBossData* Boss() {
    DataPool* pool = Pool();
    return pool ? pool->getWorldBossData() : nullptr;
}

std::string GeneralText(int id) {
    return UtilTools::GET_TEXT_FROM_LANG(id, 0);
}

DBRecord BossRow(int kind) {
    return TableRowByKey(ConvoyUIView::kBossTable, kind);
}

// Art of the kind: 0 for kind 1, 1 otherwise.
int ArtOf(int kind) {
    return kind == 1 ? 0 : 1;
}

// Lets the callers write to labels the layout may not have bound; a null label is passed over.
void Say(const stage::Ptr<stage::TextLabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

template <class T>
void SetShown(const stage::Ptr<T>& node, bool visible) {
    if (node) node->SetVisible(visible);
}

void Ask(CGWorldBossAskPacket::AskType type, int kind, int value) {
    SendLogicPacket::ASKBossData(type, kind, value);
}

// A fight leaves for the battle scene; the screen comes back through a fresh entry.
void BeforeFight() {
    if (DataPool* pool = Pool()) pool->battleSource = kBattleSource;
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->setEnterMusic(false);
}

stage::TextLabel* NoticeLine(const std::string& text, stage::Color3 colour) {
    stage::TextLabel* label = stage::TextLabel::Create(text, ConvoyUIView::kFont, 24);
    label->SetAnchor({0, 1});
    label->SetHAlign(stage::HAlign::Left);
    label->SetColor(colour);
    return label;
}

}  // namespace

// --- HurtNode -------------------------------------------------------------------------------------

HurtNode::HurtNode() {
    TrackAs("HurtNode");
}

// The node starts its own animation in init and removes itself at the end, so the caller only
// places it and adds it to a parent.
HurtNode* HurtNode::create(std::int64_t value, const std::string& name) {
    HurtNode* node = stage::Create<HurtNode>();
    node->init(value, name);
    return node;
}

bool HurtNode::init(std::int64_t value, const std::string& name) {
    SetContentSize({kWidth, kHeight});
    SetAnchor({0.5f, 0.5f});
    stage::Sprite* backdrop = SpriteFrom(kBackdrop);
    const stage::Size bg = backdrop ? backdrop->ContentSize() : stage::Size{};
    // The name sits in the middle of the backdrop, whose lower edge is 5 points above the node's
    // bottom. Without the picture the height counts as 0 and the name lands at 5.
    const stage::Point at{kWidth / 2, bg.height / 2 + 5};
    if (backdrop) {
        backdrop->SetPosition(at);
        AddChild(backdrop);
    } else {
        GAME_LOG(0, "boss: no picture %s", kBackdrop);
    }
    m_name = stage::TextLabel::Create(name, ConvoyUIView::kFont, 22);
    m_name->SetColor(kYellow);
    m_name->SetHAlign(stage::HAlign::Center);
    m_name->SetPosition(at);
    AddChild(m_name.Get());
    if (stage::GlyphLabel* number =
            stage::GlyphLabel::Create(TextFormat::Format("-%lld", static_cast<long long>(value)), kFontFile)) {
        number->SetScale(0.7f);
        // The number stands over the upper edge of the backdrop, raised by a quarter of its
        // unscaled height.
        number->SetPosition(at.x, at.y + bg.height / 2 + number->ContentSize().height / 4);
        AddChild(number);
        m_value = number;
    } else {
        GAME_LOG(0, "boss: no font %s", kFontFile);
    }
    // Starts at nothing and pops up to 1.3, so the number does not flash at full size before the
    // first step runs.
    SetScale(0.0f);
    // The stage has no cascading opacity: the fade reaches the children itself.
    RunAction(stage::act::Sequence({stage::act::ScaleTo(0.4f, 1.3f), stage::act::Delay(0.2f),
                                    stage::act::ScaleTo(0.4f, 0.7f), stage::act::Call([](stage::Node* self) {
                                        for (const auto& child : self->Children())
                                            child->RunAction(stage::act::FadeOut(0.2f));
                                    }),
                                    stage::act::FadeOut(0.2f), stage::act::RemoveSelf()}));
    return true;
}

// --- NoticeLayer ----------------------------------------------------------------------------------

NoticeLayer::NoticeLayer() {
    TrackAs("NoticeLayer");
    SetTouchMode(stage::TouchMode::Targeted);
    SetTouchPriority(kTouchPriority);
    SetSwallowTouches(true);
}

// The layer is returned whatever init reports. Without the panel picture it is an empty layer, and
// OnTouch then refuses each new touch.
NoticeLayer* NoticeLayer::create(stage::Point point, int kind) {
    NoticeLayer* layer = stage::Create<NoticeLayer>();
    layer->init(point, kind);
    return layer;
}

// Times are numbers such as 930 for 09:30. Padding to four digits keeps the cuts in place: 930 and
// 1100 give "09 : 30 - 11 : 00". Unpadded, 930 would split as "93" and "0", and a one-digit time
// would make substr throw.
std::string NoticeLayer::TimeSpan(int start, int end) {
    const std::string s = TextFormat::Format("%04d", start), e = TextFormat::Format("%04d", end);
    return TextFormat::Format("%s : %s - %s : %s", s.substr(0, 2), s.substr(2, 2), e.substr(0, 2), e.substr(2, 2));
}

bool NoticeLayer::init(stage::Point point, int kind) {
    const stage::Size window = Window();
    m_panel = stage::NineSlice::CreateFromFile(kPanel);
    if (!m_panel) {
        GAME_LOG(0, "boss: no picture %s", kPanel);
        return false;
    }
    const stage::Size size{0.95f * window.width, 0.8f * window.height};
    m_panel->SetPreferredSize(size);
    // Anchored at its top centre, the panel hangs down from the given point.
    m_panel->SetAnchor({0.5f, 1.0f});
    m_panel->SetPosition(point);
    AddChild(m_panel.Get());
    const DBRecord row = BossRow(kind);
    // Without a table row the panel stays up with no text, and the close button can still remove
    // it.
    if (!row) return true;
    // Each line 5 points below the one before; a line's yellow tail stands after its end.
    float y = 0.98f * size.height;
    const float x = 0.03f * size.width;
    // A width above 0 wraps the text, with the height left to follow. The height is read after
    // that, so y moves down by what the wrapped text really takes.
    auto line = [&](const std::string& text, float width) {
        stage::TextLabel* label = NoticeLine(text, kCyan);
        if (width > 0) label->SetDimensions({width, 0});
        label->SetPosition(x, y);
        m_panel->AddChild(label);
        m_lines.push_back(label);
        y -= label->ContentSize().height + 5;
        return label;
    };
    // Sets a differently coloured piece right behind another label. It returns the new label, so
    // calls can be nested: the fourth line is a cyan start, a yellow middle and a cyan end.
    auto tail = [&](stage::TextLabel* after, const std::string& text, stage::Color3 colour) {
        stage::TextLabel* label = NoticeLine(text, colour);
        label->SetPosition(after->Position().x + after->ContentSize().width, after->Position().y);
        m_panel->AddChild(label);
        m_lines.push_back(label);
        return label;
    };
    stage::TextLabel* first = line(UiText(20013), 0);
    tail(first, TimeSpan(row.GetInt(kStartColumn, 0), row.GetInt(kEndColumn, 0)), kYellow);
    line(TextFormat::Format(UiText(20014).c_str(), row.GetText(kNameColumn, "")), 0.92f * size.width);
    line(UiText(20015), 0);
    stage::TextLabel* fourth = line(UiText(20016), 0);
    tail(tail(fourth, UiText(20017), kYellow), UiText(20018), kCyan);
    return true;
}

bool NoticeLayer::OnTouch(const stage::TouchEvent& touch) {
    // The answer for the first phase decides whether the layer takes the touch; later phases are
    // accepted without another position test.
    if (touch.phase != stage::TouchPhase::Began) return true;
    if (!m_panel) return false;
    // The panel less its right edge, where the screen's close button lies.
    const stage::Rect box = m_panel->BoundingBox();
    // The panel's box is in the space of its parent, this layer, so the touch is brought into the
    // same space before the two are compared.
    const stage::Point at = ToNodeSpace(touch.location);
    return at.x >= box.origin.x && at.x <= box.origin.x + box.size.width - kOpenRight && at.y >= box.origin.y &&
           at.y <= box.origin.y + box.size.height;
}

// --- ConvoyUIView ---------------------------------------------------------------------------------

ConvoyUIView::RandomSource ConvoyUIView::sm_random;

void ConvoyUIView::setRandomSource(RandomSource source) {
    sm_random = std::move(source);
}

// Gives a value from 0 up to but not including 1, whatever the set source returns: 1.0 or more
// becomes the largest double below 1, a negative becomes 0, and NaN or infinity becomes 0. addData
// relies on the open upper end.
double ConvoyUIView::Random() {
    double r;
    if (sm_random) {
        r = sm_random();
    } else {
        static std::mt19937 engine{std::random_device{}()};
        r = std::uniform_real_distribution<double>(0.0, 1.0)(engine);
    }
    return std::isfinite(r) ? std::clamp(r, 0.0, std::nextafter(1.0, 0.0)) : 0.0;
}

// Cuts the fraction off: 5000 of 8000 is 62.5 and gives 62, and a boss with less than one percent
// left gives 0 while still alive. Test for death on the blood itself, as playFight does.
int ConvoyUIView::BloodPercent(std::int64_t current, std::int64_t total) {
    if (total <= 0) return 0;
    return static_cast<int>(std::trunc(static_cast<double>(current) / static_cast<double>(total) * 100.0));
}

// The result indexes kBarPictures. Each bound belongs to the lower stage: 76 gives 0, 75 gives 1,
// 50 gives 2 and 25 gives 3.
int ConvoyUIView::BloodStage(int percent) {
    if (percent > 75) return 0;
    if (percent > 50) return 1;
    if (percent > 25) return 2;
    return 3;
}

// 3725 gives "01:02:05". Negative input shows as zero, and from 100 hours on the first part simply
// grows wider.
std::string ConvoyUIView::TimeText(int s) {
    s = std::max(s, 0);
    return TextFormat::Format("%02d:%02d:%02d", s / 3600, (s % 3600) / 60, s % 60);
}

ConvoyUIView::ConvoyUIView() {
    TrackAs("ConvoyUIView");
    // The armature files must be registered before initBossView creates a skeleton by name.
    for (const char* file : kArmatureFiles) stage::Stage::Shared().Skeletons().AddFile(file);
}

stage::MenuButton::Handler ConvoyUIView::ResolveSelector(const std::string& selector) {
    using Op = void (ConvoyUIView::*)(stage::Node*);
    static const struct {
        const char* name;
        Op op;
    } kSelectors[] = {
        {"onButtonClose", &ConvoyUIView::onButtonClose},
        {"onButtonRule", &ConvoyUIView::onButtonRule},
        {"onButtonGW", &ConvoyUIView::onButtonGW},
        {"onButtonFight", &ConvoyUIView::onButtonFight},
        {"onButtonAutoFight", &ConvoyUIView::onButtonAutoFight},
        {"onButtonCurrentInfo", &ConvoyUIView::onButtonCurrentInfo},
        {"onButtonBeforeInfo", &ConvoyUIView::onButtonBeforeInfo},
        {"onEncourage", &ConvoyUIView::onEncourage},
        {"onEncourageClose", &ConvoyUIView::onEncourageClose},
    };
    // The member pointer is copied into the handler, which calls it on this view. A name not in
    // the table gives an empty handler.
    for (const auto& s : kSelectors)
        if (selector == s.name) return [this, op = s.op](stage::Node* sender) { (this->*op)(sender); };
    return {};
}

// The tables are grouped by member type, as each member pointer fits just one type. To bind a new
// layout node, add it to the table of its type; a name found in none returns false.
bool ConvoyUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    static const struct {
        const char* name;
        stage::Ptr<stage::Node> ConvoyUIView::*member;
    } kNodes[] = {
        {"effectNode", &ConvoyUIView::m_effectNode},       {"fightNode", &ConvoyUIView::m_fightNode},
        {"encourageNode", &ConvoyUIView::m_encourageNode}, {"noticeNode", &ConvoyUIView::m_noticeNode},
        {"paoMadeng", &ConvoyUIView::m_paoMadeng},
    };
    for (const auto& n : kNodes)
        if (name == n.name) return assignMember(this->*n.member, node, n.name, f);
    static const struct {
        const char* name;
        stage::Ptr<stage::NineSlice> ConvoyUIView::*member;
    } kNines[] = {{"restartBg", &ConvoyUIView::m_restartBg},
                  {"hurtBg", &ConvoyUIView::m_hurtBg},
                  {"spriteBG", &ConvoyUIView::m_spriteBG}};
    for (const auto& n : kNines)
        if (name == n.name) return assignMember(this->*n.member, node, n.name, f);
    static const struct {
        const char* name;
        stage::Ptr<stage::TextLabel> ConvoyUIView::*member;
    } kLabels[] = {
        {"titleLabel", &ConvoyUIView::m_titleLabel},
        {"timeTip", &ConvoyUIView::m_timeTip},
        {"time", &ConvoyUIView::m_time},
        {"level", &ConvoyUIView::m_level},
        {"blood", &ConvoyUIView::m_blood},
        {"hurtLabel", &ConvoyUIView::m_hurtLabel},
        {"restartLabel", &ConvoyUIView::m_restartLabel},
        {"attack", &ConvoyUIView::m_attack},
        {"rank", &ConvoyUIView::m_rank},
        {"encourage", &ConvoyUIView::m_encourage},
        {"fightLabel", &ConvoyUIView::m_fightLabel},
        {"mAttackLB", &ConvoyUIView::m_mAttackLB},
        {"mDescLB", &ConvoyUIView::m_mDescLB},
        {"mRecordLB", &ConvoyUIView::m_mRecordLB},
        {"mFightReportLB", &ConvoyUIView::m_mFightReportLB},
        {"mFightAutoLB", &ConvoyUIView::m_mFightAutoLB},
        {"fuHuoLabel", &ConvoyUIView::m_fuHuoLabel},
        {"mGWTitleLB", &ConvoyUIView::m_mGWTitleLB},
        {"mGWTopLB", &ConvoyUIView::m_mGWTopLB},
        {"mGWDescLB", &ConvoyUIView::m_mGWDescLB},
    };
    for (const auto& l : kLabels)
        if (name == l.name) return assignMember(this->*l.member, node, l.name, f);
    static const struct {
        const char* name;
        stage::Ptr<stage::MenuButton> ConvoyUIView::*member;
    } kButtons[] = {{"encourageBtn", &ConvoyUIView::m_encourageBtn},
                    {"autoFightBtn", &ConvoyUIView::m_autoFightBtn},
                    {"fightBtn", &ConvoyUIView::m_fightBtn}};
    for (const auto& b : kButtons)
        if (name == b.name) return assignMember(this->*b.member, node, b.name, f);
    // "mGWAttLB1" .. "mGWBottomLB3".
    static const struct {
        const char* prefix;
        stage::Ptr<stage::TextLabel> (ConvoyUIView::*members)[3];
    } kRows[] = {{"mGWAttLB", &ConvoyUIView::m_mGWAttLB},
                 {"mGWCoinLB", &ConvoyUIView::m_mGWCoinLB},
                 {"mGWBottomLB", &ConvoyUIView::m_mGWBottomLB}};
    // The layout counts from 1 and the arrays from 0: "mGWCoinLB2" binds m_mGWCoinLB[1].
    for (const auto& r : kRows)
        for (int i = 0; i < 3; ++i)
            if (name == r.prefix + std::to_string(i + 1))
                return assignMember((this->*r.members)[i], node, name.c_str(), f);
    return false;
}

// Fills the fixed texts, builds the blood bar, then settles the kind before initBossView, since
// title, backdrop and armature all depend on it. The timers start last, when the nodes they write
// to are in place.
void ConvoyUIView::LayoutLoaded() {
    seekNodeChangeFont(this);
    stage::Sprite* barBackdrop = SpriteFrom(kBarBackdrop);
    if (barBackdrop && m_effectNode && m_blood) {
        barBackdrop->SetPosition(m_blood->Position());
        m_effectNode->AddChild(barBackdrop, 1);
    }
    Say(m_timeTip, UiText(20001));
    Say(m_mAttackLB, UiText(20002));
    Say(m_mDescLB, UiText(20021));
    Say(m_mRecordLB, UiText(20025));
    Say(m_mFightReportLB, UiText(20026));
    Say(m_mFightAutoLB, UiText(25153));
    Say(m_fuHuoLabel, UiText(25154));
    Say(m_mGWTitleLB, UiText(25119));
    Say(m_mGWTopLB, UiText(25147));
    std::string desc = UiText(25148);
    // The text marks its line breaks with '|', which the label needs as newlines.
    std::replace(desc.begin(), desc.end(), '|', '\n');
    Say(m_mGWDescLB, desc);
    const struct {
        stage::TextLabel* label;
        int text, number;
    } panelTexts[] = {
        {m_mGWAttLB[0].Get(), 25149, 1},         {m_mGWCoinLB[0].Get(), 25150, 3000},
        {m_mGWAttLB[1].Get(), 25149, 5},         {m_mGWCoinLB[1].Get(), 25152, 98},
        {m_mGWAttLB[2].Get(), 25149, 30},        {m_mGWCoinLB[2].Get(), 25152, 980},
        {m_mGWBottomLB[0].Get(), 25151, 100},    {m_mGWBottomLB[1].Get(), 25151, 1000},
        {m_mGWBottomLB[2].Get(), 25151, 10000},
    };
    for (const auto& t : panelTexts)
        if (t.label) t.label->SetText(TextFormat::Format(UiText(t.text).c_str(), t.number));

    if (barBackdrop && m_effectNode) {
        m_bar = stage::FillBar::Create(SpriteFrom(kBarPictures[0]));
        if (m_bar) {
            m_bar->SetType(stage::FillType::Bar);
            // Midpoint at the left edge and a rate in x alone make the bar fill from left to
            // right.
            m_bar->SetMidpoint({0.0f, 0.5f});
            m_bar->SetRate({1.0f, 0.0f});
            m_bar->SetPercent(0);
            m_bar->SetPosition(barBackdrop->Position());
            // Same z as the backdrop and added after it, so the bar is drawn on top.
            m_effectNode->AddChild(m_bar.Get(), 1);
        }
    }
    m_autoFight = SettingData::Get(SettingData::AUTO_FIGHT);
    if (m_autoFightBtn) {
        if (m_autoFight)
            m_autoFightBtn->Select();
        else
            m_autoFightBtn->Unselect();
    }
    const DataPool* pool = Pool();
    // Without a row for the pool's kind, m_kind keeps the value it already had.
    if (const DBRecord row = BossRow(pool ? pool->bossKind : 0)) m_kind = row.GetInt(0, m_kind);
    initBossView();
    // timeTick takes one off its counters per call and ignores dt, so the countdowns are right
    // only as long as kTickSeconds is one second.
    Schedule(kTimeTickKey, [this](float dt) { timeTick(dt); }, kTickSeconds);
    Schedule(kFightKey, [this](float dt) { playFight(dt); }, kFightSeconds);
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playEnterViewEffect(m_kind == 1 ? 12 : 13);
}

void ConvoyUIView::initBossView() {
    setTitle();
    const stage::Size window = Window();
    const int art = ArtOf(m_kind);
    if (m_spriteBG) {
        if (stage::Sprite* backdrop = SpriteFrom(kBackdrops[art])) m_spriteBG->SetFrame(backdrop->Frame());
        m_spriteBG->SetPreferredSize(window);
    }
    if (m_effectNode) {
        // The old armature is removed before the new one is made, so a repeated call does not
        // stack two bosses.
        if (m_armature) m_armature->RemoveFromParent(true);
        m_armature = stage::Skeleton::Create(kArmatures[art]);
        if (m_armature) {
            m_armature->PlayIndex(0);
            m_armature->SetPosition(window.width / 2, window.height / 2);
            m_armature->SetScale(0.7f);
            m_effectNode->AddChild(m_armature.Get());
        } else {
            GAME_LOG(0, "boss: no armature %s", kArmatures[art]);
        }
    }
}

// Also called by onButtonClose to put the boss's name back after the rules panel has changed the
// title. An unknown kind leaves the title empty.
void ConvoyUIView::setTitle() {
    const DBRecord row = BossRow(m_kind);
    Say(m_titleLabel, row ? TextFormat::Format(UiText(20006).c_str(), row.GetText(kNameColumn, "")) : std::string());
}

void ConvoyUIView::OnExit() {
    // Bound to leaving the stage and not to the close button, so the server is told whichever way
    // the screen goes.
    Ask(CGWorldBossAskPacket::ASK_LEAVE, m_kind, m_ownEncourageId);
    BaseView::OnExit();
}

// The store holds the kind of the last server message, and that kind picks the part of the screen
// to refresh. The navigation is updated even when flag is false.
void ConvoyUIView::onDataUpdate(bool flag) {
    if (mMainNavg) {
        mMainNavg->m_enabled = true;
        mMainNavg->onDataUpdate(true);
    }
    if (!flag) return;
    WorldBossData* boss = Boss();
    if (!boss) return;
    switch (boss->getWorldBossDataType()) {
        case WorldBossData::DATA_ENTER:
            if (const WorldBossEnter* enter = boss->getWorldBossEnter()) updateBossEnter(*enter);
            break;
        case WorldBossData::DATA_ENCOURAGE_RESULT:
            if (const WorldBossEncourage* own = boss->getWorldBossEncourage())
                setEncourageState(own->getTotalEncourage(), own->getEncourageID(), true);
            break;
        case WorldBossData::DATA_ENCOURAGE_TOTAL:
            // A new total says nothing about the player's own encouragement, so the id already
            // held is passed on unchanged.
            setEncourageState(boss->getTotalEncourage(), m_ownEncourageId, true);
            break;
        case WorldBossData::DATA_RANK:
            Say(m_rank, TextFormat::Format(UiText(20010).c_str(), boss->getRank()));
            break;
        case WorldBossData::DATA_BEGIN:
            // The order counts: fightBegin and sendAutoFight read m_fighting, and sendAutoFight
            // also needs the ready tag that changeFightBtn sets.
            m_fighting = true;
            fightBegin();
            changeFightBtn();
            sendAutoFight();
            break;
        case WorldBossData::DATA_END:
            Tip(TextFormat::Format(UiText(20022).c_str(), BossRow(m_kind).GetText(kNameColumn, "")));
            Push(GAME_EVENT_CONVOY_CLOSE);
            Push(GAME_EVENT_ACTIVITY_QIYU_SHOW);
            break;
        case WorldBossData::DATA_REPORT:
            Push(GAME_EVENT_BATTLE_REPORT_SHOW);
            Push(GAME_EVENT_CONVOY_CLOSE);
            break;
        default:  // the broadcasts wait for the fight timer
            break;
    }
    // Marks the message as handled. Otherwise the next refresh would run it again, for example
    // pulsing the attack text or starting another automatic attack.
    boss->setWorldBossDataType(WorldBossData::DATA_NONE);
    guidFUNC();
}

// Sorts an entry into two states. A begin time of 90 shows 00:01:30 and no fight. Begin 0, end 600
// and 5000 blood left of 8000 is a running fight, with the bar at 62 and stage 1. With no end
// time, or no blood left, it counts as not fighting.
void ConvoyUIView::updateBossEnter(const WorldBossEnter& enter) {
    m_fighting = false;
    m_beginSeconds = enter.getBeginTime();
    if (m_beginSeconds >= 1)
        setTime(m_time.Get(), m_beginSeconds);
    else if (enter.getEndTime() > 0)
        m_fighting = enter.getCurBossBlood() > 0;
    Say(m_level, TextFormat::Format("LV:%d", enter.getBossLevel()));
    if (m_fighting)
        setBossBlood(enter.getCurBossBlood(), enter.getTotalBossBlood());
    else
        setBossBlood(enter.getTotalBossBlood(), enter.getTotalBossBlood());
    // No pulse here: entering only shows the bonus already reached.
    setEncourageState(enter.getTotalEncourage(), enter.getSelfEncourageID(), false);
    if (m_fighting) {
        m_coolDown = enter.getLiftCD();
        changeFightBtn();
        // Must follow setBossBlood, because the share is worked out from the blood values stored
        // there.
        setAccumulatedDamage(enter.getAccumulativeDamage());
        Say(m_rank, TextFormat::Format(UiText(20010).c_str(), enter.getRank()));
        ScheduleOnce(kAutoKey, [this](float) { sendAutoFight(); }, kAutoDelay);
    }
    fightBegin();
}

// Only switches between the countdown and the fight controls according to m_fighting, so set that
// flag first.
void ConvoyUIView::fightBegin() {
    SetShown(m_time, !m_fighting);
    SetShown(m_timeTip, !m_fighting);
    SetShown(m_fightNode, m_fighting);
}

void ConvoyUIView::setTime(stage::TextLabel* label, int seconds) {
    if (label) label->SetText(TimeText(seconds));
}

// The single place that stores the blood, so text, bar and later shares agree. Negative values
// from the server are raised to 0.
void ConvoyUIView::setBossBlood(std::int64_t current, std::int64_t total) {
    m_curBlood = std::max<std::int64_t>(current, 0);
    m_totalBlood = std::max<std::int64_t>(total, 0);
    Say(m_blood, TextFormat::Format("%lld/%lld", static_cast<long long>(m_curBlood),
                                    static_cast<long long>(m_totalBlood)));
    const int percent = BloodPercent(m_curBlood, m_totalBlood);
    const int stageNow = BloodStage(percent);
    if (!m_bar) return;
    m_bar->SetPercent(static_cast<float>(percent));
    // The picture is changed only when the stage does, not at each hit. It is looked for as a
    // loaded frame first and as a file if that fails.
    if (stageNow != m_bloodStage) {
        m_bloodStage = stageNow;
        if (stage::Sprite* picture = m_bar->GetSprite())
            if (!picture->SetFrameByName(kBarPictures[stageNow])) picture->SetFile(kBarPictures[stageNow]);
    }
}

// A negative ownId means the player has not encouraged yet; onButtonGW tests the same sign to
// decide whether the panel may open.
void ConvoyUIView::setEncourageState(int total, int ownId, bool pulse) {
    Say(m_attack, TextFormat::Format("+%d%%", total));
    m_ownEncourageId = ownId;
    if (m_encourage) {
        const bool none = ownId < 0;
        m_encourage->SetText(UiText(none ? 20003 : 20004));
        m_encourage->SetColor(none ? stage::Color3{255, 127, 0} : stage::Color3{12, 214, 133});
    }
    // A pulse still running is left to finish, as a second one would fight over the scale. The new
    // total has already been written above, so only the animation is skipped.
    if (!pulse || !m_attack || m_attack->ActionByTag(kPulseTag)) return;
    m_attack->SetColor(kRed);
    stage::Action* action = stage::act::Sequence(
        {stage::act::ScaleTo(0.2f, 1.8f), stage::act::ScaleTo(0.3f, 1.0f),
         stage::act::Call([](stage::Node* label) { label->SetColor(kCyan); })});
    action->SetTag(kPulseTag);
    m_attack->RunAction(action);
}

// 250 damage against a total of 1000 gives 25 percent. The share is 0 while the boss is at full
// blood or its total is 0, which also avoids dividing by zero.
void ConvoyUIView::setAccumulatedDamage(std::int64_t damage) {
    // A share in double: an entry before the boss exists has a total of 0.
    const double share = m_totalBlood <= 0 || m_curBlood == m_totalBlood
                             ? 0.0
                             : static_cast<double>(damage) / static_cast<double>(m_totalBlood) * 100.0;
    Say(m_hurtLabel, TextFormat::Format(UiText(20011).c_str(), static_cast<long long>(damage), share));
}

// The button's tag carries the state that onButtonFight and sendAutoFight act on, so call this
// whenever m_coolDown starts or runs out.
void ConvoyUIView::changeFightBtn() {
    const bool cooling = m_coolDown > 0;
    Say(m_fightLabel, UiText(cooling ? 20008 : 20009));
    if (m_fightBtn) m_fightBtn->SetTag(cooling ? kFightCooling : kFightReady);
    SetShown(m_restartBg, cooling);
    SetShown(m_restartLabel, cooling);
    if (cooling) setTime(m_restartLabel.Get(), m_coolDown);
}

// paid is 0 for a free attack and 1 for one bought with gems during the cool-down.
void ConvoyUIView::attack(int paid) {
    BeforeFight();
    Ask(CGWorldBossAskPacket::ASK_ATTACK, m_kind, paid);
}

void ConvoyUIView::sendAutoFight() {
    // Each condition must hold: the option on, a fight running, the button ready, and the screen
    // visible, so a hidden screen does not pull the player into battle. It never pays, since a
    // cooling button fails the tag test.
    if (m_autoFight && m_fighting && m_fightBtn && m_fightBtn->Tag() == kFightReady && IsVisible()) attack(0);
}

void ConvoyUIView::timeTick(float) {
    // Reaching zero does not start the fight here; that waits for the server's DATA_BEGIN.
    if (m_beginSeconds > 0) setTime(m_time.Get(), --m_beginSeconds);
    if (m_coolDown > 0) {
        setTime(m_restartLabel.Get(), --m_coolDown);
        // Runs once, on the step from 1 to 0. The button must turn ready first, or sendAutoFight
        // would still find the cooling tag and do nothing.
        if (m_coolDown == 0) {
            changeFightBtn();
            sendAutoFight();
        }
    }
}

// Drains the attack broadcasts gathered since the last call, one floating number for each, and
// follows the boss's blood through them in order, so the last line sets the value that stays.
void ConvoyUIView::playFight(float) {
    WorldBossData* boss = Boss();
    if (!boss) return;
    // A copy, because the store's own list is emptied before the loop walks through the lines.
    const std::vector<WorldBossFight> lines = boss->getFightVec();
    if (lines.empty()) return;
    boss->clearFightVec();
    const stage::Size window = Window();
    for (const WorldBossFight& line : lines) {
        HurtNode* hurt = HurtNode::create(line.getAttackValue(), line.getName());
        const double r1 = Random(), r2 = Random();
        // With both draws in [0, 1), x falls between 25 and 80 percent of the window width and y
        // between 40 and 75 percent of its height, which keeps the numbers around the boss in the
        // middle.
        hurt->SetPosition(static_cast<float>((0.25 + 0.55 * r1) * window.width),
                          static_cast<float>((0.4 + 0.35 * r2) * window.height));
        AddChild(hurt);
        setBossBlood(line.getCurBossBlood(), m_totalBlood);
    }
    // The boss is dead: this timer stops and the fight controls give way to the countdown labels.
    // The numbers already floating finish by themselves.
    if (m_curBlood <= 0) {
        Unschedule(kFightKey);
        m_fighting = false;
        fightBegin();
    }
}

// Queues the first few of the given lines in the store, where playFight picks them up like the
// server's own. The count is drawn from 0 to kMaxAddedLines - 1 and never exceeds the lines given.
void ConvoyUIView::addData(const std::vector<WorldBossFight>& lines) {
    WorldBossData* boss = Boss();
    if (!boss) return;
    const auto drawn = static_cast<std::size_t>(Random() * kMaxAddedLines);
    const std::size_t count = std::min(drawn, lines.size());
    for (std::size_t i = 0; i < count; ++i) boss->pushFightData(lines[i]);
}

void ConvoyUIView::guidFUNC() {
    static const guidelinesLayer::Hook<ConvoyUIView> kHooks[] = {{kGuideStep, nullptr}};
    guidelinesLayer::hostGuide(this, kHooks, m_guideLayer);
}

// Null when the panel is not open, or when the child with that tag is of another type.
NoticeLayer* ConvoyUIView::notice() const {
    return m_noticeNode ? dynamic_cast<NoticeLayer*>(m_noticeNode->ChildByTag(kNoticeTag)) : nullptr;
}

// With the rules panel open, a press closes just the panel and restores the title; the next one
// leaves for the activity screen.
void ConvoyUIView::onButtonClose(stage::Node*) {
    if (m_noticeNode && m_noticeNode->ChildByTag(kNoticeTag)) {
        setTitle();
        m_noticeNode->RemoveChildByTag(kNoticeTag, true);
    } else {
        Push(GAME_EVENT_CONVOY_CLOSE);
        Push(GAME_EVENT_ACTIVITY_QIYU_SHOW);
    }
    Click();
}

void ConvoyUIView::onButtonRule(stage::Node*) {
    // The tag serves as the "already open" mark, so a second press does not put another panel on
    // top.
    if (!m_noticeNode || m_noticeNode->ChildByTag(kNoticeTag)) return;
    Say(m_titleLabel, UiText(20021));
    const float restartHalf = m_restartBg ? m_restartBg->ContentSize().height / 2 : 0.0f;
    // The panel's top edge comes 5 points above the upper edge of a restart box centred on the
    // countdown: a label at 600 and a box 40 high give 625. A part that is not bound counts as 0.
    const float y = (m_time ? m_time->Position().y : 0.0f) + restartHalf + 5;
    NoticeLayer* panel = NoticeLayer::create({Window().width / 2, y}, m_kind);
    panel->SetTag(kNoticeTag);
    panel->SetPosition(0, 0);
    m_noticeNode->AddChild(panel);
    Click();
}

// The button toggles the panel only until the player has encouraged; after that it just shows a
// tip.
void ConvoyUIView::onButtonGW(stage::Node*) {
    if (m_ownEncourageId < 0) {
        if (m_encourageNode) m_encourageNode->SetVisible(!m_encourageNode->IsVisible());
    } else {
        Tip(UiText(20012));
    }
    Click();
}

void ConvoyUIView::onEncourage(stage::Node* sender) {
    // The tag on the layout's button is the tier, 1 to 3. Tag 2 means 98 gems and sends 1, as the
    // server's value counts from 0. Any other tag, or no sender, ends without a request.
    const int tier = sender ? sender->Tag() : 0;
    const PlayerData* player = OwnPlayer();
    if (!player || tier < 1 || tier > 3) return;
    const Tier& need = kTiers[tier - 1];
    if (need.gems > 0 && player->GetGem() < static_cast<unsigned>(need.gems)) {
        Tip(GeneralText(kNoGemsText));
    } else if (need.gold > 0 && player->GetGold() < need.gold) {
        Tip(GeneralText(kNoGoldText));
    } else if (m_encourageGate.Pass()) {
        Ask(CGWorldBossAskPacket::ASK_ENCOURAGE, m_kind, tier - 1);
        SetShown(m_encourageNode, false);
    }
    Click();
}

void ConvoyUIView::onEncourageClose(stage::Node*) {
    SetShown(m_encourageNode, false);
    Click();
}

void ConvoyUIView::onButtonFight(stage::Node* sender) {
    // Without a sender the tag of the fight button decides, and without that button the attack
    // counts as ready.
    const int tag = sender ? sender->Tag() : (m_fightBtn ? m_fightBtn->Tag() : kFightReady);
    if (tag == kFightReady) {
        attack(0);
    } else if (tag == kFightCooling) {
        const PlayerData* player = OwnPlayer();
        // During the cool-down an attack costs kAttackGems. The balance is tested before the gate,
        // so a press without enough gems leaves the gate untouched.
        if (!player || player->GetGem() < static_cast<unsigned>(kAttackGems))
            Tip(GeneralText(kNoGemsText));
        else if (m_attackGate.Pass())
            attack(1);
    }
    Click();
}

// The choice is stored in the settings and read back by LayoutLoaded. Switching it on attacks at
// once if the button is ready, instead of waiting for the next cool-down to end.
void ConvoyUIView::onButtonAutoFight(stage::Node*) {
    m_autoFight = !m_autoFight;
    if (m_autoFightBtn) {
        if (m_autoFight)
            m_autoFightBtn->Select();
        else
            m_autoFightBtn->Unselect();
    }
    SettingData::Set(SettingData::AUTO_FIGHT, m_autoFight);
    if (m_autoFight) sendAutoFight();
    Click();
}

void ConvoyUIView::onButtonCurrentInfo(stage::Node*) {
    // Set before asking, because the report screen reads this type to choose its title when the
    // answer opens it.
    if (WorldBossData* boss = Boss()) boss->setReportType(WorldBossData::REPORT_CURRENT);
    Ask(CGWorldBossAskPacket::ASK_REPORT, m_kind, m_ownEncourageId);
    Click();
}

void ConvoyUIView::onButtonBeforeInfo(stage::Node*) {
    // Same order as for the current report; here the type makes the report screen show title 20025
    // in place of 20026.
    if (WorldBossData* boss = Boss()) boss->setReportType(WorldBossData::REPORT_PREVIOUS);
    Ask(CGWorldBossAskPacket::ASK_LAST_REPORT, m_kind, m_ownEncourageId);
    Click();
}

stage::LayoutReader::Factory ConvoyUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(ConvoyUIView::create()); };
}

// --- ConvoyUI -------------------------------------------------------------------------------------

ConvoyUI::ConvoyUI() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

void ConvoyUI::CareEvent() {
    // Keep this list in step with the ids that OnGameEvent tests.
    for (GAME_EVENT_ID id : {GAME_EVENT_CONVOY_SHOW, GAME_EVENT_CONVOY_UPDATE, GAME_EVENT_TIPITEM_SHOW,
                             GAME_EVENT_CONVOY_CLOSE, GAME_EVNET_GUIDE_SHOW})
        m_careEvents.push_back(id);
}

void ConvoyUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    const int id = event->define->id;
    // A show event whose first argument is "close" must be caught before TakeScreenEvent, which is
    // given the same id as its show event.
    if (id == GAME_EVENT_CONVOY_SHOW && !event->args.empty() && event->args.front() == "close") {
        Show(0);
        return;
    }
    if (id == GAME_EVENT_CONVOY_UPDATE) {
        // The own encouragement's answer opens its gate even while another screen is in front.
        const WorldBossData* boss = Boss();
        // Must come before TakeScreenEvent: a refresh handles the result and sets the type back to
        // DATA_NONE, after which this test would fail and the gate would stay shut.
        if (ConvoyUIView* shown = view();
            shown && boss && boss->getWorldBossDataType() == WorldBossData::DATA_ENCOURAGE_RESULT)
            shown->m_encourageGate.Open();
    }
    if (TakeScreenEvent(event, {GAME_EVENT_CONVOY_SHOW, GAME_EVENT_CONVOY_UPDATE, GAME_EVENT_CONVOY_CLOSE})) return;
    if (id == GAME_EVNET_GUIDE_SHOW && TakeGuideStep(event)) ShowOrRefresh();
    // GAME_EVENT_TIPITEM_SHOW: cared for, nothing to do.
}

void ConvoyUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<ConvoyUIView>(kLayoutFile, kViewClass); });
}

void ConvoyUI::UpData() {
    // OnCreate builds only a ConvoyUIView, so the cast fits once a refresh is allowed.
    if (CanRefresh()) static_cast<ConvoyUIView*>(m_view)->onDataUpdate(true);
}
