/*
 * Cuts UTF-8 text into tokens on request. `offset` is the byte position of the next unread
 * character and only moves forward; NextToken skips white space, then chooses the kind of token by
 * peeking at one character. Token texts are views, so the expression must outlive them.
 */
#include "orvex/utility/math_expression/Scanner.h"

#include <fmt/format.h>

#include <array>

#include "engine/localization/NumberText.h"
#include "engine/text/Utf8.h"
#include "orvex/utility/math_expression/MathExpressionHelper.h"

namespace Orvex::MathExpressionHelper {

namespace Utf8 = Engine::Utf8;

namespace {

// Signs and exponents are not included: -2 is two tokens, and 1e5 is cut before the e.
bool IsNumberCharacter(char32_t character) {
    return (character >= '0' && character <= '9') || character == '.';
}

std::optional<TokenType> TypeOfSymbol(char32_t symbol) {
    switch (symbol) {
        case '+': return TokenType::Plus;
        case '-': return TokenType::Minus;
        case '*': return TokenType::Mul;
        case '/': return TokenType::Div;
        case '%': return TokenType::Mod;
        case '^': return TokenType::Pow;
        case '(': return TokenType::LParen;
        case ')': return TokenType::RParen;
        case ',': return TokenType::Comma;
        default: return std::nullopt;
    }
}

}  // namespace

std::string_view NameOf(TokenType type) {
    // The names must stand in the order of TokenType, whose value is the index.
    constexpr std::array NAMES{"Number", "Identifier", "Plus",   "Minus",  "Mul",   "Div",
                               "Mod",    "Pow",        "LParen", "RParen", "Comma", "End"};
    return NAMES.at(static_cast<size_t>(type));
}

Token Scanner::NextToken() {
    TakeWhile(Utf8::IsWhiteSpace);
    // The default token is End, and asking again at the end gives it again.
    if (offset == expression.size()) return {};
    // Tested before word characters, so a name cannot start with a digit: 2x is the number 2 and
    // then the name x.
    if (IsNumberCharacter(Peek())) return ScanNumber();
    if (Utf8::IsWordCharacter(Peek())) return {TokenType::Identifier, TakeWhile(Utf8::IsWordCharacter)};
    return ScanSymbol();
}

Token Scanner::ScanNumber() {
    // A run such as 1.2.3 is taken whole, so it is judged as one number and not split.
    const std::string_view text = TakeWhile(IsNumberCharacter);
    const std::optional<double> number = Engine::NumberText::ParseDouble(text);
    if (!number) throw Error(fmt::format("'{}' is not a number.", text));
    return {TokenType::Number, text, *number};
}

Token Scanner::ScanSymbol() {
    const size_t start = offset;
    // Read moves `offset` past the whole character, even one of several bytes, so the text below
    // never holds part of one.
    const std::optional<TokenType> type = TypeOfSymbol(Utf8::Read(expression, offset));
    const std::string_view text = expression.substr(start, offset - start);
    if (type) return {*type, text};
    // The position counts characters from 0, not bytes: in "1 $" it is 2.
    throw Error(
        fmt::format("Unknown character '{0}' at position {1}.", text, Utf8::Length(expression.substr(0, start))));
}

char32_t Scanner::Peek() const {
    // Read advances the offset it is given, so it gets a copy. Callers check for the end of the
    // text first.
    size_t next = offset;
    return Utf8::Read(expression, next);
}

std::string_view Scanner::TakeWhile(bool (*belongs)(char32_t)) {
    const size_t start = offset;
    while (offset < expression.size() && belongs(Peek())) Utf8::Read(expression, offset);
    return expression.substr(start, offset - start);
}

}  // namespace Orvex::MathExpressionHelper
