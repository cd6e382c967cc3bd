// The controllers that size their own rectangle.
#pragma once

#include "uikit/layout/layout.h"

namespace vorn {

// To what the sources on its object ask for.
class ContentSizeFitter final : public LayoutWidget, public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    void Arrange(int axis) override;
    bool ArrangesItself() const override { return true; }

    static void Describe(Class<ContentSizeFitter, Widget>& type);

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

// To a ratio of width to height.
class AspectRatioFitter final : public LayoutWidget, public LayoutController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    void Arrange(int axis) override;
    bool ArrangesItself() const override { return true; }

    static void Describe(Class<AspectRatioFitter, Widget>& type);

    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1;

private:
    void FitToParent(float ratio);
};

}  // namespace vorn
