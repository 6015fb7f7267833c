#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "orvex/utility/math_expression/MathExpressionHelper.h"
#include "orvex/utility/math_expression/Scanner.h"

namespace Orvex::MathExpressionHelper {

/// Builds the tree of one expression by recursive descent. Every operator with two operands is left-associative,
/// ^ included, and a sign binds tighter than any of them: 2^3^2 is 64 and -2^2 is 4.
class Parser {
public:
    using Tree = std::unique_ptr<AstNode>;

    explicit Parser(std::string_view expression);

    Tree CreateExpressionTree();

private:
    // The precedence levels, loosest first.
    Tree ParseAddition();
    Tree ParseMultiplication();
    Tree ParsePower();
    Tree ParseUnary();
    Tree ParsePrimary();

    Tree ParseChain(std::initializer_list<TokenType> operators, Tree (Parser::*parseOperand)());
    Tree ParseGroup();
    Tree ParseName();
    std::vector<Tree> ParseArguments();

    /// Returns the current token, which must be of that type, and moves on to the next.
    Token Eat(TokenType type);

    Scanner scanner;
    Token current;
    int eatenCount = 0;
};

}  // namespace Orvex::MathExpressionHelper
