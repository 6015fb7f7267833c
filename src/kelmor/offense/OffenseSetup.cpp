/*
 * Turns the pools of a setup into the offences that one visit carries. Pools are filtered by
 * validity and unlocked guides, then cut to one for each data class, then cleared of the conflict
 * over the plate. The random draw comes after these steps, so it chooses only among pools that can
 * stand together. What is left is converted to the offence records.
 */
#include "kelmor/offense/OffenseSetup.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "kelmor/offense/OffenseSO.h"
#include "kelmor/offense/data/OddEvenPolicyOffenseData.h"
#include "kelmor/offense/data/PlateOffenseData.h"

namespace Kelmor {

ENGINE_REGISTER(OffenseSetupSO);
ENGINE_REGISTER(OffenseSetupRandomPoolSO);

namespace {

const std::type_info& ClassOf(const OffensePool& pool) {
    // Through a reference to a polymorphic type, typeid gives the class of the actual object. The
    // pool must hold data, since it is dereferenced here.
    const OffenseData& offense = *pool.GetOffenseData();
    return typeid(offense);
}

bool HoldsClass(const std::vector<OffensePool>& pools, const std::type_info& wanted) {
    return std::ranges::any_of(pools, [&](const OffensePool& pool) { return ClassOf(pool) == wanted; });
}

}  // namespace

void OffenseSetup::Describe(Engine::Type<OffenseSetup>& type) {
    type.Field("isRandomizeOffense", &OffenseSetup::isRandomizeOffense)
        .Field("minOffenseCount", &OffenseSetup::minOffenseCount)
        .Field("maxOffenseCount", &OffenseSetup::maxOffenseCount)
        .Field("offensePoolList", &OffenseSetup::offensePoolList)
        .Field("documentOffenseSettings", &OffenseSetup::documentOffenseSettings);
}

std::vector<std::shared_ptr<OffenseData>> OffenseSetup::GetOffenseList(
    std::span<const Engine::Ref<GuideSO>> unlockedGuides) const {
    std::vector<OffensePool> pools;
    for (const OffensePool& pool : offensePoolList) {
        // Validity is tested first because the rest of the condition goes through the pool's data
        // to its kind.
        if (!pool.IsValid() || !pool.GetOffenseData()->GetOffenseSO()->HasUnlockOffense(unlockedGuides)) continue;
        // The first eligible pool of a class is kept. A later one is dropped before the draw, so
        // its own chance plays no part.
        if (!HoldsClass(pools, ClassOf(pool))) pools.push_back(pool);
    }
    // The plate is the evidence for both, and can carry only one.
    if (HoldsClass(pools, typeid(PlateOffenseData))) {
        // The bad plate wins, whatever the order of the list. As this precedes the draw, the
        // parity offence stays out even when the draw then leaves the plate one out too.
        std::erase_if(pools, [](const OffensePool& pool) { return ClassOf(pool) == typeid(OddEvenPolicyOffenseData); });
    }
    if (isRandomizeOffense) pools = OffensePool::GetRandomOffensePools(pools, minOffenseCount, maxOffenseCount);
    return OffensePool::ConvertToData(pools);
}

void OffenseSetupSO::Describe(Engine::Type<OffenseSetupSO>& type) {
    type.Field("offenseSetup", &OffenseSetupSO::offenseSetup);
}

}  // namespace Kelmor
