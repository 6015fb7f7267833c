/*
 * Registers the entry channel with the engine; its behaviour is all inherited.
 */
#include "kelmor/dialog_system/request/DialogEntryEventChannelSO.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(DialogEntryEventChannelSO);

}  // namespace Kelmor
