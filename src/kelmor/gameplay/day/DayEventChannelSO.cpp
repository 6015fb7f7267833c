/*
 * Registers DayEventChannelSO with the engine; its behaviour is inherited.
 */
#include "kelmor/gameplay/day/DayEventChannelSO.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(DayEventChannelSO);

}  // namespace Kelmor
