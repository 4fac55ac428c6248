// The tournament store: objects decoded field by field from the packed records of the data areas.
#include "MagnificentMatchData.h"

#include <algorithm>
#include <cstring>

#include "GameLog.h"

namespace {

// Record sizes and the fixed places of the areas.
constexpr int kEntryRecord = 48;
// The guid, name and three numbers fill bytes 0 to 51; the power is read from byte 56, so bytes 52
// to 55 are skipped.
constexpr int kGroupPlayerRecord = 64;
constexpr int kFightRecord = 80;
constexpr int kNameWidth = 32;

constexpr int kEnterReportedAt = 4;
constexpr int kEnterChampionAt = 12;

// Each place follows from the block before it: 8 + 8 entries of 48 = 392, + 4 guids of 8 = 424, +
// 2 guids = 440, + 1 guid = 448, + 12 fights of 80 = 1408, + 6 fights = 1888, + 5 fights = 2288. A
// changed record size or count moves everything behind it.
constexpr int kQualifierGroupsAt = 8;
constexpr int kQualifierLast4At = 392;
constexpr int kQualifierLast2At = 424;
constexpr int kQualifierChampionAt = 440;
constexpr int kQualifierCup4At = 448;
constexpr int kQualifierCup2At = 1408;
constexpr int kQualifierChampionFightsAt = 1888;
constexpr int kChampionFights = 5;
constexpr int kQualifierBetAt = 2288;
constexpr int kQualifierPlayerAt = 2292;
constexpr int kQualifierGuessAt = 2296;

constexpr int kGroupRecordsAt = 4;
constexpr int kGroupPlayersAt = 8;
constexpr int kGroupPlayerCount = 64;
constexpr int kFightsPerPairing = 3;

// Builds the number from single bytes, lowest first, so the area needs no alignment and the host's
// byte order does not matter: bytes 10 27 00 00 in hex give 10000.
std::int32_t Int32At(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
        static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24);
}

std::uint64_t Uint64At(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = value << 8 | b[i];
    return value;
}

// A text up to its first zero byte, never past `width` bytes.
std::string TextAt(const char* p, int width) {
    // A name that fills its whole width has no zero byte, so the length has to be bounded by the
    // field and not by the text alone.
    return std::string(p, ::strnlen(p, static_cast<size_t>(width)));
}

// Whether `need` bytes lie inside an area of `length`; logs the short area once per load.
bool Holds(const char* what, int length, int need) {
    if (length >= need) return true;
    GAME_LOG(1, "tournament %s area too short: %d bytes, %d needed", what, length, need);
    return false;
}

// The pointers are borrowed: the list keeps ownership, and a load that clears or refills the list
// leaves earlier views dangling.
template <class T>
std::vector<T*> Views(const std::vector<std::unique_ptr<T>>& list) {
    std::vector<T*> views;
    views.reserve(list.size());
    for (const auto& e : list) views.push_back(e.get());
    return views;
}

}  // namespace

void MatchEnter::load(const char* area, int length) {
    // The check for 12 bytes also keeps the name width below from going negative; with exactly 12
    // bytes the name is empty. A short area leaves the old values in place.
    if (!area || !Holds("entry", length, kEnterChampionAt)) return;
    time = Int32At(area) / 1000;
    // The name has no width of its own: it ends at its zero byte or at the end of the area.
    championName = TextAt(area + kEnterChampionAt, length - kEnterChampionAt);
}

// Reads 48 bytes without a check, so the caller must have checked the area. A slot counts as empty
// by its name, not by its guid.
void GroupData::load(const char* record) {
    guid = X_GUID(Uint64At(record));
    name = TextAt(record + 8, kNameWidth);
    photoId = Int32At(record + 40);
    group = Int32At(record + 44);
    empty = name.empty();
}

// The first 48 bytes are laid out like a GroupData entry; level and power follow.
void GroupPlayer::load(const char* record) {
    guid = X_GUID(Uint64At(record));
    name = TextAt(record + 8, kNameWidth);
    photoId = Int32At(record + 40);
    group = Int32At(record + 44);
    level = Int32At(record + 48);
    power = static_cast<std::int64_t>(Uint64At(record + 56));
}

std::vector<GroupPlayer*> GroupPlayerListData::getgroupPlayerVec() const {
    return Views(players);
}

void GroupPlayerListData::load(const char* area, int length) {
    // The list is cleared before the area is checked, so a short area leaves an empty list and not
    // the players of the last load.
    players.clear();
    group = -1;
    if (!area || !Holds("group player", length, kGroupPlayersAt + kGroupPlayerCount * kGroupPlayerRecord))
        return;
    for (int i = 0; i < kGroupPlayerCount && static_cast<int>(players.size()) < kMaxPlayers; ++i) {
        const char* record = area + kGroupPlayersAt + i * kGroupPlayerRecord;
        // Unused slots can lie anywhere among the 64, so they are skipped and do not end the loop.
        if (Int32At(record + 44) == -1 || X_GUID(Uint64At(record)).IsNone()) continue;
        auto player = std::make_unique<GroupPlayer>();
        player->load(record);
        players.push_back(std::move(player));
    }
    // Strongest first; players of equal power come in no fixed order, since std::sort is not
    // stable.
    std::sort(players.begin(), players.end(),
              [](const auto& a, const auto& b) { return a->getPower() > b->getPower(); });
}

void FightMatchData::load(const char* record) {
    group = Int32At(record);
    challenger = TextAt(record + 4, kNameWidth);
    beChallenger = TextAt(record + 36, kNameWidth);
    win = Int32At(record + 68) != 0;
    recordIndex = Int32At(record + 72);
    recordType = Int32At(record + 76);
    empty = recordIndex == -1;
}

// A title line for one record type, without a fight of its own. It keeps the default record index,
// and the sort in GroupMatchData::load puts it above its fights only while that default is lower
// than theirs.
std::unique_ptr<FightMatchData> FightMatchData::Header(int type) {
    auto header = std::make_unique<FightMatchData>();
    header->recordType = type;
    return header;
}

std::vector<FightMatchData*> GroupMatchData::getFightDataVec() const {
    return Views(fights);
}

void GroupMatchData::load(const char* area, int length) {
    fights.clear();
    if (!area) return;
    // The own-match area starts directly with its records, while a group area has the group number
    // in its first 4 bytes. setMyMatch therefore has to be called before load.
    const int first = myMatch ? 0 : kGroupRecordsAt;
    const int count = myMatch ? kOwnRecords : kGroupRecords;
    if (!Holds(myMatch ? "own match" : "group match", length, first + count * kFightRecord)) return;

    int previousType = -1;
    for (int i = 0; i < count; ++i) {
        const char* record = area + first + i * kFightRecord;
        const int type = Int32At(record + 76);
        if (type == -1) continue;
        // A header goes in wherever the type changes: types 2, 2, 1 give header 2, two fights,
        // header 1, one fight. Slots of type -1 leave previousType alone, so a gap inside a type
        // makes no second header.
        if (type != previousType) fights.push_back(FightMatchData::Header(type));
        previousType = type;
        auto fight = std::make_unique<FightMatchData>();
        fight->load(record);
        fights.push_back(std::move(fight));
    }
    if (!myMatch) group = Int32At(area);
    // Higher types come first, and within a type the records run by ascending index. Both keys are
    // needed to keep each header with its own fights.
    std::sort(fights.begin(), fights.end(), [](const auto& a, const auto& b) {
        if (a->getRecordType() != b->getRecordType()) return a->getRecordType() > b->getRecordType();
        return a->getRecordIndex() < b->getRecordIndex();
    });
}

std::vector<FightMatchData*> CupMatchData::getCupFightDataVec() const {
    return Views(fights);
}

// Takes ownership; a fight beyond the room is destroyed without notice. The room depends on the
// champion flag, so setChampion must come before the first fight is added.
void CupMatchData::addCupMatchData(std::unique_ptr<FightMatchData> fight) {
    if (!fight) return;
    const size_t room = champion ? kChampionFights : kFights;
    if (fights.size() < room) fights.push_back(std::move(fight));
}

QualifierEnter::QualifierEnter() : rank4(4, -1), rank2(2, -1) {}

std::vector<GroupData*> QualifierEnter::getGroupDataVec() const {
    return Views(groups);
}

std::vector<CupMatchData*> QualifierEnter::getCup4Vec() const {
    return Views(cup4);
}

std::vector<CupMatchData*> QualifierEnter::getCup2Vec() const {
    return Views(cup2);
}

// Returns the group number stored in the matching entry, not its position in the list, or -1 when
// no entry has the guid.
int QualifierEnter::getGroupFromGuid(const X_GUID& guid) const {
    for (const auto& group : groups)
        if (group->getGuid() == guid) return group->getGroup();
    return -1;
}

// Groups 0 to 3 give side 0 and 4 to 7 side 1; anything else, such as the -1 of a failed guid
// search, gives -1.
int QualifierEnter::getLeftOrRightSide(int group) {
    if (group >= 0 && group <= 3) return 0;
    if (group >= 4 && group <= 7) return 1;
    return -1;
}

// The records are packed: if pairing 0 has no fights, pairing 1 takes records 0 to 2, not 3 to 5.
// `hasFights` needs an entry for each pairing, and `records` three fights for each true one.
void QualifierEnter::FillPairings(std::vector<std::unique_ptr<CupMatchData>>& pairings,
                                  const std::vector<bool>& hasFights, const char* records) {
    int next = 0;  // pairings without fights take no records
    for (size_t k = 0; k < pairings.size(); ++k) {
        pairings[k]->Clear();
        if (!hasFights[k]) continue;
        for (int i = 0; i < kFightsPerPairing; ++i, ++next) {
            auto fight = std::make_unique<FightMatchData>();
            fight->load(records + next * kFightRecord);
            pairings[k]->addCupMatchData(std::move(fight));
        }
    }
}

// The order matters: the groups are loaded first because the guid searches below look in them, and
// rank4 must be filled before the pairings of both rounds are decided.
void QualifierEnter::load(const char* area, int length) {
    if (!area || !Holds("qualifier", length, kAreaSize)) return;
    time = Int32At(area) / 1000;
    myGroup = Int32At(area + 4);

    // The entries are made once and reloaded in place, so pointers to them, championData included,
    // stay valid across loads.
    if (groups.empty())
        for (int i = 0; i < kGroups; ++i) groups.push_back(std::make_unique<GroupData>());
    for (int i = 0; i < kGroups; ++i)
        groups[static_cast<size_t>(i)]->load(area + kQualifierGroupsAt + i * kEntryRecord);

    rank4.clear();
    for (int i = 0; i < 4; ++i)
        rank4.push_back(getGroupFromGuid(X_GUID(Uint64At(area + kQualifierLast4At + i * 8))));

    if (cup4.empty())
        for (int k = 0; k < 4; ++k) cup4.push_back(std::make_unique<CupMatchData>());
    std::vector<bool> fights4(4);
    // Pairing k is played between groups 2k and 2k + 1, so k = 1 needs groups 2 and 3. It has
    // fights only when its place in the last four is known and both groups are filled.
    for (size_t k = 0; k < 4; ++k)
        fights4[k] = rank4[k] != -1 && !groups[2 * k]->getEmpty() && !groups[2 * k + 1]->getEmpty();
    FillPairings(cup4, fights4, area + kQualifierCup4At);

    // Unlike rank4, which holds group numbers, rank2 holds sides: a guid found in group 5 is
    // stored as 1.
    rank2.clear();
    for (int i = 0; i < 2; ++i)
        rank2.push_back(
            getLeftOrRightSide(getGroupFromGuid(X_GUID(Uint64At(area + kQualifierLast2At + i * 8)))));

    if (cup2.empty())
        for (int k = 0; k < 2; ++k) cup2.push_back(std::make_unique<CupMatchData>());
    std::vector<bool> fights2(2);
    for (size_t k = 0; k < 2; ++k) fights2[k] = rank2[k] != -1 && rank4[k] != -1 && rank4[k + 2] != -1;
    FillPairings(cup2, fights2, area + kQualifierCup2At);

    const int n = getGroupFromGuid(X_GUID(Uint64At(area + kQualifierChampionAt)));
    // The group number comes from the record itself, so it is checked against the list before it
    // serves as an index; without a champion the pointer is null.
    championData = n >= 0 && n < kGroups ? groups[static_cast<size_t>(n)].get() : nullptr;
    championLine = getLeftOrRightSide(n);
    if (!championCup) {
        championCup = std::make_unique<CupMatchData>();
        // Set before any fight is added, because the flag raises the room to the five fights of
        // the final.
        championCup->setChampion(true);
    }
    if (championLine != -1) {
        championCup->Clear();
        for (int i = 0; i < kChampionFights; ++i) {
            auto fight = std::make_unique<FightMatchData>();
            fight->load(area + kQualifierChampionFightsAt + i * kFightRecord);
            championCup->addCupMatchData(std::move(fight));
        }
    }
}

MagnificentMatchData::MagnificentMatchData() = default;
MagnificentMatchData::~MagnificentMatchData() = default;

// Makes only what is absent, so a second call keeps loaded data. Until it has run, load skips the
// match and player lists and the two current-group getters return null.
bool MagnificentMatchData::init() {
    if (!matchEnter) matchEnter = std::make_unique<MatchEnter>();
    if (!qualifierEnter) qualifierEnter = std::make_unique<QualifierEnter>();
    if (!myMatch) {
        myMatch = std::make_unique<GroupMatchData>();
        myMatch->setMyMatch(true);
    }
    if (groupMatches.empty())
        for (int i = 0; i < kGroups; ++i) groupMatches.push_back(std::make_unique<GroupMatchData>());
    if (groupPlayers.empty())
        for (int i = 0; i < kGroups; ++i) groupPlayers.push_back(std::make_unique<GroupPlayerListData>());
    return true;
}

void MagnificentMatchData::load(const char* area, int length) {
    if (!area) return;
    // The area carries no kind of its own: dataType must already name the kind, or the bytes are
    // read with the wrong layout.
    switch (dataType) {
        case DATA_ENTER:
            // Here 0 means reported, while in the DATA_REPORT answer a nonzero value does.
            if (Holds("entry", length, kEnterReportedAt + 4))
                reported = Int32At(area + kEnterReportedAt) == 0;
            break;
        case DATA_QUALIFIER: {
            if (!Holds("qualifier", length, QualifierEnter::kAreaSize)) break;
            canGuess = Int32At(area + kQualifierGuessAt);
            selectPlayerIndex = Int32At(area + kQualifierPlayerAt);
            const std::int32_t bet = Int32At(area + kQualifierBetAt);
            // A bet that equals none of the three amounts leaves the earlier selection standing.
            for (int i = 0; i < 3; ++i)
                if (bet == kBetAmounts[i]) selectGoldIndex = i;
            break;
        }
        case DATA_REPORT:
            if (Holds("report", length, 4)) reported = Int32At(area) != 0;
            break;
        case DATA_MY_MATCH:
            if (myMatch) myMatch->load(area, length);
            break;
        case DATA_GROUP_MATCH:
            if (!Holds("group match", length, 4)) break;
            // Stored even when it is no valid group; the check below then skips the load, and the
            // getters return null for it.
            currentGroup = Int32At(area);
            if (IsGroup(currentGroup) && static_cast<int>(groupMatches.size()) == kGroups)
                groupMatches[static_cast<size_t>(currentGroup)]->load(area, length);
            break;
        case DATA_GROUP_PLAYER:
            if (!Holds("group player", length, 4)) break;
            currentGroup = Int32At(area);
            if (IsGroup(currentGroup) && static_cast<int>(groupPlayers.size()) == kGroups)
                groupPlayers[static_cast<size_t>(currentGroup)]->load(area, length);
            break;
        case DATA_GUESS_CLOSED:
            canGuess = 0;
            break;
        default:
            break;
    }
}

// Depends on tableViewDataType, the kind on view, and not on the dataType that load reads; the
// list is null while the view shows another kind.
GroupMatchData* MagnificentMatchData::getCurrentGroupMatchData() const {
    if (tableViewDataType != DATA_GROUP_MATCH || !IsGroup(currentGroup) || groupMatches.size() != kGroups)
        return nullptr;
    return groupMatches[static_cast<size_t>(currentGroup)].get();
}

GroupPlayerListData* MagnificentMatchData::getCurrentGroupListData() const {
    if (tableViewDataType != DATA_GROUP_PLAYER || !IsGroup(currentGroup) || groupPlayers.size() != kGroups)
        return nullptr;
    return groupPlayers[static_cast<size_t>(currentGroup)].get();
}
