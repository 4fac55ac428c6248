// The friends screen: binding, the tabs and the write mode, the search box and its mirror label, the
// rows with their buttons by tab, the row actions, the stamina badge and the controller.
#include "guild/GoodFriendsUIView.h"

#include <algorithm>
#include <utility>

#include "DataPool.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "GoldFactoryData.h"
#include "HeroIcon.h"
#include "LoadPvrCczImage.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "MenuEx.h"
#include "MessageTipView.h"
#include "ModalDialogView.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "SoundSystem.h"
#include "SystemTimer.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "VIPData.h"
#include "campaign/CampaignLookups.h"

using campaignui::Click;
using campaignui::OwnPlayer;
using campaignui::Pool;
using campaignui::Push;
using campaignui::Tip;
using campaignui::UiText;
using campaignui::Window;

namespace {

// Handed to assignMember together with the layout name of each bound member.
constexpr const char* kSourceFile = "jni/../../Classes/ui/GoodFriendsUIView";
constexpr const char* kFont = "Microsoft YaHei";
constexpr const char* kPanel = "ZV_CommonOneBg.png";
constexpr const char* kButton = "ZV_Public_Btn_Common.png";
constexpr const char* kButtonSelected = "ZV_Public_Btn_Common_Sel.png";
constexpr const char* kButtonGray = "ZV_Public_Btn_Common_Gray.png";
constexpr const char* kSearchBack = "ZV_Dialog_Bg.png";
constexpr const char* kPanelSoundTimer = "friendPanelSound";
constexpr float kPanelSoundDelay = 1.0f;

// friendLimit looks this table up by VIP level. The take limit needs no lookup here, as takesLeft
// reads its cell from the row the VIP data already holds.
constexpr int kVipTable = 40;
constexpr int kLandOpenTable = 59;
constexpr int kVipFriendLimitCell = 13;
constexpr int kVipTakeLimitCell = 12;
// Used when the player, the VIP data, the table row or its cell is missing, so the count text
// still has a limit to show.
constexpr int kDefaultFriendLimit = 30;
constexpr int kDefaultVisitLevel = 25;
constexpr int kFactoryLine = 4;  // the gold factory's line of NewSystem.tab

// UI texts.
constexpr int kTabTexts[] = {13500, 13501, 13502, 13503};
constexpr int kCountText = 13504;
constexpr int kSearchText = 13505;
constexpr int kChangeText = 13506;
constexpr int kInviteText = 13507;
constexpr int kTakesText = 13508;
constexpr int kTakeAllText = 13509;
constexpr int kValuesText = 13510;
constexpr int kSearchPrompt = 13511;
constexpr int kSendText = 13512;  // 13513 once sent
constexpr int kDeleteText = 13514;
constexpr int kDeleteAskText = 13515;
constexpr int kDeleteTitle = 13516;
constexpr int kVisitText = 13521;
constexpr int kPointsFullText = 13522;
constexpr int kNothingToTakeText = 13523;
constexpr int kOnlineText = 13524;
constexpr int kAbsentText = 13525;
constexpr int kHourUnit = 13526;
constexpr int kMinuteUnit = 13527;
constexpr int kWriteText = 13602;
constexpr int kDayUnit = 13926;
constexpr int kVisitLevelText = 10018;

// Friend interactions.
constexpr int kSendPoints = 3;
constexpr int kTakePoints = 4;
// Sent with position 0 and a zero GUID, because it concerns no single friend. The two interactions
// above it carry the row's friend.
constexpr int kTakeAndSendAll = 5;

constexpr stage::Color3 kWhite{255, 255, 255};
constexpr stage::Color3 kGreen{0, 255, 0};
constexpr stage::Color3 kGrey{166, 166, 166};
// The value of the pool's write flag that opens this screen as a recipient picker for mail.
// LayoutLoaded reads it and the destructor sets it back to 0.
constexpr int kWriting = 1;
constexpr int kFromFriends = 1;

// Null when there is no data pool, so callers test the result before using it.
GoodFriendData* Friends() {
    DataPool* pool = Pool();
    return pool ? pool->getGoodFriendData() : nullptr;
}

std::string Format(int id, const std::string& text) {
    return TextFormat::Format(UiText(id).c_str(), text);
}

void Show(stage::Node* node, bool shown) {
    if (node) node->SetVisible(shown);
}

// Sets the font along with the text, so a label from the layout file ends up with the same face as
// the labels made here. A label the layout did not bind is skipped.
void SetText(stage::TextLabel* label, const std::string& text) {
    if (!label) return;
    label->SetFontName(kFont);
    label->SetText(text);
}

// Row labels sit at z 10, above the row's menu at z 5. Button captions are made with this too, as
// children of the cell and not of the button, so hiding a button does not hide its caption.
stage::TextLabel* RowLabel(stage::Node& cell, const std::string& text, float size, stage::Point at,
                           stage::Point anchor, const char* name) {
    stage::TextLabel* label = stage::TextLabel::Create(text, kFont, size);
    label->SetAnchor(anchor);
    label->SetPosition(at);
    label->SetName(name);
    cell.AddChild(label, 10);
    return label;
}

// Tries loaded sprite frames first and falls back to single image files of the same names. The
// result can still be null, so callers check it.
stage::MenuButton* RowButton() {
    stage::MenuButton* button = stage::MenuButton::CreateFromFrames(kButton, kButtonSelected, kButtonGray);
    return button ? button : stage::MenuButton::CreateFromFiles(kButton, kButtonSelected, kButtonGray);
}

// Without a player this reads as not full, so the take requests are then not held back here.
bool PointsFull() {
    const PlayerData* player = OwnPlayer();
    return player && player->GetActionPoint() >= player->GetActionPointMax();
}

}  // namespace

GoodFriendsUIView::GoodFriendsUIView() {
    TrackAs("GoodFriendsUIView");
}

// The table and the search box call back into this view, so both are cut loose first in case
// something else still holds them. Clearing the write flag makes the next opening start as the
// plain friends screen unless the flag is set again.
GoodFriendsUIView::~GoodFriendsUIView() {
    if (m_table) {
        m_table->SetSource(nullptr);
        m_table->SetTableListener(nullptr);
    }
    if (m_searchBox) m_searchBox->SetListener(nullptr);
    if (DataPool* pool = Pool()) pool->setisWrite(0);
}

// Turns a selector name from the layout into a call on this view. The table is built once and
// shared by all instances, so it holds member pointers and each returned handler captures its own
// view. An unknown name gives an empty handler.
stage::MenuButton::Handler GoodFriendsUIView::ResolveSelector(const std::string& selector) {
    using Member = void (GoodFriendsUIView::*)(stage::Node*);
    static const std::pair<const char*, Member> handlers[] = {
        {"onButtonClose", &GoodFriendsUIView::onButtonClose},
        {"onbuttonCloseTeam", &GoodFriendsUIView::onbuttonCloseTeam},
        {"onButtonFriend", &GoodFriendsUIView::onButtonFriend},
        {"onButtonAdd", &GoodFriendsUIView::onButtonAdd},
        {"onButtonGetPoint", &GoodFriendsUIView::onButtonGetPoint},
        {"onButtonDel", &GoodFriendsUIView::onButtonDel},
        {"onButtonSearch", &GoodFriendsUIView::onButtonSearch},
        {"onButtonChange", &GoodFriendsUIView::onButtonChange},
        {"onButtonGetAndSend", &GoodFriendsUIView::onButtonGetAndSend},
    };
    // The handler copies the member pointer through an init capture, as a structured binding
    // cannot be captured by name in C++17 and the loop variable is gone when the button is tapped.
    for (const auto& [name, member] : handlers)
        if (selector == name)
            return [this, member = member](stage::Node* sender) { (this->*member)(sender); };
    return {};
}

// Stores a layout node in the member of the same name. A new member of the layout needs an entry
// here, or the name falls through to false and the member stays null, which the rest of the view
// tolerates by testing its pointers.
bool GoodFriendsUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    const std::pair<const char*, stage::Ptr<stage::TextLabel>*> labels[] = {
        {"FriendTxt", &FriendTxt},     {"AddTxt", &AddTxt},       {"GetPointTxt", &GetPointTxt},
        {"DelTxt", &DelTxt},           {"totalNumTxt", &totalNumTxt}, {"timeTxt", &timeTxt},
        {"timeNumTxt", &timeNumTxt},   {"getAndSendTxt", &getAndSendTxt}, {"changeTxt", &changeTxt},
        {"searchTxt", &searchTxt}};
    for (const auto& [label, member] : labels)
        if (name == label) return assignMember(*member, node, label, f);
    const std::pair<const char*, stage::Ptr<stage::MenuButton>*> buttons[] = {
        {"FriendBtn", &FriendBtn},       {"AddFriendBtn", &AddFriendBtn}, {"GetPointBtn", &GetPointBtn},
        {"DelFriendBtn", &DelFriendBtn}, {"getAndSendBtn", &getAndSendBtn}};
    for (const auto& [button, member] : buttons)
        if (name == button) return assignMember(*member, node, button, f);
    if (name == "addNode") return assignMember(addNode, node, "addNode", f);
    if (name == "getNode") return assignMember(getNode, node, "getNode", f);
    if (name == "editBg") return assignMember(editBg, node, "editBg", f);
    if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    return false;
}

void GoodFriendsUIView::LayoutLoaded() {
    // Effects still playing are paused now and the panel's own sound follows a second later, so
    // the two do not overlap. The timer callback captures nothing and looks the sound system up
    // again when it fires.
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->pauseAllEffects(true);
    ScheduleOnce(
        kPanelSoundTimer,
        [](float) {
            if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playEffect(kPanelSound);
        },
        kPanelSoundDelay);
    const DataPool* pool = Pool();
    // The mode is taken once and kept for the view's life. Later changes to the pool's flag do not
    // affect an open screen.
    m_isWrite = pool && pool->getisWrite() == kWriting;

    const stage::Ptr<stage::TextLabel>* tabs[] = {&FriendTxt, &AddTxt, &GetPointTxt, &DelTxt};
    for (int i = 0; i < 4; ++i) SetText(tabs[i]->Get(), UiText(kTabTexts[i]));
    // Placeholder numbers; the list tab writes the real count and limit in updataBtn.
    SetText(totalNumTxt.Get(), TextFormat::Format(UiText(kCountText).c_str(), 0, 0));
    SetText(timeTxt.Get(), UiText(kTakesText));
    SetText(timeNumTxt.Get(), std::to_string(takesLeft()));
    if (timeNumTxt) timeNumTxt->SetColor(kWhite);
    SetText(getAndSendTxt.Get(), UiText(kTakeAllText));
    SetText(changeTxt.Get(), UiText(kChangeText));
    SetText(searchTxt.Get(), UiText(kSearchText));
    Show(addNode.Get(), false);
    Show(getNode.Get(), false);
    if (FriendBtn) FriendBtn->SetEnabled(false);

    // The badge sits near the upper right corner of the take tab's button: 0.4 of its width and
    // height from its position, so a 100 x 50 button gives an offset of (40, 20). The point goes
    // through world space because the button and the badge have different parents. Without the
    // button the list stays empty.
    std::vector<stage::Point> at;
    if (GetPointBtn && GetPointBtn->Parent()) {
        const stage::Point p = GetPointBtn->Position();
        const stage::Size s = GetPointBtn->ContentSize();
        at.push_back(ToNodeSpace(GetPointBtn->Parent()->ToWorldSpace({p.x + 0.4f * s.width, p.y + 0.4f * s.height})));
    }
    m_badge = MessageTipView::create(1, at);
    if (m_badge) {
        m_badge->SetName("friendBadge");
        AddChild(m_badge.Get(), 10);
    }
}

void GoodFriendsUIView::OnExit() {
    BaseView::OnExit();
    if (LoadPvrCczImage* sheets = LoadPvrCczImage::GetSingletonPtr()) sheets->removePvrCcz(kRoundSheet);
}

// What the VIP row allows less what was already taken: a limit of 10 with 4 taken gives 6. Without
// VIP data it is 0.
int GoodFriendsUIView::takesLeft() const {
    const PlayerData* player = OwnPlayer();
    const VIPData* vip = player ? player->getVIPData() : nullptr;
    if (!vip) return 0;
    return vip->getVipRow().GetInt(kVipTakeLimitCell, 0) - vip->getGainPowerTimes();
}

int GoodFriendsUIView::friendLimit() const {
    const PlayerData* player = OwnPlayer();
    const VIPData* vip = player ? player->getVIPData() : nullptr;
    if (!vip) return kDefaultFriendLimit;
    const DBRecord row = TableRowByKey(kVipTable, vip->getVipLvl());
    return row ? row.GetInt(kVipFriendLimitCell, kDefaultFriendLimit) : kDefaultFriendLimit;
}

// With refresh false only the status and navigation bars are updated. With true the whole list is
// rebuilt: the old table is detached and dropped, its holder is replaced, then updataBtn fills the
// new holder. The tab handlers rely on this to show the tab they have just stored.
void GoodFriendsUIView::onDataUpdate(bool refresh) {
    if (mMainStatus) mMainStatus->onDataUpdate(refresh);
    if (mMainNavg) {
        mMainNavg->m_enabled = true;
        mMainNavg->onDataUpdate(refresh);
    }
    if (!refresh) return;
    if (m_table) {
        // The table is detached before its holder leaves the tree, so it cannot ask this view for
        // cells while it is being taken down.
        m_table->SetSource(nullptr);
        m_table->SetTableListener(nullptr);
        m_table = nullptr;
    }
    if (m_holder) m_holder->RemoveFromParent(true);
    // The new holder must exist before updataBtn runs, since that is where the new table is
    // attached.
    m_holder = stage::Node::Create();
    m_holder->SetName("friendHolder");
    AddChild(m_holder.Get());
    updataBtn();
    updateNumTip();
}

// Counts the friends whose points can be taken, with the same test that fills the take tab. It
// reads the store and not m_shown, so the number is right on every tab. Friends with value72 of 5,
// 0 and 2 and flagC of 0, 0 and 1 give a count of 1.
void GoodFriendsUIView::updateNumTip() {
    const GoodFriendData* friends = Friends();
    int count = 0;
    if (friends)
        for (const FriendInfo* entry : friends->getFriendList())
            if (entry->value72 > 0 && entry->flagC == 0) ++count;
    if (m_badge) m_badge->setTipNum(0, count);
}

// Online friends come first, then higher levels: online 10, online 5, offline 60. Two friends
// equal in both compare false either way, as std::sort requires, and their relative order is not
// fixed.
bool GoodFriendsUIView::sortFriend(const FriendInfo& a, const FriendInfo& b) {
    const bool aOn = a.online != 0, bOn = b.online != 0;
    if (aOn != bOn) return aOn;
    return a.level > b.level;
}

// The selected tab is the one that cannot be tapped. Buttons and captions are also made visible
// again, undoing what write mode hides. The friend tab's caption is left out because write mode
// never hides it.
void GoodFriendsUIView::setTabButtons(stage::MenuButton* selected) {
    for (stage::MenuButton* button : {FriendBtn.Get(), AddFriendBtn.Get(), GetPointBtn.Get(), DelFriendBtn.Get()}) {
        if (!button) continue;
        button->SetVisible(true);
        button->SetEnabled(button != selected);
    }
    for (stage::TextLabel* caption : {AddTxt.Get(), GetPointTxt.Get(), DelTxt.Get()}) Show(caption, true);
}

// Fills m_shown for the current tab, sets which parts of the layout are visible, then builds the
// table over that list. m_holder must be fresh when this is called, or a second table would be
// added beside the first.
void GoodFriendsUIView::updataBtn() {
    // The search box hangs on the layout's nodes and not on m_holder, so replacing the holder does
    // not remove it. It goes here and only the add tab creates it again.
    removeSearchBox();
    m_shown.clear();
    const GoodFriendData* friends = Friends();
    const DataPool* pool = Pool();
    // The tab lives in the data pool, so the screen reopens on the tab last stored there. Without
    // a pool the friend list is shown.
    const int tab = pool ? pool->friendTab : kListTab;
    const std::string count =
        TextFormat::Format(UiText(kCountText).c_str(), friends ? friends->getCount() : 0, friendLimit());
    // Copies the entries, so the rows do not depend on the store's objects while the list is on
    // screen. Sorting the copies also leaves the store's order alone.
    auto allFriends = [&] {
        if (friends)
            for (const FriendInfo* entry : friends->getFriendList()) m_shown.push_back(*entry);
        std::sort(m_shown.begin(), m_shown.end(), sortFriend);
    };
    switch (tab) {
        // Search results are shown in the order the store holds them; only the full friend list is
        // sorted.
        case kAddTab:
            setTabButtons(AddFriendBtn.Get());
            Show(addNode.Get(), true);
            Show(getNode.Get(), false);
            Show(totalNumTxt.Get(), false);
            addSearchBox();
            if (friends)
                for (const FriendInfo* entry : friends->getSearchList()) m_shown.push_back(*entry);
            break;
        // Only friends with something to take are listed. The test must stay the same as in
        // updateNumTip, or the badge would disagree with the rows.
        case kTakeTab:
            setTabButtons(GetPointBtn.Get());
            Show(getNode.Get(), true);
            Show(addNode.Get(), false);
            Show(totalNumTxt.Get(), false);
            SetText(timeNumTxt.Get(), std::to_string(takesLeft()));
            if (friends)
                for (const FriendInfo* entry : friends->getFriendList())
                    if (entry->value72 > 0 && entry->flagC == 0) m_shown.push_back(*entry);
            break;
        case kDeleteTab:
            setTabButtons(DelFriendBtn.Get());
            Show(addNode.Get(), false);
            Show(getNode.Get(), false);
            Show(totalNumTxt.Get(), false);
            allFriends();
            break;
        // The friend list, and also the fallback for a tab value no case covers. It is the only
        // tab that behaves differently in write mode.
        default:
            if (m_isWrite) {
                if (FriendBtn) FriendBtn->SetEnabled(true);
                // Write mode is only for picking a recipient, so the other tabs, their captions,
                // both side panels and the badge disappear. The casts give the braced list a
                // single element type, which the loop needs to deduce it.
                for (stage::Node* node : {static_cast<stage::Node*>(AddFriendBtn.Get()),
                                          static_cast<stage::Node*>(GetPointBtn.Get()),
                                          static_cast<stage::Node*>(DelFriendBtn.Get()), addNode.Get(),
                                          getNode.Get(), static_cast<stage::Node*>(AddTxt.Get()),
                                          static_cast<stage::Node*>(GetPointTxt.Get()),
                                          static_cast<stage::Node*>(DelTxt.Get()),
                                          static_cast<stage::Node*>(m_badge.Get())})
                    Show(node, false);
            } else {
                setTabButtons(FriendBtn.Get());
                Show(addNode.Get(), false);
                Show(getNode.Get(), false);
                Show(m_badge.Get(), true);
            }
            Show(totalNumTxt.Get(), true);
            SetText(totalNumTxt.Get(), count);
            allFriends();
            break;
    }

    const stage::Size window = Window();
    // The add tab has a shorter table, as the search panel is shown there too. In a window 640
    // high that is about 314 against 394, or 3.6 against 4.5 rows of 87.
    const float height = (tab == kAddTab ? 0.49f : 0.616f) * window.height;
    m_table = stage::TablePane::Create(this, {0.96f * window.width, height});
    m_table->SetName("friendTable");
    m_table->SetAxis(stage::ScrollAxis::Vertical);
    m_table->SetFillOrder(stage::FillOrder::TopDown);
    m_table->SetTableListener(this);
    m_table->SetPosition(0.02f * window.width, 0.162f * window.height);
    if (m_holder) m_holder->AddChild(m_table.Get());
    // Comes last: it asks this view for the row count and the cells, so m_shown, the fill order
    // and the listener have to be in place.
    m_table->Reload();
}

// Builds an input field and a label at the same spot. The label shows the entered name and the
// field takes the touches; InputBegan and InputReturned move the text between them. Without editBg
// there is no place for it and nothing is made.
void GoodFriendsUIView::addSearchBox() {
    if (!editBg) return;
    stage::NineSlice* back = LoadPvrCczImage::GetSingleton()->CreatScale9Sprite(kSearchBack);
    m_searchBox = stage::TextInput::Create(editBg->ContentSize(), back);
    m_searchBox->SetName("friendSearch");
    m_searchBox->SetText(UiText(kSearchPrompt));
    m_searchBox->SetFont(kFont, 24);
    m_searchBox->SetMaxLength(kSearchCharacters);
    m_searchBox->SetReturnKey(stage::ReturnKey::Send);
    m_searchBox->SetListener(this);
    m_searchBox->SetPosition(editBg->Position());
    m_searchBox->SetAnchor(editBg->Anchor());
    stage::Node* parent = editBg->Parent() ? editBg->Parent() : this;
    // The label takes the z of the search caption and the field lies one below, so the field's
    // background never covers the label. If searchTxt is missing, the field shares the z of editBg
    // and the label lies one above.
    const int z = searchTxt ? searchTxt->LocalZ() : editBg->LocalZ() + 1;
    parent->AddChild(m_searchBox.Get(), z - 1, kSearchBoxTag);
    m_searchLabel = stage::TextLabel::Create(m_searchBox->Text(), kFont, 24);
    m_searchLabel->SetName("friendSearchLabel");
    m_searchLabel->SetColor(kWhite);
    m_searchLabel->SetPosition(editBg->Position());
    parent->AddChild(m_searchLabel.Get(), z, kSearchLabelTag);
}

// Can be called whether or not a box exists. The listener is cleared before the field is removed,
// so an editing event raised by the removal does not reach this view.
void GoodFriendsUIView::removeSearchBox() {
    if (m_searchBox) {
        m_searchBox->SetListener(nullptr);
        m_searchBox->RemoveFromParent(true);
        m_searchBox = nullptr;
    }
    if (m_searchLabel) {
        m_searchLabel->RemoveFromParent(true);
        m_searchLabel = nullptr;
    }
}

// Editing starts from an empty field, which drops the prompt or the two spaces left by
// InputReturned. The label is emptied as well, or the old name would show behind the new one.
void GoodFriendsUIView::InputBegan(stage::TextInput& input) {
    if (&input != m_searchBox.Get()) return;
    input.SetText("");
    if (m_searchLabel) m_searchLabel->SetText("");
}

// Moves the typed name to the label, where onButtonSearch reads it. The field keeps two spaces in
// place of the name, so the text is not drawn twice.
void GoodFriendsUIView::InputReturned(stage::TextInput& input) {
    if (&input != m_searchBox.Get() || !m_searchLabel) return;
    if (input.Text().empty()) {
        m_searchLabel->SetText("");
        return;
    }
    m_searchLabel->SetText(input.Text());
    input.SetText("  ");
}

// Gives the largest whole unit only and drops the rest: 90,000,000 ms is 25 hours and reads as 1
// day, 5,400,000 ms reads as 1 hour, and 59,000 ms reads as 0 minutes. Negative spans, such as
// from clocks that disagree, count as 0.
std::string GoodFriendsUIView::ConvertMillisecondToTimeeString(std::int64_t ms, const std::string& dayUnit,
                                                               const std::string& hourUnit,
                                                               const std::string& minuteUnit) {
    if (ms < 0) ms = 0;
    const std::int64_t hours = ms / 3600000;
    if (hours >= 24) return TextFormat::Format("%d%s", static_cast<int>(hours / 24), dayUnit);
    if (hours >= 1) return TextFormat::Format("%d%s", static_cast<int>(hours), hourUnit);
    return TextFormat::Format("%d%s", static_cast<int>(ms % 3600000 / 60000), minuteUnit);
}

std::size_t GoodFriendsUIView::numberOfCellsInTableView(stage::TablePane*) {
    return m_shown.size();
}

// As wide as the table. The row panel is 0.135 of the window height, so a thin gap remains between
// rows.
stage::Size GoodFriendsUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    return {0.96f * window.width, 0.136f * window.height};
}

// A reused cell still carries the children of its former row, and buildCell only adds, so it is
// emptied first. An index past the list gives an empty cell.
stage::TableCell* GoodFriendsUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table->DequeueCell();
    if (!cell) cell = stage::TableCell::Create();
    cell->RemoveAllChildren(true);
    if (index < m_shown.size()) buildCell(cell, index);
    return cell;
}

// Builds one row from its copy in m_shown: panel, head, three lines of text, then the buttons the
// current tab calls for. Handlers do not keep the friend; they find it again from the row index in
// the sender's tag.
void GoodFriendsUIView::buildCell(stage::TableCell* cell, std::size_t index) {
    const FriendInfo& f = m_shown[index];
    const stage::Size window = Window();
    const float W = window.width, H = window.height;
    // The centre of the cell, half of the 0.96 by 0.136 size from tableCellSizeForIndex. The two
    // must change together.
    const stage::Point c{0.48f * W, 0.068f * H};
    // Set on the head and on each button of the row, and read back by rowFriend.
    const int tag = static_cast<int>(index);
    const DataPool* pool = Pool();
    const int tab = pool ? pool->friendTab : kListTab;

    if (stage::NineSlice* panel = LoadPvrCczImage::GetSingleton()->CreatScale9Sprite(kPanel)) {
        panel->SetPreferredSize({0.96f * W, 0.135f * H});
        panel->SetPosition(c);
        cell->AddChild(panel);
    }
    MenuEx* menu = MenuEx::create(9);
    menu->SetPosition(0.0f, 0.0f);
    cell->AddChild(menu, 5);

    // The head opens the friend's details only on the list and take tabs.
    const int touchable = (tab == kListTab || tab == kTakeTab) ? 1 : 0;
    if (HeroIcon* head = HeroIcon::CreateHeroIcon(f.portrait, this, touchable, f.level)) {
        head->SetName("friendHead");
        head->SetPosition(c.x - 0.38f * W, c.y);
        head->setTouchAnswer(&GoodFriendsUIView::onButtonLookInfo);
        head->SetTag(tag);
        if (f.online == 0) head->setShowStatus(0, kGrey);
        cell->AddChild(head);
    }
    const float textX = c.x - 0.28f * W;
    RowLabel(*cell, f.name, 24, {textX, c.y + 0.045f * H}, {0.0f, 0.5f}, "friendName");
    RowLabel(*cell, TextFormat::Format(UiText(kValuesText).c_str(), f.value64, f.value76), 20, {textX, c.y},
             {0.0f, 0.5f}, "friendValues");
    std::string status;
    if (f.online != 0) {
        status = UiText(kOnlineText);
    } else {
        // The span is widened to 64 bits before it becomes milliseconds: 30 days are 2,592,000
        // seconds, and 2,592,000,000 no longer fits a 32-bit int.
        const int seconds = SystemTimer::GetDiffTimes(f.lastSeen, SystemTimer::GetSingleton()->GetCurrentHourMinute());
        status = Format(kAbsentText, ConvertMillisecondToTimeeString(static_cast<std::int64_t>(seconds) * 1000,
                                                                     UiText(kDayUnit), UiText(kHourUnit),
                                                                     UiText(kMinuteUnit)));
    }
    RowLabel(*cell, status, 20, {textX, c.y - 0.035f * H}, {0.0f, 0.5f}, "friendStatus")
        ->SetColor(f.online != 0 ? kGreen : kGrey);

    stage::MenuButton* main = RowButton();
    // Without its button picture the row stays as a plain display of the friend, with neither
    // action nor caption.
    if (!main) return;
    main->SetName("friendButton");
    main->SetAnchor({0.5f, 0.5f});
    main->SetPosition(c.x + 0.35f * W, c.y);
    main->SetScale(0.8f);
    main->SetTag(tag);
    menu->AddChild(main, 2);
    // These start as the list tab's send action. The other tabs, and write mode, replace all three
    // together, so that caption, handler and selector name match.
    int caption = kSendText;
    void (GoodFriendsUIView::*action)(stage::Node*) = &GoodFriendsUIView::onButtonSendPoint;
    const char* selector = "onButtonSendPoint";
    switch (tab) {
        case kAddTab:
            caption = kInviteText, action = &GoodFriendsUIView::onButtonInvite, selector = "onButtonInvite";
            break;
        case kTakeTab:
            caption = kTabTexts[kTakeTab], action = &GoodFriendsUIView::onButtonGet, selector = "onButtonGet";
            break;
        case kDeleteTab:
            caption = kDeleteText, action = &GoodFriendsUIView::onButtonDelFriend, selector = "onButtonDelFriend";
            break;
        default: {
            // The list tab has a second button, placed left of the main one by 2.1 times the main
            // button's unscaled height: a height of 50 puts it 105 to the left.
            stage::MenuButton* visit = RowButton();
            if (visit) {
                visit->SetName("visitButton");
                visit->SetAnchor({0.5f, 0.5f});
                visit->SetScale(main->ScaleX());
                const float mainHeight = main->ContentSize().height;
                visit->SetPosition(main->Position().x - mainHeight * 2.1f, main->Position().y);
                visit->SetTag(tag);
                visit->SetSelectorName("onButtonLookFactory");
                visit->SetHandler([this](stage::Node* sender) { onButtonLookFactory(sender); });
                // This compares the friend's level with the table's opening level, 25 if the row
                // is missing. The player's own level is checked only on the tap, in
                // onButtonLookFactory, which can then explain the refusal with a tip.
                const DBRecord row = TableRowByKey(kLandOpenTable, 0);
                visit->SetEnabled(f.level >= (row ? row.GetInt(1, kDefaultVisitLevel) : kDefaultVisitLevel));
                visit->SetVisible(!m_isWrite);
                menu->AddChild(visit, 2);
                // The caption is a child of the cell, so it has to copy the button's visibility or
                // it would remain alone in write mode.
                RowLabel(*cell, UiText(kVisitText), 24, visit->Position(), visit->Anchor(), "visitCaption")
                    ->SetVisible(visit->IsVisible());
            }
            if (m_isWrite) {
                caption = kWriteText, action = &GoodFriendsUIView::onButtonWriteMail, selector = "onButtonWriteMail";
            } else {
                // Points can be sent while actionValue is below 1. After that the button is
                // disabled and the caption moves to the next text id, 13513.
                main->SetEnabled(f.actionValue < 1);
                caption = f.actionValue < 1 ? kSendText : kSendText + 1;
            }
            break;
        }
    }
    main->SetSelectorName(selector);
    // The member pointer is captured by value, as the local variable ends with this call while the
    // handler lives on with the button.
    main->SetHandler([this, action](stage::Node* sender) { (this->*action)(sender); });
    RowLabel(*cell, UiText(caption), 24, main->Position(), main->Anchor(), "friendCaption");
}

// Null without a sender or when its tag lies outside the list, which every row handler has to
// expect. The pointer leads into m_shown and is valid only until updataBtn next clears that list,
// so values needed later must be copied.
const FriendInfo* GoodFriendsUIView::rowFriend(const stage::Node* sender) const {
    if (!sender) return nullptr;
    const int index = sender->Tag();
    if (index < 0 || index >= static_cast<int>(m_shown.size())) return nullptr;
    return &m_shown[static_cast<std::size_t>(index)];
}

// Redraws just the row whose send or take button was last used, instead of rebuilding the table.
// The index is checked again, as the list may have become shorter since the tap.
void GoodFriendsUIView::onTip() {
    if (m_lastIndex < 0 || m_lastIndex >= static_cast<int>(m_shown.size())) return;
    // The row shows its copy: take the store's new values of that friend first.
    FriendInfo& shown = m_shown[static_cast<std::size_t>(m_lastIndex)];
    // Matched by GUID, because the sorted or filtered row index says nothing about the place in
    // the store. If the friend is no longer there, the row keeps its old values.
    if (const GoodFriendData* friends = Friends())
        for (const FriendInfo* entry : friends->getFriendList())
            if (entry->guid == shown.guid) {
                shown = *entry;
                break;
            }
    if (m_table) m_table->UpdateCell(static_cast<std::size_t>(m_lastIndex));
}

// --- tabs and panel buttons ------------------------------------------------------------------------

void GoodFriendsUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_GOODFRIEND_CLOSE);
    // In write mode the screen was opened to pick a recipient, so closing leads to the mail screen
    // and not to the main page.
    Push(m_isWrite ? GAME_EVENT_MAIL_SHOW : GAME_EVENT_MAINPAGE_SHOW);
    Click();
}

void GoodFriendsUIView::onbuttonCloseTeam(stage::Node*) {
    onDataUpdate(true);
}

// Only stores the choice; the screen changes with the next onDataUpdate(true). Handlers therefore
// call this before the refresh.
void GoodFriendsUIView::takeTab(int tab) {
    if (DataPool* pool = Pool()) pool->friendTab = tab;
}

void GoodFriendsUIView::onButtonFriend(stage::Node*) {
    takeTab(kListTab);
    Click();
    onDataUpdate(true);
}

// Unlike the other tabs this one does not rebuild the view itself. It asks for a list with an
// empty name, and the tab is drawn at the next refresh.
void GoodFriendsUIView::onButtonAdd(stage::Node*) {
    takeTab(kAddTab);
    SendLogicPacket::ASKSearchFriend(0, "");
    Click();
}

void GoodFriendsUIView::onButtonGetPoint(stage::Node*) {
    takeTab(kTakeTab);
    Click();
    onDataUpdate(true);
}

void GoodFriendsUIView::onButtonDel(stage::Node*) {
    takeTab(kDeleteTab);
    Click();
    onDataUpdate(true);
}

void GoodFriendsUIView::onButtonSearch(stage::Node*) {
    // The old results are released before the request, so they do not mix with the new ones. The
    // rows on screen work from the copies in m_shown.
    if (GoodFriendData* friends = Friends()) friends->ReleaseSearch();
    // Read from the label and not from the field, which holds only two spaces once a name has been
    // entered.
    const std::string name = m_searchLabel ? m_searchLabel->Text() : std::string();
    SendLogicPacket::ASKSearchFriend(1, name.c_str());
    Click();
}

void GoodFriendsUIView::onButtonChange(stage::Node*) {
    // The same request as on entering the add tab, type 0 with no name, while a search by name
    // uses type 1.
    SendLogicPacket::ASKSearchFriend(0, "");
    Click();
}

// Full points are reported first, then an empty list. On the take tab m_shown holds just the
// friends with something to take, so one request without a friend covers them all.
void GoodFriendsUIView::onButtonGetAndSend(stage::Node*) {
    if (PointsFull()) {
        Tip(UiText(kPointsFullText));
    } else if (m_shown.empty()) {
        Tip(UiText(kNothingToTakeText));
    } else {
        SendLogicPacket::ASKFriendInteract(kTakeAndSendAll, 0, X_GUID(0));
    }
    Click();
}

// --- row buttons -----------------------------------------------------------------------------------

void GoodFriendsUIView::onButtonLookInfo(stage::Node* sender) {
    if (const FriendInfo* f = rowFriend(sender)) SendLogicPacket::ASKFriendInfo(f->value8, f->guid);
    Click();
}

void GoodFriendsUIView::onButtonInvite(stage::Node* sender) {
    if (const FriendInfo* f = rowFriend(sender)) SendLogicPacket::ASKInviteFriend(f->guid);
    Click();
}

void GoodFriendsUIView::onButtonSendPoint(stage::Node* sender) {
    if (const FriendInfo* f = rowFriend(sender)) {
        // Remembered so that onTip can redraw this row when the item box tip event arrives.
        m_lastIndex = sender->Tag();
        SendLogicPacket::ASKFriendInteract(kSendPoints, f->value8, f->guid);
    }
    Click();
}

void GoodFriendsUIView::onButtonGet(stage::Node* sender) {
    const FriendInfo* f = rowFriend(sender);
    // Checked before the row, so a player with full points gets the tip and no request goes out.
    if (PointsFull()) {
        Tip(UiText(kPointsFullText));
    } else if (f) {
        m_lastIndex = sender->Tag();
        SendLogicPacket::ASKFriendInteract(kTakePoints, f->value8, f->guid);
    }
    Click();
}

void GoodFriendsUIView::onButtonDelFriend(stage::Node* sender) {
    const FriendInfo* f = rowFriend(sender);
    if (!f) return;
    ModalDialogView* dialog = ModalDialogView::createDialog(UiText(kDeleteAskText), UiText(kDeleteTitle), this,
                                                            DIALOG_MODEL_CONFIRM_CANCEL, false);
    if (!dialog) return;
    // Copied now because the list may be rebuilt while the dialog is open, which would leave a
    // pointer or row index stale. dialogDidClick sends these two values.
    m_deleteGuid = f->guid;
    m_deletePos = f->value8;
    dialog->setUserValue(kDeleteDialogTag);
    dialog->SetTag(kDeleteDialogTag);
    AddChild(dialog, 100);
}

// Button 0 of the delete dialog confirms; any other button just closes it. The tag set in
// onButtonDelFriend ties the answer to the deletion.
void GoodFriendsUIView::dialogDidClick(int button, ModalDialogView* dialog) {
    if (!dialog) return;
    if (dialog->Tag() == kDeleteDialogTag && button == 0) SendLogicPacket::ASKDelFriend(m_deletePos, m_deleteGuid);
    dialog->closeDialogView();
}

// The player's own level must reach the factory's unlock level, 25 if none is found. Then the
// friend is recorded in the store, the factory data is requested and the factory screen is opened.
void GoodFriendsUIView::onButtonLookFactory(stage::Node* sender) {
    const FriendInfo* f = rowFriend(sender);
    PlayerData* player = OwnPlayer();
    const int needed = MainNavgView::UnlockLevel(kFactoryLine, kDefaultVisitLevel);
    if (!player || player->GetLevel() < needed) {
        Tip(TextFormat::Format(UiText(kVisitLevelText).c_str(), needed));
        Click();
        return;
    }
    if (f) {
        GoodFriendData* friends = Friends();
        if (friends) {
            friends->setGuid(f->guid);
            friends->setPos(f->value8);
            // The store's own entry, which lives as long as the friend list.
            FriendInfo* stored = nullptr;
            // The row's copy would not do here, since m_shown is cleared on each rebuild. If the
            // friend has left the list, the selection becomes null.
            for (FriendInfo* entry : friends->getFriendList())
                if (entry->guid == f->guid) stored = entry;
            friends->setSelectInfo(stored);
        }
        const GoldFactoryData* own = player->getGoldFactoryData();
        // The player's own factory is requested first, but only if it has not been loaded yet. The
        // friend's is requested on every visit.
        if (!own || !own->isInit()) SendLogicPacket::ASKGoldFactory(0, X_GUID(0));
        SendLogicPacket::ASKGoldFactory(1, f->guid);
        Push(GAME_EVENT_GOLDFACTORY_SHOW);
    }
    Click();
}

// Hands the recipient to the mail screen through the pool (name and where the player came from)
// and the friend store (GUID). If the row cannot be found, the name is empty and the GUID is a
// default one, so no earlier recipient is left behind.
void GoodFriendsUIView::onButtonWriteMail(stage::Node* sender) {
    const FriendInfo* f = rowFriend(sender);
    if (DataPool* pool = Pool()) {
        pool->setReciveName(f ? std::string(f->name) : std::string());
        pool->setenterType(kFromFriends);
    }
    if (GoodFriendData* friends = Friends()) friends->setGuid(f ? f->guid : X_GUID());
    // As the close button: the write-mail screen is shown again, not only left in the show list.
    Push(GAME_EVENT_GOODFRIEND_CLOSE);
    Push(GAME_EVENT_MAIL_SHOW);
    Click();
}

stage::LayoutReader::Factory GoodFriendsUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(GoodFriendsUIView::create()); };
}

// --- GoodFriendsUI ---------------------------------------------------------------------------------

GoodFriendsUI::GoodFriendsUI() {
    m_mutexGroup = kGroup;
}

void GoodFriendsUI::CareEvent() {
    // The item box tip is not a screen event like the other three; it is listened for so that
    // onTip can refresh a single row.
    for (GAME_EVENT_ID id : {GAME_EVENT_GOODFRIEND_SHOW, GAME_EVENT_GOODFRIEND_UPDATA, GAME_EVENT_GOODFRIEND_CLOSE,
                             GAME_EVENT_ITEM_BOX_TIP})
        m_careEvents.push_back(id);
}

void GoodFriendsUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // Show, update and close go to the shared handling first, and an event it takes ends here.
    if (TakeScreenEvent(event,
                        {GAME_EVENT_GOODFRIEND_SHOW, GAME_EVENT_GOODFRIEND_UPDATA, GAME_EVENT_GOODFRIEND_CLOSE}))
        return;
    // CanRefresh guards the cast, which is unchecked. It relies on OnCreate building no other view
    // type than GoodFriendsUIView.
    if (event->define->id == GAME_EVENT_ITEM_BOX_TIP && CanRefresh())
        static_cast<GoodFriendsUIView*>(m_view)->onTip();
}

void GoodFriendsUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<GoodFriendsUIView>(kLayoutFile, kViewClass); });
}

void GoodFriendsUI::UpData() {
    // A full rebuild of the current tab, skipped while the view cannot be refreshed.
    if (CanRefresh()) static_cast<GoodFriendsUIView*>(m_view)->onDataUpdate(true);
}
