// The collection book: which packet books are taken, the merge, the per-kind orders (a strict order
// even with missing table rows) and the filters of getHandBook.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HandBookData.h"
#include "ModelTables.h"
#include "Service/GCHandbookPacket.h"
#include "TestEnv.h"

namespace {

using testenv::ModelTables;

// A short form of one packet book. The kind is the packet's own number, which is not the order of
// the handbook enum: 2 is heroes, 1 equipment and 0 goods.
struct Book {
    int kind;
    std::vector<std::pair<int, int>> entries;  // (table id, count)
};

// Fills a packet book by book in the order given, without sorting or removing repeats, so tests
// can send the same kind twice. The books are written without a bounds check; the tests here pass
// three at most.
std::unique_ptr<GCHandbookPacket> Packet(const std::vector<Book>& books) {
    auto packet = std::make_unique<GCHandbookPacket>();
    packet->m_count = static_cast<int>(books.size());
    for (std::size_t i = 0; i < books.size(); ++i) {
        HandbookNum& book = packet->m_books[i];
        book.m_kind = books[i].kind;
        book.m_count = static_cast<int>(books[i].entries.size());
        for (std::size_t k = 0; k < books[i].entries.size(); ++k) {
            book.m_entries[k].m_tableId = books[i].entries[k].first;
            book.m_entries[k].m_count = books[i].entries[k].second;
        }
    }
    return packet;
}

// Keeps the order of the list, so a comparison of ids checks the sorting as well as the contents.
std::vector<int> Ids(const std::vector<Handbook>& list) {
    std::vector<int> ids;
    for (const Handbook& entry : list) ids.push_back(entry.id);
    return ids;
}

class HandBookDataTest : public testenv::CleanTest {
protected:
    // Hero ids 25 and 30 get no row on purpose, for the test of missing rows. Heroes 10 and 11
    // share value 5, and one common item shares value 3 with one rune, so that the tie rule is
    // used.
    void SetUp() override {
        CleanTest::SetUp();
        // Heroes: cell 5 is the value; 1 and 2 are the portraits.
        for (auto [id, value] : {std::pair{1, 1}, {2, 0}, {10, 5}, {11, 5}, {12, 7}})
            m_tables.Row(testenv::kHeroAttrTable, {{0, std::to_string(id)}, {5, std::to_string(value)}});
        // Equipment: cell 37.
        for (auto [id, value] : {std::pair{10010001, 1}, {10010002, 4}})
            m_tables.Row(testenv::kEquipTable, {{0, std::to_string(id)}, {37, std::to_string(value)}});
        // Goods: common items by cell 21 (cell 8 of 6 is hidden), runes by cell 4.
        m_tables.Row(testenv::kCommonItemTable, {{0, "12000001"}, {21, "3"}});
        m_tables.Row(testenv::kCommonItemTable, {{0, "12000002"}, {8, "6"}, {21, "3"}});
        m_tables.Row(testenv::kRuneTable, {{0, "13000001"}, {4, "3"}});
        m_tables.Row(testenv::kRuneTable, {{0, "13000002"}, {4, "9"}});
        // Comes after the last row, so that the registered tables hold all of them.
        m_tables.RegisterAll();
    }
    ModelTables m_tables;
};

TEST_F(HandBookDataTest, TakesTheFirstBookOfEachKnownKind) {
    HandBookData book;
    // A null packet does not count as an answer, whereas the packet without books further down
    // does.
    book.load(nullptr);
    EXPECT_FALSE(book.getRequested());

    book.load(Packet({{1, {{10010001, 1}}}, {1, {{10010002, 1}}}, {5, {{10, 1}}}}).get());
    EXPECT_TRUE(book.getRequested());
    EXPECT_EQ(Ids(book.getHandBook(GOODS_ILLUS_HANDBOOK_EQUIP, false)), std::vector<int>{10010001})
        << "the second book of kind 1 is not taken";
    EXPECT_TRUE(book.getHandBook(GOODS_ILLUS_HANDBOOK_HERO, true).empty()) << "kind 5 is ignored";
    EXPECT_TRUE(book.getHandBook(GOODS_ILLUS_HANDBOOK_GOODS, true).empty());

    HandBookData empty;
    empty.load(Packet({}).get());
    EXPECT_TRUE(empty.getRequested()) << "a packet without books still counts";

    // Packet kinds 2, 1, 0 fill heroes, equipment, goods; a book count above three is read as three.
    HandBookData mapped;
    // The books come in the order 0, 2, 1, so the lists can only be right if the kind decides and
    // not the position.
    auto packet = Packet({{0, {{13000001, 1}}}, {2, {{10, 1}}}, {1, {{10010002, 1}}}});
    // The count now claims far more books than were filled. The loader has to limit it before it
    // uses it as a loop bound, or it would read beyond the books of the packet.
    packet->m_count = 99;
    mapped.load(packet.get());
    EXPECT_EQ(Ids(mapped.getHandBook(GOODS_ILLUS_HANDBOOK_HERO, false)), std::vector<int>{10});
    EXPECT_EQ(Ids(mapped.getHandBook(GOODS_ILLUS_HANDBOOK_EQUIP, false)), std::vector<int>{10010002});
    EXPECT_EQ(Ids(mapped.getHandBook(GOODS_ILLUS_HANDBOOK_GOODS, false)), std::vector<int>{13000001});
}

TEST_F(HandBookDataTest, AMergeReplacesTheCountAndKeepsTheLength) {
    HandBookData book;
    book.load(Packet({{2, {{10, 1}, {11, 1}}}}).get());
    // The second packet names only hero 11. Its count becomes 7, not 1 + 7, and hero 10 stays
    // although the packet leaves it out.
    book.load(Packet({{2, {{11, 7}}}}).get());
    const std::vector<Handbook> heroes = book.getHandBook(GOODS_ILLUS_HANDBOOK_HERO, false);
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(heroes[1].id, 11);
    EXPECT_EQ(heroes[1].count, 7);
    // Hero 12 has value 7 against 5 for the others, so it moves to the front although it arrived
    // last.
    book.load(Packet({{2, {{12, 2}}}}).get());
    EXPECT_EQ(Ids(book.getHandBook(GOODS_ILLUS_HANDBOOK_HERO, false)), (std::vector<int>{12, 10, 11}))
        << "a new id is appended and sorted in";
}

TEST_F(HandBookDataTest, OrdersAndFilters) {
    HandBookData book;
    // The input order matches none of the expected orders, so each list has to be sorted by the
    // store.
    book.load(Packet({{2, {{11, 1}, {12, 1}, {2, 1}, {10, 1}, {1, 1}}},
                      {1, {{10010001, 1}, {10010002, 1}}},
                      {0, {{13000001, 1}, {12000002, 1}, {13000002, 1}, {12000001, 1}}}})
                  .get());
    // Heroes 1 and 2 have the lowest values, 1 and 0, and still lead: portraits are placed before
    // values are compared. Passing false takes them out and leaves the rest in the same order.
    EXPECT_EQ(Ids(book.getHandBook(GOODS_ILLUS_HANDBOOK_HERO, true)), (std::vector<int>{1, 2, 12, 10, 11}))
        << "the portraits first, then by value, equal values by id";
    EXPECT_EQ(Ids(book.getHandBook(GOODS_ILLUS_HANDBOOK_HERO, false)), (std::vector<int>{12, 10, 11}));
    EXPECT_EQ(Ids(book.getHandBook(GOODS_ILLUS_HANDBOOK_EQUIP, false)),
              (std::vector<int>{10010002, 10010001}));
    // Rune 13000002 leads with value 9; 12000001 and 13000001 both have 3, so the smaller id comes
    // first. Passing true does not bring back the hidden item 12000002.
    EXPECT_EQ(Ids(book.getHandBook(GOODS_ILLUS_HANDBOOK_GOODS, true)),
              (std::vector<int>{13000002, 12000001, 13000001}))
        << "the hidden common item is left out; equal values by id across items and runes";
}

TEST_F(HandBookDataTest, MissingRowsGoLastByIdWhateverTheInputOrder) {
    std::vector<int> ids{10, 12, 25, 30, 2};
    // next_permutation visits every order only when it starts from the sorted one; five ids give
    // 120 rounds.
    std::sort(ids.begin(), ids.end());
    do {
        std::vector<std::pair<int, int>> entries;
        for (int id : ids) entries.emplace_back(id, 1);
        // A new store each round, because a merge into an old one would start from its sorted list
        // and the input order would no longer matter.
        HandBookData book;
        book.load(Packet({{2, entries}}).get());
        // Portrait 2 comes first, then 12 with value 7 and 10 with value 5, then 25 and 30 without
        // rows. A comparison that is not a strict order could give another result for some of the
        // inputs.
        EXPECT_EQ(Ids(book.getHandBook(GOODS_ILLUS_HANDBOOK_HERO, true)),
                  (std::vector<int>{2, 12, 10, 25, 30}));
    } while (std::next_permutation(ids.begin(), ids.end()));
}

class HandBookWithoutTablesTest : public testenv::CleanTest {};

// With no table registered at all, the list is not sorted by id either. The ids are sent in
// falling order, so such a sort would turn them round. Id 5, which belongs to none of the goods
// rows, is kept.
TEST_F(HandBookWithoutTablesTest, KeepsThePacketOrder) {
    HandBookData book;
    book.load(Packet({{0, {{13000002, 1}, {12000001, 1}, {5, 1}}}}).get());
    EXPECT_EQ(Ids(book.getHandBook(GOODS_ILLUS_HANDBOOK_GOODS, true)),
              (std::vector<int>{13000002, 12000001, 5}));
}

}  // namespace
