// The player's collection book: every hero, piece of equipment and goods ever owned, with the server's
// count for each, kept sorted per kind for the handbook screen.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

class GCHandbookPacket;

// The kind of a book as the store keys it.
enum GOODS_ILLUS_HANDBOOK : int {
    GOODS_ILLUS_HANDBOOK_HERO = 0,
    GOODS_ILLUS_HANDBOOK_EQUIP = 1,
    GOODS_ILLUS_HANDBOOK_GOODS = 2,  // common items and runes
};

struct Handbook {
    std::int32_t id = -1;  // the table id
    std::int32_t count = 0;
};

class HandBookData {
public:
    HandBookData() = default;

    // Merges the packet's hero, equipment and goods books into the lists, sorts them and marks the
    // store as requested; a null packet changes nothing.
    void load(const GCHandbookPacket* packet);
    // A copy of the kind's list: heroes without the two portrait entries unless `withHeads`, goods
    // without the items that the handbook does not show.
    std::vector<Handbook> getHandBook(GOODS_ILLUS_HANDBOOK kind, bool withHeads) const;
    bool getRequested() const { return requested; }

    void Release() {
        books.clear();
        requested = false;
    }

private:
    bool requested = false;
    std::map<GOODS_ILLUS_HANDBOOK, std::vector<Handbook>> books;
};
