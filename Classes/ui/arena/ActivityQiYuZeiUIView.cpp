// The daily sign-in page: texts and armature, the stamps and buttons from the sign-in state, the
// sign and box requests and their answers; the controller that shows and refreshes it.
#include "arena/ActivityQiYuZeiUIView.h"

#include <algorithm>

#include "CommonPopView.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "Item.h"
#include "LoadPvrCczImage.h"
#include "LoginDayData.h"
#include "MainNavgView.h"
#include "ModalDialogView.h"
#include "ObjectManager.h"
#include "SendPacket.h"
#include "SoundSystem.h"
#include "TableRow.h"
#include "campaign/CampaignLookups.h"
#include "stage/Actions.h"
#include "stage/Skeleton.h"

namespace {

using campaignui::Click;
using campaignui::Objects;
using campaignui::Pool;
using campaignui::Push;
using campaignui::UiText;
using campaignui::Window;

// The page never changes its own sign-in state: a press sends a request, and what is drawn is read
// back from the pool's LoginDayData. Loading the layout runs initUI once, which fills the fixed
// texts, hides the stamps and starts the armature; onDataUpdate then lays the current state over
// that. An answer reaches onTip through the controller's event handler, and onTip picks the amount
// dialog or the item pop-up. Pool, singletons and bound layout members are tested for null before
// use, so a missing one skips its own part of the page.
constexpr const char* kSourceFile = "jni/../../Classes/ui/ActivityQiYuZeiUIView";

// Looked up afresh for each use and null when there is no pool, so callers test the result instead
// of keeping it.
const LoginDayData* Days() {
    const DataPool* pool = Pool();
    return pool ? pool->getLoginDayData() : nullptr;
}

void SetText(stage::TextLabel* label, const std::string& text) {
    if (!label) return;
    label->SetFontName(ActivityQiYuZeiUIView::kFont);
    label->SetText(text);
}

}  // namespace

// --- ActivityQiYuZeiUIView ------------------------------------------------------------------------

ActivityQiYuZeiUIView::ActivityQiYuZeiUIView() {
    // The armature file is registered in the constructor because initUI, which runs later from
    // LayoutLoaded, creates the skeleton by name.
    TrackAs("ActivityQiYuZeiUIView");
    if (LoadPvrCczImage* sheets = LoadPvrCczImage::GetSingletonPtr()) sheets->LoadArmature(kArmatureFile);
}

stage::MenuButton::Handler ActivityQiYuZeiUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onbuttonClose") return [this](stage::Node* sender) { onButtonClose(sender); };
    if (selector == "onButtonEveryQiandao") return [this](stage::Node* sender) { onButtonEveryQiandao(sender); };
    if (selector == "onButtonGetAward") return [this](stage::Node* sender) { onButtonGetAward(sender); };
    if (selector == "buyTimes") return [this](stage::Node* sender) { onButtonRule(sender); };
    if (selector == "oneTiao") return [this](stage::Node* sender) { onButtonCloseRule(sender); };
    if (selector == "thrBtn") return [this](stage::Node* sender) { onButtonJoin(sender); };
    // An empty handler tells the caller that the selector is not one of this page's.
    return {};
}

bool ActivityQiYuZeiUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    if (name == "titTxt") return assignMember(m_titTxt, node, "titTxt", f);
    if (name == "btnQianTxt") return assignMember(m_btnQianTxt, node, "btnQianTxt", f);
    if (name == "decTxt") return assignMember(m_decTxt, node, "decTxt", f);
    if (name == "btnQiandao") return assignMember(m_btnQiandao, node, "btnQiandao", f);
    if (name == "btnGetAward") return assignMember(m_btnGetAward, node, "btnGetAward", f);
    if (name == "effNode") return assignMember(m_effNode, node, "effNode", f);
    if (name == "btnRuleTxt") return assignMember(m_btnRuleTxt, node, "btnRuleTxt", f);
    if (name == "btnjoinTxt") return assignMember(m_btnjoinTxt, node, "btnjoinTxt", f);
    if (name == "ruleTitTxt") return assignMember(m_ruleTitTxt, node, "ruleTitTxt", f);
    // Indexed names count from 0, so dayEvery0 to dayEvery4 and Point0 to Point4 fill the two
    // arrays. The names must match the layout exactly; one that matches nothing falls through to
    // false.
    for (int i = 0; i < kDays; ++i) {
        const std::string index = std::to_string(i);
        if (name == "dayEvery" + index) return assignMember(m_dayEvery[i], node, name.c_str(), f);
        if (name == "Point" + index) return assignMember(m_point[i], node, name.c_str(), f);
    }
    for (int i = 0; i < kRuleLines; ++i)
        if (name == "ruleDec" + std::to_string(i)) return assignMember(m_ruleDec[i], node, name.c_str(), f);
    return false;
}

void ActivityQiYuZeiUIView::LayoutLoaded() {
    initUI();
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) {
        // The stop has to come before the play, or it would cut off the panel sound as well.
        sound->stopAllEffects();
        sound->playEffect(kPanelSound);  // silent while sound effects are off
    }
}

void ActivityQiYuZeiUIView::initUI() {
    for (int i = 0; i < kDays; ++i) {
        // All stamps start hidden, since onDataUpdate only ever turns them on.
        if (m_point[i]) m_point[i]->SetVisible(false);
        // The day texts are consecutive ids: i from 0 to 4 gives 13802 to 13806, and 13807 is
        // already the description. A sixth day would need its own text range.
        SetText(m_dayEvery[i].Get(), UiText(kDayText + i));
    }
    SetText(m_titTxt.Get(), UiText(kTitleText));
    SetText(m_btnQianTxt.Get(), UiText(kSignText));
    if (m_decTxt) m_decTxt->SetFontSize(kDescSize);
    SetText(m_decTxt.Get(), UiText(kDescText));

    stage::Skeleton* armature = stage::Skeleton::Create(kArmature);
    if (!armature) {
        GAME_LOG(0, "sign-in: no armature %s", kArmature);
        return;
    }
    armature->SetScale(kArmatureScale);
    armature->PlayIndex(0);
    const stage::Size window = Window();
    // Half the window in each direction, taken as a position inside m_effNode, because the
    // armature becomes that node's child.
    armature->SetPosition(0.5f * window.width, 0.5f * window.height);
    if (m_effNode) m_effNode->AddChild(armature);
}

// With refresh false only the navigation bar is told and disabled; stamps and buttons keep their
// look. With true the bar is enabled even if there is no sign-in data to draw.
void ActivityQiYuZeiUIView::onDataUpdate(bool refresh) {
    if (mMainNavg) {
        mMainNavg->onDataUpdate(refresh);
        mMainNavg->m_enabled = refresh;
    }
    if (!refresh) return;
    const LoginDayData* days = Days();
    if (!days) return;

    // The cap keeps the index inside m_point: 3 signed days show stamps 0 to 2, and 7 would still
    // show just the five. Zero or less shows none.
    const int stamps = std::min(days->getQianDay(), kDays);
    for (int i = 0; i < stamps; ++i)
        if (m_point[i]) m_point[i]->SetVisible(true);
    if (m_btnQiandao) m_btnQiandao->SetEnabled(days->isQian() != 0);
    if (m_btnGetAward) {
        // The old bob is stopped first because this runs on every refresh; otherwise each one
        // would add another endless action to the same button. A box that is not ready thus also
        // loses its bob here. One cycle is 10 up and 10 down, 1.1 seconds in all.
        m_btnGetAward->StopAllActions();
        if (days->isQianBox() != 0)
            m_btnGetAward->RunAction(stage::act::Forever(stage::act::Sequence(
                {stage::act::MoveBy(kBobSeconds, {0.0f, kBobHeight}),
                 stage::act::MoveBy(kBobSeconds, {0.0f, -kBobHeight})})));
        m_btnGetAward->SetColor({255, 255, 255});
    }
}

void ActivityQiYuZeiUIView::onTip() {
    const LoginDayData* days = Days();
    if (!days) return;
    // The table is keyed by signed days starting at 1, so a count of 0 reads row 1.
    const int key = std::max(days->getQianDay(), 1);
    const DBRecord row = TableRowByKey(kSignTable, key);
    if (!row) {
        GAME_LOG(0, "sign-in: no row %d in table %d; the answer shows nothing", key, kSignTable);
        return;
    }

    // Any kind but kItemAnswer is shown as an amount from the row's column 3, in a confirm dialog
    // that reports back to dialogDidClick.
    if (days->getMtype() != kItemAnswer) {
        const std::string content = UiText(kAmountText) + std::to_string(row.GetInt(kAmountColumn, 0)) + "\n" +
                                    UiText(kAmountTailText);
        if (ModalDialogView* dialog = ModalDialogView::createDialog(content, UiText(kDialogTitleText), this,
                                                                    DIALOG_MODEL_CONFIRM, false)) {
            dialog->SetTag(kDialogTag);
            AddChild(dialog, kDialogZ);
        }
        return;
    }

    const int id = days->getTableid();
    Item* item = nullptr;
    if (ObjectManager* objects = Objects(); objects && id > 0) {
        const auto tableId = static_cast<unsigned>(id);
        // The id alone does not say which container the item belongs to, so common is tried first,
        // then equipment, and an item is created only when both find nothing. An id of 0 or less
        // skips the search and ends in the log line.
        item = objects->FindFakeItem(tableId, ObjectManager::common);
        if (!item) item = objects->FindFakeItem(tableId, ObjectManager::equipment);
        if (!item) item = objects->CreateItem(id, X_GUID(1));
    }
    if (item) {
        if (CommonPopView* pop = CommonPopView::createDialog({item->GetTableId()}, {days->getCount()}, this))
            AddChild(pop, kRewardZ);
    } else {
        GAME_LOG(0, "sign-in: no item %d to show", id);
    }
    // Redraws stamps and buttons from the state behind the answer, whether or not an item could be
    // shown.
    onDataUpdate(true);
}

void ActivityQiYuZeiUIView::onButtonEveryQiandao(stage::Node*) {
    // The argument tells the two requests apart: 0 signs the day, 1 in onButtonGetAward opens the
    // box.
    SendLogicPacket::ASKJinglingwang(0);
    Click();
}

void ActivityQiYuZeiUIView::onButtonGetAward(stage::Node*) {
    const LoginDayData* days = Days();
    // Missing data counts as a box that is not ready: the player gets a tip and no request goes
    // out. An empty text shows no tip.
    if (!days || days->isQianBox() == 0) {
        const std::string tip = UiText(kBoxNotReadyText);
        if (!tip.empty()) campaignui::Tip(tip);
        return;
    }
    SendLogicPacket::ASKJinglingwang(1);
}

void ActivityQiYuZeiUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_ACTIVITY_QIYU_DAOZEI_CLOSE);
    Push(GAME_EVENT_MAINPAGE_SHOW);
}

void ActivityQiYuZeiUIView::dialogDidClick(int, ModalDialogView* dialog) {
    // Whichever button was pressed, the dialog just closes; the amount needs no decision from the
    // player.
    if (dialog) dialog->closeDialogView();
}

stage::LayoutReader::Factory ActivityQiYuZeiUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(ActivityQiYuZeiUIView::create()); };
}

// --- ActivityQiYuZeiUI ----------------------------------------------------------------------------

ActivityQiYuZeiUI::ActivityQiYuZeiUI() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

void ActivityQiYuZeiUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_ACTIVITY_QIYU_DAOZEI_SHOW, GAME_EVENT_ACTIVITY_QIYU_DAOZEI_UPDATA,
                             GAME_EVENT_ACTIVITY_QIYU_DAOZEI_CLOSE, GAME_EVENT_ITEM_BOX_TIP})
        m_careEvents.push_back(id);
}

void ActivityQiYuZeiUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // Show, update and close go to the shared screen handling first; only an event it does not
    // take reaches the test below.
    if (TakeScreenEvent(event, {GAME_EVENT_ACTIVITY_QIYU_DAOZEI_SHOW, GAME_EVENT_ACTIVITY_QIYU_DAOZEI_UPDATA,
                                GAME_EVENT_ACTIVITY_QIYU_DAOZEI_CLOSE}))
        return;
    // The adventure screen listens to this same event, so CanRefresh has to hold before the answer
    // is shown here. It also guards the cast of m_view.
    if (event->define->id == GAME_EVENT_ITEM_BOX_TIP && CanRefresh())
        static_cast<ActivityQiYuZeiUIView*>(m_view)->onTip();
}

void ActivityQiYuZeiUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<ActivityQiYuZeiUIView>(kLayoutFile, kViewClass); });
}

void ActivityQiYuZeiUI::UpData() {
    if (CanRefresh()) static_cast<ActivityQiYuZeiUIView*>(m_view)->onDataUpdate(true);
}
