/*
 * Gives a canvas its scale factor and its reference pixels per unit. Apply passes the stored
 * factor straight on for a world canvas, and otherwise has FactorFor derive one from the pixel
 * size of the canvas. Enabling applies the settings at once if an enabled canvas is found, and
 * disabling sets the factor back to 1.
 */
#include "uikit/canvas/canvas_scaler.h"

#include "base/types/class.h"
#include "uikit/canvas/canvas.h"

namespace vorn {

void CanvasScaler::Apply(Canvas& canvas) const {
    canvas.SetReferencePixelsPerUnit(referencePixelsPerUnit);
    canvas.SetScaleFactor(canvas.GetRenderMode() == RenderMode::World ? scaleFactor
                                                                      : FactorFor(canvas.PixelRect().Size()));
}

void CanvasScaler::OnEnable() {
    if (Canvas* canvas = FindEnabled<Canvas>(GetSceneObject())) Apply(*canvas);
}

void CanvasScaler::OnDisable() {
    // Only the factor is put back; the reference pixels per unit stay as Apply last set them.
    if (Canvas* canvas = FindEnabled<Canvas>(GetSceneObject())) canvas->SetScaleFactor(1);
}

float CanvasScaler::FactorFor(Vector2 screenSize) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // The floor of 1 on each axis keeps a zero or negative reference size out of the division.
    const Vector2 ratio = screenSize / Max(referenceResolution, {1, 1});
    switch (screenMatchMode) {
        // A screen of 1600 by 900 against 800 by 600 gives ratios of 2 and 1.5, so Expand takes
        // 1.5 and Shrink takes 2.
        case ScreenMatchMode::Expand: return std::min(ratio.x, ratio.y);
        case ScreenMatchMode::Shrink: return std::max(ratio.x, ratio.y);
        // The geometric mean, so that twice the width and half the height cancel out.
        default:
            return std::pow(ratio.x, 1 - Clamp01(matchWidthOrHeight)) *
                   std::pow(ratio.y, Clamp01(matchWidthOrHeight));
    }
}

void CanvasScaler::Describe(Class<CanvasScaler, Widget>& type) {
    type.Field("scaleMode", &CanvasScaler::scaleMode, Stored)
        .Field("scaleFactor", &CanvasScaler::scaleFactor, Stored)
        .Field("referenceResolution", &CanvasScaler::referenceResolution, Stored)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode, Stored)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight, Stored)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit, Stored);
}

const Described<CanvasScaler> kCanvasScaler("Engine.UI.CanvasScaler");
const DescribedEnum<CanvasScaler::ScaleMode> kScaleMode(
    "Engine.UI.CanvasScaler.ScaleMode",
    {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
     {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}});
const DescribedEnum<CanvasScaler::ScreenMatchMode> kScreenMatchMode(
    "Engine.UI.CanvasScaler.ScreenMatchMode",
    {{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
     {"Expand", CanvasScaler::ScreenMatchMode::Expand},
     {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}});

}  // namespace vorn
