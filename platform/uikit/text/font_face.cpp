/*
 * Opens font files through FreeType and turns single characters into metrics, advances and
 * bitmaps, with fontconfig finding the files of the system faces. Advance and Draw both go through
 * Load, which sets the size and fills the face's one glyph slot, so each call overwrites the
 * result of the one before. The FreeType handle and the system faces live in one shared Library.
 */
#include "uikit/text/font_face.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "base/error.h"
#include "base/files.h"
#include "base/immortal.h"

namespace vorn {
namespace {

// FreeType counts in 64ths of a pixel.
constexpr int kPixel = 64;
// At 48 pixels the stroke is 48 * 64 / 24 = 128 units, which is 2 pixels.
constexpr int kSizesToABoldStroke = 24;
// In 16.16 fixed point, 0x3700 is about 0.215: a point 100 above the baseline moves 21.5 to the
// right, and one on the baseline stays.
constexpr FT_Matrix kSlant{0x10000, 0x3700, 0, 0x10000};
// System uses its argument as the index here, so the order and count must match kSystemFaces.
constexpr const char* kSystemPatterns[] = {"DejaVu Sans,sans-serif:style=Book,Regular",
                                           "WenQuanYi Micro Hei,sans-serif:lang=zh-cn"};

struct Library {
    Library() {
        if (FT_Init_FreeType(&handle) != 0) throw Error("FreeType cannot start");
    }

    FT_Library handle = nullptr;
    std::array<std::optional<FontFace>, FontFace::kSystemFaces> systemFaces;
};

bool IsBold(FontStyle style) {
    return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
}

FT_Pos BoldStroke(GlyphKey key) {
    return IsBold(key.style) ? key.size * kPixel / kSizesToABoldStroke : 0;
}

FontFace OpenSystemFace(const char* description) {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                       FcConfigDestroy);
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(description)), FcPatternDestroy);
    // Both substitutions have to come before the match, which expects a completed pattern.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Pattern found(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);

    // The path points into the found pattern, so the file is read while that pattern is alive. The
    // index stays 0 if the pattern names none.
    FcChar8* path = nullptr;
    int index = 0;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &path) != FcResultMatch) {
        throw Error("the system has no font");
    }
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
    return FontFace(ReadFile(reinterpret_cast<const char*>(path)), index);
}

}  // namespace

// FreeType does not copy the bytes but reads them as long as the face lives. That is why m_bytes
// is declared before m_face, and so destroyed after it.
FontFace::FontFace(std::string bytes, int index) : m_bytes(std::move(bytes)), m_index(index) {
    FT_Face face = nullptr;
    FT_New_Memory_Face(Global<Library>().handle, reinterpret_cast<const FT_Byte*>(m_bytes.data()),
                       std::ssize(m_bytes), index, &face);
    // Owned before the check, so that the throw also closes a face that opened but cannot be
    // scaled. The check on units_per_EM keeps Metrics from dividing by zero.
    m_face.reset(face);
    if (!face || !FT_IS_SCALABLE(face) || face->units_per_EM == 0) throw Error("it is not a scalable font");
}

FontFace& FontFace::System(int which) {
    std::optional<FontFace>& face = Global<Library>().systemFaces.at(which);
    // If opening throws, the slot stays empty and the next call tries again.
    if (!face) face = OpenSystemFace(kSystemPatterns[which]);
    return *face;
}

bool FontFace::Has(char32_t character) const {
    return FT_Get_Char_Index(m_face.get(), character) != 0;
}

FontMetrics FontFace::Metrics(int size) const {
    const float scale = static_cast<float>(size) / m_face->units_per_EM;
    // FreeType's descender is normally negative, hence the abs. With 2048 units to the em, an
    // ascender of 1901 at size 16 gives 14.85, so 15, and a descender of -483 gives 3.77, so 4.
    return {std::ceil(m_face->ascender * scale), std::round(std::abs(m_face->descender * scale))};
}

float FontFace::Advance(GlyphKey key) {
    if (!Load(key)) return 0;
    // The stroke that Draw adds widens the advance as well: 640 units at bold 24 become 704, or 11
    // pixels instead of 10.
    return std::round(static_cast<float>(m_face->glyph->advance.x + BoldStroke(key)) / kPixel);
}

FontFace::Bitmap FontFace::Draw(GlyphKey key) {
    if (!Load(key)) return {};
    FT_GlyphSlot glyph = m_face->glyph;
    // The outline must be changed before rendering, which turns the slot into a bitmap. The stroke
    // is 0 vertically, so bold text grows no taller.
    if (IsBold(key.style)) FT_Outline_EmboldenXY(&glyph->outline, BoldStroke(key), 0);
    if (key.style == FontStyle::Italic || key.style == FontStyle::BoldAndItalic) {
        FT_Outline_Transform(&glyph->outline, &kSlant);
    }
    if (FT_Render_Glyph(glyph, key.distanceField ? FT_RENDER_MODE_SDF : FT_RENDER_MODE_LIGHT) != 0) return {};
    const FT_Bitmap& bitmap = glyph->bitmap;
    return {
        glyph->bitmap_left, glyph->bitmap_top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
        bitmap.pitch,       bitmap.buffer};
}

bool FontFace::Load(GlyphKey key) {
    // Embedded bitmaps are refused because Draw needs an outline to embolden and slant. The size
    // is set each time, as one face serves all sizes.
    return FT_Set_Pixel_Sizes(m_face.get(), 0, key.size) == 0 &&
           FT_Load_Char(m_face.get(), key.character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0;
}

void FontFace::Closer::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

}  // namespace vorn
