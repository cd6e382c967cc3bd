/*
 * Keeps the pixels in m_bytes and gives them to the driver when the texture is bound. The bytes
 * may have been released, so the methods that scripts and drawing use call EnsureLoaded before
 * they touch them. Writing a pixel does not mark the driver's copy as out of date; Apply does,
 * after any number of writes. Image files run from the top row down, so decoding and encoding both
 * turn the rows over.
 */
#include "graphics/texture_2d.h"

#include <GLES3/gl3.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <bit>
#include <cstring>

#include "base/immortal.h"
#include "base/types/class.h"
#include "graphics/render_texture.h"

namespace vorn {
namespace {

constexpr int kChannels = 4;

// stb_image reads other formats as well; checking the signature first keeps it to these two.
bool IsPngOrJpeg(std::string_view image) {
    return image.starts_with("\x89PNG") || image.starts_with("\xFF\xD8");
}

// Scripts can reach a shared texture, so one that they have destroyed is made again.
Texture2D& SharedPixel(Ref<Texture2D>& slot, const char* name, Color color) {
    if (!slot) {
        slot = New<Texture2D>(1, 1);
        slot->SetName(name);
        slot->SetPixel(0, 0, color);
    }
    return *slot;
}

// Maps any position to one inside the texture. The remainder is taken twice because C++ gives a
// negative one for a negative position: with Repeat and size 4, -1 becomes 3. Mirror uses a period
// of 8 there, so 5 has phase 5 and reads 8 - 1 - 5 = 2, and -1 has phase 7 and reads 0.
int Wrapped(int position, int size, WrapMode mode) {
    if (mode == WrapMode::Clamp) return Clamp(position, 0, size - 1);
    const int period = mode == WrapMode::Mirror ? 2 * size : size;
    const int phase = (position % period + period) % period;
    return phase < size ? phase : period - 1 - phase;
}

}  // namespace

// The format must be set before Resize runs, since the number of bytes depends on it.
Texture2D::Texture2D(int width, int height, TextureFormat format) : Texture(width, height), m_format(format) {
    Resize(width, height);
}

Ref<Texture2D> Texture2D::Decode(std::string_view image) {
    const auto* bytes = reinterpret_cast<const stbi_uc*>(image.data());
    const int size = ToInt(static_cast<double>(image.size()));
    int width = 0, height = 0, channels = 0;
    // This reads the size from the header without decoding the pixels.
    if (!IsPngOrJpeg(image) || !stbi_info_from_memory(bytes, size, &width, &height, &channels)) {
        throw Error("it is not a PNG or JPEG image");
    }
    // Made first, which refuses a size that would exhaust the memory.
    const Ref<Texture2D> texture = New<Texture2D>(width, height);
    // Asking for four channels turns grey and RGB images into RGBA with full alpha, which is the
    // layout of RGBA32. The pointer frees the pixels when a throw leaves early, too.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(bytes, size, &width, &height, &channels, kChannels), &stbi_image_free);
    // The copy below measures both buffers by the texture's width and the decoded height, so a
    // size unlike the header's would take it out of bounds.
    if (!pixels || width != texture->Width() || height != texture->Height()) {
        throw Error("the image is damaged");
    }

    // In an image of 3 rows, row 0 of the texture is row 2 of the file. OffsetOf serves for both
    // buffers because both have four bytes to a pixel and the same width.
    for (int y = 0; y < height; ++y) {
        std::memcpy(&texture->m_bytes[texture->OffsetOf(0, y)],
                    pixels.get() + texture->OffsetOf(0, height - 1 - y), width * kChannels);
    }
    return texture;
}

Texture2D& Texture2D::White() {
    static Immortal<Ref<Texture2D>> texture;
    return SharedPixel(*texture, "White", kWhite);
}

Texture2D& Texture2D::Black() {
    static Immortal<Ref<Texture2D>> texture;
    return SharedPixel(*texture, "Black", kBlack);
}

// The smaller levels are made during the upload, so a change here needs a new one.
void Texture2D::SetMipmaps(bool mipmaps) {
    m_mipmaps = mipmaps;
    Invalidate();
}

// The span is good until the bytes are next resized, swapped or released. What is written through
// it is drawn after Apply.
std::span<std::uint8_t> Texture2D::Bytes() {
    EnsureLoaded();
    return m_bytes;
}

// Loads first, because a load that came later could put the file's size and pixels over the new
// ones.
void Texture2D::Resize(int width, int height) {
    EnsureLoaded();
    SetSize(width, height);
    // The offset of the row just past the last is the size of the whole: 32 bytes for 4 x 2 pixels
    // of RGBA32. It uses the width that SetSize has just stored.
    m_bytes.assign(OffsetOf(0, height), 0);
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    EnsureLoaded();
    const std::uint8_t* pixel =
        &m_bytes[OffsetOf(Wrapped(x, Width(), WrapU()), Wrapped(y, Height(), WrapV()))];
    if (m_format == TextureFormat::Alpha8) return {255, 255, 255, *pixel};
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    EnsureLoaded();
    if (m_format == TextureFormat::Alpha8) {
        m_bytes[OffsetOf(x, y)] = color.a;
    } else {
        // Needs Color32 to be four bytes in the order r, g, b, a, as the pixels are.
        std::memcpy(&m_bytes[OffsetOf(x, y)], &color, sizeof color);
    }
}

// Pixel centres lie at halves, hence the 0.5. In a texture 2 wide, u = 0.5 gives x = 0.5, an even
// mix of columns 0 and 1. At u = 0, x is -0.5 and mixes columns -1 and 0, where -1 follows the
// wrap mode: under Clamp both are column 0.
Color Texture2D::GetPixelBilinear(float u, float v) const {
    const float x = u * Size().x - 0.5f, y = v * Size().y - 0.5f;
    const auto along = [&](float row) {
        const auto at = [&](float column) { return GetPixel(ToInt(column), ToInt(row)); };
        return Lerp(at(std::floor(x)), at(std::floor(x) + 1), x - std::floor(x));
    };
    return Lerp(along(std::floor(y)), along(std::floor(y) + 1), y - std::floor(y));
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> colors(Width() * Height());
    for (int index = 0; index < std::ssize(colors); ++index) {
        colors[index] = GetPixel(index % Width(), index / Width());
    }
    return colors;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    // The count is checked before the first write, so a wrong one changes nothing.
    if (std::ssize(colors) != Width() * Height()) {
        throw Error("{} colours do not fill a texture of {} x {}", colors.size(), Width(), Height());
    }
    for (int index = 0; index < std::ssize(colors); ++index) {
        SetPixel(index % Width(), index / Width(), colors[index]);
    }
}

// Calls Apply itself, unlike SetPixels. SetPixel32 drops the pixels that fall outside the texture,
// so a rectangle that only partly fits is cut off.
void Texture2D::ReadPixels(Rect source, int x, int y) {
    const Ref<RenderTexture> active = RenderTexture::Active();
    RenderTexture& target = active ? *active : RenderTexture::OfScreen();
    const PixelArea area = PixelArea::Nearest(source);
    const std::vector<Color32> pixels = target.Read(area);
    if (x >= Width() || y >= Height()) return;
    for (int row = 0; row < area.height; ++row) {
        for (int column = 0; column < area.width; ++column) {
            SetPixel32(x + column, y + row, pixels[row * area.width + column]);
        }
    }
    Apply();
}

// Decodes into a texture of its own, so a failure leaves this one as it was. The size, format and
// bytes are then taken over, while the filter, wrap and mipmap settings stay. SetSize marks the
// driver's copy as out of date, so no Apply is needed.
bool Texture2D::LoadImage(std::string_view image) {
    try {
        const Ref<Texture2D> decoded = Decode(image);
        EnsureLoaded();
        SetSize(decoded->Width(), decoded->Height());
        m_format = decoded->m_format;
        m_bytes.swap(decoded->m_bytes);
        return true;
    } catch (const Error&) {
        return false;
    }
}

// Reading through GetPixel32 gives four channels for either format, so an Alpha8 texture is
// written as white with its alpha.
std::string Texture2D::EncodePng() const {
    std::vector<Color32> fromTop;
    fromTop.reserve(Width() * Height());
    for (int y = Height() - 1; y >= 0; --y) {
        for (int x = 0; x < Width(); ++x) fromTop.push_back(GetPixel32(x, y));
    }
    std::string file;
    const auto append = [](void* to, void* bytes, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), size);
    };
    if (!stbi_write_png_to_func(append, &file, Width(), Height(), kChannels, fromTop.data(), 0)) {
        throw Error("cannot encode a PNG of {} x {}", Width(), Height());
    }
    return file;
}

// Each level halves the longer side until it is 1. For 256 x 64 that is 256, 128 and so on down to
// 1: 9 levels, the bit width of 256.
int Texture2D::MipmapCount() const {
    return m_mipmaps ? std::bit_width(static_cast<unsigned>(std::max(Width(), Height()))) : 1;
}

// Each smaller level has about a quarter of the bytes of the one before, and 1 + 1/4 + 1/16 and so
// on comes to 4/3. After ReleaseContents the answer is 0.
std::int64_t Texture2D::MemorySize() const {
    return m_mipmaps ? m_bytes.size() * 4 / 3 : m_bytes.size();
}

bool Texture2D::ReleaseContents() {
    // Swapping with an empty vector gives the memory back, which clear() would not.
    std::vector<std::uint8_t>().swap(m_bytes);
    ReleaseDriverCopy();
    return true;
}

void Texture2D::TakeContents(Asset& fresh) {
    // The cast is unchecked: the asset passed in must be a Texture2D.
    auto& copy = static_cast<Texture2D&>(fresh);
    SetSize(copy.Width(), copy.Height());
    m_format = copy.m_format;
    m_bytes.swap(copy.m_bytes);
}

void Texture2D::BlankContents() {
    m_bytes.assign(OffsetOf(0, Height()), 0);
}

void Texture2D::Upload() {
    const bool alphaOnly = m_format == TextureFormat::Alpha8;
    // The rows have no padding. With GL's default alignment of 4, an Alpha8 row 5 pixels wide
    // would be read as 8 bytes, and the image would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, alphaOnly ? GL_R8 : GL_RGBA8, Width(), Height(), 0,
                 alphaOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, m_bytes.data());
    // Makes the single channel sample as white with that alpha, as GetPixel32 reads it. The plain
    // order is set as well, because the format can change while the GL object stays, as in
    // LoadImage.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, alphaOnly ? GL_ONE : GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, alphaOnly ? GL_ONE : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, alphaOnly ? GL_ONE : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alphaOnly ? GL_RED : GL_ALPHA);
    if (m_mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

// Pixel (2, 1) of an RGBA32 texture 5 wide starts at (1 * 5 + 2) * 4 = 28.
std::size_t Texture2D::OffsetOf(int x, int y) const {
    return (static_cast<std::size_t>(y) * Width() + x) * BytesPerPixel();
}

void Texture2D::Describe(Class<Texture2D, Texture>& type) {
    type.Constructor<int, int, TextureFormat>(Names("width", "height", "format"),
                                              Defaults(TextureFormat::RGBA32))
        .Method("GetPixel", &Texture2D::GetPixel, Names("x", "y"))
        .Method("SetPixel", &Texture2D::SetPixel, Names("x", "y", "color"))
        .Method("GetPixelBilinear", &Texture2D::GetPixelBilinear, Names("u", "v"))
        .Method("GetPixels", &Texture2D::GetPixels)
        .Method("SetPixels", &Texture2D::SetPixels, Names("colors"))
        .Method("Resize", &Texture2D::Resize, Names("width", "height"))
        .Method("Apply", &Texture2D::Apply)
        .Method("ReadPixels", &Texture2D::ReadPixels, Names("source", "x", "y"), Defaults(0, 0))
        .Method("LoadImage", &Texture2D::LoadImage, Names("image"))
        .Method("EncodePng", &Texture2D::EncodePng)
        .Property("format", &Texture2D::Format)
        .Property("mipmaps", &Texture2D::HasMipmaps, &Texture2D::SetMipmaps, Stored)
        .Variable("white", &White)
        .Variable("black", &Black);
}

const Described<Texture2D> kTexture2D("Engine.Texture2D");
const DescribedEnum<TextureFormat> kTextureFormat("Engine.TextureFormat",
                                                  {{"RGBA32", TextureFormat::RGBA32},
                                                   {"Alpha8", TextureFormat::Alpha8}});

}  // namespace vorn
