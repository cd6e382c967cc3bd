// An image file becomes a texture and its sprites: those that its import settings list, else one of the
// whole.
#include "base/types/class.h"
#include "content/importer.h"
#include "graphics/sprite.h"

namespace vorn {
namespace {

// The quoted names are the keys in the import settings, so a member can be renamed freely, but
// changing its key loses the values already stored under it.
struct SheetEntry {
    static void Describe(Class<SheetEntry>& type) {
        type.Stored("name", &SheetEntry::name)
            .Stored("rect", &SheetEntry::rect)
            .Stored("pivot", &SheetEntry::pivot)
            .Stored("border", &SheetEntry::border);
    }

    std::string name;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border;
};

// The pivot and border here serve only the one sprite made for an image without a list, as listed
// entries bring their own. The pixels per unit and the atlas tag go to all sprites of the image.
struct ImageSettings {
    static void Describe(Class<ImageSettings>& type) {
        type.Stored("filterMode", &ImageSettings::filter)
            .Stored("wrapMode", &ImageSettings::wrap)
            .Stored("mipmaps", &ImageSettings::mipmaps)
            .Stored("pixelsPerUnit", &ImageSettings::pixelsPerUnit)
            .Stored("pivot", &ImageSettings::pivot)
            .Stored("border", &ImageSettings::border)
            .Stored("atlas", &ImageSettings::atlas)
            .Stored("sprites", &ImageSettings::sprites);
    }

    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;
    bool mipmaps = false;
    float pixelsPerUnit = Sprite::kPixelsPerUnit;
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border;
    std::string atlas;
    std::vector<SheetEntry> sprites;
};

void ImportImage(Import& import) {
    // This is a copy of the settings, so the entry pushed below changes nothing outside this
    // import.
    auto settings = import.Settings<ImageSettings>();
    const Ref<Texture2D> texture = Texture2D::Decode(import.Bytes());
    texture->SetFilter(settings.filter);
    texture->SetWrap(settings.wrap);
    texture->SetMipmaps(settings.mipmaps);
    import.Add(texture);

    // With no list, one entry covers the image: at 64 by 32 pixels its rect runs from (0, 0) to
    // (64, 32), and it takes the name of the import. The loop then needs no separate case.
    if (settings.sprites.empty()) {
        settings.sprites.push_back(
            {import.Name(), Rect::Between({}, texture->Size()), settings.pivot, settings.border});
    }
    for (const SheetEntry& entry : settings.sprites) {
        const Ref<Sprite> sprite =
            New<Sprite>(*texture, entry.rect, entry.pivot, settings.pixelsPerUnit, entry.border);
        sprite->SetName(entry.name);
        sprite->SetAtlasTag(settings.atlas);
        import.Add(sprite);
    }
}

const Described<SheetEntry> kSheetEntry("Engine.SheetEntry");
const Described<ImageSettings> kImageSettings("Engine.ImageSettings");
// The extension only picks this importer. ImportImage never looks at it and leaves telling the
// formats apart to Decode.
const Importer kImages({".png", ".jpg", ".jpeg"}, &ImportImage);

}  // namespace
}  // namespace vorn
