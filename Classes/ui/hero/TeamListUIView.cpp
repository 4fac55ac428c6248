// The formation: binding, the board from the stored line-up, and the head drags.
#include "hero/TeamListUIView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "DataPool.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "LogicTouchItem.h"
#include "ObjectHero.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "TextFormat.h"
#include "UISystem.h"
#include "hero/HeroLookups.h"

namespace {

using heroui::Click;
using heroui::kClickCommon;
using heroui::kClickSelect;
using heroui::NumberOf;
using heroui::Push;
using heroui::SetFont;
using heroui::UiText;

constexpr const char* kSourceFile = "jni/../../Classes/ui/TeamListUIView";

// Guards every index into m_heads and mPos that comes from a head's number or stored position; the
// -1 of an empty entry fails here.
bool InBoard(int position) {
    return position >= 0 && position < TeamListUIView::kPositions;
}

}  // namespace

TeamListUIView::TeamListUIView() {
    TrackAs("TeamListUIView");
}

// An unknown name gives an empty handler. The handler holds a bare this, so the view has to
// outlive the buttons that carry it. The init-capture of member is needed because lambdas cannot
// portably capture a structured binding by name before C++20.
stage::MenuButton::Handler TeamListUIView::ResolveSelector(const std::string& selector) {
    using Member = void (TeamListUIView::*)(stage::Node*);
    static const std::pair<const char*, Member> kSelectors[] = {
        {"setteambtn", &TeamListUIView::heroNullTouchEndHook},
        {"onButtonTeam", &TeamListUIView::onButtonTeam},
        {"onButtonList", &TeamListUIView::onButtonList},
    };
    for (const auto& [key, member] : kSelectors)
        if (selector == key) return [this, member = member](stage::Node* sender) { (this->*member)(sender); };
    return {};
}

// Ties layout names to members; false means the name belongs to none of them. Layout numbers start
// at 1 and the arrays at 0, so "mPos3" lands in mPos[2]. The level labels carry a colon in their
// layout name, as in "line:3".
bool TeamListUIView::BindMember(const std::string& member, stage::Node* node) {
    const char* f = kSourceFile;
    if (member == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    if (member == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    if (member == "allBtnTxt") return assignMember(allBtnTxt, node, "allBtnTxt", f);
    if (member == "goBattleBtnTxt") return assignMember(goBattleBtnTxt, node, "goBattleBtnTxt", f);
    if (member == "fightnum") return assignMember(fightnum, node, "fightnum", f);
    if (member == "mAction") return assignMember(mAction, node, "mAction", f);
    if (member == "mAction1") return assignMember(mAction1, node, "mAction1", f);
    // The numbered members, 1..6.
    for (int p = 1; p <= kPositions; ++p) {
        const std::size_t i = static_cast<std::size_t>(p - 1);
        const std::string n = std::to_string(p);
        if (member == "mPos" + n) return assignMember(mPos[i], node, member.c_str(), f);
        if (member == "bg" + n) return assignMember(bg[i], node, member.c_str(), f);
        if (member == "name" + n) return assignMember(name[i], node, member.c_str(), f);
        if (member == "line:" + n) return assignMember(line[i], node, member.c_str(), f);
    }
    return false;
}

// Raises the level labels and sets fonts, then runs the light refresh, which builds no heads;
// those come with the full refresh from TeamListUI::UpData.
void TeamListUIView::LayoutLoaded() {
    for (std::size_t i = 0; i < kPositions; ++i) {
        if (line[i]) {
            if (line[i]->Parent()) line[i]->Parent()->ReorderChild(line[i].Get(), kLevelZ);
            SetFont(line[i].Get());
        }
        SetFont(name[i].Get());
    }
    onDataUpdate(false);
}

// Both kinds of refresh renew the bars, the button texts and the fight value. Only a full one
// reads the line-up again and rebuilds the six heads, which also drops any arrangement held in
// m_heads.
void TeamListUIView::onDataUpdate(bool full) {
    if (mMainStatus) mMainStatus->onDataUpdate(full);
    if (mMainNavg) {
        mMainNavg->onDataUpdate(full);
        mMainNavg->m_enabled = true;
    }
    SetFont(allBtnTxt.Get());
    if (goBattleBtnTxt) {
        SetFont(goBattleBtnTxt.Get());
        goBattleBtnTxt->SetText(UiText(kGoBattleText));
    }
    const PlayerData* player = heroui::OwnPlayer();
    if (full) {
        std::vector<ObjectHero*> copy;
        if (player) copy = player->GetFightHero(EN_HUMAN_MATRIX_BATTLE);
        // Exactly six slots from here on: a shorter line-up is padded with nulls, a longer one is
        // cut, and a missing player gives an empty board.
        copy.resize(kPositions, nullptr);
        for (std::size_t i = 0; i < kPositions; ++i) {
            Head& entry = m_heads[i];
            // The old head must leave its parent before the entry is reset, or it would stay on
            // the board beside the new one.
            if (entry.head) entry.head->RemoveFromParent(true);
            entry = Head{};
            ObjectHero* hero = copy[i];
            if (!hero || !hero->IsDataReady()) {
                if (bg[i]) bg[i]->SetVisible(false);
                if (name[i]) name[i]->SetText("");
                if (line[i]) line[i]->SetText("");
                continue;
            }
            if (bg[i]) bg[i]->SetVisible(true);
            // Hero and position are recorded before the head is built, so a hero whose marker is
            // missing still keeps his place in the line-up that a drop sends.
            entry.hero = hero;
            entry.position = static_cast<int>(i);
            if (name[i]) {
                name[i]->SetText(hero->GetName(hero->GetGrowRate()));
                GameHelper::setFontColor(name[i].Get(), hero->GetQuality());
            }
            if (line[i]) line[i]->SetText(TextFormat::Format("%d", hero->GetLevel()));
            stage::Sprite* marker = mPos[i].Get();
            if (!marker || !marker->Parent()) continue;
            const std::string body = hero->GetBody();
            const std::string heroName = hero->GetName(-1);
            LogicTouchItem* head = HeroHeadIcon::createWithFile(
                body.c_str(), this, &TeamListUIView::heroItemTouchBeginHook, &TeamListUIView::heroItemTouchMoveHook,
                &TeamListUIView::heroItemTouchEndHook, hero->GetColor(), true, kHeadPriority, hero->GetLevel(),
                heroName.c_str(), hero, false, -1, false);
            if (!head) continue;
            head->SetPosition(marker->Position());
            // The number is the index into m_heads, not the position. It stays the same when heads
            // trade places, and heroItemTouchEndHook uses it to find the entry again.
            heroui::SetNumber(head, static_cast<int>(i));
            marker->Parent()->AddChild(head, marker->LocalZ() + 1);
            entry.head = head;
        }
    }
    if (fightnum)
        fightnum->SetText(TextFormat::Format("%s%lld", UiText(kPowerText),
                                             static_cast<long long>(player ? player->GetCombatPower() : 0)));
}

// Lifts the head above its neighbours by kDragZ and notes where it started. The end hook takes the
// same amount off again, so the two must stay paired.
void TeamListUIView::heroItemTouchBeginHook(stage::Node* head) {
    if (!head) return;
    if (head->Parent()) head->Parent()->ReorderChild(head, head->LocalZ() + kDragZ);
    m_start = head->Position();
    m_moved = false;
}

void TeamListUIView::heroItemTouchMoveHook(stage::Node*) {
    m_moved = true;
}

// Moves the record and the head together. The position indexes mPos unchecked, so callers pass
// only 0 to 5. Name, level and background labels are not touched here.
void TeamListUIView::placeOn(Head& entry, int position) {
    entry.position = position;
    const stage::Sprite* marker = mPos[static_cast<std::size_t>(position)].Get();
    if (entry.head && marker) entry.head->SetPosition(marker->Position());
}

// Decides between a tap, which opens the hero detail, and a drop, which moves or swaps heads and
// sends the line-up. A drop that finds no other position, or that LineupReady refuses, puts the
// head back where it stood.
void TeamListUIView::heroItemTouchEndHook(stage::Node* head) {
    if (!head) return;
    Click(kClickSelect);
    if (head->Parent()) head->Parent()->ReorderChild(head, head->LocalZ() - kDragZ);
    const stage::Point at = head->Position();
    if (m_moved) {
        const stage::Size window = heroui::Window();
        const float d = std::hypot(at.x - m_start.x, at.y - m_start.y);
        // Small jitter still counts as a tap. In a 960 by 640 window the limit is 640 / 50 = 12.8,
        // so a shift of (3, 4), length 5, is a tap and one of (30, 40), length 50, is a drag.
        if (d < std::min(window.width, window.height) / kTapShare) m_moved = false;
    }
    const int i = NumberOf(head);
    if (!InBoard(i)) return;
    Head& entry = m_heads[static_cast<std::size_t>(i)];
    if (!m_moved) {
        DataPool* pool = heroui::Pool();
        if (entry.hero && pool && heroui::OwnPlayer()) {
            // The hero is stored before the event is pushed, so that whoever handles the event can
            // find him in the pool.
            pool->selectHero = entry.hero;
            Push(GAME_EVENT_HEROINFO_SHOW);
        }
        return;
    }
    const int from = entry.position;
    int target = -1;
    // The first other marker whose box contains the head's position wins. The head's own position
    // is left out, so a drop back onto it ends as no target.
    for (int j = 0; j < kPositions && target < 0; ++j) {
        const stage::Sprite* marker = mPos[static_cast<std::size_t>(j)].Get();
        if (j != from && marker && marker->BoundingBox().Contains(at)) target = j;
    }
    if (target < 0 || !InBoard(from) || !heroui::LineupReady(EN_HUMAN_MATRIX_BATTLE, -1, "the formation")) {
        if (InBoard(from)) placeOn(entry, from);
        return;
    }
    // The occupant of the target, if there is one, takes the place being left. Dragging head 0
    // from position 0 onto head 2 at position 2 gives head 2 position 0 and head 0 position 2. An
    // empty target has no match, so the hero simply moves.
    for (Head& other : m_heads)
        if (&other != &entry && other.position == target) placeOn(other, from);
    placeOn(entry, target);
    // The whole line-up is sent, indexed by position rather than by head, with null for empty
    // positions. After the swap above, slot 0 holds the hero of head 2 and slot 2 the hero of head
    // 0.
    std::vector<const ObjectHero*> list(kPositions, nullptr);
    for (const Head& each : m_heads)
        if (InBoard(each.position)) list[static_cast<std::size_t>(each.position)] = each.hero;
    SendLogicPacket::SetMatrixHeros(list, EN_HUMAN_MATRIX_BATTLE);
}

void TeamListUIView::heroNullTouchEndHook(stage::Node*) {}

void TeamListUIView::onButtonTeam(stage::Node*) {
    Push(GAME_EVENT_TEAMLIST_SHOW);
    Click(kClickCommon);
}

void TeamListUIView::onButtonList(stage::Node*) {
    Push(GAME_EVENT_TEAMLIST_CLOSE);
    Click(kClickSelect);
}

stage::LayoutReader::Factory TeamListUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(TeamListUIView::create()); };
}

// --- TeamListUI -----------------------------------------------------------------------------------

TeamListUI::TeamListUI() {
    m_mutexGroup = kGroup;
}

void TeamListUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_TEAMLIST_SHOW, GAME_EVENT_TEAMLIST_UPDATA, GAME_EVENT_TEAMLIST_CLOSE})
        m_careEvents.push_back(id);
}

void TeamListUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    TakeScreenEvent(event, {GAME_EVENT_TEAMLIST_SHOW, GAME_EVENT_TEAMLIST_UPDATA, GAME_EVENT_TEAMLIST_CLOSE});
}

void TeamListUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<TeamListUIView>(kLayoutFile, kViewClass); });
}

// The cast relies on OnCreate having built a TeamListUIView; CanRefresh has to pass before m_view
// is used.
void TeamListUI::UpData() {
    if (!CanRefresh()) return;
    static_cast<TeamListUIView*>(m_view)->onDataUpdate(true);
}
