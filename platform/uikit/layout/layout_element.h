// Overrules the sizes that the other sources on its object ask for, or takes the object out of its group.
#pragma once

#include "uikit/layout/layout.h"

namespace vorn {

class LayoutElement final : public LayoutWidget, public LayoutSource {
public:
    LayoutSizes Measure(int axis) override;
    int LayoutPriority() const override { return layoutPriority; }

    static void Describe(Class<LayoutElement, Widget>& type);

    bool ignoreLayout = false;
    float minWidth = -1, preferredWidth = -1, flexibleWidth = -1;
    float minHeight = -1, preferredHeight = -1, flexibleHeight = -1;
    int layoutPriority = 1;
};

}  // namespace vorn
