// The bottom navigation bar: binding, the bubble and badges, and the page buttons.
#include "MainNavgView.h"

#include <vector>

#include "AdventureData.h"
#include "DataBase.h"
#include "DataBaseSystem.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "GoodFriendData.h"
#include "LoadPvrCczImage.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "OwnPlayer.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "SoundSystem.h"
#include "TextFormat.h"
#include "UI.h"
#include "UISystem.h"
#include "UtilTools.h"
#include "item/RuneUIView.h"
#include "stage/Actions.h"
#include "stage/Animation.h"
#include "stage/Stage.h"

namespace {

// Where binding problems are reported from.
constexpr const char* kSourceFile = "mainNavgView.cpp";
constexpr const char* kBubbleSheet = "chat_bubble";
constexpr const char* kBubbleFrame = "chat_bubble_3.png";
constexpr float kBadgeOffset = 0.4f;  // of the anchor button's size

// The convoy screen when it is the current input handler.
UI* ConvoyHandler() {
    // Gives null when there is no UI registry, no current handler or another screen in charge.
    // Chat uses the result to hide the convoy view, the page buttons to close it.
    UISystem* registry = UISystem::GetSingletonPtr();
    UI* handler = registry ? registry->getCurrentHanlerUi() : nullptr;
    return handler && handler->getLayoutName() == MainNavgView::kConvoyLayout ? handler : nullptr;
}

// Where a badge goes for its anchor button: up and right of the button's position, in world space.
stage::Point BadgeSpot(const stage::Node* anchor) {
    if (!anchor) return stage::Point{};
    const stage::Size size = anchor->ContentSize();
    // Position is in the parent's coordinates, hence the conversion through the parent below. A
    // 100 x 80 button at (200, 40) gives (240, 72) before it. A missing button gives the origin.
    const stage::Point local{anchor->Position().x + kBadgeOffset * size.width,
                             anchor->Position().y + kBadgeOffset * size.height};
    return anchor->Parent() ? anchor->Parent()->ToWorldSpace(local) : local;
}

}  // namespace

MainNavgView::MainNavgView() {
    TrackAs("MainNavgView");
}

// The chat observer captures this view, so it must be removed before the view is gone. Existing
// may give null, and then there is nothing to unregister from.
MainNavgView::~MainNavgView() {
    if (stage::Stage* stage = stage::Stage::Existing()) stage->Notifications().RemoveAll(this);
}

// The six page selectors share one handler, which tells the pages apart by the sender's tag and
// not by the selector. An unknown selector gives an empty handler.
stage::MenuButton::Handler MainNavgView::ResolveSelector(const std::string& selector) {
    static const char* const kPages[] = {"onNavg1", "onNavg2", "onNavg3", "onNavg4", "onNavg5", "onNavg6"};
    for (const char* page : kPages)
        if (selector == page) return [this](stage::Node* sender) { onNavg1(sender); };
    if (selector == "onChatPressed") return [this](stage::Node* sender) { onChatPressed(sender); };
    return {};
}

// The names must match the layout's member names exactly. False reports a name that this view does
// not know.
bool MainNavgView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "_town") return assignMember(m_town, node, "_town", f);
    if (name == "_maoxian") return assignMember(m_maoxian, node, "_maoxian", f);
    if (name == "_zhaomu") return assignMember(m_zhaomu, node, "_zhaomu", f);
    if (name == "_fight") return assignMember(m_fight, node, "_fight", f);
    if (name == "chatBtn") return assignMember(m_chatBtn, node, "chatBtn", f);
    if (name == "adventure") return assignMember(m_adventure, node, "adventure", f);
    if (name == "boatAdventure") return assignMember(m_boatAdventure, node, "boatAdventure", f);
    return false;
}

// Works on the buttons that BindMember has filled in, so it has to run after binding. A missing
// chat button or bubble picture costs only the bubble; the badges are still made.
void MainNavgView::LayoutLoaded() {
    stage::Stage& stage = stage::Stage::Shared();
    stage.Notifications().Observe(this, CHAT_RECEIVE_MESSAGE,
                                  [this](stage::Object* payload) { chatReceiveMessage(payload); });

    // The sheet must be in the cache before the bubble is made from one of its frames. It is
    // loaded without the release mark, because the message animation needs the frames later as
    // well.
    LoadPvrCczImage::GetSingleton()->loadPvrCcz(kBubbleSheet, false);
    if (m_chatBtn) {
        m_bubble = LoadPvrCczImage::GetSingleton()->CreateSprite(kBubbleFrame);
        if (m_bubble) {
            const stage::Size size = m_chatBtn->ContentSize();
            m_bubble->SetPosition(size.width / 2.0f, size.height / 2.0f);
            m_chatBtn->AddChild(m_bubble.Get());
        } else {
            GAME_LOG(0, "navigation bar: %s is missing", kBubbleFrame);
        }
    }

    // The order fixes the badge numbers that updateNumTip uses: 0 is the adventure button, 1 the
    // boat adventure. The spots are worked out once, here, and do not follow a button that moves
    // later.
    m_badges = MessageTipView::create(2, {BadgeSpot(m_adventure.Get()), BadgeSpot(m_boatAdventure.Get())});
    if (m_badges) {
        m_badges->SetPosition(0.0f, 0.0f);
        AddChild(m_badges.Get());
    }
    SetLocalZ(kZOrder);
}

void MainNavgView::onDataUpdate(bool) {
    updateNumTip();
}

// Badge 0 shows the action points and badge 1 the remaining adventure times. When the data behind
// one is not there, that badge keeps its last number and the other is still updated.
void MainNavgView::updateNumTip() {
    if (!m_badges) return;
    if (const PlayerData* player = OwnPlayer()) m_badges->setTipNum(0, player->GetActionPoint());
    DataPool* pool = DataPool::GetSingletonPtr();
    if (const AdventureData* adventure = pool ? pool->getAdventureData() : nullptr)
        m_badges->setTipNum(1, adventure->getResidueTimes());
}

void MainNavgView::chatReceiveMessage(stage::Object*) {
    if (!m_bubble) return;
    // The running animation is stopped first, or each further message would put another endless
    // one on top of it.
    m_bubble->StopAllActions();
    std::vector<std::string> frames;
    // Builds "chat_bubble_0.png" to "chat_bubble_3.png" in playing order. The animation repeats
    // until onChatPressed stops it.
    for (int i = 0; i < 4; ++i) frames.push_back(TextFormat::Format("chat_bubble_%d.png", i));
    stage::Animation* animation = stage::Animation::CreateFromFrameNames(frames, kBubbleFrameSeconds);
    if (!animation) {
        GAME_LOG(0, "navigation bar: no chat bubble frames");
        return;
    }
    m_bubble->RunAction(stage::act::Forever(stage::act::Animate(animation)));
}

void MainNavgView::onChatPressed(stage::Node*) {
    if (!m_enabled) return;
    // The convoy view is only hidden here, while the page buttons close that screen with an event.
    if (UI* convoy = ConvoyHandler()) {
        if (BaseView* view = convoy->getView()) view->SetVisible(false);
    }
    if (m_bubble) m_bubble->StopAllActions();
    push(GAME_EVENT_CHATMESSAGE_SHOW);
}

// Reads column 1 of the given line. The fallback is returned when the table system, the table or
// the line is missing, so the caller gets a usable level either way.
int MainNavgView::UnlockLevel(int line, int fallback) {
    DataBaseSystem* tables = DataBaseSystem::GetSingletonPtr();
    const DataBase* table = tables ? tables->GetDataBase(kNewSystemTable) : nullptr;
    const DBRecord row = table ? table->GetRecordByLineNum(line) : DBRecord();
    return row ? row.GetInt(1, fallback) : fallback;
}

// Resets the shared selections, closes the convoy screen if it is in charge, then opens the page
// for the sender's tag. The closing event is pushed before the opening one.
void MainNavgView::onNavg1(stage::Node* sender) {
    if (!m_enabled) return;
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playClickEffect(0, false);
    DataPool* pool = DataPool::GetSingletonPtr();
    if (pool) {
        // These resets happen on every accepted press, even when the page turns out to be locked.
        pool->setteamType(TEAM_TYPE_FIRST);
        pool->runeListIndex = 0;
    }
    RuneUIView::_selectType = 0;
    // A null sender gets kNoTag, which falls to the default case: the resets above still happen
    // but no page opens.
    const int tag = sender ? sender->Tag() : stage::Node::kNoTag;
    if (ConvoyHandler()) push(GAME_EVENT_CONVOY_CLOSE);
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->setEnterMusic(true);

    const PlayerData* player = OwnPlayer();
    // Without player data the level counts as 0, so a page with a positive unlock level stays
    // locked.
    const int level = player ? player->GetLevel() : 0;
    // Pages behind an unlock level only tip the level while the player is below it.
    auto lockedPage = [level](int line, int fallback, GAME_EVENT_ID open) {
        const int unlock = UnlockLevel(line, fallback);
        // The unlock level itself is enough: with 20, a player of level 19 gets the tip and one of
        // level 20 gets the page.
        if (level < unlock) {
            push(GAME_EVENT_TIP_UPDATA,
                 {TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(kLockedText, 1), unlock)});
        } else {
            push(open);
        }
    };
    switch (tag) {
        case 1:
            push(GAME_EVENT_MAINPAGE_SHOW);
            break;
        case 2:
            push(GAME_EVENT_HEROTEAMLIST_SHOW);
            break;
        case 3:
            push(GAME_EVENT_LEVESCENE_SHOW);
            break;
        case 4:
            lockedPage(kAdventureLine, kAdventureDefaultLevel, GAME_EVENT_ADVENTURE_SHOW);
            break;
        case 5:
            lockedPage(kQiYuLine, kQiYuDefaultLevel, GAME_EVENT_ACTIVITY_QIYU_SHOW);
            break;
        case 6: {
            push(GAME_EVENT_GOODFRIEND_SHOW);
            const GoodFriendData* friends = pool ? pool->getGoodFriendData() : nullptr;
            // The friend list is requested only while it has not been initialised, or when its
            // data cannot be reached, so later visits do not ask again.
            if (!friends || !friends->getIsinit()) SendLogicPacket::ASKFriendList();
            if (pool) pool->friendTab = 0;
            break;
        }
        default:
            break;
    }
}

// Without an event system the event is dropped silently, so callers need no check of their own.
void MainNavgView::push(int id, const std::vector<std::string>& args) {
    if (EventSystem* events = EventSystem::GetSingletonPtr()) events->PushEvent(id, args);
}

// Hands the layout reader a function, not a view: each call of it creates a new MainNavgView.
stage::LayoutReader::Factory MainNavgViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(MainNavgView::create()); };
}
