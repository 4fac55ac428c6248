// The collection book: merge of the server's books and the per-kind orders.
#include "HandBookData.h"

#include <algorithm>

#include "DataBase.h"
#include "DataBaseSystem.h"
#include "ModelValues.h"
#include "Service/GCHandbookPacket.h"
#include "TableRow.h"

namespace {

constexpr int kHeroTable = 1;
constexpr int kCommonItemTable = 4;
constexpr int kEquipTable = 5;
constexpr int kRuneTable = 68;
constexpr int kHeroValueCell = 5;
constexpr int kEquipValueCell = 37;
constexpr int kCommonItemValueCell = 21;
constexpr int kRuneValueCell = 4;
constexpr int kCommonItemKindCell = 8;
constexpr int kHiddenItemKind = 6;  // common items of this kind are not shown in the book
constexpr int kPortraitValue = 9999;
constexpr int kFirstCommonItem = 12000000;
constexpr int kLastCommonItem = 12999999;

bool IsPortrait(int id) {
    return id == 1 || id == 2;
}

// Where an entry goes: entries with a table row first, by value descending, then by id. An entry
// without a row goes after every one that has one (by id among themselves); when the kind's table
// is missing every key is equal and the order is kept.
struct SortKey {
    bool present = false;
    std::int64_t value = 0;
    std::int32_t id = 0;

    bool operator<(const SortKey& other) const {
        if (present != other.present) return present;
        if (value != other.value) return value > other.value;
        return id < other.id;
    }
};

SortKey KeyIn(const DataBase* table, int id, int valueCell, bool portraits) {
    const DBRecord row = table->GetRecordByIndexKey(id);
    if (!row) return {false, 0, id};
    const std::int64_t value = portraits && IsPortrait(id) ? kPortraitValue : row.GetInt(valueCell, 0);
    return {true, value, id};
}

SortKey KeyOf(GOODS_ILLUS_HANDBOOK kind, int id) {
    switch (kind) {
        case GOODS_ILLUS_HANDBOOK_HERO: {
            const DataBase* heroes = TableByIndex(kHeroTable);
            return heroes ? KeyIn(heroes, id, kHeroValueCell, true) : SortKey{};
        }
        case GOODS_ILLUS_HANDBOOK_EQUIP: {
            const DataBase* equipment = TableByIndex(kEquipTable);
            return equipment ? KeyIn(equipment, id, kEquipValueCell, false) : SortKey{};
        }
        case GOODS_ILLUS_HANDBOOK_GOODS: {
            const DataBase* items = TableByIndex(kCommonItemTable);
            const DataBase* runes = TableByIndex(kRuneTable);
            if (!items || !runes) return SortKey{};
            if (id >= kFirstCommonItem && id <= kLastCommonItem)
                return KeyIn(items, id, kCommonItemValueCell, false);
            return KeyIn(runes, id, kRuneValueCell, false);
        }
    }
    return SortKey{};
}

void SortBook(GOODS_ILLUS_HANDBOOK kind, std::vector<Handbook>& list) {
    std::vector<std::pair<SortKey, Handbook>> keyed;
    keyed.reserve(list.size());
    for (const Handbook& entry : list) keyed.emplace_back(KeyOf(kind, entry.id), entry);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].second;
}

// The store's kind of a packet kind; -1 for a kind the store does not keep.
int StoreKind(int packetKind) {
    switch (packetKind) {
        case 2:
            return GOODS_ILLUS_HANDBOOK_HERO;
        case 1:
            return GOODS_ILLUS_HANDBOOK_EQUIP;
        case 0:
            return GOODS_ILLUS_HANDBOOK_GOODS;
        default:
            return -1;
    }
}

}  // namespace

void HandBookData::load(const GCHandbookPacket* packet) {
    if (!packet) return;
    const int bookCount = HeldCount(packet->m_count, GCHandbookPacket::kCapacity);
    for (int packetKind = 0; packetKind <= 2; ++packetKind) {
        const HandbookNum* book = nullptr;
        for (int i = 0; i < bookCount && !book; ++i) {
            if (packet->m_books[i].m_kind == packetKind) book = &packet->m_books[i];
        }
        if (!book) continue;
        std::vector<Handbook>& list = books[static_cast<GOODS_ILLUS_HANDBOOK>(StoreKind(packetKind))];
        const bool fresh = list.empty();
        const int entries = HeldCount(book->m_count, HandbookNum::kCapacity);
        for (int i = 0; i < entries; ++i) {
            const Handbook entry{book->m_entries[i].m_tableId, book->m_entries[i].m_count};
            auto same =
                fresh ? list.end() : std::find_if(list.begin(), list.end(), [&entry](const Handbook& known) {
                    return known.id == entry.id;
                });
            if (same != list.end())
                *same = entry;
            else
                list.push_back(entry);
        }
    }
    for (auto& [kind, list] : books) {
        if (!list.empty()) SortBook(kind, list);
    }
    requested = true;
}

std::vector<Handbook> HandBookData::getHandBook(GOODS_ILLUS_HANDBOOK kind, bool withHeads) const {
    const auto found = books.find(kind);
    if (found == books.end()) return {};
    std::vector<Handbook> list = found->second;
    if (kind == GOODS_ILLUS_HANDBOOK_HERO && !withHeads) {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [](const Handbook& entry) { return IsPortrait(entry.id); }),
                   list.end());
    } else if (kind == GOODS_ILLUS_HANDBOOK_GOODS) {
        const DataBase* items = TableByIndex(kCommonItemTable);
        if (items) {
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [items](const Handbook& entry) {
                                          const DBRecord row = items->GetRecordByIndexKey(entry.id);
                                          return row && row.GetInt(kCommonItemKindCell, 0) == kHiddenItemKind;
                                      }),
                       list.end());
        }
    }
    return list;
}
