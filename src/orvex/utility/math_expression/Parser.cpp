/*
 * Turns tokens into a tree with one token of lookahead. `current` holds the next unused token: the
 * Parse methods decide by its type, and Eat alone consumes it. Each precedence level takes its
 * operands from the next tighter one, and parentheses and arguments start again at the loosest.
 * Parsing ends at the first token that cannot continue the expression.
 */
#include "orvex/utility/math_expression/Parser.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/text/Utf8.h"
#include "orvex/utility/math_expression/Nodes.h"

namespace Orvex::MathExpressionHelper {

namespace {

// Parsing, evaluating and freeing a tree all recurse, and none can go deeper than the expression has tokens.
constexpr int MAX_TOKENS = 1000;

}  // namespace

// The first token is scanned here, so the constructor can already throw. `scanner` must stay
// declared before `current`, which is initialized from it.
Parser::Parser(std::string_view expression) : scanner(expression), current(scanner.NextToken()) {}

Parser::Tree Parser::CreateExpressionTree() {
    return ParseAddition();
}

Parser::Tree Parser::ParseAddition() {
    return ParseChain({TokenType::Plus, TokenType::Minus}, &Parser::ParseMultiplication);
}

Parser::Tree Parser::ParseMultiplication() {
    return ParseChain({TokenType::Mul, TokenType::Div, TokenType::Mod}, &Parser::ParsePower);
}

Parser::Tree Parser::ParsePower() {
    return ParseChain({TokenType::Pow}, &Parser::ParseUnary);
}

// Signs may be stacked, as in --3, which is 3. As the operand of ^ this also admits a signed
// exponent: 2^-1 is 0.5.
Parser::Tree Parser::ParseUnary() {
    if (current.type != TokenType::Plus && current.type != TokenType::Minus) return ParsePrimary();
    const char sign = Eat(current.type).text.front();
    return std::make_unique<UnaryOpNode>(sign, ParseUnary());
}

Parser::Tree Parser::ParsePrimary() {
    switch (current.type) {
        case TokenType::Number: return std::make_unique<NumberNode>(Eat(TokenType::Number).number);
        case TokenType::Identifier: return ParseName();
        case TokenType::LParen: return ParseGroup();
        default: throw Error(fmt::format("Unexpected token '{}'.", current.text));
    }
}

Parser::Tree Parser::ParseChain(std::initializer_list<TokenType> operators, Tree (Parser::*parseOperand)()) {
    Tree left = (this->*parseOperand)();
    while (std::ranges::count(operators, current.type) > 0) {
        const char op = Eat(current.type).text.front();
        // The tree so far becomes the left operand, so 10 - 4 - 3 is built as (10 - 4) - 3 and
        // gives 3.
        left = std::make_unique<BinaryOpNode>(op, std::move(left), (this->*parseOperand)());
    }
    return left;
}

Parser::Tree Parser::ParseGroup() {
    Eat(TokenType::LParen);
    Tree inner = ParseAddition();
    Eat(TokenType::RParen);
    return inner;
}

Parser::Tree Parser::ParseName() {
    const std::string_view name = Eat(TokenType::Identifier).text;
    // Only a following parenthesis tells a call from a variable. Function names are lowered, so
    // FLOOR(x) works, while variables keep their case.
    if (current.type != TokenType::LParen) return std::make_unique<VariableNode>(std::string(name));
    return std::make_unique<FunctionNode>(Engine::Utf8::ToLower(name), ParseArguments());
}

std::vector<Parser::Tree> Parser::ParseArguments() {
    std::vector<Tree> arguments;
    Eat(TokenType::LParen);
    // Empty parentheses give no arguments, but a comma must be followed by one: f(1,) fails at the
    // closing parenthesis.
    if (current.type != TokenType::RParen) arguments.push_back(ParseAddition());
    while (current.type == TokenType::Comma) {
        Eat(TokenType::Comma);
        arguments.push_back(ParseAddition());
    }
    Eat(TokenType::RParen);
    return arguments;
}

Token Parser::Eat(TokenType type) {
    if (current.type != type) {
        throw Error(fmt::format("Unexpected token '{0}', expected {1}.", current.text, NameOf(type)));
    }
    if (++eatenCount > MAX_TOKENS) throw Error(fmt::format("The expression has more than {} tokens.", MAX_TOKENS));
    // The next token is scanned at once, so an unknown character right after a complete expression
    // still throws.
    return std::exchange(current, scanner.NextToken());
}

}  // namespace Orvex::MathExpressionHelper
