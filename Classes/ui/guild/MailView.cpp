// The write-mail screen: binding, the recipient by where the screen was opened from, the content
// typed through a hidden box into its label, the send checks in order, the friend picker, and the
// controller.
#include "guild/MailView.h"

#include "DataPool.h"
#include "EventSystem.h"
#include "GoodFriendData.h"
#include "LoadPvrCczImage.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "SendPacket.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "campaign/CampaignLookups.h"

namespace {

using campaignui::Click;
using campaignui::Pool;
using campaignui::Push;
using campaignui::Tip;
using campaignui::UiText;
using campaignui::Window;

// Lets the player write a mail and send it. LayoutLoaded() builds the two input boxes and fills in
// the recipient from the data pool, or from the chat message being answered. The content lives in
// a label: InputBegan() moves it into the box, InputReturned() moves it back filtered, and
// typedContent() reads it for sending. The recipient's id is kept apart from the name, in the chat
// record or the friend store, and must be valid before a mail goes out. MailUI ties the screen to
// its game events.
constexpr const char* kSourceFile = "jni/../../Classes/ui/MailView";
constexpr const char* kFont = "Microsoft YaHei";
constexpr int kFriendListTab = 0;
constexpr int kPicking = 1;

// UI texts.
constexpr int kPromptText = 22000;
constexpr int kRecipientPlaceholder = 22001;
constexpr int kNoRecipientText = 22002;
constexpr int kNoContentText = 22003;
constexpr int kNoPlayerText = 22004;
constexpr int kTooLongText = 22006;
constexpr int kReceiveText = 24121;
constexpr int kTitleText = 20017;
constexpr int kFriendsText = 13500;
constexpr int kSendText = 24120;

constexpr stage::Color3 kGrey{166, 166, 166};
constexpr stage::Color3 kWhite{255, 255, 255};

constexpr std::size_t kTipBytes = 63;  // the length tip is printed into 64 bytes

// The text cut to at most `bytes`, at a character boundary.
std::string Cut(const std::string& text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    // Steps back over UTF-8 continuation bytes so that no character is split. One ASCII byte and
    // 21 three-byte characters make 64 bytes; with a limit of 63 the end moves from 63 to 61,
    // dropping the last character whole.
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

GoodFriendData* Friends() {
    DataPool* pool = Pool();
    return pool ? pool->getGoodFriendData() : nullptr;
}

stage::TextInput* MakeInput(stage::Size size, const char* background, stage::TextInputListener* listener) {
    stage::NineSlice* back = LoadPvrCczImage::GetSingleton()->CreatScale9Sprite(background);
    stage::TextInput* input = stage::TextInput::Create(size, back);
    input->SetReturnKey(stage::ReturnKey::Done);
    input->SetFont(kFont, 24);
    input->SetListener(listener);
    return input;
}

}  // namespace

MailView::MailView() {
    TrackAs("MailView");
}

// The boxes are shared pointers and hold this view as a plain listener, so the link is cut in case
// a box outlives the view.
MailView::~MailView() {
    for (stage::TextInput* input : {m_content.Get(), m_recipient.Get()})
        if (input) input->SetListener(nullptr);
}

stage::MenuButton::Handler MailView::ResolveSelector(const std::string& selector) {
    using Member = void (MailView::*)(stage::Node*);
    static const struct {
        const char* name;
        Member handler;
    } kSelectors[] = {{"onButtonClose", &MailView::onButtonClose},
                      {"onButtonSendMessage", &MailView::onButtonSendMessage},
                      {"onButtonGoodFriends", &MailView::onButtonGoodFriends}};
    for (const auto& entry : kSelectors)
        if (selector == entry.name) {
            const Member handler = entry.handler;
            return [this, handler](stage::Node* sender) { (this->*handler)(sender); };
        }
    // An unknown selector gives an empty handler.
    return {};
}

bool MailView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    const struct {
        const char* name;
        stage::Ptr<stage::TextLabel>* member;
    } labels[] = {{"receiveLabel", &receiveLabel}, {"titleLabel", &titleLabel}, {"friendLB", &friendLB},
                  {"mSendLB", &mSendLB}};
    for (const auto& label : labels)
        if (name == label.name) return assignMember(*label.member, node, label.name, f);
    if (name == "contentBg") return assignMember(contentBg, node, "contentBg", f);
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    return false;
}

void MailView::LayoutLoaded() {
    seekNodeChangeFont(this);
    const stage::Size window = Window();
    stage::Point contentAt;
    // Without the frame the box and its label get no parent, but the members still hold them, so
    // the code below can use both.
    if (contentBg) {
        const stage::Size frame = contentBg->ContentSize();
        contentAt = {0.5f * frame.width, 0.5f * frame.height};
    }
    m_content = MakeInput({0.75f * window.width, 0.3f * window.height}, "ZV_Heroinfo_WordBg.png", this);
    m_content->SetName(kContentName);
    m_content->SetPosition(contentAt);
    m_contentLabel = stage::TextLabel::Create(UiText(kPromptText), kFont, 24,
                                              {0.7f * window.width, 0.27f * window.height}, stage::HAlign::Left);
    m_contentLabel->SetColor(kGrey);
    m_contentLabel->SetPosition(contentAt);
    if (contentBg) {
        contentBg->AddChild(m_content.Get());
        contentBg->AddChild(m_contentLabel.Get());
    }

    m_recipient = MakeInput({0.4f * window.width, 0.05f * window.height}, "ZV_Factory_TitBg.png", this);
    m_recipient->SetName(kRecipientName);
    m_recipient->SetAnchor({0.0f, 0.5f});
    m_recipient->SetPlaceholderFont(kFont, 24);
    m_recipient->SetPlaceholder(UiText(kRecipientPlaceholder));
    if (receiveLabel) {
        const stage::Point at = receiveLabel->Position();
        // Starts the box 20 units before the label's width ends: a label at x 100 that is 120 wide
        // puts the box's left edge at 200.
        m_recipient->SetPosition(at.x + receiveLabel->ContentSize().width - 20.0f, at.y);
    }
    AddChild(m_recipient.Get());

    if (receiveLabel) receiveLabel->SetText(UiText(kReceiveText));
    if (titleLabel) titleLabel->SetText(UiText(kTitleText));
    if (friendLB) friendLB->SetText(UiText(kFriendsText));
    if (mSendLB) mSendLB->SetText(UiText(kSendText));

    DataPool* pool = Pool();
    if (!pool) return;
    // The name was stored in the pool before this screen was shown;
    // MessageUIView::onButtonWriteMail() does so for a reply and clears it for a new mail.
    if (!fromChat()) {
        m_recipient->SetText(pool->getReciveName());
        return;
    }
    const ChatData* chat = pool->getChatData();
    // The record is copied, so the answer keeps its addressee even if the pool's chat record
    // changes while the screen is open.
    if (const Record* record = chat ? chat->getChatRecord() : nullptr) m_record = *record;
    if (m_record.senderGuid.IsValid()) m_recipient->SetText(m_record.senderName);
}

bool MailView::fromChat() const {
    const DataPool* pool = Pool();
    return pool && pool->getenterType() == kFromChat;
}

// The label doubles as the store of the content. Text equal to the prompt therefore counts as
// nothing typed, and a missing label gives an empty string.
std::string MailView::typedContent() const {
    if (!m_contentLabel) return std::string();
    const std::string& shown = m_contentLabel->Text();
    return shown == UiText(kPromptText) ? std::string() : shown;
}

void MailView::InputBegan(stage::TextInput& input) {
    if (&input != m_content.Get() || !m_contentLabel) return;
    // The box takes the content shown so far, to be edited further.
    input.SetText(typedContent());
    // Cleared after the box has its text, because typedContent() reads this label; the other order
    // would lose what was typed.
    m_contentLabel->SetText("");
}

void MailView::InputReturned(stage::TextInput& input) {
    if (&input == m_content.Get()) {
        if (m_contentLabel) {
            const bool typed = !input.Text().empty();
            // An emptied box brings the prompt back, which typedContent() reads as no content. The
            // colour follows the same test.
            m_contentLabel->SetText(typed ? filterContent(input.Text()) : UiText(kPromptText));
            m_contentLabel->SetColor(typed ? kWhite : kGrey);
        }
        // The label now holds the content, so the box is emptied to keep the text from showing
        // twice.
        input.SetText("");
        return;
    }
    if (&input != m_recipient.Get()) return;
    if (fromChat()) {
        // An answer from chat goes to the message's sender only.
        if (m_record.senderGuid.IsValid()) input.SetText(m_record.senderName);
        return;
    }
    // A name typed over the picked one no longer belongs to the picked player.
    const DataPool* pool = Pool();
    GoodFriendData* friends = Friends();
    // Dropping the id makes onButtonSendMessage() stop with the no-player tip until a player is
    // picked again. Leaving the name as it was keeps the id.
    if (pool && friends && input.Text() != pool->getReciveName()) friends->setGuid(X_GUID());
}

void MailView::onDataUpdate(bool refresh) {
    if (mMainNavg) {
        mMainNavg->m_enabled = true;
        mMainNavg->onDataUpdate(refresh);
    }
    if (mMainStatus) mMainStatus->onDataUpdate(refresh);
}

void MailView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_MAIL_CLOSE);
    Click();
}

// The checks run in a fixed order, and the first that fails shows its tip and leaves the screen
// open with its text.
void MailView::onButtonSendMessage(stage::Node* sender) {
    const std::string to = m_recipient ? m_recipient->Text() : std::string();
    const std::string text = typedContent();
    if (to.empty()) return Tip(UiText(kNoRecipientText));
    if (text.empty()) return Tip(UiText(kNoContentText));
    // Counts characters, not bytes: 50 pass and 51 are refused, however many bytes they take.
    if (stage::TextInput::CountCharacters(text) > kMaxCharacters) {
        return Tip(Cut(TextFormat::Format(UiText(kTooLongText).c_str(), static_cast<int>(kMaxCharacters)),
                       kTipBytes));
    }
    const GoodFriendData* friends = Friends();
    // The id comes from the same source as the name: the chat record for an answer, otherwise the
    // friend store. No store gives a default id, which the next check is there to stop.
    const X_GUID guid = fromChat() ? m_record.senderGuid : friends ? friends->getGuid() : X_GUID();
    if (!guid.IsValid()) return Tip(UiText(kNoPlayerText));
    SendLogicPacket::WriteMail(guid.Value(), to, text);
    onButtonClose(sender);
}

// Marks the pool as picking and sets the tab before the event is pushed, so the friend screen
// finds both in place.
void MailView::onButtonGoodFriends(stage::Node*) {
    DataPool* pool = Pool();
    if (pool) pool->setisWrite(kPicking);
    const GoodFriendData* friends = Friends();
    // The list is asked for when the store is missing or not yet filled; otherwise the one at hand
    // is used.
    if (!friends || !friends->getIsinit()) SendLogicPacket::ASKFriendList();
    if (pool) pool->friendTab = kFriendListTab;
    Push(GAME_EVENT_GOODFRIEND_SHOW);
    Click();
}

stage::LayoutReader::Factory MailViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(MailView::create()); };
}

// --- MailUI --------------------------------------------------------------------------------------

MailUI::MailUI() {
    m_mutexGroup = kGroup;
}

void MailUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_MAIL_SHOW, GAME_EVENT_MAIL_UPDATE, GAME_EVENT_MAIL_CLOSE})
        m_careEvents.push_back(id);
}

// Show and close requests carried by the show event are tried first; what they do not take goes on
// to the update and close events.
void MailUI::OnGameEvent(const tGameEventData* event) {
    if (TakeShowOrClose(event, GAME_EVENT_MAIL_SHOW)) return;
    TakeScreenEvent(event, {kNoEvent, GAME_EVENT_MAIL_UPDATE, GAME_EVENT_MAIL_CLOSE});
}

void MailUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<MailView>(kLayoutFile, kViewClass); });
}

// The cast relies on OnCreate() building a MailView. A refresh reaches the two bars and leaves the
// typed text alone.
void MailUI::UpData() {
    if (CanRefresh()) static_cast<MailView*>(m_view)->onDataUpdate(true);
}
