// Asset catalog: declarations and look-ups.
#include "AssetCatalog.h"

#include <cmath>

#include "system/Console.h"

namespace stage {
namespace {

// Keeps the declared sizes of images, sheet frames and font cells by file name, and answers
// look-ups with copies. Declarations are checked before they are stored, so a refused one leaves
// an earlier entry for that name as it was. A look-up tries the declared entry first, then the
// permissive default for a non-empty name, and otherwise returns nullopt.
bool ValidSize(Size s) { return std::isfinite(s.width) && std::isfinite(s.height) && s.width >= 0 && s.height >= 0; }

// Checks the rectangle by itself; it is not compared with the size of the sheet's texture.
bool ValidRect(const Rect& r) {
    return std::isfinite(r.origin.x) && std::isfinite(r.origin.y) && r.origin.x >= 0 && r.origin.y >= 0 &&
           ValidSize(r.size);
}

}  // namespace

bool AssetCatalog::AddImage(const std::string& file, Size size) {
    if (file.empty() || !ValidSize(size)) {
        sys::ConsoleLog("stage: image \"%s\" refused: bad name or size", file.c_str());
        return false;
    }
    m_images[file] = size;
    return true;
}

bool AssetCatalog::AddSheet(const std::string& sheetFile, std::vector<SheetFrame> frames) {
    if (sheetFile.empty()) {
        sys::ConsoleLog("stage: a sheet without name was refused");
        return false;
    }
    // All frames are checked before the sheet is stored, so one bad frame refuses the whole sheet.
    for (const SheetFrame& frame : frames) {
        if (frame.name.empty() || !ValidRect(frame.rect)) {
            sys::ConsoleLog("stage: sheet \"%s\" refused: frame \"%s\" has a bad name or rectangle", sheetFile.c_str(),
                            frame.name.c_str());
            return false;
        }
    }
    m_sheets[sheetFile] = std::move(frames);
    return true;
}

bool AssetCatalog::AddFont(const std::string& fontFile, Size cell) {
    if (fontFile.empty() || !ValidSize(cell)) {
        sys::ConsoleLog("stage: font \"%s\" refused: bad name or cell", fontFile.c_str());
        return false;
    }
    m_fonts[fontFile] = cell;
    return true;
}

std::optional<Size> AssetCatalog::ImageSize(const std::string& file) const {
    auto it = m_images.find(file);
    if (it != m_images.end()) return it->second;
    if (m_permissive && !file.empty()) {
        if (m_standIns.insert(file).second)
            sys::ConsoleLog("stage: no picture \"%s\" in the package; a box of %.0f x %.0f stands in",
                            file.c_str(), kPermissiveImageSize.width, kPermissiveImageSize.height);
        return kPermissiveImageSize;
    }
    return std::nullopt;
}

std::optional<std::vector<SheetFrame>> AssetCatalog::SheetFrames(const std::string& sheetFile) const {
    auto it = m_sheets.find(sheetFile);
    if (it != m_sheets.end()) return it->second;
    // An empty list means a known sheet without frames; nullopt means an unknown sheet.
    if (m_permissive && !sheetFile.empty()) return std::vector<SheetFrame>();
    return std::nullopt;
}

std::optional<Size> AssetCatalog::FontCell(const std::string& fontFile) const {
    auto it = m_fonts.find(fontFile);
    if (it != m_fonts.end()) return it->second;
    if (m_permissive && !fontFile.empty()) return kPermissiveFontCell;
    return std::nullopt;
}

void AssetCatalog::Clear() {
    m_images.clear();
    m_sheets.clear();
    m_fonts.clear();
    m_standIns.clear();
    // Permissive mode goes off as well, so a caller that wants it must set it again after
    // clearing.
    m_permissive = false;
}

}  // namespace stage
