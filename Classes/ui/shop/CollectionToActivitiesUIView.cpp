// The daily login award: today's panel, the next 29 days, the claim and its pop-up, the tutorial;
// the controller that shows and refreshes it.
#include "shop/CollectionToActivitiesUIView.h"

#include <algorithm>
#include <vector>

#include "CommonPopView.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "LoadPvrCczImage.h"
#include "LoginDayData.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "SendPacket.h"
#include "SoundSystem.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "campaign/CampaignLookups.h"
#include "guidelinesLayer.h"
#include "shop/NewActivityUIView.h"
#include "stage/NineSlice.h"
#include "stage/TablePane.h"

namespace {

using campaignui::Click;
using campaignui::Pool;
using campaignui::Push;
using campaignui::UiText;
using campaignui::Window;

constexpr const char* kSourceFile = "jni/../../Classes/ui/CollectionToActivitiesUIView";
constexpr const char* kFont = activityui::kFont;
constexpr const char* kButtonFrames[] = {"ZV_Public_Btn_Common.png", "ZV_Public_Btn_Common_Sel.png",
                                         "ZV_Public_Btn_Common_Gray.png"};
constexpr float kBoxW = 0.98f, kBoxH = 0.136f;
// Where a day's rewards stand, in shares of the box width: today's panel and a list row.
const std::vector<float> kTodaySet = {0.15f, 0.35f, 0.55f};
const std::vector<float> kRowSet = {0.32f, 0.52f, 0.72f};

constexpr stage::Color3 kOrange{255, 127, 0};
constexpr stage::Color3 kWhite{255, 255, 255};
constexpr stage::Color3 kGreen{0, 255, 0};

stage::TextLabel* Label(const std::string& text, float size, stage::Point at, stage::Point anchor,
                        stage::Color3 colour) {
    stage::TextLabel* label = stage::TextLabel::Create(text, kFont, size);
    label->SetAnchor(anchor);
    label->SetPosition(at);
    label->SetColor(colour);
    return label;
}

DBRecord DayRow(int day) {
    if (!TableByIndex(CollectionToActivitiesUIView::kLoginTable)) {
        GAME_LOG(0, "pDataFile NULL");
        return DBRecord();
    }
    return TableRowByKey(CollectionToActivitiesUIView::kLoginTable, CollectionToActivitiesUIView::DayKey(day));
}

}  // namespace

CollectionToActivitiesUIView::CollectionToActivitiesUIView() {
    TrackAs("CollectionToActivitiesUIView");
}

stage::MenuButton::Handler CollectionToActivitiesUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onbuttonClose") return [this](stage::Node* sender) { onButtonClose(sender); };
    return {};
}

bool CollectionToActivitiesUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    if (name == "titTxt") return assignMember(titTxt, node, "titTxt", f);
    if (name == "todayAward") return assignMember(todayAward, node, "todayAward", f);
    return false;
}

void CollectionToActivitiesUIView::LayoutLoaded() {
    onDataUpdate(false);
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playEnterViewEffect(kEnterSound);
}

void CollectionToActivitiesUIView::onDataUpdate(bool full) {
    if (mMainStatus) mMainStatus->onDataUpdate(full);
    if (mMainNavg) {
        mMainNavg->m_enabled = true;
        mMainNavg->onDataUpdate(full);
    }
    if (full) {
        const DataPool* pool = Pool();
        const LoginDayData* days = pool ? pool->getLoginDayData() : nullptr;
        if (days) {
            m_day = days->getCurDay();
            m_canClaim = days->isCangetAward();
        } else {
            GAME_LOG(0, "LoginDayData NULL");
        }
    }
    if (m_today) m_today->RemoveFromParent(true);
    if (m_table) m_table->RemoveFromParent(true);
    m_today = nullptr;
    m_table = nullptr;
    m_claim = nullptr;

    const stage::Size window = Window();
    m_today = stage::Node::Create();
    m_today->SetAnchor({0.5f, 0.5f});
    m_today->SetPosition(todayAward ? todayAward->Position() : stage::Point{0.5f * window.width, 0.75f * window.height});
    m_today->SetContentSize({kBoxW * window.width, kBoxH * window.height});
    AddChild(m_today.Get());
    showTodayAward(m_day, m_today.Get(), 0);

    m_table = stage::TablePane::Create(this, {kBoxW * window.width, 0.54f * window.height});
    m_table->SetAxis(stage::ScrollAxis::Vertical);
    m_table->SetFillOrder(stage::FillOrder::TopDown);
    m_table->SetPosition(0.01f * window.width, 0.103f * window.height);
    m_table->SetTableListener(this);
    AddChild(m_table.Get(), kListZ);
    m_table->Reload();

    if (titTxt) {
        titTxt->SetFontName(kFont);
        titTxt->SetText(UiText(kTitleText));
    }
    guidFUNC();
}

void CollectionToActivitiesUIView::showTodayAward(int day, stage::Node* node, int listRow) {
    if (!node) return;
    const stage::Size window = Window();
    const float bw = kBoxW * window.width, bh = kBoxH * window.height;
    const std::vector<float>& set = listRow == 0 ? kTodaySet : kRowSet;
    if (const DBRecord row = DayRow(day)) {
        const std::vector<int> ids = activityui::ListOf(row, kIdsColumn);
        const std::vector<int> counts = activityui::ListOf(row, kCountsColumn);
        std::size_t shown = 0;
        // A row draws at most one reward per place, and no more than its shorter list holds.
        for (std::size_t i = 0; i < std::min(ids.size(), counts.size()) && shown < set.size(); ++i)
            if (activityui::AddReward(*node, ids[i], counts[i], {set[shown] * bw, 0.55f * bh}, true)) ++shown;
    }
    if (listRow != 0) return;

    stage::TextLabel* today = Label(UiText(kTodayText), 24, {0.85f * bw, 0.65f * bh}, {0.5f, 1.0f}, kWhite);
    today->SetVAlign(stage::VAlign::Top);
    node->AddChild(today);
    stage::MenuButton* button = stage::MenuButton::CreateFromFrames(kButtonFrames[0], kButtonFrames[1], kButtonFrames[2]);
    if (!button) button = stage::MenuButton::CreateFromFiles(kButtonFrames[0], kButtonFrames[1], kButtonFrames[2]);
    if (!button) {
        GAME_LOG(0, "getAward NULL");
        return;
    }
    stage::Menu* menu = stage::Menu::Create();
    menu->SetPosition(0, 0);
    node->AddChild(menu);
    const stage::Point at{today->Position().x, 0.3f * bh};
    button->SetPosition(at);
    button->SetScale(0.75f);
    button->SetSelectorName("onButtonGetAward");
    button->SetHandler([this](stage::Node* sender) { onButtonGetAward(sender); });
    button->SetEnabled(m_canClaim != 0);
    menu->AddChild(button);
    m_claim = button;
    node->AddChild(Label(UiText(m_canClaim != 0 ? kGetText : kClaimedText), 22, at, {0.5f, 0.5f}, kWhite), 100);
}

stage::Size CollectionToActivitiesUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    return {kBoxW * window.width, kBoxH * window.height};
}

std::size_t CollectionToActivitiesUIView::numberOfCellsInTableView(stage::TablePane*) {
    return kListRows;
}

stage::TableCell* CollectionToActivitiesUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    if (!cell) cell = stage::TableCell::Create();
    cell->RemoveAllChildren(true);
    const stage::Size window = Window();
    const float w = kBoxW * window.width, h = kBoxH * window.height;
    cell->SetContentSize({w, h});
    LoadPvrCczImage* sheets = LoadPvrCczImage::GetSingletonPtr();
    if (stage::NineSlice* back = sheets ? sheets->CreatScale9Sprite("ZV_CommonOneBg.png") : nullptr) {
        back->SetPreferredSize({w, 0.135f * window.height});
        back->SetPosition(0.5f * w, 0.5f * h);
        cell->AddChild(back);
    }
    const int i = static_cast<int>(index);
    const std::string heading = i == 0 ? UiText(kFirstRowText) : TextFormat::Format(UiText(kRowText).c_str(), i + 2);
    stage::TextLabel* head = Label(heading, 26, {0.1f * w, 0.65f * h}, {0.5f, 0.5f}, kGreen);
    cell->AddChild(head);
    cell->AddChild(Label(UiText(kRowSubText), 20, {head->Position().x, head->Position().y - head->ContentSize().height * 1.2f},
                         {0.5f, 0.5f}, kOrange));
    showTodayAward(m_day + 1 + i, cell, 1);
    return cell;
}

void CollectionToActivitiesUIView::tableCellTouched(stage::TablePane*, stage::TableCell* cell) {
    GAME_LOG(1, "cell touched at index: %i", cell ? static_cast<int>(cell->Index()) : -1);
}

void CollectionToActivitiesUIView::onButtonGetAward(stage::Node*) {
    SendLogicPacket::ASKEveryDayLand(0);
    Click();
}

void CollectionToActivitiesUIView::onButtonGetAwardOK(stage::Node*) {
    if (ChildByTag(kPopTag)) RemoveChildByTag(kPopTag);
}

void CollectionToActivitiesUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_COLLECTION_ACTIVITY_CLOSE);
    Push(GAME_EVENT_MAINPAGE_SHOW);
    Click();
}

void CollectionToActivitiesUIView::onTipResult() {
    const DBRecord row = DayRow(m_day);
    if (!row) return;
    if (CommonPopView* pop = CommonPopView::createDialog(activityui::ListOf(row, kIdsColumn),
                                                         activityui::ListOf(row, kCountsColumn), this)) {
        pop->SetTag(kPopTag);
        AddChild(pop, kPopZ);
    }
}

void CollectionToActivitiesUIView::dialogDidClick(int, ModalDialogView* dialog) {
    if (dialog) dialog->closeDialogView();
}

void CollectionToActivitiesUIView::guidFUNC() {
    using Hook = guidelinesLayer::Hook<CollectionToActivitiesUIView>;
    static const Hook kHooks[] = {
        {3, &CollectionToActivitiesUIView::onButtonGetAward},
        {4, &CollectionToActivitiesUIView::onButtonGetAwardOK},
        {5, &CollectionToActivitiesUIView::onButtonClose},
    };
    guidelinesLayer::hostGuide(this, kHooks, m_guide);
}

stage::LayoutReader::Factory CollectionToActivitiesUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(CollectionToActivitiesUIView::create()); };
}

// --- CollectionToActivitiesUI --------------------------------------------------------------------

CollectionToActivitiesUI::CollectionToActivitiesUI() {
    m_layoutName = kGuideName;
    m_mutexGroup = kGroup;
}

void CollectionToActivitiesUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_COLLECTION_ACTIVITY_SHOW, GAME_EVENT_COLLECTION_ACTIVITY_UPDATA,
                             GAME_EVENT_ITEM_BOX_TIP, GAME_EVENT_COLLECTION_ACTIVITY_TIPS, GAME_EVNET_GUIDE_SHOW})
        m_careEvents.push_back(id);
}

void CollectionToActivitiesUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    if (TakeScreenEvent(event, {GAME_EVENT_COLLECTION_ACTIVITY_SHOW, GAME_EVENT_COLLECTION_ACTIVITY_UPDATA}))
        return;
    const int id = event->define->id;
    if (id == GAME_EVENT_ITEM_BOX_TIP && CanRefresh())
        static_cast<CollectionToActivitiesUIView*>(m_view)->onTipResult();
    if (id == GAME_EVNET_GUIDE_SHOW && TakeGuideStep(event)) ShowOrRefresh();
    // GAME_EVENT_COLLECTION_ACTIVITY_TIPS: cared for, nothing to do.
}

void CollectionToActivitiesUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<CollectionToActivitiesUIView>(kLayoutFile, kViewClass); });
}

void CollectionToActivitiesUI::UpData() {
    if (CanRefresh()) static_cast<CollectionToActivitiesUIView*>(m_view)->onDataUpdate(true);
}
