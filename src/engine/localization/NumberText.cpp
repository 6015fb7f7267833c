/*
 * Turns numbers into text and back with fmt and charconv. General and Shortest let SpecialText
 * answer for zero, NaN and infinity, while Fixed does its own decimal rounding on a string of
 * digits. Compose passes each placeholder to Fill, which reads the index with ParseInt and writes
 * the value with Padded.
 */
#include "engine/localization/NumberText.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/text/Utf8.h"

namespace Engine::NumberText {
namespace {

/// Zero, of either sign, and the values that have no digits.
std::optional<std::string> SpecialText(double value) {
    // Negative zero equals 0 as well, so it loses its sign here.
    if (value == 0) return "0";
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return std::nullopt;
}

std::string Significant(double value, int digits) {
    return SpecialText(value).value_or(fmt::format("{:.{}G}", value, digits));
}

// Adds one in decimal: "129" becomes "130", and "999" turns to "000" and gains a 1 in front.
void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (++*digit <= '9') return;
        *digit = '0';
    }
    digits.insert(0, "1");
}

/// Rounds the shortest decimal form and not the binary value, so that 2.675 is a half, as whoever wrote it meant.
template <class Real>
std::string FixedText(Real value, size_t decimals) {
    if (!std::isfinite(value)) return *SpecialText(value);
    std::array<char, 400> buffer;  // the longest double without an exponent has 326 characters
    // A float must stay a float here: widened to double, 0.1f would be written as
    // 0.10000000149011612.
    char* end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(value), std::chars_format::fixed).ptr;
    std::string digits(buffer.data(), end);

    const size_t wholeDigits = std::min(digits.find('.'), digits.size());
    digits.erase(wholeDigits, 1);
    // One digit more than asked is kept to decide the rounding. For 2.675 to two decimals, "2675"
    // drops its 5 and "267" becomes "268".
    digits.resize(wholeDigits + decimals + 1, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    if (roundsUp) Increment(digits);

    // Tested after rounding, so -0.001 to two decimals is "0.00" without a sign.
    const bool isNegative = value < 0 && digits.find_first_not_of('0') != digits.npos;
    // Counted from the end because Increment may add a digit: 9.99 to one decimal becomes "100"
    // and then "10.0".
    if (decimals > 0) digits.insert(digits.size() - decimals, ".");
    return isNegative ? "-" + digits : digits;
}

/// The digits that "00" or "D2" asks for.
std::optional<int> DigitsOf(std::string_view form) {
    if (form.starts_with('D')) return ParseInt(form.substr(1));
    if (form.find_first_not_of('0') == form.npos) return static_cast<int>(form.size());
    return std::nullopt;
}

/// `placeholder` is what stands between the braces.
std::string Fill(std::string_view placeholder, std::initializer_list<int> values) {
    const size_t colon = placeholder.find(':');
    const std::optional<int> index = ParseInt(placeholder.substr(0, colon));
    const std::optional<int> digits = colon == placeholder.npos ? 1 : DigitsOf(placeholder.substr(colon + 1));
    if (!index || *index < 0 || *index >= std::ssize(values) || !digits) {
        throw std::invalid_argument(fmt::format("Bad placeholder {{{}}}", placeholder));
    }
    return Padded(std::data(values)[*index], *digits);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Utf8::Trim(text);
    const size_t signs = text.starts_with('+') || text.starts_with('-');
    // The first digit or point must follow the sign at once. This stops "inf" and "nan", which
    // from_chars would take as reals, and "+-5", which would pass once its plus is gone.
    if (text.find_first_of("0123456789.") != signs) return std::nullopt;
    // from_chars takes a minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);

    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftovers are refused: "0x10" stops after its 0, and "1.5" read as an int stops at the
    // point.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string General(float value) {
    return Significant(value, 7);
}

std::string General(double value) {
    return Significant(value, 15);
}

std::string Fixed(float value, int decimals) {
    // A negative count would become a huge size_t, so it is raised to 0 first.
    return FixedText(value, std::max(decimals, 0));
}

std::string Fixed(double value, int decimals) {
    return FixedText(value, std::max(decimals, 0));
}

std::string Shortest(float value) {
    return SpecialText(value).value_or(fmt::format("{}", value));
}

std::string Shortest(double value) {
    return SpecialText(value).value_or(fmt::format("{}", value));
}

std::string Padded(int value, int digits) {
    // The width includes the sign, so -5 with two digits needs a width of 3 to give "-05".
    return fmt::format("{:0{}}", value, std::max(digits, 1) + (value < 0));
}

std::string Compose(std::string_view pattern, std::initializer_list<int> values) {
    std::string text;
    while (!pattern.empty()) {
        size_t taken = 1;
        // Pairs are tested first, or "{{0}}" would be read as a placeholder instead of giving
        // "{0}". A lone closing brace is copied as it is.
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern.front();
            taken = 2;
        } else if (pattern.starts_with('{')) {
            const size_t close = pattern.find('}');
            if (close == pattern.npos) throw std::invalid_argument(fmt::format("Unclosed placeholder {}", pattern));
            text += Fill(pattern.substr(1, close - 1), values);
            taken = close + 1;
        } else {
            text += pattern.front();
        }
        pattern.remove_prefix(taken);
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

}  // namespace Engine::NumberText
