#pragma once

#include <vector>

#include "orvex/utility/condition/VariableChecker.h"

namespace Orvex {

/// A value that is chosen while all its conditions hold.
template <class T>
struct VariableBranch {
    static void Describe(Engine::Type<VariableBranch>& type) {
        type.Field("value", &VariableBranch::value).Field("conditionList", &VariableBranch::conditionList);
    }

    bool IsConditionMatch() const { return VariableChecker::IsAllConditionMatch(conditionList); }
    const T& GetValue() const { return value; }

    /// Writes the value of each condition into its variable.
    void ApplyConditionValue() const {
        for (const VariableChecker& condition : conditionList) condition.ApplyVariableValue();
    }

    T value{};
    std::vector<VariableChecker> conditionList;
};

}  // namespace Orvex
