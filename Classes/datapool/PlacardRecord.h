// One notice of the notice board: its id and the texts the notice screen shows and styles it with.
#pragma once

#include <optional>
#include <string>

class PlacardRecord {
public:
    // Colour, font and size are kept as the document gives them, cut to this many bytes (at a
    // character boundary); the notice screen checks them before it uses them.
    static constexpr int kStyleTextMaxBytes = 64;

    explicit PlacardRecord(int id) : m_id(id) {}

    int getId() const { return m_id; }
    // Each text is null until the document set it.
    const char* getContent() const { return Text(m_content); }
    const char* getColor() const { return Text(m_color); }
    const char* getFont() const { return Text(m_font); }
    const char* getSize() const { return Text(m_size); }

    void setContent(const char* text) { m_content = std::string(text ? text : ""); }
    void setColor(const char* text) { m_color = StyleText(text); }
    void setFont(const char* text) { m_font = StyleText(text); }
    void setSize(const char* text) { m_size = StyleText(text); }

    // The same notice: the same object or the same id.
    bool operator==(const PlacardRecord& other) const { return this == &other || m_id == other.m_id; }
    bool operator!=(const PlacardRecord& other) const { return !(*this == other); }

private:
    static const char* Text(const std::optional<std::string>& text) { return text ? text->c_str() : nullptr; }
    static std::string StyleText(const char* text);

    int m_id;
    std::optional<std::string> m_content;
    std::optional<std::string> m_color;
    std::optional<std::string> m_font;
    std::optional<std::string> m_size;
};
