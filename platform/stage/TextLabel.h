// A line or block of text in a named font, measured by the deterministic metrics of TextMetrics.
#pragma once

#include <string>

#include "Node.h"

namespace stage {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// The content size is the measured text, or the dimensions where they are set: a dimension of 0
// keeps the measured value. Text is not wrapped.
class TextLabel : public Node {
public:
    static TextLabel* Create(const std::string& text, const std::string& font, float fontSize);
    static TextLabel* Create(const std::string& text, const std::string& font, float fontSize, Size dimensions,
                             HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top);
    TextLabel(const std::string& text, const std::string& font, float fontSize);

    const std::string& Text() const { return m_text; }
    void SetText(const std::string& text);
    const std::string& FontName() const { return m_font; }
    void SetFontName(const std::string& font) { m_font = font; }
    float FontSize() const { return m_fontSize; }
    // Sizes that are negative or not finite are refused with a console line.
    void SetFontSize(float size);
    Size Dimensions() const { return m_dimensions; }
    void SetDimensions(Size dimensions);
    HAlign GetHAlign() const { return m_hAlign; }
    void SetHAlign(HAlign align) { m_hAlign = align; }
    VAlign GetVAlign() const { return m_vAlign; }
    void SetVAlign(VAlign align) { m_vAlign = align; }

    // The text's own extent, whatever the dimensions.
    Size TextSize() const;
    std::size_t LineCount() const;

protected:
    std::string Describe() const override;

private:
    void Relayout();

    std::string m_text;
    std::string m_font;
    float m_fontSize = 0.0f;
    Size m_dimensions;
    HAlign m_hAlign = HAlign::Left;
    VAlign m_vAlign = VAlign::Top;
};

}  // namespace stage
