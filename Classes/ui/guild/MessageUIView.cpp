// The mail box: binding, the two tabs and their badges, the system and private rows, the friend
// request answers, the opened-mail pop-up with its attachments, and the controller.
#include "guild/MessageUIView.h"

#include <algorithm>

#include "CommonItemIcon.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "GoodFriendData.h"
#include "MailData.h"
#include "Mail/Mail.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "MenuEx.h"
#include "MessageTipView.h"
#include "RewardIcon.h"
#include "TextFormat.h"
#include "campaign/CampaignLookups.h"
#include "item/ItemRow.h"
#include "stage/TablePane.h"

namespace {

using campaignui::Click;
using campaignui::Pool;
using campaignui::Push;
using campaignui::SpriteFrom;
using campaignui::UiText;
using campaignui::Window;

// Shows the player's mails in a system and a private tab and lets them be opened, claimed,
// answered or deleted. A refresh collects the mail indices, counts the unread ones for the badges,
// splits them by type and builds a new table, which asks this view for its rows. Rows and the
// pop-up keep a mail's index rather than a pointer, and FindMail() looks it up again at each use,
// so a mail that has gone is simply not found. Button handlers find their mail through the
// MailCell above the button. MessageUI ties the screen to its events.
constexpr const char* kSourceFile = "jni/../../Classes/ui/MessageUIView";
constexpr const char* kFont = "Microsoft YaHei";
// Mails of these types go to the private tab, and mails of other types to the system tab.
constexpr int kPrivateTypes[] = {0, 3};
// Differs from MailView::kFromChat, so the write screen takes its recipient from the pool's name
// and not from a chat record.
constexpr int kWriteEnterType = 1;
constexpr int kItemIdFloor = 10000;  // ids above it are items, the others currencies

// UI texts.
constexpr int kSystemText = 13600;
constexpr int kPrivateText = 13601;
constexpr int kWriteText = 13602;
constexpr int kDateText = 13603;
constexpr int kClaimText = 13002;
constexpr int kDeleteText = 13514;
constexpr int kOpenText = 13520;
constexpr int kAcceptText = 13606;
constexpr int kRefuseText = 13607;
constexpr int kReplyText = 13608;

// The currencies a mail can show as icons. An attachment id up to kItemIdFloor that is not listed
// here, such as 5, is passed over by addMailGoods().
const std::vector<rewardicon::Currency> kCurrencies = {
    {0, "AA_item_xunzhang.png", 13609},         {1, "AA_item_jingbitubiao.png", 13604},
    {2, "AA_item_zhuanshitubiao.png", 13605},   {3, "AA_item_tili.png", 13610},
    {4, "AA_item_jingyantubiao.png", 13611},    {9, "AA_item_vipjingyantubiao.png", 13612},
};

// Shares of the window's size. In a window 1000 high a row takes 136 and its panel 135, which
// leaves a thin gap between rows.
constexpr float kRowW = 0.96f, kRowH = 0.136f, kPanelH = 0.135f;
constexpr float kTableW = 0.96f, kTableH = 0.64f, kTableX = 0.02f, kTableY = 0.1335f;
// One x position for each attachment slot; the length of this array also caps how many icons are
// placed.
constexpr float kGoodsX[] = {0.15f, 0.35f, 0.55f, 0.75f};
constexpr float kGoodsY = 0.38f;
constexpr int kRowMenuPriority = 9;
constexpr int kRowMenuZ = 5;
constexpr int kCaptionZ = 10;
constexpr int kBadgeZ = 10;

constexpr stage::Color3 kRed{255, 0, 0};
constexpr stage::Color3 kGreen{0, 255, 0};

MailData* Mails() {
    DataPool* pool = Pool();
    return pool ? pool->getMailData() : nullptr;
}

bool IsPrivate(int type) {
    return std::find(std::begin(kPrivateTypes), std::end(kPrivateTypes), type) != std::end(kPrivateTypes);
}

stage::TextLabel* Label(const std::string& text, float size, stage::Point at, stage::Point anchor,
                        stage::Color3 colour = {255, 255, 255}) {
    stage::TextLabel* label = stage::TextLabel::Create(text, kFont, size);
    label->SetAnchor(anchor);
    label->SetPosition(at);
    label->SetColor(colour);
    return label;
}

// The date, a space, and the time of day without its seconds.
std::string DateLine(const Message& mail) {
    std::string hour = mail.getDateHour();
    // Cuts the last three characters, so "12:34:56" becomes "12:34". Text shorter than three
    // characters becomes empty instead of wrapping the unsigned size round.
    hour.resize(hour.size() >= 3 ? hour.size() - 3 : 0);
    return TextFormat::Format(UiText(kDateText).c_str(), mail.getDate() + " " + hour);
}

struct ButtonLook {
    const char* normal;
    const char* selected;
    const char* disabled;
};
constexpr ButtonLook kYellow{"ZV_Public_Btn_Com_Yellow.png", "ZV_Public_Btn_Com_Yellow_Sel.png",
                             "ZV_Public_Btn_Common_Gray.png"};
constexpr ButtonLook kPlain{"ZV_Public_Btn_Common.png", "ZV_Public_Btn_Common_Sel.png", "ZV_Public_Btn_Common_Gray.png"};

// A row button in `menu` with its caption on the row; null when its pictures cannot be made.
stage::MenuButton* RowButton(stage::Node& row, stage::Menu& menu, const ButtonLook& look, stage::Point at,
                             float scale, const char* selector, stage::MenuButton::Handler handler, int caption) {
    stage::MenuButton* button = stage::MenuButton::CreateFromFrames(look.normal, look.selected, look.disabled);
    // The pictures are looked for among the loaded frames first and as separate files second.
    if (!button) button = stage::MenuButton::CreateFromFiles(look.normal, look.selected, look.disabled);
    // Leaves before the caption is added, so a button that could not be made leaves no stray text
    // on the row.
    if (!button) return nullptr;
    button->SetAnchor({0.5f, 0.5f});
    button->SetScale(scale);
    button->SetPosition(at);
    button->SetSelectorName(selector);
    button->SetHandler(std::move(handler));
    menu.AddChild(button);
    // The caption is a child of the row, not of the button, so the button's scale does not shrink
    // it and its z order is set against the row's other children.
    row.AddChild(Label(UiText(caption), 24, at, {0.5f, 0.5f}), kCaptionZ);
    return button;
}

}  // namespace

// --- MailCell ------------------------------------------------------------------------------------

MailCell* MailCell::create(int mailIndex) {
    auto* cell = new MailCell();
    cell->Autorelease();
    cell->m_mailIndex = mailIndex;
    return cell;
}

// Climbs from the node through its parents to the nearest MailCell, as a row's buttons sit in a
// menu inside it. A null node, or one outside a row, gives -1, which FindMail() answers with null.
int MailCell::IndexOf(const stage::Node* node) {
    for (; node; node = node->Parent())
        if (const auto* cell = dynamic_cast<const MailCell*>(node)) return cell->m_mailIndex;
    return -1;
}

// --- MessageUIView -------------------------------------------------------------------------------

MessageUIView::MessageUIView() {
    TrackAs("MessageUIView");
}

MessageUIView::~MessageUIView() {
    // The table holds this view as its source and may outlive it through another owner, so the
    // link is cut here.
    if (m_table) m_table->SetSource(nullptr);
}

stage::MenuButton::Handler MessageUIView::ResolveSelector(const std::string& selector) {
    using Member = void (MessageUIView::*)(stage::Node*);
    static const struct {
        const char* name;
        Member handler;
    } kSelectors[] = {{"onButtonSystem", &MessageUIView::onButtonSystem},
                      {"onButtonPrivate", &MessageUIView::onButtonPrivate},
                      {"onButtonClosePop", &MessageUIView::onButtonClosePop},
                      {"onButtonClose", &MessageUIView::onButtonClose},
                      {"onButtonGetAward", &MessageUIView::onButtonGetAward},
                      {"onButtonOpenMail", &MessageUIView::onButtonOpenMail},
                      {"onButtonWriteMail", &MessageUIView::onButtonWriteMail}};
    for (const auto& entry : kSelectors)
        if (selector == entry.name) {
            const Member handler = entry.handler;
            return [this, handler](stage::Node* sender) { (this->*handler)(sender); };
        }
    // A known selector with nothing to do: it gets an empty action, while an unknown name gets no
    // handler at all.
    if (selector == "backButton") return [](stage::Node*) {};
    return {};
}

bool MessageUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    const struct {
        const char* name;
        stage::Ptr<stage::TextLabel>* member;
    } labels[] = {{"systemTxt", &systemTxt},   {"privateTxt", &privateTxt}, {"getAwardTxt", &getAwardTxt},
                  {"popTitTxt", &popTitTxt},   {"contentTxt", &contentTxt}, {"writeTxt", &writeTxt}};
    for (const auto& label : labels)
        if (name == label.name) return assignMember(*label.member, node, label.name, f);
    const struct {
        const char* name;
        stage::Ptr<stage::MenuButton>* member;
    } buttons[] = {{"systemBtn", &systemBtn}, {"privateBtn", &privateBtn}, {"writeMailBtn", &writeMailBtn}};
    for (const auto& button : buttons)
        if (name == button.name) return assignMember(*button.member, node, button.name, f);
    if (name == "mainNode") return assignMember(mainNode, node, "mainNode", f);
    if (name == "popNode") return assignMember(popNode, node, "popNode", f);
    if (name == "itemPos0") return assignMember(itemPos0, node, "itemPos0", f);
    if (name == "itemPos1") return assignMember(itemPos1, node, "itemPos1", f);
    if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    return false;
}

void MessageUIView::LayoutLoaded() {
    const struct {
        stage::TextLabel* label;
        int text;
    } texts[] = {{systemTxt.Get(), kSystemText},
                 {privateTxt.Get(), kPrivateText},
                 {getAwardTxt.Get(), kClaimText},
                 {writeTxt.Get(), kWriteText}};
    for (const auto& entry : texts) {
        if (!entry.label) continue;
        entry.label->SetFontName(kFont);
        entry.label->SetText(UiText(entry.text));
    }
    for (stage::TextLabel* label : {popTitTxt.Get(), contentTxt.Get()})
        if (label) label->SetFontName(kFont);
    if (systemBtn) systemBtn->SetEnabled(false);
    if (privateBtn) privateBtn->SetEnabled(true);
    if (popNode) popNode->SetVisible(false);
    if (writeMailBtn) writeMailBtn->SetScale(0.75f);
    // Without the main node there are no badges, and updateTipNum() then leaves their numbers
    // alone.
    if (!mainNode) return;
    // A badge at the top-right corner of each tab button.
    std::vector<stage::Point> corners;
    // The corner is worked out in the button's parent and carried over world space into the main
    // node, where the badges live. A centred button at (100, 50) of size 80 by 40 has its corner
    // at (140, 70).
    for (stage::MenuButton* button : {systemBtn.Get(), privateBtn.Get()}) {
        stage::Point corner;
        if (button && button->Parent()) {
            const stage::Size size = button->ContentSize();
            const stage::Point at = button->Position();
            corner = mainNode->ToNodeSpace(
                button->Parent()->ToWorldSpace({at.x + 0.5f * size.width, at.y + 0.5f * size.height}));
        }
        // Pushed for a missing button too, with a default point, so that badge 0 stays with the
        // system tab and badge 1 with the private one.
        corners.push_back(corner);
    }
    m_badges = MessageTipView::create(2, corners);
    if (m_badges) {
        m_badges->SetPosition(0, 0);
        mainNode->AddChild(m_badges.Get(), kBadgeZ);
    }
}

// The table callbacks read their rows through this, so the current tab alone decides what they
// show.
const std::vector<int>& MessageUIView::shownList() const {
    return m_tab == kPrivateTab ? m_privateList : m_systemList;
}

// Matches the index the mail itself carries, not its place in the list, by a linear search. The
// pointer belongs to the mail store, so callers use it at once and keep the index.
Message* MessageUIView::FindMail(int mailIndex) {
    const MailData* mails = Mails();
    if (!mails || mailIndex < 0) return nullptr;
    for (Message* message : mails->getMessageList())
        if (message && message->getIndex() == mailIndex) return message;
    return nullptr;
}

// The two bars are updated on each call; the mails are read again only when `refresh` is true.
void MessageUIView::onDataUpdate(bool refresh) {
    if (mMainStatus) mMainStatus->onDataUpdate(refresh);
    if (mMainNavg) {
        mMainNavg->onDataUpdate(refresh);
        mMainNavg->m_enabled = true;
    }
    if (!refresh) return;
    if (m_holder) m_holder->RemoveFromParent(true);
    m_holder = stage::Node::Create();
    m_holder->SetPosition(0, 0);
    if (mainNode) mainNode->AddChild(m_holder.Get());
    m_mails.clear();
    // Takes indices in the store's order, which the tabs then keep.
    if (const MailData* mails = Mails())
        for (const Message* message : mails->getMessageList())
            if (message) m_mails.push_back(message->getIndex());
    // Runs before the empty check, so that the badges also fall to zero when the last mail has
    // gone.
    updateTipNum();
    if (m_mails.empty()) {
        m_systemList.clear();
        m_privateList.clear();
        if (m_table) m_table->RemoveFromParent(true);
        // Lets go of the removed table, so that neither a later refresh nor the destructor works
        // on it.
        m_table = nullptr;
        return;
    }
    updataBtn();
}

// Splits the mails between the tabs and replaces the table. Both lists must be filled before
// Reload(), because the table's row count and rows are read from them.
void MessageUIView::updataBtn() {
    m_systemList.clear();
    m_privateList.clear();
    for (int index : m_mails)
        if (const Message* mail = FindMail(index)) (IsPrivate(mail->getType()) ? m_privateList : m_systemList).push_back(index);
    const stage::Size window = Window();
    if (m_table) m_table->RemoveFromParent(true);
    m_table = stage::TablePane::Create(this, {kTableW * window.width, kTableH * window.height});
    m_table->SetAxis(stage::ScrollAxis::Vertical);
    m_table->SetFillOrder(stage::FillOrder::TopDown);
    m_table->SetPosition(kTableX * window.width, kTableY * window.height);
    m_table->SetTableListener(this);
    if (mainNode) mainNode->AddChild(m_table.Get());
    m_table->Reload();
}

// Status 0 counts as unread. The system badge gets the remainder: five unread mails, two of them
// private, give 3 and 2.
void MessageUIView::updateTipNum() {
    int unread = 0, unreadPrivate = 0;
    for (int index : m_mails) {
        const Message* mail = FindMail(index);
        if (!mail || mail->getStatus() != 0) continue;
        ++unread;
        if (IsPrivate(mail->getType())) ++unreadPrivate;
    }
    if (!m_badges) return;
    m_badges->setTipNum(0, unread - unreadPrivate);
    m_badges->setTipNum(1, unreadPrivate);
}

stage::Size MessageUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    return {kRowW * window.width, kRowH * window.height};
}

std::size_t MessageUIView::numberOfCellsInTableView(stage::TablePane*) {
    return shownList().size();
}

stage::TableCell* MessageUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    if (!cell) cell = stage::TableCell::Create();
    // A reused cell still holds the row it showed before, which would otherwise stay under the new
    // one.
    cell->RemoveAllChildren(true);
    const std::vector<int>& list = shownList();
    const Message* mail = index < list.size() ? FindMail(list[index]) : nullptr;
    // A mail that has left the store since the last refresh leaves its cell empty; the table still
    // gets a cell.
    if (!mail) return cell;
    if (stage::Node* row = m_tab == kPrivateTab ? privateCell(*mail) : systemCell(*mail)) cell->AddChild(row);
    return cell;
}

stage::Node* MessageUIView::systemCell(const Message& mail) const {
    const stage::Size window = Window();
    MailCell* row = MailCell::create(mail.getIndex());
    row->SetContentSize({kRowW * window.width, kRowH * window.height});
    const stage::Point c{0.5f * kRowW * window.width, 0.5f * kRowH * window.height};
    if (stage::Node* panel = itemui::RowBackground({kRowW * window.width, kPanelH * window.height})) {
        panel->SetPosition(c);
        row->AddChild(panel);
    }
    MenuEx* menu = MenuEx::create(kRowMenuPriority);
    menu->SetPosition(0, 0);
    row->AddChild(menu, kRowMenuZ);
    const stage::Point iconAt{c.x - 0.38f * window.width, c.y};
    if (stage::Sprite* frame = SpriteFrom("ZV_Public_HeroIcon_0.png")) {
        frame->SetPosition(iconAt);
        frame->SetScale(0.75f);
        // The frame's z order of 3 puts it over the icon's 2, so the border covers the picture's
        // edges.
        row->AddChild(frame, 3);
    }
    if (stage::Sprite* icon = SpriteFrom(mail.getIcon())) {
        icon->SetPosition(iconAt);
        icon->SetScale(0.75f);
        row->AddChild(icon, 2);
    }
    const stage::Point nameAt{c.x - 0.28f * window.width, c.y + 0.04f * window.height};
    row->AddChild(Label(mail.getSenderName(), 20, nameAt, {0.0f, 0.5f}, kRed));
    row->AddChild(Label(mail.getTitle(), 22, {nameAt.x, nameAt.y - 35.0f}, {0.0f, 0.5f}));
    row->AddChild(Label(DateLine(mail), 18, {nameAt.x, c.y - 0.035f * window.height}, {0.0f, 0.5f}, kGreen));

    // The row is built in a const method, while the handlers call methods that change the view.
    // They hold a plain pointer, so they must not run once the view is gone.
    auto* self = const_cast<MessageUIView*>(this);
    const stage::Point deleteAt{c.x + 0.35f * window.width, c.y};
    stage::MenuButton* del = RowButton(*row, *menu, kYellow, deleteAt, 0.8f, "onButtonDelMail",
                                       [self](stage::Node* sender) { self->onButtonDelMail(sender); }, kDeleteText);
    // An unread mail is opened, claimed or deleted through its pop-up.
    if (del) del->SetEnabled(mail.getStatus() != 0);
    // The size is unscaled, so the scale of 0.8 is applied below. With a width of 200 the open
    // button sits 200 * 0.8 * 1.1 = 176 left of the delete button; without a delete button it
    // takes that place itself.
    const float width = del ? del->ContentSize().width : 0.0f;
    RowButton(*row, *menu, kYellow, {deleteAt.x - width * 0.8f * 1.1f, deleteAt.y}, 0.8f, "onButtonOpenMail",
              [self](stage::Node* sender) { self->onButtonOpenMail(sender); }, kOpenText);
    return row;
}

// Builds a private row with two stacked buttons. An ordinary mail offers reply and delete, an open
// friend request accept and refuse, and an answered request a disabled accept with delete below
// it.
stage::Node* MessageUIView::privateCell(const Message& mail) const {
    const stage::Size window = Window();
    MailCell* row = MailCell::create(mail.getIndex());
    const stage::Size panelSize{kRowW * window.width, kPanelH * window.height};
    row->SetContentSize({kRowW * window.width, kRowH * window.height});
    const stage::Point c{0.5f * kRowW * window.width, 0.5f * kRowH * window.height};
    if (stage::Node* panel = itemui::RowBackground(panelSize)) {
        panel->SetPosition(c);
        row->AddChild(panel);
    }
    MenuEx* menu = MenuEx::create(kRowMenuPriority);
    menu->SetPosition(0, 0);
    row->AddChild(menu, kRowMenuZ);
    const float x = c.x - 0.4f * window.width;
    row->AddChild(Label(DateLine(mail), 18, {x, c.y + 0.04f * window.height}, {0.0f, 0.5f}, kGreen));
    row->AddChild(Label(mail.getSenderName(), 24, {x, c.y + 0.01f * window.height}, {0.0f, 0.5f}, kRed));
    stage::TextLabel* text =
        // Centred in its box: a top line would run over the sender's name.
        stage::TextLabel::Create(mail.getContex(), kFont, 16, {panelSize.width * 0.75f, 60.0f}, stage::HAlign::Left,
                                 stage::VAlign::Center);
    text->SetAnchor({0.0f, 0.5f});
    text->SetPosition(x, c.y - 0.02f * window.height);
    row->AddChild(text);

    auto* self = const_cast<MessageUIView*>(this);
    const auto del = [self](stage::Node* sender) { self->onButtonDelMail(sender); };
    const auto answer = [self](stage::Node* sender) { self->onButtonAgreeOrRefuseFriend(sender); };
    const bool request = mail.getKind() == kFriendRequest;
    // Tests for status 1 exactly, so a request with another status still offers its answers.
    const bool answered = mail.getStatus() == 1;
    const stage::Point firstAt{c.x + 0.35f * window.width, c.y + 0.015f * window.height};
    stage::MenuButton* first = nullptr;
    if (!request) {
        first = RowButton(*row, *menu, kYellow, firstAt, 0.65f, "onButtonWriteMail",
                          [self](stage::Node* sender) { self->onButtonWriteMail(sender); }, kReplyText);
    } else {
        first = RowButton(*row, *menu, kYellow, firstAt, 0.65f, "onButtonAgreeOrRefuseFriend", answer, kAcceptText);
        if (first && answered) first->SetEnabled(false);
    }
    // onButtonAgreeOrRefuseFriend() serves both answers and tells them apart by this tag. On a
    // reply button the tag is set as well but its handler does not read it.
    if (first) first->SetTag(kAcceptTag);
    // Scaled height, used to place the second button: a picture 80 high gives 52, and the second
    // button sits 46.8 lower. Without a first button the second takes its place.
    const float height = first ? first->ContentSize().height * 0.65f : 0.0f;
    const stage::Point secondAt{firstAt.x, firstAt.y - height * 0.9f};
    stage::MenuButton* second =
        request && !answered
            ? RowButton(*row, *menu, kPlain, secondAt, 0.65f, "onButtonAgreeOrRefuseFriend", answer, kRefuseText)
            : RowButton(*row, *menu, kPlain, secondAt, 0.65f, "onButtonDelMail", del, kDeleteText);
    if (second) second->SetTag(kRefuseTag);
    return row;
}

void MessageUIView::selectTab(int tab) {
    // Set before the refresh below, since the new table reads its rows by the current tab. The
    // current tab's button is disabled and the other one enabled.
    m_tab = tab;
    if (systemBtn) systemBtn->SetEnabled(tab != kSystemTab);
    if (privateBtn) privateBtn->SetEnabled(tab != kPrivateTab);
    onDataUpdate(true);
}

void MessageUIView::onButtonSystem(stage::Node*) {
    selectTab(kSystemTab);
}

void MessageUIView::onButtonPrivate(stage::Node*) {
    selectTab(kPrivateTab);
}

void MessageUIView::closePop() {
    if (popNode) popNode->SetVisible(false);
    if (mainNode) mainNode->SetVisible(true);
}

void MessageUIView::onButtonClosePop(stage::Node*) {
    closePop();
}

void MessageUIView::onButtonClose(stage::Node*) {
    Click();
    // The screen closes through its own show event with the argument "close", which
    // MessageUI::OnGameEvent() hands to TakeShowOrClose(). The main page is then asked to show.
    if (EventSystem* events = EventSystem::GetSingletonPtr()) events->PushEvent(GAME_EVENT_MESSAGE_SHOW, {"close"});
    Push(GAME_EVENT_MAINPAGE_SHOW);
}

void MessageUIView::onButtonDelMail(stage::Node* sender) {
    // The lists here are left as they are; the row goes with the next refresh that no longer finds
    // the mail in the store.
    if (const Message* mail = FindMail(MailCell::IndexOf(sender))) mail->Delete();
}

void MessageUIView::onButtonAgreeOrRefuseFriend(stage::Node* sender) {
    if (!sender) return;
    if (Message* mail = FindMail(MailCell::IndexOf(sender)))
        mail->Read(true, sender->Tag() == kAcceptTag ? kAccept : kRefuse);
}

void MessageUIView::onButtonOpenMail(stage::Node* sender) {
    const Message* mail = FindMail(MailCell::IndexOf(sender));
    if (!mail) return;
    if (mainNode) mainNode->SetVisible(false);
    if (popNode) popNode->SetVisible(true);
    // Remembered for onButtonGetAward(), whose button sits in the pop-up and so has no MailCell
    // above it to give the index.
    m_opened = mail->getIndex();
    updataMailConnet(*mail);
}

void MessageUIView::updataMailConnet(const Message& mail) {
    std::vector<int> ids, counts;
    const int kind = mail.getKind();
    // Attachments are read for kinds from 0 to kLastShownKind except friend requests; for other
    // kinds both lists stay empty.
    if (kind >= 0 && kind <= kLastShownKind && kind != kFriendRequest) {
        for (int j = 0; j < Message::kAttachments; ++j) {
            const Message::Attachment pair = mail.getAttachment(j);
            ids.push_back(pair.id);
            counts.push_back(pair.count);
        }
    }
    // Also for kinds without attachments, so a mail opened before leaves no icons behind.
    addMailGoods(ids, counts, mail.getStatus());
    if (popTitTxt) popTitTxt->SetText(mail.getTitle());
    if (contentTxt) contentTxt->SetText(parseString(mail.getContex()));
    if (getAwardTxt)
        getAwardTxt->SetText(UiText(mail.hasAttachment() && mail.getStatus() == 0 ? kClaimText : kDeleteText));
}

void MessageUIView::addMailGoods(const std::vector<int>& ids, const std::vector<int>& counts, int status) {
    if (!popNode) return;
    // An icon's tag is its slot number, so the tags below kAttachments under the pop-up are
    // reserved for icons. They are cleared before the status check, so a mail already dealt with
    // shows none.
    for (int tag = 0; tag < Message::kAttachments; ++tag) popNode->RemoveChildByTag(tag, true);
    if (status != 0) return;
    const stage::Size window = Window();
    // Takes the smallest of the three sizes, so no index runs past the ids, the counts or the x
    // positions.
    const std::size_t slots = std::min({ids.size(), counts.size(), std::size(kGoodsX)});
    for (std::size_t j = 0; j < slots; ++j) {
        const int id = ids[j], count = counts[j];
        if (count <= 0) continue;
        // The floor itself still counts as a currency: 10000 is looked up in kCurrencies, 10001
        // among the items.
        const bool currency = id <= kItemIdFloor;
        if (currency && std::none_of(kCurrencies.begin(), kCurrencies.end(),
                                     [id](const rewardicon::Currency& c) { return c.id == id; }))
            continue;
        // Items are resolved with an empty currency list, so an item id cannot match a currency.
        const rewardicon::Reward reward = rewardicon::Resolve(id, count, currency ? kCurrencies : std::vector<rewardicon::Currency>{});
        if (!reward.found) {
            GAME_LOG(1, "mail %d: attachment %d has no item, not shown", m_opened, id);
            continue;
        }
        CommonItemIcon* icon = CommonItemIcon::creatItem(reward.quality, reward.picture, reward.name, count, id, true, false, 0);
        if (!icon) continue;
        icon->SetTag(static_cast<int>(j));
        // The place follows the slot and not the number of icons made: with slots 0 and 2 filled,
        // the icons stand at 0.15 and 0.55 of the width and the gap stays.
        icon->SetPosition(kGoodsX[j] * window.width, kGoodsY * window.height);
        popNode->AddChild(icon);
    }
}

std::string MessageUIView::parseString(const std::string& text) {
    std::string out = text;
    const std::size_t at = out.find("\\n");
    if (at != std::string::npos) out.replace(at, 2, "\n");
    return out;
}

void MessageUIView::onButtonGetAward(stage::Node*) {
    // The opened mail by its index: a new box may have moved it, or taken it away.
    Message* mail = FindMail(m_opened);
    if (mail) {
        // With nothing left to claim the button deletes the mail; otherwise it claims the
        // attachments. Reading the state afresh keeps a mail claimed in the meantime from being
        // claimed twice here.
        if (!mail->hasAttachment() || mail->getStatus() != 0)
            mail->Delete();
        else
            mail->Read(true, kClaim);
    }
    // The pop-up closes even when the mail has gone, so the player gets back to the list.
    closePop();
}

void MessageUIView::onButtonWriteMail(stage::Node* sender) {
    // The view's own write button starts a blank mail, while a row's reply button leads to the
    // mail it answers. A reply whose mail has gone also becomes a blank one.
    const Message* mail = sender == writeMailBtn.Get() ? nullptr : FindMail(MailCell::IndexOf(sender));
    DataPool* pool = Pool();
    if (pool) {
        // Name, enter type and id are set before the show event, because MailView reads the name
        // while it loads and the id when it sends. Name and id change together, so a blank mail
        // cannot keep the last recipient's id.
        pool->setReciveName(mail ? mail->getSenderName() : std::string());
        pool->setenterType(kWriteEnterType);
        // A new mail goes to no one until a recipient is picked.
        if (GoodFriendData* friends = pool->getGoodFriendData())
            friends->setGuid(mail && mail->getmail() ? mail->getmail()->m_sender : X_GUID());
    }
    Push(GAME_EVENT_MAIL_SHOW);
    Click();
}

stage::LayoutReader::Factory MessageUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(MessageUIView::create()); };
}

// --- MessageUI -----------------------------------------------------------------------------------

MessageUI::MessageUI() {
    m_mutexGroup = kGroup;
}

void MessageUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_MESSAGE_SHOW, GAME_EVENT_MESSAGE_UPDATA}) m_careEvents.push_back(id);
}

void MessageUI::OnGameEvent(const tGameEventData* event) {
    if (TakeShowOrClose(event, GAME_EVENT_MESSAGE_SHOW)) return;
    // Has no close event of its own to pass on, as closing arrives through the show event handled
    // above.
    TakeScreenEvent(event, {kNoEvent, GAME_EVENT_MESSAGE_UPDATA, kNoEvent});
}

void MessageUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<MessageUIView>(kLayoutFile, kViewClass); });
}

void MessageUI::UpData() {
    // The cast relies on OnCreate() building a MessageUIView. Passing true makes the view read the
    // store again and rebuild its table.
    if (CanRefresh()) static_cast<MessageUIView*>(m_view)->onDataUpdate(true);
}
