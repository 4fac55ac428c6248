// The art the package holds, without pixels: image files with their sizes, sprite sheets with
// their frames, bitmap fonts with their cell size.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Geometry.h"

namespace stage {

// One frame of a sheet: its name and where it lies on the sheet's texture.
struct SheetFrame {
    std::string name;
    Rect rect;
};

class AssetCatalog {
public:
    // What permissive mode answers for files nobody declared.
    static constexpr Size kPermissiveImageSize{64.0f, 64.0f};
    static constexpr Size kPermissiveFontCell{16.0f, 24.0f};

    // Declarations; a file declared again takes the new values. Empty names and sizes that are
    // negative or not finite are refused with a console line.
    bool AddImage(const std::string& file, Size size);
    bool AddSheet(const std::string& sheetFile, std::vector<SheetFrame> frames);
    bool AddFont(const std::string& fontFile, Size cell);

    // Answers; permissive mode makes every non-empty name a known file (images of the default
    // size, sheets without frames, fonts of the default cell).
    std::optional<Size> ImageSize(const std::string& file) const;
    std::optional<std::vector<SheetFrame>> SheetFrames(const std::string& sheetFile) const;
    std::optional<Size> FontCell(const std::string& fontFile) const;

    // For smoke runs without art.
    void SetPermissive(bool permissive) { m_permissive = permissive; }
    bool IsPermissive() const { return m_permissive; }
    // The images permissive mode stood in for, each told about once on the console.
    std::size_t StandInCount() const { return m_standIns.size(); }
    void Clear();

private:
    std::map<std::string, Size> m_images;
    std::map<std::string, std::vector<SheetFrame>> m_sheets;
    std::map<std::string, Size> m_fonts;
    bool m_permissive = false;
    mutable std::set<std::string> m_standIns;  // an answer, not a declaration: kept by the const look-up
};

}  // namespace stage
