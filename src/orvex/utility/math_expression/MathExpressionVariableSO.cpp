/*
 * Works out a number from an expression over other variables, afresh at every read. GetValue calls
 * Evaluate, which starts each name in the expression at 0, lets the valid inputs replace those
 * zeros and hands the text to MathExpressionHelper. An input takes the first of its entries whose
 * conditions all hold. CheckExpression, attached as a rule in Describe, looks for cycles and tries
 * the expression out, since a cycle would make reading recurse without end.
 */
#include "orvex/utility/math_expression/MathExpressionVariableSO.h"

#include <algorithm>

#include "engine/localization/NumberText.h"
#include "engine/reflect/Type.h"
#include "engine/text/Utf8.h"
#include "orvex/utility/Cycles.h"
#include "orvex/utility/DebugManager.h"
#include "orvex/utility/math_expression/MathExpressionHelper.h"

namespace Orvex {

using Engine::Utf8::Trim;

ENGINE_REGISTER(MathExpressionVariableSO);

void MathExpressionVariableSO::Describe(Engine::Type<MathExpressionVariableSO>& type) {
    type.Base<VariableSO>()
        .Field("variableReferenceList", &MathExpressionVariableSO::variableReferenceList)
        .Field("expression", &MathExpressionVariableSO::expression)
        .Rule(&MathExpressionVariableSO::CheckExpression);
}

BoxedValue MathExpressionVariableSO::GetValue() const {
    try {
        // The whole calculation runs in double and is narrowed only here. Only the helper's own
        // Error becomes 0; other exceptions pass on to the reader.
        return static_cast<float>(Evaluate());
    } catch (const MathExpressionHelper::Error& error) {
        LogOnce(error.what());
        return 0.0f;
    }
}

template <class Predicate>
bool MathExpressionVariableSO::ReadsAny(Predicate isWanted) const {
    // Conditions count as reads too, because choosing an entry depends on their variables just as
    // its value does.
    const auto readsIt = [&isWanted](const VariableValue& value) {
        return isWanted(value.variableSO.Get()) ||
               std::ranges::any_of(value.conditions, isWanted, &VariableChecker::GetVariable);
    };
    return std::ranges::any_of(variableReferenceList, [&readsIt](const VariableReferences& input) {
        return input.IsValid() && std::ranges::any_of(input.values, readsIt);
    });
}

bool MathExpressionVariableSO::IsContain(const VariableSO& variableSO) const {
    // Compared by address, so two assets with equal contents are still different variables.
    return ReadsAny([&variableSO](const VariableSO* read) { return read == &variableSO; });
}

std::vector<Engine::Ref<MathExpressionVariableSO>> MathExpressionVariableSO::InnerExpressions() const {
    std::vector<Engine::Ref<MathExpressionVariableSO>> inner;
    ReadsAny([&inner](VariableSO* read) {
        if (auto* expressionRead = dynamic_cast<MathExpressionVariableSO*>(read)) inner.emplace_back(expressionRead);
        // Answering no each time keeps ReadsAny from stopping at the first match, so the list ends
        // up with every expression read.
        return false;
    });
    return inner;
}

double MathExpressionVariableSO::Evaluate() const {
    // A name without an input keeps this 0 instead of failing as not found: "a + b" with only a =
    // 3 gives 3.
    MathExpressionHelper::InputMap inputs = MathExpressionHelper::CreateDefaultVariableMap(expression);
    for (const VariableReferences& input : variableReferenceList) {
        // When two valid inputs share a name, the later one wins.
        if (input.IsValid()) inputs[input.variableName] = input.GetValue();
    }
    return MathExpressionHelper::Evaluate(Trim(expression), inputs);
}

void MathExpressionVariableSO::LogOnce(std::string_view error) const {
    const std::string header = fmt::format("Error evaluating expression: {0} on Asset {1}", Trim(expression), Name());
    const std::string text = fmt::format("{0}, \n{1}", header, error);
    // The text is stored even when it is not new, and a successful read does not reset it.
    // Failures A, A, B, A are therefore logged three times. The field is mutable because reading
    // is const.
    if (std::exchange(lastError, text) != text) DebugManager::LogError(header, error, this);
}

void MathExpressionVariableSO::CheckExpression(Engine::Findings& findings) const {
    // This has to come first and return, as the other checks say little about an asset that cannot
    // be read.
    if (LeadsBackToItself(*this, &MathExpressionVariableSO::InnerExpressions)) {
        return findings.Error("'" + Name() + "' reads itself", "variableReferenceList");
    }
    for (const std::string& name : MathExpressionHelper::GetAllVariables(expression)) {
        if (std::ranges::count(variableReferenceList, name, &VariableReferences::variableName) == 0) {
            findings.Warning("no input is named '" + name + "', so it reads as 0", "expression");
        }
    }

    // Tried with zeros, because reading the real inputs could run into a cycle further on.
    MathExpressionHelper::InputMap zeros = MathExpressionHelper::CreateDefaultVariableMap(expression);
    for (const VariableReferences& input : variableReferenceList) zeros[input.variableName] = 0;
    try {
        // Zeros can only reveal failures that do not depend on the values. "1 / x" becomes 1 / 0,
        // which is infinity and not an Error, so it brings no finding.
        MathExpressionHelper::Evaluate(Trim(expression), zeros);
    } catch (const MathExpressionHelper::Error& error) {
        findings.Error(error.what(), "expression");
    }
}

void MathExpressionVariableSO::VariableValue::Describe(Engine::Type<VariableValue>& type) {
    type.Field("conditions", &VariableValue::conditions)
        .Field("flatValue", &VariableValue::flatValue)
        .Field("value", &VariableValue::value)
        .Field("variableSO", &VariableValue::variableSO)
        .ShortForm([](VariableValue& self, const Engine::Node& node, Engine::Reader& reader) {
            // In the short form a text that parses as a float is a constant, and anything else is
            // read as a reference to a variable.
            self.flatValue = Engine::NumberText::ParseFloat(node.Text()).has_value();
            self.flatValue ? reader.Read(self.value, node) : reader.Read(self.variableSO, node);
        });
}

bool MathExpressionVariableSO::VariableValue::IsConditionMatch() const {
    // An entry without conditions matches at once, and a condition without a variable counts as
    // met.
    return std::ranges::all_of(conditions, [](const VariableChecker& condition) {
        return !condition.variable || condition.CheckVariableValue();
    });
}

double MathExpressionVariableSO::VariableValue::GetValue() const {
    if (flatValue) return value;
    return variableSO ? variableSO->GetNumberValue() : 0;
}

void MathExpressionVariableSO::VariableReferences::Describe(Engine::Type<VariableReferences>& type) {
    type.Field("variableName", &VariableReferences::variableName).Field("values", &VariableReferences::values);
}

double MathExpressionVariableSO::VariableReferences::GetValue() const {
    // Order decides: with 5 under a condition followed by an unconditional 2, the result is 5
    // while the condition holds and 2 otherwise. Entries after an unconditional one are never
    // reached.
    const auto match = std::ranges::find_if(values, &VariableValue::IsConditionMatch);
    return match == values.end() ? 0 : match->GetValue();
}

}  // namespace Orvex
