// Announcements: the notice id, the message built from the announcement table, and the priority queue.
#include "NoticeData.h"

#include <algorithm>

#include "Announcement/GCGameAnnouncementPacket.h"
#include "DataBase.h"
#include "DataBaseSystem.h"
#include "GameLog.h"
#include "SystemTimer.h"
#include "TableRow.h"
#include "TextFormat.h"

namespace {

// Turns an announcement packet into readable text and keeps the results in priority order. A
// notice gets its id on creation; setDate then gathers the arguments its kind asks for and puts
// them into the table's template. setDate has to run before pushTonoticeArr, because the place in
// the queue is chosen from the priority once, at insertion. The queue holds a reference of its own
// to each notice, while getMessage and getNotice hand out plain pointers that hold none.
constexpr int kHeroTable = 1;             // "HeroAttr.tab"
constexpr int kEquipTable = 5;            // "Equip.tab"
constexpr int kCopySceneTable = 17;       // "CopyScene.tab"
constexpr int kCopySceneGroupTable = 19;  // "CopySceneGroup.tab"
constexpr int kAnnouncementTable = 41;    // "Announcement.tab"
constexpr int kHeroNameCell = 2;
constexpr int kEquipNameCell = 1;
constexpr int kStageNameCell = 1;
constexpr int kStageChapterCell = 6;
constexpr int kChapterNameCell = 1;
constexpr int kTemplateCell = 6;
constexpr int kSecondTextCell = 7;

// The text of a cell of a row found by key; false without the row.
bool NameOf(int table, int key, int cell, std::vector<std::string>& args) {
    const DBRecord row = TableRowByKey(table, key);
    if (!row) return false;
    args.emplace_back(row.GetText(cell, ""));
    return true;
}

// Cuts a text to at most `size` bytes without splitting a UTF-8 character.
std::string CutText(std::string text, std::size_t size) {
    // A byte of the form 10xxxxxx continues a character, so the cut moves back until it stands on
    // a first byte. With size 4, "abc" followed by a three-byte character has a continuation byte
    // at index 4; the cut moves to 3 and "abc" remains.
    if (text.size() <= size) return text;
    std::size_t end = size;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

// Each argument replaces the first "%s" after the text the previous one put in, so an argument that
// itself holds "%s" stays text.
std::string FillTemplate(const std::string& pattern, const std::vector<std::string>& args) {
    std::string message = pattern;
    std::size_t from = 0;
    for (const std::string& arg : args) {
        // With the pattern "%s got %s" and the arguments "A%s" and "3", the first turn gives "A%s
        // got %s" and moves the start to 3, so the second finds the mark at 8: "A%s got 3".
        // Arguments beyond the last mark are dropped, and marks without an argument stay in the
        // text.
        const std::size_t at = message.find("%s", from);
        if (at == std::string::npos) break;
        message.replace(at, 2, arg);
        from = at + arg.size();
    }
    return message;
}

}  // namespace

// The 5th at 14:03:09 with counter 12 gives "051403090012". Without a timer the date part is all
// zeros and the counter alone tells notices apart.
Notice::Notice() {
    TrackAs("Notice");
    std::tm date{};
    if (const SystemTimer* timer = SystemTimer::GetSingletonPtr()) date = timer->GetServerDate();
    m_id = TextFormat::Format("%02d%02d%02d%02d%04d", date.tm_mday, date.tm_hour, date.tm_min, date.tm_sec,
                              sm_counter);
    // Wrapping from 9999 to 1 keeps the counter at four digits and so the id at its fixed length.
    sm_counter = sm_counter >= kLastCounter ? 1 : sm_counter + 1;
}

stage::Ptr<Notice> Notice::create() {
    stage::Ptr<Notice> notice(new Notice());
    notice->Release();  // the pointer keeps the one reference
    return notice;
}

void Notice::ResetIdCounter() {
    sm_counter = 1;
}

void Notice::setDate(const GCGameAnnouncementPacket* packet) {
    if (!packet) return;
    m_announcementId = packet->m_templateId;
    m_kind = packet->m_type;
    m_priority = packet->m_third;
    const char* name = packet->m_playerName.WireBytes();
    // The name ends at its first zero byte or after 32 bytes, so a field filled to the end needs
    // no terminator.
    m_packetText.assign(name, std::find(name, name + 32, '\0'));
    for (int i = 0; i < kSlots; ++i) {
        m_heroIds[i] = packet->m_heroIds[i];
        m_equipIds[i] = packet->m_equipIds[i];
    }
    m_numbers[0] = packet->m_number;
    m_secondNumbers[0] = packet->m_secondNumber;
    m_count = packet->m_listCount;
    // Cleared before the lookups, so each early return below leaves an empty message and not the
    // one of an earlier packet.
    m_message.clear();

    std::vector<std::string> args;
    // The order of the arguments is the order in which the template's marks are filled. The
    // packet's name comes first when there is one; without it the first mark takes the kind's own
    // first argument.
    if (!m_packetText.empty()) args.push_back(m_packetText);
    // The count comes from the packet and the id arrays have three slots, so it is limited before
    // it bounds a loop: 5 becomes 3, -1 becomes 0. m_count keeps the value as received.
    const int listed = std::clamp(packet->m_listCount, 0, kSlots);
    bool found = true;
    switch (m_kind) {
        case 1:
            found = NameOf(kHeroTable, packet->m_heroIds[0], kHeroNameCell, args);
            args.push_back(std::to_string(packet->m_number));
            break;
        case 2:
            found = NameOf(kEquipTable, packet->m_equipIds[0], kEquipNameCell, args);
            args.push_back(std::to_string(packet->m_number));
            break;
        case 3:
            found = NameOf(kHeroTable, packet->m_heroIds[0], kHeroNameCell, args);
            args.push_back(std::to_string(packet->m_secondNumber));
            args.push_back(std::to_string(packet->m_number));
            break;
        case 4:
            found = NameOf(kEquipTable, packet->m_equipIds[0], kEquipNameCell, args);
            args.push_back(std::to_string(packet->m_secondNumber));
            break;
        case 5:
            found = NameOf(kEquipTable, packet->m_equipIds[0], kEquipNameCell, args);
            break;
        case 6:
            // The lists of kinds 6 and 7 pass over an id without a row and go on; in the
            // single-name kinds a missing row drops the whole message.
            for (int i = 0; i < listed; ++i) NameOf(kHeroTable, packet->m_heroIds[i], kHeroNameCell, args);
            break;
        case 7:
            for (int i = 0; i < listed; ++i) NameOf(kEquipTable, packet->m_equipIds[i], kEquipNameCell, args);
            break;
        case 8: {
            const DBRecord stage = TableRowByKey(kCopySceneTable, packet->m_itemId);
            // The chapter is reached through the stage's own row, so both rows must exist before
            // the names are read. The arguments are chapter, stage, then equipment.
            const DBRecord chapter =
                stage ? TableRowByKey(kCopySceneGroupTable, stage.GetInt(kStageChapterCell, -1)) : DBRecord();
            found = stage && chapter;
            if (found) {
                args.emplace_back(chapter.GetText(kChapterNameCell, ""));
                args.emplace_back(stage.GetText(kStageNameCell, ""));
                found = NameOf(kEquipTable, packet->m_equipIds[0], kEquipNameCell, args);
            }
            break;
        }
        case 11:
        case 13:
            args.push_back(std::to_string(packet->m_itemId));
            break;
        default:
            break;
    }
    if (!found) {
        GAME_LOG(1, "announcement %d of kind %d names a missing row: no message", m_announcementId, m_kind);
        return;
    }
    const DBRecord row = TableRowByKey(kAnnouncementTable, m_announcementId);
    if (!row) {
        GAME_LOG(1, "announcement %d has no row: no message", m_announcementId);
        return;
    }
    m_message = FillTemplate(row.GetText(kTemplateCell, ""), args);
    m_secondText = CutText(row.GetText(kSecondTextCell, ""), kSecondTextSize);
}

NoticeData::~NoticeData() = default;

void NoticeData::Release() {
    m_queue.clear();
}

void NoticeData::pushTonoticeArr(Notice* notice) {
    if (!notice) return;
    // One per id, wherever in the queue the first one stands.
    for (const stage::Ptr<Notice>& queued : m_queue) {
        if (queued->getID() == notice->getID()) return;
    }
    // Searching for a strictly lower priority puts a newcomer behind its equals: a 3 pushed into
    // 5, 3, 3, 1 lands just before the 1.
    const auto at = std::find_if(m_queue.begin(), m_queue.end(), [notice](const stage::Ptr<Notice>& queued) {
        return queued->getPriority() < notice->getPriority();
    });
    m_queue.insert(at, stage::Ptr<Notice>(notice));
    GAME_LOG(3, "add notice id=%s, Priority=%d,message=%s", notice->getID().c_str(), notice->getPriority(),
             notice->getMessageName().c_str());
}

// The notice stays queued; delYuanSuArr is what takes it out, and the returned pointer is good
// only while something still holds a reference.
Notice* NoticeData::getMessage() const {
    return m_queue.empty() ? nullptr : m_queue.front().Get();
}

void NoticeData::delYuanSuArr(Notice* notice) {
    if (!notice) return;
    const std::string id = notice->getID();  // the notice may be the queue's last reference
    const auto found = std::find_if(m_queue.begin(), m_queue.end(), [&id](const stage::Ptr<Notice>& queued) {
        return queued->getID() == id;
    });
    if (found != m_queue.end()) m_queue.erase(found);
}

Notice* NoticeData::getNotice(int i) const {
    if (i < 0 || i >= static_cast<int>(m_queue.size())) return nullptr;
    return m_queue[static_cast<std::size_t>(i)].Get();
}
