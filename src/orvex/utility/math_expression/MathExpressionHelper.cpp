/*
 * Evaluates expressions through the parser and, separately, scans their text for the variables
 * they use. `Evaluate` parses anew on each call; to evaluate one expression repeatedly, keep the
 * tree from `ParseExpression`.
 */
#include "orvex/utility/math_expression/MathExpressionHelper.h"

#include <algorithm>

#include "engine/text/Utf8.h"
#include "orvex/utility/math_expression/Parser.h"

namespace Orvex::MathExpressionHelper {

namespace Utf8 = Engine::Utf8;

namespace {

// The word must not be empty, since its first byte is read; `GetAllVariables` tests for that
// first.
bool IsAsciiName(std::string_view word) {
    const bool startsWithDigit = word.front() >= '0' && word.front() <= '9';
    return !startsWithDigit && std::ranges::all_of(word, [](unsigned char byte) { return byte < 0x80; });
}

}  // namespace

double Evaluate(std::string_view expression, const InputMap& inputs, const FunctionMap& functions) {
    return ParseExpression(expression)->Evaluate(inputs, functions);
}

std::unique_ptr<AstNode> ParseExpression(std::string_view expression) {
    return Parser(expression).CreateExpressionTree();
}

std::set<std::string> GetAllVariables(std::string_view expression) {
    std::set<std::string> names;
    while (!expression.empty()) {
        const std::string_view word = Utf8::LeadingWord(expression);
        expression = word.empty() ? Utf8::Slice(expression, 1) : expression.substr(word.size());
        // A name before a bracket is a function, even with spaces between. "2 * x + max (x, y)"
        // gives x and y: 2 starts with a digit, max is called, and the set keeps x once.
        const bool isCalled = Utf8::Trim(expression).starts_with('(');
        if (!word.empty() && IsAsciiName(word) && !isCalled) names.emplace(word);
    }
    return names;
}

InputMap CreateDefaultVariableMap(std::string_view expression) {
    InputMap inputs;
    for (const std::string& name : GetAllVariables(expression)) inputs[name] = 0.0;
    return inputs;
}

}  // namespace Orvex::MathExpressionHelper
