// The group view: the store's members by power, their rows and the line-up button; its controller.
#include "arena/MasterClientGroupUIView.h"

#include <algorithm>
#include <cstdint>

#include "DataPool.h"
#include "EventSystem.h"
#include "MainNavgView.h"
#include "MasterClientData.h"
#include "MenuEx.h"
#include "SendPacket.h"
#include "TextFormat.h"
#include "arena/MasterClientRecords.h"
#include "arena/MasterClientShared.h"
#include "campaign/CampaignLookups.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"

namespace {

using campaignui::Click;
using campaignui::Pool;
using campaignui::Push;
using campaignui::SpriteFrom;
using campaignui::UiText;
using campaignui::Window;
using masterui::Label;
using masterui::Say;

// Lists the members of a group by falling power and asks for the line-up of the one whose button
// is pressed. LayoutLoaded fills the labels and calls onDataUpdate, which copies the members from
// the store, sorts them and builds a new table over them. The table index, the button's tag and
// the position in m_members are the same number, so the list may change only together with the
// table. The controller at the end passes the screen's events to TakeScreenEvent and refreshes the
// view from UpData.
constexpr const char* kSourceFile = "jni/../../Classes/ui/MasterClientGroupUIView";
constexpr int kTitleText = 25000, kTipText = 25006, kTopText = 25012, kPowerText = 13510, kLineUpText = 13520;
constexpr stage::Color3 kNameColour{75, 155, 188};

}  // namespace

MasterClientGroupUIView::MasterClientGroupUIView() {
    TrackAs("MasterClientGroupUIView");
    SetName("MasterClientGroupUIView");
}

stage::MenuButton::Handler MasterClientGroupUIView::ResolveSelector(const std::string& selector) {
    // Only the layout's close button is resolved by name; the row buttons are made in memberRow
    // and get their handler there.
    if (selector == "onButtonClose") return [this](stage::Node* sender) { onButtonClose(sender); };
    return {};
}

bool MasterClientGroupUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mainNavg") return assignMember(mMainNavg, node, "mainNavg", f);
    if (name == "mTitleLB") return assignMember(mTitleLB, node, "mTitleLB", f);
    if (name == "groupTip") return assignMember(groupTip, node, "groupTip", f);
    if (name == "mTopLB") return assignMember(mTopLB, node, "mTopLB", f);
    return false;
}

void MasterClientGroupUIView::LayoutLoaded() {
    masterui::ApplyFont(this);
    Say(mTitleLB.Get(), UiText(kTitleText));
    Say(groupTip.Get(), UiText(kTipText));
    Say(mTopLB.Get(), UiText(kTopText));
    onDataUpdate(true);
}

void MasterClientGroupUIView::onDataUpdate(bool flag) {
    masterui::RefreshBar(mMainNavg.Get());
    // With flag false only the navigation bar is refreshed; the members, the table and its tags
    // stay as they are.
    if (!flag) return;
    // The table is dropped before m_members changes, because its buttons carry tags that index the
    // old order.
    if (m_tableView) {
        m_tableView->RemoveFromParent(true);
        m_tableView = nullptr;
    }
    m_members.clear();
    const MasterClientData* store = masterui::Store();
    // Without a store the list stays empty and the screen ends up without a table.
    if (store) m_members = store->getGroupPlayers();
    // The comparison must stay strictly greater: std::sort needs a strict order, and >= would
    // break it for members of equal power. Such members may come out in either order.
    std::sort(m_members.begin(), m_members.end(), [](const MasterBaseGroupPlayer& a, const MasterBaseGroupPlayer& b) {
        return masterrec::Power(a) > masterrec::Power(b);
    });
    if (m_members.empty()) return;
    const stage::Size window = Window();
    m_tableView = masterui::NewTable(this, this, {0.95f * window.width, 0.65f * window.height},
                                     {(window.width - 0.95f * window.width) / 2, 0.2f * window.height});
    // The rows read their clip from m_tableView, so the table has to be stored before it is
    // reloaded.
    m_tableView->Reload();
}

stage::Size MasterClientGroupUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    // The cell is 10 units higher than the row memberRow draws, which leaves a gap between rows: a
    // window 1000 high gives a 160 row in a 170 cell.
    return {0.95f * window.width, 0.16f * window.height + 10};
}

std::size_t MasterClientGroupUIView::numberOfCellsInTableView(stage::TablePane*) {
    return m_members.size();
}

stage::TableCell* MasterClientGroupUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = masterui::FreshCell(table);
    // memberRow indexes m_members without a check of its own, so the bound is tested here; an
    // index past the end gives an empty cell.
    if (index < m_members.size()) cell->AddChild(memberRow(index));
    return cell;
}

// Builds one row from back to front: background, pictures, texts, button, caption. The row must be
// below m_members.size().
stage::Node* MasterClientGroupUIView::memberRow(std::size_t row) {
    const MasterBaseGroupPlayer& member = m_members[row];
    const stage::Size window = Window();
    const stage::Size size{0.95f * window.width, 0.16f * window.height};
    stage::Node* node = stage::Node::Create();
    node->SetContentSize(size);
    stage::Node* back = masterui::Stretched("ZV_CommonOneBg.png", size);
    back->SetAnchor({0.5f, 0.5f});
    back->SetPosition(size.width / 2, size.height / 2);
    node->AddChild(back);

    // A member without its hero row shows the row without portrait.
    std::string portrait, frameName;
    if (masterui::HeroPictures(masterrec::HeroId(member), portrait, frameName)) {
        const stage::Point iconAt{0.13f * size.width, 0.5f * size.height};
        // The portrait is added before its frame, both at the same point; a picture that yields no
        // sprite is left out and the other still shows.
        for (const std::string& picture : {portrait, frameName})
            if (stage::Sprite* sprite = SpriteFrom(picture)) {
                sprite->SetPosition(iconAt);
                sprite->SetScale(0.7f);
                node->AddChild(sprite);
            }
    }
    // Measured from the window's width, while the portrait and the button use the row's: on a
    // window 1000 wide the text starts at 250, the portrait is centred at 123.5 and the button at
    // 788.5.
    const float textX = 0.25f * window.width;
    stage::TextLabel* nameLabel = Label(masterui::NameWithServer(masterrec::Name(member), masterrec::Guid(member)), 26,
                                        {textX, 0.75f * size.height}, {0, 0.5f});
    nameLabel->SetColor(kNameColour);
    node->AddChild(nameLabel);
    node->AddChild(Label(TextFormat::Format("lv.%d", masterrec::Level(member)), 20, {textX, 0.5f * size.height}, {0, 0.5f}));
    // The cast fixes the argument's type, so the placeholder in the power text has to be one for
    // unsigned long long.
    node->AddChild(Label(TextFormat::Format(UiText(kPowerText).c_str(), static_cast<unsigned long long>(masterrec::Power(member))),
                         20, {textX, 0.25f * size.height}, {0, 0.5f}));

    // Sprite frames are tried first, then picture files of the same names, then a plain button, so
    // that the row keeps a button even without its pictures.
    stage::MenuButton* button = stage::MenuButton::CreateFromFrames(
        "ZV_Public_Btn_Common.png", "ZV_Public_Btn_Common_Sel.png", "ZV_Public_Btn_Common_Gray.png");
    if (!button)
        button = stage::MenuButton::CreateFromFiles("ZV_Public_Btn_Common.png", "ZV_Public_Btn_Common_Sel.png",
                                                    "ZV_Public_Btn_Common_Gray.png");
    if (!button) button = stage::MenuButton::Create();
    const stage::Point at{0.83f * size.width, 0.5f * size.height};
    button->SetPosition(at);
    // onButtonPlayer finds the member through this tag, so it has to be the index in the sorted
    // list.
    button->SetTag(static_cast<int>(row));
    button->SetSelectorName("onButtonPlayer");
    button->SetHandler([this](stage::Node* sender) { onButtonPlayer(sender); });
    const stage::Rect clip =
        masterui::TableClip(m_tableView.Get());
    MenuPEx* menu = MenuPEx::create(clip);
    // With the menu at the row's origin, the point used for the button inside it also fits the
    // caption, which is added after the menu.
    menu->SetPosition(0, 0);
    menu->AddChild(button);
    node->AddChild(menu);
    node->AddChild(Label(UiText(kLineUpText), 24, at));
    return node;
}

void MasterClientGroupUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_MASTER_CLIENT_GROUP_CLOSE);
    Click();
}

void MasterClientGroupUIView::onButtonPlayer(stage::Node* sender) {
    // A missing sender becomes -1 and is refused with the tags outside the list, so the index
    // below is in range.
    const int row = sender ? sender->Tag() : -1;
    if (row < 0 || row >= static_cast<int>(m_members.size())) return;
    // The origin of the comparison is noted before the request goes out. Without a pool only this
    // note is skipped; the request is still sent.
    if (DataPool* pool = Pool()) pool->compareFrom = kCompareFromChampionship;
    SendLogicPacket::ASKMasterClientViewPlayerInfo(masterrec::Guid(m_members[static_cast<std::size_t>(row)]));
    Click();
}

stage::LayoutReader::Factory MasterClientGroupUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(MasterClientGroupUIView::create()); };
}

// --- MasterClientGroupUI --------------------------------------------------------------------------

MasterClientGroupUI::MasterClientGroupUI() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

void MasterClientGroupUI::CareEvent() {
    // OnGameEvent names the same three ids, and the two lists have to be kept in step.
    for (GAME_EVENT_ID id : {GAME_EVENT_MASTER_CLIENT_GROUP_SHOW, GAME_EVENT_MASTER_CLIENT_GROUP_UPDATE,
                             GAME_EVENT_MASTER_CLIENT_GROUP_CLOSE})
        m_careEvents.push_back(id);
}

void MasterClientGroupUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    TakeScreenEvent(event, {GAME_EVENT_MASTER_CLIENT_GROUP_SHOW, GAME_EVENT_MASTER_CLIENT_GROUP_UPDATE,
                            GAME_EVENT_MASTER_CLIENT_GROUP_CLOSE});
}

void MasterClientGroupUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<MasterClientGroupUIView>(kLayoutFile, kViewClass); });
}

void MasterClientGroupUI::UpData() {
    // m_view is cast without a type check, which holds because OnCreate builds a
    // MasterClientGroupUIView.
    if (CanRefresh()) static_cast<MasterClientGroupUIView*>(m_view)->onDataUpdate(true);
}
