// The store of the friend list and friend search; filled by its packet handlers, read by the screens.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "XGuid.h"

class ObjectHero;
struct FriendData;

// One friend or search result, taken from the server's friend record.
struct FriendInfo {
    X_GUID guid{0};
    std::int32_t value8 = 0;  // the value a deleted friendship hands to the remaining entry
    std::int32_t portrait = 0;
    char name[32] = {};  // at most 31 characters and a zero
    std::int64_t shownValue = 0;
    std::int32_t level = 0;
    std::int32_t value64 = 0;
    std::int32_t actionValue = 0;
    std::int32_t value72 = 0;
    std::int32_t flagA = 0;
    std::int32_t value76 = 0;
    std::int32_t lastSeen = 0;
    std::int32_t online = 0;
    std::int32_t flagB = 0;
    std::int32_t flagC = 0;
    // The friend's line-up; the heroes belong to the object manager.
    std::vector<ObjectHero*> lineup;
};

class GoodFriendData {
public:
    GoodFriendData() = default;
    virtual ~GoodFriendData();
    GoodFriendData(const GoodFriendData&) = delete;
    GoodFriendData& operator=(const GoodFriendData&) = delete;

    virtual int getIsinit() const { return isInit; }
    virtual void setIsinit(int value) { isInit = value; }

    // Replaces the entry of the record's guid, or appends one and counts it.
    void setFriendInfo(const FriendData* record);
    // Appends a search result.
    void setSearchFriendList(const FriendData* record);
    // Removes the first friend of `removed` and hands `value` to the first friend of `kept`. True when
    // an entry was removed, so that the caller lowers the friend count only then.
    bool DelFriend(X_GUID removed, X_GUID kept, int value);
    void ReleaseSearch();

    // The i-th friend; null outside the list.
    FriendInfo* getFriendInfo(int index) const;
    int getCount() const { return friendCount; }
    void setCount(int count) { friendCount = count; }
    std::vector<FriendInfo*> getFriendList() const;
    std::vector<FriendInfo*> getSearchList() const;

    void setSelectInfo(FriendInfo* info) { selectInfo = info; }
    FriendInfo* getSelectInfo() const { return selectInfo; }
    void setGuid(X_GUID guid) { selectGuid = guid; }
    X_GUID getGuid() const { return selectGuid; }
    void setPos(int pos) { position = pos; }
    int getPos() const { return position; }

    // Deletes every friend; count 0, selected guid none, position 0. The search results stay.
    void Release();

private:
    // Clears the selection when it points at the entry about to go.
    void Forget(const FriendInfo* entry);

    int friendCount = 0;
    std::vector<std::unique_ptr<FriendInfo>> friends;
    std::vector<std::unique_ptr<FriendInfo>> searchResults;
    FriendInfo* selectInfo = nullptr;  // an entry of one of the two lists (or a screen's), not owned
    int position = 0;
    X_GUID selectGuid;
    int isInit = 0;
};
