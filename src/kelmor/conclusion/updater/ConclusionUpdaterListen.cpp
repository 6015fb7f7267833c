/*
 * Registers the listener for untyped channels, whose code is in the header.
 */
#include "kelmor/conclusion/updater/ConclusionUpdaterListen.h"

namespace Kelmor {

ENGINE_REGISTER(ConclusionUpdaterListenBaseChannel);

}  // namespace Kelmor
