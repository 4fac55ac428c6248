// Text in a bitmap font whose characters all take the same cell.
#pragma once

#include <string>

#include "Node.h"

namespace stage {

// The content size is the longest line in cells by the number of lines; every character, ASCII
// or not, takes one cell of the font (the catalog knows the cell).
class GlyphLabel : public Node {
public:
    // Null when the catalog does not know the font.
    static GlyphLabel* Create(const std::string& text, const std::string& fontFile);
    GlyphLabel(const std::string& text, const std::string& fontFile, Size cell);

    const std::string& Text() const { return m_text; }
    void SetText(const std::string& text);
    const std::string& FontFile() const { return m_font; }
    // Another font the catalog knows; false (font kept) otherwise.
    bool SetFontFile(const std::string& fontFile);
    Size Cell() const { return m_cell; }

protected:
    std::string Describe() const override;

private:
    void Relayout();

    std::string m_text;
    std::string m_font;
    Size m_cell;
};

}  // namespace stage
