// A box to type in whose text and placeholder are distance-field texts. It edits as the plain input field
// does.
#pragma once

#include "uikit/controls/input_field.h"

namespace vorn::distance_text {

class InputField final : public vorn::InputField {
public:
    static void Describe(Class<InputField, vorn::InputField>& type);
};

}  // namespace vorn::distance_text
