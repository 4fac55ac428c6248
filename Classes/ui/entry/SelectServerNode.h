// The server chooser the login screen opens over itself: the recent servers and all servers in pages
// of 50, one page button each; a pick or the close button hides it and answers the login screen.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "TableViewExDelegate.h"
#include "stage/Node.h"

namespace stage {
class MenuButton;
}
class ServerData;
class ServerListData;
class ScrollViewEx;
class TableViewEx;

class SelectServerNode : public stage::Node, public TableViewExDelegate {
public:
    // The sender is the picked item (its tag the server id), or null when the chooser was closed.
    using Answer = std::function<void(stage::Node* sender)>;

    static constexpr int kPageSize = 50;
    static constexpr float kRowHeight = 63.0f;
    static constexpr int kPageLabelText = 10023;  // UI text: first and last file position of a page
    static constexpr int kRecentTitle = 729;
    static constexpr int kAllTitle = 728;
    static constexpr int kServerSuffixText = 599;

    static SelectServerNode* create();
    SelectServerNode();

    bool init();
    void setAnswer(Answer answer) { m_answer = std::move(answer); }

    void onServerPressed(stage::Node* sender);
    void onClosePressed(stage::Node* sender);
    // A page button: its user data is the page number.
    void updataInfo(stage::Node* sender);
    // Shown again: both tables read the list anew.
    void reloadTables();

    // True when a goes before b: state 1 first, then the higher id.
    static bool serverListCompare(const ServerData* a, const ServerData* b);
    // The picture of one server: background, number, name and state badge.
    static stage::Node* createItem(const ServerData* server);

    // The servers of a page in file order; the page count of n servers.
    static std::vector<ServerData*> pageServers(const std::vector<ServerData*>& all, int page);
    static int pageCount(std::size_t servers);
    // File positions [begin, end) of a page; false for a page the list does not have.
    static bool pageRange(std::size_t servers, int page, std::size_t& begin, std::size_t& end);

    int selectedPage() const { return m_selectedPage; }
    TableViewEx* recentTable() const { return m_recentTable.Get(); }
    TableViewEx* allTable() const { return m_allTable.Get(); }
    const std::vector<stage::Ptr<stage::MenuButton>>& pageButtons() const { return m_pageButtons; }

    // The table's questions.
    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::Size cellSizeForTable(stage::TablePane* table) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}
    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}

protected:
    ~SelectServerNode() override = default;

private:
    // The servers a table shows, in row order.
    std::vector<ServerData*> rowsOf(stage::TablePane* table) const;
    void addPageButtons(std::size_t servers);
    void showSelectedPage();

    float m_cellWidth = 0.0f;
    Answer m_answer;
    stage::Ptr<TableViewEx> m_recentTable;
    stage::Ptr<TableViewEx> m_allTable;
    stage::Ptr<ScrollViewEx> m_pageScroll;
    std::vector<stage::Ptr<stage::MenuButton>> m_pageButtons;
    int m_selectedPage = 0;
};
