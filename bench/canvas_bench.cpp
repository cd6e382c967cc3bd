/*
 * Checks that canvas work stays in proportion to what has changed. Three suites fill canvases with
 * widgets through one helper and then look at draw calls and allocations of an unchanged canvas,
 * at text layouts after a single edit, and at the time to rebuild everything. The first two step
 * the world until the canvas has settled and then compare running counters, while the last times
 * two canvases of different size in turns.
 */
#include "bench.h"
#include "graphics/graphics.h"
#include "graphics/sprite_atlas.h"
#include "support/test_screen.h"
#include "support/test_world.h"
#include "support/widgets.h"
#include "uikit/canvas/canvas.h"
#include "uikit/drawing/image.h"
#include "uikit/text/text.h"

namespace vorn {
namespace {

template <class T>
std::vector<Ref<T>> FillCanvas(int count) {
    const Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    std::vector<Ref<T>> graphics;
    for (int index = 0; index < count; ++index) {
        // Places a hundred to a row, one unit apart: index 250 lands at x 50, y 2. At 40 by 20 the
        // widgets overlap heavily.
        graphics.push_back(AddWidget<T>(
            *canvas, {static_cast<float>(index % 100), static_cast<float>(index / 100), 40, 20}));
    }
    return graphics;
}

// Rebuilds every mesh, and batches them. Of the canvases, only this one is active while its side runs.
Side Preparing(int count, std::vector<Ref<Canvas>>& canvases) {
    const std::vector<Ref<Image>> images = FillCanvas<Image>(count);
    const Ref<Canvas> canvas = canvases.emplace_back(images.front()->GetCanvas());
    const auto run = [images, canvas] {
        // Marks each image again in every run, since the run before has already rebuilt it.
        for (const Ref<Image>& image : images) image->SetAllDirty();
        Canvas::RebuildCanvases();
        // The count itself is dropped; the call is here for the batching.
        canvas->BatchCount();
    };
    // The list is held by reference, so the side made first also switches off the canvas that is
    // added after it. The list must outlive both sides.
    const auto enter = [&canvases, canvas] {
        for (const Ref<Canvas>& other : canvases) other->GetSceneObject().SetActive(other == canvas);
    };
    return {run, enter};
}

const Suite kAtlas("canvas/atlas", [] {
    const TestWorld world;
    const TestScreen screen(200, 200);
    std::vector<Ref<Sprite>> sprites;
    for (int index = 0; index < 10; ++index) {
        sprites.emplace_back(New<Sprite>(*New<Texture2D>(8, 8), Rect{0, 0, 8, 8}))
            ->SetName(std::to_string(index));
    }
    // Swaps the sprites, each on a texture of its own, for the atlas's, so that neighbouring
    // images with different sprites can share a draw call.
    sprites = New<SpriteAtlas>(sprites)->GetSprites();
    const std::vector<Ref<Image>> images = FillCanvas<Image>(1000);
    for (std::size_t index = 0; index < images.size(); ++index) {
        images[index]->SetSprite(sprites[index % sprites.size()]);
    }
    world.Step(2);

    const std::int64_t before = Graphics::DrawCount();
    world.Step();
    Report("draw calls for 1,000 images of one atlas", static_cast<double>(Graphics::DrawCount() - before),
           1);
    Report("allocations in a frame of an unchanged canvas", AllocationsOf([&] { world.Step(); }), 0);
});

const Suite kTexts("canvas/texts", [] {
    const TestWorld world;
    const std::vector<Ref<Text>> texts = FillCanvas<Text>(1000);
    for (const Ref<Text>& text : texts) text->SetText("12");
    world.Step(2);

    const int before = TextGenerator::LayoutCount();
    // The same two digits in another order: the text differs, but needs no new characters.
    texts[500]->SetText("21");
    world.Step(2);
    Report("layouts after one text of 1,000 has changed", TextGenerator::LayoutCount() - before, 1);
});

const Suite kPreparing("canvas/preparing", [] {
    const TestWorld world;
    std::vector<Ref<Canvas>> canvases;
    const Side many = Preparing(10'000, canvases);
    const Side few = Preparing(1'000, canvases);
    // Ten times the graphics may take 15 times as long, half as much again as linear growth.
    Report("preparing 10,000 graphics, to 1,000", RatioOfPairs(many, few), 15);
});

}  // namespace
}  // namespace vorn
