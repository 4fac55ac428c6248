// The task list: binding, the two tabs, the rows of the current list, the claim and the jumps with
// their level gates, and the gain tip.
#include "shop/taskInfoUIView.h"

#include <initializer_list>
#include <utility>

#include "DataPool.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "LoadPvrCczImage.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "MenuEx.h"
#include "NewGoodsData.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "SoundSystem.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "campaign/CampaignLookups.h"
#include "guild/GuildRules.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

using campaignui::Click;
using campaignui::Push;
using campaignui::Tip;
using campaignui::UiText;
using campaignui::Window;

namespace {

// Passed to assignMember with each binding; the code here never opens it as a path.
constexpr const char* kSourceFile = "jni/../../Classes/ui/taskInfoUIView";
constexpr const char* kPanelSoundKey = "taskInfoPanelSound";
constexpr const char* kRowBackground = "ZV_CommonOneBg.png";
constexpr const char* kIconFrame = "ZV_Public_HeroIcon_1.png";
constexpr const char* kSeparator = "ZV_Public_Line_Yellow.png";
// Table size and position are shares of the scale9Sprite panel, whereas the cell sizes below are
// shares of the window. Changing one pair does not rescale the other.
constexpr float kTableWidth = 0.96f, kTableHeight = 0.94f;
constexpr float kTableX = 0.02f, kTableY = 0.04f;
constexpr float kCellWidth = 0.96f, kCellHeight = 0.135f;
constexpr float kIconScale = 0.7f, kButtonScale = 0.85f;
constexpr stage::Color3 kNameColour{50, 220, 50};
constexpr stage::Color3 kCaptionColour{255, 255, 0};
constexpr stage::Color3 kGoldColour{0, 255, 0};
constexpr stage::Color3 kExtraColour{255, 127, 0};
constexpr stage::Color3 kWhite{255, 255, 255};

// Looks up the language text by id and fills it with a single argument, handed to FormatList as a
// list of length one.
std::string Formatted(int textId, const FormatArg& arg) {
    return TextFormat::FormatList(UtilTools::GET_TEXT_FROM_LANG(textId, 1), &arg, 1);
}

// The label is already a child of the cell when it is returned. The pointer is there so that
// buildCell can measure the rendered width and place the next label after it.
stage::TextLabel* RowLabel(stage::Node& cell, const std::string& text, const char* name, float size,
                           stage::Point at, stage::Point anchor, stage::Color3 colour, int z = 0) {
    stage::TextLabel* label = stage::TextLabel::Create(text, taskInfoUIView::kFont, size);
    label->SetName(name);
    label->SetAnchor(anchor);
    label->SetPosition(at);
    label->SetColor(colour);
    cell.AddChild(label, z);
    return label;
}

// Sprite frames are tried first, with image files of the same names as the fallback when the
// frames give no button. Both looks share one grey disabled picture.
stage::MenuButton* RowButton(bool claim) {
    const char* normal = claim ? "ZV_Public_Btn_Common.png" : "ZV_Public_Btn_Com_Yellow.png";
    const char* pressed = claim ? "ZV_Public_Btn_Common_Sel.png" : "ZV_Public_Btn_Com_Yellow_Sel.png";
    const char* disabled = "ZV_Public_Btn_Common_Gray.png";
    stage::MenuButton* button = stage::MenuButton::CreateFromFrames(normal, pressed, disabled);
    return button ? button : stage::MenuButton::CreateFromFiles(normal, pressed, disabled);
}

bool HasGuild() {
    return guildrules::OwnGuild() != nullptr;
}

// Without a player the level counts as 0, so a gate that asks for level 1 or more stays closed.
int PlayerLevel() {
    const PlayerData* player = campaignui::OwnPlayer();
    return player ? player->GetLevel() : 0;
}

}  // namespace

// Maps a task's jump code to a side effect, an event and a gate line by searching the rows in
// order. Code 305, for example, sits in the third row and gives kNoPickedHero,
// GAME_EVENT_HEROTEAMLIST_SHOW and no gate. A code found in no row yields a default Jump.
taskInfoUIView::Jump taskInfoUIView::JumpOf(int code) {
    struct Row {
        std::initializer_list<int> codes;
        Jump jump;
    };
    // The last number in a row is the gate line given to MainNavgView::UnlockLevel; -1 means no
    // level check. Lines count from 0, so the 0 on the adventure row is a real gate.
    static const Row rows[] = {
        {{1, 301, 302}, {kNothing, GAME_EVENT_LEVESCENE_SHOW, -1}},
        {{2, 303, 304}, {kNothing, GAME_EVENT_ADVENTURE_SHOW, 0}},
        {{3, 20, 305, 314}, {kNoPickedHero, GAME_EVENT_HEROTEAMLIST_SHOW, -1}},
        {{4, 5, 306, 307}, {kBrowseEquipment, GAME_EVENT_EQUIP_LIST_SHOW, -1}},
        {{6, 14, 308, 311}, {kNothing, GAME_EVENT_GOODFRIEND_SHOW, -1}},
        {{7, 8, 9, 10, 300}, {kNothing, GAME_EVENT_NIUDAN_SHOW, -1}},
        {{11}, {kTowerRequest, GAME_EVENT_LOSTTOWER_SHOW, 3}},
        {{12, 309}, {kBossKindOne, GAME_EVENT_CONVOY_SHOW, 1}},
        {{13, 310}, {kBossKindTwo, GAME_EVENT_CONVOY_SHOW, 5}},
        {{15}, {kNothing, GAME_EVENT_RANKLIST_SHOW, 2}},
        {{16}, {kNothing, GAME_EVENT_NEWACTIVITY_SHOW, -1}},
        {{17}, {kNothing, GAME_EVENT_CHATMESSAGE_SHOW, -1}},
        {{18, 19, 312, 313}, {kNothing, GAME_EVENT_COMPOSE_SHOW, -1}},
        {{kRuneCode}, {kNothing, GAME_EVENT_RUNE_SHOW, -1}},
    };
    for (const Row& row : rows)
        for (int listed : row.codes)
            if (listed == code) return row.jump;
    return {};
}

taskInfoUIView::taskInfoUIView() {
    TrackAs("taskInfoUIView");
}

taskInfoUIView::~taskInfoUIView() {
    // The table may outlive the view in the release pool; it must not call back.
    if (m_table) {
        m_table->SetSource(nullptr);
        m_table->SetTableListener(nullptr);
    }
}

// Turns a selector name from the layout into a handler bound to this view; an unknown name returns
// an empty handler.
stage::MenuButton::Handler taskInfoUIView::ResolveSelector(const std::string& selector) {
    using Member = void (taskInfoUIView::*)(stage::Node*);
    static const std::pair<const char*, Member> handlers[] = {
        {"onButtonClose", &taskInfoUIView::onButtonClose},
        {"onButtonDaily", &taskInfoUIView::onButtonDaily},
        {"onButtonFaction", &taskInfoUIView::onButtonFaction},
    };
    // The explicit copy `member = member` is needed because C++17 does not let a lambda capture a
    // structured binding directly.
    for (const auto& [name, member] : handlers)
        if (selector == name)
            return [this, member = member](stage::Node* sender) { (this->*member)(sender); };
    return {};
}

// Each name pairs with the field of the same name, so renaming a node in the layout needs the same
// change here. A name that is not listed returns false.
bool taskInfoUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    if (name == "scale9Sprite") return assignMember(scale9Sprite, node, "scale9Sprite", f);
    if (name == "titTxt") return assignMember(titTxt, node, "titTxt", f);
    if (name == "titTxtFaction") return assignMember(titTxtFaction, node, "titTxtFaction", f);
    if (name == "mDailyBtn") return assignMember(mDailyBtn, node, "mDailyBtn", f);
    if (name == "mFactionBtn") return assignMember(mFactionBtn, node, "mFactionBtn", f);
    return false;
}

void taskInfoUIView::LayoutLoaded() {
    // Effects are paused first and the panel's own sound is scheduled for later, so that it does
    // not fall under this pause. The timer captures nothing and fetches the sound system again
    // when it fires.
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->pauseAllEffects(true);
    ScheduleOnce(
        kPanelSoundKey,
        [](float) {
            if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playEffect(kPanelSound, false);
        },
        kPanelSoundDelay);
    const std::pair<stage::TextLabel*, int> captions[] = {{titTxt.Get(), kDailyCaptionText},
                                                          {titTxtFaction.Get(), kGuildCaptionText}};
    for (const auto& [label, id] : captions) {
        if (!label) continue;
        label->SetFontName(kFont);
        label->SetText(UiText(id));
    }
}

// Brings the tab buttons in line with CURRENT_LAYER_TYPE. Both are enabled first, so the one
// disabled by an earlier call becomes clickable again before the current one is disabled.
void taskInfoUIView::resetState() {
    if (mDailyBtn) mDailyBtn->SetEnabled(true);
    if (mFactionBtn) {
        mFactionBtn->SetEnabled(true);
        mFactionBtn->SetVisible(true);
    }
    // This branch returns without a guild check; onDataUpdate has already moved a player without a
    // guild back to the daily tab.
    if (CURRENT_LAYER_TYPE != kDailyTab) {
        // A disabled tab button shows the current tab.
        if (mFactionBtn) mFactionBtn->SetEnabled(false);
        return;
    }
    if (mDailyBtn) mDailyBtn->SetEnabled(false);
    if (HasGuild()) return;
    if (mFactionBtn) mFactionBtn->SetVisible(false);
    if (titTxtFaction) titTxtFaction->SetVisible(false);
}

// Rebuilds the whole screen from the data pool: tab state, both task lists, then a fresh table.
// Switching tabs does not come through here, so the tabs work on the lists gathered by the last
// call.
void taskInfoUIView::onDataUpdate(bool refresh) {
    if (mMainStatus) mMainStatus->onDataUpdate(refresh);
    if (mMainNavg) mMainNavg->m_enabled = true;
    // Has to run before resetState, which reads the tab. Otherwise a player who has left the guild
    // would remain on the guild tab.
    if (CURRENT_LAYER_TYPE == kGuildTab && !HasGuild()) CURRENT_LAYER_TYPE = kDailyTab;
    resetState();
    // The old table is cut off from this view before the lists it draws from are cleared. Setting
    // the pointer to null also matters for the return below when there is no panel: reloadTable
    // then finds no table and does nothing.
    if (m_table) {
        m_table->SetSource(nullptr);
        m_table->SetTableListener(nullptr);
        m_table->RemoveFromParent(true);
        m_table = nullptr;
    }
    m_daily.clear();
    m_guild.clear();
    DataPool* pool = campaignui::Pool();
    // With no pool or no achievement data both lists stay empty, and the table is still created.
    if (AchievementData* achievements = pool ? pool->getAchievementData() : nullptr) {
        const std::pair<int, std::vector<Task>*> groups[] = {{kDailyGroup, &m_daily}, {kGuildGroup, &m_guild}};
        for (const auto& [group, list] : groups)
            for (const Achieve* achieve : achievements->getAchievesWithGroup(group))
                if (achieve)
                    list->push_back({achieve->getId(), achieve->getState(), achieve->getProgress(), achieve->getRow()});
    }
    if (!scale9Sprite) return;
    const stage::Size panel = scale9Sprite->ContentSize();
    m_table = stage::TablePane::Create(this, {kTableWidth * panel.width, kTableHeight * panel.height});
    m_table->SetName("taskTable");
    m_table->SetAxis(stage::ScrollAxis::Vertical);
    m_table->SetFillOrder(stage::FillOrder::TopDown);
    m_table->SetTableListener(this);
    m_table->SetPosition(kTableX * panel.width, kTableY * panel.height);
    m_table->Reload();
    scale9Sprite->AddChild(m_table.Get());
}

void taskInfoUIView::reloadTable() {
    if (m_table) m_table->Reload();
}

std::size_t taskInfoUIView::numberOfCellsInTableView(stage::TablePane*) {
    return currentList().size();
}

// Must use the same formula as buildCell, which lays out its contents for this size. In a 1000 by
// 600 window a cell is 960 by 81.
stage::Size taskInfoUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    return {kCellWidth * window.width, kCellHeight * window.height};
}

// A dequeued cell still carries the row it showed before, so its children are removed before it is
// filled again. An index past the end of the list gives an empty cell.
stage::TableCell* taskInfoUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table->DequeueCell();
    if (!cell) cell = stage::TableCell::Create();
    cell->RemoveAllChildren(true);
    const std::vector<Task>& list = currentList();
    if (index < list.size()) buildCell(*cell, list[index]);
    return cell;
}

// Lays out one row in cell coordinates, mixing shares of the window with shares of the cell. For a
// 1000 by 600 window the cell is 960 by 81: the icon centre lies at x = 480 - 350 = 130, the texts
// start at x = 480 - 260 = 220 and the separator is at y = 54.
void taskInfoUIView::buildCell(stage::TableCell& cell, const Task& task) {
    const stage::Size window = Window();
    const float w = kCellWidth * window.width;
    const float h = kCellHeight * window.height;
    const stage::Point c{0.5f * w, 0.5f * h};
    const DBRecord& row = task.row;

    if (stage::NineSlice* background = LoadPvrCczImage::GetSingleton()->CreatScale9Sprite(kRowBackground)) {
        background->SetPreferredSize({w, h});
        background->SetPosition(c);
        cell.AddChild(background);
    }
    const stage::Point iconAt{c.x - 0.35f * window.width, c.y};
    // The frame gets z 9 so that it covers the edges of the icon, which is added later at the same
    // point.
    if (stage::Sprite* frame = campaignui::SpriteFrom(kIconFrame)) {
        frame->SetPosition(iconAt);
        frame->SetScale(kIconScale);
        cell.AddChild(frame, 9);
    }
    // A picture that cannot be made is logged, and the rest of the row is still built.
    if (stage::Sprite* icon = campaignui::SpriteFrom(std::string(row.GetText(kIconCol, "")))) {
        icon->SetName("taskIcon");
        icon->SetPosition(iconAt);
        icon->SetScale(kIconScale);
        cell.AddChild(icon);
    } else {
        GAME_LOG(0, "sceneIcon");
    }
    const float nameX = c.x - 0.26f * window.width;
    RowLabel(cell, std::string(row.GetText(kNameCol, "")), "taskName", 22.0f, {nameX, 0.8f * h}, {0.0f, 0.5f},
             kNameColour, 10);
    const float separatorY = 2.0f / 3.0f * h;
    if (stage::Sprite* separator = campaignui::SpriteFrom(kSeparator)) {
        separator->SetPosition(0.5f * w, separatorY);
        cell.AddChild(separator);
    }
    stage::TextLabel* caption =
        RowLabel(cell, UiText(kRewardText), "rewardCaption", 18.0f, {nameX, h / 5.0f}, {0.0f, 0.5f}, kCaptionColour);
    // The reward line flows from left to right, each part starting 10 units after the measured end
    // of the previous one. With texts from 220, a caption 60 wide puts the gold at 290, and gold
    // 80 wide puts the extra at 380.
    const float goldX = nameX + caption->ContentSize().width + 10.0f;
    stage::TextLabel* gold = RowLabel(cell, Formatted(kGoldText, row.GetInt(kGoldCol, 0)), "gold", 18.0f,
                                      {goldX, h / 5.0f}, {0.0f, 0.5f}, kGoldColour);
    // The table value is multiplied by ten for display, so 3 shows as 30. Zero or a negative value
    // leaves the label out.
    const int extra = row.GetInt(kExtraCol, 0);
    if (extra > 0)
        RowLabel(cell, Formatted(kExtraText, extra * 10), "extra", 18.0f,
                 {goldX + gold->ContentSize().width + 10.0f, h / 5.0f}, {0.0f, 0.5f}, kExtraColour);
    RowLabel(cell, std::string(row.GetText(kDescCol, "")), "description", 20.0f, {nameX, 0.5f * h}, {0.0f, 0.5f},
             kWhite);
    // Created at the origin because its place depends on its own size. The anchor is the right
    // edge, set half a label width in from the cell's right side: a label 60 by 20 in a 960 by 81
    // cell goes to x = 930, y = 61.
    stage::TextLabel* progress =
        RowLabel(cell, TextFormat::Format("%d/%d", task.progress, row.GetInt(kTargetCol, 0)), "progress", 20.0f,
                 {0.0f, 0.0f}, {1.0f, 0.5f}, kWhite);
    const stage::Size progressSize = progress->ContentSize();
    progress->SetPosition(w - 0.5f * progressSize.width, h - progressSize.height);

    // Decides both the button's pictures and its caption. The click handler looks the state up
    // again instead of relying on this value.
    const bool claim = task.state == kDone;
    stage::MenuButton* button = RowButton(claim);
    button->SetName("taskButton");
    button->SetScale(kButtonScale);
    button->SetPosition(0.0f, 0.0f);
    const int code = row.GetInt(kJumpCol, 0);
    button->SetTag(code);
    // Id and code are copied into the handler because `task` refers to a list element, and
    // onDataUpdate clears those lists while a handler may still exist.
    const int id = task.id;
    button->SetHandler([this, id, code](stage::Node*) { onButtonItemOKCallback(id, code); });
    MenuEx* menu = MenuEx::create(kButtonPriority);
    // Places the button's centre so that its scaled top edge is 10 below the separator. With a
    // height of 60 the scaled height is 51, so y = 54 - 25.5 - 10 = 18.5. The caption uses the
    // same point.
    const stage::Point menuAt{5.0f / 6.0f * w,
                              separatorY - 0.5f * button->ContentSize().height * kButtonScale - 10.0f};
    menu->SetPosition(menuAt);
    menu->AddChild(button);
    cell.AddChild(menu);
    RowLabel(cell, UiText(claim ? kClaimText : kGoText), "taskCaption", 24.0f, menuAt, {0.5f, 0.5f}, kWhite);
}

// A finished task is claimed; any other follows its jump code. The task is searched by id in both
// lists, and an id no longer in either is treated as unfinished and goes on to the jump.
void taskInfoUIView::onButtonItemOKCallback(int achievementId, int code) {
    const Task* task = nullptr;
    for (const std::vector<Task>* list : {&m_daily, &m_guild})
        for (const Task& shown : *list)
            if (shown.id == achievementId) task = &shown;
    if (task && task->state == kDone) {
        // Only the request goes out here. The row keeps its state until onDataUpdate reads the
        // achievements again.
        SendLogicPacket::RequestAchievement(achievementId, kClaim);
        Click();
        return;
    }
    // Handled ahead of the jump table because its gate is the fixed kRuneLevel, not an unlock line
    // from MainNavgView.
    if (code == kRuneCode) {
        if (PlayerLevel() < kRuneLevel) {
            Tip(Formatted(kLockedText, kRuneLevel));  // soundless
            return;
        }
        Push(GAME_EVENT_RUNE_SHOW);
        Click();
        return;
    }
    const Jump jump = JumpOf(code);
    DataPool* pool = campaignui::Pool();
    // These pool fields are written before the event is pushed, so they are in place for whatever
    // handles it.
    switch (jump.effect) {
        case kNoPickedHero:
            if (pool) pool->pickHero = nullptr;
            break;
        case kBrowseEquipment:
            if (pool) pool->equipListType = 0;
            break;
        case kBossKindOne:
            if (pool) pool->bossKind = 1;
            break;
        case kBossKindTwo:
            if (pool) pool->bossKind = 2;
            break;
        default:
            break;  // the tower's request waits for its gate
    }
    // A level equal to the unlock level passes: with a gate at 20, level 19 gets the tip and level
    // 20 goes on. kGateFallback is handed to the lookup along with the line.
    if (jump.gateLine >= 0) {
        const int level = MainNavgView::UnlockLevel(jump.gateLine, kGateFallback);
        if (PlayerLevel() < level) {
            Tip(Formatted(kLockedText, level));
            Click();
            return;
        }
    }
    // Sent only past the gate: its answer opens the tower.
    if (jump.effect == kTowerRequest) SendLogicPacket::ASKStairEnter(0, 0);
    if (jump.event >= 0) Push(jump.event);
    Click();
}

// Shows the amount of the last gain in the list, so with three gains the entry at index 2. The
// amount is read before the gains are released.
void taskInfoUIView::onTip() {
    DataPool* pool = campaignui::Pool();
    NewGoodsData* gains = pool ? pool->getNewGoodsData() : nullptr;
    if (!gains) return;
    Tip(Formatted(kGainText, gains->getUseItem(gains->getCount() - 1).m_count));
    gains->Release();
}

void taskInfoUIView::tableCellTouched(stage::TablePane*, stage::TableCell* cell) {
    if (cell) GAME_LOG(1, "cell touched at index: %i", static_cast<int>(cell->Index()));
}

void taskInfoUIView::dialogDidClick(int, ModalDialogView*) {}

// The close event is pushed ahead of the one that shows the main page.
void taskInfoUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_TASKINFO_CLOSE);
    Push(GAME_EVENT_MAINPAGE_SHOW);
}

// The tab has to be set first, since resetState reads it to choose which button to disable. The
// reload then asks for the row count and cells again, without reading the data pool.
void taskInfoUIView::onButtonDaily(stage::Node*) {
    CURRENT_LAYER_TYPE = kDailyTab;
    resetState();
    reloadTable();
    Click();
}

void taskInfoUIView::onButtonFaction(stage::Node*) {
    CURRENT_LAYER_TYPE = kGuildTab;
    resetState();
    reloadTable();
    Click();
}

// The cast gives the lambda the return type stage::Node* that the factory hands out, in place of
// the concrete view type.
stage::LayoutReader::Factory taskInfoUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(taskInfoUIView::create()); };
}

// --- taskInfoUI ------------------------------------------------------------------------------------

taskInfoUI::taskInfoUI() {
    m_mutexGroup = kGroup;
}

// Lists the ids that OnGameEvent handles; a new case there needs its id here as well.
void taskInfoUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_TASKINFO_SHOW, GAME_EVENT_TASKINFO_UPDATA, GAME_EVENT_TASKINFO_CLOSE,
                             GAME_EVENT_ITEM_BOX_TIP})
        m_careEvents.push_back(id);
}

// The item box tip is taken out first because it is not one of the show, update and close events
// passed on to TakeScreenEvent. An event without a definition is ignored.
void taskInfoUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    if (event->define->id == GAME_EVENT_ITEM_BOX_TIP) {
        onTip();
        return;
    }
    TakeScreenEvent(event, {GAME_EVENT_TASKINFO_SHOW, GAME_EVENT_TASKINFO_UPDATA, GAME_EVENT_TASKINFO_CLOSE});
}

void taskInfoUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<taskInfoUIView>(kLayoutFile, kViewClass); });
}

// The cast relies on OnCreate having built the view as a taskInfoUIView, and CanRefresh is checked
// before m_view is touched.
void taskInfoUI::UpData() {
    if (CanRefresh()) static_cast<taskInfoUIView*>(m_view)->onDataUpdate(true);
}

void taskInfoUI::onTip() {
    if (CanRefresh()) static_cast<taskInfoUIView*>(m_view)->onTip();
}
