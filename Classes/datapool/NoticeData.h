// The store of the in-game announcements, queued by priority; filled by its packet handler, read by the
// marquee.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stage/Object.h"

class GCGameAnnouncementPacket;

// One announcement: its ids and values, and the message built from the announcement table's template.
class Notice : public stage::Object {
public:
    static constexpr int kIdLength = 12;
    static constexpr int kSlots = 3;
    static constexpr int kLastCounter = 9999;
    static constexpr std::size_t kSecondTextSize = 1024;

    // A new notice with one reference, held by the returned pointer; its id is made now.
    static stage::Ptr<Notice> create();
    // The id counter back to 1 (tests start clean).
    static void ResetIdCounter();

    // Takes the packet's values and builds the message; null leaves the notice as it is.
    void setDate(const GCGameAnnouncementPacket* packet);

    // Day, hour, minute and second of the server date, then the shared counter: "%02d%02d%02d%02d%04d".
    const std::string& getID() const { return m_id; }
    const std::string& getMessageName() const { return m_message; }
    const std::string& getSecondText() const { return m_secondText; }
    const std::string& getPacketText() const { return m_packetText; }
    int getAnnouncementId() const { return m_announcementId; }
    int getKind() const { return m_kind; }
    int getPriority() const { return m_priority; }
    int getCount() const { return m_count; }

private:
    Notice();
    ~Notice() override = default;

    std::string m_id;
    std::int32_t m_announcementId = 0;  // key of the announcement table
    std::int32_t m_kind = 0;
    std::int32_t m_priority = 0;
    std::int32_t m_heroIds[kSlots] = {};
    std::int32_t m_numbers[kSlots] = {};
    std::int32_t m_equipIds[kSlots] = {};
    std::int32_t m_secondNumbers[kSlots] = {};
    std::int32_t m_count = 0;
    std::string m_secondText;  // at most kSecondTextSize bytes
    std::string m_message;
    std::string m_packetText;

    static inline int sm_counter = 1;
};

// The queue, highest priority first; it holds a reference to each notice.
class NoticeData {
public:
    NoticeData() = default;
    virtual ~NoticeData();

    void Initial() { Release(); }
    // Empties the queue.
    virtual void Release();
    virtual void Tick(unsigned elapsedMs) { (void)elapsedMs; }

    // Inserts before the first notice of lower priority (equal priorities keep arrival order); a notice
    // whose id is queued already, or null, is not added.
    void pushTonoticeArr(Notice* notice);
    // The first notice, null when the queue is empty.
    Notice* getMessage() const;
    // Removes the first notice with the same id.
    void delYuanSuArr(Notice* notice);
    int getCount() const { return static_cast<int>(m_queue.size()); }
    Notice* getNotice(int i) const;

private:
    std::vector<stage::Ptr<Notice>> m_queue;
};
