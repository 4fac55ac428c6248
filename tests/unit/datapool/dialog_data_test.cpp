// Story dialogue store: the dialogue table's rows grouped by conversation, in table order.
#include <gtest/gtest.h>

#include <vector>

#include "DialogData.h"
#include "ModelTables.h"
#include "TestEnv.h"

namespace {

class DialogDataTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        tables.Define(DialogData::kDialogTable, {"Dialog.tab", 9, {}, {2}, {}});
    }
    // The first cells (row ids) of a conversation's rows.
    std::vector<int> Rows(const DialogData& store, int id) const {
        std::vector<int> ids;
        for (const DBRecord& row : store.getTableData(id)) ids.push_back(row.GetInt(0, -1));
        return ids;
    }
    testenv::ModelTables tables;
};

TEST_F(DialogDataTest, RowsOfAConversationComeTogetherInTableOrder) {
    const int conversations[] = {4, 9, 4, 9, 4};
    for (int i = 0; i < 5; ++i)
        tables.Row(DialogData::kDialogTable,
                   {{0, std::to_string(i + 1)}, {2, "line"}, {7, std::to_string(conversations[i])}});
    ASSERT_NE(tables.Register(DialogData::kDialogTable), nullptr);

    DialogData store;
    store.Initial();
    store.Initial();  // twice: each row once
    EXPECT_EQ(Rows(store, 4), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(Rows(store, 9), (std::vector<int>{2, 4}));
    EXPECT_TRUE(store.getTableData(5).empty());
    store.Release();
    EXPECT_TRUE(store.getTableData(4).empty());
}

TEST_F(DialogDataTest, WithoutRowsEveryConversationIsEmpty) {
    DialogData store;
    store.Initial();  // no dialogue table at all
    EXPECT_TRUE(store.getTableData(0).empty());
    ASSERT_NE(tables.Register(DialogData::kDialogTable), nullptr);  // a table without rows
    store.Initial();
    EXPECT_TRUE(store.getTableData(0).empty());
}

}  // namespace
