/*
 * Reads conditions on variables from content and evaluates them. The short form goes through
 * ReadShortForm(), which resolves the variable first, because the variable's kind decides which
 * value field is filled. At run time OwnValue() picks that same field by kind, and
 * CheckVariableValue() compares it with the variable's current value. The list functions combine
 * single checks into "all" or "any".
 */
#include "orvex/utility/condition/VariableChecker.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/text/Utf8.h"
#include "orvex/utility/math_expression/MathExpressionVariableSO.h"
#include "orvex/utility/variable/BoolVariableSO.h"
#include "orvex/utility/variable/FloatVariableSO.h"
#include "orvex/utility/variable/IntVariableSO.h"
#include "orvex/utility/variable/StringVariableSO.h"

namespace Orvex {

using Engine::Node;
using Engine::Reader;
using Utils::NumberOperation;

namespace {

struct Comparison {
    std::string_view symbol;
    NumberOperation operation;
};

// A symbol stands before any shorter one that it begins with.
constexpr Comparison COMPARISONS[] = {
    {"<=", NumberOperation::LowerThanOrEqual}, {">=", NumberOperation::MoreThanOrEqual},
    {"==", NumberOperation::Equals},           {"!=", NumberOperation::NotEqual},
    {"<", NumberOperation::LowerThan},         {">", NumberOperation::MoreThan},
};

// The cast gives null for a null pointer, so an unset variable is of no kind. It also accepts
// classes derived from Kind, so several of these tests can hold for one variable.
template <class Kind>
bool Is(const Engine::Ref<VariableSO>& variable) {
    return dynamic_cast<const Kind*>(variable.Get()) != nullptr;
}

/// A part of a short condition, as if it stood alone on the condition's line.
Node PartOf(const Node& condition, std::string_view text) {
    Node part = Node::Scalar(std::string(Engine::Utf8::Trim(text)));
    part.location = condition.location;
    return part;
}

// Handles a condition without a comparison symbol. "not MetOdoVar" sets boolValue to false and
// looks up "MetOdoVar"; without the prefix boolValue is true and the whole text is the name.
void ReadFlag(VariableChecker& checker, const Node& node, Reader& reader) {
    constexpr std::string_view NEGATION = "not ";
    checker.boolValue = !node.text.starts_with(NEGATION);
    reader.Read(checker.variable, PartOf(node, node.text.substr(checker.boolValue ? 0 : NEGATION.size())));
    // This test needs the variable that was read just above, since its kind is taken from the
    // object itself.
    if (!checker.IsBoolVariableSO())
        node.Fail(fmt::format("'{}' is not a flag: compare it with a value", checker.variable->Name()));
}

// Must run after the variable has been read. For a variable of none of these kinds nothing is
// read, and OwnValue() then returns an empty value.
void ReadOwnValue(VariableChecker& checker, const Node& value, Reader& reader) {
    if (checker.IsBoolVariableSO()) reader.Read(checker.boolValue, value);
    if (checker.IsIntVariableSO()) reader.Read(checker.intValue, value);
    if (checker.IsFloatVariableSO()) reader.Read(checker.floatValue, value);
    if (checker.IsStringVariableSO()) reader.Read(checker.stringValue, value);
    if (checker.IsMathExpressionVariableSO()) reader.Read(checker.mathExpressionValue, value);
}

void ReadShortForm(VariableChecker& checker, const Node& node, Reader& reader) {
    const std::string_view text = node.Text();
    // The first symbol character splits the text, so a variable's name cannot contain one, but a
    // text value after the symbol can: in "NameVar == a<b" the value is "a<b".
    const size_t symbolStart = text.find_first_of("<>=!");
    if (symbolStart == text.npos) return ReadFlag(checker, node, reader);

    const std::string_view rest = text.substr(symbolStart);
    // For "MoneyVar >= 100" the rest is ">= 100", which matches ">=" and leaves "100" as the
    // value. A lone "=" or "!" matches no entry.
    const Comparison* comparison = std::ranges::find_if(
        COMPARISONS, [rest](const Comparison& candidate) { return rest.starts_with(candidate.symbol); });
    // The lines below rely on Fail() not returning, since comparison would then point past the
    // table.
    if (comparison == std::end(COMPARISONS)) node.Fail("a condition compares with one of < <= == != >= >");

    reader.Read(checker.variable, PartOf(node, text.substr(0, symbolStart)));
    checker.numberOperation = comparison->operation;
    // Order makes sense only for numbers. Even "!=" is refused for flags and texts, because
    // CheckVariableValue() ignores the operation for them and tests equality.
    if (!checker.IsNumberVariableSO() && checker.numberOperation != NumberOperation::Equals) {
        node.Fail(fmt::format("'{}' is not a number: only == can test it", checker.variable->Name()));
    }
    ReadOwnValue(checker, PartOf(node, rest.substr(comparison->symbol.size())), reader);
}

}  // namespace

void VariableChecker::Describe(Engine::Type<VariableChecker>& type) {
    type.Required("variable", &VariableChecker::variable)
        .Field("numberOperation", &VariableChecker::numberOperation)
        .Field("boolValue", &VariableChecker::boolValue)
        .Field("intValue", &VariableChecker::intValue)
        .Field("floatValue", &VariableChecker::floatValue)
        .Field("stringValue", &VariableChecker::stringValue)
        .Field("mathExpressionValue", &VariableChecker::mathExpressionValue)
        .ShortForm(ReadShortForm);
}

bool VariableChecker::IsAllConditionMatch(std::span<const VariableChecker> conditions) {
    return std::ranges::all_of(conditions, &VariableChecker::CheckVariableValue);
}

bool VariableChecker::IsAnyConditionMatch(std::span<const VariableChecker> conditions) {
    // The explicit test for an empty list is needed because any_of is false for one, while all_of
    // is true.
    return conditions.empty() || std::ranges::any_of(conditions, &VariableChecker::CheckVariableValue);
}

bool VariableChecker::IsConditionMatch(std::span<const VariableChecker> conditions, Utils::BoolOperation operation) {
    // Any operation other than OR means that all must hold.
    return operation == Utils::BoolOperation::OR ? IsAnyConditionMatch(conditions) : IsAllConditionMatch(conditions);
}

bool VariableChecker::CheckVariableValue() const {
    const BoxedValue current = variable->GetValue();
    const BoxedValue own = OwnValue();
    // A variable of no supported kind has no value to compare with, so its condition does not
    // hold.
    if (own.IsEmpty()) return false;
    // This comes before numberOperation is used, so a flag condition works although its operation
    // is still the default LowerThan.
    if (!IsNumberVariableSO()) return current == own;
    // A side that cannot be turned into a float counts as 0.
    return Utils::EvaluateNumberOperation(current.ToFloat().value_or(0), numberOperation, own.ToFloat().value_or(0));
}

// The kinds are tried in this order and the first match wins. A new kind must be added here and in
// ReadOwnValue(), or its short form would fill a field that is not compared.
BoxedValue VariableChecker::OwnValue() const {
    if (IsBoolVariableSO()) return boolValue;
    if (IsIntVariableSO()) return intValue;
    if (IsFloatVariableSO()) return floatValue;
    if (IsStringVariableSO()) return stringValue;
    if (IsMathExpressionVariableSO()) return mathExpressionValue;
    return {};
}

bool VariableChecker::IsBoolVariableSO() const {
    return Is<BoolVariableSO>(variable);
}

bool VariableChecker::IsIntVariableSO() const {
    return Is<IntVariableSO>(variable);
}

bool VariableChecker::IsFloatVariableSO() const {
    return Is<FloatVariableSO>(variable);
}

bool VariableChecker::IsStringVariableSO() const {
    return Is<StringVariableSO>(variable);
}

bool VariableChecker::IsMathExpressionVariableSO() const {
    return Is<MathExpressionVariableSO>(variable);
}

bool VariableChecker::IsNumberVariableSO() const {
    return Is<NumberVariableSO>(variable);
}

}  // namespace Orvex
