// The chat screen: building, the two tabs and their red dots, the cells and minute headings, sending
// with its level check and pause, the head pop-up, and the controller.
#include "guild/ChatMessageUIView.h"

#include <cstdio>

#include "DataBase.h"
#include "DataBaseSystem.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "LoadPvrCczImage.h"
#include "MenuEx.h"
#include "ModalDialogView.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "SystemTimer.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "campaign/CampaignLookups.h"
#include "stage/NineSlice.h"
#include "stage/TablePane.h"

namespace {

using campaignui::Click;
using campaignui::OwnPlayer;
using campaignui::Pool;
using campaignui::Push;
using campaignui::SpriteFrom;
using campaignui::UiText;
using campaignui::Window;

constexpr const char* kSourceFile = "jni/../../Classes/ui/ChatMessageUIView";
constexpr const char* kFont = "Microsoft YaHei";
// Key of the one-shot timer that lifts the sending pause. sendMsg asks IsScheduled and calls
// ScheduleOnce with this same string, so both uses must keep sharing it.
constexpr const char* kPauseKey = "ChatMessageUIView::enterIntoSceneList";
constexpr const char* kCloseArgument = "close";
constexpr int kHeroTable = 1;
constexpr int kArtColumn = 50;
constexpr int kQualityColumn = 5;
constexpr int kGeneralText = 0;

// UI texts.
constexpr int kTitleText = 24119;
constexpr int kSendText = 24120;
constexpr int kWorldText = 24119;
constexpr int kGuildText = 26215;
constexpr int kPlaceholderText = 19000;
// A pattern, not a finished text: ChatCell::init formats the record's labelValue plus one into it.
constexpr int kNumberText = 19001;
constexpr int kTooLongText = 19002;
// First of two consecutive texts. LayoutLoaded adds the box index, so the second box takes 19004.
constexpr int kGmPlaceholderText = 19003;
// This text is not shown but read as a number: sendMsg parses it into the lowest level that may
// chat.
constexpr int kMinimumLevelText = 28228;
constexpr int kFriendText = 28229;
constexpr int kMailText = 28230;
constexpr int kCompareText = 28231;
// General texts.
constexpr int kLevelDialogText = 583;
constexpr int kPauseDialogText = 585;

// Fractions of the window, as is kCellH below. In a 640 by 960 window the table is 608 wide and
// 710.4 high and one message row is 120 high, so just under six rows fit.
constexpr float kTableW = 0.95f, kTableH = 0.74f, kTableY = 0.165f;
constexpr float kCellH = 0.125f;
constexpr float kHeadScale = 0.8f;
constexpr float kLabelSize = 20.0f;

constexpr stage::Color3 kYellow{255, 255, 0};
constexpr stage::Color3 kGreen{0, 255, 0};
constexpr stage::Color3 kWhite{255, 255, 255};

// The table's rectangle in the window: head buttons outside it do not react.
stage::Rect TableRect() {
    // Centred across the window and raised by kTableY: for 640 by 960 the origin is (16, 158.4).
    // LayoutLoaded places the table by this same rectangle, so the visible area and the area where
    // heads react stay in step.
    const stage::Size window = Window();
    const float w = kTableW * window.width;
    return {{(window.width - w) * 0.5f, kTableY * window.height}, {w, kTableH * window.height}};
}

stage::TextInput* MakeInput(stage::Size size, const char* background, stage::ReturnKey key,
                            stage::TextInputListener* listener) {
    stage::NineSlice* back = LoadPvrCczImage::GetSingleton()->CreatScale9Sprite(background);
    stage::TextInput* input = stage::TextInput::Create(size, back);
    input->SetReturnKey(key);
    input->SetFont(kFont, 24);
    input->SetListener(listener);
    return input;
}

// The anchor is the top corner on the sender's side, so a position names the label's top edge. Own
// messages end at that x and other messages begin there.
stage::TextLabel* CellLabel(const std::string& text, float width, stage::Color3 colour, bool own) {
    stage::TextLabel* label = stage::TextLabel::Create(text, kFont, kLabelSize, {width, 0.0f},
                                                       own ? stage::HAlign::Right : stage::HAlign::Left);
    label->SetAnchor({own ? 1.0f : 0.0f, 1.0f});
    label->SetColor(colour);
    return label;
}

// Without an own object the answer is false, so the record is laid out on the left like anyone
// else's and its head can open the pop-up.
bool IsOwn(const Record& record) {
    const ObjectManager* objects = campaignui::Objects();
    const ObjectSelf* self = objects ? objects->getSelf() : nullptr;
    return self && self->GetGUID() == record.senderGuid;
}

// Null while there is no data pool, so callers test the result before using it.
ChatData* Chat() {
    DataPool* pool = Pool();
    return pool ? pool->getChatData() : nullptr;
}

}  // namespace

// --- ChatLayer -----------------------------------------------------------------------------------

ChatLayer* ChatLayer::create() {
    return stage::Create<ChatLayer>();
}

ChatLayer::ChatLayer() {
    SetTouchMode(stage::TouchMode::Targeted);
    SetTouchPriority(kTouchPriority);
    SetSwallowTouches(true);
}

// Matches the layout's selector name against a fixed table. The handler captures this layer as a
// bare pointer, so a button must not call it after the layer is gone. An unknown name yields an
// empty handler.
stage::MenuButton::Handler ChatLayer::ResolveSelector(const std::string& selector) {
    using Member = void (ChatLayer::*)(stage::Node*);
    // Static because the entries are the same for every layer, unlike the table in BindMember,
    // which holds addresses of this one object's members.
    static const struct {
        const char* name;
        Member handler;
    } kSelectors[] = {{"onFriendClick", &ChatLayer::onFriendClick},
                      {"onSendEmailClick", &ChatLayer::onSendEmailClick},
                      {"onTeamCompareClick", &ChatLayer::onTeamCompareClick},
                      {"onDialogCloseClick", &ChatLayer::onDialogCloseClick}};
    for (const auto& entry : kSelectors)
        if (selector == entry.name) {
            const Member handler = entry.handler;
            return [this, handler](stage::Node* sender) { (this->*handler)(sender); };
        }
    return {};
}

bool ChatLayer::BindMember(const std::string& name, stage::Node* node) {
    const struct {
        const char* name;
        stage::Ptr<stage::TextLabel>* member;
    } labels[] = {{"playerName", &playerName},
                  {"add_friend_lb", &add_friend_lb},
                  {"send_msg_lb", &send_msg_lb},
                  {"view_info_lb", &view_info_lb}};
    for (const auto& label : labels) {
        if (name != label.name) continue;
        stage::TextLabel* typed = dynamic_cast<stage::TextLabel*>(node);
        // A node of another type, or a null one, is logged and leaves the member null. The name
        // still counts as handled, which is why LayoutLoaded and load test each label before using
        // it.
        if (!typed) sys::ConsoleLog("%s function:%s line:%d", kSourceFile, "BindMember", __LINE__);
        *label.member = typed;
        return true;
    }
    return false;
}

void ChatLayer::LayoutLoaded() {
    if (add_friend_lb) add_friend_lb->SetText(UiText(kFriendText));
    if (send_msg_lb) send_msg_lb->SetText(UiText(kMailText));
    if (view_info_lb) view_info_lb->SetText(UiText(kCompareText));
    seekNodeChangeFont(this);
}

bool ChatLayer::OnTouch(const stage::TouchEvent&) {
    // Registered only while on stage and asked only while visible: claims every touch then.
    return true;
}

void ChatLayer::load(const Record& record) {
    // Kept as a copy: the record passed in lives in one of the view's lists, and Follow may append
    // to that list and move its elements while the pop-up is open.
    m_record = record;
    if (playerName) playerName->SetText(record.senderName);
}

void ChatLayer::onFriendClick(stage::Node*) {
    SendLogicPacket::ASKInviteFriend(m_record.senderGuid);
    SetVisible(false);
}

void ChatLayer::onSendEmailClick(stage::Node*) {
    // The record has to be stored before the event goes out, because the mail writer takes its
    // recipient from there.
    if (ChatData* chat = Chat()) chat->setChatRecord(m_record);
    Push(GAME_EVENT_MAIL_SHOW);
    SetVisible(false);
}

void ChatLayer::onTeamCompareClick(stage::Node*) {
    // Notes that the comparison was started from the chat. ChatMessageUIView::onCloseClick reads
    // this mark to decide whether to push the main page event as well.
    if (DataPool* pool = Pool()) pool->compareFrom = kCompareFromChat;
    SendLogicPacket::AskArenaDetail(m_record.senderGuid, 0, static_cast<ASK_INFO_TYPE>(kCompareKind));
    SetVisible(false);
}

void ChatLayer::onDialogCloseClick(stage::Node*) {
    SetVisible(false);
}

stage::LayoutReader::Factory ChatLayerLoader::loader() {
    return [] { return static_cast<stage::Node*>(ChatLayer::create()); };
}

// --- ChatCell ------------------------------------------------------------------------------------

ChatCell* ChatCell::create(int index, const Record& record) {
    // Autorelease comes before init, so a cell whose init fails is still released by the pool and
    // the caller just receives null.
    auto* cell = new ChatCell();
    cell->Autorelease();
    return cell->init(index, record) ? cell : nullptr;
}

// Fails only when the sender's hero has no row in the hero table. Missing pictures merely leave
// their part out. The head is built first because its scaled size decides where the labels start
// and how wide they may be.
bool ChatCell::init(int index, const Record& record) {
    const DataBaseSystem* tables = DataBaseSystem::GetSingletonPtr();
    const DataBase* heroes = tables ? tables->GetDataBase(kHeroTable) : nullptr;
    const DBRecord row = heroes ? heroes->GetRecordByIndexKey(record.headHeroId) : DBRecord();
    if (!row) return false;
    const stage::Size window = Window();
    const float cellW = kTableW * window.width, cellH = kCellH * window.height;
    SetContentSize({cellW, cellH});
    m_own = IsOwn(record);

    // Without its picture the head is left out and the texts still show.
    stage::Sprite* head = SpriteFrom(std::string("zhfx_") + row.GetText(kArtColumn, ""));
    stage::Size itemSize;
    if (head) {
        head->SetScale(kHeadScale);
        head->SetAnchor({0.0f, 0.0f});
        // The unscaled size: the frame and the badge are children of the head and shrink together
        // with it, so they are placed in its own coordinates.
        const stage::Size headSize = head->ContentSize();
        char frame[48];
        // Picture numbers start at zero while the column starts at one: quality 3 picks
        // "ZV_Public_HeroIcon_2.png".
        std::snprintf(frame, sizeof frame, "ZV_Public_HeroIcon_%d.png", row.GetInt(kQualityColumn, 0) - 1);
        if (stage::Sprite* quality = SpriteFrom(frame)) {
            quality->SetPosition(0.5f * headSize.width, 0.5f * headSize.height);
            head->AddChild(quality);
        }
        // Level 0 has no badge. Level 1 picks "ZV_vip_0.png", one below the level as with the
        // frame.
        if (record.vipLevel > 0) {
            char vip[32];
            std::snprintf(vip, sizeof vip, "ZV_vip_%d.png", record.vipLevel - 1);
            if (stage::Sprite* badge = SpriteFrom(vip)) {
                badge->SetPosition(0.5f * headSize.width, 0.0f);
                head->AddChild(badge);
            }
        }
        // The size as seen on screen, used for everything outside the head. It stays zero without
        // a head, and the labels then take the cell's width less the 10 point margin.
        itemSize = {headSize.width * kHeadScale, headSize.height * kHeadScale};
    }
    // Own heads stand 5 points from the right edge, others 5 points from the left. With a cell 608
    // wide and a head 80 wide that is x = 523 or x = 5.
    const float itemX = m_own ? cellW - itemSize.width - 5.0f : 5.0f;
    // The top edge of a vertically centred head, since the button is anchored at its top left
    // corner: a cell 120 high and a head 80 high give 100, so the head covers 20 to 100.
    const float itemY = (cellH + itemSize.height) * 0.5f;
    if (head) {
        // The menu is given the table's rectangle so that a head scrolled out of the table, but
        // still laid out, does not take a click.
        MenuPEx* menu = MenuPEx::create(TableRect());
        menu->SetPosition(0, 0);
        stage::Node* image = stage::Node::Create();
        image->SetContentSize(itemSize);
        image->AddChild(head);
        m_head = stage::MenuButton::Create(image);
        // The view's headClick turns this tag back into a record. It stays valid because the lists
        // are only appended to and switching tabs reloads the table.
        m_head->SetTag(index);  // the cell's index in the list on show
        m_head->SetName("chatHead");
        m_head->SetSelectorName("headClick");
        m_head->SetHandler([this](stage::Node* sender) { headClick(sender); });
        m_head->SetAnchor({0.0f, 1.0f});
        m_head->SetPosition(itemX, itemY);
        menu->AddChild(m_head.Get());
        AddChild(menu);
    }

    // The 10 points are the margin beside the head and the gap to the text. For a cell of 608 and
    // a head of 80 the labels are 518 wide: an own message covers 0 to 518, another's 90 to 608.
    const float labelW = cellW - itemSize.width - 10.0f;
    const float labelX = m_own ? itemX - 5.0f : itemX + itemSize.width + 5.0f;
    // Each dy is measured from the head's top edge. With that edge at 100 the name starts at 105,
    // the number at 80 and the message at 55. The number line shows labelValue plus one, so a
    // stored 0 reads as 1.
    const struct {
        std::string text;
        stage::Color3 colour;
        float dy;
    } lines[] = {{record.senderName, kYellow, 5.0f},
                 {TextFormat::Format(UiText(kNumberText).c_str(), record.labelValue + 1), kGreen, -20.0f},
                 {record.text, kWhite, -45.0f}};
    for (const auto& line : lines) {
        stage::TextLabel* label = CellLabel(line.text, labelW, line.colour, m_own);
        label->SetPosition(labelX, itemY + line.dy);
        AddChild(label);
    }
    if (stage::Sprite* rule = SpriteFrom("ZV_Public_Line_Yellow.png")) {
        rule->SetPosition(0.5f * window.width, itemY - itemSize.height - 5.0f);
        AddChild(rule);
    }
    return true;
}

// The target is kept as a bare pointer and called through a member pointer of the base view, so it
// has to outlive any click on this cell.
void ChatCell::setTarget(BaseView* target, HeadClick callback) {
    m_target = target;
    m_callback = callback;
}

void ChatCell::headClick(stage::Node* item) {
    if (m_target && m_callback) (m_target->*m_callback)(item);
}

// --- ChatMessageUIView ---------------------------------------------------------------------------

ChatMessageUIView::ChatMessageUIView() {
    TrackAs("ChatMessageUIView");
    // The mail writer opened from this screen takes its recipient from the chat record.
    if (DataPool* pool = Pool()) pool->setenterType(0);
}

ChatMessageUIView::~ChatMessageUIView() {
    // The boxes are shared objects that hold a plain pointer to this view. Clearing it, and the
    // table's source below, keeps a box or table that outlives the view from calling into a
    // destroyed object.
    for (stage::TextInput* input : {m_input.Get(), m_gmInputs[0].Get(), m_gmInputs[1].Get()})
        if (input) input->SetListener(nullptr);
    if (m_table) m_table->SetSource(nullptr);
}

stage::MenuButton::Handler ChatMessageUIView::ResolveSelector(const std::string& selector) {
    using Member = void (ChatMessageUIView::*)(stage::Node*);
    static const struct {
        const char* name;
        Member handler;
    } kSelectors[] = {{"onSendClick", &ChatMessageUIView::onSendClick},
                      {"onCloseClick", &ChatMessageUIView::onCloseClick},
                      {"onGmClick", &ChatMessageUIView::onGmClick},
                      {"onCommitPressed", &ChatMessageUIView::onCommitPressed},
                      {"onButtonType", &ChatMessageUIView::onButtonType}};
    for (const auto& entry : kSelectors)
        if (selector == entry.name) {
            const Member handler = entry.handler;
            return [this, handler](stage::Node* sender) { (this->*handler)(sender); };
        }
    return {};
}

bool ChatMessageUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    const struct {
        const char* name;
        stage::Ptr<stage::TextLabel>* member;
    } labels[] = {{"titleTextLB", &titleTextLB}, {"chatSendLB", &chatSendLB},
                  {"mWorldLB", &mWorldLB},       {"mFactionLB", &mFactionLB}};
    for (const auto& label : labels)
        if (name == label.name) return assignMember(*label.member, node, label.name, f);
    if (name == "chatNode") return assignMember(chatNode, node, "chatNode", f);
    if (name == "GMNode") return assignMember(GMNode, node, "GMNode", f);
    if (name == "mWorldBTN") return assignMember(mWorldBTN, node, "mWorldBTN", f);
    if (name == "mFactionBTN") return assignMember(mFactionBTN, node, "mFactionBTN", f);
    if (name == "mRedPointSP1") return assignMember(mRedPointSP1, node, "mRedPointSP1", f);
    if (name == "mRedPointSP2") return assignMember(mRedPointSP2, node, "mRedPointSP2", f);
    return false;
}

void ChatMessageUIView::LayoutLoaded() {
    for (stage::TextLabel* label : {titleTextLB.Get(), chatSendLB.Get(), mWorldLB.Get(), mFactionLB.Get()})
        if (label) label->SetFontName(kFont);
    const stage::Size window = Window();
    const stage::Rect frame = TableRect();

    // The view is the table's source: the table asks it for the number of cells, their sizes and
    // their contents. All three answers depend on the tab on show.
    m_table = stage::TablePane::Create(this, frame.size);
    m_table->SetAxis(stage::ScrollAxis::Vertical);
    m_table->SetFillOrder(stage::FillOrder::TopDown);
    m_table->SetPosition(frame.origin);
    m_table->SetTableListener(this);
    AddChild(m_table.Get());

    m_input = MakeInput({400.0f, 50.0f}, "ZV_chatedit_bg.png", stage::ReturnKey::Send, this);
    m_input->SetName(kInputName);
    m_input->SetPlaceholderFont(kFont, 20);
    m_input->SetPlaceholder(UiText(kPlaceholderText));
    m_input->SetPosition(0.4f * window.width, 0.07f * window.height);
    AddChild(m_input.Get());

    if (titleTextLB) titleTextLB->SetText(UiText(kTitleText));
    if (chatSendLB) chatSendLB->SetText(UiText(kSendText));
    if (mWorldLB) mWorldLB->SetText(UiText(kWorldText));
    if (mFactionLB) mFactionLB->SetText(UiText(kGuildText));
    // Both dots start hidden. onDataUpdate lights the dot of the tab not on show and onButtonType
    // puts out the dot of the tab being opened.
    for (stage::Sprite* dot : {mRedPointSP1.Get(), mRedPointSP2.Get()})
        if (dot) dot->SetVisible(false);

    // One low and one tall box, hidden until onGmClick. They report to the same listener as the
    // chat box, so InputReturned has to tell them apart.
    const stage::Size gmSizes[2] = {{0.75f * window.width, 45.0f}, {0.75f * window.width, 295.0f}};
    const float gmY[2] = {625.0f, 410.0f};
    for (int i = 0; i < 2; ++i) {
        m_gmInputs[i] = MakeInput(gmSizes[i], "ZV_Team_EquipTxtBg.png", stage::ReturnKey::Send, this);
        m_gmInputs[i]->SetName(kGmInputNames[i]);
        m_gmInputs[i]->SetPlaceholderFont(kFont, 24);
        m_gmInputs[i]->SetPlaceholder(UiText(kGmPlaceholderText + i));
        m_gmInputs[i]->SetPosition(0.5f * window.width, gmY[i]);
        m_gmInputs[i]->SetVisible(false);
        AddChild(m_gmInputs[i].Get());
    }

    // The pop-up comes from its own layout and is built once, hidden, then reused for each head.
    // If it can't be read the chat still works and headClick does nothing.
    stage::LayoutReader reader;
    reader.Register("ChatLayer", ChatLayerLoader::loader());
    m_pop = dynamic_cast<ChatLayer*>(reader.Read("ChatLayer.ccbi"));
    if (m_pop) {
        m_pop->SetVisible(false);
        AddChild(m_pop.Get(), kPopZ);
    } else {
        GAME_LOG(0, "chat: no head pop-up, \"ChatLayer.ccbi\" missing or broken");
    }
}

// The list behind the table at this moment. Cell indexes and head tags refer to this list, so a
// change of tab must be followed by a reload.
const std::vector<Record>& ChatMessageUIView::shownList() const {
    return CURRENT_LAYER_TYPE == kWorldTab ? m_worldList : m_guildList;
}

// Brings one tab's list up to the store and tells whether the table needs a reload. With 3 records
// held and 5 stored, records 3 and 4 are fetched. A tab just switched to also returns true without
// new records, because the previous tab differs.
bool ChatMessageUIView::Follow(int channel, int tab, std::vector<Record>& list, MinuteMap& minutes) {
    const ChatData* chat = Chat();
    const int count = chat ? chat->GetMsgNumber(channel) : 0;
    if (static_cast<std::size_t>(count) == list.size() && CURRENT_LAYER_TYPE_PRE == tab) return false;
    // The list only grows while the view lives; a new view reads the store from its oldest record.
    for (int i = static_cast<int>(list.size()); i < count; ++i) {
        Record record;
        chat->GetChatMsg(channel, record, i);
        list.push_back(record);
    }
    // Rebuilt from the whole list, so each minute holds its indexes in rising order and the first
    // of them is the one that gets the heading.
    minutes.clear();
    for (std::size_t j = 0; j < list.size(); ++j) minutes[changToMinute(list[j])].push_back(static_cast<int>(j));
    return true;
}

// Refreshes the tab on show and compares the other one by count alone, without fetching its
// records. The tab button of the list on show is disabled, so the two buttons act as a switch.
void ChatMessageUIView::onDataUpdate(bool) {
    const ChatData* chat = Chat();
    const int tab = CURRENT_LAYER_TYPE;
    const bool world = tab == kWorldTab;
    if (mWorldBTN) mWorldBTN->SetEnabled(!world);
    if (mFactionBTN) mFactionBTN->SetEnabled(world);
    const int otherChannel = world ? kGuildChannel : kWorldChannel;
    // What the other list has taken in so far. With 4 guild records held and 5 stored, the guild
    // dot lights. A tab not opened yet holds none, so a single stored message is enough.
    const std::size_t otherSize = world ? m_guildList.size() : m_worldList.size();
    stage::Sprite* otherDot = world ? mRedPointSP2.Get() : mRedPointSP1.Get();
    if (chat && otherDot && static_cast<std::size_t>(chat->GetMsgNumber(otherChannel)) != otherSize)
        otherDot->SetVisible(true);
    const bool changed = world ? Follow(kWorldChannel, kWorldTab, m_worldList, m_worldMinutes)
                               : Follow(kGuildChannel, kGuildTab, m_guildList, m_guildMinutes);
    if (!changed) return;
    // Marks the switch as done. Without this, every later update would reload the table and jump
    // to the bottom even when nothing new had arrived.
    CURRENT_LAYER_TYPE_PRE = tab;
    if (!m_table) return;
    m_table->Reload();
    // The newest messages stand at the bottom.
    if (m_table->ViewSize().height < m_table->ScrollSize().height) m_table->SetOffset({0.0f, 0.0f});
}

// The minute of the day, from 0 to 1439: 14:05 gives 14 * 60 + 5 = 845. It is the key of the
// minute maps, so filling and lookup must both go through here.
int ChatMessageUIView::changToMinute(const Record& record) {
    const std::tm time = getTime(record.sendTime, 2);
    return time.tm_hour * 60 + time.tm_min;
}

// True for the first message of its minute. If records 0 and 1 are from 14:05 and record 2 from
// 14:06, the map holds 845 with {0, 1} and 846 with {2}, and headings stand over records 0 and 2.
bool ChatMessageUIView::needTimeNode(const Record& record, std::size_t index) const {
    const MinuteMap& minutes = CURRENT_LAYER_TYPE == kWorldTab ? m_worldMinutes : m_guildMinutes;
    const auto found = minutes.find(changToMinute(record));
    return found != minutes.end() && !found->second.empty() &&
           found->second.front() == static_cast<int>(index);
}

stage::Node* ChatMessageUIView::createTimeNode(const Record& record) const {
    const stage::Size window = Window();
    stage::Node* node = stage::Node::Create();
    node->SetContentSize({kTableW * window.width, kCellH * window.height});
    stage::Sprite* back = SpriteFrom("ZV_time_bg.png");
    stage::Point at{0.5f * kTableW * window.width, 0.5f * kCellH * window.height};
    if (back) {
        back->SetPosition(at);
        node->AddChild(back);
        const float half = 0.5f * back->ContentSize().height;
        // One line along the upper and one along the lower edge of the background. Without the
        // background picture both are left out and the clock still shows.
        for (float dy : {half, -half})
            if (stage::Sprite* line = SpriteFrom("ZV_Public_Line_Yellow.png")) {
                line->SetPosition(at.x, at.y + dy);
                node->AddChild(line);
            }
    }
    const std::tm time = getTime(record.sendTime, 2);
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d", time.tm_hour, time.tm_min);
    stage::TextLabel* label = stage::TextLabel::Create(clock, kFont, 20);
    label->SetName("chatMinute");
    label->SetPosition(at);
    node->AddChild(label);
    return node;
}

// A row with a heading is twice as high. This must use the same test as tableCellAtIndex, or the
// heading would overlap the neighbouring row or leave a gap.
stage::Size ChatMessageUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t index) {
    const stage::Size window = Window();
    const std::vector<Record>& list = shownList();
    const bool heading = index < list.size() && needTimeNode(list[index], index);
    return {kTableW * window.width, kCellH * window.height * (heading ? 2.0f : 1.0f)};
}

stage::TableCell* ChatMessageUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    if (!cell) cell = stage::TableCell::Create();
    // A reused cell still carries the message and heading of its former row, so it is emptied
    // before being filled.
    cell->RemoveAllChildren(true);
    const std::vector<Record>& list = shownList();
    if (index >= list.size()) return cell;
    const Record& record = list[index];
    if (needTimeNode(record, index)) {
        stage::Node* heading = createTimeNode(record);
        // Raised by one row height: the heading takes the upper half of the double cell and the
        // message the lower half.
        heading->SetPosition(0.0f, kCellH * Window().height);
        cell->AddChild(heading);
    }
    // Null when the sender's hero has no table row. The row then stays empty but keeps its height,
    // so the indexes of the others do not shift.
    if (ChatCell* message = ChatCell::create(static_cast<int>(index), record)) {
        // The cast turns a member pointer of this view into one of the base view, which is valid
        // because the target handed over is this very view.
        message->setTarget(this, static_cast<ChatCell::HeadClick>(&ChatMessageUIView::headClick));
        cell->AddChild(message);
    }
    return cell;
}

std::size_t ChatMessageUIView::numberOfCellsInTableView(stage::TablePane*) {
    return shownList().size();
}

void ChatMessageUIView::headClick(stage::Node* item) {
    // Checked while still signed: a negative tag turned into a size would become a huge index.
    if (!item || item->Tag() < 0) return;
    const std::vector<Record>& list = shownList();
    const auto index = static_cast<std::size_t>(item->Tag());
    if (index >= list.size()) return;
    const Record& record = list[index];
    // Own messages open nothing, and a pop-up already on show keeps the record it was opened for.
    if (IsOwn(record) || !m_pop || m_pop->IsVisible()) return;
    m_pop->load(record);
    m_pop->SetVisible(true);
}

void ChatMessageUIView::InputReturned(stage::TextInput& input) {
    // The two other boxes report here too and are ignored, as is the chat box once onGmClick has
    // hidden it.
    if (&input != m_input.Get() || !input.IsVisible()) return;
    // Counts characters rather than bytes, so a name or word in a multi-byte script is not cut
    // short by its encoding.
    if (stage::TextInput::CountCharacters(input.Text()) <= kMaxCharacters) {
        sendMsg();
    } else {
        campaignui::Tip(UiText(kTooLongText));
    }
    // Clears the box whatever the outcome, so a text refused for length, level or pause has to be
    // typed again. The send button differs: sendMsg itself clears the box only after a successful
    // send.
    input.SetText("");
}

// A missing text becomes an empty pattern, so the dialog still opens but without content.
void ChatMessageUIView::showDialog(int generalText, int value) {
    const char* pattern = UtilTools::GET_TEXT_FROM_LANG(generalText, kGeneralText);
    const std::string content = TextFormat::Format(pattern ? pattern : "", value);
    if (ModalDialogView* dialog = ModalDialogView::createDialog(content, "", this, DIALOG_MODEL_CONFIRM, false))
        AddChild(dialog, kDialogZ);
}

// Two gates in order, first the level and then the pause. Each refusal opens its dialog and leaves
// the text in the box.
void ChatMessageUIView::sendMsg() {
    const ENUM_CHAT_TYPE type = CURRENT_LAYER_TYPE == kWorldTab ? CHAT_TYPE_1 : CHAT_TYPE_4;
    const int minimum = UtilTools::StringToInt(UiText(kMinimumLevelText).c_str());
    const PlayerData* player = OwnPlayer();
    // Without player data the level counts as 0, which any positive minimum refuses. A level equal
    // to the minimum passes.
    const int level = player ? player->GetLevel() : 0;
    if (level < minimum) {
        showDialog(kLevelDialogText, minimum);
        return;
    }
    const SystemTimer* timer = SystemTimer::GetSingletonPtr();
    const int now = timer ? static_cast<int>(timer->GetServerTime()) : 0;
    // Zero stands for no pause running, and a missing timer also lets the message through. The
    // comparison is strict: if the last send was at 1000 and the pause were 10, a try at 1010 is
    // refused and one at 1011 goes out.
    if (m_lastSendTime == 0 || now == 0 || m_lastSendTime + kSendPause < now) {
        const std::string text = m_input ? m_input->Text() : std::string();
        if (SendLogicPacket::Chat(type, text, X_GUID::kNone)) {
            if (m_input) m_input->SetText("");
            // Set only after the request went out, so a failed send does not start a pause.
            m_lastSendTime = now;
        }
        return;
    }
    // The first refused try starts the timer that ends the pause. Further tries find it scheduled
    // and leave it alone, so repeated tapping does not push the end back.
    if (!IsScheduled(kPauseKey)) ScheduleOnce(kPauseKey, [this](float) { enterIntoSceneList(); }, kPauseReset);
    GAME_LOG(1, "no talking:%d|%d", m_lastSendTime, now);
    showDialog(kPauseDialogText, 0);
}

void ChatMessageUIView::enterIntoSceneList() {
    // Back to the "no pause" value, so the next send passes without a look at the clock.
    m_lastSendTime = 0;
}

void ChatMessageUIView::onSendClick(stage::Node*) {
    sendMsg();
    Click();
}

void ChatMessageUIView::onCloseClick(stage::Node*) {
    // Closing uses the same event as showing, told apart by its argument. The controller's
    // OnGameEvent passes it to TakeShowOrClose.
    if (EventSystem* events = EventSystem::GetSingletonPtr())
        events->PushEvent(GAME_EVENT_CHATMESSAGE_SHOW, {kCloseArgument});
    const DataPool* pool = Pool();
    if (pool && pool->compareFrom == ChatLayer::kCompareFromChat) Push(GAME_EVENT_MAINPAGE_SHOW);
    Click();
}

void ChatMessageUIView::onGmClick(stage::Node*) {
    // Hiding the chat box also makes InputReturned ignore it.
    if (m_input) m_input->SetVisible(false);
    if (m_table) m_table->SetVisible(false);
    if (chatNode) chatNode->SetVisible(false);
    if (GMNode) GMNode->SetVisible(true);
    for (const auto& input : m_gmInputs)
        if (input) input->SetVisible(true);
}

void ChatMessageUIView::onButtonType(stage::Node* sender) {
    // Must come before the new tab is set: the difference between the two is what makes Follow ask
    // for a reload even if no message arrived.
    CURRENT_LAYER_TYPE_PRE = CURRENT_LAYER_TYPE;
    if (sender && sender->Tag() == kWorldTabTag) {
        CURRENT_LAYER_TYPE = kWorldTab;
        if (mRedPointSP1) mRedPointSP1->SetVisible(false);
    } else {
        // Any sender without the world tag, a null one included, opens the guild tab.
        CURRENT_LAYER_TYPE = kGuildTab;
        if (mRedPointSP2) mRedPointSP2->SetVisible(false);
    }
    onDataUpdate(true);
    Click();
}

stage::LayoutReader::Factory ChatMessageUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(ChatMessageUIView::create()); };
}

// --- ChatMessageUI -------------------------------------------------------------------------------

ChatMessageUI::ChatMessageUI() {
    m_mutexGroup = kGroup;
}

void ChatMessageUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_CHATMESSAGE_SHOW, GAME_EVENT_CHATMESSAGE_UPDATA}) m_careEvents.push_back(id);
}

// Showing and closing come first. Anything else goes on as a screen event, where only the update
// slot is filled.
void ChatMessageUI::OnGameEvent(const tGameEventData* event) {
    if (TakeShowOrClose(event, GAME_EVENT_CHATMESSAGE_SHOW)) return;
    TakeScreenEvent(event, {kNoEvent, GAME_EVENT_CHATMESSAGE_UPDATA, kNoEvent});
}

void ChatMessageUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<ChatMessageUIView>(kLayoutFile, kViewClass); });
}

void ChatMessageUI::UpData() {
    // The cast relies on OnCreate building a ChatMessageUIView, and CanRefresh is asked before the
    // view is touched.
    if (CanRefresh()) static_cast<ChatMessageUIView*>(m_view)->onDataUpdate(true);
}
