// The server chooser: pages of 50 from the end of the file, the order within a page, the recent
// servers, a pick answering the login screen, and a list that shrank below the selected page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataPool.h"
#include "EntryKit.h"
#include "Game.h"
#include "ScrollViewEx.h"
#include "ServerListData.h"
#include "SettingData.h"
#include "entry/SelectServerNode.h"
#include "entry/loginUi.h"
#include "stage/Menu.h"
#include "stage/TextLabel.h"
#include "system/HttpClient.h"
#include "system/KeyValueStore.h"

namespace {

// Every node of that name below `node`, depth first.
void Collect(const stage::Node* node, const std::string& name, std::vector<stage::Node*>& out) {
    // A parent is listed before its children and siblings keep their order, so the n-th match can
    // be paired with the n-th page button. The starting node itself is not tested.
    for (const auto& child : node->Children()) {
        if (child->Name() == name) out.push_back(child.Get());
        Collect(child.Get(), name, out);
    }
}
std::vector<stage::Node*> Named(const stage::Node* node, const std::string& name) {
    std::vector<stage::Node*> out;
    Collect(node, name, out);
    return out;
}

// Feeds server lists to the chooser in two ways: straight into the data pool for tests of the node
// alone, or served to the login screen for tests of the whole path.
class ServerChooserTest : public testenv::EntryTest {
protected:
    // Servers 1..n in file order, state 2 unless listed in `open` (state 1).
    std::vector<testenv::ServerRow> Servers(int n, const std::vector<int>& open = {}) const {
        std::vector<testenv::ServerRow> rows;
        for (int id = 1; id <= n; ++id) {
            // The id equals the position in the file, which lets the tests write page ranges as
            // ids.
            bool isOpen = false;
            for (int o : open) isOpen = isOpen || o == id;
            rows.emplace_back(id, isOpen ? 1 : 2);
        }
        return rows;
    }
    // The new list replaces the one before, so a test can load several in turn. A failed assertion
    // here leaves only this helper, not the calling test.
    void Load(const std::vector<testenv::ServerRow>& rows) {
        const std::string text = ListText(rows);
        ASSERT_EQ(DataPool::GetSingleton()->getServerListData()->loadFromDownload(text.data(), text.size()),
                  1);
    }
    // The server ids of every row of a table, row by row.
    static std::vector<std::vector<int>> Rows(SelectServerNode& node, TableViewEx* table) {
        std::vector<std::vector<int>> rows;
        // The node is asked as the table's data source, so rows outside the visible part are built
        // and read as well.
        const std::size_t count = node.numberOfCellsInTableView(table);
        for (std::size_t i = 0; i < count; ++i) {
            stage::TableCell* cell = node.tableCellAtIndex(table, i);
            std::vector<int> ids;
            // A cell without this menu still adds an empty row, so the row count stays equal to
            // what the table reports. The server id is the tag of each button.
            for (stage::Node* menu : std::vector<stage::Node*>{cell->FindByName("server row")}) {
                if (!menu) continue;
                for (const auto& child : menu->Children()) ids.push_back(child->Tag());
            }
            rows.push_back(ids);
        }
        return rows;
    }
    // Joins the rows left to right and top to bottom, for checks of order that do not care where a
    // row breaks.
    static std::vector<int> Flat(const std::vector<std::vector<int>>& rows) {
        std::vector<int> ids;
        for (const auto& row : rows) ids.insert(ids.end(), row.begin(), row.end());
        return ids;
    }
    SelectServerNode* Chooser() const { return m_driver.FindAs<SelectServerNode>("SelectServerNode"); }
    // The login screen with its pictures in, then the chooser opened from its server item; false,
    // with the failure noted, when any of them does not come.
    bool OpenChooserFromLogin() {
        EnterLogin();
        // The tap has to wait for the last picture.
        if (!StepUntil([this] {
                auto* view = m_driver.FindAs<loginView>("loginView");
                return view && view->loadedCount() == loginView::kPreloadCount;
            })) {
            // Failures are noted with ADD_FAILURE because the fatal ASSERT macros work only in
            // functions returning void. The caller then asserts on the result.
            ADD_FAILURE() << "the login screen never had its pictures";
            return false;
        }
        if (!m_driver.TapNode("server item")) {
            ADD_FAILURE() << "no server item to tap";
            return false;
        }
        if (!Chooser()) {
            ADD_FAILURE() << "the tap opened no chooser";
            return false;
        }
        return true;
    }
};

TEST_F(ServerChooserTest, PagesOfFiftyCountFromTheEndOfTheFile) {
    const struct {
        int servers;
        int page;
        std::size_t rows;
        int first, last;  // file positions (= ids) on the page
        const char* label;
    } cases[] = {
        {120, 0, 10, 101, 120, "101-120"}, {120, 1, 25, 51, 100, "51-100"}, {120, 2, 25, 1, 50, "1-50"},
        {100, 0, 25, 51, 100, "51-100"},   {100, 1, 25, 1, 50, "1-50"},     {50, 0, 25, 1, 50, "1-50"},
        {49, 0, 25, 1, 49, "1-49"},        {1, 0, 1, 1, 1, "1-1"},
    };
    // Page 0 takes the remainder at the end of the file: 120 servers leave 20 for it, in 10 rows
    // of two. An exact multiple leaves no empty page, so 100 gives 51-100 first. An odd count
    // rounds the rows up, so 49 servers need 25.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.servers) + " servers, page " + std::to_string(c.page));
        Load(Servers(c.servers));
        stage::Ptr<SelectServerNode> node(SelectServerNode::create());
        ASSERT_TRUE(node);
        m_driver.Show(node.Get());
        // Rounds up to whole pages: 120 gives 169 / 50 = 3, 100 gives 149 / 50 = 2, and a single
        // server still gets one page.
        ASSERT_EQ(node->pageButtons().size(), static_cast<std::size_t>((c.servers + 49) / 50));
        // Page 0 is selected from the start, so only the other pages need a press.
        if (c.page != 0) {
            ASSERT_TRUE(node->pageButtons()[static_cast<std::size_t>(c.page)]->Activate());
        }
        EXPECT_EQ(node->selectedPage(), c.page);
        EXPECT_FALSE(node->pageButtons()[static_cast<std::size_t>(c.page)]->IsEnabled())
            << "the selected look";
        const std::vector<std::vector<int>> rows = Rows(*node, node->allTable());
        EXPECT_EQ(rows.size(), c.rows);
        std::vector<int> expected;
        // All servers here share state 2, so the id alone decides the order.
        for (int id = c.last; id >= c.first; --id) expected.push_back(id);  // higher ids first
        EXPECT_EQ(Flat(rows), expected);
        const std::vector<stage::Node*> labels = Named(node.Get(), "page label");
        // Fatal, since the next line indexes into the labels.
        ASSERT_GT(labels.size(), static_cast<std::size_t>(c.page));
        EXPECT_EQ(static_cast<stage::TextLabel*>(labels[static_cast<std::size_t>(c.page)])->Text(), c.label);
        node->RemoveFromParent(true);
    }
}

TEST_F(ServerChooserTest, OpenServersComeFirstAndAnOddPageEndsInTheLeftColumn) {
    Load(Servers(5, {2, 4}));
    stage::Ptr<SelectServerNode> node(SelectServerNode::create());
    m_driver.Show(node.Get());
    const std::vector<std::vector<int>> rows = Rows(*node, node->allTable());
    // The open servers 4 and 2 lead, then 5, 3 and 1; the higher id goes first within each group.
    // Five servers fill two rows and leave 1 alone in the third.
    EXPECT_EQ(rows, (std::vector<std::vector<int>>{{4, 2}, {5, 3}, {1}}));
    stage::TableCell* last = node->tableCellAtIndex(node->allTable(), 2);
    const stage::Node* lone = last->FindByName("chooser server");
    ASSERT_NE(lone, nullptr);
    // The left edge centres a 546 wide row in 95% of a 640 wide screen: (608 - 546) / 2 = 31.
    EXPECT_FLOAT_EQ(lone->Position().x, (0.95f * 640.0f - 546.0f) / 2.0f);
    // Ids from 1000 on carry no suffix.
    Load({{999, 1}, {1000, 1}});
    // The tables on show were built from the earlier list, so they are rebuilt before the cells
    // are read.
    node->reloadTables();
    std::vector<std::string> numbers;
    stage::TableCell* cell = node->tableCellAtIndex(node->allTable(), 0);
    for (const stage::Node* label : Named(cell, "server number"))
        numbers.push_back(static_cast<const stage::TextLabel*>(label)->Text());
    EXPECT_EQ(numbers, (std::vector<std::string>{"1000", "999-S"}));
}

TEST_F(ServerChooserTest, TheRecentListKeepsItsStoredOrderWithoutUnlistedIds) {
    Load(Servers(6));
    for (int id : {2, 99, 5}) SettingData::onEnterServer(id);  // newest first: 5, 99, 2
    stage::Ptr<SelectServerNode> node(SelectServerNode::create());
    m_driver.Show(node.Get());
    // Id 99 is not among the six servers, and its place closes up: 2 moves next to 5 in the same
    // row.
    EXPECT_EQ(Rows(*node, node->recentTable()), (std::vector<std::vector<int>>{{5, 2}}));
}

TEST_F(ServerChooserTest, APickStoresTheServerRelabelsTheLoginScreenAndFetchesItsNotices) {
    ServeList({{3, 1}, {4, 1}, {5, 0}});
    // Stored before the login screen opens and different from the server picked below, so the
    // later value 5 must come from the pick.
    sys::KeyValueStore::Shared().SetString("ServerId", "3");
    ASSERT_TRUE(OpenChooserFromLogin());
    EXPECT_EQ(Chooser()->Tag(), loginView::kChooserTag);
    EXPECT_EQ(Chooser()->LocalZ(), loginView::kChooserZ);
    EXPECT_FALSE(m_driver.IsEnabled("login menu")) << "the enter button cannot be touched";

    stage::Node* five = nullptr;
    // Buttons of all servers share one name, so the wanted one is found by its tag, which is the
    // server id.
    for (stage::Node* button : m_driver.FindAll("chooser server"))
        if (button->Tag() == 5) five = button;
    ASSERT_NE(five, nullptr);
    ASSERT_TRUE(m_driver.TapNode(five));
    // The chooser is hidden rather than removed. That is why it can still be found here, and why
    // the next tap on the server item brings it back.
    EXPECT_FALSE(Chooser()->IsVisible());
    EXPECT_TRUE(m_driver.IsEnabled("login menu"));
    EXPECT_EQ(sys::KeyValueStore::Shared().GetString("ServerId", ""), "5");
    EXPECT_EQ(Game::sm_SelectServer, 5);
    EXPECT_EQ(m_driver.LabelText("server label"), "5-S S5 [Hot]  change");
    // The notices arrive by a request of their own, so the test steps until the server has counted
    // exactly one hit for server 5.
    EXPECT_TRUE(StepUntil([this] { return m_http.Hits(PlacardPath(5)) == 1; }));

    // Closing answers without a server: nothing changes but the menu comes back.
    ASSERT_TRUE(m_driver.TapNode("server item"));
    EXPECT_TRUE(Chooser()->IsVisible());
    ASSERT_TRUE(m_driver.TapNode("close button"));
    EXPECT_FALSE(Chooser()->IsVisible());
    EXPECT_EQ(Game::sm_SelectServer, 5);
    EXPECT_TRUE(m_driver.IsEnabled("login menu"));
}

TEST_F(ServerChooserTest, AListThatShrankBelowTheSelectedPageOpensOnPageZero) {
    ServeList(Servers(120));
    ASSERT_TRUE(OpenChooserFromLogin());
    // 120 servers make three pages, so index 2 is the last one. The hidden chooser keeps this
    // selection while the list changes.
    ASSERT_TRUE(Chooser()->pageButtons()[2]->Activate());
    ASSERT_TRUE(m_driver.TapNode("close button"));

    // The 20 s refresh brings a list of 60: two pages.
    m_http.Serve(kListPath, ListText(Servers(60)));
    RunFor(20.5f);
    // The refresh has to be fetched and parsed after its timer fires, so the test waits for the
    // new size before it reopens the chooser.
    ASSERT_TRUE(StepUntil(
        [] { return DataPool::GetSingleton()->getServerListData()->getAllServerVec().size() == 60; }));
    ASSERT_TRUE(m_driver.TapNode("server item"));
    SelectServerNode* chooser = Chooser();
    EXPECT_EQ(chooser->selectedPage(), 0);
    const std::vector<std::vector<int>> rows = Rows(*chooser, chooser->allTable());
    // With 60 servers page 0 covers positions 51 to 60: ten servers, two to a row.
    EXPECT_EQ(rows.size(), 5u);
    EXPECT_EQ(Flat(rows).front(), 60);
    EXPECT_EQ(Flat(rows).back(), 51);
    // The page buttons were built once: the stale third one also opens page 0.
    ASSERT_TRUE(chooser->pageButtons()[2]->Activate());
    // Index 2 is past the last of the two pages left, and the selection falls back to 0 instead of
    // reading outside the list.
    EXPECT_EQ(chooser->selectedPage(), 0);
    EXPECT_EQ(Rows(*chooser, chooser->allTable()).size(), 5u);
}

}  // namespace
