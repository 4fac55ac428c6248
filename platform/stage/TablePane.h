// A scrolling list whose rows (cells) are made on demand by a data source, only for the rows in
// view, and reused as they leave it.
#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <vector>

#include "ScrollPane.h"

namespace stage {

class TablePane;

// One row. The table places it (anchor at its lower left corner) and gives it its index.
class TableCell : public Node {
public:
    static constexpr std::size_t kNoIndex = std::numeric_limits<std::size_t>::max();

    static TableCell* Create();
    TableCell();

    // The row it shows; kNoIndex once recycled (the listener still sees the row) or before the table took it.
    std::size_t Index() const { return m_index; }

protected:
    std::string Describe() const override;

private:
    friend class TablePane;
    std::size_t m_index = kNoIndex;
};

// What the table shows. Asked for the count and the sizes when the table reloads, and for a cell
// whenever a row comes into view.
class TableSource {
public:
    virtual std::size_t CellCount(TablePane& table) = 0;
    // Only the size along the table's axis counts; sizes below 0 or not finite count as 0.
    virtual Size CellSize(TablePane& table, std::size_t index) = 0;
    // A cell for the row: one from TablePane::DequeueCell when there is one, else a new one.
    // Null leaves the row empty.
    virtual TableCell* CellAt(TablePane& table, std::size_t index) = 0;

protected:
    ~TableSource() = default;
};

// What the table tells, besides the scrolling.
class TableListener : public ScrollListener {
public:
    // A touch began and ended on the cell without the finger moving.
    virtual void CellTouched(TablePane& table, TableCell& cell);
    // The cell left the view and waits in the reuse queue; it still holds the index of its row.
    virtual void CellRecycled(TablePane& table, TableCell& cell);

protected:
    ~TableListener() = default;
};

enum class FillOrder {
    TopDown,   // row 0 at the top (vertical tables)
    BottomUp,  // row 0 at the bottom
};

// A vertical table unless its axis is set to horizontal (row 0 at the left). The container is as
// long as the rows together, and at least as long as the view, so a short table starts at the
// view's start edge (the top, for a top-down table). The first reload shows the start of the
// table; later reloads keep the offset, clamped to the new length. A row is in view when it
// reaches into the view beyond an edge (a row of length 0 inside the view counts). Touches are the
// pane's; a tap (the finger never moved) on a cell tells the listener.
class TablePane : public ScrollPane {
public:
    // Not owned: the source and listener (usually the view holding the table) outlive it or clear
    // themselves.
    static TablePane* Create(TableSource* source, Size viewSize);
    TablePane(TableSource* source, Size viewSize);

    void SetSource(TableSource* source) { m_source = source; }
    void SetTableListener(TableListener* listener);
    TableListener* GetTableListener() const { return m_tableListener; }
    FillOrder GetFillOrder() const { return m_fillOrder; }
    // Takes effect at the next reload.
    void SetFillOrder(FillOrder order) { m_fillOrder = order; }

    // Asks the source again for everything: all cells go to the reuse queue, then the rows in view
    // are made. Refused (console line) while the table is asking its source.
    void Reload();
    // Makes the row's cell again when it is in view (its old cell goes to the reuse queue first).
    void UpdateCell(std::size_t index);
    // The cell showing the row, or null when the row is not in view.
    TableCell* CellAtIndex(std::size_t index) const;
    // A cell from the reuse queue (it lives until the end of the frame unless the table takes it
    // back), or null when the queue is empty.
    TableCell* DequeueCell();

    std::size_t CellCount() const { return m_count; }
    std::size_t LiveCellCount() const { return m_live.size(); }
    std::size_t QueuedCellCount() const { return m_queue.size(); }
    // Indices of the rows in view, ascending.
    std::vector<std::size_t> LiveIndices() const;
    // The row's place in the container.
    Rect CellRect(std::size_t index) const;

    bool OnTouch(const TouchEvent& touch) override;

protected:
    void OffsetChanged() override;
    std::string Describe() const override;

private:
    bool Vertical() const { return Axis() != ScrollAxis::Horizontal; }
    float Extent() const;
    Point StartOffset() const;
    void RangeInView(std::size_t& first, std::size_t& last) const;
    void Recycle(std::size_t index);
    void Build(std::size_t index);
    void Refresh();

    TableSource* m_source;                     // not owned
    TableListener* m_tableListener = nullptr;  // not owned
    FillOrder m_fillOrder = FillOrder::TopDown;
    std::size_t m_count = 0;
    std::vector<float> m_starts;  // distance of each row's start from the table's start; one more than rows
    std::map<std::size_t, Ptr<TableCell>> m_live;
    std::vector<Ptr<TableCell>> m_queue;
    bool m_loaded = false;
    bool m_asking = false;
};

}  // namespace stage
