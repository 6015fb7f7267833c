/*
 * Registers the offence of false papers, which inherits all its behaviour.
 */
#include "kelmor/offense/data/DocumentsOffenseData.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(DocumentsOffenseData);

}  // namespace Kelmor
