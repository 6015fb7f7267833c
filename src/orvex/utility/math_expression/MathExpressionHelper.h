#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "orvex/utility/variable/BoxedValue.h"

/// Parses and evaluates small arithmetic expressions, such as "floor(days / 2) * fine", in double precision.
namespace Orvex::MathExpressionHelper {

/// An expression that cannot be scanned, parsed or evaluated.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using UserFunction = std::function<double(std::span<const double> arguments)>;

/// Input values by their exact name.
using InputMap = std::map<std::string, BoxedValue>;
/// Further functions by their lower-case name. A built-in of the same name comes first.
using FunctionMap = std::map<std::string, UserFunction>;

/// A node of a parsed expression. The tree holds no values, so it can be evaluated with any inputs.
class AstNode {
public:
    virtual ~AstNode() = default;
    virtual double Evaluate(const InputMap& inputs, const FunctionMap& functions) const = 0;
};

double Evaluate(std::string_view expression, const InputMap& inputs = {}, const FunctionMap& functions = {});

/// Reads one whole expression from the start of the text and ignores what follows it.
std::unique_ptr<AstNode> ParseExpression(std::string_view expression);

/// The ASCII names in the text that are not called as functions.
std::set<std::string> GetAllVariables(std::string_view expression);
/// Gives each name of GetAllVariables the value 0.
InputMap CreateDefaultVariableMap(std::string_view expression);

}  // namespace Orvex::MathExpressionHelper
