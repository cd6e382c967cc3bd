/*
 * Registers CanvasHelper by name, with fixedOrder as a stored field that UIUtils::SetObjOrder
 * reads.
 */
#include "ui/screens/canvas_helper.h"

#include "base/types/class.h"

namespace vorn {

void CanvasHelper::Describe(Class<CanvasHelper, Behaviour>& type) {
    type.Field("fixedOrder", &CanvasHelper::fixedOrder, Stored);
}

const Described<CanvasHelper> kCanvasHelper("CanvasHelper");

}  // namespace vorn
