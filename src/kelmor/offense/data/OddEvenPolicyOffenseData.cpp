/*
 * Registers the parity offence and narrows its comparison, so that both the class and the kind
 * must match.
 */
#include "kelmor/offense/data/OddEvenPolicyOffenseData.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(OddEvenPolicyOffenseData);

bool OddEvenPolicyOffenseData::IsSameOffense(const OffenseData& other) const {
    return dynamic_cast<const OddEvenPolicyOffenseData*>(&other) && OffenseData::IsSameOffense(other);
}

}  // namespace Kelmor
