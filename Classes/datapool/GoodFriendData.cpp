// The friends store: friend entries and search results made from the server's friend records.
#include "GoodFriendData.h"

#include <algorithm>

#include "Friend/FriendData.h"
#include "GameLog.h"

namespace {

// `full` false for a search result, which leaves the two action values and flag C at 0.
std::unique_ptr<FriendInfo> MakeInfo(const FriendData& d, bool full) {
    auto info = std::make_unique<FriendInfo>();
    info->guid = d.m_guid;
    info->value8 = d.m_value8;
    info->portrait = d.m_portrait;
    const std::string_view name = d.m_name.View();
    const size_t n = std::min(name.size(), sizeof info->name - 1);
    name.copy(info->name, n);
    info->name[n] = '\0';
    info->shownValue = d.m_shownValue;
    info->level = d.m_level;
    info->value64 = d.m_value64;
    info->flagA = (d.m_stateBits & FriendData::kStateFlagA) ? 1 : 0;
    info->value76 = d.m_value76;
    info->lastSeen = d.m_lastSeen;
    info->online = d.m_online;
    info->flagB = (d.m_stateBits & FriendData::kStateFlagB) ? 1 : 0;
    if (full) {
        info->actionValue = d.m_actionValue;
        info->value72 = d.m_value72;
        info->flagC = (d.m_stateBits & FriendData::kStateFlagC) ? 1 : 0;
    }
    return info;
}

template <class List>
typename List::iterator FindGuid(List& list, X_GUID guid) {
    return std::find_if(list.begin(), list.end(), [guid](const auto& e) { return e->guid == guid; });
}

std::vector<FriendInfo*> Views(const std::vector<std::unique_ptr<FriendInfo>>& list) {
    std::vector<FriendInfo*> views;
    views.reserve(list.size());
    for (const auto& e : list) views.push_back(e.get());
    return views;
}

}  // namespace

GoodFriendData::~GoodFriendData() {
    Release();
    ReleaseSearch();
}

void GoodFriendData::Forget(const FriendInfo* entry) {
    if (selectInfo == entry) selectInfo = nullptr;
}

void GoodFriendData::setFriendInfo(const FriendData* record) {
    if (!record) return;
    const auto old = FindGuid(friends, record->m_guid);
    const bool replaced = old != friends.end();
    if (replaced) {
        Forget(old->get());
        friends.erase(old);
    }
    friends.push_back(MakeInfo(*record, true));
    if (!replaced) ++friendCount;
}

void GoodFriendData::setSearchFriendList(const FriendData* record) {
    if (record) searchResults.push_back(MakeInfo(*record, false));
}

bool GoodFriendData::DelFriend(X_GUID removed, X_GUID kept, int value) {
    const auto gone = FindGuid(friends, removed);
    const bool found = gone != friends.end();
    if (found) {
        Forget(gone->get());
        friends.erase(gone);
    } else {
        GAME_LOG(1, "friend to delete not in the list: %llu",
                 static_cast<unsigned long long>(removed.Value()));
    }
    const auto other = FindGuid(friends, kept);
    if (other != friends.end()) (*other)->value8 = value;
    return found;
}

void GoodFriendData::ReleaseSearch() {
    for (const auto& e : searchResults) Forget(e.get());
    searchResults.clear();
}

FriendInfo* GoodFriendData::getFriendInfo(int index) const {
    return index >= 0 && index < static_cast<int>(friends.size()) ? friends[static_cast<size_t>(index)].get()
                                                                  : nullptr;
}

std::vector<FriendInfo*> GoodFriendData::getFriendList() const {
    return Views(friends);
}

std::vector<FriendInfo*> GoodFriendData::getSearchList() const {
    return Views(searchResults);
}

void GoodFriendData::Release() {
    for (const auto& e : friends) Forget(e.get());
    friends.clear();
    friendCount = 0;
    selectGuid = X_GUID();
    position = 0;
}
