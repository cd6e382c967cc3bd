// Anything that a shader can sample. Texture coordinate (0, 0) is its bottom left.
#pragma once

#include "base/maths/shapes.h"
#include "content/asset.h"
#include "graphics/gl_object.h"

namespace vorn {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp, Mirror };

class Texture : public Asset {
public:
    static constexpr int kLargestSide = 8192;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Vector2 Size() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    Vector2 TexelSize() const { return Vector2{1, 1} / Size(); }

    FilterMode Filter() const { return m_filter; }
    void SetFilter(FilterMode filter);
    WrapMode Wrap() const { return m_wrap; }
    void SetWrap(WrapMode wrap);

    // For drawing: brings the driver's copy up to date and binds it to the active unit.
    void Bind();

    static void Describe(Class<Texture, Asset>& type);

protected:
    Texture(int width, int height) { SetSize(width, height); }

    // Throws for a side below 1 or above the largest.
    void SetSize(int width, int height);
    // The driver's copy is out of date.
    void Invalidate() { m_uploaded = false; }
    // Gives the bound texture its storage and contents.
    virtual void Upload() = 0;
    virtual bool HasMipmaps() const { return false; }
    unsigned Handle() const { return m_texture; }

private:
    void ApplySampling() const;

    int m_width = 0, m_height = 0;
    FilterMode m_filter = FilterMode::Bilinear;
    WrapMode m_wrap = WrapMode::Clamp;
    GlObject m_texture;
    bool m_uploaded = false;
    bool m_samplingApplied = false;
};

}  // namespace vorn
