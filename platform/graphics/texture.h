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

    // How it is sampled where it is drawn larger than its pixels, and where smaller. One filter serves both
    // unless SetFilters sets them apart; Filter gives the first.
    FilterMode Filter() const { return m_magnified; }
    FilterMode MinifiedFilter() const { return m_minified; }
    void SetFilter(FilterMode filter) { SetFilters(filter, filter); }
    void SetFilters(FilterMode magnified, FilterMode minified);
    // Across and up, u and v. One mode serves both unless SetWraps sets them apart; Wrap gives the first.
    WrapMode Wrap() const { return m_wrapU; }
    WrapMode WrapU() const { return m_wrapU; }
    WrapMode WrapV() const { return m_wrapV; }
    void SetWrap(WrapMode wrap) { SetWraps(wrap, wrap); }
    void SetWraps(WrapMode u, WrapMode v);

    // For drawing: brings the driver's copy up to date and binds it to the active unit.
    void Bind();

    static void Describe(Class<Texture, Asset>& type);

protected:
    Texture(int width, int height) { SetSize(width, height); }

    // Throws for a side below 1 or above the largest.
    void SetSize(int width, int height);
    // The driver's copy is out of date.
    void Invalidate() { m_uploaded = false; }
    // Lets the driver's copy go, until it is next drawn.
    void ReleaseDriverCopy();
    // Gives the bound texture its storage and contents.
    virtual void Upload() = 0;
    virtual bool HasMipmaps() const { return false; }
    unsigned Handle() const { return m_texture; }

private:
    void ApplySampling() const;

    int m_width = 0, m_height = 0;
    FilterMode m_magnified = FilterMode::Bilinear, m_minified = FilterMode::Bilinear;
    WrapMode m_wrapU = WrapMode::Clamp, m_wrapV = WrapMode::Clamp;
    GlObject m_texture;
    bool m_uploaded = false;
    bool m_samplingApplied = false;
};

}  // namespace vorn
