// A window onto a picture far larger than one texture. A render target as large as the window and one more
// tile each way is composed from the tiles that the window covers: each slot shows its part of the
// low-resolution picture until its full-resolution tile has loaded. Scrolling within a tile costs only the
// offset that the callback passes on; the target is redrawn when the window moves by a whole tile or while a
// slot still waits for its tile.
#pragma once

#include "virtual_texture/virtual_texture_scriptable.h"
#include "virtual_texture/virtual_tile.h"

namespace vorn {

class VirtualTexture {
public:
    // The offset within a tile, as a fraction of the window target's width and height.
    using UpdateUV = std::function<void(float u, float v)>;

    // The description must be whole (VirtualTextureScriptable::Fault). The window is `row` x `col` tiles.
    VirtualTexture(Ref<VirtualTextureScriptable> assetConfig, int row, int col, UpdateUV updateUVFunc);
    VirtualTexture(const VirtualTexture&) = delete;
    // Gives the window target back, and unloads the tiles.
    ~VirtualTexture();

    // Takes the window target, once, and gives it.
    Ref<RenderTexture> CreateRT();
    // Progress 0 to 1 across and down the whole picture.
    void DoUpdate(float progressX, float progressY);

    int Rows() const { return _row; }
    int Columns() const { return _column; }
    // The slot of row i and column j of the window.
    const VirtualTile& Tile(int i, int j) const { return *_tiles[j + i * _column]; }

private:
    void InitTiles();
    void UpdateRenderTexture(int rowIndex, int colIndex, bool cleared);

    Ref<VirtualTextureScriptable> _assetConfig;
    int _row, _column;
    float _tileNormalWidth, _tileNormalHeight;
    std::vector<std::unique_ptr<VirtualTile>> _tiles;
    Ref<RenderTexture> _renderTexture;
    int _lastRowIndex = -1, _lastColIndex = -1;
    bool _hasAllRendered = false;
    UpdateUV _onUVUpdateCallback;
};

}  // namespace vorn
