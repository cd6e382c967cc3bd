/*
 * Registers both marker components, each under its own C++ class name.
 */
#include "core/components/dont_destroy.h"

#include "base/types/class.h"

namespace vorn {

const Described<DontDestroy> kDontDestroy("DontDestroy");
const Described<PersistAcrossScenes> kPersistAcrossScenes("PersistAcrossScenes");

}  // namespace vorn
