// The cairo renderer: the visit, the drawing of each node kind, texture files, the font, PNG files.
#include "Renderer.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <tuple>

#include "ClipNode.h"
#include "FillBar.h"
#include "GlyphLabel.h"
#include "Layer.h"
#include "NineSlice.h"
#include "Node.h"
#include "ScrollPane.h"
#include "TextMetrics.h"
#include "ShapeNode.h"
#include "Sprite.h"
#include "TextLabel.h"
#include "system/Console.h"
#include "system/FileUtils.h"

namespace stage {
namespace {

constexpr const char* kFontFamily = "DejaVu Sans";
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Beyond this many pixels from the frame a subtree cannot show, and cairo's fixed-point
// coordinates would no longer hold it.
constexpr double kFarAway = 1e7;
// Text this many pixels high or more is left out: the font rasteriser would need a glyph bitmap
// of that size for each character.
constexpr double kLargestText = 2048.0;
// A missing picture's box: how strongly it is filled, and its name's height in pixels.
constexpr double kPlaceholderFill = 0.15;
constexpr double kPlaceholderNamePixels = 8.0;

// Colour multiplied down the tree (0..1) and opacity (0..1).
struct Tint {
    double r = 1.0, g = 1.0, b = 1.0, a = 1.0;

    Tint Times(Color3 color, std::uint8_t opacity) const {
        return Tint{r * color.r / 255.0, g * color.g / 255.0, b * color.b / 255.0, a * opacity / 255.0};
    }
    Tint Times(const Tint& other) const { return Tint{r * other.r, g * other.g, b * other.b, a * other.a}; }
};

cairo_matrix_t ToCairo(const Affine& m) {
    cairo_matrix_t c;
    cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return c;
}

// Whether cairo can draw with the matrix: finite, invertible, and near enough to the frame.
bool Usable(const cairo_matrix_t& m) {
    const double parts[] = {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
    for (double v : parts) {
        if (!std::isfinite(v) || std::fabs(v) > kFarAway) return false;
    }
    return std::fabs(m.xx * m.yy - m.xy * m.yx) > 1e-12;
}

bool Positive(Size s) {
    return std::isfinite(s.width) && std::isfinite(s.height) && s.width > 0 && s.height > 0;
}

// The characters of one line as UTF-8 cairo accepts: a malformed byte or a NUL becomes U+FFFD
// (cairo refuses a malformed string and stops drawing altogether).
std::vector<std::string> Characters(const std::string& line) {
    static const std::string kReplacement = "\xEF\xBF\xBD";
    std::vector<std::string> out;
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t length = text::SequenceLength(line, i);
        if (length == 0 || line[i] == '\0') {
            out.push_back(kReplacement);
            ++i;
        } else {
            out.push_back(line.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string safe;
        for (const std::string& c : Characters(line)) safe += c;
        lines.push_back(std::move(safe));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// A PNG's size from its header, without decoding it; false when the file does not start as a PNG.
bool PngSize(const std::string& path, std::uint32_t& width, std::uint32_t& height) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    auto big = [&](int at) {
        return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
               (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]};
    };
    width = big(16);
    height = big(20);
    return true;
}

// Decodes a PNG file into an image surface; null (and `why` set) when it cannot.
cairo_surface_t* LoadPng(const std::string& path, std::string& why) {
    std::uint32_t width = 0, height = 0;
    if (!PngSize(path, width, height)) {
        why = "not a PNG file";
        return nullptr;
    }
    if (width == 0 || height == 0 || width > Renderer::kMaxSide || height > Renderer::kMaxSide) {
        why = "a PNG of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
        return nullptr;
    }
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        why = cairo_status_to_string(cairo_surface_status(surface));
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

Picture FromSurface(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Picture picture;
    picture.width = cairo_image_surface_get_width(surface);
    picture.height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
    picture.rgba.resize(static_cast<std::size_t>(picture.width) * picture.height * 4);
    std::uint8_t* out = picture.rgba.data();
    for (int y = 0; y < picture.height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < picture.width; ++x, out += 4) {
            const std::uint32_t p = row[x];
            const unsigned a = opaque ? 255 : p >> 24;
            const unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (a == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
            } else {
                // Premultiplied to straight colour, rounded.
                out[0] = static_cast<std::uint8_t>(std::min(255u, (r * 255 + a / 2) / a));
                out[1] = static_cast<std::uint8_t>(std::min(255u, (g * 255 + a / 2) / a));
                out[2] = static_cast<std::uint8_t>(std::min(255u, (b * 255 + a / 2) / a));
                out[3] = static_cast<std::uint8_t>(a);
            }
        }
    }
    return picture;
}

// One texture file: its decoded pixels, or null when it is drawn as a box.
struct Image {
    std::string key;  // where it was found (a new file in front of the search paths is new)
    cairo_surface_t* surface = nullptr;
    int width = 0;
    int height = 0;
};

// Where a frame lies in its file: whole pixels, and the scale from frame units (the catalog's
// pixels) to the file's, since the catalog's size may differ from the file's.
struct FrameArea {
    int x = 0, y = 0, width = 0, height = 0;
    double scaleX = 1.0, scaleY = 1.0;
};

bool AreaOf(const Image& image, const Rect& rect, Size declared, FrameArea& area) {
    if (!image.surface) return false;
    area.scaleX = declared.width > 0 ? image.width / declared.width : 1.0;
    area.scaleY = declared.height > 0 ? image.height / declared.height : 1.0;
    const auto edge = [](double v, double low, double high) {
        return std::isfinite(v) ? std::clamp(std::round(v), low, high) : low;
    };
    const double x0 = edge(rect.origin.x * area.scaleX, 0.0, image.width);
    const double y0 = edge(rect.origin.y * area.scaleY, 0.0, image.height);
    const double x1 = edge(rect.MaxX() * area.scaleX, x0, image.width);
    const double y1 = edge(rect.MaxY() * area.scaleY, y0, image.height);
    area.x = static_cast<int>(x0), area.y = static_cast<int>(y0);
    area.width = static_cast<int>(x1 - x0), area.height = static_cast<int>(y1 - y0);
    return area.width > 0 && area.height > 0;
}

// A copy of part of a file, tinted and greyed when asked, ready to paint.
cairo_surface_t* CopyPart(const Image& image, int x0, int y0, int width, int height, Color3 tint, bool grey) {
    cairo_surface_t* part = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(part);
    cairo_set_source_surface(cr, image.surface, -x0, -y0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    if (tint == Color3{} && !grey) return part;
    cairo_surface_flush(part);
    unsigned char* data = cairo_image_surface_get_data(part);
    const int stride = cairo_image_surface_get_stride(part);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (grey) r = g = b = (299 * r + 587 * g + 114 * b + 500) / 1000;
            // Premultiplied values multiply by the tint as they are.
            r = (r * tint.r + 127) / 255, g = (g * tint.g + 127) / 255, b = (b * tint.b + 127) / 255;
            row[x] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(part);
    return part;
}

// Paints a whole part onto the local rectangle (x, y, w, h) (y up), stretched to fit.
void PaintPart(cairo_t* cr, cairo_surface_t* part, double x, double y, double w, double h, double alpha) {
    if (!(w > 0 && h > 0)) return;
    const double pw = cairo_image_surface_get_width(part), ph = cairo_image_surface_get_height(part);
    cairo_matrix_t ctm;
    cairo_get_matrix(cr, &ctm);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(part);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    cairo_matrix_t m;
    cairo_matrix_init(&m, pw / w, 0, 0, -ph / h, -x * pw / w, (y + h) * ph / h);
    cairo_pattern_set_matrix(pattern, &m);
    cairo_set_source(cr, pattern);
    if (ctm.xy == 0 && ctm.yx == 0) {
        // Upright: the rectangle is filled from the part with its edges padded, so smoothing never
        // mixes in a neighbouring part (nine-slice pieces meet without seams).
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        cairo_rectangle(cr, x, y, w, h);
        if (alpha >= 1.0) {
            cairo_fill(cr);
        } else {
            cairo_clip(cr);
            cairo_paint_with_alpha(cr, alpha);
        }
    } else {
        // Turned: the part painted as it is, its edges smoothed into what lies below. Many times
        // cheaper than filling a turned rectangle, which cairo composites row by row.
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_NONE);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
}

// The pixel size of one local unit under the current transform (for text size limits).
double DeviceScale(cairo_t* cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    return std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx));
}

}  // namespace

// --- Picture --------------------------------------------------------------------------------

Color4 Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color4{0, 0, 0, 0};
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return Color4{p[0], p[1], p[2], p[3]};
}

bool Picture::IsBlank() const {
    for (std::size_t i = 4; i < rgba.size(); i += 4) {
        if (std::memcmp(&rgba[i], &rgba[0], 4) != 0) return false;
    }
    return true;
}

bool Picture::WritePng(const std::string& path) const {
    if (Empty() || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        sys::ConsoleLog("stage: no picture to write to \"%s\"", path.c_str());
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        sys::ConsoleLog("stage: no picture to write to \"%s\": %s", path.c_str(),
                        cairo_status_to_string(cairo_surface_status(surface)));
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const std::uint8_t* in = rgba.data();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x, in += 4) {
            const unsigned a = in[3];
            const auto pre = [a](unsigned c) { return (c * a + 127) / 255; };
            row[x] = (std::uint32_t{a} << 24) | (pre(in[0]) << 16) | (pre(in[1]) << 8) | pre(in[2]);
        }
    }
    cairo_surface_mark_dirty(surface);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        sys::ConsoleLog("stage: could not write the picture \"%s\": %s", path.c_str(),
                        cairo_status_to_string(status));
        return false;
    }
    return true;
}

Picture Picture::ReadPng(const std::string& path) {
    std::string why;
    cairo_surface_t* surface = LoadPng(path, why);
    if (!surface) {
        sys::ConsoleLog("stage: could not read the picture \"%s\": %s", path.c_str(), why.c_str());
        return Picture();
    }
    Picture picture = FromSurface(surface);
    cairo_surface_destroy(surface);
    return picture;
}

// --- Renderer -------------------------------------------------------------------------------

struct Renderer::Impl {
    // A part of a file as it is painted: where, tinted how.
    struct PartKey {
        std::string file;
        int x, y, width, height;
        std::uint8_t r, g, b;
        bool grey;
        bool operator<(const PartKey& o) const {
            return std::tie(file, x, y, width, height, r, g, b, grey) <
                   std::tie(o.file, o.x, o.y, o.width, o.height, o.r, o.g, o.b, o.grey);
        }
    };
    // More parts than this (a tint that keeps changing, say) and the cache starts again.
    static constexpr std::size_t kMaxParts = 1024;

    std::map<std::string, Image> images;  // by texture file name
    std::map<PartKey, cairo_surface_t*> parts;
    cairo_font_face_t* font = nullptr;
    bool fontLooked = false;
    int width = 0;  // of the frame being drawn
    int height = 0;

    ~Impl() {
        ForgetParts();
        for (auto& entry : images) {
            if (entry.second.surface) cairo_surface_destroy(entry.second.surface);
        }
        if (font) cairo_font_face_destroy(font);
    }

    void ForgetParts() {
        for (auto& entry : parts) cairo_surface_destroy(entry.second);
        parts.clear();
    }

    // The painted copy of a part of a file, made at its first use.
    cairo_surface_t* Part(const Image& image, int x, int y, int width, int height, const Tint& tint,
                          bool grey) {
        const auto channel = [](double v) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
        };
        PartKey key{image.key, x, y, width, height, channel(tint.r), channel(tint.g), channel(tint.b), grey};
        auto found = parts.find(key);
        if (found != parts.end()) return found->second;
        if (parts.size() >= kMaxParts) ForgetParts();
        cairo_surface_t* part = CopyPart(image, x, y, width, height, Color3{key.r, key.g, key.b}, grey);
        parts.emplace(std::move(key), part);
        return part;
    }

    // Decoded once per place it was found; a file that is not found is looked for again at each
    // frame (the file utilities cache that answer), and told about once.
    const Image& ImageFor(const std::string& file) {
        const std::string path = file.empty() ? std::string() : sys::FileUtils::Shared().FullPathFor(file);
        const std::string key = path.empty() ? "?" + file : path;
        auto found = images.find(key);
        if (found != images.end()) return found->second;
        Image image;
        image.key = key;
        std::string why = "not in the search paths";
        if (!path.empty()) image.surface = LoadPng(path, why);
        if (image.surface) {
            image.width = cairo_image_surface_get_width(image.surface);
            image.height = cairo_image_surface_get_height(image.surface);
        } else {
            sys::ConsoleLog("stage: \"%s\" is drawn as a box: %s", file.c_str(), why.c_str());
        }
        return images.emplace(key, std::move(image)).first->second;
    }

    // DejaVu Sans from its Debian path, else wherever fontconfig has it; null when neither has it.
    // The fixed path comes first: it keeps fontconfig's start-up (and its memory) out of the run.
    cairo_font_face_t* Font() {
        if (fontLooked) return font;
        fontLooked = true;
        std::string file = std::ifstream(kFontFile).good() ? kFontFile : FontconfigFile();
        if (file.empty()) {
            sys::ConsoleLog(
                "stage: font \"%s\" not found (Debian package fonts-dejavu-core); labels are drawn in "
                "cairo's own font",
                kFontFamily);
            return nullptr;
        }
        // One FreeType library for the process: cairo may keep a face beyond this renderer.
        static FT_Library library = nullptr;
        FT_Face face = nullptr;
        if ((!library && FT_Init_FreeType(&library) != 0) ||
            FT_New_Face(library, file.c_str(), 0, &face) != 0) {
            sys::ConsoleLog("stage: font file \"%s\" unusable; labels are drawn in cairo's own font",
                            file.c_str());
            return nullptr;
        }
        static const cairo_user_data_key_t kFaceKey{};
        font = cairo_ft_font_face_create_for_ft_face(face, 0);
        if (cairo_font_face_set_user_data(font, &kFaceKey, face, [](void* f) {
                FT_Done_Face(static_cast<FT_Face>(f));
            }) != CAIRO_STATUS_SUCCESS) {
            cairo_font_face_destroy(font);
            FT_Done_Face(face);
            font = nullptr;
            sys::ConsoleLog("stage: font file \"%s\" unusable; labels are drawn in cairo's own font",
                            file.c_str());
        }
        return font;
    }

    static std::string FontconfigFile() {
        std::string file;
        FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(kFontFamily));
        if (!wanted) return file;
        FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, wanted, &result)) {
            FcChar8* family = nullptr;
            FcChar8* path = nullptr;
            // fontconfig always answers with some font: take it only when it is the one asked for.
            if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
                std::strcmp(reinterpret_cast<const char*>(family), kFontFamily) == 0) {
                file = reinterpret_cast<const char*>(path);
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(wanted);
        return file;
    }

    // False when text of this size cannot or need not be drawn here.
    bool SetFont(cairo_t* cr, double size) {
        if (!std::isfinite(size) || size <= 0 || size * DeviceScale(cr) >= kLargestText ||
            size * DeviceScale(cr) < 0.5) {
            return false;
        }
        if (cairo_font_face_t* face = Font()) {
            cairo_set_font_face(cr, face);
        } else {
            cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        }
        cairo_set_font_size(cr, size);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_set_font_options(cr, options);
        cairo_font_options_destroy(options);
        return true;
    }

    // One line of safe UTF-8 with its baseline at y (y up), its left end at x, squeezed
    // sideways to at most maxWidth when that is positive.
    static void ShowLine(cairo_t* cr, const std::string& line, double x, double baseline, double squeeze) {
        cairo_save(cr);
        cairo_translate(cr, x, baseline);
        cairo_scale(cr, squeeze, -1.0);
        cairo_move_to(cr, 0, 0);
        cairo_show_text(cr, line.c_str());
        cairo_restore(cr);
    }

    static double Advance(cairo_t* cr, const std::string& text) {
        cairo_text_extents_t extents;
        cairo_text_extents(cr, text.c_str(), &extents);
        return extents.x_advance;
    }

    // Where a baseline sits below the top of a line of the label metrics' height (1.2 em), with
    // the font's ascent and descent centred in it.
    static double BaselineDrop(cairo_t* cr, double size) {
        cairo_font_extents_t font;
        cairo_font_extents(cr, &font);
        return (1.2 * size - (font.ascent + font.descent)) / 2.0 + font.ascent;
    }

    void DrawTextBlock(cairo_t* cr, const std::string& text, double size, double w, double h, HAlign hAlign,
                       VAlign vAlign, const Tint& tint) {
        const std::vector<std::string> lines = Lines(text);
        if (lines.empty() || !(w > 0 && h > 0)) return;
        cairo_save(cr);
        const double lineHeight = 1.2 * size;
        const double block = lineHeight * static_cast<double>(lines.size());
        // Lines are squeezed to the width and the font fits its line height, so only a block
        // higher than the box needs the (costly) clip.
        if (block > h * 1.001) {
            cairo_new_path(cr);
            cairo_rectangle(cr, 0, 0, std::min(w, kFarAway), std::min(h, kFarAway));
            cairo_clip(cr);
        }
        if (SetFont(cr, size)) {
            cairo_set_source_rgba(cr, tint.r, tint.g, tint.b, tint.a);
            double top = h;  // y up: the block's top edge
            if (vAlign == VAlign::Center) top = (h + block) / 2.0;
            if (vAlign == VAlign::Bottom) top = block;
            const double drop = BaselineDrop(cr, size);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const double advance = Advance(cr, lines[i]);
                // The layout's widths come from fixed metrics; a wider real line is squeezed into the box.
                const double squeeze = advance > w ? w / advance : 1.0;
                const double width = advance * squeeze;
                double x = 0;
                if (hAlign == HAlign::Center) x = (w - width) / 2.0;
                if (hAlign == HAlign::Right) x = w - width;
                ShowLine(cr, lines[i], x, top - lineHeight * static_cast<double>(i) - drop, squeeze);
            }
        }
        cairo_restore(cr);
    }

    void DrawGlyphs(cairo_t* cr, const GlyphLabel& label, const Tint& tint) {
        const Size cell = label.Cell();
        if (!Positive(cell)) return;
        const double size = cell.height / 1.2;
        const std::vector<std::string> lines = Lines(label.Text());
        const double top = cell.height * static_cast<double>(lines.size());
        cairo_save(cr);
        if (SetFont(cr, size)) {
            cairo_set_source_rgba(cr, tint.r, tint.g, tint.b, tint.a);
            const double drop = BaselineDrop(cr, size);
            for (std::size_t row = 0; row < lines.size(); ++row) {
                const std::vector<std::string> characters = Characters(lines[row]);
                for (std::size_t col = 0; col < characters.size(); ++col) {
                    const double advance = Advance(cr, characters[col]);
                    const double squeeze = advance > cell.width ? cell.width / advance : 1.0;
                    const double x =
                        cell.width * static_cast<double>(col) + (cell.width - advance * squeeze) / 2.0;
                    ShowLine(cr, characters[col], x, top - cell.height * static_cast<double>(row) - drop,
                             squeeze);
                }
            }
        }
        cairo_restore(cr);
    }

    // A missing picture: a light frame of its size with its name small in the top-left corner, so
    // the node's own text drawn over it stays readable.
    void DrawPlaceholder(cairo_t* cr, double w, double h, const std::string& name, const Tint& tint) {
        if (!(w > 0 && h > 0)) return;
        w = std::min(w, kFarAway), h = std::min(h, kFarAway);
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_set_source_rgba(cr, 0.6 * tint.r, 0.6 * tint.g, 0.6 * tint.b, kPlaceholderFill * tint.a);
        cairo_fill(cr);
        // The outline one pixel wide whatever the node's scale, just inside the box: the path is
        // drawn half a pixel in, then stroked in pixels.
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        const double pixelX = 1.0 / std::max(std::hypot(m.xx, m.yx), 1e-9);
        const double pixelY = 1.0 / std::max(std::hypot(m.xy, m.yy), 1e-9);
        if (pixelX < w && pixelY < h) {
            cairo_rectangle(cr, pixelX / 2, pixelY / 2, w - pixelX, h - pixelY);
            cairo_save(cr);
            cairo_identity_matrix(cr);
            cairo_set_line_width(cr, 1.0);
            cairo_set_source_rgba(cr, 0.75 * tint.r, 0.75 * tint.g, 0.75 * tint.b, 0.8 * tint.a);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        // The name a few pixels high whatever the scale, two pixels in from the corner.
        const double size = std::min(kPlaceholderNamePixels * std::max(pixelX, pixelY), h * 0.3);
        const double inX = 2 * pixelX, inY = 2 * pixelY;
        if (w > 2 * inX && h > 2 * inY) {
            cairo_translate(cr, inX, 0);
            const Tint dim{0.7 * tint.r, 0.7 * tint.g, 0.7 * tint.b, 0.9 * tint.a};
            DrawTextBlock(cr, name, size, w - 2 * inX, h - inY, HAlign::Left, VAlign::Top, dim);
        }
        cairo_restore(cr);
    }

    // The frame's picture on [0, frame w] x [0, frame h], or its placeholder on [0, w] x [0, h].
    void DrawFrame(cairo_t* cr, const SpriteFrame& frame, Size box, bool flipX, bool flipY, bool grey,
                   const Tint& tint) {
        const Texture* texture = frame.GetTexture();
        const Image& image = texture ? ImageFor(texture->File()) : ImageFor(std::string());
        const Size size = frame.OriginalSize();
        FrameArea area;
        if (!AreaOf(image, frame.TextureRect(), texture ? texture->PixelSize() : Size{}, area)) {
            DrawPlaceholder(cr, box.width, box.height, frame.Name(), tint);
            return;
        }
        cairo_surface_t* part = Part(image, area.x, area.y, area.width, area.height, tint, grey);
        cairo_save(cr);
        if (flipX) {
            cairo_translate(cr, size.width, 0);
            cairo_scale(cr, -1, 1);
        }
        if (flipY) {
            cairo_translate(cr, 0, size.height);
            cairo_scale(cr, 1, -1);
        }
        PaintPart(cr, part, 0, 0, size.width, size.height, tint.a);
        cairo_restore(cr);
    }

    void DrawSprite(cairo_t* cr, const Sprite& sprite, const Tint& tint) {
        if (const SpriteFrame* frame = sprite.Frame()) {
            DrawFrame(cr, *frame, sprite.ContentSize(), sprite.FlipX(), sprite.FlipY(), sprite.IsGrey(),
                      tint);
        }
    }

    void DrawNineSlice(cairo_t* cr, const NineSlice& nine, const Tint& tint) {
        const SpriteFrame* frame = nine.Frame();
        const Size box = nine.ContentSize();
        if (!frame || !Positive(box)) return;
        const Texture* texture = frame->GetTexture();
        const Image& image = texture ? ImageFor(texture->File()) : ImageFor(std::string());
        FrameArea area;
        if (!AreaOf(image, frame->TextureRect(), texture ? texture->PixelSize() : Size{}, area)) {
            DrawPlaceholder(cr, box.width, box.height, frame->Name(), tint);
            return;
        }
        // Insets in frame units, kept inside the picture; the stretched box gets them whole when
        // it has room, else shrunk in proportion.
        const Size art = frame->OriginalSize();
        const auto clean = [](float v) { return std::isfinite(v) && v > 0 ? double(v) : 0.0; };
        const NineSlice::Insets in = nine.GetInsets();
        double left = clean(in.left), right = clean(in.right), top = clean(in.top), bottom = clean(in.bottom);
        const auto fit = [](double& a, double& b, double room) {
            if (a + b > room) {
                const double k = a + b > 0 ? room / (a + b) : 0.0;
                a *= k, b *= k;
            }
        };
        fit(left, right, art.width);
        fit(top, bottom, art.height);
        // Source columns and rows in file pixels (rows from the top).
        const int pw = area.width, ph = area.height;
        const int sl = std::min(pw, static_cast<int>(std::lround(left * area.scaleX)));
        const int sr = std::min(pw, static_cast<int>(std::lround(right * area.scaleX)));
        const int st = std::min(ph, static_cast<int>(std::lround(top * area.scaleY)));
        const int sb = std::min(ph, static_cast<int>(std::lround(bottom * area.scaleY)));
        const int sx[4] = {0, sl, std::max(sl, pw - sr), pw};
        const int sy[4] = {0, st, std::max(st, ph - sb), ph};
        double dl = left, dr = right, db = bottom, dt = top;
        fit(dl, dr, box.width);
        fit(db, dt, box.height);
        // Destination columns left to right, rows top to bottom (y up).
        const double dx[4] = {0, dl, box.width - dr, box.width};
        const double dy[4] = {box.height, box.height - dt, db, 0};
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                const int pieceWidth = sx[col + 1] - sx[col], pieceHeight = sy[row + 1] - sy[row];
                if (pieceWidth <= 0 || pieceHeight <= 0) continue;
                cairo_surface_t* part =
                    Part(image, area.x + sx[col], area.y + sy[row], pieceWidth, pieceHeight, tint, false);
                PaintPart(cr, part, dx[col], dy[row + 1], dx[col + 1] - dx[col], dy[row] - dy[row + 1],
                          tint.a);
            }
        }
    }

    void DrawFillBar(cairo_t* cr, const FillBar& bar, const Tint& tint) {
        const Sprite* sprite = bar.GetSprite();
        const SpriteFrame* frame = sprite ? sprite->Frame() : nullptr;
        if (!frame) return;
        const double done = bar.Percent() / 100.0;
        if (!(done > 0)) return;
        const Size box = bar.ContentSize();
        const double w = box.width, h = box.height;
        cairo_save(cr);
        cairo_new_path(cr);
        if (done < 1) {
            const Point mid = bar.Midpoint();
            const double mx = std::isfinite(mid.x) ? std::clamp(double(mid.x), 0.0, 1.0) : 0.5;
            const double my = std::isfinite(mid.y) ? std::clamp(double(mid.y), 0.0, 1.0) : 0.5;
            if (bar.Type() == FillType::Bar) {
                // Each axis shows (1 - rate) of the picture plus rate times the percentage, from the
                // midpoint.
                const Point rate = bar.Rate();
                const auto share = [done](float r) {
                    const double k = std::isfinite(r) ? std::clamp(double(r), 0.0, 1.0) : 1.0;
                    return (1.0 - k) + k * done;
                };
                const double sw = share(rate.x), sh = share(rate.y);
                cairo_rectangle(cr, mx * (1 - sw) * w, my * (1 - sh) * h, sw * w, sh * h);
            } else {
                // A sweep clockwise from twelve o'clock round the midpoint.
                const double cx = mx * w, cy = my * h, reach = 2.0 * (std::fabs(w) + std::fabs(h));
                const double sweep = done * 2.0 * 3.14159265358979;
                const int steps = std::max(2, static_cast<int>(std::ceil(64 * done)));
                cairo_move_to(cr, cx, cy);
                for (int k = 0; k <= steps; ++k) {
                    const double angle = sweep * k / steps;
                    cairo_line_to(cr, cx + reach * std::sin(angle), cy + reach * std::cos(angle));
                }
                cairo_close_path(cr);
            }
            cairo_clip(cr);
        }
        const Tint spriteTint = tint.Times(sprite->Color(), sprite->Opacity());
        DrawFrame(cr, *frame, box, sprite->FlipX(), sprite->FlipY(), sprite->IsGrey(), spriteTint);
        cairo_restore(cr);
    }

    static void DrawShapes(cairo_t* cr, const ShapeNode& shape, const Tint& tint) {
        for (const ShapeNode::Polygon& polygon : shape.Polygons()) {
            bool finite = polygon.points.size() >= 3;
            for (const Point& p : polygon.points) finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
            if (!finite) continue;
            cairo_new_path(cr);
            for (const Point& p : polygon.points) cairo_line_to(cr, p.x, p.y);
            cairo_close_path(cr);
            const Color4 f = polygon.fill;
            cairo_set_source_rgba(cr, tint.r * f.r / 255.0, tint.g * f.g / 255.0, tint.b * f.b / 255.0,
                                  tint.a * f.a / 255.0);
            cairo_fill_preserve(cr);
            if (std::isfinite(polygon.borderWidth) && polygon.borderWidth > 0) {
                const Color4 e = polygon.border;
                cairo_set_source_rgba(cr, tint.r * e.r / 255.0, tint.g * e.g / 255.0, tint.b * e.b / 255.0,
                                      tint.a * e.a / 255.0);
                cairo_set_line_width(cr, polygon.borderWidth);
                cairo_stroke(cr);
            }
            cairo_new_path(cr);
        }
    }

    void DrawSelf(cairo_t* cr, const Node& node, const Tint& tint) {
        if (dynamic_cast<const ColorLayer*>(&node)) {
            const Size size = node.ContentSize();
            if (!Positive(size)) return;
            cairo_new_path(cr);
            cairo_rectangle(cr, 0, 0, std::min(double(size.width), kFarAway),
                            std::min(double(size.height), kFarAway));
            cairo_set_source_rgba(cr, tint.r, tint.g, tint.b, tint.a);
            cairo_fill(cr);
        } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
            DrawSprite(cr, *sprite, tint);
        } else if (const auto* nine = dynamic_cast<const NineSlice*>(&node)) {
            DrawNineSlice(cr, *nine, tint);
        } else if (const auto* label = dynamic_cast<const TextLabel*>(&node)) {
            const Size size = label->ContentSize();
            DrawTextBlock(cr, label->Text(), label->FontSize(), size.width, size.height, label->GetHAlign(),
                          label->GetVAlign(), tint);
        } else if (const auto* glyphs = dynamic_cast<const GlyphLabel*>(&node)) {
            DrawGlyphs(cr, *glyphs, tint);
        } else if (const auto* bar = dynamic_cast<const FillBar*>(&node)) {
            DrawFillBar(cr, *bar, tint);
        } else if (const auto* shape = dynamic_cast<const ShapeNode*>(&node)) {
            DrawShapes(cr, *shape, tint);
        }
    }

    void DrawChildren(cairo_t* cr, const Node& node, const Tint& own, const Tint& passed) {
        const std::vector<Ptr<Node>>& children = node.Children();
        std::size_t i = 0;
        for (; i < children.size() && children[i]->LocalZ() < 0; ++i) Visit(cr, *children[i], passed);
        DrawSelf(cr, node, own);
        for (; i < children.size(); ++i) Visit(cr, *children[i], passed);
    }

    // The children where the stencil is (or is not, inverted), through a mask of the frame's size.
    void DrawClipped(cairo_t* cr, const ClipNode& clip, const Tint& own, const Tint& passed) {
        const Node* stencil = clip.Stencil();
        if (!stencil) {
            // No stencil yet: nothing to clip with, the children show as they are.
            DrawChildren(cr, clip, own, passed);
            return;
        }
        cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
        cairo_t* mcr = cairo_create(mask);
        cairo_matrix_t ctm;
        cairo_get_matrix(cr, &ctm);
        cairo_set_matrix(mcr, &ctm);
        Visit(mcr, *stencil, Tint{});
        cairo_destroy(mcr);
        cairo_surface_flush(mask);
        // A stencil pixel counts when its alpha passes the threshold; a threshold of 1 or more counts
        // every pixel the stencil touches.
        const double threshold = std::isfinite(clip.AlphaThreshold()) ? clip.AlphaThreshold() : 1.0;
        const unsigned cut = threshold >= 1.0 ? 0u : static_cast<unsigned>(std::max(0.0, threshold) * 255.0);
        const bool inverted = clip.IsInverted();
        unsigned char* data = cairo_image_surface_get_data(mask);
        const int stride = cairo_image_surface_get_stride(mask);
        for (int y = 0; y < height; ++y) {
            unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
            for (int x = 0; x < width; ++x) row[x] = ((row[x] > cut) != inverted) ? 255 : 0;
        }
        cairo_surface_mark_dirty(mask);
        cairo_push_group(cr);
        DrawChildren(cr, clip, own, passed);
        cairo_pop_group_to_source(cr);
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_mask_surface(cr, mask, 0, 0);
        cairo_restore(cr);
        cairo_surface_destroy(mask);
    }

    void Visit(cairo_t* cr, const Node& node, const Tint& parent) {
        if (!node.IsVisible()) return;
        cairo_matrix_t ctm;
        cairo_get_matrix(cr, &ctm);
        const cairo_matrix_t local = ToCairo(node.NodeToParent());
        cairo_matrix_t next;
        cairo_matrix_multiply(&next, &local, &ctm);
        if (!Usable(next)) return;  // collapsed (scale 0) or far out of the frame: nothing shows
        cairo_save(cr);
        cairo_set_matrix(cr, &next);
        const Tint own = parent.Times(node.Color(), node.Opacity());
        // A colour layer's colour is its fill, not a tint of what lies on it (a dimming backdrop
        // would otherwise darken the dialog it carries).
        const Tint passed = dynamic_cast<const ColorLayer*>(&node) ? parent : own;
        if (const auto* clip = dynamic_cast<const ClipNode*>(&node)) {
            DrawClipped(cr, *clip, own, passed);
        } else {
            if (dynamic_cast<const ScrollPane*>(&node)) {
                // A pane shows its container only through its view.
                const Size view = node.ContentSize();
                cairo_new_path(cr);
                cairo_rectangle(cr, 0, 0, Positive(view) ? std::min(double(view.width), kFarAway) : 0,
                                Positive(view) ? std::min(double(view.height), kFarAway) : 0);
                cairo_clip(cr);
            }
            DrawChildren(cr, node, own, passed);
        }
        cairo_restore(cr);
    }
};

Renderer::Renderer() : m_impl(new Impl()) {}

Renderer::~Renderer() = default;

Picture Renderer::Render(int width, int height, const Affine& worldToPixels,
                         const std::vector<const Node*>& roots) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        sys::ConsoleLog("stage: no picture of %d x %d pixels", width, height);
        return Picture();
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    const cairo_matrix_t base = ToCairo(worldToPixels);
    if (Usable(base)) {
        cairo_set_matrix(cr, &base);
        m_impl->width = width;
        m_impl->height = height;
        for (const Node* root : roots) {
            if (root) m_impl->Visit(cr, *root, Tint{});
        }
    }
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        sys::ConsoleLog("stage: drawing stopped early: %s", cairo_status_to_string(cairo_status(cr)));
    }
    cairo_destroy(cr);
    Picture picture = FromSurface(surface);
    cairo_surface_destroy(surface);
    return picture;
}

}  // namespace stage
