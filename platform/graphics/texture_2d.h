// A texture whose pixels are in memory, row by row from the bottom. It is uploaded when it is first drawn,
// and again after Apply.
#pragma once

#include <span>

#include "base/maths/color.h"
#include "graphics/texture.h"

namespace vorn {

// A pixel of Alpha8 is one byte, and reads as white with that alpha.
enum class TextureFormat { RGBA32, Alpha8 };

class Texture2D final : public Texture {
public:
    // All its bytes are zero.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);

    // From a PNG or JPEG file's bytes; throws for anything else.
    static Ref<Texture2D> Decode(std::string_view image);
    // One pixel each, shared.
    static Texture2D& White();
    static Texture2D& Black();

    TextureFormat Format() const { return m_format; }
    void SetMipmaps(bool mipmaps);
    // Its levels, the full-size one included: 1 without mipmaps.
    int MipmapCount() const;

    std::span<std::uint8_t> Bytes();
    // Clears it.
    void Resize(int width, int height);
    // Has the changes to its pixels drawn.
    void Apply() { Invalidate(); }

    // Outside the texture, reading follows the wrap mode and writing does nothing.
    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, Color32 color);
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    void SetPixel(int x, int y, Color color) { SetPixel32(x, y, Color32::From(color)); }
    Color GetPixelBilinear(float u, float v) const;
    std::vector<Color> GetPixels() const;
    void SetPixels(const std::vector<Color>& colors);

    // Copies a rectangle of the active render texture, or of the screen, with its corner to (x, y).
    void ReadPixels(Rect source, int x, int y);

    // False, and unchanged, when the bytes are no image.
    bool LoadImage(std::string_view image);
    std::string EncodePng() const;

    std::int64_t MemorySize() const override;

    static void Describe(Class<Texture2D, Texture>& type);

private:
    void Upload() override;
    bool HasMipmaps() const override { return m_mipmaps; }
    // Its size stays, and its pixels come back from its file.
    bool ReleaseContents() override;
    void TakeContents(Asset& fresh) override;
    // Transparent, at its size.
    void BlankContents() override;
    int BytesPerPixel() const { return m_format == TextureFormat::Alpha8 ? 1 : 4; }
    std::size_t OffsetOf(int x, int y) const;

    TextureFormat m_format;
    bool m_mipmaps = false;
    std::vector<std::uint8_t> m_bytes;
};

}  // namespace vorn
