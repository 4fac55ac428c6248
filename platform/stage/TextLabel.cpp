// Text labels.
#include "TextLabel.h"

#include <cmath>

#include "TextMetrics.h"
#include "system/Console.h"

namespace stage {

// Keeps a label's content size in step with its text, font size and optional fixed box. SetText,
// SetFontSize and SetDimensions store their value and finish in Relayout, which measures the text
// anew. A negative or non-finite size is logged and dropped, leaving the earlier value and layout
// in place.
TextLabel* TextLabel::Create(const std::string& text, const std::string& font, float fontSize) {
    return stage::Create<TextLabel>(text, font, fontSize);
}

TextLabel* TextLabel::Create(const std::string& text, const std::string& font, float fontSize, Size dimensions,
                             HAlign hAlign, VAlign vAlign) {
    TextLabel* label = Create(text, font, fontSize);
    label->SetDimensions(dimensions);
    // Alignment can be stored after the layout because Relayout does not use it.
    label->m_hAlign = hAlign;
    label->m_vAlign = vAlign;
    return label;
}

TextLabel::TextLabel(const std::string& text, const std::string& font, float fontSize) : m_text(text), m_font(font) {
    TrackAs("TextLabel");
    SetAnchor(Point{0.5f, 0.5f});
    SetFontSize(fontSize);
    // SetFontSize returns early on a refused size, so the content size is worked out here in
    // either case.
    Relayout();
}

void TextLabel::SetText(const std::string& text) {
    m_text = text;
    Relayout();
}

void TextLabel::SetFontSize(float size) {
    if (!std::isfinite(size) || size < 0.0f) {
        sys::ConsoleLog("stage: font size %g refused", static_cast<double>(size));
        return;
    }
    m_fontSize = size;
    Relayout();
}

void TextLabel::SetDimensions(Size dimensions) {
    if (!std::isfinite(dimensions.width) || !std::isfinite(dimensions.height) || dimensions.width < 0.0f ||
        dimensions.height < 0.0f) {
        sys::ConsoleLog("stage: label dimensions refused");
        return;
    }
    m_dimensions = dimensions;
    Relayout();
}

Size TextLabel::TextSize() const { return text::Measure(m_text, m_fontSize); }

std::size_t TextLabel::LineCount() const { return text::CountLines(m_text).size(); }

void TextLabel::Relayout() {
    const Size measured = TextSize();
    // Each side is decided alone: dimensions of 200 by 0 give a width of 200 and the measured
    // height.
    SetContentSize(Size{m_dimensions.width > 0.0f ? m_dimensions.width : measured.width,
                        m_dimensions.height > 0.0f ? m_dimensions.height : measured.height});
}

std::string TextLabel::Describe() const { return "text=\"" + m_text + "\""; }

}  // namespace stage
