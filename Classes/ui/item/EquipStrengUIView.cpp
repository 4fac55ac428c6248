// The strengthening screen: binding, the presses and their checks, the refresh with the playback of
// the server's steps, one display step, the arrows and the tutorial; the controller.
#include "item/EquipStrengUIView.h"

#include <algorithm>

#include "DataPool.h"
#include "EquipBtn.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "ItemEquip.h"
#include "LoadPvrCczImage.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "ObjectHero.h"
#include "Packet.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "SoundSystem.h"
#include "TextFormat.h"
#include "VIPData.h"
#include "battle/FightTips.h"
#include "stage/Skeleton.h"

namespace {

using equipui::Click;
using equipui::kFont;
using equipui::OwnPlayer;
using equipui::Pool;
using equipui::Push;
using equipui::Tip;
using equipui::UiText;

// Shows one piece of equipment, sends the player's request to strengthen it and plays back the
// levels the server granted. A press goes through strengthen, which checks and sends but changes
// nothing on screen. The answer arrives as data on the piece, and onDataUpdate turns it into a
// timer that calls showEquipNature step by step, with m_playing and m_stepIndex as the shared
// state. EquipStrengUi at the end creates the view and passes events on to it.
constexpr const char* kSourceFile = "jni/../../Classes/ui/EquipStrengUIView";

constexpr int kNoGoldText = 10002;
constexpr int kLevelText = 10700;
constexpr int kAttackText = 10701;
constexpr int kHpText = 10702;
constexpr int kCapText = 10914;
constexpr int kOnceText = 11006;
constexpr int kTitleText = 25140;
constexpr int kAutoText = 25141;
constexpr int kGoldText = 25142;
constexpr int kNeedText = 25143;
constexpr int kVipCapColumn = 7;

constexpr stage::Color3 kWhite{255, 255, 255};
constexpr stage::Color3 kShort{225, 0, 0};

// The gold the next level n costs at the base cost: what the cost colour is judged by.
int CostFormula(int n) {
    // For level 2 the sum is 0.32 - 4 + 48 - 40 + 25 = 29.32, and the cast cuts it to 29.
    const double x = n;
    return static_cast<int>(0.02 * x * x * x * x - 0.5 * x * x * x + 12 * x * x - 20 * x + 25);
}

std::string Arrow(const equipui::NatureLine& line) {
    return TextFormat::Format("%s -> %s", line.before, line.after);
}

}  // namespace

// --- EquipStrengUIView ----------------------------------------------------------------------------

EquipStrengUIView::EquipStrengUIView() {
    TrackAs("EquipStrengUIView");
    // Loaded here so that the effect's data is there before showEquipNature creates the skeleton
    // for a step.
    if (LoadPvrCczImage* sheets = LoadPvrCczImage::GetSingletonPtr()) sheets->LoadArmature(kArmatureFile);
}

stage::MenuButton::Handler EquipStrengUIView::ResolveSelector(const std::string& selector) {
    using Member = void (EquipStrengUIView::*)(stage::Node*);
    // The names must match the selectors in the layout letter for letter, including the small b in
    // "onbuttonClose". An unknown name gets an empty handler.
    static const struct {
        const char* name;
        Member handler;
    } kSelectors[] = {
        {"onButtonEvolve", &EquipStrengUIView::equipStrengBtnOnce},
        {"onButtonEvolveMax", &EquipStrengUIView::equipStrengAutoBtnOnce},
        {"onbuttonClose", &EquipStrengUIView::equipStrengBackBtn},
        {"onButtonDirectionLeft", &EquipStrengUIView::onButtonDirectionLeft},
        {"onButtonDirectionRight", &EquipStrengUIView::onButtonDirectionRight},
    };
    for (const auto& entry : kSelectors)
        if (selector == entry.name) {
            // The member pointer is copied into the handler, which also holds the bare view
            // pointer, so the handler must not be called once the view is gone.
            const Member handler = entry.handler;
            return [this, handler](stage::Node* sender) { (this->*handler)(sender); };
        }
    return {};
}

bool EquipStrengUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    static const struct {
        const char* name;
        stage::Ptr<stage::TextLabel> EquipStrengUIView::*member;
    } kLabels[] = {
        {"GoldTxtNum", &EquipStrengUIView::m_goldTxtNum}, {"EquipName", &EquipStrengUIView::m_equipName},
        {"EquipLvNum", &EquipStrengUIView::m_equipLvNum}, {"EquipOne", &EquipStrengUIView::m_equipOne},
        {"EquipTwo", &EquipStrengUIView::m_equipTwo},     {"titleTxt", &EquipStrengUIView::m_titleTxt},
        {"GoldTxt", &EquipStrengUIView::m_goldTxt},       {"NeedTxt", &EquipStrengUIView::m_needTxt},
        {"autoEvolve", &EquipStrengUIView::m_autoEvolve}, {"oneEvolve", &EquipStrengUIView::m_oneEvolve},
    };
    // The name the layout uses for a node differs from the member's, so a new label needs a row in
    // this table; LayoutLoaded also lists the labels for their font. A name found in none of the
    // tables returns false.
    for (const auto& entry : kLabels)
        if (name == entry.name) return assignMember(this->*entry.member, node, entry.name, f);
    static const struct {
        const char* name;
        stage::Ptr<stage::Sprite> EquipStrengUIView::*member;
    } kSprites[] = {
        {"herobady", &EquipStrengUIView::m_herobady},
        {"herostar", &EquipStrengUIView::m_herostar},
        {"goldSp", &EquipStrengUIView::m_goldSp},
        {"strengSp", &EquipStrengUIView::m_strengSp},
    };
    for (const auto& entry : kSprites)
        if (name == entry.name) return assignMember(this->*entry.member, node, entry.name, f);
    if (name == "heroEvolveNode") return assignMember(m_heroEvolveNode, node, "heroEvolveNode", f);
    if (name == "directionMenu") return assignMember(m_directionMenu, node, "directionMenu", f);
    return false;
}

void EquipStrengUIView::LayoutLoaded() {
    // Hidden but kept, because onDataUpdate reads its position to place the icon.
    if (m_herobady) m_herobady->SetVisible(false);
    for (stage::TextLabel* label :
         {m_goldTxtNum.Get(), m_equipName.Get(), m_equipLvNum.Get(), m_equipOne.Get(), m_equipTwo.Get(),
          m_titleTxt.Get(), m_goldTxt.Get(), m_needTxt.Get(), m_autoEvolve.Get(), m_oneEvolve.Get()})
        if (label) label->SetFontName(kFont);
    const std::pair<stage::TextLabel*, int> fixed[] = {{m_titleTxt.Get(), kTitleText},
                                                       {m_goldTxt.Get(), kGoldText},
                                                       {m_needTxt.Get(), kNeedText},
                                                       {m_autoEvolve.Get(), kAutoText},
                                                       {m_oneEvolve.Get(), kOnceText}};
    for (const auto& [label, text] : fixed)
        if (label) label->SetText(UiText(text));
}

void EquipStrengUIView::onDataUpdate(bool rebuild) {
    if (mMainStatus) mMainStatus->onDataUpdate(rebuild);
    if (mMainNavg) {
        mMainNavg->onDataUpdate(rebuild);
        mMainNavg->m_enabled = true;
    }
    // A light update stops after the two bars; the piece, its icon and any running playback are
    // left as they are.
    if (!rebuild) return;

    const DataPool* pool = Pool();
    ItemEquip* selected = pool ? pool->selectEquip : nullptr;
    // The arrows step through a wearer's slots, so they are hidden for a piece nobody wears and
    // when nothing is selected.
    if (m_directionMenu) m_directionMenu->SetVisible(selected && selected->getOwnerHero());
    ItemEquip* piece = selected ? selected : equipui::FirstBagPiece();
    // A playback belongs to its piece: another piece on show ends it.
    if (piece != m_piece) {
        // Stopped while m_piece is still the old one; otherwise the timer would go on and read the
        // steps of the newly shown piece.
        Unschedule(kPlaybackTimer);
        m_playing = false;
    }
    m_piece = piece;
    if (!piece) return;

    // The flag on the piece marks an answer not yet played. It is cleared at the end of this
    // method, so one answer starts one playback however often the screen refreshes.
    const bool fresh = piece->getStrenShow() == 1;
    // A playback in progress runs to its end: a refresh without a new answer leaves its steps alone.
    if (fresh || !IsScheduled(kPlaybackTimer)) {
        // The old icon is taken off before the new one is made, or each refresh would leave
        // another on the screen. The gold picture below is handled the same way.
        if (m_icon) m_icon->RemoveFromParent(true);
        m_icon = EquipBtn::createInst(piece->GetTableData().GetInt(37, 0), piece->GetIcon(),
                                      piece->GetCompletionLvl());
        if (m_icon) {
            if (m_herobady) m_icon->SetPosition(m_herobady->Position());
            AddChild(m_icon.Get());
        }
        if (m_goldIcon) m_goldIcon->RemoveFromParent(true);
        m_goldIcon = equipui::GoldPicture();
        if (m_goldIcon && m_heroEvolveNode) {
            if (m_goldSp) m_goldIcon->SetPosition(m_goldSp->Position());
            // One order above goldSp, whose place it takes, so the gold picture is not covered by
            // it.
            m_heroEvolveNode->AddChild(m_goldIcon.Get(), m_goldSp ? m_goldSp->LocalZ() + 1 : 1);
        }

        // A new answer may come in while the last one is still playing, so the old timer is ended
        // before another is set.
        m_playing = false;
        Unschedule(kPlaybackTimer);
        if (fresh) {
            const EquipStrenData* result = piece->getStrenData();
            // The count is bounded with the array capacity here and again in showEquipNature, so
            // the timer and the steps read from the arrays agree.
            const int steps =
                result ? Packet::ReceivedCount(result->m_count, EquipStrenData::kStepCapacity) : 0;
            if (steps <= 0) {
                showEquipNature(0);
            } else {
                // Back to the first step: showEquipNature raises the index on each call, plain
                // displays included.
                m_stepIndex = 0;
                Schedule(
                    kPlaybackTimer, [this](float dt) { showEquipNature(dt); }, kStepInterval,
                    static_cast<unsigned>(steps), kFirstStepDelay);
            }
            m_playing = true;
        } else {
            showEquipNature(0);
        }
    }
    piece->setStrenShow(0);
    guidFUNC();
}

void EquipStrengUIView::showEquipNature(float) {
    ItemEquip* piece = m_piece;
    if (!piece) return;
    // Without a playback the screen compares the current level with the one after it.
    int level = piece->GetStart();
    int next = level + 1;
    int gained = 0;
    const EquipStrenData* result = piece->getStrenData();
    const int steps = result ? Packet::ReceivedCount(result->m_count, EquipStrenData::kStepCapacity) : 0;
    if (m_playing && m_stepIndex >= 0 && m_stepIndex < steps) {
        // A step stores the level reached and one less than the levels gained. With 12 in
        // m_values2 and 2 in m_values3, gained is 3 and level is 9, so the attributes are shown
        // from 9 to 12.
        gained = result->m_values3[m_stepIndex] + 1;
        next = result->m_values2[m_stepIndex];
        level = next - gained;
    }

    if (m_equipName) {
        m_equipName->SetText(piece->GetEName(-1));
        GameHelper::setFontColor(m_equipName.Get(), piece->GetstrengPinNum());
    }
    if (m_goldTxtNum) {
        std::string cost;
        // The cost is raised to at least 0 first, because a negative number cast to unsigned would
        // show as a cost in the billions.
        GameHelper::getNumber(cost, static_cast<unsigned>(std::max(piece->GetstrengPayNum(-1), 0)));
        m_goldTxtNum->SetText(cost);
        const bool lacking = static_cast<long long>(equipui::Gold()) < CostFormula(next);
        m_goldTxtNum->SetColor(lacking ? kShort : kWhite);
    }
    // During playback the level just reached is shown, which is 12 in the example above; otherwise
    // it is the piece's own level.
    const int shownLevel = m_playing ? next : level;
    if (m_equipLvNum) m_equipLvNum->SetText(TextFormat::Format(UiText(kLevelText).c_str(), shownLevel));
    if (m_icon) m_icon->addStrengLevel(shownLevel);

    // Both lines are hidden first, so a piece with fewer attributes doesn't keep the text of the
    // one shown before.
    if (m_equipOne) m_equipOne->SetVisible(false);
    if (m_equipTwo) m_equipTwo->SetVisible(false);
    const std::array<equipui::NatureLine, 2> lines = getStrengthenQuality(level, next);
    if (!lines[0].before.empty()) {
        if (m_equipOne) {
            m_equipOne->SetText(Arrow(lines[0]));
            m_equipOne->SetVisible(true);
        }
        if (!lines[1].before.empty() && m_equipTwo) {
            m_equipTwo->SetText(Arrow(lines[1]));
            m_equipTwo->SetVisible(true);
        }
    } else if (!lines[1].before.empty() && m_equipOne) {
        // A lone second line moves up into the first label, so no gap is left above it.
        m_equipOne->SetText(Arrow(lines[1]));
        m_equipOne->SetVisible(true);
    }

    if (m_playing) {
        // The last step's tip is found by its tag and removed, so tips do not pile up when steps
        // follow quickly.
        RemoveChildByTag(kGainTipTag, true);
        if (gained > 0)
            if (FightTips* tip = FightTips::createWith(FightTips::kGain, gained, 0.0f, false)) {
                if (m_strengSp) tip->SetPosition(m_strengSp->Position());
                AddChild(tip, 0, kGainTipTag);
            }
    }
    // The effect is made anew for each step so that it starts from its beginning; a plain display
    // removes it and adds none.
    if (m_effect) m_effect->RemoveFromParent(true);
    m_effect = nullptr;
    if (m_playing) {
        m_effect = stage::Skeleton::Create(kArmature);
        if (m_effect) {
            m_effect->PlayIndex(0);
            if (m_herostar) m_effect->SetPosition(m_herostar->Position());
            m_effect->SetScale(1.0f);
            AddChild(m_effect.Get());
        }
        Click(kEffectSound);
    }
    ++m_stepIndex;
}

int EquipStrengUIView::judgeHaveNature(const ItemEquip& piece) {
    return equipui::judgeHaveNature(piece);
}

std::array<equipui::NatureLine, 2> EquipStrengUIView::getStrengthenQuality(int level, int next) const {
    if (!m_piece) return {};
    // With the last argument false, the right side of the arrow is a bare number, so the
    // attribute's name is not repeated. getValue supplies the number for each level.
    return equipui::NatureLines(
        *m_piece, level, next, [this](int textId, int at) { return getValue(textId, at); }, false);
}

int EquipStrengUIView::getDesID(int type) {
    // Takes the codes 1 and 2 of judgeHaveNature; the code 21 for both attributes has no single
    // text and gives -1.
    return type == 1 ? kAttackText : type == 2 ? kHpText : -1;
}

std::int64_t EquipStrengUIView::getValue(int textId, int level) const {
    if (!m_piece) return 0;
    if (textId == kAttackText) return m_piece->getSAddAttNum(level);
    if (textId == kHpText) return m_piece->getSAddHpNum(level);
    return 0;
}

ItemEquip* EquipStrengUIView::pressedPiece() {
    const DataPool* pool = Pool();
    ItemEquip* selected = pool ? pool->selectEquip : nullptr;
    // The same choice as in onDataUpdate, the selected piece or else the first in the bag. The two
    // must stay alike, or a press would strengthen another piece than the one on show.
    return selected ? selected : equipui::FirstBagPiece();
}

void EquipStrengUIView::strengthen(int kind) {
    ItemEquip* piece = pressedPiece();
    const PlayerData* player = OwnPlayer();
    // The tutorial can press before the bag holds anything.
    if (!piece || !player) return;
    // Gold is checked before the level cap, so a player short of both sees the gold tip. The
    // widening to long long keeps the comparison signed; an unsigned one would turn a negative
    // cost into a huge number.
    if (static_cast<long long>(equipui::Gold()) <= piece->GetstrengPayNum(-1)) {
        Tip(UiText(kNoGoldText));
        return;
    }
    int cap = player->GetLevel();
    // The cap is the player's level plus the VIP row's bonus, where -1 means no entry and adds
    // nothing. At level 30 with a bonus of 5 the cap is 35: a piece at 34 may go on, one at 35
    // gets the tip.
    if (const VIPData* vip = player->getVIPData())
        if (const int bonus = vip->getVipRow().GetInt(kVipCapColumn, -1); bonus >= 0) cap += bonus;
    if (piece->GetStart() >= cap) {
        Tip(UiText(kCapText));
        return;
    }
    SendLogicPacket::ASKEquipStreng(piece, 1, static_cast<CGEquipStrenPacket::StrenType>(kind));
}

void EquipStrengUIView::equipStrengBtnOnce(stage::Node*) {
    strengthen(CGEquipStrenPacket::STREN_ONCE);
}

void EquipStrengUIView::equipStrengAutoBtnOnce(stage::Node*) {
    strengthen(CGEquipStrenPacket::STREN_AUTO);
}

void EquipStrengUIView::equipStrengBackBtn(stage::Node*) {
    // The view does not remove itself; it raises the close event, which EquipStrengUi listens for.
    Push(GAME_EVENT_EQUIP_STRENG_CLOSE);
    Click();
}

void EquipStrengUIView::stepWorn(int direction) {
    DataPool* pool = Pool();
    ItemEquip* piece = pool ? pool->selectEquip : nullptr;
    ObjectHero* wearer = piece ? piece->getOwnerHero() : nullptr;
    if (!wearer) return;
    wearer->sortEquipList();
    // Points count from 1 and slots from 0, so the first point is slot 0.
    const int from = piece->getEquipPoint() - 1;
    for (int k = 1; k <= ObjectHero::kEquipSlots; ++k) {
        // The remainder of a negative number is negative in C++, so the slot count is added and
        // the remainder taken again. With six slots, one step left of slot 0 gives -1, then 5. The
        // last round of the loop comes back to the starting slot, so a wearer with a single piece
        // keeps it on show.
        const int slot = ((from + direction * k) % ObjectHero::kEquipSlots + ObjectHero::kEquipSlots) %
                         ObjectHero::kEquipSlots;
        if (ItemEquip* found = wearer->GetEquip(slot, true)) {
            // The selection is changed before the refresh, because onDataUpdate reads the piece
            // from the pool.
            pool->selectEquip = found;
            onDataUpdate(true);
            return;
        }
    }
}

void EquipStrengUIView::onButtonDirectionLeft(stage::Node*) {
    stepWorn(-1);
    Click();
}

void EquipStrengUIView::onButtonDirectionRight(stage::Node*) {
    stepWorn(+1);
    Click();
}

void EquipStrengUIView::onButtonJumpToLeveSceneUI(stage::Node*) {
    Push(GAME_EVENT_LEVESCENE_SHOW);
    Click(9);
}

void EquipStrengUIView::guidFUNC() {
    using Hook = guidelinesLayer::Hook<EquipStrengUIView>;
    // Ties the tutorial's step ids to the same methods the buttons use, so a guided press passes
    // the same checks as a real one. Step 66 has no method here.
    static const Hook kHooks[] = {
        {65, &EquipStrengUIView::equipStrengBtnOnce},
        {66, nullptr},
        {67, &EquipStrengUIView::onButtonJumpToLeveSceneUI},
    };
    // Runs at the end of each full refresh that has a piece to show, with m_guideLayer handed over
    // so the layer is kept between calls.
    guidelinesLayer::hostGuide(this, kHooks, m_guideLayer);
}

stage::LayoutReader::Factory EquipStrengUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(EquipStrengUIView::create()); };
}

// --- EquipStrengUi --------------------------------------------------------------------------------

EquipStrengUi::EquipStrengUi() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

void EquipStrengUi::CareEvent() {
    // The screen reacts to these four events; one handled in OnGameEvent must be listed here as
    // well.
    for (GAME_EVENT_ID id : {GAME_EVENT_EQUIP_STRENG_SHOW, GAME_EVENT_EQUIP_STRENG_UPDATA,
                             GAME_EVENT_EQUIP_STRENG_CLOSE, GAME_EVNET_GUIDE_SHOW})
        m_careEvents.push_back(id);
}

void EquipStrengUi::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    if (TakeScreenEvent(event, {GAME_EVENT_EQUIP_STRENG_SHOW, GAME_EVENT_EQUIP_STRENG_UPDATA,
                                GAME_EVENT_EQUIP_STRENG_CLOSE}))
        return;
    // The three screen events are tried first. The tutorial event opens or refreshes the screen
    // only when TakeGuideStep accepts the step.
    if (event->define->id == GAME_EVNET_GUIDE_SHOW && TakeGuideStep(event)) ShowOrRefresh();
}

void EquipStrengUi::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<EquipStrengUIView>(kLayoutFile, kViewClass); });
}

void EquipStrengUi::UpData() {
    // The check has to come before the cast, as m_view is used without a null test. The cast fits
    // because OnCreate builds the view as this very class.
    if (!CanRefresh()) return;
    static_cast<EquipStrengUIView*>(m_view)->onDataUpdate(true);
}
