#include "virtual_texture/virtual_texture.h"

namespace vorn {

VirtualTexture::VirtualTexture(Ref<VirtualTextureScriptable> assetConfig, int row, int col,
                               UpdateUV updateUVFunc)
    : _assetConfig(std::move(assetConfig)),
      _row(row),
      _column(col),
      _tileNormalWidth(static_cast<float>(_assetConfig->TileWidth) / _assetConfig->RealWidth),
      _tileNormalHeight(static_cast<float>(_assetConfig->TileHeight) / _assetConfig->RealHeight),
      _onUVUpdateCallback(std::move(updateUVFunc)) {
    InitTiles();
}

VirtualTexture::~VirtualTexture() {
    if (_renderTexture && _renderTexture->IsTemporary()) RenderTexture::GiveBack(_renderTexture);
}

void VirtualTexture::InitTiles() {
    const float width = static_cast<float>(_assetConfig->TileWidth);
    const float height = static_cast<float>(_assetConfig->TileHeight);
    for (int i = 0; i < _row; ++i) {
        for (int j = 0; j < _column; ++j) {
            const Rect screen{j * width, i * height, width, height};
            const Rect source{_tileNormalWidth * j, 1 - _tileNormalHeight * (i + 1), _tileNormalWidth,
                              _tileNormalHeight};
            _tiles.push_back(std::make_unique<VirtualTile>(_assetConfig->LowPrecisionTex, screen, source));
        }
    }
}

Ref<RenderTexture> VirtualTexture::CreateRT() {
    if (!_renderTexture) {
        _renderTexture =
            RenderTexture::Borrow(_column * _assetConfig->TileWidth, _row * _assetConfig->TileHeight);
        _renderTexture->SetFilter(FilterMode::Bilinear);
    }
    return _renderTexture;
}

void VirtualTexture::DoUpdate(float progressX, float progressY) {
    const VirtualTextureScriptable& config = *_assetConfig;
    const RenderTexture& target = *CreateRT();
    const float py = config.RealHeight * progressY, px = config.RealWidth * progressX;
    const int rowIndex = static_cast<int>(std::floor(py / config.TileHeight));
    const int colIndex = static_cast<int>(std::floor(px / config.TileWidth));
    if (_onUVUpdateCallback) {
        _onUVUpdateCallback((px - colIndex * config.TileWidth) / target.Width(),
                            (py - rowIndex * config.TileHeight) / target.Height());
    }

    const bool moved = rowIndex != _lastRowIndex || colIndex != _lastColIndex;
    if (moved || !_hasAllRendered) {
        const Ref<RenderTexture> previous = RenderTexture::Active();
        if (moved) _renderTexture->Clear({0, 0, target.Width(), target.Height()}, Color{0, 0, 0, 0});
        UpdateRenderTexture(rowIndex, colIndex, moved);
        RenderTexture::SetActive(previous);
    }
    _lastRowIndex = rowIndex;
    _lastColIndex = colIndex;
}

void VirtualTexture::UpdateRenderTexture(int rowIndex, int colIndex, bool cleared) {
    const VirtualTextureScriptable& config = *_assetConfig;
    bool complete = true;
    for (int i = 0; i < _row; ++i) {
        for (int j = 0; j < _column; ++j) {
            VirtualTile& tile = *_tiles[j + i * _column];
            const int r = rowIndex + i, c = colIndex + j;
            if (r < 0 || c < 0 || r >= config.Row || c >= config.Column) {
                tile.Reset();
                continue;
            }
            tile.SetTexture(config.TileAt(r, c));
            // The clear took what it had drawn, whether or not its tile is new.
            if (cleared) tile.SetIsLoadDone(false);
            if (tile.IsLoadDone()) continue;
            tile.UpdateRender(_tileNormalWidth * colIndex, -_tileNormalHeight * rowIndex, *_renderTexture);
            complete &= tile.IsLoadDone();
        }
    }
    _hasAllRendered = complete;
}

}  // namespace vorn
