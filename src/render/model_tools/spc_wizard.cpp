/*
 * Registers a component type that has no members to describe.
 */
#include "render/model_tools/spc_wizard.h"

#include "base/types/class.h"

namespace vorn {

void SPC_Wizard::Describe(Class<SPC_Wizard, Behaviour>&) {}

const Described<SPC_Wizard> kSPCWizard("SPC_Wizard");

}  // namespace vorn
