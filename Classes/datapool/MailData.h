// The store of the mail box; filled by its packet handlers, read by the screens.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "XGuid.h"

struct Mail;
struct MailBoxData;
class MailData;

// One displayed mail: a view of a record of the store's box. Made and reused by the store only.
class Message {
public:
    explicit Message(MailData* owner) : m_owner(owner) {}

    void CleanUp();

    int getIndex() const;
    int getType() const;
    int getStatus() const { return m_status; }
    const Mail* getmail() const { return m_mail; }
    bool isOpened() const { return m_status == 1; }
    bool isFree() const { return m_free; }
    std::string getTitle() const;
    std::string getContex() const;
    // System mails (types 1 and 2) show general language text 735.
    std::string getSenderName() const;
    // For type 1 the record's system sub-type, else -1.
    int getSysyemSubType() const;
    // The mail's kind whatever its type (3: a friend request).
    int getKind() const;
    // Attachment j of 0 .. kAttachments - 1 as (item id, count); a count above 0 means one is
    // there. (0, 0) outside the range or without a record.
    struct Attachment {
        int id = 0;
        int count = 0;
    };
    static constexpr int kAttachments = 4;
    Attachment getAttachment(int j) const;
    bool hasAttachment() const;
    std::string getDate() const;
    std::string getDateHour() const;
    const char* getIcon() const;
    bool CanRevenge() const { return false; }
    X_GUID getRevengeGUID() const { return X_GUID(); }

    // Sends the reply to the record's sender.
    void Reply(const std::string& title, const std::string& text) const;
    // Asks the server to delete the mail; the box changes when the server sends it again.
    void Delete() const;
    // Marks the mail read, asking the server first when `ask` and it is not opened yet; the unread
    // count drops and the message screen is told (event 42) in every case.
    void Read(bool ask, int choice);

private:
    friend class MailData;

    MailData* m_owner;             // the store that owns this message
    const Mail* m_mail = nullptr;  // inside the owner's box
    bool m_free = true;
    std::int32_t m_status = 0;
};

class MailData {
public:
    static constexpr int kOpened = 1;

    MailData();
    ~MailData();
    MailData(const MailData&) = delete;
    MailData& operator=(const MailData&) = delete;

    void Initial();
    // Deletes every pooled message.
    void Release();

    // Rebuilds the displayed list from a copy of the box: unread first, then the later date and time.
    void setServerData(const MailBoxData* box);

    int getMailNum() const { return static_cast<int>(mails.size()); }
    // The box's record at that position, null outside 0 .. getMailNum() - 1 or before any box.
    const Mail* getMail(int index) const;
    // The displayed message at that position, null outside the list.
    Message* getMessage(int index) const;
    const std::vector<Message*>& getMessageList() const { return mails; }

    bool getNotifyMail() const { return notifyMail; }
    void setNotifyMail(bool value) { notifyMail = value; }
    int getUnreadCount() const { return unreadCount; }
    // Pooled messages, in use or free.
    int getPoolSize() const { return static_cast<int>(pool.size()); }

private:
    friend class Message;

    // One mail was read: the count drops and the message screen is told.
    void OnRead();

    std::unique_ptr<MailBoxData> box;  // the store's own copy of the last box
    std::vector<Message*> mails;       // in display order; the messages belong to the pool
    std::vector<std::unique_ptr<Message>> pool;
    bool notifyMail = false;
    std::int32_t unreadCount = 0;
};
