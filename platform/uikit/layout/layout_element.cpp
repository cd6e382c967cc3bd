/*
 * Answers a layout's question about one axis straight from the element's fields, and registers
 * those fields by name as settings. Measure passes the values on unaltered, so a size that nobody
 * has set goes out as its default of -1.
 */
#include "uikit/layout/layout_element.h"

namespace vorn {

LayoutSizes LayoutElement::Measure(int axis) {
    return axis == 0 ? LayoutSizes{minWidth, preferredWidth, flexibleWidth}
                     : LayoutSizes{minHeight, preferredHeight, flexibleHeight};
}

void LayoutElement::Describe(Class<LayoutElement, Widget>& type) {
    Setting<&LayoutElement::ignoreLayout>(type, "ignoreLayout");
    Setting<&LayoutElement::minWidth>(type, "minWidth");
    Setting<&LayoutElement::preferredWidth>(type, "preferredWidth");
    Setting<&LayoutElement::flexibleWidth>(type, "flexibleWidth");
    Setting<&LayoutElement::minHeight>(type, "minHeight");
    Setting<&LayoutElement::preferredHeight>(type, "preferredHeight");
    Setting<&LayoutElement::flexibleHeight>(type, "flexibleHeight");
    Setting<&LayoutElement::layoutPriority>(type, "layoutPriority");
}

const Described<LayoutElement> kLayoutElement("Engine.UI.LayoutElement");

}  // namespace vorn
