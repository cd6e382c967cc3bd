/*
 * Draws glyphs on demand into one alpha texture per font and remembers where each one landed.
 * Glyph looks in m_images first; on a miss a FontFace draws the bitmap, Reserve finds it a place,
 * Paint copies it in, and its area and uv are recorded. When no place is left, MakeRoom starts a
 * new texture, which forgets the recorded images, raises the version and posts an announcement to
 * the users of the old uvs. Advances have a cache of their own, which survives such a rebuild.
 */
#include "uikit/text/font.h"

#include "base/game_time.h"
#include "base/immortal.h"
#include "base/text.h"
#include "content/importer.h"
#include "graphics/texture_2d.h"
#include "uikit/rebuilds.h"
#include "uikit/text/font_face.h"
#include "uikit/text/text.h"

namespace vorn {
namespace {

constexpr int kFirstSide = 512, kLargestSide = 4096;
// The transparent rim around each glyph, so that filtering fades its edge and reaches no neighbour.
constexpr int kRim = 1;

struct Fonts {
    Ref<Font> standard;
    Action<Ref<Font>> textureRebuilt;
};

// Both caches are keyed by the clamped size, so requests for 500 and 900 pixels share one entry.
GlyphKey Clamped(GlyphKey key) {
    key.size = Clamp(key.size, 1, Font::kLargestSize);
    return key;
}

void Paint(Texture2D& texture, Vector2 corner, const FontFace::Bitmap& bitmap) {
    // Bitmap rows run downwards and texture rows upwards, so the rows are flipped. With corner.y 0
    // and a height of 10, row 0 lands on y 10 and row 9 on y 1, which leaves y 0 and y 11 to the
    // rim.
    const int left = ToInt(corner.x) + kRim, top = ToInt(corner.y) + kRim + bitmap.height - 1;
    for (int row = 0; row < bitmap.height; ++row) {
        const std::uint8_t* coverage = bitmap.pixels + row * bitmap.pitch;
        for (int column = 0; column < bitmap.width; ++column) {
            texture.SetPixel32(left + column, top - row, {255, 255, 255, coverage[column]});
        }
    }
    texture.Apply();
}

char32_t FirstCharacter(std::string_view text) {
    if (text.empty()) throw Error("a character is expected, not an empty text");
    return TakeCodePoint(text);
}

void ImportFont(Import& import) {
    import.Add(New<Font>(import.Bytes()));
}

const Importer kFonts({".ttf", ".otf", ".ttc"}, &ImportFont);

}  // namespace

Font::Font() : Asset("Default") {}

Font::Font(std::string bytes) : m_face(std::make_unique<FontFace>(std::move(bytes))) {}

Font::~Font() = default;

const Ref<Font>& Font::Default() {
    Ref<Font>& font = Global<Fonts>().standard;
    if (!font) font = New<Font>();
    return font;
}

bool Font::HasCharacter(char32_t character) {
    return FaceWith(character) != nullptr;
}

bool Font::Covers(char32_t character) {
    return OwnFace().Has(character);
}

FontMetrics Font::Metrics(int size) {
    return OwnFace().Metrics(size);
}

float Font::Advance(GlyphKey key) {
    key = Clamped(key);
    const auto known = m_advances.find(key);
    // The right side of the assignment is evaluated before the subscript, so a face that throws
    // leaves no zero advance in the cache.
    return known != m_advances.end() ? known->second : m_advances[key] = FaceFor(key.character).Advance(key);
}

GlyphImage Font::Glyph(GlyphKey key) {
    key = Clamped(key);
    // Reserve and Paint use m_texture unchecked, so it has to exist from here on.
    GetTexture();
    if (const auto known = m_images.find(key); known != m_images.end()) return known->second;

    const FontFace::Bitmap bitmap = FaceFor(key.character).Draw(key);
    // The empty image is stored too, so a space takes no room and is not drawn again before the
    // next rebuild.
    if (bitmap.width == 0 || bitmap.height == 0) return m_images[key];
    // With left 1, top 9, width 6 and height 11 the ink reaches 2 below the baseline, and the area
    // with its rim is x 0, y -3, 8 wide and 13 high.
    const Rect area{
        static_cast<float>(bitmap.left - kRim), static_cast<float>(bitmap.top - bitmap.height - kRim),
        static_cast<float>(bitmap.width + 2 * kRim), static_cast<float>(bitmap.height + 2 * kRim)};
    // The bitmap's pixels still belong to the face, so nothing may draw with that face between
    // here and Paint.
    std::optional<Vector2> corner = Reserve(area.Size());
    while (!corner && MakeRoom()) corner = Reserve(area.Size());
    // Nothing is stored for a glyph that found no place, so a later call tries again.
    if (!corner) return {};

    Paint(*m_texture, *corner, bitmap);
    // This has to follow the search for room, since MakeRoom clears m_images and replaces the
    // texture whose size divides the uv.
    return m_images[key] = {
               area, Rect::Between(*corner / m_texture->Size(), (*corner + area.Size()) / m_texture->Size())};
}

Ref<Texture> Font::GetTexture() {
    if (!m_texture) StartTexture(kFirstSide);
    return m_texture;
}

Action<Ref<Font>>& Font::TextureRebuilt() {
    return Global<Fonts>().textureRebuilt;
}

std::size_t Font::KeyHash::operator()(GlyphKey key) const {
    // Each field gets a range of its own: the size stays below 4097, the style below 4 and the
    // flag below 2, so with a 64-bit size_t different clamped keys never share a hash.
    return ((std::size_t{key.character} * (kLargestSize + 1) + key.size) * 4 +
            static_cast<std::size_t>(key.style)) *
               2 +
           (key.distanceField ? 1 : 0);
}

FontFace& Font::OwnFace() {
    return m_face ? *m_face : FontFace::System(0);
}

FontFace* Font::FaceWith(char32_t character) {
    // The font's own face wins, and a system face is opened only when those before it lack the
    // character.
    if (m_face && m_face->Has(character)) return m_face.get();
    for (int which = 0; which < FontFace::kSystemFaces; ++which) {
        if (FontFace::System(which).Has(character)) return &FontFace::System(which);
    }
    return nullptr;
}

// What no face has is drawn as its own face's mark for a missing glyph.
FontFace& Font::FaceFor(char32_t character) {
    FontFace* face = FaceWith(character);
    return face ? *face : OwnFace();
}

std::optional<Vector2> Font::Reserve(Vector2 size) {
    const Vector2 room = m_texture->Size();
    // A glyph too wide for the rest of the shelf opens a new one on top of it. In a 512 texture,
    // with x at 500 and a shelf 30 high from y 0, a width of 20 moves on to x 0, y 30. The top
    // shelf may still grow in height, as nothing lies above it.
    if (m_shelf.x + size.x > room.x) m_shelf = {0, m_shelf.YMax()};
    if (size.x > room.x || m_shelf.y + size.y > room.y) return std::nullopt;
    const Vector2 corner = m_shelf.Min();
    m_shelf.x += size.x;
    m_shelf.height = std::max(m_shelf.height, size.y);
    return corner;
}

// The largest texture is emptied once a frame at most, or glyphs that cannot all fit would evict each other
// for ever.
bool Font::MakeRoom() {
    const int side = m_texture->Width();
    if (side >= kLargestSide && !Assign(m_emptiedInFrame, Time::FrameCount())) return false;
    // The side goes from 512 to 1024, 2048 and 4096, and then stays there while the contents start
    // afresh.
    StartTexture(std::min(side * 2, kLargestSide));
    return true;
}

void Font::StartTexture(int side) {
    // This is read before m_texture is overwritten. A first texture makes no earlier uv stale, so
    // it is neither counted as a new version nor announced.
    const bool first = m_texture.GetLife() == nullptr;
    m_texture = New<Texture2D>(side, side, TextureFormat::Alpha8);
    m_texture->SetName(Name());
    m_shelf = {};
    m_images.clear();
    if (first) return;
    ++m_textureVersion;
    // Posted rather than called, because Glyph may be in the middle of its work here, with the new
    // glyph not yet painted or recorded.
    Rebuilds::Post({this, &Font::AnnounceRebuild});
}

void Font::AnnounceRebuild() {
    Text::TellUsersOf(this);
    textureRebuildCallback.InvokeGuarded();
    TextureRebuilt().InvokeGuarded(this);
}

void Font::Describe(Class<Font, Asset>& type) {
    type.Variable("defaultFont", &Font::Default)
        .StaticEvent("textureRebuilt", &TextureRebuilt())
        .Field("textureRebuildCallback", &Font::textureRebuildCallback)
        .Property("texture", &Font::GetTexture)
        .Method(
            "HasCharacter",
            [](Font& self, std::string_view text) { return self.HasCharacter(FirstCharacter(text)); },
            Names("text"))
        .Method(
            "GetAdvance",
            [](Font& self, std::string_view text, int size, FontStyle style) {
                // The key's distanceField keeps its default, so scripts measure the plain glyph.
                return self.Advance({FirstCharacter(text), size, style});
            },
            Names("text", "size", "style"), Defaults(FontStyle::Normal));
}

const Described<Font> kFont("Engine.Font");
const DescribedEnum<FontStyle> kFontStyle("Engine.FontStyle", {{"Normal", FontStyle::Normal},
                                                               {"Bold", FontStyle::Bold},
                                                               {"Italic", FontStyle::Italic},
                                                               {"BoldAndItalic", FontStyle::BoldAndItalic}});

}  // namespace vorn
