// Bitmap-font labels.
#include "GlyphLabel.h"

#include <algorithm>

#include "Stage.h"
#include "TextMetrics.h"
#include "system/Console.h"

namespace stage {

// Makes labels whose size follows from a character count and the font's fixed cell. The cell comes
// from the stage's asset catalog, on creation and on a font change, and is kept in the label.
// Whatever changes the text or the cell has to end in Relayout, or the content size goes stale.
GlyphLabel* GlyphLabel::Create(const std::string& text, const std::string& fontFile) {
    const std::optional<Size> cell = Stage::Shared().Assets().FontCell(fontFile);
    if (!cell) {
        sys::ConsoleLog("stage: no bitmap font \"%s\"", fontFile.c_str());
        return nullptr;
    }
    return stage::Create<GlyphLabel>(text, fontFile, *cell);
}

bool GlyphLabel::SetFontFile(const std::string& fontFile) {
    const std::optional<Size> cell = Stage::Shared().Assets().FontCell(fontFile);
    // Leaves before a member changes, so font and cell stay a matching pair.
    if (!cell) return false;
    m_font = fontFile;
    m_cell = *cell;
    Relayout();
    return true;
}

GlyphLabel::GlyphLabel(const std::string& text, const std::string& fontFile, Size cell)
    : m_text(text), m_font(fontFile), m_cell(cell) {
    TrackAs("GlyphLabel");
    SetAnchor(Point{0.5f, 0.5f});
    Relayout();
}

void GlyphLabel::SetText(const std::string& text) {
    m_text = text;
    Relayout();
}

void GlyphLabel::Relayout() {
    // Numbers and plain words, most labels: one line of one-byte characters, counted without a list.
    const bool plain = std::all_of(m_text.begin(), m_text.end(), [](char c) {
        // Plain char may be signed, which would make bytes from 0x80 up negative and let them pass
        // the test below.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x80 && byte != '\n';
    });
    std::size_t widest = 0, lineCount = 0;
    if (plain) {
        widest = m_text.size();
        lineCount = m_text.empty() ? 0 : 1;
    } else {
        const std::vector<text::LineCount> lines = text::CountLines(m_text);
        for (const text::LineCount& line : lines) widest = std::max(widest, line.Characters());
        lineCount = lines.size();
    }
    // With a 10 by 16 cell, "120" gives 30 by 16, and an empty text gives 0 by 0.
    SetContentSize(Size{m_cell.width * static_cast<float>(widest), m_cell.height * static_cast<float>(lineCount)});
}

std::string GlyphLabel::Describe() const { return "text=\"" + m_text + "\" font=\"" + m_font + "\""; }

}  // namespace stage
