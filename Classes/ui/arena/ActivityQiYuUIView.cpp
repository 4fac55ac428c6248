// The timed-modes hub: the list of opened modes from table 61, their red dots, the mode requests,
// back to the main page and the tutorial; the controller that shows and refreshes it.
#include "arena/ActivityQiYuUIView.h"

#include "DataPool.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "GuideData.h"
#include "LoadPvrCczImage.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "MenuEx.h"
#include "MessageTipData.h"
#include "MessageTipView.h"
#include "OwnPlayer.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "TableRow.h"
#include "arena/ArenaLists.h"
#include "campaign/CampaignLookups.h"
#include "stage/FrameCache.h"
#include "stage/Skeleton.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "system/Console.h"

namespace {

using campaignui::ButtonFrom;
using campaignui::Click;
using campaignui::Pool;
using campaignui::Push;
using campaignui::UiText;
using campaignui::Window;

// Shows the list of timed modes open at the player's level and turns a tap on one into the request
// that enters it. The controller receives the events, builds the view from its layout and calls
// onDataUpdate, which counts the open modes and rebuilds the table; the table then asks back for
// each cell's size and content. Every cell button carries its mode's tag, and onButtonCopyGroup
// chooses the request by it. The tutorial enters three of the modes through a handler of its own,
// chosen by guide step.
constexpr const char* kSourceFile = "jni/../../Classes/ui/ActivityQiYuUIView";
constexpr int kTagColumn = 0, kLevelColumn = 2, kPictureColumn = 3;
constexpr float kTableHeight = 0.65f, kTableY = 0.12f;
constexpr float kCellHeightScale = 1.1f;
constexpr float kReferenceHeight = 960.0f;  // the art's window height
constexpr float kBadgeInset = 25.0f, kBadgeHeight = 0.9f;
// These steps have to match the cases in onButtonPlayCopyScene; a step listed only here would get
// a guide whose click does nothing.
constexpr int kEnterGuideSteps[] = {96, 100, 104};
constexpr int kEndOfListStep = 112;

// Both bosses send this same ask type and value; only the kind, 1 or 2, tells them apart.
constexpr int kBossEnter = 0, kBossValue = -1;

void EnterBoss(int kind) {
    // The kind is stored before the request leaves, so it is already in the pool when an answer
    // comes. Without a pool the request is still sent.
    if (DataPool* pool = Pool()) pool->bossKind = kind;
    SendLogicPacket::ASKBossData(static_cast<CGWorldBossAskPacket::AskType>(kBossEnter), kind, kBossValue);
}

// A sheet frame's size, else the image file's; zero when neither is known.
stage::Size PictureSize(const std::string& name) {
    stage::Stage& shared = stage::Stage::Shared();
    if (const stage::SpriteFrame* frame = shared.SpriteFrames().Find(name)) return frame->OriginalSize();
    return shared.Assets().ImageSize(name).value_or(stage::Size{});
}

}  // namespace

// --- ActivityQiYuUIView ---------------------------------------------------------------------------

ActivityQiYuUIView::ActivityQiYuUIView() {
    TrackAs("ActivityQiYuUIView");
    // Loaded here because tableCellAtIndex creates a glow skeleton from this armature for its
    // cells.
    if (LoadPvrCczImage* sheets = LoadPvrCczImage::GetSingletonPtr()) sheets->LoadArmature(kGlowArmatureFile);
}

stage::MenuButton::Handler ActivityQiYuUIView::ResolveSelector(const std::string& selector) {
    // The layout's name for the handler differs from the method's, so the two are paired by hand;
    // any other selector gets an empty handler.
    if (selector == "onButtonClose") return [this](stage::Node* sender) { onButtonBack(sender); };
    return {};
}

bool ActivityQiYuUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainStatused") return assignMember(mMainStatused, node, "mMainStatused", f);
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    if (name == "mTitleLB") return assignMember(m_titleLB, node, "mTitleLB", f);
    return false;
}

void ActivityQiYuUIView::LayoutLoaded() {
    if (m_titleLB) {
        m_titleLB->SetFontName(kFont);
        m_titleLB->SetText(UiText(kTitleText));
    }
    SendLogicPacket::ASKUINoticeData();
}

void ActivityQiYuUIView::onDataUpdate(bool refresh) {
    if (mMainStatused) mMainStatused->onDataUpdate(refresh);
    if (mMainNavg) {
        mMainNavg->onDataUpdate(refresh);
        mMainNavg->m_enabled = refresh;
    }
    // A call with false only passes the state on to the status and navigation bars and switches
    // the navigation off; the list is left alone.
    if (!refresh) return;

    const PlayerData* player = OwnPlayer();
    if (!player) return;  // the old list stays
    const DataBase* modes = TableByIndex(kModeTable);
    if (!modes) GAME_LOG(0, "timed modes: no mode table %d; the list is empty", kModeTable);
    int shown = 0;
    const int lines = modes ? modes->GetRecordsNum() : 0;
    // Only the number of open modes is kept, while cells read table rows by index from the top, so
    // the table has to be ordered by rising level. With levels 10, 20 and 30 and a player at 25
    // the count is 2, which stands for rows 0 and 1.
    for (int i = 0; i < lines; ++i)
        if (modes->GetRecordByLineNum(i).GetInt(kLevelColumn, 0) <= player->GetLevel()) ++shown;
    m_shown = shown;

    const stage::Size window = Window();
    // In a window 1000 high the list is 650 high and starts at 120.
    arenaui::RebuildList(*this, *this, m_table, {window.width, kTableHeight * window.height},
                         {0.0f, kTableY * window.height});

    const DataPool* pool = Pool();
    const GuideData* guide = pool ? pool->getGuideData() : nullptr;
    // Follows the rebuild, so that the offset applies to the list now on screen.
    if (guide && guide->getCurStep() == kEndOfListStep) m_table->SetOffset({0.0f, 0.0f});
    guidFUNC();
}

stage::Size ActivityQiYuUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size picture = PictureSize(kCellPicture);
    // Only the height follows the window: a picture 200 high gives a cell of 220 at window height
    // 960 and of 440 at 1920, while the width stays the picture's own. An unknown picture gives a
    // cell of size zero.
    return {picture.width, picture.height / kReferenceHeight * Window().height * kCellHeightScale};
}

stage::TableCell* ActivityQiYuUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    if (cell)
        cell->RemoveAllChildren(true);
    else
        cell = stage::TableCell::Create();
    const DataBase* modes = TableByIndex(kModeTable);
    const DBRecord line = modes ? modes->GetRecordByLineNum(static_cast<int>(index)) : DBRecord();
    if (!line) return cell;

    const stage::Size size = tableCellSizeForIndex(table, index);
    const stage::Point centre{0.5f * size.width, 0.5f * size.height};
    const std::string picture = line.GetText(kPictureColumn, "");
    stage::MenuButton* button = ButtonFrom(picture, picture);
    if (!button) {
        GAME_LOG(0, "timed modes: no picture %s", picture.c_str());
        // An empty button stands in for the missing picture, so the steps below still have an
        // object to set up and the rest of the cell is built as usual.
        button = stage::MenuButton::Create();
    }
    // This tag is what onButtonCopyGroup switches on, so the table's first column must hold the
    // mode numbers known there.
    button->SetTag(line.GetInt(kTagColumn, 0));
    button->SetSelectorName("onButtonCopyGroup");
    button->SetHandler([this](stage::Node* sender) { onButtonCopyGroup(sender); });
    button->SetPosition(0, 0);
    // A button scrolled out of the list takes no touch.
    MenuPEx* menu = MenuPEx::create(
        {m_table ? m_table->Position() : stage::Point{}, m_table ? m_table->ViewSize() : stage::Size{}});
    menu->AddChild(button);
    menu->SetPosition(centre);
    cell->AddChild(menu);

    if (stage::Skeleton* glow = stage::Skeleton::Create(kGlowArmature)) {
        glow->PlayIndex(0);
        glow->SetPosition(centre);
        cell->AddChild(glow);
    }

    // Badges go by row position and not by mode tag, so reordering the table's first rows means
    // reordering kCellFlags too.
    if (index < static_cast<std::size_t>(kBadgedCells)) {
        const DataPool* pool = Pool();
        const MessageTipData* tips = pool ? pool->getMessageTipData() : nullptr;
        const std::vector<int> flags = tips ? tips->getBagTipNumVec() : std::vector<int>();
        const int flag = kCellFlags[index];
        // The pool's list may be missing or shorter than expected; the cell then simply gets no
        // badge.
        if (flag < static_cast<int>(flags.size()))
            if (MessageTipView* badge =
                    MessageTipView::create(1, {{size.width - kBadgeInset, kBadgeHeight * size.height}})) {
                badge->setTipNum(0, flags[static_cast<std::size_t>(flag)]);
                cell->AddChild(badge, kBadgeZ);
            }
    }
    return cell;
}

void ActivityQiYuUIView::tableCellTouched(stage::TablePane*, stage::TableCell* cell) {
    // The tap is only logged here, since entering a mode is left to the button inside the cell.
    sys::ConsoleLog("timed modes: cell %d touched", cell ? static_cast<int>(cell->Index()) : -1);
}

void ActivityQiYuUIView::onButtonCopyGroup(stage::Node* sender) {
    Click();
    switch (sender ? sender->Tag() : 0) {
        case kFirstBoss:
            EnterBoss(1);
            break;
        case kArena:
            SendLogicPacket::ASKEnterArena();
            break;
        case kTower:
            SendLogicPacket::ASKStairEnter(0, 0);
            break;
        case kSecondBoss:
            EnterBoss(2);
            break;
        case kTournament:
            SendLogicPacket::askMagniMatchData(static_cast<MagnificentMatchType>(1), 0, 0, 0);
            break;
        case kRuneRaids:
            // The one mode opened by a local event; the other known ones send a request to the
            // server.
            Push(GAME_EVENT_RUNE_SHOW);
            break;
        case kChampionship:
            SendLogicPacket::ASKMasterClientGlobalInfo();
            break;
        default:  // a mode this client does not know: only the click
            break;
    }
}

void ActivityQiYuUIView::onButtonBack(stage::Node*) {
    // The close is raised before the main page's show, so that the hub is asked to leave before
    // the main page is asked to open.
    Push(GAME_EVENT_ACTIVITY_QIYU_CLOSE);
    Push(GAME_EVENT_MAINPAGE_SHOW);
    Click();
}

void ActivityQiYuUIView::guidFUNC() {
    guidelinesLayer::hostGuide(this, kEnterGuideSteps, &ActivityQiYuUIView::onButtonPlayCopyScene, m_guideLayer);
}

void ActivityQiYuUIView::onButtonPlayCopyScene(stage::Node*) {
    const DataPool* pool = Pool();
    const GuideData* guide = pool ? pool->getGuideData() : nullptr;
    // Goes by the current guide step and ignores the sender. Steps 96, 100 and 104 make the same
    // requests as the first boss, arena and tower buttons; with no guide data the value is -1 and
    // nothing is sent.
    switch (guide ? guide->getCurStep() : -1) {
        case 96:
            EnterBoss(1);
            break;
        case 100:
            SendLogicPacket::ASKEnterArena();
            break;
        case 104:
            SendLogicPacket::ASKStairEnter(0, 0);
            break;
        default:
            break;
    }
}

stage::LayoutReader::Factory ActivityQiYuUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(ActivityQiYuUIView::create()); };
}

// --- ActivityQiYuUI -------------------------------------------------------------------------------

ActivityQiYuUI::ActivityQiYuUI() {
    // TakeGuideStep compares a tutorial event's first argument with this name, and CheckMutex
    // reads the group to find the row of exclusion rules.
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

void ActivityQiYuUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_ACTIVITY_QIYU_SHOW, GAME_EVENT_ACTIVITY_QIYU_UPDATA,
                             GAME_EVENT_ACTIVITY_QIYU_CLOSE, GAME_EVNET_GUIDE_SHOW})
        m_careEvents.push_back(id);
}

void ActivityQiYuUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    if (TakeScreenEvent(event, {GAME_EVENT_ACTIVITY_QIYU_SHOW, GAME_EVENT_ACTIVITY_QIYU_UPDATA,
                                GAME_EVENT_ACTIVITY_QIYU_CLOSE}))
        return;
    // Other screens can be named by the same tutorial event, so it is acted on only when it
    // carries this screen's layout name.
    if (event->define->id == GAME_EVNET_GUIDE_SHOW && TakeGuideStep(event)) ShowOrRefresh();
}

void ActivityQiYuUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<ActivityQiYuUIView>(kLayoutFile, kViewClass); });
}

void ActivityQiYuUI::UpData() {
    // CanRefresh has checked that the view exists, and OnCreate builds no other type, which makes
    // the cast valid.
    if (CanRefresh()) static_cast<ActivityQiYuUIView*>(m_view)->onDataUpdate(true);
}
