// One slot of a virtual texture's window: it shows its part of the low-resolution picture until the
// full-resolution tile that it was given has loaded, and then that tile.
#pragma once

#include "graphics/render_texture.h"

namespace vorn {

class VirtualTile {
public:
    // The screen rectangle is in the window's pixels from the top left; the source rectangle is the slot's
    // part of the low-resolution picture, in texture coordinates, with the window at the top left.
    VirtualTile(Ref<Texture> lowTexture, Rect screenRect, Rect sourceRect);
    VirtualTile(const VirtualTile&) = delete;
    ~VirtualTile();

    // Asks for that tile, unless it is the one asked for last; the tile that it had is unloaded.
    void SetTexture(const std::string& path);
    // Draws the full tile, and is then done, or else the low-resolution part moved by the offset.
    void UpdateRender(float xOffset, float yOffset, RenderTexture& target);
    // Unloads the full tile, and forgets which one it was.
    void Reset();

    bool IsLoadDone() const { return _isLoadDone; }
    void SetIsLoadDone(bool done) { _isLoadDone = done; }
    const Ref<Texture>& HighTexture() const { return _highTexture; }

private:
    void UnloadHighTexture();

    Ref<Texture> _lowTexture;
    Rect _screenRect, _sourceRect;
    std::string _loadingPath;
    Ref<Texture> _highTexture;
    bool _isLoadDone = false;
    // Of the request made last. A load that ends after another request, a reset or the tile's end finds it
    // gone, and is not taken.
    std::shared_ptr<const std::string> _request;
};

}  // namespace vorn
