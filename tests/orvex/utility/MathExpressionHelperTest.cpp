#include <gtest/gtest.h>

#include <limits>

#include "orvex/utility/math_expression/MathExpressionHelper.h"

namespace Orvex::MathExpressionHelper {
namespace {

std::string ErrorOf(const std::string& expression) {
    try {
        Evaluate(expression, {{"word", "toll"}});
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

std::string Repeated(std::string_view text, int count) {
    std::string repeated;
    while (count-- > 0) repeated += text;
    return repeated;
}

TEST(MathExpressionHelper, Evaluates) {
    const InputMap inputs{{"a", 2.5f}, {"año", 3}, {"yes", true}, {"text", "1.5"}, {"nothing", {}}};
    const FunctionMap functions{{"count", [](auto arguments) { return static_cast<double>(arguments.size()); }},
                                {"abs", [](auto) { return -1.0; }}};
    const std::pair<const char*, double> cases[] = {
        {"1 + 2 * 2", 5},
        {"(1 + 2) * 2", 6},
        {"10 - 4 - 3", 3},
        {"10 / 4", 2.5},
        {"-7 % 3", -1},
        {"2^3^2", 64},
        {"-2^2", 4},
        {"2^-1", 0.5},
        {"-+-3", 3},
        {".5 + 5.", 5.5},
        {"1 / 0", std::numeric_limits<double>::infinity()},
        {"1e5", 1},
        {"4) $", 4},
        {"POW(2, 3) + mod(7, 4)", 11},
        {"floor(-1.5) * ceil(1.2) * sqrt(9)", -12},
        {"abs(-3, 9)", 3},
        {"Count() + count(1, a)", 2},
        {"a * año + yes + text + nothing", 10},
    };
    for (const auto& [expression, expected] : cases) {
        EXPECT_EQ(Evaluate(expression, inputs, functions), expected) << expression;
    }
}

TEST(MathExpressionHelper, SaysWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"2 $ 3", "Unknown character '$' at position 2."},
        {"ñ + €", "Unknown character '€' at position 4."},
        {"(1 + 2", "Unexpected token '', expected RParen."},
        {"pow(1 2)", "Unexpected token '2', expected RParen."},
        {"* 2", "Unexpected token '*'."},
        {"", "Unexpected token ''."},
        {"1.2.3", "'1.2.3' is not a number."},
        {"x + 1", "Variable 'x' not found."},
        {"word", "Variable 'word' is not a number."},
        {"Tan(1)", "Unknown function 'tan'."},
        {"mod(1, 2, 3)", "mod expects 2 arguments"},
        {"sqrt()", "sqrt expects 1 argument"},
    };
    for (const auto& [expression, expected] : cases) EXPECT_EQ(ErrorOf(expression), expected) << expression;
}

TEST(MathExpressionHelper, RefusesWhatWouldOverflowTheStack) {
    for (const char* piece : {"(", "-", "abs(", "1+"}) {
        EXPECT_EQ(ErrorOf(Repeated(piece, 100'000) + "1"), "The expression has more than 1000 tokens.") << piece;
    }
    EXPECT_EQ(Evaluate(Repeated("(", 200) + "7" + Repeated(")", 200)), 7);
}

TEST(MathExpressionHelper, FindsInputNamesButNotFunctions) {
    EXPECT_EQ(GetAllVariables("floor (a_1) + 2b * _c / a_1 + año $ z"), (std::set<std::string>{"a_1", "_c", "z"}));
}

}  // namespace
}  // namespace Orvex::MathExpressionHelper
