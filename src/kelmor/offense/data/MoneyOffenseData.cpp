/*
 * Registers the offence of counterfeit money, which inherits all its behaviour.
 */
#include "kelmor/offense/data/MoneyOffenseData.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(MoneyOffenseData);

}  // namespace Kelmor
