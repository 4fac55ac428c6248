// What a view implements to fill a table and hear its taps, over the stage table's source and
// listener.
#pragma once

#include <cstddef>

#include "stage/TablePane.h"

// Adapts the stage table's reference-based callbacks to pointer-based methods that a view
// overrides. The stage calls the final methods at the end, and each passes straight on to its
// counterpart above. A view must supply the cell count, the size and cell for an index, and the
// tap handler; the other hooks default to doing nothing or to an empty size.
class TableViewExDelegate : public stage::TableSource, public stage::TableListener {
public:
    virtual ~TableViewExDelegate() = default;

    virtual stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) = 0;
    virtual stage::Size cellSizeForTable(stage::TablePane*) { return stage::Size{}; }
    virtual stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) = 0;
    virtual std::size_t numberOfCellsInTableView(stage::TablePane* table) = 0;
    virtual void scrollViewDidScroll(stage::ScrollPane*) {}
    virtual void scrollViewDidZoom(stage::ScrollPane*) {}
    virtual void tableCellTouched(stage::TablePane* table, stage::TableCell* cell) = 0;
    virtual void tableCellWillRecycle(stage::TablePane*, stage::TableCell*) {}
    virtual void tableCellHighlight(stage::TablePane*, stage::TableCell*) {}
    virtual void tableCellUnhighlight(stage::TablePane*, stage::TableCell*) {}

    // The stage's questions, answered by the operations above.
    std::size_t CellCount(stage::TablePane& table) final { return numberOfCellsInTableView(&table); }
    // Asked per index, so rows may differ in size.
    stage::Size CellSize(stage::TablePane& table, std::size_t index) final {
        return tableCellSizeForIndex(&table, index);
    }
    // The view's pointer is returned unchanged, null included.
    stage::TableCell* CellAt(stage::TablePane& table, std::size_t index) final {
        return tableCellAtIndex(&table, index);
    }
    // The pointers handed on come from references, so overrides need no null check.
    void CellTouched(stage::TablePane& table, stage::TableCell& cell) final {
        tableCellTouched(&table, &cell);
    }
    void CellRecycled(stage::TablePane& table, stage::TableCell& cell) final {
        tableCellWillRecycle(&table, &cell);
    }
    void PaneScrolled(stage::ScrollPane& pane) final { scrollViewDidScroll(&pane); }
};
