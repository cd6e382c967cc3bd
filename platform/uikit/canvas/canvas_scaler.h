// Chooses the scale factor of the root canvas beside it.
#pragma once

#include "uikit/widget.h"

namespace vorn {

class CanvasScaler final : public Widget {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    // Expand keeps the canvas at least as large as the reference resolution, and Shrink at most as large.
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    // The canvas calls this before every rebuild.
    void Apply(Canvas& canvas) const;

    static void Describe(Class<CanvasScaler, Widget>& type);

    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width and 1 the height.
    float matchWidthOrHeight = 0;
    float referencePixelsPerUnit = 100;

private:
    void OnEnable() override;
    void OnDisable() override;

    float FactorFor(Vector2 screenSize) const;
};

}  // namespace vorn
