#pragma once

#include <string>
#include <vector>

#include "orvex/utility/condition/VariableChecker.h"
#include "orvex/utility/variable/VariableSO.h"

namespace Orvex {

/// A number worked out from other variables at every read. It cannot be written. An expression that fails reads as 0,
/// and the same failure is logged only once in a row.
class MathExpressionVariableSO : public NumberVariableSO {
public:
    static void Describe(Engine::Type<MathExpressionVariableSO>& type);

    BoxedValue GetDefaultValue() const override { return 0.0f; }
    BoxedValue ParseValue(const BoxedValue& value) const override { return value; }
    BoxedValue GetValue() const override;
    void SetRuntimeValue(const BoxedValue&) override {}
    bool IsSameVariable(const VariableSO& other) const override { return &other == this || IsContain(other); }

    /// Whether it reads the variable directly. What another expression reads for it does not count.
    bool IsContain(const VariableSO& variableSO) const;

private:
    /// A constant or a variable, and when it applies.
    struct VariableValue {
        static void Describe(Engine::Type<VariableValue>& type);

        bool IsConditionMatch() const;
        double GetValue() const;

        std::vector<VariableChecker> conditions;
        bool flatValue = true;
        float value = 0;
        Engine::Ref<NumberVariableSO> variableSO;
    };

    /// An input of the expression: the first of its values that applies, or else 0.
    struct VariableReferences {
        static void Describe(Engine::Type<VariableReferences>& type);

        bool IsValid() const { return !variableName.empty() && !values.empty(); }
        double GetValue() const;

        std::string variableName;
        std::vector<VariableValue> values;
    };

    /// Whether `isWanted` says yes to any variable that an input or one of its conditions reads.
    template <class Predicate>
    bool ReadsAny(Predicate isWanted) const;
    std::vector<Engine::Ref<MathExpressionVariableSO>> InnerExpressions() const;

    double Evaluate() const;
    void LogOnce(std::string_view error) const;
    void CheckExpression(Engine::Findings& findings) const;

    std::vector<VariableReferences> variableReferenceList;
    std::string expression = "1 + 2 * 2";

    mutable std::string lastError;
};

}  // namespace Orvex
