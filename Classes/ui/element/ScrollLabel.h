// A vertical list of text lines in a table view, one cell per line.
#pragma once

#include <string>
#include <vector>

#include "stage/TablePane.h"

class ScrollLabel : public stage::Node, public stage::TableSource {
public:
    static constexpr float kFontSize = 24.0f;
    static constexpr const char* kFont = "Microsoft YaHei";

    // `size` is the visible area of the list.
    static ScrollLabel* createLabel(const std::vector<std::string>& lines, stage::Size size);
    ScrollLabel();

    stage::TablePane* getTable() const { return m_table.Get(); }
    const std::vector<std::string>& getLines() const { return m_lines; }

    std::size_t CellCount(stage::TablePane& table) override;
    stage::Size CellSize(stage::TablePane& table, std::size_t index) override;
    stage::TableCell* CellAt(stage::TablePane& table, std::size_t index) override;

protected:
    ~ScrollLabel() override;

private:
    std::vector<std::string> m_lines;
    stage::Size m_size;
    stage::Ptr<stage::TablePane> m_table;  // a child
};
