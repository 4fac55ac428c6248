// The mail store: the store's copy of the box, the pooled messages shown for it and the unread count.
#include "MailData.h"

#include <algorithm>

#include "EventSystem.h"
#include "GameEventDefine.h"
#include "Mail/Mail.h"
#include "SendPacket.h"
#include "UtilTools.h"

namespace {

constexpr int kSystemSenderText = 735;
constexpr int kSystemMailType = 1;
constexpr int kSecondSystemMailType = 2;

// Both types get the language text as sender name, but only the first of them has a sub-type in
// getSysyemSubType.
bool IsSystemMail(int type) {
    return type == kSystemMailType || type == kSecondSystemMailType;
}

}  // namespace

// Cuts the link to the box record and marks the message reusable. The owner is kept, since a
// pooled message stays with its store for life. Afterwards the getters fall back to -1 or empty
// text because m_mail is null.
void Message::CleanUp() {
    m_mail = nullptr;
    m_free = true;
    m_status = 0;
}

int Message::getIndex() const {
    return m_mail ? m_mail->m_index : -1;
}

int Message::getType() const {
    return m_mail ? m_mail->m_type : -1;
}

std::string Message::getTitle() const {
    return m_mail ? std::string(m_mail->m_title.View()) : std::string();
}

std::string Message::getContex() const {
    return m_mail ? std::string(m_mail->m_text.View()) : std::string();
}

std::string Message::getSenderName() const {
    if (!m_mail) return std::string();
    if (IsSystemMail(m_mail->m_type)) return UtilTools::GET_TEXT_FROM_LANG(kSystemSenderText, 0);
    return std::string(m_mail->m_senderName.View());
}

int Message::getSysyemSubType() const {
    return m_mail && m_mail->m_type == kSystemMailType ? m_mail->m_systemSubType : -1;
}

// getAttachment steps through the carried bytes 8 at a time up to kAttachments. If the array or
// that constant changes alone, the build stops here instead of the read running past the array.
static_assert(sizeof(Mail::m_carried) == 8 * Message::kAttachments, "four (id, count) pairs of int32");

int Message::getKind() const {
    return m_mail ? m_mail->m_systemSubType : -1;
}

Message::Attachment Message::getAttachment(int j) const {
    // Our reading of the 32 carried bytes: pair j at byte 8j, the item id then the count, each a
    // little-endian int32.
    Attachment pair;
    if (!m_mail || j < 0 || j >= kAttachments) return pair;
    const std::uint8_t* at = m_mail->m_carried + 8 * j;
    // Each byte is widened to unsigned before its shift, so a high top byte does not shift into a
    // sign bit. The bytes 0x10 0x27 0 0 give 0x2710, which is 10000.
    const auto int32At = [](const std::uint8_t* b) {
        return static_cast<int>(static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                                static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24);
    };
    pair.id = int32At(at);
    pair.count = int32At(at + 4);
    return pair;
}

// Only the count decides: a pair with an item id but a count of 0 is not an attachment.
bool Message::hasAttachment() const {
    for (int j = 0; j < kAttachments; ++j)
        if (getAttachment(j).count > 0) return true;
    return false;
}

std::string Message::getDate() const {
    return m_mail ? UtilTools::getDatestr(static_cast<unsigned>(m_mail->m_date)) : std::string();
}

std::string Message::getDateHour() const {
    return m_mail ? UtilTools::getDateHourstr(static_cast<unsigned>(m_mail->m_time)) : std::string();
}

const char* Message::getIcon() const {
    return isOpened() ? "ZV_MailIcon_Read.png" : "ZV_MailIcon_UnRead.png";
}

void Message::Reply(const std::string& title, const std::string& text) const {
    if (m_mail) SendLogicPacket::WriteMail(m_mail->m_sender.Value(), title, text);
}

void Message::Delete() const {
    if (m_mail) SendLogicPacket::DeleteMailByIndex(m_mail->m_index);
}

// With ask, the status changes only when ReadMailByIndex returns true, and the order of the
// conditions keeps an opened mail from sending another request. Without ask nothing is sent. Only
// m_status changes; the box record keeps what the server sent, and the next setServerData takes
// the status from the box again.
void Message::Read(bool ask, int choice) {
    if (!ask) {
        m_status = MailData::kOpened;
    } else if (m_mail && !isOpened() && SendLogicPacket::ReadMailByIndex(m_mail->m_index, choice)) {
        m_status = MailData::kOpened;
    }
    if (m_owner) m_owner->OnRead();
}

MailData::MailData() = default;

MailData::~MailData() {
    Release();
}

// The box itself is kept, yet getMail returns null afterwards because its range comes from the now
// empty display list.
void MailData::Initial() {
    mails.clear();
    pool.clear();
    notifyMail = false;
    unreadCount = 0;
}

void MailData::Release() {
    mails.clear();
    pool.clear();
}

void MailData::setServerData(const MailBoxData* received) {
    mails.clear();
    // Every message lets go of its record before the box is dropped or overwritten. This also
    // frees the whole pool for the loop below.
    for (const auto& message : pool) message->CleanUp();
    if (!received) {
        box.reset();
        return;
    }
    if (!box) box = std::make_unique<MailBoxData>();
    *box = *received;

    unreadCount = 0;
    // The count sizes the walk over a fixed array, so a negative one becomes 0 and one that is too
    // large becomes kCapacity.
    const int count = std::clamp(box->m_count, 0, MailBoxData::kCapacity);
    for (int i = 0; i < count; ++i) {
        auto freeOne = std::find_if(pool.begin(), pool.end(), [](const auto& m) { return m->m_free; });
        Message* message = nullptr;
        // The pool grows only when all its messages are taken: with 5 pooled and a box of 8, three
        // new ones are made.
        if (freeOne != pool.end()) {
            message = freeOne->get();
        } else {
            pool.push_back(std::make_unique<Message>(this));
            message = pool.back().get();
        }
        message->CleanUp();
        // The record lies in the store's own copy, so the received data need not outlive this
        // call.
        message->m_mail = &box->m_mails[i];
        message->m_free = false;
        message->m_status = box->m_mails[i].m_status;
        mails.push_back(message);
        if (!message->isOpened()) ++unreadCount;
    }
    notifyMail = unreadCount > 0;

    // Unread mails come first even when older; within each half the newer date wins, then the
    // later time. Mails equal in all three may end up in either order.
    std::sort(mails.begin(), mails.end(), [](const Message* a, const Message* b) {
        if (a->isOpened() != b->isOpened()) return !a->isOpened();
        if (a->m_mail->m_date != b->m_mail->m_date) return a->m_mail->m_date > b->m_mail->m_date;
        return a->m_mail->m_time > b->m_mail->m_time;
    });
}

// The index counts in box order, while getMessage counts in display order, so the same index can
// name different mails in the two.
const Mail* MailData::getMail(int index) const {
    return box && index >= 0 && index < getMailNum() ? &box->m_mails[index] : nullptr;
}

Message* MailData::getMessage(int index) const {
    return index >= 0 && index < getMailNum() ? mails[static_cast<size_t>(index)] : nullptr;
}

// The display list is not sorted again here, so a mail just read keeps its position until the next
// setServerData.
void MailData::OnRead() {
    // Never below 0: a read of an opened mail still counts, as the screen expects.
    if (unreadCount > 0) --unreadCount;
    notifyMail = unreadCount > 0;
    if (EventSystem* events = EventSystem::GetSingletonPtr()) events->PushEvent(GAME_EVENT_MESSAGE_UPDATA);
}
