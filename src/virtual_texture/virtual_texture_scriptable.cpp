#include "virtual_texture/virtual_texture_scriptable.h"

#include "base/types/class.h"

namespace vorn {

std::optional<std::string> VirtualTextureScriptable::Fault() const {
    if (TileWidth < 1 || TileHeight < 1)
        return fmt::format("its tiles are {} x {} pixels", TileWidth, TileHeight);
    if (RealWidth < 1 || RealHeight < 1)
        return fmt::format("its image is {} x {} pixels", RealWidth, RealHeight);
    if (Row < 1 || Column < 1) return fmt::format("its grid is {} x {} tiles", Column, Row);
    if (std::ssize(Tiles) < static_cast<std::int64_t>(Row) * Column) {
        return fmt::format("it names {} tiles for a grid of {} x {}", Tiles.size(), Column, Row);
    }
    return std::nullopt;
}

void VirtualTextureScriptable::Describe(Class<VirtualTextureScriptable, DataAsset>& type) {
    type.Field("LowPrecisionTex", &VirtualTextureScriptable::LowPrecisionTex, Stored)
        .Field("TileWidth", &VirtualTextureScriptable::TileWidth, Stored)
        .Field("TileHeight", &VirtualTextureScriptable::TileHeight, Stored)
        .Field("RealWidth", &VirtualTextureScriptable::RealWidth, Stored)
        .Field("RealHeight", &VirtualTextureScriptable::RealHeight, Stored)
        .Field("Row", &VirtualTextureScriptable::Row, Stored)
        .Field("Column", &VirtualTextureScriptable::Column, Stored)
        .Field("Tiles", &VirtualTextureScriptable::Tiles, Stored);
}

const Described<VirtualTextureScriptable> kVirtualTextureScriptable("VirtualTextureScriptable");

}  // namespace vorn
