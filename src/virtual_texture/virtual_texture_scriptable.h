// How a large picture is kept as content: the whole of it once at low resolution, and cut into a grid of
// full-resolution tiles that are loaded one by one.
#pragma once

#include "graphics/texture.h"

namespace vorn {

class VirtualTextureScriptable final : public DataAsset {
public:
    // Why the grid cannot be shown, or nothing when it can.
    std::optional<std::string> Fault() const;
    // The tile of that row and column, counted from the top left.
    const std::string& TileAt(int row, int column) const { return Tiles[column + row * Column]; }

    static void Describe(Class<VirtualTextureScriptable, DataAsset>& type);

    Ref<Texture> LowPrecisionTex;
    int TileWidth = 0, TileHeight = 0;
    int RealWidth = 0, RealHeight = 0;
    int Row = 0, Column = 0;
    // Content paths, row by row.
    std::vector<std::string> Tiles;
};

}  // namespace vorn
