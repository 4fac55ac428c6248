// Table panes: row layout, the rows in view, the reuse queue and taps on cells.
#include "TablePane.h"

#include <algorithm>
#include <cmath>

#include "TouchRouter.h"
#include "system/Console.h"

namespace stage {

// Lays rows end to end along the scroll axis and keeps cells only for those that meet the view.
// Reload asks the source for the count and sizes, stores running sums in m_starts, sizes and
// places the container, then calls Refresh; later scrolling reaches Refresh through OffsetChanged.
// Refresh moves leaving cells from m_live to m_queue with Recycle and fills entering rows with
// Build, whose source may take a cell back through DequeueCell. m_asking is up during calls to the
// source and CellRecycled, and blocks a nested Reload, UpdateCell or Refresh.
TableCell* TableCell::Create() { return stage::Create<TableCell>(); }

TableCell::TableCell() { TrackAs("TableCell"); }

std::string TableCell::Describe() const {
    return m_index == kNoIndex ? std::string("index=none") : "index=" + std::to_string(m_index);
}

void TableListener::CellTouched(TablePane&, TableCell&) {}
void TableListener::CellRecycled(TablePane&, TableCell&) {}

TablePane* TablePane::Create(TableSource* source, Size viewSize) {
    return stage::Create<TablePane>(source, viewSize);
}

TablePane::TablePane(TableSource* source, Size viewSize) : ScrollPane(viewSize), m_source(source) {
    TrackAs("TablePane");
    SetAxis(ScrollAxis::Vertical);
    // The single 0 stands for a table without rows, so Extent can call back() before the first
    // reload.
    m_starts.assign(1, 0.0f);
}

void TablePane::SetTableListener(TableListener* listener) {
    m_tableListener = listener;
    SetListener(listener);
}

float TablePane::Extent() const {
    const float rows = m_starts.back();
    const Size view = ViewSize();
    return std::max(rows, Vertical() ? view.height : view.width);
}

Point TablePane::StartOffset() const {
    // Only a top-down vertical table starts anywhere but at the container's origin.
    if (Vertical() && m_fillOrder == FillOrder::TopDown) return Point{0.0f, MinOffset().y};
    return Point{};
}

Rect TablePane::CellRect(std::size_t index) const {
    if (index >= m_count) return Rect{};
    const float start = m_starts[index];
    // Reading index + 1 is valid for the last row too, because m_starts holds m_count + 1 entries.
    const float length = m_starts[index + 1] - start;
    const Size view = ViewSize();
    if (!Vertical()) return Rect{Point{start, 0.0f}, Size{length, view.height}};
    // Top-down rows are measured from the upper edge while y grows upwards. With an extent of 300
    // and rows of 100 and 50, row 0 gets y = 200 and row 1 gets y = 150; bottom-up they get 0 and
    // 100.
    const float y = m_fillOrder == FillOrder::TopDown ? Extent() - start - length : start;
    return Rect{Point{0.0f, y}, Size{view.width, length}};
}

void TablePane::RangeInView(std::size_t& first, std::size_t& last) const {
    first = last = 0;
    if (m_count == 0) return;
    const Point offset = Offset();
    const Size view = ViewSize();
    // The view as distances from the table's start.
    float from, to;
    if (!Vertical()) {
        from = -offset.x;
        to = from + view.width;
    } else if (m_fillOrder == FillOrder::BottomUp) {
        from = -offset.y;
        to = from + view.height;
    } else {
        const float bottom = -offset.y;
        from = Extent() - (bottom + view.height);
        to = Extent() - bottom;
    }
    // Rows with start < to and end > from.
    const auto begin = m_starts.begin();
    // The first search runs over row ends, the second over row starts, and last is exclusive. With
    // four rows of 100, from = 100 and to = 250 give first = 1 and last = 3: row 0 ends exactly at
    // 100 and stays out.
    first = static_cast<std::size_t>(std::upper_bound(begin + 1, m_starts.end(), from) - (begin + 1));
    last = static_cast<std::size_t>(
        std::lower_bound(begin, begin + static_cast<std::ptrdiff_t>(m_count), to) - begin);
    // A view of length 0 lying on a row of length 0 can put last below first; this makes the range
    // empty.
    if (last < first) last = first;
}

void TablePane::Recycle(std::size_t index) {
    auto it = m_live.find(index);
    if (it == m_live.end()) return;
    // This reference keeps the cell alive once the map and the container have let go of it.
    Ptr<TableCell> cell = it->second;
    m_live.erase(it);
    if (cell->Parent() == Container()) Container()->RemoveChild(cell.Get());
    m_queue.push_back(cell);
    if (m_tableListener) {
        const bool asking = m_asking;
        m_asking = true;  // no reload from here: the caller is walking the rows
        m_tableListener->CellRecycled(*this, *cell);
        m_asking = asking;
    }
    cell->m_index = TableCell::kNoIndex;
}

void TablePane::Build(std::size_t index) {
    // Rows that already have a cell are skipped, so Refresh can pass the whole range without
    // remaking anything.
    if (!m_source || m_live.count(index)) return;
    m_asking = true;
    Ptr<TableCell> cell(m_source->CellAt(*this, index));
    m_asking = false;
    // A row left empty is not entered in m_live, so the source is asked for it again at the next
    // refresh while it is in view.
    if (!cell) return;
    // The source hands back a cell of the queue or a new one; anything else would sit in two places.
    m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), cell), m_queue.end());
    // A cell still showing another row has the container as its parent and is refused here as
    // well, so no cell stands under two indices.
    if (cell->Parent()) {
        sys::ConsoleLog("stage: the table refused a cell for row %zu that already has a parent", index);
        return;
    }
    const Rect rect = CellRect(index);
    cell->m_index = index;
    cell->SetAnchor(Point{});
    cell->SetPosition(rect.origin);
    Container()->AddChild(cell.Get());
    m_live[index] = cell;
}

void TablePane::Refresh() {
    std::size_t first, last;
    RangeInView(first, last);
    // Indices are collected first because Recycle erases from m_live, which would invalidate the
    // loop's iterator.
    std::vector<std::size_t> leaving;
    for (const auto& [index, cell] : m_live) {
        if (index < first || index >= last) leaving.push_back(index);
    }
    // Leaving rows go first so that their cells are already queued when the source is asked for
    // the entering ones.
    for (std::size_t index : leaving) Recycle(index);
    for (std::size_t index = first; index < last; ++index) Build(index);
}

void TablePane::Reload() {
    if (m_asking) {
        sys::ConsoleLog("stage: a table reload from inside its source was refused");
        return;
    }
    std::vector<std::size_t> live;
    for (const auto& [index, cell] : m_live) live.push_back(index);
    for (std::size_t index : live) Recycle(index);

    m_asking = true;
    m_count = m_source ? m_source->CellCount(*this) : 0;
    m_starts.assign(1, 0.0f);
    m_starts.reserve(m_count + 1);
    for (std::size_t i = 0; i < m_count; ++i) {
        const Size size = m_source->CellSize(*this, i);
        float length = Vertical() ? size.height : size.width;
        // A negative or NaN length would break the ascending order of m_starts that the binary
        // searches in RangeInView depend on.
        if (!std::isfinite(length) || length < 0.0f) {
            sys::ConsoleLog("stage: table row %zu has a bad size; it counts as 0", i);
            length = 0.0f;
        }
        m_starts.push_back(m_starts.back() + length);
    }
    m_asking = false;

    const Size view = ViewSize();
    const Point before = Offset();
    Container()->SetContentSize(Vertical() ? Size{view.width, Extent()} : Size{Extent(), view.height});
    const Point offset = Clamp(m_loaded ? before : StartOffset());
    m_loaded = true;
    Container()->SetPosition(offset);
    Refresh();
    // The base version is called directly because this class's override would run Refresh a second
    // time.
    if (offset != before) ScrollPane::OffsetChanged();
}

void TablePane::UpdateCell(std::size_t index) {
    if (m_asking) {
        sys::ConsoleLog("stage: a cell update from inside the table's source was refused");
        return;
    }
    // The row keeps its stored length here; a changed size is only read by Reload.
    if (!m_live.count(index)) return;
    Recycle(index);
    Build(index);
}

TableCell* TablePane::CellAtIndex(std::size_t index) const {
    auto it = m_live.find(index);
    return it == m_live.end() ? nullptr : it->second.Get();
}

TableCell* TablePane::DequeueCell() {
    if (m_queue.empty()) return nullptr;
    TableCell* cell = m_queue.front().Get();
    // The extra reference has to exist before the erase drops the queue's own, which may be the
    // last one.
    cell->Retain();
    cell->Autorelease();
    m_queue.erase(m_queue.begin());
    return cell;
}

std::vector<std::size_t> TablePane::LiveIndices() const {
    std::vector<std::size_t> indices;
    for (const auto& [index, cell] : m_live) indices.push_back(index);
    return indices;
}

void TablePane::OffsetChanged() {
    if (m_loaded && !m_asking) Refresh();
    ScrollPane::OffsetChanged();
}

bool TablePane::OnTouch(const TouchEvent& touch) {
    // Read before the base class handles the touch, since a tap is recognised by tracking that
    // this very event ended.
    const bool wasTracking = IsDragging();
    const bool taken = ScrollPane::OnTouch(touch);
    if (touch.phase != TouchPhase::Ended || !wasTracking || IsDragging() || TouchMoved()) return taken;
    const Point inside = Container()->ToNodeSpace(touch.location);
    for (const auto& [index, cell] : m_live) {
        if (!CellRect(index).Contains(inside)) continue;
        // The listener may reload the table, which changes m_live; the copy keeps the cell alive,
        // and the loop stops without using its iterator again.
        Ptr<TableCell> keep = cell;
        if (m_tableListener) m_tableListener->CellTouched(*this, *keep);
        break;
    }
    return taken;
}

std::string TablePane::Describe() const {
    return ScrollPane::Describe() + " rows=" + std::to_string(m_count) +
           " live=" + std::to_string(m_live.size());
}

}  // namespace stage
