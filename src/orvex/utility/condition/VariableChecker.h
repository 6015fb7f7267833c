#pragma once

#include <span>
#include <string>

#include "orvex/utility/Utils.h"
#include "orvex/utility/variable/VariableSO.h"

namespace Orvex {

/// One condition on a variable. Content writes it short: "MoneyVar >= 100", "MetOdoVar", "not MetOdoVar".
struct VariableChecker {
    static void Describe(Engine::Type<VariableChecker>& type);

    // Each tests in order and stops as soon as it knows. An empty list holds, also for "any".
    static bool IsAllConditionMatch(std::span<const VariableChecker> conditions);
    static bool IsAnyConditionMatch(std::span<const VariableChecker> conditions);
    static bool IsConditionMatch(std::span<const VariableChecker> conditions, Utils::BoolOperation operation);

    /// Numbers compare exactly, as floats, with the variable on the left. Flags and texts are only tested for equality.
    bool CheckVariableValue() const;
    /// Writes the checker's value into the variable.
    void ApplyVariableValue() const { variable->SetRuntimeValue(OwnValue()); }
    /// That one of the values below which fits the variable's kind.
    BoxedValue OwnValue() const;

    VariableSO* GetVariable() const { return variable.Get(); }
    bool IsBoolVariableSO() const;
    bool IsIntVariableSO() const;
    bool IsFloatVariableSO() const;
    bool IsStringVariableSO() const;
    bool IsMathExpressionVariableSO() const;
    bool IsNumberVariableSO() const;

    Engine::Ref<VariableSO> variable;
    Utils::NumberOperation numberOperation = Utils::NumberOperation::LowerThan;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    float mathExpressionValue = 0;
};

}  // namespace Orvex
