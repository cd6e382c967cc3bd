// A typeface, and a texture that holds the glyphs drawn with it so far. What the typeface lacks is taken from
// the system's Latin and Chinese fonts.
#pragma once

#include <memory>
#include <unordered_map>

#include "base/delegate.h"
#include "base/maths/shapes.h"
#include "content/asset.h"

namespace vorn {

class FontFace;
class Texture;
class Texture2D;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct GlyphKey {
    bool operator==(const GlyphKey&) const = default;

    char32_t character = 0;
    int size = 0;  // in pixels
    FontStyle style = FontStyle::Normal;
    // Drawn as the distance from its outline rather than as coverage: half alpha on the outline, rising
    // inside and falling outside, over the spread of FreeType's distance renderer.
    bool distanceField = false;
};

struct GlyphImage {
    // In pixels from the pen's place on the baseline. Empty for a glyph without ink.
    Rect area;
    Rect uv;
};

// In pixels from the baseline, both positive.
struct FontMetrics {
    float ascent = 0, descent = 0;
};

class Font final : public Asset {
public:
    using RebuildCallback = Delegate<void(), "Engine.Font.RebuildCallback">;

    // Sizes are clamped to 1 and this.
    static constexpr int kLargestSize = 500;

    // The system's fonts alone.
    Font();
    // From the bytes of a font file; throws for anything else.
    explicit Font(std::string bytes);
    ~Font() override;

    static const Ref<Font>& Default();

    bool HasCharacter(char32_t character);
    // Whether its own typeface has it, without the system's.
    bool Covers(char32_t character);
    FontMetrics Metrics(int size);
    // In whole pixels. It leaves the texture alone.
    float Advance(GlyphKey key);

    // Draws the glyph into the texture if it is not there yet, which may rebuild the texture.
    GlyphImage Glyph(GlyphKey key);
    // White, with the glyphs in its alpha. At uv (0, 0) it is transparent.
    Ref<Texture> GetTexture();
    // Changes when the texture is rebuilt, which moves every glyph.
    int TextureVersion() const { return m_textureVersion; }

    static void Describe(Class<Font, Asset>& type);

    // Called in the canvas rebuild, after the texture of any font, or of this one, has been rebuilt.
    static Action<Ref<Font>>& TextureRebuilt();
    RebuildCallback textureRebuildCallback;

private:
    struct KeyHash {
        std::size_t operator()(GlyphKey key) const;
    };

    FontFace& OwnFace();
    FontFace* FaceWith(char32_t character);
    FontFace& FaceFor(char32_t character);
    std::optional<Vector2> Reserve(Vector2 size);
    bool MakeRoom();
    void StartTexture(int side);
    void AnnounceRebuild();

    std::unique_ptr<FontFace> m_face;
    std::unordered_map<GlyphKey, float, KeyHash> m_advances;
    std::unordered_map<GlyphKey, GlyphImage, KeyHash> m_images;
    Ref<Texture2D> m_texture;
    // Glyphs are put side by side on shelves. This is where the top one goes on, and its height.
    Rect m_shelf;
    int m_textureVersion = 0;
    int m_emptiedInFrame = -1;
};

}  // namespace vorn
