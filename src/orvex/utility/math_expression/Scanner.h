#pragma once

#include <string_view>

namespace Orvex::MathExpressionHelper {

enum class TokenType { Number, Identifier, Plus, Minus, Mul, Div, Mod, Pow, LParen, RParen, Comma, End };

std::string_view NameOf(TokenType type);

struct Token {
    TokenType type = TokenType::End;
    std::string_view text;  // Within the expression.
    double number = 0;
};

/// Cuts an expression into tokens, one at a time, so that text which the parser never asks for cannot fail.
class Scanner {
public:
    explicit Scanner(std::string_view expression) : expression(expression) {}

    Token NextToken();

private:
    Token ScanNumber();
    Token ScanSymbol();
    char32_t Peek() const;
    std::string_view TakeWhile(bool (*belongs)(char32_t));

    std::string_view expression;
    size_t offset = 0;
};

}  // namespace Orvex::MathExpressionHelper
