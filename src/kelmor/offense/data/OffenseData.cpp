/*
 * Holds what the offence classes share: the link to their kind, and a fallback that reports the
 * default detail.
 */
#include "kelmor/offense/data/OffenseData.h"

#include "engine/reflect/Type.h"
#include "kelmor/offense/OffenseSO.h"

namespace Kelmor {

void OffenseData::Describe(Engine::Type<OffenseData>& type) {
    type.Field("offenseSO", &OffenseData::offenseSO);
}

std::string OffenseData::ApplyOffense(Engine::Component*) const {
    return std::string(DEFAULT_OFFENSE_DETAIL);
}

}  // namespace Kelmor
