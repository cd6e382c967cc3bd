/*
 * Packs sprites into page textures and finds atlases by tag. Pack gives each sprite a cell with a
 * margin, has TakePage place as many as fit, copies their pixels and makes a new sprite over the
 * page for each, until no cell is left. Request is the way in for a sprite that names an atlas: it
 * raises an event and remembers what a handler passes back.
 */
#include "graphics/sprite_atlas.h"

#include <stb_rect_pack.h>

#include "base/immortal.h"
#include "base/types/class.h"
#include "content/importer.h"
#include "graphics/render_texture.h"

namespace vorn {
namespace {

constexpr int kPageSide = 2048;
// Each sprite's edge pixels are repeated this far around it, so that filtering does not reach its neighbours.
constexpr int kMargin = 2;

// The table holds its atlases weakly; a sprite that has moved into one is what holds on to it.
struct Atlases {
    Action<std::string, SpriteAtlas::Receiver> requested;
    TextMap<WeakRef<SpriteAtlas>> byTag;
};

// Places as many cells as fit on one page, and takes those out of the list.
std::vector<stbrp_rect> TakePage(std::vector<stbrp_rect>& cells) {
    int side = kPageSide;
    // A cell larger than the usual page enlarges it: a sprite 3000 wide needs a side of 3004. Each
    // cell therefore fits on an empty page, without which the loop in Pack would not end.
    for (const stbrp_rect& cell : cells) side = std::max({side, cell.w, cell.h});
    // With a node for each pixel of the width, the packer has no need to round widths up.
    std::vector<stbrp_node> nodes(side);
    stbrp_context context;
    stbrp_init_target(&context, side, side, nodes.data(), side);
    stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()));

    // The cells that still wait move to the front in their old order. The range returned is the
    // tail, which holds the placed ones.
    const auto placed =
        std::ranges::stable_partition(cells, [](const stbrp_rect& cell) { return !cell.was_packed; });
    std::vector<stbrp_rect> page(placed.begin(), placed.end());
    cells.erase(placed.begin(), placed.end());
    return page;
}

// The page is trimmed to what its cells cover, so a few small sprites do not take a full-size
// texture.
Ref<Texture2D> TextureAround(const std::vector<stbrp_rect>& cells) {
    int width = 1, height = 1;
    for (const stbrp_rect& cell : cells) {
        width = std::max(width, cell.x + cell.w);
        height = std::max(height, cell.y + cell.h);
    }
    return New<Texture2D>(width, height);
}

void CopyIntoCell(const Texture2D& source, PixelArea area, Texture2D& page, const stbrp_rect& cell) {
    for (int y = 0; y < cell.h; ++y) {
        // Clamping makes the margin. For a sprite 10 pixels high the cell has 14 rows: 0 and 1
        // repeat the sprite's row 0, 2 to 11 are its own, and 12 and 13 repeat row 9.
        const int row = area.y + Clamp(y - kMargin, 0, area.height - 1);
        for (int x = 0; x < cell.w; ++x) {
            page.SetPixel32(cell.x + x, cell.y + y,
                            source.GetPixel32(area.x + Clamp(x - kMargin, 0, area.width - 1), row));
        }
    }
}

}  // namespace

Action<std::string, SpriteAtlas::Receiver>& SpriteAtlas::Requested() {
    return Global<Atlases>().requested;
}

Ref<SpriteAtlas> SpriteAtlas::Request(const std::string& tag) {
    WeakRef<SpriteAtlas>& known = Global<Atlases>().byTag[tag];
    // An atlas that is gone locks as empty, just like one never handed over, so both are asked
    // for.
    if (!known.Lock()) {
        Requested().InvokeGuarded(tag, [&known](const Ref<SpriteAtlas>& atlas) { known = atlas; });
    }
    return known.Lock();
}

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

void SpriteAtlas::Pack(const std::vector<Ref<Sprite>>& sprites) {
    std::vector<stbrp_rect> cells;
    for (int index = 0; index < std::ssize(sprites); ++index) {
        if (!sprites[index]) continue;
        const PixelArea area = PixelArea::Nearest(sprites[index]->m_rect);
        // The id is the position in the full list, so it still finds its sprite after empty
        // entries are skipped and the cells are reordered.
        cells.push_back({.id = index, .w = area.width + 2 * kMargin, .h = area.height + 2 * kMargin});
    }
    while (!cells.empty()) {
        const std::vector<stbrp_rect> placed = TakePage(cells);
        const Ref<Texture2D> page = TextureAround(placed);
        page->SetName(Name());
        for (const stbrp_rect& cell : placed) {
            const Sprite& sprite = *sprites[cell.id];
            // Reads the sprite's own texture and rectangle, not its settled place, so that packing
            // does not itself request an atlas.
            CopyIntoCell(*sprite.m_texture, PixelArea::Nearest(sprite.m_rect), *page, cell);
            AddPacked(sprite, *page,
                      {static_cast<float>(cell.x + kMargin), static_cast<float>(cell.y + kMargin)});
        }
    }
}

void SpriteAtlas::AddPacked(const Sprite& sprite, Texture2D& page, Vector2 corner) {
    const Rect rect = Rect::Between(corner, corner + sprite.m_rect.Size());
    const Ref<Sprite> packed =
        New<Sprite>(page, rect, sprite.m_pivot, sprite.m_pixelsPerUnit, sprite.m_border);
    packed->SetName(sprite.Name());
    packed->m_place.packed = true;
    // Sprites find their packed selves by name, so a second of the same name could not be told
    // from the first.
    if (!m_byName.emplace(sprite.Name(), packed).second) {
        throw Error("two sprites are named \"{}\"", sprite.Name());
    }
    m_sprites.push_back(packed);
}

void SpriteAtlas::Describe(Class<SpriteAtlas, Asset>& type) {
    type.Method("GetSprite", &SpriteAtlas::GetSprite, Names("name"))
        .Method("GetSprites", &SpriteAtlas::GetSprites)
        .Property("spriteCount", &SpriteAtlas::SpriteCount)
        .Stored("sprites", &SpriteAtlas::GetSprites, &SpriteAtlas::Pack);
}

const Described<SpriteAtlas> kSpriteAtlas("Engine.Atlas.SpriteAtlas");
const Importer kSpriteAtlases({".spriteatlas"}, &ImportStored<SpriteAtlas>);

}  // namespace vorn
