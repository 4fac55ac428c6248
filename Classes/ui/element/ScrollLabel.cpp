// The scrolling label: its table's cells, one text line each.
#include "ScrollLabel.h"

#include "stage/TextLabel.h"

namespace {
// Feeds a table with one cell per text line. createLabel stores the lines and the size before the
// table is made, since the table asks the label itself for the count, the sizes and the cells.
// CellAt reuses a cell the table gives back and finds its text by kLineTag.
constexpr int kLineTag = 1;
}

ScrollLabel* ScrollLabel::createLabel(const std::vector<std::string>& lines, stage::Size size) {
    ScrollLabel* label = stage::Create<ScrollLabel>();
    label->m_lines = lines;
    label->m_size = size;
    label->SetContentSize(size);
    label->m_table = stage::TablePane::Create(label, size);
    label->m_table->SetAxis(stage::ScrollAxis::Vertical);
    label->m_table->SetFillOrder(stage::FillOrder::TopDown);
    label->AddChild(label->m_table.Get());
    label->m_table->Reload();
    return label;
}

ScrollLabel::ScrollLabel() {
    TrackAs("ScrollLabel");
}

ScrollLabel::~ScrollLabel() {
    if (m_table) m_table->SetSource(nullptr);  // the table may outlive us in the release pool
}

std::size_t ScrollLabel::CellCount(stage::TablePane&) {
    return m_lines.size();
}

stage::Size ScrollLabel::CellSize(stage::TablePane&, std::size_t index) {
    if (index >= m_lines.size()) return stage::Size{};
    // A temporary label in the cell's own font measures the height, so the row fits its text; the
    // smart pointer lets go of it on return.
    stage::Ptr<stage::TextLabel> probe(stage::TextLabel::Create(m_lines[index], kFont, kFontSize));
    return stage::Size{m_size.width, probe->ContentSize().height};
}

stage::TableCell* ScrollLabel::CellAt(stage::TablePane& table, std::size_t index) {
    if (index >= m_lines.size()) return nullptr;
    stage::TableCell* cell = table.DequeueCell();
    if (!cell) cell = stage::TableCell::Create();
    // A new cell has no child with the tag, and casting null gives null, so the text is made once
    // per cell and only rewritten on reuse.
    if (auto* text = dynamic_cast<stage::TextLabel*>(cell->ChildByTag(kLineTag))) {
        text->SetText(m_lines[index]);
    } else {
        text = stage::TextLabel::Create(m_lines[index], kFont, kFontSize);
        text->SetName("scrollLine");
        text->SetAnchor(stage::Point{0.0f, 0.0f});
        cell->AddChild(text, 0, kLineTag);
    }
    return cell;
}
