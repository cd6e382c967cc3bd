// The callback types that scripts can supply as Lua functions, in the order of their registration.
#pragma once

#include <vector>

namespace vorn {

class Type;

std::vector<const Type*> CallbackTypes();

}  // namespace vorn
