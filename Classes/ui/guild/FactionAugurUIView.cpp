// The divination board: binding, the state the server reports, the task's row and the four buttons.
#include "guild/FactionAugurUIView.h"

#include <utility>

#include "DBRecord.h"
#include "DataBase.h"
#include "EventSystem.h"
#include "FactionPoolData.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "Guild/FactionBaseData.h"
#include "GoodsSlots.h"
#include "SendPacket.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "campaign/CampaignLookups.h"
#include "guild/GuildRules.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

using campaignui::Click;
using campaignui::Push;
using campaignui::UiText;

namespace {

// Draws the guild divination board from the guild store and turns its buttons into server
// requests. Nodes and handlers are bound by name, LayoutLoaded writes the fixed captions, and
// OnEnter asks the server for the state and posts an update event. That event reaches the
// controller, which opens the redraw gate and runs onDataUpdate if the screen can refresh. No
// button handler changes the board itself, so what the player sees follows a press only when an
// update event arrives.
constexpr const char* kSourceFile = "jni/../../Classes/ui/FactionAugurUIView";

// The list goes to the formatter with its length, so the 2 must match the size of the array.
std::string Formatted(int textId, const FormatArg& a, const FormatArg& b) {
    const FormatArg args[] = {a, b};
    return TextFormat::FormatList(UtilTools::GET_TEXT_FROM_LANG(textId, 1), args, 2);
}

std::string Formatted(int textId, const FormatArg& a) {
    return TextFormat::FormatList(UtilTools::GET_TEXT_FROM_LANG(textId, 1), &a, 1);
}

// From the loaded frames when present, else the picture file.
bool ShowPicture(stage::Sprite& sprite, const std::string& name) {
    // False means that neither source had the picture; showTask then hides the reward icon.
    return sprite.SetFrameByName(name) || sprite.SetFile(name);
}

void ShowNode(stage::Node* node, bool visible) {
    if (node) node->SetVisible(visible);
}

}  // namespace

FactionAugurUIView::FactionAugurUIView() {
    TrackAs("FactionAugurUIView");
}

stage::MenuButton::Handler FactionAugurUIView::ResolveSelector(const std::string& selector) {
    using Member = void (FactionAugurUIView::*)(stage::Node*);
    // The table holds only member pointers and no view, so one static copy serves all views; the
    // lambda below adds the view.
    static const std::pair<const char*, Member> handlers[] = {
        {"onButtonAugur", &FactionAugurUIView::onButtonAugur},
        {"onButtonRefresh", &FactionAugurUIView::onButtonRefresh},
        {"onButtonSubmit", &FactionAugurUIView::onButtonSubmit},
        {"onButtonRewardDay", &FactionAugurUIView::onButtonRewardDay},
        {"onButtonClose", &FactionAugurUIView::onButtonClose},
    };
    for (const auto& [name, member] : handlers)
        if (selector == name)
            return [this, member = member](stage::Node* sender) { (this->*member)(sender); };
    return {};
}

bool FactionAugurUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    // This table holds the addresses of this view's own members, so unlike the handler table it
    // can't be static.
    const std::pair<const char*, stage::Ptr<stage::TextLabel>*> labels[] = {
        {"m_titleLB", &m_titleLB},       {"m_countAllLB", &m_countAllLB},   {"m_rewardDayLB", &m_rewardDayLB},
        {"m_augurLB", &m_augurLB},       {"m_refreshLB", &m_refreshLB},     {"m_nameLB", &m_nameLB},
        {"m_targLB", &m_targLB},         {"m_descLB", &m_descLB},           {"m_rewaLB", &m_rewaLB},
        {"m_submitLB", &m_submitLB},     {"m_refPriceLB", &m_refPriceLB},   {"m_takeRewardLB", &m_takeRewardLB},
        {"m_rewaCountLB", &m_rewaCountLB}, {"m_progLB", &m_progLB},         {"m_countLB", &m_countLB},
    };
    for (const auto& [key, member] : labels)
        if (name == key) return assignMember(*member, node, key, f);
    const std::pair<const char*, stage::Ptr<stage::MenuButton>*> buttons[] = {
        {"m_rewardDayBtn", &m_rewardDayBtn}, {"m_augurBtn", &m_augurBtn}, {"m_submitBtn", &m_submitBtn}};
    for (const auto& [key, member] : buttons)
        if (name == key) return assignMember(*member, node, key, f);
    if (name == "m_taskNode") return assignMember(m_taskNode, node, "m_taskNode", f);
    if (name == "m_starNode") return assignMember(m_starNode, node, "m_starNode", f);
    if (name == "m_iconSP") return assignMember(m_iconSP, node, "m_iconSP", f);
    if (name == "m_frameSP") return assignMember(m_frameSP, node, "m_frameSP", f);
    return false;
}

void FactionAugurUIView::LayoutLoaded() {
    const std::pair<stage::TextLabel*, std::string> captions[] = {
        {m_titleLB.Get(), UiText(kTitleText)},     {m_augurLB.Get(), UiText(kAugurText)},
        {m_refreshLB.Get(), UiText(kRefreshText)}, {m_targLB.Get(), UiText(kTargetText)},
        {m_rewaLB.Get(), UiText(kRewardText)},     {m_submitLB.Get(), UiText(kSubmitText)},
        {m_refPriceLB.Get(), TextFormat::Format("%d", kRedrawPrice)},
        {m_takeRewardLB.Get(), UiText(kTakeText)},
    };
    for (const auto& [label, text] : captions)
        if (label) label->SetText(text);
    // These are all the labels the view binds, including those whose text comes later from
    // onDataUpdate or showTask.
    for (stage::TextLabel* label :
         {m_titleLB.Get(), m_countAllLB.Get(), m_rewardDayLB.Get(), m_augurLB.Get(), m_refreshLB.Get(), m_nameLB.Get(),
          m_targLB.Get(), m_descLB.Get(), m_rewaLB.Get(), m_submitLB.Get(), m_refPriceLB.Get(), m_takeRewardLB.Get(),
          m_rewaCountLB.Get(), m_progLB.Get(), m_countLB.Get()})
        if (label) label->SetFontName(kFont);
}

void FactionAugurUIView::OnEnter() {
    BaseView::OnEnter();
    SendLogicPacket::ASKFactionAugurInfo();
    // Posting the event instead of calling onDataUpdate keeps the controller's refresh check in
    // the path.
    Push(GAME_EVENT_FACTION_AUGUR_UPDATE);
}

// Redraws the board from the stored values. The task state picks one of three looks: 0 or 3 offers
// a draw, 1 shows the task without the submit button, and any other value shows the task with it.
void FactionAugurUIView::onDataUpdate(bool refresh) {
    if (!refresh) return;
    const FactionPoolData* guilds = guildrules::Guilds();
    // Without a guild store each value reads as 0, so the board falls into state 0 and offers a
    // draw.
    const auto value = [guilds](int index) { return guilds ? guilds->getAugury(index) : 0; };
    const DBRecord limits = TableRowByKey(kFactionTable, kLimitsRow);
    const FactionBaseData* guild = guildrules::OwnGuild();
    const int level = guild ? guild->m_level : 0;
    if (m_countAllLB) m_countAllLB->SetText(Formatted(kDrawsText, value(kDraws), limits.GetInt(kDrawLimitCol, 0)));
    // The reward grows by 5 for each guild level above the first and by 1 for each task done:
    // level 4 with 3 tasks gives 5 * 3 + 3 = 18.
    if (m_rewardDayLB) m_rewardDayLB->SetText(Formatted(kDailyText, kDailyPerLevel * (level - 1) + value(kTasksDone)));
    if (m_countLB) m_countLB->SetText(Formatted(kDoneText, value(kTasksDone), limits.GetInt(kTaskLimitCol, 0)));
    if (m_rewardDayBtn) m_rewardDayBtn->SetEnabled(value(kDailyReward) > 0);

    // All nodes that depend on the state are hidden first, so each branch below only shows its own
    // and nothing stays from the state before.
    for (stage::Node* node : {static_cast<stage::Node*>(m_augurLB.Get()), static_cast<stage::Node*>(m_augurBtn.Get()),
                              static_cast<stage::Node*>(m_submitLB.Get()), static_cast<stage::Node*>(m_submitBtn.Get()),
                              m_taskNode.Get()})
        ShowNode(node, false);
    const int state = value(kTaskState);
    if (state == 0 || state == 3) {
        ShowNode(m_augurLB.Get(), true);
        ShowNode(m_augurBtn.Get(), true);
        return;
    }
    ShowNode(m_taskNode.Get(), true);
    if (state != 1) {
        ShowNode(m_submitLB.Get(), true);
        ShowNode(m_submitBtn.Get(), true);
    }
    showTask(value(kTaskId), value(kProgress));
}

// Scans the task table for the row, then fills the panel from its columns. A missing table or row
// ends the method before any node is touched.
void FactionAugurUIView::showTask(int taskId, int progress) {
    const DataBase* tasks = TableByIndex(kTaskTable);
    if (!tasks) return;
    DBRecord row;
    // The task id is compared with column 1 of each row, not with the key used to fetch it. The id
    // 0 is ruled out, so a row that reads 0 there can't match a task id of 0. The scan ends at the
    // first match.
    for (int key = 0; key < tasks->GetRecordsNum() && !row; ++key) {
        const DBRecord candidate = tasks->GetRecordByIndexKey(key);
        const int id = candidate.GetInt(1, 0);
        if (candidate && id != 0 && id == taskId) row = candidate;
    }
    if (!row) {
        GAME_LOG(0, "guild task %d has no row", taskId);
        return;
    }
    if (m_nameLB) m_nameLB->SetText(std::string(row.GetText(5, "")));
    if (m_descLB) m_descLB->SetText(std::string(row.GetText(6, "")));
    // Column 7 is the key of the reward item, whose own row gives the picture name in column 3 and
    // the value that picks the frame in column 21.
    const DBRecord item = TableRowByKey(kItemTable, row.GetInt(7, 0));
    const std::string image = item ? std::string(item.GetText(3, "")) : std::string();
    // Without the reward item's row or picture the board shows no reward picture.
    if (m_iconSP) m_iconSP->SetVisible(!image.empty() && ShowPicture(*m_iconSP, image));
    if (m_frameSP) ShowPicture(*m_frameSP, GoodsSlots::FrameOf(item.GetInt(21, 0)));
    if (m_rewaCountLB) m_rewaCountLB->SetText(TextFormat::Format("X %d", row.GetInt(8, 0)));
    if (m_starNode) {
        // The stars of the task shown before go first; otherwise each refresh would add new ones
        // on top of them.
        m_starNode->RemoveAllChildren(true);
        GameHelper::addStarToHeroOrItem(m_starNode.Get(), {0.0f, 0.0f}, row.GetInt(9, 0), 0);
    }
    if (m_progLB) m_progLB->SetText(Formatted(kProgressText, progress, row.GetInt(4, 0)));
}

// The argument tells the two draws apart: 1 is the free draw, 2 in onButtonRefresh the paid one.
// Only the paid one passes a gate.
void FactionAugurUIView::onButtonAugur(stage::Node*) {
    SendLogicPacket::ASKFactionAugur(1);
    Click();
}

void FactionAugurUIView::onButtonRefresh(stage::Node*) {
    // A press on a closed gate is dropped whole, before the request and before Click. The update
    // event opens the gate again.
    if (!m_redrawGate.Pass()) return;
    SendLogicPacket::ASKFactionAugur(2);
    Click();
}

// Submitting and the daily reward share one request: 1 hands in the task, 2 in onButtonRewardDay
// takes the reward.
void FactionAugurUIView::onButtonSubmit(stage::Node*) {
    SendLogicPacket::ASKTakeFactionAugur(1);
    Click();
}

void FactionAugurUIView::onButtonRewardDay(stage::Node*) {
    SendLogicPacket::ASKTakeFactionAugur(2);
    Click();
}

void FactionAugurUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_FACTION_AUGUR_CLOSE);
    Click();
}

stage::LayoutReader::Factory FactionAugurUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(FactionAugurUIView::create()); };
}

// --- FactionAugurUI --------------------------------------------------------------------------------

FactionAugurUI::FactionAugurUI() {
    m_layoutName = kGuideName;
    m_mutexGroup = kGroup;
}

void FactionAugurUI::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_FACTION_AUGUR_SHOW);
    m_careEvents.push_back(GAME_EVENT_FACTION_AUGUR_UPDATE);
    m_careEvents.push_back(GAME_EVENT_FACTION_AUGUR_CLOSE);
}

void FactionAugurUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    if (event->define->id == GAME_EVENT_FACTION_AUGUR_UPDATE) {
        // The draw's answer frees the held new draw also while another screen is in front.
        if (auto* view = dynamic_cast<FactionAugurUIView*>(m_view)) view->redrawGate().Open();
        UpdateData();
        return;
    }
    // The update slot is kNoEvent because that event was handled above, where the gate opens
    // before CanRefresh can stop the work.
    TakeScreenEvent(event, {GAME_EVENT_FACTION_AUGUR_SHOW, kNoEvent, GAME_EVENT_FACTION_AUGUR_CLOSE});
}

void FactionAugurUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<FactionAugurUIView>(kLayoutFile, kViewClass); });
}

void FactionAugurUI::UpdateData() {
    if (CanRefresh()) static_cast<FactionAugurUIView*>(m_view)->onDataUpdate(true);
}
