// Notice board: reads the notice-board XML with tinyxml2 and files the notices by combined server id.
#include "PlacardData.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "DataPool.h"
#include "Game.h"
#include "ServerListData.h"
#include "XStdio.h"
#include "system/Console.h"

namespace {

// Loads notices from XML into one list per combined server, with m_currentId naming the list that
// the reads and additions work on. ReadXML first makes the selected server current, then picks one
// group of the document and passes its children to ReadNotice, which builds a record and files it
// through addPRec. Until a server is current the lists read as empty and additions are ignored.
constexpr const char* kLocalCopy = "phone/config/placardData.xml";

// A whole decimal number, blanks around it allowed ("3", " 12 "); "all" and "3a" are none.
bool ParseInt(const char* text, int& value) {
    if (!text) return false;
    // strtol reports an out-of-range number through errno but does not reset it on success, so an
    // old error would otherwise reject a good number. The output is written only when the whole
    // text passes.
    errno = 0;
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (end == text || errno != 0) return false;
    while (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n') ++end;
    if (*end != '\0' || parsed < std::numeric_limits<int>::min() ||
        parsed > std::numeric_limits<int>::max()) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

const char* TextOf(const tinyxml2::XMLElement& element) {
    const char* text = element.GetText();
    return text ? text : "";
}

// Null while there is no data pool; callers treat that like a server that is not in the list.
ServerListData* Servers() {
    DataPool* pool = DataPool::GetSingletonPtr();
    return pool ? pool->getServerListData() : nullptr;
}

}  // namespace

std::string PlacardRecord::StyleText(const char* text) {
    char field[kStyleTextMaxBytes + 1];
    XStdio::CopyTextField(field, text ? text : "", sizeof field);
    return field;
}

void PlacardData::Initial() {
    m_records.clear();
    m_closing = 0;
    m_currentId = -1;
}

// The id returned can differ from the one passed in, since it is that of the combined server, and
// the lists are keyed by it.
int PlacardData::setCurrentPlacardID(int serverId) {
    ServerListData* servers = Servers();
    ServerData* server = servers ? servers->getCombineServerData(serverId) : nullptr;
    if (!server) return -1;
    m_currentId = server->getId();
    return m_currentId;
}

const PlacardData::RecordList* PlacardData::CurrentList() const {
    if (m_currentId == -1) return nullptr;
    // A lookup with find leaves the map as it was. Indexing would create an empty list, and
    // hasOnlyOtherServersPlacards would then count this server as having notices.
    auto it = m_records.find(m_currentId);
    return it == m_records.end() ? nullptr : &it->second;
}

int PlacardData::getRecordNums() const {
    const RecordList* list = CurrentList();
    return list ? static_cast<int>(list->size()) : 0;
}

// The record belongs to the list and stays at its address when more are added; Initial ends its
// life.
const PlacardRecord* PlacardData::getPlacardRecord(unsigned index) const {
    const RecordList* list = CurrentList();
    if (!list || index >= list->size()) return nullptr;
    return (*list)[index].get();
}

int PlacardData::isExistRecord(int id) const {
    const RecordList* list = CurrentList();
    if (!list) return 0;
    for (const auto& record : *list) {
        if (record->getId() == id) return 1;
    }
    return 0;
}

// A 0 has several meanings: nothing is stored, the server is unknown, or it has notices.
int PlacardData::hasOnlyOtherServersPlacards(int serverId) const {
    if (m_records.empty()) return 0;
    ServerListData* servers = Servers();
    ServerData* server = servers ? servers->getCombineServerData(serverId) : nullptr;
    if (!server) return 0;
    return m_records.count(server->getId()) ? 0 : 1;
}

void PlacardData::addPRec(std::unique_ptr<PlacardRecord> record) {
    if (!record || m_currentId == -1) return;
    if (isExistRecord(record->getId())) return;  // the duplicate is deleted here
    // The server's list is created here, together with its first record, so a key in the map means
    // at least one notice.
    m_records[m_currentId].push_back(std::move(record));
}

int PlacardData::ReadXML(const std::vector<char>* bytes) {
    // Must come before the parsing: the choice of group, the duplicate check and the filing all
    // depend on the current id.
    if (setCurrentPlacardID(Game::sm_SelectServer) == -1) return 0;

    tinyxml2::XMLDocument document;
    if (bytes && !bytes->empty()) {
        document.Parse(bytes->data(), bytes->size());
    } else {
        document.LoadFile((Game::sm_sdardPath + kLocalCopy).c_str());
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    if (document.Error() || !root) {
        sys::ConsoleWrite("rootElement == NULL!");
        return 0;
    }

    const tinyxml2::XMLElement* chosen = nullptr;
    const tinyxml2::XMLElement* everyone = nullptr;
    // The server's own group wins even when an "all" group stands before it, so the search ends
    // only on an exact match. For server 3, the groups "all", "2", "3" give "3"; for server 4 they
    // give "all".
    for (const tinyxml2::XMLElement* group = root->FirstChildElement(); group && !chosen;
         group = group->NextSiblingElement()) {
        const char* id = group->Attribute("ID");
        int serverId = 0;
        if (ParseInt(id, serverId) && serverId == m_currentId) {
            chosen = group;
        } else if (!everyone && id && std::strcmp(id, "all") == 0) {
            everyone = group;
        }
    }
    if (!chosen) chosen = everyone;
    if (!chosen) return 0;
    // Notices of an "all" group are filed under the current server like its own.
    ReadGroup(*chosen);
    // Tells that a group was found, not that it added notices; they may all have been stored
    // before.
    return 1;
}

void PlacardData::ReadGroup(const tinyxml2::XMLElement& group) {
    for (const tinyxml2::XMLElement* notice = group.FirstChildElement(); notice;
         notice = notice->NextSiblingElement()) {
        ReadNotice(*notice);
    }
}

// The id element has to come before the other fields: in the order color, id, content the colour
// is lost. Of a repeated field the last one counts. The record is filed after the last child, so a
// notice dropped on the way leaves nothing behind.
void PlacardData::ReadNotice(const tinyxml2::XMLElement& notice) {
    std::unique_ptr<PlacardRecord> record;
    for (const tinyxml2::XMLElement* child = notice.FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        const char* name = child->Name();
        const char* text = TextOf(*child);
        sys::ConsoleLog("[%s] = %s", name, text);
        if (std::strcmp(name, "id") == 0) {
            if (record) {
                // One notice is one record: a second id does not start another.
                sys::ConsoleLog("placard notice %d: extra id ignored", record->getId());
                continue;
            }
            int id = 0;
            if (!ParseInt(text, id)) {
                sys::ConsoleWrite("placard notice without a numeric id dropped");
                return;
            }
            if (isExistRecord(id)) return;  // already stored: the rest of this notice is not read
            record = std::make_unique<PlacardRecord>(id);
        } else if (!record) {
            continue;  // fields before the id are not read
        } else if (std::strcmp(name, "content") == 0) {
            record->setContent(text);
        } else if (std::strcmp(name, "color") == 0) {
            record->setColor(text);
        } else if (std::strcmp(name, "font") == 0) {
            record->setFont(text);
        } else if (std::strcmp(name, "size") == 0) {
            record->setSize(text);
        }
    }
    if (!record) {
        sys::ConsoleWrite("placard notice without an id dropped");
        return;
    }
    addPRec(std::move(record));
}
