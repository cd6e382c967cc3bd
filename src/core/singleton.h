// The base of a plain class with one instance, made on first use and never destroyed.
#pragma once

#include "base/immortal.h"

namespace vorn {

template <class T>
class Singleton {
public:
    static T& Instance() { return Global<T>(); }
};

}  // namespace vorn
