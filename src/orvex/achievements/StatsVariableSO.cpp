/*
 * Copies values between one game variable and a list of platform statistics, in either direction.
 * Both directions walk the same list, skip empty and inactive entries, and pass `variableType`
 * along so that each reference knows which kind of value to give or take.
 */
#include "orvex/achievements/StatsVariableSO.h"

#include "engine/reflect/Type.h"
#include "orvex/utility/variable/BoolVariableSO.h"
#include "orvex/utility/variable/FloatVariableSO.h"
#include "orvex/utility/variable/IntVariableSO.h"

namespace Orvex {

ENGINE_REGISTER(StatsVariableSO);

void StatsVariableSO::Describe(Engine::Type<StatsVariableSO>& type) {
    type.Field("variableType", &StatsVariableSO::variableType)
        .Required("variableSO", &StatsVariableSO::variableSO)
        .Field("statsReferenceList", &StatsVariableSO::statsReferenceList)
        .Rule(&StatsVariableSO::CheckVariableKind);
}

void StatsVariableSO::UpdateVariableValue() const {
    for (const std::shared_ptr<StatsReference>& reference : statsReferenceList) {
        // Every active reference writes in turn: if two give 3 and then 7, the variable is set to
        // 3 first and ends at 7.
        if (reference && reference->IsActive()) variableSO->SetRuntimeValue(reference->GetValue(variableType));
    }
}

void StatsVariableSO::SetStatsValue() const {
    for (const std::shared_ptr<StatsReference>& reference : statsReferenceList) {
        if (reference && reference->IsActive()) reference->SetValue(variableType, variableSO->GetValue());
    }
}

void StatsVariableSO::CheckVariableKind(Engine::Findings& findings) const {
    const VariableSO* variable = variableSO.Get();
    // Casting null gives null, so an unset variable never fits. The test of `variable` below keeps
    // it from being reported as the wrong kind.
    const bool fits = (variableType == Type::IntStat && dynamic_cast<const IntVariableSO*>(variable)) ||
                      (variableType == Type::FloatStat && dynamic_cast<const FloatVariableSO*>(variable)) ||
                      (variableType == Type::BoolStat && dynamic_cast<const BoolVariableSO*>(variable));
    if (variable && !fits) findings.Error("this variable is not of the kind that 'variableType' names", "variableSO");
}

void StatsReference::Describe(Engine::Type<StatsReference>& type) {
    type.Field("statsId", &StatsReference::statsId);
}

}  // namespace Orvex
