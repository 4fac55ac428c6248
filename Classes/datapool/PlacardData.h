// The notice board: notices per (combined) server id, read from the notice-board XML.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "PlacardRecord.h"

namespace tinyxml2 {
class XMLElement;
}

class PlacardData {
public:
    PlacardData() { Initial(); }
    ~PlacardData() { Initial(); }
    PlacardData(const PlacardData&) = delete;
    PlacardData& operator=(const PlacardData&) = delete;

    // Reads one notice-board document for the chosen server: the downloaded bytes, or the local copy
    // when `bytes` is null or empty. Returns 1 when a group for the server was read, else 0; a
    // document that does not parse changes no notice.
    int ReadXML(const std::vector<char>* bytes);

    // Makes the combined server of `serverId` current and returns its id; -1 (and no change) when
    // the server is not in the server list.
    int setCurrentPlacardID(int serverId);
    int getCurrentPlacardID() const { return m_currentId; }

    // Records of the current server, in document order.
    int getRecordNums() const;
    const PlacardRecord* getPlacardRecord(unsigned index) const;
    // 1 when the current server holds a notice with this id.
    int isExistRecord(int id) const;

    // 1 exactly when notices are stored, but none for the combined server of `serverId` (which
    // must be in the server list); the login screen then downloads the document again.
    int hasOnlyOtherServersPlacards(int serverId) const;

    // Adds a record to the current server unless one with its id is there (then it is dropped).
    // Ignored for a null record or when no server is current.
    void addPRec(std::unique_ptr<PlacardRecord> record);

    // Forgets every notice, clears the entered flag and the current server.
    void Initial();

    // Set once the game was entered (and just before shut-down): the next pool release drops the
    // notices instead of keeping them for the login screen.
    void SetClosing(int closing) { m_closing = closing; }
    int Closing() const { return m_closing; }

private:
    using RecordList = std::vector<std::unique_ptr<PlacardRecord>>;
    const RecordList* CurrentList() const;
    // Adds the notices of one group element of the document, or one notice.
    void ReadGroup(const tinyxml2::XMLElement& group);
    void ReadNotice(const tinyxml2::XMLElement& notice);

    std::map<int, RecordList> m_records;
    int m_closing = 0;
    int m_currentId = -1;
};
