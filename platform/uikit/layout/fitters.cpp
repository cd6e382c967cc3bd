/*
 * Both controllers change only the rectangle of their own object, when a layout rebuild calls
 * Arrange for an axis. One takes the size from Layout::Measure, the other works it out from a
 * ratio and either its own other side or the parent's size.
 */
#include "uikit/layout/fitters.h"

namespace vorn {

using FitMode = ContentSizeFitter::FitMode;
using AspectMode = AspectRatioFitter::AspectMode;

void ContentSizeFitter::Arrange(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    // With a minimum of 40 and a preferred size of 100, MinSize gives 40 and PreferredSize 100. If
    // no source has an opinion, both give 0.
    const LayoutSizes sizes = Layout::Measure(GetRectTransform(), axis);
    GetRectTransform().SetSizeAlong(axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
}

// The axis is ignored, so each call sets whichever side the mode controls from the sizes at that
// moment. At a ratio of 2, a width of 200 gives a height of 100.
void AspectRatioFitter::Arrange(int /*axis*/) {
    RectTransform& rect = GetRectTransform();
    // Keeps a zero or negative ratio out of the divisions below.
    const float ratio = Clamp(aspectRatio, 0.001f, 1000);
    switch (aspectMode) {
        case AspectMode::WidthControlsHeight: return rect.SetSizeAlong(1, rect.GetRect().width / ratio);
        case AspectMode::HeightControlsWidth: return rect.SetSizeAlong(0, rect.GetRect().height * ratio);
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: return FitToParent(ratio);
        default: return;
    }
}

// It stretches with the parent, which is how it comes to hear of the parent's new size.
void AspectRatioFitter::FitToParent(float ratio) {
    RectTransform& rect = GetRectTransform();
    if (!rect.ParentRect()) return;
    const Vector2 room = rect.ParentRect()->GetRect().Size();
    // In a parent of 400 by 300 with a ratio of 2, the full height would need a width of 600.
    // FitInParent therefore takes the width and becomes 400 by 200; EnvelopeParent takes the
    // height and becomes 600 by 300.
    const bool takesWidth = (room.y * ratio > room.x) == (aspectMode == AspectMode::FitInParent);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetAnchoredPosition({});
    // With stretched anchors the size delta is the difference from the parent's size, here -100 in
    // height for FitInParent and 200 in width for EnvelopeParent.
    rect.SetSizeDelta(takesWidth ? Vector2{0, room.x / ratio - room.y} : Vector2{room.y * ratio - room.x, 0});
}

void ContentSizeFitter::Describe(Class<ContentSizeFitter, Widget>& type) {
    Setting<&ContentSizeFitter::horizontalFit>(type, "horizontalFit");
    Setting<&ContentSizeFitter::verticalFit>(type, "verticalFit");
}

void AspectRatioFitter::Describe(Class<AspectRatioFitter, Widget>& type) {
    Setting<&AspectRatioFitter::aspectMode>(type, "aspectMode");
    // The value is kept as it was set; the clamp applies only while arranging.
    Setting<&AspectRatioFitter::aspectRatio>(type, "aspectRatio");
}

const Described<ContentSizeFitter> kContentSizeFitter("Engine.UI.ContentSizeFitter");
const DescribedEnum<FitMode> kFitMode("Engine.UI.ContentSizeFitter.FitMode",
                                      {{"Unconstrained", FitMode::Unconstrained},
                                       {"MinSize", FitMode::MinSize},
                                       {"PreferredSize", FitMode::PreferredSize}});
const Described<AspectRatioFitter> kAspectRatioFitter("Engine.UI.AspectRatioFitter");
const DescribedEnum<AspectMode> kAspectMode("Engine.UI.AspectRatioFitter.AspectMode",
                                            {{"None", AspectMode::None},
                                             {"WidthControlsHeight", AspectMode::WidthControlsHeight},
                                             {"HeightControlsWidth", AspectMode::HeightControlsWidth},
                                             {"FitInParent", AspectMode::FitInParent},
                                             {"EnvelopeParent", AspectMode::EnvelopeParent}});

}  // namespace vorn
