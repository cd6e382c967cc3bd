// The callback types that scripts can supply as Lua functions, in the order of their registration.
#pragma once

#include <vector>

namespace vorn {

class Type;

// The types that scripts can make callbacks of, each with a constructor of its own.
std::vector<const Type*> CallbackTypes();

// A type that the engine takes but scripts do not construct: it is made through a type of the same signature
// in CallbackTypes.
struct CallbackAlias {
    const Type* type;
    const Type* madeAs;
};
std::vector<CallbackAlias> CallbackAliases();

}  // namespace vorn
