/*
 * Registers the type by its name; the empty description adds nothing to the plain field's.
 */
#include "distance_text/input_field.h"

#include "base/types/class.h"

namespace vorn::distance_text {

void InputField::Describe(Class<InputField, vorn::InputField>&) {}

const Described<InputField> kInputField("DistanceText.InputField");

}  // namespace vorn::distance_text
