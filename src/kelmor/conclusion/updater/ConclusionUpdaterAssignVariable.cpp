/*
 * Registers the bool, int and float updaters, whose behaviour is in the header's template.
 */
#include "kelmor/conclusion/updater/ConclusionUpdaterAssignVariable.h"

namespace Kelmor {

ENGINE_REGISTER(ConclusionUpdaterAssignBoolVariable);
ENGINE_REGISTER(ConclusionUpdaterAssignIntVariable);
ENGINE_REGISTER(ConclusionUpdaterAssignFloatVariable);

}  // namespace Kelmor
