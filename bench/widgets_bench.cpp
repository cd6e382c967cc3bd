/*
 * Compares a frame of 1,000 VornImage widgets with one of 1,000 plain Image widgets, and counts
 * the mesh rebuilds and allocations of the former. FillCanvas lays out each kind on its own
 * canvas, and Frame pairs a step of the world with an enter function that leaves only one canvas
 * active. The counts are taken after warming up, so that first-time work is left out.
 */
#include "bench.h"
#include "graphics/material.h"
#include "graphics/shader.h"
#include "support/test_screen.h"
#include "support/test_world.h"
#include "support/widgets.h"
#include "ui/graphics/ui_visual_globals.h"
#include "ui/graphics/vorn_image.h"
#include "uikit/canvas/canvas.h"

namespace vorn {
namespace {

constexpr int kColumns = 40, kRows = 25, kIcon = 32;

// A screen of 1,000 icons of one kind, side by side.
template <class T>
std::vector<Ref<T>> FillCanvas() {
    const Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    std::vector<Ref<T>> images;
    for (int index = 0; index < kColumns * kRows; ++index) {
        // Row by row: index 41 is column 1 of row 1, at 32, 32. The whole grid is 1,280 by 800,
        // the size of the test screen.
        images.push_back(AddWidget<T>(*canvas, {static_cast<float>(index % kColumns * kIcon),
                                                static_cast<float>(index / kColumns * kIcon), kIcon, kIcon}));
    }
    return images;
}

// A frame with only that canvas active.
Side Frame(const TestWorld& world, const Ref<Canvas>& canvas, std::vector<Ref<Canvas>>& canvases) {
    canvases.push_back(canvas);
    // The list is held by reference, so it must outlive the Side, and canvases added later are
    // switched off too.
    const auto enter = [&canvases, canvas] {
        for (const Ref<Canvas>& other : canvases) other->GetSceneObject().SetActive(other == canvas);
    };
    return {[&world] { world.Step(); }, enter};
}

const Suite kStudioImages("widgets/studio images", [] {
    const TestWorld world;
    const TestScreen screen(kColumns * kIcon, kRows * kIcon);
    const std::vector<Ref<Image>> plain = FillCanvas<Image>();
    const std::vector<Ref<VornImage>> studio = FillCanvas<VornImage>();
    const auto material = New<Material>(Shader::Require(UIVisualGlobals::canvasShader));
    int rebuilds = 0;
    for (const Ref<VornImage>& image : studio) {
        image->SetMaterial(material);
        image->SetColor({{1, 0, 0, 1}, {0, 0, 1, 1}});
        image->SetGradientMode(VornImage::ImageGradientMode::HorziontalFull);
        image->SetAntiAliasing(true);
        image->verticesDirtied = [&rebuilds] { ++rebuilds; };
    }
    std::vector<Ref<Canvas>> canvases;
    const Side studioFrame = Frame(world, studio.front()->GetCanvas(), canvases);
    const Side plainFrame = Frame(world, plain.front()->GetCanvas(), canvases);

    studioFrame.enter();
    world.Step(2);
    // The steps before this let the first rebuilds happen; only those of the next step count.
    rebuilds = 0;
    world.Step();
    Report("mesh rebuilds in an unchanged frame of 1,000 studio images", rebuilds, 0);
    Report("allocations in that frame", AllocationsOf([&] { world.Step(); }), 0);
    const auto rebuildAll = [&studio] {
        for (const Ref<VornImage>& image : studio) image->SetVerticesDirty();
        Canvas::RebuildCanvases();
    };
    // One rebuild goes uncounted, so that storage which grows the first time is already there.
    rebuildAll();
    Report("allocations in rebuilding the meshes of 1,000 studio images", AllocationsOf(rebuildAll), 0);
    Report("a frame of 1,000 studio images with gradients and feathered edges, to 1,000 plain images",
           RatioOfPairs(studioFrame, plainFrame), 1.5);
});

}  // namespace
}  // namespace vorn
