/*
 * Computes the value of a parsed tree from the leaves up. Each node passes the same inputs and
 * functions down to its children and combines the numbers they return, changing nothing in itself.
 * Missing names, inputs that are not numbers and wrong argument counts for built-ins throw Error,
 * while the arithmetic does not: 1 / 0 gives infinity.
 */
#include "orvex/utility/math_expression/Nodes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Orvex::MathExpressionHelper {

namespace {

using Values = std::span<const double>;

struct BuiltIn {
    std::string_view name;
    size_t argumentCount;
    bool ignoresExtraArguments;
    double (*apply)(Values);

    // Extra arguments are dropped where allowed: pow(2, 3, 9) is 8, but mod(7, 3, 1) is refused.
    bool Accepts(size_t count) const {
        return count == argumentCount || (count > argumentCount && ignoresExtraArguments);
    }
};

constexpr BuiltIn BUILT_INS[] = {
    {"pow", 2, true, [](Values x) { return std::pow(x[0], x[1]); }},
    {"abs", 1, true, [](Values x) { return std::abs(x[0]); }},
    {"mod", 2, false, [](Values x) { return std::fmod(x[0], x[1]); }},
    {"floor", 1, true, [](Values x) { return std::floor(x[0]); }},
    {"ceil", 1, true, [](Values x) { return std::ceil(x[0]); }},
    {"sqrt", 1, true, [](Values x) { return std::sqrt(x[0]); }},
};

double Apply(const BuiltIn& function, Values values) {
    // The built-ins index their arguments without a bounds check, so the count must be accepted
    // before the call.
    if (function.Accepts(values.size())) return function.apply(values);
    throw Error(fmt::format("{} expects {} argument{}", function.name, function.argumentCount,
                            function.argumentCount == 1 ? "" : "s"));
}

}  // namespace

double NumberNode::Evaluate(const InputMap&, const FunctionMap&) const {
    return value;
}

double VariableNode::Evaluate(const InputMap& inputs, const FunctionMap&) const {
    const auto input = inputs.find(name);
    if (input == inputs.end()) throw Error("Variable '" + name + "' not found.");

    const BoxedValue& value = input->second;
    // An empty value counts as 0 and a flag as 1 or 0, so both can be used in arithmetic.
    if (value.IsEmpty()) return 0;
    if (const bool* flag = value.As<bool>()) return *flag ? 1 : 0;
    if (const auto number = value.ToDouble()) return *number;
    throw Error("Variable '" + name + "' is not a number.");
}

double UnaryOpNode::Evaluate(const InputMap& inputs, const FunctionMap& functions) const {
    const double value = operand->Evaluate(inputs, functions);
    return op == '-' ? -value : value;
}

double BinaryOpNode::Evaluate(const InputMap& inputs, const FunctionMap& functions) const {
    const double a = left->Evaluate(inputs, functions);
    const double b = right->Evaluate(inputs, functions);
    switch (op) {
        case '+': return a + b;
        case '-': return a - b;
        case '*': return a * b;
        case '/': return a / b;
        // The result takes the sign of the left operand: -7 % 3 is -1.
        case '%': return std::fmod(a, b);
        // Only ^ is left here, given the operators the constructor allows.
        default: return std::pow(a, b);
    }
}

double FunctionNode::Evaluate(const InputMap& inputs, const FunctionMap& functions) const {
    std::vector<double> values;
    values.reserve(arguments.size());
    // Arguments are evaluated before the function is looked up, so a failing argument is reported
    // ahead of an unknown function name.
    for (const auto& argument : arguments) values.push_back(argument->Evaluate(inputs, functions));

    const BuiltIn* builtIn = std::ranges::find(BUILT_INS, name, &BuiltIn::name);
    if (builtIn != std::end(BUILT_INS)) return Apply(*builtIn, values);

    const auto function = functions.find(name);
    if (function == functions.end()) throw Error("Unknown function '" + name + "'.");
    // The argument count is not checked here, so a function from the caller must check the span
    // itself.
    return function->second(values);
}

}  // namespace Orvex::MathExpressionHelper
